/*
 * Supplies further polygons, ring-like figures, chart markers and shaded solids, with the table
 * that creates them by id. PresetShape calls the hooks: guides are computed into members first,
 * then buildPath and textBox read them. Shapes with several paths list them in kPaths, and the
 * index given to buildPath selects the figure that belongs to the entry at that position, so the
 * two must be kept in the same order. The solids fill their faces with different shades and leave
 * the outline to a last path without fill. polygonSolidShapes is the sole entry point.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

// Only a list of shapes and the table that makes them, so it may run long.

namespace smartarttovect {

namespace {

// Traces the whole frame from (f.l, f.t) along f.t first. FrameShape depends on this direction,
// because its inner figure runs the opposite way.
void box(PathBuilder& p, const DrawFrame& f) {
    p.moveTo(f.l, f.t);
    p.lnTo(f.r, f.t);
    p.lnTo(f.r, f.b);
    p.lnTo(f.l, f.b);
    p.close();
}

// A square in fixed coordinates. It covers the node only when the path's entry in kPaths declares
// a 10000 by 10000 space, as the chart shapes do.
void sharedFigure1(PathBuilder& p, const DrawFrame& /*f*/) {
    p.moveTo(0, 0);
    p.lnTo(0, 10000);
    p.lnTo(10000, 10000);
    p.lnTo(10000, 0);
    p.close();
}

class CornerShape final : public PresetShape {
  public:
    CornerShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // Each arm has its own limit because they grow along different axes: dy1 can reach the
        // full height and x1 the full width. With f.h 100, f.w 200 and f.ss 100 the limits are
        // 100000 and 200000.
        maxAdj1 = 100000.0f * f.h / f.ss;
        maxAdj2 = 100000.0f * f.w / f.ss;
        a1 = pin(0.0f, adj(0), maxAdj1);
        a2 = pin(0.0f, adj(1), maxAdj2);
        // The second adjust value sets the width of the upright arm and the first sets the height
        // of the foot.
        x1 = f.ss * a2 / 100000.0f;
        dy1 = f.ss * a1 / 100000.0f;
        y1 = f.b - dy1;
        cx1 = x1 / 2.0f;
        cy1 = (y1 + f.b) / 2.0f;
        // Text goes into the longer arm. With f.w 200, f.h 100 and the defaults, d is 100, so the
        // box is the foot, from y1 50 down to f.b over the full width. When d is not positive it
        // is the upright arm, up to x1.
        d = f.w - f.h;
        it = ifPositive(d, y1, f.t);
        ir = ifPositive(d, f.r, x1);
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(x1, f.t);
        p.lnTo(x1, y1);
        p.lnTo(f.r, y1);
        p.lnTo(f.r, f.b);
        p.lnTo(f.l, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, it, ir, f.b}; }

    float maxAdj1 = 0, maxAdj2 = 0, a1 = 0, a2 = 0, x1 = 0, dy1 = 0, y1 = 0, cx1 = 0, cy1 = 0, d = 0, it = 0,
          ir = 0;
};

class CornerTabsShape final : public PresetShape {
  public:
    CornerTabsShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    // One entry for each corner, so every tab is emitted as a figure of its own, filled and
    // outlined separately.
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0},
                                          {PathFillMode::Norm, true, 0, 0},
                                          {PathFillMode::Norm, true, 0, 0},
                                          {PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // The tabs scale with the diagonal of the frame, not with a side. With f.w 300 and f.h
        // 400, md is 500 and dx is 25, which puts x1 at 275 and y1 at 375.
        md = mod(f.w, f.h, 0.0f);
        dx = 1.0f * md / 20.0f;
        y1 = 0.0f + f.b - dx;
        x1 = 0.0f + f.r - dx;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(f.l, f.t);
                p.lnTo(dx, f.t);
                p.lnTo(f.l, dx);
                p.close();
                break;
            case 1:
                p.moveTo(f.l, y1);
                p.lnTo(dx, f.b);
                p.lnTo(f.l, f.b);
                p.close();
                break;
            case 2:
                p.moveTo(x1, f.t);
                p.lnTo(f.r, f.t);
                p.lnTo(f.r, dx);
                p.close();
                break;
            case 3:
                p.moveTo(f.r, y1);
                p.lnTo(f.r, f.b);
                p.lnTo(x1, f.b);
                p.close();
                break;
            // An index without an entry in kPaths adds no points.
            default:
                break;
        }
    }

    // Inset by one tab length on every side, which leaves the four triangles outside the text box.
    TextBox textBox(const DrawFrame& /*f*/) const override { return {dx, dx, x1, y1}; }

    float md = 0, dx = 0, y1 = 0, x1 = 0;
};

