/*
 * Walks the change items of a store one run at a time and looks up the data they refer to. Loading
 * a run locks its lists and points the current item into the locked memory, so item pointers are
 * good only until the run is unloaded. Stepping moves through the run, loads the next one, or
 * unloads at the end of a complete section, which leaves a null current item as the end mark. The
 * skip functions build on stepping and stop one item early, so that the next step delivers the
 * item found. Tag lookups use an index of the tag track that grows with it. Store failures mostly
 * become exceptions, while a few readers return false.
 */
#include "input/reader/chunker_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "figeng/items.h"
#include "foundation/error/exception.h"
#include "foundation/io/item_id.h"
#include "foundation/io/record_reader.h"
#include "foundation/text/string.h"
#include "foundation/text/wstring.h"

namespace kes {

namespace {

// Slot i holds the list named at position i, and slots_[ChangeSlot] is read as change items. The
// order must therefore agree with the slot indices, and slots_ may have no more than these five
// entries.
constexpr uint32_t kSlotLists[5] = {CH_LIST_CHANGE, CH_LIST_TEXT, CH_LIST_BINARY, CH_LIST_VECTOR,
                                    CH_LIST_RUNLOCK};

String& operator<<(String& text, const char* more) { return text.append(more); }

String& operator<<(String& text, uint32_t decimal) { return text.appendUnsigned(decimal, 0); }

String hex(uint32_t value) {
    String text;
    text.appendHex(value, 0);
    return text;
}

String& operator<<(String& text, const String& more) { return text.append(more); }

String itemId(uint32_t id) {
    String text;
    ChunkerReader::appendItemId(id, text);
    return text;
}

/// A tag-track entry is three 32-bit words: the begin item's id, the tag and the tag's value.
constexpr size_t kTagEntrySize = 12;

struct TagEntry {
    uint32_t changeId;
    uint32_t tag;
    uint32_t value;
};

// Entry 2 is read at bytes 24, 28 and 32. The index must not be negative and must lie within the
// entries given.
TagEntry tagEntryAt(const RecordReader& entries, int64_t index) {
    const size_t at = static_cast<size_t>(index) * kTagEntrySize;
    return {entries.u32(at), entries.u32(at + 4), entries.u32(at + 8)};
}

// The tag fills the high half and the value the low half, so two different pairs never share a
// key: tag 3 with value 5 gives 0x0000000300000005.
uint64_t tagKey(uint32_t tag, uint32_t value) { return (uint64_t{tag} << 32) | value; }

// An id of none on either side stands for any value, but the tag itself must agree.
bool isEndOf(const CHChangeItem& item, uint32_t tag, uint32_t value) {
    return item.type == uint32_t(ItemType::EndTag) && item.a == tag &&
           (item.b == value || item.b == ItemId::none || value == ItemId::none);
}

}  // namespace

ChunkerReader::ChunkerReader(CHSTORE store) : store_(store), access_(store) {
    if (!store) throwError(ERROR_INVALID_STATE);
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].list = kSlotLists[i];
}

ChunkerReader::~ChunkerReader() {
    try {
        // unloadRun raises a refusal only after it has tried to release every range, so catching
        // it here skips no release.
        unloadRun();
    } catch (const Exception&) {
        // A destructor never throws; a range the store refuses to release is its own to free.
    }
}

// Splits the id into its 16-bit halves: 0x00120034 is written as 0x0012 and 0x0034 with a dash
// between. The closing blank is part of the result, which is why messages go on after it without
// one of their own.
void ChunkerReader::appendItemId(uint32_t id, String& text) {
    text.appendHex(id >> 16, 4);
    text.append('-');
    text.appendHex(id & 0xFFFF, 4);
    text.append(' ');
}

