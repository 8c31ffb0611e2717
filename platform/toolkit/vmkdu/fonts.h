#pragma once
// Fonts as the library measures and draws them.
//
// Text is measured once per face and style at a fixed reference size in a private context and
// scaled to the size asked for, so a layout is the same whatever the output device and zoom.
// Drawing uses system fonts of the real size on the output context, kept until they are dropped.

#include <cstdint>
#include <string>

#include "vmkdu/vmkdu.h"
#include "win32/win32.h"

namespace vmkdu {

struct FontKey {
    std::u16string face;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    bool operator==(const FontKey&) const = default;
};

FontKey keyOf(const DUFontRequest& request);

/// The em size in some units of a font size in twentieths of a point.
double emFor(int32_t twentieths, uint32_t unitsPerInch);

/// Advance of one UTF-16 unit at em size `em`, in the units of em.
double advanceOf(const FontKey& key, char16_t c, double em);

struct VerticalMetrics {
    double ascent;
    double descent;
};
VerticalMetrics metricsOf(const FontKey& key, double em);

/// A system font for drawing, `height` logical units high (character height) and turned by
/// `escapement` tenths of a degree. It stays valid until dropDisplayFonts.
HFONT displayFont(const FontKey& key, int32_t height, int32_t escapement);
void dropDisplayFonts();
void dropGlyphTables();

/// Draws text with the given alignment and colour on a core-library context handle, leaving the
/// context's alignment and colour as they were.
bool drawText(void* output, HFONT font, int32_t x, int32_t y, const char16_t* text, uint32_t count,
              COLORREF colour, bool baseline);

}  // namespace vmkdu
