/*
 * Tests the data behind borders: how a side is read from a record, how sides compare and drop
 * their cached platform object, and how a frame adds up insets. The frame test writes raw bytes
 * with putWord, parses them with FrameRecord::read and builds a RectBorderStyle from the result.
 * The last test covers the lookup table that maps a border code to its row.
 */
#include "vector/style/border_style.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "fake_chunk_store.h"
#include "foundation/error/exception.h"
#include "sys_data_probe.h"
#include "vector/style/palette.h"

namespace kes {
namespace {

// Writes the word with its lowest byte first, so 3 becomes 03 00 00 00. The vector must already
// reach offset + 4, because nothing is appended.
void putWord(std::vector<std::byte>& bytes, size_t offset, uint32_t word) {
    for (size_t i = 0; i < 4; ++i) bytes[offset + i] = std::byte{static_cast<uint8_t>(word >> (8 * i))};
}

TEST(BorderStyle, ReadsKindFlagAndHairlineFromTheRecordFlags) {
    struct Case {
        uint32_t flags;
        uint32_t kind;
        int32_t lineWidth;
        bool flag;
    };
    // The flag word mixes a kind with modifiers. Bit 0x4 forces a line width of 1 and is dropped
    // from the kind in 0x24, but stays as the kind when it stands alone. Bit 0x40 sets the flag,
    // so 0x48 is kind 0x8. In 0x8002 the high bit is left out of the kind.
    for (const Case& c : {Case{0x24, 0x20, 1, false}, Case{0x4, 0x4, 1, false}, Case{0x48, 0x8, 9, true},
                          Case{0x8002, 0x2, 9, false}}) {
        BorderStyle side;
        side.setFromRecord(BorderSideRecord{9, 0x01000000, c.flags, 3, 4}, nullptr);
        EXPECT_EQ(side.kind(), c.kind) << std::hex << c.flags;
        EXPECT_EQ(side.lineWidth(), c.lineWidth) << std::hex << c.flags;
        EXPECT_EQ(side.flag(), c.flag) << std::hex << c.flags;
        EXPECT_EQ(side.insetB(), 4);
    }
    Palette palette;
    palette.addColor(0x00FF00, 0);
    BorderStyle side;
    // A colour with 0x01 in its top byte is a palette reference, and 0x01000000 names entry 0, the
    // one just added.
    side.setFromRecord(BorderSideRecord{1, 0x01000000, 0, 0, 0}, &palette);
    EXPECT_EQ(side.color().getColor(), 0x00FF00U);
}

TEST(BorderStyle, ComparesEveryFieldAndDropsItsPlatformObjectOnChange) {
    const BorderStyle base(0x10, 0);
    EXPECT_EQ(base.kind(), static_cast<uint32_t>(BorderCode::Solid));
    EXPECT_EQ(base.lineWidth(), 1);
    BorderStyle other(base);
    EXPECT_TRUE(other == base);
    other.setFlag(true);
    EXPECT_FALSE(other == base);
    other = base;
    other.setInsetA(2);
    EXPECT_FALSE(other == base);

    int deaths = 0;
    other.adoptSysData(std::make_unique<testing::SysDataProbe>(deaths));
    // The inset is already 2, so nothing changes and the platform object must survive. The
    // assignment below does change the style and must destroy it.
    other.setInsetA(2);
    EXPECT_EQ(deaths, 0);
    other = base;
    EXPECT_EQ(deaths, 1);
}

TEST(RectBorderStyle, IsNoneOnlyWhenSidesAndFillAreNone) {
    RectBorderStyle frame;
    EXPECT_TRUE(frame.isNone());
    frame.bottom.setKind(static_cast<uint32_t>(BorderCode::Dotted));
    EXPECT_FALSE(frame.isNone());
    frame.bottom.setKind(static_cast<uint32_t>(BorderCode::None));
    // A solid fill of colour 0 still counts as a fill, so the frame is not none even though its
    // sides are.
    frame.fill.setSolid(0, 0);
    EXPECT_FALSE(frame.isNone());
}

TEST(RectBorderStyle, InsetsAddUpTheSidesOfOneDirection) {
    RectBorderStyle frame;
    frame.setLineWidth(2);
    frame.setInsetA(1);
    frame.top.setLineWidth(10);
    // Left and right contribute 2 + 1 each, 6 in all. Vertically the top gives 10 + 1 and the
    // bottom 2 + 1, so 14.
    EXPECT_EQ(frame.addHorizontalInsets(100), 106);
    EXPECT_EQ(frame.removeHorizontalInsets(100), 94);
    EXPECT_EQ(frame.addVerticalInsets(100), 114);
    EXPECT_EQ(frame.removeVerticalInsets(100), 86);
    // The sum now exceeds the range of int32_t and must stop at INT32_MAX instead of wrapping to a
    // negative size.
    frame.setInsetB(INT32_MAX);
    EXPECT_EQ(frame.addHorizontalInsets(100), INT32_MAX);
}

TEST(RectBorderStyle, ReadsItsSidesAndFillFromAFrameRecord) {
    std::vector<std::byte> bytes(FrameRecord::kSize, std::byte{0});
    // Sides lie 20 bytes apart in the order top, left, bottom, right. The four codes differ, so a
    // mix-up of sides shows in the checks below.
    const std::array<std::pair<size_t, uint32_t>, 4> sides{{{16, 0x20}, {36, 0x8}, {56, 0x80}, {76, 0x1}}};
    for (const auto& [offset, code] : sides) {
        putWord(bytes, offset, 3);
        // The factor gives each side its own colour: offset 16 yields 1 and offset 36 yields 2,
        // hence 0x222222 for the left side.
        putWord(bytes, offset + 4, 0x111111 * (1 + offset / 20));
        putWord(bytes, offset + 8, code);
    }
    putWord(bytes, 96, 2);  // a hatch fill
    putWord(bytes, 100, 0x00AA00);
    putWord(bytes, 104, 5);
    putWord(bytes, 108, 0x0000BB);  // background colour
    putWord(bytes, 112, 2);         // opaque
    testing::FakeChunkStore store;
    const RectBorderStyle frame(FrameRecord::read(bytes), nullptr, store, nullptr);
    EXPECT_EQ(frame.top.kind(), 0x20U);
    EXPECT_EQ(frame.left.kind(), 0x8U);
    EXPECT_EQ(frame.bottom.kind(), 0x80U);
    EXPECT_EQ(frame.right.kind(), 0x1U);
    EXPECT_EQ(frame.left.color().getColor(), 0x111111U * 2);
    EXPECT_EQ(frame.fill.getHatchStyle(), 5U);
    EXPECT_EQ(frame.fill.getHatchBackColor(), 0x0000BBU);

    RectBorderStyle copy;
    copy = frame;
    EXPECT_TRUE(copy == frame);
    copy.right.setLineWidth(4);
    EXPECT_FALSE(copy == frame);

    // The word at 112 ends at byte 116, so 115 bytes cut it short by one and the read must throw.
    try {
        (void)FrameRecord::read(std::span(bytes).first(115));
        ADD_FAILURE() << "a short frame record";
    } catch (const Exception& e) {
        EXPECT_EQ(e.getCode(), ERROR_INVALID_STATE);
    }
}

TEST(BorderTable, AnUnknownCodeReadsAsNone) {
    EXPECT_EQ(borderRowOf(0x4000).denominator, 5);
    EXPECT_EQ(borderRowOf(0x4000).parts[2], 2);
    // 0x40 has no row of its own, so the lookup falls back to the row with code 0x1.
    EXPECT_EQ(borderRowOf(0x40).code, 0x1U);
    EXPECT_EQ(borderRowOf(0x40).penStyle, 5U);
}

}  // namespace
}  // namespace kes
