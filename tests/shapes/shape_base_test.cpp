// The shape base: guides, coordinates, placing, emission and shading, on small fixtures.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "curve_detail.h"
#include "shapes/base/preset_shape.h"
#include "shapes/shape_factory.h"
#include "support/recorders/vect_recorder.h"

namespace smartarttovect {
namespace {

using figeng::testing::PointListCall;
using figeng::testing::VectRecorder;

// Builds preset shapes at small sizes, draws them into a recorder and compares the recorded point
// lists, brushes and text rectangles with exact expected values. Most shape tests take the same
// path: `sized` creates and styles a shape, `drawn` lays it out and draws it, and the test reads
// what the recorder holds. Layout comes before draw because the guides stay zero until it has run.
// Three small classes derived from `PresetShape` feed in arcs and text edges chosen for their edge
// cases. The `GuideMath` tests call the guide functions, `Coord` and `Angle` directly, without a
// shape.
constexpr int32_t kTrapezoid = 820;
constexpr int32_t kProcess = 983;   // a square path of 1000 by 1000
constexpr int32_t kDocument = 966;  // a path of 21600 by 21600
constexpr int32_t kCube = 865;

// It has static storage, so the pointer handed to each shape stays valid for as long as that shape
// lives.
const kes::DetailLevel kDetail = shapetest::curveDetail(120, 16);

std::vector<POINT> pts(std::initializer_list<POINT> list) { return list; }

// Compares order and count as well as positions, so an extra or a dropped point fails. The size
// check comes first because the loop indexes both vectors by the length of `a`.
bool samePoints(const std::vector<POINT>& a, const std::vector<POINT>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    }
    return true;
}

// `code` must be one the factory builds, since the result is used without a null check. The solid
// brush and the pen are both set so that a draw can send a fill and an outline.
std::unique_ptr<SmartArtShape> sized(int32_t code, int32_t w, int32_t h) {
    auto shape = createPresetShape(code, &kDetail);
    const int32_t rect[4] = {0, 0, w, h};
    shape->rect().setRect(rect);
    shape->ownStyle()->editBrush().setSolid(0x00336699, 0);
    shape->ownStyle()->editPen().set(0, 0, 1, 1, 0, 0, 0);
    return shape;
}

// Lays the shape out again on each call, so adjust values or sizes changed since the last draw
// take effect. A test that needs the state before layout must call `draw` itself.
std::vector<PointListCall> drawn(SmartArtShape& shape, int32_t x = 0, int32_t y = 0) {
    VectRecorder out;
    shape.layout(nullptr, nullptr);
    shape.draw(x, y, &out, nullptr);
    return out.pointLists;
}

TEST(ShapeBase, TrapezoidFillsWithoutPenThenOutlinesWithoutBrush) {
    auto shape = sized(kTrapezoid, 200, 100);
    const std::vector<PointListCall> out = drawn(*shape);
    ASSERT_EQ(out.size(), 2u);
    // The top inset is 25000/100000 of the shorter side: 100 * 0.25 = 25, and 200 - 25 = 175 on
    // the right. The first point is repeated at the end to close the figure.
    const auto outline = pts({{0, 100}, {25, 0}, {175, 0}, {200, 100}, {0, 100}});
    EXPECT_EQ(out[0].operation, "polygon");
    EXPECT_FALSE(out[0].hasPen);
    ASSERT_TRUE(out[0].brush.has_value());
    EXPECT_EQ(out[0].brush->getColor(), 0x00336699u);
    EXPECT_EQ(out[0].brush->fillMode(), static_cast<uint32_t>(kes::FillMode::Winding));
    EXPECT_TRUE(samePoints(out[0].figures[0], outline));
    EXPECT_EQ(out[1].operation, "polyline");
    EXPECT_TRUE(out[1].hasPen);
    EXPECT_TRUE(samePoints(out[1].figures[0], outline));
    const int32_t* text = shape->textRect();
    EXPECT_EQ(std::vector<int32_t>(text, text + 4), (std::vector<int32_t>{17, 8, 183, 100}));
}

// The size is chosen to put both top guides exactly on a half: the shorter side is 50, so the
// inset is 12.5, and 101 - 12.5 = 88.5.
TEST(ShapeBase, GuidesRoundHalfUpAndBuiltInsTruncate) {
    // w = 101: x2 = 12.5 and x3 = 88.5 give 13 and 89.
    auto odd = sized(kTrapezoid, 101, 50);
    EXPECT_TRUE(samePoints(drawn(*odd)[0].figures[0], pts({{0, 50}, {13, 0}, {89, 0}, {101, 50}, {0, 50}})));
    // A pinned adjust value makes both top points equal: the second is not added.
    auto tall = sized(kTrapezoid, 100, 200);
    // 60000 would put the inset at 60, past the middle of a width of 100. Pinned, it stops at 50,
    // where the left and right top points meet.
    tall->setAdjustValue(0, 60000);
    EXPECT_TRUE(samePoints(drawn(*tall)[0].figures[0], pts({{0, 200}, {50, 0}, {100, 200}, {0, 200}})));
}

TEST(ShapeBase, AdjustIndexesOutsideTheClassChangeNothing) {
    auto shape = sized(kTrapezoid, 200, 100);
    // The trapezoid has one adjust value, so 1 is the first index past the end. A write that
    // landed in slot 0 would move the inset from 25 to 90 and show in the outline.
    for (const int32_t index : {-1, 1, 7, 100}) shape->setAdjustValue(index, 90000);
    EXPECT_TRUE(
        samePoints(drawn(*shape)[0].figures[0], pts({{0, 100}, {25, 0}, {175, 0}, {200, 100}, {0, 100}})));
    // Writes a real change first, so that the check for 25000 proves the default was put back and
    // not merely left alone.
    shape->setAdjustValue(0, 0);
    shape->setDefaultAdjustValues();
    EXPECT_EQ(dynamic_cast<PresetShape&>(*shape).adjustValue(0), 25000.0f);
}

TEST(ShapeBase, GuidesAreZeroBeforeTheFirstLayout) {
    auto shape = sized(kTrapezoid, 200, 100);
    const int32_t* text = shape->textRect();
    // The left, top and right edges come from guides and are still 0, while the bottom is the box
    // height and needs no layout.
    EXPECT_EQ(std::vector<int32_t>(text, text + 4), (std::vector<int32_t>{0, 0, 0, 100}));
    VectRecorder out;
    shape->draw(0, 0, &out, nullptr);
    // Both top points fall on (0, 0) and merge into one. The bottom corners are right already
    // because they come from the box and not from guides.
    EXPECT_TRUE(samePoints(out.pointLists[0].figures[0], pts({{0, 100}, {0, 0}, {200, 100}, {0, 100}})));
}

/// A class whose text rectangle edges are whatever the test asks.
class ProbeShape final : public PresetShape {
  public:
    explicit ProbeShape(TextBox box) : PresetShape(0, &kDetail, {}, kPaths), box_(box) {}

