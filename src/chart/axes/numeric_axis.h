#pragma once
// Axes that carry numbers: values, and the X of scatter and bubble charts, with their automatic
// scaling.

#include <cstdint>

#include "chart/axes/axis.h"

namespace charttovect {

/// A continuous axis, linear or logarithmic, whose automatic bounds and intervals come from its
/// data range with nice numbers and margins.
class NumericAxis : public Axis {
  public:
    using Axis::Axis;

    bool isDiscrete() const override { return false; }
    bool isPercent() const override { return percent_; }
    bool isLogarithmic() const override { return logarithmic_; }
    double getLogBase() const override { return logBase_; }
    double normalize(double value) const override;
    double getDataRange() override { return getDataMaximum() - getDataMinimum(); }
    void createIntervalTicks(DynamicArray<std::unique_ptr<AxisTick>>& ticks) override;

    /// The data range, computed once from the data and cached.
    double getDataMinimum() { return dataRange().minimum; }
    double getDataMaximum() { return dataRange().maximum; }
    // The count stays beside the range it comes with, though no axis reads it yet.
    int32_t getDataCount() { return dataRange().count; }

    void setPercent(bool percent) noexcept { percent_ = percent; }
    /// A logarithmic scale of the given base (the axis definition gives 10).
    void setLogarithmic(bool logarithmic, double base) noexcept {
        logarithmic_ = logarithmic;
        logBase_ = base;
    }
    void setCrossingZeroAllowed(bool allowed) noexcept { crossingZeroAllowed_ = allowed; }
    /// In major intervals: the least gap between a data bound and an automatic bound away from
    /// zero (outer) and toward zero (inner).
    void setMargins(double outer, double inner) noexcept {
        outerMargin_ = outer;
        innerMargin_ = inner;
    }
    /// A positive automatic minimum of at most this many major intervals becomes 0; 0 disables.
    void setZeroInclusionThreshold(double threshold) noexcept { zeroThreshold_ = threshold; }
    void setZeroBaseline(bool on) noexcept { zeroBaseline_ = on; }

    double outerMargin() const noexcept { return outerMargin_; }
    double innerMargin() const noexcept { return innerMargin_; }
    double zeroInclusionThreshold() const noexcept { return zeroThreshold_; }
    double logMinimum() const noexcept { return logMinimum_; }
    double logMaximum() const noexcept { return logMaximum_; }

  protected:
    struct DataRange {
        double minimum = 0;
        double maximum = 0;
        int32_t count = 0;
        /// Without data nothing is cached, and the range is asked for again.
        bool cached = false;
        /// Widens the range to take in one more source of data.
        void take(double lo, double hi, int32_t count);
    };

    /// Computes the automatic parts of the scale, checks it, and builds the ticks.
    void autoscale();
    virtual DataRange computeDataRange() = 0;

  private:
    void dropInconsistentSettings();
    void scaleLogarithmic();
    void scalePercent();
    void scaleLinear();
    double automaticLinearMinimum(double lo, double dataLo, double major);
    double automaticLinearMaximum(double hi, double dataHi, double major);
    void validateScale();
    void fixLogarithmicBounds();

    bool percent_ = false;
    bool logarithmic_ = false;
    bool crossingZeroAllowed_ = false;
    double outerMargin_ = 0.4;
    double innerMargin_ = 0.4;
    double zeroThreshold_ = 0.0;
    bool zeroBaseline_ = false;
    double logBase_ = 0.0;
    double logMinimum_ = 0.0;
    double logMaximum_ = 0.0;
    DataRange dataRange_;

    const DataRange& dataRange();
};

/// The value axis: its data range is that of the drawables that plot on it.
class ValueAxis : public NumericAxis {
  public:
    using NumericAxis::NumericAxis;

    kes::KSAxisClasstag getAxisClass() const override { return kes::KSAxisClasstag::Value; }
    void createTicks() override;

  protected:
    DataRange computeDataRange() override;

  private:
    void takeDrawableSettings();
};

/// The numeric X axis of scatter and bubble charts: its data range is that of the chart's
/// categories, or the point numbers 1 to n when there are none.
class XAxis : public NumericAxis {
  public:
    using NumericAxis::NumericAxis;

    kes::KSAxisClasstag getAxisClass() const override { return kes::KSAxisClasstag::NumericX; }
    void createTicks() override;

  protected:
    DataRange computeDataRange() override;
};

}  // namespace charttovect
