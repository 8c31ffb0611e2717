/*
 * Keeps a document as one flat byte vector per list, cut into runs by ranges of entry ids and
 * grouped into sections. The host writes in a fixed order: begin a section, which opens its first
 * run, append items, begin further runs, then end the section. Reading calls pass through enter,
 * which checks the handle, counts the call and may inject a failure, and they see only the runs
 * not held back. Locks hand out pointers into the vectors, so appending is refused while one is
 * open.
 */
#include "vmkch/vmkch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_set>
#include <vector>

namespace {

// Bytes per entry, indexed by list number. Sizes are used as divisors, so none may be 0, and the
// first must equal sizeof(CHChangeItem), because CHGetChangeItem copies that many bytes.
constexpr std::array<uint32_t, CH_LIST_COUNT> kEntrySize = {16, 4, 2, 1,  52,  1, 48, 1,  4,
                                                            2,  1, 1, 32, 184, 1, 1,  12, 16};

/// For one list of one run: the ids [first, end).
struct IdRange {
    uint32_t first = 0;
    uint32_t end = 0;
    bool empty() const { return first == end; }
};

// Holds a range for every list, even those it has no entries of; such a range is empty but keeps
// its position, for example {7, 7}.
struct Run {
    uint32_t section = 0;
    std::array<IdRange, CH_LIST_COUNT> lists{};
};

// Covers the runs [firstRun, firstRun + runCount). Once ended is set, the section takes no more
// runs or items.
struct Section {
    uint32_t firstRun = 0;
    uint32_t runCount = 0;
    bool ended = false;
};

/// A locked range. Entries are handed out in place, and the store refuses to grow while any range
/// is locked, so they stay put. Sanitizer builds hand out a copy instead and free it on unlock, so
/// that a stale pointer into an unlocked range is a use-after-free that the sanitizers report.
struct Lock {
    uint32_t list;
    uint32_t first;
    uint32_t count;
    // Null unless kCopyLockedRanges is set; erasing the Lock frees the bytes.
    std::unique_ptr<std::byte[]> copy;
};

#if defined(FIGENG_SANITIZE)
constexpr bool kCopyLockedRanges = true;
#else
constexpr bool kCopyLockedRanges = false;
#endif

struct Store {
    // The entry with id n starts at byte n × entry size, so entries are never removed or
    // reordered.
    std::array<std::vector<std::byte>, CH_LIST_COUNT> lists;
    std::vector<Run> runs;
    std::vector<Section> sections;
    /// Runs at the end of the store that CHReadAhead has not brought in yet.
    uint32_t heldBackRuns = 0;
    // In the order they were taken; CHUnlockItemRange searches from the back.
    std::vector<Lock> locks;
    uint32_t calls = 0;
    // The absolute value of calls at which to fail, not a countdown; 0 means no failure is
    // pending.
    uint32_t failAt = 0;
    uint32_t failResult = 0;

    // Cannot wrap: CHEndSection holds back fewer runs than the section has, and no run is added
    // until CHReadAhead has brought them all in.
    uint32_t visibleRuns() const { return uint32_t(runs.size()) - heldBackRuns; }

    /// Entries of the list that are in sight: those of the visible runs.
    /// A run's empty ranges start where the list stood when the run began, so the last visible
    /// run's end is the count whether or not that run has entries of the list.
    uint32_t visibleCount(uint32_t list) const {
        // With ranges [0, 5), [5, 5) and [5, 8) and one run held back, the second run is the last
        // visible one and its end gives 5.
        const uint32_t visible = visibleRuns();
        return visible == 0 ? 0 : runs[visible - 1].lists[list].end;
    }

    bool inSight(uint32_t list, uint32_t first, uint32_t count) const {
        // The sum is taken in 64 bits: first 0xFFFFFFFF with count 2 would wrap to 1 in 32 bits
        // and pass.
        return count > 0 && uint64_t{first} + count <= visibleCount(list);
    }

