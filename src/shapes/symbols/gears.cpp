#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class Gear6Shape final : public PresetShape {
  public:
    Gear6Shape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {15000.0f, 3526.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(0.0f, adj(0), 20000.0f);
        a2 = pin(0.0f, adj(1), 5358.0f);
        th = f.ss * a1 / 100000.0f;
        lFD = f.ss * a2 / 100000.0f;
        th2 = th / 2.0f;
        l2 = lFD / 2.0f;
        l3 = th2 + l2;
        rh = f.hd2 - th;
        rw = f.wd2 - th;
        dr = rw - rh;
        maxr = ifPositive(dr, rh, rw);
        ha = at2(maxr, l3);
        aA1 = 19800000.0f - ha;
        aD1 = 19800000.0f + ha;
        ta11 = cosA(rw, aA1);
        ta12 = sinA(rh, aA1);
        bA1 = at2(ta11, ta12);
        cta1 = cosA(rh, bA1);
        sta1 = sinA(rw, bA1);
        ma1 = mod(cta1, sta1, 0.0f);
        na1 = rw * rh / ma1;
        dxa1 = cosA(na1, bA1);
        dya1 = sinA(na1, bA1);
        xA1 = f.hc + dxa1;
        yA1 = f.vc + dya1;
        td11 = cosA(rw, aD1);
        td12 = sinA(rh, aD1);
        bD1 = at2(td11, td12);
        ctd1 = cosA(rh, bD1);
        std1 = sinA(rw, bD1);
        md1 = mod(ctd1, std1, 0.0f);
        nd1 = rw * rh / md1;
        dxd1 = cosA(nd1, bD1);
        dyd1 = sinA(nd1, bD1);
        xD1 = f.hc + dxd1;
        yD1 = f.vc + dyd1;
        xAD1 = xA1 - xD1;
        yAD1 = yA1 - yD1;
        lAD1 = mod(xAD1, yAD1, 0.0f);
        a1 = at2(yAD1, xAD1);
        dxF1 = sinA(lFD, a1);
        dyF1 = cosA(lFD, a1);
        xF1 = xD1 + dxF1;
        yF1 = yD1 + dyF1;
        xE1 = xA1 - dxF1;
        yE1 = yA1 - dyF1;
        yC1t = sinA(th, a1);
        xC1t = cosA(th, a1);
        yC1 = yF1 + yC1t;
        xC1 = xF1 - xC1t;
        yB1 = yE1 + yC1t;
        xB1 = xE1 - xC1t;
        aD6 = threeCd4 + ha;
        td61 = cosA(rw, aD6);
        td62 = sinA(rh, aD6);
        bD6 = at2(td61, td62);
        ctd6 = cosA(rh, bD6);
        std6 = sinA(rw, bD6);
        md6 = mod(ctd6, std6, 0.0f);
        nd6 = rw * rh / md6;
        dxd6 = cosA(nd6, bD6);
        dyd6 = sinA(nd6, bD6);
        xD6 = f.hc + dxd6;
        yD6 = f.vc + dyd6;
        xA6 = f.hc - dxd6;
        xF6 = xD6 - lFD;
        xE6 = xA6 + lFD;
        yC6 = yD6 - th;
        swAng1 = bA1 - bD6;
        aA2 = 1800000.0f - ha;
        aD2 = 1800000.0f + ha;
        ta21 = cosA(rw, aA2);
        ta22 = sinA(rh, aA2);
        bA2 = at2(ta21, ta22);
        yA2 = f.h - yD1;
        td21 = cosA(rw, aD2);
        td22 = sinA(rh, aD2);
        bD2 = at2(td21, td22);
        yD2 = f.h - yA1;
        yC2 = f.h - yB1;
        yB2 = f.h - yC1;
        xB2 = xC1;
        swAng2 = bA2 - bD1;
        aD3 = cd4 + ha;
        td31 = cosA(rw, aD3);
        td32 = sinA(rh, aD3);
        bD3 = at2(td31, td32);
        yD3 = f.h - yD6;
        yB3 = f.h - yC6;
        aD4 = 9000000.0f + ha;
        td41 = cosA(rw, aD4);
        td42 = sinA(rh, aD4);
        bD4 = at2(td41, td42);
        xD4 = f.w - xD1;
        xC4 = f.w - xC1;
        xB4 = f.w - xB1;
        aD5 = 12600000.0f + ha;
        td51 = cosA(rw, aD5);
        td52 = sinA(rh, aD5);
        bD5 = at2(td51, td52);
        xD5 = f.w - xA1;
        xC5 = f.w - xB1;
        xB5 = f.w - xC1;
        xCxn1 = (xB1 + xC1) / 2.0f;
        yCxn1 = (yB1 + yC1) / 2.0f;
        yCxn2 = f.b - yCxn1;
        xCxn4 = (f.r + 0.0f) / xCxn1;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(xA1, yA1);
        p.lnTo(xB1, yB1);
        p.lnTo(xC1, yC1);
        p.lnTo(xD1, yD1);
        p.arcTo(rw, rh, bD1, swAng2);
        p.lnTo(xC1, yB2);
        p.lnTo(xB1, yC2);
        p.lnTo(xA1, yD2);
        p.arcTo(rw, rh, bD2, swAng1);
        p.lnTo(xF6, yB3);
        p.lnTo(xE6, yB3);
        p.lnTo(xA6, yD3);
        p.arcTo(rw, rh, bD3, swAng1);
        p.lnTo(xB4, yC2);
        p.lnTo(xC4, yB2);
        p.lnTo(xD4, yA2);
        p.arcTo(rw, rh, bD4, swAng2);
        p.lnTo(xB5, yC1);
        p.lnTo(xC5, yB1);
        p.lnTo(xD5, yA1);
        p.arcTo(rw, rh, bD5, swAng1);
        p.lnTo(xE6, yC6);
        p.lnTo(xF6, yC6);
        p.lnTo(xD6, yD6);
        p.arcTo(rw, rh, bD6, swAng1);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {xD5, yA1, xA1, yD2}; }

    float a1 = 0, a2 = 0, th = 0, lFD = 0, th2 = 0, l2 = 0, l3 = 0, rh = 0, rw = 0, dr = 0, maxr = 0, ha = 0,
          aA1 = 0, aD1 = 0, ta11 = 0, ta12 = 0, bA1 = 0, cta1 = 0, sta1 = 0, ma1 = 0, na1 = 0, dxa1 = 0,
          dya1 = 0, xA1 = 0, yA1 = 0, td11 = 0, td12 = 0, bD1 = 0, ctd1 = 0, std1 = 0, md1 = 0, nd1 = 0,
          dxd1 = 0, dyd1 = 0, xD1 = 0, yD1 = 0, xAD1 = 0, yAD1 = 0, lAD1 = 0, dxF1 = 0, dyF1 = 0, xF1 = 0,
          yF1 = 0, xE1 = 0, yE1 = 0, yC1t = 0, xC1t = 0, yC1 = 0, xC1 = 0, yB1 = 0, xB1 = 0, aD6 = 0,
          td61 = 0, td62 = 0, bD6 = 0, ctd6 = 0, std6 = 0, md6 = 0, nd6 = 0, dxd6 = 0, dyd6 = 0, xD6 = 0,
          yD6 = 0, xA6 = 0, xF6 = 0, xE6 = 0, yC6 = 0, swAng1 = 0, aA2 = 0, aD2 = 0, ta21 = 0, ta22 = 0,
          bA2 = 0, yA2 = 0, td21 = 0, td22 = 0, bD2 = 0, yD2 = 0, yC2 = 0, yB2 = 0, xB2 = 0, swAng2 = 0,
          aD3 = 0, td31 = 0, td32 = 0, bD3 = 0, yD3 = 0, yB3 = 0, aD4 = 0, td41 = 0, td42 = 0, bD4 = 0,
          xD4 = 0, xC4 = 0, xB4 = 0, aD5 = 0, td51 = 0, td52 = 0, bD5 = 0, xD5 = 0, xC5 = 0, xB5 = 0,
          xCxn1 = 0, yCxn1 = 0, yCxn2 = 0, xCxn4 = 0;
};

