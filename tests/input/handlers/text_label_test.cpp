// Text labels of drawings: the items up to their end, then the label drawn in its box.

#include <gtest/gtest.h>

#include "figeng/items.h"
#include "foundation/error/exception.h"
#include "input/state/chunker_state.h"
#include "input/support/records.h"
#include "input/support/source_pipeline.h"

namespace {

using namespace figeng::testing;
namespace r = figeng::records;
namespace Flag = r::TextLabelFlag;

// What became of one label: where its frame was displayed and with which anchor.
struct Placed {
    POINT origin;
    uint32_t anchor;
    /// The anchor of the box the frame was laid out in, which its lines are aligned by.
    uint32_t laidOutAnchor;
};

/// Where a label over the box (0, 0, 100, 50) with these flags is displayed.
Placed place(uint32_t flags) {
    SourcePipeline run;
    run.beginPage(pageHeader(0, 0, 1000, 1000));
    run.doc.record(code(ItemType::TextLabel), r::TextLabelRecord{box(0, 0, 100, 50), flags, 0, 0, 0, 0, 0});
    run.doc.text(u"label");
    run.doc.item(code(ItemType::EndTextLabel));
    run.endPageAndRender();
    // The end item must close the context in which the label's items are collected.
    EXPECT_FALSE(run.source().state().has(chunkertomixed::Context::TextLabelItems));
    const auto& boxes = run.recorders.text.displayedBoxes;
    if (boxes.size() != 1) {
        ADD_FAILURE() << boxes.size() << " frames displayed";
        // A zero anchor matches none of the cases, so the caller's comparisons fail as well
        // instead of reading a box that is not there.
        return {{0, 0}, 0, 0};
    }
    const auto& frames = run.recorders.text.frameRequests;
    return {boxes[0].origin(), boxes[0].anchor(), frames.empty() ? 0 : frames.back().anchor};
}

TEST(TextLabels, AreAnchoredWhereTheirFlagsSayAndTheirLinesAlignedAlike) {
    struct Case {
        uint32_t flags;
        POINT at;
        uint32_t anchor;
    };
    // The box is 100 wide and 50 high, so its centre is (50, 25). AnchorBottom moves y to 50 and
    // leaves x at 0 unless the label is also centred, whereas AnchorMiddle centres both ways by
    // itself.
    const Case cases[] = {
        {Flag::AnchorBottom | Flag::CentredHorizontally, {50, 50}, 0x20003},
        {Flag::AnchorBottom, {0, 50}, 0x20001},
        {Flag::AnchorMiddle, {50, 25}, 0x30003},
        {Flag::CentredHorizontally, {50, 0}, 0x10003},
        {0, {0, 0}, 0x10001},
    };
    for (const Case& c : cases) {
        const Placed placed = place(c.flags);
        EXPECT_EQ(placed.origin.x, c.at.x) << c.flags;
        EXPECT_EQ(placed.origin.y, c.at.y) << c.flags;
        EXPECT_EQ(placed.anchor, c.anchor) << c.flags;
        // The lines are aligned within the laid-out box, so its anchor has to agree with the one
        // used for display.
        EXPECT_EQ(placed.laidOutAnchor, c.anchor) << c.flags;
    }
}

TEST(TextLabels, ALabelWhoseTextRangeIsMissingDrawsNothingAndItsItemsFollowAsUsual) {
    SourcePipeline run;
    run.beginPage(pageHeader(0, 0, 1000, 1000));
    // The text is to come from range 77, which the document does not define.
    run.doc.record(code(ItemType::TextLabel),
                   r::TextLabelRecord{box(0, 0, 10, 10), Flag::TextInRange, 0, 0, 0, 0, 77});
    // With no text to collect, this line is handled as an ordinary item of the page and drawn.
    run.doc.record(code(ItemType::Line), box(1, 1, 2, 2));
    run.doc.item(code(ItemType::EndTextLabel));
    run.endPageAndRender();
    EXPECT_TRUE(run.recorders.log.only("createFrame").empty());
    EXPECT_EQ(run.recorders.log.only("line").size(), 1u);
}

}  // namespace
