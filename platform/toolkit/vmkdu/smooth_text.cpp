// Small text drawn at the places the layout gives it, with smoothed glyphs.
//
// Layouts measure glyphs at a size where hinting no longer moves them, so a line's letters stand
// at fractional pixels. Windows draws raster text hinted to the pixel grid, each glyph starting on a
// whole pixel, and at about ten pixels to the em the fonts' own tables turn smoothing off: bold
// stems come out one pixel wide like regular ones, and letters narrower than their laid-out cells
// leave gaps inside words. So on Windows a run of small text is drawn four times larger into a
// private bitmap, at the layout's places and without the system's smoothing (whose settings and
// gamma differ from one machine to the next), and folded down onto the output as coverage. The
// headless system already smooths small glyphs and places them at fractional pixels, and draws
// them itself.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "rxcore/rxcore.h"
#include "vmkdu/fonts.h"
#include "vmkdu/internal.h"

namespace vmkdu {
namespace {

#if defined(FIGENG_WIN32_NATIVE)
constexpr bool kSystemSnapsSmallText = true;
#else
constexpr bool kSystemSnapsSmallText = false;
#endif

/// Device pixels drawn in the private bitmap for one of the output, in each direction.
constexpr int kSamples = 4;
/// Text this many device pixels to the em or larger is drawn by the system: hinting moves its
/// glyphs by a small part of their size, and the fonts ask for smoothing there.
constexpr double kLargestSmoothedEm = 24;
/// The private bitmaps stay below this many output pixels (the larger one, 32 MiB).
constexpr int64_t kLargestArea = int64_t{1} << 19;

/// The output context's mapping from logical units to device pixels, when it is a plain scale
/// and offset that keeps y pointing down.
struct Mapping {
    double scaleX = 1, scaleY = 1;
    double offsetX = 0, offsetY = 0;

