#include "shapes/shape_families.h"

#include "shapes/arrows/connector_arrows.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class LeftCircularArrowShape final : public PresetShape {
  public:
    LeftCircularArrowShape(uint32_t id, const CurveDetail* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {12500.0f, -1142319.0f, 1142319.0f, 10800000.0f, 12500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a5 = pin(0.0f, adj(4), 25000.0f);
        maxAdj1 = a5 * 2.0f;
        a1 = pin(0.0f, adj(0), maxAdj1);
        enAng = pin(1.0f, adj(2), 21599999.0f);
        stAng = pin(0.0f, adj(3), 21599999.0f);
        th = f.ss * a1 / 100000.0f;
        thh = f.ss * a5 / 100000.0f;
        th2 = th / 2.0f;
        rw1 = f.wd2 + th2 - thh;
        rh1 = f.hd2 + th2 - thh;
        rw2 = rw1 - th;
        rh2 = rh1 - th;
        rw3 = rw2 + th2;
        rh3 = rh2 + th2;
        wtH = sinA(rw3, enAng);
        htH = cosA(rh3, enAng);
        dxH = cat2(rw3, htH, wtH);
        dyH = sat2(rh3, htH, wtH);
        xH = f.hc + dxH;
        yH = f.vc + dyH;
        rI = minOf(rw2, rh2);
        u1 = dxH * dxH;
        u2 = dyH * dyH;
        u3 = rI * rI;
        u4 = u1 - u3;
        u5 = u2 - u3;
        u6 = u4 * u5 / u1;
        u7 = u6 / u2;
        u8 = 1.0f - u7;
        u9 = std::sqrt(u8);
        u10 = u4 / dxH;
        u11 = u10 / dyH;
        u12 = (1.0f + u9) / u11;
        u13 = at2(1.0f, u12);
        u14 = u13 + 21600000.0f;
        u15 = ifPositive(u13, u13, u14);
        u16 = u15 - enAng;
        u17 = u16 + 21600000.0f;
        u18 = ifPositive(u16, u16, u17);
        u19 = u18 - cd2;
        u20 = u18 - 21600000.0f;
        u21 = ifPositive(u19, u20, u18);
        u22 = std::fabs(u21);
        minAng = u22 * (-1.0f);
        u23 = std::fabs(adj(1));
        a2 = u23 * (-1.0f);
        aAng = pin(minAng, a2, 0.0f);
        ptAng = enAng + aAng;
        wtA = sinA(rw3, ptAng);
        htA = cosA(rh3, ptAng);
        dxA = cat2(rw3, htA, wtA);
        dyA = sat2(rh3, htA, wtA);
        xA = f.hc + dxA;
        yA = f.vc + dyA;
        wtE = sinA(rw1, stAng);
        htE = cosA(rh1, stAng);
        dxE = cat2(rw1, htE, wtE);
        dyE = sat2(rh1, htE, wtE);
        xE = f.hc + dxE;
        yE = f.vc + dyE;
        wtD = sinA(rw2, stAng);
        htD = cosA(rh2, stAng);
        dxD = cat2(rw2, htD, wtD);
        dyD = sat2(rh2, htD, wtD);
        xD = f.hc + dxD;
        yD = f.vc + dyD;
        dxG = cosA(thh, ptAng);
        dyG = sinA(thh, ptAng);
        xG = xH + dxG;
        yG = yH + dyG;
        dxB = cosA(thh, ptAng);
        dyB = sinA(thh, ptAng);
        xB = xH - dxB;
        yB = yH - dyB;
        sx1 = xB - f.hc;
        sy1 = yB - f.vc;
        sx2 = xG - f.hc;
        sy2 = yG - f.vc;
        rO = minOf(rw1, rh1);
        x1O = sx1 * rO / rw1;
        y1O = sy1 * rO / rh1;
        x2O = sx2 * rO / rw1;
        y2O = sy2 * rO / rh1;
        dxO = x2O - x1O;
        dyO = y2O - y1O;
        dO = mod(dxO, dyO, 0.0f);
        q1 = x1O * y2O;
        q2 = x2O * y1O;
        DO = q1 - q2;
        q3 = rO * rO;
        q4 = dO * dO;
        q5 = q3 * q4;
        q6 = DO * DO;
        q7 = q5 - q6;
        q8 = maxOf(q7, 0.0f);
        sdelO = std::sqrt(q8);
        ndyO = dyO * (-1.0f);
        sdyO = ifPositive(ndyO, (-1.0f), 1.0f);
        q9 = sdyO * dxO;
        q10 = q9 * sdelO;
        q11 = DO * dyO;
        dxF1 = (q11 + q10) / q4;
        q12 = q11 - q10;
        dxF2 = q12 / q4;
        adyO = std::fabs(dyO);
        q13 = adyO * sdelO;
        q14 = DO * dxO / (-1.0f);
        dyF1 = (q14 + q13) / q4;
        q15 = q14 - q13;
        dyF2 = q15 / q4;
        q16 = x2O - dxF1;
        q17 = x2O - dxF2;
        q18 = y2O - dyF1;
        q19 = y2O - dyF2;
        q20 = mod(q16, q18, 0.0f);
        q21 = mod(q17, q19, 0.0f);
        q22 = q21 - q20;
        dxF = ifPositive(q22, dxF1, dxF2);
        dyF = ifPositive(q22, dyF1, dyF2);
        sdxF = dxF * rw1 / rO;
        sdyF = dyF * rh1 / rO;
        xF = f.hc + sdxF;
        yF = f.vc + sdyF;
        x1I = sx1 * rI / rw2;
        y1I = sy1 * rI / rh2;
        x2I = sx2 * rI / rw2;
        y2I = sy2 * rI / rh2;
        dxI = x2I - x1I;
        dyI = y2I - y1I;
        dI = mod(dxI, dyI, 0.0f);
        v1 = x1I * y2I;
        v2 = x2I * y1I;
        DI = v1 - v2;
        v3 = rI * rI;
        v4 = dI * dI;
        v5 = v3 * v4;
        v6 = DI * DI;
        v7 = v5 - v6;
        v8 = maxOf(v7, 0.0f);
        sdelI = std::sqrt(v8);
        v9 = sdyO * dxI;
        v10 = v9 * sdelI;
        v11 = DI * dyI;
        dxC1 = (v11 + v10) / v4;
        v12 = v11 - v10;
        dxC2 = v12 / v4;
        adyI = std::fabs(dyI);
        v13 = adyI * sdelI;
        v14 = DI * dxI / (-1.0f);
        dyC1 = (v14 + v13) / v4;
        v15 = v14 - v13;
        dyC2 = v15 / v4;
        v16 = x1I - dxC1;
        v17 = x1I - dxC2;
        v18 = y1I - dyC1;
        v19 = y1I - dyC2;
        v20 = mod(v16, v18, 0.0f);
        v21 = mod(v17, v19, 0.0f);
        v22 = v21 - v20;
        dxC = ifPositive(v22, dxC1, dxC2);
        dyC = ifPositive(v22, dyC1, dyC2);
        sdxC = dxC * rw2 / rI;
        sdyC = dyC * rh2 / rI;
        xC = f.hc + sdxC;
        yC = f.vc + sdyC;
        ist0 = at2(sdxC, sdyC);
        ist1 = ist0 + 21600000.0f;
        istAng0 = ifPositive(ist0, ist0, ist1);
        isw1 = stAng - istAng0;
        isw2 = isw1 + 21600000.0f;
        iswAng0 = ifPositive(isw1, isw1, isw2);
        istAng = istAng0 + iswAng0;
        iswAng = 0.0f - iswAng0;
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
        sw0 = en2 - stAng;
        sw1 = sw0 - 21600000.0f;
        swAng = ifPositive(sw0, sw1, sw0);
        stAng0 = stAng + swAng;
        swAng0 = 0.0f - swAng;
        wtI = sinA(rw3, stAng);
        htI = cosA(rh3, stAng);
        dxI = cat2(rw3, htI, wtI);
        dyI = sat2(rh3, htI, wtI);
        xI = f.hc + dxI;
        yI = f.vc + dyI;
        aI = stAng + cd4;
        aA = ptAng - cd4;
        aB = ptAng + cd2;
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
        p.arcTo(rw2, rh2, istAng, iswAng);
        p.lnTo(xBp, yBp);
        p.lnTo(xA, yA);
        p.lnTo(xGp, yGp);
        p.lnTo(xF, yF);
        p.arcTo(rw1, rh1, stAng0, swAng0);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float a5 = 0, maxAdj1 = 0, a1 = 0, enAng = 0, stAng = 0, th = 0, thh = 0, th2 = 0, rw1 = 0, rh1 = 0,
          rw2 = 0, rh2 = 0, rw3 = 0, rh3 = 0, wtH = 0, htH = 0, dxH = 0, dyH = 0, xH = 0, yH = 0, rI = 0,
          u1 = 0, u2 = 0, u3 = 0, u4 = 0, u5 = 0, u6 = 0, u7 = 0, u8 = 0, u9 = 0, u10 = 0, u11 = 0, u12 = 0,
          u13 = 0, u14 = 0, u15 = 0, u16 = 0, u17 = 0, u18 = 0, u19 = 0, u20 = 0, u21 = 0, u22 = 0,
          minAng = 0, u23 = 0, a2 = 0, aAng = 0, ptAng = 0, wtA = 0, htA = 0, dxA = 0, dyA = 0, xA = 0,
          yA = 0, wtE = 0, htE = 0, dxE = 0, dyE = 0, xE = 0, yE = 0, wtD = 0, htD = 0, dxD = 0, dyD = 0,
          xD = 0, yD = 0, dxG = 0, dyG = 0, xG = 0, yG = 0, dxB = 0, dyB = 0, xB = 0, yB = 0, sx1 = 0,
          sy1 = 0, sx2 = 0, sy2 = 0, rO = 0, x1O = 0, y1O = 0, x2O = 0, y2O = 0, dxO = 0, dyO = 0, dO = 0,
          q1 = 0, q2 = 0, DO = 0, q3 = 0, q4 = 0, q5 = 0, q6 = 0, q7 = 0, q8 = 0, sdelO = 0, ndyO = 0,
          sdyO = 0, q9 = 0, q10 = 0, q11 = 0, dxF1 = 0, q12 = 0, dxF2 = 0, adyO = 0, q13 = 0, q14 = 0,
          dyF1 = 0, q15 = 0, dyF2 = 0, q16 = 0, q17 = 0, q18 = 0, q19 = 0, q20 = 0, q21 = 0, q22 = 0, dxF = 0,
          dyF = 0, sdxF = 0, sdyF = 0, xF = 0, yF = 0, x1I = 0, y1I = 0, x2I = 0, y2I = 0, dxI = 0, dyI = 0,
          dI = 0, v1 = 0, v2 = 0, DI = 0, v3 = 0, v4 = 0, v5 = 0, v6 = 0, v7 = 0, v8 = 0, sdelI = 0, v9 = 0,
          v10 = 0, v11 = 0, dxC1 = 0, v12 = 0, dxC2 = 0, adyI = 0, v13 = 0, v14 = 0, dyC1 = 0, v15 = 0,
          dyC2 = 0, v16 = 0, v17 = 0, v18 = 0, v19 = 0, v20 = 0, v21 = 0, v22 = 0, dxC = 0, dyC = 0, sdxC = 0,
          sdyC = 0, xC = 0, yC = 0, ist0 = 0, ist1 = 0, istAng0 = 0, isw1 = 0, isw2 = 0, iswAng0 = 0,
          istAng = 0, iswAng = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0, xGp = 0, yGp = 0, xBp = 0, yBp = 0,
          en0 = 0, en1 = 0, en2 = 0, sw0 = 0, sw1 = 0, swAng = 0, stAng0 = 0, swAng0 = 0, wtI = 0, htI = 0,
          xI = 0, yI = 0, aI = 0, aA = 0, aB = 0, idx = 0, idy = 0, il = 0, ir = 0, it = 0, ib = 0;
};

}  // namespace

