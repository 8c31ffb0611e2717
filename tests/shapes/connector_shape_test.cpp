// The connector's arrow between two points of its box.

#include <gtest/gtest.h>

#include "curve_detail.h"
#include "foundation/error/exception.h"
#include "shapes/special/connector_shape.h"
#include "support/recorders/vect_recorder.h"

namespace smartarttovect {
namespace {

using figeng::testing::PointListCall;
using figeng::testing::VectRecorder;

// Lives at namespace scope because detailLevel() hands out its address.
const kes::DetailLevel kDetail = kes::DetailLevel(100);

/// A connector whose arc detail comes from a root, as in a diagram.
class ConnectorFixture : public ::testing::Test, public NodeRoot {
  protected:
    // The points expected in the tests follow from this 200 by 100 box. Fill 0x123456 and pen 0
    // differ, so a pen that took over the fill's colour can be told apart.
    ConnectorFixture() {
        connector.setRoot(this);
        const int32_t rect[4] = {0, 0, 200, 100};
        connector.rect().setRect(rect);
        connector.ownStyle()->editBrush().setSolid(0x00123456, 0);
        connector.ownStyle()->editPen().set(0, 0, 3, 3, 0, 0, 0);
    }
    const kes::DetailLevel* detailLevel() const override { return &kDetail; }
    RECT originRect() const override { return RECT{0, 0, 0, 0}; }

    // Each call draws into a fresh recorder, so a result holds the point lists of that one draw.
    std::vector<PointListCall> drawn() {
        VectRecorder out;
        connector.draw(0, 0, &out, nullptr);
        return out.pointLists;
    }

    ConnectorShape connector;
};

// Sizes are compared first, which keeps a[i] in range; order and a repeated closing point count
// too.
bool samePoints(const std::vector<POINT>& a, std::initializer_list<POINT> b) {
    if (a.size() != b.size()) return false;
    size_t i = 0;
    for (const POINT& p : b) {
        if (a[i].x != p.x || a[i].y != p.y) return false;
        ++i;
    }
    return true;
}

// No layoutArrowShape call has run here, so both adjust calls have to cope without an arrow, and
// the text rectangle is the plain box.
TEST_F(ConnectorFixture, BeforeItsArrowExistsItDrawsNothingAndForwardsNothing) {
    connector.setAdjustValue(0, 1);
    connector.setDefaultAdjustValues();
    const int32_t* text = connector.textRect();
    EXPECT_EQ(std::vector<int32_t>(text, text + 4), (std::vector<int32_t>{0, 0, 200, 100}));
    EXPECT_TRUE(drawn().empty());
}

// The test leaves startArrow and endArrow as constructed; after the layout they read 2 and 1.
TEST_F(ConnectorFixture, UnsetHeadsGiveAHeadAtTheEndOnly) {
    connector.firstPoint = {0, 0};
    connector.secondPoint = {100, 0};  // pointing left: no turn
    EXPECT_EQ(connector.layoutArrowShape(nullptr, nullptr, nullptr), 1.0f);
    EXPECT_EQ(connector.rotation(), 0);
    EXPECT_EQ(connector.startArrow, 2);
    EXPECT_EQ(connector.endArrow, 1);
    const std::vector<PointListCall> out = drawn();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].operation, "polygon");
    EXPECT_TRUE(out[0].hasPen);
    EXPECT_TRUE(out[0].brush.has_value());
    // Shaft 25 to 75, heads 50 long: the start squared off, the end a head.
    EXPECT_TRUE(
        samePoints(out[0].figures[0],
                   {{0, 75}, {0, 25}, {150, 25}, {150, 0}, {200, 50}, {150, 100}, {150, 75}, {0, 75}}));
}

// Both points keep their equal initial values. A half turn reads 1800, so rotation() counts in
// tenths of a degree.
TEST_F(ConnectorFixture, EqualPointsTurnItHalfWay) {
    connector.layoutArrowShape(nullptr, nullptr, nullptr);
    EXPECT_EQ(connector.rotation(), 1800);
}

// The shaft runs at half the height, y 50. The head returns to its tip (200, 50) after each side,
// so it stays two open strokes, and start value 2 adds no figure of its own.
TEST_F(ConnectorFixture, ALineArrowIsAShaftAndItsHeadsAsOpenFigures) {
    connector.dimension = 1;
    connector.startArrow = 2;
    connector.endArrow = 1;
    connector.secondPoint = {10, 0};
    connector.layoutArrowShape(nullptr, nullptr, nullptr);
    const std::vector<PointListCall> out = drawn();
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].figures.size(), 2u);
    EXPECT_TRUE(samePoints(out[0].figures[0], {{0, 50}, {200, 50}}));
    EXPECT_TRUE(samePoints(out[0].figures[1], {{150, 38}, {200, 50}, {150, 62}, {200, 50}}));
    // The line takes the fill's colour.
    EXPECT_EQ(connector.style()->getPen()->paint().getColor(), 0x00123456u);
}

TEST_F(ConnectorFixture, CurvedKindsDrawTheCircularArrowAndOtherKindsFail) {
    connector.kind = 3;
    connector.layoutArrowShape(nullptr, nullptr, nullptr);
    const std::vector<PointListCall> out = drawn();
    ASSERT_EQ(out.size(), 1u);
    // A lower bound is enough to show that the arc was flattened into segments without fixing
    // their number.
    EXPECT_GT(out[0].figures.at(0).size(), 10u);

    ConnectorShape other;
    other.kind = 4;
    try {
        other.layoutArrowShape(nullptr, nullptr, nullptr);
        // FAIL() records the failure and returns, so a layout that does not throw cannot pass
        // unnoticed.
        FAIL();
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_CONNECTION);
    }
    // The failed layout must leave no arrow behind.
    EXPECT_EQ(other.arrowShape(), nullptr);
}

}  // namespace
}  // namespace smartarttovect
