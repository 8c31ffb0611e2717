// The simple drawing primitives of the sink, its clip and its text-frame borders.

#include <algorithm>
#include <cstring>
#include <span>

#include "figeng/messages.h"
#include "foundation/io/record_reader.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "gdi/gdi_factory.h"
#include "gdi/gdi_layer.h"
#include "gdi/gdi_region.h"
#include "gdi/marker_to_gdi.h"
#include "gdi/sink/ks_simple_vect_to_gdi.h"
#include "gdi/sink/text_wrapper.h"
#include "interfaces/ks_chunker_info.h"
#include "vector/shape/varc.h"
#include "vector/shape/vpoly.h"
#include "vector/style/border_renderer.h"
#include "vector/style/line_end_to_poly.h"
#include "vector/style/marker.h"
#include "vector/style/pen.h"
#include "vmkdu/vmkdu.h"

namespace simpletogdi {

using kes::Brush;
using kes::BrushKind;
using kes::Pen;
using kes::pointSpan;
using kes::VArc;
using kes::VPoly;

namespace {

/// Drawing flag that gives pen-less hairline fills an outline of their colour.
constexpr uint32_t kHairlineFillFlag = 0x8000;
/// 1/96 inch: the thinnest fill that is drawn without an outline.
constexpr uint64_t kHairlineDivisions = 96;
// drawDib reads this many bytes at the header pointer, so a caller has to supply at least that
// much memory.
constexpr size_t kImageHeaderSize = 40;
// Turns a palette's entry count into bytes: 256 entries make a span of 1024 bytes.
constexpr size_t kPaletteEntrySize = 4;

// One end is enough: a pen with only a start or only an end still takes the path through
// drawPolyWithLineEnds.
bool hasLineEnds(const Pen& pen) { return pen.startLineEnd() != nullptr || pen.endLineEnd() != nullptr; }

// A template because it serves both int32_t arguments and the LONG fields of a RECT, which are
// distinct types on Windows and could not both bind to an int32_t reference.
template <typename Coordinate>
void order(Coordinate& a, Coordinate& b) {
    if (a > b) std::swap(a, b);
}

// The cast relies on the enumerators being numbered 1 to 5. Any other value, such as 0 or 6, falls
// back to And instead of becoming an invalid enumerator.
kes::CombineMode combineModeOf(uint32_t mode) {
    return mode >= 1 && mode <= 5 ? static_cast<kes::CombineMode>(mode) : kes::CombineMode::And;
}

// Only 2 selects Winding; every other value, 0 included, means Alternate.
kes::PolyFillMode fillModeOf(uint32_t mode) {
    return mode == 2 ? kes::PolyFillMode::Winding : kes::PolyFillMode::Alternate;
}

/// Counts of a poly-polygon, or none when one is negative or their sum passes 32 bits.
std::span<const int32_t> polygonCounts(std::span<const int32_t> counts, size_t& total) {
    // Cleared first, so that both rejecting returns leave a total of 0 to go with the empty span.
    total = 0;
    int64_t sum = 0;
    for (const int32_t count : counts) {
        if (count < 0) return {};
        // Summed in 64 bits so that the limit can be tested afterwards: counts of 2000000000 and
        // 2000000000 give 4000000000, which is above INT32_MAX and is rejected, where a 32-bit sum
        // would have overflowed.
        sum += count;
    }
    if (sum > INT32_MAX) return {};
    total = static_cast<size_t>(sum);
    return counts;
}

/// Text frame records of the chunk store: the words the sink reads.
namespace frame {
// Bytes, like the offsets below, which are written as word index times 4. The last word read is
// the end of the fourth border: 23 * 4 + 4 * 20 = 172, which lies within the 188.
constexpr size_t kSize = 188;
constexpr size_t kKind = 1 * 4;
constexpr size_t kX = 2 * 4;
constexpr size_t kY = 3 * 4;
constexpr size_t kWidth = 19 * 4;
constexpr size_t kHeight = 20 * 4;
/// Top, left, bottom, right: 20 bytes each, the width first.
constexpr size_t kBorders = 23 * 4;
constexpr uint32_t kTextFrameKind = 2;
// The number of bytes drawTextFrame copies from the attribute record into the host request, so the
// source must be at least this long and the request's record field must have room for it.
constexpr size_t kAttributeSize = 184;
}  // namespace frame

}  // namespace

// Lines and shapes.

void KSSimpleVectToGdi::drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen) {
    // A line is nothing but its pen, so without one there is nothing to draw; the filled shapes
    // below accept a null pen and pass it on.
    if (pen == nullptr || layer_ == nullptr) return;
    if (!hasLineEnds(*pen)) {
        layer_->drawLine(x1, y1, x2, y2, pen);
        return;
    }
    // Line ends are built on a point list, so the line becomes a polygon object of two points
    // first.
    VPoly poly;
    poly.addPoint(x1, y1, true);
    poly.addPoint(x2, y2, true);
    drawPolyWithLineEnds(poly, *pen);
}

