#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class LeftArrowCalloutShape final : public PresetShape {
  public:
    LeftArrowCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 25000.0f, 25000.0f, 64977.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 50000.0f * f.h / f.ss;
        a2 = pin(0.0f, adj(1), maxAdj2);
        maxAdj1 = a2 * 2.0f;
        a1 = pin(0.0f, adj(0), maxAdj1);
        maxAdj3 = 100000.0f * f.w / f.ss;
        a3 = pin(0.0f, adj(2), maxAdj3);
        q2 = a3 * f.ss / f.w;
        maxAdj4 = 100000.0f - q2;
        a4 = pin(0.0f, adj(3), maxAdj4);
        dy1 = f.ss * a2 / 100000.0f;
        dy2 = f.ss * a1 / 200000.0f;
        y1 = f.vc - dy1;
        y2 = f.vc - dy2;
        y3 = f.vc + dy2;
        y4 = f.vc + dy1;
        x1 = f.ss * a3 / 100000.0f;
        dx2 = f.w * a4 / 100000.0f;
        x2 = f.r - dx2;
        x3 = (x2 + f.r) / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(x1, y1);
        p.lnTo(x1, y2);
        p.lnTo(x2, y2);
        p.lnTo(x2, f.t);
        p.lnTo(f.r, f.t);
        p.lnTo(f.r, f.b);
        p.lnTo(x2, f.b);
        p.lnTo(x2, y3);
        p.lnTo(x1, y3);
        p.lnTo(x1, y4);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {x2, f.t, f.r, f.b}; }

    float maxAdj2 = 0, a2 = 0, maxAdj1 = 0, a1 = 0, maxAdj3 = 0, a3 = 0, q2 = 0, maxAdj4 = 0, a4 = 0, dy1 = 0,
          dy2 = 0, y1 = 0, y2 = 0, y3 = 0, y4 = 0, x1 = 0, dx2 = 0, x2 = 0, x3 = 0;
};

class RightArrowCalloutShape final : public PresetShape {
  public:
    RightArrowCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 25000.0f, 25000.0f, 64977.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 50000.0f * f.h / f.ss;
        a2 = pin(0.0f, adj(1), maxAdj2);
        maxAdj1 = a2 * 2.0f;
        a1 = pin(0.0f, adj(0), maxAdj1);
        maxAdj3 = 100000.0f * f.w / f.ss;
        a3 = pin(0.0f, adj(2), maxAdj3);
        q2 = a3 * f.ss / f.w;
        maxAdj4 = 100000.0f - q2;
        a4 = pin(0.0f, adj(3), maxAdj4);
        dy1 = f.ss * a2 / 100000.0f;
        dy2 = f.ss * a1 / 200000.0f;
        y1 = f.vc - dy1;
        y2 = f.vc - dy2;
        y3 = f.vc + dy2;
        y4 = f.vc + dy1;
        dx3 = f.ss * a3 / 100000.0f;
        x3 = f.r - dx3;
        x2 = f.w * a4 / 100000.0f;
        x1 = x2 / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(x2, f.t);
        p.lnTo(x2, y2);
        p.lnTo(x3, y2);
        p.lnTo(x3, y1);
        p.lnTo(f.r, f.vc);
        p.lnTo(x3, y4);
        p.lnTo(x3, y3);
        p.lnTo(x2, y3);
        p.lnTo(x2, f.b);
        p.lnTo(f.l, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, f.t, x2, f.b}; }

    float maxAdj2 = 0, a2 = 0, maxAdj1 = 0, a1 = 0, maxAdj3 = 0, a3 = 0, q2 = 0, maxAdj4 = 0, a4 = 0, dy1 = 0,
          dy2 = 0, y1 = 0, y2 = 0, y3 = 0, y4 = 0, dx3 = 0, x3 = 0, x2 = 0, x1 = 0;
};

