/*
 * Appends bytes to a vector whose size is the capacity, while length_ counts the part written.
 * Each non-empty write also reserves one byte behind the data, where terminate puts the zero when
 * the data or the terminated length is asked for.
 */
#include "foundation/stream/data_buffer_output_stream.h"

#include <cstring>
#include <new>

namespace kes {

DataBufferOutputStream::DataBufferOutputStream(uint32_t initialCapacity)
    : block_(initialCapacity == 0 ? 1 : initialCapacity) {}

void DataBufferOutputStream::ensureRoomFor(uint64_t bytes) {
    if (bytes > UINT32_MAX) throw std::bad_alloc();
    // The capacity is at least 1, so doubling gets there: 11 bytes in a block of 4 give 16. In 64
    // bits the last doubling, to 2^32, does not wrap before it is cut to the limit.
    uint64_t capacity = block_.size();
    if (bytes <= capacity) return;
    while (capacity < bytes) capacity *= 2;
    if (capacity > UINT32_MAX) capacity = UINT32_MAX;
    block_.resize(static_cast<size_t>(capacity));
}

void DataBufferOutputStream::ensureCapacity(uint32_t length) { ensureRoomFor(length); }

void DataBufferOutputStream::write(std::span<const uint8_t> data) {
    if (data.empty()) return;
    ensureRoomFor(uint64_t{length_} + data.size() + 1);
    std::memcpy(block_.data() + length_, data.data(), data.size());
    length_ += static_cast<uint32_t>(data.size());
    // The new data has overwritten any earlier zero.
    terminated_ = false;
}

void DataBufferOutputStream::write(uint8_t byte) { write(std::span(&byte, 1)); }

void DataBufferOutputStream::terminate() {
    if (terminated_) return;
    ensureRoomFor(uint64_t{length_} + 1);
    block_[length_] = 0;
    terminated_ = true;
}

uint32_t DataBufferOutputStream::getTerminatedLength() {
    terminate();
    return length_ + 1;
}

// The pointer holds until the block grows.
const uint8_t* DataBufferOutputStream::getData() {
    terminate();
    return block_.data();
}

}  // namespace kes