class DecagonShape final : public PresetShape {
  public:
    DecagonShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {105146.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // Only the height is enlarged. Two vertices already lie on the sides of the frame at
        // mid-height, but the highest ones are at 72 degrees, where the sine is 0.95106; the
        // default 1.05146 brings them to the top and bottom.
        shd2 = f.hd2 * adj(0) / 100000.0f;
        // 2160000 and 4320000 are 36 and 72 degrees in 60000ths, the steps between neighbouring
        // vertices.
        dx1 = cosA(f.wd2, 2160000);
        dx2 = cosA(f.wd2, 4320000);
        x1 = f.hc - dx1;
        x2 = f.hc - dx2;
        x3 = f.hc + dx2;
        x4 = f.hc + dx1;
        dy1 = sinA(shd2, 4320000);
        dy2 = sinA(shd2, 2160000);
        y1 = f.vc - dy1;
        y2 = f.vc - dy2;
        y3 = f.vc + dy2;
        y4 = f.vc + dy1;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(x1, y2);
        p.lnTo(x2, y1);
        p.lnTo(x3, y1);
        p.lnTo(x4, y2);
        p.lnTo(f.r, f.vc);
        p.lnTo(x4, y3);
        p.lnTo(x3, y4);
        p.lnTo(x2, y4);
        p.lnTo(x1, y3);
        p.close();
    }

    // The corners of the text box are the four vertices at 36 degrees, so the box stays within the
    // outline. In a 100 by 100 frame it starts at about (9.5, 19.1).
    TextBox textBox(const DrawFrame& /*f*/) const override { return {x1, y2, x4, y3}; }

    float shd2 = 0, dx1 = 0, dx2 = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0, dy1 = 0, dy2 = 0, y1 = 0, y2 = 0,
          y3 = 0, y4 = 0;
};

class DiagStripeShape final : public PresetShape {
  public:
    DiagStripeShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // At 100000 the inner edge meets the outer diagonal and the stripe has no area left; at 0
        // the shape is the full triangle above the diagonal.
        a = pin(0.0f, adj(0), 100000.0f);
        x2 = f.w * a / 100000.0f;
        x1 = x2 / 2.0f;
        // The text box ends halfway between the inner edge's end and the frame's side. With f.w
        // 200 and a 50000, x2 is 100 and x3 is 150; y3 is found the same way from y2.
        x3 = (x2 + f.r) / 2.0f;
        y2 = f.h * a / 100000.0f;
        y1 = y2 / 2.0f;
        y3 = (y2 + f.b) / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y2);
        p.lnTo(x2, f.t);
        p.lnTo(f.r, f.t);
        p.lnTo(f.l, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, f.t, x3, y3}; }

    float a = 0, x2 = 0, x1 = 0, x3 = 0, y2 = 0, y1 = 0, y3 = 0;
};

