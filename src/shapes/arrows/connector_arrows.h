#pragma once
// The two arrows that the connector shape builds and reads: the straight two-headed arrow and the
// curved one. Their guides stay readable after layout.

#include <cstdint>

#include "shapes/arrows/circular_arrow_base.h"
#include "shapes/base/preset_shape.h"

namespace smartarttovect {

/// The block arrow with a head at either end.
class LeftRightArrowShape final : public PresetShape {
  public:
    LeftRightArrowShape(uint32_t id, const kes::DetailLevel* detail)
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
class LeftRightCircularArrowShape final : public CircularArrowBase {
  public:
    LeftRightCircularArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : CircularArrowBase(id, detail, kDefaults, kPaths) {}

    /// Builds the arrow's outline (its first path) into p, as draw builds it.
    void buildOutline(PathBuilder& p) { buildPath(0, p, drawFrame()); }

  private:
    static constexpr float kDefaults[] = {12500.0f, 1142319.0f, 20457681.0f, 11942319.0f, 12500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override;

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override;

    TextBox textBox(const DrawFrame& /*f*/) const override;

    float maxAng = 0, aAng = 0, xA = 0, yA = 0, xI = 0, yI = 0, lptAng = 0, xL = 0, yL = 0, dxK = 0, dyK = 0,
          xK = 0, yK = 0, dxJ = 0, dyJ = 0, xJ = 0, yJ = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0, xGp = 0,
          yGp = 0, xBp = 0, yBp = 0, en0 = 0, en1 = 0, en2 = 0, od0 = 0, od1 = 0, od2 = 0, st0 = 0, st1 = 0,
          st2 = 0, sw0 = 0, sw1 = 0, swAng = 0, ist0 = 0, ist1 = 0, istAng = 0, id0 = 0, id1 = 0, id2 = 0,
          ien0 = 0, ien1 = 0, ien2 = 0, isw1 = 0, isw2 = 0, iswAng = 0, xE = 0, yE = 0, xD = 0, yD = 0,
          xKp = 0, yKp = 0, xJp = 0, yJp = 0, aL = 0, aA = 0, aB = 0, aJ = 0, idx = 0, idy = 0, il = 0,
          ir = 0, it = 0, ib = 0;
};

}  // namespace smartarttovect
