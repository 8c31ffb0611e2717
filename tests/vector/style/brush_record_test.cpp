/*
 * Tests how a brush is built from a fill record whose parameter may point into a chunk store. Each
 * test fills the fake store with items and lists, calls apply, and then reads the brush back.
 * apply also checks that no lock is left open, on success and on failure alike. The brush is kept
 * between calls in one test, and several checks depend on what it held before.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "fake_chunk_store.h"
#include "foundation/io/vmkch_store_access.h"
#include "vector/style/brush.h"
#include "vector/style/palette.h"

namespace kes {
namespace {

using testing::FakeChunkStore;

// The production store implements the same interface as the fake, so setFromRecord can take
// either.
static_assert(std::is_base_of_v<ChunkStoreAccess, VmkchStoreAccess>);

constexpr uint32_t kPictureTag = 0xA0150000;
constexpr int32_t kTransparent = 1;
constexpr int32_t kOpaque = 2;

class BrushFromRecord : public ::testing::Test {
  protected:
    // The parameter is a hatch style for kind 2, an item id for kinds 3 and 6, and a picture id
    // for kind 8.
    void apply(uint32_t kind, uint32_t color, uint32_t parameter, uint32_t flagWord = 0,
               int32_t backgroundMode = kOpaque, uint32_t background = 0x0A0B0C) {
        brush.setFromRecord(FillRecord{kind, color, parameter, flagWord}, backgroundMode, background, palette,
                            store, nullptr);
        EXPECT_EQ(store.openLocks, 0) << "every lock is undone";
    }

    // The Binary list has entries of one byte, so the answer is a byte offset, which a gradient
    // item stores as its first value.
    uint32_t addParams(uint32_t first) { return store.appendWords(ChunkList::Binary, {first, 2, 3, 4, 5}); }

    FakeChunkStore store;
    const Palette* palette = nullptr;
    Brush brush;
};

TEST_F(BrushFromRecord, PlainKindsResolveTheirColours) {
    Palette table;
    table.addColor(0x111111, 0);
    table.addColor(0x222222, 0);
    palette = &table;
    // 0x01000001 names palette entry 1. Of the flag word 0x0105 just the low byte, 5, is kept.
    apply(0, 0x01000001, 0, 0x0105);
    EXPECT_EQ(brush.getColor(), 0x222222U);
    EXPECT_EQ(brush.colorFlag(), 5);

    // In transparent mode the background reads as 0 even though the record's background names a
    // palette entry. The opaque call below resolves the same reference to 0x111111.
    apply(2, 0x333333, 4, 0, kTransparent, 0x01000000);
    EXPECT_TRUE(brush.isHatchBackgroundTransparent());
    EXPECT_EQ(brush.getHatchStyle(), 4U);
    EXPECT_EQ(brush.getHatchBackColor(), 0U);
    apply(2, 0x333333, 4, 0, kOpaque, 0x01000000);
    EXPECT_FALSE(brush.isHatchBackgroundTransparent());
    EXPECT_EQ(brush.getHatchBackColor(), 0x111111U);

    for (const uint32_t none : {1U, 4U, 5U, 7U}) {
        // Starting from a solid brush shows that the kind was cleared and not merely never set.
        apply(0, 0x10, 0);
        apply(none, 0x10, 0);
        EXPECT_TRUE(brush.isNone()) << none;
    }
    apply(0, 0x10, 0);
    apply(9, 0x20, 0);
    EXPECT_EQ(brush.getColor(), 0x20U) << "an unknown kind changes only the colours";
}

TEST_F(BrushFromRecord, PatternItemsGiveSolidOrPatternBrushes) {
    // Six header words and four words of row data make 40 bytes, the length given to the item. The
    // rows are 8 * 2 = 16 bytes, all zero, so the pattern collapses to a solid brush of the
    // record's colour.
    const uint32_t offset = store.appendWords(ChunkList::Binary, {0, 8, 8, 2, 1, 1, 0, 0, 0, 0});
    store.addItem(10, 176, 0, offset, 40);
    apply(3, 0x123456, 10);
    EXPECT_EQ(brush.getColor(), 0x123456U);

    const uint32_t striped = store.appendWords(ChunkList::Binary, {0, 8, 8, 2, 1, 1, 0x5555, 0, 0, 0});
    store.addItem(11, 176, 0, striped, 40);
    apply(3, 0x123456, 11, 0, kTransparent, 0x654321);
    ASSERT_EQ(brush.kind(), BrushKind::Pattern);
    // The record asks for a transparent background, yet a pattern brush still keeps the background
    // colour.
    EXPECT_EQ(brush.getPatternBackColor(), 0x654321U);
    EXPECT_EQ(brush.getPatternBits().size(), 40U);

    // A length of 30 cannot hold the header of 24 bytes plus rows of 16, although the data behind
    // it is intact.
    store.addItem(12, 176, 0, striped, 30);
    apply(3, 0x123456, 12);
    EXPECT_TRUE(brush.isNone()) << "a block too short for its rows";

    store.addItem(13, 99);
    apply(0, 0x10, 0);
    apply(3, 0x123456, 13);
    EXPECT_TRUE(brush.isNone()) << "not a pattern item";
}

TEST_F(BrushFromRecord, AFailedReadKeepsTheKindAndStoresTheColours) {
    brush.setHatch(0x10, 2, 0);
    // Item 77 does not exist. Unlike an item with bad content, which gives no brush, a failed read
    // leaves the hatch in place and replaces its two colours.
    apply(3, 0x123456, 77);
    ASSERT_EQ(brush.kind(), BrushKind::Hatch);
    EXPECT_EQ(brush.getHatchForeColor(), 0x123456U);
    EXPECT_EQ(brush.getHatchBackColor(), 0x0A0B0CU);

    store.addItem(20, 177, 0xFFFF);  // its parameters lie outside the store
    apply(6, 0x654321, 20);
    EXPECT_EQ(brush.kind(), BrushKind::Hatch);
}

TEST_F(BrushFromRecord, ATwoColourGradientRunsFromRecordToBackgroundColour) {
    store.addItem(20, 177, addParams(1));
    apply(6, 0x111111, 20, 0x0203);
    ASSERT_EQ(brush.getStopCount(), 2U);
    EXPECT_EQ(brush.getGradient()[4], 5U);
    EXPECT_EQ(brush.getStopPosition(0), 0U);
    EXPECT_EQ(brush.getStopColor(0), 0x111111U);
    // The record names no stops, so two are made: the record's colour at 0 and the background
    // colour at 100.
    EXPECT_EQ(brush.getStopPosition(1), 100U);
    EXPECT_EQ(brush.getStopColor(1), 0x0A0B0CU);
    EXPECT_EQ(brush.colorFlag(), 3);

    // The top bit of the first parameter swaps the two end colours.
    store.addItem(21, 177, addParams(0x80000001));
    apply(6, 0x111111, 21);
    EXPECT_EQ(brush.getStopColor(0), 0x0A0B0CU) << "reversed";
    EXPECT_EQ(brush.getStopColor(1), 0x111111U);
}

TEST_F(BrushFromRecord, AStopListKeepsTheFirst64StopsAndReachesItsEnd) {
    Palette table;
    table.addColor(0x00ABCD, 0);
    palette = &table;
    store.addItem(30, 178, addParams(0));
    // Items 31 to 100 are 70 stops, each with its index as position and, apart from the first, as
    // colour too. The first takes its colour from the palette.
    for (uint32_t i = 0; i < 70; ++i) store.addItem(31 + i, 179, i, i == 0 ? 0x01000000 : i, 0x0100 | i);
    // An item of another type between the stops and the end item 102 must not stop the walk.
    store.addItem(101, 55);
    store.addItem(102, 180);
    apply(6, 0x111111, 30);
    ASSERT_EQ(brush.getStopCount(), 64U);
    EXPECT_EQ(brush.getStopColor(0), 0x00ABCDU);
    EXPECT_EQ(brush.getStopPosition(63), 63U);
    EXPECT_EQ(brush.getStopColor(63), 63U);

    brush.setNone();
    // Item 101 lies well past the 64th stop. That its failure still matters shows that the walk
    // goes on to the end of the list before the brush is changed.
    store.failing.insert(101);
    apply(6, 0x111111, 30);
    EXPECT_TRUE(brush.isNone()) << "a failed read in the walk changes nothing";
}

class PictureFill : public BrushFromRecord {
  protected:
    PictureFill() {
        // This entry carries the same picture id, 7, but another tag, so a search by id alone
        // would stop at the wrong one. The next entry is the match and leads to item 50, whose
        // first value names frame entry 0.
        store.appendWords(ChunkList::TagTrack, {0, 0x1234, 7});
        store.appendWords(ChunkList::TagTrack, {50, kPictureTag, 7});
        std::vector<std::byte> frame(184, std::byte{0});
        frame[0] = std::byte{0xEE};
        store.appendBytes(ChunkList::FrameAttributes, frame);
        store.addItem(50, 26, 0);
    }
};

TEST_F(PictureFill, TakesTheFrameAndTileOfThePicture) {
    // Five words, 20 bytes, describe the tile. The fourth one, 11, comes back as 0 in the brush,
    // while the others are taken as stored.
    const uint32_t tile = store.appendWords(ChunkList::Vector, {0x4, 640, 480, 11, 12});
    store.addItem(51, 271, tile, 20);
    store.addItem(52, 26, 0);
    apply(8, 0x10, 7, 0x09);
    ASSERT_EQ(brush.kind(), BrushKind::Picture);
    EXPECT_EQ(brush.getPictureItemId(), 50U);
    EXPECT_EQ(brush.getPictureRecord()[0], std::byte{0xEE});
    const Brush::Tile expected{0x4, 640, 480, 0, 12};
    EXPECT_EQ(brush.getPictureTile(), expected);
    EXPECT_EQ(brush.colorFlag(), 9);
}

TEST_F(PictureFill, AShortTileItemLeavesTheDefaultTile) {
    const uint32_t tile = store.appendWords(ChunkList::Vector, {0, 640, 480});
    // Twelve bytes are fewer than the 20 a tile needs, so even the complete size values 640 and
    // 480 are ignored.
    store.addItem(51, 271, tile, 12);
    apply(8, 0x10, 7);
    const Brush::Tile defaults{15, 0, 0, 0, 0};
    EXPECT_EQ(brush.getPictureTile(), defaults);
}

TEST_F(PictureFill, AGroupEndsAtItsFirstItemThatIsNoTile) {
    store.addItem(51, 68, kPictureTag, 0xFFFFFFFF);
    store.addItem(52, 99);
    // This second frame item lies behind an unrelated one and must not replace item 50 as the
    // picture.
    store.addItem(53, 26, 0);
    apply(8, 0x10, 7);
    EXPECT_EQ(brush.getPictureItemId(), 50U);
}

TEST_F(PictureFill, AnUnknownPictureChangesNothing) {
    brush.setSolid(0x20, 0);
    // No tag entry has picture id 8, so the solid brush from before must remain.
    apply(8, 0x10, 8);
    EXPECT_EQ(brush.kind(), BrushKind::Solid);
}

}  // namespace
}  // namespace kes