void KSSimpleVectToGdi::drawBorder(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                   const kes::RectBorderStyle* border) {
    if (border == nullptr) return;
    order(x1, x2);
    order(y1, y2);
    // The border renderer receives this object as its drawing target, so the border comes back
    // through the sink's own primitives. Those test the layer themselves, which is why it is not
    // tested here.
    kes::drawRectBorderSimple(*border, x1, y1, x2, y2, static_cast<kes::KSSimpleVect*>(this));
}

void KSSimpleVectToGdi::drawRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                                      const Brush* brush) {
    if (layer_ == nullptr) return;
    // Rectangles come here unmapped from any producer, and frames with thick sides cross over.
    order(x1, x2);
    order(y1, y2);
    layer_->drawRectangle(x1, y1, x2, y2, pen, brush);
}

void KSSimpleVectToGdi::drawRoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                                      int32_t cornerHeight, const Pen* pen, const Brush* brush) {
    // The corners go on as they come; unlike drawRectangle, this does not put them in ascending
    // order.
    if (layer_ != nullptr) layer_->drawRoundRect(x1, y1, x2, y2, cornerWidth, cornerHeight, pen, brush);
}

void KSSimpleVectToGdi::drawFlattenedArc(const VArc& arc, const Pen& pen) {
    VPoly poly;
    // The detail level sets how many segments approximate the curve, so it trades smoothness
    // against the number of points.
    poly.addArc(arc, detailLevel_.arcSegments);
    if (hasLineEnds(pen)) {
        drawPolyWithLineEnds(poly, pen);
    } else {
        // Cannot loop back here: drawPolyline finds no line ends on this pen and hands the points
        // straight to the layer.
        drawPolyline(pointSpan(poly.points(), poly.pointCount()), &pen);
    }
}

void KSSimpleVectToGdi::drawArc(const VArc& arc, const Pen* pen) {
    if (pen == nullptr || layer_ == nullptr) return;
    // Line ends force flattening even for an upright arc, because they are attached to a point
    // list. The rotation is compared exactly, so any nonzero value, however small, takes this path
    // too.
    if (hasLineEnds(*pen) || arc.getRotation() != 0.0f) {
        drawFlattenedArc(arc, *pen);
    } else {
        layer_->drawArc(arc, pen);
    }
}

void KSSimpleVectToGdi::drawPie(const VArc& arc, const Pen* pen, const Brush* brush) {
    drawClosedArc(arc, pen, brush, &kes::GdiLayer::drawPie, &VPoly::addPie);
}

void KSSimpleVectToGdi::drawChord(const VArc& arc, const Pen* pen, const Brush* brush) {
    drawClosedArc(arc, pen, brush, &kes::GdiLayer::drawChord, &VPoly::addChord);
}

