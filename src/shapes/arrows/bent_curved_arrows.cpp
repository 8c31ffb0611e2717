#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class BentArrowShape final : public PresetShape {
  public:
    BentArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 25000.0f, 25000.0f, 43750.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a2 = pin(0.0f, adj(1), 50000.0f);
        maxAdj1 = a2 * 2.0f;
        a1 = pin(0.0f, adj(0), maxAdj1);
        a3 = pin(0.0f, adj(2), 50000.0f);
        th = f.ss * a1 / 100000.0f;
        aw2 = f.ss * a2 / 100000.0f;
        th2 = th / 2.0f;
        dh2 = aw2 - th2;
        ah = f.ss * a3 / 100000.0f;
        bw = f.r - ah;
        bh = f.b - dh2;
        bs = minOf(bw, bh);
        maxAdj4 = 100000.0f * bs / f.ss;
        a4 = pin(0.0f, adj(3), maxAdj4);
        bd = f.ss * a4 / 100000.0f;
        bd3 = bd - th;
        bd2 = maxOf(bd3, 0.0f);
        x3 = th + bd2;
        x4 = f.r - ah;
        y3 = dh2 + th;
        y4 = y3 + dh2;
        y5 = dh2 + bd;
        y6 = y3 + bd2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.b);
        p.lnTo(f.l, y5);
        p.arcTo(bd, bd, 10800000, 5400000);
        p.lnTo(x4, dh2);
        p.lnTo(x4, f.t);
        p.lnTo(f.r, aw2);
        p.lnTo(x4, y4);
        p.lnTo(x4, y3);
        p.lnTo(x3, y3);
        p.arcTo(bd2, bd2, 16200000, -5400000);
        p.lnTo(th, f.b);
        p.close();
    }

    float a2 = 0, maxAdj1 = 0, a1 = 0, a3 = 0, th = 0, aw2 = 0, th2 = 0, dh2 = 0, ah = 0, bw = 0, bh = 0,
          bs = 0, maxAdj4 = 0, a4 = 0, bd = 0, bd3 = 0, bd2 = 0, x3 = 0, x4 = 0, y3 = 0, y4 = 0, y5 = 0,
          y6 = 0;
};

class BentUpArrowShape final : public PresetShape {
  public:
    BentUpArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 25000.0f, 25000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(0.0f, adj(0), 50000.0f);
        a2 = pin(0.0f, adj(1), 50000.0f);
        a3 = pin(0.0f, adj(2), 50000.0f);
        y1 = f.ss * a3 / 100000.0f;
        dx1 = f.ss * a2 / 50000.0f;
        x1 = f.r - dx1;
        dx3 = f.ss * a2 / 100000.0f;
        x3 = f.r - dx3;
        dx2 = f.ss * a1 / 200000.0f;
        x2 = x3 - dx2;
        x4 = x3 + dx2;
        dy2 = f.ss * a1 / 100000.0f;
        y2 = f.b - dy2;
        x0 = x4 / 2.0f;
        y3 = (y2 + f.b) / 2.0f;
        y15 = (y1 + f.b) / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y2);
        p.lnTo(x2, y2);
        p.lnTo(x2, y1);
        p.lnTo(x1, y1);
        p.lnTo(x3, f.t);
        p.lnTo(f.r, y1);
        p.lnTo(x4, y1);
        p.lnTo(x4, f.b);
        p.lnTo(f.l, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, y2, x4, f.b}; }

    float a1 = 0, a2 = 0, a3 = 0, y1 = 0, dx1 = 0, x1 = 0, dx3 = 0, x3 = 0, dx2 = 0, x2 = 0, x4 = 0, dy2 = 0,
          y2 = 0, x0 = 0, y3 = 0, y15 = 0;
};

class ChevronShape final : public PresetShape {
  public:
    ChevronShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj = 100000.0f * f.w / f.ss;
        a = pin(0.0f, adj(0), maxAdj);
        x1 = f.ss * a / 100000.0f;
        x2 = f.r - x1;
        x3 = x2 / 2.0f;
        dx = x2 - x1;
        il = ifPositive(dx, x1, f.l);
        ir = ifPositive(dx, x2, f.r);
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(x2, f.t);
        p.lnTo(f.r, f.vc);
        p.lnTo(x2, f.b);
        p.lnTo(f.l, f.b);
        p.lnTo(x1, f.vc);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {il, f.t, ir, f.b}; }

    float maxAdj = 0, a = 0, x1 = 0, x2 = 0, x3 = 0, dx = 0, il = 0, ir = 0;
};