  private:
    // Static, so the array already exists when the base constructor receives it, which happens
    // before any member of this class is set up.
    static constexpr PathSpec kPaths[] = {{}};
    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(0, 0);
        p.lnTo(f.w, f.h);
    }
    TextBox textBox(const DrawFrame& /*f*/) const override { return box_; }
    TextBox box_;
};

/// A path that starts with arcs that add nothing.
class EmptyArcsShape final : public PresetShape {
  public:
    EmptyArcsShape() : PresetShape(0, &kDetail, {}, kPaths) {}

  private:
    // A path without fill gives a single outline call, which is why the tests on this kind of
    // shape expect one point list where the trapezoid gives two.
    static constexpr PathSpec kPaths[] = {{PathFillMode::None, true}};
    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(100, 50);
        p.arcTo(0, 0, 0, 0);                                                // too short for a segment
        p.arcTo(50, 50, std::numeric_limits<float>::quiet_NaN(), 5400000);  // no angle
        p.arcTo(50, 50, 0, 5400000);  // a quarter clockwise about (50, 50)
    }
};

// The two empty arcs must not move the current point. The last arc then starts at angle 0 from
// (100, 50) with radius 50, which puts its centre at (50, 50) and its end at (50, 100).
TEST(ShapeBase, ArcsStartAtTheMovePointWhileTheFigureHasNoPoint) {
    EmptyArcsShape shape;
    const int32_t rect[4] = {0, 0, 200, 200};
    shape.rect().setRect(rect);
    const std::vector<PointListCall> out = drawn(shape);
    ASSERT_EQ(out.size(), 1u);
    const auto& figure = out[0].figures.at(0);
    EXPECT_EQ(figure.front().x, 100);
    EXPECT_EQ(figure.front().y, 50);
    EXPECT_NEAR(figure.back().x, 50, 1);
    EXPECT_NEAR(figure.back().y, 100, 1);
    // Half a unit above the radius leaves room for rounding to whole coordinates. A stray point,
    // such as one made from the NaN angle, would lie outside.
    for (const POINT& p : figure) EXPECT_LE(std::hypot(p.x - 50.0, p.y - 50.0), 50.5);
}

