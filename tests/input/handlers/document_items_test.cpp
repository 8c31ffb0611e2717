// Section headers, fonts, text attributes and text frames.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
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

// A test assigns write and then calls render, which opens a page with the given header, lets write
// fill it and runs the pipeline over it. Rendering is what fills the state, so state() is read
// after render and shows what the page left behind.
class DocumentItems : public ::testing::Test {
  protected:
    void render(const r::SectionHeaderRecord& header) {
        run.beginPage(header);
        write(run.doc);
        run.endPageAndRender();
    }

    const chunkertomixed::ChunkerState& state() const { return run.source().state(); }

    // The default adds no items, so a test about the header alone can call render straight away.
    // The function runs inside render, which is why lambdas may capture locals of the test by
    // reference.
    std::function<void(DocumentBuilder&)> write = [](DocumentBuilder&) {};
    SourcePipeline run;
};

TEST_F(DocumentItems, AFlippedPageMirrorsItsDrawingAndReportsItsDirections) {
    write = [](DocumentBuilder& d) { d.record(code(ItemType::Line), box(0, 0, 10, 10)); };
    // The header gives left as 1000 and right as 0. The bounds below come back in ascending order,
    // so the mirroring shows in the direction and the transform and not in swapped edges.
    render(pageHeader(1000, 0, 0, 800, r::SectionHeaderFlag::FlippedHorizontally));
    EXPECT_EQ(state().getXDirection(), -1);
    EXPECT_EQ(state().getYDirection(), 1);
    EXPECT_TRUE(state().isFlippedX());
    EXPECT_EQ(state().getSectionBounds()->left, 0);
    EXPECT_EQ(state().getSectionBounds()->right, 1000);
    // x becomes right - left - x.
    EXPECT_EQ(run.recorders.log.only("line"),
              (Lines{"line(0, 0, 10, 10, pen 0 0x0 #0, xf (1000 0) (0 100))"}));
}

TEST_F(DocumentItems, APageTurnedAQuarterExchangesWidthAndHeightAndALaterPlainPageIsPlainAgain) {
    render(pageHeader(0, 0, 1000, 800,
                      r::SectionHeaderFlag::Rotated90 | r::SectionHeaderFlag::FlippedVertically));
    // The page is stored as 1000 by 800 and turned by 90 degrees, so the right edge becomes 800
    // and the bottom edge 1000.
    const RECT bounds = *state().getSectionBounds();
    EXPECT_EQ(bounds.right, 800);
    EXPECT_EQ(bounds.bottom, 1000);
    EXPECT_EQ(state().pageStack().entryCount() > 0, true);

    SourcePipeline plain;
    // Both headers go into one section here, the flipped one first. The state after rendering
    // belongs to the second, so the direction and the transform stack must start afresh with a
    // header and not add to those of the header before.
    plain.doc.beginSection();
    plain.doc.sectionHeader(pageHeader(0, 0, 10, 10, r::SectionHeaderFlag::FlippedVertically));
    plain.doc.sectionHeader(pageHeader(0, 0, 10, 10));
    plain.doc.endOfDocument();
    plain.doc.endSection();
    plain.render();
    const auto& second = plain.source().state();
    EXPECT_EQ(second.getYDirection(), 1);
    EXPECT_FALSE(second.isFlippedY());
    EXPECT_TRUE(second.pageStack().isIdentity());
}

TEST_F(DocumentItems, UnitsPerInchOfZeroCountAsSeventyTwo) {
    r::SectionHeaderRecord header = pageHeader(0, 0, 10, 10);
    // The fallback works for one axis at a time: with x zeroed, y keeps the 1000 that pageHeader
    // gave it.
    header.unitsPerInchX = 0;
    render(header);
    EXPECT_EQ(state().getUnitsPerInchX(), 72u);
    EXPECT_EQ(state().getUnitsPerInchY(), 1000u);
}