class UpArrowCalloutShape final : public PresetShape {
  public:
    UpArrowCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 25000.0f, 25000.0f, 64977.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 50000.0f * f.w / f.ss;
        a2 = pin(0.0f, adj(1), maxAdj2);
        maxAdj1 = a2 * 2.0f;
        a1 = pin(0.0f, adj(0), maxAdj1);
        maxAdj3 = 100000.0f * f.h / f.ss;
        a3 = pin(0.0f, adj(2), maxAdj3);
        q2 = a3 * f.ss / f.h;
        maxAdj4 = 100000.0f - q2;
        a4 = pin(0.0f, adj(3), maxAdj4);
        dx1 = f.ss * a2 / 100000.0f;
        dx2 = f.ss * a1 / 200000.0f;
        x1 = f.hc - dx1;
        x2 = f.hc - dx2;
        x3 = f.hc + dx2;
        x4 = f.hc + dx1;
        y1 = f.ss * a3 / 100000.0f;
        dy2 = f.h * a4 / 100000.0f;
        y2 = f.b - dy2;
        y3 = (y2 + f.b) / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y2);
        p.lnTo(x2, y2);
        p.lnTo(x2, y1);
        p.lnTo(x1, y1);
        p.lnTo(f.hc, f.t);
        p.lnTo(x4, y1);
        p.lnTo(x3, y1);
        p.lnTo(x3, y2);
        p.lnTo(f.r, y2);
        p.lnTo(f.r, f.b);
        p.lnTo(f.l, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, y2, f.r, f.b}; }

    float maxAdj2 = 0, a2 = 0, maxAdj1 = 0, a1 = 0, maxAdj3 = 0, a3 = 0, q2 = 0, maxAdj4 = 0, a4 = 0, dx1 = 0,
          dx2 = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0, y1 = 0, dy2 = 0, y2 = 0, y3 = 0;
};

class LeftRightArrowCalloutShape final : public PresetShape {
  public:
    LeftRightArrowCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 25000.0f, 25000.0f, 48123.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 50000.0f * f.h / f.ss;
        a2 = pin(0.0f, adj(1), maxAdj2);
        maxAdj1 = a2 * 2.0f;
        a1 = pin(0.0f, adj(0), maxAdj1);
        maxAdj3 = 50000.0f * f.w / f.ss;
        a3 = pin(0.0f, adj(2), maxAdj3);
        q2 = a3 * f.ss / f.wd2;
        maxAdj4 = 100000.0f - q2;
        a4 = pin(0.0f, adj(3), maxAdj4);
        dy1 = f.ss * a2 / 100000.0f;
        dy2 = f.ss * a1 / 200000.0f;
        y1 = f.vc - dy1;
        y2 = f.vc - dy2;
        y3 = f.vc + dy2;
        y4 = f.vc + dy1;
        x1 = f.ss * a3 / 100000.0f;
        x4 = f.r - x1;
        dx2 = f.w * a4 / 200000.0f;
        x2 = f.hc - dx2;
        x3 = f.hc + dx2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(x1, y1);
        p.lnTo(x1, y2);
        p.lnTo(x2, y2);
        p.lnTo(x2, f.t);
        p.lnTo(x3, f.t);
        p.lnTo(x3, y2);
        p.lnTo(x4, y2);
        p.lnTo(x4, y1);
        p.lnTo(f.r, f.vc);
        p.lnTo(x4, y4);
        p.lnTo(x4, y3);
        p.lnTo(x3, y3);
        p.lnTo(x3, f.b);
        p.lnTo(x2, f.b);
        p.lnTo(x2, y3);
        p.lnTo(x1, y3);
        p.lnTo(x1, y4);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {x2, f.t, x3, f.b}; }

    float maxAdj2 = 0, a2 = 0, maxAdj1 = 0, a1 = 0, maxAdj3 = 0, a3 = 0, q2 = 0, maxAdj4 = 0, a4 = 0, dy1 = 0,
          dy2 = 0, y1 = 0, y2 = 0, y3 = 0, y4 = 0, x1 = 0, x4 = 0, dx2 = 0, x2 = 0, x3 = 0;
};

class UpDownArrowCalloutShape final : public PresetShape {
  public:
    UpDownArrowCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 25000.0f, 25000.0f, 48123.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 50000.0f * f.w / f.ss;
        a2 = pin(0.0f, adj(1), maxAdj2);
        maxAdj1 = a2 * 2.0f;
        a1 = pin(0.0f, adj(0), maxAdj1);
        maxAdj3 = 50000.0f * f.h / f.ss;
        a3 = pin(0.0f, adj(2), maxAdj3);
        q2 = a3 * f.ss / f.hd2;
        maxAdj4 = 100000.0f - q2;
        a4 = pin(0.0f, adj(3), maxAdj4);
        dx1 = f.ss * a2 / 100000.0f;
        dx2 = f.ss * a1 / 200000.0f;
        x1 = f.hc - dx1;
        x2 = f.hc - dx2;
        x3 = f.hc + dx2;
        x4 = f.hc + dx1;
        y1 = f.ss * a3 / 100000.0f;
        y4 = f.b - y1;
        dy2 = f.h * a4 / 200000.0f;
        y2 = f.vc - dy2;
        y3 = f.vc + dy2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y2);
        p.lnTo(x2, y2);
        p.lnTo(x2, y1);
        p.lnTo(x1, y1);
        p.lnTo(f.hc, f.t);
        p.lnTo(x4, y1);
        p.lnTo(x3, y1);
        p.lnTo(x3, y2);
        p.lnTo(f.r, y2);
        p.lnTo(f.r, y3);
        p.lnTo(x3, y3);
        p.lnTo(x3, y4);
        p.lnTo(x4, y4);
        p.lnTo(f.hc, f.b);
        p.lnTo(x1, y4);
        p.lnTo(x2, y4);
        p.lnTo(x2, y3);
        p.lnTo(f.l, y3);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, y2, f.r, y3}; }

    float maxAdj2 = 0, a2 = 0, maxAdj1 = 0, a1 = 0, maxAdj3 = 0, a3 = 0, q2 = 0, maxAdj4 = 0, a4 = 0, dx1 = 0,
          dx2 = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0, y1 = 0, y4 = 0, dy2 = 0, y2 = 0, y3 = 0;
};

