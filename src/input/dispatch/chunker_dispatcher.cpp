#include "input/dispatch/chunker_dispatcher.h"

#include <algorithm>

#include "figeng/items.h"
#include "foundation/error/exception.h"
#include "foundation/io/item_id.h"
#include "foundation/text/string.h"
#include "input/dispatch/run_data.h"

namespace kes {

namespace {

constexpr uint32_t kEndOfDocument = 2;
constexpr uint32_t kEndOfSectionStream = 3;
/// Records up to this size are copied before their handler runs, so that a handler may move the
/// reader (and unlock the run) while it still reads its record.
constexpr size_t kCopiedRecordSize = 512;

bool isEndCode(StepStatus r) { return r == RESULT_SECTION_FINISHED || r == RESULT_DOCUMENT_FINISHED; }

bool closesRange(const CHChangeItem& item, uint32_t tag, uint32_t value) {
    return item.type == itemCode(ItemType::EndTag) && item.a == tag &&
           (item.b == value || item.b == ItemId::none);
}

}  // namespace

PropertyString::PropertyString(uint32_t textPosition, std::u16string_view units, uint32_t flags)
    : textPosition(textPosition), flags(flags), units(units.begin(), units.end()) {
    text.append(units.data(), 0, static_cast<int>(units.size()));
    this->units.push_back(u'\0');
}

/// Counts the run loops that are open inside each other.
class ChunkerDispatcher::LoopDepth {
  public:
    explicit LoopDepth(ChunkerDispatcher& dispatcher) : dispatcher_(dispatcher) { dispatcher_.enterLoop(); }
    ~LoopDepth() { --dispatcher_.loopDepth_; }
    LoopDepth(const LoopDepth&) = delete;
    LoopDepth& operator=(const LoopDepth&) = delete;

