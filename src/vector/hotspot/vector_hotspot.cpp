#include "vector/hotspot/vector_hotspot.h"

#include <algorithm>

#include "foundation/error/exception.h"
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

VectorHotspot::VectorHotspot(HotspotKind kind, const POINT* points, int32_t count) : kind_(kind) {
    if (points == nullptr || count < 3) throwError(ERROR_INVALID_STATE);
    points_.assign(points, points + count);
    bounds_ = boundsOf(points, count);
}

bool VectorHotspot::hitTest(const POINT& p) const {
    if (p.x < bounds_.left || p.x > bounds_.right || p.y < bounds_.top || p.y > bounds_.bottom) return false;
    return pointInPolygon(p, points_.data(), count());
}

VectorTooltipHotspot::VectorTooltipHotspot(const char16_t* text, uint32_t length, const POINT* points,
                                           int32_t count)
    : VectorHotspot(HotspotKind::Tooltip, points, count),
      text_(text, 0, static_cast<int32_t>(std::min<uint32_t>(length, INT32_MAX))) {}

VectorBorderHotspot::VectorBorderHotspot(const Pen& pen, const POINT* points, int32_t count)
    : VectorHotspot(HotspotKind::Border, points, count), pen_(pen) {}

VectorMarkerHotspot::VectorMarkerHotspot(int32_t x, int32_t y, uint32_t markerKind, int32_t size,
                                         uint32_t colour, const POINT* points, int32_t count)
    : VectorHotspot(HotspotKind::Marker, points, count),
      x_(x),
      y_(y),
      marker_(outlinedMarker(markerKind, size, colour)) {}

VectorMarkerHotspot::VectorMarkerHotspot(const POINT& position, int32_t size, uint32_t markerKind,
                                         uint32_t colour, const POINT* points, int32_t count)
    : VectorMarkerHotspot(position.x, position.y, markerKind, size, colour, points, count) {}

VectorAnnotationHotspot::VectorAnnotationHotspot(const RECT& rect, uint16_t id, const POINT* points,
                                                 int32_t count)
    : VectorHotspot(HotspotKind::Annotation, points, count), rect_(rect), id_(id) {}

VectorTextFrameHotspot::VectorTextFrameHotspot(const RECT& first, const RECT& second, const POINT* points,
                                               int32_t count)
    : VectorHotspot(HotspotKind::TextFrame, points, count), first_(first), second_(second) {}

}  // namespace kes