TEST_F(DocumentItems, FontRecordsAndFontItemsEditTheCurrentStylesFont) {
    write = [](DocumentBuilder& d) {
        // The order matters, because the record sets the whole font and the items after it change
        // single parts. Size 240 and escapement 900 survive from the record to the end, while the
        // weight and the face are replaced.
        std::array<std::byte, 60> font{};
        const r::FontRecord fixed{240, 0, 900, 0, 600, 5, 1, 1, 1, {}};
        std::memcpy(font.data(), &fixed, sizeof fixed);
        std::memcpy(font.data() + r::kFontFaceNameOffset, "Serifed!", 8);  // no zero: ends at the record
        d.record(code(ItemType::Font), std::span<const std::byte>(font));
        d.item(code(ItemType::CharAttributeSwitch), 2, 1);
        d.fontEntry(3, u"Mono");
        d.fontEntry(4, u"Sans");
        // The item names a list entry by its id, not by its position, so 4 selects Sans. The two
        // later FontFace items must leave that choice alone, which the final check of the face
        // name proves.
        d.item(code(ItemType::FontFace), 4);
        d.item(code(ItemType::FontFace), 99);  // not in the list: the face stays
        // fontEntry takes a name, so this entry is built by hand with its id alone. The list is
        // keyed and the id is 5, so the last FontFace item does find an entry, unlike the one that
        // asks for 99.
        r::FontEntry nameless{};
        nameless.fontId = 5;
        d.add(code(ItemType::DrawingFlags), [&](DocumentBuilder::ItemData& data) {
            data.entries(CH_LIST_KEYED, std::as_bytes(std::span(&nameless, 1)));
            return CHChangeItem{};
        });
        d.item(code(ItemType::FontFace), 5);  // an entry without a name: the face stays too
    };
    render(pageHeader(0, 0, 10, 10));
    const kes::Font* font = state().currentStyle().getFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->size(), 240);
    EXPECT_EQ(font->escapement(), 900);
    EXPECT_EQ(font->weight(), 700);  // 600 gives 400, the attribute item then makes it bold
    EXPECT_EQ(font->slant(), 2);
    EXPECT_EQ(font->decoration(), 2);
    EXPECT_EQ(std::u16string(font->faceName().data(), font->faceName().length()), u"Sans");
    EXPECT_EQ(state().currentStyle().getCharAttribute(), 0x14E40100u);
}

TEST_F(DocumentItems, AFontFaceNameWithoutItsZeroEndsWithItsRecord) {
    write = [](DocumentBuilder& d) {
        // The array stops right after the four letters, so the record has no room for a closing
        // zero. The length of the name must come from the size of the record.
        std::array<std::byte, r::kFontFaceNameOffset + 4> font{};
        std::memcpy(font.data() + r::kFontFaceNameOffset, "Mono", 4);
        d.record(code(ItemType::Font), std::span<const std::byte>(font));
    };
    render(pageHeader(0, 0, 10, 10));
    const kes::WString& face = state().currentStyle().getFont()->faceName();
    EXPECT_EQ(std::u16string(face.data(), face.length()), u"Mono");
}

TEST_F(DocumentItems, ATextFrameWithTextIsDrawnWithItsAttributesAndOneWithoutIsNot) {
    uint32_t attributesItem = 0;
    // The lambda runs during render and stores the item id through its reference, so
    // attributesItem has its value before the expected message is put together.
    write = [&](DocumentBuilder& d) {
        std::array<std::byte, r::kTextFrameRecordSize> frame{};
        const std::array<std::byte, r::kFrameAttributesRecordSize> attributes{};
        d.textFrame(7, frame, attributes, u"none");
        // Both frames are given a text. The difference lies in the first byte of the frame record,
        // which is 0 for frame 7 and 1 for frame 8, and frame 8 is the one that is drawn.
        frame[0] = std::byte{1};
        // The id is taken before the frame is written. Its attributes are the second item that
        // textFrame adds, hence the one added to the next id.
        attributesItem = d.nextItemId() + 1;
        d.textFrame(8, frame, attributes, u"text");
    };
    render(pageHeader(0, 0, 10, 10));
    EXPECT_EQ(run.recorders.log.only("textFrame"),
              (Lines{"textFrame(given, given, " + std::to_string(attributesItem) + ", -)"}));
}

}  // namespace