class Gear9Shape final : public PresetShape {
  public:
    Gear9Shape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {10000.0f, 1763.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(0.0f, adj(0), 20000.0f);
        a2 = pin(0.0f, adj(1), 2679.0f);
        th = f.ss * a1 / 100000.0f;
        lFD = f.ss * a2 / 100000.0f;
        th2 = th / 2.0f;
        l2 = lFD / 2.0f;
        l3 = th2 + l2;
        rh = f.hd2 - th;
        rw = f.wd2 - th;
        dr = rw - rh;
        maxr = ifPositive(dr, rh, rw);
        ha = at2(maxr, l3);
        aA1 = 18600000.0f - ha;
        aD1 = 18600000.0f + ha;
        ta11 = cosA(rw, aA1);
        ta12 = sinA(rh, aA1);
        bA1 = at2(ta11, ta12);
        cta1 = cosA(rh, bA1);
        sta1 = sinA(rw, bA1);
        ma1 = mod(cta1, sta1, 0.0f);
        na1 = rw * rh / ma1;
        dxa1 = cosA(na1, bA1);
        dya1 = sinA(na1, bA1);
        xA1 = f.hc + dxa1;
        yA1 = f.vc + dya1;
        td11 = cosA(rw, aD1);
        td12 = sinA(rh, aD1);
        bD1 = at2(td11, td12);
        ctd1 = cosA(rh, bD1);
        std1 = sinA(rw, bD1);
        md1 = mod(ctd1, std1, 0.0f);
        nd1 = rw * rh / md1;
        dxd1 = cosA(nd1, bD1);
        dyd1 = sinA(nd1, bD1);
        xD1 = f.hc + dxd1;
        yD1 = f.vc + dyd1;
        xAD1 = xA1 - xD1;
        yAD1 = yA1 - yD1;
        lAD1 = mod(xAD1, yAD1, 0.0f);
        a1 = at2(yAD1, xAD1);
        dxF1 = sinA(lFD, a1);
        dyF1 = cosA(lFD, a1);
        xF1 = xD1 + dxF1;
        yF1 = yD1 + dyF1;
        xE1 = xA1 - dxF1;
        yE1 = yA1 - dyF1;
        yC1t = sinA(th, a1);
        xC1t = cosA(th, a1);
        yC1 = yF1 + yC1t;
        xC1 = xF1 - xC1t;
        yB1 = yE1 + yC1t;
        xB1 = xE1 - xC1t;
        aA2 = 21000000.0f - ha;
        aD2 = 21000000.0f + ha;
        ta21 = cosA(rw, aA2);
        ta22 = sinA(rh, aA2);
        bA2 = at2(ta21, ta22);
        cta2 = cosA(rh, bA2);
        sta2 = sinA(rw, bA2);
        ma2 = mod(cta2, sta2, 0.0f);
        na2 = rw * rh / ma2;
        dxa2 = cosA(na2, bA2);
        dya2 = sinA(na2, bA2);
        xA2 = f.hc + dxa2;
        yA2 = f.vc + dya2;
        td21 = cosA(rw, aD2);
        td22 = sinA(rh, aD2);
        bD2 = at2(td21, td22);
        ctd2 = cosA(rh, bD2);
        std2 = sinA(rw, bD2);
        md2 = mod(ctd2, std2, 0.0f);
        nd2 = rw * rh / md2;
        dxd2 = cosA(nd2, bD2);
        dyd2 = sinA(nd2, bD2);
        xD2 = f.hc + dxd2;
        yD2 = f.vc + dyd2;
        xAD2 = xA2 - xD2;
        yAD2 = yA2 - yD2;
        lAD2 = mod(xAD2, yAD2, 0.0f);
        a2 = at2(yAD2, xAD2);
        dxF2 = sinA(lFD, a2);
        dyF2 = cosA(lFD, a2);
        xF2 = xD2 + dxF2;
        yF2 = yD2 + dyF2;
        xE2 = xA2 - dxF2;
        yE2 = yA2 - dyF2;
        yC2t = sinA(th, a2);
        xC2t = cosA(th, a2);
        yC2 = yF2 + yC2t;
        xC2 = xF2 - xC2t;
        yB2 = yE2 + yC2t;
        xB2 = xE2 - xC2t;
        swAng1 = bA2 - bD1;
        aA3 = 1800000.0f - ha;
        aD3 = 1800000.0f + ha;
        ta31 = cosA(rw, aA3);
        ta32 = sinA(rh, aA3);
        bA3 = at2(ta31, ta32);
        cta3 = cosA(rh, bA3);
        sta3 = sinA(rw, bA3);
        ma3 = mod(cta3, sta3, 0.0f);
        na3 = rw * rh / ma3;
        dxa3 = cosA(na3, bA3);
        dya3 = sinA(na3, bA3);
        xA3 = f.hc + dxa3;
        yA3 = f.vc + dya3;
        td31 = cosA(rw, aD3);
        td32 = sinA(rh, aD3);
        bD3 = at2(td31, td32);
        ctd3 = cosA(rh, bD3);
        std3 = sinA(rw, bD3);
        md3 = mod(ctd3, std3, 0.0f);
        nd3 = rw * rh / md3;
        dxd3 = cosA(nd3, bD3);
        dyd3 = sinA(nd3, bD3);
        xD3 = f.hc + dxd3;
        yD3 = f.vc + dyd3;
        xAD3 = xA3 - xD3;
        yAD3 = yA3 - yD3;
        lAD3 = mod(xAD3, yAD3, 0.0f);
        a3 = at2(yAD3, xAD3);
        dxF3 = sinA(lFD, a3);
        dyF3 = cosA(lFD, a3);
        xF3 = xD3 + dxF3;
        yF3 = yD3 + dyF3;
        xE3 = xA3 - dxF3;
        yE3 = yA3 - dyF3;
        yC3t = sinA(th, a3);
        xC3t = cosA(th, a3);
        yC3 = yF3 + yC3t;
        xC3 = xF3 - xC3t;
        yB3 = yE3 + yC3t;
        xB3 = xE3 - xC3t;
        swAng2 = bA3 - bD2;
        aA4 = 4200000.0f - ha;
        aD4 = 4200000.0f + ha;
        ta41 = cosA(rw, aA4);
        ta42 = sinA(rh, aA4);
        bA4 = at2(ta41, ta42);
        cta4 = cosA(rh, bA4);
        sta4 = sinA(rw, bA4);
        ma4 = mod(cta4, sta4, 0.0f);
        na4 = rw * rh / ma4;
        dxa4 = cosA(na4, bA4);
        dya4 = sinA(na4, bA4);
        xA4 = f.hc + dxa4;
        yA4 = f.vc + dya4;
        td41 = cosA(rw, aD4);
        td42 = sinA(rh, aD4);
        bD4 = at2(td41, td42);
        ctd4 = cosA(rh, bD4);
        std4 = sinA(rw, bD4);
        md4 = mod(ctd4, std4, 0.0f);
        nd4 = rw * rh / md4;
        dxd4 = cosA(nd4, bD4);
        dyd4 = sinA(nd4, bD4);
        xD4 = f.hc + dxd4;
        yD4 = f.vc + dyd4;
        xAD4 = xA4 - xD4;
        yAD4 = yA4 - yD4;
        lAD4 = mod(xAD4, yAD4, 0.0f);
        a4 = at2(yAD4, xAD4);
        dxF4 = sinA(lFD, a4);
        dyF4 = cosA(lFD, a4);
        xF4 = xD4 + dxF4;
        yF4 = yD4 + dyF4;
        xE4 = xA4 - dxF4;
        yE4 = yA4 - dyF4;
        yC4t = sinA(th, a4);
        xC4t = cosA(th, a4);
        yC4 = yF4 + yC4t;
        xC4 = xF4 - xC4t;
        yB4 = yE4 + yC4t;
        xB4 = xE4 - xC4t;
        swAng3 = bA4 - bD3;
        aA5 = 6600000.0f - ha;
        aD5 = 6600000.0f + ha;
        ta51 = cosA(rw, aA5);
        ta52 = sinA(rh, aA5);
        bA5 = at2(ta51, ta52);
        td51 = cosA(rw, aD5);
        td52 = sinA(rh, aD5);
        bD5 = at2(td51, td52);
        xD5 = f.w - xA4;
        xC5 = f.w - xB4;
        xB5 = f.w - xC4;
        swAng4 = bA5 - bD4;
        aD6 = 9000000.0f + ha;
        td61 = cosA(rw, aD6);
        td62 = sinA(rh, aD6);
        bD6 = at2(td61, td62);
        xD6 = f.w - xA3;
        xC6 = f.w - xB3;
        xB6 = f.w - xC3;
        aD7 = 11400000.0f + ha;
        td71 = cosA(rw, aD7);
        td72 = sinA(rh, aD7);
        bD7 = at2(td71, td72);
        xD7 = f.w - xA2;
        xC7 = f.w - xB2;
        xB7 = f.w - xC2;
        aD8 = 13800000.0f + ha;
        td81 = cosA(rw, aD8);
        td82 = sinA(rh, aD8);
        bD8 = at2(td81, td82);
        xA8 = f.w - xD1;
        xD8 = f.w - xA1;
        xC8 = f.w - xB1;
        xB8 = f.w - xC1;
        aA9 = threeCd4 - ha;
        aD9 = threeCd4 + ha;
        td91 = cosA(rw, aD9);
        td92 = sinA(rh, aD9);
        bD9 = at2(td91, td92);
        ctd9 = cosA(rh, bD9);
        std9 = sinA(rw, bD9);
        md9 = mod(ctd9, std9, 0.0f);
        nd9 = rw * rh / md9;
        dxd9 = cosA(nd9, bD9);
        dyd9 = sinA(nd9, bD9);
        xD9 = f.hc + dxd9;
        yD9 = f.vc + dyd9;
        ta91 = cosA(rw, aA9);
        ta92 = sinA(rh, aA9);
        bA9 = at2(ta91, ta92);
        xA9 = f.hc - dxd9;
        xF9 = xD9 - lFD;
        xE9 = xA9 + lFD;
        yC9 = yD9 - th;
        swAng5 = bA9 - bD8;
        xCxn1 = (xB1 + xC1) / 2.0f;
        yCxn1 = (yB1 + yC1) / 2.0f;
        xCxn2 = (xB2 + xC2) / 2.0f;
        yCxn2 = (yB2 + yC2) / 2.0f;
        xCxn3 = (xB3 + xC3) / 2.0f;
        yCxn3 = (yB3 + yC3) / 2.0f;
        xCxn4 = (xB4 + xC4) / 2.0f;
        yCxn4 = (yB4 + yC4) / 2.0f;
        xCxn5 = (f.r + 0.0f) / xCxn4;
        xCxn6 = (f.r + 0.0f) / xCxn3;
        xCxn7 = (f.r + 0.0f) / xCxn2;
        xCxn8 = (f.r + 0.0f) / xCxn1;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(xA1, yA1);
        p.lnTo(xB1, yB1);
        p.lnTo(xC1, yC1);
        p.lnTo(xD1, yD1);
        p.arcTo(rw, rh, bD1, swAng1);
        p.lnTo(xB2, yB2);
        p.lnTo(xC2, yC2);
        p.lnTo(xD2, yD2);
        p.arcTo(rw, rh, bD2, swAng2);
        p.lnTo(xB3, yB3);
        p.lnTo(xC3, yC3);
        p.lnTo(xD3, yD3);
        p.arcTo(rw, rh, bD3, swAng3);
        p.lnTo(xB4, yB4);
        p.lnTo(xC4, yC4);
        p.lnTo(xD4, yD4);
        p.arcTo(rw, rh, bD4, swAng4);
        p.lnTo(xB5, yC4);
        p.lnTo(xC5, yB4);
        p.lnTo(xD5, yA4);
        p.arcTo(rw, rh, bD5, swAng3);
        p.lnTo(xB6, yC3);
        p.lnTo(xC6, yB3);
        p.lnTo(xD6, yA3);
        p.arcTo(rw, rh, bD6, swAng2);
        p.lnTo(xB7, yC2);
        p.lnTo(xC7, yB2);
        p.lnTo(xD7, yA2);
        p.arcTo(rw, rh, bD7, swAng1);
        p.lnTo(xB8, yC1);
        p.lnTo(xC8, yB1);
        p.lnTo(xD8, yA1);
        p.arcTo(rw, rh, bD8, swAng5);
        p.lnTo(xE9, yC9);
        p.lnTo(xF9, yC9);
        p.lnTo(xD9, yD9);
        p.arcTo(rw, rh, bD9, swAng5);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {xA8, yD1, xD1, yD3}; }

