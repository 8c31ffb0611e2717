#pragma once
// Decorations at the ends of lines: arrow heads, bars, circles and the like, each a built-in
// shape program with its tip at (0, 0), the line running towards negative x and the width
// spanning y from -36 to 36.

#include <cstddef>
#include <cstdint>
#include <span>

#include "vector/style/vector_shape.h"

namespace kes {

/// Line-end flags as the chunk store gives them.
enum LineEndFlag : uint32_t {
    kLineEndNoRotation = 0x1,
    kLineEndFlag2 = 0x2,
    kLineEndFlag4 = 0x4,
    kLineEndCutLine = 0x40,  ///< the line is shortened so that it stops inside the decoration
    kLineEndShiftHalfHeight = 0x100,
    kLineEndNoPenAllowance = 0x200,
    kLineEndHidden = 0x400,
};

/// The chunk store's line-end record (20 bytes).
struct LineEndRecord {
    uint32_t kind = 0;  ///< 0 removes the line end
    uint16_t widthDenominator = 0;
    uint16_t widthNumerator = 0;
    uint16_t lengthDenominator = 0;
    uint16_t lengthNumerator = 0;
    uint32_t flags = 0;
    static constexpr size_t kSize = 20;
    /// Raises ERROR_INVALID_STATE when the bytes are too short.
    static LineEndRecord read(std::span<const std::byte> bytes);
};

/// A built-in line end: its program and how far back from the tip its body begins.
struct LineEndProgram {
    const ShapeStep* program;
    uint32_t inset;
};

constexpr uint32_t kLineEndKindCount = 14;

class LineEndStyle : public VectorShape {
  public:
    LineEndStyle() = default;
    LineEndStyle(const LineEndStyle&) = default;
    LineEndStyle& operator=(const LineEndStyle&) = default;
    ~LineEndStyle() override = default;

    void reset() { *this = LineEndStyle(); }
    /// A zero denominator leaves that scale at 1.
    void setFromRecord(const LineEndRecord& record);

    /// Null when hidden or when the kind is not one of the built-in ones.
    const ShapeStep* getProgram() const override;
    /// As getProgram, with the program's inset; null when there is no program.
    const LineEndProgram* getProgramEntry() const;

    uint32_t kind() const noexcept { return kind_; }
    float widthScale() const noexcept { return widthScale_; }
    float lengthScale() const noexcept { return lengthScale_; }
    uint32_t flags() const noexcept { return flags_; }
    bool hasFlag(LineEndFlag flag) const noexcept { return (flags_ & flag) != 0; }
    void setKind(uint32_t kind) noexcept { kind_ = kind; }
    void setFlags(uint32_t flags) noexcept;

    uint32_t hash() const noexcept;
    /// Kind, scales and flags.
    friend bool operator==(const LineEndStyle& a, const LineEndStyle& b) noexcept;

  private:
    uint32_t kind_ = 0;
    float widthScale_ = 1.0f;
    float lengthScale_ = 1.0f;
    uint32_t flags_ = 0;
    bool flag2_ = false;
    bool flag4_ = false;
};

}  // namespace kes
