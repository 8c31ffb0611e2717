/*
 * Checks that a 16-bit DataBuffer allocates nothing until its first append, then grows from 16 to
 * 32 elements with all unused slots zero.
 */
#include "foundation/containers/data_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(DataBuffer, KeepsAZeroBehindItsDataAsItGrows) {
    kes::DataBuffer<uint16_t> buffer;
    EXPECT_EQ(buffer.getData(), nullptr);
    EXPECT_EQ(buffer.getCount(), 0);
    EXPECT_EQ(buffer.getCapacity(), 0);

    buffer.append(0x41);
    EXPECT_EQ(buffer.getCapacity(), 16);
    EXPECT_EQ(buffer.getData()[0], 0x41);
    EXPECT_EQ(buffer.getData()[1], 0);

    // Count + 2 passes 16 at the 16th element.
    for (uint16_t i = 1; i < 15; ++i) buffer.append(static_cast<uint16_t>(0x41 + i));
    // The 15th append needed 14 + 2 = 16 slots and still fitted; the next needs 15 + 2 = 17.
    EXPECT_EQ(buffer.getCapacity(), 16);
    buffer.append(0x50);
    EXPECT_EQ(buffer.getCapacity(), 32);
    EXPECT_EQ(buffer.getCount(), 16);
    for (int32_t i = 0; i < 16; ++i) EXPECT_EQ(buffer.getData()[i], 0x41 + i);
    for (int32_t i = 16; i < 32; ++i) EXPECT_EQ(buffer.getData()[i], 0) << i;
    EXPECT_EQ(buffer.items().size(), 16u);
}

}  // namespace
