/*
 * Turns vector calls that may carry a transform into calls on a simple sink that takes none. A
 * shape has three ways out: under a transform its points are mapped, with curves first flattened
 * into the shared scratch_ buffer; in an open bracket (current_ not null) it is collected;
 * otherwise it goes to sink() as it is. The calls ending in To work out absolute points from
 * position_, hand over to the plain primitive and then move position_ on in the caller's unmapped
 * coordinates. The contents of scratch_ and transformedBrush_ hold for one shape only, as the next
 * may overwrite them.
 */
#include "vector/simplify/vect_to_simple_adapter.h"

#include <algorithm>

#include "foundation/component/log.h"
#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/math/circles.h"
#include "foundation/values/rect.h"
#include "interfaces/ks_chunker_info.h"
#include "vector/ks_simple_vect.h"
#include "vector/shape/varc.h"
#include "vector/transform/transform_stack.h"

namespace vecttosimple {

using kes::Brush;
using kes::Pen;
using kes::TransformedObject;
using kes::TransformStack;
using kes::VArc;
using kes::VPoly;

namespace {

/// Stands in for a missing sink, so that every call can be made without a check.
class NullSimpleVect final : public kes::KSSimpleVect {
  public:
    void drawLine(int32_t, int32_t, int32_t, int32_t, const Pen*) override {}
    void drawBorder(int32_t, int32_t, int32_t, int32_t, const kes::RectBorderStyle*) override {}
    void drawRectangle(int32_t, int32_t, int32_t, int32_t, const Pen*, const Brush*) override {}
    void drawRoundRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const Pen*,
                       const Brush*) override {}
    void drawArc(const VArc&, const Pen*) override {}
    void drawPie(const VArc&, const Pen*, const Brush*) override {}
    void drawChord(const VArc&, const Pen*, const Brush*) override {}
    void drawCircle(int32_t, int32_t, int32_t, const Pen*, const Brush*) override {}
    void drawEllipse(int32_t, int32_t, int32_t, int32_t, const Pen*, const Brush*) override {}
    void drawPolyline(std::span<const POINT>, const Pen*) override {}
    void drawPolygon(std::span<const POINT>, const Pen*, const Brush*) override {}
    void drawPolyPolygon(std::span<const POINT>, std::span<const int32_t>, const Pen*,
                         const Brush*) override {}
    void drawTextFrame(const void*, const void*, uint32_t) override {}
    void floodFill(int32_t, int32_t, uint32_t) override {}
    void setPixel(int32_t, int32_t, uint32_t) override {}
    void drawDib(int32_t, int32_t, int32_t, int32_t, const void*, const void*, uint32_t, const void*,
                 uint32_t) override {}
    void clipPolyPolygon(std::span<const POINT>, std::span<const int32_t>, uint32_t, uint32_t) override {}
    void clipPolygon(std::span<const POINT>, uint32_t, uint32_t) override {}
    void resetClip() override {}
    // The one call with a result: no symbol is kept, so the caller gets null.
    kes::Symbol* defineSymbol(const kes::Symbol&) override { return nullptr; }
    void drawMarker(int32_t, int32_t, uint32_t, uint32_t) override {}
    void addTooltipHotspot(std::span<const POINT>, std::u16string_view) override {}
    void addBorderHotspot(std::span<const POINT>, const Pen*) override {}
    void addMarkerHotspot(std::span<const POINT>, int32_t, int32_t, uint32_t, uint32_t) override {}
    void addAnnotationHotspot(std::span<const POINT>, const RECT*, uint16_t) override {}
    void addTextFrameHotspot(std::span<const POINT>, const RECT*, const RECT*) override {}
};

}  // namespace

VectToSimpleAdapter::VectToSimpleAdapter() { transformedBrush_.setNone(); }

VectToSimpleAdapter::~VectToSimpleAdapter() = default;

