#pragma once
// Rectangular frames whose four sides may differ, and the table that splits a side of each border
// code into lines and gaps.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "vector/style/brush.h"
#include "vector/style/style_object.h"

struct DisplayRecord;

namespace kes {

class ChunkStoreAccess;
class Palette;

/// Border codes: how a side is split into lines.
enum class BorderCode : uint32_t {
    Solid = 0x0,
    None = 0x1,
    Double = 0x2,
    Hairline = 0x4,
    Single = 0x8,
    InsideFrame = 0x10,
    Dotted = 0x20,
    Dashed = 0x80,
    DashDot = 0x100,
    DashDotDot = 0x200,
    ThickThin = 0x400,
    ThinThick = 0x800,
    ThinThickThin = 0x1000,
    ThickThinThick = 0x2000,
    ThickThick = 0x4000,
};

constexpr uint32_t borderBits(BorderCode code) noexcept { return static_cast<uint32_t>(code); }

/// The record bit that sets a side's flag.
constexpr uint32_t kBorderFlagBit = 0x40;

/// One row of the border table: the side's thickness is split into parts of part * lineWidth /
/// denominator, even parts (from 0) drawn as lines, odd parts left as gaps.
struct BorderRow {
    uint32_t code;
    uint32_t count;
    std::array<int16_t, 6> parts;
    int32_t denominator;
    uint32_t penStyle;
};

/// The row of a border code; a code not in the table reads as none.
const BorderRow& borderRowOf(uint32_t code) noexcept;

/// The chunk store's 20-byte border side record.
struct BorderSideRecord {
    uint32_t lineWidth = 0;
    uint32_t color = 0;
    uint32_t flags = 0;  ///< border code bits and kBorderFlagBit
    uint32_t insetA = 0;
    uint32_t insetB = 0;
    static constexpr size_t kSize = 20;
    static BorderSideRecord read(std::span<const std::byte> bytes, size_t offset = 0);
};

/// The chunk store's 116-byte frame record.
struct FrameRecord {
    BorderSideRecord top;
    BorderSideRecord left;
    BorderSideRecord bottom;
    BorderSideRecord right;
    FillRecord fill;  ///< a colour record: flag word 0
    uint32_t backgroundColor = 0;
    int32_t backgroundMode = 0;
    static constexpr size_t kSize = 116;
    /// Raises ERROR_INVALID_STATE when the bytes are too short.
    static FrameRecord read(std::span<const std::byte> bytes);
};

/// One side of a frame.
class BorderStyle : public StyleObject {
  public:
    BorderStyle() = default;
    /// A solid side one unit wide.
    BorderStyle(uint32_t color, uint8_t colorFlag);
    BorderStyle(const BorderStyle& other) = default;
    BorderStyle& operator=(const BorderStyle& other);
    ~BorderStyle() override = default;

    void setFromRecord(const BorderSideRecord& record, const Palette* palette);
    void set(const Brush& color, int32_t lineWidth, int32_t insetA, int32_t insetB, uint32_t kind, bool flag);
    void set(uint32_t color, uint8_t colorFlag, int32_t lineWidth, int32_t insetA, int32_t insetB,
             uint32_t kind, bool flag);
    /// The colour becomes solid.
    void setColor(uint32_t color, uint8_t colorFlag);
    void setLineWidth(int32_t lineWidth);
    void setInsetA(int32_t inset);
    void setInsetB(int32_t inset);
    void setKind(uint32_t kind);
    void setFlag(bool flag);
    Brush& editColorBrush();

    const Brush& color() const noexcept { return color_; }
    int32_t lineWidth() const noexcept { return lineWidth_; }
    int32_t insetA() const noexcept { return insetA_; }
    int32_t insetB() const noexcept { return insetB_; }
    uint32_t kind() const noexcept { return kind_; }
    bool flag() const noexcept { return flag_; }
    bool isNone() const noexcept { return kind_ == static_cast<uint32_t>(BorderCode::None); }
    /// lineWidth + insetA + insetB, saturated.
    int32_t totalInset() const noexcept;

    friend bool operator==(const BorderStyle& a, const BorderStyle& b) noexcept;

  private:
    Brush color_;
    int32_t lineWidth_ = 0;
    /// Extra spacing inside the side, for layout only.
    int32_t insetA_ = 0;
    int32_t insetB_ = 0;
    uint32_t kind_ = static_cast<uint32_t>(BorderCode::None);
    bool flag_ = false;
};

/// A whole frame: four sides and a fill.
class RectBorderStyle {
  public:
    RectBorderStyle() = default;
    RectBorderStyle(const FrameRecord& record, const Palette* palette, ChunkStoreAccess& store,
                    const DisplayRecord* source);
    RectBorderStyle(const RectBorderStyle& other) = default;
    RectBorderStyle& operator=(const RectBorderStyle& other) = default;
    virtual ~RectBorderStyle() = default;

    void setColor(uint32_t color, uint8_t colorFlag);
    void setLineWidth(int32_t lineWidth);
    void setInsetA(int32_t inset);
    void setInsetB(int32_t inset);
    void setKind(uint32_t kind);

    /// All four sides and the fill are none.
    bool isNone() const noexcept;
    int32_t addHorizontalInsets(int32_t width) const noexcept;
    int32_t addVerticalInsets(int32_t height) const noexcept;
    int32_t removeHorizontalInsets(int32_t width) const noexcept;
    int32_t removeVerticalInsets(int32_t height) const noexcept;

    BorderStyle left;
    BorderStyle top;
    BorderStyle right;
    BorderStyle bottom;
    Brush fill;

    friend bool operator==(const RectBorderStyle& a, const RectBorderStyle& b) noexcept = default;

  private:
    template <typename Change>
    void forEachSide(Change change);
};

}  // namespace kes
