// Polylines, polygons and Bezier chains of the vector-to-simple adapter.

#include <algorithm>
#include <limits>

#include "foundation/values/rect.h"
#include "vector/ks_simple_vect.h"
#include "vector/simplify/vect_to_simple_adapter.h"
#include "vector/transform/transform_stack.h"

namespace vecttosimple {

using kes::Brush;
using kes::Pen;
using kes::TransformedObject;
using kes::TransformStack;

// Makes a polygon list that can be walked without further checks: no count is negative and the
// counts add up to exactly the points returned. Five points with counts 3, -1, 2 give counts 3, 0,
// 2; surplus points at the end are cut off.
VectToSimpleAdapter::PolygonList VectToSimpleAdapter::checkedPolygons(std::span<const POINT> points,
                                                                      std::span<const int32_t> counts) {
    // Summed in 64 bits, so that large counts cannot wrap around to a total that seems to fit.
    int64_t total = 0;
    bool negative = false;
    for (const int32_t count : counts) {
        if (count < 0) {
            negative = true;
        } else {
            total += count;
        }
    }
    // Counts that need more points than there are reject the whole list; counts 3 and 4 with five
    // points give an empty list, not a shortened second polygon.
    if (total > std::numeric_limits<int32_t>::max() || static_cast<uint64_t>(total) > points.size())
        return {};
    PolygonList list{points.first(static_cast<size_t>(total)), counts};
    if (negative) {
        // The caller's counts are copied only when one has to change. The result then views
        // countScratch_, but it holds no negative count, so passing it through this check again,
        // as polyPolygon() does after mapping, does not overwrite the buffer it views.
        countScratch_.assign(counts.begin(), counts.end());
        for (int32_t& count : countScratch_) count = std::max(count, 0);
        list.counts = countScratch_;
    }
    return list;
}

void VectToSimpleAdapter::polyline(std::span<const POINT> points, const Pen* pen,
                                   const TransformedObject* xf) {
    if (const TransformStack* stack = transforming(xf)) {
        // The mapped points go round once more without a transform, so collecting and direct
        // drawing both receive points that are already mapped.
        polyline(mapIntoScratch(points, *stack), pen, nullptr);
    } else if (current_ != nullptr) {
        endFigureIfSymbol();
        collecting().usePen(pen);
        collecting().addPoints(points);
    } else {
        sink().drawPolyline(points, pen);
    }
}

void VectToSimpleAdapter::polygon(std::span<const POINT> points, const Pen* pen, const Brush* brush,
                                  const TransformedObject* xf) {
    if (const TransformStack* stack = transforming(xf)) {
        // The brush is adapted to the same transform as the points, since the second call no
        // longer knows the transform.
        const Brush* fill = fillBrush(brush, stack);
        polygon(mapIntoScratch(points, *stack), pen, fill, nullptr);
    } else if (current_ != nullptr) {
        // In a path the points run on in the open figure; in a symbol they start one.
        endFigureIfSymbol();
        collectStyle(pen, brush);
        collecting().addPoints(points);
    } else {
        sink().drawPolygon(points, pen, brush);
    }
}

void VectToSimpleAdapter::polyPolygon(std::span<const POINT> points, std::span<const int32_t> counts,
                                      const Pen* pen, const Brush* brush, const TransformedObject* xf) {
    const PolygonList list = checkedPolygons(points, counts);
    if (const TransformStack* stack = transforming(xf)) {
        const Brush* fill = fillBrush(brush, stack);
        polyPolygon(mapIntoScratch(list.points, *stack), list.counts, pen, fill, nullptr);
    } else if (current_ != nullptr) {
        endFigureIfSymbol();
        collectStyle(pen, brush);
        size_t next = 0;
        // Each polygon ends its own figure, inside a path too, so the boundaries given by the
        // counts survive. The conversions to size_t rely on checkedPolygons() having removed
        // negative counts.
        for (const int32_t count : list.counts) {
            collecting().addPoints(list.points.subspan(next, static_cast<size_t>(count)));
            collecting().endFigure(false);
            next += static_cast<size_t>(count);
        }
    } else {
        sink().drawPolyPolygon(list.points, list.counts, pen, brush);
    }
}

void VectToSimpleAdapter::pointsFromPosition(std::span<const POINT> points, bool rel) {
    // One below the 32-bit limit, so that the count still fits after the current position is put
    // in front.
    const int32_t n = std::min(countOf(points), std::numeric_limits<int32_t>::max() - 1);
    const std::span<const POINT> taken = kes::pointSpan(points.data(), n);
    toScratch_.resize(static_cast<size_t>(n) + 1);
    // Slot 0 is always filled, so the back() calls in polylineTo() and polygonTo() are valid for
    // an empty list too; the position then stays where it is.
    toScratch_[0] = position_.position();
    if (rel) {
        position_.toAbsolute(taken, std::span(toScratch_).subspan(1));
    } else {
        std::copy(taken.begin(), taken.end(), toScratch_.begin() + 1);
    }
}

void VectToSimpleAdapter::polylineTo(std::span<const POINT> points, bool rel, const Pen* pen,
                                     const TransformedObject* xf) {
    if (points.size() == 1) {
        int32_t x = points[0].x;
        int32_t y = points[0].y;
        lineTo(x, y, rel, pen, xf);
        return;
    }
    pointsFromPosition(points, rel);
    polyline(toScratch_, pen, xf);
    // The new position is the last point before xf is applied, so the position stays in the
    // caller's coordinates whatever transform was used for drawing.
    position_.setPosition(toScratch_.back());
}

void VectToSimpleAdapter::polygonTo(std::span<const POINT> points, bool rel, const Pen* pen,
                                    const Brush* brush, const TransformedObject* xf) {
    pointsFromPosition(points, rel);
    polygon(toScratch_, pen, brush, xf);
    position_.setPosition(toScratch_.back());
}

// Bezier chains.

bool VectToSimpleAdapter::bezierChain(int order, const POINT* start, std::span<const POINT> points,
                                      const Pen* pen, const Brush* brush, bool asPolygon,
                                      const TransformedObject* xf) {
    const int32_t n = countOf(points);
    // The position counts as the first point of the `To` forms.
    const int64_t total = int64_t{n} + (start != nullptr ? 1 : 0);
    // One curve needs order + 1 points: four for a cubic and three for a quadratic, with the start
    // point counted when there is one.
    if (total < order + 1) {
        warn(order == 3 ? "Cubic bezier must have at least 4 points"
                        : "Quad bezier must have at least 3 points");
        return false;
    }
    // Reads the start and the points as one list without copying them: with a start, index 0 is
    // the start and index 1 is points[0].
    const auto at = [&](int64_t i) -> const POINT& {
        if (start == nullptr) return points[i];
        return i == 0 ? *start : points[i - 1];
    };
    scratch_.reset();
    // Stepping by the order makes each curve begin at the end point of the one before. Points that
    // do not fill a whole curve are left out: nine points at order 3 give curves from 0 to 3 and
    // from 3 to 6, and points 7 and 8 are not drawn.
    for (int64_t i = 0; i + order < total; i += order) {
        if (order == 3) {
            scratch_.addCubicBezier(at(i), at(i + 1), at(i + 2), at(i + 3), detail_.bezierSegments);
        } else {
            scratch_.addQuadBezier(at(i), at(i + 1), at(i + 2), detail_.bezierSegments);
        }
    }
    // The curves are already flattened into line points here, so xf maps those points and not the
    // control points, and the result is collected or drawn like any other polygon or polyline.
    if (asPolygon) {
        polygon(kes::pointSpan(scratch_.points(), scratch_.pointCount()), pen, brush, xf);
    } else {
        polyline(kes::pointSpan(scratch_.points(), scratch_.pointCount()), pen, xf);
    }
    return true;
}

void VectToSimpleAdapter::polyBezier(std::span<const POINT> points, const Pen* pen,
                                     const TransformedObject* xf) {
    // The return value is not needed, because this form neither reads nor moves the current
    // position; too few points only give a warning.
    bezierChain(3, nullptr, points, pen, nullptr, false, xf);
}

void VectToSimpleAdapter::polyBezierPolygon(std::span<const POINT> points, const Pen* pen, const Brush* brush,
                                            const TransformedObject* xf) {
    bezierChain(3, nullptr, points, pen, brush, true, xf);
}

void VectToSimpleAdapter::polyQuadBezier(std::span<const POINT> points, const Pen* pen,
                                         const TransformedObject* xf) {
    bezierChain(2, nullptr, points, pen, nullptr, false, xf);
}

void VectToSimpleAdapter::polyQuadBezierPolygon(std::span<const POINT> points, const Pen* pen,
                                                const Brush* brush, const TransformedObject* xf) {
    bezierChain(2, nullptr, points, pen, brush, true, xf);
}

void VectToSimpleAdapter::chainFromPosition(int order, std::span<const POINT> points, const Pen* pen,
                                            const TransformedObject* xf) {
    const POINT start = position_.position();
    // The position moves only when something was drawn. A true result also means at least as many
    // points as the order, so points.back() is valid.
    if (bezierChain(order, &start, points, pen, nullptr, false, xf)) position_.setPosition(points.back());
}

void VectToSimpleAdapter::polyBezierTo(std::span<const POINT> points, const Pen* pen,
                                       const TransformedObject* xf) {
    chainFromPosition(3, points, pen, xf);
}

void VectToSimpleAdapter::polyQuadBezierTo(std::span<const POINT> points, const Pen* pen,
                                           const TransformedObject* xf) {
    chainFromPosition(2, points, pen, xf);
}

POINT VectToSimpleAdapter::givenPoint(int32_t x, int32_t y, bool rel) const {
    // x and y are parameters taken by value, so converting them in place does not reach the
    // caller.
    if (rel) position_.toAbsolute(x, y);
    return POINT{x, y};
}

void VectToSimpleAdapter::bezierTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                                   bool rel, const Pen* pen, const TransformedObject* xf) {
    // All three points are resolved before chainFromPosition() moves the position, so in relative
    // form each is taken from the position at the start of the curve and not from the point before
    // it.
    const std::array<POINT, 3> points{givenPoint(x1, y1, rel), givenPoint(x2, y2, rel),
                                      givenPoint(x3, y3, rel)};
    chainFromPosition(3, points, pen, xf);
}

void VectToSimpleAdapter::quadBezierTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool rel,
                                       const Pen* pen, const TransformedObject* xf) {
    const std::array<POINT, 2> points{givenPoint(x1, y1, rel), givenPoint(x2, y2, rel)};
    chainFromPosition(2, points, pen, xf);
}

}  // namespace vecttosimple
