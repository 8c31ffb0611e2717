#pragma once
// A chart axis: its scale, the mapping of values to device offsets along its line, its ticks and
// labels, its layout beside the plot and its drawing in two and three dimensions.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "chart/axes/axis_chart.h"
#include "chart/axes/axis_tick.h"
#include "chart/model/data_point.h"
#include "chart/plot/no_position.h"
#include "foundation/containers/dynamic_array.h"
#include "foundation/text/wstring.h"
#include "foundation/values/dynamic_value.h"
#include "foundation/values/settable_value.h"
#include "interfaces/ks_chart.h"
#include "layout/composition.h"
#include "scene3d/vector3d.h"
#include "vector/style/style.h"

namespace kes {
class BorderGlyph;
class GlyphPos;
class Group3D;
class Scene3D;
class TextGlyph;
class TransformStack;
}  // namespace kes

namespace charttovect {

/// The glyph of one axis. Its only composition children are the axis title (lent by the chart)
/// and the display-unit label (owned); the ticks and their labels are drawn by the axis itself.
///
/// The scale (minimum, maximum, intervals) is set through the setters or computed by the axis
/// kind's createTicks; layout then fixes the line and its length, and only from then on do the
/// mappings give device offsets. Every setter that changes the scale marks the ticks dirty, and
/// the next layout builds them again.
class Axis : public kes::Composition {
  public:
    /// The number format of an axis that was given none: its labels print in the general format.
    static constexpr uint32_t kNoNumberFormat = 0xFFFFFFFF;
    /// The type of an axis that no type was given yet: none of the axis types.
    static constexpr kes::KSAxisTypetag kTypeNotSet = static_cast<kes::KSAxisTypetag>(0xFFFFFFFFu);

    /// The chart is lent and must outlive the axis. The composition's update stays suspended
    /// until the plot area first lays the axis out.
    explicit Axis(AxisChart* chart);
    ~Axis() override;

    // Glyph sizes: any width and height; the preferred ones fit the labels.
    int32_t getMinWidth() const override { return 0; }
    int32_t getMaxWidth() const override { return -1; }
    int32_t getPrefWidth(int32_t height) const override;
    int32_t getMinHeight() const override { return 0; }
    int32_t getMaxHeight() const override { return -1; }
    int32_t getPrefHeight(int32_t width) const override;
    void draw(int32_t x, int32_t y, uint32_t anchor) override;
    void layout() override;

    // What the axis kind decides.
    virtual kes::KSAxisClasstag getAxisClass() const = 0;
    /// Positions are indices.
    virtual bool isDiscrete() const = 0;
    virtual bool isPercent() const = 0;
    virtual bool isLogarithmic() const = 0;
    virtual double getLogBase() const = 0;
    /// Rebuilds the tick list of the current scale; the kinds compute their scale first.
    virtual void createTicks();
    /// Appends the tick marks of the scale.
    virtual void createIntervalTicks(DynamicArray<std::unique_ptr<AxisTick>>& ticks);
    /// 0 at the start of the scale, 1 at its end.
    virtual double normalize(double value) const = 0;
    virtual double getDataRange() = 0;

    // Setters of the axis definition and of the automatic scaling. Each marks the ticks dirty
    // only when the value changes (a NaN always does); automatic switches are stored every time.
    void setAxisType(kes::KSAxisTypetag type);
    /// Copies the points and their style; always marks the ticks dirty.
    void setCategoryLabels(const DataSet* labels);
    void setMinimum(double minimum, bool automatic);
    void setMaximum(double maximum, bool automatic);
    void setMajorInterval(double interval, bool automatic);
    void setMinorInterval(double interval, bool automatic);
    void setBetweenTicks(bool between, bool automatic);
    /// given: the interval is not taken from the tick styles.
    void setLabelInterval(int32_t interval, bool given);
    void setReversed(bool reversed);
    void setPosition(kes::KSAxisPositiontag position);

