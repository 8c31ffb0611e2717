#pragma once
// The objects behind the headless handles: one table for every kind, pixel surfaces, regions,
// pens, brushes, fonts, bitmaps and palettes. A handle names a table slot and the generation
// of its occupant, so a stale or forged handle is found out instead of followed.

#include <pixman.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "win32/headless/gdi32.h"

namespace headless {

enum class Kind : uint8_t {
    Pen,
    ExtPen,
    Brush,
    Font,
    Bitmap,
    Region,
    Palette,
    Dc,
    Window,
    Cursor,
    Global,
    EnhMetafile,
    Metafile
};

/// Anything a handle may stand for.
struct Object {
    explicit Object(Kind k) : kind(k) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    const Kind kind;
    bool stock = false;
};

/// Registers an object and gives its new handle.
void* addObject(std::shared_ptr<Object> object);
/// The live object of a handle, when its kind is one of those asked for.
std::shared_ptr<Object> findObject(const void* handle);
/// Drops the table's reference; the object lives on while something else holds it.
bool removeObject(const void* handle);
/// Handles in the table, stock objects aside, whose objects are of one of the kinds.
size_t liveHandleCount(std::initializer_list<Kind> kinds);

template <typename T>
std::shared_ptr<T> find(const void* handle) {
    auto object = findObject(handle);
    if (!object || object->kind != T::kKind) return nullptr;
    return std::static_pointer_cast<T>(object);
}

// ---- Surfaces ------------------------------------------------------------------------------------

/// The largest surface accepted, in pixels along one side and in all.
constexpr int64_t kMaxSurfaceSide = 1 << 15;
constexpr int64_t kMaxSurfacePixels = int64_t{1} << 26;

/// Pixels of 1, 4, 8, 16, 24 or 32 bits with rows in either order. Colours travel as COLORREF
/// values (0x00BBGGRR). A 1-bit surface keeps a two-entry colour table, a 4- or 8-bit one a table
/// of 16 or 256 entries, and their stored values are indices; a 16-bit one stores its pixels
/// packed by three channel masks, 5-5-5 unless told otherwise. Raster operations work on the
/// stored values, as they do on a device of that depth.
class Surface {
  public:
    /// Null when the size or depth is not one we keep.
    static std::shared_ptr<Surface> make(int width, int height, int bitsPerPixel, bool bottomUp);

    int width() const { return width_; }
    int height() const { return height_; }
    int bitsPerPixel() const { return bpp_; }
    int stride() const { return stride_; }
    bool bottomUp() const { return bottomUp_; }
    uint8_t* bits() { return storage_.data(); }
    size_t byteSize() const { return storage_.size(); }
    uint8_t* row(int y) {
        return storage_.data() + size_t(bottomUp_ ? height_ - 1 - y : y) * size_t(stride_);
    }

    /// The stored value: a colour, an index into the colour table, or a packed 16-bit pixel.
    uint32_t raw(int x, int y);
    void setRaw(int x, int y, uint32_t value);
    COLORREF colour(int x, int y);
    /// The stored value that stands for a colour on this surface: the nearest table entry (the
    /// first of equals), or the channels cut to the masks' widths.
    uint32_t rawFor(COLORREF colour) const;
    COLORREF colourOf(uint32_t raw) const;
    /// The bits a stored value may have.
    uint32_t rawMask() const;
    /// Whether stored values are indices into a colour table (1, 4 and 8 bits).
    bool indexed() const { return bpp_ <= 8; }
    /// Whether values stored here mean the same on other.
    bool sameFormat(const Surface& other) const;
    std::array<COLORREF, 2> monoColours{RGB(0, 0, 0), RGB(255, 255, 255)};
    /// The table of a 4- or 8-bit surface, always 16 or 256 entries.
    std::vector<COLORREF> colourTable;
    /// Red, green and blue masks of a 16-bit surface.
    std::array<uint32_t, 3> masks{0x7C00, 0x03E0, 0x001F};

  private:
    int width_ = 0;
    int height_ = 0;
    int bpp_ = 32;
    int stride_ = 0;
    bool bottomUp_ = false;
    std::vector<uint8_t> storage_;
};

// ---- Regions -------------------------------------------------------------------------------------

/// A set of device pixels.
class PixelSet {
  public:
    PixelSet();
    explicit PixelSet(const RECT& r);
    PixelSet(const PixelSet& other);
    PixelSet& operator=(const PixelSet& other);
    PixelSet(PixelSet&& other) noexcept;
    PixelSet& operator=(PixelSet&& other) noexcept;
    ~PixelSet();

    static PixelSet fromBoxes(const std::vector<pixman_box32_t>& boxes);

    bool empty() const;
    RECT box() const;
    int complexity() const;  // NULLREGION, SIMPLEREGION or COMPLEXREGION
    bool contains(int x, int y) const;
    bool overlaps(const RECT& r) const;
    bool equals(const PixelSet& other) const;
    void offset(int dx, int dy);
    /// The pixels within `width` columns or `height` rows of the edge, as FrameRgn paints them.
    PixelSet frame(int width, int height) const;
    std::vector<RECT> rects() const;

