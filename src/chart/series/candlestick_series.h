#pragma once
// Stock charts: high-low lines with candle bodies, or with open and close ticks.

#include <cstdint>

#include "chart/series/drawable_series.h"

namespace charttovect {

/// Drawing type 0x10005. Keeps the first series of each role 260 to 264; the series list holds
/// every series too. Two-dimensional only.
class CandlestickSeries : public DrawableSeries {
  public:
    CandlestickSeries(Chart* chart, uint32_t drawingType);

    void draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) override;
    /// Stores a series of a role whose place is still empty; always true.
    bool addSeries(DataSeries* series) override;

    /// The first series of type 260 (high), 261 (low), 262, 263 or 264; none when absent.
    DataSeries* roleSeries(uint32_t type) const noexcept;

  private:
    static constexpr uint32_t kFirstRole = 260;
    static constexpr int kRoleCount = 5;

    DataSeries* roles_[kRoleCount] = {};
};

}  // namespace charttovect
