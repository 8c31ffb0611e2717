/*
 * Draws the two sector presets: a pie cut from the full ellipse by two adjustable angles, and a
 * wedge that is a fixed quarter of an ellipse. computeGuides fills the member fields that
 * buildPath and textBox read later, so it has to run before them. pieShapes hands both classes to
 * the factory with their codes.
 */
#include "shapes/shape_families.h"

#include <cmath>
#include <tuple>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class PieShape final : public PresetShape {
  public:
    PieShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {0.0f, 16200000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        stAng = pin(0.0f, adj(0), 21599999.0f);
        enAng = pin(0.0f, adj(1), 21599999.0f);
        // The sweep always goes forward. The defaults give 16200000, three quarters of a turn; a
        // start of 16200000 and an end of 5400000 give -10800000, which a full turn makes
        // 10800000.
        sw1 = enAng - stAng;
        sw2 = sw1 + 21600000.0f;
        swAng = ifPositive(sw1, sw1, sw2);
        std::tie(x1, y1) = onEllipse(f.wd2, f.hd2, stAng, f.hc, f.vc);
        std::tie(x2, y2) = onEllipse(f.wd2, f.hd2, enAng, f.hc, f.vc);
        // The box depends on the frame alone, so the text can lie over the part that the angles
        // cut away.
        idx = cosA(f.wd2, 2700000);
        idy = sinA(f.hd2, 2700000);
        il = f.hc - idx;
        ir = f.hc + idx;
        it = f.vc - idy;
        ib = f.vc + idy;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(x1, y1);
        p.arcTo(f.wd2, f.hd2, stAng, swAng);
        p.lnTo(f.hc, f.vc);
        p.close();
    }

    // The published rectangle exchanges t and r; the pie's is the box of its ellipse at 45 degrees.
    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float stAng = 0, enAng = 0, sw1 = 0, sw2 = 0, swAng = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, idx = 0, idy = 0,
          il = 0, ir = 0, it = 0, ib = 0;
};

class PieWedgeShape final : public PresetShape {
  public:
    PieWedgeShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // 13500000 is 225 degrees, so both guides are negative. A width of 100 gives g1 near -70.7
        // and puts x1 that far left of the right edge, which places the box's upper left corner on
        // the arc.
        g1 = cosA(f.w, 13500000);
        g2 = sinA(f.h, 13500000);
        x1 = f.r + g1;
        y1 = f.b + g2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.b);
        // The radii are the whole width and height, so the centre is the lower right corner and
        // the quarter ends at the upper right one.
        p.arcTo(f.w, f.h, 10800000, 5400000);
        p.lnTo(f.r, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {x1, y1, f.r, f.b}; }

    float g1 = 0, g2 = 0, x1 = 0, y1 = 0;
};

}  // namespace

std::span<const ShapeMaker> pieShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {948, &makeShape<PieShape>},
        {1006, &makeShape<PieWedgeShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
