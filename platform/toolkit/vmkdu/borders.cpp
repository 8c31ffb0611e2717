// Frame borders: each side is a band of its width inside the rectangle, split into lines and gaps
// by its border code. Lines of the same place in the band meet their neighbours' at the corners,
// so that frames of four like sides close as nested rings.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "rxcore/rxcore.h"
#include "vmkdu/internal.h"

namespace vmkdu {
namespace {

enum class Side { Top, Left, Bottom, Right };

/// How a line is broken along its side; the lengths of dashes and gaps are multiples of its
/// thickness.
enum class Stroke { Solid, Dash, Dot, DashDot, DashDotDot };

/// One border code: the band's parts across the side, lines at even places and gaps at odd ones,
/// each part × width / denominator thick.
struct BorderKind {
    uint32_t code;
    std::array<int16_t, 6> parts;
    uint8_t count;
    int32_t denominator;
    Stroke stroke;
};

constexpr uint32_t kNoBorder = 0x1;
constexpr uint32_t kHairline = 0x4;
/// The bits of a side's flags that are its border code; 0x40 is a flag of its own.
constexpr uint32_t kCodeBits = 0x7FBF;

constexpr std::array<BorderKind, 15> kKinds{{
    {0x1, {0}, 1, 1, Stroke::Solid},                 // none
    {0x0, {1}, 1, 1, Stroke::Solid},                 // solid
    {0x2, {1, 1, 1}, 3, 3, Stroke::Solid},           // double
    {0x4, {1}, 1, 1, Stroke::Solid},                 // hairline
    {0x8, {1}, 1, 1, Stroke::Solid},                 // single
    {0x10, {1, 0}, 2, 1, Stroke::Solid},             // inside frame
    {0x20, {1}, 1, 1, Stroke::Dot},                  // dotted
    {0x80, {1}, 1, 1, Stroke::Dash},                 // dashed
    {0x100, {1}, 1, 1, Stroke::DashDot},             // dash-dot
    {0x200, {1}, 1, 1, Stroke::DashDotDot},          // dash-dot-dot
    {0x400, {2, 1, 1}, 3, 4, Stroke::Solid},         // thick-thin
    {0x800, {1, 1, 2}, 3, 4, Stroke::Solid},         // thin-thick
    {0x1000, {1, 1, 2, 1, 1}, 5, 6, Stroke::Solid},  // thin-thick-thin
    {0x2000, {2, 1, 1, 1, 2}, 5, 7, Stroke::Solid},  // thick-thin-thick
    {0x4000, {2, 1, 2}, 3, 5, Stroke::Solid},        // thick-thick
}};

/// The border code of a side's flags: a hairline that comes with another code gives way to it.
uint32_t codeOf(uint32_t flags) {
    uint32_t code = flags & kCodeBits;
    if ((code & kHairline) && code != kHairline) code &= ~kHairline;
    return code;
}

/// A code that is not in the table draws nothing.
const BorderKind& kindOf(uint32_t code) {
    const auto* found =
        std::find_if(kKinds.begin(), kKinds.end(), [&](const BorderKind& k) { return k.code == code; });
    return found == kKinds.end() ? kKinds.front() : *found;
}

/// Dash and gap lengths, in line thicknesses, starting with a dash.
std::span<const int32_t> patternOf(Stroke stroke) {
    static constexpr std::array<int32_t, 2> kDash{3, 1};
    static constexpr std::array<int32_t, 2> kDot{1, 1};
    static constexpr std::array<int32_t, 4> kDashDot{3, 1, 1, 1};
    static constexpr std::array<int32_t, 6> kDashDotDot{3, 1, 1, 1, 1, 1};
    switch (stroke) {
        case Stroke::Dash:
            return kDash;
        case Stroke::Dot:
            return kDot;
        case Stroke::DashDot:
            return kDashDot;
        case Stroke::DashDotDot:
            return kDashDotDot;
        case Stroke::Solid:
            break;
    }
    return {};
}

/// A side as it is drawn: where it lies, its code and its width across the band.
struct SideLayout {
    Side side;
    uint32_t code;
    int64_t width;
    COLORREF colour;
};

/// Draws on one device context in one colour at a time.
class BorderPainter {
  public:
    explicit BorderPainter(HDC dc) : dc_(dc) {}

