#pragma once
// Runs change items through the item type table: the one place that decides which handler an item
// reaches, keeps the stack of open tagged ranges, turns end items into end codes and names the
// failing item in every exception a handler raises.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/component/active_component.h"
#include "foundation/io/item_id.h"
#include "foundation/text/wstring.h"
#include "input/dispatch/item_table.h"
#include "input/reader/chunker_reader.h"

namespace kes {

/// A property text read from the chunk store, with the same UTF-16 units twice: as a string and as
/// a zero-terminated buffer.
struct PropertyString {
    PropertyString(uint32_t textPosition, std::u16string_view units, uint32_t flags);

    /// The first property-text id of the text.
    uint32_t textPosition;
    uint32_t flags;
    WString text;
    std::vector<char16_t> units;
};

class ChunkerDispatcher {
  public:
    /// The most tagged ranges that are tracked at once; further begins are dropped.
    static constexpr uint32_t kTagStackSize = 128;
    /// The most run loops that handlers may nest inside each other.
    static constexpr uint32_t kMaxNestedLoops = 256;

    struct Tag {
        uint32_t tag;
        uint32_t value;
    };

    /// A null store is ERROR_INVALID_STATE. The table is copied; the context is lent.
    ChunkerDispatcher(CHSTORE store, const ItemTypeTable& table, chunkertomixed::ChunkerState* context);
    virtual ~ChunkerDispatcher();
    ChunkerDispatcher(const ChunkerDispatcher&) = delete;
    ChunkerDispatcher& operator=(const ChunkerDispatcher&) = delete;

    ChunkerReader& reader() { return reader_; }
    const ChunkerReader& reader() const { return reader_; }

    /// Handles the reader's current item; RESULT_MORE_TO_DO or an end code.
    StepStatus dispatchItem(ChunkerReader& reader);

    /// The rest of the loaded run; then the reader moves to the first item of the next run. Sets
    /// movedOn (when given) to whether there was a next item to move to.
    StepStatus runToEndOfRun(bool stopOn460, bool* movedOn = nullptr);
    /// Dispatches from the current item (or the one after it) through the first item of the type.
    StepStatus runUntilItemType(uint32_t type, bool skipFirst, bool stepPastMatch, bool secondReader);
    /// Replays the range (tag, value) defined elsewhere and puts the main reader back; false when
    /// the range or its end is not found.
    bool runTaggedRange(uint32_t tag, uint32_t value, bool skipBegin, bool skipEnd, bool secondReader);
    /// Runs a whole section from its first run; a failure's status is the result. Kept as one of
    /// the dispatcher's run loops though no stage asks for a whole section.
    StepStatus runSection(uint32_t section);

    bool popTag(uint32_t tag, uint32_t value);
    void pushTag(uint32_t tag, uint32_t value);
    /// The value of the innermost open range of the tag, or ItemId::none.
    uint32_t findTagId(uint32_t tag) const;
    uint32_t tagCount() const { return tagCount_; }

    /// Forgets the open ranges and a pending end code, so that a new document starts clean.
    void resetForDocument();

    PropertyString* loadPropertyString(uint32_t textPosition, uint32_t flags, uint32_t count);
    PropertyString* getPropertyString(uint32_t textPosition, uint32_t count, uint32_t flags);
    PropertyString* findPropertyStringByItem(uint32_t itemId) const;

  private:
    class LoopDepth;
    StepStatus handle(ChunkerReader& reader, const CHChangeItem& item);
    StepStatus handleEndTag(ChunkerReader& reader, const CHChangeItem& item);
    void callValueHandler(ChunkerReader& reader, const CHChangeItem& item);
    void callRecordHandler(ChunkerReader& reader, const CHChangeItem& item, RecordItemHandler handler);
    ChunkerReader& choose(bool secondReader) { return secondReader ? second_ : reader_; }
    void enterLoop();

    ChunkerReader reader_;
    ChunkerReader second_;
    chunkertomixed::ChunkerState* context_;
    ItemTypeTable table_;
    std::unordered_map<uint32_t, PropertyString*> stringsByPosition_;
    std::unordered_map<uint32_t, std::unique_ptr<PropertyString>> stringsByItem_;
    std::array<Tag, kTagStackSize> tags_{};
    uint32_t tagCount_ = 0;
    StepStatus pendingEndCode_ = RESULT_MORE_TO_DO;
    uint32_t loopDepth_ = 0;
};

}  // namespace kes
