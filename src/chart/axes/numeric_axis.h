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

    virtual double getDataMinimum() = 0;
    virtual double getDataMaximum() = 0;
    virtual int32_t getDataCount() = 0;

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

    bool isCrossingZeroAllowed() const noexcept { return crossingZeroAllowed_; }
    double outerMargin() const noexcept { return outerMargin_; }
    double innerMargin() const noexcept { return innerMargin_; }
    double zeroInclusionThreshold() const noexcept { return zeroThreshold_; }
    bool hasZeroBaseline() const noexcept { return zeroBaseline_; }
    double logMinimum() const noexcept { return logMinimum_; }
    double logMaximum() const noexcept { return logMaximum_; }

  protected:
    /// Computes the automatic parts of the scale, checks it, and builds the ticks.
    void autoscale();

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
};

/// The value axis: its data range is that of the drawables that plot on it.
class ValueAxis : public NumericAxis {
  public:
    using NumericAxis::NumericAxis;

    kes::KSAxisClasstag getAxisClass() const override { return kes::KSAxisClasstag::Value; }
    void createTicks() override;
    double getDataMinimum() override;
    double getDataMaximum() override;
    int32_t getDataCount() override;

  private:
    void computeDataRange();
    void takeDrawableSettings();

    double dataMinimum_ = 0;
    double dataMaximum_ = 0;
    int32_t dataCount_ = 0;
    bool dataRangeCached_ = false;
};

/// The numeric X axis of scatter and bubble charts: its data range is that of the chart's
/// categories, or the point numbers 1 to n when there are none.
class XAxis : public NumericAxis {
  public:
    using NumericAxis::NumericAxis;

    kes::KSAxisClasstag getAxisClass() const override { return kes::KSAxisClasstag::NumericX; }
    void createTicks() override;
    double getDataMinimum() override;
    double getDataMaximum() override;
    int32_t getDataCount() override;

  private:
    void computeDataRange();

    double dataMinimum_ = 0;
    double dataMaximum_ = 0;
    int32_t dataCount_ = 0;
    bool dataRangeCached_ = false;
};

}  // namespace charttovect
