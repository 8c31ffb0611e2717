#pragma once
// Placement arithmetic of the radar, bubble and stock kinds, apart from the plot that supplies
// their offsets.

#include <cstdint>
#include <optional>

#include "chart/coordinates.h"
#include "chart/plot/no_position.h"
#include "win32/win32.h"

namespace kes {
class Marker;
}  // namespace kes

namespace charttovect {

/// Point i of a radar series at distance r from the centre: point 0 straight above, the rest
/// following clockwise on the screen, step radians apart. A distance without position puts the
/// point at the centre.
POINT radarPoint(int32_t index, float step, int32_t r, int32_t cx, int32_t cy);

/// The radius of a bubble: size over the largest size (1 without a size of its own) scales the
/// largest radius, or its square when sizes are areas. None for a negative or unusable size: such
/// a bubble is not drawn.
std::optional<int32_t> bubbleRadius(std::optional<double> size, double maxSize, int32_t maxRadius,
                                    bool sizeIsArea);

/// Whether the marker draws anything: kinds 0 and 1 stand for no marker.
bool showsMarker(const kes::Marker& marker);

/// How a candle body between the open (262) and close (263) offsets is filled.
enum class CandleFill { None, Black, White };
CandleFill candleFill(int32_t openY, int32_t closeY);

}  // namespace charttovect
