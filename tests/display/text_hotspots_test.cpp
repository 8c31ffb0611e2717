// Going to a text position, annotation clicks and the hand cursor over a text label's annotated
// words, through the entry alone.

#include <gtest/gtest.h>

#include <vector>

#include "display/support/test_display.h"
#include "figeng/items.h"
#include "figeng/records/drawing.h"
#include "vmkdu/vmkdu.h"

namespace figeng::testing {
namespace {

constexpr uint16_t kButtonDown = 513;
constexpr uint16_t kButtonUp = 514;
constexpr uint16_t kSetCursor = 32;
constexpr uint16_t kGuideId = 9;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kWhite = 0xFFFFFF;

constexpr int64_t at(int16_t x, int16_t y) {
    return int64_t(uint32_t(uint16_t(x)) | (uint32_t(uint16_t(y)) << 16));
}

struct AnnotationEvent {
    uint32_t kind;
    uint16_t id;
    bool operator==(const AnnotationEvent&) const = default;
};

void recordEvent(void* context, uint32_t kind, uint16_t id, const void*) {
    static_cast<std::vector<AnnotationEvent>*>(context)->push_back({kind, id});
}

/// Every annotation wants the hand cursor.
int32_t answerHand(DisplayRecord*, void*, AnnotationQuery* query) {
    query->answer = 1;
    return 0;
}

/// A page of 5 by 10 inches at 100 units per inch, shown at 100 % (480 by 960 pixels from
/// (15, 15)), with a label far down it: "Guide" (annotation 9) " to the lamp room", over a red
/// band of the label's box (20, 600) to (150, 640). On the screen the box's top edge lies at
/// 15 + (600 * 96 + 50) / 100 = 591 and its left edge at 15 + (20 * 96 + 50) / 100 = 34.
class TextHotspots : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace r = records;
        display.doc.beginSection();
        display.doc.sectionHeader(pageHeader(499, 999, 100));
        filledRectangle(display.doc, 20, 600, 150, 640, kRed);
        r::TextLabelRecord label{};
        label.box = r::Box{20, 600, 150, 640};
        display.doc.record(itemCode(ItemType::TextLabel), label);
        display.doc.beginTag(DU_ANNOTATION_TAG, kGuideId);
        guideRun = display.doc.text(u"Guide");
        display.doc.endTag(DU_ANNOTATION_TAG, kGuideId);
        display.doc.text(u" to the lamp room");
        display.doc.item(itemCode(ItemType::EndTextLabel));
        display.doc.endOfDocument();
        display.doc.endSection();

        receiver.onEvent = recordEvent;
        receiver.context = &events;
        display.record.annotationHandle = &receiver;
        display.record.queryAnnotation = answerHand;
        display.setOption(OptionId::ViewMode, uint32_t(ViewMode::ActualSize));
        display.create();
        display.update();
    }

    int64_t goTo(uint32_t item, uint32_t offset, uint32_t align) {
        PositionRequest request{};
        request.kind = align;
        request.target[0] = item;
        request.target[1] = offset;
        return display.send(HostMessage::GotoPosition, 0, reinterpret_cast<intptr_t>(&request));
    }

    void click(int16_t x, int16_t y) {
        display.send(kButtonDown, 0, at(x, y));
        display.send(kButtonUp, 0, at(x, y));
    }

    /// Paints what the window has waiting.
    void paint() {
        RECT client{0, 0, TestDisplay::kWidth, TestDisplay::kHeight};
        display.send(HostMessage::Update, 0, reinterpret_cast<intptr_t>(&client));
    }

    TestDisplay display;
    DUAnnotationReceiver receiver{};
    std::vector<AnnotationEvent> events;
    uint32_t guideRun = 0;
};

TEST_F(TextHotspots, GoingToAWordOfTheLabelScrollsItsTopFiveUnitsBelowTheWindowTop) {
    EXPECT_EQ(display.pixel(60, 100), kWhite) << "the label starts far below the window";
    EXPECT_EQ(goTo(guideRun, 2, GotoAlign::Top), 0);
    paint();
    EXPECT_EQ(display.pixel(60, 4), kWhite);
    EXPECT_EQ(display.pixel(60, 5), kRed);
    EXPECT_EQ(display.pixel(140, 5), kRed);
    // Only as far as needed sideways: the band already shows whole.
    EXPECT_EQ(display.pixel(33, 5), kWhite);
    EXPECT_EQ(display.pixel(34, 5), kRed);
}

TEST_F(TextHotspots, AClickOnAnAnnotatedWordReportsItOnceUntilSomethingElseIsClicked) {
    ASSERT_EQ(goTo(guideRun, 0, GotoAlign::Top), 0);
    paint();
    // The first letters of "Guide" lie just inside the band's top-left corner.
    click(38, 9);
    EXPECT_EQ(events, (std::vector<AnnotationEvent>{{1, kGuideId}}));
    click(38, 9);
    EXPECT_EQ(events.size(), 1u);
    // Below the label nothing is annotated; after it, the word counts as new.
    click(60, 120);
    EXPECT_EQ(events.size(), 1u);
    click(38, 9);
    EXPECT_EQ(events, (std::vector<AnnotationEvent>{{1, kGuideId}, {1, kGuideId}}));
}

#if !defined(FIGENG_WIN32_NATIVE)
// The headless screen lets the test place the cursor.
TEST_F(TextHotspots, TheCursorIsAHandOverAnAnnotationThatWantsIt) {
    ASSERT_EQ(goTo(guideRun, 0, GotoAlign::Top), 0);
    paint();
    SetCursorPos(display.origin.x + 38, display.origin.y + 9);
    EXPECT_EQ(display.send(kSetCursor, 0, 0), 1);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, MAKEINTRESOURCEA(32649)));
    SetCursorPos(display.origin.x + 60, display.origin.y + 120);
    EXPECT_EQ(display.send(kSetCursor, 0, 0), 1);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
}
#endif

}  // namespace
}  // namespace figeng::testing