/// A moveTo, an arc of one degree (under one segment at 120 a turn) and a line.
class ShortArcShape final : public PresetShape {
  public:
    ShortArcShape() : PresetShape(0, &kDetail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::None, true}};
    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(100, 50);
        // Angles count 60000 to a degree. At 120 segments a turn one segment spans 3 degrees, so
        // this arc adds no point.
        p.arcTo(50, 50, 0, 60000);
        p.lnTo(100, 150);
    }
};

// The move point must still be written once the line arrives. If the empty arc had used it up, the
// figure would lose its start at (100, 50).
TEST(ShapeBase, AnArcThatAddsNothingLeavesTheMovePointToOpenTheFigure) {
    ShortArcShape shape;
    const int32_t rect[4] = {0, 0, 200, 200};
    shape.rect().setRect(rect);
    const std::vector<PointListCall> out = drawn(shape);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(samePoints(out[0].figures.at(0), pts({{100, 50}, {100, 150}})));
}

// Each edge falls back on its own side: NaN gives left 0, infinity gives top 0, and minus infinity
// gives right 300, not 0. The finite 12.5 is rounded to 13 as usual.
TEST(ShapeBase, TextEdgesWithoutAFiniteGuideAreTheBoxEdges) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    ProbeShape shape({nan, inf, -inf, 12.5f});
    const int32_t rect[4] = {0, 0, 300, 40};
    shape.rect().setRect(rect);
    const int32_t* text = shape.textRect();
    EXPECT_EQ(std::vector<int32_t>(text, text + 4), (std::vector<int32_t>{0, 0, 300, 13}));
}

// The lower bound, the value and the upper bound are passed in that order. `std::clamp` has
// undefined behaviour when the bounds are crossed, so it can't replace `pin`. NaN fails both
// comparisons and comes back unchanged.
TEST(GuideMath, PinDecidesByTheLowerBoundFirstUnlikeAClamp) {
    EXPECT_EQ(pin(10, 5, 0), 10.0f);  // bounds crossed: the lower one wins
    EXPECT_EQ(pin(0, 150000, 100000), 100000.0f);
    EXPECT_EQ(pin(0, -3, 100000), 0.0f);
    EXPECT_TRUE(std::isnan(pin(0, std::numeric_limits<float>::quiet_NaN(), 100000)));
    // Zero doesn't count as positive, so the last argument is chosen.
    EXPECT_EQ(ifPositive(0, 1, 2), 2.0f);
    // The x part comes first, the reverse of `std::atan2`. For x = 0 and y = 1 the angle is 90
    // degrees, or 90 * 60000 = 5400000.
    EXPECT_NEAR(at2(0, 1), 5400000.0f, 1.0f);
}

// The integer arguments are 18, 60, 306 and 45 degrees. Exact float equality is intended:
// computing the angle in float first could miss the last digit.
TEST(GuideMath, ConstantAnglesUseTheNearestFloatOfTheExactSineAndCosine) {
    EXPECT_EQ(cosA(1.0f, 1080000), 0.95105654f);
    EXPECT_EQ(sinA(1.0f, 3600000), 0.8660254f);
    EXPECT_EQ(sinA(1.0f, 18360000), -0.809017f);
    EXPECT_EQ(cosA(1.0f, 2700000), 0.70710677f);
    EXPECT_EQ(cosA(2.0f, 5400000.0f),
              2.0f * std::cos(5400000.0f * 6.2831855f / 21600000.0f));  // a guide angle
}

