#pragma once
// What the pie series' drawing files share: the slice values, the largest of them and points
// along a slice's direction.

#include <cstdint>
#include <vector>

#include "chart/chart_codes.h"
#include "chart/model/data_point.h"
#include "win32/win32.h"

namespace charttovect::pieparts {

/// Labels centred on their point.
inline constexpr uint32_t kCentred = anchorCode(Anchor::Centre);

std::vector<double> valuesOf(const DataSet& set);
/// The largest value of the first n points of the set; ERROR_INDEX_OUT_OF_RANGE when it has fewer.
double largestOf(const DataSet& set, int32_t n);
/// The point at distance from (x, y) in the direction angle.
POINT along(int32_t x, int32_t y, float angle, double distance);

}  // namespace charttovect::pieparts
