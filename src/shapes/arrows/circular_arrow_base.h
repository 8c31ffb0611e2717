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
          rw2 = 0, rh2 = 0, rw3 = 0, rh3 = 0, wtH = 0, htH = 0, dxH = 0, dyH = 0, xH = 0, yH = 0, rI = 0,
          u1 = 0, u2 = 0, u3 = 0, u4 = 0, u5 = 0, u6 = 0, u7 = 0, u8 = 0, u9 = 0, u10 = 0, u11 = 0, u12 = 0,
          u13 = 0, u14 = 0, u15 = 0, u16 = 0, u17 = 0, u18 = 0, u19 = 0, u20 = 0, u21 = 0, dxG = 0, dyG = 0,
          xG = 0, yG = 0, dxB = 0, dyB = 0, xB = 0, yB = 0, sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0, rO = 0,
          x1O = 0, y1O = 0, x2O = 0, y2O = 0, dxO = 0, dyO = 0, dO = 0, q1 = 0, q2 = 0, DO = 0, q3 = 0,
          q4 = 0, q5 = 0, q6 = 0, q7 = 0, q8 = 0, sdelO = 0, ndyO = 0, sdyO = 0, q9 = 0, q10 = 0, q11 = 0,
          dxF1 = 0, q12 = 0, dxF2 = 0, adyO = 0, q13 = 0, q14 = 0, dyF1 = 0, q15 = 0, dyF2 = 0, q16 = 0,
          q17 = 0, q18 = 0, q19 = 0, q20 = 0, q21 = 0, q22 = 0, dxF = 0, dyF = 0, sdxF = 0, sdyF = 0, xF = 0,
          yF = 0, x1I = 0, y1I = 0, x2I = 0, y2I = 0, dxI = 0, dyI = 0, dI = 0, v1 = 0, v2 = 0, DI = 0,
          v3 = 0, v4 = 0, v5 = 0, v6 = 0, v7 = 0, v8 = 0, sdelI = 0, v9 = 0, v10 = 0, v11 = 0, dxC1 = 0,
          v12 = 0, dxC2 = 0, adyI = 0, v13 = 0, v14 = 0, dyC1 = 0, v15 = 0, dyC2 = 0, v16 = 0, v17 = 0,
          v18 = 0, v19 = 0, v20 = 0, v21 = 0, v22 = 0, dxC = 0, dyC = 0, sdxC = 0, sdyC = 0, xC = 0, yC = 0;
};

}  // namespace smartarttovect
