// Paths, clip paths and symbols: what they collect, how the last path is drawn and clipped with,
// and how misuse is refused.

#include <functional>
#include <vector>

#include "adapter_fixture.h"
#include "foundation/values/rect.h"
#include "support/error_code.h"
#include "vector/shape/styled_poly.h"

namespace figeng::testing {
namespace {

using figeng::testing::codeOf;
using kes::ERROR_CONNECTION;
using kes::ERROR_INVALID_STATE;

const POINT kTriangle[] = {{0, 0}, {5, 5}, {10, 0}};

class Brackets : public AdapterTest {
  protected:
    /// An open triangle (0,0) (10,10) (20,0) as the last path.
    void endOpenTriangle() {
        // No moveTo comes first, so the figure starts at the adapter's current position, which is
        // (0,0) in the tests that use this. Nothing returns to the first point, which leaves the
        // path open.
        adapter.beginPath();
        adapter.lineTo(10, 10, false, &pen, nullptr);
        adapter.lineTo(20, 0, false, &pen, nullptr);
        adapter.endPath();
    }
};

TEST_F(Brackets, AnOpenPathIsFilledWithoutOutlineAndThenOutlinedFigureByFigure) {
    endOpenTriangle();
    // An open path needs two calls. Filling covers the area up to the missing edge, so the polygon
    // goes out without a pen, and the outline follows as a polyline that leaves out the edge from
    // (20,0) back to (0,0).
    adapter.drawPath(0, 0, &pen, &brush, nullptr);
    EXPECT_EQ(lines(),
              "drawPolygon [(0,0) (10,10) (20,0)] - B\n"
              "drawPolyline [(0,0) (10,10) (20,0)] P\n");
}

TEST_F(Brackets, AClosedPathIsOneOutlinedFilledPolygon) {
    adapter.beginPath();
    adapter.lineTo(10, 10, false, &pen, nullptr);
    adapter.lineTo(20, 0, false, &pen, nullptr);
    // Closing appends the first point (0,0) again. That repeated point makes the path count as
    // closed, so one polygon call can carry both pen and brush.
    adapter.closeSubpath();
    adapter.endPath();
    adapter.drawPath(0, 0, &pen, &brush, nullptr);
    EXPECT_EQ(lines(), "drawPolygon [(0,0) (10,10) (20,0) (0,0)] P B\n");
}

TEST_F(Brackets, ThePathIsMovedAndMappedAndDrawnAsPenAndBrushAsk) {
    endOpenTriangle();
    // The offset is added to the path's points before the transform maps them: (0,0) becomes (1,2)
    // here and (101,12) in the next call. The kept path itself does not change, as the calls that
    // follow start from the same triangle.
    adapter.drawPath(1, 2, &pen, nullptr, nullptr);
    adapter.drawPath(1, 2, &pen, nullptr, &shift);
    // With neither pen nor brush there is nothing to draw, and the expected text has no line for
    // this call.
    adapter.drawPath(0, 0, nullptr, nullptr, &shift);
    adapter.drawPath(0, 0, nullptr, &brush, &shift);
    EXPECT_EQ(lines(),
              "drawPolyline [(1,2) (11,12) (21,2)] P\n"
              "drawPolyline [(101,12) (111,22) (121,12)] P\n"
              "drawPolygon [(100,10) (110,20) (120,10)] - B\n");
}

TEST_F(Brackets, NothingIsDrawnBeforeAPathHasEnded) {
    adapter.drawPath(0, 0, &pen, &brush, nullptr);
    adapter.beginPath();
    // The bracket is open but has collected nothing, and no earlier path exists, so this call
    // leaves no trace either.
    adapter.drawPath(0, 0, &pen, &brush, nullptr);
    EXPECT_EQ(lines(), "");
}

TEST_F(Brackets, APathOfSeveralFiguresFillsThemTogether) {
    adapter.beginPath();
    // Both rectangles become figures of four points in one path. The fill passes them in a single
    // call, so the sink sees them together, while the outlines go out one by one.
    adapter.rectangle(0, 0, 10, 10, &pen, nullptr, nullptr);
    adapter.rectangle(20, 0, 30, 10, &pen, nullptr, nullptr);
    adapter.endPath();
    adapter.drawPath(0, 0, &pen, &brush, nullptr);
    // A rectangle's figure does not repeat its first point, so the path counts as open.
    EXPECT_EQ(lines(),
              "drawPolyPolygon [(0,0) (10,0) (10,10) (0,10) (20,0) (30,0) (30,10) (20,10)] counts{4 4} - B\n"
              "drawPolyline [(0,0) (10,0) (10,10) (0,10)] P\n"
              "drawPolyline [(20,0) (30,0) (30,10) (20,10)] P\n");
}

TEST_F(Brackets, OpeningABracketAtTheSameDepthClearsTheLastPath) {
    endOpenTriangle();
    // The triangle is dropped when the bracket opens, not when the new path ends. The clip attempt
    // below, made while the bracket is still open, depends on this.
    adapter.beginPath();
    adapter.moveTo(50, 50);
    adapter.lineTo(60, 50, false, &pen, nullptr);
    // The triangle is gone: the reopened path shows its own two points so far.
    adapter.clipToPath(1, 1, nullptr);
    adapter.endPath();
    adapter.drawPath(0, 0, &pen, nullptr, nullptr);
    EXPECT_EQ(lines(), "drawPolyline [(50,50) (60,50)] P\n");
    // Clipping needs more than two points. The triangle's three would have been enough, so the
    // warning shows that they no longer count.
    EXPECT_EQ(log.entries, std::vector<std::string>{
                               "WARNING: No path is defined at call to VectToSimpleAdapter::clipToPath"});
}

TEST_F(Brackets, DrawingThePathIntoItsOwnReopenedBracketCopiesItFirst) {
    // Two closed figures that fill the buffer to its first capacity: appending a copy of them to
    // the same buffer makes it move while the copy is read.
    std::vector<POINT> points;
    // Each figure has 127 distinct points and then its first point again, 128 in all. The second
    // one is the same zigzag moved down by 100, so a mixed-up figure would show in the comparison.
    for (int32_t i = 0; i < 127; ++i) points.push_back(POINT{i, i % 2});
    points.push_back(points.front());
    for (int32_t i = 0; i < 127; ++i) points.push_back(POINT{i, 100 + i % 2});
    // The second figure starts at index 128, so this repeats its first point and closes it.
    points.push_back(points[128]);
    const int32_t counts[] = {128, 128};

    adapter.beginPath();
    adapter.polyPolygon(points, counts, &pen, &brush, nullptr);
    adapter.endPath();
    adapter.beginPath();
    adapter.polyPolygon(points, counts, &pen, &brush, nullptr);
    // The bracket is open, so the drawing is collected rather than sent to the sink. It reads the
    // two figures gathered so far and appends them to the same path, which then holds four figures
    // and 512 points.
    adapter.drawPath(0, 0, &pen, &brush, nullptr);
    adapter.endPath();
    // With the pen alone, each figure comes back as a polyline of its own, so four figures give
    // four recorded calls.
    adapter.drawPath(0, 0, &pen, nullptr, nullptr);

    ASSERT_EQ(sink.calls().size(), 4u);
    for (size_t figure = 0; figure < 4; ++figure) {
        // Figures 0 and 2 are compared with the first 128 points, and figures 1 and 3 with the
        // second 128. The appended copies must equal the originals point for point.
        const auto first = points.begin() + static_cast<std::ptrdiff_t>(128 * (figure % 2));
        EXPECT_EQ(describePoints(sink.call(figure).points), describePoints({first, first + 128})) << figure;
    }
}

TEST_F(Brackets, AClipPathRestoresTheClipFirstUnlessItKeepsIt) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        sink.clear();
        // The first two arguments turn up unchanged in the clip call. The transform given here
        // does not map what is drawn in the bracket: the rectangle passes none of its own, and its
        // corners arrive unshifted.
        adapter.beginClipPath(3, 2, keep, &shift);
        // Neither pen nor brush is needed, as a clip path uses the shape alone.
        adapter.rectangle(0, 0, 10, 10, nullptr, nullptr, nullptr);
        adapter.endClipPath();
        EXPECT_EQ(lines(),
                  std::string(keep ? "" : "resetClip\n") + "clipPolygon 3 2 [(0,0) (10,0) (10,10) (0,10)]\n");
    }
}

