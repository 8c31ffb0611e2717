#pragma once
// The line attribute that every converter hands to the drawing interfaces.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "vector/style/brush.h"
#include "vector/style/line_end_style.h"
#include "vector/style/style_object.h"

namespace kes {

class Palette;

/// GDI pen styles, the low 4 bits of a pen's flags.
enum class PenStyle : uint32_t {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Null = 5,
    InsideFrame = 6
};
/// GDI end caps, mask 0xF00.
enum class PenCap : uint32_t { Round = 0, Square = 0x100, Flat = 0x200 };
/// GDI joins, mask 0xF000.
enum class PenJoin : uint32_t { Round = 0, Bevel = 0x1000, Mitre = 0x2000 };

constexpr uint32_t kPenStyleMask = 0xF;
constexpr uint32_t kPenCapMask = 0xF00;
constexpr uint32_t kPenJoinMask = 0xF000;

/// The chunk store's pen record: 16 bytes, or 20 in the flagged form.
struct PenRecord {
    uint32_t flags = 0;  ///< style, cap and join bits
    int32_t widthX = 0;
    int32_t widthY = 0;
    uint32_t color = 0;      ///< colour value
    uint32_t colorFlag = 0;  ///< the flagged form only
    static constexpr size_t kSize = 16;
    static constexpr size_t kFlaggedSize = 20;
    /// Raises ERROR_INVALID_STATE when the bytes are too short for the form.
    static PenRecord read(std::span<const std::byte> bytes, bool flagged);
};

/// Widths, a paint brush, GDI style bits, optional line ends and a raster draw mode. A pen of
/// style Null draws nothing, and counts the same as no pen at all.
class Pen : public StyleObject {
  public:
    /// The null pen.
    Pen() = default;
    /// A solid pen one unit wide.
    Pen(uint32_t color, uint8_t colorFlag);
    Pen(const Pen& other);
    /// A null source gives the null pen.
    explicit Pen(const Pen* other);
    Pen& operator=(const Pen& other);
    ~Pen() override;

    void setFromRecord(const PenRecord& record, const Palette* palette);
    /// As setFromRecord, the paint taking the record's colour flag.
    void setFromFlaggedRecord(const PenRecord& record, const Palette* palette);
    void set(uint32_t color, uint8_t colorFlag, int32_t widthX, int32_t widthY, uint32_t style, uint32_t cap,
             uint32_t join);
    void set(const Brush& paint, int32_t widthX, int32_t widthY, uint32_t style, uint32_t cap, uint32_t join);

    void setWidthX(int32_t width);
    void setWidthY(int32_t width);
    void setStyle(uint32_t style);
    void setCap(uint32_t cap);
    void setJoin(uint32_t join);
    void setDrawMode(uint32_t drawMode);
    /// The paint becomes solid.
    void setColor(uint32_t color, uint8_t colorFlag);
    /// The paint, for changing in place.
    Brush& editColorBrush();
    /// Style Null, widths 0, round cap and join; paint and draw mode stay.
    void setNull();
    /// A record of kind 0 removes the line end.
    void setStartLineEnd(const LineEndRecord& record);
    void setEndLineEnd(const LineEndRecord& record);

    /// The pen draws as the record says: same widths and bits, a solid paint of its colour.
    bool equalsRecord(const PenRecord& record, const Palette* palette) const;
    /// As equalsRecord, the paint's colour flag matching the record's too.
    bool equalsRecord2(const PenRecord& record, const Palette* palette) const;

    int32_t widthX() const noexcept { return widthX_; }
    int32_t widthY() const noexcept { return widthY_; }
    const Brush& paint() const noexcept { return paint_; }
    uint32_t style() const noexcept { return style_; }
    bool isNull() const noexcept { return style_ == static_cast<uint32_t>(PenStyle::Null); }
    uint32_t cap() const noexcept { return cap_; }
    uint32_t join() const noexcept { return join_; }
    uint32_t drawMode() const noexcept { return drawMode_; }
    const LineEndStyle* startLineEnd() const noexcept { return startLineEnd_.get(); }
    const LineEndStyle* endLineEnd() const noexcept { return endLineEnd_.get(); }

    uint32_t hash() const noexcept;
    friend bool operator==(const Pen& a, const Pen& b) noexcept;

    /// Drop the pen's platform object and then its paint's.
    void release() const override;
    void invalidate() const override;

  private:
    bool matchesRecord(const PenRecord& record, const Palette* palette) const;
    void applyRecord(const PenRecord& record, const Palette* palette, uint8_t colorFlag);
    static void setLineEnd(std::unique_ptr<LineEndStyle>& lineEnd, const LineEndRecord& record);

    int32_t widthX_ = 0;
    int32_t widthY_ = 0;
    Brush paint_;
    uint32_t style_ = static_cast<uint32_t>(PenStyle::Null);
    uint32_t cap_ = 0;
    uint32_t join_ = 0;
    std::unique_ptr<LineEndStyle> startLineEnd_;
    std::unique_ptr<LineEndStyle> endLineEnd_;
    uint32_t drawMode_ = R2_COPYPEN;
};

}  // namespace kes
