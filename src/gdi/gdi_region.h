#pragma once
// A device area built from rectangles and polygons given in a layer's logical units.

#include <cstdint>
#include <span>

#include "rxcore/rxcore.h"
#include "win32/win32.h"

namespace kes {

class GdiLayer;

/// How a new area combines with an existing one. The new area is always the first source, so
/// Diff is the new area minus the existing one.
enum class CombineMode : int32_t { And = 1, Or = 2, Xor = 3, Diff = 4, Copy = 5 };

/// Polygon fill rules.
enum class PolyFillMode : int32_t { Alternate = 1, Winding = 2 };

/// A clip or fill area held in device units. An empty region holds no handle; combining anything
/// into an empty region makes it that area, whatever the mode.
class GdiRegion {
  public:
    GdiRegion() = default;
    GdiRegion(const GdiRegion&) = delete;
    GdiRegion& operator=(const GdiRegion&) = delete;
    virtual ~GdiRegion() = default;

    /// Empties the region.
    virtual void clear() = 0;
    /// Combines the other region's area into this one; an empty other region changes nothing.
    virtual void combine(const GdiRegion& other, CombineMode mode) = 0;
    /// Combines a region handle into this one; the handle stays the caller's. Null changes nothing.
    virtual void combineHandle(RXHANDLE other, CombineMode mode) = 0;
    /// Combines a rectangle, in the layer's logical units unless deviceCoords.
    virtual void setRect(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom,
                         CombineMode mode, bool deviceCoords) = 0;
    /// Combines a polygon; the fill mode is also left set on the layer's drawing handle.
    virtual void setPolygon(GdiLayer& layer, std::span<const POINT> points, PolyFillMode fillMode,
                            CombineMode mode, bool deviceCoords) = 0;
    /// Combines polygons of counts[i] points each, taken one after another from points.
    virtual void setPolyPolygon(GdiLayer& layer, std::span<const POINT> points,
                                std::span<const int32_t> counts, PolyFillMode fillMode, CombineMode mode,
                                bool deviceCoords) = 0;

    /// The region handle, null while the region is empty; it stays the region's.
    [[nodiscard]] virtual RXHANDLE getHandle() const = 0;
    [[nodiscard]] bool isEmpty() const { return getHandle() == nullptr; }
};

}  // namespace kes
