/*
 * Holds the value side of a pen: filling it from stored records or single attributes, copying,
 * comparing and hashing. The platform pen is made from these values, so changes here are followed
 * by a release of it, directly or through setAttribute. Line ends are owned one per pen and are
 * duplicated, not shared, when a pen is copied. Colours from records are resolved through the
 * palette on the way in, and the comparisons resolve the record's colour in the same way.
 */
#include "vector/style/pen.h"

#include "foundation/io/record_reader.h"
#include "vector/style/palette.h"

namespace kes {

namespace {

// A null pointer stays null, so a pen without a line end copies to one without.
std::unique_ptr<LineEndStyle> copyOf(const std::unique_ptr<LineEndStyle>& lineEnd) {
    return lineEnd ? std::make_unique<LineEndStyle>(*lineEnd) : nullptr;
}

/// A missing line end and one of kind 0 are the same.
bool sameLineEnd(const LineEndStyle* a, const LineEndStyle* b) {
    // Two present line ends are compared in full, even when both are of kind 0.
    if (a != nullptr && b != nullptr) return *a == *b;
    if (a != nullptr) return a->kind() == 0;
    if (b != nullptr) return b->kind() == 0;
    return true;
}

/// Copies the source's line end into the target's own one, or removes the target's.
void assignLineEnd(std::unique_ptr<LineEndStyle>& target, const LineEndStyle* source) {
    if (source == nullptr) {
        target.reset();
    } else if (target) {
        *target = *source;
    } else {
        // Allocates only when the target has none; otherwise the existing object is overwritten in
        // place.
        target = std::make_unique<LineEndStyle>(*source);
    }
}

}  // namespace

PenRecord PenRecord::read(std::span<const std::byte> bytes, bool flagged) {
    const RecordReader reader(bytes);
    // One check for the whole form up front covers the reads below. The unflagged form stops after
    // 16 bytes and its colour flag is 0.
    reader.require(0, flagged ? kFlaggedSize : kSize);
    return PenRecord{reader.u32(0), reader.i32(4), reader.i32(8), reader.u32(12),
                     flagged ? reader.u32(16) : 0};
}

// Cap, join and draw mode keep their defaults: round, round and R2_COPYPEN.
Pen::Pen(uint32_t color, uint8_t colorFlag)
    : widthX_(1), widthY_(1), paint_(color, colorFlag), style_(static_cast<uint32_t>(PenStyle::Solid)) {}

Pen::Pen(const Pen& other)
    : StyleObject(other),
      widthX_(other.widthX_),
      widthY_(other.widthY_),
      paint_(other.paint_),
      style_(other.style_),
      cap_(other.cap_),
      join_(other.join_),
      startLineEnd_(copyOf(other.startLineEnd_)),
      endLineEnd_(copyOf(other.endLineEnd_)),
      drawMode_(other.drawMode_) {}

Pen::Pen(const Pen* other) : StyleObject(other) {
    // The members already hold the null pen's values here, so a null source needs no further work.
    if (other != nullptr) *this = *other;
}

Pen::~Pen() {
    startLineEnd_.reset();
    endLineEnd_.reset();
}

Pen& Pen::operator=(const Pen& other) {
    if (this == &other) return *this;
    widthX_ = other.widthX_;
    widthY_ = other.widthY_;
    paint_ = other.paint_;
    style_ = other.style_;
    cap_ = other.cap_;
    join_ = other.join_;
    drawMode_ = other.drawMode_;
    assignLineEnd(startLineEnd_, other.startLineEnd_.get());
    assignLineEnd(endLineEnd_, other.endLineEnd_.get());
    // Comes last, once all values are in, because a platform pen made from the old ones no longer
    // fits.
    releaseIfOwned();
    return *this;
}

void Pen::applyRecord(const PenRecord& record, const Palette* palette, uint8_t colorFlag) {
    widthX_ = record.widthX;
    widthY_ = record.widthY;
    // The bits stay in their places and are not shifted, so they compare directly with PenCap and
    // PenJoin. Flags 0x2201 give style 1 (dash), cap 0x200 (flat) and join 0x2000 (mitre).
    style_ = record.flags & kPenStyleMask;
    cap_ = record.flags & kPenCapMask;
    join_ = record.flags & kPenJoinMask;
    // Resolved once, here: later changes to the palette do not reach the pen. Line ends and draw
    // mode are not part of the record and stay as they are.
    paint_.setSolid(resolveColor(record.color, palette), colorFlag);
    releaseIfOwned();
}

void Pen::setFromRecord(const PenRecord& record, const Palette* palette) { applyRecord(record, palette, 0); }

void Pen::setFromFlaggedRecord(const PenRecord& record, const Palette* palette) {
    applyRecord(record, palette, static_cast<uint8_t>(record.colorFlag));
}

void Pen::set(uint32_t color, uint8_t colorFlag, int32_t widthX, int32_t widthY, uint32_t style, uint32_t cap,
              uint32_t join) {
    // The other overload is then handed paint_ itself, so its assignment there is a
    // self-assignment that Brush has to tolerate.
    paint_.setSolid(color, colorFlag);
    set(paint_, widthX, widthY, style, cap, join);
}

void Pen::set(const Brush& paint, int32_t widthX, int32_t widthY, uint32_t style, uint32_t cap,
              uint32_t join) {
    paint_ = paint;
    widthX_ = widthX;
    widthY_ = widthY;
    style_ = style;
    cap_ = cap;
    join_ = join;
    releaseIfOwned();
}

void Pen::setWidthX(int32_t width) { setAttribute(widthX_, width); }

void Pen::setWidthY(int32_t width) { setAttribute(widthY_, width); }

void Pen::setStyle(uint32_t style) { setAttribute(style_, style); }

void Pen::setCap(uint32_t cap) { setAttribute(cap_, cap); }

void Pen::setJoin(uint32_t join) { setAttribute(join_, join); }

void Pen::setDrawMode(uint32_t drawMode) { setAttribute(drawMode_, drawMode); }

void Pen::setColor(uint32_t color, uint8_t colorFlag) {
    paint_.setSolid(color, colorFlag);
    releaseIfOwned();
}

// The release happens once, at this call. Ask for the brush again before each later change instead
// of keeping the reference, or a platform pen made in between will not be dropped.
Brush& Pen::editColorBrush() {
    // The caller is about to change the paint, which the platform pen was made from.
    releaseIfOwned();
    return paint_;
}

// Line ends stay too, so giving the pen a visible style again brings them back.
void Pen::setNull() {
    style_ = static_cast<uint32_t>(PenStyle::Null);
    widthX_ = 0;
    widthY_ = 0;
    cap_ = 0;
    join_ = 0;
    releaseIfOwned();
}

void Pen::setLineEnd(std::unique_ptr<LineEndStyle>& lineEnd, const LineEndRecord& record) {
    if (record.kind == 0) {
        lineEnd.reset();
        return;
    }
    // Reuses an existing line end. This helper releases nothing; setStartLineEnd and setEndLineEnd
    // do so after it.
    if (!lineEnd) lineEnd = std::make_unique<LineEndStyle>();
    lineEnd->setFromRecord(record);
}

void Pen::setStartLineEnd(const LineEndRecord& record) {
    setLineEnd(startLineEnd_, record);
    releaseIfOwned();
}

void Pen::setEndLineEnd(const LineEndRecord& record) {
    setLineEnd(endLineEnd_, record);
    releaseIfOwned();
}

// Line ends and draw mode are not compared, since a record has neither. A paint that is not solid
// never matches, whatever its colour.
bool Pen::matchesRecord(const PenRecord& record, const Palette* palette) const {
    return widthX_ == record.widthX && widthY_ == record.widthY && style_ == (record.flags & kPenStyleMask) &&
           cap_ == (record.flags & kPenCapMask) && join_ == (record.flags & kPenJoinMask) &&
           paint_.kind() == BrushKind::Solid && paint_.getColor() == resolveColor(record.color, palette);
}

bool Pen::equalsRecord(const PenRecord& record, const Palette* palette) const {
    return matchesRecord(record, palette);
}

bool Pen::equalsRecord2(const PenRecord& record, const Palette* palette) const {
    return matchesRecord(record, palette) && paint_.colorFlag() == record.colorFlag;
}

uint32_t Pen::hash() const noexcept {
    // The shift keeps equal widths from cancelling each other: 3 and 3 give 0x30003, where a plain
    // XOR would give 0.
    uint32_t h = paint_.hash() ^ static_cast<uint32_t>(widthY_) << 16 ^ drawMode_ ^ join_ ^ cap_ ^ style_ ^
                 static_cast<uint32_t>(widthX_);
    if (startLineEnd_) h ^= startLineEnd_->hash();
    if (endLineEnd_) h ^= endLineEnd_->hash();
    return h;
}

bool operator==(const Pen& a, const Pen& b) noexcept {
    return a.widthX_ == b.widthX_ && a.widthY_ == b.widthY_ && a.paint_ == b.paint_ && a.style_ == b.style_ &&
           a.cap_ == b.cap_ && a.join_ == b.join_ && a.drawMode_ == b.drawMode_ &&
           sameLineEnd(a.startLineEnd(), b.startLineEnd()) && sameLineEnd(a.endLineEnd(), b.endLineEnd());
}

// The paint keeps a platform object of its own, so releasing the pen's alone would leave that one
// behind.
void Pen::release() const {
    StyleObject::release();
    paint_.release();
}

void Pen::invalidate() const {
    StyleObject::invalidate();
    paint_.invalidate();
}

}  // namespace kes