// The two member pointers are all that separates a pie from a chord, and they must describe the
// same shape, or it would change its form as soon as it is rotated. Line ends on the pen are not
// looked at here, since the outline is closed.
void KSSimpleVectToGdi::drawClosedArc(const VArc& arc, const Pen* pen, const Brush* brush,
                                      DrawClosedArc drawUpright, FlattenClosedArc flatten) {
    if (layer_ == nullptr) return;
    if (arc.getRotation() == 0.0f) {
        (layer_->*drawUpright)(arc, pen, brush);
        return;
    }
    VPoly poly;
    (poly.*flatten)(arc, detailLevel_.arcSegments);
    // Goes to the layer directly and not through this class's drawPolygon, so the hairline rule is
    // not applied to flattened pies and chords.
    layer_->drawPolygon(pointSpan(poly.points(), poly.pointCount()), pen, brush);
}

void KSSimpleVectToGdi::drawCircle(int32_t cx, int32_t cy, int32_t r, const Pen* pen, const Brush* brush) {
    if (layer_ != nullptr) layer_->drawCircle(cx, cy, r, pen, brush);
}

void KSSimpleVectToGdi::drawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Pen* pen,
                                    const Brush* brush) {
    if (layer_ != nullptr) layer_->drawEllipse(cx, cy, rx, ry, pen, brush);
}

// Point lists.

void KSSimpleVectToGdi::drawPolyline(std::span<const POINT> points, const Pen* pen) {
    if (pen == nullptr || layer_ == nullptr) return;
    // A plain pen needs no copy of the points; they are copied into a VPoly only when line ends
    // have to be worked out on them.
    if (!hasLineEnds(*pen)) {
        layer_->drawPolyline(points, pen);
        return;
    }
    VPoly poly;
    poly.addPoints(points);
    drawPolyWithLineEnds(poly, *pen);
}

// Callers have already checked that there is a layer. The polygon is passed by reference as a
// working copy, not as the caller's original points.
void KSSimpleVectToGdi::drawPolyWithLineEnds(VPoly& poly, const Pen& pen) {
    struct Decoration {
        Pen pen;
        VPoly outline;
    };
    // Each end has its own copy of the pen, handed to the helper together with an empty outline,
    // so that what is set for one end affects neither the other end nor the pen of the line
    // itself.
    Decoration start{pen, {}};
    Decoration end{pen, {}};
    if (pen.startLineEnd() != nullptr)
        kes::LineEndToPoly(pen.startLineEnd()).addStartLineEnd(poly, start.outline, start.pen);
    if (pen.endLineEnd() != nullptr)
        kes::LineEndToPoly(pen.endLineEnd()).addEndLineEnd(poly, end.outline, end.pen);

    // Drawn after both helpers have had the polygon, so the line uses the points as they left
    // them, and before the decorations, so that those lie on top of the line.
    layer_->drawPolyline(pointSpan(poly.points(), poly.pointCount()), &pen);
    for (const Decoration* decoration : {&start, &end}) {
        const VPoly& outline = decoration->outline;
        // Skips an end for which no outline was produced, which includes an end the pen does not
        // have.
        if (outline.pointCount() == 0) continue;
        const std::span<const POINT> points = pointSpan(outline.points(), outline.pointCount());
        if (outline.figureCount() <= 1) {
            // The decoration is filled with its own pen's paint, so its body and its outline come
            // from the same pen.
            layer_->drawPolygon(points, &decoration->pen, &decoration->pen.paint());
        } else {
            layer_->drawPolyPolygon(points,
                                    {outline.figureSizes(), static_cast<size_t>(outline.figureCount())},
                                    &decoration->pen, &decoration->pen.paint());
        }
    }
}