// A run's lists stay locked for as long as the reader stands in the run, past any one call, so
// they are locked here and unlocked in unloadRun rather than through a LockedRange.
void ChunkerReader::lockSlot(ListSlot& slot) {
    CHRunInfo info{};
    const uint32_t result = CHGetRunInfo(store_, run_, slot.list, &info);
    // A run may have no entries in a list; the slot then stays empty and unloadRun passes over it.
    if (result == CH_NO_ITEM) return;
    if (result != CH_OK) {
        String text;
        throwError(storeFailure(result),
                   text << "CHGetRunInfo( 0x" << hex(run_) << ", " << slot.list << " )");
    }
    // Both ends are included, so ids 10 to 14 make five entries. The sum is done in 64 bits so
    // that it cannot wrap.
    const uint64_t count = uint64_t{info.lastId} - info.firstId + 1;
    if (info.lastId < info.firstId || count == 0) return;
    void* entries = nullptr;
    const uint32_t locked = CHLockItemRange(store_, slot.list, info.firstId, uint32_t(count), &entries);
    if (locked != CH_OK) {
        String text;
        throwError(storeFailure(locked), text << "CHLockItemRange( " << slot.list << ", " << info.firstId
                                              << ", " << uint32_t(count) << " )");
    }
    // Filled in only once the lock is held, so unloadRun never releases a range that was not
    // locked. If a later slot fails, the ones already filled are released by the next unloadRun.
    slot.firstId = info.firstId;
    slot.lastId = info.lastId;
    slot.entries = entries;
}

void ChunkerReader::loadRun(uint32_t run) {
    // The old run is released first: the slots can describe only one run, and filling them again
    // would lose track of the old locks.
    unloadRun();
    // Must be set before the loop, as lockSlot asks the store about run_.
    run_ = run;
    for (ListSlot& slot : slots_) lockSlot(slot);

    const ListSlot& changes = slots_[ChangeSlot];
    currentId_ = changes.firstId;
    currentItem_ = static_cast<const CHChangeItem*>(changes.entries);

    // Sections ascend, so the search starts at the section of the run loaded last when the new run
    // lies at or after its start: walking a document costs one look per section, not one per run
    // and section.
    uint32_t section = 0;
    CHSectionInfo info{};
    uint32_t result = CH_ERROR_NO_SECTION;
    // A hint is used only if the new run does not start before that section. After a jump
    // backwards the search begins again at section 0.
    if (sectionHint_ != CH_NO_ID && CHGetSectionInfo(store_, sectionHint_, &info) == CH_OK &&
        currentId_ >= info.startItemId) {
        section = sectionHint_;
        result = CH_OK;
    } else {
        result = CHGetSectionInfo(store_, section, &info);
    }
    // With sections ending at items 100 and 250, a run starting at item 180 passes section 0 and
    // stops at section 1. The number is raised before the call, so on failure the message names
    // the section that could not be read.
    while (result == CH_OK && currentId_ > info.lastItemId)
        result = CHGetSectionInfo(store_, ++section, &info);
    if (result != CH_OK) {
        String text;
        throwError(
            storeFailure(result),
            text << "Error in ChunkerReader::loadRun when calling CHGetSectionInfo for section " << section);
    }
    section_ = section;
    sectionHint_ = section;
    sectionInfo_ = info;
    // Replaces the start of the section by the first change item of the run that contains it,
    // which may be a lower id.
    uint32_t first = ItemId::none;
    getSectionInfo(section, &first, nullptr);
    sectionInfo_.startItemId = first;
}

// Releases all locked lists and puts the reader in its end state: no current item, run or section.
// sectionHint_ is kept on purpose, as loadRun starts its search there.
void ChunkerReader::unloadRun() {
    // Every range is given back even when the store refuses one; the first refusal is raised once
    // the reader has forgotten the run.
    uint32_t failure = CH_OK;
    String text;
    for (ListSlot& slot : slots_) {
        if (slot.firstId == ItemId::none || !slot.entries) continue;
        // The range is copied and the slot cleared before the store is called, so a refused
        // release is not tried again on the next unload.
        const uint32_t first = slot.firstId;
        const uint32_t count = slot.lastId - slot.firstId + 1;
        slot.firstId = slot.lastId = ItemId::none;
        slot.entries = nullptr;
        const uint32_t result = CHUnlockItemRange(store_, slot.list, first, count);
        if (result != CH_OK && failure == CH_OK) {
            failure = result;
            text << "CHUnlockItemRange( " << slot.list << ", " << first << ", " << count << " )";
        }
    }
    sectionInfo_ = {0, ItemId::none, ItemId::none};
    currentId_ = ItemId::none;
    currentItem_ = nullptr;
    section_ = CH_NO_ID;
    run_ = CH_NO_ID;
    if (failure != CH_OK) throwError(storeFailure(failure), text);
}

