#pragma once
// How the section's page lies in the viewer window: the zoom, the fit modes and the scroll origin.

#include <cstdint>

#include "figeng/messages.h"
#include "gdi/mapping_mode.h"
#include "win32/win32.h"

namespace kes {

/// Device units kept free around the page in the window, and before and after it in the scroll
/// ranges.
inline constexpr int32_t kPageMargin = 15;

/// The page mapping of the display: an anisotropic mapping whose window origin is the scroll
/// position (the page point shown at the viewport origin), with the rectangles and the
/// resolutions it was made from.
class PageMapping : public MappingMode {
  public:
    /// The anisotropic map mode.
    static constexpr int32_t kAnisotropic = 8;

    PageMapping() : MappingMode(kAnisotropic) {}

    /// Recomputes the viewport and the window extent from the view mode, the zoom and the client
    /// area, keeping `margin` device units free on every side unless full screen. Does nothing
    /// while either units per inch is 0.
    void compute(int32_t margin, bool fullScreen);

    /// Client rectangle in device units, and the same in page units as of the last compute.
    RECT client{};
    RECT clientLogical{};
    /// The page in device units as of the last compute.
    RECT pageDevice{};
    /// The page in page units, from the section header or the stored metafile.
    RECT pageBounds{};
    int32_t unitsPerInchX = 0;
    int32_t unitsPerInchY = 0;
    /// Device pixels per inch, read at every paint.
    float dpiX = 96.0f;
    float dpiY = 96.0f;
    /// Percent.
    float zoomX = 100.0f;
    float zoomY = 100.0f;
    ViewMode viewMode = ViewMode::ActualSize;

  private:
    ViewMode effectiveMode(float availableX, float availableY, float pageX, float pageY, bool fullScreen);
};

/// (d × numerator + denominator / 2) / denominator in 64 bits, truncated toward zero and clamped:
/// a distance converted as the mapping converts. A denominator of 0 counts as 1.
int32_t scaleRounded(int32_t d, int32_t numerator, int32_t denominator);

/// The zoom steps: the next zoom above z, or z itself at the top; a zoom within 10 % of a step
/// counts as that step.
float zoomStepIn(float zoom);
float zoomStepOut(float zoom);

/// The zoom that shows the page rectangle r whole in a client area of the given device size.
float zoomToFit(const RECT& r, int32_t clientWidth, int32_t clientHeight, float dpiX, float dpiY,
                int32_t unitsX, int32_t unitsY);

}  // namespace kes
