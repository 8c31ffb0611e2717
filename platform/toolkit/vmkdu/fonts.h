#pragma once
// Fonts as the library measures and draws them.
//
// Text is measured once per face and style at a fixed reference size in a private context and
// scaled to the size asked for, so a layout is the same whatever the output device and zoom.
// Drawing uses system fonts of the real size on the output context, kept until they are dropped;
// small text whose glyphs the system would snap to whole pixels is drawn by drawPlacedRun instead.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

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

/// The system font of a key, `height` logical units high (character height), smoothed.
LOGFONTW logFor(const FontKey& key, int32_t height, int32_t escapement);

/// A system font for drawing, `height` logical units high (character height) and turned by
/// `escapement` tenths of a degree. It stays valid until dropDisplayFonts.
HFONT displayFont(const FontKey& key, int32_t height, int32_t escapement);
void dropDisplayFonts();
void dropGlyphTables();

/// Draws text with the given alignment and colour on a core-library context handle, leaving the
/// context's alignment and colour as they were.
bool drawText(void* output, HFONT font, int32_t x, int32_t y, const char16_t* text, uint32_t count,
              COLORREF colour, bool baseline);

/// Draws small text with each character at its laid-out place, smoothed, where the system would
/// snap it to whole pixels; `offsets` holds each character's place along the baseline from
/// `origin` and, last, the run's end, in logical units; `origin` is on the baseline or, when
/// `baseline` is false, at the top of the text. `em` is in logical units. Returns false, having
/// drawn nothing, where the system's own text output serves.
bool drawPlacedRun(void* output, const FontKey& key, double em, int32_t escapement, POINT origin,
                   bool baseline, std::u16string_view text, std::span<const double> offsets, COLORREF colour);

}  // namespace vmkdu
