#pragma once
// The two arrows that the connector shape builds and reads: the straight two-headed arrow and the
// curved one. Their guides stay readable after layout.

#include <cstdint>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

/// The block arrow with a head at either end.
class LeftRightArrowShape final : public PresetShape {
  public:
    LeftRightArrowShape(uint32_t id, const CurveDetail* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

    /// The ends of the two heads (x2, x3) and the edges of the shaft (y1, y2), as of the last layout.
    struct Shaft {
        float x2, x3, y1, y2;
    };
    Shaft shaft() const { return {x2, x3, y1, y2}; }

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override;

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override;

    TextBox textBox(const DrawFrame& /*f*/) const override;

    float maxAdj2 = 0, a1 = 0, a2 = 0, x2 = 0, x3 = 0, dy = 0, y1 = 0, y2 = 0, dx1 = 0, x1 = 0, x4 = 0;
};

/// The arrow along an ellipse with a head at either end.
class LeftRightCircularArrowShape final : public PresetShape {
  public:
    LeftRightCircularArrowShape(uint32_t id, const CurveDetail* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

    /// Builds the arrow's outline (its first path) into p, as draw builds it.
    void buildOutline(PathBuilder& p) { buildPath(0, p, drawFrame()); }

  private:
    static constexpr float kDefaults[] = {12500.0f, 1142319.0f, 20457681.0f, 11942319.0f, 12500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override;

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override;

    TextBox textBox(const DrawFrame& /*f*/) const override;

    float a5 = 0, maxAdj1 = 0, a1 = 0, enAng = 0, stAng = 0, th = 0, thh = 0, th2 = 0, rw1 = 0, rh1 = 0,
          rw2 = 0, rh2 = 0, rw3 = 0, rh3 = 0, wtH = 0, htH = 0, dxH = 0, dyH = 0, xH = 0, yH = 0, rI = 0,
          u1 = 0, u2 = 0, u3 = 0, u4 = 0, u5 = 0, u6 = 0, u7 = 0, u8 = 0, u9 = 0, u10 = 0, u11 = 0, u12 = 0,
          u13 = 0, u14 = 0, u15 = 0, u16 = 0, u17 = 0, u18 = 0, u19 = 0, u20 = 0, u21 = 0, maxAng = 0,
          aAng = 0, ptAng = 0, wtA = 0, htA = 0, dxA = 0, dyA = 0, xA = 0, yA = 0, dxG = 0, dyG = 0, xG = 0,
          yG = 0, dxB = 0, dyB = 0, xB = 0, yB = 0, sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0, rO = 0, x1O = 0,
          y1O = 0, x2O = 0, y2O = 0, dxO = 0, dyO = 0, dO = 0, q1 = 0, q2 = 0, DO = 0, q3 = 0, q4 = 0, q5 = 0,
          q6 = 0, q7 = 0, q8 = 0, sdelO = 0, ndyO = 0, sdyO = 0, q9 = 0, q10 = 0, q11 = 0, dxF1 = 0, q12 = 0,
          dxF2 = 0, adyO = 0, q13 = 0, q14 = 0, dyF1 = 0, q15 = 0, dyF2 = 0, q16 = 0, q17 = 0, q18 = 0,
          q19 = 0, q20 = 0, q21 = 0, q22 = 0, dxF = 0, dyF = 0, sdxF = 0, sdyF = 0, xF = 0, yF = 0, x1I = 0,
          y1I = 0, x2I = 0, y2I = 0, dxI = 0, dyI = 0, dI = 0, v1 = 0, v2 = 0, DI = 0, v3 = 0, v4 = 0, v5 = 0,
          v6 = 0, v7 = 0, v8 = 0, sdelI = 0, v9 = 0, v10 = 0, v11 = 0, dxC1 = 0, v12 = 0, dxC2 = 0, adyI = 0,
          v13 = 0, v14 = 0, dyC1 = 0, v15 = 0, dyC2 = 0, v16 = 0, v17 = 0, v18 = 0, v19 = 0, v20 = 0, v21 = 0,
          v22 = 0, dxC = 0, dyC = 0, sdxC = 0, sdyC = 0, xC = 0, yC = 0, wtI = 0, htI = 0, xI = 0, yI = 0,
          lptAng = 0, wtL = 0, htL = 0, dxL = 0, dyL = 0, xL = 0, yL = 0, dxK = 0, dyK = 0, xK = 0, yK = 0,
          dxJ = 0, dyJ = 0, xJ = 0, yJ = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0, xGp = 0, yGp = 0, xBp = 0,
          yBp = 0, en0 = 0, en1 = 0, en2 = 0, od0 = 0, od1 = 0, od2 = 0, st0 = 0, st1 = 0, st2 = 0, sw0 = 0,
          sw1 = 0, swAng = 0, ist0 = 0, ist1 = 0, istAng = 0, id0 = 0, id1 = 0, id2 = 0, ien0 = 0, ien1 = 0,
          ien2 = 0, isw1 = 0, isw2 = 0, iswAng = 0, wtE = 0, htE = 0, dxE = 0, dyE = 0, xE = 0, yE = 0,
          wtD = 0, htD = 0, dxD = 0, dyD = 0, xD = 0, yD = 0, xKp = 0, yKp = 0, xJp = 0, yJp = 0, aL = 0,
          aA = 0, aB = 0, aJ = 0, idx = 0, idy = 0, il = 0, ir = 0, it = 0, ib = 0;
};

}  // namespace smartarttovect