class CurvedDownArrowShape final : public PresetShape {
  public:
    CurvedDownArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 50000.0f, 25000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::DarkenLess, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 50000.0f * f.w / f.ss;
        a2 = pin(0.0f, adj(1), maxAdj2);
        a1 = pin(0.0f, adj(0), 100000.0f);
        th = f.ss * a1 / 100000.0f;
        aw = f.ss * a2 / 100000.0f;
        q1 = (th + aw) / 4.0f;
        wR = f.wd2 - q1;
        q7 = wR * 2.0f;
        q8 = q7 * q7;
        q9 = th * th;
        q10 = q8 - q9;
        q11 = std::sqrt(q10);
        idy = q11 * f.h / q7;
        maxAdj3 = 100000.0f * idy / f.ss;
        a3 = pin(0.0f, adj(2), maxAdj3);
        ah = f.ss * adj(2) / 100000.0f;
        x3 = wR + th;
        q2 = f.h * f.h;
        q3 = ah * ah;
        q4 = q2 - q3;
        q5 = std::sqrt(q4);
        dx = q5 * wR / f.h;
        x5 = wR + dx;
        x7 = x3 + dx;
        q6 = aw - th;
        dh = q6 / 2.0f;
        x4 = x5 - dh;
        x8 = x7 + dh;
        aw2 = aw / 2.0f;
        x6 = f.r - aw2;
        y1 = f.b - ah;
        swAng = at2(ah, dx);
        mswAng = 0.0f - swAng;
        iy = f.b - idy;
        ix = (wR + x3) / 2.0f;
        q12 = th / 2.0f;
        dang2 = at2(idy, q12);
        stAng = threeCd4 + swAng;
        stAng2 = threeCd4 - dang2;
        swAng2 = dang2 - cd4;
        swAng3 = cd4 + dang2;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(x6, f.b);
                p.lnTo(x4, y1);
                p.lnTo(x5, y1);
                p.arcTo(wR, f.h, stAng, mswAng);
                p.lnTo(x3, f.t);
                p.arcTo(wR, f.h, 16200000, swAng);
                p.lnTo(x8, y1);
                p.close();
                break;
            case 1:
                p.moveTo(ix, iy);
                p.arcTo(wR, f.h, stAng2, swAng2);
                p.lnTo(f.l, f.b);
                p.arcTo(wR, f.h, 10800000, swAng3);
                p.close();
                break;
            case 2:
                p.moveTo(ix, iy);
                p.arcTo(wR, f.h, stAng2, swAng2);
                p.lnTo(f.l, f.b);
                p.arcTo(wR, f.h, 10800000, 5400000);
                p.lnTo(x3, f.t);
                p.arcTo(wR, f.h, 16200000, swAng);
                p.lnTo(x8, y1);
                p.lnTo(x6, f.b);
                p.lnTo(x4, y1);
                p.lnTo(x5, y1);
                p.arcTo(wR, f.h, stAng, mswAng);
                break;
            default:
                break;
        }
    }

    float maxAdj2 = 0, a2 = 0, a1 = 0, th = 0, aw = 0, q1 = 0, wR = 0, q7 = 0, q8 = 0, q9 = 0, q10 = 0,
          q11 = 0, idy = 0, maxAdj3 = 0, a3 = 0, ah = 0, x3 = 0, q2 = 0, q3 = 0, q4 = 0, q5 = 0, dx = 0,
          x5 = 0, x7 = 0, q6 = 0, dh = 0, x4 = 0, x8 = 0, aw2 = 0, x6 = 0, y1 = 0, swAng = 0, mswAng = 0,
          iy = 0, ix = 0, q12 = 0, dang2 = 0, stAng = 0, stAng2 = 0, swAng2 = 0, swAng3 = 0;
};