// `Coord` adds a half and then cuts toward zero, so negatives don't mirror positives: -75 + 0.5 =
// -74.5 gives -74. NaN becomes 0, and values out of range stop at the int32 limits.
TEST(GuideMath, CoordinatesAndAngles) {
    struct Case {
        float guide;
        int32_t expected;
    };
    for (const Case c : {Case{12.5f, 13}, Case{-1.7f, -1}, Case{-75.0f, -74}, Case{2.4999f, 2},
                         Case{std::numeric_limits<float>::quiet_NaN(), 0}, Case{1e30f, 2147483647},
                         Case{-std::numeric_limits<float>::infinity(), -2147483647 - 1}}) {
        EXPECT_EQ(Coord(c.guide).value, c.expected) << c.guide;
    }
    EXPECT_FALSE(Coord(std::numeric_limits<float>::infinity()).finite);
    EXPECT_EQ(Angle(5400000).radians, 1.5707964f);
    EXPECT_EQ(Angle(-10800000).radians, -3.1415927f);
    EXPECT_EQ(Angle(16200000).radians, 4.712389f);
    EXPECT_EQ(Angle(21600000).radians, 6.2831855f);
    EXPECT_EQ(Angle(2700000).radians, 2700000.0f * 6.2831855f / 21600000.0f);
    EXPECT_EQ(Angle(16200000.0f).radians, 16200000.0f * 6.2831855f / 21600000.0f);  // a guide: computed
}

// Each channel is (first * weight + second * (255 - weight)) / 256, cut to an integer. White with
// white gives 255 * 255 / 256 = 254, so blending equal colours still darkens them slightly.
TEST(ShapeBase, BlendColorKeepsTheWeightOverTwoHundredFiftySix) {
    EXPECT_EQ(SmartArtShape::blendColor(0x00FFFFFF, 0x00FFFFFF, 153), 0x00FEFEFEu);
    EXPECT_EQ(SmartArtShape::blendColor(0x00808080, 0, 205), 0x00666666u);
    EXPECT_EQ(SmartArtShape::blendColor(0x01000005, 0x00FFFFFF, 153),
              0x00656568u);  // palette index: low bytes
    // Weights 0 and 255 return one input untouched, including its top byte. The formula would have
    // turned 0xAB into 0xAA.
    EXPECT_EQ(SmartArtShape::blendColor(0x00123456, 0x00ABCDEF, 0), 0x00ABCDEFu);
    EXPECT_EQ(SmartArtShape::blendColor(0x01123456, 0x00ABCDEF, 255), 0x01123456u);
}

TEST(ShapeBase, ShadeBrushesFollowTheFillOfEachDraw) {
    // The cube: its front norm, then its side darkenLess and its top lightenLess. For 0x80 darkenLess
    // keeps 205/256 (0x66); lightenLess adds 50/256 of white (0x31) and gives 0x80 0x98.
    auto cube = sized(kCube, 200, 200);
    // Redraws the same cube after each change of fill, so a shade kept from the previous draw
    // would show up as a wrong colour. Calls without a brush are outlines and are left out.
    auto shadeColors = [&] {
        std::vector<uint32_t> colors;
        const std::vector<PointListCall> out = drawn(*cube);
        for (const auto& call : out) {
            if (call.brush) colors.push_back(call.brush->getColor());
        }
        return colors;
    };
    cube->ownStyle()->editBrush().setSolid(0x00000080, 0);
    EXPECT_EQ(shadeColors(), (std::vector<uint32_t>{0x80, 0x66, 0x313198}));
    cube->ownStyle()->editBrush().setSolid(0x00800000, 0);
    EXPECT_EQ(shadeColors(), (std::vector<uint32_t>{0x800000, 0x660000, 0x983131}));
}

TEST(ShapeBase, ShadesOfEachFillKind) {
    auto shape = sized(kTrapezoid, 10, 10);
    shape->ownStyle()->editBrush().setHatchOpaque(0x00808080, 0x00000000, 3, 0);
    kes::Brush hatch = shape->makeShadeBrush(0x00FFFFFF, 153);
    EXPECT_EQ(hatch.kind(), kes::BrushKind::Hatch);
    // Both hatch colours are blended while the style stays. For the foreground, (128 * 153 + 255 *
    // 102) / 256 = 178, which is 0xB2.
    EXPECT_EQ(hatch.getHatchForeColor(), 0x00B2B2B2u);
    EXPECT_EQ(hatch.getHatchBackColor(), 0x00656565u);
    EXPECT_EQ(hatch.getHatchStyle(), 3u);

    const kes::GradientStop stops[] = {{0, 0x000000FF, 0}, {100, 0x00FF0000, 0}};
    shape->ownStyle()->editBrush().setGradient(kes::Brush::GradientParams{}, stops);
    // A gradient keeps its stop colours, whatever shade colour and weight are passed.
    kes::Brush gradient = shape->makeShadeBrush(0, 153);
    EXPECT_EQ(gradient.kind(), kes::BrushKind::Gradient);
    EXPECT_EQ(gradient.getStopColor(0), 0x000000FFu);
    EXPECT_EQ(gradient.getStopColor(1), 0x00FF0000u);

    shape->ownStyle()->editBrush().setNone();
    // With no fill to blend, the shade colour itself becomes a solid brush and the weight is
    // stored as its colour flag.
    kes::Brush none = shape->makeShadeBrush(0, 205);
    EXPECT_EQ(none.kind(), kes::BrushKind::Solid);
    EXPECT_EQ(none.getColor(), 0u);
    EXPECT_EQ(none.colorFlag(), 205);
}

