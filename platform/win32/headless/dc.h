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

/// A point in device or logical units before rounding.
struct DPoint {
    double x;
    double y;
};

/// Logical-to-device mapping: the world transform, then GDI's window and viewport origins and
/// extents.
struct Mapping {
    int mode = MM_TEXT;
    POINT windowOrg{0, 0};
    SIZE windowExt{1, 1};
    POINT viewportOrg{0, 0};
    SIZE viewportExt{1, 1};
    /// From world space to page space; the identity unless the context is in advanced mode.
    XFORM world{1, 0, 0, 1, 0, 0};

    /// Device units per page unit along x and y.
    double scaleX() const { return double(viewportExt.cx) / double(windowExt.cx); }
    double scaleY() const { return double(viewportExt.cy) / double(windowExt.cy); }
    /// Logical to device in floating point, before rounding.
    DPoint toDevice(DPoint p) const;
    DPoint toLogical(DPoint p) const;
    POINT toDevice(POINT p) const;
    POINT toLogical(POINT p) const;
    /// Where a logical step of (x, y) goes in device units: the mapping without its origins.
    DPoint deviceStep(double x, double y) const;
    /// A logical length along x or y in device pixels, never negative.
    double lengthX(double l) const;
    double lengthY(double l) const;
    /// Whether the world is the identity.
    bool plainWorld() const {
        return world.eM11 == 1 && world.eM12 == 0 && world.eM21 == 0 && world.eM22 == 1 && world.eDx == 0 &&
               world.eDy == 0;
    }
    /// Whether logical x and y stay along device x and y: the world neither turns nor shears.
    bool axisAligned() const { return world.eM12 == 0 && world.eM21 == 0; }
    /// Whether device drawing reverses the logical sense of turning.
    bool mirrored() const;
    /// The whole mapping as one transform from logical to device units.
    XFORM toDeviceTransform() const;
};

/// The transform that applies `first`, then `second`.
XFORM combined(const XFORM& first, const XFORM& second);
/// The transform that undoes one; false when it has no inverse.
bool inverted(const XFORM& xform, XFORM& out);

struct Dc;

/// The device corners of a blit over a logical rectangle, in 64 bits so that a far corner does
/// not wrap. A rectangle running backwards on the device still holds its starting pixel:
/// x + w < u <= x.
void deviceCorners(const Dc& dc, int x, int y, int w, int h, int64_t& x0, int64_t& y0, int64_t& x1,
                   int64_t& y1);

/// A path in device units, as the mapping of each call placed it. Each point has its kind:
/// PT_MOVETO starts a figure, PT_LINETO and PT_BEZIERTO continue it (curves by three points), and
/// PT_CLOSEFIGURE on a figure's last point closes it.
struct PathState {
    /// Building takes drawing calls between BeginPath and EndPath; a ready path waits to be used.
    enum class Phase { None, Building, Ready };
    Phase phase = Phase::None;
    std::vector<POINT> points;
    std::vector<BYTE> kinds;
    /// Whether the next line starts a figure of its own at the current position.
    bool newFigure = true;
    /// The current position in device units, where it was placed: a line goes on from the last
    /// point only when that is still here, whatever the mapping has become since.
    POINT at{0, 0};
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
    int graphicsMode = GM_COMPATIBLE;
    int arcDirection = AD_COUNTERCLOCKWISE;
    int charExtra = 0;
    POINT brushOrg{0, 0};
    POINT position{0, 0};
    /// The application's clip in device pixels; none means everything.
    std::optional<PixelSet> clip;
    /// The meta region, which the clip never reaches beyond; none means everything.
    std::optional<PixelSet> metaClip;
    /// Right-to-left layout, kept for the records that carry it.
    DWORD layout = 0;
    int icmMode = ICM_OFF;
    DWORD mapperFlags = 0;
    /// Extra pixels that SetTextJustification spreads over the next text's break characters.
    int justifyExtra = 0;
    int justifyBreaks = 0;
    PathState path;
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
    /// The longest a mitre join may reach, in pen widths; SaveDC does not keep it.
    FLOAT miterLimit = 10;

    /// The surface drawn on now, or null.
    Surface* surface();
    /// The pixels a drawing may touch: surface bounds, paint area and clip.
    PixelSet drawable();
};

/// The device context of a handle, or null.
std::shared_ptr<Dc> findDc(HDC hdc);
/// A new context of the given kind, registered; null when the table refuses.
HDC addDc(std::shared_ptr<Dc> dc);

/// Combines the context's clip with a region of device pixels, as ExtSelectClipRgn does, without
/// recording it; the kind of the new clip, or ERROR.
int combineClip(Dc& dc, HRGN region, int mode);

/// The colour that a colour value stands for in a context: a palette index (high byte 1) names an
/// entry of the selected palette (the first one when the palette has no such entry); any other
/// value gives its low 24 bits.
COLORREF deviceColour(const Dc& dc, COLORREF colour);

}  // namespace headless
