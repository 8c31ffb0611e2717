/*
 * Covers a pen from the moment it is read out of a binary record, through comparison with such a
 * record, to copying and hashing. A pen has a paint, which can hold a platform object of its own,
 * and optional line ends that belong to it alone. Probes count how many platform objects have been
 * destroyed, which separates setters that change something from those that repeat the present
 * value.
 */
#include "vector/style/pen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "foundation/error/exception.h"
#include "sys_data_probe.h"
#include "vector/style/palette.h"

namespace kes {
namespace {

LineEndRecord lineEnd(uint32_t kind, uint32_t flags = 0) { return LineEndRecord{kind, 1, 1, 1, 1, flags}; }

TEST(Pen, ReadsStyleCapAndJoinFromTheRecordFlags) {
    std::array<std::byte, 20> bytes{};
    // The words are stored lowest byte first. 0x2205 combines style 5, cap 0x200 and join 0x2000;
    // after it come the two widths, a colour that names palette entry 1, and the colour flag.
    const std::array<uint32_t, 5> words{0x2205, 7, 9, 0x01000001, 0x03};
    for (size_t w = 0; w < words.size(); ++w) {
        for (size_t i = 0; i < 4; ++i)
            bytes[w * 4 + i] = std::byte{static_cast<uint8_t>(words[w] >> (8 * i))};
    }
    Palette palette;
    palette.addColor(0x111111, 0);
    palette.addColor(0x222222, 0);

    Pen pen;
    pen.setFromFlaggedRecord(PenRecord::read(bytes, true), &palette);
    EXPECT_EQ(pen.style(), static_cast<uint32_t>(PenStyle::Null));
    EXPECT_EQ(pen.cap(), static_cast<uint32_t>(PenCap::Flat));
    EXPECT_EQ(pen.join(), static_cast<uint32_t>(PenJoin::Mitre));
    EXPECT_EQ(pen.widthX(), 7);
    EXPECT_EQ(pen.widthY(), 9);
    EXPECT_EQ(pen.paint().getColor(), 0x222222U);
    EXPECT_EQ(pen.paint().colorFlag(), 3);

    // The 16-byte form ends before the flag word, so the colour flag falls back to 0. With no
    // palette the tagged colour stays as it was read.
    pen.setFromRecord(PenRecord::read(std::span(bytes).first(16), false), nullptr);
    EXPECT_EQ(pen.paint().getColor(), 0x01000001U);
    EXPECT_EQ(pen.paint().colorFlag(), 0);
    try {
        (void)PenRecord::read(std::span(bytes).first(16), true);
        ADD_FAILURE() << "a short flagged record";
    } catch (const Exception& e) {
        EXPECT_EQ(e.getCode(), ERROR_INVALID_STATE);
    }
}

TEST(Pen, EqualsARecordOnlyWithASolidPaintOfItsColour) {
    const PenRecord record{0x0100, 2, 2, 0x01000000, 4};
    Palette palette;
    palette.addColor(0x00FF00, 0);
    Pen pen;
    pen.set(0x00FF00, 4, 2, 2, 0, 0x100, 0);
    EXPECT_TRUE(pen.equalsRecord(record, &palette));
    EXPECT_TRUE(pen.equalsRecord2(record, &palette));
    // The record's colour is palette index 0. Without the palette it cannot turn into 0x00FF00, so
    // the match fails.
    EXPECT_FALSE(pen.equalsRecord(record, nullptr));
    // Only the colour flag differs now, 0 against 4: equalsRecord passes over it, equalsRecord2
    // does not.
    pen.setColor(0x00FF00, 0);
    EXPECT_TRUE(pen.equalsRecord(record, &palette));
    EXPECT_FALSE(pen.equalsRecord2(record, &palette));
    pen.editColorBrush().setHatch(0x00FF00, 1, 4);
    EXPECT_FALSE(pen.equalsRecord(record, &palette));
    // Makes the paint solid again, so that the width is the one difference left.
    pen.setColor(0x00FF00, 4);
    pen.setWidthX(3);
    EXPECT_FALSE(pen.equalsRecord(record, &palette));
}

TEST(Pen, OnlyRealChangesDropThePlatformObjects) {
    int deaths = 0;
    Pen pen(0x10, 0);
    pen.adoptSysData(std::make_unique<testing::SysDataProbe>(deaths));
    // A pen built from a colour already has width 1, style 0 and R2_COPYPEN, so these three calls
    // change nothing.
    pen.setWidthX(1);
    pen.setStyle(0);
    pen.setDrawMode(R2_COPYPEN);
    EXPECT_EQ(deaths, 0);
    pen.setWidthX(2);
    EXPECT_EQ(deaths, 1);

    pen.editColorBrush().adoptSysData(std::make_unique<testing::SysDataProbe>(deaths));
    pen.adoptSysData(std::make_unique<testing::SysDataProbe>(deaths));
    pen.release();
    EXPECT_EQ(deaths, 3) << "the pen's object and then its paint's";
    pen.adoptSysData(std::make_unique<testing::SysDataProbe>(deaths));
    pen.setNull();
    EXPECT_EQ(deaths, 4);
    EXPECT_TRUE(pen.isNull());
    EXPECT_EQ(pen.widthX(), 0);
}

TEST(Pen, CopiesOwnTheirLineEnds) {
    Pen pen(0x10, 0);
    pen.setStartLineEnd(lineEnd(3));
    pen.setEndLineEnd(lineEnd(5, 0x40));
    Pen copy(pen);
    ASSERT_NE(copy.startLineEnd(), nullptr);
    EXPECT_NE(copy.startLineEnd(), pen.startLineEnd());
    EXPECT_TRUE(copy == pen);
    EXPECT_EQ(copy.hash(), pen.hash());

    // Self-assignment must not delete the line ends before they have been copied.
    const Pen& same = pen;
    pen = same;
    ASSERT_NE(pen.endLineEnd(), nullptr);
    EXPECT_EQ(pen.endLineEnd()->kind(), 5U);

    // Kind 0 stands for no line end, so the stored one is removed and the getter answers null.
    pen.setEndLineEnd(lineEnd(0));
    EXPECT_EQ(pen.endLineEnd(), nullptr);
    EXPECT_FALSE(copy == pen);
    copy = pen;
    EXPECT_EQ(copy.endLineEnd(), nullptr) << "absent in the source, removed in the target";
    EXPECT_TRUE(copy == pen);
}

TEST(Pen, ComparesAndHashesEveryAttribute) {
    const Pen base(0x123456, 0);
    // Each change is made to a fresh copy of the base pen, so an inequality can come only from
    // that one attribute.
    const auto differs = [&](auto change) {
        Pen other(base);
        change(other);
        return !(other == base);
    };
    EXPECT_TRUE(differs([](Pen& p) { p.setWidthY(5); }));
    EXPECT_TRUE(differs([](Pen& p) { p.setCap(0x100); }));
    EXPECT_TRUE(differs([](Pen& p) { p.setJoin(0x1000); }));
    EXPECT_TRUE(differs([](Pen& p) { p.setDrawMode(7); }));
    EXPECT_TRUE(differs([](Pen& p) { p.setColor(0x123457, 0); }));
    EXPECT_TRUE(differs([](Pen& p) { p.setStartLineEnd(lineEnd(1)); }));
    // paint hash 0x0D010000 ^ 0x123456, then ^ (1 << 16) ^ 13 ^ 0 ^ 0 ^ 0 ^ 1
    EXPECT_EQ(base.hash(), (0x0D010000U ^ 0x123456U) ^ 0x10000U ^ 13U ^ 1U);
    // A null source pointer is accepted and gives the same null pen as the default constructor.
    const Pen* none = nullptr;
    EXPECT_TRUE(Pen(none).isNull());
    EXPECT_TRUE(Pen(none) == Pen());
}

}  // namespace
}  // namespace kes
