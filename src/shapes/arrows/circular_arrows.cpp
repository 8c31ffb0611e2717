/*
 * Computes and outlines two arrows bent along an ellipse, one with a single head that points
 * counter-clockwise and one with a head at either end. Both call headGuides, set the tip's angle
 * ptAng, then call ringGuides, which reads ptAng to place the head's corners and crossings;
 * changing that order would place them by an outdated angle. The remaining guides turn the
 * crossings into start angles and sweeps for the outer and inner arcs. Angles grow clockwise
 * because y points down, and each is wrapped by a full turn where a sweep needs a certain sign.
 */
#include "shapes/shape_families.h"

#include "shapes/arrows/connector_arrows.h"

#include <cmath>
#include <tuple>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class LeftCircularArrowShape final : public CircularArrowBase {
  public:
    LeftCircularArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : CircularArrowBase(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {12500.0f, -1142319.0f, 1142319.0f, 10800000.0f, 12500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        headGuides(f);
        u22 = std::fabs(u21);
        minAng = u22 * (-1.0f);
        u23 = std::fabs(adj(1));
        // Forces the value to zero or below, so the sign of the adjust value has no effect and the
        // tip never lies clockwise of the head's base. By default ptAng is 1142319 - 1142319 = 0,
        // the rightmost point.
        a2 = u23 * (-1.0f);
        aAng = pin(minAng, a2, 0.0f);
        ptAng = enAng + aAng;
        std::tie(xA, yA) = onEllipse(rw3, rh3, ptAng, f.hc, f.vc);
        std::tie(xE, yE) = onEllipse(rw1, rh1, stAng, f.hc, f.vc);
        std::tie(xD, yD) = onEllipse(rw2, rh2, stAng, f.hc, f.vc);
        ringGuides(f);
        ist0 = at2(sdxC, sdyC);
        ist1 = ist0 + 21600000.0f;
        // at2 gives -180 to 180 degrees; adding a turn to results that are not positive makes them
        // comparable with stAng.
        istAng0 = ifPositive(ist0, ist0, ist1);
        isw1 = stAng - istAng0;
        isw2 = isw1 + 21600000.0f;
        iswAng0 = ifPositive(isw1, isw1, isw2);
        // The sweep was measured clockwise from C to D, but the path runs from D to C, so start
        // and sign are swapped. On a 200 by 200 node with the defaults C is at about 23 degrees,
        // and the arc starts at 180 and sweeps by about -157.
        istAng = istAng0 + iswAng0;
        iswAng = 0.0f - iswAng0;
        p1 = xF - xC;
        p2 = yF - yC;
        p3 = mod(p1, p2, 0.0f);
        p4 = p3 / 2.0f;
        // Positive when the slanted cut F to C across the ring is longer than the head is wide.
        // The head's corners would then fall inside the ring, so F and C replace them. By default
        // on a 200 by 200 node, 13.25 - 25 is negative and the corners stay.
        p5 = p4 - thh;
        xGp = ifPositive(p5, xF, xG);
        yGp = ifPositive(p5, yF, yG);
        xBp = ifPositive(p5, xC, xB);
        yBp = ifPositive(p5, yC, yB);
        en0 = at2(sdxF, sdyF);
        en1 = en0 + 21600000.0f;
        en2 = ifPositive(en0, en0, en1);
        sw0 = en2 - stAng;
        sw1 = sw0 - 21600000.0f;
        swAng = ifPositive(sw0, sw1, sw0);
        stAng0 = stAng + swAng;
        swAng0 = 0.0f - swAng;
        std::tie(xI, yI) = onEllipse(rw3, rh3, stAng, f.hc, f.vc);
        aI = stAng + cd4;
        aA = ptAng - cd4;
        aB = ptAng + cd2;
        // The integer literal selects the overload for constant angles. The point at 45 degrees on
        // the outer ellipse gives the corners of the text box.
        idx = cosA(rw1, 2700000);
        idy = sinA(rh1, 2700000);
        il = f.hc - idx;
        ir = f.hc + idx;
        it = f.vc - idy;
        ib = f.vc + idy;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(xE, yE);
        p.lnTo(xD, yD);
        // The arc ends at C by its sweep alone, so an error in istAng or iswAng would shift the
        // join with the head.
        p.arcTo(rw2, rh2, istAng, iswAng);
        p.lnTo(xBp, yBp);
        p.lnTo(xA, yA);
        p.lnTo(xGp, yGp);
        p.lnTo(xF, yF);
        p.arcTo(rw1, rh1, stAng0, swAng0);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float u22 = 0, minAng = 0, u23 = 0, a2 = 0, aAng = 0, xA = 0, yA = 0, xE = 0, yE = 0, xD = 0, yD = 0,
          ist0 = 0, ist1 = 0, istAng0 = 0, isw1 = 0, isw2 = 0, iswAng0 = 0, istAng = 0, iswAng = 0, p1 = 0,
          p2 = 0, p3 = 0, p4 = 0, p5 = 0, xGp = 0, yGp = 0, xBp = 0, yBp = 0, en0 = 0, en1 = 0, en2 = 0,
          sw0 = 0, sw1 = 0, swAng = 0, stAng0 = 0, swAng0 = 0, xI = 0, yI = 0, aI = 0, aA = 0, aB = 0,
          idx = 0, idy = 0, il = 0, ir = 0, it = 0, ib = 0;
};

}  // namespace