// Moves one item forward. At the end the current id is none and further calls change nothing.
void ChunkerReader::step() {
    if (currentId_ == ItemId::none) return;
    const ListSlot& changes = slots_[ChangeSlot];
    if (currentId_ < changes.lastId) {
        ++currentId_;
        ++currentItem_;
        return;
    }
    if (!loaded()) return;
    const bool complete = (sectionInfo_.flags & CH_SECTION_COMPLETE) != 0;
    // The run reaches the last item known so far, but the section may still grow. The store is
    // asked to read ahead and the section is fetched again, so that the test below works with the
    // new last item and flag.
    if (!complete && changes.lastId == sectionInfo_.lastItemId) {
        CHReadAhead(store_);
        CHGetSectionInfo(store_, section_, &sectionInfo_);
    }
    // The walk ends with a complete section and does not enter the next one; a caller goes on with
    // setIdCurChange. In every other case the following run is loaded.
    if ((sectionInfo_.flags & CH_SECTION_COMPLETE) != 0 && changes.lastId == sectionInfo_.lastItemId) {
        unloadRun();
    } else {
        loadRun(run_ + 1);
    }
}

uint32_t ChunkerReader::nextItem() {
    step();
    return currentId_;
}

// Looks only within the locked run: null means either that there is no current item or that it is
// the last one of its run, even if another run follows.
const CHChangeItem* ChunkerReader::peekNextItem() const {
    if (!currentItem_ || currentId_ >= slots_[ChangeSlot].lastId) return nullptr;
    return currentItem_ + 1;
}

// Moves the reader to any item, loading another run only when the id lies outside the present one.
// That releases the old run, so item pointers taken earlier are no longer valid. An id of none
// puts the reader in its end state.
void ChunkerReader::setIdCurChange(uint32_t id) {
    if (id == ItemId::none) {
        unloadRun();
        return;
    }
    const ListSlot& changes = slots_[ChangeSlot];
    // Called before and after loadRun; since changes is a reference to the slot, the second call
    // sees the new range.
    const auto inRun = [&] {
        return loaded() && changes.firstId != ItemId::none && id >= changes.firstId && id <= changes.lastId;
    };
    if (!inRun()) {
        uint32_t run = CH_NO_ID;
        const uint32_t result = CHGetRunFromItemId(store_, id, &run);
        if (result != CH_OK) {
            String text;
            throwError(
                storeFailure(result),
                text << "Error in ChunkerReader::setIdCurChange when calling CHGetRunFromItemId for item id "
                     << itemId(id));
        }
        loadRun(run);
        // The store can name a run whose change items do not include the id. Without this test the
        // pointer below would be computed outside the locked entries.
        if (!inRun()) {
            String text;
            throwError(ERROR_CONNECTION,
                       text << "Error in ChunkerReader::setIdCurChange: Requested change item " << itemId(id)
                            << "does not exist");
        }
    }
    currentId_ = id;
    // Ids are consecutive within a run, so the distance is the index: with a first id of 200, item
    // 203 is at entries + 3.
    currentItem_ = static_cast<const CHChangeItem*>(changes.entries) + (id - changes.firstId);
}

// Asks the store and leaves the reader where it stands. The end of the list is not an error but
// gives none.
uint32_t ChunkerReader::nextChangeItemId(uint32_t id) {
    uint32_t next = ItemId::none;
    const uint32_t result = CHNextItemId(store_, CH_LIST_CHANGE, id, &next);
    if (result == CH_NO_ITEM) return next;
    if (result != CH_OK) {
        String text;
        throwError(storeFailure(result),
                   text << "Error in ChunkerReader::nextChangeItemId when calling CHNextItemId for item id "
                        << itemId(id));
    }
    return next;
}