  private:
    ChunkerDispatcher& dispatcher_;
};

void ChunkerDispatcher::enterLoop() {
    if (loopDepth_ >= kMaxNestedLoops) throwError(ERROR_INVALID_STATE, "Run loops nested too deeply");
    ++loopDepth_;
}

ChunkerDispatcher::ChunkerDispatcher(CHSTORE store, const ItemTypeTable& table,
                                     chunkertomixed::ChunkerState* context)
    : reader_(store), second_(store), context_(context), table_(table) {}

ChunkerDispatcher::~ChunkerDispatcher() = default;

void ChunkerDispatcher::resetForDocument() {
    tags_.fill({ItemId::none, ItemId::none});
    tagCount_ = 0;
    pendingEndCode_ = RESULT_MORE_TO_DO;
}

StepStatus ChunkerDispatcher::dispatchItem(ChunkerReader& reader) {
    const CHChangeItem* current = reader.currentItem();
    if (current == nullptr) return RESULT_MORE_TO_DO;
    const CHChangeItem item = *current;
    StepStatus result = RESULT_MORE_TO_DO;
    try {
        result = handle(reader, item);
    } catch (Exception& e) {
        const CHChangeItem* failing = reader.currentItem();
        String detail("During processing of change item ");
        ChunkerReader::appendItemId(reader.currentId(), detail);
        detail.append("(change id=0x").appendHex(failing ? failing->type : item.type, 4).append(")");
        e.addDetail(detail);
        throw;
    }
    if (pendingEndCode_ != RESULT_MORE_TO_DO) {
        if (result == RESULT_MORE_TO_DO) result = pendingEndCode_;
        pendingEndCode_ = RESULT_MORE_TO_DO;
    }
    return result;
}

StepStatus ChunkerDispatcher::handle(ChunkerReader& reader, const CHChangeItem& item) {
    switch (static_cast<ItemType>(item.type)) {
        case ItemType::EndMarker:
            callValueHandler(reader, item);
            if (item.a == kEndOfDocument) return RESULT_DOCUMENT_FINISHED;
            if (item.a == kEndOfSectionStream) return RESULT_SECTION_FINISHED;
            return RESULT_MORE_TO_DO;
        case ItemType::BeginTag:
            pushTag(item.a, item.b);
            callValueHandler(reader, item);
            return RESULT_MORE_TO_DO;
        case ItemType::EndTag:
            return handleEndTag(reader, item);
        case ItemType::PropertyString:
            loadPropertyString(item.a, item.b, item.c);
            callValueHandler(reader, item);
            return RESULT_MORE_TO_DO;
        default:
            break;
    }
    if (item.type < ItemTypeTable::kValueTypes) {
        callValueHandler(reader, item);
    } else if (RecordItemHandler handler = table_.recordHandler(item.type)) {
        callRecordHandler(reader, item, handler);
    }
    return RESULT_MORE_TO_DO;
}

StepStatus ChunkerDispatcher::handleEndTag(ChunkerReader& reader, const CHChangeItem& item) {
    CHChangeItem resolved = item;
    if (item.b == ItemId::none) resolved.b = findTagId(item.a);
    callValueHandler(reader, resolved);
    const bool removed = popTag(resolved.a, resolved.b);
    return !removed && (item.a & RangeTag::SkippedBit) != 0 ? RESULT_UNMATCHED_END : RESULT_MORE_TO_DO;
}

void ChunkerDispatcher::callValueHandler(ChunkerReader& reader, const CHChangeItem& item) {
    if (ValueItemHandler handler = table_.valueHandler(item.type))
        handler(reader, item.a, item.b, item.c, context_);
}

void ChunkerDispatcher::callRecordHandler(ChunkerReader& reader, const CHChangeItem& item,
                                          RecordItemHandler handler) {
    const RecordReader inRun = getVectorData(reader, item.a, item.b);
    if (inRun.size() > kCopiedRecordSize) {
        handler(reader, item.type, inRun, context_);
        return;
    }
    std::array<std::byte, kCopiedRecordSize> copy;
    std::copy(inRun.bytes().begin(), inRun.bytes().end(), copy.begin());
    handler(reader, item.type, RecordReader(std::span(copy.data(), inRun.size())), context_);
}

StepStatus ChunkerDispatcher::runToEndOfRun(bool stopOn460, bool* movedOn) {
    bool saw451 = false;
    bool saw452 = false;
    StepStatus r = RESULT_MORE_TO_DO;
    if (movedOn) *movedOn = false;
    if (reader_.currentItem() != nullptr) {
        while (true) {
            r = dispatchItem(reader_);
            if (r == RESULT_SECTION_FINISHED) saw451 = true;
            if (r == RESULT_DOCUMENT_FINISHED) saw452 = true;
            if (isEndCode(r) || (r == RESULT_UNMATCHED_END && !stopOn460)) r = RESULT_MORE_TO_DO;
            if (r != RESULT_MORE_TO_DO) break;
            if (reader_.currentItem() == nullptr ||
                reader_.currentId() >= reader_.slot(ChunkerReader::ChangeSlot).lastId)
                break;
            reader_.nextItem();
            if (reader_.currentItem() == nullptr) break;
        }
    }
    const uint32_t last = reader_.slot(ChunkerReader::ChangeSlot).lastId;
    if (last != ItemId::none) {
        const uint32_t next = reader_.nextChangeItemId(last);
        if (next != ItemId::none) {
            reader_.setIdCurChange(next);
            if (movedOn) *movedOn = true;
        }
    }
    if (r != RESULT_MORE_TO_DO) return r;
    if (saw452) return RESULT_DOCUMENT_FINISHED;
    if (saw451) return RESULT_SECTION_FINISHED;
    return RESULT_MORE_TO_DO;
}

StepStatus ChunkerDispatcher::runUntilItemType(uint32_t type, bool skipFirst, bool stepPastMatch,
                                               bool secondReader) {
    const LoopDepth depth(*this);
    ChunkerReader& reader = choose(secondReader);
    pendingEndCode_ = RESULT_MORE_TO_DO;
    if (skipFirst) reader.nextItem();
    StepStatus r = RESULT_MORE_TO_DO;
    while (const CHChangeItem* item = reader.currentItem()) {
        const uint32_t itemType = item->type;
        r = dispatchItem(reader);
        if (r != RESULT_MORE_TO_DO) break;
        if (itemType == type) {
            if (stepPastMatch) reader.nextItem();
            break;
        }
        reader.nextItem();
    }
    if (isEndCode(r)) pendingEndCode_ = r;
    return r;
}

bool ChunkerDispatcher::runTaggedRange(uint32_t tag, uint32_t value, bool skipBegin, bool skipEnd,
                                       bool secondReader) {
    const LoopDepth depth(*this);
    ChunkerReader& reader = choose(secondReader);
    uint32_t begin = reader.getTagChangeId(tag, value);
    if (begin == ItemId::none) return false;
    if (skipBegin) begin = reader.nextChangeItemId(begin);
    const uint32_t resume = reader.currentId();
    bool found = false;
    if (begin != ItemId::none) {
        reader.setIdCurChange(begin);
        while (const CHChangeItem* item = reader.currentItem()) {
            if (closesRange(*item, tag, value)) {
                if (!skipEnd) dispatchItem(reader);
                found = true;
                break;
            }
            dispatchItem(reader);
            reader.nextItem();
        }
    }
    if (!secondReader) reader.setIdCurChange(resume);
    return found;
}

StepStatus ChunkerDispatcher::runSection(uint32_t section) {
    uint32_t first = ItemId::none;
    try {
        reader_.getSectionInfo(section, &first, nullptr);
    } catch (const Exception& e) {
        return failedStep(e.getCode());
    }
    if (first == ItemId::none) return RESULT_MORE_TO_DO;
    reader_.setIdCurChange(first);
    return runToEndOfRun(false);
}

bool ChunkerDispatcher::popTag(uint32_t tag, uint32_t value) {
    for (uint32_t i = tagCount_; i-- > 0;) {
        if (tags_[i].tag != tag || (value != ItemId::none && tags_[i].value != value)) continue;
        std::copy(tags_.begin() + i + 1, tags_.begin() + tagCount_, tags_.begin() + i);
        --tagCount_;
        tags_[tagCount_] = {ItemId::none, ItemId::none};
        return true;
    }
    return false;
}

void ChunkerDispatcher::pushTag(uint32_t tag, uint32_t value) {
    if (tagCount_ < kTagStackSize) tags_[tagCount_++] = {tag, value};
}

uint32_t ChunkerDispatcher::findTagId(uint32_t tag) const {
    for (uint32_t i = tagCount_; i-- > 0;)
        if (tags_[i].tag == tag) return tags_[i].value;
    return ItemId::none;
}

PropertyString* ChunkerDispatcher::loadPropertyString(uint32_t textPosition, uint32_t flags, uint32_t count) {
    if (textPosition == ItemId::none || count == 0) return nullptr;
    requireListRange(reader_.store(), CH_LIST_PROPERTYTEXT, textPosition, count, "LIST_PROPERTYTEXT");
    std::vector<uint16_t> buffer(size_t{count} + 1, 0);
    reader_.readPropertyText(textPosition, count, buffer.data());
    std::vector<char16_t> units(buffer.begin(), buffer.end());
    auto string =
        std::make_unique<PropertyString>(textPosition, std::u16string_view(units.data(), count), flags);
    PropertyString* made = string.get();
    auto& slot = stringsByItem_[reader_.currentId()];
    if (slot) {
        const auto byPosition = stringsByPosition_.find(slot->textPosition);
        if (byPosition != stringsByPosition_.end() && byPosition->second == slot.get())
            stringsByPosition_.erase(byPosition);
    }
    slot = std::move(string);
    stringsByPosition_[textPosition] = made;
    return made;
}

PropertyString* ChunkerDispatcher::getPropertyString(uint32_t textPosition, uint32_t count, uint32_t flags) {
    const auto found = stringsByPosition_.find(textPosition);
    if (found != stringsByPosition_.end()) return found->second;
    return loadPropertyString(textPosition, flags, count);
}

PropertyString* ChunkerDispatcher::findPropertyStringByItem(uint32_t itemId) const {
    const auto found = stringsByItem_.find(itemId);
    return found == stringsByItem_.end() ? nullptr : found->second.get();
}

}  // namespace kes