class QuadArrowCalloutShape final : public PresetShape {
  public:
    QuadArrowCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {18515.0f, 18515.0f, 18515.0f, 48123.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a2 = pin(0.0f, adj(1), 50000.0f);
        maxAdj1 = a2 * 2.0f;
        a1 = pin(0.0f, adj(0), maxAdj1);
        maxAdj3 = 50000.0f - a2;
        a3 = pin(0.0f, adj(2), maxAdj3);
        q2 = a3 * 2.0f;
        maxAdj4 = 100000.0f - q2;
        a4 = pin(a1, adj(3), maxAdj4);
        dx2 = f.ss * a2 / 100000.0f;
        dx3 = f.ss * a1 / 200000.0f;
        ah = f.ss * a3 / 100000.0f;
        dx1 = f.w * a4 / 200000.0f;
        dy1 = f.h * a4 / 200000.0f;
        x8 = f.r - ah;
        x2 = f.hc - dx1;
        x7 = f.hc + dx1;
        x3 = f.hc - dx2;
        x6 = f.hc + dx2;
        x4 = f.hc - dx3;
        x5 = f.hc + dx3;
        y8 = f.b - ah;
        y2 = f.vc - dy1;
        y7 = f.vc + dy1;
        y3 = f.vc - dx2;
        y6 = f.vc + dx2;
        y4 = f.vc - dx3;
        y5 = f.vc + dx3;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(ah, y3);
        p.lnTo(ah, y4);
        p.lnTo(x2, y4);
        p.lnTo(x2, y2);
        p.lnTo(x4, y2);
        p.lnTo(x4, ah);
        p.lnTo(x3, ah);
        p.lnTo(f.hc, f.t);
        p.lnTo(x6, ah);
        p.lnTo(x5, ah);
        p.lnTo(x5, y2);
        p.lnTo(x7, y2);
        p.lnTo(x7, y4);
        p.lnTo(x8, y4);
        p.lnTo(x8, y3);
        p.lnTo(f.r, f.vc);
        p.lnTo(x8, y6);
        p.lnTo(x8, y5);
        p.lnTo(x7, y5);
        p.lnTo(x7, y7);
        p.lnTo(x5, y7);
        p.lnTo(x5, y8);
        p.lnTo(x6, y8);
        p.lnTo(f.hc, f.b);
        p.lnTo(x3, y8);
        p.lnTo(x4, y8);
        p.lnTo(x4, y7);
        p.lnTo(x2, y7);
        p.lnTo(x2, y5);
        p.lnTo(ah, y5);
        p.lnTo(ah, y6);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x2, y2, x7, y7}; }

    float a2 = 0, maxAdj1 = 0, a1 = 0, maxAdj3 = 0, a3 = 0, q2 = 0, maxAdj4 = 0, a4 = 0, dx2 = 0, dx3 = 0,
          ah = 0, dx1 = 0, dy1 = 0, x8 = 0, x2 = 0, x7 = 0, x3 = 0, x6 = 0, x4 = 0, x5 = 0, y8 = 0, y2 = 0,
          y7 = 0, y3 = 0, y6 = 0, y4 = 0, y5 = 0;
};

}  // namespace

std::span<const ShapeMaker> arrowCalloutShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {883, &makeShape<LeftArrowCalloutShape>},    {881, &makeShape<RightArrowCalloutShape>},
        {884, &makeShape<UpArrowCalloutShape>},      {885, &makeShape<LeftRightArrowCalloutShape>},
        {1005, &makeShape<UpDownArrowCalloutShape>}, {886, &makeShape<QuadArrowCalloutShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
