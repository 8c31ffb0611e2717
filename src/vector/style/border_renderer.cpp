/*
 * Draws a frame by laying down its fill, settling who covers each corner, and then drawing the
 * lines. The public functions wrap their target in a FrameOutput and pass through drawSide or
 * drawRect, which drop empty styles, to drawFrame. There a frame whose four sides are alike and
 * single-lined goes out as one rectangle. Otherwise cornerOwner decides how far each side reaches,
 * and drawBands cuts the side's thickness into lines and gaps by its table row, handing wide
 * broken lines to drawPieces.
 */
#include "vector/style/border_renderer.h"

#include <algorithm>
#include <array>
#include <span>

#include "foundation/math/numeric.h"
#include "vector/ks_simple_vect.h"
#include "vector/ks_vect.h"
#include "vector/style/border_style.h"
#include "vector/style/pen.h"

namespace kes {

namespace {

/// The two drawing operations a frame needs, on either interface.
class FrameOutput {
  public:
    FrameOutput(KSVect* vect, KSSimpleVect* simple) noexcept : vect_(vect), simple_(simple) {}

    void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen& pen) const {
        // With both pointers null the call does nothing, so the public functions accept a null
        // target.
        if (vect_ != nullptr) {
            vect_->line(x1, y1, x2, y2, &pen, nullptr);
        } else if (simple_ != nullptr) {
            simple_->drawLine(x1, y1, x2, y2, &pen);
        }
    }

    // drawFrame passes either a pen or a brush, never both: the brush for the fill, the pen for
    // the outline.
    void rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen, const Brush* brush) const {
        if (vect_ != nullptr) {
            vect_->rectangle(x1, y1, x2, y2, pen, brush, nullptr);
        } else if (simple_ != nullptr) {
            simple_->drawRectangle(x1, y1, x2, y2, pen, brush);
        }
    }

  private:
    // Both pointers are borrowed. If both were set, vect_ would win.
    KSVect* vect_;
    KSSimpleVect* simple_;
};

/// Which side covers a corner square.
enum class CornerOwner { Horizontal = 1, Vertical = 2, Neither = 4 };

// When the two sides at a corner have the same one of these kinds, neither side enters the corner
// square.
constexpr uint32_t kMultiLineCodes =
    borderBits(BorderCode::Double) | borderBits(BorderCode::ThickThin) | borderBits(BorderCode::ThinThick) |
    borderBits(BorderCode::ThinThickThin) | borderBits(BorderCode::ThickThinThick) |
    borderBits(BorderCode::ThickThick);
// A side with one of these codes is first in line for the corner; see the order of tests in
// cornerOwner.
constexpr uint32_t kBrokenLineCodes = borderBits(BorderCode::None) | borderBits(BorderCode::Dotted) |
                                      borderBits(BorderCode::Dashed) | borderBits(BorderCode::DashDot) |
                                      borderBits(BorderCode::DashDotDot);
constexpr uint32_t kNoneCode = borderBits(BorderCode::None);

// The order of the tests is the priority. A broken horizontal side beats a broken vertical one.
// With neither broken, a Single horizontal side yields to the vertical side, and another kind
// keeps the corner: a Solid top beside a Single left owns it, a Single top beside a Solid left
// does not.
CornerOwner cornerOwner(uint32_t vertical, uint32_t horizontal) {
    if (vertical == horizontal && (vertical & kMultiLineCodes) != 0) return CornerOwner::Neither;
    if ((horizontal & kBrokenLineCodes) != 0) return CornerOwner::Horizontal;
    if ((vertical & kBrokenLineCodes) != 0) return CornerOwner::Vertical;
    return horizontal == borderBits(BorderCode::Single) ? CornerOwner::Vertical : CornerOwner::Horizontal;
}

