#pragma once
// Stock charts: high-low lines with candle bodies, or with open and close ticks.

#include <cstdint>

#include "chart/chart_codes.h"
#include "chart/series/drawable_series.h"

namespace charttovect {

/// DrawingType::Candlestick. Keeps the first series of each role, high to the extra series; the
/// series list holds every series too. Two-dimensional only.
class CandlestickSeries : public DrawableSeries {
  public:
    CandlestickSeries(Chart* chart, DrawingType drawingType);

    void draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) override;
    /// Stores a series of a role whose place is still empty; always true.
    bool addSeries(DataSeries* series) override;

    /// The first series of a role (a stock series type); none when absent.
    DataSeries* roleSeries(uint32_t type) const noexcept;

  private:
    static constexpr uint32_t kFirstRole = SeriesType::StockHigh;
    static constexpr int kRoleCount = SeriesType::StockExtra - SeriesType::StockHigh + 1;

    DataSeries* roles_[kRoleCount] = {};
};

}  // namespace charttovect
