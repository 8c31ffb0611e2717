/*
 * Draws the presets that are cut from ellipses: arc, block arc, chord, circular arrow, donut and
 * full ellipse. In each class computeGuides turns the adjust values and the frame into member
 * fields, and buildPath and textBox only read those fields, so the guides must be computed first
 * and again after a change of size or adjust value. Angles count 60000 to the degree, so a full
 * turn is 21600000, and a positive sweep runs clockwise on an output whose y grows downwards.
 * arcShapes binds the classes to their codes for the factory.
 */
#include "shapes/shape_families.h"

#include <cmath>
#include <tuple>

#include "shapes/arrows/circular_arrow_base.h"
#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

void ellipse(PathBuilder& p, const DrawFrame& f) {
    // The pen starts at the leftmost point because arcTo goes on from the current point, which has
    // to match the start angle of 10800000. Four quarter sweeps then pass the top, the right and
    // the bottom and come back to the left.
    p.moveTo(f.l, f.vc);
    p.arcTo(f.wd2, f.hd2, 10800000, 5400000);
    p.arcTo(f.wd2, f.hd2, 16200000, 5400000);
    p.arcTo(f.wd2, f.hd2, 0, 5400000);
    p.arcTo(f.wd2, f.hd2, 5400000, 5400000);
    p.close();
}

class ArcShape final : public PresetShape {
  public:
    ArcShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {16200000.0f, 0.0f};
    // The order matches the index in buildPath: entry 0 is the filled sector, entry 1 the bare
    // curve without a fill.
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        stAng = pin(0.0f, adj(0), 21599999.0f);
        enAng = pin(0.0f, adj(1), 21599999.0f);
        // The sweep has to run forward from start to end, so a difference that is not positive
        // gets a full turn added. The defaults give 0 - 16200000 = -16200000, which becomes
        // 5400000, a quarter. Equal angles give a whole turn.
        sw11 = enAng - stAng;
        sw12 = sw11 + 21600000.0f;
        swAng = ifPositive(sw11, sw11, sw12);
        std::tie(x1, y1) = onEllipse(f.wd2, f.hd2, stAng, f.hc, f.vc);
        std::tie(x2, y2) = onEllipse(f.wd2, f.hd2, enAng, f.hc, f.vc);
        // From here the text box is fitted to the arc, one side at a time. sw0 is the way from the
        // start to the rightmost point; if the sweep goes beyond it, the side is the frame's edge,
        // else the larger x of the two end points. Bottom, left and top work alike at a quarter, a
        // half and three quarters of a turn. The defaults give the upper right quarter of the
        // frame: hc, t, r, vc.
        sw0 = 21600000.0f - stAng;
        da1 = swAng - sw0;
        g1 = maxOf(x1, x2);
        ir = ifPositive(da1, f.r, g1);
        sw1 = cd4 - stAng;
        // 27000000 is the quarter turn plus a full turn, for a start that already lies at or past
        // the bottom point. 32400000 and 37800000 do the same for the left and top points.
        sw2 = 27000000.0f - stAng;
        sw3 = ifPositive(sw1, sw1, sw2);
        da2 = swAng - sw3;
        g5 = maxOf(y1, y2);
        ib = ifPositive(da2, f.b, g5);
        sw4 = cd2 - stAng;
        sw5 = 32400000.0f - stAng;
        sw6 = ifPositive(sw4, sw4, sw5);
        da3 = swAng - sw6;
        g9 = minOf(x1, x2);
        il = ifPositive(da3, f.l, g9);
        sw7 = threeCd4 - stAng;
        sw8 = 37800000.0f - stAng;
        sw9 = ifPositive(sw7, sw7, sw8);
        da4 = swAng - sw9;
        g13 = minOf(y1, y2);
        it = ifPositive(da4, f.t, g13);
        cang1 = stAng - cd4;
        cang2 = enAng + cd4;
        cang3 = (cang1 + cang2) / 2.0f;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(x1, y1);
                p.arcTo(f.wd2, f.hd2, stAng, swAng);
                // The line to the centre and the closing line back to the start are the two radii;
                // the second path leaves them out.
                p.lnTo(f.hc, f.vc);
                p.close();
                break;
            case 1:
                p.moveTo(x1, y1);
                p.arcTo(f.wd2, f.hd2, stAng, swAng);
                break;
            default:
                break;
        }
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float stAng = 0, enAng = 0, sw11 = 0, sw12 = 0, swAng = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, sw0 = 0,
          da1 = 0, g1 = 0, ir = 0, sw1 = 0, sw2 = 0, sw3 = 0, da2 = 0, g5 = 0, ib = 0, sw4 = 0, sw5 = 0,
          sw6 = 0, da3 = 0, g9 = 0, il = 0, sw7 = 0, sw8 = 0, sw9 = 0, da4 = 0, g13 = 0, it = 0, cang1 = 0,
          cang2 = 0, cang3 = 0;
};

