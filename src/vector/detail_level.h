#pragma once
// The drawing quality that every flattening stage shares.

#include <array>
#include <cstdint>

namespace kes {

/// Turns one quality number (0 to 100: 100 normally, 25 in draft mode) into the segment counts
/// with which curves are flattened and a few quality switches. Every stage that takes the
/// detail-level property embeds one and sets it from the property.
struct DetailLevel {
    explicit DetailLevel(int32_t value = 100) { setLevel(value); }

    /// Clamps the value into 0..100; each count runs linearly from its minimum at 25 and below
    /// to its maximum at 100, truncated.
    void setLevel(int32_t value);
    /// A stage's property: the detail-level property sets the level from the value it points to;
    /// another property, or one without a value, leaves the level alone.
    void takeProperty(uint32_t id, uint64_t value);

    int32_t level = 100;
    /// Segments of a full turn for arcs, pies, chords, circles and ellipses: 8..360.
    int32_t arcSegments = 360;
    /// Segments of one Bezier curve: 3..16.
    int32_t bezierSegments = 16;
    /// The chart converter's step count: 8..60.
    int32_t stepCount = 60;
    /// 1..256.
    int32_t fineStepCount = 256;
    /// The first three are on from level 15, the fourth from 10, the fifth from 25, the sixth
    /// from 20.
    std::array<bool, 6> flags{true, true, true, true, true, true};
};

}  // namespace kes
