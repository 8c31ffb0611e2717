/*
 * Builds four preset shapes (heart, lightning bolt, moon and teardrop) from formulas scaled to the
 * frame, and pairs their makers with shape ids. In each class computeGuides turns the frame, and
 * for the moon and teardrop one adjust value, into guide fields. The guides start at 0, so it has
 * to run before textBox, which reads them, and before buildPath, except in the lightning bolt,
 * whose outline is constant.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class HeartShape final : public PresetShape {
  public:
    HeartShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // The outer control points lie outside the frame because a cubic curve is only pulled
        // towards them: with w = 96 and hc = 48, x1 is -50 and x4 is 146.
        dx1 = f.w * 49.0f / 48.0f;
        dx2 = f.w * 10.0f / 48.0f;
        x1 = f.hc - dx1;
        x2 = f.hc - dx2;
        x3 = f.hc + dx2;
        x4 = f.hc + dx1;
        y1 = f.t - f.hd3;
        il = f.w / 6.0f;
        ir = f.w * 5.0f / 6.0f;
        ib = f.h * 2.0f / 3.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.hc, f.hd4);
        p.cubicBezTo(x3, y1, x4, f.hd4, f.hc, f.b);
        // Mirrors the first curve, with its control points in reverse order because it runs from
        // the bottom point back up to the notch.
        p.cubicBezTo(x1, f.hd4, x2, y1, f.hc, f.hd4);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {il, f.hd4, ir, ib}; }

    float dx1 = 0, dx2 = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0, y1 = 0, il = 0, ir = 0, ib = 0;
};

class LightningBoltShape final : public PresetShape {
  public:
    LightningBoltShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    // The outline is given in this 21600 by 21600 grid, whereas the guides are scaled to the frame
    // for the text box: at w = 216, x4 is 87.57.
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 21600, 21600}};

    void computeGuides(const LayoutFrame& f) override {
        x1 = f.w * 5022.0f / 21600.0f;
        x3 = f.w * 8472.0f / 21600.0f;
        x4 = f.w * 8757.0f / 21600.0f;
        x5 = f.w * 10012.0f / 21600.0f;
        x8 = f.w * 12860.0f / 21600.0f;
        x9 = f.w * 13917.0f / 21600.0f;
        x11 = f.w * 16577.0f / 21600.0f;
        y1 = f.h * 3890.0f / 21600.0f;
        y2 = f.h * 6080.0f / 21600.0f;
        y4 = f.h * 7437.0f / 21600.0f;
        y6 = f.h * 9705.0f / 21600.0f;
        y7 = f.h * 12007.0f / 21600.0f;
        y10 = f.h * 14277.0f / 21600.0f;
        y11 = f.h * 14915.0f / 21600.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(8472, 0);
        p.lnTo(12860, 6080);
        p.lnTo(11050, 6797);
        p.lnTo(16577, 12007);
        p.lnTo(14767, 12877);
        p.lnTo(21600, 21600);
        p.lnTo(10012, 14915);
        p.lnTo(12222, 13987);
        p.lnTo(5022, 9705);
        p.lnTo(7602, 8382);
        p.lnTo(0, 3890);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x4, y4, x9, y10}; }

    float x1 = 0, x3 = 0, x4 = 0, x5 = 0, x8 = 0, x9 = 0, x11 = 0, y1 = 0, y2 = 0, y4 = 0, y6 = 0, y7 = 0,
          y10 = 0, y11 = 0;
};

class MoonShape final : public PresetShape {
  public:
    MoonShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // The upper limit keeps g1, a divisor below, at no less than an eighth of ss.
        a = pin(0.0f, adj(0), 87500.0f);
        g0 = f.ss * a / 100000.0f;
        g0w = g0 * f.w / f.ss;
        g1 = f.ss - g0;
        g2 = g0 * g0 / g1;
        g3 = f.ss * f.ss / g1;
        g4 = g3 * 2.0f;
        g5 = g4 - g2;
        g6 = g5 - g0;
        g6w = g6 * f.w / f.ss;
        g7 = g5 / 2.0f;
        g8 = g7 - g0;
        dy1 = g8 * f.hd2 / f.ss;
        g10h = f.vc - dy1;
        g11h = f.vc + dy1;
        // The text box starts at this inset and ends at g0w, where the inner edge reaches furthest
        // left.
        g12 = g0 * 9598.0f / 32768.0f;
        g12w = g12 * f.w / f.ss;
        g13 = f.ss - g12;
        // Solves the outer ellipse for its half height at g12, so that the left corners of the
        // text box lie on the outer arc. In a 100 by 100 frame at 50000, g12 is about 14.65 and
        // dy4 about 26.05.
        q1 = f.ss * f.ss;
        q2 = g13 * g13;
        q3 = q1 - q2;
        q4 = std::sqrt(q3);
        dy4 = q4 * f.hd2 / f.ss;
        g15h = f.vc - dy4;
        g16h = f.vc + dy4;
        g17w = g6w - g0w;
        // g18w and dy1 are the radii of the inner ellipse: 125 and 62.5 in a 100 by 100 frame at
        // 50000. Its centre lies g0w + g18w from the left edge, here 175.
        g18w = g17w / 2.0f;
        dx2p = g0w + g18w - f.w;
        // (dx2, dy2) leads from the inner centre to the top right corner, here (-75, -50); the end
        // angle uses the same dx2 with +hd2 for the bottom right corner.
        dx2 = dx2p * (-1.0f);
        dy2 = f.hd2 * (-1.0f);
        stAng1 = at2(dx2, dy2);
        enAngp1 = at2(dx2, f.hd2);
        // Taking off a full turn makes the sweep negative, so the inner arc runs back against the
        // direction of the outer one.
        enAng1 = enAngp1 - 21600000.0f;
        swAng1 = enAng1 - stAng1;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.r, f.b);
        p.arcTo(f.w, f.hd2, 5400000, 10800000);
        // Starts at the top right corner, where the outer arc ends, and returns to the starting
        // point. The angles fit only these two radii, so change them together.
        p.arcTo(g18w, dy1, stAng1, swAng1);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {g12w, g15h, g0w, g16h}; }

    float a = 0, g0 = 0, g0w = 0, g1 = 0, g2 = 0, g3 = 0, g4 = 0, g5 = 0, g6 = 0, g6w = 0, g7 = 0, g8 = 0,
          dy1 = 0, g10h = 0, g11h = 0, g12 = 0, g12w = 0, g13 = 0, q1 = 0, q2 = 0, q3 = 0, q4 = 0, dy4 = 0,
          g15h = 0, g16h = 0, g17w = 0, g18w = 0, dx2p = 0, dx2 = 0, dy2 = 0, stAng1 = 0, enAngp1 = 0,
          enAng1 = 0, swAng1 = 0;
};

class TeardropShape final : public PresetShape {
  public:
    TeardropShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {100000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // 100000 puts the tip on the top right corner of the frame, 0 on the centre, and 200000
        // twice as far out as the corner.
        a = pin(0.0f, adj(0), 200000.0f);
        r2 = std::sqrt(2.0f);
        // The factor r2 cancels the cosine and sine of 45 degrees below, leaving dx1 = wd2 * a /
        // 100000.
        tw = f.wd2 * r2;
        th = f.hd2 * r2;
        sw = tw * a / 100000.0f;
        sh = th * a / 100000.0f;
        dx1 = cosA(sw, 2700000);
        dy1 = sinA(sh, 2700000);
        x1 = f.hc + dx1;
        y1 = f.vc - dy1;
        // Control points halfway between centre and tip: in a 100 by 100 frame at 100000 the tip
        // is (100, 0), x2 is 75 and y2 is 25.
        x2 = (f.hc + x1) / 2.0f;
        y2 = (f.vc + y1) / 2.0f;
        // The text box is the rectangle inscribed in the ellipse at 45 degrees; it does not grow
        // with the tip.
        idx = cosA(f.wd2, 2700000);
        idy = sinA(f.hd2, 2700000);
        il = f.hc - idx;
        ir = f.hc + idx;
        it = f.vc - idy;
        ib = f.vc + idy;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.arcTo(f.wd2, f.hd2, 10800000, 5400000);
        // The two curves replace the top right quarter of the ellipse; the three arcs draw the
        // rest.
        p.quadBezTo(x2, f.t, x1, y1);
        p.quadBezTo(f.r, y2, f.r, f.vc);
        p.arcTo(f.wd2, f.hd2, 0, 5400000);
        p.arcTo(f.wd2, f.hd2, 5400000, 5400000);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float a = 0, r2 = 0, tw = 0, th = 0, sw = 0, sh = 0, dx1 = 0, dy1 = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0,
          idx = 0, idy = 0, il = 0, ir = 0, it = 0, ib = 0;
};

}  // namespace

std::span<const ShapeMaker> symbolShapes() {
    // Static storage keeps the returned span valid after the call.
    static constexpr ShapeMaker kMakers[] = {
        {951, &makeShape<HeartShape>},
        {864, &makeShape<LightningBoltShape>},
        {945, &makeShape<MoonShape>},
        {953, &makeShape<TeardropShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