    /// Fills [a, b) along the side and [c, d) across it, in the side's own direction.
    bool fill(bool horizontal, int64_t a, int64_t b, int64_t c, int64_t d, COLORREF colour) const {
        if (a >= b || c >= d) return true;
        const RECT band = horizontal ? RECT{clamp(a), clamp(c), clamp(b), clamp(d)}
                                     : RECT{clamp(c), clamp(a), clamp(d), clamp(b)};
        HBRUSH brush = CreateSolidBrush(colour);
        const bool done = brush && FillRect(dc_, &band, brush);
        if (brush) DeleteObject(brush);
        return done;
    }

    /// A line one device pixel wide from (x1, y1) up to, and not including, (x2, y2).
    bool hairline(int64_t x1, int64_t y1, int64_t x2, int64_t y2, COLORREF colour) const {
        HPEN pen = CreatePen(PS_SOLID, 0, colour);
        if (!pen) return false;
        HGDIOBJ previous = SelectObject(dc_, pen);
        POINT was{};
        MoveToEx(dc_, clamp(x1), clamp(y1), &was);
        const bool done = LineTo(dc_, clamp(x2), clamp(y2));
        MoveToEx(dc_, was.x, was.y, nullptr);
        SelectObject(dc_, previous);
        DeleteObject(pen);
        return done;
    }

    /// One device pixel in logical units, across a horizontal side (down the page) or a vertical one.
    int64_t pixelAcross(bool horizontal) const {
        POINT corners[2] = {{0, 0}, {1, 1}};
        if (!DPtoLP(dc_, corners, 2)) return 1;
        const int64_t size =
            horizontal ? int64_t{corners[1].y} - corners[0].y : int64_t{corners[1].x} - corners[0].x;
        return std::max<int64_t>(1, std::abs(size));
    }

  private:
    static int clamp(int64_t v) { return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
    HDC dc_;
};

/// Where a side's band and the lines in it lie, for a rectangle whose four widths are known.
class FrameGeometry {
  public:
    FrameGeometry(const RECT& r, const std::array<int64_t, 4>& widths) : r_(r), widths_(widths) {}

    bool horizontal(Side side) const { return side == Side::Top || side == Side::Bottom; }

    /// The outer edge of the side and the way into the rectangle from it (+1 or -1).
    int64_t outerEdge(Side side) const {
        switch (side) {
            case Side::Top:
                return r_.top;
            case Side::Bottom:
                return r_.bottom;
            case Side::Left:
                return r_.left;
            case Side::Right:
                break;
        }
        return r_.right;
    }
    static int64_t inwards(Side side) { return side == Side::Top || side == Side::Left ? 1 : -1; }

    /// The span along the side of a line whose outer edge lies offset into the band: it reaches
    /// the same depth into each neighbouring side's band, and no further than that band's width.
    std::pair<int64_t, int64_t> span(Side side, int64_t offset) const {
        const bool across = horizontal(side);
        const int64_t start = across ? r_.left : r_.top;
        const int64_t end = across ? r_.right : r_.bottom;
        const int64_t before = widths_[size_t(across ? Side::Left : Side::Top)];
        const int64_t after = widths_[size_t(across ? Side::Right : Side::Bottom)];
        return {start + std::min(offset, before), end - std::min(offset, after)};
    }

    /// Keeps a band inside the rectangle.
    int64_t depthLimit(Side side) const {
        return horizontal(side) ? int64_t(r_.bottom) - r_.top : int64_t(r_.right) - r_.left;
    }

