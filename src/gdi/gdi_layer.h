#pragma once
// The drawing surface of the display side.

#include <cstdint>
#include <span>
#include <string_view>

#include "gdi/gdi_region.h"
#include "gdi/mapping_mode.h"
#include "rxcore/rxcore.h"
#include "win32/win32.h"

namespace kes {

class Brush;
class Font;
class GdiFactory;
class GdiImage;
class GdiRegion;
class Pen;
class VArc;

/// Anchor parts that text alignment takes: horizontal in the low bits, vertical in bits 16..18.
enum class TextHAlign : uint32_t { Left = 1, Right = 2, Centre = 3 };
enum class TextVAlign : uint32_t { Top = 0x10000, Bottom = 0x20000, Middle = 0x30000, Baseline = 0x50000 };

/// Draws in logical units, mapped to device pixels by the layer's mapping mode, with the style
/// objects it is lent. It makes a device object for each pen and brush on first use and keeps it
/// on the style object. A null pen, or one of the null style, draws no outline; a null brush, or
/// one of kind none, no fill. Pens and brushes with a transparency are blended into the output;
/// in mask mode every pen and fill is drawn in the grey (t, t, t) of its transparency t instead.
class GdiLayer {
  public:
    GdiLayer() = default;
    GdiLayer(const GdiLayer&) = delete;
    GdiLayer& operator=(const GdiLayer&) = delete;
    virtual ~GdiLayer() = default;

    /// The factory that made the layer.
    [[nodiscard]] virtual GdiFactory* getFactory() const = 0;
    /// The handle where drawing goes now; hand it back with releaseHandle.
    virtual RXHANDLE getHandle() = 0;
    virtual void releaseHandle(RXHANDLE handle) = 0;
    virtual void setOption(bool maskMode) = 0;
    /// Reads the mapping of the output handle into the layer.
    virtual void syncMappingMode() = 0;
    /// The area of the output, in logical units, that shapes are kept inside.
    virtual void setViewRect(const RECT& rect) = 0;

    virtual void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen) = 0;
    virtual void drawRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, const Pen* pen,
                               const Brush* brush) = 0;
    /// cornerW and cornerH are the corner radii.
    virtual void drawRoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t cornerW,
                               int32_t cornerH, const Pen* pen, const Brush* brush) = 0;
    virtual void drawArc(const VArc& arc, const Pen* pen) = 0;
    virtual void drawPie(const VArc& arc, const Pen* pen, const Brush* brush) = 0;
    virtual void drawChord(const VArc& arc, const Pen* pen, const Brush* brush) = 0;
    virtual void drawCircle(int32_t cx, int32_t cy, int32_t r, const Pen* pen, const Brush* brush) = 0;
    virtual void drawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Pen* pen,
                             const Brush* brush) = 0;
    virtual void drawPolyline(std::span<const POINT> points, const Pen* pen) = 0;
    virtual void drawPolygon(std::span<const POINT> points, const Pen* pen, const Brush* brush) = 0;
    /// Polygons of counts[i] points each, taken one after another from points.
    virtual void drawPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts,
                                 const Pen* pen, const Brush* brush) = 0;
    /// Colours are the system's colour values; the answer is the device's.
    virtual BOOL floodFill(int32_t x, int32_t y, uint32_t color) = 0;
    virtual COLORREF setPixel(int32_t x, int32_t y, uint32_t color) = 0;
    /// Stretches a device-independent image over the rectangle, both edges included. header is the
    /// image's 40-byte header (width at byte 8, height at 12, bits per pixel at 24, planes at 28);
    /// bits holds sizeImage bytes; palette holds four bytes (red, green, blue, unused) per entry.
    /// Nothing is drawn when a size is invalid or the bits are shorter than the image.
    virtual void drawDib(int32_t left, int32_t top, int32_t right, int32_t bottom,
                         std::span<const std::byte> header, const void* bits, uint32_t sizeImage,
                         std::span<const uint8_t> palette) = 0;

    /// The region receives the clip of the drawing handle, or becomes empty when it has none.
    virtual void getClipRegion(GdiRegion& region) = 0;
    /// Copy makes the region the clip (an empty one removes it); any other mode combines the
    /// region, as the first source, with the present clip, or makes it the clip when there is none.
    virtual void setClipRegion(GdiRegion& region, CombineMode mode) = 0;
    virtual void clearClipRegion() = 0;

    virtual MappingMode& getMappingMode() = 0;
    /// Stores the mapping and applies it to the layer's device contexts.
    virtual void setMappingMode(const MappingMode& mapping) = 0;

    /// Copies width by height device pixels from (srcX, srcY) of the image to (x, y).
    virtual void drawImage(GdiImage& image, int32_t x, int32_t y, int32_t srcX, int32_t srcY, int32_t width,
                           int32_t height) = 0;
    /// Lines are cut at code 10; the width is that of the widest line, the height a line height for
    /// each line (a final code 10 adds none).
    virtual SIZE measureText(std::u16string_view text, const Font* font) = 0;
    /// Line k is drawn at (x, y + k * line height); brush must be solid.
    virtual void drawText(int32_t x, int32_t y, std::u16string_view text, TextHAlign hAlign,
                          TextVAlign vAlign, const Font* font, const Brush* brush) = 0;
};

/// Hands a layer's handle back on every way out.
class ScopedLayerHandle {
  public:
    explicit ScopedLayerHandle(GdiLayer& layer) : layer_(layer), handle_(layer.getHandle()) {}
    ScopedLayerHandle(const ScopedLayerHandle&) = delete;
    ScopedLayerHandle& operator=(const ScopedLayerHandle&) = delete;
    ~ScopedLayerHandle() { layer_.releaseHandle(handle_); }
    [[nodiscard]] RXHANDLE get() const { return handle_; }

  private:
    GdiLayer& layer_;
    RXHANDLE handle_;
};

}  // namespace kes
