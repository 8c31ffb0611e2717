/*
 * Checks that a RecordReader takes little-endian values, byte runs and nested records out of a
 * byte block and throws ERROR_INVALID_STATE for anything that passes its end. Offsets and counts
 * near the largest size_t are included, since adding them would wrap round to a small number.
 */
#include "foundation/io/record_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "foundation/error/exception.h"
#include "support/error_code.h"

namespace {

using figeng::testing::codeOf;
using kes::RecordReader;

// std::byte does not convert from integers implicitly, so the values are copied one at a time.
template <size_t N>
std::array<std::byte, N> bytesOf(const uint8_t (&values)[N]) {
    std::array<std::byte, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = std::byte{values[i]};
    return out;
}

TEST(RecordReader, ReadsLittleEndianValuesAtAnyOffset) {
    // One byte in front, so that every wider value sits at an odd address.
    const auto record = bytesOf({0xEE, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0x00,
                                 0x00, 0x00, 0xF8, 0xBF, 0xFE, 0xFF});
    const RecordReader reader(record);
    EXPECT_EQ(reader.size(), record.size());
    EXPECT_EQ(reader.u8(0), 0xEE);
    EXPECT_EQ(reader.u16(1), 0x0201);
    EXPECT_EQ(reader.u32(1), 0x04030201u);
    EXPECT_EQ(reader.i16(17), -2);
    EXPECT_EQ(reader.i32(2), 0x00040302);
    // The bytes 00 00 C0 3F form 0x3FC00000, which is 1.5 as a float.
    EXPECT_EQ(reader.f32(5), 1.5f);
    EXPECT_EQ(reader.f64(9), -1.5);
    EXPECT_EQ(reader.read<int32_t>(15), static_cast<int32_t>(0xFFFEBFF8));
    EXPECT_EQ(reader.tryRead<uint16_t>(17), uint16_t{0xFFFE});
    // Only one byte is left at offset 18. tryRead answers with an empty optional where read would
    // throw.
    EXPECT_EQ(reader.tryRead<uint16_t>(18), std::nullopt);
}

TEST(RecordReader, ShortRecordsThrowInvalidState) {
    const auto record = bytesOf({1, 2, 3, 4, 5, 6});
    const RecordReader reader(record);
    constexpr size_t kHuge = std::numeric_limits<size_t>::max();
    EXPECT_EQ(codeOf([&] { reader.u32(3); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { reader.u8(6); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { reader.f64(0); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { reader.i16(kHuge); }), kes::ERROR_INVALID_STATE);
    // 2 plus this count wraps to 0, so a plain sum would seem to fit.
    EXPECT_EQ(codeOf([&] { reader.bytesAt(2, kHuge - 1); }), kes::ERROR_INVALID_STATE);
    // The count is in 16-bit units. Doubled to bytes it wraps to 2, so it must be tested before
    // the multiplication.
    EXPECT_EQ(codeOf([&] { reader.chars16(0, kHuge / 2 + 2); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { reader.sub(5, 2); }), kes::ERROR_INVALID_STATE);
    // The last two bytes end exactly at the record's end, which is allowed.
    EXPECT_EQ(codeOf([&] { reader.u16(4); }), kes::ErrorCode{});
    try {
        reader.u32(4);
        ADD_FAILURE() << "read past the end";
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getMessage().view(), "[0xF] Record too short: 4 bytes at offset 4 of 6");
    }
    EXPECT_EQ(RecordReader().size(), 0u);
    EXPECT_EQ(codeOf([] { RecordReader().u8(0); }), kes::ERROR_INVALID_STATE);
}

TEST(RecordReader, RangeTestNeverOverflows) {
    const auto record = bytesOf({1, 2, 3, 4});
    const RecordReader reader(record);
    constexpr size_t kHuge = std::numeric_limits<size_t>::max();
    EXPECT_TRUE(reader.has(0, 4));
    // An empty range may start at the very end, but not beyond it.
    EXPECT_TRUE(reader.has(4, 0));
    EXPECT_FALSE(reader.has(5, 0));
    EXPECT_FALSE(reader.has(1, 4));
    EXPECT_FALSE(reader.has(2, kHuge));
    EXPECT_FALSE(reader.has(kHuge, 2));
}

TEST(RecordReader, RunsAndNestedRecords) {
    const auto record = bytesOf({0x41, 0x00, 0xE9, 0x00, 0x00, 0x00, 0x3D, 0xD8, 0x07, 0x08, 0x09});
    const RecordReader reader(record);
    // Zero units and a lone surrogate come through unchanged; the reader neither stops at a null
    // nor checks the text.
    EXPECT_EQ(reader.chars16(0, 4), (std::u16string{u'A', u'\u00E9', 0, char16_t{0xD83D}}));
    EXPECT_TRUE(reader.chars16(3, 0).empty());
    const auto run = reader.bytesAt(8, 3);
    ASSERT_EQ(run.size(), 3u);
    EXPECT_EQ(run[2], std::byte{0x09});
    const RecordReader nested = reader.sub(8, 2);
    EXPECT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested.u16(0), 0x0807);
    // Offset 2 still lies inside the outer record, but a nested reader is bound by its own length
    // and counts from its own start.
    EXPECT_EQ(codeOf([&] { nested.u8(2); }), kes::ERROR_INVALID_STATE);
}

}  // namespace