// Returns whether the section is complete. The first id reported is that of the run in which the
// section starts, not the section's own start item. Either pointer may be null if that id is not
// wanted.
bool ChunkerReader::getSectionInfo(uint32_t section, uint32_t* firstItemId, uint32_t* lastItemId) {
    CHSectionInfo info{};
    uint32_t result = CHGetSectionInfo(store_, section, &info);
    if (result != CH_OK) {
        String text;
        throwError(storeFailure(result),
                   text << "Error in ChunkerReader::getSectionInfo when calling CHGetSectionInfo for section "
                        << section);
    }
    uint32_t run = CH_NO_ID;
    result = CHGetRunFromItemId(store_, info.startItemId, &run);
    if (result != CH_OK) {
        String text;
        throwError(storeFailure(result),
                   text << "Error in ChunkerReader::getSectionInfo when calling CHGetRunFromItemId for "
                           "section start id "
                        << itemId(info.startItemId));
    }
    CHRunInfo runInfo{};
    result = CHGetRunInfo(store_, run, CH_LIST_CHANGE, &runInfo);
    if (result != CH_OK) {
        String text;
        throwError(
            storeFailure(result),
            text << "Error in ChunkerReader::getSectionInfo when calling CHGetRunInfo for run " << run);
    }
    if (firstItemId) *firstItemId = runInfo.firstId;
    if (lastItemId) *lastItemId = info.lastItemId;
    return (info.flags & CH_SECTION_COMPLETE) != 0;
}

// Remembers the first id once it is known. While the track is empty nothing is stored, so a later
// call asks again.
bool ChunkerReader::locateTagTrack() {
    if (tagListFirstId_ != ItemId::none) return true;
    uint32_t first = ItemId::none;
    const uint32_t result = CHGetItemId(store_, CH_LIST_TAGTRACK, 0, &first);
    if (result == CH_NO_ITEM) return false;  // an empty tag track has no first entry yet
    if (result != CH_OK) throwError(storeFailure(result));
    tagListFirstId_ = first;
    return true;
}

void ChunkerReader::indexTagTrack(const RecordReader& entries, uint32_t count) {
    if (count < tagsIndexed_) {  // the track never shrinks in one store, but be safe if it does
        tagPositions_.clear();
        tagsIndexed_ = 0;
    }
    // Only entries added since the last call are read. They are appended in rising order, so each
    // position list is sorted, as the binary searches in nearestTagPosition require.
    for (; tagsIndexed_ < count; ++tagsIndexed_) {
        const TagEntry entry = tagEntryAt(entries, tagsIndexed_);
        tagPositions_[tagKey(entry.tag, entry.value)].push_back(tagsIndexed_);
    }
}

int64_t ChunkerReader::nearestTagPosition(uint64_t key, uint32_t count) const {
    // The search runs outward from the hint: step k tests the entry k + 1 after the hint, then the
    // entry k before it (counted from the last entry when the hint lies beyond the track). Of the
    // matching entries, the one that step reaches first is the answer.
    const auto entry = tagPositions_.find(key);
    if (entry == tagPositions_.end()) return -1;
    const std::vector<int64_t>& positions = entry->second;
    const int64_t hint = tagSearchHint_;
    // If the hint lies beyond the track, the backward search starts at the last entry: a hint of
    // 30 with 20 entries starts at 19.
    const int64_t backwardStart = std::min(hint, int64_t{count} - 1);
    int64_t best = -1;
    int64_t bestOrder = INT64_MAX;
    if (const auto after = std::upper_bound(positions.begin(), positions.end(), hint);
        after != positions.end()) {
        best = *after;
        // Forward matches get even ranks and backward ones odd ranks, so there are no ties. With
        // hint 10 and positions 7 and 12, the ranks are 7 and 2, and 12 wins; with 9 and 13 they
        // are 3 and 4, and 9 wins. The entry at the hint itself has rank 1, so only the one
        // directly after it comes first.
        bestOrder = 2 * (*after - hint - 1);
    }
    if (const auto upTo = std::upper_bound(positions.begin(), positions.end(), backwardStart);
        upTo != positions.begin()) {
        const int64_t before = *std::prev(upTo);
        if (2 * (backwardStart - before) + 1 < bestOrder) best = before;
    }
    return best;
}