class CurvedLeftArrowShape final : public PresetShape {
  public:
    CurvedLeftArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 50000.0f, 25000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::DarkenLess, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 50000.0f * f.h / f.ss;
        a2 = pin(0.0f, adj(1), maxAdj2);
        a1 = pin(0.0f, adj(0), a2);
        th = f.ss * a1 / 100000.0f;
        aw = f.ss * a2 / 100000.0f;
        q1 = (th + aw) / 4.0f;
        hR = f.hd2 - q1;
        q7 = hR * 2.0f;
        q8 = q7 * q7;
        q9 = th * th;
        q10 = q8 - q9;
        q11 = std::sqrt(q10);
        idx = q11 * f.w / q7;
        maxAdj3 = 100000.0f * idx / f.ss;
        a3 = pin(0.0f, adj(2), maxAdj3);
        ah = f.ss * a3 / 100000.0f;
        y3 = hR + th;
        q2 = f.w * f.w;
        q3 = ah * ah;
        q4 = q2 - q3;
        q5 = std::sqrt(q4);
        dy = q5 * hR / f.w;
        y5 = hR + dy;
        y7 = y3 + dy;
        q6 = aw - th;
        dh = q6 / 2.0f;
        y4 = y5 - dh;
        y8 = y7 + dh;
        aw2 = aw / 2.0f;
        y6 = f.b - aw2;
        x1 = f.l + ah;
        swAng = at2(ah, dy);
        mswAng = 0.0f - swAng;
        ix = f.l + idx;
        iy = (hR + y3) / 2.0f;
        q12 = th / 2.0f;
        dang2 = at2(idx, q12);
        swAng2 = dang2 - swAng;
        swAng3 = swAng + dang2;
        stAng3 = 0.0f - dang2;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(f.l, y6);
                p.lnTo(x1, y4);
                p.lnTo(x1, y5);
                p.arcTo(f.w, hR, swAng, swAng2);
                p.arcTo(f.w, hR, stAng3, swAng3);
                p.lnTo(x1, y8);
                p.close();
                break;
            case 1:
                p.moveTo(f.r, y3);
                p.arcTo(f.w, hR, 0, -5400000);
                p.lnTo(f.l, f.t);
                p.arcTo(f.w, hR, 16200000, 5400000);
                p.close();
                break;
            case 2:
                p.moveTo(f.r, y3);
                p.arcTo(f.w, hR, 0, -5400000);
                p.lnTo(f.l, f.t);
                p.arcTo(f.w, hR, 16200000, 5400000);
                p.lnTo(f.r, y3);
                p.arcTo(f.w, hR, 0, swAng);
                p.lnTo(x1, y8);
                p.lnTo(f.l, y6);
                p.lnTo(x1, y4);
                p.lnTo(x1, y5);
                p.arcTo(f.w, hR, swAng, swAng2);
                break;
            default:
                break;
        }
    }

    float maxAdj2 = 0, a2 = 0, a1 = 0, th = 0, aw = 0, q1 = 0, hR = 0, q7 = 0, q8 = 0, q9 = 0, q10 = 0,
          q11 = 0, idx = 0, maxAdj3 = 0, a3 = 0, ah = 0, y3 = 0, q2 = 0, q3 = 0, q4 = 0, q5 = 0, dy = 0,
          y5 = 0, y7 = 0, q6 = 0, dh = 0, y4 = 0, y8 = 0, aw2 = 0, y6 = 0, x1 = 0, swAng = 0, mswAng = 0,
          ix = 0, iy = 0, q12 = 0, dang2 = 0, swAng2 = 0, swAng3 = 0, stAng3 = 0;
};

