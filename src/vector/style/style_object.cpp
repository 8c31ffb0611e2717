#include "vector/style/style_object.h"

namespace kes {

StyleObject::StyleObject(StyleObjectSysData* data, bool shared) { setSysData(data, shared); }

StyleObject::StyleObject(const StyleObject& other) {
    if (other.shared_) setSysData(other.sysData(), true);
}

StyleObject::StyleObject(const StyleObject* other) {
    if (other != nullptr && other->shared_) setSysData(other->sysData(), true);
}

StyleObject& StyleObject::operator=(const StyleObject& other) {
    if (this != &other) assign(other);
    return *this;
}

StyleObject::~StyleObject() = default;

void StyleObject::assign(const StyleObject& other) {
    if (this == &other) return;
    releaseIfOwned();
    if (other.shared_) {
        setSysData(other.sysData(), true);
    } else {
        // A shared object of our own was left attached by releaseIfOwned; the copy has none.
        owned_.reset();
        borrowed_ = nullptr;
        shared_ = false;
    }
}

void StyleObject::setSysData(StyleObjectSysData* data, bool shared) const {
    if (owned_ && owned_.get() != data) owned_.reset();
    if (shared) {
        if (owned_) (void)owned_.release();  // the caller now says someone else owns it
        borrowed_ = data;
    } else {
        borrowed_ = nullptr;
        if (owned_.get() != data) owned_.reset(data);
    }
    shared_ = shared;
}

void StyleObject::attachSysData(StyleObjectSysData* data, bool shared) const { setSysData(data, shared); }

void StyleObject::release() const {
    owned_.reset();
    borrowed_ = nullptr;
}

void StyleObject::invalidate() const { release(); }

void StyleObject::releaseIfOwned() const {
    if (!shared_) release();
}

StyleObjectSysData* StyleObject::sysData() const noexcept { return owned_ ? owned_.get() : borrowed_; }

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

uint32_t StyleObject::hashBytes(const void* data, uint32_t length) noexcept {
    if (data == nullptr) return 0;
    return hashBytes(std::span(static_cast<const std::byte*>(data), length));
}

}  // namespace kes