    double x(double logical) const { return logical * scaleX + offsetX; }
    double y(double logical) const { return logical * scaleY + offsetY; }
};

bool mappingOf(HDC dc, Mapping& mapping) {
    if (GetGraphicsMode(dc) == GM_ADVANCED) {
        XFORM world{};
        if (!GetWorldTransform(dc, &world) || world.eM11 != 1 || world.eM12 != 0 || world.eM21 != 0 ||
            world.eM22 != 1 || world.eDx != 0 || world.eDy != 0)
            return false;
    }
    POINT windowOrigin{}, viewportOrigin{};
    SIZE windowExtent{}, viewportExtent{};
    if (!GetWindowOrgEx(dc, &windowOrigin) || !GetViewportOrgEx(dc, &viewportOrigin) ||
        !GetWindowExtEx(dc, &windowExtent) || !GetViewportExtEx(dc, &viewportExtent))
        return false;
    if (windowExtent.cx == 0 || windowExtent.cy == 0) return false;
    mapping.scaleX = double(viewportExtent.cx) / windowExtent.cx;
    mapping.scaleY = double(viewportExtent.cy) / windowExtent.cy;
    if (mapping.scaleX <= 0 || mapping.scaleY <= 0) return false;
    mapping.offsetX = viewportOrigin.x - windowOrigin.x * mapping.scaleX;
    mapping.offsetY = viewportOrigin.y - windowOrigin.y * mapping.scaleY;
    return true;
}

/// A 32-bit top-down DIB section in a memory context of its own; both go with it.
class Sheet {
  public:
    Sheet(int width, int height) : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        if (dc_) bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (bitmap_) previous_ = SelectObject(dc_, bitmap_);
        bits_ = static_cast<uint8_t*>(bits);
    }
    ~Sheet() {
        if (bitmap_) {
            SelectObject(dc_, previous_);
            DeleteObject(bitmap_);
        }
        if (dc_) DeleteDC(dc_);
    }
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    bool ready() const { return bits_ != nullptr; }
    HDC dc() const { return dc_; }
    /// Blue, green, red and alpha of a pixel.
    uint8_t* at(int x, int y) const { return bits_ + (size_t(y) * size_t(width_) + size_t(x)) * 4; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    uint8_t* bits_ = nullptr;
};

/// The pixels of the output that the text can reach, as a device rectangle.
struct Area {
    int left, top, right, bottom;
};

/// The run's box, turned with it: from a little before its start to a little after its end, and
/// from above its ascenders to below its descenders.
Area reachOf(double originX, double originY, double length, double em, double c, double s) {
    const double pad = em * 0.5 + 2;
    const double along[2] = {-pad, length + pad};
    const double across[2] = {-em * 1.2 - pad, em * 0.5 + pad};
    double left = originX, right = originX, top = originY, bottom = originY;
    for (double u : along)
        for (double v : across) {
            const double x = originX + u * c + v * s, y = originY - u * s + v * c;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    return {roundToInt32(std::floor(left)), roundToInt32(std::floor(top)), roundToInt32(std::ceil(right)),
            roundToInt32(std::ceil(bottom))};
}

/// Keeps the area inside the context's clip box and the bitmap that a memory context draws on.
void keepVisible(HDC dc, const Mapping& mapping, Area& area) {
    RECT clip{};
    const int clipKind = GetClipBox(dc, &clip);
    if (clipKind == NULLREGION) {
        area.right = area.left;
        return;
    }
    if (clipKind != ERROR) {
        area.left = std::max(area.left, roundToInt32(std::floor(mapping.x(clip.left))));
        area.top = std::max(area.top, roundToInt32(std::floor(mapping.y(clip.top))));
        area.right = std::min(area.right, roundToInt32(std::ceil(mapping.x(clip.right))));
        area.bottom = std::min(area.bottom, roundToInt32(std::ceil(mapping.y(clip.bottom))));
    }
    if (GetObjectType(dc) != OBJ_MEMDC) return;
    BITMAP bitmap{};
    HGDIOBJ selected = GetCurrentObject(dc, OBJ_BITMAP);
    if (!selected || !GetObjectW(selected, sizeof bitmap, &bitmap)) return;
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    area.right = std::min(area.right, int(bitmap.bmWidth));
    area.bottom = std::min(area.bottom, int(bitmap.bmHeight));
}

/// Fills the run's cell, from its ascent to its descent along its whole length, with the
/// context's background colour, as the system does for text on an opaque background.
void fillCell(HDC dc, double originX, double originY, double length, const VerticalMetrics& cell, double c,
              double s) {
    const auto corner = [&](double u, double v) {
        return POINT{roundToInt32(originX + u * c + v * s), roundToInt32(originY - u * s + v * c)};
    };
    const POINT corners[4] = {corner(0, -cell.ascent), corner(length, -cell.ascent),
                              corner(length, cell.descent), corner(0, cell.descent)};
    HBRUSH brush = CreateSolidBrush(GetBkColor(dc));
    if (!brush) return;
    const HGDIOBJ previousBrush = SelectObject(dc, brush);
    const HGDIOBJ previousPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Polygon(dc, corners, 4);
    SelectObject(dc, previousPen);
    SelectObject(dc, previousBrush);
    DeleteObject(brush);
}

/// Folds the large black-on-white drawing down into premultiplied coverage of the colour.
void foldDown(const Sheet& large, const Sheet& small, COLORREF colour) {
    constexpr int kPerPixel = kSamples * kSamples;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            int ink = 0;
            for (int j = 0; j < kSamples; ++j) {
                const uint8_t* row = large.at(x * kSamples, y * kSamples + j);
                for (int i = 0; i < kSamples; ++i) ink += 255 - row[i * 4 + 1];
            }
            const int alpha = (ink + kPerPixel / 2) / kPerPixel;
            uint8_t* out = small.at(x, y);
            out[0] = uint8_t((GetBValue(colour) * alpha + 127) / 255);
            out[1] = uint8_t((GetGValue(colour) * alpha + 127) / 255);
            out[2] = uint8_t((GetRValue(colour) * alpha + 127) / 255);
            out[3] = uint8_t(alpha);
        }
}

}  // namespace

bool drawPlacedRun(void* output, const FontKey& key, double em, int32_t escapement, POINT origin,
                   bool baseline, std::u16string_view text, std::span<const double> offsets,
                   COLORREF colour) {
    if (!kSystemSnapsSmallText || text.empty() || offsets.size() != text.size() + 1) return false;
    HDC dc = static_cast<HDC>(Win32VGetHandleUserData(output, uint32_t(RXUserData::DeviceContext)));
    // Metafiles keep their text as text, for whoever plays them to draw.
    if (!dc || (GetObjectType(dc) != OBJ_DC && GetObjectType(dc) != OBJ_MEMDC)) return false;
    const UINT align = GetTextAlign(dc);
    if ((align & TA_UPDATECP) || (align & (TA_RIGHT | TA_CENTER)) ||
        (!baseline && (align & (TA_BASELINE | TA_BOTTOM))))
        return false;
    Mapping mapping;
    if (!mappingOf(dc, mapping)) return false;
    const double pixelEm = em * mapping.scaleY;
    if (!(pixelEm >= 1 && pixelEm < kLargestSmoothedEm)) return false;

    const double angle = (escapement % 3600) * std::numbers::pi / 1800.0;
    const double c = std::cos(angle), s = std::sin(angle);
    // Logical units along the baseline, in device pixels.
    const double along = std::hypot(c * mapping.scaleX, s * mapping.scaleY);
    double x = origin.x, y = origin.y;
    if (!baseline) {
        const double ascent = metricsOf(key, em).ascent;
        x += ascent * s;
        y += ascent * c;
    }
    double originX = mapping.x(x), originY = mapping.y(y);
    // A level or upright baseline stands on whole pixels, as the system's would, so that the
    // glyphs' flat edges stay sharp; only the places along it keep their fractions.
    if (escapement % 1800 == 0) originY = std::round(originY);
    if (escapement % 1800 == 900 || escapement % 1800 == -900) originX = std::round(originX);
    const double length = offsets.back() * along;
    Area area = reachOf(originX, originY, length, pixelEm, c, s);
    keepVisible(dc, mapping, area);
    const int64_t wide = int64_t{area.right} - area.left, high = int64_t{area.bottom} - area.top;
    if (wide <= 0 || high <= 0) return true;
    if (wide > kLargestArea || high > kLargestArea || wide * high > kLargestArea) return false;
    const int width = int(wide), height = int(high);

    Sheet large(width * kSamples, height * kSamples);
    Sheet small(width, height);
    if (!large.ready() || !small.ready()) return false;
    std::memset(large.at(0, 0), 0xFF, size_t(large.width()) * size_t(large.height()) * 4);
    LOGFONTW log = logFor(key, roundToInt32(pixelEm * kSamples), escapement % 3600);
    log.lfQuality = NONANTIALIASED_QUALITY;
    HFONT font = CreateFontIndirectW(&log);
    if (!font) return false;
    const HGDIOBJ previousFont = SelectObject(large.dc(), font);
    SetBkMode(large.dc(), TRANSPARENT);
    SetTextColor(large.dc(), RGB(0, 0, 0));
    SetTextAlign(large.dc(), TA_BASELINE | TA_LEFT);
    // Each glyph starts where the layout put it, to a quarter of a device pixel.
    std::vector<INT> steps(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        steps[i] =
            roundToInt32(offsets[i + 1] * along * kSamples) - roundToInt32(offsets[i] * along * kSamples);
    const BOOL drawn = ExtTextOutW(large.dc(), roundToInt32((originX - area.left) * kSamples),
                                   roundToInt32((originY - area.top) * kSamples), 0, nullptr,
                                   reinterpret_cast<LPCWSTR>(text.data()), UINT(text.size()), steps.data());
    SelectObject(large.dc(), previousFont);
    DeleteObject(font);
    if (!drawn) return false;
    GdiFlush();
    foldDown(large, small, colour);

    // Blended in device pixels: the output's mapping is set aside meanwhile.
    const int saved = SaveDC(dc);
    SetMapMode(dc, MM_TEXT);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    if (GetBkMode(dc) == OPAQUE) {
        const VerticalMetrics cell = metricsOf(key, em);
        fillCell(dc, originX, originY, length, {cell.ascent * mapping.scaleY, cell.descent * mapping.scaleY},
                 c, s);
    }
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    const BOOL blended =
        GdiAlphaBlend(dc, area.left, area.top, width, height, small.dc(), 0, 0, width, height, blend);
    RestoreDC(dc, saved);
    return blended != FALSE;
}

}  // namespace vmkdu