class DiamondShape final : public PresetShape {
  public:
    DiamondShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        ir = f.w * 3.0f / 4.0f;
        ib = f.h * 3.0f / 4.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(f.hc, f.t);
        p.lnTo(f.r, f.vc);
        p.lnTo(f.hc, f.b);
        p.close();
    }

    // Quarter and three-quarter positions are the midpoints of the four slanted edges, so the
    // corners of the text box lie on the outline.
    TextBox textBox(const DrawFrame& f) const override { return {f.wd4, f.hd4, ir, ib}; }

    float ir = 0, ib = 0;
};

class DodecagonShape final : public PresetShape {
  public:
    DodecagonShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // Fixed positions on a 21600 grid. The flat edge is 13694 - 7906 = 5788 long and a slanted
        // one, with legs 5012 and 2894, also about 5788, so the sides are equal in a square frame.
        // The positions mirror each other: 2894 + 18706 = 21600.
        x1 = f.w * 2894.0f / 21600.0f;
        x2 = f.w * 7906.0f / 21600.0f;
        x3 = f.w * 13694.0f / 21600.0f;
        x4 = f.w * 18706.0f / 21600.0f;
        y1 = f.h * 2894.0f / 21600.0f;
        y2 = f.h * 7906.0f / 21600.0f;
        y3 = f.h * 13694.0f / 21600.0f;
        y4 = f.h * 18706.0f / 21600.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y2);
        p.lnTo(x1, y1);
        p.lnTo(x2, f.t);
        p.lnTo(x3, f.t);
        p.lnTo(x4, y1);
        p.lnTo(f.r, y2);
        p.lnTo(f.r, y3);
        p.lnTo(x4, y4);
        p.lnTo(x3, f.b);
        p.lnTo(x2, f.b);
        p.lnTo(x1, y4);
        p.lnTo(f.l, y3);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x1, y1, x4, y4}; }

    float x1 = 0, x2 = 0, x3 = 0, x4 = 0, y1 = 0, y2 = 0, y3 = 0, y4 = 0;
};

class FrameShape final : public PresetShape {
  public:
    FrameShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {12500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(0.0f, adj(0), 50000.0f);
        // One band width for all four sides, taken from f.ss. At the upper limit of 50000 it is
        // half of f.ss and the opening closes; the default gives 12.5 for f.ss 100.
        x1 = f.ss * a1 / 100000.0f;
        x4 = f.r - x1;
        y4 = f.b - x1;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        box(p, f);
        // The opening belongs to the same path as the outer box and runs the other way round, so
        // the two windings cancel and the middle stays unfilled under a nonzero rule as well as an
        // even-odd one. As a separate path it would be painted over instead.
        p.moveTo(x1, x1);
        p.lnTo(x1, y4);
        p.lnTo(x4, y4);
        p.lnTo(x4, x1);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x1, x1, x4, y4}; }

    float a1 = 0, x1 = 0, x4 = 0, y4 = 0;
};

