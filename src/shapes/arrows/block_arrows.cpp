#include "shapes/shape_families.h"

#include "shapes/arrows/connector_arrows.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class LeftArrowShape final : public PresetShape {
  public:
    LeftArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 100000.0f * f.w / f.ss;
        a1 = pin(0.0f, adj(0), 100000.0f);
        a2 = pin(0.0f, adj(1), maxAdj2);
        dx2 = f.ss * a2 / 100000.0f;
        x2 = f.l + dx2;
        dy1 = f.h * a1 / 200000.0f;
        y1 = f.vc - dy1;
        y2 = f.vc + dy1;
        dx1 = y1 * dx2 / f.hd2;
        x1 = x2 - dx1;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(x2, f.t);
        p.lnTo(x2, y1);
        p.lnTo(f.r, y1);
        p.lnTo(f.r, y2);
        p.lnTo(x2, y2);
        p.lnTo(x2, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {x1, y1, f.r, y2}; }

    float maxAdj2 = 0, a1 = 0, a2 = 0, dx2 = 0, x2 = 0, dy1 = 0, y1 = 0, y2 = 0, dx1 = 0, x1 = 0;
};

class RightArrowShape final : public PresetShape {
  public:
    RightArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 100000.0f * f.w / f.ss;
        a1 = pin(0.0f, adj(0), 100000.0f);
        a2 = pin(0.0f, adj(1), maxAdj2);
        dx1 = f.ss * a2 / 100000.0f;
        x1 = f.r - dx1;
        dy1 = f.h * a1 / 200000.0f;
        y1 = f.vc - dy1;
        y2 = f.vc + dy1;
        dx2 = y1 * dx1 / f.hd2;
        x2 = x1 + dx2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y1);
        p.lnTo(x1, y1);
        p.lnTo(x1, f.t);
        p.lnTo(f.r, f.vc);
        p.lnTo(x1, f.b);
        p.lnTo(x1, y2);
        p.lnTo(f.l, y2);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, y1, x2, y2}; }

    float maxAdj2 = 0, a1 = 0, a2 = 0, dx1 = 0, x1 = 0, dy1 = 0, y1 = 0, y2 = 0, dx2 = 0, x2 = 0;
};

class UpArrowShape final : public PresetShape {
  public:
    UpArrowShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 100000.0f * f.h / f.ss;
        a1 = pin(0.0f, adj(0), 100000.0f);
        a2 = pin(0.0f, adj(1), maxAdj2);
        dy2 = f.ss * a2 / 100000.0f;
        y2 = f.t + dy2;
        dx1 = f.w * a1 / 200000.0f;
        x1 = f.hc - dx1;
        x2 = f.hc + dx1;
        dy1 = x1 * dy2 / f.wd2;
        y1 = y2 - dy1;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y2);
        p.lnTo(x1, y2);
        p.lnTo(x1, f.b);
        p.lnTo(x2, f.b);
        p.lnTo(x2, y2);
        p.lnTo(f.r, y2);
        p.lnTo(f.hc, f.t);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {x1, y1, x2, f.b}; }

    float maxAdj2 = 0, a1 = 0, a2 = 0, dy2 = 0, y2 = 0, dx1 = 0, x1 = 0, x2 = 0, dy1 = 0, y1 = 0;
};

class UpDownArrowShape final : public PresetShape {
  public:
    UpDownArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 50000.0f * f.h / f.ss;
        a1 = pin(0.0f, adj(0), 100000.0f);
        a2 = pin(0.0f, adj(1), maxAdj2);
        y2 = f.ss * a2 / 100000.0f;
        y3 = f.b - y2;
        dx1 = f.w * a1 / 200000.0f;
        x1 = f.hc - dx1;
        x2 = f.hc + dx1;
        dy1 = x1 * y2 / f.wd2;
        y1 = y2 - dy1;
        y4 = y3 + dy1;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y2);
        p.lnTo(f.hc, f.t);
        p.lnTo(f.r, y2);
        p.lnTo(x2, y2);
        p.lnTo(x2, y3);
        p.lnTo(f.r, y3);
        p.lnTo(f.hc, f.b);
        p.lnTo(f.l, y3);
        p.lnTo(x1, y3);
        p.lnTo(x1, y2);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x1, y1, x2, y4}; }

    float maxAdj2 = 0, a1 = 0, a2 = 0, y2 = 0, y3 = 0, dx1 = 0, x1 = 0, x2 = 0, dy1 = 0, y1 = 0, y4 = 0;
};

