#pragma once
// What the messages of one axis scope collect until endAxis turns them into an axis.

#include <cstdint>

#include "chart/model/data_point.h"
#include "foundation/values/settable_value.h"
#include "interfaces/ks_chart.h"
#include "vector/style/pen.h"
#include "vector/style/style.h"

namespace charttovect {

/// Bits of an axis definition's flag word.
namespace AxisFlag {
inline constexpr uint32_t Logarithmic = 0x1;
inline constexpr uint32_t Percent = 0x2;
inline constexpr uint32_t MinimumValid = 0x4;
inline constexpr uint32_t MaximumValid = 0x8;
inline constexpr uint32_t MajorCountValid = 0x10;
inline constexpr uint32_t MinorCountValid = 0x20;
inline constexpr uint32_t MajorIntervalValid = 0x40;
inline constexpr uint32_t MinorIntervalValid = 0x80;
inline constexpr uint32_t MajorOptionValid = 0x100;
inline constexpr uint32_t MinorOptionValid = 0x200;
inline constexpr uint32_t Reversed = 0x400;
inline constexpr uint32_t BetweenTicks = 0x1000;
inline constexpr uint32_t CircularGridlines = 0x2000;
inline constexpr uint32_t Hidden = 0x4000;
}  // namespace AxisFlag

/// Each attribute is set only when its message came; endAxis applies the set ones.
struct AxisDefinition {
    /// The class until its message comes: none of the classes (endAxis refuses a definition without one).
    static constexpr kes::KSAxisClasstag kClassNotSet = static_cast<kes::KSAxisClasstag>(0xFFFFFFFFu);

    explicit AxisDefinition(kes::KSAxisTypetag axisType) : type(axisType) {}

    /// The points of the tick labels that point messages give while the definition is open.
    DataSet labelPoints;
    kes::KSAxisTypetag type;
    kes::SettableValue<uint32_t> flags;
    kes::SettableValue<double> minimum;
    kes::SettableValue<double> maximum;
    kes::SettableValue<uint32_t> majorCount;
    kes::SettableValue<uint32_t> minorCount;
    kes::SettableValue<double> majorInterval;
    kes::SettableValue<double> minorInterval;
    kes::SettableValue<uint32_t> majorOption;
    kes::SettableValue<uint32_t> minorOption;
    kes::SettableValue<kes::KSAxisPositiontag> position;
    kes::SettableValue<kes::KSChartTicktag> majorTick;
    kes::SettableValue<kes::KSChartTicktag> minorTick;
    kes::SettableValue<kes::KSAxisClasstag> axisClass{kClassNotSet};
    kes::SettableValue<uint32_t> numberFormat;
    /// Whole degrees.
    kes::SettableValue<int32_t> textAngle;
    kes::SettableValue<double> unitsDivisor;
    kes::SettableValue<bool> unitsAutomatic;
    kes::SettableValue<bool> unitsShowLabel;
    kes::BasicStyle unitsLabelStyle;
    bool unitsLabelStyleSet = false;
    /// The labels' character attributes and the axis line's pen.
    kes::BasicStyle axisStyle;
    bool textStyleSet = false;
    bool linePenSet = false;
    kes::Pen majorTickPen;
    bool majorTickPenSet = false;
    kes::Pen minorTickPen;
    bool minorTickPenSet = false;
    kes::Pen majorGridlinePen;
    bool majorGridlinePenSet = false;
    kes::Pen minorGridlinePen;
    bool minorGridlinePenSet = false;
};

}  // namespace charttovect
