// Lists, curves and transforms that the adapter must take apart safely: short chains, negative
// and overflowing counts, straight arcs, a missing sink and transforms of unusual scale.

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "adapter_fixture.h"
#include "foundation/math/angles.h"
#include "foundation/values/rect.h"
#include "vector/shape/varc.h"

namespace figeng::testing {
namespace {

using vecttosimple::VectToSimpleAdapter;

// Adds nothing to the shared fixture except a suite name. Each test gets a fresh fixture object,
// so a moved position, an open bracket or a removed sink cannot carry over into the next test.
class InputGuards : public AdapterTest {};

// Taken as one cubic, this runs from (0,0) to (100,0) with the middle two as control points. Many
// tests pass a shorter or negative count over this same array, so the count decides the length of
// the list, not the array.
const POINT kFour[] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};

// Each chain is too short for one curve. The "To" forms count the current position as their first
// point, so two points make three of the four that a cubic needs, and one point makes two of the
// three that a quadratic needs. The count of -4 is handled as one more short chain.
TEST_F(InputGuards, ShortBezierChainsWarnAndLeaveThePosition) {
    adapter.moveTo(7, 8);
    adapter.polyBezier(kes::pointSpan(kFour, 3), &pen, nullptr);
    adapter.polyBezierTo(kes::pointSpan(kFour, 2), &pen, nullptr);
    adapter.polyBezierPolygon(kes::pointSpan(kFour, 3), &pen, &brush, &shift);
    adapter.polyQuadBezier(kes::pointSpan(kFour, 2), &pen, nullptr);
    adapter.polyQuadBezierTo(kes::pointSpan(kFour, 1), &pen, nullptr);
    adapter.polyQuadBezierPolygon(kes::pointSpan(kFour, -4), &pen, &brush, nullptr);
    const std::string cubic = "WARNING: Cubic bezier must have at least 4 points";
    const std::string quad = "WARNING: Quad bezier must have at least 3 points";
    // One warning per call, in call order: three cubic chains, then three quadratic ones.
    EXPECT_EQ(log.entries, (std::vector<std::string>{cubic, cubic, cubic, quad, quad, quad}));
    // A chain that is too short is dropped whole. It does not reach the sink as an empty shape, as
    // a polyline with a negative count does.
    EXPECT_EQ(lines(), "");
    POINT position{};
    adapter.getPosition(position);
    EXPECT_EQ(position.x, 7);
    EXPECT_EQ(position.y, 8);

    // Enough points draw, and the position moves to the last one.
    adapter.polyBezierTo(kes::pointSpan(kFour, 3), &pen, nullptr);
    // Three points plus the position (7,8) make exactly one cubic, which ends at the third point,
    // (100,100).
    adapter.getPosition(position);
    EXPECT_EQ(position.x, 100);
    EXPECT_EQ(position.y, 100);
    // Asserted, not just expected, because the next lines index the first recorded call.
    ASSERT_EQ(sink.operations(), std::vector<std::string>{"drawPolyline"});
    EXPECT_EQ(sink.call(0).points.front().x, 7);
    EXPECT_EQ(sink.call(0).points.back().y, 100);
}

// A cubic chain uses 1 + 3n points. Five points give n = 1 and leave one over, which must neither
// draw nor shift the end of the curve.
TEST_F(InputGuards, PointsAfterTheLastWholeCurveAreIgnored) {
    adapter.detail().setLevel(25);
    const POINT five[] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {500, 500}};
    adapter.polyBezier(kes::pointSpan(five, 5), &pen, nullptr);
    ASSERT_EQ(sink.calls().size(), 1u);
    // The four points of the curve have x between 0 and 100 and a Bezier curve stays within the
    // hull of its points, so a larger x could only come from the unused (500,500).
    for (const POINT& p : sink.call(0).points) EXPECT_LE(p.x, 100);
    EXPECT_EQ(sink.call(0).points.back().x, 100);
    EXPECT_EQ(sink.call(0).points.back().y, 0);
}

