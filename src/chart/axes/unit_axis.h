#pragma once
// Axes that place items by index: categories, and series in depth.

#include <cstdint>

#include "chart/axes/axis.h"

namespace charttovect {

/// A discrete axis: positions are indices, the major interval is one item. Categories between
/// tick marks sit half an item inside the scale's ends.
class UnitAxis : public Axis {
  public:
    using Axis::Axis;

    bool isDiscrete() const override { return true; }
    bool isPercent() const override { return false; }
    bool isLogarithmic() const override { return false; }
    double getLogBase() const override { return 1.0; }
    void createTicks() override;
    double normalize(double value) const override;
    double getDataRange() override { return lastTick() - firstTick(); }

  protected:
    /// Given bounds that an earlier run widened by half an item return to their given values,
    /// so that every run gives the same scale.
    void restoreGivenBounds();

  private:
    double givenMinimum_ = 0;
    double givenMaximum_ = 0;
    kes::SettableValue<double> widenedMinimum_;
    kes::SettableValue<double> widenedMaximum_;
};

/// The axis of the categories: one item per data point.
class CategoryAxis : public UnitAxis {
  public:
    /// axisClass: Category or CategoryAlternate.
    CategoryAxis(AxisChart* chart, kes::KSAxisClasstag axisClass);

    kes::KSAxisClasstag getAxisClass() const override { return axisClass_; }
    void createTicks() override;

  private:
    void decideBetweenTicks();

    kes::KSAxisClasstag axisClass_;
};

/// The depth axis of a chart with series in depth: one item per series.
class SeriesAxis : public UnitAxis {
  public:
    using UnitAxis::UnitAxis;

    kes::KSAxisClasstag getAxisClass() const override { return kes::KSAxisClasstag::Series; }
    void createTicks() override;
};

}  // namespace charttovect
