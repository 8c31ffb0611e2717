/*
 * Holds one brush as a kind plus a set of members that the kinds share, so a member means
 * something only together with the current kind. A setter that changes the kind copies any
 * argument that could refer into the brush, clears the per-kind data with freeKindData, stores the
 * new values and ends with releaseIfOwned. The getters check the kind before they read, while the
 * colour adjusters, the hash and the comparison switch on it. Pattern blocks are measured against
 * their own header before they are stored. Pictures are kept as a pointer to their source and a
 * copied record, and makeTransformed derives a resized one.
 */
#include "vector/style/brush.h"

#include <algorithm>
#include <utility>

#include "foundation/error/exception.h"
#include "foundation/io/record_reader.h"
#include "foundation/math/numeric.h"
#include "vector/style/color.h"
#include "vector/style/palette.h"
#include "vector/transform/transform_stack.h"

namespace kes {

namespace {

/// Six u32 header fields: type, width, height, bytes per row, planes, bits per pixel.
constexpr size_t kPatternHeaderSize = 24;
// Byte offsets of the header fields. The type at offset 0 is neither read nor compared.
constexpr size_t kPatternWidth = 4;
constexpr size_t kPatternHeight = 8;
constexpr size_t kPatternRowBytes = 12;
constexpr size_t kPatternPlanes = 16;
constexpr size_t kPatternBitsPerPixel = 20;

uint32_t wordAt(std::span<const std::byte> bytes, size_t offset) { return RecordReader(bytes).u32(offset); }

/// A pattern block holds its header and every row it announces.
bool isCompletePattern(std::span<const std::byte> block) {
    // The size test comes first: it keeps the header reads in range and the subtraction below from
    // wrapping.
    if (block.size() < kPatternHeaderSize) return false;
    // Multiplied in 64 bits, since 0x10000 rows of 0x10000 bytes would wrap to 0 in 32 bits and
    // pass. Eight rows of 2 bytes need 16, which just fits a 40-byte block; bytes beyond the rows
    // are accepted.
    const uint64_t rows = uint64_t{wordAt(block, kPatternHeight)} * uint64_t{wordAt(block, kPatternRowBytes)};
    return rows <= block.size() - kPatternHeaderSize;
}

// Eight rows of two bytes (one bit a pixel, padded to 16 bits), all clear.
bool isBlankEightByEight(std::span<const std::byte> block) {
    // Demands exactly 40 bytes, so a block with trailing bytes is not blank even when all its rows
    // are clear. It also means the header can be read below.
    if (block.size() != kPatternHeaderSize + 8 * 2) return false;
    if (wordAt(block, kPatternWidth) != 8 || wordAt(block, kPatternHeight) != 8 ||
        wordAt(block, kPatternRowBytes) != 2 || wordAt(block, kPatternPlanes) != 1 ||
        wordAt(block, kPatternBitsPerPixel) != 1) {
        return false;
    }
    return std::all_of(block.begin() + kPatternHeaderSize, block.end(),
                       [](std::byte b) { return b == std::byte{0}; });
}

// Works on red, green and blue separately. With c = 200, m = 128 and a = 20 the product 25600 /
// 255 truncates to 100, and adding 20 gives 120. A multiplier channel of 255 keeps the channel as
// it is, and sums above 255 are clamped before the cast to a byte.
uint32_t tintedColor(uint32_t color, uint32_t multiplier, uint32_t addend) {
    const auto channel = [](uint8_t c, uint8_t m, uint8_t a) {
        return static_cast<uint8_t>(std::min<uint32_t>(255, uint32_t{c} * m / 255 + a));
    };
    return makeRgb(channel(redOf(color), redOf(multiplier), redOf(addend)),
                   channel(greenOf(color), greenOf(multiplier), greenOf(addend)),
                   channel(blueOf(color), blueOf(multiplier), blueOf(addend)));
}

uint32_t brightenedColor(uint32_t color, float factor) {
    // NaN is caught here because it fails every comparison below and would end up as the
    // saturation.
    if (factor == 1.0f || factor != factor) return color;
    if (factor <= 0.0f) return 0;
    // Channels are scaled and truncated: 255 at factor 0.5 becomes 127.
    if (factor < 1.0f) {
        const auto scaled = [factor](uint8_t c) {
            return static_cast<uint8_t>(truncToInt32(static_cast<float>(c) * factor));
        };
        return makeRgb(scaled(redOf(color)), scaled(greenOf(color)), scaled(blueOf(color)));
    }
    HSLColor hsl(color, 0);
    // The factor's excess over 1 is taken off the saturation: 1.25 keeps three quarters of it, and
    // 2 or more leaves a grey.
    hsl.setSaturation(hsl.saturation() * (2.0f - std::min(factor, 2.0f)));
    return hsl.getRGB();
}

}  // namespace

FillRecord FillRecord::read(std::span<const std::byte> bytes, bool colorRecordOnly) {
    const RecordReader reader(bytes);
    const size_t size = colorRecordOnly ? kColorRecordSize : kSize;
    // Checks the whole record before any field is read. A colour record asks for 12 bytes only, so
    // the word at offset 12 must not be touched for it.
    reader.require(0, size);
    return FillRecord{reader.u32(0), reader.u32(4), reader.u32(8), colorRecordOnly ? 0 : reader.u32(12)};
}

Brush::Brush(uint32_t color, uint8_t colorFlag)
    : kind_(BrushKind::Solid), color_(color), colorFlag_(colorFlag) {}

// The members have their defaults before the body runs, so the assignment is skipped for null and
// those defaults remain.
Brush::Brush(const Brush* other) : StyleObject(other) {
    if (other != nullptr) *this = *other;
}

// A new member has to be added to this list by hand, unlike in the defaulted copy constructor. The
// picture source is copied as a pointer, so both brushes then refer to the same display record.
// Self-assignment returns before anything is released.
Brush& Brush::operator=(const Brush& other) {
    if (this == &other) return *this;
    // Copied member by member so that the platform object stays ours, as every change leaves it.
    kind_ = other.kind_;
    color_ = other.color_;
    color2_ = other.color2_;
    transparentBackground_ = other.transparentBackground_;
    fillMode_ = other.fillMode_;
    drawMode_ = other.drawMode_;
    hatchStyle_ = other.hatchStyle_;
    pattern_ = other.pattern_;
    gradientParams_ = other.gradientParams_;
    stops_ = other.stops_;
    pictureSource_ = other.pictureSource_;
    pictureRecord_ = other.pictureRecord_;
    pictureTile_ = other.pictureTile_;
    pictureItemId_ = other.pictureItemId_;
    colorFlag_ = other.colorFlag_;
    releaseIfOwned();
    return *this;
}

// Clears only what belongs to a single kind. Colours, colour flag, background flag, fill mode and
// draw mode survive, so each setter must store those it defines. Spans and references into the
// cleared members lose their contents here, which is why callers copy their arguments first.
void Brush::freeKindData() noexcept {
    hatchStyle_ = 0;
    pattern_.clear();
    pattern_.shrink_to_fit();
    gradientParams_ = {};
    stops_.clear();
    stops_.shrink_to_fit();
    pictureSource_ = nullptr;
    pictureRecord_ = {};
    pictureTile_ = {};
    pictureItemId_ = 0;
}

// Colours, colour flag and both modes keep their values. A brush that is already none returns
// without a release.
void Brush::setNone() {
    if (kind_ == BrushKind::None) return;
    freeKindData();
    kind_ = BrushKind::None;
    releaseIfOwned();
}

void Brush::setSolid(uint32_t color, uint8_t colorFlag) {
    freeKindData();
    kind_ = BrushKind::Solid;
    color_ = color;
    colorFlag_ = colorFlag;
    releaseIfOwned();
}

void Brush::setHatch(uint32_t color, uint32_t hatchStyle, uint8_t colorFlag) {
    setHatchOpaque(color, 0, hatchStyle, colorFlag);
    // Must follow the call, which sets the flag to false.
    transparentBackground_ = true;
}

void Brush::setHatchOpaque(uint32_t foreground, uint32_t background, uint32_t hatchStyle, uint8_t colorFlag) {
    freeKindData();
    kind_ = BrushKind::Hatch;
    color_ = foreground;
    color2_ = background;
    hatchStyle_ = hatchStyle;
    transparentBackground_ = false;
    colorFlag_ = colorFlag;
    releaseIfOwned();
}

// Expects a block that isCompletePattern has accepted; both callers check it first.
void Brush::storePattern(uint32_t foreground, uint32_t background, std::span<const std::byte> block,
                         bool transparentBackground, uint8_t colorFlag) {
    std::vector<std::byte> copied(block.begin(), block.end());  // the block may be our own
    freeKindData();
    kind_ = BrushKind::Pattern;
    color_ = foreground;
    color2_ = background;
    transparentBackground_ = transparentBackground;
    pattern_ = std::move(copied);
    colorFlag_ = colorFlag;
    releaseIfOwned();
}

// An all-clear 8 by 8 block stays a pattern here; only setPatternFromBits turns it into a solid
// colour.
void Brush::setPattern(uint32_t color, std::span<const std::byte> block, uint8_t colorFlag) {
    if (!isCompletePattern(block)) {
        setNone();
        return;
    }
    storePattern(color, 0, block, true, colorFlag);
}

void Brush::setPatternFromBits(uint32_t foreground, uint32_t background, std::span<const std::byte> block,
                               uint8_t colorFlag) {
    if (!isCompletePattern(block)) {
        setNone();
    } else if (isBlankEightByEight(block)) {
        // GDI paints the clear bits of a monochrome pattern in the foreground colour, so an
        // all-clear block shows nothing else. The background is not stored in this case.
        setSolid(foreground, colorFlag);
    } else {
        storePattern(foreground, background, block, false, colorFlag);
    }
}

// The parameters may be the reference that getGradient returned, which freeKindData would zero,
// hence the copy. The members color_ and color2_ are left alone, although setSecondColor later
// writes both into the end stops.
void Brush::setGradient(const GradientParams& params, std::span<const GradientStop> stops) {
    const GradientParams copiedParams = params;
    std::vector<GradientStop> copied(stops.begin(), stops.end());
    freeKindData();
    kind_ = BrushKind::Gradient;
    gradientParams_ = copiedParams;
    stops_ = std::move(copied);
    // The cast keeps the low byte: flags of 0x0102 give colour flag 2.
    colorFlag_ = stops_.empty() ? 0 : static_cast<uint8_t>(stops_.front().flags);
    releaseIfOwned();
}

void Brush::setPicture(const DisplayRecord* source, const PictureRecord& record, const Tile& tile,
                       uint32_t pictureItemId, uint8_t colorFlag) {
    // Record and tile may be references from this brush's own getters, so they are copied before
    // freeKindData zeroes them.
    const PictureRecord copiedRecord = record;
    const Tile copiedTile = tile;
    freeKindData();
    kind_ = BrushKind::Picture;
    pictureSource_ = source;
    pictureRecord_ = copiedRecord;
    pictureTile_ = copiedTile;
    pictureItemId_ = pictureItemId;
    colorFlag_ = colorFlag;
    releaseIfOwned();
}

// The second colour is stored whatever the kind, but only a gradient passes it on to its stops.
// Stops between the two ends keep their colours.
void Brush::setSecondColor(uint32_t color, const Palette* palette) {
    color2_ = resolveColor(color, palette);
    if (kind_ == BrushKind::Gradient && !stops_.empty()) {
        const bool reversed = runsReversed(gradientParams_);
        stops_.front().color = reversed ? color2_ : color_;
        // With a single stop, front and back are the same element and this write wins: color2_
        // normally, color_ when reversed.
        stops_.back().color = reversed ? color_ : color2_;
    }
    releaseIfOwned();
}

void Brush::setBackgroundMode(int32_t mode) {
    // Any value other than Transparent, 0 included, makes the background opaque.
    transparentBackground_ = mode == static_cast<int32_t>(BackgroundMode::Transparent);
    releaseIfOwned();
}

void Brush::setFillMode(uint32_t fillMode) { setAttribute(fillMode_, fillMode); }

void Brush::setDrawMode(uint32_t drawMode) { setAttribute(drawMode_, drawMode); }

void Brush::setFlag(uint8_t colorFlag) { setAttribute(colorFlag_, colorFlag); }

// Applies one function to the colours that the current kind draws with, for tint and
// applyBrightness alike.
template <typename Adjust>
void Brush::adjustColors(Adjust adjust) {
    switch (kind_) {
        case BrushKind::Solid:
            color_ = adjust(color_);
            break;
        case BrushKind::Hatch:
        case BrushKind::Pattern:
            color_ = adjust(color_);
            color2_ = adjust(color2_);
            break;
        case BrushKind::Gradient:
            // Only the stops change. The members color_ and color2_ keep their unadjusted values,
            // and a later setSecondColor puts those back into the end stops.
            for (GradientStop& stop : stops_) stop.color = adjust(stop.color);
            break;
        default:
            // None and picture brushes have no colour to adjust, so they return without a release.
            return;
    }
    releaseIfOwned();
}

void Brush::tint(uint32_t multiplier, uint32_t addend) {
    adjustColors([=](uint32_t c) { return tintedColor(c, multiplier, addend); });
}

void Brush::applyBrightness(float factor) {
    adjustColors([=](uint32_t c) { return brightenedColor(c, factor); });
}

// Maps the tile's origin and far corner through the stack and takes the distances between them as
// the new size. Doubling plus a shift of 10 takes a 100 by 50 tile to (10, 10) and (210, 110), so
// the shift cancels out and 200 by 100 remains. On every false return, out is untouched.
bool Brush::makeTransformed(const TransformedObject* transform, Brush& out) const {
    if (kind_ != BrushKind::Picture || transform == nullptr || transform->isIdentity()) return false;
    const TransformStack* stack = transform->getTransformStack();
    if (stack == nullptr) return false;
    POINT origin{0, 0};
    POINT corner{static_cast<LONG>(pictureTile_[1]), static_cast<LONG>(pictureTile_[2])};
    stack->apply(origin, origin);
    stack->apply(corner, corner);
    const auto extent = [](LONG a, LONG b) {
        // Two LONG values can lie further apart than 32 bits can hold, so the difference is taken
        // in 64 bits and then saturated. The absolute value keeps a mirrored tile's size positive.
        const int64_t d = int64_t{b} - int64_t{a};
        return static_cast<uint32_t>(saturateToInt32(d < 0 ? -d : d));
    };
    const uint32_t width = extent(origin.x, corner.x);
    const uint32_t height = extent(origin.y, corner.y);
    // A transform that only moves or mirrors the tile ends here, since the size alone is compared.
    if (width == pictureTile_[1] && height == pictureTile_[2]) return false;
    // out may be this brush: everything is read before it changes.
    const Tile tile{pictureTile_[0], width, height, pictureTile_[3], pictureTile_[4]};
    const PictureRecord record = pictureRecord_;
    const DisplayRecord* source = pictureSource_;
    const uint32_t itemId = pictureItemId_;
    const uint8_t flag = colorFlag_;
    const uint32_t fillMode = fillMode_;
    const uint32_t drawMode = drawMode_;
    // setPicture does not touch the fill and draw modes, so they are carried over separately.
    out.setPicture(source, record, tile, itemId, flag);
    out.setFillMode(fillMode);
    out.setDrawMode(drawMode);
    return true;
}

// Guards members that several kinds share: color_ is the solid colour, the hatch foreground or the
// pattern foreground, depending on the kind.
void Brush::requireKind(BrushKind kind) const {
    if (kind_ != kind) throwError(ERROR_CONNECTION);
}

uint32_t Brush::getColor() const {
    requireKind(BrushKind::Solid);
    return color_;
}

uint32_t Brush::getHatchForeColor() const {
    requireKind(BrushKind::Hatch);
    return color_;
}

uint32_t Brush::getHatchBackColor() const {
    requireKind(BrushKind::Hatch);
    return color2_;
}

bool Brush::isHatchBackgroundTransparent() const {
    requireKind(BrushKind::Hatch);
    return transparentBackground_;
}

uint32_t Brush::getHatchStyle() const {
    requireKind(BrushKind::Hatch);
    return hatchStyle_;
}

uint32_t Brush::getPatternForeColor() const {
    requireKind(BrushKind::Pattern);
    return color_;
}

uint32_t Brush::getPatternBackColor() const {
    requireKind(BrushKind::Pattern);
    return color2_;
}

bool Brush::isPatternBackgroundTransparent() const {
    requireKind(BrushKind::Pattern);
    return transparentBackground_;
}

// The view covers the whole block, 24-byte header included. It points into the brush and must not
// be used after a setter that changes the kind or an assignment to the brush.
std::span<const std::byte> Brush::getPatternBits() const {
    requireKind(BrushKind::Pattern);
    return pattern_;
}

// Refers to the brush's own array, so a later change of kind shows through the reference; copy the
// values to keep them.
const Brush::GradientParams& Brush::getGradient() const {
    requireKind(BrushKind::Gradient);
    return gradientParams_;
}

uint32_t Brush::getStopCount() const {
    requireKind(BrushKind::Gradient);
    return static_cast<uint32_t>(stops_.size());
}

uint32_t Brush::getStopPosition(uint32_t index) const {
    // getStopCount checks the kind first, so a brush that is no gradient raises ERROR_CONNECTION
    // whatever the index. A gradient without stops rejects every index.
    if (index >= getStopCount()) throwError(ERROR_INVALID_STATE);
    return stops_[index].position;
}

uint32_t Brush::getStopColor(uint32_t index) const {
    if (index >= getStopCount()) throwError(ERROR_INVALID_STATE);
    return stops_[index].color;
}

const DisplayRecord* Brush::getPictureSource() const {
    requireKind(BrushKind::Picture);
    return pictureSource_;
}

const Brush::PictureRecord& Brush::getPictureRecord() const {
    requireKind(BrushKind::Picture);
    return pictureRecord_;
}

const Brush::Tile& Brush::getPictureTile() const {
    requireKind(BrushKind::Picture);
    return pictureTile_;
}

uint32_t Brush::getPictureItemId() const {
    requireKind(BrushKind::Picture);
    return pictureItemId_;
}

// Uses only members that operator== compares, so equal brushes hash alike; a member added here
// must be compared there too. XOR ignores order, so swapping foreground and background gives the
// same hash and the comparison has to tell them apart.
uint32_t Brush::hash() const noexcept {
    // Packs draw mode, fill mode, colour flag and kind from the high byte down. R2_COPYPEN (13),
    // fill mode 1, flag 0 and Solid give 0x0D010000.
    uint32_t h = ((drawMode_ << 8 ^ fillMode_) << 8 ^ colorFlag_) << 8 ^ static_cast<uint32_t>(kind_);
    switch (kind_) {
        case BrushKind::Solid:
            h ^= color_;
            break;
        case BrushKind::Hatch:
            h ^= hatchStyle_ ^ color2_ ^ color_;
            break;
        case BrushKind::Pattern:
            h ^= color2_ ^ color_ ^ static_cast<uint32_t>(pattern_.size()) ^ hashBytes(pattern_);
            break;
        case BrushKind::Gradient:
            // Parameters and stops consist of 32-bit words without padding, so hashing their raw
            // bytes agrees with comparing them member by member.
            h ^= hashBytes(std::as_bytes(std::span(gradientParams_))) ^
                 hashBytes(std::as_bytes(std::span(stops_)));
            break;
        case BrushKind::Picture:
            // The picture source is left out, so pictures that differ only in source share a hash
            // and are separated by operator==.
            h ^= hashBytes(pictureRecord_) ^ hashBytes(std::as_bytes(std::span(pictureTile_))) ^
                 pictureItemId_;
            break;
        default:
            break;
    }
    return h;
}

// Compares only what the current kind uses, so a second colour left over from an earlier hatch
// does not make two solid brushes differ.
bool operator==(const Brush& a, const Brush& b) noexcept {
    if (a.kind_ != b.kind_ || a.colorFlag_ != b.colorFlag_) return false;
    bool same = true;
    switch (a.kind_) {
        case BrushKind::Solid:
            same = a.color_ == b.color_;
            break;
        case BrushKind::Hatch:
            same = a.color_ == b.color_ && a.color2_ == b.color2_ && a.hatchStyle_ == b.hatchStyle_;
            break;
        case BrushKind::Pattern:
            same = a.color_ == b.color_ && a.color2_ == b.color2_ && a.pattern_ == b.pattern_;
            break;
        case BrushKind::Gradient:
            same = a.gradientParams_ == b.gradientParams_ && a.stops_ == b.stops_;
            break;
        case BrushKind::Picture:
            // Two pictures with the same record and tile are still different pictures.
            same = a.pictureSource_ == b.pictureSource_ && a.pictureRecord_ == b.pictureRecord_ &&
                   a.pictureTile_ == b.pictureTile_ && a.pictureItemId_ == b.pictureItemId_;
            break;
        // Two none brushes are decided by colour flag, fill mode and draw mode alone.
        default:
            break;
    }
    return same && a.fillMode_ == b.fillMode_ && a.drawMode_ == b.drawMode_;
}

}  // namespace kes
