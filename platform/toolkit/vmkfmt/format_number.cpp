// Numbers as text by the number formats of the store.

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "figeng/items.h"
#include "vmkch/vmkch.h"
#include "vmkfmt/format_code.h"
#include "vmkfmt/vmkfmt.h"
#include "vmkut/vmkut.h"

namespace {

/// Codes are cut here; no real one comes near.
constexpr uint32_t kMaxCodeLength = 1024;
/// Items read looking for a format's code before giving up on it.
constexpr uint32_t kMaxItemsScanned = 4096;

/// A parsed format as the cache keeps it: one block on the process heap.
struct CachedFormat {
    uint32_t length;
    char16_t code[1];
};

bool isFormatTag(uint32_t tag) { return tag == FMT_FORMAT_TAG || tag == FMT_FORMAT_NUMBER_TAG; }

/// The code of the format whose range begins at item format: the first text run inside it. A
/// reference that names no format range, or a range without text, gives an empty code; a failing
/// read gives none.
std::optional<std::u16string> readCode(CHSTORE store, uint32_t format) {
    CHChangeItem begin{};
    uint32_t next = CH_NO_ID;
    if (format == FMT_NO_FORMAT) return std::u16string();
    const uint32_t result = CHGetChangeItem(store, format, &begin, &next);
    if (result == CH_NO_ITEM || result == CH_ERROR_BAD_ARGUMENT) return std::u16string();
    if (result != CH_OK) return std::nullopt;
    if (begin.type != itemCode(ItemType::BeginTag) || !isFormatTag(begin.a)) return std::u16string();
    int depth = 0;
    for (uint32_t scanned = 0; next != CH_NO_ID && scanned < kMaxItemsScanned; ++scanned) {
        CHChangeItem item{};
        const uint32_t id = next;
        if (CHGetChangeItem(store, id, &item, &next) != CH_OK) return std::nullopt;
        if (item.type == itemCode(ItemType::BeginTag)) ++depth;
        if (item.type == itemCode(ItemType::EndTag)) {
            if (depth == 0) return std::u16string();
            --depth;
        }
        if (item.type == itemCode(ItemType::TextRun)) {
            std::u16string code(std::min(item.b, kMaxCodeLength), u'\0');
            if (!code.empty() &&
                CHGetItems(store, CH_LIST_TEXT, item.a, uint32_t(code.size()), code.data()) != CH_OK)
                return std::nullopt;
            return code;
        }
    }
    return std::u16string();
}

/// The format's code, from the cache when it has it; a code read from the store is added to it.
std::u16string formatCode(CHSTORE store, uint32_t format, HANDLE cache) {
    void* entry = nullptr;
    if (cache != nullptr && UTCacheFind(cache, &format, &entry) == UT_CACHE_OK && entry != nullptr) {
        const auto* cached = static_cast<const CachedFormat*>(entry);
        return std::u16string(cached->code, cached->length);
    }
    const std::optional<std::u16string> read = readCode(store, format);
    if (!read) return {};
    const std::u16string& code = *read;
    if (cache != nullptr) {
        const size_t bytes = offsetof(CachedFormat, code) + (code.size() + 1) * sizeof(char16_t);
        auto* block = static_cast<CachedFormat*>(HeapAlloc(GetProcessHeap(), 0, bytes));
        if (block != nullptr) {
            block->length = uint32_t(code.size());
            std::memcpy(block->code, code.data(), code.size() * sizeof(char16_t));
            block->code[code.size()] = 0;
            if (UTCacheAdd(cache, &format, block) != UT_CACHE_OK) HeapFree(GetProcessHeap(), 0, block);
        }
    }
    return code;
}

}  // namespace

uint32_t FMTFormatNumber(DisplayRecord*, void* store, char16_t* buffer, uint32_t bufferSize, uint32_t format,
                         double value, uint32_t param1, uint32_t param2, uint32_t, uint32_t* colour,
                         uint32_t*, HANDLE cache, void*, uint32_t, void*) {
    if (buffer == nullptr || bufferSize == 0) return 0;
    buffer[0] = 0;
    if (store == nullptr) return 0;
    vmkfmt::FormatOptions options;
    options.dates1904 = (param1 & 1) != 0;
    if ((param2 & 0xFFFF) != 0) options.decimalSeparator = char16_t(param2 & 0xFFFF);
    if ((param2 >> 16) != 0) options.groupSeparator = char16_t(param2 >> 16);
    const vmkfmt::FormattedNumber result =
        vmkfmt::formatByCode(formatCode(store, format, cache), value, options);
    if (result.hasColour && colour != nullptr) *colour = result.colour;
    const size_t n = std::min<size_t>(result.text.size(), bufferSize - 1);
    result.text.copy(buffer, n);
    buffer[n] = 0;
    return uint32_t(n);
}
