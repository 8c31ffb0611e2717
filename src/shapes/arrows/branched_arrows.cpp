/*
 * Lays out and outlines five block arrows and offers their makers in a numbered table. Each
 * computeGuides pins the adjust values and turns them into coordinates kept in float members;
 * buildPath, and textBox where it is overridden, read those members, so the guides must be
 * computed for the current size first. Order matters inside computeGuides too, because the limit
 * of one adjust value often comes from others already pinned. Head and shaft sizes are mostly
 * 100000ths of the shorter side ss, so they keep their proportions when a node is stretched one
 * way.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

// Four heads on a cross-shaped shaft. Adjust value 0 is the shaft's thickness, 1 is half a head's
// width and 2 is a head's length.
class QuadArrowShape final : public PresetShape {
  public:
    QuadArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {22500.0f, 22500.0f, 22500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a2 = pin(0.0f, adj(1), 50000.0f);
        // The shaft may be as thick as a head is wide but no thicker, so adj(1) has to be pinned
        // before adj(0).
        maxAdj1 = a2 * 2.0f;
        a1 = pin(0.0f, adj(0), maxAdj1);
        q1 = 100000.0f - maxAdj1;
        // Keeps x1 + dx2 within ss / 2, so that neighbouring heads cannot overlap. With a2 at
        // 22500 the limit is (100000 - 45000) / 2 = 27500.
        maxAdj3 = q1 / 2.0f;
        a3 = pin(0.0f, adj(2), maxAdj3);
        x1 = f.ss * a3 / 100000.0f;
        dx2 = f.ss * a2 / 100000.0f;
        x2 = f.hc - dx2;
        x5 = f.hc + dx2;
        // a1 is the full thickness and dx3 half of it, hence 200000 as the divisor.
        dx3 = f.ss * a1 / 200000.0f;
        x3 = f.hc - dx3;
        x4 = f.hc + dx3;
        x6 = f.r - x1;
        y2 = f.vc - dx2;
        y5 = f.vc + dx2;
        y3 = f.vc - dx3;
        y4 = f.vc + dx3;
        y6 = f.b - x1;
        // By similar triangles, the distance from the tip at which the head's slope is as high as
        // the shaft, so the text box's corners lie on the slopes. On a 200 by 200 node with the
        // defaults it is 22.5 * 45 / 45 = 22.5.
        il = dx3 * x1 / dx2;
        ir = f.r - il;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(x1, y2);
        p.lnTo(x1, y3);
        p.lnTo(x3, y3);
        // x1 serves as a y here: the frame's top is 0, so the head's length is also the y of the
        // upper head's base.
        p.lnTo(x3, x1);
        p.lnTo(x2, x1);
        p.lnTo(f.hc, f.t);
        p.lnTo(x5, x1);
        p.lnTo(x4, x1);
        p.lnTo(x4, y3);
        p.lnTo(x6, y3);
        p.lnTo(x6, y2);
        p.lnTo(f.r, f.vc);
        p.lnTo(x6, y5);
        p.lnTo(x6, y4);
        p.lnTo(x4, y4);
        p.lnTo(x4, y6);
        p.lnTo(x5, y6);
        p.lnTo(f.hc, f.b);
        p.lnTo(x2, y6);
        p.lnTo(x3, y6);
        p.lnTo(x3, y4);
        p.lnTo(x1, y4);
        p.lnTo(x1, y5);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, y3, ir, y4}; }

    float a2 = 0, maxAdj1 = 0, a1 = 0, q1 = 0, maxAdj3 = 0, a3 = 0, x1 = 0, dx2 = 0, x2 = 0, x5 = 0, dx3 = 0,
          x3 = 0, x4 = 0, x6 = 0, y2 = 0, y5 = 0, y3 = 0, y4 = 0, y6 = 0, il = 0, ir = 0;
};

// Heads to the left, right and top, with the side heads resting on the bottom edge. The adjust
// values mean the same as for the four-headed arrow.
class LeftRightUpArrowShape final : public PresetShape {
  public:
    LeftRightUpArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 25000.0f, 25000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a2 = pin(0.0f, adj(1), 50000.0f);
        maxAdj1 = a2 * 2.0f;
        a1 = pin(0.0f, adj(0), maxAdj1);
        q1 = 100000.0f - maxAdj1;
        maxAdj3 = q1 / 2.0f;
        a3 = pin(0.0f, adj(2), maxAdj3);
        x1 = f.ss * a3 / 100000.0f;
        dx2 = f.ss * a2 / 100000.0f;
        x2 = f.hc - dx2;
        x5 = f.hc + dx2;
        dx3 = f.ss * a1 / 200000.0f;
        x3 = f.hc - dx3;
        x4 = f.hc + dx3;
        x6 = f.r - x1;
        // The full width of a head, twice dx2. The side heads' axis y4 lies dx2 above the bottom
        // and their upper corners y2 lie dy2 above it: 50 and 100 for an ss of 200 with the
        // defaults.
        dy2 = f.ss * a2 / 50000.0f;
        y2 = f.b - dy2;
        y4 = f.b - dx2;
        y3 = y4 - dx3;
        y5 = y4 + dx3;
        il = dx3 * x1 / dx2;
        ir = f.r - il;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y4);
        p.lnTo(x1, y2);
        p.lnTo(x1, y3);
        p.lnTo(x3, y3);
        p.lnTo(x3, x1);
        p.lnTo(x2, x1);
        p.lnTo(f.hc, f.t);
        p.lnTo(x5, x1);
        p.lnTo(x4, x1);
        p.lnTo(x4, y3);
        p.lnTo(x6, y3);
        p.lnTo(x6, y2);
        p.lnTo(f.r, y4);
        p.lnTo(x6, f.b);
        p.lnTo(x6, y5);
        p.lnTo(x1, y5);
        p.lnTo(x1, f.b);
        p.close();
    }

    // Covers the horizontal shaft only, running into both side heads as far as their slopes allow.
    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, y3, ir, y5}; }

    float a2 = 0, maxAdj1 = 0, a1 = 0, q1 = 0, maxAdj3 = 0, a3 = 0, x1 = 0, dx2 = 0, x2 = 0, x5 = 0, dx3 = 0,
          x3 = 0, x4 = 0, x6 = 0, dy2 = 0, y2 = 0, y4 = 0, y3 = 0, y5 = 0, il = 0, ir = 0;
};

// Heads to the left and top whose shafts meet in a corner at the lower right.
class LeftUpArrowShape final : public PresetShape {
  public:
    LeftUpArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 25000.0f, 25000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a2 = pin(0.0f, adj(1), 50000.0f);
        maxAdj1 = a2 * 2.0f;
        a1 = pin(0.0f, adj(0), maxAdj1);
        // Not halved, because each direction holds one head's length beside the full width of the
        // other head: x1 + dx2 may use up ss but not exceed it.
        maxAdj3 = 100000.0f - maxAdj1;
        a3 = pin(0.0f, adj(2), maxAdj3);
        x1 = f.ss * a3 / 100000.0f;
        // Unlike in the two arrows above, dx2 is a head's full width here; dx4 is the half that
        // places the shafts' axes x4 and y4.
        dx2 = f.ss * a2 / 50000.0f;
        x2 = f.r - dx2;
        y2 = f.b - dx2;
        dx4 = f.ss * a2 / 100000.0f;
        x4 = f.r - dx4;
        y4 = f.b - dx4;
        dx3 = f.ss * a1 / 200000.0f;
        x3 = x4 - dx3;
        x5 = x4 + dx3;
        y3 = y4 - dx3;
        y5 = y4 + dx3;
        il = dx3 * x1 / dx4;
        cx1 = (x1 + x5) / 2.0f;
        cy1 = (x1 + y5) / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y4);
        p.lnTo(x1, y2);
        p.lnTo(x1, y3);
        p.lnTo(x3, y3);
        p.lnTo(x3, x1);
        p.lnTo(x2, x1);
        p.lnTo(x4, f.t);
        p.lnTo(f.r, x1);
        p.lnTo(x5, x1);
        p.lnTo(x5, y5);
        p.lnTo(x1, y5);
        p.lnTo(x1, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, y3, x4, y5}; }

    float a2 = 0, maxAdj1 = 0, a1 = 0, maxAdj3 = 0, a3 = 0, x1 = 0, dx2 = 0, x2 = 0, y2 = 0, dx4 = 0, x4 = 0,
          y4 = 0, dx3 = 0, x3 = 0, x5 = 0, y3 = 0, y5 = 0, il = 0, cx1 = 0, cy1 = 0;
};

// A shaft that rises on the left, bends over the top and comes down on the right into a head.
// Adjust value 3 is the outer bend's radius, and 4 is the tip's y as a share of the height, not of
// ss.
class UturnArrowShape final : public PresetShape {
  public:
    UturnArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 25000.0f, 25000.0f, 43750.0f, 75000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a2 = pin(0.0f, adj(1), 25000.0f);
        maxAdj1 = a2 * 2.0f;
        a1 = pin(0.0f, adj(0), maxAdj1);
        // Restates the thickness as a share of the height, since it competes with the head's
        // length for vertical room; maxAdj3 converts the remainder back to a share of ss.
        q2 = a1 * f.ss / f.h;
        q3 = 100000.0f - q2;
        maxAdj3 = q3 * f.h / f.ss;
        a3 = pin(0.0f, adj(2), maxAdj3);
        q1 = a3 + a1;
        // The tip must lie at least the head's length plus the shaft's thickness below the top,
        // which keeps the head's base y4 at or below th.
        minAdj5 = q1 * f.ss / f.h;
        a5 = pin(minAdj5, adj(4), 100000.0f);
        th = f.ss * a1 / 100000.0f;
        aw2 = f.ss * a2 / 100000.0f;
        th2 = th / 2.0f;
        dh2 = aw2 - th2;
        y5 = f.h * a5 / 100000.0f;
        ah = f.ss * a3 / 100000.0f;
        y4 = y5 - ah;
        x9 = f.r - dh2;
        bw = x9 / 2.0f;
        // The outer radius may take at most half the width up to x9, so that both bends fit side
        // by side, and may not reach below the head's base. On a 200 by 200 node with the defaults
        // this is min(87.5, 100) = 87.5, and the two bends meet without a straight piece between
        // them.
        bs = minOf(bw, y4);
        maxAdj4 = bs * 100000.0f / f.ss;
        a4 = pin(0.0f, adj(3), maxAdj4);
        bd = f.ss * a4 / 100000.0f;
        bd3 = bd - th;
        // The inner bend shares its centre with the outer one, so its radius is smaller by th.
        // Once the outer radius is no larger than th, it stays 0 and the inner corner is square.
        bd2 = maxOf(bd3, 0.0f);
        x3 = th + bd2;
        x8 = f.r - aw2;
        x6 = x8 - aw2;
        x7 = x6 + dh2;
        x4 = x9 - bd;
        x5 = x7 - bd2;
        cx = (th + x7) / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.b);
        p.lnTo(f.l, bd);
        p.arcTo(bd, bd, 10800000, 5400000);
        p.lnTo(x4, f.t);
        p.arcTo(bd, bd, 16200000, 5400000);
        p.lnTo(x9, y4);
        p.lnTo(f.r, y4);
        p.lnTo(x8, y5);
        p.lnTo(x6, y4);
        p.lnTo(x7, y4);
        p.lnTo(x7, x3);
        // The inner edge runs back from right to left, so its arcs sweep by minus a quarter turn
        // where the outer ones sweep by plus one.
        p.arcTo(bd2, bd2, 0, -5400000);
        p.lnTo(x3, th);
        p.arcTo(bd2, bd2, 16200000, -5400000);
        p.lnTo(th, f.b);
        p.close();
    }

    float a2 = 0, maxAdj1 = 0, a1 = 0, q2 = 0, q3 = 0, maxAdj3 = 0, a3 = 0, q1 = 0, minAdj5 = 0, a5 = 0,
          th = 0, aw2 = 0, th2 = 0, dh2 = 0, y5 = 0, ah = 0, y4 = 0, x9 = 0, bw = 0, bs = 0, maxAdj4 = 0,
          a4 = 0, bd = 0, bd3 = 0, bd2 = 0, x3 = 0, x8 = 0, x6 = 0, x7 = 0, x4 = 0, x5 = 0, cx = 0;
};

// A curved arrow that grows from a point at the lower left to a head on the right. Adjust value 0
// is the thickness where the shaft meets the head, as a share of the height, and 1 is the head's
// length.
class SwooshArrowShape final : public PresetShape {
  public:
    SwooshArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 16667.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(1.0f, adj(0), 75000.0f);
        // In terms of ss this limits the head's length ad2 to 70 percent of the width.
        maxAdj2 = 70000.0f * f.w / f.ss;
        a2 = pin(0.0f, adj(1), maxAdj2);
        ad1 = f.h * a1 / 100000.0f;
        ad2 = f.ss * a2 / 100000.0f;
        xB = f.r - ad2;
        yB = f.t + f.ssd8;
        // A tilt of 90 / 14, about 6.4 degrees. The offsets dx0 and dx1 both use it, so the four
        // points C, B, F and E lie on one slanted line, the base of the head.
        alfa = cd4 / 14.0f;
        dx0 = tanA(f.ssd8, alfa);
        xC = xB - dx0;
        dx1 = tanA(ad1, alfa);
        yF = yB + ad1;
        xF = xB + dx1;
        xE = xF + dx0;
        yE = yF + f.ssd8;
        dy2 = yE - f.t;
        dy22 = dy2 / 2.0f;
        dy3 = f.h / 20.0f;
        // The tip is a twentieth of the height above the middle of the head's vertical extent.
        // With the defaults on a 200 by 200 node, yE is 100 and yD is 50 - 10 = 40.
        yD = f.t + dy22 - dy3;
        dy4 = f.hd6;
        yP1 = f.hd6 + dy4;
        xP1 = f.wd6;
        dy5 = f.hd6 / 2.0f;
        yP2 = yF + dy5;
        xP2 = f.wd4;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.b);
        // The first pair is the control point and the second the end. Both long edges have their
        // tail end at the lower left corner, which makes the tail pointed.
        p.quadBezTo(xP1, yP1, xB, yB);
        p.lnTo(xC, f.t);
        p.lnTo(f.r, yD);
        p.lnTo(xE, yE);
        p.lnTo(xF, yF);
        p.quadBezTo(xP2, yP2, f.l, f.b);
        p.close();
    }

    float a1 = 0, maxAdj2 = 0, a2 = 0, ad1 = 0, ad2 = 0, xB = 0, yB = 0, alfa = 0, dx0 = 0, xC = 0, dx1 = 0,
          yF = 0, xF = 0, xE = 0, yE = 0, dy2 = 0, dy22 = 0, dy3 = 0, yD = 0, dy4 = 0, yP1 = 0, xP1 = 0,
          dy5 = 0, yP2 = 0, xP2 = 0;
};

}  // namespace

std::span<const ShapeMaker> branchedArrowShapes() {
    // Static because the returned span only refers to the array, which must outlive the call.
    static constexpr ShapeMaker kMakers[] = {
        {839, &makeShape<QuadArrowShape>},    {840, &makeShape<LeftRightUpArrowShape>},
        {841, &makeShape<LeftUpArrowShape>},  {920, &makeShape<UturnArrowShape>},
        {1004, &makeShape<SwooshArrowShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
