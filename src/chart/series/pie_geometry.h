#pragma once
// The arithmetic of pie charts: where pies stand, how a set of values divides the turn, where
// slice labels go, and in which order the solids of a 3-D pie are stacked.

#include <cstdint>
#include <span>
#include <vector>

#include "chart/chart_codes.h"
#include "win32/win32.h"

namespace charttovect {

/// A pie's centre and radius in chart device units.
struct PieDisc {
    int32_t cx = 0;
    int32_t cy = 0;
    int32_t radius = 0;
};

/// Where the pies of a grid stand.
struct PieGrid {
    int32_t rows = 1;
    int32_t columns = 1;
    int32_t lastRowCount = 1;
    int32_t radius = 0;
    /// One centre for each pie, left to right, row after row.
    std::vector<POINT> centres;
};

/// One slice of a turn, in radians from the positive x axis with y growing downward.
struct PieSlice {
    double share = 0;
    float start = 0;
    float sweep = 0;
    float end = 0;
    float mid = 0;
};

/// |a - b|, or |a - 2 pi - b| when the first exceeds pi.
float angleDistance(float a, float b);

/// n pies around (cx, cy) in a box of width by height: rows = floor(sqrt(n)), the last row
/// centred, gaps of 0.3 radius. No pies for n of 0 or less.
PieGrid layoutPieGrid(int32_t n, int32_t cx, int32_t cy, int32_t width, int32_t height);

/// The first pie and the second plot of a split chart centred on (cx, cy). secondSize is the second
/// plot in percent of the first pie, gap the space between them in percent of the first radius;
/// radius is the pie's own, used as the diameter's start when fixedRadius.
void layoutPieSplit(int32_t plotWidth, int32_t plotHeight, int32_t cx, int32_t cy, int32_t radius,
                    bool fixedRadius, int32_t secondSize, int32_t gap, PieDisc& first, PieDisc& second);

/// The slices of values from start on, turning by direction (+1 or -1) times the share of each
/// value in the sum of the magnitudes. A sum of 0 gives every slice share and sweep 0.
std::vector<PieSlice> layoutPieSlices(std::span<const double> values, float start, int32_t direction);

/// radius less the share of it that the largest explosion (percent) takes; 0 or less when the
/// explosion is 100 percent or more.
int32_t explodedRadius(int32_t radius, double largestExplosion);

/// The anchor of a label beside a slice whose middle direction is mid: the side of the label that
/// faces the slice.
Anchor pieLabelAnchor(float mid);

/// The order in which the solids of a 3-D pie go into their group: nearest the direction pi/2
/// first, ties in slice order. mids are normalised into [0, 2 pi). ERROR_CONNECTION when some direction
/// cannot be compared.
std::vector<int32_t> orderPieSolids(std::span<const float> mids);

}  // namespace charttovect
