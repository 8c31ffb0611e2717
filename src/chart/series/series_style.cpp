/*
 * Looks up the text style and bar baseline that a series takes from its plot axis.
 */
#include "chart/series/series_style.h"

#include <algorithm>

#include "chart/axes/axis.h"
#include "vector/style/style.h"

namespace charttovect {

const kes::Style* plotAxisTextStyle(const DataSeries& series) { return &series.getPlotAxis()->axisStyle(); }

const kes::Style* plotAxisTextStyleOrDefault(const DataSeries& series) {
    if (Axis* axis = series.plotAxis()) return &axis->axisStyle();
    return &kes::defaultStyle();
}

double barBaseline(const DataSeries& series) {
    const Axis* axis = series.getPlotAxis();
    // Ordering the ends keeps clamp's bounds valid on a reversed scale; 10 to 50 gives 10.
    return std::clamp(0.0, std::min(axis->minimum(), axis->maximum()),
                      std::max(axis->minimum(), axis->maximum()));
}

}  // namespace charttovect
