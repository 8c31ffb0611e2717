#pragma once
// Regions as region handles of the core library.

#include <cstdint>
#include <span>

#include "gdi/gdi_region.h"
#include "rxcore/rxcore.h"

namespace kes {

/// A region handle made through the output table of the layer's device and combined through the
/// region handle's own table. The handle is the region's.
class Win32VRegion : public GdiRegion {
  public:
    /// An empty region on the device of the layer's factory; the layer must be a Win32VLayer.
    explicit Win32VRegion(GdiLayer& layer);
    ~Win32VRegion() override;

    void clear() override;
    void combine(const GdiRegion& other, CombineMode mode) override;
    void combineHandle(RXHANDLE other, CombineMode mode) override;
    void setRect(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom, CombineMode mode,
                 bool deviceCoords) override;
    void setPolygon(GdiLayer& layer, std::span<const POINT> points, PolyFillMode fillMode, CombineMode mode,
                    bool deviceCoords) override;
    void setPolyPolygon(GdiLayer& layer, std::span<const POINT> points, std::span<const int32_t> counts,
                        PolyFillMode fillMode, CombineMode mode, bool deviceCoords) override;
    [[nodiscard]] RXHANDLE getHandle() const override { return regionHandle_; }

    /// Takes ownership of the handle and combines it in; an empty region takes it as it is.
    void adoptHandle(RXHANDLE handle, CombineMode mode);

  private:
    RXDEVICE device_;
    RXHANDLE regionHandle_ = nullptr;
};

}  // namespace kes
