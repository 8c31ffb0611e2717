// Hotspots, text frames and the measure of a transform for text, in the vector-to-simple adapter.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/math/angles.h"
#include "foundation/math/circles.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "interfaces/ks_chunker_info.h"
#include "vector/ks_simple_vect.h"
#include "vector/simplify/vect_to_simple_adapter.h"
#include "vector/transform/transform_stack.h"

namespace vecttosimple {

using kes::TransformedObject;
using kes::TransformStack;

namespace {

// Offsets in the text frame record.
constexpr size_t kFrameX = 8;
constexpr size_t kFrameY = 12;
constexpr size_t kFrameWidth = 76;
constexpr size_t kFrameHeight = 80;
// Offsets in the text attribute record: its flags, and two sizes that flag 0x800 says are in
// drawing units.
constexpr size_t kAttributeFlags = 4;
constexpr uint32_t kAttributeSizesInUnits = 0x800;
constexpr size_t kFirstSizeHeight = 20;
constexpr size_t kFirstSizeWidth = 24;
constexpr size_t kSecondSizeHeight = 44;
constexpr size_t kSecondSizeWidth = 48;

// Copies the bytes instead of casting the pointer, so the field needs no particular alignment. The
// offset is not checked: offset plus the size of T must stay within N.
template <typename T, size_t N>
T readAt(const std::array<std::byte, N>& record, size_t offset) {
    T value;
    std::memcpy(&value, record.data() + offset, sizeof value);
    return value;
}

template <size_t N>
void writeAt(std::array<std::byte, N>& record, size_t offset, int32_t value) {
    std::memcpy(record.data() + offset, &value, sizeof value);
}

// The box of the four corners of (x, y) to (x + w, y + h) after mapping.
kes::Rect mappedBox(const TransformStack& xf, int32_t x, int32_t y, int32_t w, int32_t h) {
    // Saturating keeps a far edge beyond the 32-bit range at the limit instead of overflowing.
    const int32_t x2 = kes::addSaturated(x, w);
    const int32_t y2 = kes::addSaturated(y, h);
    // All four corners are needed, because a rotation can put any of them on the edge of the box.
    // Turned by 45 degrees, a square from (0,0) to (10,10) has that diagonal on a vertical line;
    // the other two corners give the box its width of about 14.
    std::array<POINT, 4> corners{POINT{x, y}, POINT{x2, y}, POINT{x2, y2}, POINT{x, y2}};
    xf.apply(corners, corners);
    return kes::Rect::bounding(corners);
}

}  // namespace

// Hotspots: never collected.

std::span<const POINT> VectToSimpleAdapter::hotspotPoints(std::span<const POINT> points,
                                                          const TransformedObject* xf) {
    // With a transform the result is a view of scratch memory, valid only until that buffer is
    // used again, so callers pass it on at once. Without one it is the caller's own span.
    if (const TransformStack* stack = transforming(xf)) return mapIntoScratch(points, *stack);
    return points;
}

void VectToSimpleAdapter::tooltipHotspot(std::span<const POINT> points, std::u16string_view text,
                                         const TransformedObject* xf) {
    const std::span<const POINT> mapped = hotspotPoints(points, xf);
    sink().addTooltipHotspot(mapped, text);
}

void VectToSimpleAdapter::tooltipHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                             std::u16string_view text, const TransformedObject* xf) {
    // The rectangle is passed on as a four-point polygon, so a rotation turns the hotspot itself
    // and does not widen it to an upright box.
    const std::array<POINT, 4> corners = rectCorners(x1, y1, x2, y2);
    tooltipHotspot(corners, text, xf);
}

void VectToSimpleAdapter::borderHotspot(std::span<const POINT> points, const kes::Pen* pen,
                                        const TransformedObject* xf) {
    const std::span<const POINT> mapped = hotspotPoints(points, xf);
    sink().addBorderHotspot(mapped, pen);
}

void VectToSimpleAdapter::borderHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                            const kes::Pen* pen, const TransformedObject* xf) {
    const std::array<POINT, 4> corners = rectCorners(x1, y1, x2, y2);
    borderHotspot(corners, pen, xf);
}

void VectToSimpleAdapter::markerHotspot(std::span<const POINT> points, int32_t x, int32_t y,
                                        uint32_t markerKind, uint32_t colour, const TransformedObject* xf) {
    const std::span<const POINT> mapped = hotspotPoints(points, xf);
    // The marker's own position is not one of the outline points, so it is mapped separately with
    // the same transform.
    if (const TransformStack* stack = transforming(xf)) stack->apply(x, y);
    sink().addMarkerHotspot(mapped, x, y, markerKind, colour);
}

void VectToSimpleAdapter::markerHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x,
                                            int32_t y, uint32_t markerKind, uint32_t colour,
                                            const TransformedObject* xf) {
    const std::array<POINT, 4> corners = rectCorners(x1, y1, x2, y2);
    markerHotspot(corners, x, y, markerKind, colour, xf);
}

// Text frames.