    // Attributes the chart adapter writes as they come.
    void setNumberFormat(uint32_t formatId) noexcept { numberFormat_ = formatId; }
    /// Radians.
    void setLabelAngle(float angle) { labelAngle_.set(angle); }
    void setDisplayUnits(double divisor, bool automatic, bool showLabel);
    void setCircularGridlines(bool circular) noexcept { circularGridlines_ = circular; }
    void setHidden(bool hidden) noexcept { hidden_ = hidden; }
    AxisTickStyle& majorTickStyle() noexcept { return majorStyle_; }
    AxisTickStyle& minorTickStyle() noexcept { return minorStyle_; }
    const AxisTickStyle& majorTickStyle() const noexcept { return majorStyle_; }
    const AxisTickStyle& minorTickStyle() const noexcept { return minorStyle_; }
    /// The category label points; their set's style is the axis style (tick label text and the
    /// pen of the axis line).
    DataSet& labelPoints() noexcept { return labelPoints_; }
    const DataSet& labelPoints() const noexcept { return labelPoints_; }
    kes::BasicStyle& axisStyle() noexcept { return labelPoints_.style(); }
    kes::BasicStyle& unitLabelStyle() noexcept { return unitLabelStyle_; }

    /// Adds the title as a composition child; a second title is ERROR_INVALID_STATE and the first stays.
    /// The title is a border glyph around a kes::TextGlyph, lent by the chart.
    void setTitle(kes::BorderGlyph* title);
    /// Appends a drawable that plots on this axis (lent).
    void addDrawable(AxisDrawable* drawable) { drawables_.append(drawable); }

    /// The stored position when set and not Unset, else the type's default, which is then stored.
    kes::KSAxisPositiontag getPosition();
    /// Computed once and cached: Y1 (or Y2) for X axes, X1 (or X2) for Y and depth axes, the
    /// other radar axis for radar axes; none for other types.
    Axis* getCrossingAxis();
    bool isRadarType() const noexcept;

    /// The label text of a value in the axis's number format; plain ignores the percent subtype.
    /// colour, when given, receives a colour the formatter returns (left alone for 0).
    void formatValue(double value, kes::WString& out, uint32_t* colour, bool plain) const;

    /// normalize (value) x length, clamped to +-kMaxAxisOffset; kNoPosition for values that have
    /// no place (zero or less on a logarithmic axis, NaN).
    int32_t rawPosition(double value) const;
    /// The raw position turned so that it runs along the device: reversed axes, and vertical
    /// axes of 2-D charts, count from the line's far end.
    int32_t valueToPosition(double value) const;
    int32_t rawTickPosition(int32_t index) const;
    int32_t tickPosition(int32_t index) const;
    /// The device width of one major interval; negative on axes that run against the device.
    int32_t getUnitLength() const;
    /// rawPosition when the type runs that way, else 0.
    int32_t horizontalRawPosition(double value) const;
    int32_t verticalRawPosition(double value) const;
    int32_t depthRawPosition(double value) const;
    /// The line's start (end) in chart coordinates.
    void getDevicePosition(POINT& out) const;
    void getDeviceEndPosition(POINT& out) const;

    // Ticks and labels.
    const DynamicArray<std::unique_ptr<AxisTick>>& ticks() const noexcept { return ticks_; }
    /// Largest rotated width (height) of the visible tick labels that exist; 0 without labels.
    int32_t getMaxLabelWidth() const;
    int32_t getMaxLabelHeight() const;
    /// Fills each text attribute the style lacks from the defaults.
    static void ensureTextDefaults(kes::BasicStyle& style);

    // Layout.
    /// Gives every tick label the layout settings for maximum width w and lays it out.
    void resetTickLabels(int32_t maxWidth);
    /// Places a title-like child beside the axis at offset o from the outer edge; returns the
    /// offset for the next.
    int32_t placeTitle(kes::BorderGlyph& title, kes::GlyphPos& entry, int32_t offset);

    // Drawing.
    /// Gridlines across the plot; axisRect is the axis glyph's device rectangle.
    void drawGridlines(const RECT& axisRect, const RECT& plotRect);
    /// Line, tick marks and labels between two device points, the line and marks turned by angle
    /// (radians) about the start.
    void drawAxisLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float angle);
    Anchor getLabelAnchor() const;
    /// Adds the axis line, tick marks, gridlines on the walls, labels and titles to the plot's scene;
    /// the gridlines go into gridlines when given, else with the rest into the axis's group.
    void draw3D(kes::Scene3D& scene, kes::Group3D* gridlines = nullptr);
    void drawTicks3D(kes::Scene3D& scene, kes::Group3D& group, kes::Group3D& gridlines);
    void drawTitles3D(kes::Scene3D& scene, kes::Group3D& group);
    /// The 3-D line from start to end with the axis pen, into group.
    void addLine3D(kes::Scene3D& scene, kes::Group3D& group);

