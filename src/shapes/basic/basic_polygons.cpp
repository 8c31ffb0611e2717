/*
 * Draws simple straight-edged shapes and hands out the table that creates them by id. Each class
 * supplies hooks to PresetShape. Where a shape has guides, computeGuides turns the frame and the
 * adjust values into member floats, and buildPath and textBox then read those members, so the
 * guides must be computed again after a change of size or adjust value before either one is used.
 * Adjust values are fractions in 100000ths, usually pinned first so that the corners cannot cross.
 * basicPolygonShapes is the only name visible outside; the classes are reached through its makers.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class TriangleShape final : public PresetShape {
  public:
    // kDefaults and kPaths are static arrays, so they exist before any instance and outlive it,
    // whatever the base keeps of them.
    TriangleShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f};
    // One filled and outlined path. The two zeros mean the path uses the node's own units instead
    // of a scaled path space.
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // The pin keeps the apex between the two base corners even when the stored adjust value
        // lies outside 0 to 100000.
        a = pin(0.0f, adj(0), 100000.0f);
        // Half of x2: the point where the first slanted edge passes mid-height. With f.w 200 and a
        // 50000, x1 is 50 and x2 is 100.
        x1 = f.w * a / 200000.0f;
        x2 = f.w * a / 100000.0f;
        // Where the other slanted edge passes mid-height, (x2 + f.w) / 2, which equals x1 plus
        // half the width. In the same example it is 150, so the text box runs from 50 to 150 and
        // its upper corners touch both edges.
        x3 = x1 + f.wd2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.b);
        p.lnTo(x2, f.t);
        p.lnTo(f.r, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {x1, f.vc, x3, f.b}; }

    // These stay 0 until computeGuides has run; a path built before that would put the apex at x
    // 0.
    float a = 0, x1 = 0, x2 = 0, x3 = 0;
};

class RtTriangleShape final : public PresetShape {
  public:
    RtTriangleShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // The hypotenuse runs corner to corner, so a point at 7/12 of both width and height lies
        // exactly on it. That point is the text box's upper right corner; the other sides keep a
        // margin of 1/12.
        it = f.h * 7.0f / 12.0f;
        ir = f.w * 7.0f / 12.0f;
        ib = f.h * 11.0f / 12.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.b);
        p.lnTo(f.l, f.t);
        p.lnTo(f.r, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.wd12, it, ir, ib}; }

    float it = 0, ir = 0, ib = 0;
};

class ParallelogramShape final : public PresetShape {
  public:
    ParallelogramShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // The limit grows with f.w / f.ss so that the slant x2 can reach the full width but not
        // pass it. With f.w 200 and f.ss 100 the limit is 200000, and x2 is at most 200.
        maxAdj = 100000.0f * f.w / f.ss;
        a = pin(0.0f, adj(0), maxAdj);
        x1 = f.ss * a / 200000.0f;
        x2 = f.ss * a / 100000.0f;
        x6 = f.r - x1;
        x5 = f.r - x2;
        x3 = x5 / 2.0f;
        x4 = f.r - x3;
        il = f.wd2 * a / maxAdj;
        // Sets the text inset from how far the slant has gone: q2 is 1/12 at a 0 and 6/12 at a
        // equal to maxAdj, where the box shrinks to the centre. With a 25000 and maxAdj 200000, q1
        // is 0.625 and q2 about 0.135, so a width of 200 gives an inset of about 27.
        q1 = 5.0f * a / maxAdj;
        q2 = (1.0f + q1) / 12.0f;
        il = q2 * f.w;
        it = q2 * f.h;
        ir = f.r - il;
        ib = f.b - it;
        q3 = f.h * f.hc / x2;
        y1 = pin(0.0f, q3, f.h);
        y2 = f.b - y1;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.b);
        p.lnTo(x2, f.t);
        p.lnTo(f.r, f.t);
        // x5 is f.r - x2, so the lower edge is shifted by the same amount as the upper one and the
        // slanted sides stay parallel.
        p.lnTo(x5, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float maxAdj = 0, a = 0, x1 = 0, x2 = 0, x6 = 0, x5 = 0, x3 = 0, x4 = 0, il = 0, q1 = 0, q2 = 0, it = 0,
          ir = 0, ib = 0, q3 = 0, y1 = 0, y2 = 0;
};

class TrapezoidShape final : public PresetShape {
  public:
    TrapezoidShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // Half the factor used for the parallelogram, because both sides lean inwards: x2 stops at
        // half the width, where the upper edge becomes a point and the shape a triangle.
        maxAdj = 50000.0f * f.w / f.ss;
        a = pin(0.0f, adj(0), maxAdj);
        x1 = f.ss * a / 200000.0f;
        x2 = f.ss * a / 100000.0f;
        x3 = f.r - x2;
        x4 = f.r - x1;
        // The insets grow in step with the slant, up to a third of each dimension. At the limit
        // the box corner (w/3, h/3) lies on the slanted edge. With f.w 200, f.ss 100 and a 25000,
        // maxAdj is 100000 and il about 16.7.
        il = f.wd3 * a / maxAdj;
        it = f.hd3 * a / maxAdj;
        ir = f.r - il;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.b);
        p.lnTo(x2, f.t);
        p.lnTo(x3, f.t);
        p.lnTo(f.r, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {il, it, ir, f.b}; }

    float maxAdj = 0, a = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0, il = 0, it = 0, ir = 0;
};

class NonIsoscelesTrapezoidShape final : public PresetShape {
  public:
    NonIsoscelesTrapezoidShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 25000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj = 50000.0f * f.w / f.ss;
        // Each side is pinned to half the width on its own, so x2 cannot pass x3 whatever the two
        // values are.
        a1 = pin(0.0f, adj(0), maxAdj);
        a2 = pin(0.0f, adj(1), maxAdj);
        x1 = f.ss * a1 / 200000.0f;
        x2 = f.ss * a1 / 100000.0f;
        dx3 = f.ss * a2 / 100000.0f;
        x3 = f.r - dx3;
        x4 = (f.r + x3) / 2.0f;
        il = f.wd3 * a1 / maxAdj;
        // Left and right insets follow their own slants, but the box has a single top, so the
        // steeper inset of the two decides it. With a1 10000, a2 40000 and maxAdj 50000, the top
        // is 0.8 of f.hd3.
        adjm = maxOf(a1, a2);
        it = f.hd3 * adjm / maxAdj;
        irt = f.wd3 * a2 / maxAdj;
        ir = f.r - irt;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.b);
        p.lnTo(x2, f.t);
        p.lnTo(x3, f.t);
        p.lnTo(f.r, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {il, it, ir, f.b}; }

    float maxAdj = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, dx3 = 0, x3 = 0, x4 = 0, il = 0, adjm = 0, it = 0,
          irt = 0, ir = 0;
};

class PentagonShape final : public PresetShape {
  public:
    PentagonShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {105146.0f, 110557.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // A regular pentagon does not fill its bounding box, so the radii are enlarged until it
        // does: 1.05146 * cos 18° is 1, which puts x1 and x4 on the sides of the frame with the
        // default adjust value.
        swd2 = f.wd2 * adj(0) / 100000.0f;
        shd2 = f.hd2 * adj(1) / 100000.0f;
        // The centre moves down by the same factor as the vertical radius, which keeps the apex at
        // f.t.
        svc = f.vc * adj(1) / 100000.0f;
        dx1 = cosA(swd2, 1080000);
        // Angles are in 60000ths of a degree, so 18360000 is 306 degrees. Its sine is negative, so
        // dy2 is negative and y2 = svc - dy2 falls below the centre. With the defaults y2 comes
        // out at the frame's bottom: 1.10557 + 0.89443 = 2 half heights.
        dx2 = cosA(swd2, 18360000);
        dy1 = sinA(shd2, 1080000);
        dy2 = sinA(shd2, 18360000);
        x1 = f.hc - dx1;
        x2 = f.hc - dx2;
        x3 = f.hc + dx2;
        x4 = f.hc + dx1;
        y1 = svc - dy1;
        y2 = svc - dy2;
        // The height at which the edge from (x1, y1) to the apex crosses x2, found by similar
        // triangles. The text box's upper corners therefore sit on the two upper edges.
        it = y1 * dx2 / dx1;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(x1, y1);
        p.lnTo(f.hc, f.t);
        p.lnTo(x4, y1);
        p.lnTo(x3, y2);
        p.lnTo(x2, y2);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x2, it, x3, y2}; }

    float swd2 = 0, shd2 = 0, svc = 0, dx1 = 0, dx2 = 0, dy1 = 0, dy2 = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0,
          y1 = 0, y2 = 0, it = 0;
};

class HexagonShape final : public PresetShape {
  public:
    HexagonShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 115470.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj = 50000.0f * f.w / f.ss;
        a = pin(0.0f, adj(0), maxAdj);
        // With the default 115470, shd2 * sin 60° equals f.hd2, so the flat edges lie on the top
        // and bottom of the frame. A smaller value flattens the hexagon about its centre. This
        // adjust value is not pinned.
        shd2 = f.hd2 * adj(1) / 100000.0f;
        x1 = f.ss * a / 100000.0f;
        x2 = f.r - x1;
        dy1 = sinA(shd2, 3600000);
        y1 = f.vc - dy1;
        y2 = f.vc + dy1;
        // From here to q8 a text inset is worked out in 24ths of each dimension, in two linear
        // pieces that meet where a is half of maxAdj.
        q1 = maxAdj * (-1.0f) / 2.0f;
        q2 = a + q1;
        q3 = ifPositive(q2, 4.0f, 2.0f);
        q4 = ifPositive(q2, 3.0f, 2.0f);
        // In the upper half this subtracts maxAdj / 2 from a, so q6 measures only the part beyond
        // the midpoint. q1 is negative, hence the sign change in q7.
        q5 = ifPositive(q2, q1, 0.0f);
        q6 = (a + q5) / q1;
        q7 = q6 * q4 / (-1.0f);
        // q8 is 2 at a 0, 4 at half of maxAdj and 7 at maxAdj. With maxAdj 50000 and a 25000, q2
        // is 0, q6 is -1, q7 is 2 and q8 is 4, so the inset is 4/24, a sixth of the width.
        q8 = q3 + q7;
        il = f.w * q8 / 24.0f;
        it = f.h * q8 / 24.0f;
        ir = f.r - il;
        ib = f.b - it;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(x1, y1);
        p.lnTo(x2, y1);
        p.lnTo(f.r, f.vc);
        p.lnTo(x2, y2);
        p.lnTo(x1, y2);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float maxAdj = 0, a = 0, shd2 = 0, x1 = 0, x2 = 0, dy1 = 0, y1 = 0, y2 = 0, q1 = 0, q2 = 0, q3 = 0,
          q4 = 0, q5 = 0, q6 = 0, q7 = 0, q8 = 0, il = 0, it = 0, ir = 0, ib = 0;
};

class HeptagonShape final : public PresetShape {
  public:
    HeptagonShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {102572.0f, 105210.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        swd2 = f.wd2 * adj(0) / 100000.0f;
        shd2 = f.hd2 * adj(1) / 100000.0f;
        svc = f.vc * adj(1) / 100000.0f;
        // The factors here and below are sines and cosines of multiples of 360/7 degrees, written
        // as 100000ths. With the default 102572 the widest pair reaches the frame, since 1.02572 *
        // 0.97493 is 1.
        dx1 = swd2 * 97493.0f / 100000.0f;
        dx2 = swd2 * 78183.0f / 100000.0f;
        dx3 = swd2 * 43388.0f / 100000.0f;
        dy1 = shd2 * 62349.0f / 100000.0f;
        dy2 = shd2 * 22252.0f / 100000.0f;
        dy3 = shd2 * 90097.0f / 100000.0f;
        x1 = f.hc - dx1;
        x2 = f.hc - dx2;
        x3 = f.hc - dx3;
        x4 = f.hc + dx3;
        x5 = f.hc + dx2;
        x6 = f.hc + dx1;
        y1 = svc - dy1;
        y2 = svc + dy2;
        y3 = svc + dy3;
        // Mirrors the top inset at the bottom, so the text box stays vertically centred in the
        // frame although the vertices are not symmetrical about it.
        ib = f.b - y1;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(x1, y2);
        p.lnTo(x2, y1);
        p.lnTo(f.hc, f.t);
        p.lnTo(x5, y1);
        p.lnTo(x6, y2);
        p.lnTo(x4, y3);
        p.lnTo(x3, y3);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x2, y1, x5, ib}; }

    float swd2 = 0, shd2 = 0, svc = 0, dx1 = 0, dx2 = 0, dx3 = 0, dy1 = 0, dy2 = 0, dy3 = 0, x1 = 0, x2 = 0,
          x3 = 0, x4 = 0, x5 = 0, x6 = 0, y1 = 0, y2 = 0, y3 = 0, ib = 0;
};

class OctagonShape final : public PresetShape {
  public:
    OctagonShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {29289.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        // One length serves as both the horizontal and the vertical cut, so the corners are cut at
        // 45 degrees in a frame of any proportion. The pin keeps it at or below half of f.ss. With
        // f.ss 100 the default gives 29.289, which in a square makes all eight sides about 41.42
        // long.
        x1 = f.ss * a / 100000.0f;
        x2 = f.r - x1;
        y2 = f.b - x1;
        // The middle of a cut corner is (x1 / 2, x1 / 2), so the text box touches the cuts with
        // its own corners.
        il = x1 / 2.0f;
        ir = f.r - il;
        ib = f.b - il;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, x1);
        p.lnTo(x1, f.t);
        p.lnTo(x2, f.t);
        p.lnTo(f.r, x1);
        p.lnTo(f.r, y2);
        p.lnTo(x2, f.b);
        p.lnTo(x1, f.b);
        p.lnTo(f.l, y2);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, il, ir, ib}; }

    float a = 0, x1 = 0, x2 = 0, y2 = 0, il = 0, ir = 0, ib = 0;
};

class HomePlateShape final : public PresetShape {
  public:
    HomePlateShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // Lets the point take up the full width at most; there x1 is f.l and the shape becomes a
        // triangle.
        maxAdj = 100000.0f * f.w / f.ss;
        a = pin(0.0f, adj(0), maxAdj);
        dx1 = f.ss * a / 100000.0f;
        x1 = f.r - dx1;
        // Text may reach halfway into the point. With f.r 200, f.ss 100 and a 50000, x1 is 150 and
        // ir is 175.
        ir = (x1 + f.r) / 2.0f;
        x2 = x1 / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(x1, f.t);
        p.lnTo(f.r, f.vc);
        p.lnTo(x1, f.b);
        p.lnTo(f.l, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, f.t, ir, f.b}; }

    float maxAdj = 0, a = 0, dx1 = 0, x1 = 0, ir = 0, x2 = 0;
};

class PlusShape final : public PresetShape {
  public:
    PlusShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        x1 = f.ss * a / 100000.0f;
        x2 = f.r - x1;
        y2 = f.b - x1;
        // The sign picks which bar of the cross holds the text: with f.w greater than f.h the
        // horizontal bar over the full width, otherwise the vertical bar over the full height.
        d = f.w - f.h;
        il = ifPositive(d, f.l, x1);
        ir = ifPositive(d, f.r, x2);
        it = ifPositive(d, x1, f.t);
        ib = ifPositive(d, y2, f.b);
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, x1);
        p.lnTo(x1, x1);
        p.lnTo(x1, f.t);
        p.lnTo(x2, f.t);
        p.lnTo(x2, x1);
        p.lnTo(f.r, x1);
        p.lnTo(f.r, y2);
        p.lnTo(x2, y2);
        p.lnTo(x2, f.b);
        p.lnTo(x1, f.b);
        p.lnTo(x1, y2);
        p.lnTo(f.l, y2);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float a = 0, x1 = 0, x2 = 0, y2 = 0, d = 0, il = 0, ir = 0, it = 0, ib = 0;
};

// Needs no guides, so computeGuides and textBox are left to the base class.
class RectShape final : public PresetShape {
  public:
    RectShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(f.r, f.t);
        p.lnTo(f.r, f.b);
        p.lnTo(f.l, f.b);
        p.close();
    }
};

}  // namespace

std::span<const ShapeMaker> basicPolygonShapes() {
    // Static storage is required because the returned span points into this array. The ids are not
    // in ascending order, so a lookup cannot use binary search on it.
    static constexpr ShapeMaker kMakers[] = {
        {819, &makeShape<TriangleShape>},
        {863, &makeShape<RtTriangleShape>},
        {821, &makeShape<ParallelogramShape>},
        {820, &makeShape<TrapezoidShape>},
        {1001, &makeShape<NonIsoscelesTrapezoidShape>},
        {823, &makeShape<PentagonShape>},
        {824, &makeShape<HexagonShape>},
        {825, &makeShape<HeptagonShape>},
        {826, &makeShape<OctagonShape>},
        {845, &makeShape<HomePlateShape>},
        {832, &makeShape<PlusShape>},
        {777, &makeShape<RectShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