bool KSSimpleVectToGdi::needsHairlinePen(std::span<const POINT> points, const Pen* pen,
                                         const Brush* brush) const {
    // Without chunker info there are neither drawing flags nor units to measure by, so the rule is
    // off.
    if (chunkerInfo_ == nullptr || (chunkerInfo_->getDrawingFlags() & kHairlineFillFlag) == 0) return false;
    if (pen != nullptr || brush == nullptr || brush->kind() != BrushKind::Solid) return false;
    // Must come before the next test, because front and back are undefined on an empty span.
    if (points.size() < 2) return false;
    // Closed means that the last point repeats the first. A list that leaves the closing edge
    // implied does not qualify.
    if (points.front().x != points.back().x || points.front().y != points.back().y) return false;
    int32_t minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const POINT& p : points) {
        minX = std::min<int32_t>(minX, p.x);
        maxX = std::max<int32_t>(maxX, p.x);
        minY = std::min<int32_t>(minY, p.y);
        maxY = std::max<int32_t>(maxY, p.y);
    }
    // Extents reach 2^32 and the products 2^39: both are formed in 64 bits.
    const auto inDivisions = [](int32_t low, int32_t high, uint32_t unitsPerInch) {
        const uint64_t extent = static_cast<uint64_t>(int64_t{high} - low);
        // The division rounds down: at 1440 units per inch an extent of 15 gives 1440 / 1440 = 1,
        // 29 still gives 1, and 30 gives 2. The lower bound of 1 prevents a division by zero when
        // no units are set; then only an extent of 0 counts as thin.
        return extent * kHairlineDivisions / std::max<uint32_t>(unitsPerInch, 1);
    };
    // One thin direction is enough, so a long, flat rule qualifies. Each axis is measured in its
    // own units.
    return inDivisions(minX, maxX, chunkerInfo_->getUnitsPerInchX()) <= 1 ||
           inDivisions(minY, maxY, chunkerInfo_->getUnitsPerInchY()) <= 1;
}

void KSSimpleVectToGdi::drawPolygon(std::span<const POINT> points, const Pen* pen, const Brush* brush) {
    if (layer_ == nullptr) return;
    if (needsHairlinePen(points, pen, brush)) {
        // The brush can be dereferenced because needsHairlinePen returns true only for a non-null
        // solid brush. The pen is a local, valid only for the call that follows.
        const Pen hairline(brush->getColor(), brush->colorFlag());
        layer_->drawPolygon(points, &hairline, brush);
        return;
    }
    layer_->drawPolygon(points, pen, brush);
}

void KSSimpleVectToGdi::drawPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts,
                                        const Pen* pen, const Brush* brush) {
    if (layer_ == nullptr) return;
    size_t total = 0;
    const std::span<const int32_t> figures = polygonCounts(counts, total);
    // An empty result covers no counts at all, a negative count and a sum that is too large. Fewer
    // points than the counts ask for also draws nothing, since the layer would read past the end.
    if (figures.empty() || total > points.size()) return;
    // Surplus points are cut off: counts of 4 and 3 with 10 points pass on the first 7.
    layer_->drawPolyPolygon(points.first(total), figures, pen, brush);
}

// Pixels and images.

void KSSimpleVectToGdi::floodFill(int32_t x, int32_t y, uint32_t colour) {
    if (layer_ != nullptr) layer_->floodFill(x, y, colour);
}

void KSSimpleVectToGdi::setPixel(int32_t x, int32_t y, uint32_t colour) {
    if (layer_ != nullptr) layer_->setPixel(x, y, colour);
}

void KSSimpleVectToGdi::drawDib(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const void* imageHeader,
                                const void* bits, uint32_t size, const void* palette, uint32_t paletteCount) {
    if (layer_ == nullptr || imageHeader == nullptr) return;
    const std::span header(static_cast<const std::byte*>(imageHeader), kImageHeaderSize);
    std::span<const uint8_t> entries;
    // Without a palette the span stays empty, whatever paletteCount says. The count is widened to
    // size_t before the multiplication, so it cannot wrap in 32 bits.
    if (palette != nullptr)
        entries = {static_cast<const uint8_t*>(palette), size_t{paletteCount} * kPaletteEntrySize};
    layer_->drawDib(x1, y1, x2, y2, header, bits, size, entries);
}

// Clip.

