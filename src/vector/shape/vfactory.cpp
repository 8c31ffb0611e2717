/*
 * Drives the position-based drawing calls: read the current position, resolve the arguments to
 * absolute points, pass them to a primitive such as line, arc or polygon, and only then move the
 * position to the end point. That order matters, because an exception from the primitive skips the
 * last step. The position stays in the caller's coordinates, since line applies a transform only
 * to its own copies of the points.
 */
#include "vector/shape/vfactory.h"

#include <algorithm>
#include <memory>

#include "vector/shape/varc.h"
#include "vector/shape/vline.h"
#include "vector/transform/transform_stack.h"

namespace kes {

VFactory::VFactory(VDiagram* diagram) : diagram_(diagram), receivingGroup_(diagram) {}

POINT& VFactory::getPosition(POINT& out) {
    out = tracker_.position();
    return out;
}

void VFactory::moveTo(int32_t x, int32_t y) { tracker_.setPosition(x, y); }

void VFactory::moveToRelative(int32_t dx, int32_t dy) {
    int32_t x = dx;
    int32_t y = dy;
    tracker_.toAbsolute(x, y);
    tracker_.setPosition(x, y);
}

// The parameters are copies that toAbsolute changes in place. The position stays put, so several
// points of one call can be resolved against the same origin.
POINT VFactory::absolute(int32_t x, int32_t y, bool rel) const {
    if (rel) tracker_.toAbsolute(x, y);
    return POINT{x, y};
}

std::vector<POINT> VFactory::listFromPosition(std::span<const POINT> points, bool rel) const {
    std::vector<POINT> list{tracker_.position()};
    if (points.empty()) return list;
    list.insert(list.end(), points.begin(), points.end());
    if (rel) {
        // The walk runs on a copy, so the position survives it. From position (10,10) the relative
        // points (5,0) and (0,5) become (15,10) and (15,15). The subspan leaves out the leading
        // position, which is absolute already.
        RelativePointTracker walk = tracker_;
        const std::span<POINT> steps = std::span(list).subspan(1);
        walk.toAbsolute(steps, steps);
    }
    return list;
}

void VFactory::line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                    const TransformedObject* xf) {
    POINT p1{x1, y1};
    POINT p2{x2, y2};
    if (xf != nullptr && !xf->isIdentity()) {
        const TransformStack* stack = xf->getTransformStack();
        stack->apply(p1, p1);
        stack->apply(p2, p2);
    }
    // Placing the line is refused; it dies with the refusal.
    const auto recorded = std::make_unique<VLine>(p1, p2, pen);
    receivingGroup_->addChild(recorded.get());
}

void VFactory::lineTo(int32_t x, int32_t y, bool rel, const Pen* pen, const TransformedObject* xf) {
    const POINT from = tracker_.position();
    const POINT to = absolute(x, y, rel);
    line(from.x, from.y, to.x, to.y, pen, xf);
    tracker_.setPosition(to);
}

void VFactory::rectangleTo(int32_t x, int32_t y, bool rel, const Pen* pen, const Brush* brush,
                           const TransformedObject* xf) {
    const POINT from = tracker_.position();
    const POINT to = absolute(x, y, rel);
    rectangle(from.x, from.y, to.x, to.y, pen, brush, xf);
    tracker_.setPosition(to);
}

void VFactory::ellipticalArcTo(int32_t rx, int32_t ry, float startAngle, float sweep, const Pen* pen,
                               const TransformedObject* xf) {
    const VArc recorded(tracker_.position(), rx, ry, startAngle, sweep, 0.0f, false, false);
    arc(recorded, pen, xf);
    // An arc built this way starts without an end point; getEndPoint derives it on request from
    // the start, radii, start angle and sweep.
    tracker_.setPosition(recorded.getEndPoint());
}

void VFactory::arcThrough(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool rel, const Pen* pen,
                          const TransformedObject* xf) {
    // Both points are offsets from the position and do not chain: from (10,10), relative (5,0) and
    // (10,0) give (15,10) and (20,10).
    const POINT through = absolute(x1, y1, rel);
    const POINT end = absolute(x2, y2, rel);
    const VArc recorded(tracker_.position(), through, end, 0.0f, false, false);
    arc(recorded, pen, xf);
    tracker_.setPosition(end);
}

void VFactory::centredArcTo(int32_t cx, int32_t cy, float sweep, bool rel, const Pen* pen,
                            const TransformedObject* xf) {
    const POINT centre = absolute(cx, cy, rel);
    const POINT start = tracker_.position();
    const VArc recorded(start.x, start.y, centre.x, centre.y, sweep, 0.0f, false, false);
    arc(recorded, pen, xf);
    tracker_.setPosition(recorded.getEndPoint());
}

void VFactory::polylineTo(std::span<const POINT> points, bool rel, const Pen* pen,
                          const TransformedObject* xf) {
    const std::vector<POINT> list = listFromPosition(points, rel);
    // Two entries mean the position plus one given point, which is a single segment. Without given
    // points the list holds just the position, so back() stays valid and the position is set to
    // itself.
    if (list.size() == 2) {
        line(list[0].x, list[0].y, list[1].x, list[1].y, pen, xf);
    } else {
        polyline(list, pen, xf);
    }
    tracker_.setPosition(list.back());
}

void VFactory::polygonTo(std::span<const POINT> points, bool rel, const Pen* pen, const Brush* brush,
                         const TransformedObject* xf) {
    const std::vector<POINT> list = listFromPosition(points, rel);
    polygon(list, pen, brush, xf);
    tracker_.setPosition(list.back());
}

}  // namespace kes