    // Reading.
    AxisChart* chart() const noexcept { return chart_; }
    kes::KSAxisTypetag type() const noexcept { return type_; }
    std::span<AxisDrawable* const> drawables() const noexcept { return drawables_.items(); }
    bool isDirty() const noexcept { return dirty_; }
    bool isReversed() const noexcept { return reversed_; }
    double minimum() const noexcept { return minimum_; }
    double maximum() const noexcept { return maximum_; }
    double majorInterval() const noexcept { return majorInterval_; }
    double minorInterval() const noexcept { return minorInterval_; }
    double indexOffset() const noexcept { return indexOffset_; }
    bool betweenTicks() const noexcept { return betweenTicks_; }
    bool isMinimumAutomatic() const noexcept { return automaticMinimum_; }
    bool isMaximumAutomatic() const noexcept { return automaticMaximum_; }
    bool isMajorAutomatic() const noexcept { return automaticMajor_; }
    bool isMinorAutomatic() const noexcept { return automaticMinor_; }
    bool isBetweenTicksAutomatic() const noexcept { return automaticBetween_; }
    int32_t labelInterval() const noexcept { return labelInterval_; }
    double displayUnitDivisor() const noexcept { return unitDivisor_; }
    bool areDisplayUnitsAutomatic() const noexcept { return unitsAutomatic_; }
    const kes::SettableValue<double>& crossingValue() const noexcept { return crossingValue_; }
    void setCrossingValue(double value) { crossingValue_.set(value); }
    const kes::SettableValue<float>& labelAngle() const noexcept { return labelAngle_; }
    uint32_t numberFormat() const noexcept { return numberFormat_; }
    double firstTick() const noexcept { return firstTick_; }
    double lastTick() const noexcept { return lastTick_; }
    double range() const noexcept { return range_; }
    int32_t labelLevels() const noexcept { return labelLevels_; }
    int32_t fontHeight() const noexcept { return fontHeight_; }
    int32_t labelOffset() const noexcept { return labelOffset_; }
    int32_t labelGap() const noexcept { return labelGap_; }
    kes::DynamicValue<float>& fontScale() noexcept { return fontScale_; }
    POINT lineStart() const noexcept { return {x1_, y1_}; }
    POINT lineEnd() const noexcept { return {x2_, y2_}; }
    int32_t length() const noexcept { return length_; }
    POINT labelDirection() const noexcept { return {dx_, dy_}; }
    const kes::Vector3D& start3D() const noexcept { return start3D_; }
    const kes::Vector3D& end3D() const noexcept { return end3D_; }
    const kes::Vector3D& tickDirection3D() const noexcept { return tickDirection3D_; }
    /// The display-unit label, or none.
    kes::BorderGlyph* unitLabel() const noexcept { return unitLabel_.get(); }
    kes::BorderGlyph* title() const noexcept { return title_; }

  protected:
    /// Scale fields the kinds compute.
    void setIndexOffset(double offset) noexcept { indexOffset_ = offset; }
    void setTickRange(double first, double last) noexcept {
        firstTick_ = first;
        lastTick_ = last;
    }
    void setRange(double range) noexcept { range_ = range; }
    /// First and last tick at the multiples of the major interval just inside the scale, moved
    /// outward by offset.
    void setTicksOnMajorMultiples(double offset);
    /// A warning in the chart's log, when it has one.
    void warn(const char* text) const;
    /// Given intervals of zero or less become automatic, each with a warning.
    void dropNonPositiveIntervals();
    bool isThreeDimensional() const noexcept;
    bool isPositionSet() const noexcept { return position_.isSet(); }

  private:
    /// A category label waiting for its tick.
    struct CategoryLabelPosition {
        double position;
        const DataPoint* point;
    };

