/*
 * Collects bytes in pending_ and passes them to OutputDebugStringA, which needs zero-terminated
 * text that a span does not provide. Without line buffering pending_ is empty between writes; with
 * it, pending_ holds the last, unfinished line.
 */
#include "foundation/stream/debug_output_stream.h"

#include "win32/win32.h"

namespace kes {

void DebugOutputStream::passPending() {
    OutputDebugStringA(pending_.c_str());
    pending_.setLength(0);
}

void DebugOutputStream::flush() {
    if (pending_.isEmpty()) return;
    pending_.append('\n');
    passPending();
}

void DebugOutputStream::write(std::span<const uint8_t> data) {
    if (data.empty()) return;
    const auto* text = reinterpret_cast<const char*>(data.data());
    const auto count = static_cast<int32_t>(data.size());
    if (!lineBuffered_) {
        pending_.append(text, 0, count);
        passPending();
        return;
    }
    int32_t start = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (text[i] != '\n') continue;
        // For "ab", a newline and "cd", this passes "ab" with its newline; "cd" stays pending.
        pending_.append(text, start, i - start).append('\n');
        passPending();
        start = i + 1;
    }
    pending_.append(text, start, count - start);
}

void DebugOutputStream::setLineBuffered(bool lineBuffered) {
    if (lineBuffered == lineBuffered_) return;
    // Otherwise an unfinished line would be joined to the next unbuffered write.
    flush();
    lineBuffered_ = lineBuffered;
}

void DebugOutputStream::setLevel(uint32_t level) {
    if (level == level_) return;
    flush();
    level_ = level;
}

}  // namespace kes