// Unlike a short curve chain, a list with a negative count still reaches the sink as an empty
// shape, so the number of output calls matches the number of input calls.
TEST_F(InputGuards, NegativeCountsAreEmptyListsAndLeaveThePosition) {
    adapter.moveTo(3, 4);
    adapter.polyline(kes::pointSpan(kFour, -1), &pen, nullptr);
    adapter.polygon(kes::pointSpan(kFour, -1), &pen, &brush, &shift);
    adapter.polylineTo(kes::pointSpan(kFour, -5), false, &pen, nullptr);
    adapter.clipPolygon(kes::pointSpan(kFour, -2), 1, 1, nullptr);
    // The -2 is taken as 0 and not subtracted: the total is 3, not 1, so three of the four points
    // are passed on with counts {3 0}.
    const int32_t counts[] = {3, -2};
    adapter.polyPolygon(kFour, counts, &pen, &brush, nullptr);
    // Here the number of counts is itself negative, which empties the count list and with it the
    // points.
    adapter.polyPolygon(kFour, kes::countedSpan(counts, -1), &pen, &brush, &shift);
    // The polylineTo line holds one point although its list was empty, because the current
    // position (3,4) is put in front of whatever is given.
    EXPECT_EQ(lines(),
              "drawPolyline [] P\n"
              "drawPolygon [] P B\n"
              "drawPolyline [(3,4)] P\n"
              "clipPolygon 1 1 []\n"
              "drawPolyPolygon [(0,0) (0,100) (100,100)] counts{3 0} P B\n"
              "drawPolyPolygon [] counts{} P B\n");
    POINT position{};
    adapter.getPosition(position);
    EXPECT_EQ(position.x, 3);
    EXPECT_EQ(position.y, 4);
}

// The counts add up to 2 * 2147483647 + 2 = 4294967296, which is 2^32 and wraps to 0 in 32 bits. A
// sum kept in 32 bits would therefore look small enough for the four points given.
TEST_F(InputGuards, PolygonCountsThatOverflowTogetherDrawNothing) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    const int32_t counts[] = {max, max, 2};
    adapter.polyPolygon(kFour, counts, &pen, &brush, &shift);
    adapter.clipPolyPolygon(kFour, counts, 1, 1, &shift);
    // The same counts inside a bracket take the recording route, where the polygon is added to the
    // path and not sent to the sink.
    adapter.beginPath();
    adapter.polyPolygon(kFour, counts, &pen, &brush, nullptr);
    adapter.endPath();
    adapter.drawPath(0, 0, &pen, &brush, nullptr);
    // Only the two calls outside the bracket show up. The path stayed empty, so drawPath sent
    // nothing.
    EXPECT_EQ(lines(),
              "drawPolyPolygon [] counts{} P B\n"
              "clipPolyPolygon 1 1 [] counts{}\n");
}

// Each count fits the four points by itself, but together they need six. The whole shape is
// emptied, points and counts alike; the first triangle is not kept.
TEST_F(InputGuards, PolygonCountsThatTakeMorePointsThanGivenDrawNothing) {
    const int32_t counts[] = {3, 3};
    adapter.polyPolygon(kFour, counts, &pen, &brush, nullptr);
    adapter.clipPolyPolygon(kFour, counts, 1, 1, &shift);
    EXPECT_EQ(lines(),
              "drawPolyPolygon [] counts{} P B\n"
              "clipPolyPolygon 1 1 [] counts{}\n");
}

// The middle point (5,5) lies on the line from (0,0) to (10,10), so no circle passes through the
// three points. Without a transform the result is a plain line; with one, the mapped ends go out
// as a polyline of two points.
TEST_F(InputGuards, AStraightArcIsDrawnAsItsSegment) {
    const kes::VArc straight(POINT{0, 0}, POINT{5, 5}, POINT{10, 10}, 0.0f, false, false);
    adapter.arc(straight, &pen, nullptr);
    adapter.arc(straight, &pen, &shift);
    EXPECT_EQ(lines(),
              "drawLine 0 0 10 10 P\n"
              "drawPolyline [(100,10) (110,20)] P\n");
}

// Calls one method from each of several groups (shapes, hotspots, symbols, clip paths, text) with
// no sink set. Most of the test is simply that the calls return.
TEST_F(InputGuards, WithoutASinkNothingIsDrawnAndNothingBreaks) {
    adapter.setSink(nullptr);
    adapter.line(0, 0, 1, 1, &pen, &shift);
    adapter.circle(0, 0, 10, &pen, &brush, nullptr);
    adapter.tooltipHotspotRect(0, 0, 1, 1, u"x", nullptr);
    adapter.beginSymbol(0, 0, 1, 1, &pen, &brush);
    adapter.endSymbol(nullptr, nullptr);
    adapter.beginClipPath(1, 1, false, nullptr);
    adapter.endClipPath();
    kes::Symbol symbol;
    // With no sink to register the symbol, the caller gets null and must be ready for it.
    EXPECT_EQ(adapter.addSymbol(&symbol), nullptr);
    adapter.textLabel(0, 0, false, 0x10001, 1, 0, 0, nullptr, nullptr);
    // The fixture's recorder still exists but is detached, so a count of zero shows that no call
    // reached it by another way.
    EXPECT_EQ(sink.callCount(), 0);
}