// The records in contexts_ are destroyed here, so the pointers to them, current_ and lastPath_,
// must be nulled with them. A depth of -1 means that no bracket is open. The sink, text output,
// log, chunker info and detail level stay as they were set.
void VectToSimpleAdapter::reset() {
    contexts_.clear();
    position_.reset();
    scratch_.reset();
    pathScratch_.reset();
    current_ = nullptr;
    depth_ = -1;
    lastPath_ = nullptr;
    transformedBrush_.setNone();
}

// One shared object serves every adapter that has no sink; it holds no state, so sharing it has no
// effect on the drawing.
kes::KSSimpleVect& VectToSimpleAdapter::sink() {
    static NullSimpleVect nothing;
    return out_ != nullptr ? *out_ : nothing;
}

void VectToSimpleAdapter::warn(const char* text) const {
    if (log_ != nullptr) log_->warning(text);
}

// The identity counts as no transform, so under it a rectangle or circle still reaches the sink as
// such instead of as a polygon.
const TransformStack* VectToSimpleAdapter::transforming(const TransformedObject* xf) {
    if (xf == nullptr || xf->isIdentity()) return nullptr;
    return xf->getTransformStack();
}

// The result may point at transformedBrush_, which the next call can overwrite, so it has to be
// used before another brush is asked for. The given brush comes back as it is when xf is null or
// makeTransformed returns false.
const Brush* VectToSimpleAdapter::fillBrush(const Brush* brush, const TransformStack* xf) {
    if (brush == nullptr || xf == nullptr) return brush;
    return brush->makeTransformed(xf, transformedBrush_) ? &transformedBrush_ : brush;
}

bool VectToSimpleAdapter::flipX() const { return chunkerInfo_ != nullptr && chunkerInfo_->isFlippedX(); }
bool VectToSimpleAdapter::flipY() const { return chunkerInfo_ != nullptr && chunkerInfo_->isFlippedY(); }

void VectToSimpleAdapter::endFigureIfSymbol() {
    // Each shape of a symbol is a figure of its own; in paths the figures run on.
    if (current_->kind == PathKind::Symbol) collecting().endFigure(false);
}

// Needs an open bracket, as endFigureIfSymbol does: collecting() uses current_ unchecked.
void VectToSimpleAdapter::collectStyle(const Pen* pen, const Brush* brush) {
    collecting().usePen(pen);
    collecting().useBrush(brush);
}

// The result lies in scratch_ and holds until scratch_ is next reset or filled. Points that
// already lie there are overwritten by their mapped values, so mapping the same span again would
// apply the transform twice.
std::span<const POINT> VectToSimpleAdapter::mapIntoScratch(std::span<const POINT> points,
                                                           const TransformStack& xf) {
    const int32_t n = countOf(points);
    POINT* storage = scratch_.points();
    const POINT* first = points.data();
    // With a capacity of 100 points, a span that starts at index 10 counts as scratch's own. It is
    // mapped in place, because the reset further down would give up the buffer it is read from. A
    // span from elsewhere is mapped into fresh scratch points and stays unchanged.
    if (storage != nullptr && first >= storage && first < storage + scratch_.pointCapacity()) {
        // Flattened curves are mapped where they lie.
        const std::span<POINT> flattened = kes::pointSpan(storage + (first - storage), n);
        xf.apply(flattened, flattened);
        return flattened;
    }
    scratch_.reset();
    POINT* mapped = scratch_.allocPoints(n);
    if (mapped != nullptr) xf.apply(kes::pointSpan(first, n), kes::pointSpan(mapped, n));
    return kes::pointSpan(mapped, n);
}

// A null xf leaves the points as they are, so callers need no check of their own.
void VectToSimpleAdapter::mapScratch(const TransformStack* xf) {
    if (xf != nullptr) {
        const std::span<POINT> points = kes::pointSpan(scratch_.points(), scratch_.pointCount());
        xf->apply(points, points);
    }
}

// The polygon is drawn with a null transform because scratch's points are mapped by then; passing
// xf on would move them a second time.
void VectToSimpleAdapter::fillScratchPolygon(const Pen* pen, const Brush* brush, const TransformStack* xf) {
    mapScratch(xf);
    polygon(kes::pointSpan(scratch_.points(), scratch_.pointCount()), pen, brush, nullptr);
}