kes::GdiRegion& KSSimpleVectToGdi::workingClip() {
    // Requires a layer, which the callers check. The layer's clip is saved before the first change
    // to it, because resetClip has to bring back exactly that state.
    if (savedClip_ == nullptr) {
        savedClip_ = layer_->getFactory()->createRegion(*layer_);
        layer_->getClipRegion(*savedClip_);
    }
    // The working region starts as a copy of the saved one and is then kept, so successive clip
    // calls build on each other instead of starting afresh.
    if (workingClip_ == nullptr) {
        workingClip_ = layer_->getFactory()->createRegion(*layer_);
        workingClip_->combine(*savedClip_, kes::CombineMode::Copy);
    }
    return *workingClip_;
}

void KSSimpleVectToGdi::selectWorkingClip() {
    // Copy replaces the layer's clip outright. The working region already holds the combined
    // result, so combining once more here would apply the mode twice.
    layer_->setClipRegion(*workingClip_, kes::CombineMode::Copy);
    clipActive_ = true;
}

void KSSimpleVectToGdi::clipPolygon(std::span<const POINT> points, uint32_t combineMode, uint32_t fillMode) {
    if (layer_ == nullptr) return;
    workingClip().setPolygon(*layer_, points, fillModeOf(fillMode), combineModeOf(combineMode), false);
    selectWorkingClip();
}

void KSSimpleVectToGdi::clipPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts,
                                        uint32_t combineMode, uint32_t fillMode) {
    if (layer_ == nullptr) return;
    size_t total = 0;
    const std::span<const int32_t> figures = polygonCounts(counts, total);
    const std::span<const POINT> all =
        total <= points.size() ? points.first(total) : std::span<const POINT>();
    workingClip().setPolyPolygon(*layer_, all, figures, fillModeOf(fillMode), combineModeOf(combineMode),
                                 false);
    selectWorkingClip();
}

void KSSimpleVectToGdi::resetClip() {
    // With no clip selected since the last reset, the layer still has its own clip and no region
    // needs to be created.
    if (!clipActive_ || layer_ == nullptr) return;
    // Copying an empty saved clip changes nothing, so the working clip is emptied first: a layer
    // that had no clip gets none again.
    kes::GdiRegion& working = workingClip();
    working.clear();
    working.combine(*savedClip_, kes::CombineMode::Copy);
    layer_->setClipRegion(working, kes::CombineMode::Copy);
    // The working region now equals the saved one, so the next clip call starts again from the
    // layer's original clip.
    clipActive_ = false;
}

// Symbols and markers.

kes::Symbol* KSSimpleVectToGdi::defineSymbol(const kes::Symbol& symbol) {
    return requireTextWrapper().defineSymbol(symbol);
}

void KSSimpleVectToGdi::drawMarker(int32_t x, int32_t y, uint32_t markerKind, uint32_t colour) {
    if (layer_ == nullptr) return;
    // The second argument is a sixteenth of the horizontal units per inch: 1440 gives 90. The
    // shift rounds down, so fewer than 16 units per inch give 0.
    kes::Marker marker(markerKind, static_cast<int32_t>(unitsPerInchX_ >> 4));
    marker.outlinePen.set(colour, 0, 0, 0, static_cast<uint32_t>(kes::PenStyle::Solid), 0, 0);
    marker.hasOutline = true;
    // Both must agree: the marker has a fill, and the caller's kind carries the filled bit.
    // Otherwise the renderer gets a null brush.
    const bool filled = marker.hasFill && (markerKind & kes::kMarkerFilled) != 0;
    // The renderer is given addresses inside the marker, which is declared first and so outlives
    // it.
    kes::MarkerToGdi renderer(*layer_, &marker.outlinePen, filled ? &marker.fillBrush : nullptr);
    marker.play(renderer, x, y);
}

// Text frames: the sink draws the borders, the host the contents.

