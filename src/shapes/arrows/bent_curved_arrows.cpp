/*
 * Turns a shape's adjust values and frame into corner coordinates and arc angles, then draws the
 * outline from them. A class stores the results in fields in computeGuides and reads them back in
 * buildPath, so the guides must be computed before a path is built. The four curved arrows share
 * one calculation, curvedArrow, and differ in the frame edge they measure from and the order of
 * their arcs. Many guides are distances counted from zero while the paths also use f.l and f.t, so
 * the outlines join up only in a frame whose left and top are zero.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

/// The guides that the curved arrows share. The arrow bends over the side `across` (w for the up
/// and down arrows) and runs along the other; adj1 is the shaft's width and adj2 the head's, of
/// the shorter side, adj3 the head's length. The up and down arrows pin adj1 to 100000 rather than
/// to adj2, and take the head's length from adj3 unpinned, as the presets have it.
struct CurvedArrow {
    // Widths of the shaft and the head as lengths, after scaling by ss. With ss 100 and adjusts of
    // 25000 and 50000 they are 25 and 50.
    float th, aw;
    float radius;                  ///< of the inner edge's ellipse across the arrow
    float inner;                   ///< where the shaft's inner edge meets the far side, along the arrow
    float ah;                      ///< the head's length
    // p3 is also the centre of the outer edge's ellipse. p5 and p7 are where the inner and outer
    // edges reach the head's base, p4 and p8 the outer corners of that base, p6 the tip.
    float p3, p4, p5, p6, p7, p8;  ///< the across coordinates of the shaft's and head's corners
    // The angle an edge covers between the far end of its ellipse and the head's base, and its
    // negative for arcs drawn the other way.
    float swAng, mswAng;
    float mid;  ///< across the arrow, halfway through the shaft at its root
    // The angle, seen from either ellipse's centre, between the arrow's run and the point where
    // the two edges cross.
    float dang2;
};

// Both edges of the shaft are the same ellipse, radius by along, shifted by th across the arrow,
// so one radius serves every arc. The head's length and the crossing come back as distances, which
// the caller adds to the left or top edge or subtracts from the right or bottom one. In a 100 by
// 100 frame with adjusts 25000, 50000 and 25000, radius is 31.25, p3 is 56.25 and p6 is 75.
CurvedArrow curvedArrow(float adj1, float adj2, float adj3, float ss, float across, float acrossHalf,
                        float along, float farEdge, bool upOrDown) {
    CurvedArrow g{};
    // Caps the head's width at half of the across side. With across 200 and ss 100 the limit is
    // 100000, which gives aw 100.
    const float maxAdj2 = 50000.0f * across / ss;
    const float a2 = pin(0.0f, adj2, maxAdj2);
    // With adj1 at 40000 and a2 at 25000, a left or right arrow gets 25000 and an up or down arrow
    // keeps 40000.
    const float a1 = pin(0.0f, adj1, upOrDown ? 100000.0f : a2);
    g.th = ss * a1 / 100000.0f;
    g.aw = ss * a2 / 100000.0f;
    const float q1 = (g.th + g.aw) / 4.0f;
    // Chosen so that 2 * radius + th / 2 + aw / 2 equals across, here 62.5 + 12.5 + 25 = 100. That
    // puts the tip on the line midway between the shaft's edges.
    g.radius = acrossHalf - q1;
    const float q7 = g.radius * 2.0f;
    const float q8 = q7 * q7;
    const float q9 = g.th * g.th;
    const float q10 = q8 - q9;
    const float q11 = std::sqrt(q10);
    // The two ellipses cross halfway between their centres, th / 2 from each, and the ellipse
    // equation then gives the distance along the arrow. For radius 31.25, th 25 and along 100 it
    // is about 91.65.
    g.inner = q11 * along / q7;
    const float maxAdj3 = 100000.0f * g.inner / ss;
    const float a3 = pin(0.0f, adj3, maxAdj3);
    g.ah = ss * (upOrDown ? adj3 : a3) / 100000.0f;
    g.p3 = g.radius + g.th;
    const float q2 = along * along;
    const float q3 = g.ah * g.ah;
    const float q4 = q2 - q3;
    const float q5 = std::sqrt(q4);
    // Solves the ellipse for its offset from the centre at the head's base. With ah 25 and along
    // 100 this is 96.82 * 31.25 / 100, about 30.26, so p5 is 61.51 and p7 is 86.51.
    const float d = q5 * g.radius / along;
    g.p5 = g.radius + d;
    g.p7 = g.p3 + d;
    const float q6 = g.aw - g.th;
    const float dh = q6 / 2.0f;
    // The head overhangs the shaft by dh on both sides, so p8 - p4 equals aw: 99.01 - 49.01 = 50.
    g.p4 = g.p5 - dh;
    g.p8 = g.p7 + dh;
    const float aw2 = g.aw / 2.0f;
    g.p6 = farEdge - aw2;
    // Measured from the arrow's run, not from the across axis; for ah 25 and d 30.26 it is about
    // 50.4 degrees.
    g.swAng = at2(g.ah, d);
    g.mswAng = 0.0f - g.swAng;
    g.mid = (g.radius + g.p3) / 2.0f;
    const float q12 = g.th / 2.0f;
    g.dang2 = at2(g.inner, q12);
    return g;
}

// A shaft that rises from the bottom left, turns through a rounded corner and ends in a head
// pointing right. The adjusts set, in order, the shaft's width, half the head's width, the head's
// length and the bend's outer radius, all in 100000ths of ss.
class BentArrowShape final : public PresetShape {
  public:
    BentArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {25000.0f, 25000.0f, 25000.0f, 43750.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a2 = pin(0.0f, adj(1), 50000.0f);
        // Lets the shaft grow as wide as the whole head but no wider, which keeps dh2, the head's
        // overhang, from going below zero.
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
        // The bend must fit both the width left of the head and the height below the shaft's top
        // edge. In a 100 by 100 frame with the defaults these are 75 and 87.5, so the radius stops
        // at 75.
        bs = minOf(bw, bh);
        maxAdj4 = 100000.0f * bs / f.ss;
        a4 = pin(0.0f, adj(3), maxAdj4);
        bd = f.ss * a4 / 100000.0f;
        bd3 = bd - th;
        // The inner radius is the outer one less the shaft's width. With bd 43.75 and th 25 it is
        // 18.75; with bd 20 it is held at 0 and the inner corner turns sharp at (th, y3).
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
        // Angles are in 60000ths of a degree, clockwise from the right, so this is a quarter turn
        // from the left to the top. y5 lies bd below dh2, which makes the arc end level with the
        // shaft's top edge.
        p.arcTo(bd, bd, 10800000, 5400000);
        p.lnTo(x4, dh2);
        p.lnTo(x4, f.t);
        p.lnTo(f.r, aw2);
        p.lnTo(x4, y4);
        p.lnTo(x4, y3);
        p.lnTo(x3, y3);
        // The sweep is negative because the outline now returns along the inside of the bend; it
        // ends at (th, y6).
        p.arcTo(bd2, bd2, 16200000, -5400000);
        p.lnTo(th, f.b);
        p.close();
    }

    float a2 = 0, maxAdj1 = 0, a1 = 0, a3 = 0, th = 0, aw2 = 0, th2 = 0, dh2 = 0, ah = 0, bw = 0, bh = 0,
          bs = 0, maxAdj4 = 0, a4 = 0, bd = 0, bd3 = 0, bd2 = 0, x3 = 0, x4 = 0, y3 = 0, y4 = 0, y5 = 0,
          y6 = 0;
};

// A bar along the bottom that turns up near the right edge into a head pointing up. In a 100 by
// 100 frame with the defaults the bar's top is at 75, the head spans 50 to 100 and the upright
// 62.5 to 87.5.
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
        // The head's full width, while dx3 is half of it, hence the two divisors. The head ends at
        // the right edge and its tip is at x3.
        dx1 = f.ss * a2 / 50000.0f;
        x1 = f.r - dx1;
        dx3 = f.ss * a2 / 100000.0f;
        x3 = f.r - dx3;
        dx2 = f.ss * a1 / 200000.0f;
        x2 = x3 - dx2;
        x4 = x3 + dx2;
        // Twice dx2, so the bar and the upright keep the same thickness.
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

    // Text stays in the bottom bar, which runs under the upright to its outer edge.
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
        // The point may be as deep as the frame is wide; at that limit x2 reaches 0 and the flat
        // top edge vanishes.
        maxAdj = 100000.0f * f.w / f.ss;
        a = pin(0.0f, adj(0), maxAdj);
        x1 = f.ss * a / 100000.0f;
        x2 = f.r - x1;
        x3 = x2 / 2.0f;
        dx = x2 - x1;
        // Text normally lies between the notch and the start of the point: 50 to 150 in a 200 by
        // 100 frame. In a 100 by 100 frame x1 and x2 are both 50, dx is 0, and the text takes the
        // full width instead.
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
    // The band's near and far parts are separate fills, the far one darkened. The unfilled last
    // path traces the outline over both, so that it can leave out the seams between them.
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::DarkenLess, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // The bend spans the width, so the across coordinates become x values, and the head's base
        // and the crossing are measured up from the bottom.
        const CurvedArrow g = curvedArrow(adj(0), adj(1), adj(2), f.ss, f.w, f.wd2, f.h, f.r, true);
        th = g.th;
        wR = g.radius;
        x3 = g.p3;
        x4 = g.p4;
        x5 = g.p5;
        x6 = g.p6;
        x7 = g.p7;
        x8 = g.p8;
        swAng = g.swAng;
        mswAng = g.mswAng;
        ix = g.mid;
        dang2 = g.dang2;
        y1 = f.b - g.ah;
        iy = f.b - g.inner;
        // The angle of the inner edge at the head's base, about 320.4 degrees with the defaults in
        // a square frame. Sweeping by mswAng from there leads back to the top.
        stAng = threeCd4 + swAng;
        stAng2 = threeCd4 - dang2;
        // Leads from the crossing down to the tail at 180 degrees: about 262.2 - 82.2. swAng3
        // covers the opposite way over the other ellipse, from 180 degrees past the top to the
        // crossing.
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
                // The arc before has already arrived at (x7, y1), so the outline goes straight on
                // to the head's outer corner.
                p.lnTo(x8, y1);
                p.close();
                break;
            case 1:
                p.moveTo(ix, iy);
                p.arcTo(wR, f.h, stAng2, swAng2);
                p.lnTo(f.l, f.b);
                // Ends at (ix, iy), where the path began, because both ellipses pass through that
                // point.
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
                // Ends at (wR, f.t), which the outline has already passed, so the path needs no
                // close.
                p.arcTo(wR, f.h, stAng, mswAng);
                break;
            default:
                break;
        }
    }

    float th = 0, wR = 0, x3 = 0, x4 = 0, x5 = 0, x6 = 0, x7 = 0, x8 = 0, swAng = 0, mswAng = 0, ix = 0,
          dang2 = 0, y1 = 0, iy = 0, stAng = 0, stAng2 = 0, swAng2 = 0, swAng3 = 0;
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
        const CurvedArrow g = curvedArrow(adj(0), adj(1), adj(2), f.ss, f.h, f.hd2, f.w, f.b, false);
        th = g.th;
        hR = g.radius;
        y3 = g.p3;
        y4 = g.p4;
        y5 = g.p5;
        y6 = g.p6;
        y7 = g.p7;
        y8 = g.p8;
        swAng = g.swAng;
        mswAng = g.mswAng;
        iy = g.mid;
        dang2 = g.dang2;
        x1 = f.l + g.ah;
        ix = f.l + g.inner;
        // Runs the inner edge back from the head's base to the crossing. stAng3 and swAng3 then
        // take the outer edge from the same point to the head's base.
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
                // Follows on without a line because the arc before ended at the crossing, which
                // lies at -dang2 on the outer ellipse.
                p.arcTo(f.w, hR, stAng3, swAng3);
                p.lnTo(x1, y8);
                p.close();
                break;
            case 1:
                p.moveTo(f.r, y3);
                p.arcTo(f.w, hR, 0, -5400000);
                p.lnTo(f.l, f.t);
                p.arcTo(f.w, hR, 16200000, 5400000);
                // Closes along the right edge, from hR down to y3.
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
                // Stops at the crossing, where the inner edge passes behind the band, so the
                // hidden rest of it is not drawn.
                p.arcTo(f.w, hR, swAng, swAng2);
                break;
            default:
                break;
        }
    }

    float th = 0, hR = 0, y3 = 0, y4 = 0, y5 = 0, y6 = 0, y7 = 0, y8 = 0, swAng = 0, mswAng = 0, iy = 0,
          dang2 = 0, x1 = 0, ix = 0, swAng2 = 0, swAng3 = 0, stAng3 = 0;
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
        const CurvedArrow g = curvedArrow(adj(0), adj(1), adj(2), f.ss, f.h, f.hd2, f.w, f.b, false);
        th = g.th;
        hR = g.radius;
        y3 = g.p3;
        y4 = g.p4;
        y5 = g.p5;
        y6 = g.p6;
        y7 = g.p7;
        y8 = g.p8;
        swAng = g.swAng;
        mswAng = g.mswAng;
        iy = g.mid;
        dang2 = g.dang2;
        x1 = f.r - g.ah;
        // The outer edge's angle at the head's base; sweeping by swAng brings it to 180 degrees,
        // the left edge at y3.
        stAng = cd2 - swAng;
        ix = f.r - g.inner;
        swAng2 = dang2 - cd4;
        swAng3 = cd4 + dang2;
        stAng3 = cd2 - dang2;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(f.l, hR);
                // Lands on (x1, y5), so the next line starts from the inner edge's end at the
                // head's base.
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
                // Picks up at the crossing on the other ellipse and carries the edge round to the
                // top right corner, from which close drops to th.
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

    float th = 0, hR = 0, y3 = 0, y4 = 0, y5 = 0, y6 = 0, y7 = 0, y8 = 0, swAng = 0, mswAng = 0, iy = 0,
          dang2 = 0, x1 = 0, stAng = 0, ix = 0, swAng2 = 0, swAng3 = 0, stAng3 = 0;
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
        const CurvedArrow g = curvedArrow(adj(0), adj(1), adj(2), f.ss, f.w, f.wd2, f.h, f.r, true);
        th = g.th;
        wR = g.radius;
        x3 = g.p3;
        x4 = g.p4;
        x5 = g.p5;
        x6 = g.p6;
        x7 = g.p7;
        x8 = g.p8;
        swAng = g.swAng;
        mswAng = g.mswAng;
        ix = g.mid;
        dang2 = g.dang2;
        y1 = f.t + g.ah;
        iy = f.t + g.inner;
        swAng2 = dang2 - swAng;
        mswAng2 = 0.0f - swAng2;
        // Angles count from the bottom of the ellipse here: the head's base is swAng short of 90
        // degrees, and the crossing lies dang2 to either side of it, depending on the ellipse.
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
                // Sweeps by swAng where the fill uses swAng3, so the outline stops at the bottom,
                // (x3, f.b), and goes on to the far part instead of running to the crossing.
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

    float th = 0, wR = 0, x3 = 0, x4 = 0, x5 = 0, x6 = 0, x7 = 0, x8 = 0, swAng = 0, mswAng = 0, ix = 0,
          dang2 = 0, y1 = 0, iy = 0, swAng2 = 0, mswAng2 = 0, stAng3 = 0, swAng3 = 0, stAng2 = 0;
};

}  // namespace

std::span<const ShapeMaker> bentCurvedArrowShapes() {
    // Static storage keeps the returned span valid after the call.
    static constexpr ShapeMaker kMakers[] = {
        {954, &makeShape<BentArrowShape>},       {842, &makeShape<BentUpArrowShape>},
        {846, &makeShape<ChevronShape>},         {908, &makeShape<CurvedDownArrowShape>},
        {906, &makeShape<CurvedLeftArrowShape>}, {905, &makeShape<CurvedRightArrowShape>},
        {907, &makeShape<CurvedUpArrowShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
