// Text labels: placed at the mapped point, scaled and turned by the transform, laid out and drawn
// through the sink's text output, and released again.

#include <gtest/gtest.h>

#include <vector>

#include "adapter_fixture.h"
#include "foundation/math/angles.h"
#include "support/recorders/text_recorder.h"
#include "vector/shape/vrect.h"

namespace figeng::testing {
namespace {

/// Keeps the boxes in which frames are displayed.
class BoxKeepingText : public TextRecorder {
  public:
    // Values copied out of the box during the call, so that a test can check them after the label
    // has returned and its frame is destroyed.
    struct Shown {
        POINT origin;
        uint32_t anchor;
        int32_t width, height;
        float rotation;
    };
    std::vector<Shown> shown;

    void displayFrame(kes::TextFrameRecord* frame, const kes::VRect* box,
                      const kes::CharStyle* style) override {
        shown.push_back({box->origin(), box->anchor(), box->width(), box->height(), box->rotation()});
        // The base class still has to run, since it writes the displayFrame line that the tests
        // expect in the log.
        TextRecorder::displayFrame(frame, box, style);
    }
};

class TextLabels : public AdapterTest {
  protected:
    TextLabels() {
        // Five characters at the recorder's default 10 by 20 make an unscaled label 50 wide and 20
        // high.
        text.setFrameText(7, u"hello");
        adapter.setText(&text);
    }
    BoxKeepingText text;
};

constexpr uint32_t kCentre = 0x30003;

TEST_F(TextLabels, AnUntransformedLabelIsLaidOutOnceDrawnAtThePointAndReleased) {
    adapter.moveTo(10, 20);
    // The true makes the point relative to the current position: (10, 20) plus (5, 5) gives the
    // (15, 25) checked below.
    adapter.textLabel(5, 5, true, kCentre, 7, 0, 0, nullptr, nullptr);
    // The whole log is compared, so a second layout, a missing release or a different order fails
    // here.
    EXPECT_EQ(text.log.lines,
              (std::vector<std::string>{"createFrame(7, 2, 1, 1, 0, 0, 1, given, given, given)",
                                        "displayFrame(given, given, given)", "destroyFrame(given)"}));
    ASSERT_EQ(text.shown.size(), 1u);
    EXPECT_EQ(text.shown[0].origin.x, 15);
    EXPECT_EQ(text.shown[0].origin.y, 25);
    EXPECT_EQ(text.shown[0].anchor, kCentre);
    EXPECT_EQ(text.shown[0].width, 50);
    EXPECT_EQ(text.shown[0].height, 20);
    EXPECT_FLOAT_EQ(text.shown[0].rotation, 0.0f);
    EXPECT_EQ(text.liveFrames(), 0);
    // Labels neither move the position nor reach the simple drawing interface.
    POINT position{};
    EXPECT_EQ(adapter.getPosition(position).x, 10);
    EXPECT_TRUE(sink.calls().empty());
}

TEST_F(TextLabels, AUniformScaleGrowsTheTextAndMapsThePoint) {
    kes::TransformStack doubled;
    doubled.pushScale(POINT{0, 0}, 2.0f, 2.0f);
    // The point (30, 40) doubles to (60, 80) and the 50 by 20 text to 100 by 40, while 1440 and
    // 720 reach createFrame unscaled. The line scale stays 1 because both axes grow alike.
    adapter.textLabel(30, 40, false, kCentre, 7, 1440, 720, nullptr, &doubled);
    ASSERT_EQ(text.log.lines.size(), 3u);
    EXPECT_EQ(text.log.lines[0], "createFrame(7, 2, 2, 2, 1440, 720, 1, given, given, given)");
    ASSERT_EQ(text.shown.size(), 1u);
    EXPECT_EQ(text.shown[0].origin.x, 60);
    EXPECT_EQ(text.shown[0].origin.y, 80);
    EXPECT_EQ(text.shown[0].width, 100);
    EXPECT_EQ(text.shown[0].height, 40);
}

TEST_F(TextLabels, AStretchGivesTheRatioAndATurnGivesTheAngle) {
    kes::TransformStack stretched;
    stretched.pushScale(POINT{0, 0}, 4.0f, 1.0f);
    adapter.textLabel(0, 0, false, kCentre, 7, 0, 0, nullptr, &stretched);
    // The line scale is (4 + 0.5) / (1 + 0.5).
    EXPECT_EQ(text.log.lines[0], "createFrame(7, 2, 4, 1, 0, 0, 3, given, given, given)");

    kes::TransformStack turned;
    // A quarter turn, given in tenths of a degree; the rotation is expected back in radians.
    turned.pushRotation(POINT{0, 0}, int32_t{900});
    adapter.textLabel(100, 0, false, kCentre, 7, 0, 0, nullptr, &turned);
    // The stretched label was shown first, so the turned one is at index 1.
    ASSERT_EQ(text.shown.size(), 2u);
    // (100, 0) turns to (0, -100); the text runs along the mapped x axis, drawn upward.
    EXPECT_EQ(text.shown[1].origin.x, 0);
    EXPECT_EQ(text.shown[1].origin.y, -100);
    EXPECT_NEAR(text.shown[1].rotation, kes::kHalfPi, 1e-6);
}

TEST_F(TextLabels, TheDoubleFormTruncatesThePointAfterMappingIt) {
    kes::TransformStack half;
    half.pushScale(POINT{0, 0}, 0.5f, 0.5f);
    adapter.textLabelF(10.7, -3.9, false, kCentre, 7, 0, 0, nullptr, nullptr);
    // Halving (21.4, -7.8) gives (10.7, -3.9), the point the first call passes directly, so both
    // must end at (10, -3). Truncation goes towards zero: rounding down would give -4.
    adapter.textLabelF(21.4, -7.8, false, kCentre, 7, 0, 0, nullptr, &half);
    ASSERT_EQ(text.shown.size(), 2u);
    for (const BoxKeepingText::Shown& shown : text.shown) {
        EXPECT_EQ(shown.origin.x, 10);
        EXPECT_EQ(shown.origin.y, -3);
    }
}

TEST_F(TextLabels, WithoutATextOutputOrWhenTheFrameIsRefusedNothingIsShown) {
    text.refuseFrame(8);
    adapter.textLabel(0, 0, false, kCentre, 8, 0, 0, nullptr, nullptr);
    EXPECT_TRUE(text.shown.empty());
    adapter.setText(nullptr);
    // Drops what the refused frame left in the log, so that an empty log afterwards shows that a
    // label without a text output makes no text call.
    text.log.clear();
    adapter.textLabel(0, 0, false, kCentre, 7, 0, 0, nullptr, nullptr);
    EXPECT_TRUE(text.log.lines.empty());
}

}  // namespace
}  // namespace figeng::testing