class BlockArcShape final : public PresetShape {
  public:
    BlockArcShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {10800000.0f, 0.0f, 25000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        stAng = pin(0.0f, adj(0), 21599999.0f);
        istAng = pin(0.0f, adj(1), 21599999.0f);
        // The limit of 50000 keeps the band from being thicker than half of ss, where an inner
        // radius would turn negative.
        a3 = pin(0.0f, adj(2), 50000.0f);
        sw11 = istAng - stAng;
        sw12 = sw11 + 21600000.0f;
        swAng = ifPositive(sw11, sw11, sw12);
        // The inner edge is drawn backwards, from the end angle to the start angle, hence the
        // negated sweep.
        iswAng = 0.0f - swAng;
        // Points 1 and 3 are the outer start and end, points 2 and 4 the inner end and start. The
        // number order is thus the order along the outline only for 1, 2 and 4.
        std::tie(x1, y1) = onEllipse(f.wd2, f.hd2, stAng, f.hc, f.vc);
        std::tie(x3, y3) = onEllipse(f.wd2, f.hd2, istAng, f.hc, f.vc);
        // In a frame of 200 by 100 with ss 100 and the default 25000, dr is 25 and the inner radii
        // are 75 and 25.
        dr = f.ss * a3 / 100000.0f;
        iwd2 = f.wd2 - dr;
        ihd2 = f.hd2 - dr;
        std::tie(x2, y2) = onEllipse(iwd2, ihd2, istAng, f.hc, f.vc);
        std::tie(x4, y4) = onEllipse(iwd2, ihd2, stAng, f.hc, f.vc);
        // The box is fitted as for the plain arc, but where the sweep misses an extreme point all
        // four corners compete. The default upper half in a frame of 200 by 100 gives 0, 0, 200,
        // 50.
        sw0 = 21600000.0f - stAng;
        da1 = swAng - sw0;
        g1 = maxOf(x1, x2);
        g2 = maxOf(x3, x4);
        g3 = maxOf(g1, g2);
        ir = ifPositive(da1, f.r, g3);
        sw1 = cd4 - stAng;
        sw2 = 27000000.0f - stAng;
        sw3 = ifPositive(sw1, sw1, sw2);
        da2 = swAng - sw3;
        g5 = maxOf(y1, y2);
        g6 = maxOf(y3, y4);
        g7 = maxOf(g5, g6);
        ib = ifPositive(da2, f.b, g7);
        sw4 = cd2 - stAng;
        sw5 = 32400000.0f - stAng;
        sw6 = ifPositive(sw4, sw4, sw5);
        da3 = swAng - sw6;
        g9 = minOf(x1, x2);
        g10 = minOf(x3, x4);
        g11 = minOf(g9, g10);
        il = ifPositive(da3, f.l, g11);
        sw7 = threeCd4 - stAng;
        sw8 = 37800000.0f - stAng;
        sw9 = ifPositive(sw7, sw7, sw8);
        da4 = swAng - sw9;
        g13 = minOf(y1, y2);
        g14 = minOf(y3, y4);
        g15 = minOf(g13, g14);
        it = ifPositive(da4, f.t, g15);
        x5 = (x1 + x4) / 2.0f;
        y5 = (y1 + y4) / 2.0f;
        x6 = (x3 + x2) / 2.0f;
        y6 = (y3 + y2) / 2.0f;
        cang1 = stAng - cd4;
        cang2 = istAng + cd4;
        cang3 = (cang1 + cang2) / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(x1, y1);
        p.arcTo(f.wd2, f.hd2, stAng, swAng);
        // The outer arc has ended at point 3, so this line is the flat end of the band; close
        // draws the other one from point 4 to point 1.
        p.lnTo(x2, y2);
        p.arcTo(iwd2, ihd2, istAng, iswAng);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float stAng = 0, istAng = 0, a3 = 0, sw11 = 0, sw12 = 0, swAng = 0, iswAng = 0, x1 = 0, y1 = 0, x3 = 0,
          y3 = 0, dr = 0, iwd2 = 0, ihd2 = 0, x2 = 0, y2 = 0, x4 = 0, y4 = 0, sw0 = 0, da1 = 0, g1 = 0,
          g2 = 0, g3 = 0, ir = 0, sw1 = 0, sw2 = 0, sw3 = 0, da2 = 0, g5 = 0, g6 = 0, g7 = 0, ib = 0, sw4 = 0,
          sw5 = 0, sw6 = 0, da3 = 0, g9 = 0, g10 = 0, g11 = 0, il = 0, sw7 = 0, sw8 = 0, sw9 = 0, da4 = 0,
          g13 = 0, g14 = 0, g15 = 0, it = 0, x5 = 0, y5 = 0, x6 = 0, y6 = 0, cang1 = 0, cang2 = 0, cang3 = 0;
};

class ChordShape final : public PresetShape {
  public:
    ChordShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {2700000.0f, 16200000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        stAng = pin(0.0f, adj(0), 21599999.0f);
        enAng = pin(0.0f, adj(1), 21599999.0f);
        // The defaults give 16200000 - 2700000 = 13500000, which is positive and is used as it is.
        sw1 = enAng - stAng;
        sw2 = sw1 + 21600000.0f;
        swAng = ifPositive(sw1, sw1, sw2);
        std::tie(x1, y1) = onEllipse(f.wd2, f.hd2, stAng, f.hc, f.vc);
        std::tie(x2, y2) = onEllipse(f.wd2, f.hd2, enAng, f.hc, f.vc);
        x3 = (x1 + x2) / 2.0f;
        y3 = (y1 + y2) / 2.0f;
        midAng0 = swAng / 2.0f;
        midAng = stAng + midAng0 - cd2;
        // 2700000 is 45 degrees, so the box is the one inscribed in the full ellipse. It ignores
        // both angles: a frame 200 wide gives sides near 29.3 and 170.7 wherever the chord lies.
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
        // Closing straight from the arc's end to its start is what draws the chord itself.
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float stAng = 0, enAng = 0, sw1 = 0, sw2 = 0, swAng = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0,
          midAng0 = 0, midAng = 0, idx = 0, idy = 0, il = 0, ir = 0, it = 0, ib = 0;
};

class CircularArrowShape final : public CircularArrowBase {
  public:
    CircularArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : CircularArrowBase(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {12500.0f, 1142319.0f, 20457681.0f, 10800000.0f, 12500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // This has to come first: u21, enAng, stAng and the radii used below are not members of
        // this class but come from the base.
        headGuides(f);
        maxAng = std::fabs(u21);
        // The arrow tip lies aAng beyond enAng, and the adjust value is held to the size of u21,
        // whatever its sign.
        aAng = pin(0.0f, adj(1), maxAng);
        ptAng = enAng + aAng;
        std::tie(xA, yA) = onEllipse(rw3, rh3, ptAng, f.hc, f.vc);
        std::tie(xE, yE) = onEllipse(rw1, rh1, stAng, f.hc, f.vc);
        ringGuides(f);
        // at2 can give a negative angle, so a turn is added: -2700000 becomes 18900000. The same
        // is done for en0 below.
        ist0 = at2(sdxC, sdyC);
        ist1 = ist0 + 21600000.0f;
        istAng = ifPositive(ist0, ist0, ist1);
        isw1 = stAng - istAng;
        isw2 = isw1 - 21600000.0f;
        // The inner edge runs back against the outer one, so its sweep must not be positive. From
        // 2700000 to a start of 10800000 the difference is 8100000, and a turn less gives
        // -13500000.
        iswAng = ifPositive(isw1, isw2, isw1);
        p1 = xF - xC;
        p2 = yF - yC;
        // With a third component of 0 this is the distance between F and C, the two points where
        // the band meets the head.
        p3 = mod(p1, p2, 0.0f);
        p4 = p3 / 2.0f;
        p5 = p4 - thh;
        // If half that distance exceeds thh, the head would be narrower than the band, so its
        // corners G and B fall back to F and C. With F and C 30 apart, a thh of 12 gives p5 = 3
        // and the fallback, while a thh of 20 gives -5 and keeps G and B.
        xGp = ifPositive(p5, xF, xG);
        yGp = ifPositive(p5, yF, yG);
        xBp = ifPositive(p5, xC, xB);
        yBp = ifPositive(p5, yC, yB);
        en0 = at2(sdxF, sdyF);
        en1 = en0 + 21600000.0f;
        en2 = ifPositive(en0, en0, en1);
        sw0 = en2 - stAng;
        sw1 = sw0 + 21600000.0f;
        swAng = ifPositive(sw0, sw0, sw1);
        std::tie(xI, yI) = onEllipse(rw3, rh3, stAng, f.hc, f.vc);
        aI = stAng - cd4;
        aA = ptAng + cd4;
        aB = ptAng + cd2;
        // The text box uses the radii of the outer edge, not half the frame as in the other
        // classes.
        idx = cosA(rw1, 2700000);
        idy = sinA(rh1, 2700000);
        il = f.hc - idx;
        ir = f.hc + idx;
        it = f.vc - idy;
        ib = f.vc + idy;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(xE, yE);
        // The outer edge runs forward to the head, three lines go round the tip at A, and the
        // inner edge leads back from C. When the fallback applies, the line from Bp to C has no
        // length.
        p.arcTo(rw1, rh1, stAng, swAng);
        p.lnTo(xGp, yGp);
        p.lnTo(xA, yA);
        p.lnTo(xBp, yBp);
        p.lnTo(xC, yC);
        p.arcTo(rw2, rh2, istAng, iswAng);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float maxAng = 0, aAng = 0, xA = 0, yA = 0, xE = 0, yE = 0, ist0 = 0, ist1 = 0, istAng = 0, isw1 = 0,
          isw2 = 0, iswAng = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0, xGp = 0, yGp = 0, xBp = 0, yBp = 0,
          en0 = 0, en1 = 0, en2 = 0, sw0 = 0, sw1 = 0, swAng = 0, xI = 0, yI = 0, aI = 0, aA = 0, aB = 0,
          idx = 0, idy = 0, il = 0, ir = 0, it = 0, ib = 0;
};

class DonutShape final : public PresetShape {
  public:
    DonutShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // At 50000 dr is half of ss, and the hole shrinks to nothing along that side.
        a = pin(0.0f, adj(0), 50000.0f);
        dr = f.ss * a / 100000.0f;
        iwd2 = f.wd2 - dr;
        ihd2 = f.hd2 - dr;
        // The box belongs to the outer ellipse, so it does not change with the size of the hole.
        idx = cosA(f.wd2, 2700000);
        idy = sinA(f.hd2, 2700000);
        il = f.hc - idx;
        ir = f.hc + idx;
        it = f.vc - idy;
        ib = f.vc + idy;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        ellipse(p, f);
        // dr is the leftmost x of the inner ellipse in a frame whose left edge is 0.
        p.moveTo(dr, f.vc);
        // The hole is swept against the direction of the outer ellipse, so the two windings cancel
        // inside it and it stays empty under a nonzero fill rule as well as an even-odd one.
        p.arcTo(iwd2, ihd2, 10800000, -5400000);
        p.arcTo(iwd2, ihd2, 5400000, -5400000);
        p.arcTo(iwd2, ihd2, 0, -5400000);
        p.arcTo(iwd2, ihd2, 16200000, -5400000);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float a = 0, dr = 0, iwd2 = 0, ihd2 = 0, idx = 0, idy = 0, il = 0, ir = 0, it = 0, ib = 0;
};

class EllipseShape final : public PresetShape {
  public:
    EllipseShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        idx = cosA(f.wd2, 2700000);
        idy = sinA(f.hd2, 2700000);
        il = f.hc - idx;
        ir = f.hc + idx;
        it = f.vc - idy;
        ib = f.vc + idy;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override { ellipse(p, f); }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float idx = 0, idy = 0, il = 0, ir = 0, it = 0, ib = 0;
};

}  // namespace

std::span<const ShapeMaker> arcShapes() {
    // The table must be static, because the returned span only points at it.
    static constexpr ShapeMaker kMakers[] = {
        {800, &makeShape<ArcShape>},   {946, &makeShape<BlockArcShape>},
        {947, &makeShape<ChordShape>}, {919, &makeShape<CircularArrowShape>},
        {910, &makeShape<DonutShape>}, {771, &makeShape<EllipseShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
