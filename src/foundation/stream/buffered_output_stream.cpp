/*
 * Gathers small writes in a fixed block and passes them on in order, while data too large for the
 * block goes to the target directly. After each write held_ is below the buffer size, so the next
 * single byte fits without a check. With a null target the bytes are dropped.
 */
#include "foundation/stream/buffered_output_stream.h"

#include <algorithm>
#include <cstring>

namespace kes {

namespace {
constexpr int32_t kSmallestBuffer = 16;
}  // namespace

BufferedOutputStream::BufferedOutputStream(OutputStream* target, int32_t bufferSize)
    : target_(target), buffer_(static_cast<size_t>(std::max(bufferSize, kSmallestBuffer))) {}

BufferedOutputStream::~BufferedOutputStream() { BufferedOutputStream::close(); }

void BufferedOutputStream::close() {
    // Keeps the destructor from closing the target a second time after an explicit close.
    if (!open_) return;
    open_ = false;
    flush();
    if (target_ != nullptr) target_->close();
}

void BufferedOutputStream::writeHeld() {
    if (held_ > 0 && target_ != nullptr)
        target_->write(std::span(buffer_.data(), static_cast<size_t>(held_)));
    held_ = 0;
}

void BufferedOutputStream::flush() {
    if (held_ == 0) return;
    writeHeld();
    if (target_ != nullptr) target_->flush();
}

void BufferedOutputStream::write(uint8_t byte) {
    buffer_[static_cast<size_t>(held_++)] = byte;
    // A block filled byte by byte also flushes the target; the span overload only writes to it.
    if (held_ == bufferSize()) flush();
}

void BufferedOutputStream::write(std::span<const uint8_t> data) {
    if (data.empty()) return;
    const int64_t size = bufferSize();
    const auto count = static_cast<int64_t>(data.size());
    // With size 16 and 10 bytes held, 8 more push out the 10 and are then held themselves.
    if (held_ > 0 && held_ + count > size) writeHeld();
    if (held_ + count < size) {
        std::memcpy(buffer_.data() + held_, data.data(), data.size());
        held_ += static_cast<int32_t>(count);
        return;
    }
    // What does not fit goes straight to the target, after the bytes held before it.
    writeHeld();
    if (target_ != nullptr) target_->write(data);
}

}  // namespace kes