// Gives the id of the begin item for a tag and value, or none if the track has no such entry. Of
// several matches it takes the one nearest to the last hit, so the answer depends on earlier
// calls.
uint32_t ChunkerReader::getTagChangeId(uint32_t tag, uint32_t value) {
    if (!locateTagTrack()) return ItemId::none;
    uint32_t count = 0;
    if (const uint32_t result = CHGetItemCount(store_, CH_LIST_TAGTRACK, &count); result != CH_OK)
        throwError(storeFailure(result));
    if (count == 0) return ItemId::none;

    // Locks the whole track. The lock must outlive entries, which reads directly from the locked
    // bytes.
    const LockedRange locked(access_, ChunkList::TagTrack, tagListFirstId_, count);
    if (!locked.locked()) {
        String text;
        throwError(
            storeFailure(locked.result()),
            text << "Unexpected error in ChunkerReader::getTagChangeId when calling CHLockItemRange for "
                    "LIST_TAGTRACK id "
                 << itemId(tagListFirstId_) << ", count " << count);
    }
    const RecordReader entries(locked.bytes());
    indexTagTrack(entries, count);
    const int64_t best = nearestTagPosition(tagKey(tag, value), count);
    if (best < 0) return ItemId::none;
    // Moved only on a hit, so a failed lookup does not disturb the next search.
    tagSearchHint_ = int32_t(best);
    return tagEntryAt(entries, best).changeId;
}

// Steps back by one so that the next step() delivers the item just found. At the start of a run
// this raises an error instead of going back into the previous run.
void ChunkerReader::standBeforeCurrent(const char* where) {
    if (atRunStart()) {
        String text;
        throwError(ERROR_CONNECTION, text << "Error in ChunkerReader::" << where << ": Selected change item "
                                          << itemId(currentId_) << "falls at the beginning of a run");
    }
    setIdCurChange(currentId_ - 1);
}

// Finds the end item that closes the given range and stops just before it. False means the items
// ran out with only that range open; running out inside a nested range raises an error.
bool ChunkerReader::skipToEndTag(uint32_t tag, uint32_t value) {
    struct Range {
        uint32_t tag;
        uint32_t value;
    };
    // The ranges opened since the one sought, innermost last: nesting costs no stack depth.
    std::vector<Range> open{{tag, value}};
    // When the reader stands on the begin item of the range itself, that item must be passed
    // first, or it would be counted as a nested range with the same tag.
    if (currentItem_ && currentItem_->type == uint32_t(ItemType::BeginTag) && currentItem_->a == tag &&
        currentItem_->b == value)
        step();
    while (currentItem_) {
        // Works on a copy, since step() can unload the run that holds the item.
        const CHChangeItem item = *currentItem_;
        // Seeking the end of 1/5 in begin 1/5, begin 2/8, end 2/8, end 1/5: the first is passed,
        // 2/8 is pushed and popped again, and the last item matches with one range open. The
        // reader then stands on end 2/8.
        if (isEndOf(item, open.back().tag, open.back().value)) {
            if (open.size() == 1) {
                standBeforeCurrent("skipToEndTag");
                return true;
            }
            // A nested range ends here; the scan goes on at this very end item for the outer range.
            if (atRunStart()) standBeforeCurrent("skipToEndTag");
            open.pop_back();
            continue;
        }
        if (item.type == uint32_t(ItemType::BeginTag)) open.push_back({item.a, item.b});
        step();
    }
    if (open.size() > 1) throwError(ERROR_CONNECTION);
    return false;
}

// Looks for the next item of a type at the present nesting level. The current item is not tested,
// and false means that no such item came before the end.
bool ChunkerReader::skipToChangeItem(uint32_t type) {
    step();
    while (currentItem_) {
        const CHChangeItem item = *currentItem_;
        // Tested before the nesting check, so that a begin tag can itself be the item sought.
        if (item.type == type) {
            standBeforeCurrent("skipToChangeItem");
            return true;
        }
        if (item.type == uint32_t(ItemType::BeginTag)) {
            // Items of the sought type inside a nested range are passed over. The skip stops
            // before the end tag, so the step below lands on that end tag and the loop moves on
            // past it.
            if (!skipToEndTag(item.a, item.b)) throwError(ERROR_CONNECTION);
        }
        step();
    }
    return false;
}

