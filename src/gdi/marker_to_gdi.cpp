/*
 * Draws lines and ellipses straight onto a layer or, between beginPath and endPath, gathers them
 * in pathPoly_, which endPath draws in one call. Outside a path, moveTo sets currentPoint_ and
 * lineTo draws from it and advances it. Inside a path these two leave it alone, while the ellipse
 * methods use it in both cases.
 */
#include "gdi/marker_to_gdi.h"

#include <cstdlib>

#include "foundation/math/numeric.h"
#include "gdi/gdi_layer.h"

namespace kes {
namespace {

/// Ellipses inside a marker path are small; a coarse outline serves.
constexpr int32_t kPathEllipseSegments = 16;

int32_t halfOf(int64_t value) { return saturateToInt32(value / 2); }

}  // namespace

MarkerToGdi::MarkerToGdi(GdiLayer& layer, const Pen* pen, const Brush* brush) noexcept
    : layer_(layer), pen_(pen), brush_(brush) {}

void MarkerToGdi::beginPath() {
    pathPoly_.reset();
    inPath_ = true;
}

void MarkerToGdi::endPath() {
    // A path of fewer than two points draws nothing but is still discarded below.
    if (inPath_ && pathPoly_.pointCount() >= 2) {
        layer_.drawPolyPolygon({pathPoly_.points(), static_cast<size_t>(pathPoly_.pointCount())},
                               {pathPoly_.figureSizes(), static_cast<size_t>(pathPoly_.figureCount())},
                               outlinePen(), fillBrush());
    }
    pathPoly_.reset();
    inPath_ = false;
}

void MarkerToGdi::moveTo(int32_t x, int32_t y) {
    if (!inPath_) {
        currentPoint_ = {x, y};
        return;
    }
    // Ending the figure first makes the new point start another one instead of extending the last.
    pathPoly_.endFigure(false);
    pathPoly_.addPoint(x, y, true);
}

void MarkerToGdi::lineTo(int32_t x, int32_t y) {
    if (inPath_) {
        pathPoly_.addPoint(x, y, true);
        return;
    }
    layer_.drawLine(currentPoint_.x, currentPoint_.y, x, y, outlinePen());
    currentPoint_ = {x, y};
}

void MarkerToGdi::addEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry) {
    if (inPath_) {
        pathPoly_.addEllipse(cx, cy, rx, ry, false, false, kPathEllipseSegments);
    } else {
        layer_.drawEllipse(cx, cy, rx, ry, outlinePen(), fillBrush());
    }
}

void MarkerToGdi::ellipse(int32_t rx, int32_t ry) { addEllipse(currentPoint_.x, currentPoint_.y, rx, ry); }

// Fits the ellipse into the box between the current point and (x, y): from (10, 20) to (30, 60)
// the centre is (20, 40) and the radii are 10 and 20.
void MarkerToGdi::ellipseTo(int32_t x, int32_t y) {
    addEllipse(halfOf(int64_t{currentPoint_.x} + x), halfOf(int64_t{currentPoint_.y} + y),
               halfOf(std::llabs(int64_t{x} - currentPoint_.x)),
               halfOf(std::llabs(int64_t{y} - currentPoint_.y)));
    currentPoint_ = {x, y};
}

}  // namespace kes
