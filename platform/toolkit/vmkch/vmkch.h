#pragma once
// The chunk store: the document as the viewer's import filters decoded it. A store holds sections;
// each section is split into runs, and each run holds, for every numbered list, a contiguous range
// of fixed-size entries. Entry ids ascend through the whole store in each list, starting at 0, so
// every list is contiguous across runs as well as within one.
//
// The engine only reads (the CHGet... and CHLock... entries). The host fills a store through the
// write entries at the end of this header.

#include <cstdint>

#if defined(_WIN32)
#if defined(FIGENG_BUILDING_vmkch)
#define VMKCH_API __declspec(dllexport)
#else
#define VMKCH_API __declspec(dllimport)
#endif
#else
#define VMKCH_API __attribute__((visibility("default")))
#endif

/// The store handle that the display record carries. Null, destroyed or foreign values are refused.
using CHSTORE = void*;

/// Every entry answers one of these, or a code it passed on from a failure it was asked to inject.
enum CHResult : uint32_t {
    CH_OK = 0,
    CH_ERROR_BAD_HANDLE = 6,
    CH_ERROR_BAD_ARGUMENT = 87,
    /// No such item, or the list has no entries in this run.
    CH_NO_ITEM = 37,
    CH_ERROR_NO_SECTION = 38,
    CH_ERROR_NOT_LOCKED = 158,
    CH_ERROR_OUT_OF_MEMORY = 14,
    CH_ERROR_WRONG_STATE = 5020,
};

/// The lists that the engine reads, with the size of one entry in bytes.
enum CHList : uint32_t {
    CH_LIST_CHANGE = 0,        // 16: {u32 type, u32 a, u32 b, u32 c}
    CH_LIST_SECTIONNAME = 1,   // 4: per section, the u32 id of the change item that names it
    CH_LIST_TEXT = 2,          // 2: UTF-16 units
    CH_LIST_BINARY = 3,        // 1
    CH_LIST_RECORD52 = 4,      // 52
    CH_LIST_RUNLOCK = 5,       // 1: locked with each run, never read
    CH_LIST_SECTIONHEAD = 6,   // 48
    CH_LIST_VECTOR = 7,        // 1
    CH_LIST_COLOR = 8,         // 4: 0x00BBGGRR
    CH_LIST_PROPERTYTEXT = 9,  // 2: UTF-16 units
    CH_LIST_KEYED = 12,        // 32: keyed by their first u32
    CH_LIST_FRAMEATTR = 13,    // 184
    CH_LIST_TAGTRACK = 16,     // 12: {u32 item id, u32 tag, u32 value}
    CH_LIST_NUMBER = 17,       // 16
    CH_LIST_COUNT = 18,
};

struct CHChangeItem {
    uint32_t type;
    uint32_t a;
    uint32_t b;
    uint32_t c;
};

struct CHSectionInfo {
    /// Bit 0: the whole section is in the store.
    uint32_t flags;
    uint32_t startItemId;
    uint32_t lastItemId;
};

struct CHRunInfo {
    uint32_t reserved;
    uint32_t firstId;
    uint32_t lastId;
};

constexpr uint32_t CH_SECTION_COMPLETE = 1;
constexpr uint32_t CH_NO_ID = 0xFFFFFFFF;

extern "C" {

// Reading.
VMKCH_API uint32_t CHGetSectionInfo(CHSTORE store, uint32_t section, CHSectionInfo* info);
VMKCH_API uint32_t CHGetRunFromItemId(CHSTORE store, uint32_t itemId, uint32_t* run);
VMKCH_API uint32_t CHGetRunInfo(CHSTORE store, uint32_t run, uint32_t list, CHRunInfo* info);
VMKCH_API uint32_t CHNextItemId(CHSTORE store, uint32_t list, uint32_t itemId, uint32_t* next);
VMKCH_API uint32_t CHGetItemId(CHSTORE store, uint32_t list, uint32_t index, uint32_t* id);
VMKCH_API uint32_t CHGetItemCount(CHSTORE store, uint32_t list, uint32_t* count);
/// The entries stay contiguous and valid until the same range is unlocked; ranges may overlap.
VMKCH_API uint32_t CHLockItemRange(CHSTORE store, uint32_t list, uint32_t firstId, uint32_t count,
                                   void** entries);
VMKCH_API uint32_t CHUnlockItemRange(CHSTORE store, uint32_t list, uint32_t firstId, uint32_t count);
VMKCH_API uint32_t CHGetItems(CHSTORE store, uint32_t list, uint32_t firstId, uint32_t count, void* out);
VMKCH_API uint32_t CHGetItem(CHSTORE store, uint32_t list, uint32_t id, void* out, uint32_t* next);
VMKCH_API uint32_t CHGetChangeItem(CHSTORE store, uint32_t itemId, CHChangeItem* out, uint32_t* next);
/// Makes the next held-back run of an incomplete section visible; the last one completes it.
VMKCH_API uint32_t CHReadAhead(CHSTORE store);

// Writing, for the host. A section begins with its first run; items go into the current run.
VMKCH_API CHSTORE CHCreateStore();
VMKCH_API void CHDestroyStore(CHSTORE store);
VMKCH_API uint32_t CHGetEntrySize(uint32_t list);
VMKCH_API uint32_t CHBeginSection(CHSTORE store);
VMKCH_API uint32_t CHBeginRun(CHSTORE store);
/// Appends count entries of the list's entry size to the current run; firstId may be null.
/// Refused while any range is locked.
VMKCH_API uint32_t CHAppendItems(CHSTORE store, uint32_t list, const void* entries, uint32_t count,
                                 uint32_t* firstId);
/// The id the next entry of the list will get.
VMKCH_API uint32_t CHPeekNextId(CHSTORE store, uint32_t list, uint32_t* id);
/// Ends the current section. Its last heldBackRuns runs stay out of sight, and the section
/// incomplete, until CHReadAhead brings them in one at a time.
VMKCH_API uint32_t CHEndSection(CHSTORE store, uint32_t heldBackRuns);

// Checking, for tests.
VMKCH_API uint32_t CHGetOpenLockCount(CHSTORE store, uint32_t* count);
/// Reading calls made so far (every entry above CHReadAhead inclusive).
VMKCH_API uint32_t CHGetCallCount(CHSTORE store, uint32_t* count);
/// The n-th reading call from now (1 is the next one) fails with the given result; 0 turns it off.
VMKCH_API uint32_t CHFailCall(CHSTORE store, uint32_t n, uint32_t result);
}
