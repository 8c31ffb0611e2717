#pragma once
// UTF-16 streams that encode into a byte stream.

#include <cstddef>
#include <vector>

#include "foundation/stream/stream.h"

namespace kes {

/// Encodes units into a block of 16384 bytes and hands full blocks to its target. flush writes
/// the block without flushing the target; close flushes and closes the target. Destroying the
/// stream does not flush it.
class EncoderOutputStream : public UnicodeOutputStream {
  public:
    /// The target is lent and must outlive the stream.
    explicit EncoderOutputStream(OutputStream* target);
    EncoderOutputStream(const EncoderOutputStream&) = delete;
    EncoderOutputStream& operator=(const EncoderOutputStream&) = delete;

    void close() override;
    void flush() override;
    void write(std::span<const uint8_t> bytes) override;
    void write(std::span<const char16_t> units) override;
    void write(char16_t unit) override;

    /// Encodes units into the block while they fit; returns the number of units consumed.
    virtual size_t encode(std::span<const char16_t> units) = 0;

  protected:
    /// Bytes still free in the block.
    int32_t room() const { return static_cast<int32_t>(block_.size()) - used_; }
    /// The caller has made sure that the byte fits.
    void put(uint8_t byte) { block_[static_cast<size_t>(used_++)] = byte; }

  private:
    std::vector<uint8_t> block_;
    int32_t used_ = 0;
    OutputStream* target_;
};

/// Encodes as UTF-8. Every surrogate, paired or not, and every control unit other than tab, line
/// feed and carriage return becomes "?".
class UTF8EncoderOutputStream : public EncoderOutputStream {
  public:
    explicit UTF8EncoderOutputStream(OutputStream* target) : EncoderOutputStream(target) {}

    size_t encode(std::span<const char16_t> units) override;
};

}  // namespace kes
