/*
 * Holds the checked reads of RecordReader that need not be inline; each passes through require
 * before it touches a byte.
 */
#include "foundation/io/record_reader.h"

#include <algorithm>
#include <cstdint>

#include "foundation/error/exception.h"

namespace kes {

void RecordReader::require(size_t offset, size_t count) const {
    if (has(offset, count)) return;
    String text("Record too short: ");
    // Sizes are clipped to 32 bits for the message only.
    text.appendUnsigned(static_cast<uint32_t>(std::min<size_t>(count, UINT32_MAX)));
    text.append(" bytes at offset ");
    text.appendUnsigned(static_cast<uint32_t>(std::min<size_t>(offset, UINT32_MAX)));
    text.append(" of ");
    text.appendUnsigned(static_cast<uint32_t>(std::min<size_t>(size(), UINT32_MAX)));
    throwError(ERROR_INVALID_STATE, text);
}

std::span<const std::byte> RecordReader::bytesAt(size_t offset, size_t count) const {
    require(offset, count);
    return bytes_.subspan(offset, count);
}

std::u16string RecordReader::chars16(size_t offset, size_t count) const {
    // Doubling a huge count would wrap to a small one and pass the check, so SIZE_MAX is asked for
    // instead and fails. Checking first also bounds the allocation below by the record's size.
    require(offset, count > SIZE_MAX / 2 ? SIZE_MAX : count * 2);
    std::u16string units(count, u'\0');
    for (size_t i = 0; i < count; ++i) units[i] = decode<char16_t>(offset + 2 * i);
    return units;
}

RecordReader RecordReader::sub(size_t offset, size_t count) const {
    return RecordReader(bytesAt(offset, count));
}

}  // namespace kes