TEST_F(Brackets, InAPathPolygonsAndMappedRectanglesRunOnInTheOpenFigure) {
    // One polyline with nine points is expected: two from the line, four mapped corners and three
    // from the triangle. A rectangle without a transform would be a figure of its own, but a
    // mapped one is collected as a polygon, and in a path polygons continue the open figure.
    adapter.beginPath();
    adapter.lineTo(10, 0, false, &pen, nullptr);
    adapter.rectangle(0, 0, 5, 5, &pen, nullptr, &shift);
    adapter.polygon(kes::pointSpan(kTriangle, 3), &pen, nullptr, nullptr);
    adapter.endPath();
    adapter.drawPath(0, 0, &pen, nullptr, nullptr);
    EXPECT_EQ(lines(),
              "drawPolyline [(0,0) (10,0) (100,10) (105,10) (105,15) (100,15) (0,0) (5,5) (10,0)] P\n");
}

TEST_F(Brackets, EndingAClipPathAsAPathKeepsItWithoutClipping) {
    adapter.beginClipPath(1, 1, false, nullptr);
    adapter.lineTo(10, 10, false, &pen, nullptr);
    // Ending the bracket this way sends neither resetClip nor a clip polygon, although the bracket
    // was opened without keeping the clip. The points become the last path and can be drawn.
    adapter.endPath();
    adapter.drawPath(0, 0, &pen, nullptr, nullptr);
    EXPECT_EQ(lines(), "drawPolyline [(0,0) (10,10)] P\n");
}

