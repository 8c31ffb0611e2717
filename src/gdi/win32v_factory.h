#pragma once
// The factory and images of one output device of the core library.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "gdi/gdi_factory.h"
#include "gdi/gdi_image.h"
#include "gdi/win32v_objects.h"
#include "rxcore/rxcore.h"
#include "vector/style/style_object.h"

namespace kes {

class Win32VLayer;

/// Makes Win32V layers, bitmaps and regions for the device, and keeps the stock objects it was
/// asked for, each on a style object of its own, until it dies.
class Win32VFactory : public GdiFactory {
  public:
    /// The device stays the caller's and must outlive the factory.
    explicit Win32VFactory(RXDEVICE device);
    ~Win32VFactory() override;

    [[nodiscard]] RXDEVICE device() const { return device_; }

    Brush* getStockBrush(int32_t index, uint32_t fillMode, bool maskMode) override;
    Pen* getStockPen(int32_t index, bool maskMode) override;
    Font* getStockFont(int32_t index, bool maskMode) override;
    /// The cached style object whose device object has the stock number, or null.
    [[nodiscard]] StyleObject* findStockObject(int32_t index) const;

    /// The image must be a Win32VBitmap (ERROR_INVALID_STATE otherwise).
    std::unique_ptr<GdiLayer> createImageLayer(GdiImage& image) override;
    std::unique_ptr<GdiLayer> createLayer(RXHANDLE handle) override;
    /// The layer must be a Win32VLayer (ERROR_INVALID_STATE otherwise).
    std::unique_ptr<GdiImage> createBitmap(GdiLayer& layer, int32_t width, int32_t height) override;

    std::unique_ptr<GdiRegion> createRegion(GdiLayer& layer) override;
    std::unique_ptr<GdiRegion> createRectRegion(GdiLayer& layer, int32_t left, int32_t top, int32_t right,
                                                int32_t bottom, RECT* bounds) override;
    std::unique_ptr<GdiRegion> createRoundRectRegion(GdiLayer& layer, int32_t left, int32_t top,
                                                     int32_t right, int32_t bottom, int32_t cornerW,
                                                     int32_t cornerH, RECT* bounds) override;
    std::unique_ptr<GdiRegion> createEllipseRegion(GdiLayer& layer, int32_t left, int32_t top, int32_t right,
                                                   int32_t bottom, RECT* bounds) override;
    std::unique_ptr<GdiRegion> createPolygonRegion(GdiLayer& layer, std::span<const POINT> points,
                                                   RECT* bounds, uint32_t fillMode) override;
    std::unique_ptr<GdiRegion> createPolyPolygonRegion(GdiLayer& layer, std::span<const POINT> points,
                                                       std::span<const int32_t> counts, RECT* bounds,
                                                       uint32_t fillMode) override;

  private:
    template <class Style, class Make>
    Style* stockObject(int32_t index, Make make);

    /// A stock device object and the style object it is lent to; the style dies first.
    struct StockEntry {
        std::unique_ptr<Win32VStyleObject> object;
        std::unique_ptr<StyleObject> style;
    };

    RXDEVICE device_;
    std::vector<StockEntry> stockCache_;
};

/// A device bitmap compatible with the layer it was made from, which may die before it. At most
/// one image layer draws into it at a time; that layer must die before the bitmap.
class Win32VBitmap : public GdiBitmap {
  public:
    /// Raises ERROR_CONNECTION when the device cannot make the bitmap.
    Win32VBitmap(Win32VLayer& layer, int32_t width, int32_t height);
    ~Win32VBitmap() override;
    Win32VBitmap(const Win32VBitmap&) = delete;
    Win32VBitmap& operator=(const Win32VBitmap&) = delete;

    [[nodiscard]] int32_t getWidth() const override { return width_; }
    [[nodiscard]] int32_t getHeight() const override { return height_; }

    [[nodiscard]] RXDEVICE device() const { return device_; }
    [[nodiscard]] HBITMAP bitmap() const { return bitmap_; }
    /// The factory of the layer the bitmap was made from.
    [[nodiscard]] Win32VFactory& factory() const { return *factory_; }
    /// A memory context compatible with the layer the bitmap was made from, which image layers
    /// make theirs from (owned).
    [[nodiscard]] RXHANDLE compatibleContext() const { return compatibleContext_; }
    /// The image layer drawing into the bitmap, or null.
    [[nodiscard]] Win32VLayer* imageLayer() const { return imageLayer_; }
    void setImageLayer(Win32VLayer* layer) { imageLayer_ = layer; }

  private:
    RXDEVICE device_;
    Win32VFactory* factory_;
    RXHANDLE compatibleContext_ = nullptr;
    Win32VLayer* imageLayer_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    int32_t width_;
    int32_t height_;
};

}  // namespace kes
