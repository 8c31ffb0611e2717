#pragma once
// The chart's key: a flowing column or row of entries, one for each series, pie slice or
// contour band.

#include <cstdint>
#include <memory>

#include "chart/model/data_point.h"
#include "foundation/containers/dynamic_array.h"
#include "foundation/values/dynamic_value.h"
#include "foundation/values/settable_value.h"
#include "layout/flow_composition.h"
#include "vector/style/style.h"

namespace charttovect {

class Chart;
class LegendEntry;

/// Decides which entries exist, what their texts and symbols are and how they flow. The chart
/// creates it at the legend's begin message, sets it from the legend messages, has it create its
/// entries once while the chart is built, and places it while the chart is laid out.
class Legend : public kes::FlowComposition {
  public:
    /// Layout bits: entries in columns, entries in rows. 0 counts as rows.
    static constexpr uint32_t kLayoutColumns = 0x1;
    static constexpr uint32_t kLayoutRows = 0x2;

    explicit Legend(Chart* chart);
    ~Legend() override;

    int32_t getPrefWidth(int32_t height) const override;
    int32_t getPrefHeight(int32_t width) const override;

    /// Makes the entries anew from the chart's series list; the chart's build calls it once, after
    /// the series list is complete.
    virtual void createEntries();

    void setPosition(int32_t x, int32_t y);
    /// The size the document gives; setSize is the glyph's, which sizes the box.
    void setOwnSize(int32_t width, int32_t height);
    bool hasPosition() const noexcept { return positionSet_; }
    int32_t positionX() const noexcept { return positionX_; }
    int32_t positionY() const noexcept { return positionY_; }
    bool hasSize() const noexcept { return sizeSet_; }

    uint32_t layoutValue() const noexcept { return layoutValue_; }
    void setLayoutValue(uint32_t value) noexcept { layoutValue_ = value; }
    /// The largest number of entries; after createEntries, the number the entries were made for.
    void setEntryLimit(int32_t count) { entryLimit_.set(count); }

    /// Point i describes entry i: an empty point leaves the entry out; a text or text id (for pie
    /// charts also a value) gives the entry's text.
    DataSet& dataSet() noexcept { return dataSet_; }
    kes::BasicStyle& textStyle() noexcept { return textStyle_; }
    /// Every entry text scales with this value, so that a shrink of one shrinks them all.
    kes::DynamicValue<float>& sharedScale() noexcept { return sharedScale_; }

    Chart* chart() const noexcept { return chart_; }
    int32_t entryCount() const noexcept { return entries_.count(); }
    LegendEntry& entryAt(int32_t index) const { return *entries_.get(index); }

  private:
    void deleteEntries();
    void createContourEntries();
    void createPieEntries();
    void createSeriesEntries();
    void chooseFlowMode();
    void unifySymbols();
    void addEntry(std::unique_ptr<LegendEntry> entry);

    Chart* chart_;
    // The shared scale must outlive the entries bound to it, so it is declared first.
    kes::DynamicValue<float> sharedScale_{1.0f};
    DataSet dataSet_;
    kes::BasicStyle textStyle_;
    DynamicArray<std::unique_ptr<LegendEntry>> entries_;
    uint32_t layoutValue_ = 0;
    kes::SettableValue<int32_t> entryLimit_;
    bool positionSet_ = false;
    int32_t positionX_ = 0;
    int32_t positionY_ = 0;
    bool sizeSet_ = false;
    int32_t sizeWidth_ = 0;
    int32_t sizeHeight_ = 0;
};

}  // namespace charttovect