TEST_F(InputGuards, CoordinatesAtTheLimitsSaturate) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    const int32_t min = std::numeric_limits<int32_t>::min();
    adapter.moveTo(max, min);
    // Runs from the position to the same point. With no transform the integers pass through
    // exactly, which is why the expected line shows both limits unrounded.
    adapter.lineTo(max, min, true, &pen, nullptr);
    adapter.rectangle(min, min, max, max, &pen, &brush, &shift);
    adapter.circle(0, 0, max, &pen, &brush, &shift);
    adapter.ellipse(max, max, max, max, &pen, &brush, &shift);
    // One call each for the line, rectangle, circle and ellipse; moveTo draws nothing. The circle
    // and ellipse are checked only for ending in a single call, not for their points.
    ASSERT_EQ(sink.calls().size(), 4u);
    EXPECT_EQ(sink.call(0).line,
              "drawLine 2147483647 -2147483648 2147483647 -2147483648 " + describePen(&pen));
    // Mapped in single precision, whose steps are 128 just above -2^31 and 256 above 2^31:
    // -2^31 + 100 rounds to -2^31 + 128, -2^31 + 10 to -2^31, and 2^31 - 1 + 100 saturates.
    EXPECT_EQ(describePoints(sink.call(1).points),
              "(-2147483520,-2147483648) (2147483647,-2147483648) (2147483647,2147483647) "
              "(-2147483520,2147483647)");
}

// Runs each arc four times, with and without a transform and inside and outside a bracket, since
// these take different routes through the adapter. What gets drawn is left open; what counts is
// that each call returns or throws the library's own exception.
TEST_F(InputGuards, DegenerateAndHugeArcsEndPromptly) {
    // Finite, but far beyond what a 32-bit coordinate can hold. NaN is the other hard case: every
    // ordered comparison with it is false, so a loop or range check that relies on one can go
    // either way.
    const float huge = 1.0e30f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const kes::TransformedObject* transforms[] = {nullptr, &shift};
    for (const kes::TransformedObject* xf : transforms) {
        for (const bool inPath : {false, true}) {
            SCOPED_TRACE(std::string(xf == nullptr ? "plain" : "transformed") + (inPath ? " in a path" : ""));
            if (inPath) adapter.beginPath();
            // Each may refuse an arc it cannot derive; none may run on or touch memory it does not own.
            const auto attempt = [](auto&& draw) {
                // Only kes::Exception is accepted as a refusal. Any other exception escapes and
                // fails the test.
                try {
                    draw();
                } catch (const kes::Exception&) {
                }
            };
            attempt([&] { adapter.centredArcTo(0, 0, huge, false, &pen, xf); });
            attempt([&] { adapter.centredArcTo(0, 0, nan, true, &pen, xf); });
            attempt([&] { adapter.ellipticalArcTo(0, 0, 0.0f, huge, &pen, xf); });
            attempt([&] {
                adapter.ellipticalArcTo(std::numeric_limits<int32_t>::max(), 1, nan, huge, &pen, xf);
            });
            attempt([&] { adapter.arcThrough(0, 0, 0, 0, false, &pen, xf); });
            // The arc is built inside the lambda, so an exception from its constructor counts as a
            // refusal too.
            attempt([&] {
                adapter.pie(kes::VArc(0, 0, 0, 0, 0.0f, huge, 0.0f, false, false), &pen, &brush, xf);
            });
            attempt(
                [&] { adapter.chord(kes::VArc(5, 5, 5, 5, nan, nan, nan, false, false), &pen, &brush, xf); });
            attempt([&] { adapter.roundRectangle(0, 0, 100, 100, 0, 0, &pen, &brush, xf); });
            // Closes the bracket before the next pass. If one stayed open, the line after the
            // loops would be recorded into a path and not drawn.
            if (inPath) adapter.endPath();
        }
    }
    // An ordinary line must still come out after all the odd input. Only the last call is
    // examined, because the number of earlier ones depends on which arcs were refused.
    adapter.line(0, 0, 1, 1, &pen, nullptr);
    EXPECT_EQ(sink.calls().back().operation, "drawLine");
}

