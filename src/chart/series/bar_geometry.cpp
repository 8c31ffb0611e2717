/*
 * Turns gap and overlap percentages into bar widths, and a described solid into a scene element.
 * The shares come first: clusterWidths divides by one minus the gap, so it relies on the cap that
 * gapShare applies. addBarSolid stands apart from that arithmetic and reads just the BarSolid
 * fields that its shape needs.
 */
#include "chart/series/bar_geometry.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/numeric.h"
#include "scene3d/object3d.h"

namespace charttovect {

namespace {

constexpr int32_t kLargestGap = 99;
constexpr int32_t kLargestOverlap = 100;

// Negative sizes pass. The finite test is needed as well, because NaN also differs from zero.
bool hasSize(float value) { return value != 0.0F && std::isfinite(value); }

}  // namespace

float gapShare(int32_t percent) { return static_cast<float>(std::min(percent, kLargestGap)) / 100.0F; }

float overlapShare(int32_t percent) {
    return static_cast<float>(std::min(percent, kLargestOverlap)) / 100.0F;
}

ClusterWidths clusterWidths(int32_t seriesCount, float gap, float overlap, float unit) {
    const auto n = static_cast<float>(seriesCount);
    // Cluster and gap are first counted in bar widths, then scaled to unit. Three series with gap
    // 0.5, overlap 0 and unit 120 give a cluster of 3 and a gap of 3, so a bar is 20 wide and
    // gapWidth is 60.
    const float cluster = n - (n - 1.0F) * overlap;
    const float gapPerCluster = cluster * gap / (1.0F - gap);
    ClusterWidths widths;
    widths.bar = unit / (cluster + gapPerCluster);
    widths.barWidth = kes::truncToInt32(widths.bar);
    widths.gapWidth = kes::truncToInt32(widths.bar * gapPerCluster);
    widths.overlapWidth = kes::truncToInt32(widths.bar * overlap);
    return widths;
}

kes::Element3D* addBarSolid(kes::Factory3D& factory, BarShape shape, const BarSolid& solid,
                            kes::Style3D* style) {
    const auto segments = static_cast<int32_t>(solid.segments);
    switch (shape) {
        case BarShape::Nothing:
            return nullptr;
        case BarShape::Box: {
            const kes::Vector3D& e = solid.extents;
            if (!std::isfinite(e.x) || !std::isfinite(e.y) || !std::isfinite(e.z)) return nullptr;
            const int zeros = (e.x == 0.0F ? 1 : 0) + (e.y == 0.0F ? 1 : 0) + (e.z == 0.0F ? 1 : 0);
            // One zero extent still leaves a flat face; two leave a line or a point.
            if (zeros >= 2) return nullptr;
            return factory.createBox(solid.corner, e.x, e.y, e.z, style);
        }
        case BarShape::Cylinder:
            if (!hasSize(solid.across) || !hasSize(solid.deep) || !hasSize(solid.length)) return nullptr;
            return factory.createEllipticCylinder(solid.axis, solid.centre, solid.across, solid.deep,
                                                  solid.length, style, segments);
        case BarShape::Cone:
        case BarShape::Pyramid:
            // Equal cuts enclose no height, whatever the apex is.
            if (!hasSize(solid.across) || !hasSize(solid.deep) || !hasSize(solid.apex) ||
                solid.cutStart == solid.cutEnd || !std::isfinite(solid.cutStart) ||
                !std::isfinite(solid.cutEnd))
                return nullptr;
            if (shape == BarShape::Cone)
                return factory.createCone(solid.axis, solid.centre, solid.across, solid.deep, solid.cutStart,
                                          solid.cutEnd, solid.apex, style, segments);
            return factory.createPyramid(solid.axis, solid.centre, solid.across, solid.deep, solid.cutStart,
                                         solid.cutEnd, solid.apex, style);
    }
    return nullptr;
}

}  // namespace charttovect
