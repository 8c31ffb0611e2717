/*
 * Holds polygonal page areas, each with the data its kind needs, and tests points against them.
 * Every derived constructor passes its points to the VectorHotspot constructor, which checks and
 * copies them and computes the bounds that hitTest relies on.
 */
#include "vector/hotspot/vector_hotspot.h"

#include <algorithm>

#include "foundation/error/exception.h"
#include "foundation/values/rect.h"
#include "vector/shape/point_list.h"

namespace kes {

namespace {

Marker outlinedMarker(uint32_t markerKind, int32_t size, uint32_t colour) {
    Marker marker(markerKind, size);
    marker.outlinePen.set(colour, 0, 0, 0, 0, 0, 0);
    marker.hasOutline = true;
    return marker;
}

}  // namespace

VectorHotspot::VectorHotspot(HotspotKind kind, std::span<const POINT> points) : kind_(kind) {
    // Runs before a derived class initialises its own members, so too short a list never gets as
    // far as building a text, pen or marker.
    if (points.size() < 3) throwError(ERROR_INVALID_STATE);
    points_.assign(points.begin(), points.end());
    bounds_ = Rect::bounding(points);
}

bool VectorHotspot::hitTest(const POINT& p) const {
    // Rejects most distant points cheaply before the polygon test; the comparisons are strict so
    // that points on the bounds go on to it.
    if (p.x < bounds_.left || p.x > bounds_.right || p.y < bounds_.top || p.y > bounds_.bottom) return false;
    return pointInPolygon(p, points_);
}

VectorTooltipHotspot::VectorTooltipHotspot(std::u16string_view text, std::span<const POINT> points)
    : VectorHotspot(HotspotKind::Tooltip, points),
      text_(text.data(), 0, static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX))) {}

VectorBorderHotspot::VectorBorderHotspot(const Pen& pen, std::span<const POINT> points)
    : VectorHotspot(HotspotKind::Border, points), pen_(pen) {}

VectorMarkerHotspot::VectorMarkerHotspot(int32_t x, int32_t y, uint32_t markerKind, int32_t size,
                                         uint32_t colour, std::span<const POINT> points)
    : VectorHotspot(HotspotKind::Marker, points),
      x_(x),
      y_(y),
      marker_(outlinedMarker(markerKind, size, colour)) {}

// Takes size before markerKind, the reverse of the constructor it delegates to; both are integers,
// so the compiler may not notice a swap.
VectorMarkerHotspot::VectorMarkerHotspot(const POINT& position, int32_t size, uint32_t markerKind,
                                         uint32_t colour, std::span<const POINT> points)
    : VectorMarkerHotspot(position.x, position.y, markerKind, size, colour, points) {}

VectorAnnotationHotspot::VectorAnnotationHotspot(const RECT& rect, uint16_t id, std::span<const POINT> points)
    : VectorHotspot(HotspotKind::Annotation, points), rect_(rect), id_(id) {}

VectorTextFrameHotspot::VectorTextFrameHotspot(const RECT& first, const RECT& second,
                                               std::span<const POINT> points)
    : VectorHotspot(HotspotKind::TextFrame, points), first_(first), second_(second) {}

}  // namespace kes
