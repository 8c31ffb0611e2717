#pragma once
// The fill of every shape and the paint of every pen.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "vector/style/style_object.h"
#include "win32/win32.h"

struct DisplayRecord;

namespace kes {

class ChunkStoreAccess;
class Palette;
class TransformedObject;

enum class BrushKind : uint32_t { Solid = 0, None = 1, Hatch = 2, Pattern = 3, Gradient = 6, Picture = 8 };

/// GDI polygon fill modes.
enum class FillMode : uint32_t { Alternate = 1, Winding = 2 };

/// GDI background modes, as fill records give them.
enum class BackgroundMode : int32_t { Transparent = 1, Opaque = 2 };

/// One colour of a gradient.
struct GradientStop {
    uint32_t position = 0;  ///< percent, 0..100
    uint32_t color = 0;     ///< colour value
    uint32_t flags = 0;     ///< the low byte is a colour flag
    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

/// The chunk store's fill description. Its first three fields are the 12-byte colour record.
struct FillRecord {
    uint32_t kind = 0;       ///< 0..8
    uint32_t color = 0;      ///< colour value
    uint32_t parameter = 0;  ///< hatch style, id of the pattern or gradient item, or picture id
    uint32_t flagWord = 0;   ///< the low byte is the colour flag
    static constexpr size_t kSize = 16;
    static constexpr size_t kColorRecordSize = 12;
    /// Reads a 16-byte fill record, or a 12-byte colour record (flag word 0); raises ERROR_INVALID_STATE when
    /// short.
    static FillRecord read(std::span<const std::byte> bytes, bool colorRecordOnly = false);
};

constexpr size_t kPictureRecordSize = 184;
constexpr size_t kGradientParamCount = 5;
/// The most stops a gradient read from the chunk store keeps.
constexpr size_t kMaxStoredGradientStops = 64;

/// A none brush, a solid colour, a GDI hatch, a monochrome bitmap pattern, a gradient of stops or
/// a picture that the drawing side replays from the chunk store. Getters of one kind raise ERROR_CONNECTION
/// on a brush of another kind.
class Brush : public StyleObject {
  public:
    using PictureRecord = std::array<std::byte, kPictureRecordSize>;
    using Tile = std::array<uint32_t, 5>;
    using GradientParams = std::array<uint32_t, kGradientParamCount>;
    /// The flag in a gradient's first value that swaps the colours of its two end stops.
    static constexpr uint32_t kGradientReversed = 0x80000000U;
    static constexpr bool runsReversed(const GradientParams& params) noexcept {
        return (params[0] & kGradientReversed) != 0;
    }

    Brush() = default;
    Brush(uint32_t color, uint8_t colorFlag);
    Brush(const Brush& other) = default;
    /// A null source gives a none brush.
    explicit Brush(const Brush* other);
    Brush& operator=(const Brush& other);
    ~Brush() override = default;

    void setNone();
    void setSolid(uint32_t color, uint8_t colorFlag);
    /// Transparent background, second colour 0.
    void setHatch(uint32_t color, uint32_t hatchStyle, uint8_t colorFlag);
    void setHatchOpaque(uint32_t foreground, uint32_t background, uint32_t hatchStyle, uint8_t colorFlag);
    /// Transparent background, second colour 0. A block too short for its header and rows gives a
    /// none brush.
    void setPattern(uint32_t color, std::span<const std::byte> block, uint8_t colorFlag);
    /// An all-zero 8 by 8 monochrome block is a solid foreground; any other becomes an opaque
    /// pattern. A block too short for its header and rows gives a none brush.
    void setPatternFromBits(uint32_t foreground, uint32_t background, std::span<const std::byte> block,
                            uint8_t colorFlag);
    /// The colour flag is that of the first stop, 0 without stops.
    void setGradient(const GradientParams& params, std::span<const GradientStop> stops);
    void setPicture(const DisplayRecord* source, const PictureRecord& record, const Tile& tile,
                    uint32_t pictureItemId, uint8_t colorFlag);
    /// Sets the second colour; a gradient's first and last stops take both colours again.
    void setSecondColor(uint32_t color, const Palette* palette);
    void setBackgroundMode(int32_t mode);
    void setFillMode(uint32_t fillMode);
    void setDrawMode(uint32_t drawMode);
    void setFlag(uint8_t colorFlag);

