#pragma once
// The drawing layer over the core library's output tables.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "gdi/gdi_layer.h"
#include "gdi/mapping_mode.h"
#include "rxcore/rxcore.h"
#include "win32/win32.h"

namespace kes {

class GdiBrush;
class Win32VBitmap;
class Win32VFactory;

/// Draws on an output handle of the core library, or into an image through a memory device
/// context of its own. Every device operation goes through the handle's table and every object
/// creation through the device's output table.
///
/// A shape whose pen or brush has a transparency is drawn into an off-screen copy of its area and
/// blended back. The layer owns its memory device context and the two blend buffers; the host's
/// handle and the style objects stay their owners'.
class Win32VLayer : public GdiLayer {
  public:
    /// A layer on a host handle; its mapping is read from the handle.
    Win32VLayer(Win32VFactory& factory, RXHANDLE handle);
    /// A layer drawing into the image, which must have no layer yet (ERROR_INVALID_STATE); the image's
    /// factory is that of the layer it was made from. Raises ERROR_CONNECTION when no memory device context
    /// can be made.
    explicit Win32VLayer(Win32VBitmap& image);
    ~Win32VLayer() override;

    [[nodiscard]] GdiFactory* getFactory() const override;
    RXHANDLE getHandle() override;
    void releaseHandle(RXHANDLE handle) override;
    void setOption(bool maskMode) override;
    void syncMappingMode() override;
    void setViewRect(const RECT& rect) override;

    void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen) override;
    void drawRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, const Pen* pen,
                       const Brush* brush) override;
    void drawRoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t cornerW,
                       int32_t cornerH, const Pen* pen, const Brush* brush) override;
    void drawArc(const VArc& arc, const Pen* pen) override;
    void drawPie(const VArc& arc, const Pen* pen, const Brush* brush) override;
    void drawChord(const VArc& arc, const Pen* pen, const Brush* brush) override;
    void drawCircle(int32_t cx, int32_t cy, int32_t r, const Pen* pen, const Brush* brush) override;
    void drawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Pen* pen,
                     const Brush* brush) override;
    void drawPolyline(std::span<const POINT> points, const Pen* pen) override;
    void drawPolygon(std::span<const POINT> points, const Pen* pen, const Brush* brush) override;
    void drawPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts, const Pen* pen,
                         const Brush* brush) override;
    BOOL floodFill(int32_t x, int32_t y, uint32_t color) override;
    COLORREF setPixel(int32_t x, int32_t y, uint32_t color) override;
    void drawDib(int32_t left, int32_t top, int32_t right, int32_t bottom, std::span<const std::byte> header,
                 const void* bits, uint32_t sizeImage, std::span<const uint8_t> palette) override;

    void getClipRegion(GdiRegion& region) override;
    void setClipRegion(GdiRegion& region, CombineMode mode) override;
    void clearClipRegion() override;

    MappingMode& getMappingMode() override;
    void setMappingMode(const MappingMode& mapping) override;

    void drawImage(GdiImage& image, int32_t x, int32_t y, int32_t srcX, int32_t srcY, int32_t width,
                   int32_t height) override;
    SIZE measureText(std::u16string_view text, const Font* font) override;
    void drawText(int32_t x, int32_t y, std::u16string_view text, TextHAlign hAlign, TextVAlign vAlign,
                  const Font* font, const Brush* brush) override;

    /// Deletes the blend buffers; the next transparent shape makes them again at the view's size.
    /// Kept as part of the layer's contract, although nothing in the engine frees them early yet.
    void releaseBlendBuffers();

    /// Selects a brush handle on the drawing handle for the shape being drawn; the first brush it
    /// displaces is put back when the shape is done.
    void selectBrushHandle(HGDIOBJ brush);

    [[nodiscard]] RXDEVICE device() const;
    /// The factory the layer was made by.
    Win32VFactory& factory() const { return *factory_; }
    [[nodiscard]] bool isMaskMode() const { return maskMode_; }

  private:
    class ShapeScope;
    class BlendScope;

    /// A pen ready to be put in force: valid when it draws or at least sets the draw mode.
    struct PreparedPen {
        HGDIOBJ handle = nullptr;
        uint32_t drawMode = 0;
        bool valid = false;
        bool visible = false;
    };
    /// The fill of a brush, null when it does not fill; setsDrawMode for any brush that is not none.
    struct PreparedBrush {
        GdiBrush* fill = nullptr;
        uint32_t drawMode = 0;
        bool setsDrawMode = false;
    };
    /// The first pen and brush that the present operation displaced on one handle.
    struct Displaced {
        RXHANDLE handle = nullptr;
        HGDIOBJ pen = nullptr;
        HGDIOBJ brush = nullptr;
    };

    void fetchNullObjects();
    PreparedPen preparePen(const Pen* pen);
    bool selectPen(const PreparedPen& pen);
    GdiBrush* realiseBrush(const Brush& brush);
    PreparedBrush prepareBrush(const Brush* brush);
    void selectObject(HGDIOBJ object, bool isPen);
    void selectNullPen();
    void selectNullBrush();
    void selectPenHandle(HGDIOBJ pen);
    void restoreSelection();
    void setDrawMode(uint32_t mode);
    void applyMapping(RXHANDLE handle) const;
    void copyClipToBlend();
    RXHANDLE makeBlendContext(RXHANDLE bitmapFor, HBITMAP& bitmap);
    void beginBlend(RECT box);
    void endBlend(RECT box);
    void blendPixels(const RECT& box);
    void deleteBlendBuffers();
    [[nodiscard]] RXHANDLE makeScratchRegion() const;
    void deleteObject(void* object) const;

    /// The fill in its blend bracket, then the outline in its own.
    template <class Fill, class Outline>
    void drawShape(const Pen* pen, const Brush* brush, const RECT& box, Fill fill, Outline outline);
    template <class Outline>
    void strokeShape(const Pen* pen, const RECT& box, Outline outline);
    template <RXDc Entry, class FillArc>
    void drawArcShape(const VArc& arc, const Pen* pen, const Brush* brush, FillArc fillArc);

    Win32VFactory* factory_;
    RECT viewRect_{0, 0, 0, 0};
    bool maskMode_ = false;
    uint32_t drawMode_ = 0;
    RXHANDLE outputHandle_ = nullptr;
    RXHANDLE blendDC_ = nullptr;
    HBITMAP blendBitmap_ = nullptr;
    RXHANDLE backgroundDC_ = nullptr;
    HBITMAP backgroundBitmap_ = nullptr;
    Win32VBitmap* image_ = nullptr;
    RXHANDLE imageDC_ = nullptr;
    HGDIOBJ previousImageObject_ = nullptr;
    uint8_t transparency_ = 0;
    uint8_t savedDeviceTransparency_ = 0;
    RXHANDLE drawHandle_ = nullptr;
    HGDIOBJ nullPen_ = nullptr;
    HGDIOBJ nullBrush_ = nullptr;
    /// The output handle and the blend context.
    std::array<Displaced, 2> displaced_{};
    bool blending_ = false;
    MappingMode mappingMode_{MappingMode::kTextMode};
};

}  // namespace kes