/// Codes whose side is one line that a single outlined rectangle can draw.
bool isSingleLineCode(uint32_t code) {
    // InsideFrame is left out because its row has two parts, so it always goes through drawBands.
    constexpr std::array<uint32_t, 8> codes{
        borderBits(BorderCode::None),    borderBits(BorderCode::Solid),     borderBits(BorderCode::Hairline),
        borderBits(BorderCode::Single),  borderBits(BorderCode::Dotted),    borderBits(BorderCode::Dashed),
        borderBits(BorderCode::DashDot), borderBits(BorderCode::DashDotDot)};
    return std::ranges::find(codes, code) != codes.end();
}

enum class BandDirection { Horizontal, Vertical };

/// The on and off lengths of a broken pen style, in line widths; empty for a continuous style.
std::span<const int32_t> brokenPattern(uint32_t penStyle) {
    // Entries alternate on and off, starting with on. The length of each pattern must stay even,
    // or the roles would swap when drawPieces wraps around to the start.
    static constexpr std::array<int32_t, 2> kDash{3, 1};
    static constexpr std::array<int32_t, 2> kDot{1, 1};
    static constexpr std::array<int32_t, 4> kDashDot{3, 1, 1, 1};
    static constexpr std::array<int32_t, 6> kDashDotDot{3, 1, 1, 1, 1, 1};
    switch (static_cast<PenStyle>(penStyle)) {
        case PenStyle::Dash:
            return kDash;
        case PenStyle::Dot:
            return kDot;
        case PenStyle::DashDot:
            return kDashDot;
        case PenStyle::DashDotDot:
            return kDashDotDot;
        default:
            return {};
    }
}

// A device pen wider than one pixel draws every broken style solid, so a broken side wider than
// one unit is drawn as solid pieces of its own pattern.
bool drawsInPieces(const BorderRow& row, int32_t lineWidth) {
    // At a width of one or less the pen's own style does the work, so the side goes out as a
    // single line.
    return lineWidth > 1 && !brokenPattern(row.penStyle).empty();
}

/// Pieces of at most this many per side keep a frame of huge extent cheap.
constexpr int64_t kMostPieces = 4096;

void drawPieces(const FrameOutput& out, std::span<const int32_t> pattern, Pen& pen, BandDirection direction,
                int32_t at, int32_t along1, int32_t along2) {
    // The pen stays solid after the call. That does no harm in drawBands, which takes the pattern
    // from the row and not from the pen.
    pen.setStyle(static_cast<uint32_t>(PenStyle::Solid));
    const int64_t extent = int64_t{along2} - along1;
    // The unit is normally the line width, but grows with the extent so that the loop takes at
    // most kMostPieces steps. An extent of 40960 gives at least 40960 / 4096 + 1 = 11, even for a
    // pen 2 wide. The + 1 also keeps the unit above zero.
    const int64_t unit = std::max<int64_t>(pen.widthX(), extent / kMostPieces + 1);
    int64_t position = along1;
    // The last piece is cut at along2. A dash of width 2 over 0 to 20 draws 0-6, 8-14 and 16-20,
    // the last one shortened from 22. If along2 is not past along1, nothing is drawn.
    for (size_t i = 0; position < along2; ++i) {
        const int64_t next = std::min<int64_t>(position + pattern[i % pattern.size()] * unit, along2);
        if (i % 2 == 0) {
            // The band's pen ends flat, so each piece covers just its own length.
            const auto from = static_cast<int32_t>(position);
            const auto to = static_cast<int32_t>(next);
            if (direction == BandDirection::Horizontal) {
                out.line(from, at, to, at, pen);
            } else {
                out.line(at, from, at, to, pen);
            }
        }
        position = next;
    }
}

