/*
 * Draws a flag with wavy top and bottom edges, which can also be slanted sideways. computeGuides
 * places the ends and control points of two matching cubic curves from the wave's height and the
 * slant, and buildPath joins them with straight sides.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class WaveShape final : public PresetShape {
  public:
    WaveShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {12500.0f, 0.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(0.0f, adj(0), 20000.0f);
        a2 = pin((-10000.0f), adj(1), 10000.0f);
        y1 = f.h * a1 / 100000.0f;
        // The control points lie far outside the curve: with y1 = 100 they are at -233.3 and
        // 433.3, yet the edge itself stays between about 4 and 196.
        dy2 = y1 * 10.0f / 3.0f;
        y2 = y1 - dy2;
        y3 = y1 + dy2;
        y4 = f.b - y1;
        y5 = y4 - dy2;
        y6 = y4 + dy2;
        dx1 = f.w * a2 / 100000.0f;
        of2 = f.w * a2 / 50000.0f;
        x1 = std::fabs(dx1);
        // A positive slant shortens the top edge at the right and the bottom edge at the left; a
        // negative one does the reverse. With w = 1000 and a2 = 5000, the top runs from 0 to 900
        // and the bottom from 100 to 1000.
        dx2 = ifPositive(of2, 0.0f, of2);
        x2 = f.l - dx2;
        dx5 = ifPositive(of2, of2, 0.0f);
        x5 = f.r - dx5;
        dx3 = (dx2 + x5) / 3.0f;
        x3 = x2 + dx3;
        x4 = (x3 + x5) / 2.0f;
        x6 = f.l + dx5;
        x10 = f.r + dx2;
        x7 = x6 + dx3;
        x8 = (x7 + x10) / 2.0f;
        x9 = f.r - x1;
        xAdj = f.hc + dx1;
        xAdj2 = f.hc - dx1;
        il = maxOf(x2, x6);
        ir = minOf(x5, x10);
        // Twice y1, just below the deepest point of the top edge.
        it = f.h * a1 / 50000.0f;
        ib = f.b - it;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(x2, y1);
        p.cubicBezTo(x3, y2, x4, y3, x5, y1);
        p.lnTo(x10, y4);
        p.cubicBezTo(x8, y6, x7, y5, x6, y4);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float a1 = 0, a2 = 0, y1 = 0, dy2 = 0, y2 = 0, y3 = 0, y4 = 0, y5 = 0, y6 = 0, dx1 = 0, of2 = 0, x1 = 0,
          dx2 = 0, x2 = 0, dx5 = 0, x5 = 0, dx3 = 0, x3 = 0, x4 = 0, x6 = 0, x10 = 0, x7 = 0, x8 = 0, x9 = 0,
          xAdj = 0, xAdj2 = 0, il = 0, ir = 0, it = 0, ib = 0;
};

}  // namespace

std::span<const ShapeMaker> waveShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {940, &makeShape<WaveShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