class FunnelShape final : public PresetShape {
  public:
    FunnelShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // Thickness of the rim: the inner ellipse has both radii shorter by this amount.
        d = f.ss / 20.0f;
        rw2 = f.wd2 - d;
        rh2 = f.hd4 - d;
        // Takes the point at 8 degrees on the upper ellipse and turns it into a direction as seen
        // from the centre. With f.wd2 100 and f.hd4 50, t1 is about 99.0 and t2 about 7.0, so da
        // is about 4 degrees.
        t1 = cosA(f.wd2, 480000);
        t2 = sinA(f.hd4, 480000);
        da = at2(t1, t2);
        twoDa = da * 2.0f;
        // The large arc starts da below the horizontal on one side and sweeps over the top to da
        // below it on the other, so it covers a half turn plus twice da: about 176 to 364 degrees
        // in the example.
        stAng1 = cd2 - da;
        swAng1 = cd2 + twoDa;
        // The small arc at the spout closes the underside, so it covers a half turn less twice da.
        // The straight sides join both ellipses at the same direction da.
        swAng3 = cd2 - twoDa;
        rw3 = f.wd2 / 4.0f;
        rh3 = f.hd4 / 4.0f;
        // n1 is the distance from the ellipse's centre to its edge in direction stAng1, by the
        // polar form ab / sqrt((b cos)² + (a sin)²). The path has to start exactly at that point,
        // because arcTo derives the arc from the same angle; any other start would shift the whole
        // arc.
        ct1 = cosA(f.hd4, stAng1);
        st1 = sinA(f.wd2, stAng1);
        m1 = mod(ct1, st1, 0.0f);
        n1 = f.wd2 * f.hd4 / m1;
        dx1 = cosA(n1, stAng1);
        dy1 = sinA(n1, stAng1);
        x1 = f.hc + dx1;
        y1 = f.hd4 + dy1;
        // The same polar calculation for the spout's ellipse, which has a quarter of the upper
        // one's radii.
        ct3 = cosA(rh3, da);
        st3 = sinA(rw3, da);
        m3 = mod(ct3, st3, 0.0f);
        n3 = rw3 * rh3 / m3;
        dx3 = cosA(n3, da);
        dy3 = sinA(n3, da);
        x3 = f.hc + dx3;
        // Places the centre of the spout's ellipse one radius above f.b, so that its lowest point
        // just touches the frame.
        vc3 = f.b - rh3;
        y2 = vc3 + dy3;
        // Equals d, the start of the inner ellipse on its horizontal axis, which matches the start
        // angle of 180 degrees used for its arc.
        x2 = f.wd2 - rw2;
        cd = cd2 * 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(x1, y1);
        p.arcTo(f.wd2, f.hd4, stAng1, swAng1);
        p.lnTo(x3, y2);
        // Begins at (x3, y2), the point at angle da, and ends opposite it; close then draws the
        // second straight side back to the start.
        p.arcTo(rw3, rh3, da, swAng3);
        p.close();
        p.moveTo(x2, f.hd4);
        // A full turn with negative sweep, against the direction of the outer outline, so the
        // mouth of the funnel is cut out of the fill.
        p.arcTo(rw2, rh2, 10800000, -21600000);
        p.close();
    }

    float d = 0, rw2 = 0, rh2 = 0, t1 = 0, t2 = 0, da = 0, twoDa = 0, stAng1 = 0, swAng1 = 0, swAng3 = 0,
          rw3 = 0, rh3 = 0, ct1 = 0, st1 = 0, m1 = 0, n1 = 0, dx1 = 0, dy1 = 0, x1 = 0, y1 = 0, ct3 = 0,
          st3 = 0, m3 = 0, n3 = 0, dx3 = 0, dy3 = 0, x3 = 0, vc3 = 0, y2 = 0, x2 = 0, cd = 0;
};

class ChartPlusShape final : public PresetShape {
  public:
    ChartPlusShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

    /// The node's own frame, not (0, 0, w, h).
    const int32_t* textRect() override { return storeNodeFrameAsText(); }

  private:
    // The marker lines are stroked without fill, and the square is filled without stroke, so the
    // node gets its background but no border around it. Both use a 10000 by 10000 space that is
    // scaled to the node.
    static constexpr PathSpec kPaths[] = {{PathFillMode::None, true, 10000, 10000},
                                          {PathFillMode::Norm, false, 10000, 10000}};

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(5000, 0);
                p.lnTo(5000, 10000);
                // A second moveTo starts a new open line; a lnTo here would join the two strokes
                // of the cross.
                p.moveTo(0, 5000);
                p.lnTo(10000, 5000);
                break;
            case 1:
                sharedFigure1(p, f);
                break;
            default:
                break;
        }
    }
};

class ChartStarShape final : public PresetShape {
  public:
    ChartStarShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

    /// The node's own frame, not (0, 0, w, h).
    const int32_t* textRect() override { return storeNodeFrameAsText(); }

