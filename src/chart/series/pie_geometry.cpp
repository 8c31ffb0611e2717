/*
 * Computes where pies, slices and labels go, purely from the numbers passed in, with no state kept
 * between calls and nothing drawn. The grid and split layouts fit discs into a box, multiplying in
 * 64 bits and saturating to 32. The slice layout chains angles from a start direction, and the
 * middle angle of a slice then decides the side its label hangs from and the place of its solid in
 * the 3-D stacking order.
 */
#include "chart/series/pie_geometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/math/numeric.h"

namespace charttovect {

namespace {

// Both are percentages of the radius: neighbouring centres stand 230 apart, the 200 of a diameter
// plus the gap of 30.
constexpr int64_t kGapPercent = 30;
constexpr int64_t kStepPercent = 230;

// Truncates toward zero; a divisor of 0 gives back the dividend, saturated like any other result.
int32_t div64(int64_t a, int64_t b) { return kes::saturateToInt32(b == 0 ? a : a / b); }

/// The width of k pies of radius r side by side.
int32_t rowExtent(int64_t k, int64_t r) {
    return kes::saturateToInt32(k * 2 * r + (k - 1) * r * kGapPercent / 100);
}

}  // namespace

float angleDistance(float a, float b) {
    float d = std::fabs(a - b);
    // The turn is taken off a alone, so a has to be the larger angle here. That holds for
    // orderPieSolids, with a in [0, 2 pi) and b = pi/2: a = 6 gives 4.43 at first, then 1.85.
    if (d > kes::kPi) d = std::fabs(a - kes::kTwoPi - b);
    return d;
}

PieGrid layoutPieGrid(int32_t n, int32_t cx, int32_t cy, int32_t width, int32_t height) {
    PieGrid grid;
    if (n <= 0) {
        grid.rows = grid.columns = grid.lastRowCount = 0;
        return grid;
    }
    grid.rows = static_cast<int32_t>(std::floor(std::sqrt(static_cast<double>(n))));
    // Rounds n / rows up, so 7 pies make 2 rows of 4 columns with 3 pies in the last row.
    grid.columns = (grid.rows + n - 1) / grid.rows;
    grid.lastRowCount = n % grid.columns == 0 ? grid.columns : n % grid.columns;
    // Solves rowExtent for r: k pies take r * (2.3k - 0.3), so 2 columns in a width of 430 give a
    // radius of 100. The smaller of the two results fits both ways.
    const int32_t byWidth = div64(int64_t{width} * 100, int64_t{grid.columns} * kStepPercent - kGapPercent);
    const int32_t byHeight = div64(int64_t{height} * 100, int64_t{grid.rows} * kStepPercent - kGapPercent);
    const int32_t r = std::min(byWidth, byHeight);
    grid.radius = r;
    const int64_t step = int64_t{r} * kStepPercent / 100;
    const int64_t firstX = int64_t{cx} - rowExtent(grid.columns, r) / 2 + r;
    const int64_t firstY = int64_t{cy} - rowExtent(grid.rows, r) / 2 + r;
    const int64_t lastRowX = int64_t{cx} - rowExtent(grid.lastRowCount, r) / 2 + r;
    grid.centres.reserve(static_cast<size_t>(n));
    for (int32_t row = 0; row < grid.rows; ++row) {
        const bool last = row == grid.rows - 1;
        const int32_t count = last ? grid.lastRowCount : grid.columns;
        const int64_t x0 = last ? lastRowX : firstX;
        for (int32_t column = 0; column < count; ++column) {
            grid.centres.push_back(
                POINT{kes::saturateToInt32(x0 + column * step), kes::saturateToInt32(firstY + row * step)});
        }
    }
    return grid;
}

void layoutPieSplit(int32_t plotWidth, int32_t plotHeight, int32_t cx, int32_t cy, int32_t radius,
                    bool fixedRadius, int32_t secondSize, int32_t gap, PieDisc& first, PieDisc& second) {
    const int64_t a = secondSize;
    const int64_t b = gap;
    int64_t d = int64_t{radius} * 2;
    // The width holds the first diameter (100 percent), the second (a) and a gap of b percent of a
    // radius, hence b / 2. Width 1000, a = 75 and b = 100 give 100000 / 225 = 444.
    if (!fixedRadius) d = div64(int64_t{plotWidth} * 100, b / 2 + a + 100);
    d = std::min<int64_t>(d, plotHeight);
    int64_t d2 = div64(d * a, 100);
    // A second plot larger than the first can still exceed the height; it is then cut to the
    // height and the first is scaled back from it, which keeps their ratio.
    if (d2 > plotHeight) {
        d2 = plotHeight;
        d = div64(d2 * 100, a);
    }
    const int64_t total = (d / 2) * b / 100 + d2 + d;
    first = PieDisc{kes::saturateToInt32(cx - (total - d) / 2), cy, kes::saturateToInt32(d / 2)};
    second = PieDisc{kes::saturateToInt32((total - d2) / 2 + cx), cy, kes::saturateToInt32(d2 / 2)};
}

std::vector<PieSlice> layoutPieSlices(std::span<const double> values, float start, int32_t direction) {
    double total = 0;
    for (double v : values) total += std::fabs(v);
    std::vector<PieSlice> slices;
    slices.reserve(values.size());
    float a = start;
    for (double v : values) {
        PieSlice slice;
        // A total of 0 (or one that is not a number) shares nothing out.
        slice.share = total > 0 && std::isfinite(total) ? std::fabs(v) / total : 0.0;
        slice.start = a;
        slice.sweep = static_cast<float>(slice.share) * static_cast<float>(direction) * kes::kTwoPi;
        slice.end = a + slice.sweep;
        slice.mid = (a + slice.end) / 2.0f;
        slices.push_back(slice);
        // The next slice starts at exactly the end just computed, so neighbours share an edge
        // without a gap.
        a = slice.end;
    }
    return slices;
}

int32_t explodedRadius(int32_t radius, double largestExplosion) {
    if (!(largestExplosion > 0)) return radius;
    const int64_t cut = kes::truncToInt64(static_cast<double>(radius) * largestExplosion / 100.0);
    return kes::saturateToInt32(int64_t{radius} - cut);
}

Anchor pieLabelAnchor(float mid) {
    using enum Anchor;
    struct Sector {
        float from;
        Anchor anchor;
    };
    // Lower bounds of the eighths of the turn, each centred on a compass direction.
    static constexpr Sector kSectors[] = {
        {0.3926991f, TopLeft},     {1.1780972f, TopCentre},   {1.9634955f, TopRight},
        {2.7488937f, MiddleRight}, {3.5342917f, BottomRight}, {4.31969f, BottomCentre},
        {5.105088f, BottomLeft},
    };
    const float a = kes::normalizeAngle(mid, 0.0f);
    // The eighth around direction 0 straddles the wrap of the angle, so it is tested apart from
    // the table.
    if (a >= 5.8904862f || a < kSectors[0].from) return MiddleLeft;
    Anchor anchor = kSectors[0].anchor;
    for (const Sector& sector : kSectors) {
        // The bounds ascend, so the last one not above a wins: 0.785 passes only the first and
        // gives TopLeft.
        if (a >= sector.from) anchor = sector.anchor;
    }
    return anchor;
}

std::vector<int32_t> orderPieSolids(std::span<const float> mids) {
    std::vector<float> distance(mids.size());
    for (size_t i = 0; i < mids.size(); ++i) {
        distance[i] = angleDistance(mids[i], kes::kHalfPi);
        // A NaN would break the strict weak ordering that stable_sort requires.
        if (std::isnan(distance[i])) kes::throwError(kes::ERROR_CONNECTION);
    }
    std::vector<int32_t> order(mids.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int32_t x, int32_t y) {
        return distance[static_cast<size_t>(x)] < distance[static_cast<size_t>(y)];
    });
    return order;
}

}  // namespace charttovect