// Two points and a negative count are refused, and the exception passes through the adapter to the
// caller. Three points are enough.
TEST_F(InputGuards, HotspotsOverTooFewPointsAreRefusedByTheSink) {
    EXPECT_THROW(adapter.tooltipHotspot(kes::pointSpan(kFour, 2), u"x", nullptr), kes::Exception);
    EXPECT_THROW(adapter.borderHotspot(kes::pointSpan(kFour, -3), &pen, &shift), kes::Exception);
    adapter.markerHotspot(kes::pointSpan(kFour, 3), 1, 2, 3, 4, nullptr);
    // Only the marker was recorded, so the refused hotspots left no entry behind.
    EXPECT_EQ(sink.operations(), std::vector<std::string>{"addMarkerHotspot"});
}

// One row of the table: the scale to push, whether an answer is expected, and the expected
// results. Rows that are not answered hold zeros that are never compared.
struct ScaleCase {
    const char* name;
    float sx, sy;
    bool answered;
    float scaleX, scaleY, ratio;
};

// The ratio is (x + 0.5) / (y + 0.5), not the plain quotient: scales of 4 and 1 give 4.5 / 1.5 =
// 3. Equal scales still give exactly 1.
TEST(TransformScale, MeasuresTheMappedUnitVectorsAndKeepsTheRatioWithin16Bits) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ScaleCase cases[] = {
        {"uniform", 2.0f, 2.0f, true, 2.0f, 2.0f, 1.0f},
        {"stretched", 4.0f, 1.0f, true, 4.0f, 1.0f, 4.5f / 1.5f},
        // 100000 is halved once, to 50000 against 0.5, and then capped: 32767.5 / 1.5.
        {"beyond 16 bits", 100000.0f, 1.0f, true, 100000.0f, 1.0f, 32767.5f / 1.5f},
        // Both halve together until they fit: 16384 and 20000 / 4 = 5000.
        {"both large", 65536.0f, 20000.0f, true, 65536.0f, 20000.0f, 16384.5f / 5000.5f},
        {"infinite y", 1.0f, inf, false, 0, 0, 0},
        {"infinite x", inf, 1.0f, false, 0, 0, 0},
        {"not a number", nan, 1.0f, false, 0, 0, 0},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        kes::TransformStack xf;
        xf.pushScale(POINT{0, 0}, c.sx, c.sy);
        // Start values that no answered row expects, so the refused rows can show that the outputs
        // were left alone.
        float scaleX = -1.0f;
        float scaleY = -1.0f;
        float ratio = -1.0f;
        float angle = -1.0f;
        ASSERT_EQ(VectToSimpleAdapter::getTransformScale(&xf, scaleX, scaleY, ratio, angle), c.answered);
        if (!c.answered) {
            EXPECT_EQ(scaleX, -1.0f);
            EXPECT_EQ(ratio, -1.0f);
            EXPECT_EQ(angle, -1.0f);
            continue;
        }
        EXPECT_FLOAT_EQ(scaleX, c.scaleX);
        EXPECT_FLOAT_EQ(scaleY, c.scaleY);
        EXPECT_FLOAT_EQ(ratio, c.ratio);
        // A positive scale leaves the x axis pointing the same way, so the angle is zero in each
        // answered row.
        EXPECT_FLOAT_EQ(angle, 0.0f);
    }
}

TEST(TransformScale, GivesTheDirectionOfTheMappedXAxisAndNothingForTheIdentity) {
    kes::TransformStack turned;
    // 900 makes a quarter turn, so the integer angle counts tenths of a degree.
    turned.pushRotation(POINT{0, 0}, int32_t{900});
    float scaleX = 0, scaleY = 0, ratio = 0, angle = 0;
    ASSERT_TRUE(VectToSimpleAdapter::getTransformScale(&turned, scaleX, scaleY, ratio, angle));
    // A quarter turn takes (1000, 0) to (0, -1000).
    EXPECT_NEAR(angle, -kes::kHalfPi, 1e-6);
    EXPECT_NEAR(scaleX, 1.0f, 1e-6);
    EXPECT_NEAR(ratio, 1.0f, 1e-6);

    kes::TransformStack identity;
    // Something has been pushed, yet each point maps to itself. The answer is the same false as
    // for a null transform, so a caller can treat both as "no scaling needed".
    identity.pushTranslation(0, 0);
    EXPECT_FALSE(VectToSimpleAdapter::getTransformScale(&identity, scaleX, scaleY, ratio, angle));
    EXPECT_FALSE(VectToSimpleAdapter::getTransformScale(nullptr, scaleX, scaleY, ratio, angle));
}