/// Lines across [from, to] (y for horizontal bands, x for vertical ones), each running along
/// [along1, along2]; a line lies on its band's leading edge.
void drawBands(const FrameOutput& out, const BorderRow& row, const Brush& color, BandDirection direction,
               int32_t along1, int32_t along2, int32_t from, int32_t to) {
    Pen pen;
    // Flat ends keep a line from reaching beyond along1 and along2 into a corner that belongs to
    // another side. The widths are set later, for each line.
    pen.set(color, 0, 0, row.penStyle, static_cast<uint32_t>(PenCap::Flat), 0);
    const int64_t thickness = int64_t{to} - from;
    int64_t position = from;
    for (uint32_t i = 0; i < row.count && i < row.parts.size(); ++i) {
        const int64_t t = row.parts[i] * thickness / row.denominator;
        // Even parts are lines and odd parts are gaps, which only move the position on.
        if (i % 2 == 0) {
            // A negative line width puts to before from and makes t negative. The line then lies
            // at the lower edge with width 0: from 20 to 14, a Solid side is drawn at 14. The
            // position does not move back.
            const int32_t at = saturateToInt32(t < 0 ? position + t : position);
            const int32_t width = t < 0 ? 0 : saturateToInt32(t);
            pen.setWidthX(width);
            pen.setWidthY(width);
            if (drawsInPieces(row, width)) {
                drawPieces(out, brokenPattern(row.penStyle), pen, direction, at, along1, along2);
            } else if (direction == BandDirection::Horizontal) {
                out.line(along1, at, along2, at, pen);
            } else {
                out.line(at, along1, at, along2, pen);
            }
        }
        if (t > 0) position += t;
    }
}

/// Where one side's bands go, in drawBands' terms.
struct SideBands {
    const BorderStyle& style;
    BandDirection direction;
    int32_t along1;
    int32_t along2;
    int32_t from;
    int32_t to;
};

// Holds references and a borrowed fill, so it must not outlive the styles it was built from. A
// null fill means there is none.
struct Frame {
    const BorderStyle& left;
    const BorderStyle& top;
    const BorderStyle& right;
    const BorderStyle& bottom;
    const Brush* fill;
};

// Kinds are compared by their table row, so two different kinds without a row of their own both
// count as None here.
bool drawsAsOneRectangle(const Frame& frame, const BorderRow& topRow) {
    if (!isSingleLineCode(topRow.code) || drawsInPieces(topRow, frame.top.lineWidth())) return false;
    for (const BorderStyle* side : {&frame.left, &frame.right, &frame.bottom}) {
        // Sides of another colour need bands of their own.
        if (borderRowOf(side->kind()).code != topRow.code || side->lineWidth() != frame.top.lineWidth() ||
            !(side->color() == frame.top.color())) {
            return false;
        }
    }
    return true;
}

