#pragma once
// The data of a change item inside the loaded run's lists, found with every range tested in 64
// bits, and records copied out of it field by field.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "foundation/io/record_reader.h"
#include "input/reader/chunker_reader.h"

namespace kes {

/// count entries of entrySize bytes from id in one of the loaded run's lists; empty when count is
/// 0. A range outside the run's part of the list raises ERROR_INVALID_STATE naming the list's kind.
std::span<const std::byte> runListData(ChunkerReader& reader, ChunkerReader::Slot slot, const char* kind,
                                       uint32_t id, uint32_t count, uint32_t entrySize);

/// size bytes of the run's "vector" list from id.
inline RecordReader getVectorData(ChunkerReader& reader, uint32_t id, uint32_t size) {
    return RecordReader(runListData(reader, ChunkerReader::VectorSlot, "vector", id, size, 1));
}

/// size bytes of the run's "binary" list from id.
inline RecordReader getBinaryData(ChunkerReader& reader, uint32_t id, uint32_t size) {
    return RecordReader(runListData(reader, ChunkerReader::BinarySlot, "binary", id, size, 1));
}

/// count UTF-16 units of the run's text list from id.
inline RecordReader getTextData(ChunkerReader& reader, uint32_t id, uint32_t count) {
    return RecordReader(runListData(reader, ChunkerReader::TextSlot, "text list", id, count, 2));
}

/// The record at offset as the shared layout T; raises ERROR_INVALID_STATE when the bytes are too short.
template <typename T>
T readRecord(const RecordReader& data, size_t offset = 0) {
    static_assert(std::is_trivially_copyable_v<T>);
    static_assert(std::endian::native == std::endian::little, "records are little-endian");
    T value;
    std::memcpy(&value, data.bytesAt(offset, sizeof(T)).data(), sizeof(T));
    return value;
}

/// Throws, as a failed read of the store does, unless count entries from first lie inside the
/// whole list; tested before anything is sized from the count.
void requireListRange(CHSTORE store, uint32_t list, uint32_t first, uint32_t count, const char* listName);

}  // namespace kes