void VectToSimpleAdapter::textFrame(const void* frameRecord, const void* attributeRecord, uint32_t itemId,
                                    const TransformedObject* xf) {
    // The sink receives copies, adjusted to the transform; the caller's records never change.
    if (frameRecord != nullptr) std::memcpy(frameCopy_.data(), frameRecord, kTextFrameSize);
    // For a null record the copy buffer still holds the bytes of an earlier call. That is why the
    // steps below test the caller's pointers and not the buffers.
    if (attributeRecord != nullptr) std::memcpy(attributeCopy_.data(), attributeRecord, kTextAttributeSize);
    const TransformStack* stack = transforming(xf);
    if (stack != nullptr && frameRecord != nullptr) {
        const int32_t xd = chunkerInfo_ != nullptr ? chunkerInfo_->getXDirection() : 1;
        const int32_t yd = chunkerInfo_ != nullptr ? chunkerInfo_->getYDirection() : 1;
        // The stored sizes are multiplied by the axis directions to find the far corner: with a y
        // direction of -1, a frame at y 100 with height 20 spans 80 to 100 before mapping. The
        // product saturates because the smallest 32-bit value has no positive counterpart.
        const int32_t width = kes::multiplySaturated(readAt<int32_t>(frameCopy_, kFrameWidth), xd);
        const int32_t height = kes::multiplySaturated(readAt<int32_t>(frameCopy_, kFrameHeight), yd);
        const kes::Rect box = mappedBox(*stack, readAt<int32_t>(frameCopy_, kFrameX),
                                        readAt<int32_t>(frameCopy_, kFrameY), width, height);
        // The mapped box replaces position and size together, so the frame stays upright: under a
        // rotation it is the box around the turned frame.
        writeAt(frameCopy_, kFrameX, box.left);
        writeAt(frameCopy_, kFrameY, box.top);
        writeAt(frameCopy_, kFrameWidth, box.width());
        writeAt(frameCopy_, kFrameHeight, box.height());
    }
    // Sizes without the flag are not in drawing units, so the transform must leave them as they
    // are.
    if (stack != nullptr && attributeRecord != nullptr &&
        (readAt<uint32_t>(attributeCopy_, kAttributeFlags) & kAttributeSizesInUnits) != 0) {
        for (const auto& [widthAt, heightAt] :
             {std::pair{kFirstSizeWidth, kFirstSizeHeight}, std::pair{kSecondSizeWidth, kSecondSizeHeight}}) {
            // Each size is mapped as a box at the origin and only its extent is kept, so a
            // translation drops out. A quarter turn swaps the two: 30 by 10 becomes 10 by 30.
            const kes::Rect size = mappedBox(*stack, 0, 0, readAt<int32_t>(attributeCopy_, widthAt),
                                             readAt<int32_t>(attributeCopy_, heightAt));
            writeAt(attributeCopy_, widthAt, size.width());
            writeAt(attributeCopy_, heightAt, size.height());
        }
    }
    sink().drawTextFrame(frameRecord != nullptr ? frameCopy_.data() : nullptr,
                         attributeRecord != nullptr ? attributeCopy_.data() : nullptr, itemId);
}

// The measure of a transform for text labels.

bool VectToSimpleAdapter::getTransformScale(const TransformedObject* xf, float& scaleX, float& scaleY,
                                            float& ratio, float& angle) {
    const TransformStack* stack = transforming(xf);
    // When this returns false, here or at the finite check below, none of the output arguments has
    // been written.
    if (stack == nullptr) return false;
    // The unit vectors are 1000 long, so that the mapping keeps enough digits.
    constexpr double kUnit = 1000.0;
    // The mapped origin is the base for both distances and for the angle, which removes the
    // translation. Doubling along x sends the first unit vector to a point 2000 away, so scaleX
    // becomes 2.
    double ox = 0.0;
    double oy = 0.0;
    stack->apply(ox, oy);
    double xx = kUnit;
    double xy = 0.0;
    stack->apply(xx, xy);
    double yx = 0.0;
    double yy = kUnit;
    stack->apply(yx, yy);
    const float sx = static_cast<float>(kes::pointDistanceDouble(ox, oy, xx, xy) / kUnit);
    const float sy = static_cast<float>(kes::pointDistanceDouble(ox, oy, yx, yy) / kUnit);
    // This check also protects the loop below: two infinite scales would stay infinite however
    // often they are halved, and it would not end.
    if (!std::isfinite(sx) || !std::isfinite(sy)) return false;

    // The ratio goes to the label as a 16-bit fraction: both scales are halved until they fit.
    constexpr float kLargest = 32767.0f;
    float a = sx;
    float b = sy;
    // Halving both keeps their ratio: 100000 and 50000 become 25000 and 12500 after two rounds.
    // The loop also stops once b is below 1, even if a is still too large.
    while ((a > kLargest || b > kLargest) && b >= 1.0f) {
        a /= 2.0f;
        b /= 2.0f;
    }
    // The scales are too far apart for halving, so the ratio is capped at about 32767 to 1. For
    // example, 1000000 and 1 leave the loop as 500000 and 0.5 and end up here.
    if (a > kLargest) {
        a = kLargest;
        b = 1.0f;
    }
    angle = kes::angleOfDouble(ox, oy, xx, xy);
    scaleX = sx;
    scaleY = sy;
    // The added halves keep the divisor above zero when the y scale is 0. They also draw small
    // ratios towards 1: scales 2 and 1 give 2.5 / 1.5, about 1.67, while 25000 and 12500 give
    // almost exactly 2.
    ratio = std::fabs((a + 0.5f) / (b + 0.5f));
    return true;
}

}  // namespace vecttosimple
