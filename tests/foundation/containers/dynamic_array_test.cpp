/*
 * Checks DynamicArray's growth, insertion, removal, bounds checks and element ownership, and the
 * doubling rule in growth.h. Most tests build a small array through arrayOf and compare it through
 * contents, while bad calls are matched by indexOutOfRange. The capacities are asserted exactly,
 * so a change of growth policy will fail here even if the contents stay right.
 */
#include "foundation/containers/dynamic_array.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "foundation/containers/growth.h"
#include "foundation/error/exception.h"

namespace {

using testing::ElementsAre;
using testing::Property;
using testing::StrEq;
using testing::Throws;

// Matches both the code and the exact text, including the trailing space.
auto indexOutOfRange() {
    return Throws<kes::Exception>(
        testing::AllOf(Property(&kes::Exception::getCode, kes::ERROR_INDEX_OUT_OF_RANGE),
                       Property(&kes::Exception::what, StrEq("[0x89] "))));
}

std::vector<int32_t> contents(const DynamicArray<int32_t>& array) { return {array.begin(), array.end()}; }

// Appends one by one, so any short non-empty list ends up with the first block's capacity of 32.
DynamicArray<int32_t> arrayOf(std::initializer_list<int32_t> values) {
    DynamicArray<int32_t> array;
    for (const int32_t v : values) array.append(v);
    return array;
}

TEST(DynamicArray, GrowsTo32ThenDoublesBeforeTheBlockFills) {
    DynamicArray<int32_t> array;
    EXPECT_EQ(array.capacity(), 0);
    for (int32_t i = 0; i < 31; ++i) array.append(i);
    EXPECT_EQ(array.capacity(), 32);
    // Growth happens when an append would fill the block: the 32nd element moves 32 to 64, and the
    // 64th moves 64 to 128.
    array.append(31);
    EXPECT_EQ(array.capacity(), 64);
    for (int32_t i = 32; i < 63; ++i) array.append(i);
    EXPECT_EQ(array.capacity(), 64);
    array.append(63);
    EXPECT_EQ(array.capacity(), 128);
    EXPECT_EQ(array.count(), 64);
    for (int32_t i = 0; i < 64; ++i) EXPECT_EQ(array.get(i), i);
}

TEST(DynamicArray, InsertPlacesAtAnyIndexUpToTheCount) {
    DynamicArray<int32_t> array = arrayOf({1, 2});
    array.insert(0, 0);
    // Index 3 equals the count here, so this appends 4; the next insert at 3 then pushes that 4
    // back one place.
    array.insert(3, 4);
    array.insert(3, 3);
    EXPECT_THAT(contents(array), ElementsAre(0, 1, 2, 3, 4));

    DynamicArray<int32_t> grown;
    // Inserting at the front reverses the order, which is why element 0 is 30 afterwards.
    for (int32_t i = 0; i < 31; ++i) grown.insert(0, i);
    EXPECT_EQ(grown.capacity(), 32);
    grown.insert(31, 99);
    EXPECT_EQ(grown.capacity(), 64);
    EXPECT_EQ(grown.get(0), 30);
    EXPECT_EQ(grown.get(31), 99);
}

TEST(DynamicArray, RemovalKeepsTheOrderAndTheCapacity) {
    DynamicArray<int32_t> array = arrayOf({7, 8, 9});
    array.removeAt(0);
    EXPECT_THAT(contents(array), ElementsAre(8, 9));
    EXPECT_EQ(array.capacity(), 32);

    DynamicArray<int32_t> repeated = arrayOf({5, 6, 5});
    EXPECT_EQ(repeated.indexOf(5), 0);
    EXPECT_EQ(repeated.indexOf(4), -1);
    // Removes by value, and only the first match: the second 5 stays.
    repeated.remove(5);
    EXPECT_THAT(contents(repeated), ElementsAre(6, 5));
}

TEST(DynamicArray, BadIndexesAreOutOfRangeAndChangeNothing) {
    DynamicArray<int32_t> array = arrayOf({1, 2, 3});
    EXPECT_THAT([&] { array.get(-1); }, indexOutOfRange());
    EXPECT_THAT([&] { array.get(3); }, indexOutOfRange());
    EXPECT_THAT([&] { array.removeAt(3); }, indexOutOfRange());
    EXPECT_THAT([&] { array.removeAt(-1); }, indexOutOfRange());
    EXPECT_THAT([&] { array.insert(4, 0); }, indexOutOfRange());
    EXPECT_THAT([&] { array.insert(-1, 0); }, indexOutOfRange());
    // 4 is a value here, not an index; a value that is absent is reported like a bad index.
    EXPECT_THAT([&] { array.remove(4); }, indexOutOfRange());
    EXPECT_THAT(contents(array), ElementsAre(1, 2, 3));

    DynamicArray<int32_t> empty;
    EXPECT_THAT([&] { empty.get(0); }, indexOutOfRange());
    EXPECT_EQ(empty.capacity(), 0);
}

TEST(DynamicArray, ResetFreesTheBlock) {
    DynamicArray<int32_t> array = arrayOf({1, 2, 3});
    array.reset();
    EXPECT_EQ(array.count(), 0);
    EXPECT_EQ(array.capacity(), 0);
    array.append(4);
    EXPECT_EQ(array.capacity(), 32);
    EXPECT_THAT(contents(array), ElementsAre(4));
}

TEST(DynamicArray, ArrayOfOwnersDestroysWhatItRemoves) {
    auto alive = std::make_shared<int>(0);
    DynamicArray<std::shared_ptr<int>> owners;
    // Forty elements go past the growth at 32, so the count also shows that moving to a larger
    // block neither leaks nor drops an owner: 40 copies plus alive make 41.
    for (int32_t i = 0; i < 40; ++i) owners.append(alive);
    EXPECT_EQ(alive.use_count(), 41);
    owners.insert(0, alive);
    owners.removeAt(5);
    owners.removeAt(0);
    // 40 + 1 - 2 = 39 owners are left in the array, plus alive itself.
    EXPECT_EQ(alive.use_count(), 40);
    owners.reset();
    EXPECT_EQ(alive.use_count(), 1);

    // A move-only element type: this compiles only if append, insert and growth move elements
    // instead of copying them.
    DynamicArray<std::unique_ptr<int>> unique;
    unique.append(std::make_unique<int>(1));
    unique.insert(0, std::make_unique<int>(0));
    EXPECT_EQ(*unique.get(0), 0);
    EXPECT_EQ(*unique.get(1), 1);
}

TEST(Growth, DoublingStopsAtThe32BitLimit) {
    EXPECT_EQ(kes::doubledCapacity(0, 1), 1);
    EXPECT_EQ(kes::doubledCapacity(0, 5), 8);
    // Doubles the current capacity until it covers the need: 16, 32, 64 for 40. From 0 the steps
    // are 1, 2, 4, 8, and a capacity that already suffices is returned unchanged.
    EXPECT_EQ(kes::doubledCapacity(16, 40), 64);
    EXPECT_EQ(kes::doubledCapacity(32, 32), 32);
    EXPECT_EQ(kes::doubledCapacity(1 << 29, int64_t{1} << 30), int32_t{1} << 30);
    // One more than 2^30 would need 2^31, which an int32_t cannot hold, so it throws instead of
    // wrapping to a negative capacity.
    EXPECT_THROW(kes::doubledCapacity(1 << 30, (int64_t{1} << 30) + 1), std::bad_alloc);
    EXPECT_THROW(kes::doubledCapacity(16, int64_t{1} << 31), std::bad_alloc);
}

}  // namespace
