#include <memory>

#include "chart/chart_codes.h"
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
        case SeriesType::Bar:
        case SeriesType::Column:
            return std::make_unique<ClusteredBarSeries>(chart, drawingType);
        case DrawingType::StackedBar:
        case DrawingType::StackedColumn:
            return std::make_unique<StackedBarSeries>(chart, drawingType);
        case SeriesType::Line:
        case SeriesType::Area:
        case SeriesType::Line15:
            return std::make_unique<LineSeries>(chart, drawingType);
        case DrawingType::StackedLine:
        case DrawingType::StackedArea:
            return std::make_unique<StackedLineSeries>(chart, drawingType);
        case SeriesType::Radar:
        case DrawingType::StackedRadar:
            return std::make_unique<RadarSeries>(chart, drawingType);
        case SeriesType::Contour:
            return std::make_unique<ContourSeries>(chart, drawingType);
        case SeriesType::Scatter:
        case SeriesType::Scatter22:
            return std::make_unique<ScatterSeries>(chart, drawingType);
        case SeriesType::Bubble:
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