// The transform is tested before the bracket, since the bracket branch adds the outline unmapped.
// One branch runs, and its callables are finished with before this returns, so the lambdas may
// capture the caller's arguments by reference.
template <typename AddOutline, typename Forward>
void VectToSimpleAdapter::closedShape(const Pen* pen, const Brush* brush, const TransformStack* xf,
                                      AddOutline addOutline, Forward forward) {
    if (xf != nullptr) {
        // The brush has to be fitted to the transform here, because the polygon call further on
        // gets no transform to do it with.
        const Brush* fill = fillBrush(brush, xf);
        scratch_.reset();
        addOutline(scratch_, true);
        fillScratchPolygon(pen, fill, xf);
    } else if (current_ != nullptr) {
        // The previous figure of a symbol is ended before the pen and brush change, so that the
        // change comes with the new figure.
        endFigureIfSymbol();
        collectStyle(pen, brush);
        addOutline(collecting(), false);
    } else {
        forward(sink());
    }
}

// Position.

POINT& VectToSimpleAdapter::getPosition(POINT& out) {
    // The caller gets its own object back, not the tracker's, so changing it does not move the
    // position.
    out = position_.position();
    return out;
}

void VectToSimpleAdapter::moveTo(int32_t x, int32_t y) {
    if (current_ != nullptr) {
        kes::Symbol& figures = collecting();
        const int32_t n = figures.pointCount();
        // With the last point at (10, 10), a move to (10, 10) goes on with the same figure and a
        // move to (10, 11) ends it. Without points there is nothing to compare or to end.
        const bool atLastPoint = n > 0 && figures.point(n - 1).x == x && figures.point(n - 1).y == y;
        // A move onto the last collected point keeps the figure going, but the position still
        // follows: after a closed figure it may lie elsewhere.
        if (n > 0 && !atLastPoint) figures.endFigure(false);
    }
    position_.setPosition(x, y);
}

// Ends the figure whatever the offset, even for (0, 0), where moveTo onto the last point would
// keep it going.
void VectToSimpleAdapter::moveToRelative(int32_t dx, int32_t dy) {
    if (current_ != nullptr) collecting().endFigure(false);
    // toAbsolute changes dx and dy themselves: from the position (100, 50) an offset of (5, -3)
    // becomes the point (105, 47).
    position_.toAbsolute(dx, dy);
    position_.setPosition(dx, dy);
}

// Lines and rectangles.

void VectToSimpleAdapter::lineUnmapped(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen) {
    // The coordinates are taken as already mapped, so a bracket collects the same points that the
    // sink would be given.
    if (current_ != nullptr) {
        collecting().usePen(pen);
        collecting().addPoint(x1, y1, true);
        collecting().addPoint(x2, y2, true);
        return;
    }
    sink().drawLine(x1, y1, x2, y2, pen);
}

void VectToSimpleAdapter::line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                               const TransformedObject* xf) {
    if (const TransformStack* stack = transforming(xf)) {
        stack->apply(x1, y1);
        stack->apply(x2, y2);
    }
    lineUnmapped(x1, y1, x2, y2, pen);
}

void VectToSimpleAdapter::lineTo(int32_t x, int32_t y, bool rel, const Pen* pen,
                                 const TransformedObject* xf) {
    if (rel) position_.toAbsolute(x, y);
    const POINT from = position_.position();
    line(from.x, from.y, x, y, pen, xf);
    // Here x and y are still in the caller's coordinates, as line maps its own copies. If mapped
    // values were stored, the next lineTo would start from a point that is then mapped again.
    position_.setPosition(x, y);
}

void VectToSimpleAdapter::border(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                 const kes::RectBorderStyle* style, const TransformedObject* xf) {
    if (const TransformStack* stack = transforming(xf)) {
        stack->apply(x1, y1);
        stack->apply(x2, y2);
    }
    // A border cannot be collected, so inside a bracket the call fails before anything is drawn or
    // changed.
    if (current_ != nullptr) kes::throwError(kes::ERROR_INVALID_STATE);
    sink().drawBorder(x1, y1, x2, y2, style);
}