    static PixelSet combine(const PixelSet& a, const PixelSet& b, int mode);
    PixelSet intersect(const PixelSet& other) const { return combine(*this, other, RGN_AND); }

    pixman_region32_t* raw() { return &region_; }
    const pixman_region32_t* raw() const { return &region_; }

  private:
    pixman_region32_t region_;
};

struct Region : Object {
    static constexpr Kind kKind = Kind::Region;
    Region() : Object(kKind) {}
    PixelSet pixels;
};

// ---- Paint sources -------------------------------------------------------------------------------

/// What a pen or a brush puts down: one colour, a hatch or a tiled picture.
struct Paint {
    enum class Type : uint8_t { Solid, Hatch, Pattern, None };
    Type type = Type::Solid;
    COLORREF colour = 0;
    int hatch = HS_HORIZONTAL;
    std::shared_ptr<Surface> pattern;
    /// A 1-bit pattern without colours of its own takes the text and background colours.
    bool patternUsesDcColours = false;
    /// The palette indices of a two-colour pattern's clear and set bits, looked up where it is
    /// drawn; the pattern itself holds black and white.
    std::vector<WORD> patternIndices;
};

struct Brush : Object {
    static constexpr Kind kKind = Kind::Brush;
    Brush() : Object(kKind) {}
    LOGBRUSH log{};
    Paint paint;
};

struct Pen : Object {
    static constexpr Kind kKind = Kind::Pen;
    explicit Pen(Kind k = kKind) : Object(k) {}
    DWORD style = PS_SOLID;  // with end cap, join and type bits
    int width = 0;           // logical units; 0 is one device pixel
    bool extended = false;
    bool geometric = false;
    COLORREF colour = 0;
    Paint paint;
    std::vector<DWORD> userStyle;
    UINT brushStyle = BS_SOLID;
    ULONG_PTR hatch = 0;

    DWORD lineStyle() const { return style & PS_STYLE_MASK; }
};

struct Font : Object {
    static constexpr Kind kKind = Kind::Font;
    Font() : Object(kKind) {}
    LOGFONTW log{};
};

struct Bitmap : Object {
    static constexpr Kind kKind = Kind::Bitmap;
    Bitmap() : Object(kKind) {}
    std::shared_ptr<Surface> surface;
    bool dibSection = false;
    BITMAPINFOHEADER dibHeader{};
    /// The device context it is selected into, if any: a bitmap sits in one at a time.
    const void* selectedIn = nullptr;
};

struct Palette : Object {
    static constexpr Kind kKind = Kind::Palette;
    Palette() : Object(kKind) {}
    std::vector<PALETTEENTRY> entries;
};

/// The twenty colours that every palette device keeps: the first ten and the last ten entries of
/// its system palette.
const std::array<COLORREF, 20>& systemColours();
/// The colour table that a bitmap of 1, 4 or 8 bits gets when it has none of its own: black and
/// white; the sixteen standard colours; the system colours around a colour cube and greys.
std::vector<COLORREF> defaultColourTable(int bitsPerPixel);

/// The stock object of an index, null for an index that has none.
HGDIOBJ stockObject(int index);
/// The 1-by-1 monochrome bitmap that a memory device context holds at first.
HBITMAP defaultBitmap();

// ---- Colour helpers ------------------------------------------------------------------------------

constexpr COLORREF kColourMask = 0x00FFFFFF;

/// The index of the entry of table nearest to c by squared channel distance; the first of
/// equals, 0 for an empty table.
size_t nearestColour(const COLORREF* table, size_t count, COLORREF c);

/// Applies a binary raster operation (1 to 16) bit by bit.
constexpr uint32_t applyRop2(int rop, uint32_t pen, uint32_t dest) {
    const uint32_t table = uint32_t(rop - 1) & 15U;
    uint32_t result = 0;
    if (table & 1U) result |= ~pen & ~dest;
    if (table & 2U) result |= ~pen & dest;
    if (table & 4U) result |= pen & ~dest;
    if (table & 8U) result |= pen & dest;
    return result;
}

/// Applies a ternary raster operation's index byte to pattern, source and destination bits.
constexpr uint32_t applyRop3(uint32_t rop, uint32_t pattern, uint32_t source, uint32_t dest) {
    const uint32_t index = (rop >> 16) & 0xFFU;
    uint32_t result = 0;
    for (uint32_t bit = 0; bit < 8; ++bit) {
        if (!(index & (1U << bit))) continue;
        const uint32_t p = (bit & 4U) ? pattern : ~pattern;
        const uint32_t s = (bit & 2U) ? source : ~source;
        const uint32_t d = (bit & 1U) ? dest : ~dest;
        result |= p & s & d;
    }
    return result;
}

/// Code points of UTF-16 text, a lone surrogate read as U+FFFD.
std::vector<char32_t> codePoints(const WCHAR* text, size_t count);
/// Converts between the wide text of the interface and UTF-8.
std::string toUtf8(const WCHAR* text, size_t count);
std::u16string toUtf16(const char* text);

}  // namespace headless
