#include <memory>

#include "chart/model/series_list.h"
#include "chart/series/bubble_series.h"
#include "chart/series/candlestick_series.h"
#include "chart/series/clustered_bar_series.h"
#include "chart/series/contour_series.h"
#include "chart/series/drawable_series.h"
#include "chart/series/line_series.h"
#include "chart/series/pie_series.h"
#include "chart/series/radar_series.h"
#include "chart/series/scatter_series.h"
#include "chart/series/stacked_bar_series.h"

namespace charttovect {

std::unique_ptr<DrawableSeries> createDrawable(Chart* chart, uint32_t drawingType) {
    switch (drawingType) {
        case 1:
        case 2:
            return std::make_unique<ClusteredBarSeries>(chart, drawingType);
        case DrawingType::StackedBar:
        case DrawingType::StackedColumn:
            return std::make_unique<StackedBarSeries>(chart, drawingType);
        case 4:
        case 5:
        case 15:
            return std::make_unique<LineSeries>(chart, drawingType);
        case DrawingType::StackedLine:
        case DrawingType::StackedArea:
            return std::make_unique<StackedLineSeries>(chart, drawingType);
        case 12:
        case DrawingType::StackedRadar:
            return std::make_unique<RadarSeries>(chart, drawingType);
        case 14:
            return std::make_unique<ContourSeries>(chart, drawingType);
        case 16:
        case 22:
            return std::make_unique<ScatterSeries>(chart, drawingType);
        case 17:
            return std::make_unique<BubbleSeries>(chart, drawingType);
        case DrawingType::Candlestick:
            return std::make_unique<CandlestickSeries>(chart, drawingType);
        case DrawingType::Pie:
            return std::make_unique<PieSeries>(chart, drawingType);
        default:
            return nullptr;
    }
}

}  // namespace charttovect
