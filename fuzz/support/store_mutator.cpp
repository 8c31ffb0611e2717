/*
 * Mutates an encoded store by its structure, so that most results still decode and reach the
 * engine's handlers. mutateStore decodes the input, applies one to three random edits to the
 * StoreBytes, and encodes it back into the same buffer. Most edits work on change items through
 * the run pointers that runsWithItems collects; cutSection and changeData take the whole store.
 * Input that does not decode, has no sections or grows past the limit goes to the fuzzer's plain
 * byte mutation instead.
 */
#include "support/store_mutator.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <span>

#include "support/store_codec.h"

// Supplied by libFuzzer, so a program that links this code needs that runtime. It changes the
// buffer in place and returns the new size, at most maxSize.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace figeng::fuzz {

namespace {

// One item is four 32-bit fields; readField and writeField address them as 0 to 3.
constexpr size_t kChangeItemSize = 16;
constexpr uint32_t kInteresting[] = {0,       1,          2,          3,          4,         7,      8,
                                     15,      16,         255,        256,        0x7FFF,    0x8000, 0xFFFF,
                                     0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};

using Random = std::minstd_rand;

// A count of zero gives 0, which is no valid index into an empty list: callers must rule that out
// first.
uint32_t pick(Random& random, uint32_t count) { return count ? uint32_t(random() % count) : 0; }

/// The change list of a run, or null when it has none.
std::vector<uint8_t>* changeList(RunBytes& run) {
    for (ListBytes& list : run.lists)
        if (list.list == CH_LIST_CHANGE) return &list.bytes;
    return nullptr;
}

/// Every run with at least one change item.
std::vector<RunBytes*> runsWithItems(StoreBytes& store) {
    // The pointers reach into the store's own vectors and hold only until a run is added or
    // removed. The edits that take this list rely on it being non-empty and on each run having a
    // whole item, as they dereference changeList unchecked.
    std::vector<RunBytes*> runs;
    for (SectionBytes& section : store.sections)
        for (RunBytes& run : section.runs)
            if (auto* items = changeList(run); items && items->size() >= kChangeItemSize)
                runs.push_back(&run);
    return runs;
}

uint32_t readField(const std::vector<uint8_t>& items, size_t entry, int field) {
    uint32_t v;
    // Copied bytewise because the items lie in a byte vector, not in an array of uint32_t.
    std::memcpy(&v, items.data() + entry * kChangeItemSize + size_t(field) * 4, 4);
    return v;
}

void writeField(std::vector<uint8_t>& items, size_t entry, int field, uint32_t v) {
    std::memcpy(items.data() + entry * kChangeItemSize + size_t(field) * 4, &v, 4);
}

/// A field of one change item becomes a value near it, an interesting value, the same field of
/// another item (types of other items keep the handlers in reach), or anything.
void changeField(std::vector<RunBytes*>& runs, Random& random) {
    auto& items = *changeList(*runs[pick(random, uint32_t(runs.size()))]);
    const size_t count = items.size() / kChangeItemSize;
    const size_t entry = pick(random, uint32_t(count));
    const int field = int(pick(random, 4));
    uint32_t value = readField(items, entry, field);
    switch (pick(random, 4)) {
        case 0:
            // A step from -16 to 16, with unsigned wrap: 3 - 16 becomes 0xFFFFFFF3.
            value += uint32_t(int32_t(pick(random, 33)) - 16);
            break;
        case 1:
            value = kInteresting[pick(random, std::size(kInteresting))];
            break;
        case 2: {
            auto& other = *changeList(*runs[pick(random, uint32_t(runs.size()))]);
            value = readField(other, pick(random, uint32_t(other.size() / kChangeItemSize)), field);
            break;
        }
        default:
            // One draw of this generator stays below 2^31, so a second, shifted one is mixed in to
            // reach the top bit as well.
            value = uint32_t(random()) ^ (uint32_t(random()) << 16);
            break;
    }
    writeField(items, entry, field, value);
}

void copyItems(std::vector<RunBytes*>& runs, Random& random) {
    auto& from = *changeList(*runs[pick(random, uint32_t(runs.size()))]);
    auto& to = *changeList(*runs[pick(random, uint32_t(runs.size()))]);
    const uint32_t fromCount = uint32_t(from.size() / kChangeItemSize);
    const uint32_t first = pick(random, fromCount);
    // One to four items, cut at the end of the list: from item 8 of 10, at most two.
    const uint32_t n = std::min(fromCount - first, 1 + pick(random, 4));
    // Copied out first, because both picks can be the same list, and inserting a vector's own
    // range into itself is not allowed.
    const std::vector<uint8_t> copied(from.begin() + first * kChangeItemSize,
                                      from.begin() + (first + n) * kChangeItemSize);
    // One more position than there are items, so the copy can also land at the end.
    const uint32_t at = pick(random, uint32_t(to.size() / kChangeItemSize) + 1);
    to.insert(to.begin() + at * kChangeItemSize, copied.begin(), copied.end());
}

// Can remove the last item of a run; the run itself stays, but runsWithItems then passes over it.
void dropItems(std::vector<RunBytes*>& runs, Random& random) {
    auto& items = *changeList(*runs[pick(random, uint32_t(runs.size()))]);
    const uint32_t count = uint32_t(items.size() / kChangeItemSize);
    const uint32_t first = pick(random, count);
    const uint32_t n = std::min(count - first, 1 + pick(random, 4));
    items.erase(items.begin() + first * kChangeItemSize, items.begin() + (first + n) * kChangeItemSize);
}

void swapItems(std::vector<RunBytes*>& runs, Random& random) {
    auto& a = *changeList(*runs[pick(random, uint32_t(runs.size()))]);
    auto& b = *changeList(*runs[pick(random, uint32_t(runs.size()))]);
    // Both offsets are multiples of the item size, so two different items in one list never
    // overlap.
    const size_t i = pick(random, uint32_t(a.size() / kChangeItemSize)) * kChangeItemSize;
    const size_t j = pick(random, uint32_t(b.size() / kChangeItemSize)) * kChangeItemSize;
    std::swap_ranges(a.begin() + i, a.begin() + i + kChangeItemSize, b.begin() + j);
}

/// Cuts a section short, as a document whose end is not yet read.
void cutSection(StoreBytes& store, Random& random) {
    auto& section = store.sections[pick(random, uint32_t(store.sections.size()))];
    if (section.runs.size() > 1) {
        // Keeps at least the first run and drops at least the last: five runs become one to four.
        section.runs.resize(1 + pick(random, uint32_t(section.runs.size() - 1)));
        return;
    }
    // With a single run, its change list is cut instead, to anything from no items to all of them;
    // its data lists stay as they are.
    if (auto* items = section.runs.empty() ? nullptr : changeList(section.runs[0]))
        items->resize(pick(random, uint32_t(items->size() / kChangeItemSize) + 1) * kChangeItemSize);
}

/// The bytes of one data list of one run, mutated by the fuzzer's own byte mutations; they keep a
/// whole number of entries.
void changeData(StoreBytes& store, Random& random, size_t room) {
    std::vector<ListBytes*> lists;
    for (auto& section : store.sections)
        for (auto& run : section.runs)
            for (auto& list : run.lists)
                if (list.list != CH_LIST_CHANGE && !list.bytes.empty()) lists.push_back(&list);
    if (lists.empty()) return;
    ListBytes& list = *lists[pick(random, uint32_t(lists.size()))];
    const size_t size = list.bytes.size();
    // At least 1, since a list number without an entry size would otherwise make the remainder
    // below divide by zero.
    const size_t entry = std::max<uint32_t>(1, CHGetEntrySize(list.list));
    // Gives the mutation up to 64 bytes to grow into, fewer when the input is already near its
    // limit.
    list.bytes.resize(size + std::min<size_t>(room, 64));
    size_t changed = LLVMFuzzerMutate(list.bytes.data(), size, list.bytes.size());
    // Rounds down to whole entries but keeps at least one: with 12-byte entries, 40 bytes become
    // 36 and 5 become 12.
    changed = std::max(entry, changed - changed % entry);
    list.bytes.resize(std::min(changed, list.bytes.size()));
}

}  // namespace