void LeftRightCircularArrowShape::computeGuides(const LayoutFrame& f) {
    a5 = pin(0.0f, adj(4), 25000.0f);
    maxAdj1 = a5 * 2.0f;
    a1 = pin(0.0f, adj(0), maxAdj1);
    enAng = pin(1.0f, adj(2), 21599999.0f);
    stAng = pin(0.0f, adj(3), 21599999.0f);
    th = f.ss * a1 / 100000.0f;
    thh = f.ss * a5 / 100000.0f;
    th2 = th / 2.0f;
    rw1 = f.wd2 + th2 - thh;
    rh1 = f.hd2 + th2 - thh;
    rw2 = rw1 - th;
    rh2 = rh1 - th;
    rw3 = rw2 + th2;
    rh3 = rh2 + th2;
    wtH = sinA(rw3, enAng);
    htH = cosA(rh3, enAng);
    dxH = cat2(rw3, htH, wtH);
    dyH = sat2(rh3, htH, wtH);
    xH = f.hc + dxH;
    yH = f.vc + dyH;
    rI = minOf(rw2, rh2);
    u1 = dxH * dxH;
    u2 = dyH * dyH;
    u3 = rI * rI;
    u4 = u1 - u3;
    u5 = u2 - u3;
    u6 = u4 * u5 / u1;
    u7 = u6 / u2;
    u8 = 1.0f - u7;
    u9 = std::sqrt(u8);
    u10 = u4 / dxH;
    u11 = u10 / dyH;
    u12 = (1.0f + u9) / u11;
    u13 = at2(1.0f, u12);
    u14 = u13 + 21600000.0f;
    u15 = ifPositive(u13, u13, u14);
    u16 = u15 - enAng;
    u17 = u16 + 21600000.0f;
    u18 = ifPositive(u16, u16, u17);
    u19 = u18 - cd2;
    u20 = u18 - 21600000.0f;
    u21 = ifPositive(u19, u20, u18);
    maxAng = std::fabs(u21);
    aAng = pin(0.0f, adj(1), maxAng);
    ptAng = enAng + aAng;
    wtA = sinA(rw3, ptAng);
    htA = cosA(rh3, ptAng);
    dxA = cat2(rw3, htA, wtA);
    dyA = sat2(rh3, htA, wtA);
    xA = f.hc + dxA;
    yA = f.vc + dyA;
    dxG = cosA(thh, ptAng);
    dyG = sinA(thh, ptAng);
    xG = xH + dxG;
    yG = yH + dyG;
    dxB = cosA(thh, ptAng);
    dyB = sinA(thh, ptAng);
    xB = xH - dxB;
    yB = yH - dyB;
    sx1 = xB - f.hc;
    sy1 = yB - f.vc;
    sx2 = xG - f.hc;
    sy2 = yG - f.vc;
    rO = minOf(rw1, rh1);
    x1O = sx1 * rO / rw1;
    y1O = sy1 * rO / rh1;
    x2O = sx2 * rO / rw1;
    y2O = sy2 * rO / rh1;
    dxO = x2O - x1O;
    dyO = y2O - y1O;
    dO = mod(dxO, dyO, 0.0f);
    q1 = x1O * y2O;
    q2 = x2O * y1O;
    DO = q1 - q2;
    q3 = rO * rO;
    q4 = dO * dO;
    q5 = q3 * q4;
    q6 = DO * DO;
    q7 = q5 - q6;
    q8 = maxOf(q7, 0.0f);
    sdelO = std::sqrt(q8);
    ndyO = dyO * (-1.0f);
    sdyO = ifPositive(ndyO, (-1.0f), 1.0f);
    q9 = sdyO * dxO;
    q10 = q9 * sdelO;
    q11 = DO * dyO;
    dxF1 = (q11 + q10) / q4;
    q12 = q11 - q10;
    dxF2 = q12 / q4;
    adyO = std::fabs(dyO);
    q13 = adyO * sdelO;
    q14 = DO * dxO / (-1.0f);
    dyF1 = (q14 + q13) / q4;
    q15 = q14 - q13;
    dyF2 = q15 / q4;
    q16 = x2O - dxF1;
    q17 = x2O - dxF2;
    q18 = y2O - dyF1;
    q19 = y2O - dyF2;
    q20 = mod(q16, q18, 0.0f);
    q21 = mod(q17, q19, 0.0f);
    q22 = q21 - q20;
    dxF = ifPositive(q22, dxF1, dxF2);
    dyF = ifPositive(q22, dyF1, dyF2);
    sdxF = dxF * rw1 / rO;
    sdyF = dyF * rh1 / rO;
    xF = f.hc + sdxF;
    yF = f.vc + sdyF;
    x1I = sx1 * rI / rw2;
    y1I = sy1 * rI / rh2;
    x2I = sx2 * rI / rw2;
    y2I = sy2 * rI / rh2;
    dxI = x2I - x1I;
    dyI = y2I - y1I;
    dI = mod(dxI, dyI, 0.0f);
    v1 = x1I * y2I;
    v2 = x2I * y1I;
    DI = v1 - v2;
    v3 = rI * rI;
    v4 = dI * dI;
    v5 = v3 * v4;
    v6 = DI * DI;
    v7 = v5 - v6;
    v8 = maxOf(v7, 0.0f);
    sdelI = std::sqrt(v8);
    v9 = sdyO * dxI;
    v10 = v9 * sdelI;
    v11 = DI * dyI;
    dxC1 = (v11 + v10) / v4;
    v12 = v11 - v10;
    dxC2 = v12 / v4;
    adyI = std::fabs(dyI);
    v13 = adyI * sdelI;
    v14 = DI * dxI / (-1.0f);
    dyC1 = (v14 + v13) / v4;
    v15 = v14 - v13;
    dyC2 = v15 / v4;
    v16 = x1I - dxC1;
    v17 = x1I - dxC2;
    v18 = y1I - dyC1;
    v19 = y1I - dyC2;
    v20 = mod(v16, v18, 0.0f);
    v21 = mod(v17, v19, 0.0f);
    v22 = v21 - v20;
    dxC = ifPositive(v22, dxC1, dxC2);
    dyC = ifPositive(v22, dyC1, dyC2);
    sdxC = dxC * rw2 / rI;
    sdyC = dyC * rh2 / rI;
    xC = f.hc + sdxC;
    yC = f.vc + sdyC;
    wtI = sinA(rw3, stAng);
    htI = cosA(rh3, stAng);
    dxI = cat2(rw3, htI, wtI);
    dyI = sat2(rh3, htI, wtI);
    xI = f.hc + dxI;
    yI = f.vc + dyI;
    lptAng = stAng - aAng;
    wtL = sinA(rw3, lptAng);
    htL = cosA(rh3, lptAng);
    dxL = cat2(rw3, htL, wtL);
    dyL = sat2(rh3, htL, wtL);
    xL = f.hc + dxL;
    yL = f.vc + dyL;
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
    iswAng = ifPositive(isw1, isw2, isw1);
    wtE = sinA(rw1, st2);
    htE = cosA(rh1, st2);
    dxE = cat2(rw1, htE, wtE);
    dyE = sat2(rh1, htE, wtE);
    xE = f.hc + dxE;
    yE = f.vc + dyE;
    wtD = sinA(rw2, ien2);
    htD = cosA(rh2, ien2);
    dxD = cat2(rw2, htD, wtD);
    dyD = sat2(rh2, htD, wtD);
    xD = f.hc + dxD;
    yD = f.vc + dyD;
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
