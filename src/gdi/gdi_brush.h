#pragma once
// The device side of a brush: an object that fills shapes on a layer.

#include <cstdint>
#include <span>

#include "win32/win32.h"

namespace kes {

class GdiLayer;
class VArc;

/// Fills shapes given in the layer's logical units. A layer makes one for each brush it draws
/// with and keeps it on the brush. The fills draw no outline: the layer has its null pen selected
/// while a brush fills.
class GdiBrush {
  public:
    GdiBrush() = default;
    GdiBrush(const GdiBrush&) = delete;
    GdiBrush& operator=(const GdiBrush&) = delete;
    virtual ~GdiBrush() = default;

    /// The mask mode the object was made for; a layer in the other mode makes a new one.
    [[nodiscard]] virtual bool isMaskMode() const = 0;
    virtual void fillRect(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    /// cornerW and cornerH are the corner radii.
    virtual void fillRoundRect(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom,
                               int32_t cornerW, int32_t cornerH) = 0;
    virtual void fillPie(GdiLayer& layer, const VArc& arc) = 0;
    virtual void fillChord(GdiLayer& layer, const VArc& arc) = 0;
    virtual void fillEllipse(GdiLayer& layer, int32_t cx, int32_t cy, int32_t rx, int32_t ry) = 0;
    virtual void fillPolygon(GdiLayer& layer, std::span<const POINT> points) = 0;
    /// Polygons of counts[i] points each, taken one after another from points.
    virtual void fillPolyPolygon(GdiLayer& layer, std::span<const POINT> points,
                                 std::span<const int32_t> counts) = 0;
};

}  // namespace kes
