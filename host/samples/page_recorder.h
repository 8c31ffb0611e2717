#pragma once
// Records a page into an enhanced metafile through the system's own drawing calls, for the sample
// documents that are metafiles: boxes, rounded boxes, ellipses, polygons, lines, text and
// pictures, each with the pen and brush it names.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "win32/win32.h"

namespace figeng::host::samples {

/// No pen or no fill.
inline constexpr COLORREF kNoColour = 0xFFFFFFFF;

/// How a shape is drawn: its fill, and its outline of a width in page units.
struct Ink {
    COLORREF fill = kNoColour;
    COLORREF line = kNoColour;
    int width = 1;
};

struct Font {
    const char* face = "Liberation Sans";
    /// The em height in page units.
    int size = 14;
    COLORREF colour = RGB(0, 0, 0);
    bool bold = false;
    bool italic = false;
};

class PageRecorder {
  public:
    /// A page of width by height units, each a pixel of the screen, whose frame the metafile
    /// gives in the screen's millimetres. The description names the program and the page.
    PageRecorder(int width, int height, std::string_view description);
    ~PageRecorder();
    PageRecorder(const PageRecorder&) = delete;
    PageRecorder& operator=(const PageRecorder&) = delete;

    /// False when the system could not start the recording; the drawing calls then do nothing.
    bool recording() const { return dc_ != nullptr; }

    void box(const RECT& r, Ink ink);
    void roundBox(const RECT& r, int corner, Ink ink);
    void ellipse(const RECT& r, Ink ink);
    void polygon(std::initializer_list<POINT> corners, Ink ink);
    /// Lines through the points, in the ink's line colour and width.
    void polyline(const std::vector<POINT>& points, Ink ink);
    void line(POINT from, POINT to, Ink ink);
    /// Text in one line at (x, y), placed by the alignment (TA_ flags; baseline and left by default).
    void text(int x, int y, std::string_view text, const Font& font, UINT align = TA_LEFT | TA_BASELINE);
    /// A picture of width by height pixels, colourAt(x, y) each from its top left, stretched over r.
    template <class ColourAt>
    void picture(const RECT& r, int width, int height, ColourAt colourAt) {
        std::vector<uint8_t> bits(size_t(rowBytes(width)) * size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const COLORREF c = colourAt(x, y);
                uint8_t* pixel = &bits[size_t(height - 1 - y) * size_t(rowBytes(width)) + size_t(x) * 3];
                pixel[0] = GetBValue(c);
                pixel[1] = GetGValue(c);
                pixel[2] = GetRValue(c);
            }
        stretchPicture(r, width, height, bits);
    }

    /// Ends the recording: the metafile, which the caller deletes, or null.
    HENHMETAFILE finish();

  private:
    /// Bytes in a row of a 24-bit picture, padded to four.
    static int rowBytes(int width) { return (width * 3 + 3) / 4 * 4; }
    /// Draws bottom-up 24-bit rows over r.
    void stretchPicture(const RECT& r, int width, int height, const std::vector<uint8_t>& bits);

    HDC dc_ = nullptr;
};

}  // namespace figeng::host::samples
