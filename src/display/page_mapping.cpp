/*
 * Steps and fits zoom percentages, and computes the mapping that places a page in a client area.
 * compute shrinks the client rectangle by the margin, lets effectiveMode settle which kind of fit
 * applies, then derives the viewport extents. The fit and stretch modes overwrite zoomX and zoomY,
 * while the default branch reads them, so a chosen zoom takes effect only there. Client, page
 * bounds, resolution and units per inch must be set before compute runs.
 */
#include "display/page_mapping.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"

namespace kes {

namespace {

// Percentages in ascending order; both step searches and the two limits below depend on that
// order.
constexpr float kZoomSteps[] = {0.05f,  0.1f,   0.2f,    0.3f,    0.4f,    0.5f,    0.7f,   1.0f,   1.5f,
                                2.0f,   3.0f,   4.0f,    5.0f,    6.25f,   8.33f,   12.5f,  16.67f, 25.0f,
                                33.33f, 50.0f,  66.67f,  100.0f,  200.0f,  300.0f,  400.0f, 500.0f, 600.0f,
                                700.0f, 800.0f, 1200.0f, 1600.0f, 2500.0f, 3200.0f, 5000.0f};
constexpr float kMinZoom = kZoomSteps[0];
constexpr float kMaxZoom = kZoomSteps[std::size(kZoomSteps) - 1];

bool nearStep(float zoom, float step) {
    const float ratio = zoom / step;
    return ratio >= 0.91f && ratio <= 1.1f;
}

/// a × b / c formed in 64 bits, truncated toward zero and clamped; c of 0 counts as 1.
int32_t scaled(int32_t a, int32_t b, int32_t c) { return mulDivSaturated(a, b, c == 0 ? 1 : c); }

}  // namespace

// Adding half the denominator before the truncating division rounds positive results to nearest: 7
// × 1 / 2 gives (7 + 1) / 2 = 4. The product is formed in 64 bits, so it cannot overflow before
// saturation.
int32_t scaleRounded(int32_t d, int32_t numerator, int32_t denominator) {
    const int64_t den = denominator == 0 ? 1 : denominator;
    return saturateToInt32((int64_t(d) * numerator + den / 2) / den);
}

// Returns the first step above zoom: 105 passes 100 and gives 200. At 5000 the nearStep branch
// returns the maximum; a zoom well beyond it comes back unchanged.
float zoomStepIn(float zoom) {
    for (size_t i = 0; i < std::size(kZoomSteps); ++i) {
        if (kZoomSteps[i] > zoom) return kZoomSteps[i];
        if (nearStep(zoom, kZoomSteps[i]))
            return i + 1 < std::size(kZoomSteps) ? kZoomSteps[i + 1] : kMaxZoom;
    }
    return zoom;
}

// Mirrors zoomStepIn from the top of the table: 105 gives 100, and 100 itself gives 66.67.
float zoomStepOut(float zoom) {
    for (size_t i = std::size(kZoomSteps); i-- > 0;) {
        if (kZoomSteps[i] < zoom) return kZoomSteps[i];
        if (nearStep(zoom, kZoomSteps[i])) return i > 0 ? kZoomSteps[i - 1] : kMinZoom;
    }
    return zoom;
}

float zoomToFit(const RECT& r, int32_t clientWidth, int32_t clientHeight, float dpiX, float dpiY,
                int32_t unitsX, int32_t unitsY) {
    auto axis = [](int32_t extent, float dpi, int32_t from, int32_t to, int32_t units) {
        const float inches = float(int64_t(to) - from) / float(units == 0 ? 1 : units);
        const float available = float(extent) / (dpi == 0.0f ? 1.0f : dpi);
        // An empty or inverted extent puts no limit on the zoom, so the other axis decides.
        if (!(inches > 0.0f)) return kMaxZoom;
        return available / inches * 100.0f;
    };
    const float zoom = std::min(axis(clientWidth, dpiX, r.left, r.right, unitsX),
                                axis(clientHeight, dpiY, r.top, r.bottom, unitsY));
    // std::clamp would let a NaN through, because every comparison with it is false.
    if (std::isnan(zoom)) return kMinZoom;
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

// Besides choosing the mode, this sets both zooms to 100 when the page fits at actual size, and
// compute's default branch then uses them.
ViewMode PageMapping::effectiveMode(float availableX, float availableY, float pageX, float pageY,
                                    bool fullScreen) {
    ViewMode mode = fullScreen ? ViewMode::FitPage : viewMode;
    if (mode == ViewMode::ActualSizeOrFitPage) {
        if (pageX <= availableX && pageY <= availableY) {
            zoomX = zoomY = 100.0f;
            return ViewMode::ActualSize;
        }
        mode = ViewMode::FitPage;
    }
    // The axis on which the page takes the larger share of the available length is the limiting
    // one; a tie goes to FitHeight.
    if (mode == ViewMode::FitPage)
        return pageX / availableX > pageY / availableY ? ViewMode::FitWidth : ViewMode::FitHeight;
    return mode;
}

void PageMapping::compute(int32_t margin, bool fullScreen) {
    // Both values are divisors below; returning here leaves the previous mapping untouched.
    if (unitsPerInchX == 0 || unitsPerInchY == 0) return;
    setMode(kAnisotropic);
    RECT area = client;
    if (!fullScreen) {
        area.left = addSaturated(area.left, margin);
        area.top = addSaturated(area.top, margin);
        // A margin wider than the area yields an empty one, not an inverted one: 0 to 100 with
        // margin 60 becomes 60 to 60.
        area.right = std::max<int32_t>(area.left, subtractSaturated(area.right, margin));
        area.bottom = std::max<int32_t>(area.top, subtractSaturated(area.bottom, margin));
    }
    const int32_t width = Rect(area).width();
    const int32_t height = Rect(area).height();
    const int32_t pageWidth = Rect(pageBounds).inclusiveWidth();
    const int32_t pageHeight = Rect(pageBounds).inclusiveHeight();
    const float availableX = float(width) / dpiX;
    const float availableY = float(height) / dpiY;
    const float pageX = float(pageWidth) / float(unitsPerInchX);
    const float pageY = float(pageHeight) / float(unitsPerInchY);

    int32_t extentX = width;
    int32_t extentY = height;
    POINT origin{area.left, area.top};
    switch (effectiveMode(availableX, availableY, pageX, pageY, fullScreen)) {
        case ViewMode::FitHeight:
            // Keeps the page's proportions: 850 by 1100 units in a height of 550 gives a width of
            // 425.
            extentX = scaled(pageWidth, height, pageHeight);
            zoomX = zoomY = availableY / pageY * 100.0f;
            break;
        case ViewMode::FitWidth:
            extentY = scaled(pageHeight, width, pageWidth);
            zoomX = zoomY = availableX / pageX * 100.0f;
            break;
        case ViewMode::Stretch:
            zoomX = availableX / pageX * 100.0f;
            zoomY = availableY / pageY * 100.0f;
            break;
        default: {
            // Zoomed page units become device pixels: 850 units at 50 percent are 425, and at 96
            // dpi with 100 units per inch that makes 408.
            extentX = truncToInt32(float(truncToInt32(zoomX / 100.0f * float(pageWidth))) * dpiX /
                                   float(unitsPerInchX));
            extentY = truncToInt32(float(truncToInt32(zoomY / 100.0f * float(pageHeight))) * dpiY /
                                   float(unitsPerInchY));
            const POINT scroll = windowOrg();
            // Keeps the scroll position from starting before the page's left or top edge.
            setWindowOrg(std::max(scroll.x, pageBounds.left), std::max(scroll.y, pageBounds.top));
            break;
        }
    }
    // Centred in each direction where the page is smaller than the area.
    if (extentX < width) origin.x = addSaturated(origin.x, (width - extentX) / 2);
    if (extentY < height) origin.y = addSaturated(origin.y, (height - extentY) / 2);
    setViewportOrg(origin.x, origin.y);
    // An extent of 0 would leave the window-to-viewport ratio undefined, so 1 takes its place.
    setViewportExt(extentX == 0 ? 1 : extentX, extentY == 0 ? 1 : extentY);
    setWindowExt(pageWidth == 0 ? 1 : pageWidth, pageHeight == 0 ? 1 : pageHeight);
    // Converted last, once the origins and extents above are in place.
    logicalToDevice(pageBounds, pageDevice);
    deviceToLogical(client, clientLogical);
}

}  // namespace kes
