/*
 * Keeps colours and flags in two parallel vectors that must stay the same length, and turns tagged
 * colour values into plain ones by looking them up there. HSL objects are a cache beside the
 * table, filled by getEntryObject and emptied when colours are replaced or appended.
 */
#include "vector/style/palette.h"

#include <algorithm>

#include "foundation/error/exception.h"

namespace kes {

// Goes through assign so that the cached HSL objects are not shared; the copy makes its own.
Palette::Palette(const Palette& other) { assign(other); }

Palette::~Palette() = default;

Palette& Palette::assign(const Palette& other) {
    if (this == &other) return *this;
    setColors(other.colors_);
    // Must follow setColors, which sets the flags to 0.
    flags_ = other.flags_;
    return *this;
}

uint32_t Palette::resolve(uint32_t color) const noexcept {
    switch (static_cast<ColorTag>(tagOf(color))) {
        case ColorTag::PaletteIndex: {
            const uint32_t index = color & 0xFFFFFF;
            return index < colors_.size() ? colors_[index] : 0;
        }
        case ColorTag::PaletteRelative:
            return color & 0xFFFFFF;
        default:
            return color;
    }
}

void Palette::setColors(std::span<const uint32_t> colors) {
    const auto count = static_cast<int32_t>(colors.size());
    // Copy first: the colours may be our own.
    std::vector<uint32_t> copied(colors.begin(), colors.end());
    colors_ = std::move(copied);
    flags_.assign(static_cast<size_t>(count), 0);
    // The capacity becomes the exact count, so the next addColor doubles it: after 5 colours it
    // goes to 10, after none to 32.
    capacity_ = count;
    colors_.shrink_to_fit();
    clearEntryObjects();
}

void Palette::addColor(uint32_t color, uint8_t colorFlag) {
    if (count() == capacity_) {
        capacity_ = capacity_ == 0 ? 32 : capacity_ * 2;
        colors_.reserve(static_cast<size_t>(capacity_));
        flags_.reserve(static_cast<size_t>(capacity_));
    }
    colors_.push_back(color);
    flags_.push_back(colorFlag);
    clearEntryObjects();
}

void Palette::addColors(std::span<const uint32_t> colors) {
    // Copied because the span may view this table, which moves when it grows.
    const std::vector<uint32_t> copied(colors.begin(), colors.end());
    for (const uint32_t color : copied) addColor(color, 0);
}

void Palette::checkIndex(int32_t index) const {
    if (index < 0 || index >= count()) throwError(ERROR_INVALID_STATE);
}

void Palette::setFlag(int32_t index, uint8_t colorFlag) {
    checkIndex(index);
    flags_[static_cast<size_t>(index)] = colorFlag;
}

HSLColor* Palette::getEntryObject(int32_t index) const {
    checkIndex(index);
    const auto i = static_cast<size_t>(index);
    // The cache grows only as far as the index asked for. Entries are held by pointer, so growing
    // it leaves objects already handed out in place. It changes under const, so threads sharing a
    // palette need a lock.
    if (entries_.size() <= i) entries_.resize(i + 1);
    if (!entries_[i]) entries_[i] = std::make_unique<HSLColor>(colors_[i], flags_[i]);
    return entries_[i].get();
}

void Palette::clearEntryObjects() noexcept { entries_.clear(); }

uint32_t Palette::colorAt(int32_t index) const {
    checkIndex(index);
    return colors_[static_cast<size_t>(index)];
}

uint8_t Palette::flagAt(int32_t index) const {
    checkIndex(index);
    return flags_[static_cast<size_t>(index)];
}

// Each flag goes into the top byte over its colour. XOR ignores order, so the same entries in
// another order hash alike though they compare unequal.
uint32_t Palette::hash() const noexcept {
    auto h = static_cast<uint32_t>(count());
    for (size_t i = 0; i < colors_.size(); ++i) h ^= static_cast<uint32_t>(flags_[i]) << 24 ^ colors_[i];
    return h;
}

bool operator==(const Palette& a, const Palette& b) noexcept {
    return a.colors_ == b.colors_ && a.flags_ == b.flags_;
}

}  // namespace kes
