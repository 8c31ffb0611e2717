#pragma once
// A byte stream whose text goes to the debugger output.

#include "foundation/stream/stream.h"
#include "foundation/text/string.h"

namespace kes {

/// Passes text to the debugger: each write at once, or, line buffered, each completed line.
/// flush passes pending text with a newline added.
class DebugOutputStream : public OutputStream {
  public:
    DebugOutputStream(bool lineBuffered, uint32_t level) : lineBuffered_(lineBuffered), level_(level) {}
    ~DebugOutputStream() override { DebugOutputStream::flush(); }

    void close() override { flush(); }
    void flush() override;
    void write(std::span<const uint8_t> data) override;
    void write(uint8_t byte) override { write(std::span(&byte, 1)); }

    /// Each flushes first when the value changes. The level has no other effect.
    void setLineBuffered(bool lineBuffered);
    void setLevel(uint32_t level);
    uint32_t level() const { return level_; }

  private:
    void passPending();

    bool lineBuffered_;
    uint32_t level_;
    String pending_;
};

}  // namespace kes