void VectToSimpleAdapter::rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                                    const Brush* brush, const TransformedObject* xf) {
    if (const TransformStack* stack = transforming(xf)) {
        const Brush* fill = fillBrush(brush, stack);
        // Charts hand bars and pie pieces over with their corners either way round.
        const kes::Rect box = kes::Rect{x1, y1, x2, y2}.normalised();
        // The corners (10, 20) and (0, 5) give the box (0, 5) to (10, 20), whose outline runs (0,
        // 5), (10, 5), (10, 20), (0, 20). All four corners are mapped, since a turned or skewed
        // rectangle no longer follows from two opposite ones.
        std::array<POINT, 4> corners = rectCorners(box.left, box.top, box.right, box.bottom);
        stack->apply(corners, corners);
        if (current_ != nullptr) {
            // The mapped corners run on in the open figure of a path, as a polygon's points do.
            endFigureIfSymbol();
            collectStyle(pen, fill);
            collecting().addPoints(corners);
        } else {
            sink().drawPolygon(corners, pen, fill);
        }
        return;
    }
    if (current_ != nullptr) {
        endFigureIfSymbol();
        collectStyle(pen, brush);
        collecting().addRect(x1, y1, x2, y2);
        return;
    }
    // Without a transform the corners go on as given, in whichever order they came.
    sink().drawRectangle(x1, y1, x2, y2, pen, brush);
}

void VectToSimpleAdapter::roundRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                                         int32_t cornerHeight, const Pen* pen, const Brush* brush,
                                         const TransformedObject* xf) {
    // Rounded corners are always flattened finely, whatever the detail level.
    constexpr int32_t kCornerSegments = 360;
    // The flips are used only for an outline that is about to be mapped; the one collected into a
    // bracket is built without them.
    closedShape(
        pen, brush, transforming(xf),
        [&](VPoly& poly, bool mapped) {
            poly.addRoundRect(x1, y1, x2, y2, cornerWidth, cornerHeight, mapped && flipX(), mapped && flipY(),
                              kCornerSegments);
        },
        [&](kes::KSSimpleVect& out) {
            out.drawRoundRect(x1, y1, x2, y2, cornerWidth, cornerHeight, pen, brush);
        });
}

void VectToSimpleAdapter::rectangleTo(int32_t x, int32_t y, bool rel, const Pen* pen, const Brush* brush,
                                      const TransformedObject* xf) {
    if (rel) position_.toAbsolute(x, y);
    const POINT from = position_.position();
    rectangle(from.x, from.y, x, y, pen, brush, xf);
    // The position ends at the corner opposite the start, so a following rectangleTo begins there.
    position_.setPosition(x, y);
}

// Arcs and ellipses.

void VectToSimpleAdapter::arc(const VArc& arc, const Pen* pen, const TransformedObject* xf) {
    // The arc is flattened before it is mapped, because uneven scaling or skewing can change its
    // radii and axes. The mapped points then go on as a polyline with a null transform, so they
    // are not mapped again.
    if (const TransformStack* stack = transforming(xf)) {
        scratch_.reset();
        scratch_.addArc(arc, detail_.arcSegments);
        mapScratch(stack);
        polyline(kes::pointSpan(scratch_.points(), scratch_.pointCount()), pen, nullptr);
    } else if (current_ != nullptr) {
        collecting().usePen(pen);
        collecting().addArc(arc, detail_.arcSegments);
    } else if (arc.isStraight()) {
        // Three points in a line have no ellipse for the sink to draw: the arc is its chord.
        const POINT start = arc.getStartPoint();
        const POINT end = arc.getEndPoint();
        sink().drawLine(start.x, start.y, end.x, end.y, pen);
    } else {
        sink().drawArc(arc, pen);
    }
}