TEST(ShapeBase, PathSpacesScaleInSixtyFourBits) {
    // 21600 x 300000 does not fit in 32 bits.
    auto shape = sized(kDocument, 300000, 300000);
    const std::vector<PointListCall> out = drawn(*shape);
    const auto& figure = out[0].figures[0];
    EXPECT_EQ(figure[1].x, 300000);
    EXPECT_EQ(figure[2].x, 300000);
    // The product is 5196600000, so the expected value is widened before multiplying. The division
    // then gives 240583.
    EXPECT_EQ(figure[2].y, static_cast<int32_t>(int64_t{17322} * 300000 / 21600));
}

TEST(ShapeBase, RotationTurnsNodeUnitsAboutTheCentreBeforeTheOffset) {
    auto shape = sized(kProcess, 200, 100);
    shape->setRotation(900);  // a quarter turn clockwise on the page
    const std::vector<PointListCall> out = drawn(*shape, 1000, 2000);
    const auto& figure = out[0].figures[0];
    // The centre is (1100, 2050) after the offset. The corner (0, 0) lies (-100, -50) from it, and
    // a clockwise quarter turn makes that (50, -100), hence (1150, 1950).
    const POINT expected[] = {{1150, 1950}, {1150, 2150}, {1050, 2150}, {1050, 1950}};
    ASSERT_GE(figure.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(figure[static_cast<size_t>(i)].x, expected[i].x, 1) << i;
        EXPECT_NEAR(figure[static_cast<size_t>(i)].y, expected[i].y, 1) << i;
    }
}

// A zero extent leaves nothing to fit the turned box to, so a scale taken from it could be
// infinite or huge. The bound of 1000 catches that for a box at most 100 wide.
TEST(ShapeBase, FitRotationOfABoxWithoutExtentKeepsItsScale) {
    for (const int32_t w : {0, 100}) {
        auto shape = sized(kProcess, w, 0);
        shape->setFitRotation(900);
        const std::vector<PointListCall> out = drawn(*shape);
        for (const auto& call : out) {
            for (const auto& figure : call.figures) {
                for (const POINT& p : figure) {
                    EXPECT_LT(std::abs(p.x), 1000);
                    EXPECT_LT(std::abs(p.y), 1000);
                }
            }
        }
    }
}

TEST(ShapeBase, ANodeTransformReachesThePoints) {
    auto shape = sized(kProcess, 100, 100);
    shape->transformStack().pushTranslation(7, -3);
    const std::vector<PointListCall> out = drawn(*shape);
    EXPECT_TRUE(samePoints(out[0].figures[0], pts({{7, -3}, {107, -3}, {107, 97}, {7, 97}, {7, -3}})));
    // The translation is already in the coordinates. Passing it on as a transform too would apply
    // it twice.
    EXPECT_FALSE(out[0].hasTransform);
}

TEST(ShapeBase, WithoutADetailLevelAnArcThrows18BeforeAnythingIsSent) {
    auto shape = createPresetShape(771, nullptr);  // the ellipse: arcs only
    const int32_t rect[4] = {0, 0, 100, 50};
    shape->rect().setRect(rect);
    VectRecorder out;
    shape->layout(nullptr, nullptr);
    try {
        shape->draw(0, 0, &out, nullptr);
        // Reached only if `draw` returns normally. `layout` stays outside the try block, so the
        // missing detail level has to be reported by `draw`.
        FAIL() << "no exception";
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_CONNECTION);
    }
    EXPECT_TRUE(out.pointLists.empty());
}

}  // namespace
}  // namespace smartarttovect