TEST_F(Brackets, ClippingToThePathMapsItAndNeedsMoreThanTwoPoints) {
    adapter.beginPath();
    // A single line leaves two points, one short of what clipping needs, so clipToPath warns and
    // sends nothing. The path survives that and is still drawn by the next call.
    adapter.line(0, 0, 10, 0, &pen, nullptr);
    adapter.endPath();
    adapter.clipToPath(1, 2, nullptr);
    adapter.drawPath(0, 0, &pen, nullptr, nullptr);
    EXPECT_EQ(log.entries, std::vector<std::string>{
                               "WARNING: No path is defined at call to VectToSimpleAdapter::clipToPath"});
    EXPECT_EQ(lines(), "drawPolyline [(0,0) (10,0)] P\n");

    sink.clear();
    endOpenTriangle();
    // The last path is mapped on its way to the clip. One figure gives clipPolygon, and the two
    // rectangles below give clipPolyPolygon with a count for each.
    adapter.clipToPath(4, 1, &shift);
    adapter.beginPath();
    adapter.rectangle(0, 0, 1, 1, nullptr, nullptr, nullptr);
    adapter.rectangle(5, 5, 6, 6, nullptr, nullptr, nullptr);
    adapter.endPath();
    adapter.clipToPath(2, 2, nullptr);
    EXPECT_EQ(lines(),
              "clipPolygon 4 1 [(100,10) (110,20) (120,10)]\n"
              "clipPolyPolygon 2 2 [(0,0) (1,0) (1,1) (0,1) (5,5) (6,5) (6,6) (5,6)] counts{4 4}\n");
}

TEST_F(Brackets, ASymbolCollectsApartFromThePathAroundIt) {
    // The id is read twice, when the symbol begins and when it ends. Changing it in between gives
    // the two different numbers in the expected text, 0x10 as 16 and 0x20 as 32.
    info.currentItemId = 0x10;
    adapter.beginPath();
    adapter.line(0, 0, 10, 0, &pen, nullptr);
    adapter.beginSymbol(0, 0, 5, 5, &pen, &brush);
    // In a symbol every polygon and filled shape is a figure of its own.
    adapter.polygon(kes::pointSpan(kTriangle, 3), &pen, &brush, nullptr);
    // The same polygon twice gives counts{3 3}. In a path the six points would have run on in one
    // figure.
    adapter.polygon(kes::pointSpan(kTriangle, 3), &pen, &brush, nullptr);
    info.currentItemId = 0x20;
    adapter.endSymbol(nullptr, nullptr);
    // This line starts at the last point of the path's figure, so it continues that figure. The
    // result has three points and no break, which shows that the symbol in between left the outer
    // path's state alone.
    adapter.line(10, 0, 10, 10, &pen, nullptr);
    adapter.endPath();
    adapter.drawPath(0, 0, &pen, nullptr, nullptr);
    EXPECT_EQ(lines(),
              "defineSymbol 16 32 [(0,0) (5,5) (10,0) (0,0) (5,5) (10,0)] counts{3 3}\n"
              "drawPolyline [(0,0) (10,0) (10,10)] P\n");
    // The recorder files its symbols under their begin id, here 0x10.
    const kes::Symbol& kept = *sink.symbols().at(0x10);
    EXPECT_EQ(kept.symbolBounds().right, 5);
    ASSERT_GE(kept.partCount(), 1);
    EXPECT_EQ(*kept.getPartBrush(0), brush);
}

