/*
 * Checks how a label turns its text or text id, maxima, scales and angle into requests to a text
 * output, and what it draws and gives back afterwards. Setters mark the label dirty, a layout asks
 * the output for a handle and a measured box, and shrinking or rotating to fit repeats that step
 * with new values. The recorder keeps the requests, so the tests judge the passes made as well as
 * the final box. String labels and text-id labels use different kinds of handle, and several tests
 * pin down where the two behave differently.
 */
#include "layout/text_label.h"

#include <gtest/gtest.h>

#include "support/error_code.h"
#include "support/recorders/text_recorder.h"
#include "vector/style/font.h"
#include "vector/transform/transform_stack.h"

namespace kes {
namespace {

using figeng::testing::codeOf;
using figeng::testing::TextRecorder;
using TextOut = figeng::testing::FixedFrameTextRecorder;

// Three quarters of a turn in radians, the angle a label takes when rotate-to-fit stands it
// upright.
constexpr float kUpright = 4.712389f;

// Lists the horizontal scale of each frame request in order, which shows the shrinking passes one
// by one.
std::vector<float> scalesAsked(const TextRecorder& out) {
    std::vector<float> scales;
    for (const auto& frame : out.frameRequests) scales.push_back(frame.scaleX);
    return scales;
}

TEST(TextLabel, ALabelWithoutMaximaLaysOutOnceAndNeverShrinks) {
    TextOut out;
    TextLabel label(u"Hello", &out, 1, 1, 1.0f, 0, 0);
    // With no maximum there is nothing to overflow, so shrinking never starts, and the second draw
    // reuses the first layout.
    label.setShrinkToFit();
    label.draw(100, 50, 0x30003, nullptr);
    label.draw(0, 0, 0x10001, nullptr);
    EXPECT_EQ(out.wrapWidths.size(), 1u);
    EXPECT_EQ(label.box().width(), 50);
    EXPECT_EQ(label.box().height(), 20);
    ASSERT_EQ(out.drawnBoxes.size(), 2u);
    EXPECT_EQ(out.drawnBoxes[0].origin().x, 100);
    EXPECT_EQ(out.drawnBoxes[0].anchor(), 0x30003u);
    EXPECT_EQ(out.drawnBoxes[1].anchor(), 0x10001u);
}

TEST(TextLabel, TextIdLabelsShrinkBothScalesByTheOverflow) {
    struct Case {
        int32_t maxWidth;
        std::vector<float> scales;
        int32_t width;
    };
    // The frame is 200 wide at scale 1. For a maximum of 10 the ratio 10 / 200 = 0.05 is raised to
    // 0.1, which still gives a width of 20; the next ratio of 0.5 then brings the scale to 0.05
    // and the width to 10.
    const Case cases[] = {
        {100, {1.0f, 0.5f}, 100},       // half as wide, then fits
        {194, {1.0f, 0.95f}, 190},      // 0.97 is applied as 0.95
        {10, {1.0f, 0.1f, 0.05f}, 10},  // 0.05 is applied as 0.1
        {199, {1.0f}, 200},             // 0.995 is near enough
    };
    for (const Case& c : cases) {
        TextOut out;
        TextLabel label(0x2A, &out, 1, 1, 1.0f, 0, 0);
        label.setMaxWidth(c.maxWidth);
        label.setShrinkToFit();
        label.layout(nullptr);
        EXPECT_EQ(scalesAsked(out), c.scales) << "max " << c.maxWidth;
        EXPECT_EQ(label.box().width(), c.width) << "max " << c.maxWidth;
        // The maximum limits only the width, yet both scales shrink so that the text keeps its
        // proportions.
        EXPECT_EQ(label.getScaleX(), label.getScaleY());
        // A frame is destroyed before the next pass replaces it, while the last one stays with the
        // label, hence one fewer than the passes.
        EXPECT_EQ(static_cast<int>(out.log.only("destroyFrame").size()),
                  static_cast<int>(c.scales.size()) - 1);  // each pass measures anew
    }
}

TEST(TextLabel, WithoutShrinkingATooWideFrameStaysWrapped) {
    TextOut out;
    TextLabel label(0x2A, &out, 1, 1, 1.0f, 0, 0);
    label.setMaxWidth(100);
    label.setWrap();
    label.layout(nullptr);
    EXPECT_EQ(out.frameRequests.size(), 1u);
    EXPECT_EQ(out.frameRequests[0].flags & 2, 0u);  // wrapping allowed
    EXPECT_EQ(out.frameRequests[0].boxWidth, 100);
    // A width of 200 in a box of 100 takes two lines of 20.
    EXPECT_EQ(label.box().height(), 40);
}

TEST(TextLabel, WrapWithoutAMaximumWidthMeasuresUnwrappedAndStaysSet) {
    TextOut out;
    TextLabel label(0x2A, &out, 1, 1, 1.0f, 0, 0);
    label.setWrap();
    label.setFixedBox();
    label.layout(nullptr);
    ASSERT_EQ(out.frameRequests.size(), 1u);
    // Bit 2 turns wrapping off because there is no width to wrap at, and bit 4 comes from the
    // fixed box. The label's own wrap setting must survive this, so that a maximum set later can
    // still take effect.
    EXPECT_EQ(out.frameRequests[0].flags, 2u | 4u);
    EXPECT_TRUE(label.wraps());
    EXPECT_TRUE(label.isDirty() == false);
}

TEST(TextLabel, StringLabelsWrapAtTheirMaximumWidthAndAreNotShrunk) {
    TextOut out;
    TextLabel label(u"Hello world", &out, 1, 1, 1.0f, 0, 0);
    label.setMaxWidth(60);
    label.setWrap();
    label.layout(nullptr);
    EXPECT_EQ(out.wrapWidths, (std::vector<uint32_t>{60}));
    // Eleven characters at 10 units make 110, which needs two lines at 60.
    EXPECT_EQ(label.box().height(), 40);

    TextLabel tooWide(u"Hello", &out, 1, 1, 1.0f, 0, 0);
    tooWide.setMaxWidth(30);
    // Creating a string handle takes no scale, so a smaller scale cannot change the measured 50.
    // The label has to notice that a pass brought no gain, or it would go on measuring.
    tooWide.setShrinkToFit();
    out.wrapWidths.clear();
    tooWide.layout(nullptr);
    EXPECT_EQ(out.wrapWidths.size(), 2u);  // measured again at the same size, then it stops
    EXPECT_EQ(tooWide.box().width(), 50);
}

TEST(TextLabel, MaximaAreSetAgainAfterAClear) {
    TextOut out;
    TextLabel label(0x2A, &out, 1, 1, 1.0f, 0, 0);
    label.layout(nullptr);
    // Zero maxima on a label that has none change nothing, so the finished layout stays valid.
    label.setMaxSize(0, 0);
    EXPECT_FALSE(label.maxWidth().isSet());
    EXPECT_FALSE(label.maxHeight().isSet());
    EXPECT_FALSE(label.isDirty());

    label.setMaxSize(100, 50);
    EXPECT_TRUE(label.maxWidth().isSet());
    label.layout(nullptr);
    // Equal values must not make the label dirty, or repeated sizing would measure again each
    // time.
    label.setMaxSize(100, 50);
    EXPECT_FALSE(label.isDirty());
    // Clearing also resets the stored value to 0. If 100 were kept, setting 100 again would look
    // like no change and the maximum would stay unset.
    label.clearMaxWidth();
    label.clearMaxHeight();
    EXPECT_EQ(label.getMaxWidthValue(), 0);
    label.setMaxSize(100, 50);
    EXPECT_TRUE(label.maxWidth().isSet());
    EXPECT_TRUE(label.maxHeight().isSet());
    EXPECT_EQ(label.getMaxWidthValue(), 100);
}

TEST(TextLabel, DescriptionNamesTheTextOrTheItem) {
    TextOut out;
    WString text;
    EXPECT_TRUE(TextLabel(0x2A, &out, 1, 1, 1.0f, 0, 0).getDescription(text));
    EXPECT_EQ(text.toNarrow(), String("Change Item 0x2A"));
    // The description is appended to what the string already holds, so the prefix survives.
    WString words(u"> ");
    EXPECT_TRUE(TextLabel(u"abc", &out, 1, 1, 1.0f, 0, 0).getDescription(words));
    EXPECT_EQ(words.toNarrow(), String("> abc"));
    WString none;
    // With neither a text nor an id there is nothing to describe, and the call reports false.
    EXPECT_FALSE(TextLabel(&out, 1, 1, 1.0f, 0, 0).getDescription(none));
}

TEST(TextLabel, AnInvisibleLabelNeitherLaysOutNorDraws) {
    TextOut out;
    TextLabel label(u"abc", &out, 1, 1, 1.0f, 0, 0);
    label.setVisible(false);
    label.draw(0, 0, 0x10001, nullptr);
    EXPECT_TRUE(out.wrapWidths.empty());
    EXPECT_TRUE(out.drawnBoxes.empty());
    // A visible label without content is a separate case: it may be drawn, but it has nothing to
    // show and its box stays empty.
    TextLabel empty(&out, 1, 1, 1.0f, 0, 0);
    empty.draw(0, 0, 0x10001, nullptr);
    EXPECT_TRUE(out.drawnBoxes.empty());  // no text, no handle
    EXPECT_EQ(empty.box().width(), 0);
}

TEST(TextLabel, RotateToFitTurnsWhenTheUprightFitMatchesTheBoxBetter) {
    TextOut out;
    // The metric answers by rotation: upright the text is 150 long and 15 across, flat it is 20
    // wide and 100 high. Upright suits the 20 x 200 maxima better, since it uses 150 of the 200
    // available instead of 100.
    out.frameMetric = [](const VRect& box) {
        return box.rotation() != 0.0f ? TextRecorder::Extent{150, 15} : TextRecorder::Extent{20, 100};
    };
    TextLabel label(0x2A, &out, 1, 1, 1.0f, 0, 0);
    label.setMaxSize(20, 200);
    label.setRotateToFit();
    label.draw(10, 10, 0x10001, nullptr);
    EXPECT_EQ(label.angle(), kUpright);
    ASSERT_EQ(out.drawnBoxes.size(), 1u);
    // Once turned, the text runs along the height, so the maximum height of 200 becomes the width
    // of the drawn box.
    EXPECT_EQ(out.drawnBoxes[0].width(), 200);
    // Both fits are measured before the choice. The flat one came last, so choosing upright takes
    // a third request to get its frame back.
    ASSERT_EQ(out.frameRequests.size(), 3u);  // upright, flat, upright again
    EXPECT_FLOAT_EQ(out.frameRequests[2].rotation, -kUpright);

    TextOut flat;
    // Here the flat text already reaches 150 of the 200 height, so turning gains nothing and the
    // angle stays 0.
    flat.frameMetric = [](const VRect& box) {
        return box.rotation() != 0.0f ? TextRecorder::Extent{15, 150} : TextRecorder::Extent{20, 150};
    };
    TextLabel stays(0x2A, &flat, 1, 1, 1.0f, 0, 0);
    stays.setMaxSize(20, 200);
    stays.setRotateToFit();
    stays.draw(10, 10, 0x10001, nullptr);
    EXPECT_EQ(stays.angle(), 0.0f);
    EXPECT_EQ(flat.drawnBoxes[0].width(), 20);
}

TEST(TextLabel, AnglesFollowTheDirectionsAndTheFontEscapement) {
    struct Case {
        int32_t xDirection;
        int32_t yDirection;
        int32_t escapement;
        float expected;
    };
    // The requested rotation is the negated angle, and flipping one direction flips the sign. The
    // escapement counts tenths of a degree, so 900 adds a quarter turn: -(0.5 + 1.5707964).
    const Case cases[] = {
        {1, 1, 0, -0.5f}, {-1, 1, 0, 0.5f}, {1, -1, 0, 0.5f}, {1, 1, 900, -(0.5f + 1.5707964f)}};
    for (const Case& c : cases) {
        TextOut out;
        TextLabel label(0x2A, &out, c.xDirection, c.yDirection, 1.0f, 0, 0);
        label.setAngle(0.5f);
        if (c.escapement != 0) {
            Font font;
            font.setEscapement(c.escapement);
            label.style().setFont(font);
        }
        label.layout(nullptr);
        ASSERT_EQ(out.frameRequests.size(), 1u);
        EXPECT_FLOAT_EQ(out.frameRequests[0].rotation, c.expected);
    }
}

TEST(TextLabel, SharedScalesShrinkTogether) {
    TextOut out;
    // A scale of 0 is refused when it is bound, as shrinking multiplies the scale and could never
    // move it away from 0.
    DynamicValue<float> zero(0.0f);
    TextLabel label(0x2A, &out, 1, 1, 1.0f, 0, 0);
    EXPECT_EQ(codeOf([&] { label.bindScaleX(zero); }), ERROR_INVALID_STATE);

    DynamicValue<float> shared(1.0f);
    TextLabel other(0x2B, &out, 1, 1, 1.0f, 0, 0);
    label.bindScaleX(shared);
    other.bindScaleX(shared);
    label.setMaxWidth(100);
    label.setShrinkToFit();
    label.layout(nullptr);
    EXPECT_FLOAT_EQ(shared.get(), 0.5f);
    // The second label was never laid out; it sees the new scale because both read the same value.
    EXPECT_FLOAT_EQ(other.getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(label.getScaleY(), 0.5f);

    // With both scales on one value a pass applies its ratio once: a frame twice too wide comes
    // out at half its size, not a quarter.
    DynamicValue<float> both(1.0f);
    TextLabel twice(0x2A, &out, 1, 1, 1.0f, 0, 0);
    twice.bindScaleX(both);
    twice.bindScaleY(both);
    twice.setMaxWidth(100);
    twice.setShrinkToFit();
    twice.layout(nullptr);
    EXPECT_FLOAT_EQ(both.get(), 0.5f);
}

TEST(TextLabel, HandlesGoBackThroughTheKindThatMadeThem) {
    TextOut out;
    {
        TextLabel label(0x2A, &out, 1, 1, 1.0f, 0, 0);
        label.layout(nullptr);
        label.init(1, 1, 1.0f, 0, 0);  // still a text-id label's frame: destroyed, not released
        EXPECT_EQ(static_cast<int>(out.log.only("destroyFrame").size()), 1);
        EXPECT_EQ(static_cast<int>(out.log.only("releaseText").size()), 0);
        EXPECT_FALSE(label.isTextIdLabel());
        label.setText(u"ab");
        label.layout(nullptr);
        // Switching to an id has to give the string handle back and drop the text first, while the
        // label still counts as a string label.
        label.setTextId(7);
        EXPECT_EQ(static_cast<int>(out.log.only("releaseText").size()), 1);
        EXPECT_TRUE(label.text().isEmpty());
        label.layout(nullptr);
    }
    // One frame went at init, the other when the label left the scope.
    EXPECT_EQ(static_cast<int>(out.log.only("destroyFrame").size()), 2);
}

TEST(TextLabel, FramesAreShownWithPlainDirectionsAndTheMaximumWidth) {
    TextOut out;
    TextLabel label(0x2A, &out, -1, -1, 1.0f, 0, 0);
    label.setMaxWidth(300);
    label.draw(40, 30, 0x20002, nullptr);
    ASSERT_EQ(out.drawnBoxes.size(), 1u);
    // The frame is shown in a box as wide as the maximum, 300, though the label still reports the
    // measured 200.
    EXPECT_EQ(out.drawnBoxes[0].width(), 300);
    EXPECT_EQ(out.drawnBoxes[0].origin().x, 40);
    EXPECT_EQ(out.drawnBoxes[0].anchor(), 0x20002u);
    EXPECT_EQ(label.box().width(), 200);
}

TEST(TextLabel, BoundsAndRotatedSizesComeFromTheBox) {
    TextOut out;
    TextLabel label(u"Hello", &out, 1, 1, 1.0f, 0, 0);
    label.layout(nullptr);
    RECT r;
    // The 50 x 20 box is centred on (100, 100), so it reaches 25 to either side and 10 up and
    // down.
    label.getBoundsAt(100, 100, 0x30003, &r);
    EXPECT_EQ(r.left, 75);
    EXPECT_EQ(r.top, 90);
    EXPECT_EQ(r.right, 125);
    EXPECT_EQ(r.bottom, 110);
    EXPECT_EQ(label.getRotatedWidth(), 50);

    label.setAngle(1.5707964f);
    // A quarter turn swaps the sides of the 50 x 20 box.
    label.layout(nullptr);
    EXPECT_EQ(label.getRotatedWidth(), 20);
    EXPECT_EQ(label.getRotatedHeight(), 50);

    TransformStack twice;
    twice.pushScale(POINT{0, 0}, 2.0f, 2.0f);
    TextLabel scaled(u"Hello", &out, 1, 1, 1.0f, 0, 0);
    scaled.layout(&twice);
    // The transform doubles the measured width of 50.
    EXPECT_EQ(scaled.getRotatedWidth(), 100);
}

}  // namespace
}  // namespace kes
