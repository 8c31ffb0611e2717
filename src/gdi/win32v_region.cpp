#include "gdi/win32v_region.h"

#include <vector>

#include "foundation/error/exception.h"
#include "gdi/gdi_layer.h"
#include "gdi/mapping_mode.h"
#include "gdi/shape_geometry.h"
#include "gdi/win32v_factory.h"
#include "gdi/win32v_layer.h"

namespace kes {
namespace {

RXDEVICE layerDevice(GdiLayer& layer) {
    auto* win32Layer = dynamic_cast<Win32VLayer*>(&layer);
    if (!win32Layer) throwError(ERROR_INVALID_STATE, "regions are made on a Win32V layer only");
    return win32Layer->device();
}

/// The points in device units, or the points themselves when they already are.
std::span<const POINT> devicePoints(GdiLayer& layer, std::span<const POINT> points, bool deviceCoords,
                                    std::vector<POINT>& copy) {
    if (deviceCoords) return points;
    copy.resize(points.size());
    layer.getMappingMode().logicalToDevicePoints(points, copy);
    return copy;
}

}  // namespace

Win32VRegion::Win32VRegion(GdiLayer& layer) : device_(layerDevice(layer)) {}

Win32VRegion::~Win32VRegion() { clear(); }

void Win32VRegion::clear() {
    if (regionHandle_) RXCallOutput<RXOutput::DeleteObject>(device_, static_cast<void*>(regionHandle_));
    regionHandle_ = nullptr;
}

void Win32VRegion::combineHandle(RXHANDLE other, CombineMode mode) {
    if (!other) return;
    if (!regionHandle_) regionHandle_ = RXCallOutput<RXOutput::CreateRectRegion>(device_, 0, 0, 0, 0);
    RXCall<RXRegion::CombineRgn>(regionHandle_, other, regionHandle_, static_cast<int>(mode));
}

void Win32VRegion::combine(const GdiRegion& other, CombineMode mode) {
    combineHandle(other.getHandle(), mode);
}

void Win32VRegion::adoptHandle(RXHANDLE handle, CombineMode mode) {
    if (!handle) return;
    if (!regionHandle_) {
        regionHandle_ = handle;
        return;
    }
    RXCall<RXRegion::CombineRgn>(regionHandle_, handle, regionHandle_, static_cast<int>(mode));
    RXCallOutput<RXOutput::DeleteObject>(device_, static_cast<void*>(handle));
}

void Win32VRegion::setRect(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom,
                           CombineMode mode, bool deviceCoords) {
    RECT rect{left, top, right, bottom};
    if (!deviceCoords) layer.getMappingMode().logicalToDevice(rect);
    adoptHandle(RXCallOutput<RXOutput::CreateRectRegion>(device_, int{rect.left}, int{rect.top},
                                                         int{rect.right}, int{rect.bottom}),
                mode);
}

void Win32VRegion::setPolygon(GdiLayer& layer, std::span<const POINT> points, PolyFillMode fillMode,
                              CombineMode mode, bool deviceCoords) {
    {
        const ScopedLayerHandle handle(layer);
        RXCall<RXDc::SetPolyFillMode>(handle.get(), static_cast<int>(fillMode));
    }
    std::vector<POINT> copy;
    const std::span<const POINT> device = devicePoints(layer, points, deviceCoords, copy);
    adoptHandle(RXCallOutput<RXOutput::CreatePolygonRegion>(
                    device_, device.data(), static_cast<int>(device.size()), static_cast<int>(fillMode)),
                mode);
}

void Win32VRegion::setPolyPolygon(GdiLayer& layer, std::span<const POINT> points,
                                  std::span<const int32_t> counts, PolyFillMode fillMode, CombineMode mode,
                                  bool deviceCoords) {
    const std::span<const POINT> used = countedPoints(points, counts);
    if (used.empty()) return;
    {
        const ScopedLayerHandle handle(layer);
        RXCall<RXDc::SetPolyFillMode>(handle.get(), static_cast<int>(fillMode));
    }
    std::vector<POINT> copy;
    const std::span<const POINT> device = devicePoints(layer, used, deviceCoords, copy);
    adoptHandle(RXCallOutput<RXOutput::CreatePolyPolygonRegion>(
                    device_, device.data(), reinterpret_cast<const INT*>(counts.data()),
                    static_cast<int>(counts.size()), static_cast<int>(fillMode)),
                mode);
}

}  // namespace kes
