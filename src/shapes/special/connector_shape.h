#pragma once
// The arrow that a diagram's connector nodes draw between two points of their box.

#include <cstdint>
#include <memory>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

class LeftRightArrowShape;
class LeftRightCircularArrowShape;

/// Draws the outline of an inner arrow, straight (a block or a line arrow) or curved, with a head
/// at either end as its settings ask. The inner arrow is made by the first layoutArrowShape; until
/// then the connector draws nothing and its adjust values go nowhere.
class ConnectorShape final : public SmartArtShape {
  public:
    enum class Kind : int32_t { Straight = 0, Bend = 1, Curve = 2, LongCurve = 3 };
    enum class BendPoint : int32_t { Unset = 0, Beginning = 1, End = 2 };
    enum class Dimension : int32_t { Unset = 0, Line = 1, Custom = 2 };
    enum class Head : int32_t { Unset = 0, Arrow = 1, None = 2 };

    explicit ConnectorShape(uint32_t id = 0);
    ~ConnectorShape() override;

    void layout(kes::KSVect* /*out*/, kes::KSText* /*text*/) override {}
    void draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) override;
    void setAdjustValue(int32_t index, float value) override;
    void setDefaultAdjustValues() override;
    /// The inner arrow's; the whole box while there is none.
    const int32_t* textRect() override;

    /// Makes the inner arrow on first use, turns the connector from secondPoint towards firstPoint
    /// and lays the arrow out; always 1. A kind outside 0 to 3 is ERROR_CONNECTION.
    float layoutArrowShape(const void* unused, kes::KSVect* out, kes::KSText* text);

    int32_t kind = 0;
    /// A BendPoint; kept, not used by the shape.
    int32_t bendPoint = 0;
    int32_t dimension = 0;
    int32_t startArrow = 0;
    int32_t endArrow = 0;
    POINT firstPoint{0, 0};
    POINT secondPoint{0, 0};

    /// The inner arrow, or null.
    const SmartArtShape* arrowShape() const { return arrow_.get(); }

  private:
    void buildStraight(const LeftRightArrowShape& arrow);
    void buildCurved(LeftRightCircularArrowShape& arrow);

    std::unique_ptr<PresetShape> arrow_;
    LeftRightArrowShape* straight_ = nullptr;
    LeftRightCircularArrowShape* curved_ = nullptr;
};

}  // namespace smartarttovect