class NotchedRightArrowShape final : public PresetShape {
  public:
    NotchedRightArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 100000.0f * f.w / f.ss;
        a1 = pin(0.0f, adj(0), 100000.0f);
        a2 = pin(0.0f, adj(1), maxAdj2);
        dx2 = f.ss * a2 / 100000.0f;
        x2 = f.r - dx2;
        dy1 = f.h * a1 / 200000.0f;
        y1 = f.vc - dy1;
        y2 = f.vc + dy1;
        x1 = dy1 * dx2 / f.hd2;
        x3 = f.r - x1;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y1);
        p.lnTo(x2, y1);
        p.lnTo(x2, f.t);
        p.lnTo(f.r, f.vc);
        p.lnTo(x2, f.b);
        p.lnTo(x2, y2);
        p.lnTo(f.l, y2);
        p.lnTo(x1, f.vc);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x1, y1, x3, y2}; }

    float maxAdj2 = 0, a1 = 0, a2 = 0, dx2 = 0, x2 = 0, dy1 = 0, y1 = 0, y2 = 0, x1 = 0, x3 = 0;
};

class StripedRightArrowShape final : public PresetShape {
  public:
    StripedRightArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 84375.0f * f.w / f.ss;
        a1 = pin(0.0f, adj(0), 100000.0f);
        a2 = pin(0.0f, adj(1), maxAdj2);
        x4 = f.ss * 5.0f / 32.0f;
        dx5 = f.ss * a2 / 100000.0f;
        x5 = f.r - dx5;
        dy1 = f.h * a1 / 200000.0f;
        y1 = f.vc - dy1;
        y2 = f.vc + dy1;
        dx6 = dy1 * dx5 / f.hd2;
        x6 = f.r - dx6;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        // The stripes are rounded float fractions of the shortest side, not integer divisions.
        const float ss = shortestSide();
        const float ssd32 = ss * 0.03125f;
        const float ssd16 = ss * 0.0625f;
        const float ssd8 = ss * 0.125f;
        p.moveTo(f.l, y1);
        p.lnTo(ssd32, y1);
        p.lnTo(ssd32, y2);
        p.lnTo(f.l, y2);
        p.close();
        p.moveTo(ssd16, y1);
        p.lnTo(ssd8, y1);
        p.lnTo(ssd8, y2);
        p.lnTo(ssd16, y2);
        p.close();
        p.moveTo(x4, y1);
        p.lnTo(x5, y1);
        p.lnTo(x5, f.t);
        p.lnTo(f.r, f.vc);
        p.lnTo(x5, f.b);
        p.lnTo(x5, y2);
        p.lnTo(x4, y2);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x4, y1, x6, y2}; }

    float maxAdj2 = 0, a1 = 0, a2 = 0, x4 = 0, dx5 = 0, x5 = 0, dy1 = 0, y1 = 0, y2 = 0, dx6 = 0, x6 = 0;
};

}  // namespace

void LeftRightArrowShape::computeGuides(const LayoutFrame& f) {
    maxAdj2 = 50000.0f * f.w / f.ss;
    a1 = pin(0.0f, adj(0), 100000.0f);
    a2 = pin(0.0f, adj(1), maxAdj2);
    x2 = f.ss * a2 / 100000.0f;
    x3 = f.r - x2;
    dy = f.h * a1 / 200000.0f;
    y1 = f.vc - dy;
    y2 = f.vc + dy;
    dx1 = y1 * x2 / f.hd2;
    x1 = x2 - dx1;
    x4 = x3 + dx1;
}

void LeftRightArrowShape::buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) {
    p.moveTo(f.l, f.vc);
    p.lnTo(x2, f.t);
    p.lnTo(x2, y1);
    p.lnTo(x3, y1);
    p.lnTo(x3, f.t);
    p.lnTo(f.r, f.vc);
    p.lnTo(x3, f.b);
    p.lnTo(x3, y2);
    p.lnTo(x2, y2);
    p.lnTo(x2, f.b);
    p.close();
}

TextBox LeftRightArrowShape::textBox(const DrawFrame& /*f*/) const { return {x1, y1, x4, y2}; }

std::span<const ShapeMaker> blockArrowShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {834, &makeShape<LeftArrowShape>},         {835, &makeShape<UpArrowShape>},
        {833, &makeShape<RightArrowShape>},        {837, &makeShape<LeftRightArrowShape>},
        {838, &makeShape<UpDownArrowShape>},       {844, &makeShape<NotchedRightArrowShape>},
        {843, &makeShape<StripedRightArrowShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