    bool setScaleValue(double& field, double value);
    void chooseLabelInterval();
    void createLabels();
    void createNumericLabels();
    void createBetweenTickLabels();
    void createCategoryLabels();
    void mergeCategoryTicks(std::vector<CategoryLabelPosition>& pending, int32_t level);
    std::unique_ptr<AxisTick> makeCategoryTick(const CategoryLabelPosition& label, int32_t level);
    void removeUnitLabel();
    /// The tick list becomes ticks, which are moved out.
    void replaceTicks(std::vector<std::unique_ptr<AxisTick>>& ticks);
    void chooseDisplayUnits();
    void replaceUnitLabel();
    void hideInSteepView();
    bool labelsFromCategories() const;
    int32_t labelDrivenLength(bool widths) const;
    /// The room across the line: offset, marks, labels of every level and the titles.
    int32_t thickness(bool widths) const;
    /// The largest rotated width (or height) of the visible labels that exist.
    int32_t maxLabelExtent(bool widths) const;
    void runLayoutPasses(int32_t roomWidth, int32_t roomHeight);
    /// Remakes stale ticks, measures the labels at the current font scale and sets the tick
    /// lengths and label spacing from it; gives the width each label may take.
    int32_t measureLabelPass(int32_t roomWidth);
    /// Labels that fit only by ratio r turn upright when that fits clearly better, and shrink
    /// otherwise; gives whether they still overflow along the axis.
    bool tryUprightLabels(float r, int32_t maxWidth, int32_t roomWidth, int32_t roomHeight,
                          bool overflowAlong);
    /// Font height from the axis style and the tick labels; labelCount receives the labels made.
    void measureLabelFont(int32_t& labelCount);
    void setTickLengths(int32_t fontHeight);
    /// Labels fewer labels (category kinds) or takes a larger major interval (numeric kinds);
    /// false when the scale is too short for that.
    bool thinLabels();
    void placeLine();
    /// Where the crossing axis puts this one, for an axis placed at the crossing; unset otherwise
    /// or without a crossing axis.
    kes::SettableValue<int32_t> crossingOffset(kes::KSAxisPositiontag position);
    void placeRadarLine(int32_t width, int32_t height);
    void placeUprightLine(kes::KSAxisPositiontag position, int32_t width, int32_t height);
    void placeHorizontalLine(kes::KSAxisPositiontag position, int32_t height);
    bool hasVisibleLabel() const;
    /// The type's side, or the stored position for types without one.
    kes::KSAxisPositiontag defaultPosition() const;
    /// The largest point count of the first drawable; ERROR_INDEX_OUT_OF_RANGE without drawables.
    int32_t radarCategoryCount() const;
    void drawRadarCategoryLabels(int32_t x, int32_t y);
    void drawRadarSpokes(int32_t x, int32_t y);
    void drawRadarGridlines(const RECT& axisRect);

    AxisChart* chart_;
    kes::KSAxisTypetag type_ = kTypeNotSet;
    Axis* crossingAxis_ = nullptr;
    DynamicArray<AxisDrawable*> drawables_;
    bool dirty_ = true;
    bool inLayout_ = false;
    bool hidden_ = false;
    double majorInterval_ = 0;
    double minorInterval_ = 0;
    double minimum_ = 0;
    double maximum_ = 0;
    double indexOffset_ = 0;
    bool betweenTicks_ = false;
    int32_t labelInterval_ = 1;
    double unitDivisor_ = 1.0;
    bool unitsAutomatic_ = false;
    bool unitsShowLabel_ = false;
    bool circularGridlines_ = false;
    bool automaticMajor_ = true;
    bool automaticMinor_ = true;
    bool automaticMinimum_ = true;
    bool automaticMaximum_ = true;
    bool automaticBetween_ = true;
    bool labelIntervalGiven_ = false;
    kes::SettableValue<kes::KSAxisPositiontag> position_;
    kes::SettableValue<double> crossingValue_;
    kes::SettableValue<float> labelAngle_;
    uint32_t numberFormat_ = kNoNumberFormat;
    double firstTick_ = 0;
    double lastTick_ = 0;
    double range_ = 0;
    bool reversed_ = false;
    AxisTickStyle majorStyle_;
    AxisTickStyle minorStyle_;
    DataSet labelPoints_;
    kes::BasicStyle unitLabelStyle_;
    kes::BorderGlyph* title_ = nullptr;
    kes::GlyphPos* titleEntry_ = nullptr;
    std::unique_ptr<kes::BorderGlyph> unitLabel_;
    kes::GlyphPos* unitLabelEntry_ = nullptr;
    DynamicArray<std::unique_ptr<AxisTick>> ticks_;
    int32_t labelLevels_ = 0;
    int32_t fontHeight_ = 0;
    int32_t labelOffset_ = 0;
    int32_t labelGap_ = 0;
    kes::DynamicValue<float> fontScale_{1.0f};
    int32_t x1_ = 0;
    int32_t y1_ = 0;
    int32_t x2_ = 0;
    int32_t y2_ = 0;
    int32_t length_ = 0;
    int32_t dx_ = 0;
    int32_t dy_ = 0;
    kes::Vector3D start3D_{};
    kes::Vector3D end3D_{};
    kes::Vector3D tickDirection3D_{};
};

}  // namespace charttovect
