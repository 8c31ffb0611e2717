#pragma once
// A byte buffer in front of another byte stream.

#include <cstddef>
#include <vector>

#include "foundation/stream/stream.h"

namespace kes {

/// Collects bytes and hands them to its target in blocks. Closing flushes and closes the target;
/// destroying the stream closes it first.
class BufferedOutputStream : public OutputStream {
  public:
    /// A size below 16 becomes 16. The target is lent and must outlive the stream.
    BufferedOutputStream(OutputStream* target, int32_t bufferSize);
    ~BufferedOutputStream() override;
    BufferedOutputStream(const BufferedOutputStream&) = delete;
    BufferedOutputStream& operator=(const BufferedOutputStream&) = delete;

    void close() override;
    /// Writes held bytes to the target and flushes it; an empty buffer does nothing.
    void flush() override;
    void write(std::span<const uint8_t> data) override;
    void write(uint8_t byte) override;

    int32_t bufferSize() const { return static_cast<int32_t>(buffer_.size()); }
    int32_t heldBytes() const { return held_; }

  private:
    void writeHeld();

    OutputStream* target_;
    std::vector<uint8_t> buffer_;
    int32_t held_ = 0;
    bool open_ = true;
};

}  // namespace kes