TEST_F(Brackets, AddingAFinishedSymbolAnswersTheSinksCopy) {
    kes::Symbol symbol;
    symbol.setBeginItemId(3);
    symbol.addPoint(1, 1, false);
    // The answer points to the symbol that the sink keeps, not to the local one, so it does not
    // depend on the caller's object staying alive. A null symbol is answered with null.
    kes::Symbol* kept = adapter.addSymbol(&symbol);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept, sink.symbols().at(3).get());
    EXPECT_NE(kept, &symbol);
    EXPECT_EQ(adapter.addSymbol(nullptr), nullptr);
}

// One row of the misuse table: open brings the adapter into a state, misuse must throw the given
// code, and close must then succeed as if the bad call had never been made.
struct Misuse {
    const char* name;
    std::function<void(kes::KSVect&)> open;
    std::function<void(kes::KSVect&)> misuse;
    kes::ErrorCode code;
    std::function<void(kes::KSVect&)> close;
};

TEST_F(Brackets, MisusedBracketsRaiseTheirCodesAndTheNextCallWorks) {
    const auto none = [](kes::KSVect&) {};
    const auto path = [](kes::KSVect& v) { v.beginPath(); };
    const auto clip = [](kes::KSVect& v) { v.beginClipPath(1, 1, true, nullptr); };
    const auto symbol = [](kes::KSVect& v) { v.beginSymbol(0, 0, 1, 1, nullptr, nullptr); };
    const auto endPath = [](kes::KSVect& v) { v.endPath(); };
    const auto endSymbol = [](kes::KSVect& v) { v.endSymbol(nullptr, nullptr); };
    const auto border = [](kes::KSVect& v) { v.border(0, 0, 1, 1, nullptr, nullptr); };
    const Misuse cases[] = {
        {"endFigure without a bracket", none, [](kes::KSVect& v) { v.endFigure(); }, ERROR_CONNECTION, none},
        {"closeFigure without a bracket", none, [](kes::KSVect& v) { v.closeFigure(); }, ERROR_CONNECTION,
         none},
        {"setPathPen without a bracket", none, [](kes::KSVect& v) { v.setPathPen(nullptr); },
         ERROR_CONNECTION, none},
        {"endClipPath without a bracket", none, [](kes::KSVect& v) { v.endClipPath(); }, ERROR_CONNECTION,
         none},
        {"endSymbol without a bracket", none, endSymbol, ERROR_CONNECTION, none},
        {"endSymbol on a path", path, endSymbol, ERROR_CONNECTION, endPath},
        {"endPath on a symbol", symbol, endPath, ERROR_CONNECTION, endSymbol},
        {"endClipPath on a symbol", symbol, [](kes::KSVect& v) { v.endClipPath(); }, ERROR_CONNECTION,
         endSymbol},
        {"border in a path", path, border, ERROR_INVALID_STATE, endPath},
        {"border in a clip path", clip, border, ERROR_INVALID_STATE, [](kes::KSVect& v) { v.endClipPath(); }},
        {"border in a symbol", symbol, border, ERROR_INVALID_STATE, endSymbol},
    };
    for (const Misuse& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts without brackets, whatever the row before has left behind.
        adapter.reset();
        c.open(adapter);
        try {
            c.misuse(adapter);
            // Reached only if the misuse did not throw. The failure is recorded and the row goes
            // on, so one quiet case does not hide the others.
            ADD_FAILURE() << "no exception";
        } catch (const kes::Exception& e) {
            // The code alone: no text and no place of origin.
            EXPECT_EQ(e.getCode(), c.code);
            EXPECT_TRUE(e.getSourceFile().isEmpty());
            EXPECT_EQ(e.getCause(), nullptr);
        }
        // The bracket is still open as it was, and closes as usual.
        c.close(adapter);
        // Closing a symbol or clip path sends its own calls to the sink, and they are not what is
        // tested here. The line below must then arrive as a drawLine, since a bracket that was
        // still open would have collected it.
        sink.clear();
        adapter.line(1, 2, 3, 4, &pen, nullptr);
        EXPECT_EQ(lines(), "drawLine 1 2 3 4 P\n");
    }
    // These misuses report through exceptions alone, so the log stays empty. Ending a path that is
    // not open does it the other way round, as the next test shows.
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(Brackets, EndingAPathThatIsNotOpenOnlyWarns) {
    // Unlike endClipPath or endSymbol without a bracket, this does not throw, and drawing
    // continues normally.
    adapter.endPath();
    adapter.line(1, 2, 3, 4, &pen, nullptr);
    EXPECT_EQ(log.entries, std::vector<std::string>{"WARNING: endPath: Not currently in a path"});
    EXPECT_EQ(lines(), "drawLine 1 2 3 4 P\n");
}

TEST_F(Brackets, MovesEndFiguresButAMoveOntoTheLastPointStillMovesThePosition) {
    adapter.beginPath();
    adapter.lineTo(10, 0, false, &pen, nullptr);
    adapter.moveTo(10, 0);  // onto the last point: the figure runs on
    adapter.lineTo(20, 0, false, &pen, nullptr);
    adapter.lineTo(20, 10, false, &pen, nullptr);
    adapter.closeSubpath();  // the figure ends at (0, 0), the position stays at (20, 10)
    // The figure already ends at (0,0), yet the position is still (20,10). If the move were
    // ignored because it hits the last point, the next line would start at (20,10) instead of
    // (0,0).
    adapter.moveTo(0, 0);
    adapter.lineTo(5, 5, false, &pen, nullptr);
    // Relative to the end of the last line: (5,5) + (10,0) gives (15,5), where the third figure
    // starts.
    adapter.moveToRelative(10, 0);
    adapter.lineTo(30, 30, false, &pen, nullptr);
    adapter.endPath();
    adapter.drawPath(0, 0, &pen, nullptr, nullptr);
    EXPECT_EQ(lines(),
              "drawPolyline [(0,0) (10,0) (20,0) (20,10) (0,0)] P\n"
              "drawPolyline [(0,0) (5,5)] P\n"
              "drawPolyline [(15,5) (30,30)] P\n");
    POINT position{};
    // The position follows the last lineTo to (30,30). Drawing the path does not change it.
    EXPECT_EQ(adapter.getPosition(position).x, 30);
}

TEST_F(Brackets, FigureOperationsEndTheInnermostBracketsFigure) {
    adapter.beginPath();
    adapter.endSubpath();  // nothing open yet: harmless
    adapter.lineTo(10, 0, false, &pen, nullptr);
    // Ending a figure leaves the position where it was, so the next figure starts at (10,0).
    // closeFigure then appends that point again to close it.
    adapter.endFigure();
    adapter.lineTo(10, 10, false, &pen, nullptr);
    adapter.closeFigure();
    adapter.endPath();
    // No bracket is open any more, and both calls do nothing: no exception, and the last path
    // stays as it was. endFigure and closeFigure would throw here.
    adapter.endSubpath();
    adapter.closeSubpath();
    adapter.drawPath(0, 0, &pen, nullptr, nullptr);
    EXPECT_EQ(lines(),
              "drawPolyline [(0,0) (10,0)] P\n"
              "drawPolyline [(10,0) (10,10) (10,0)] P\n");
}

TEST_F(Brackets, AResetForgetsBracketsTheLastPathAndThePosition) {
    endOpenTriangle();
    // The symbol is left open on purpose, so that the reset has a bracket to discard besides the
    // path and the position.
    adapter.beginSymbol(0, 0, 1, 1, nullptr, nullptr);
    adapter.moveTo(5, 5);
    adapter.reset();
    // Starting from (1,1) shows that the zeros below were written by getPosition and were not
    // there before.
    POINT position{1, 1};
    adapter.getPosition(position);
    EXPECT_EQ(position.x, 0);
    EXPECT_EQ(position.y, 0);
    adapter.drawPath(0, 0, &pen, &brush, nullptr);
    // The line reaches the sink directly, so the symbol's bracket is gone. The error from
    // endSymbol at the end confirms it.
    adapter.line(0, 0, 1, 1, &pen, nullptr);
    EXPECT_EQ(lines(), "drawLine 0 0 1 1 P\n");
    EXPECT_EQ(codeOf([&] { adapter.endSymbol(nullptr, nullptr); }), ERROR_CONNECTION);
}

}  // namespace
}  // namespace figeng::testing