class CurvedRightArrowShape final : public PresetShape {
  public:
    CurvedRightArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 50000.0f, 25000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::DarkenLess, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 50000.0f * f.h / f.ss;
        a2 = pin(0.0f, adj(1), maxAdj2);
        a1 = pin(0.0f, adj(0), a2);
        th = f.ss * a1 / 100000.0f;
        aw = f.ss * a2 / 100000.0f;
        q1 = (th + aw) / 4.0f;
        hR = f.hd2 - q1;
        q7 = hR * 2.0f;
        q8 = q7 * q7;
        q9 = th * th;
        q10 = q8 - q9;
        q11 = std::sqrt(q10);
        idx = q11 * f.w / q7;
        maxAdj3 = 100000.0f * idx / f.ss;
        a3 = pin(0.0f, adj(2), maxAdj3);
        ah = f.ss * a3 / 100000.0f;
        y3 = hR + th;
        q2 = f.w * f.w;
        q3 = ah * ah;
        q4 = q2 - q3;
        q5 = std::sqrt(q4);
        dy = q5 * hR / f.w;
        y5 = hR + dy;
        y7 = y3 + dy;
        q6 = aw - th;
        dh = q6 / 2.0f;
        y4 = y5 - dh;
        y8 = y7 + dh;
        aw2 = aw / 2.0f;
        y6 = f.b - aw2;
        x1 = f.r - ah;
        swAng = at2(ah, dy);
        stAng = cd2 - swAng;
        mswAng = 0.0f - swAng;
        ix = f.r - idx;
        iy = (hR + y3) / 2.0f;
        q12 = th / 2.0f;
        dang2 = at2(idx, q12);
        swAng2 = dang2 - cd4;
        swAng3 = cd4 + dang2;
        stAng3 = cd2 - dang2;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(f.l, hR);
                p.arcTo(f.w, hR, 10800000, mswAng);
                p.lnTo(x1, y4);
                p.lnTo(f.r, y6);
                p.lnTo(x1, y8);
                p.lnTo(x1, y7);
                p.arcTo(f.w, hR, stAng, swAng);
                p.close();
                break;
            case 1:
                p.moveTo(f.r, th);
                p.arcTo(f.w, hR, 16200000, swAng2);
                p.arcTo(f.w, hR, stAng3, swAng3);
                p.close();
                break;
            case 2:
                p.moveTo(f.l, hR);
                p.arcTo(f.w, hR, 10800000, mswAng);
                p.lnTo(x1, y4);
                p.lnTo(f.r, y6);
                p.lnTo(x1, y8);
                p.lnTo(x1, y7);
                p.arcTo(f.w, hR, stAng, swAng);
                p.lnTo(f.l, hR);
                p.arcTo(f.w, hR, 10800000, 5400000);
                p.lnTo(f.r, th);
                p.arcTo(f.w, hR, 16200000, swAng2);
                break;
            default:
                break;
        }
    }

    float maxAdj2 = 0, a2 = 0, a1 = 0, th = 0, aw = 0, q1 = 0, hR = 0, q7 = 0, q8 = 0, q9 = 0, q10 = 0,
          q11 = 0, idx = 0, maxAdj3 = 0, a3 = 0, ah = 0, y3 = 0, q2 = 0, q3 = 0, q4 = 0, q5 = 0, dy = 0,
          y5 = 0, y7 = 0, q6 = 0, dh = 0, y4 = 0, y8 = 0, aw2 = 0, y6 = 0, x1 = 0, swAng = 0, stAng = 0,
          mswAng = 0, ix = 0, iy = 0, q12 = 0, dang2 = 0, swAng2 = 0, swAng3 = 0, stAng3 = 0;
};