    /// Builds the brush from a fill record, reading pattern, gradient and picture items from the
    /// store. A failed read leaves the record's colours stored and the kind as it was.
    void setFromRecord(const FillRecord& record, int32_t backgroundMode, uint32_t backgroundColor,
                       const Palette* palette, ChunkStoreAccess& store, const DisplayRecord* source);
    /// As setFromRecord with a 12-byte colour record (flag word 0).
    void setFromColorRecord(const FillRecord& record, int32_t backgroundMode, uint32_t backgroundColor,
                            const Palette* palette, ChunkStoreAccess& store, const DisplayRecord* source);

    /// Each channel of every colour becomes min(255, c * m / 255 + a).
    void tint(uint32_t multiplier, uint32_t addend);
    /// Below 1 darkens every colour, above 1 takes saturation away.
    void applyBrightness(float factor);
    /// A picture brush resized by the transform; false when nothing changes.
    bool makeTransformed(const TransformedObject* transform, Brush& out) const;

    BrushKind kind() const noexcept { return kind_; }
    bool isNone() const noexcept { return kind_ == BrushKind::None; }
    uint32_t fillMode() const noexcept { return fillMode_; }
    uint32_t drawMode() const noexcept { return drawMode_; }
    uint8_t colorFlag() const noexcept { return colorFlag_; }

    uint32_t getColor() const;
    uint32_t getHatchForeColor() const;
    uint32_t getHatchBackColor() const;
    bool isHatchBackgroundTransparent() const;
    uint32_t getHatchStyle() const;
    uint32_t getPatternForeColor() const;
    uint32_t getPatternBackColor() const;
    bool isPatternBackgroundTransparent() const;
    std::span<const std::byte> getPatternBits() const;
    const GradientParams& getGradient() const;
    uint32_t getStopCount() const;
    /// Raise ERROR_INVALID_STATE for an index at or beyond the stop count.
    uint32_t getStopPosition(uint32_t index) const;
    uint32_t getStopColor(uint32_t index) const;
    const DisplayRecord* getPictureSource() const;
    const PictureRecord& getPictureRecord() const;
    const Tile& getPictureTile() const;
    uint32_t getPictureItemId() const;

    uint32_t hash() const noexcept;
    /// The background mode takes no part.
    friend bool operator==(const Brush& a, const Brush& b) noexcept;

  private:
    void freeKindData() noexcept;
    void requireKind(BrushKind kind) const;
    void storePattern(uint32_t foreground, uint32_t background, std::span<const std::byte> block,
                      bool transparentBackground, uint8_t colorFlag);
    template <typename Adjust>
    void adjustColors(Adjust adjust);
    void readPattern(uint32_t itemId, uint32_t foreground, uint32_t background, uint8_t colorFlag,
                     ChunkStoreAccess& store);
    void readGradient(uint32_t itemId, uint32_t foreground, uint32_t background, uint32_t flagWord,
                      const Palette* palette, ChunkStoreAccess& store);
    void readPicture(uint32_t pictureId, uint8_t colorFlag, ChunkStoreAccess& store,
                     const DisplayRecord* source);

    BrushKind kind_ = BrushKind::None;
    uint32_t color_ = 0;
    uint32_t color2_ = 0;
    bool transparentBackground_ = true;
    uint32_t fillMode_ = static_cast<uint32_t>(FillMode::Alternate);
    uint32_t drawMode_ = R2_COPYPEN;  // the device's raster operation
    uint32_t hatchStyle_ = 0;
    std::vector<std::byte> pattern_;
    GradientParams gradientParams_{};
    std::vector<GradientStop> stops_;
    const DisplayRecord* pictureSource_ = nullptr;  // not owned
    PictureRecord pictureRecord_{};
    Tile pictureTile_{};
    uint32_t pictureItemId_ = 0;
    uint8_t colorFlag_ = 0;
};

}  // namespace kes