void VectToSimpleAdapter::pie(const VArc& arc, const Pen* pen, const Brush* brush,
                              const TransformedObject* xf) {
    // The outline is the same whether or not it will be mapped, so the flag is ignored here, as it
    // is for chords, circles and ellipses.
    closedShape(
        pen, brush, transforming(xf), [&](VPoly& poly, bool) { poly.addPie(arc, detail_.arcSegments); },
        [&](kes::KSSimpleVect& out) { out.drawPie(arc, pen, brush); });
}

void VectToSimpleAdapter::chord(const VArc& arc, const Pen* pen, const Brush* brush,
                                const TransformedObject* xf) {
    closedShape(
        pen, brush, transforming(xf), [&](VPoly& poly, bool) { poly.addChord(arc, detail_.arcSegments); },
        [&](kes::KSSimpleVect& out) { out.drawChord(arc, pen, brush); });
}

void VectToSimpleAdapter::ellipticalArcTo(int32_t rx, int32_t ry, float startAngle, float sweep,
                                          const Pen* pen, const TransformedObject* xf) {
    const VArc path(position_.position(), rx, ry, startAngle, sweep, 0.0f, flipX(), flipY());
    arc(path, pen, xf);
    // The caller gives only radii and angles, so the arc itself is asked for its end. That point
    // is unmapped, because the transform is applied to the flattened points and not to path.
    position_.setPosition(path.getEndPoint());
}

void VectToSimpleAdapter::arcThrough(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool rel, const Pen* pen,
                                     const TransformedObject* xf) {
    if (rel) {
        position_.toAbsolute(x1, y1);
        position_.toAbsolute(x2, y2);
    }
    const VArc path(position_.position(), POINT{x1, y1}, POINT{x2, y2}, 0.0f, flipX(), flipY());
    arc(path, pen, xf);
    // The end point is known here, so it is stored as given and not as the arc would work it out.
    position_.setPosition(x2, y2);
}

void VectToSimpleAdapter::centredArcTo(int32_t cx, int32_t cy, float sweep, bool rel, const Pen* pen,
                                       const TransformedObject* xf) {
    if (rel) position_.toAbsolute(cx, cy);
    const POINT start = position_.position();
    const VArc path(start.x, start.y, cx, cy, sweep, 0.0f, flipX(), flipY());
    arc(path, pen, xf);
    // The sweep decides where this arc ends, so the new position is read back from it, as in
    // ellipticalArcTo.
    position_.setPosition(path.getEndPoint());
}

void VectToSimpleAdapter::circle(int32_t cx, int32_t cy, int32_t r, const Pen* pen, const Brush* brush,
                                 const TransformedObject* xf) {
    // Mirroring a circle about its centre changes nothing, so its outline takes no flips, whereas
    // the ellipses pass theirs on.
    closedShape(
        pen, brush, transforming(xf),
        [&](VPoly& poly, bool) { poly.addEllipse(cx, cy, r, r, false, false, detail_.arcSegments); },
        [&](kes::KSSimpleVect& out) { out.drawCircle(cx, cy, r, pen, brush); });
}

void VectToSimpleAdapter::ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Pen* pen,
                                  const Brush* brush, const TransformedObject* xf) {
    closedShape(
        pen, brush, transforming(xf),
        [&](VPoly& poly, bool) { poly.addEllipse(cx, cy, rx, ry, flipX(), flipY(), detail_.arcSegments); },
        [&](kes::KSSimpleVect& out) { out.drawEllipse(cx, cy, rx, ry, pen, brush); });
}

