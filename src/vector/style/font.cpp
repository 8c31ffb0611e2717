/*
 * Stores the attributes of a font, hashes them and compares fonts. The setters go through a
 * comparison with the stored value, so setting the same value again changes nothing. Both face
 * name overloads convert to WString first and meet in setFaceNameFrom(), which stores a differing
 * name and then calls releaseIfOwned().
 */
#include "vector/style/font.h"

namespace kes {

Font& Font::operator=(const Font& other) {
    if (this == &other) return *this;
    assign(other);
    faceName_ = other.faceName_;
    size_ = other.size_;
    slant_ = other.slant_;
    weight_ = other.weight_;
    escapement_ = other.escapement_;
    orientation_ = other.orientation_;
    decoration_ = other.decoration_;
    effect_ = other.effect_;
    return *this;
}

void Font::setFaceNameFrom(const WString& name) {
    if (faceName_.equals(name)) return;
    faceName_ = name;
    releaseIfOwned();
}

void Font::setFaceName(const char16_t* name) { setFaceNameFrom(WString(name)); }

void Font::setFaceName(const char* name) { setFaceNameFrom(WString(name)); }

void Font::setSize(int32_t size) { setAttribute(size_, size); }
void Font::setSlant(int32_t slant) { setAttribute(slant_, slant); }
void Font::setWeight(int32_t weight) { setAttribute(weight_, weight); }
void Font::setEscapement(int32_t tenths) { setAttribute(escapement_, tenths); }
void Font::setOrientation(int32_t tenths) { setAttribute(orientation_, tenths); }
void Font::setDecoration(int32_t decoration) { setAttribute(decoration_, decoration); }
void Font::setEffect(int32_t effect) { setAttribute(effect_, effect); }

uint32_t Font::hash() const noexcept {
    const auto u = [](int32_t v) { return static_cast<uint32_t>(v); };
    // Shifts bind tighter than ^, so effect_ ends up 24 bits to the left, orientation_ and weight_
    // 16, escapement_ and slant_ 8, and decoration_ and size_ stay in place.
    uint32_t h = ((u(effect_) << 8 ^ u(orientation_) ^ u(weight_)) << 8 ^ u(escapement_) ^ u(slant_)) << 8 ^
                 u(decoration_) ^ u(size_);
    // An empty name adds nothing to the hash. Otherwise as_bytes() widens the span from units to
    // bytes, so whole units are hashed.
    if (faceName_.length() > 0) {
        h ^= hashBytes(std::as_bytes(std::span(faceName_.data(), static_cast<size_t>(faceName_.length()))));
    }
    return h;
}

bool operator==(const Font& a, const Font& b) noexcept {
    return a.faceName_.equals(b.faceName_) && a.size_ == b.size_ && a.slant_ == b.slant_ &&
           a.weight_ == b.weight_ && a.escapement_ == b.escapement_ && a.orientation_ == b.orientation_ &&
           a.decoration_ == b.decoration_;
}

}  // namespace kes
