#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

/// The point of the wheel's rim (the ellipse rw by rh about the centre) at edge angle b, with
/// its offset from the centre.
struct RimPoint {
    float dx, dy, x, y;
};

/// The base corners A and D of a tooth on the rim, with their edge angles, and its outer corners
/// B and C.
struct Tooth {
    float bA, xA, yA, bD, xD, yD;
    float xB, yB, xC, yC;
};

/// A toothed wheel on the ellipse with radii rw = wd2 - th and rh = hd2 - th. adj1 sets the
/// tooth height th and adj2 the set-in lFD of the outer corners, both in 100000ths of the shorter
/// side; a class states where its teeth stand and how the outline runs round them.
class GearShape : public PresetShape {
  protected:
    GearShape(uint32_t id, const kes::DetailLevel* detail, std::span<const float> defaults, float maxSetIn)
        : PresetShape(id, detail, defaults, kPaths), maxSetIn_(maxSetIn) {}

    virtual void teeth(const LayoutFrame& f) = 0;

    /// The edge angle of the direction a.
    float edgeAngle(float a) const { return at2(cosA(rw, a), sinA(rh, a)); }

    RimPoint rimPoint(float b, const LayoutFrame& f) const {
        const float ct = cosA(rh, b);
        const float st = sinA(rw, b);
        const float m = mod(ct, st, 0.0f);
        const float n = rw * rh / m;
        const float dx = cosA(n, b);
        const float dy = sinA(n, b);
        return {dx, dy, f.hc + dx, f.vc + dy};
    }

    /// The full tooth whose middle lies at angle middle.
    Tooth tooth(float middle, const LayoutFrame& f) const {
        Tooth t{};
        t.bA = edgeAngle(middle - ha);
        const RimPoint a = rimPoint(t.bA, f);
        t.bD = edgeAngle(middle + ha);
        const RimPoint d = rimPoint(t.bD, f);
        t.xA = a.x;
        t.yA = a.y;
        t.xD = d.x;
        t.yD = d.y;
        // The chord's angle, of the point whose x is the y difference (the presets' order).
        const float chord = at2(t.yA - t.yD, t.xA - t.xD);
        const float dxF = sinA(lFD, chord);
        const float dyF = cosA(lFD, chord);
        const float xF = t.xD + dxF;
        const float yF = t.yD + dyF;
        const float xE = t.xA - dxF;
        const float yE = t.yA - dyF;
        const float yCt = sinA(th, chord);
        const float xCt = cosA(th, chord);
        t.yC = yF + yCt;
        t.xC = xF - xCt;
        t.yB = yE + yCt;
        t.xB = xE - xCt;
        return t;
    }

    /// The top tooth (middle at 270 degrees), built without the chord: its base corners are
    /// (xA, yD) and (xD, yD), its outer corners (xE, yC) and (xF, yC).
    struct TopTooth {
        float bD, xD, yD, xA, xF, xE, yC;
    };
    TopTooth topTooth(const LayoutFrame& f) const {
        TopTooth t{};
        t.bD = edgeAngle(ha + threeCd4);
        const RimPoint d = rimPoint(t.bD, f);
        t.xD = d.x;
        t.yD = d.y;
        t.xA = f.hc - d.dx;
        t.xF = t.xD - lFD;
        t.xE = t.xA + lFD;
        t.yC = t.yD - th;
        return t;
    }

    float th = 0, lFD = 0, rh = 0, rw = 0, ha = 0;

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) final {
        const float a1 = pin(0.0f, adj(0), 20000.0f);
        const float a2 = pin(0.0f, adj(1), maxSetIn_);
        th = f.ss * a1 / 100000.0f;
        lFD = f.ss * a2 / 100000.0f;
        const float th2 = th / 2.0f;
        const float l2 = lFD / 2.0f;
        const float l3 = th2 + l2;
        rh = f.hd2 - th;
        rw = f.wd2 - th;
        const float dr = rw - rh;
        const float maxr = ifPositive(dr, rh, rw);
        ha = at2(maxr, l3);
        teeth(f);
    }

    float maxSetIn_;
};

class Gear6Shape final : public GearShape {
  public:
    Gear6Shape(uint32_t id, const kes::DetailLevel* detail) : GearShape(id, detail, kDefaults, 5358.0f) {}

  private:
    static constexpr float kDefaults[] = {15000.0f, 3526.0f};

