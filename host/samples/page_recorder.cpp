#include "samples/page_recorder.h"

#include <string>

namespace figeng::host::samples {
namespace {

/// Selects the pen and brush of an ink for one shape, and puts back and deletes them after it.
class Inked {
  public:
    Inked(HDC dc, Ink ink)
        : dc_(dc),
          pen_(ink.line == kNoColour ? nullptr : CreatePen(PS_SOLID, ink.width, ink.line)),
          brush_(ink.fill == kNoColour ? nullptr : CreateSolidBrush(ink.fill)),
          oldPen_(SelectObject(dc, pen_ ? HGDIOBJ(pen_) : GetStockObject(NULL_PEN))),
          oldBrush_(SelectObject(dc, brush_ ? HGDIOBJ(brush_) : GetStockObject(NULL_BRUSH))) {}
    ~Inked() {
        SelectObject(dc_, oldBrush_);
        SelectObject(dc_, oldPen_);
        if (brush_) DeleteObject(brush_);
        if (pen_) DeleteObject(pen_);
    }
    Inked(const Inked&) = delete;
    Inked& operator=(const Inked&) = delete;

  private:
    HDC dc_;
    HPEN pen_;
    HBRUSH brush_;
    HGDIOBJ oldPen_;
    HGDIOBJ oldBrush_;
};

/// units pixels of a device of so many pixels over so many millimetres, in 0.01 mm.
LONG hundredthsOfMillimetre(int units, int pixels, int millimetres) {
    return pixels > 0 ? LONG(int64_t(units) * millimetres * 100 / pixels) : LONG(int64_t(units) * 2540 / 96);
}

}  // namespace

PageRecorder::PageRecorder(int width, int height, std::string_view description) {
    const HDC screen = CreateCompatibleDC(nullptr);
    if (!screen) return;
    const RECT frame{
        0, 0, hundredthsOfMillimetre(width, GetDeviceCaps(screen, HORZRES), GetDeviceCaps(screen, HORZSIZE)),
        hundredthsOfMillimetre(height, GetDeviceCaps(screen, VERTRES), GetDeviceCaps(screen, VERTSIZE))};
    // A description is two strings, the program's name and the picture's, each ended by a zero.
    const std::string names =
        "figview" + std::string(1, '\0') + std::string(description) + std::string(2, '\0');
    dc_ = CreateEnhMetaFileA(screen, nullptr, &frame, names.c_str());
    DeleteDC(screen);
    if (!dc_) return;
    SetBkMode(dc_, TRANSPARENT);
    box(RECT{0, 0, width, height}, Ink{RGB(255, 255, 255)});
}

PageRecorder::~PageRecorder() {
    if (dc_) DeleteEnhMetaFile(CloseEnhMetaFile(dc_));
}

HENHMETAFILE PageRecorder::finish() {
    const HDC dc = dc_;
    dc_ = nullptr;
    return dc ? CloseEnhMetaFile(dc) : nullptr;
}

void PageRecorder::box(const RECT& r, Ink ink) {
    if (!dc_) return;
    const Inked inked(dc_, ink);
    Rectangle(dc_, r.left, r.top, r.right, r.bottom);
}

void PageRecorder::roundBox(const RECT& r, int corner, Ink ink) {
    if (!dc_) return;
    const Inked inked(dc_, ink);
    RoundRect(dc_, r.left, r.top, r.right, r.bottom, corner, corner);
}

void PageRecorder::ellipse(const RECT& r, Ink ink) {
    if (!dc_) return;
    const Inked inked(dc_, ink);
    Ellipse(dc_, r.left, r.top, r.right, r.bottom);
}

void PageRecorder::polygon(std::initializer_list<POINT> corners, Ink ink) {
    if (!dc_) return;
    const Inked inked(dc_, ink);
    const std::vector<POINT> points(corners);
    Polygon(dc_, points.data(), int(points.size()));
}

void PageRecorder::polyline(const std::vector<POINT>& points, Ink ink) {
    if (!dc_) return;
    const Inked inked(dc_, ink);
    Polyline(dc_, points.data(), int(points.size()));
}

void PageRecorder::line(POINT from, POINT to, Ink ink) { polyline({from, to}, ink); }

void PageRecorder::text(int x, int y, std::string_view text, const Font& font, UINT align) {
    if (!dc_) return;
    const HFONT made = CreateFontA(-font.size, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, FALSE,
                                   FALSE, ANSI_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, font.face);
    const HGDIOBJ old = SelectObject(dc_, made);
    SetTextColor(dc_, font.colour);
    SetTextAlign(dc_, align);
    TextOutA(dc_, x, y, text.data(), int(text.size()));
    SelectObject(dc_, old);
    DeleteObject(made);
}

void PageRecorder::stretchPicture(const RECT& r, int width, int height, const std::vector<uint8_t>& bits) {
    if (!dc_) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // Some systems' Windows-metafile recording copies only as many bytes of bits as this says.
    info.bmiHeader.biSizeImage = DWORD(bits.size());
    StretchDIBits(dc_, r.left, r.top, r.right - r.left, r.bottom - r.top, 0, 0, width, height, bits.data(),
                  &info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace figeng::host::samples