void drawFrame(const Frame& frame, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const FrameOutput& out) {
    // Putting the corners in order first makes x1 and y1 the left and top, so the line widths
    // below are measured inwards.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const int32_t innerLeft = addSaturated(x1, frame.left.lineWidth());
    const int32_t innerTop = addSaturated(y1, frame.top.lineWidth());
    const int32_t innerRight = subtractSaturated(x2, frame.right.lineWidth());
    const int32_t innerBottom = subtractSaturated(y2, frame.bottom.lineWidth());

    // The fill covers the full outer rectangle, so it has to come before the lines that lie over
    // its edge. It also comes before the early returns, so a frame without borders still gets its
    // fill.
    if (frame.fill != nullptr && !frame.fill->isNone()) out.rectangle(x1, y1, x2, y2, nullptr, frame.fill);

    // The joins use the raw kinds and not the table rows. A kind without a row draws no lines, yet
    // its bits still take part in the choice of owner.
    const CornerOwner topLeft = cornerOwner(frame.left.kind(), frame.top.kind());
    const CornerOwner topRight = cornerOwner(frame.right.kind(), frame.top.kind());
    const CornerOwner bottomLeft = cornerOwner(frame.left.kind(), frame.bottom.kind());
    const CornerOwner bottomRight = cornerOwner(frame.right.kind(), frame.bottom.kind());

    const BorderRow& topRow = borderRowOf(frame.top.kind());
    if (drawsAsOneRectangle(frame, topRow)) {
        if (topRow.code == kNoneCode) return;
        Pen pen;
        pen.set(frame.top.color(), frame.top.lineWidth(), frame.top.lineWidth(), topRow.penStyle, 0, 0);
        // Lines lie on the leading edge of their band, so the right and bottom lines start at the
        // inner edges. For 0 to 100 and a width of 5 the rectangle runs from 0 to 95, just where
        // drawBands would place them.
        out.rectangle(x1, y1, innerRight, innerBottom, &pen, nullptr);
        return;
    }

    const auto horizontalOwns = [](CornerOwner owner) { return owner == CornerOwner::Horizontal; };
    const auto verticalOwns = [](CornerOwner owner) { return owner == CornerOwner::Vertical; };
    // A side that owns a corner runs to the outer edge there, and one that does not stops at the
    // inner edge. With 0 to 100, widths of 10 and a Single top beside a Dashed left, the top
    // starts at x 10 and the left at y 0.
    const std::array<SideBands, 4> sides{{
        {frame.top, BandDirection::Horizontal, horizontalOwns(topLeft) ? x1 : innerLeft,
         horizontalOwns(topRight) ? x2 : innerRight, y1, innerTop},
        {frame.bottom, BandDirection::Horizontal, horizontalOwns(bottomLeft) ? x1 : innerLeft,
         horizontalOwns(bottomRight) ? x2 : innerRight, innerBottom, y2},
        {frame.left, BandDirection::Vertical, verticalOwns(topLeft) ? y1 : innerTop,
         verticalOwns(bottomLeft) ? y2 : innerBottom, x1, innerLeft},
        {frame.right, BandDirection::Vertical, verticalOwns(topRight) ? y1 : innerTop,
         verticalOwns(bottomRight) ? y2 : innerBottom, innerRight, x2},
    }};
    for (const SideBands& side : sides) {
        const BorderRow& row = borderRowOf(side.style.kind());
        if (row.code == kNoneCode) continue;
        drawBands(out, row, side.style.color(), side.direction, side.along1, side.along2, side.from, side.to);
    }
}

void drawSide(const BorderStyle& side, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
              const FrameOutput& out) {
    if (side.isNone()) return;
    // The same style stands for all four sides, so a single-line kind takes the one-rectangle path
    // unless it has to be drawn in pieces.
    drawFrame(Frame{side, side, side, side, nullptr}, x1, y1, x2, y2, out);
}

void drawRect(const RectBorderStyle& frame, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
              const FrameOutput& out) {
    if (frame.isNone()) return;
    drawFrame(Frame{frame.left, frame.top, frame.right, frame.bottom, &frame.fill}, x1, y1, x2, y2, out);
}

}  // namespace

void drawBorderSimple(const BorderStyle& side, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      KSSimpleVect* out) {
    drawSide(side, x1, y1, x2, y2, FrameOutput(nullptr, out));
}

void drawBorderVect(const BorderStyle& side, int32_t x1, int32_t y1, int32_t x2, int32_t y2, KSVect* out) {
    drawSide(side, x1, y1, x2, y2, FrameOutput(out, nullptr));
}

void drawRectBorderSimple(const RectBorderStyle& frame, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                          KSSimpleVect* out) {
    drawRect(frame, x1, y1, x2, y2, FrameOutput(nullptr, out));
}

void drawRectBorderVect(const RectBorderStyle& frame, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                        KSVect* out) {
    drawRect(frame, x1, y1, x2, y2, FrameOutput(out, nullptr));
}

// The constructors set one of the two pointers and leave the other null, so both can be passed on
// and FrameOutput picks the one in use.
void VectorBorderRenderer::drawRectBorder(const RectBorderStyle& frame, int32_t x1, int32_t y1, int32_t x2,
                                          int32_t y2) {
    drawRect(frame, x1, y1, x2, y2, FrameOutput(vect_, simple_));
}

void VectorBorderRenderer::drawBorder(const BorderStyle& side, int32_t x1, int32_t y1, int32_t x2,
                                      int32_t y2) {
    drawSide(side, x1, y1, x2, y2, FrameOutput(vect_, simple_));
}

}  // namespace kes