  private:
    // The first entry carries the lines and the second the background square, matching the cases
    // in buildPath.
    static constexpr PathSpec kPaths[] = {{PathFillMode::None, true, 10000, 10000},
                                          {PathFillMode::Norm, false, 10000, 10000}};

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                // Three separate open strokes: both diagonals and the vertical through the middle
                // at 5000. There is no horizontal one.
                p.moveTo(0, 0);
                p.lnTo(10000, 10000);
                p.moveTo(0, 10000);
                p.lnTo(10000, 0);
                p.moveTo(5000, 0);
                p.lnTo(5000, 10000);
                break;
            case 1:
                sharedFigure1(p, f);
                break;
            default:
                break;
        }
    }
};

class ChartXShape final : public PresetShape {
  public:
    ChartXShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

    /// The node's own frame, not (0, 0, w, h).
    const int32_t* textRect() override { return storeNodeFrameAsText(); }

  private:
    // Same pairing as in the other chart markers: stroke only for index 0, fill only for index 1.
    static constexpr PathSpec kPaths[] = {{PathFillMode::None, true, 10000, 10000},
                                          {PathFillMode::Norm, false, 10000, 10000}};

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                // Only the two diagonals, each begun with its own moveTo and left open.
                p.moveTo(0, 0);
                p.lnTo(10000, 10000);
                p.moveTo(0, 10000);
                p.lnTo(10000, 0);
                break;
            case 1:
                sharedFigure1(p, f);
                break;
            default:
                break;
        }
    }
};

class BevelShape final : public PresetShape {
  public:
    BevelShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {12500.0f};
    // The face comes first, then the top, bottom, left and right bevels, each in its own shade,
    // and last the lines. The faces have no stroke, so shared edges are not outlined once per
    // neighbour.
    static constexpr PathSpec kPaths[] = {
        {PathFillMode::Norm, false, 0, 0},       {PathFillMode::LightenLess, false, 0, 0},
        {PathFillMode::DarkenLess, false, 0, 0}, {PathFillMode::Lighten, false, 0, 0},
        {PathFillMode::Darken, false, 0, 0},     {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        // Used as the inset on both axes, so the bevel's edges run at 45 degrees. The pin holds it
        // at or below half of f.ss, where the face shrinks to a line, or to a point in a square.
        x1 = f.ss * a / 100000.0f;
        x2 = f.r - x1;
        y2 = f.b - x1;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                figure0(p, f);
                break;
            case 1:
                p.moveTo(f.l, f.t);
                p.lnTo(f.r, f.t);
                p.lnTo(x2, x1);
                p.lnTo(x1, x1);
                p.close();
                break;
            case 2:
                p.moveTo(f.l, f.b);
                p.lnTo(x1, y2);
                p.lnTo(x2, y2);
                p.lnTo(f.r, f.b);
                p.close();
                break;
            case 3:
                p.moveTo(f.l, f.t);
                p.lnTo(x1, x1);
                p.lnTo(x1, y2);
                p.lnTo(f.l, f.b);
                p.close();
                break;
            case 4:
                p.moveTo(f.r, f.t);
                p.lnTo(f.r, f.b);
                p.lnTo(x2, y2);
                p.lnTo(x2, x1);
                p.close();
                break;
            case 5:
                // Collects every visible edge in one unfilled path: the frame, the face and the
                // four lines that connect their corners.
                box(p, f);
                figure0(p, f);
                p.moveTo(f.l, f.t);
                p.lnTo(x1, x1);
                p.moveTo(f.l, f.b);
                p.lnTo(x1, y2);
                p.moveTo(f.r, f.t);
                p.lnTo(x2, x1);
                p.moveTo(f.r, f.b);
                p.lnTo(x2, y2);
                break;
            default:
                break;
        }
    }