// The distances from the centre to (ax, ay) and (bx, by) become the radii, and the direction of
// (ax, ay) gives the tilt. With the centre at (0, 0), a at (30, 40) and b at (-8, 6), rx is 50 and
// ry is 10. The direction of b is not used, so the axes are taken to be at right angles. The
// ellipse is built level and the tilt is left to a rotation chained to the caller's transform.
void VectToSimpleAdapter::rotatedEllipse(int32_t cx, int32_t cy, int32_t ax, int32_t ay, int32_t bx,
                                         int32_t by, const Pen* pen, const Brush* brush,
                                         const TransformedObject* xf) {
    const TransformStack* inUse = transforming(xf);
    const float angle = kes::angleOf(cx, cy, ax, ay);
    if (angle != 0.0f) {
        // turnScratch_ is kept between calls, so the last rotation has to go before a new one is
        // pushed. The parent is set anew each time, to null when the caller has no transform,
        // because a link from an earlier call may point at a chain that no longer exists.
        turnScratch_.clear();
        turnScratch_.setXDirection(flipX() ? -1 : 1);
        turnScratch_.setYDirection(flipY() ? -1 : 1);
        // The caller's chain is only read through the parent link.
        turnScratch_.setParent(const_cast<TransformStack*>(inUse));
        turnScratch_.pushRotation(POINT{cx, cy}, angle);
        inUse = &turnScratch_;
    }
    const int32_t rx = kes::pointDistance(cx, cy, ax, ay);
    const int32_t ry = kes::pointDistance(cx, cy, bx, by);
    // With a tilt inUse is not null, so the shape is flattened even if the caller gave no
    // transform. The sink's drawEllipse, which takes no angle, can be reached only when the angle
    // is 0.
    closedShape(
        pen, brush, inUse,
        [&](VPoly& poly, bool) { poly.addEllipse(cx, cy, rx, ry, flipX(), flipY(), detail_.arcSegments); },
        [&](kes::KSSimpleVect& out) { out.drawEllipse(cx, cy, rx, ry, pen, brush); });
}

void VectToSimpleAdapter::ellipseAtPosition(int32_t rx, int32_t ry, const Pen* pen, const Brush* brush,
                                            const TransformedObject* xf) {
    // The position serves as the centre and does not move afterwards.
    const POINT centre = position_.position();
    ellipse(centre.x, centre.y, rx, ry, pen, brush, xf);
}

// Pixels, images and markers: never collected.

void VectToSimpleAdapter::floodFill(int32_t x, int32_t y, uint32_t colour, const TransformedObject* xf) {
    // Only the point is mapped, and the fill goes to the sink at once, even while a bracket is
    // open.
    if (const TransformStack* stack = transforming(xf)) stack->apply(x, y);
    sink().floodFill(x, y, colour);
}

void VectToSimpleAdapter::setPixel(int32_t x, int32_t y, uint32_t colour, const TransformedObject* xf) {
    if (const TransformStack* stack = transforming(xf)) stack->apply(x, y);
    sink().setPixel(x, y, colour);
}

// Under a transform that turns x into -x, the corners (0, 0) and (10, 5) become (0, 0) and (-10,
// 5), and the sink is handed x2 smaller than x1.
void VectToSimpleAdapter::drawDib(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const void* imageHeader,
                                  const void* bits, uint32_t size, const void* palette, uint32_t paletteCount,
                                  const TransformedObject* xf) {
    if (const TransformStack* stack = transforming(xf)) {
        // The corners keep their order, so a mirroring transform mirrors the image.
        stack->apply(x1, y1);
        stack->apply(x2, y2);
    }
    sink().drawDib(x1, y1, x2, y2, imageHeader, bits, size, palette, paletteCount);
}

// A transform moves the marker's point but does not resize or turn the marker, as the kind and
// colour go on unchanged.
void VectToSimpleAdapter::marker(int32_t x, int32_t y, uint32_t markerKind, uint32_t colour,
                                 const TransformedObject* xf) {
    if (const TransformStack* stack = transforming(xf)) stack->apply(x, y);
    sink().drawMarker(x, y, markerKind, colour);
}

// The corners go round the outline, so neighbours share a side: (0, 0) and (10, 5) give (0, 0),
// (10, 0), (10, 5), (0, 5). In another order the polygon's sides could cross.
std::array<POINT, 4> VectToSimpleAdapter::rectCorners(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return {POINT{x1, y1}, POINT{x2, y1}, POINT{x2, y2}, POINT{x1, y2}};
}

}  // namespace vecttosimple
