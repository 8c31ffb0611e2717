#pragma once
// The stream interfaces. Every stream reaches Stream as a virtual base, so that a stream that is
// both a byte stream and something else has one close state. A stream never owns its target.

#include <cstdint>
#include <span>

namespace kes {

class Stream {
  public:
    virtual ~Stream() = default;
    virtual void close() = 0;
};

/// A byte stream.
class OutputStream : public virtual Stream {
  public:
    virtual void flush() = 0;
    virtual void write(std::span<const uint8_t> data) = 0;
    virtual void write(uint8_t byte) = 0;
};

/// A stream of UTF-16 units, encoded into bytes.
class UnicodeOutputStream : public virtual Stream {
  public:
    virtual void flush() = 0;
    /// Bytes passed through unencoded.
    virtual void write(std::span<const uint8_t> bytes) = 0;
    virtual void write(std::span<const char16_t> units) = 0;
    virtual void write(char16_t unit) = 0;
};

/// Discards everything.
class NullOutputStream : public OutputStream {
  public:
    void close() override {}
    void flush() override {}
    void write(std::span<const uint8_t>) override {}
    void write(uint8_t) override {}
};

}  // namespace kes
