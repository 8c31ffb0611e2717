/*
 * Draws eight rectangles whose corners are rounded by quarter arcs or cut by straight lines, and
 * lists a maker for each under a number. The shapes share one flow: computeGuides clamps the
 * adjustments and turns them into lengths and coordinates held in fields, buildPath traces one
 * closed outline from those fields, and textBox returns the area for text. Both depend on
 * computeGuides having run for the current size. Corner lengths scale with the shorter side and
 * also serve directly as coordinates, which relies on the box starting at zero on both axes.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class RoundRectShape final : public PresetShape {
  public:
    RoundRectShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {16667.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // The upper limit is half of the shorter side, so two corners on one side can meet but not
        // cross. With ss = 200 the default 16667 gives a radius of 33.33, while an adjustment of
        // 80000 is held at 50000 and gives 100.
        a = pin(0.0f, adj(0), 50000.0f);
        x1 = f.ss * a / 100000.0f;
        x2 = f.r - x1;
        y2 = f.b - x1;
        // 29289/100000 is 1 - cos 45°: how far the middle of a quarter arc lies from each edge, as
        // a share of the radius. The corners of the text box therefore touch the arcs; a radius of
        // 100 gives an inset of 29.289.
        il = x1 * 29289.0f / 100000.0f;
        ir = f.r - il;
        ib = f.b - il;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, x1);
        // arcTo is given radii, a start angle and a sweep but no end point, and continues from the
        // current point. 5400000 is a quarter turn, so from (l, x1), the leftmost point of the
        // circle, this arc ends at (x1, t), just where the next line has to begin.
        p.arcTo(x1, x1, 10800000, 5400000);
        p.lnTo(x2, f.t);
        p.arcTo(x1, x1, 16200000, 5400000);
        p.lnTo(f.r, y2);
        p.arcTo(x1, x1, 0, 5400000);
        p.lnTo(x1, f.b);
        p.arcTo(x1, x1, 5400000, 5400000);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, il, ir, ib}; }

    float a = 0, x1 = 0, x2 = 0, y2 = 0, il = 0, ir = 0, ib = 0;
};

class Round1RectShape final : public PresetShape {
  public:
    Round1RectShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {16667.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        dx1 = f.ss * a / 100000.0f;
        x1 = f.r - dx1;
        idx = dx1 * 29289.0f / 100000.0f;
        // Just the top right corner is rounded, so the right edge is the one side of the text box
        // that moves in.
        ir = f.r - idx;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(x1, f.t);
        p.arcTo(dx1, dx1, 16200000, 5400000);
        p.lnTo(f.r, f.b);
        p.lnTo(f.l, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, f.t, ir, f.b}; }

    float a = 0, dx1 = 0, x1 = 0, idx = 0, ir = 0;
};

class Round2DiagRectShape final : public PresetShape {
  public:
    Round2DiagRectShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    // The order matters, because computeGuides reads these by index: the first value sizes the top
    // left and bottom right corners, the second the top right and bottom left.
    static constexpr float kDefaults[] = {16667.0f, 0.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(0.0f, adj(0), 50000.0f);
        a2 = pin(0.0f, adj(1), 50000.0f);
        x1 = f.ss * a1 / 100000.0f;
        y1 = f.b - x1;
        a = f.ss * a2 / 100000.0f;
        x2 = f.r - a;
        y2 = f.b - a;
        dx1 = x1 * 29289.0f / 100000.0f;
        dx2 = a * 29289.0f / 100000.0f;
        d = dx1 - dx2;
        // One inset serves all four sides, so the larger one must win. Radii of 40 and 10 give dx1
        // = 11.72 and dx2 = 2.93; d is positive and dx becomes 11.72. When d is 0 the two are
        // equal and the choice makes no difference.
        dx = ifPositive(d, dx1, dx2);
        ir = f.r - dx;
        ib = f.b - dx;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(x1, f.t);
        p.lnTo(x2, f.t);
        // With the default second adjustment of 0 the radii are 0 and x2 equals r, so this corner
        // stays square at (r, t).
        p.arcTo(a, a, 16200000, 5400000);
        p.lnTo(f.r, y1);
        p.arcTo(x1, x1, 0, 5400000);
        p.lnTo(a, f.b);
        p.arcTo(a, a, 5400000, 5400000);
        p.lnTo(f.l, x1);
        p.arcTo(x1, x1, 10800000, 5400000);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {dx, dx, ir, ib}; }

    float a1 = 0, a2 = 0, x1 = 0, y1 = 0, a = 0, x2 = 0, y2 = 0, dx1 = 0, dx2 = 0, d = 0, dx = 0, ir = 0,
          ib = 0;
};

class Round2SameRectShape final : public PresetShape {
  public:
    Round2SameRectShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {16667.0f, 0.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(0.0f, adj(0), 50000.0f);
        a2 = pin(0.0f, adj(1), 50000.0f);
        tx1 = f.ss * a1 / 100000.0f;
        tx2 = f.r - tx1;
        bx1 = f.ss * a2 / 100000.0f;
        bx2 = f.r - bx1;
        by1 = f.b - bx1;
        d = tx1 - bx1;
        tdx = tx1 * 29289.0f / 100000.0f;
        bdx = bx1 * 29289.0f / 100000.0f;
        // Each side edge runs past one top and one bottom corner, so il has to clear the larger of
        // them. The top and bottom edges meet one pair each and use tdx and bdx alone.
        il = ifPositive(d, tdx, bdx);
        ir = f.r - il;
        ib = f.b - bdx;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(tx1, f.t);
        p.lnTo(tx2, f.t);
        p.arcTo(tx1, tx1, 16200000, 5400000);
        p.lnTo(f.r, by1);
        p.arcTo(bx1, bx1, 0, 5400000);
        p.lnTo(bx1, f.b);
        p.arcTo(bx1, bx1, 5400000, 5400000);
        p.lnTo(f.l, tx1);
        p.arcTo(tx1, tx1, 10800000, 5400000);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, tdx, ir, ib}; }

    float a1 = 0, a2 = 0, tx1 = 0, tx2 = 0, bx1 = 0, bx2 = 0, by1 = 0, d = 0, tdx = 0, bdx = 0, il = 0,
          ir = 0, ib = 0;
};

class Snip1RectShape final : public PresetShape {
  public:
    Snip1RectShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {16667.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        dx1 = f.ss * a / 100000.0f;
        x1 = f.r - dx1;
        // (ir, it) is the middle of the cut, so the corner of the text box touches it. With r =
        // 200 and dx1 = 40 the cut runs from (160, 0) to (200, 40) and the corner is (180, 20).
        it = dx1 / 2.0f;
        ir = (x1 + f.r) / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(x1, f.t);
        p.lnTo(f.r, dx1);
        p.lnTo(f.r, f.b);
        p.lnTo(f.l, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, it, ir, f.b}; }

    float a = 0, dx1 = 0, x1 = 0, it = 0, ir = 0;
};

class Snip2DiagRectShape final : public PresetShape {
  public:
    Snip2DiagRectShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    // The first value cuts the top left and bottom right corners, the second the other two, so by
    // default the top right and bottom left are the ones cut.
    static constexpr float kDefaults[] = {0.0f, 16667.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(0.0f, adj(0), 50000.0f);
        a2 = pin(0.0f, adj(1), 50000.0f);
        lx1 = f.ss * a1 / 100000.0f;
        lx2 = f.r - lx1;
        ly1 = f.b - lx1;
        rx1 = f.ss * a2 / 100000.0f;
        rx2 = f.r - rx1;
        ry1 = f.b - rx1;
        d = lx1 - rx1;
        dx = ifPositive(d, lx1, rx1);
        // The cuts run at 45 degrees, so one of length dx passes through the point dx / 2 in from
        // both edges; the larger cut decides for all four sides.
        il = dx / 2.0f;
        ir = f.r - il;
        ib = f.b - il;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        // A cut of 0 leaves two successive points on the same corner: with lx1 = 0 the path starts
        // and ends at (l, t), and (r, ly1) coincides with (lx2, b). The outline needs no separate
        // case for that.
        p.moveTo(lx1, f.t);
        p.lnTo(rx2, f.t);
        p.lnTo(f.r, rx1);
        p.lnTo(f.r, ly1);
        p.lnTo(lx2, f.b);
        p.lnTo(rx1, f.b);
        p.lnTo(f.l, ry1);
        p.lnTo(f.l, lx1);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, il, ir, ib}; }

    float a1 = 0, a2 = 0, lx1 = 0, lx2 = 0, ly1 = 0, rx1 = 0, rx2 = 0, ry1 = 0, d = 0, dx = 0, il = 0, ir = 0,
          ib = 0;
};

class Snip2SameRectShape final : public PresetShape {
  public:
    Snip2SameRectShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {16667.0f, 0.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(0.0f, adj(0), 50000.0f);
        a2 = pin(0.0f, adj(1), 50000.0f);
        tx1 = f.ss * a1 / 100000.0f;
        tx2 = f.r - tx1;
        bx1 = f.ss * a2 / 100000.0f;
        bx2 = f.r - bx1;
        by1 = f.b - bx1;
        d = tx1 - bx1;
        dx = ifPositive(d, tx1, bx1);
        il = dx / 2.0f;
        ir = f.r - il;
        it = tx1 / 2.0f;
        // The same as b - bx1 / 2, the middle height of the bottom cuts; the top uses its own pair
        // through tx1.
        ib = (by1 + f.b) / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(tx1, f.t);
        p.lnTo(tx2, f.t);
        p.lnTo(f.r, tx1);
        p.lnTo(f.r, by1);
        p.lnTo(bx2, f.b);
        p.lnTo(bx1, f.b);
        p.lnTo(f.l, by1);
        p.lnTo(f.l, tx1);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float a1 = 0, a2 = 0, tx1 = 0, tx2 = 0, bx1 = 0, bx2 = 0, by1 = 0, d = 0, dx = 0, il = 0, ir = 0, it = 0,
          ib = 0;
};

class SnipRoundRectShape final : public PresetShape {
  public:
    SnipRoundRectShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {16667.0f, 16667.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(0.0f, adj(0), 50000.0f);
        a2 = pin(0.0f, adj(1), 50000.0f);
        x1 = f.ss * a1 / 100000.0f;
        dx2 = f.ss * a2 / 100000.0f;
        x2 = f.r - dx2;
        // The left and top of the text box follow the arc's inset, while the right edge goes
        // through the middle of the straight cut, because the two corners have separate sizes.
        il = x1 * 29289.0f / 100000.0f;
        ir = (x2 + f.r) / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(x1, f.t);
        p.lnTo(x2, f.t);
        p.lnTo(f.r, dx2);
        p.lnTo(f.r, f.b);
        p.lnTo(f.l, f.b);
        p.lnTo(f.l, x1);
        // This arc ends at (x1, t), where the path began, so close adds no visible line.
        p.arcTo(x1, x1, 10800000, 5400000);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {il, il, ir, f.b}; }

    float a1 = 0, a2 = 0, x1 = 0, dx2 = 0, x2 = 0, il = 0, ir = 0;
};

}  // namespace

std::span<const ShapeMaker> roundedRectShapes() {
    // The array is static, so the returned span stays valid after the call. The numbers are not in
    // sorted order, so a lookup can't rely on one.
    static constexpr ShapeMaker kMakers[] = {
        {784, &makeShape<RoundRectShape>},      {918, &makeShape<Round1RectShape>},
        {917, &makeShape<Round2DiagRectShape>}, {916, &makeShape<Round2SameRectShape>},
        {914, &makeShape<Snip1RectShape>},      {913, &makeShape<Snip2DiagRectShape>},
        {912, &makeShape<Snip2SameRectShape>},  {915, &makeShape<SnipRoundRectShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
