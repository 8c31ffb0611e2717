#pragma once
// Device contexts: the drawing state (objects, colours, modes, mapping, clip) over a surface that
// is either a window's or a bitmap's, with a stack of saved states.

#include <memory>
#include <optional>
#include <vector>

#include "objects.h"
#include "win32/headless/gdi32_drawing.h"

namespace headless {

struct Window;

/// Logical-to-device mapping: GDI's window and viewport origins and extents.
struct Mapping {
    int mode = MM_TEXT;
    POINT windowOrg{0, 0};
    SIZE windowExt{1, 1};
    POINT viewportOrg{0, 0};
    SIZE viewportExt{1, 1};

    double scaleX() const { return double(viewportExt.cx) / double(windowExt.cx); }
    double scaleY() const { return double(viewportExt.cy) / double(windowExt.cy); }
    /// Logical to device in floating point, before rounding.
    double toDeviceX(double x) const { return (x - windowOrg.x) * scaleX() + viewportOrg.x; }
    double toDeviceY(double y) const { return (y - windowOrg.y) * scaleY() + viewportOrg.y; }
    POINT toDevice(POINT p) const;
    POINT toLogical(POINT p) const;
    /// A logical length along x or y in device pixels, never negative.
    double lengthX(double l) const;
    double lengthY(double l) const;
};

/// Everything SaveDC keeps.
struct DcState {
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    HGDIOBJ bitmap = nullptr;
    HGDIOBJ palette = nullptr;
    std::shared_ptr<Pen> penObject;
    std::shared_ptr<Brush> brushObject;
    std::shared_ptr<Font> fontObject;
    std::shared_ptr<Bitmap> bitmapObject;
    std::shared_ptr<Palette> paletteObject;
    Mapping mapping;
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF bkColour = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    int stretchMode = BLACKONWHITE;
    UINT textAlign = TA_LEFT | TA_TOP;
    int charExtra = 0;
    POINT brushOrg{0, 0};
    POINT position{0, 0};
    /// The application's clip in device pixels; none means everything.
    std::optional<PixelSet> clip;
    /// The meta region, which the clip never reaches beyond; none means everything.
    std::optional<PixelSet> metaClip;
    int arcDirection = AD_COUNTERCLOCKWISE;
    float miterLimit = 10.0F;
    /// Right-to-left layout, kept for the records that carry it.
    DWORD layout = 0;
    int icmMode = ICM_OFF;
    DWORD mapperFlags = 0;
    /// Extra pixels that SetTextJustification spreads over the next text's break characters.
    int justifyExtra = 0;
    int justifyBreaks = 0;
};

struct Dc : Object {
    static constexpr Kind kKind = Kind::Dc;
    Dc() : Object(kKind) {}
    ~Dc() override;

    /// A memory context draws into its bitmap; a window context into its window's pixels.
    bool memory = true;
    std::weak_ptr<Window> window;
    /// The pixels that BeginPaint allows, in device units, when painting.
    std::optional<PixelSet> paintArea;
    DcState state;
    std::vector<DcState> saved;

    /// The surface drawn on now, or null.
    Surface* surface();
    /// The pixels a drawing may touch: surface bounds, paint area and clip.
    PixelSet drawable();
};

/// The device context of a handle, or null.
std::shared_ptr<Dc> findDc(HDC hdc);
/// A new context of the given kind, registered; null when the table refuses.
HDC addDc(std::shared_ptr<Dc> dc);

/// The colour that a colour value stands for in a context: a palette index (high byte 1) names an
/// entry of the selected palette (the first one when the palette has no such entry); any other
/// value gives its low 24 bits.
COLORREF deviceColour(const Dc& dc, COLORREF colour);

}  // namespace headless
