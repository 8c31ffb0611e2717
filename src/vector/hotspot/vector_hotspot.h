#pragma once
// Areas of the drawn page that the display reacts to, and their hit test.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/text/wstring.h"
#include "vector/style/marker.h"
#include "vector/style/pen.h"
#include "win32/win32.h"

namespace kes {

enum class HotspotKind : uint32_t { Tooltip = 1, Border = 2, Marker = 3, Annotation = 4, TextFrame = 5 };

/// A hotspot's polygon (an own copy of at least 3 points) with its bounds. Whoever holds the
/// record owns it.
class VectorHotspot {
  public:
    /// Fewer than 3 points raise ERROR_INVALID_STATE.
    VectorHotspot(HotspotKind kind, std::span<const POINT> points);
    virtual ~VectorHotspot() = default;

    HotspotKind kind() const { return kind_; }
    /// The smallest rectangle holding every point, edges included.
    const RECT& bounds() const { return bounds_; }
    std::span<const POINT> points() const { return points_; }
    int32_t count() const { return static_cast<int32_t>(points_.size()); }

    /// Inside the bounds (edges count) and inside the polygon by the even-odd rule.
    bool hitTest(const POINT& p) const;

  private:
    RECT bounds_{0, 0, 0, 0};
    std::vector<POINT> points_;
    HotspotKind kind_;
};

class VectorTooltipHotspot : public VectorHotspot {
  public:
    /// The text's units up to the first 0 unit, if any.
    VectorTooltipHotspot(std::u16string_view text, std::span<const POINT> points);
    const WString& text() const { return text_; }

  private:
    WString text_;
};

class VectorBorderHotspot : public VectorHotspot {
  public:
    VectorBorderHotspot(const Pen& pen, std::span<const POINT> points);
    const Pen& pen() const { return pen_; }

  private:
    Pen pen_;
};

class VectorMarkerHotspot : public VectorHotspot {
  public:
    /// A marker of the kind and size, outlined in the colour.
    VectorMarkerHotspot(int32_t x, int32_t y, uint32_t markerKind, int32_t size, uint32_t colour,
                        std::span<const POINT> points);
    VectorMarkerHotspot(const POINT& position, int32_t size, uint32_t markerKind, uint32_t colour,
                        std::span<const POINT> points);
    int32_t x() const { return x_; }
    int32_t y() const { return y_; }
    const Marker& marker() const { return marker_; }

  private:
    int32_t x_;
    int32_t y_;
    Marker marker_;
};

class VectorAnnotationHotspot : public VectorHotspot {
  public:
    VectorAnnotationHotspot(const RECT& rect, uint16_t id, std::span<const POINT> points);
    const RECT& rect() const { return rect_; }
    uint16_t id() const { return id_; }

  private:
    RECT rect_;
    uint16_t id_;
};

class VectorTextFrameHotspot : public VectorHotspot {
  public:
    VectorTextFrameHotspot(const RECT& first, const RECT& second, std::span<const POINT> points);
    const RECT& first() const { return first_; }
    const RECT& second() const { return second_; }

  private:
    RECT first_;
    RECT second_;
};

}  // namespace kes