    // Does no range check, so callers test inSight first.
    const std::byte* entry(uint32_t list, uint32_t id) const {
        return lists[list].data() + size_t{id} * kEntrySize[list];
    }
};

std::unordered_set<Store*>& liveStores() {
    static std::unordered_set<Store*> stores;
    return stores;
}

// The handle is only compared with the live pointers and not dereferenced until it is found, so a
// null or destroyed handle gives nullptr.
Store* storeOf(CHSTORE handle) {
    auto* store = static_cast<Store*>(handle);
    return liveStores().count(store) ? store : nullptr;
}

/// Opens a reading call: checks the handle, counts the call and applies any injected failure.
uint32_t enter(CHSTORE handle, Store*& store) {
    store = storeOf(handle);
    if (!store) return CH_ERROR_BAD_HANDLE;
    // Counted before the arguments are checked, so calls that are then refused count too.
    ++store->calls;
    if (store->failAt != 0 && store->calls == store->failAt) {
        // Cleared first, so that the failure strikes once. A failResult of 0 reads as success to
        // the callers, and the call then goes on.
        store->failAt = 0;
        return store->failResult;
    }
    return CH_OK;
}

bool validList(uint32_t list) { return list < CH_LIST_COUNT; }

}  // namespace

extern "C" {

uint32_t CHGetSectionInfo(CHSTORE handle, uint32_t section, CHSectionInfo* info) {
    Store* store;
    if (uint32_t r = enter(handle, store)) return r;
    if (!info) return CH_ERROR_BAD_ARGUMENT;
    const uint32_t visibleRuns = store->visibleRuns();
    // A first run in sight means that lastRun - 1 below is a run of this section, since
    // CHBeginSection gives each section at least one.
    if (section >= store->sections.size() || store->sections[section].firstRun >= visibleRuns)
        return CH_ERROR_NO_SECTION;
    const Section& s = store->sections[section];
    // Clips the section to what is in sight: firstRun 3 and runCount 4 with 5 visible runs give
    // lastRun 5, so run 4 is the last one used and the section is incomplete.
    const uint32_t lastRun = std::min(s.firstRun + s.runCount, visibleRuns);
    const uint32_t start = store->runs[s.firstRun].lists[CH_LIST_CHANGE].first;
    const uint32_t end = store->runs[lastRun - 1].lists[CH_LIST_CHANGE].end;
    const bool complete = s.ended && lastRun == s.firstRun + s.runCount;
    info->flags = complete ? CH_SECTION_COMPLETE : 0;
    // A section without change items in sight has no ids to give, and end - 1 could wrap when end
    // is 0.
    info->startItemId = start == end ? CH_NO_ID : start;
    info->lastItemId = start == end ? CH_NO_ID : end - 1;
    return CH_OK;
}

uint32_t CHGetRunFromItemId(CHSTORE handle, uint32_t itemId, uint32_t* run) {
    Store* store;
    if (uint32_t r = enter(handle, store)) return r;
    if (!run) return CH_ERROR_BAD_ARGUMENT;
    const auto begin = store->runs.begin();
    const auto end = begin + store->visibleRuns();
    // Runs hold ascending, adjacent ranges of change items: the run is the first whose range ends past the
    // id.
    const auto found = std::upper_bound(begin, end, itemId, [](uint32_t id, const Run& candidate) {
        return id < candidate.lists[CH_LIST_CHANGE].end;
    });
    if (found == end || found->lists[CH_LIST_CHANGE].first > itemId) return CH_NO_ITEM;
    *run = uint32_t(found - begin);
    return CH_OK;
}

uint32_t CHGetRunInfo(CHSTORE handle, uint32_t run, uint32_t list, CHRunInfo* info) {
    Store* store;
    if (uint32_t r = enter(handle, store)) return r;
    if (!info || !validList(list)) return CH_ERROR_BAD_ARGUMENT;
    // A run still held back is refused just like one that does not exist.
    if (run >= store->visibleRuns()) return CH_ERROR_BAD_ARGUMENT;
    const IdRange& range = store->runs[run].lists[list];
    // Must come before end - 1, as lastId is inclusive and an empty range has no last entry.
    if (range.empty()) return CH_NO_ITEM;
    *info = {0, range.first, range.end - 1};
    return CH_OK;
}

uint32_t CHNextItemId(CHSTORE handle, uint32_t list, uint32_t itemId, uint32_t* next) {
    Store* store;
    if (uint32_t r = enter(handle, store)) return r;
    if (!next || !validList(list)) return CH_ERROR_BAD_ARGUMENT;
    const uint32_t count = store->visibleCount(list);
    // The starting id must itself be in sight, so an empty list refuses every id here, and itemId
    // + 1 cannot wrap.
    if (itemId >= count) return CH_ERROR_BAD_ARGUMENT;
    if (itemId + 1 == count) {
        *next = CH_NO_ID;
        return CH_NO_ITEM;
    }
    *next = itemId + 1;
    return CH_OK;
}

// Ids are dense from 0 in each list, so an index is its own id and only the range check does any
// work.
uint32_t CHGetItemId(CHSTORE handle, uint32_t list, uint32_t index, uint32_t* id) {
    Store* store;
    if (uint32_t r = enter(handle, store)) return r;
    if (!id || !validList(list)) return CH_ERROR_BAD_ARGUMENT;
    if (index >= store->visibleCount(list)) return CH_NO_ITEM;
    *id = index;
    return CH_OK;
}

// Counts entries in sight only; CHPeekNextId also counts those of held-back runs.
uint32_t CHGetItemCount(CHSTORE handle, uint32_t list, uint32_t* count) {
    Store* store;
    if (uint32_t r = enter(handle, store)) return r;
    if (!count || !validList(list)) return CH_ERROR_BAD_ARGUMENT;
    *count = store->visibleCount(list);
    return CH_OK;
}

uint32_t CHLockItemRange(CHSTORE handle, uint32_t list, uint32_t firstId, uint32_t count, void** entries) {
    Store* store;
    if (uint32_t r = enter(handle, store)) return r;
    if (!entries || !validList(list)) return CH_ERROR_BAD_ARGUMENT;
    *entries = nullptr;
    // A count of 0 is refused here too, so every recorded lock covers at least one entry.
    if (!store->inSight(list, firstId, count)) return CH_ERROR_BAD_ARGUMENT;
    const std::byte* source = store->entry(list, firstId);
    std::unique_ptr<std::byte[]> copy;
    if (kCopyLockedRanges) {
        const size_t bytes = size_t{count} * kEntrySize[list];
        copy.reset(new (std::nothrow) std::byte[bytes]);
        if (!copy) return CH_ERROR_OUT_OF_MEMORY;
        std::memcpy(copy.get(), source, bytes);
    }
    *entries = copy ? copy.get() : const_cast<std::byte*>(source);
    // Moving the unique_ptr leaves its buffer in place, so the pointer already handed out stays
    // good even when the vector of locks grows.
    store->locks.push_back({list, firstId, count, std::move(copy)});
    return CH_OK;
}

// Needs the same list, first id and count as the lock; part of a locked range matches nothing.
uint32_t CHUnlockItemRange(CHSTORE handle, uint32_t list, uint32_t firstId, uint32_t count) {
    Store* store;
    if (uint32_t r = enter(handle, store)) return r;
    auto& locks = store->locks;
    // The most recent lock of the same range is released, so that nested locks unwind in order.
    for (auto lock = locks.rbegin(); lock != locks.rend(); ++lock) {
        if (lock->list == list && lock->first == firstId && lock->count == count) {
            // A reverse iterator's base lies one past its element, so the next one's base is the
            // element itself: for the last of three locks that is begin() + 2.
            locks.erase(std::next(lock).base());
            return CH_OK;
        }
    }
    return CH_ERROR_NOT_LOCKED;
}

uint32_t CHGetItems(CHSTORE handle, uint32_t list, uint32_t firstId, uint32_t count, void* out) {
    Store* store;
    if (uint32_t r = enter(handle, store)) return r;
    if (!out || !validList(list)) return CH_ERROR_BAD_ARGUMENT;
    if (!store->inSight(list, firstId, count)) return CH_ERROR_BAD_ARGUMENT;
    std::memcpy(out, store->entry(list, firstId), size_t{count} * kEntrySize[list]);
    return CH_OK;
}

uint32_t CHGetItem(CHSTORE handle, uint32_t list, uint32_t id, void* out, uint32_t* next) {
    Store* store;
    if (uint32_t r = enter(handle, store)) return r;
    if (!out || !validList(list)) return CH_ERROR_BAD_ARGUMENT;
    // Unlike CHGetItems, which answers CH_ERROR_BAD_ARGUMENT, an id out of sight is reported as
    // CH_NO_ITEM.
    if (!store->inSight(list, id, 1)) return CH_NO_ITEM;
    std::memcpy(out, store->entry(list, id), kEntrySize[list]);
    if (next) *next = id + 1 < store->visibleCount(list) ? id + 1 : CH_NO_ID;
    return CH_OK;
}

uint32_t CHGetChangeItem(CHSTORE handle, uint32_t itemId, CHChangeItem* out, uint32_t* next) {
    Store* store;
    if (uint32_t r = enter(handle, store)) return r;
    if (!out) return CH_ERROR_BAD_ARGUMENT;
    if (!store->inSight(CH_LIST_CHANGE, itemId, 1)) return CH_NO_ITEM;
    std::memcpy(out, store->entry(CH_LIST_CHANGE, itemId), sizeof(CHChangeItem));
    if (next) *next = itemId + 1 < store->visibleCount(CH_LIST_CHANGE) ? itemId + 1 : CH_NO_ID;
    return CH_OK;
}

uint32_t CHReadAhead(CHSTORE handle) {
    Store* store;
    if (uint32_t r = enter(handle, store)) return r;
    if (store->heldBackRuns == 0) return CH_NO_ITEM;
    // Visible runs are counted from the front, so this reveals the earliest held-back run.
    --store->heldBackRuns;
    return CH_OK;
}

CHSTORE CHCreateStore() {
    auto* store = new (std::nothrow) Store;
    if (store) liveStores().insert(store);
    return store;
}

// Does nothing for a handle that is not live. Open locks go with the store, so pointers from
// CHLockItemRange end here.
void CHDestroyStore(CHSTORE handle) {
    Store* store = storeOf(handle);
    if (!store) return;
    liveStores().erase(store);
    delete store;
}

uint32_t CHGetEntrySize(uint32_t list) { return validList(list) ? kEntrySize[list] : 0; }

uint32_t CHBeginSection(CHSTORE handle) {
    Store* store = storeOf(handle);
    if (!store) return CH_ERROR_BAD_HANDLE;
    if (!store->sections.empty() && !store->sections.back().ended) return CH_ERROR_WRONG_STATE;
    // heldBackRuns counts from the end of the store, so a new run would be hidden in place of one
    // that is still held back.
    if (store->heldBackRuns > 0) return CH_ERROR_WRONG_STATE;
    store->sections.push_back({uint32_t(store->runs.size()), 0, false});
    return CHBeginRun(handle);
}

uint32_t CHBeginRun(CHSTORE handle) {
    Store* store = storeOf(handle);
    if (!store) return CH_ERROR_BAD_HANDLE;
    if (store->sections.empty() || store->sections.back().ended) return CH_ERROR_WRONG_STATE;
    Run run;
    run.section = uint32_t(store->sections.size() - 1);
    for (uint32_t list = 0; list < CH_LIST_COUNT; ++list) {
        // Ids continue from all bytes stored so far, which keeps the ranges of adjacent runs
        // touching.
        const uint32_t next = uint32_t(store->lists[list].size() / kEntrySize[list]);
        run.lists[list] = {next, next};
    }
    store->runs.push_back(run);
    ++store->sections.back().runCount;
    return CH_OK;
}

uint32_t CHAppendItems(CHSTORE handle, uint32_t list, const void* entries, uint32_t count,
                       uint32_t* firstId) {
    Store* store = storeOf(handle);
    if (!store) return CH_ERROR_BAD_HANDLE;
    if (!validList(list) || (count > 0 && !entries)) return CH_ERROR_BAD_ARGUMENT;
    if (store->runs.empty() || store->sections.back().ended) return CH_ERROR_WRONG_STATE;
    // The insert below may move the vector's bytes away from under a locked pointer.
    if (!store->locks.empty()) return CH_ERROR_WRONG_STATE;
    std::vector<std::byte>& bytes = store->lists[list];
    const uint64_t ids = bytes.size() / kEntrySize[list];
    // Keeps CH_NO_ID from ever being a real id: a list holds at most 0xFFFFFFFE entries, so its
    // last id is at most 0xFFFFFFFD.
    if (ids + count >= CH_NO_ID) return CH_ERROR_OUT_OF_MEMORY;
    if (firstId) *firstId = uint32_t(ids);
    const auto* source = static_cast<const std::byte*>(entries);
    bytes.insert(bytes.end(), source, source + size_t{count} * kEntrySize[list]);
    // Only this list's range grows: {7, 7} becomes {7, 10} after three entries.
    store->runs.back().lists[list].end = uint32_t(ids + count);
    return CH_OK;
}

uint32_t CHPeekNextId(CHSTORE handle, uint32_t list, uint32_t* id) {
    Store* store = storeOf(handle);
    if (!store) return CH_ERROR_BAD_HANDLE;
    if (!validList(list) || !id) return CH_ERROR_BAD_ARGUMENT;
    *id = uint32_t(store->lists[list].size() / kEntrySize[list]);
    return CH_OK;
}

uint32_t CHEndSection(CHSTORE handle, uint32_t heldBackRuns) {
    Store* store = storeOf(handle);
    if (!store) return CH_ERROR_BAD_HANDLE;
    if (store->sections.empty() || store->sections.back().ended) return CH_ERROR_WRONG_STATE;
    Section& section = store->sections.back();
    // Only the runs of this, the last section, can still be on their way.
    if (heldBackRuns >= section.runCount) return CH_ERROR_BAD_ARGUMENT;
    section.ended = true;
    // Fewer than runCount, so the section's first run is in sight from the start.
    store->heldBackRuns = heldBackRuns;
    return CH_OK;
}

uint32_t CHGetOpenLockCount(CHSTORE handle, uint32_t* count) {
    Store* store = storeOf(handle);
    if (!store) return CH_ERROR_BAD_HANDLE;
    if (!count) return CH_ERROR_BAD_ARGUMENT;
    *count = uint32_t(store->locks.size());
    return CH_OK;
}

// Does not pass through enter, so asking neither changes the count nor sets off an injected
// failure.
uint32_t CHGetCallCount(CHSTORE handle, uint32_t* count) {
    Store* store = storeOf(handle);
    if (!store) return CH_ERROR_BAD_HANDLE;
    if (!count) return CH_ERROR_BAD_ARGUMENT;
    *count = store->calls;
    return CH_OK;
}

uint32_t CHFailCall(CHSTORE handle, uint32_t n, uint32_t result) {
    Store* store = storeOf(handle);
    if (!store) return CH_ERROR_BAD_HANDLE;
    // enter raises calls before comparing: after 5 calls, n = 1 sets 6, which the next call
    // reaches.
    store->failAt = n == 0 ? 0 : store->calls + n;
    store->failResult = result;
    return CH_OK;
}
}