// Builds the two raw records that textFrame reads. The vectors start zeroed before the constructor
// body runs, so the flags at offset 4 of the attributes are clear until a test sets them. The
// frame values 10, 20, 30 and 40 are the ones the sink prints.
class TextFrames : public AdapterTest {
  protected:
    TextFrames() {
        put(frame, 8, 10);
        put(frame, 12, 20);
        put(frame, 76, 30);
        put(frame, 80, 40);
        put(attributes, 20, 6);
        put(attributes, 24, 5);
        put(attributes, 44, 8);
        put(attributes, 48, 7);
        doubled.pushScale(POINT{0, 0}, 2.0f, 2.0f);
    }
    // Copies bytes because the record is plain storage with no int32_t objects in it. Nothing
    // checks the range: offset + 4 must stay within the record.
    static void put(std::vector<std::byte>& record, size_t offset, int32_t value) {
        std::memcpy(record.data() + offset, &value, sizeof value);
    }
    static int32_t at(const std::vector<std::byte>& record, size_t offset) {
        int32_t value = 0;
        std::memcpy(&value, record.data() + offset, sizeof value);
        return value;
    }

    std::vector<std::byte> frame = std::vector<std::byte>(188);
    std::vector<std::byte> attributes = std::vector<std::byte>(184);
    kes::TransformStack doubled;
};

TEST_F(TextFrames, TheSinkGetsMappedCopiesAndTheCallersRecordsStayAsTheyWere) {
    const std::vector<std::byte> frameBefore = frame;
    adapter.textFrame(frame.data(), attributes.data(), 9, nullptr);
    // Set after the first call, so only the mapped frames show its effect: y = 20 doubles to 40
    // and comes out as -40, while the sizes 30 and 40 become 60 and 80 and stay positive.
    info.yDirection = -1;
    adapter.textFrame(frame.data(), attributes.data(), 9, &doubled);
    put(attributes, 4, 0x800);
    adapter.textFrame(frame.data(), attributes.data(), 9, &doubled);
    // The second and third lines are equal because the flag changes only the attributes, which are
    // not printed here.
    EXPECT_EQ(lines(),
              "drawTextFrame 9 10 20 30 40\n"
              "drawTextFrame 9 20 -40 60 80\n"
              "drawTextFrame 9 20 -40 60 80\n");
    EXPECT_EQ(frame, frameBefore);
    // Without flag 0x800 the attribute sizes stay; with it they are mapped too.
    EXPECT_EQ(at(sink.call(1).records[1], 24), 5);
    // Record 1 is the attribute copy that the sink received. With a scale of 2, the values 5, 6, 7
    // and 8 become 10, 12, 14 and 16.
    EXPECT_EQ(at(sink.call(2).records[1], 24), 10);
    EXPECT_EQ(at(sink.call(2).records[1], 20), 12);
    EXPECT_EQ(at(sink.call(2).records[1], 48), 14);
    EXPECT_EQ(at(sink.call(2).records[1], 44), 16);
    EXPECT_EQ(at(attributes, 24), 5);
}

// Text frames are not collected into the path. The line appears although the bracket was never
// closed or drawn, and the transform still applies: (10,20) moves to (110,30) and the size stays
// 30 by 40.
TEST_F(TextFrames, AFrameInsideABracketGoesStraightToTheSink) {
    adapter.beginPath();
    adapter.textFrame(frame.data(), attributes.data(), 3, &shift);
    EXPECT_EQ(lines(), "drawTextFrame 3 110 30 30 40\n");
}

TEST_F(InputGuards, ARotatedEllipseTurnsTowardsItsFirstAxisPoint) {
    // Semi-axes end straight above the centre (40 away) and to its left (20 away): the ellipse
    // is turned, so it is flattened, every point within the larger radius of the centre.
    adapter.rotatedEllipse(100, 100, 100, 60, 80, 100, &pen, &brush, nullptr);
    ASSERT_EQ(sink.operations(), std::vector<std::string>{"drawPolygon"});
    bool reachesFarAxis = false;
    for (const POINT& p : sink.call(0).points) {
        const double r = std::hypot(p.x - 100.0, p.y - 100.0);
        // The semi-axes are 20 and 40, so each point lies between those distances from the centre.
        // The margins leave room for rounding to whole coordinates and for the flattening.
        EXPECT_LE(r, 40.5);
        EXPECT_GE(r, 19.0);
        // Looks for a point almost straight above or below the centre at nearly the full 40. An
        // ellipse that was not turned would have its short axis there and reach only 20.
        reachesFarAxis = reachesFarAxis || (std::abs(p.x - 100) <= 1 && r >= 39.0);
    }
    EXPECT_TRUE(reachesFarAxis);
}

}  // namespace
}  // namespace figeng::testing
