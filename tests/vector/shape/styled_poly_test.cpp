/*
 * Checks how a point buffer splits its points into parts when the pen or brush changes, and how a
 * symbol that takes the same calls replays those parts into a recording sink. A part begins at the
 * point count reached when a style is set, so the order of style calls, added points and ended
 * figures decides every expected index. The first tests read the part records directly. The
 * drawing tests share a fixture with one symbol, one recorder and two pens, and judge the result
 * by the size and position of the recorded runs.
 */
#include "vector/shape/styled_poly.h"

#include <gtest/gtest.h>

#include "foundation/error/exception.h"
#include "support/recorders/simple_vect_recorder.h"
#include "vector/shape/shape_testing.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"
#include "vector/transform/transform_stack.h"

namespace kes {
namespace {

using testing::Points;
using testing::pointsOf;

void addSquare(VPoly& poly, int32_t x) { poly.addRect(x, 0, x + 1, 1); }

// The two pens have different addresses but equal values, so the comparison must be by value. The
// second part starts at point 4, after the four corners of the first square, and points to the
// stored pen at index 0.
TEST(StyledPolyTest, EqualConsecutivePensShareOneCopy) {
    StyledPoly poly;
    const Pen red(0x0000FF, 0);
    const Pen sameRed(0x0000FF, 0);
    poly.usePen(&red);
    addSquare(poly, 0);
    poly.usePen(&sameRed);
    addSquare(poly, 5);
    ASSERT_EQ(poly.partCount(), 2);
    EXPECT_EQ(poly.storedPenCount(), 1);
    EXPECT_EQ(poly.part(1).penIndex, 0);
    EXPECT_EQ(poly.part(1).firstPoint, 4);
}

TEST(StyledPolyTest, StylesChangedWithoutPointsBetweenStayInOnePart) {
    StyledPoly poly;
    const Pen red(0x0000FF, 0);
    const Pen blue(0xFF0000, 0);
    const Brush green(0x00FF00, 0);
    poly.usePen(&red);
    // No point was added since the red pen, so this restyles part 0 in place. Blue replaces red
    // there, but the stored copy of red is not removed.
    poly.usePen(&blue);
    poly.useBrush(&green);
    ASSERT_EQ(poly.partCount(), 1);
    EXPECT_TRUE(*poly.getPartPen(0) == blue);
    EXPECT_TRUE(*poly.getPartBrush(0) == green);
    EXPECT_EQ(poly.storedPenCount(), 2);  // both copies stay until reset

    addSquare(poly, 0);
    poly.usePen(nullptr);  // the brush is inherited by the new part
    EXPECT_EQ(poly.getPartPen(1), nullptr);
    EXPECT_TRUE(*poly.getPartBrush(1) == green);
    // A default brush counts as no brush: the part then answers null, just as it does after a null
    // pen.
    Brush none;
    poly.useBrush(&none);
    EXPECT_EQ(poly.getPartBrush(1), nullptr);
    EXPECT_EQ(poly.getStartPen(), nullptr);

    // Parts 0 and 1 exist by now, so 2 is the first index out of range.
    EXPECT_THROW(poly.getPartPen(2), Exception);
    poly.reset();
    EXPECT_EQ(poly.partCount(), 0);
    EXPECT_EQ(poly.storedPenCount(), 0);
    EXPECT_EQ(poly.pointCount(), 0);
}

TEST(StyledPolyTest, CopiesOwnTheirPensAndClonesArePlainBuffers) {
    StyledPoly poly;
    const Pen red(0x0000FF, 0);
    poly.usePen(&red);
    addSquare(poly, 0);
    const StyledPoly copy(poly);
    // A copy must hold its own pen object, equal in value but at another address, so that it
    // doesn't depend on the source staying alive.
    EXPECT_NE(copy.getPartPen(0), poly.getPartPen(0));
    EXPECT_TRUE(*copy.getPartPen(0) == red);
    EXPECT_EQ(pointsOf(copy), pointsOf(poly));
    const auto clone = poly.clone();
    // Cloning keeps the points but yields a type without parts, so pens and brushes are lost. Use
    // the copy constructor where styles must survive.
    EXPECT_EQ(dynamic_cast<const StyledPoly*>(clone.get()), nullptr);
}

class SymbolDrawingTest : public ::testing::Test {
  protected:
    // One figure of 8 points.
    void addOctagon() {
        for (int i = 0; i < 8; ++i) symbol.addPoint(i, i % 2, false);
        symbol.endFigure(false);
    }
    // Gives one entry per recorded call, zeros included, so that empty runs show up in the
    // expectations.
    std::vector<size_t> drawnSizes() const {
        std::vector<size_t> sizes;
        for (const auto& call : sink.calls()) sizes.push_back(call.points.size());
        return sizes;
    }
    Symbol symbol;
    figeng::testing::SimpleVectRecorder sink;
    const Pen red{0x0000FF, 0};
    const Pen blue{0xFF0000, 0};
};

TEST_F(SymbolDrawingTest, AFigureSpanningPartsIsDrawnOncePerPart) {
    symbol.usePen(&red);
    for (int i = 0; i < 4; ++i) symbol.addPoint(i, 0, false);
    symbol.usePen(&blue);
    for (int i = 4; i < 8; ++i) symbol.addPoint(i, 0, false);
    symbol.endFigure(false);
    symbol.drawAt(100, 10, nullptr, sink);
    ASSERT_EQ(drawnSizes(), (std::vector<size_t>{4, 4}));
    // The second part begins at point 4, stored as (4, 0); adding the offset (100, 10) gives (104,
    // 10).
    EXPECT_EQ(sink.calls()[1].points.front().x, 104);
    EXPECT_EQ(sink.calls()[1].points.front().y, 10);
    EXPECT_TRUE(*sink.calls()[0].pen == red);
    EXPECT_TRUE(*sink.calls()[1].pen == blue);
}

TEST_F(SymbolDrawingTest, APartEndingWithItsFigureGivesTheNextFigureAnEmptyRunFirst) {
    symbol.usePen(&red);
    addSquare(symbol, 0);
    symbol.usePen(&blue);
    addSquare(symbol, 5);
    symbol.drawAt(0, 0, nullptr, sink);
    // The first part and the first figure both end at point 4. The second figure therefore starts
    // with zero points left for the old part and only then moves on to the blue one. A sink has to
    // accept a call without points.
    EXPECT_EQ(drawnSizes(), (std::vector<size_t>{4, 0, 4}));
}

TEST_F(SymbolDrawingTest, PointsBeforeTheFirstPartAreNotDrawn) {
    // No style has been set yet, so these four points belong to no part.
    addSquare(symbol, 0);
    symbol.drawAt(0, 0, nullptr, sink);
    EXPECT_TRUE(sink.calls().empty());

    symbol.usePen(&red);  // begins where the first figure ends: an empty run, then the part
    addSquare(symbol, 5);
    // The recorder keeps its calls from one draw to the next; the earlier draw recorded none, so
    // the sizes below come from this draw alone.
    symbol.drawAt(0, 0, nullptr, sink);
    ASSERT_EQ(drawnSizes(), (std::vector<size_t>{0, 4}));
    EXPECT_EQ(sink.calls()[1].points.front().x, 5);
}

TEST_F(SymbolDrawingTest, APartLeftBehindByADroppedFigureSendsNoNegativeRun) {
    addSquare(symbol, 0);
    symbol.addPoint(9, 9, false);
    symbol.usePen(&red);      // the part begins at point 5
    symbol.endFigure(false);  // drops the one-point figure: the points end at 4
    // This square takes points 4 to 7 while the part still begins at 5. Its first corner (5, 0) is
    // left out, and three points starting at (6, 0) are drawn.
    addSquare(symbol, 5);
    symbol.drawAt(0, 0, nullptr, sink);
    ASSERT_EQ(drawnSizes(), (std::vector<size_t>{3}));
    EXPECT_EQ(sink.calls()[0].points.front().x, 6);
}

TEST_F(SymbolDrawingTest, ATransformActsBeforeTheOffset) {
    symbol.usePen(&red);
    addSquare(symbol, 1);
    TransformStack xf;
    xf.pushScale(POINT{0, 0}, 10.0f, 10.0f);
    symbol.drawAt(3, 4, &xf, sink);
    ASSERT_EQ(sink.calls().size(), 1u);
    // The corner (1, 0) is scaled to (10, 0) and then moved to (13, 4). With the offset applied
    // first it would land on (40, 40).
    EXPECT_EQ(pointsOf(sink.calls()[0].points), (Points{{13, 4}, {23, 4}, {23, 14}, {13, 14}}));
}

TEST_F(SymbolDrawingTest, ResetForgetsItemsAndBounds) {
    symbol.setBeginItemId(7);
    symbol.setEndItemId(9);
    symbol.setBounds(1, 2, 3, 4);
    const Symbol copy(symbol);
    EXPECT_EQ(copy.beginItemId(), 7u);
    EXPECT_EQ(copy.symbolBounds().bottom, 4);
    symbol.reset();
    EXPECT_EQ(symbol.beginItemId(), ItemId::none);
    EXPECT_EQ(symbol.endItemId(), ItemId::none);
    EXPECT_EQ(symbol.symbolBounds().right, 0);
}

}  // namespace
}  // namespace kes