    float a1 = 0, a2 = 0, th = 0, lFD = 0, th2 = 0, l2 = 0, l3 = 0, rh = 0, rw = 0, dr = 0, maxr = 0, ha = 0,
          aA1 = 0, aD1 = 0, ta11 = 0, ta12 = 0, bA1 = 0, cta1 = 0, sta1 = 0, ma1 = 0, na1 = 0, dxa1 = 0,
          dya1 = 0, xA1 = 0, yA1 = 0, td11 = 0, td12 = 0, bD1 = 0, ctd1 = 0, std1 = 0, md1 = 0, nd1 = 0,
          dxd1 = 0, dyd1 = 0, xD1 = 0, yD1 = 0, xAD1 = 0, yAD1 = 0, lAD1 = 0, dxF1 = 0, dyF1 = 0, xF1 = 0,
          yF1 = 0, xE1 = 0, yE1 = 0, yC1t = 0, xC1t = 0, yC1 = 0, xC1 = 0, yB1 = 0, xB1 = 0, aA2 = 0, aD2 = 0,
          ta21 = 0, ta22 = 0, bA2 = 0, cta2 = 0, sta2 = 0, ma2 = 0, na2 = 0, dxa2 = 0, dya2 = 0, xA2 = 0,
          yA2 = 0, td21 = 0, td22 = 0, bD2 = 0, ctd2 = 0, std2 = 0, md2 = 0, nd2 = 0, dxd2 = 0, dyd2 = 0,
          xD2 = 0, yD2 = 0, xAD2 = 0, yAD2 = 0, lAD2 = 0, dxF2 = 0, dyF2 = 0, xF2 = 0, yF2 = 0, xE2 = 0,
          yE2 = 0, yC2t = 0, xC2t = 0, yC2 = 0, xC2 = 0, yB2 = 0, xB2 = 0, swAng1 = 0, aA3 = 0, aD3 = 0,
          ta31 = 0, ta32 = 0, bA3 = 0, cta3 = 0, sta3 = 0, ma3 = 0, na3 = 0, dxa3 = 0, dya3 = 0, xA3 = 0,
          yA3 = 0, td31 = 0, td32 = 0, bD3 = 0, ctd3 = 0, std3 = 0, md3 = 0, nd3 = 0, dxd3 = 0, dyd3 = 0,
          xD3 = 0, yD3 = 0, xAD3 = 0, yAD3 = 0, lAD3 = 0, a3 = 0, dxF3 = 0, dyF3 = 0, xF3 = 0, yF3 = 0,
          xE3 = 0, yE3 = 0, yC3t = 0, xC3t = 0, yC3 = 0, xC3 = 0, yB3 = 0, xB3 = 0, swAng2 = 0, aA4 = 0,
          aD4 = 0, ta41 = 0, ta42 = 0, bA4 = 0, cta4 = 0, sta4 = 0, ma4 = 0, na4 = 0, dxa4 = 0, dya4 = 0,
          xA4 = 0, yA4 = 0, td41 = 0, td42 = 0, bD4 = 0, ctd4 = 0, std4 = 0, md4 = 0, nd4 = 0, dxd4 = 0,
          dyd4 = 0, xD4 = 0, yD4 = 0, xAD4 = 0, yAD4 = 0, lAD4 = 0, a4 = 0, dxF4 = 0, dyF4 = 0, xF4 = 0,
          yF4 = 0, xE4 = 0, yE4 = 0, yC4t = 0, xC4t = 0, yC4 = 0, xC4 = 0, yB4 = 0, xB4 = 0, swAng3 = 0,
          aA5 = 0, aD5 = 0, ta51 = 0, ta52 = 0, bA5 = 0, td51 = 0, td52 = 0, bD5 = 0, xD5 = 0, xC5 = 0,
          xB5 = 0, swAng4 = 0, aD6 = 0, td61 = 0, td62 = 0, bD6 = 0, xD6 = 0, xC6 = 0, xB6 = 0, aD7 = 0,
          td71 = 0, td72 = 0, bD7 = 0, xD7 = 0, xC7 = 0, xB7 = 0, aD8 = 0, td81 = 0, td82 = 0, bD8 = 0,
          xA8 = 0, xD8 = 0, xC8 = 0, xB8 = 0, aA9 = 0, aD9 = 0, td91 = 0, td92 = 0, bD9 = 0, ctd9 = 0,
          std9 = 0, md9 = 0, nd9 = 0, dxd9 = 0, dyd9 = 0, xD9 = 0, yD9 = 0, ta91 = 0, ta92 = 0, bA9 = 0,
          xA9 = 0, xF9 = 0, xE9 = 0, yC9 = 0, swAng5 = 0, xCxn1 = 0, yCxn1 = 0, xCxn2 = 0, yCxn2 = 0,
          xCxn3 = 0, yCxn3 = 0, xCxn4 = 0, yCxn4 = 0, xCxn5 = 0, xCxn6 = 0, xCxn7 = 0, xCxn8 = 0;
};

}  // namespace

std::span<const ShapeMaker> gearShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {995, &makeShape<Gear6Shape>},
        {996, &makeShape<Gear9Shape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
