#pragma once
// Walks the change items of one chunk store. One run is loaded at a time, with its lists of change
// items, text units, "binary" bytes, "vector" bytes and its run lock held, so that items and their
// data are reached in place; the reader stands on a current item, steps on into the next run
// (asking the store to read ahead while the section is still arriving), jumps to any item id, skips
// tagged ranges and finds the begin item of a tagged range through the tag track.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "foundation/io/item_id.h"
#include "foundation/io/vmkch_store_access.h"
#include "vmkch/vmkch.h"

namespace kes {

class RecordReader;
class String;
class WString;

class ChunkerReader {
  public:
    /// One of the run's locked lists: its id range within the run and the locked entries.
    struct ListSlot {
        uint32_t list;
        uint32_t firstId = ItemId::none;
        uint32_t lastId = ItemId::none;
        const void* entries = nullptr;
    };

    /// The slots in the order they are locked and released.
    enum Slot : int { ChangeSlot = 0, TextSlot = 1, BinarySlot = 2, VectorSlot = 3, RunLockSlot = 4 };

    /// A null store is ERROR_INVALID_STATE.
    explicit ChunkerReader(CHSTORE store);
    virtual ~ChunkerReader();
    ChunkerReader(const ChunkerReader&) = delete;
    ChunkerReader& operator=(const ChunkerReader&) = delete;

    CHSTORE store() const { return store_; }
    uint32_t section() const { return section_; }
    uint32_t run() const { return run_; }
    uint32_t currentId() const { return currentId_; }
    /// The current change item inside the locked list, or null when the reader stands nowhere.
    const CHChangeItem* currentItem() const { return currentItem_; }
    const CHSectionInfo& sectionInfo() const { return sectionInfo_; }
    const ListSlot& slot(Slot which) const { return slots_[which]; }

    /// Steps to the next item, into the next run at the end of a run; ItemId::none at the end of the data.
    uint32_t nextItem();
    /// The item after the current one within the loaded run; null at the run's last item.
    const CHChangeItem* peekNextItem() const;
    /// Stands on the item with this id, loading its run when needed; ItemId::none unloads.
    void setIdCurChange(uint32_t id);
    /// The id of the change item after id, across runs; ItemId::none when there is none.
    uint32_t nextChangeItemId(uint32_t id);
    /// The first id of the run that holds the section's start item and the section's last item id
    /// (either pointer may be null); true when the whole section is in the store.
    bool getSectionInfo(uint32_t section, uint32_t* firstItemId, uint32_t* lastItemId);
    /// The id of the begin item of the tagged range (tag, value), or ItemId::none.
    uint32_t getTagChangeId(uint32_t tag, uint32_t value);
    /// Moves to just before the end item of the tagged range; false when the data runs out.
    bool skipToEndTag(uint32_t tag, uint32_t value);
    /// Moves to just before the next item of the type; false when the data runs out.
    bool skipToChangeItem(uint32_t type);
    /// Appends the property-text units of the item to the text; false when it has none or they cannot be
    /// read.
    bool readChangeItemText(uint32_t itemId, WString& text);
    void readPropertyText(uint32_t firstId, uint32_t count, uint16_t* out);
    void readColors(uint32_t firstId, uint32_t count, uint32_t* out);
    /// Raises the error for data of an item that lies outside the loaded run's list; kind is the
    /// list's word ("text list", "binary", "vector").
    [[noreturn]] void throwDataOutOfRange(const char* kind, uint32_t id, uint32_t size, uint32_t first,
                                          uint32_t last);
    /// Appends an item id in its message form: "HHHH-LLLL ".
    static void appendItemId(uint32_t id, String& text);

    // These three are kept as part of what the reader offers, though no stage asks for them yet.
    uint32_t firstItemId();
    /// The 32-byte entry of the keyed list whose first u32 is key.
    bool findListEntry(uint32_t key, void* entry32);
    /// Copies count bytes of the binary list, from firstId, into out.
    bool readBinary(uint32_t firstId, uint32_t count, void* out);

  private:
    bool loaded() const { return run_ != CH_NO_ID; }
    void loadRun(uint32_t run);
    void unloadRun();
    void lockSlot(ListSlot& slot);
    void step();
    bool atRunStart() const { return currentId_ == slots_[ChangeSlot].firstId; }
    /// Leaves the reader on the item before the current one, which ends a skip; an end at the run's
    /// first item is ERROR_CONNECTION with the caller's name in the message.
    void standBeforeCurrent(const char* where);
    /// Finds the tag track's first id once; false while the track is empty.
    bool locateTagTrack();
    /// Adds the entries not yet indexed to the positions of their (tag, value).
    void indexTagTrack(const RecordReader& entries, uint32_t count);
    /// The position of the entry of key that the search from the hint reaches first, or -1.
    int64_t nearestTagPosition(uint64_t key, uint32_t count) const;

    CHSTORE store_;
    /// The same store, for the ranges locked for one read.
    VmkchStoreAccess access_;
    uint32_t section_ = CH_NO_ID;
    uint32_t run_ = CH_NO_ID;
    uint32_t currentId_ = ItemId::none;
    const CHChangeItem* currentItem_ = nullptr;
    CHSectionInfo sectionInfo_{0, ItemId::none, ItemId::none};
    std::array<ListSlot, 5> slots_;
    /// The section of the run loaded last; it survives unloading.
    uint32_t sectionHint_ = CH_NO_ID;
    uint32_t tagListFirstId_ = ItemId::none;
    int32_t tagSearchHint_ = 0;
    /// The positions in the tag track of each (tag, value), ascending, for the entries read so
    /// far: a look-up costs the same however long the track, found or not.
    std::unordered_map<uint64_t, std::vector<int64_t>> tagPositions_;
    uint32_t tagsIndexed_ = 0;
};

}  // namespace kes
