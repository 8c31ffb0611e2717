/*
 * Checks that a value holder tracks whether a value was given separately from the value itself,
 * and that copies are independent.
 */
#include "foundation/values/settable_value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(SettableValue, KeepsAValueWhileUnsetAndTellsAGivenZeroApart) {
    kes::SettableValue<int32_t> fresh;
    EXPECT_FALSE(fresh.isSet());
    EXPECT_EQ(fresh.get(), 0);
    fresh.set(0);
    EXPECT_TRUE(fresh.isSet());
    EXPECT_EQ(fresh.get(), 0);

    // A value passed to the constructor can be read but does not count as set; set() is what
    // raises the flag.
    const kes::SettableValue<uint32_t> option(1);
    EXPECT_FALSE(option.isSet());
    EXPECT_EQ(option.get(), 1u);

    kes::SettableValue<std::string> object;
    object.set("solid");
    kes::SettableValue<std::string> copy = object;
    object.set("dashed");
    EXPECT_TRUE(copy.isSet());
    EXPECT_EQ(copy.get(), "solid");
}

}  // namespace