// Appends the text of a change item without moving the reader. The item's a is the first text id
// and c the number of 16-bit units; an item with no units gives false and leaves the text as it
// was.
bool ChunkerReader::readChangeItemText(uint32_t id, WString& text) {
    CHChangeItem item{};
    if (CHGetChangeItem(store_, id, &item, nullptr) != CH_OK || item.c == 0) return false;
    std::vector<char16_t> units;
    {
        const LockedRange locked(access_, ChunkList::PropertyText, item.a, item.c);
        if (!locked.locked()) return false;
        units.resize(item.c);
        // The count is in units and the copy in bytes: 5 units take 10 bytes. The copy lets the
        // lock end with this block, before the text is appended.
        std::memcpy(units.data(), locked.bytes().data(), size_t{item.c} * sizeof(char16_t));
    }
    text.append(units.data(), 0, int32_t(units.size()));
    return true;
}

// The caller's buffer must have room for count 16-bit units.
void ChunkerReader::readPropertyText(uint32_t firstId, uint32_t count, uint16_t* out) {
    if (const uint32_t result = CHGetItems(store_, CH_LIST_PROPERTYTEXT, firstId, count, out);
        result != CH_OK) {
        String text;
        throwError(storeFailure(result), text << "CHGetItems( LIST_PROPERTYTEXT, 0x" << hex(firstId) << ", "
                                              << count << ") failed");
    }
}

// The caller's buffer must have room for count 32-bit values.
void ChunkerReader::readColors(uint32_t firstId, uint32_t count, uint32_t* out) {
    if (const uint32_t result = CHGetItems(store_, CH_LIST_COLOR, firstId, count, out); result != CH_OK) {
        String text;
        throwError(storeFailure(result),
                   text << "CHGetItems( LIST_COLOR, 0x" << hex(firstId) << ", " << count << ") failed");
    }
}

// The end shown in the message is exclusive: id 0x20 with size 8 is reported as ending at 0x28.
void ChunkerReader::throwDataOutOfRange(const char* kind, uint32_t id, uint32_t size, uint32_t first,
                                        uint32_t last) {
    String text;
    throwError(ERROR_INVALID_STATE, text << "Requested " << kind << " data (id=0x" << hex(id)
                                         << ", size=" << size << ", end=0x" << hex(id + size)
                                         << ") is out of range of current chunk (0x" << hex(first) << "..0x"
                                         << hex(last) << ")");
}

// An empty change list is an error here, unlike in locateTagTrack, where having no first entry is
// an accepted result.
uint32_t ChunkerReader::firstItemId() {
    uint32_t id = ItemId::none;
    if (const uint32_t result = CHGetItemId(store_, CH_LIST_CHANGE, 0, &id); result != CH_OK)
        throwError(storeFailure(result));
    return id;
}

// Searches the keyed list from the front and returns the first entry whose leading 32-bit word is
// the key. The caller must provide 32 bytes, which are written only on a match. An entry that
// cannot be read ends the search with false.
bool ChunkerReader::findListEntry(uint32_t key, void* entry32) {
    uint32_t count = 0;
    CHGetItemCount(store_, CH_LIST_KEYED, &count);
    std::byte entry[32];
    for (uint32_t index = 0; index < count; ++index) {
        uint32_t id = ItemId::none;
        CHGetItemId(store_, CH_LIST_KEYED, index, &id);
        if (CHGetItem(store_, CH_LIST_KEYED, id, entry, nullptr) != CH_OK) return false;
        if (RecordReader(entry).u32(0) == key) {
            std::memcpy(entry32, entry, sizeof entry);
            return true;
        }
    }
    return false;
}

// Here count is in bytes and out must hold that many. If the range cannot be locked the result is
// false and out is left untouched.
bool ChunkerReader::readBinary(uint32_t firstId, uint32_t count, void* out) {
    const LockedRange locked(access_, ChunkList::Binary, firstId, count);
    if (!locked.locked()) return false;
    std::memcpy(out, locked.bytes().data(), count);
    return true;
}

}  // namespace kes