void LeftRightCircularArrowShape::computeGuides(const LayoutFrame& f) {
    headGuides(f);
    // u21 can be negative, as it is with this arrow's defaults on a square node, so only its size
    // is used as the limit.
    maxAng = std::fabs(u21);
    aAng = pin(0.0f, adj(1), maxAng);
    ptAng = enAng + aAng;
    std::tie(xA, yA) = onEllipse(rw3, rh3, ptAng, f.hc, f.vc);
    ringGuides(f);
    std::tie(xI, yI) = onEllipse(rw3, rh3, stAng, f.hc, f.vc);
    // The second head mirrors the first: its tip lies as far before stAng as the other lies past
    // enAng. By default the tips are at 180 and 360 degrees.
    lptAng = stAng - aAng;
    std::tie(xL, yL) = onEllipse(rw3, rh3, lptAng, f.hc, f.vc);
    dxK = cosA(thh, lptAng);
    dyK = sinA(thh, lptAng);
    xK = xI + dxK;
    yK = yI + dyK;
    dxJ = cosA(thh, lptAng);
    dyJ = sinA(thh, lptAng);
    xJ = xI - dxJ;
    yJ = yI - dyJ;
    p1 = xF - xC;
    p2 = yF - yC;
    p3 = mod(p1, p2, 0.0f);
    p4 = p3 / 2.0f;
    p5 = p4 - thh;
    xGp = ifPositive(p5, xF, xG);
    yGp = ifPositive(p5, yF, yG);
    xBp = ifPositive(p5, xC, xB);
    yBp = ifPositive(p5, yC, yB);
    en0 = at2(sdxF, sdyF);
    en1 = en0 + 21600000.0f;
    en2 = ifPositive(en0, en0, en1);
    od0 = en2 - enAng;
    od1 = od0 + 21600000.0f;
    od2 = ifPositive(od0, od0, od1);
    // The crossings are solved for the end head only. Its angular gap od2 between enAng and F is
    // mirrored at stAng to place E; id2 does the same for D on the inner edge. By default on a
    // square node, F is 2.8 degrees past enAng, so E is at 199.04 - 2.8 = 196.24.
    st0 = stAng - od2;
    st1 = st0 + 21600000.0f;
    st2 = ifPositive(st0, st0, st1);
    sw0 = en2 - st2;
    sw1 = sw0 + 21600000.0f;
    swAng = ifPositive(sw0, sw0, sw1);
    ist0 = at2(sdxC, sdyC);
    ist1 = ist0 + 21600000.0f;
    istAng = ifPositive(ist0, ist0, ist1);
    id0 = istAng - enAng;
    id1 = id0 - 21600000.0f;
    id2 = ifPositive(id0, id1, id0);
    ien0 = stAng - id2;
    ien1 = ien0 - 21600000.0f;
    ien2 = ifPositive(ien1, ien1, ien0);
    isw1 = ien2 - istAng;
    isw2 = isw1 - 21600000.0f;
    // Kept at zero or below, because the inner arc runs back from the end head to the start head.
    iswAng = ifPositive(isw1, isw2, isw1);
    std::tie(xE, yE) = onEllipse(rw1, rh1, st2, f.hc, f.vc);
    std::tie(xD, yD) = onEllipse(rw2, rh2, ien2, f.hc, f.vc);
    // The same p5 test as for the end head, so both heads switch their corners together.
    xKp = ifPositive(p5, xE, xK);
    yKp = ifPositive(p5, yE, yK);
    xJp = ifPositive(p5, xD, xJ);
    yJp = ifPositive(p5, yD, yJ);
    aL = lptAng - cd4;
    aA = ptAng + cd4;
    aB = ptAng + cd2;
    aJ = lptAng + cd2;
    idx = cosA(rw1, 2700000);
    idy = sinA(rh1, 2700000);
    il = f.hc - idx;
    ir = f.hc + idx;
    it = f.vc - idy;
    ib = f.vc + idy;
}

void LeftRightCircularArrowShape::buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) {
    p.moveTo(xL, yL);
    p.lnTo(xKp, yKp);
    p.lnTo(xE, yE);
    p.arcTo(rw1, rh1, st2, swAng);
    p.lnTo(xGp, yGp);
    p.lnTo(xA, yA);
    p.lnTo(xBp, yBp);
    // B' may differ from C, and the inner arc has to start on the ellipse at istAng.
    p.lnTo(xC, yC);
    p.arcTo(rw2, rh2, istAng, iswAng);
    p.lnTo(xJp, yJp);
    p.close();
}

TextBox LeftRightCircularArrowShape::textBox(const DrawFrame& /*f*/) const { return {il, it, ir, ib}; }

std::span<const ShapeMaker> circularArrowShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {997, &makeShape<LeftCircularArrowShape>},
        {998, &makeShape<LeftRightCircularArrowShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
