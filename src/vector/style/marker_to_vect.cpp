/*
 * Receives a marker's steps one by one and turns them into calls on one of two drawing interfaces.
 * Steps between beginPath and endPath gather in a polygon that is drawn in one go; steps outside a
 * path are drawn at once from the current point. The stroke and fill switches last set decide, at
 * the moment of drawing, whether a pen and a brush are passed.
 */
#include "vector/style/marker_to_vect.h"

#include <cstdlib>

#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "vector/ks_simple_vect.h"
#include "vector/ks_vect.h"
#include "vector/style/marker.h"

namespace kes {

namespace {

/// Ellipses inside a marker path are small; a coarse outline serves.
constexpr int32_t kPathEllipseSegments = 16;

// Rounds toward zero, so -3 gives -1. The sum comes in 64 bits because two 32-bit coordinates can
// overflow when added.
int32_t halfOf(int64_t sum) { return saturateToInt32(sum / 2); }

}  // namespace

MarkerToVect::MarkerToVect(const Marker* marker, KSVect* vect, const TransformedObject* transform) noexcept
    : marker_(marker), vect_(vect), transform_(transform) {}

MarkerToVect::MarkerToVect(const Marker* marker, KSSimpleVect* simple) noexcept
    : marker_(marker), simple_(simple) {}

void MarkerToVect::setOverridePen(const Pen& pen) {
    overridePen_ = pen;
    overridePenSet_ = true;
}

void MarkerToVect::setOverrideBrush(const Brush& brush) {
    overrideBrush_ = brush;
    overrideBrushSet_ = true;
}

// An override pen counts even when the marker has no outline; only the stroke switch can hold it
// back.
const Pen* MarkerToVect::stepPen() const {
    if (!strokeEnabled_) return nullptr;
    if (overridePenSet_) return &overridePen_;
    if (marker_ != nullptr && marker_->hasOutline) return &marker_->outlinePen;
    return nullptr;
}

// Unlike the pen, an override brush is still subject to the marker: without kMarkerFilled nothing
// is filled.
const Brush* MarkerToVect::stepBrush() const {
    if (!fillEnabled_ || marker_ == nullptr || (marker_->kind().get() & kMarkerFilled) == 0) return nullptr;
    if (overrideBrushSet_) return &overrideBrush_;
    if (marker_->hasFill) return &marker_->fillBrush;
    return nullptr;
}

void MarkerToVect::beginPath() {
    path_.reset();
    inPath_ = true;
}

void MarkerToVect::endPath() {
    // finish also comes here, so a path still open at the end is drawn, and after a closed one the
    // empty path draws nothing.
    if (path_.pointCount() >= 2) {
        const std::span<const POINT> points = kes::pointSpan(path_.points(), path_.pointCount());
        const std::span<const int32_t> counts = kes::countedSpan(path_.figureSizes(), path_.figureCount());
        if (vect_ != nullptr) {
            vect_->polyPolygon(points, counts, stepPen(), stepBrush(), transform_);
        } else if (simple_ != nullptr) {
            simple_->drawPolyPolygon(points, counts, stepPen(), stepBrush());
        }
    }
    path_.reset();
    inPath_ = false;
}

// Points collected into a path leave the current point where the last step outside a path put it.
void MarkerToVect::moveTo(int32_t x, int32_t y) {
    // Ends the figure in progress without closing it, so that the new point starts another one in
    // the same path.
    if (inPath_) {
        path_.endFigure(false);
        path_.addPoint(x, y, true);
        return;
    }
    current_ = POINT{x, y};
}

void MarkerToVect::lineTo(int32_t x, int32_t y) {
    if (inPath_) {
        path_.addPoint(x, y, true);
        return;
    }
    if (vect_ != nullptr) {
        vect_->line(current_.x, current_.y, x, y, stepPen(), transform_);
    } else if (simple_ != nullptr) {
        simple_->drawLine(current_.x, current_.y, x, y, stepPen());
    }
    current_ = POINT{x, y};
}

void MarkerToVect::drawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry) {
    if (inPath_) {
        path_.addEllipse(cx, cy, rx, ry, false, false, kPathEllipseSegments);
    } else if (vect_ != nullptr) {
        vect_->ellipse(cx, cy, rx, ry, stepPen(), stepBrush(), transform_);
    } else if (simple_ != nullptr) {
        simple_->drawEllipse(cx, cy, rx, ry, stepPen(), stepBrush());
    }
}

void MarkerToVect::ellipse(int32_t rx, int32_t ry) { drawEllipse(current_.x, current_.y, rx, ry); }

void MarkerToVect::ellipseTo(int32_t x, int32_t y) {
    // The ellipse fills the box between the current point and (x, y): from (10, 20) to (30, 50)
    // the centre is (20, 35) and the radii are 10 and 15.
    const int32_t cx = halfOf(int64_t{current_.x} + x);
    const int32_t cy = halfOf(int64_t{current_.y} + y);
    const int32_t rx = halfOf(std::llabs(int64_t{x} - current_.x));
    const int32_t ry = halfOf(std::llabs(int64_t{y} - current_.y));
    drawEllipse(cx, cy, rx, ry);
    current_ = POINT{x, y};
}

}  // namespace kes
