#pragma once
// What the series kinds read of a series to draw it.

#include "chart/model/data_series.h"

namespace kes {
class Style;
}

namespace charttovect {

inline const kes::Pen* seriesPen(const DataSeries& series) { return &series.pen.get(); }

/// None when the series has no fill.
inline const kes::Brush* seriesBrush(const DataSeries& series) {
    return series.fill.isSet() ? &series.fill.get() : nullptr;
}

/// The text attributes of the tick labels of the series' plot axis; ERROR_CONNECTION without one.
const kes::Style* plotAxisTextStyle(const DataSeries& series);

/// The same, or the default text style when the series has no plot axis.
const kes::Style* plotAxisTextStyleOrDefault(const DataSeries& series);

/// 0 clamped to the scale of the series' plot axis.
double barBaseline(const DataSeries& series);

}  // namespace charttovect