    // Shared by the filled face and the outline path, so the drawn edge always matches the filled
    // area.
    void figure0(PathBuilder& p, const DrawFrame& /*f*/) const {
        p.moveTo(x1, x1);
        p.lnTo(x2, x1);
        p.lnTo(x2, y2);
        p.lnTo(x1, y2);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x1, x1, x2, y2}; }

    float a = 0, x1 = 0, x2 = 0, y2 = 0;
};

class CanShape final : public PresetShape {
  public:
    CanShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::Lighten, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // Limits the lid to half of the height: y2 is f.ss * a / 100000 and so at most f.h / 2.
        maxAdj = 50000.0f * f.h / f.ss;
        a = pin(0.0f, adj(0), maxAdj);
        // Vertical radius of the lid's ellipse, half of its height, hence 200000. With f.h 200,
        // f.ss 100 and a 25000, y1 is 12.5, y2 is 25 and y3 is 187.5.
        y1 = f.ss * a / 200000.0f;
        y2 = y1 + y1;
        y3 = f.b - y1;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(f.l, y1);
                // The negative sweep goes from 180 degrees through the lower half of the ellipse,
                // so the body ends at the front rim of the lid and leaves the lid's area to the
                // next path.
                p.arcTo(f.wd2, y1, 10800000, -10800000);
                p.lnTo(f.r, y3);
                p.arcTo(f.wd2, y1, 0, 10800000);
                p.close();
                break;
            case 1:
                p.moveTo(f.l, y1);
                // Two half turns complete the lid's ellipse; the second arc starts where the first
                // one ended, at 0 degrees.
                p.arcTo(f.wd2, y1, 10800000, 10800000);
                p.arcTo(f.wd2, y1, 0, 10800000);
                p.close();
                break;
            case 2:
                // Starts at the f.r end of the lid, so that after a full ellipse the pen is back
                // there and can go on down the side, round the base and up the other side without
                // a break.
                p.moveTo(f.r, y1);
                p.arcTo(f.wd2, y1, 0, 10800000);
                p.arcTo(f.wd2, y1, 10800000, 10800000);
                p.lnTo(f.r, y3);
                p.arcTo(f.wd2, y1, 0, 10800000);
                p.lnTo(f.l, y1);
                break;
            default:
                break;
        }
    }

    // Starts below the whole lid at y2 and stops at y3, where the base begins to curve.
    TextBox textBox(const DrawFrame& f) const override { return {f.l, y2, f.r, y3}; }

    float maxAdj = 0, a = 0, y1 = 0, y2 = 0, y3 = 0;
};

class CubeShape final : public PresetShape {
  public:
    CubeShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f};
    // Front, side and top are filled in three shades without stroke; the last entry draws the
    // edges of all three.
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::DarkenLess, false, 0, 0},
                                          {PathFillMode::LightenLess, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 100000.0f);
        // The depth of the cube, used along both axes: y1 also serves as an x coordinate in
        // buildPath, which makes the receding edges run at 45 degrees. With f.r, f.b and f.ss 100
        // and the default 25000, y1 is 25 and x4 and y4 are 75.
        y1 = f.ss * a / 100000.0f;
        y4 = f.b - y1;
        y2 = y4 / 2.0f;
        y3 = (y1 + f.b) / 2.0f;
        x4 = f.r - y1;
        x2 = x4 / 2.0f;
        x3 = (y1 + f.r) / 2.0f;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(f.l, y1);
                p.lnTo(x4, y1);
                p.lnTo(x4, f.b);
                p.lnTo(f.l, f.b);
                p.close();
                break;
            case 1:
                p.moveTo(x4, y1);
                p.lnTo(f.r, f.t);
                p.lnTo(f.r, y4);
                p.lnTo(x4, f.b);
                p.close();
                break;
            case 2:
                p.moveTo(f.l, y1);
                p.lnTo(y1, f.t);
                p.lnTo(f.r, f.t);
                p.lnTo(x4, y1);
                p.close();
                break;
            case 3:
                // The outer silhouette first, as a closed figure.
                p.moveTo(f.l, y1);
                p.lnTo(y1, f.t);
                p.lnTo(f.r, f.t);
                p.lnTo(f.r, y4);
                p.lnTo(x4, f.b);
                p.lnTo(f.l, f.b);
                p.close();
                // The three inner edges that meet at (x4, y1) follow as two open lines: one runs
                // through that corner, the other starts there and goes down.
                p.moveTo(f.l, y1);
                p.lnTo(x4, y1);
                p.lnTo(f.r, f.t);
                p.moveTo(x4, y1);
                p.lnTo(x4, f.b);
                break;
            default:
                break;
        }
    }

    // Text is confined to the front face and leaves out the top and the side.
    TextBox textBox(const DrawFrame& f) const override { return {f.l, y1, x4, f.b}; }

    float a = 0, y1 = 0, y4 = 0, y2 = 0, y3 = 0, x4 = 0, x2 = 0, x3 = 0;
};

