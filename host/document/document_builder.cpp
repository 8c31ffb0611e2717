#include "document/document_builder.h"

#include <stdexcept>
#include <string>

namespace figeng::host {

namespace {

bool mayOpenRun(uint32_t type) {
    return type != uint32_t(ReservedItem::EndTag) && type != uint32_t(ReservedItem::EndText) &&
           type != uint32_t(ReservedItem::EndChartScope);
}

}  // namespace

DocumentBuilder::DocumentBuilder() : store_(CHCreateStore()) {
    if (!store_) throw std::runtime_error("chunk store could not be created");
}

DocumentBuilder::~DocumentBuilder() { CHDestroyStore(store_); }

void DocumentBuilder::check(uint32_t result, const char* what) {
    if (result != CH_OK)
        throw std::runtime_error(std::string(what) + " failed with " + std::to_string(result));
}

void DocumentBuilder::beginSection() {
    check(CHBeginSection(store_), "CHBeginSection");
    cutPending_ = false;
    itemsInRun_ = 0;
}

void DocumentBuilder::endSection(uint32_t heldBackRuns) {
    check(CHEndSection(store_, heldBackRuns), "CHEndSection");
}

void DocumentBuilder::cutRun() { cutPending_ = true; }

void DocumentBuilder::prepareRun(uint32_t type) {
    if (runLength_ != 0 && itemsInRun_ >= runLength_) cutPending_ = true;
    if (cutPending_ && itemsInRun_ > 0 && mayOpenRun(type)) {
        check(CHBeginRun(store_), "CHBeginRun");
        cutPending_ = false;
        itemsInRun_ = 0;
    }
}

uint32_t DocumentBuilder::appendChangeItem(const CHChangeItem& item) {
    uint32_t id = 0;
    check(CHAppendItems(store_, CH_LIST_CHANGE, &item, 1, &id), "CHAppendItems");
    ++itemsInRun_;
    return id;
}

IdSpan DocumentBuilder::append(uint32_t list, const void* entries, uint32_t count) {
    IdSpan span{CH_NO_ID, count};
    if (count == 0) return span;
    check(CHAppendItems(store_, list, entries, count, &span.first), "CHAppendItems");
    return span;
}

IdSpan DocumentBuilder::ItemData::text(std::u16string_view units) {
    return builder_.append(CH_LIST_TEXT, units.data(), uint32_t(units.size()));
}

IdSpan DocumentBuilder::ItemData::propertyText(std::u16string_view units) {
    return builder_.append(CH_LIST_PROPERTYTEXT, units.data(), uint32_t(units.size()));
}

IdSpan DocumentBuilder::ItemData::binary(std::span<const std::byte> bytes) {
    return builder_.append(CH_LIST_BINARY, bytes.data(), uint32_t(bytes.size()));
}

IdSpan DocumentBuilder::ItemData::vector(std::span<const std::byte> bytes) {
    return builder_.append(CH_LIST_VECTOR, bytes.data(), uint32_t(bytes.size()));
}

IdSpan DocumentBuilder::ItemData::colors(std::span<const uint32_t> colors) {
    return builder_.append(CH_LIST_COLOR, colors.data(), uint32_t(colors.size()));
}

IdSpan DocumentBuilder::ItemData::entries(uint32_t list, std::span<const std::byte> bytes) {
    const uint32_t size = CHGetEntrySize(list);
    if (size == 0 || bytes.size() % size != 0)
        throw std::invalid_argument("entries do not fill whole records");
    return builder_.append(list, bytes.data(), uint32_t(bytes.size() / size));
}

uint32_t DocumentBuilder::item(uint32_t type, uint32_t a, uint32_t b, uint32_t c) {
    return add(type, [&](ItemData&) { return CHChangeItem{type, a, b, c}; });
}

uint32_t DocumentBuilder::record(uint32_t type, std::span<const std::byte> bytes, uint32_t c) {
    return add(type, [&](ItemData& data) {
        const IdSpan span = data.vector(bytes);
        return CHChangeItem{type, span.count == 0 ? 0 : span.first, span.count, c};
    });
}

uint32_t DocumentBuilder::beginTag(uint32_t tag, uint32_t value, uint32_t c) {
    const uint32_t id = item(uint32_t(ReservedItem::BeginTag), tag, value, c);
    const uint32_t track[3] = {id, tag, value};
    append(CH_LIST_TAGTRACK, track, 1);
    return id;
}

uint32_t DocumentBuilder::endTag(uint32_t tag, uint32_t value, uint32_t c) {
    return item(uint32_t(ReservedItem::EndTag), tag, value, c);
}

uint32_t DocumentBuilder::endOfDocument() { return item(uint32_t(ReservedItem::EndMarker), 2); }

uint32_t DocumentBuilder::nextItemId() const {
    uint32_t id = 0;
    check(CHPeekNextId(store_, CH_LIST_CHANGE, &id), "CHPeekNextId");
    return id;
}

}  // namespace figeng::host
