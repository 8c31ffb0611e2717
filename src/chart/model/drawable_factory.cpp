/*
 * Maps a drawing type to a newly made drawable of the class that draws it and hands ownership to
 * the caller. Several types share a class, so the exact type goes to the constructor with the
 * chart. SeriesList::buildDrawables places the result in its list and appends the series, and it
 * relies on null for a type that nothing draws.
 */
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

std::unique_ptr<DrawableSeries> createDrawable(Chart* chart, DrawingType drawingType) {
    switch (drawingType) {
        case DrawingType::Bar:
        case DrawingType::Column:
            return std::make_unique<ClusteredBarSeries>(chart, drawingType);
        case DrawingType::StackedBar:
        case DrawingType::StackedColumn:
            return std::make_unique<StackedBarSeries>(chart, drawingType);
        case DrawingType::Line:
        case DrawingType::Area:
        case DrawingType::Line15:
            return std::make_unique<LineSeries>(chart, drawingType);
        case DrawingType::StackedLine:
        case DrawingType::StackedArea:
            return std::make_unique<StackedLineSeries>(chart, drawingType);
        // Plain and stacked radar share one class, whereas for bars and lines the stacking picks a
        // different class.
        case DrawingType::Radar:
        case DrawingType::StackedRadar:
            return std::make_unique<RadarSeries>(chart, drawingType);
        case DrawingType::Contour:
            return std::make_unique<ContourSeries>(chart, drawingType);
        case DrawingType::Scatter:
        case DrawingType::Scatter22:
            return std::make_unique<ScatterSeries>(chart, drawingType);
        case DrawingType::Bubble:
            return std::make_unique<BubbleSeries>(chart, drawingType);
        case DrawingType::Candlestick:
            return std::make_unique<CandlestickSeries>(chart, drawingType);
        case DrawingType::Pie:
            return std::make_unique<PieSeries>(chart, drawingType);
        // DrawingType can hold numbers with no case here, because getDrawingType casts unmatched
        // series types straight into it. They end as null, as None does.
        default:
            return nullptr;
    }
}

}  // namespace charttovect
