#pragma once
// The guides that the three circular arrows share, in two blocks; each arrow computes its own
// guides around them.

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

class CircularArrowBase : public PresetShape {
  protected:
    using PresetShape::PresetShape;

    /// The pinned thickness and angles, the radii of the ring's three ellipses, the base point of
    /// the head and the largest sweep.
    void headGuides(const LayoutFrame& f);
    /// The corners of the head and where the arrow's outer and inner edges cross the ellipses.
    void ringGuides(const LayoutFrame& f);

    /// Where the head points; each arrow computes it between the two blocks.
    float ptAng = 0;
    float a5 = 0, maxAdj1 = 0, a1 = 0, enAng = 0, stAng = 0, th = 0, thh = 0, th2 = 0, rw1 = 0, rh1 = 0,
          rw2 = 0, rh2 = 0, rw3 = 0, rh3 = 0, dxH = 0, dyH = 0, xH = 0, yH = 0, rI = 0, u1 = 0, u2 = 0,
          u3 = 0, u4 = 0, u5 = 0, u6 = 0, u7 = 0, u8 = 0, u9 = 0, u10 = 0, u11 = 0, u12 = 0, u13 = 0, u14 = 0,
          u15 = 0, u16 = 0, u17 = 0, u18 = 0, u19 = 0, u20 = 0, u21 = 0, xG = 0, yG = 0, xB = 0, yB = 0,
          sdxF = 0, sdyF = 0, xF = 0, yF = 0, sdxC = 0, sdyC = 0, xC = 0, yC = 0;
};

}  // namespace smartarttovect
