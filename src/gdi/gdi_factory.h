#pragma once
// Makes the layers, images, regions and stock objects of one output device.

#include <cstdint>
#include <memory>
#include <span>

#include "gdi/gdi_image.h"
#include "gdi/gdi_layer.h"
#include "gdi/gdi_region.h"
#include "rxcore/rxcore.h"
#include "win32/win32.h"

namespace kes {

class Brush;
class Font;
class Pen;

/// The system's stock object numbers.
enum class StockObject : int32_t {
    WhiteBrush = 0,
    LightGreyBrush = 1,
    GreyBrush = 2,
    DarkGreyBrush = 3,
    BlackBrush = 4,
    NullBrush = 5,
    WhitePen = 6,
    BlackPen = 7,
    NullPen = 8,
    AnsiFixedFont = 11,
    SystemFont = 13,
    DefaultGuiFont = 17,
};

/// Every object a create operation returns belongs to the caller; stock style objects belong to
/// the factory and live as long as it does.
class GdiFactory {
  public:
    GdiFactory() = default;
    GdiFactory(const GdiFactory&) = delete;
    GdiFactory& operator=(const GdiFactory&) = delete;
    virtual ~GdiFactory() = default;

    /// A style object that carries the stock object; null for an index outside the kind's own
    /// stock numbers or when the device has none. The first call for an index decides the fill
    /// and mask mode of the cached object.
    virtual Brush* getStockBrush(int32_t index, uint32_t fillMode, bool maskMode) = 0;
    virtual Pen* getStockPen(int32_t index, bool maskMode) = 0;
    virtual Font* getStockFont(int32_t index, bool maskMode) = 0;

    /// A layer drawing into the image; an image can have one such layer at a time.
    virtual std::unique_ptr<GdiLayer> createImageLayer(GdiImage& image) = 0;
    /// A layer drawing on a host handle, which stays the host's.
    virtual std::unique_ptr<GdiLayer> createLayer(RXHANDLE handle) = 0;
    /// An image of width by height device pixels compatible with the layer's handle.
    virtual std::unique_ptr<GdiImage> createBitmap(GdiLayer& layer, int32_t width, int32_t height) = 0;

    /// An empty region.
    virtual std::unique_ptr<GdiRegion> createRegion(GdiLayer& layer) = 0;
    /// Regions of shapes in the layer's logical units; bounds, when given, receives the shape's box.
    virtual std::unique_ptr<GdiRegion> createRectRegion(GdiLayer& layer, int32_t left, int32_t top,
                                                        int32_t right, int32_t bottom, RECT* bounds) = 0;
    virtual std::unique_ptr<GdiRegion> createRoundRectRegion(GdiLayer& layer, int32_t left, int32_t top,
                                                             int32_t right, int32_t bottom, int32_t cornerW,
                                                             int32_t cornerH, RECT* bounds) = 0;
    virtual std::unique_ptr<GdiRegion> createEllipseRegion(GdiLayer& layer, int32_t left, int32_t top,
                                                           int32_t right, int32_t bottom, RECT* bounds) = 0;
    /// The bounds of a polygon region are its points' box with right and bottom one larger. A fill
    /// mode other than alternate (1) builds a winding region.
    virtual std::unique_ptr<GdiRegion> createPolygonRegion(GdiLayer& layer, std::span<const POINT> points,
                                                           RECT* bounds, uint32_t fillMode) = 0;
    virtual std::unique_ptr<GdiRegion> createPolyPolygonRegion(GdiLayer& layer, std::span<const POINT> points,
                                                               std::span<const int32_t> counts, RECT* bounds,
                                                               uint32_t fillMode) = 0;
};

}  // namespace kes
