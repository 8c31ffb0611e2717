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
    if (!open_) return;
    open_ = false;
    flush();
    if (target_ != nullptr) target_->close();
}

void BufferedOutputStream::writeHeld() {
    if (held_ > 0 && target_ != nullptr) target_->write(buffer_.data(), held_);
    held_ = 0;
}

void BufferedOutputStream::flush() {
    if (held_ == 0) return;
    writeHeld();
    if (target_ != nullptr) target_->flush();
}

void BufferedOutputStream::write(uint8_t byte) {
    buffer_[static_cast<size_t>(held_++)] = byte;
    if (held_ == bufferSize()) flush();
}

void BufferedOutputStream::write(const uint8_t* data, int32_t count) {
    if (data == nullptr || count <= 0) return;
    const int64_t size = bufferSize();
    if (held_ > 0 && held_ + int64_t{count} > size) writeHeld();
    if (held_ + int64_t{count} < size) {
        std::memcpy(buffer_.data() + held_, data, static_cast<size_t>(count));
        held_ += count;
        return;
    }
    // What does not fit goes straight to the target, after the bytes held before it.
    writeHeld();
    if (target_ != nullptr) target_->write(data, count);
}

}  // namespace kes
