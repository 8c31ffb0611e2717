// Attribute items change the current style and the state, never drawing on their own.

#include <gtest/gtest.h>

#include <functional>

#include "figeng/items.h"
#include "foundation/error/exception.h"
#include "input/state/chunker_state.h"
#include "input/support/records.h"
#include "input/support/source_pipeline.h"

namespace {

using figeng::host::DocumentBuilder;
using namespace figeng::testing;
namespace r = figeng::records;
using Lines = std::vector<std::string>;

// Tests write their items through render() and then read the style and state that rendering left
// behind, or the calls the recorders logged.
class AttributeItems : public ::testing::Test {
  protected:
    // Closes and renders the document after the items, so a test calls it once; style() and
    // state() show the result only afterwards.
    void render(const std::function<void(DocumentBuilder&)>& write) {
        run.beginPage(pageHeader(0, 0, 100, 100));
        write(run.doc);
        run.endPageAndRender();
    }

    const kes::InheritingStyle& style() const { return run.source().state().currentStyle(); }
    const chunkertomixed::ChunkerState& state() const { return run.source().state(); }

    SourcePipeline run;
};

TEST_F(AttributeItems, APenEqualToTheInheritedOneGivesTheStyleNoPenOfItsOwn) {
    // Colour 0 and width 0 match the pen already inherited, so the record must not store a
    // separate copy in the style.
    render([](DocumentBuilder& d) { d.record(code(ItemType::Pen), solidPen(0, 0)); });
    EXPECT_TRUE(style().isPenInherited());
}

TEST_F(AttributeItems, APenRecordChangesColourAndWidthButKeepsTheDrawMode) {
    render([](DocumentBuilder& d) {
        // The draw mode comes first because the pen record carries none: the new pen has to take
        // over the 7 already in effect.
        d.value(code(ItemType::DrawMode), 7);
        d.record(code(ItemType::Pen), solidPen(0xFF, 4));
    });
    const kes::Pen* pen = style().getPen();
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->widthX(), 4);
    EXPECT_EQ(pen->paint().getColor(), 0xFFu);
    EXPECT_EQ(pen->drawMode(), 7u);
}

TEST_F(AttributeItems, ABrushOfTheSameColourIsEqualWhateverTheFillModeOfTheState) {
    render([](DocumentBuilder& d) {
        d.record(code(ItemType::ColourBrush), solidColour(0x10));
        // Only the fill mode changes between two records of the same colour, and the brush read
        // back must report the new mode 2.
        d.value(code(ItemType::FillMode), 2);
        d.record(code(ItemType::ColourBrush), solidColour(0x10));
    });
    EXPECT_EQ(style().getBrush()->fillMode(), 2u);
    EXPECT_EQ(style().getBrush()->getColor(), 0x10u);
}

TEST_F(AttributeItems, TheTextBackgroundFollowsTheBackgroundModeAndTheColourHeldAtTheTime) {
    render([](DocumentBuilder& d) {
        d.value(code(ItemType::BackgroundColour), 0x00AA00);
        d.value(code(ItemType::BackgroundMode), 2);
    });
    const kes::Brush* background = style().getTextBackgroundBrush();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->kind(), kes::BrushKind::Solid);
    EXPECT_EQ(background->getColor(), 0x00AA00u);
    // The first pipeline has already been closed and rendered, so mode 1 needs a fresh document.
    SourcePipeline other;
    other.doc.beginSection();
    other.doc.sectionHeader(pageHeader(0, 0, 100, 100));
    other.doc.value(code(ItemType::BackgroundMode), 2);
    other.doc.value(code(ItemType::BackgroundMode), 1);
    other.doc.endOfDocument();
    other.doc.endSection();
    other.render();
    // Mode 1 leaves a brush object that reports none, not a null pointer.
    EXPECT_TRUE(other.source().state().currentStyle().getTextBackgroundBrush()->isNone());
}

TEST_F(AttributeItems, ClipOperationsResetOrCombineTheClipWithTheLastPath) {
    render([](DocumentBuilder& d) {
        d.value(code(ItemType::FillMode), 2);
        for (uint32_t operation : {3u, 19u, 6u, 0u}) d.value(code(ItemType::ClipOperation), operation);
    });
    const Lines& lines = run.recorders.log.lines;
    // Drops two opening and two closing lines, so the log must hold at least four. Operation 19
    // does not show up as 19: both path clips carry 3, which is 19 without bit 16.
    EXPECT_EQ(Lines(lines.begin() + 2, lines.end() - 2),
              (Lines{"resetClip()", "clipToPath(3, 2, -)", "clipToPath(3, 2, -)", "resetClip()"}));
}

TEST_F(AttributeItems, ObjectTransformsReplaceEachOtherAndPensReachAnOpenPathWhenAsked) {
    render([](DocumentBuilder& d) {
        const r::Transform first[] = {translation(1, 1)};
        const r::Transform second[] = {translation(10, 0)};
        d.transforms(code(ItemType::ObjectTransform), first);
        // Added to the first transform this would give an offset of (11 1); the logged (10 0)
        // shows that it replaces it.
        d.transforms(code(ItemType::ObjectTransform), second);
        d.record(code(ItemType::Line), box(0, 0, 1, 1));
        // Has to come before the pen, which is then sent to the open path as setPathPen. The line
        // above was drawn earlier and still shows the old pen.
        d.value(code(ItemType::PenIntoPath), 1);
        d.beginPathOrGroup(code(ItemType::BeginPath), box(0, 0, 1, 1), {});
        d.record(code(ItemType::Pen), solidPen(0x99, 2));
        d.item(code(ItemType::EndPath));
    });
    EXPECT_EQ(run.recorders.log.only("line"),
              (Lines{"line(0, 0, 1, 1, pen 0 0x0 #0, xf (10 0) (1010 100))"}));
    EXPECT_EQ(run.recorders.log.only("setPathPen"), (Lines{"setPathPen(pen 0 2x2 #99)"}));
    // -1 means that no path is open; EndPath has undone the begin.
    EXPECT_EQ(state().pathDepth(), -1);
}

TEST_F(AttributeItems, FontCharacterSetsChooseTheCharacterAttribute) {
    const auto attributeFor = [](uint32_t characterSet) {
        // A new pipeline per character set, hiding the fixture's own, keeps one font's attribute
        // from leaking into the next result.
        SourcePipeline run;
        run.beginPage(pageHeader(0, 0, 100, 100));
        // Gives the attribute a known value before the font arrives. Character set 77 leaves it at
        // 0x77, while the other three overwrite it.
        run.doc.item(code(ItemType::CharAttributeWord), 0x77);
        r::FontRecord font{};
        font.characterSet = characterSet;
        run.doc.record(code(ItemType::Font), font);
        run.doc.endOfDocument();
        run.doc.endSection();
        run.render();
        return run.source().state().currentStyle().getCharAttribute();
    };
    EXPECT_EQ(attributeFor(1), 0x14E40100u);
    EXPECT_EQ(attributeFor(128), 0x13A40000u);
    EXPECT_EQ(attributeFor(255), 0x11B50100u);
    EXPECT_EQ(attributeFor(77), 0x77u);
}

}  // namespace
