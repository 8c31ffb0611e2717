#pragma once
// A byte stream that collects into memory.

#include <vector>

#include "foundation/stream/stream.h"

namespace kes {

/// Collects everything written, growing by doubling; terminate puts a zero byte behind the data
/// without counting it.
class DataBufferOutputStream : public OutputStream {
  public:
    /// A capacity of 0 counts as 1.
    explicit DataBufferOutputStream(uint32_t initialCapacity);

    void close() override {}
    void flush() override {}
    void write(std::span<const uint8_t> data) override;
    void write(uint8_t byte) override;

    /// Grows, by doubling, until length bytes fit. A size beyond 32 bits fails as an allocation
    /// failure does (std::bad_alloc).
    void ensureCapacity(uint32_t length);
    void terminate();
    /// The length with the terminating zero.
    uint32_t getTerminatedLength();
    /// The data, terminated.
    const uint8_t* getData();

    uint32_t length() const { return length_; }
    uint32_t capacity() const { return static_cast<uint32_t>(block_.size()); }

  private:
    void ensureRoomFor(uint64_t bytes);

    std::vector<uint8_t> block_;
    uint32_t length_ = 0;
    bool terminated_ = false;
};

}  // namespace kes