  private:
    RECT r_;
    std::array<int64_t, 4> widths_;
};

bool drawLine(const BorderPainter& painter, const FrameGeometry& frame, const SideLayout& layout,
              Stroke stroke, int64_t offset, int64_t thickness) {
    const Side side = layout.side;
    const int64_t edge = frame.outerEdge(side);
    const int64_t in = FrameGeometry::inwards(side);
    const int64_t c = in > 0 ? edge + offset : edge - offset - thickness;
    const int64_t d = c + thickness;
    const auto [a, b] = frame.span(side, offset);
    const bool horizontal = frame.horizontal(side);
    const std::span<const int32_t> pattern = patternOf(stroke);
    if (pattern.empty()) return painter.fill(horizontal, a, b, c, d, layout.colour);
    // Whole periods and one more dash, stretched or squeezed a little to the side's length, so that
    // the side starts and ends with a dash and the frame's corners close. A side too short for one
    // period is one dash; one of more dashes than any device shows is drawn solid.
    constexpr int64_t kMostPeriods = 100000;
    int64_t period = 0;
    for (const int32_t part : pattern) period += part * thickness;
    const int64_t dash = pattern[0] * thickness;
    const int64_t length = b - a;
    const int64_t periods = std::max<int64_t>(0, (length - dash + period / 2) / period);
    if (periods > kMostPeriods) return painter.fill(horizontal, a, b, c, d, layout.colour);
    const int64_t nominal = periods * period + dash;
    const auto place = [&](int64_t at) { return a + at * length / nominal; };
    bool done = true;
    int64_t at = 0;
    const size_t steps = size_t(periods) * pattern.size() + 1;
    for (size_t step = 0; step < steps; ++step) {
        const int64_t next = at + pattern[step % pattern.size()] * thickness;
        if (step % 2 == 0)
            done = painter.fill(horizontal, place(at), place(next), c, d, layout.colour) && done;
        at = next;
    }
    return done;
}

bool drawSide(const BorderPainter& painter, const FrameGeometry& frame, const SideLayout& layout) {
    const BorderKind& kind = kindOf(layout.code);
    if (kind.code == kNoBorder) return true;
    if (kind.code == kHairline) {
        const Side side = layout.side;
        const auto [a, b] = frame.span(side, 0);
        // The pixel row inside a bottom or right edge, which fills leave out.
        const int64_t at =
            frame.outerEdge(side) +
            (FrameGeometry::inwards(side) > 0 ? 0 : -painter.pixelAcross(frame.horizontal(side)));
        return frame.horizontal(side) ? painter.hairline(a, at, b, at, layout.colour)
                                      : painter.hairline(at, a, at, b, layout.colour);
    }
    const int64_t width = std::min(layout.width, frame.depthLimit(layout.side));
    // A line thinner than a device pixel still shows as one, as a pen's would.
    const int64_t pixel = painter.pixelAcross(frame.horizontal(layout.side));
    bool done = true;
    int64_t offset = 0;
    for (uint8_t i = 0; i < kind.count; ++i) {
        const int64_t thickness = int64_t{kind.parts[i]} * width / kind.denominator;
        if (i % 2 == 0 && thickness > 0)
            done = drawLine(painter, frame, layout, kind.stroke, offset, std::max(thickness, pixel)) && done;
        offset += thickness;
    }
    return done;
}

}  // namespace
}  // namespace vmkdu

using namespace vmkdu;

extern "C" {

int32_t DUDrawBorder(const DUBorderRequest* request, const DUBorderSide* sides, const RECT* rect) {
    if (!request) return DU_ERROR_BAD_ARGUMENT;
    sides = sides ? sides : request->sides;
    rect = rect ? rect : &request->rect;
    if (!sides) return DU_ERROR_BAD_ARGUMENT;
    const RECT r{std::min(rect->left, rect->right), std::min(rect->top, rect->bottom),
                 std::max(rect->left, rect->right), std::max(rect->top, rect->bottom)};
    auto dc = static_cast<HDC>(
        Win32VGetHandleUserData(outputOf(request->record), uint32_t(RXUserData::DeviceContext)));
    if (!dc) return DU_ERROR_BAD_ARGUMENT;
    const DUContext* context = contextOf(request->record);
    const bool upwards = request->flags & DU_BORDER_Y_UP;

    // The sides in the order of the records: top, left, bottom, right.
    constexpr std::array<Side, 4> kOrder{Side::Top, Side::Left, Side::Bottom, Side::Right};
    std::array<SideLayout, 4> layouts{};
    std::array<int64_t, 4> widths{};
    for (size_t i = 0; i < kOrder.size(); ++i) {
        Side side = kOrder[i];
        if (upwards && side == Side::Top)
            side = Side::Bottom;
        else if (upwards && side == Side::Bottom)
            side = Side::Top;
        // A side of no width draws nothing, unless its hairline bit gives it one unit.
        const bool drawn =
            (request->flags & (1u << i)) && (sides[i].width != 0 || (sides[i].flags & kHairline));
        const uint32_t code = drawn ? codeOf(sides[i].flags) : kNoBorder;
        // A hairline bit makes the side one unit wide, whatever code it comes with.
        const int64_t width = (sides[i].flags & kHairline) ? 1 : int64_t{sides[i].width};
        layouts[i] = SideLayout{side, code, width, deviceColour(context, sides[i].colour)};
        if (kindOf(code).code != kNoBorder) widths[size_t(side)] = width;
    }
    const FrameGeometry frame(r, widths);
    const BorderPainter painter(dc);
    bool done = true;
    for (const SideLayout& layout : layouts) done = drawSide(painter, frame, layout) && done;
    return done ? DU_OK : DU_ERROR_SYSTEM;
}

}  // extern "C"
