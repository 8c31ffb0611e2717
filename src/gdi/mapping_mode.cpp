/*
 * Converts points and rectangles between logical and device units, one axis at a time. The public
 * conversions all end in convertX and convertY, which hand the window and viewport values of their
 * axis to mapCoordinate; the opposite direction is the same formula with the two swapped. Rounding
 * means that a trip there and back need not return the starting value: with window extent 10 and
 * viewport extent 1, 14 becomes 1 and then 10.
 */
#include "gdi/mapping_mode.h"

#include "foundation/math/numeric.h"

namespace kes {
namespace {

/// ((value - fromOrg) * toExt + fromExt / 2) / fromExt + toOrg, where the half is an arithmetic
/// shift, so that negative extents round as the device does.
int32_t mapCoordinate(int32_t value, int32_t fromOrg, int32_t fromExt, int32_t toOrg, int32_t toExt) {
    const int64_t divisor = fromExt == 0 ? 1 : fromExt;
    // The shift rounds down where a division would round towards zero: an extent of -3 gives -2,
    // not -1.
    const int64_t scaled = (int64_t{value} - fromOrg) * toExt + (divisor >> 1);
    // The target origin is already in target units, so it is added after the scaling and before
    // the clamp.
    return saturateToInt32(scaled / divisor + toOrg);
}

}  // namespace

int32_t MappingMode::convertX(int32_t value, Direction direction) const {
    return direction == Direction::ToDevice
               ? mapCoordinate(value, windowOrg_.x, windowExt_.x, viewportOrg_.x, viewportExt_.x)
               : mapCoordinate(value, viewportOrg_.x, viewportExt_.x, windowOrg_.x, windowExt_.x);
}

int32_t MappingMode::convertY(int32_t value, Direction direction) const {
    return direction == Direction::ToDevice
               ? mapCoordinate(value, windowOrg_.y, windowExt_.y, viewportOrg_.y, viewportExt_.y)
               : mapCoordinate(value, viewportOrg_.y, viewportExt_.y, windowOrg_.y, windowExt_.y);
}

// Source and target may be the same points, as in the in-place overloads, because each point is
// read before its slot is written.
void MappingMode::convertPoints(std::span<const POINT> source, std::span<POINT> target,
                                Direction direction) const {
    for (size_t i = 0; i < source.size(); ++i) {
        const POINT point = source[i];
        target[i] = {convertX(point.x, direction), convertY(point.y, direction)};
    }
}

// The corners are not reordered: an axis whose extents differ in sign comes out with its edges
// swapped, such as a top greater than the bottom.
void MappingMode::convertRect(const RECT& source, RECT& target, Direction direction) const {
    const RECT rect = source;
    target = {convertX(rect.left, direction), convertY(rect.top, direction), convertX(rect.right, direction),
              convertY(rect.bottom, direction)};
}

void MappingMode::logicalToDevice(int32_t& x, int32_t& y) const {
    const int32_t deviceX = convertX(x, Direction::ToDevice);
    y = convertY(y, Direction::ToDevice);
    x = deviceX;
}

void MappingMode::deviceToLogical(int32_t& x, int32_t& y) const {
    const int32_t logicalX = convertX(x, Direction::ToLogical);
    y = convertY(y, Direction::ToLogical);
    x = logicalX;
}

void MappingMode::logicalToDevicePoints(std::span<POINT> points) const {
    convertPoints(points, points, Direction::ToDevice);
}

void MappingMode::deviceToLogicalPoints(std::span<POINT> points) const {
    convertPoints(points, points, Direction::ToLogical);
}

void MappingMode::logicalToDevicePoints(std::span<const POINT> source, std::span<POINT> target) const {
    convertPoints(source, target, Direction::ToDevice);
}

void MappingMode::deviceToLogicalPoints(std::span<const POINT> source, std::span<POINT> target) const {
    convertPoints(source, target, Direction::ToLogical);
}

void MappingMode::logicalToDevice(const RECT& source, RECT& target) const {
    convertRect(source, target, Direction::ToDevice);
}

void MappingMode::deviceToLogical(const RECT& source, RECT& target) const {
    convertRect(source, target, Direction::ToLogical);
}

void MappingMode::logicalToDevice(RECT& rect) const { convertRect(rect, rect, Direction::ToDevice); }

void MappingMode::deviceToLogical(RECT& rect) const { convertRect(rect, rect, Direction::ToLogical); }

// Compares stored values, not their effect: extents of 1 to 1 and 2 to 2 scale alike but are
// unequal.
bool MappingMode::operator==(const MappingMode& other) const {
    const auto same = [](POINT a, POINT b) { return a.x == b.x && a.y == b.y; };
    return mode_ == other.mode_ && same(windowOrg_, other.windowOrg_) && same(windowExt_, other.windowExt_) &&
           same(viewportOrg_, other.viewportOrg_) && same(viewportExt_, other.viewportExt_);
}

}  // namespace kes
