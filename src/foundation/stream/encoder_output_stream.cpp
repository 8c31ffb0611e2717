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
    if (target_ != nullptr) target_->write(block_.data(), used_);
    used_ = 0;
}

void EncoderOutputStream::write(const uint8_t* bytes, int32_t count) {
    if (bytes == nullptr || count <= 0) return;
    while (count > 0) {
        const int32_t piece = std::min(count, room());
        std::memcpy(block_.data() + used_, bytes, static_cast<size_t>(piece));
        used_ += piece;
        bytes += piece;
        count -= piece;
        flush();
    }
}

void EncoderOutputStream::write(const char16_t* units, int32_t count) {
    if (units == nullptr) return;
    while (count > 0) {
        const int32_t consumed = encode(units, count);
        count -= consumed;
        if (count < 1) break;
        units += consumed;
        flush();
    }
}

void EncoderOutputStream::write(char16_t unit) {
    if (room() <= kLargestUnit) flush();
    encode(&unit, 1);
}

int32_t UTF8EncoderOutputStream::encode(const char16_t* units, int32_t count) {
    int32_t consumed = 0;
    while (consumed < count && room() > 0) {
        const char16_t u = units[consumed];
        if (u < 0x80) {
            put(u >= 0x20 || u == '\t' || u == '\n' || u == '\r' ? static_cast<uint8_t>(u) : uint8_t{'?'});
        } else if (u < 0x800) {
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