class FoldedCornerShape final : public PresetShape {
  public:
    FoldedCornerShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {16667.0f};
    // The sheet without its corner, the darker flap, and an unfilled outline over both.
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::DarkenLess, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        // Side of the folded corner. With f.ss 100 the default gives about 16.7, and the pin stops
        // it at half of f.ss.
        dy2 = f.ss * a / 100000.0f;
        // A fifth of the fold moves the flap's tip inwards from (x1, y2), so the flap looks
        // slightly turned up. With f.r and f.b 100 the tip is at about (86.7, 86.7).
        dy1 = dy2 / 5.0f;
        x1 = f.r - dy2;
        x2 = x1 + dy1;
        y2 = f.b - dy2;
        y1 = y2 + dy1;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(f.l, f.t);
                p.lnTo(f.r, f.t);
                p.lnTo(f.r, y2);
                p.lnTo(x1, f.b);
                p.lnTo(f.l, f.b);
                p.close();
                break;
            case 1:
                p.moveTo(x1, f.b);
                p.lnTo(x2, y1);
                p.lnTo(f.r, y2);
                p.close();
                break;
            case 2:
                // Traces the flap once round, returns to (x1, f.b) and then follows the sheet to
                // (f.r, y2). Every edge is stroked once in a single line, which ends on a point
                // already reached and needs no close.
                p.moveTo(x1, f.b);
                p.lnTo(x2, y1);
                p.lnTo(f.r, y2);
                p.lnTo(x1, f.b);
                p.lnTo(f.l, f.b);
                p.lnTo(f.l, f.t);
                p.lnTo(f.r, f.t);
                p.lnTo(f.r, y2);
                break;
            default:
                break;
        }
    }

    // Ends at the upper limit of the fold over the full width, so text cannot run into the flap.
    TextBox textBox(const DrawFrame& f) const override { return {f.l, f.t, f.r, y2}; }

    float a = 0, dy2 = 0, dy1 = 0, x1 = 0, x2 = 0, y2 = 0, y1 = 0;
};

}  // namespace

std::span<const ShapeMaker> polygonSolidShapes() {
    // Static because the span returned below refers to it after the call ends. An id is tied to
    // its class only here, and the entries are not sorted by id.
    static constexpr ShapeMaker kMakers[] = {
        {830, &makeShape<CornerShape>},       {993, &makeShape<CornerTabsShape>},
        {827, &makeShape<DecagonShape>},      {831, &makeShape<DiagStripeShape>},
        {822, &makeShape<DiamondShape>},      {828, &makeShape<DodecagonShape>},
        {909, &makeShape<FrameShape>},        {994, &makeShape<FunnelShape>},
        {990, &makeShape<ChartPlusShape>},    {991, &makeShape<ChartStarShape>},
        {992, &makeShape<ChartXShape>},       {866, &makeShape<BevelShape>},
        {950, &makeShape<CanShape>},          {865, &makeShape<CubeShape>},
        {867, &makeShape<FoldedCornerShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