size_t mutateStore(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    StoreBytes store;
    if (!decode({data, size}, store) || store.sections.empty()) return LLVMFuzzerMutate(data, size, maxSize);
    Random random(seed);
    auto runs = runsWithItems(store);
    const uint32_t rounds = 1 + pick(random, 3);
    for (uint32_t i = 0; i < rounds; ++i) {
        // Collected again each round: the previous edit may have emptied a change list, or cut off
        // runs that the old pointers still name.
        runs = runsWithItems(store);
        if (runs.empty()) break;
        // Three of the eight choices change a field; each other edit has one.
        switch (pick(random, 8)) {
            case 0:
            case 1:
            case 2:
                changeField(runs, random);
                break;
            case 3:
                copyItems(runs, random);
                break;
            case 4:
                dropItems(runs, random);
                break;
            case 5:
                swapItems(runs, random);
                break;
            case 6:
                cutSection(store, random);
                break;
            default:
                changeData(store, random, maxSize > size ? maxSize - size : 0);
                break;
        }
    }
    const std::vector<uint8_t> encoded = encode(store);
    // The room given to changeData counts from the original size and copied items are not limited,
    // so the result can be too long. The buffer still holds the untouched input here, and that is
    // what gets mutated.
    if (encoded.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, encoded.data(), encoded.size());
    return encoded.size();
}

}  // namespace figeng::fuzz