void KSSimpleVectToGdi::drawTextFrame(const void* frameRecord, const void* attributeRecord, uint32_t itemId) {
    DisplayRecord* host = record();
    DUContext* block = displayBlock();
    // All of these are needed even for a frame without borders, because the contents are requested
    // from the host by way of its record and the display block.
    if (frameRecord == nullptr || layer_ == nullptr || host == nullptr || block == nullptr) return;
    // The frame record must be at least 188 bytes long; the pointer carries no length of its own
    // to check.
    const kes::RecordReader reader(std::span(static_cast<const std::byte*>(frameRecord), frame::kSize));
    if (reader.u32(frame::kKind) != frame::kTextFrameKind) return;

    const int32_t x = reader.i32(frame::kX);
    const int32_t y = reader.i32(frame::kY);
    RECT rect{x, y, kes::addSaturated(x, reader.i32(frame::kWidth)),
              kes::addSaturated(y, reader.i32(frame::kHeight))};
    // A negative width or height puts the far edge first: x 100 with width -40 gives 100 and 60,
    // which become left 60 and right 100.
    order(rect.left, rect.right);
    order(rect.top, rect.bottom);
    RECT device{};
    layer_->getMappingMode().logicalToDevice(rect, device);
    // A frame that shrinks to no device pixels in either direction is dropped before any border is
    // drawn or the host is notified.
    if (device.right == device.left || device.bottom == device.top) return;

    HostDrawRequest request{};
    // The request was zeroed above, so a frame without attributes passes a record of zeros.
    if (attributeRecord != nullptr) std::memcpy(request.record, attributeRecord, frame::kAttributeSize);
    request.itemOrMode = itemId;
    request.duContext = block;
    request.chunkStore = host->chunkStore;
    request.version = 1;
    block->frameItemId = itemId;

    // Borders and contents both go to the layer's device: outside a drawing nest the display
    // block names the host's context, which the off-screen copy of the page covers.
    const ScopedDrawing drawing(*this);
    DUBorderSide sides[4]{};
    for (size_t i = 0; i < 4; ++i) {
        // Each side takes five words, so the sides start at bytes 92, 112, 132 and 152.
        const size_t at = frame::kBorders + i * sizeof(DUBorderSide);
        sides[i] = DUBorderSide{reader.u32(at), reader.u32(at + 4), reader.u32(at + 8), reader.u32(at + 12),
                                reader.u32(at + 16)};
    }
    // These indices must keep the order of the sides in the record, since the array is filled in
    // that order.
    enum Side { Top, Left, Bottom, Right };
    // With four zero widths no border call is made and the contents get the whole frame rectangle.
    if (sides[Top].width != 0 || sides[Left].width != 0 || sides[Bottom].width != 0 ||
        sides[Right].width != 0) {
        uint32_t scratch = 0;
        const auto ux = static_cast<int32_t>(unitsPerInchX_);
        const auto uy = static_cast<int32_t>(unitsPerInchY_);
        const DUBorderRequest border{
            yDirection_ == -1 ? 0x1FFu : 0xFFu, 0, host, palette_, &scratch, {ux, uy, ux, uy}, rect, sides};
        DUDrawBorder(&border, sides, &rect);
        const auto width = [&](Side side) { return static_cast<int32_t>(sides[side].width); };
        // The contents go inside the borders: left 100 and right 500 with sides 20 wide leave 120
        // to 480.
        rect.left = kes::addSaturated(rect.left, width(Left));
        rect.right = kes::subtractSaturated(rect.right, width(Right));
        rect.top = kes::addSaturated(rect.top, width(Top));
        rect.bottom = kes::subtractSaturated(rect.bottom, width(Bottom));
    }
    request.rect = HostRect{rect.left, rect.top, rect.right, rect.bottom};
    request.textMode =
        static_cast<uint32_t>(block->plainOutput != 0 ? ContentTextMode::Black : ContentTextMode::Coloured);

    // The host draws the contents while the drawing nest is still open. The request is a local, so
    // its address is valid only during this call. Without a callback only the borders appear.
    if (host->notify != nullptr)
        host->notify(host, static_cast<uint16_t>(NotifyCode::DrawContent), 0, &request);
}

}  // namespace simpletogdi
