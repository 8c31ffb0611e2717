#include "foundation/containers/dword_hash_map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <vector>

#include "foundation/error/exception.h"

namespace {

using testing::Property;
using testing::Throws;

/// Values are addresses of this pool; the map never reads through them.
struct Pool {
    std::vector<int> slots;
    explicit Pool(size_t n) : slots(n) {}
    int* at(size_t i) { return &slots[i]; }
};

TEST(DwordHashMap, PutReturnsTheReplacedValue) {
    Pool pool(3);
    kes::DwordHashMap<int*> map(128);
    EXPECT_EQ(map.get(5), nullptr);
    EXPECT_EQ(map.put(5, pool.at(0)), nullptr);
    EXPECT_EQ(map.put(5, pool.at(1)), pool.at(0));
    EXPECT_EQ(map.count(), 1u);
    EXPECT_EQ(map.get(5), pool.at(1));
    // Keys that the table's own hash puts near each other, and the extremes.
    EXPECT_EQ(map.put(0, pool.at(2)), nullptr);
    EXPECT_EQ(map.put(1024, pool.at(0)), nullptr);
    EXPECT_EQ(map.put(0xFFFFFFFFu, pool.at(1)), nullptr);
    EXPECT_EQ(map.get(0), pool.at(2));
    EXPECT_EQ(map.get(1024), pool.at(0));
    EXPECT_EQ(map.get(0xFFFFFFFFu), pool.at(1));
    EXPECT_EQ(map.get(1), nullptr);
    EXPECT_EQ(map.count(), 4u);
}

TEST(DwordHashMap, NullValueIsRefusedAndChangesNothing) {
    Pool pool(1);
    kes::DwordHashMap<int*> map(128);
    map.put(9, pool.at(0));
    EXPECT_THAT([&] { map.put(9, nullptr); },
                Throws<kes::Exception>(Property(&kes::Exception::getCode, kes::ERROR_INVALID_STATE)));
    EXPECT_THAT([&] { map.put(10, nullptr); },
                Throws<kes::Exception>(Property(&kes::Exception::getCode, kes::ERROR_INVALID_STATE)));
    EXPECT_EQ(map.get(9), pool.at(0));
    EXPECT_EQ(map.count(), 1u);
}

TEST(DwordHashMap, OwnersVisitEveryValueOnce) {
    Pool pool(100);
    kes::DwordHashMap<int*> map(0);
    for (uint32_t i = 0; i < 100; ++i) map.put(i * 7919u, pool.at(i));
    map.put(0, pool.at(0));
    std::multiset<int*> visited;
    map.forEachValue([&](int* value) { visited.insert(value); });
    ASSERT_EQ(visited.size(), 100u);
    for (size_t i = 0; i < 100; ++i) EXPECT_EQ(visited.count(pool.at(i)), 1u);

    map.clear();
    EXPECT_EQ(map.count(), 0u);
    EXPECT_EQ(map.get(7919u), nullptr);
    int visits = 0;
    map.forEachValue([&](int*) { ++visits; });
    EXPECT_EQ(visits, 0);
}

/// The bucket hash of a power-of-two table, which keys chosen against it drive into one chain.
uint32_t tableHash(uint32_t k) { return ((((k * 1021u) >> 10) | (k * 31u)) >> 10) ^ k; }

std::vector<uint32_t> adversarialKeys() {
    std::vector<uint32_t> keys;
    // One bucket of every table up to 1024 buckets.
    for (uint32_t k = 1; keys.size() < 20000; ++k) {
        if ((tableHash(k) & 0x3FFu) == 0) keys.push_back(k);
    }
    // Equal low halves, and equal low bytes in steps of whole pages.
    for (uint32_t j = 1; j <= 65535; ++j) keys.push_back((j << 16) | 0x7u);
    for (uint32_t j = 1; j <= 60000; ++j) keys.push_back(j * 4096u + 0xF00u);
    // Plain item ids.
    for (uint32_t j = 0; j < 100000; ++j) keys.push_back(0x10000000u + j);
    return keys;
}

TEST(DwordHashMap, ManyKeysSharingBucketsInsertInLinearTime) {
    const std::vector<uint32_t> keys = adversarialKeys();
    const std::set<uint32_t> distinct(keys.begin(), keys.end());
    Pool pool(keys.size());
    kes::DwordHashMap<int*> map(128);

    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < keys.size(); ++i) map.put(keys[i], pool.at(i));
    for (size_t i = 0; i < keys.size(); ++i) ASSERT_NE(map.get(keys[i]), nullptr) << keys[i];
    const auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(map.count(), distinct.size());
    // Linear work is some tens of milliseconds, even under the sanitizers; chains of these keys
    // would take minutes.
    EXPECT_LT(elapsed, std::chrono::seconds(5));
}

}  // namespace
