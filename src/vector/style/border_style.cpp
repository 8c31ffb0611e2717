/*
 * Holds border styles, the table that turns a border kind into lines and gaps, and the reading of
 * both from binary records. Bytes become a FrameRecord with four BorderSideRecords, and
 * RectBorderStyle turns these into four BorderStyle sides and a fill, resolving colours through
 * the palette. Later changes go through setters, which call releaseIfOwned or setAttribute, and
 * the frame's setters repeat a change on all four sides. The inset methods convert between inner
 * and outer sizes, and borderRowOf serves the drawing code.
 */
#include "vector/style/border_style.h"

#include "foundation/io/record_reader.h"
#include "foundation/math/numeric.h"
#include "vector/style/palette.h"
#include "vector/style/pen.h"

namespace kes {

namespace {

/// Every bit of a side record's flags but the side's own flag.
constexpr uint32_t kBorderKindMask = 0x7FFF & ~kBorderFlagBit;

constexpr uint32_t code(BorderCode code) noexcept { return borderBits(code); }
constexpr uint32_t style(PenStyle style) noexcept { return static_cast<uint32_t>(style); }

// Each row gives the code, the number of parts, the parts, their denominator and the pen style.
// Parts alternate line and gap, and the denominator is their sum, except for the zero parts of
// None and Hairline. ThickThin at a width of 8 gives 2 * 8 / 4 = 4 of line, 2 of gap and 2 of
// line. The None row must stay first, since borderRowOf falls back to it.
constexpr std::array<BorderRow, 15> kBorderTable{{
    {code(BorderCode::None), 1, {0}, 1, style(PenStyle::Null)},
    {code(BorderCode::Solid), 1, {1}, 1, style(PenStyle::Solid)},
    {code(BorderCode::Double), 3, {1, 1, 1}, 3, style(PenStyle::Solid)},
    {code(BorderCode::Hairline), 1, {0}, 1, style(PenStyle::Solid)},
    {code(BorderCode::Single), 1, {1}, 1, style(PenStyle::Solid)},
    {code(BorderCode::InsideFrame), 2, {1, 0}, 1, style(PenStyle::InsideFrame)},
    {code(BorderCode::Dotted), 1, {1}, 1, style(PenStyle::Dot)},
    {code(BorderCode::Dashed), 1, {1}, 1, style(PenStyle::Dash)},
    {code(BorderCode::DashDot), 1, {1}, 1, style(PenStyle::DashDot)},
    {code(BorderCode::DashDotDot), 1, {1}, 1, style(PenStyle::DashDotDot)},
    {code(BorderCode::ThickThin), 3, {2, 1, 1}, 4, style(PenStyle::Solid)},
    {code(BorderCode::ThinThick), 3, {1, 1, 2}, 4, style(PenStyle::Solid)},
    {code(BorderCode::ThinThickThin), 5, {1, 1, 2, 1, 1}, 6, style(PenStyle::Solid)},
    {code(BorderCode::ThickThinThick), 5, {2, 1, 1, 1, 2}, 7, style(PenStyle::Solid)},
    {code(BorderCode::ThickThick), 3, {2, 1, 2}, 5, style(PenStyle::Solid)},
}};

}  // namespace

// The match is exact, so a kind that combines several codes gets the None row and draws no lines.
// The reference points into a constant table and stays valid.
const BorderRow& borderRowOf(uint32_t code) noexcept {
    for (const BorderRow& row : kBorderTable) {
        if (row.code == code) return row;
    }
    return kBorderTable[0];
}

BorderSideRecord BorderSideRecord::read(std::span<const std::byte> bytes, size_t offset) {
    const RecordReader reader(bytes);
    reader.require(offset, kSize);
    // The five values lie back to back and are filled in by position, so the order of the struct's
    // members must follow the order in the bytes.
    return BorderSideRecord{reader.u32(offset), reader.u32(offset + 4), reader.u32(offset + 8),
                            reader.u32(offset + 12), reader.u32(offset + 16)};
}

FrameRecord FrameRecord::read(std::span<const std::byte> bytes) {
    const RecordReader reader(bytes);
    reader.require(0, kSize);
    FrameRecord record;
    // The sides are 20 bytes apart and stored as top, left, bottom, right, unlike the left, top,
    // right, bottom order used elsewhere here. The 16 bytes before them are not read.
    record.top = BorderSideRecord::read(bytes, 16);
    record.left = BorderSideRecord::read(bytes, 36);
    record.bottom = BorderSideRecord::read(bytes, 56);
    record.right = BorderSideRecord::read(bytes, 76);
    // The record has three values for the fill; the fourth member has no counterpart in the bytes
    // and is set to 0.
    record.fill = FillRecord{reader.u32(96), reader.u32(100), reader.u32(104), 0};
    record.backgroundColor = reader.u32(108);
    record.backgroundMode = reader.i32(112);
    return record;
}

BorderStyle::BorderStyle(uint32_t color, uint8_t colorFlag)
    : color_(color, colorFlag), lineWidth_(1), kind_(static_cast<uint32_t>(BorderCode::Solid)) {}

// Copies the same six values that operator== compares. Self-assignment returns early, so it does
// not reach releaseIfOwned.
BorderStyle& BorderStyle::operator=(const BorderStyle& other) {
    if (this == &other) return *this;
    color_ = other.color_;
    lineWidth_ = other.lineWidth_;
    insetA_ = other.insetA_;
    insetB_ = other.insetB_;
    kind_ = other.kind_;
    flag_ = other.flag_;
    releaseIfOwned();
    return *this;
}

void BorderStyle::setFromRecord(const BorderSideRecord& record, const Palette* palette) {
    color_.setSolid(resolveColor(record.color, palette), 0);
    // The record's values are unsigned and are reinterpreted as signed, so 0xFFFFFFFF becomes -1.
    lineWidth_ = static_cast<int32_t>(record.lineWidth);
    insetA_ = static_cast<int32_t>(record.insetA);
    insetB_ = static_cast<int32_t>(record.insetB);
    flag_ = (record.flags & kBorderFlagBit) != 0;
    // One flags word carries both values: the flag bit goes to flag_, the other bits below bit 15
    // form the kind, and higher bits are dropped.
    kind_ = record.flags & kBorderKindMask;
    constexpr auto hairline = static_cast<uint32_t>(BorderCode::Hairline);
    // The hairline bit overrides the width read above, so this has to come after it. Next to
    // another kind it acts only as a modifier and is removed: Hairline with Single and a width of
    // 40 becomes Single with width 1. Left in, the combined value would match no table row.
    if ((kind_ & hairline) != 0) {
        lineWidth_ = 1;
        if (kind_ != hairline) kind_ &= ~hairline;
    }
    releaseIfOwned();
}

void BorderStyle::set(const Brush& color, int32_t lineWidth, int32_t insetA, int32_t insetB, uint32_t kind,
                      bool flag) {
    color_ = color;
    lineWidth_ = lineWidth;
    insetA_ = insetA;
    insetB_ = insetB;
    kind_ = kind;
    flag_ = flag;
    releaseIfOwned();
}

void BorderStyle::set(uint32_t color, uint8_t colorFlag, int32_t lineWidth, int32_t insetA, int32_t insetB,
                      uint32_t kind, bool flag) {
    // The brush is filled first and then passed to the other overload, which assigns color_ to
    // itself. Brush assignment must therefore cope with self-assignment.
    color_.setSolid(color, colorFlag);
    set(color_, lineWidth, insetA, insetB, kind, flag);
}

void BorderStyle::setColor(uint32_t color, uint8_t colorFlag) {
    color_.setSolid(color, colorFlag);
    releaseIfOwned();
}

void BorderStyle::setLineWidth(int32_t lineWidth) { setAttribute(lineWidth_, lineWidth); }

void BorderStyle::setInsetA(int32_t inset) { setAttribute(insetA_, inset); }

void BorderStyle::setInsetB(int32_t inset) { setAttribute(insetB_, inset); }

// The kind is passed on unmasked, and the hairline rule of setFromRecord is not applied. Callers
// should give a single code that has a row in the table.
void BorderStyle::setKind(uint32_t kind) { setAttribute(kind_, kind); }

void BorderStyle::setFlag(bool flag) { setAttribute(flag_, flag); }

// The release comes before the reference is handed out, because edits made through it are not seen
// here. Call this again for a later round of edits instead of keeping the reference.
Brush& BorderStyle::editColorBrush() {
    releaseIfOwned();
    return color_;
}

int32_t BorderStyle::totalInset() const noexcept {
    // The sum is formed in 64 bits and then clamped, so a line width of 2147483647 with an inset
    // of 1 stays at 2147483647 and does not wrap.
    return saturateToInt32(int64_t{lineWidth_} + insetA_ + insetB_);
}

bool operator==(const BorderStyle& a, const BorderStyle& b) noexcept {
    // Insets and the flag count too, so this is stricter than the renderer's test for a single
    // rectangle, which looks at row, width and colour.
    return a.color_ == b.color_ && a.lineWidth_ == b.lineWidth_ && a.insetA_ == b.insetA_ &&
           a.insetB_ == b.insetB_ && a.kind_ == b.kind_ && a.flag_ == b.flag_;
}

RectBorderStyle::RectBorderStyle(const FrameRecord& record, const Palette* palette, ChunkStoreAccess& store,
                                 const DisplayRecord* source) {
    left.setFromRecord(record.left, palette);
    top.setFromRecord(record.top, palette);
    right.setFromRecord(record.right, palette);
    bottom.setFromRecord(record.bottom, palette);
    // The background mode and colour belong to the fill alone; the sides use just the palette.
    fill.setFromColorRecord(record.fill, record.backgroundMode, record.backgroundColor, palette, store,
                            source);
}

// The one list of sides behind the setters below. The fill is not visited, so setColor recolours
// the borders and leaves the fill as it was.
template <typename Change>
void RectBorderStyle::forEachSide(Change change) {
    change(left);
    change(top);
    change(right);
    change(bottom);
}

void RectBorderStyle::setColor(uint32_t color, uint8_t colorFlag) {
    forEachSide([=](BorderStyle& side) { side.setColor(color, colorFlag); });
}

void RectBorderStyle::setLineWidth(int32_t lineWidth) {
    forEachSide([=](BorderStyle& side) { side.setLineWidth(lineWidth); });
}

void RectBorderStyle::setInsetA(int32_t inset) {
    forEachSide([=](BorderStyle& side) { side.setInsetA(inset); });
}

void RectBorderStyle::setInsetB(int32_t inset) {
    forEachSide([=](BorderStyle& side) { side.setInsetB(inset); });
}

void RectBorderStyle::setKind(uint32_t kind) {
    forEachSide([=](BorderStyle& side) { side.setKind(kind); });
}

// The fill counts as well: a frame without borders but with a fill is not none, and drawRect
// relies on this to paint it.
bool RectBorderStyle::isNone() const noexcept {
    return left.isNone() && top.isNone() && right.isNone() && bottom.isNone() && fill.isNone();
}

// Turns an inner width into an outer one. With totals of 3 on the left and 5 on the right, 100
// becomes 108.
int32_t RectBorderStyle::addHorizontalInsets(int32_t width) const noexcept {
    return saturateToInt32(int64_t{width} + left.totalInset() + right.totalInset());
}

int32_t RectBorderStyle::addVerticalInsets(int32_t height) const noexcept {
    return saturateToInt32(int64_t{height} + top.totalInset() + bottom.totalInset());
}

// Undoes addHorizontalInsets as long as nothing was clamped: 108 goes back to 100. The result is
// not held at zero, so a width of 4 with totals of 3 and 5 gives -4, and callers must be ready for
// that.
int32_t RectBorderStyle::removeHorizontalInsets(int32_t width) const noexcept {
    return saturateToInt32(int64_t{width} - left.totalInset() - right.totalInset());
}

int32_t RectBorderStyle::removeVerticalInsets(int32_t height) const noexcept {
    return saturateToInt32(int64_t{height} - top.totalInset() - bottom.totalInset());
}

}  // namespace kes
