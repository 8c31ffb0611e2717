/*
 * Turns UTF-16 units into bytes in one block, which goes to the target when the encoder runs out
 * of room or on flush. The base class owns the block and the loop; a derived class supplies
 * encode, which stops early when the next unit does not fit. Raw bytes share the block, so they
 * keep their order among the encoded units.
 */
#include "foundation/stream/encoder_output_stream.h"

#include <algorithm>
#include <cstring>

namespace kes {
namespace {

constexpr size_t kBlockSize = 16384;
/// The most that one unit can take, with room to spare.
constexpr int32_t kLargestUnit = 8;

}  // namespace

EncoderOutputStream::EncoderOutputStream(OutputStream* target) : block_(kBlockSize), target_(target) {}

void EncoderOutputStream::close() {
    flush();
    if (target_ != nullptr) target_->close();
}

void EncoderOutputStream::flush() {
    if (used_ == 0) return;
    if (target_ != nullptr) target_->write(std::span(block_.data(), static_cast<size_t>(used_)));
    used_ = 0;
}

void EncoderOutputStream::write(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        // If encoded units have filled the block exactly, the first piece is empty and the flush
        // below makes the room.
        const size_t piece = std::min(bytes.size(), static_cast<size_t>(room()));
        std::memcpy(block_.data() + used_, bytes.data(), piece);
        used_ += static_cast<int32_t>(piece);
        bytes = bytes.subspan(piece);
        flush();
    }
}

void EncoderOutputStream::write(std::span<const char16_t> units) {
    while (!units.empty()) {
        // A short count means that the block is full. After the flush at least one unit fits, so
        // the loop ends.
        units = units.subspan(encode(units));
        if (units.empty()) break;
        flush();
    }
}

void EncoderOutputStream::write(char16_t unit) {
    // The count from encode is ignored below, so the unit must be sure to fit.
    if (room() <= kLargestUnit) flush();
    encode(std::span(&unit, 1));
}

size_t UTF8EncoderOutputStream::encode(std::span<const char16_t> units) {
    size_t consumed = 0;
    while (consumed < units.size() && room() > 0) {
        const char16_t u = units[consumed];
        if (u < 0x80) {
            put(u >= 0x20 || u == '\t' || u == '\n' || u == '\r' ? static_cast<uint8_t>(u) : uint8_t{'?'});
        } else if (u < 0x800) {
            // Leaves before any byte is put, so a sequence is never split across two calls. U+00E9
            // becomes C3 A9, and U+20AC in the last branch E2 82 AC.
            if (room() < 2) break;
            put(static_cast<uint8_t>(0xC0 | u >> 6));
            put(static_cast<uint8_t>(0x80 | (u & 0x3F)));
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            put(uint8_t{'?'});
        } else {
            if (room() < 3) break;
            put(static_cast<uint8_t>(0xE0 | u >> 12));
            put(static_cast<uint8_t>(0x80 | (u >> 6 & 0x3F)));
            put(static_cast<uint8_t>(0x80 | (u & 0x3F)));
        }
        ++consumed;
    }
    return consumed;
}

}  // namespace kes
