/*
 * Stands in for a chunk store by serving reads from ordinary containers. Tests fill items and
 * lists through the add and append methods, and the overridden methods answer from them with 0 for
 * success and 37 for failure. Change items live in their own map, while the other data sits in
 * byte vectors whose entry ids follow from the entry size.
 */
#pragma once
// An in-memory chunk store for brush tests: change items by id, byte lists and fixed-size entry
// lists that all start at id 0, reads that can be made to fail, and a count of open locks.

#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

#include "foundation/io/chunk_store_access.h"

namespace kes::testing {

class FakeChunkStore final : public ChunkStoreAccess {
  public:
    // Turns byte counts into entry ids. For lists with an entry size of 1, an id is simply a byte
    // offset.
    static size_t entrySize(ChunkList list) {
        switch (list) {
            case ChunkList::ChangeItems:
                return 16;
            case ChunkList::FrameAttributes:
                return 184;
            case ChunkList::TagTrack:
                return 12;
            default:
                return 1;
        }
    }

    // Adding an id again replaces the item. Insertion order does not matter, as the map sorts by
    // id.
    void addItem(uint32_t id, uint32_t type, uint32_t a = 0, uint32_t b = 0, uint32_t c = 0) {
        items[id] = ChangeItem{type, a, b, c};
    }

    /// Appends little-endian words to a list; answers the id of the first entry they begin.
    uint32_t appendWords(ChunkList list, std::initializer_list<uint32_t> words) {
        std::vector<std::byte>& bytes = lists[list];
        // Counts the whole entries already there: after one TagTrack entry of 12 bytes the next id
        // is 1. Callers should append whole entries, or later ids no longer line up.
        const auto first = static_cast<uint32_t>(bytes.size() / entrySize(list));
        for (const uint32_t word : words) {
            for (int i = 0; i < 4; ++i) bytes.push_back(std::byte{static_cast<uint8_t>(word >> (8 * i))});
        }
        return first;
    }

    uint32_t appendBytes(ChunkList list, const std::vector<std::byte>& data) {
        std::vector<std::byte>& bytes = lists[list];
        const auto first = static_cast<uint32_t>(bytes.size() / entrySize(list));
        bytes.insert(bytes.end(), data.begin(), data.end());
        return first;
    }

    uint32_t getChangeItem(uint32_t id, ChangeItem& out, uint32_t* next) override {
        const auto it = items.find(id);
        // On failure out and next stay untouched. An id in failing is still named as the successor
        // of the item before it, so a walk runs into it.
        if (it == items.end() || failing.contains(id)) return 37;
        out = it->second;
        // The next id comes from map order, so gaps between ids are skipped.
        if (next != nullptr) *next = std::next(it) == items.end() ? ItemId::none : std::next(it)->first;
        return 0;
    }

    uint32_t getItemId(ChunkList list, uint32_t index, uint32_t& id) override {
        if (index >= entryCount(list)) return 37;
        id = index;
        return 0;
    }

    uint32_t getItem(ChunkList list, uint32_t id, std::span<std::byte> out, uint32_t* next) override {
        const size_t size = entrySize(list);
        // The buffer may be larger than one entry but not smaller.
        if (id >= entryCount(list) || out.size() < size) return 37;
        std::memcpy(out.data(), lists[list].data() + id * size, size);
        if (next != nullptr) *next = id + 1 < entryCount(list) ? id + 1 : ItemId::none;
        return 0;
    }

    uint32_t lockItemRange(ChunkList list, uint32_t first, uint32_t count,
                           std::span<const std::byte>& entries) override {
        const size_t size = entrySize(list);
        // The sum is taken in 64 bits, so a huge first cannot wrap around and pass the check.
        if (uint64_t{first} + count > entryCount(list)) return 37;
        // The span points into the list itself, so appending to that list while it is in use can
        // leave it dangling.
        entries = std::span<const std::byte>(lists[list]).subspan(first * size, count * size);
        ++openLocks;
        return 0;
    }

    uint32_t unlockItemRange(ChunkList, uint32_t, uint32_t) override {
        // The range is not compared with the one locked. Just the balance counts, and it is 0 when
        // every lock has been undone.
        --openLocks;
        return 0;
    }

    std::map<uint32_t, ChangeItem> items;
    std::map<ChunkList, std::vector<std::byte>> lists;
    std::set<uint32_t> failing;
    int openLocks = 0;

  private:
    // Looking up a list that was never filled creates it empty, which is why this method is not
    // const.
    size_t entryCount(ChunkList list) { return lists[list].size() / entrySize(list); }
};

}  // namespace kes::testing