    void teeth(const LayoutFrame& f) override {
        t1 = tooth(19800000.0f, f);
        t6 = topTooth(f);
        swAng1 = t1.bA - t6.bD;
        // Tooth 2, tooth 1 mirrored top to bottom.
        bA2 = edgeAngle(1800000.0f - ha);
        yA2 = f.h - t1.yD;
        bD2 = edgeAngle(ha + 1800000.0f);
        yD2 = f.h - t1.yA;
        yC2 = f.h - t1.yB;
        yB2 = f.h - t1.yC;
        swAng2 = bA2 - t1.bD;
        // Tooth 3, the top tooth mirrored; 4, tooth 1 turned through the centre; 5, mirrored.
        bD3 = edgeAngle(ha + cd4);
        yD3 = f.h - t6.yD;
        yB3 = f.h - t6.yC;
        bD4 = edgeAngle(ha + 9000000.0f);
        xD4 = f.w - t1.xD;
        xC4 = f.w - t1.xC;
        xB4 = f.w - t1.xB;
        bD5 = edgeAngle(ha + 12600000.0f);
        xD5 = f.w - t1.xA;
        xC5 = f.w - t1.xB;
        xB5 = f.w - t1.xC;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(t1.xA, t1.yA);
        p.lnTo(t1.xB, t1.yB);
        p.lnTo(t1.xC, t1.yC);
        p.lnTo(t1.xD, t1.yD);
        p.arcTo(rw, rh, t1.bD, swAng2);
        p.lnTo(t1.xC, yB2);
        p.lnTo(t1.xB, yC2);
        p.lnTo(t1.xA, yD2);
        p.arcTo(rw, rh, bD2, swAng1);
        p.lnTo(t6.xF, yB3);
        p.lnTo(t6.xE, yB3);
        p.lnTo(t6.xA, yD3);
        p.arcTo(rw, rh, bD3, swAng1);
        p.lnTo(xB4, yC2);
        p.lnTo(xC4, yB2);
        p.lnTo(xD4, yA2);
        p.arcTo(rw, rh, bD4, swAng2);
        p.lnTo(xB5, t1.yC);
        p.lnTo(xC5, t1.yB);
        p.lnTo(xD5, t1.yA);
        p.arcTo(rw, rh, bD5, swAng1);
        p.lnTo(t6.xE, t6.yC);
        p.lnTo(t6.xF, t6.yC);
        p.lnTo(t6.xD, t6.yD);
        p.arcTo(rw, rh, t6.bD, swAng1);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {xD5, t1.yA, t1.xA, yD2}; }

    Tooth t1{};
    TopTooth t6{};
    float swAng1 = 0, bA2 = 0, yA2 = 0, bD2 = 0, yD2 = 0, yC2 = 0, yB2 = 0, swAng2 = 0;
    float bD3 = 0, yD3 = 0, yB3 = 0, bD4 = 0, xD4 = 0, xC4 = 0, xB4 = 0, bD5 = 0, xD5 = 0, xC5 = 0, xB5 = 0;
};

class Gear9Shape final : public GearShape {
  public:
    Gear9Shape(uint32_t id, const kes::DetailLevel* detail) : GearShape(id, detail, kDefaults, 2679.0f) {}

  private:
    static constexpr float kDefaults[] = {10000.0f, 1763.0f};

    void teeth(const LayoutFrame& f) override {
        t1 = tooth(18600000.0f, f);
        t2 = tooth(21000000.0f, f);
        swAng1 = t2.bA - t1.bD;
        t3 = tooth(1800000.0f, f);
        swAng2 = t3.bA - t2.bD;
        t4 = tooth(4200000.0f, f);
        swAng3 = t4.bA - t3.bD;
        // Teeth 5 to 8 are teeth 4 to 1 mirrored left to right.
        const float bA5 = edgeAngle(6600000.0f - ha);
        m5 = mirrored(edgeAngle(ha + 6600000.0f), t4, f);
        swAng4 = bA5 - t4.bD;
        m6 = mirrored(edgeAngle(ha + 9000000.0f), t3, f);
        m7 = mirrored(edgeAngle(ha + 11400000.0f), t2, f);
        m8 = mirrored(edgeAngle(ha + 13800000.0f), t1, f);
        xA8 = f.w - t1.xD;
        t9 = topTooth(f);
        const float bA9 = edgeAngle(threeCd4 - ha);
        swAng5 = bA9 - m8.bD;
    }

    /// A tooth mirrored left to right: the edge angle of its D and the x of its D, C and B.
    struct Mirrored {
        float bD, xD, xC, xB;
    };
    static Mirrored mirrored(float bD, const Tooth& t, const LayoutFrame& f) {
        return {bD, f.w - t.xA, f.w - t.xB, f.w - t.xC};
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(t1.xA, t1.yA);
        const Tooth* const teeth[] = {&t1, &t2, &t3, &t4};
        const float sweeps[] = {swAng1, swAng2, swAng3, swAng4};
        for (int i = 0; i < 4; ++i) {
            const Tooth& t = *teeth[i];
            p.lnTo(t.xB, t.yB);
            p.lnTo(t.xC, t.yC);
            p.lnTo(t.xD, t.yD);
            p.arcTo(rw, rh, t.bD, sweeps[i]);
        }
        const Mirrored* const images[] = {&m5, &m6, &m7, &m8};
        const float backSweeps[] = {swAng3, swAng2, swAng1, swAng5};
        for (int i = 0; i < 4; ++i) {
            const Tooth& t = *teeth[3 - i];
            const Mirrored& m = *images[i];
            p.lnTo(m.xB, t.yC);
            p.lnTo(m.xC, t.yB);
            p.lnTo(m.xD, t.yA);
            p.arcTo(rw, rh, m.bD, backSweeps[i]);
        }
        p.lnTo(t9.xE, t9.yC);
        p.lnTo(t9.xF, t9.yC);
        p.lnTo(t9.xD, t9.yD);
        p.arcTo(rw, rh, t9.bD, swAng5);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {xA8, t1.yD, t1.xD, t3.yD}; }

    Tooth t1{}, t2{}, t3{}, t4{};
    Mirrored m5{}, m6{}, m7{}, m8{};
    TopTooth t9{};
    float swAng1 = 0, swAng2 = 0, swAng3 = 0, swAng4 = 0, swAng5 = 0, xA8 = 0;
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
