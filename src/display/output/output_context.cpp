#include "display/output/output_context.h"

#include "foundation/math/numeric.h"

namespace kes {

DeviceResolution readResolution(RXHANDLE dc) {
    return DeviceResolution{RXCall<RXDc::GetDeviceCaps>(dc, LOGPIXELSX),
                            RXCall<RXDc::GetDeviceCaps>(dc, LOGPIXELSY)};
}

MappingMode pageToDeviceMapping(POINT origin, int32_t unitsX, int32_t unitsY, DeviceResolution resolution) {
    constexpr int32_t kAnisotropic = 8;
    auto nonZero = [](int32_t v) { return v == 0 ? 1 : v; };
    MappingMode mapping(kAnisotropic);
    mapping.setWindowOrg(origin.x, origin.y);
    mapping.setWindowExt(nonZero(unitsX), nonZero(unitsY));
    mapping.setViewportOrg(0, 0);
    mapping.setViewportExt(nonZero(resolution.x), nonZero(resolution.y));
    return mapping;
}

RECT viewOverDevice(const RECT& view, int32_t deviceWidth, int32_t deviceHeight) {
    return RECT{subtractSaturated(view.right, deviceWidth), subtractSaturated(view.bottom, deviceHeight),
                view.right, view.bottom};
}

}  // namespace kes
