#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class LeftBraceShape final : public PresetShape {
  public:
    LeftBraceShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {8333.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a2 = pin(0.0f, adj(1), 100000.0f);
        q1 = 100000.0f - a2;
        q2 = minOf(q1, a2);
        q3 = q2 / 2.0f;
        maxAdj1 = q3 * f.h / f.ss;
        a1 = pin(0.0f, adj(0), maxAdj1);
        y1 = f.ss * a1 / 100000.0f;
        y3 = f.h * a2 / 100000.0f;
        y4 = y3 + y1;
        dx1 = cosA(f.wd2, 2700000);
        dy1 = sinA(y1, 2700000);
        il = f.r - dx1;
        it = y1 - dy1;
        ib = f.b + dy1 - y1;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(f.r, f.b);
                p.arcTo(f.wd2, y1, 5400000, 5400000);
                p.lnTo(f.hc, y4);
                p.arcTo(f.wd2, y1, 0, -5400000);
                p.arcTo(f.wd2, y1, 5400000, -5400000);
                p.lnTo(f.hc, y1);
                p.arcTo(f.wd2, y1, 10800000, 5400000);
                p.close();
                break;
            case 1:
                p.moveTo(f.r, f.b);
                p.arcTo(f.wd2, y1, 5400000, 5400000);
                p.lnTo(f.hc, y4);
                p.arcTo(f.wd2, y1, 0, -5400000);
                p.arcTo(f.wd2, y1, 5400000, -5400000);
                p.lnTo(f.hc, y1);
                p.arcTo(f.wd2, y1, 10800000, 5400000);
                break;
            default:
                break;
        }
    }

    TextBox textBox(const DrawFrame& f) const override { return {il, it, f.r, ib}; }

    float a2 = 0, q1 = 0, q2 = 0, q3 = 0, maxAdj1 = 0, a1 = 0, y1 = 0, y3 = 0, y4 = 0, dx1 = 0, dy1 = 0,
          il = 0, it = 0, ib = 0;
};

class LeftBracketShape final : public PresetShape {
  public:
    LeftBracketShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {8333.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj = 50000.0f * f.h / f.ss;
        a = pin(0.0f, adj(0), maxAdj);
        y1 = f.ss * a / 100000.0f;
        y2 = f.b - y1;
        dx1 = cosA(f.w, 2700000);
        dy1 = sinA(y1, 2700000);
        il = f.r - dx1;
        it = y1 - dy1;
        ib = f.b + dy1 - y1;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(f.r, f.b);
                p.arcTo(f.w, y1, 5400000, 5400000);
                p.lnTo(f.l, y1);
                p.arcTo(f.w, y1, 10800000, 5400000);
                p.close();
                break;
            case 1:
                p.moveTo(f.r, f.b);
                p.arcTo(f.w, y1, 5400000, 5400000);
                p.lnTo(f.l, y1);
                p.arcTo(f.w, y1, 10800000, 5400000);
                break;
            default:
                break;
        }
    }

    TextBox textBox(const DrawFrame& f) const override { return {il, it, f.r, ib}; }

    float maxAdj = 0, a = 0, y1 = 0, y2 = 0, dx1 = 0, dy1 = 0, il = 0, it = 0, ib = 0;
};

class RightBraceShape final : public PresetShape {
  public:
    RightBraceShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {8333.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a2 = pin(0.0f, adj(1), 100000.0f);
        q1 = 100000.0f - a2;
        q2 = minOf(q1, a2);
        q3 = q2 / 2.0f;
        maxAdj1 = q3 * f.h / f.ss;
        a1 = pin(0.0f, adj(0), maxAdj1);
        y1 = f.ss * a1 / 100000.0f;
        y3 = f.h * a2 / 100000.0f;
        y2 = y3 - y1;
        y4 = f.b - y1;
        dx1 = cosA(f.wd2, 2700000);
        dy1 = sinA(y1, 2700000);
        ir = f.l + dx1;
        it = y1 - dy1;
        ib = f.b + dy1 - y1;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(f.l, f.t);
                p.arcTo(f.wd2, y1, 16200000, 5400000);
                p.lnTo(f.hc, y2);
                p.arcTo(f.wd2, y1, 10800000, -5400000);
                p.arcTo(f.wd2, y1, 16200000, -5400000);
                p.lnTo(f.hc, y4);
                p.arcTo(f.wd2, y1, 0, 5400000);
                p.close();
                break;
            case 1:
                p.moveTo(f.l, f.t);
                p.arcTo(f.wd2, y1, 16200000, 5400000);
                p.lnTo(f.hc, y2);
                p.arcTo(f.wd2, y1, 10800000, -5400000);
                p.arcTo(f.wd2, y1, 16200000, -5400000);
                p.lnTo(f.hc, y4);
                p.arcTo(f.wd2, y1, 0, 5400000);
                break;
            default:
                break;
        }
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, it, ir, ib}; }

    float a2 = 0, q1 = 0, q2 = 0, q3 = 0, maxAdj1 = 0, a1 = 0, y1 = 0, y3 = 0, y2 = 0, y4 = 0, dx1 = 0,
          dy1 = 0, ir = 0, it = 0, ib = 0;
};

class RightBracketShape final : public PresetShape {
  public:
    RightBracketShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {8333.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj = 50000.0f * f.h / f.ss;
        a = pin(0.0f, adj(0), maxAdj);
        y1 = f.ss * a / 100000.0f;
        y2 = f.b - y1;
        dx1 = cosA(f.w, 2700000);
        dy1 = sinA(y1, 2700000);
        ir = f.l + dx1;
        it = y1 - dy1;
        ib = f.b + dy1 - y1;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(f.l, f.t);
                p.arcTo(f.w, y1, 16200000, 5400000);
                p.lnTo(f.r, y2);
                p.arcTo(f.w, y1, 0, 5400000);
                p.close();
                break;
            case 1:
                p.moveTo(f.l, f.t);
                p.arcTo(f.w, y1, 16200000, 5400000);
                p.lnTo(f.r, y2);
                p.arcTo(f.w, y1, 0, 5400000);
                break;
            default:
                break;
        }
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, it, ir, ib}; }

    float maxAdj = 0, a = 0, y1 = 0, y2 = 0, dx1 = 0, dy1 = 0, ir = 0, it = 0, ib = 0;
};

}  // namespace

std::span<const ShapeMaker> braceShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {870, &makeShape<LeftBraceShape>},
        {873, &makeShape<LeftBracketShape>},
        {871, &makeShape<RightBraceShape>},
        {874, &makeShape<RightBracketShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
