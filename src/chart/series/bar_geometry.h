#pragma once
// The widths of bars within a category, and the solids that 3-D bars stand as.

#include <cstdint>

#include "scene3d/factory3d.h"
#include "scene3d/vector3d.h"

namespace kes {
class Element3D;
class Style3D;
}  // namespace kes

namespace charttovect {

/// The gap between clusters as a share of a category's free room, from a signed percentage; a
/// gap of 100 or more leaves no room for the bars and counts as 99.
float gapShare(int32_t percent);
/// The overlap of neighbouring bars as a share of a bar, from a signed percentage; more than a
/// full overlap counts as 100.
float overlapShare(int32_t percent);

/// How the bars of one category share its width: series side by side, each next one moved by
/// barWidth - overlapWidth, with gapWidth between clusters.
struct ClusterWidths {
    /// Width of one bar before truncation.
    float bar = 0;
    int32_t barWidth = 0;
    int32_t gapWidth = 0;
    int32_t overlapWidth = 0;
};

/// unit is the width of one category; gap and overlap are shares (gapShare, overlapShare).
ClusterWidths clusterWidths(int32_t seriesCount, float gap, float overlap, float unit);

/// The solid a chart form gives a bar.
enum class BarShape { Nothing, Box, Cylinder, Cone, Pyramid };

/// Where a bar's solid stands. Lengths along `axis` (the value direction) start at the base.
struct BarSolid {
    kes::SolidAxis axis = kes::SolidAxis::Y;
    /// The box's corner and extents.
    kes::Vector3D corner;
    kes::Vector3D extents;
    /// The centre of the base of a round or pointed solid.
    kes::Vector3D centre;
    /// Radii of cylinders and cones, or the base of a pyramid (full widths).
    float across = 0;
    float deep = 0;
    /// Cylinders: the length. Cones and pyramids: the cut from start to end of a solid whose apex
    /// lies at apex.
    float length = 0;
    float cutStart = 0;
    float cutEnd = 0;
    float apex = 0;
    uint32_t segments = 8;
};

/// Adds the solid to the scene, or nothing for a solid without size, which the factory cannot
/// build (a flat box still stands). Answers the element, or none.
kes::Element3D* addBarSolid(kes::Factory3D& factory, BarShape shape, const BarSolid& solid,
                            kes::Style3D* style);

}  // namespace charttovect