class CurvedUpArrowShape final : public PresetShape {
  public:
    CurvedUpArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 50000.0f, 25000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::DarkenLess, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 50000.0f * f.w / f.ss;
        a2 = pin(0.0f, adj(1), maxAdj2);
        a1 = pin(0.0f, adj(0), 100000.0f);
        th = f.ss * a1 / 100000.0f;
        aw = f.ss * a2 / 100000.0f;
        q1 = (th + aw) / 4.0f;
        wR = f.wd2 - q1;
        q7 = wR * 2.0f;
        q8 = q7 * q7;
        q9 = th * th;
        q10 = q8 - q9;
        q11 = std::sqrt(q10);
        idy = q11 * f.h / q7;
        maxAdj3 = 100000.0f * idy / f.ss;
        a3 = pin(0.0f, adj(2), maxAdj3);
        ah = f.ss * adj(2) / 100000.0f;
        x3 = wR + th;
        q2 = f.h * f.h;
        q3 = ah * ah;
        q4 = q2 - q3;
        q5 = std::sqrt(q4);
        dx = q5 * wR / f.h;
        x5 = wR + dx;
        x7 = x3 + dx;
        q6 = aw - th;
        dh = q6 / 2.0f;
        x4 = x5 - dh;
        x8 = x7 + dh;
        aw2 = aw / 2.0f;
        x6 = f.r - aw2;
        y1 = f.t + ah;
        swAng = at2(ah, dx);
        mswAng = 0.0f - swAng;
        iy = f.t + idy;
        ix = (wR + x3) / 2.0f;
        q12 = th / 2.0f;
        dang2 = at2(idy, q12);
        swAng2 = dang2 - swAng;
        mswAng2 = 0.0f - swAng2;
        stAng3 = cd4 - swAng;
        swAng3 = swAng + dang2;
        stAng2 = cd4 - dang2;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(x6, f.t);
                p.lnTo(x8, y1);
                p.lnTo(x7, y1);
                p.arcTo(wR, f.h, stAng3, swAng3);
                p.arcTo(wR, f.h, stAng2, swAng2);
                p.lnTo(x4, y1);
                p.close();
                break;
            case 1:
                p.moveTo(wR, f.b);
                p.arcTo(wR, f.h, 5400000, 5400000);
                p.lnTo(th, f.t);
                p.arcTo(wR, f.h, 10800000, -5400000);
                p.close();
                break;
            case 2:
                p.moveTo(ix, iy);
                p.arcTo(wR, f.h, stAng2, swAng2);
                p.lnTo(x4, y1);
                p.lnTo(x6, f.t);
                p.lnTo(x8, y1);
                p.lnTo(x7, y1);
                p.arcTo(wR, f.h, stAng3, swAng);
                p.lnTo(wR, f.b);
                p.arcTo(wR, f.h, 5400000, 5400000);
                p.lnTo(th, f.t);
                p.arcTo(wR, f.h, 10800000, -5400000);
                break;
            default:
                break;
        }
    }

    float maxAdj2 = 0, a2 = 0, a1 = 0, th = 0, aw = 0, q1 = 0, wR = 0, q7 = 0, q8 = 0, q9 = 0, q10 = 0,
          q11 = 0, idy = 0, maxAdj3 = 0, a3 = 0, ah = 0, x3 = 0, q2 = 0, q3 = 0, q4 = 0, q5 = 0, dx = 0,
          x5 = 0, x7 = 0, q6 = 0, dh = 0, x4 = 0, x8 = 0, aw2 = 0, x6 = 0, y1 = 0, swAng = 0, mswAng = 0,
          iy = 0, ix = 0, q12 = 0, dang2 = 0, swAng2 = 0, mswAng2 = 0, stAng3 = 0, swAng3 = 0, stAng2 = 0;
};

class DownArrowShape final : public PresetShape {
  public:
    DownArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 100000.0f * f.h / f.ss;
        a1 = pin(0.0f, adj(0), 100000.0f);
        a2 = pin(0.0f, adj(1), maxAdj2);
        dy1 = f.ss * a2 / 100000.0f;
        y1 = f.b - dy1;
        dx1 = f.w * a1 / 200000.0f;
        x1 = f.hc - dx1;
        x2 = f.hc + dx1;
        dy2 = x1 * dy1 / f.wd2;
        y2 = y1 + dy2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y1);
        p.lnTo(x1, y1);
        p.lnTo(x1, f.t);
        p.lnTo(x2, f.t);
        p.lnTo(x2, y1);
        p.lnTo(f.r, y1);
        p.lnTo(f.hc, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {x1, f.t, x2, y2}; }

    float maxAdj2 = 0, a1 = 0, a2 = 0, dy1 = 0, y1 = 0, dx1 = 0, x1 = 0, x2 = 0, dy2 = 0, y2 = 0;
};

}  // namespace

std::span<const ShapeMaker> bentCurvedArrowShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {954, &makeShape<BentArrowShape>},       {842, &makeShape<BentUpArrowShape>},
        {846, &makeShape<ChevronShape>},         {908, &makeShape<CurvedDownArrowShape>},
        {906, &makeShape<CurvedLeftArrowShape>}, {905, &makeShape<CurvedRightArrowShape>},
        {907, &makeShape<CurvedUpArrowShape>},   {836, &makeShape<DownArrowShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
