#pragma once
// Brackets that the output paths open around drawing into a context of their own, each closed on
// every way out.

#include <cstdint>
#include <utility>

#include "figeng/display_record.h"
#include "gdi/gdi_layer.h"
#include "gdi/mapping_mode.h"
#include "gdi/scoped_state.h"
#include "rxcore/rxcore.h"

namespace kes {

/// What DUContext::outputKind says while an output path draws: a plain page, the pipeline's
/// drawing, or a stored metafile playing.
enum class OutputKind : uint16_t { Plain = 0, Pipeline = 1, Metafile = 4 };

/// A device context of a window, released at the end unless released before.
class ScopedWindowContext {
  public:
    explicit ScopedWindowContext(RXHANDLE window) : window_(window), dc_(RXCall<RXWindow::GetDC>(window)) {}
    ~ScopedWindowContext() { release(); }
    ScopedWindowContext(const ScopedWindowContext&) = delete;
    ScopedWindowContext& operator=(const ScopedWindowContext&) = delete;
    [[nodiscard]] RXHANDLE get() const { return dc_; }
    void release() {
        if (dc_) RXCall<RXWindow::ReleaseDC>(window_, std::exchange(dc_, nullptr));
    }

  private:
    RXHANDLE window_;
    RXHANDLE dc_;
};

/// Pixels per inch of a device context, x and y; 0 where the device does not say.
struct DeviceResolution {
    int32_t x = 0;
    int32_t y = 0;
};
DeviceResolution readResolution(RXHANDLE dc);

/// The mapping that makes the page rectangle starting at origin fill a device at the given
/// resolution: mode 8, window extent the page units per inch, viewport extent the pixels per
/// inch. Extents of 0 count as 1.
MappingMode pageToDeviceMapping(POINT origin, int32_t unitsX, int32_t unitsY, DeviceResolution resolution);

/// The view rectangle to give a layer that draws `view` (page units) onto a device of which it
/// may touch `deviceWidth` by `deviceHeight` pixels from (0, 0). The layer pulls rectangle edges
/// in at the view's right and bottom edges, in page units, but makes its blend buffers as large
/// as the view's extents in pixels: so the far edges stay the view's, and the extents are the
/// device's.
RECT viewOverDevice(const RECT& view, int32_t deviceWidth, int32_t deviceHeight);

}  // namespace kes
