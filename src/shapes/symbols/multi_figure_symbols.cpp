/*
 * Builds three preset figures whose outlines need several contours or paths: a barred ring, a face
 * and a sun. Each class turns its adjust value and the frame into guides in computeGuides;
 * buildPath and textBox only read them, so computeGuides has to run first, as the guides start at
 * zero. Lengths scale by fractions of 100000 or about 21600, and angles count 60000ths of a
 * degree, so 5400000 is a quarter turn. The function at the end lists the classes by numeric id.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class NoSmokingShape final : public PresetShape {
  public:
    NoSmokingShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {18750.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // The upper pin limits dr to half of f.ss, so the inner radii can shrink to zero but not
        // below. In a 100 by 100 frame the default 18750 gives dr = 18.75 and inner radii of
        // 31.25.
        a = pin(0.0f, adj(0), 50000.0f);
        dr = f.ss * a / 100000.0f;
        iwd2 = f.wd2 - dr;
        ihd2 = f.hd2 - dr;
        // The bar follows the frame's diagonal. n is the inner ellipse's radius in that direction,
        // from the polar form a * b / sqrt((b cos)^2 + (a sin)^2), since the radius varies with
        // the angle when the frame is not square.
        ang = at2(f.w, f.h);
        ct = cosA(ihd2, ang);
        st = sinA(iwd2, ang);
        m = mod(ct, st, 0.0f);
        n = iwd2 * ihd2 / m;
        drd2 = dr / 2.0f;
        // Half the bar's thickness, seen from the centre, takes dang off both ends of each
        // opening. At 100 by 100, atan(9.375 / 31.25) is about 16.7 degrees, so an opening sweeps
        // 180 - 33.4 = 146.6 degrees.
        dang = at2(n, drd2);
        twoDang = dang * 2.0f;
        swAng = (-10800000.0f) + twoDang;
        t3 = at2(f.w, f.h);
        stAng1 = t3 - dang;
        stAng2 = stAng1 - cd2;
        // The radius is worked out again at stAng1 because moveTo must land where the arc with
        // that start angle begins. The second opening starts at the mirror point through the
        // centre.
        ct1 = cosA(ihd2, stAng1);
        st1 = sinA(iwd2, stAng1);
        m1 = mod(ct1, st1, 0.0f);
        n1 = iwd2 * ihd2 / m1;
        dx1 = cosA(n1, stAng1);
        dy1 = sinA(n1, stAng1);
        x1 = f.hc + dx1;
        y1 = f.vc + dy1;
        x2 = f.hc - dx1;
        y2 = f.vc - dy1;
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
        p.arcTo(f.wd2, f.hd2, 16200000, 5400000);
        p.arcTo(f.wd2, f.hd2, 0, 5400000);
        p.arcTo(f.wd2, f.hd2, 5400000, 5400000);
        p.close();
        // Both openings sweep against the outer ellipse, so they count as holes under a nonzero as
        // well as an even-odd fill rule.
        p.moveTo(x1, y1);
        p.arcTo(iwd2, ihd2, stAng1, swAng);
        p.close();
        p.moveTo(x2, y2);
        p.arcTo(iwd2, ihd2, stAng2, swAng);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float a = 0, dr = 0, iwd2 = 0, ihd2 = 0, ang = 0, ct = 0, st = 0, m = 0, n = 0, drd2 = 0, dang = 0,
          twoDang = 0, swAng = 0, t3 = 0, stAng1 = 0, stAng2 = 0, ct1 = 0, st1 = 0, m1 = 0, n1 = 0, dx1 = 0,
          dy1 = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, idx = 0, idy = 0, il = 0, ir = 0, it = 0, ib = 0;
};

class SmileyFaceShape final : public PresetShape {
  public:
    SmileyFaceShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {4653.0f};
    // Entries pair by index with the cases of buildPath, so both must change together. The face is
    // listed twice, first filled and last with no fill.
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::DarkenLess, true, 0, 0},
                                          {PathFillMode::None, true, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // The sign of a bends the mouth: positive smiles, negative frowns, and zero gives a
        // straight line because y2, y3 and y5 coincide.
        a = pin((-4653.0f), adj(0), 4653.0f);
        x1 = f.w * 4969.0f / 21699.0f;
        x2 = f.w * 6215.0f / 21600.0f;
        x3 = f.w * 13135.0f / 21600.0f;
        x4 = f.w * 16640.0f / 21600.0f;
        y1 = f.h * 7570.0f / 21600.0f;
        y3 = f.h * 16515.0f / 21600.0f;
        dy2 = f.h * a / 100000.0f;
        y2 = y3 - dy2;
        y4 = y3 + dy2;
        // A quadratic curve passes halfway between its ends and its control point, so the control
        // sits at y3 + 3 * dy2. At height 100 and a = 4653 the ends are at 71.81 and the control
        // at 90.42, and the middle reaches 81.11, which is y4.
        dy3 = f.h * a / 50000.0f;
        y5 = y4 + dy3;
        idx = cosA(f.wd2, 2700000);
        idy = sinA(f.hd2, 2700000);
        il = f.hc - idx;
        ir = f.hc + idx;
        it = f.vc - idy;
        ib = f.vc + idy;
        wR = f.w * 1125.0f / 21600.0f;
        hR = f.h * 1125.0f / 21600.0f;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                figure0(p, f);
                break;
            case 1:
                // The arc starts at 180 degrees, so x2 and x3 are the eyes' left edges and the
                // centres lie wR further right.
                p.moveTo(x2, y1);
                p.arcTo(wR, hR, 10800000, 21600000);
                p.moveTo(x3, y1);
                p.arcTo(wR, hR, 10800000, 21600000);
                break;
            case 2:
                p.moveTo(x1, y2);
                p.quadBezTo(f.hc, y5, x4, y2);
                break;
            case 3:
                figure0(p, f);
                break;
            default:
                break;
        }
    }

    void figure0(PathBuilder& p, const DrawFrame& f) const {
        p.moveTo(f.l, f.vc);
        p.arcTo(f.wd2, f.hd2, 10800000, 21600000);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float a = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0, y1 = 0, y3 = 0, dy2 = 0, y2 = 0, y4 = 0, dy3 = 0, y5 = 0,
          idx = 0, idy = 0, il = 0, ir = 0, it = 0, ib = 0, wR = 0, hR = 0;
};

class SunShape final : public PresetShape {
  public:
    SunShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // At 12500 the disc ends at 87500, just short of the ray bases near 88484. At 46875 its
        // radius is still 3125 and half a ray's base about 897; both would be zero at 50000.
        a = pin(12500.0f, adj(0), 46875.0f);
        g0 = 50000.0f - a;
        g1 = g0 * 30274.0f / 32768.0f;
        g2 = g0 * 12540.0f / 32768.0f;
        g3 = g1 + 50000.0f;
        g4 = g2 + 50000.0f;
        g5 = 50000.0f - g1;
        g6 = 50000.0f - g2;
        g7 = g0 * 23170.0f / 32768.0f;
        g8 = 50000.0f + g7;
        g9 = 50000.0f - g7;
        // Ray bases move inward as the disc shrinks. With a = 25000, g10 is about 20177 and g14
        // about 42825, so the right ray's base stands at 79823 and spans 42825 to 57175, clear of
        // the disc's edge at 75000.
        g10 = g5 * 3.0f / 4.0f;
        g11 = g6 * 3.0f / 4.0f;
        g12 = g10 + 3662.0f;
        g13 = g11 + 3662.0f;
        g14 = g11 + 12500.0f;
        g15 = 100000.0f - g10;
        g16 = 100000.0f - g12;
        g17 = 100000.0f - g13;
        g18 = 100000.0f - g14;
        // The diagonal tips lie at 45 degrees on the ellipse that fills the frame: 18436 is 10800
        // + 7636, and 7636 / 10800 is about 0.707.
        ox1 = f.w * 18436.0f / 21600.0f;
        oy1 = f.h * 3163.0f / 21600.0f;
        ox2 = f.w * 3163.0f / 21600.0f;
        oy2 = f.h * 18436.0f / 21600.0f;
        x8 = f.w * g8 / 100000.0f;
        x9 = f.w * g9 / 100000.0f;
        x10 = f.w * g10 / 100000.0f;
        x12 = f.w * g12 / 100000.0f;
        x13 = f.w * g13 / 100000.0f;
        x14 = f.w * g14 / 100000.0f;
        x15 = f.w * g15 / 100000.0f;
        x16 = f.w * g16 / 100000.0f;
        x17 = f.w * g17 / 100000.0f;
        x18 = f.w * g18 / 100000.0f;
        x19 = f.w * a / 100000.0f;
        wR = f.w * g0 / 100000.0f;
        hR = f.h * g0 / 100000.0f;
        y8 = f.h * g8 / 100000.0f;
        y9 = f.h * g9 / 100000.0f;
        y10 = f.h * g10 / 100000.0f;
        y12 = f.h * g12 / 100000.0f;
        y13 = f.h * g13 / 100000.0f;
        y14 = f.h * g14 / 100000.0f;
        y15 = f.h * g15 / 100000.0f;
        y16 = f.h * g16 / 100000.0f;
        y17 = f.h * g17 / 100000.0f;
        y18 = f.h * g18 / 100000.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.r, f.vc);
        p.lnTo(x15, y18);
        p.lnTo(x15, y14);
        p.close();
        p.moveTo(ox1, oy1);
        p.lnTo(x16, y13);
        p.lnTo(x17, y12);
        p.close();
        p.moveTo(f.hc, f.t);
        p.lnTo(x18, y10);
        p.lnTo(x14, y10);
        p.close();
        p.moveTo(ox2, oy1);
        p.lnTo(x13, y12);
        p.lnTo(x12, y13);
        p.close();
        p.moveTo(f.l, f.vc);
        p.lnTo(x10, y14);
        p.lnTo(x10, y18);
        p.close();
        p.moveTo(ox2, oy2);
        p.lnTo(x12, y17);
        p.lnTo(x13, y16);
        p.close();
        p.moveTo(f.hc, f.b);
        p.lnTo(x14, y15);
        p.lnTo(x18, y15);
        p.close();
        p.moveTo(ox1, oy2);
        p.lnTo(x17, y16);
        p.lnTo(x16, y17);
        p.close();
        p.moveTo(x19, f.vc);
        p.arcTo(wR, hR, 10800000, 21600000);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x9, y9, x8, y8}; }

    float a = 0, g0 = 0, g1 = 0, g2 = 0, g3 = 0, g4 = 0, g5 = 0, g6 = 0, g7 = 0, g8 = 0, g9 = 0, g10 = 0,
          g11 = 0, g12 = 0, g13 = 0, g14 = 0, g15 = 0, g16 = 0, g17 = 0, g18 = 0, ox1 = 0, oy1 = 0, ox2 = 0,
          oy2 = 0, x8 = 0, x9 = 0, x10 = 0, x12 = 0, x13 = 0, x14 = 0, x15 = 0, x16 = 0, x17 = 0, x18 = 0,
          x19 = 0, wR = 0, hR = 0, y8 = 0, y9 = 0, y10 = 0, y12 = 0, y13 = 0, y14 = 0, y15 = 0, y16 = 0,
          y17 = 0, y18 = 0;
};

}  // namespace

std::span<const ShapeMaker> multiFigureSymbolShapes() {
    // Static storage keeps the returned span valid after the call.
    static constexpr ShapeMaker kMakers[] = {
        {911, &makeShape<NoSmokingShape>},
        {952, &makeShape<SmileyFaceShape>},
        {955, &makeShape<SunShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
