/*
 * Holds the built-in line-end shapes as step programs and picks the one a style asks for. A stored
 * record passes through LineEndRecord::read() and setFromRecord() and becomes a kind, two scales
 * and flags; getProgramEntry() then maps the kind to a table row, and getProgram() hands out that
 * row's steps. The programs are shared constants, so the style's scales are not applied here but
 * left to whoever plays the steps.
 */
#include "vector/style/line_end_style.h"

#include <array>

#include "foundation/io/record_reader.h"
#include "vector/style/pen.h"

namespace kes {

namespace {

using namespace shape_steps;

constexpr auto kRoundCap = static_cast<int32_t>(PenCap::Round);
constexpr auto kRoundJoin = static_cast<int32_t>(PenJoin::Round);
constexpr auto kMitreJoin = static_cast<int32_t>(PenJoin::Mitre);

// Tips at (0, 0), pointing along +x.
constexpr ShapeStep kTriangle[] = {cap(kRoundCap), join(kMitreJoin), begin(), mv(0, 0), ln(-54, -36),
                                   ln(-54, 36),    ln(0, 0),         close(), end()};
// Both strokes run out from the tip and back to it, so the figure encloses no area and closing it
// adds no line between the barbs.
constexpr ShapeStep kOpenArrow[] = {cap(kRoundCap), join(kMitreJoin), begin(),  mv(0, 0), ln(-54, -36),
                                    ln(0, 0),       ln(-54, 36),      ln(0, 0), close(),  end()};
// The notch at (-36, 0) lies 18 units nearer the tip than the barbs at x = -54.
constexpr ShapeStep kStealth[] = {cap(kRoundCap), join(kMitreJoin), begin(),  mv(0, 0), ln(-54, 36),
                                  ln(-36, 0),     ln(-54, -36),     ln(0, 0), close(),  end()};
constexpr ShapeStep kDiamond[] = {cap(kRoundCap), join(kMitreJoin), begin(),  mv(0, 0), ln(-36, 36),
                                  ln(-72, 0),     ln(-36, -36),     ln(0, 0), close(),  end()};
// The move and the ellipse step name opposite corners of a box: the centre is (-36, 0) and both
// radii are 36.
constexpr ShapeStep kOval[] = {cap(kRoundCap),      join(kRoundJoin), begin(), mv(0, 36),
                               ellipseTo(-72, -36), close(),          end()};
constexpr ShapeStep kSquare[] = {cap(kRoundCap), join(kMitreJoin), begin(),   mv(0, 36), ln(0, -36),
                                 ln(-72, -36),   ln(-72, 36),      ln(0, 36), close(),   end()};
// The base lies along y = -36 and the apex is at (-36, 36), so this shape points across the line,
// not along it.
constexpr ShapeStep kRightTriangle[] = {cap(kRoundCap), join(kMitreJoin), begin(), mv(0, -36), ln(-72, -36),
                                        ln(-36, 36),    ln(0, -36),       close(), end()};
constexpr ShapeStep kBarTriangle[] = {cap(kRoundCap), join(kMitreJoin), begin(),  mv(0, 36),   ln(0, -36),
                                      close(),        begin(),          mv(0, 0), ln(-54, 36), ln(-54, -36),
                                      ln(0, 0),       close(),          end()};
constexpr ShapeStep kBarStealth[] = {cap(kRoundCap), join(kMitreJoin), begin(),  mv(0, 36),   ln(0, -36),
                                     close(),        begin(),          mv(0, 0), ln(-54, 36), ln(-36, 0),
                                     ln(-54, -36),   ln(0, 0),         close(),  end()};
constexpr ShapeStep kBarOpenArrow[] = {cap(kRoundCap), join(kMitreJoin), begin(),  mv(0, 36),    ln(0, -36),
                                       close(),        begin(),          mv(0, 0), ln(-54, -36), ln(0, 0),
                                       ln(-54, 36),    ln(0, 0),         close(),  end()};
constexpr ShapeStep kBar[] = {cap(kRoundCap), join(kMitreJoin), begin(), mv(0, 36),
                              ln(0, -36),     close(),          end()};
// The one shape here that reaches past x = 0, by 12 units.
constexpr ShapeStep kSlash[] = {cap(kRoundCap), join(kMitreJoin), begin(), mv(12, 36),
                                ln(-12, -36),   close(),          end()};
// The second triangle is the first moved back by 55, one unit behind the first one's base at x =
// -54.
constexpr ShapeStep kDoubleTriangle[] = {cap(kRoundCap), join(kMitreJoin), begin(),    mv(0, 0), ln(-54, 36),
                                         ln(-54, -36),   ln(0, 0),         close(),    begin(),  mv(-55, 0),
                                         ln(-109, 36),   ln(-109, -36),    ln(-55, 0), close(),  end()};
constexpr ShapeStep kDoubleOpenArrow[] = {
    cap(kRoundCap), join(kMitreJoin), begin(),    mv(0, 0), ln(-54, 36), ln(0, 0),
    ln(-54, -36),   ln(0, 0),         close(),    begin(),  mv(-55, 0),  ln(-109, 36),
    ln(-55, 0),     ln(-109, -36),    ln(-55, 0), close(),  end()};

// Row order is part of the record format: kind 1 is the first row and kind 14 the last. A dropped
// row would still compile, shift the kinds after it and leave a null program at the end.
constexpr std::array<LineEndProgram, kLineEndKindCount> kLineEnds{{
    {kTriangle, 18},
    {kOpenArrow, 0},
    {kStealth, 18},
    {kDiamond, 0},
    {kOval, 0},
    {kSquare, 0},
    {kRightTriangle, 0},
    {kBarTriangle, 0},
    {kBarStealth, 18},
    {kBarOpenArrow, 0},
    {kBar, 0},
    {kSlash, 0},
    {kDoubleTriangle, 0},
    {kDoubleOpenArrow, 0},
}};

float ratio(uint16_t numerator, uint16_t denominator) {
    // Both values are converted before dividing, so 3 over 2 gives 1.5 and not 1.
    if (denominator == 0) return 1.0f;
    return static_cast<float>(numerator) / static_cast<float>(denominator);
}

}  // namespace

LineEndRecord LineEndRecord::read(std::span<const std::byte> bytes) {
    const RecordReader reader(bytes);
    reader.require(0, kSize);
    // The braces fill the fields in their declared order, so each denominator, at 8 and 12, comes
    // before its numerator, at 10 and 14. Bytes 0 to 3 are not used.
    return LineEndRecord{reader.u32(4),  reader.u16(8),  reader.u16(10),
                         reader.u16(12), reader.u16(14), reader.u32(16)};
}

void LineEndStyle::setFlags(uint32_t flags) noexcept {
    flags_ = flags;
    // These two mirror bits of flags_ and hash() reads them, so flags_ has to be changed through
    // this method.
    flag2_ = (flags & kLineEndFlag2) != 0;
    flag4_ = (flags & kLineEndFlag4) != 0;
}

void LineEndStyle::setFromRecord(const LineEndRecord& record) {
    kind_ = record.kind;
    widthScale_ = ratio(record.widthNumerator, record.widthDenominator);
    lengthScale_ = ratio(record.lengthNumerator, record.lengthDenominator);
    setFlags(record.flags);
}

const LineEndProgram* LineEndStyle::getProgramEntry() const {
    // kind_ is unsigned, so 0 has to be turned away before the subtraction below, where it would
    // wrap round to a huge index.
    if (hasFlag(kLineEndHidden) || kind_ < 1 || kind_ > kLineEndKindCount) return nullptr;
    return &kLineEnds[kind_ - 1];
}

const ShapeStep* LineEndStyle::getProgram() const {
    const LineEndProgram* entry = getProgramEntry();
    return entry != nullptr ? entry->program : nullptr;
}

uint32_t LineEndStyle::hash() const noexcept {
    // Kind 3 with flags 0x2 gives 0x80000000 ^ 2 ^ 3 = 0x80000001. The scales take no part, so
    // styles that differ in scale alone share a hash.
    return (flag4_ ? 0x40000000U : 0U) ^ (flag2_ ? 0x80000000U : 0U) ^ flags_ ^ kind_;
}

bool operator==(const LineEndStyle& a, const LineEndStyle& b) noexcept {
    return a.kind_ == b.kind_ && a.widthScale_ == b.widthScale_ && a.lengthScale_ == b.lengthScale_ &&
           a.flags_ == b.flags_;
}

}  // namespace kes
