/*
 * Manages the one platform object a style object may cache, either owned or lent. Adopting or
 * lending replaces whatever was attached, and copies take over only a lent pointer, so an owned
 * object never has two owners.
 */
#include "vector/style/style_object.h"

#include <utility>

namespace kes {

StyleObject::StyleObject(const StyleObject& other) : lent_(other.lent_) {}

StyleObject::StyleObject(const StyleObject* other) : lent_(other != nullptr ? other->lent_ : nullptr) {}

StyleObject& StyleObject::operator=(const StyleObject& other) {
    if (this != &other) assign(other);
    return *this;
}

StyleObject::~StyleObject() = default;

// Without the self check, assigning an object to itself would delete its owned platform object for
// no change.
void StyleObject::assign(const StyleObject& other) {
    if (this == &other) return;
    owned_.reset();
    lent_ = other.lent_;
}

void StyleObject::adoptSysData(std::unique_ptr<StyleObjectSysData> data) const {
    lent_ = nullptr;
    owned_ = std::move(data);
}

void StyleObject::lendSysData(StyleObjectSysData& data) const {
    owned_.reset();
    lent_ = &data;
}

void StyleObject::release() const {
    owned_.reset();
    lent_ = nullptr;
}

void StyleObject::invalidate() const { release(); }

void StyleObject::releaseIfOwned() const { owned_.reset(); }

StyleObjectSysData* StyleObject::sysData() const noexcept { return owned_ ? owned_.get() : lent_; }

// Bytes 1, 2, 3, 4, 5 give the word 0x04030201, then XOR 5 makes 0x04030204. Two equal words
// cancel out, so equal hashes do not prove equal bytes.
uint32_t StyleObject::hashBytes(std::span<const std::byte> bytes) noexcept {
    uint32_t hash = 0;
    const size_t whole = bytes.size() / 4 * 4;
    for (size_t i = 0; i < whole; i += 4) {
        hash ^= static_cast<uint32_t>(bytes[i]) | static_cast<uint32_t>(bytes[i + 1]) << 8 |
                static_cast<uint32_t>(bytes[i + 2]) << 16 | static_cast<uint32_t>(bytes[i + 3]) << 24;
    }
    for (size_t i = whole; i < bytes.size(); ++i) hash ^= static_cast<uint32_t>(bytes[i]);
    return hash;
}

}  // namespace kes
