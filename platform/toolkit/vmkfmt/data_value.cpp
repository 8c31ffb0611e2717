// The values of the number list and of number texts, as doubles.

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "figeng/items.h"
#include "vmkch/vmkch.h"
#include "vmkfmt/value_text.h"
#include "vmkfmt/vmkfmt.h"

namespace {

// Turns a stored value into a finite double, starting from a change item, a typed number in memory
// or UTF-16 text. A change item is looked up in the chunk store and its type picks the path:
// number records go through the typed conversion and its decimal scale, text runs through the
// decimal parser. Each path reports failure as 0 or false and writes the caller's result only on
// success.
constexpr uint32_t kMaxScale = 15;

// Copies the bytes out, so value needs no particular alignment but must have sizeof(T) readable
// bytes.
template <typename T>
T load(const void* value) {
    T v;
    std::memcpy(&v, value, sizeof v);
    return v;
}

bool rawValue(const void* value, uint32_t kind, double* out) {
    switch (kind) {
        case FMT_VALUE_DOUBLE:
        case FMT_VALUE_DATE:
            *out = load<double>(value);
            return true;
        case FMT_VALUE_INT32:
            *out = load<int32_t>(value);
            return true;
        case FMT_VALUE_UINT32:
            *out = load<uint32_t>(value);
            return true;
        case FMT_VALUE_FLOAT:
            *out = load<float>(value);
            return true;
        // Magnitudes above 2^53 may be rounded, since a double cannot hold each of them exactly.
        case FMT_VALUE_INT64:
            *out = double(load<int64_t>(value));
            return true;
        case FMT_VALUE_BOOLEAN:
            *out = load<uint32_t>(value) != 0 ? 1.0 : 0.0;
            return true;
        // Currency is an integer count of ten-thousandths: 12500 gives 1.25.
        case FMT_VALUE_CURRENCY:
            *out = double(load<int64_t>(value)) / 10000.0;
            return true;
        default:
            return false;
    }
}

}  // namespace

namespace vmkfmt {

bool parseDecimal(const char16_t* text, size_t length, double* out) {
    size_t begin = 0;
    size_t end = length;
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t')) ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t')) --end;
    if (begin == end || end - begin > 400) return false;
    // Narrow and check the form: [sign] digits [. digits] [e [sign] digits], at least one digit
    // in the significand.
    std::string narrow;
    size_t i = begin;
    // A leading plus is dropped because std::from_chars rejects one; a minus is kept.
    if (text[i] == u'+' || text[i] == u'-') {
        if (text[i] == u'-') narrow += '-';
        ++i;
    }
    size_t digits = 0;
    bool point = false;
    for (; i < end; ++i) {
        const char16_t c = text[i];
        if (c >= u'0' && c <= u'9') {
            narrow += char(c);
            ++digits;
        } else if (c == u'.' && !point) {
            narrow += '.';
            point = true;
        } else {
            break;
        }
    }
    // "5." and ".5" pass, while a lone "." or a sign without digits stops here.
    if (digits == 0) return false;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        narrow += 'e';
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-')) narrow += char(text[i++]);
        size_t exponentDigits = 0;
        for (; i < end && text[i] >= u'0' && text[i] <= u'9'; ++i, ++exponentDigits) narrow += char(text[i]);
        if (exponentDigits == 0) return false;
    }
    // Leftover characters refuse the whole text: "1.2.3" stops at its second point and "12 kg" at
    // the inner space.
    if (i != end) return false;
    double v = 0;
    const auto result = std::from_chars(narrow.data(), narrow.data() + narrow.size(), v);
    // A well-formed number can still be out of range for a double, as "1e999" is.
    if (result.ec != std::errc() || result.ptr != narrow.data() + narrow.size() || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

}  // namespace vmkfmt

int FMTDataValFromUnion(const void* value, uint32_t scale, uint32_t kind, double* result) {
    if (value == nullptr || result == nullptr || scale > kMaxScale) return 0;
    double v = 0;
    if (!rawValue(value, kind, &v) || !std::isfinite(v)) return 0;
    // The scale counts decimal places: an int32 of 12345 with scale 2 gives 123.45. It applies
    // after the kind's own conversion, so currency is divided twice.
    if (scale > 0) v /= std::pow(10.0, double(scale));
    *result = v;
    return 1;
}

int FMTDataVal(void* store, uint32_t valueItemId, double* value) {
    if (store == nullptr || value == nullptr) return 0;
    CHChangeItem item{};
    if (CHGetChangeItem(store, valueItemId, &item, nullptr) != CH_OK) return 0;
    if (item.type == uint32_t(ItemType::NumberValue)) {
        FMTDataValue record{};
        if (CHGetItem(store, CH_LIST_NUMBER, item.a, &record, nullptr) != CH_OK) return 0;
        // For a number item, a is the record's id in the number list, b the scale and c the value
        // kind.
        return FMTDataValFromUnion(&record, item.b, item.c, value);
    }
    // For a text run, b is the length; checking it first bounds the buffer to the 400 units that
    // the parser accepts.
    if (item.type != uint32_t(ItemType::TextRun) || item.b == 0 || item.b > 400) return 0;
    std::u16string text(item.b, u'\0');
    if (CHGetItems(store, CH_LIST_TEXT, item.a, item.b, text.data()) != CH_OK) return 0;
    return vmkfmt::parseDecimal(text.data(), text.size(), value) ? 1 : 0;
}
