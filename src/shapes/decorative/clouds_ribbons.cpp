/*
 * Builds the paths and text areas of braces, brackets, a cloud, a cloud callout, a double wave and
 * two curved ribbons. Each shape's computeGuides turns the frame size and the adjustments into
 * coordinates kept in members; buildPath and textBox read those members, so the guides must be
 * computed first. The index given to buildPath matches the position in the shape's kPaths, which
 * sets that path's fill, stroke and path space. Angles are in 60000ths of a degree with y growing
 * downwards, so 5400000 is a clockwise quarter turn. The function at the end exposes the table of
 * factories.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

// Only a list of shapes and the table that makes them, so it may run long.

namespace smartarttovect {

namespace {

/// The cloud's outline and the short arcs of its creases, in a path space of 43200 by 43200, and
/// its text rectangle: the cloud and the cloud callout share them.
void cloudOutline(PathBuilder& p, const DrawFrame& /*f*/) {
    // An arc takes its start from the current point, not from a stored centre, so the arcs form a
    // chain: changing one radius or angle moves every arc after it and the gap that close() has to
    // bridge.
    p.moveTo(3900, 14370);
    p.arcTo(6753, 9190, -11429249, 7426832);
    p.arcTo(5333, 7267, -8646143, 5396714);
    p.arcTo(4365, 5945, -8748475, 5983381);
    p.arcTo(4857, 6595, -7859164, 7034504);
    p.arcTo(5333, 7273, -4722533, 6541615);
    p.arcTo(6775, 9220, -2776035, 7816140);
    p.arcTo(5785, 7867, 37501, 6842000);
    p.arcTo(6752, 9215, 1347096, 6910353);
    p.arcTo(7720, 10543, 3974558, 4542661);
    // Start angles may be negative or lie beyond half a turn. Adding 21600000 gives the same
    // direction, so -16496525 equals 5103475, about 85 degrees.
    p.arcTo(4360, 5918, -16496525, 8804134);
    p.arcTo(4345, 5945, -14809710, 9151131);
    p.close();
}

// Each crease has its own moveTo, so they stay separate open strokes. Every arc reuses the radii
// of one of the outline's arcs, which keeps the curvature matched; a radius changed in the outline
// has to be changed here too.
void cloudCreases(PathBuilder& p) {
    p.moveTo(4693, 26177);
    p.arcTo(4345, 5945, 5204520, 1585770);
    p.moveTo(6928, 34899);
    p.arcTo(4360, 5918, 4416628, 686848);
    p.moveTo(16478, 39090);
    p.arcTo(6752, 9215, 8257449, 844866);
    p.moveTo(28827, 34751);
    p.arcTo(6752, 9215, 387196, 959901);
    p.moveTo(34129, 22954);
    p.arcTo(5785, 7867, -4217541, 4255042);
    p.moveTo(41798, 15354);
    p.arcTo(5333, 7273, 1819082, 1665090);
    p.moveTo(38324, 5426);
    p.arcTo(4857, 6595, -824660, 891534);
    p.moveTo(29078, 3952);
    p.arcTo(4857, 6595, -8950887, 1091722);
    p.moveTo(22141, 4720);
    p.arcTo(4365, 5945, -9809656, 1061181);
    p.moveTo(14000, 5192);
    p.arcTo(6753, 9190, -4002417, 739161);
    p.moveTo(4127, 15789);
    p.arcTo(6753, 9190, 9459261, 711490);
}

struct CloudText {
    float l, t, r, b;
};

// The result is in frame units, not in the 43200 path space of the outline, so it scales with the
// frame directly. For a frame of 216 by 216 it gives left 29.77, top 32.62, right 170.87 and
// bottom 173.37.
CloudText cloudText(const LayoutFrame& f) {
    return {f.w * 2977.0f / 21600.0f, f.h * 3262.0f / 21600.0f, f.w * 17087.0f / 21600.0f,
            f.h * 17337.0f / 21600.0f};
}

class BracePairShape final : public PresetShape {
  public:
    BracePairShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {8333.0f};
    // The body is filled without a stroke and the braces are stroked without a fill, because one
    // closed path would also draw lines along the top and bottom between the two braces.
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // Each side stacks four quarter arcs of radius x1, so 25000 is the most that fits: at that
        // value x1 is a quarter of ss and the arcs use up 4 * x1 = ss of the height.
        a = pin(0.0f, adj(0), 25000.0f);
        x1 = f.ss * a / 100000.0f;
        x2 = f.ss * a / 50000.0f;
        x3 = f.r - x2;
        x4 = f.r - x1;
        y2 = f.vc - x1;
        y3 = f.vc + x1;
        y4 = f.b - x1;
        // 0.29289 is 1 - cos 45 degrees, the distance from a corner arc's midpoint to the lines
        // that box the arc in. The brace's corner arcs begin x1 inside the frame, hence il = x1 +
        // it.
        it = x1 * 29289.0f / 100000.0f;
        il = x1 + it;
        ir = f.r - il;
        ib = f.b - it;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                // With w = 200, h = 100, ss = 100 and the default 8333, x1 is 8.33. The left side
                // runs from (16.67, 100) up to (8.33, 58.33), out to the point at (0, 50), back to
                // (8.33, 41.67) and on to (16.67, 0). The two arcs with negative sweeps form that
                // point; the right side mirrors it.
                p.moveTo(x2, f.b);
                p.arcTo(x1, x1, 5400000, 5400000);
                p.lnTo(x1, y3);
                p.arcTo(x1, x1, 0, -5400000);
                p.arcTo(x1, x1, 5400000, -5400000);
                p.lnTo(x1, x1);
                p.arcTo(x1, x1, 10800000, 5400000);
                p.lnTo(x3, f.t);
                p.arcTo(x1, x1, 16200000, 5400000);
                p.lnTo(x4, y2);
                p.arcTo(x1, x1, 10800000, -5400000);
                p.arcTo(x1, x1, 16200000, -5400000);
                p.lnTo(x4, y4);
                p.arcTo(x1, x1, 0, 5400000);
                p.close();
                break;
            case 1:
                // These are the same points as the fill, but the second moveTo lifts the pen
                // between the sides and there is no close(). A change to the brace's form has to
                // be made in both cases, or stroke and fill drift apart.
                p.moveTo(x2, f.b);
                p.arcTo(x1, x1, 5400000, 5400000);
                p.lnTo(x1, y3);
                p.arcTo(x1, x1, 0, -5400000);
                p.arcTo(x1, x1, 5400000, -5400000);
                p.lnTo(x1, x1);
                p.arcTo(x1, x1, 10800000, 5400000);
                p.moveTo(x3, f.t);
                p.arcTo(x1, x1, 16200000, 5400000);
                p.lnTo(x4, y2);
                p.arcTo(x1, x1, 10800000, -5400000);
                p.arcTo(x1, x1, 16200000, -5400000);
                p.lnTo(x4, y4);
                p.arcTo(x1, x1, 0, 5400000);
                break;
            default:
                break;
        }
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, il, ir, ib}; }

    float a = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0, y2 = 0, y3 = 0, y4 = 0, it = 0, il = 0, ir = 0, ib = 0;
};

class BracketPairShape final : public PresetShape {
  public:
    BracketPairShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {16667.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // A side holds two quarter arcs here, so the radius may reach half of ss. At 50000 the
        // straight piece along the shorter side shrinks to zero length.
        a = pin(0.0f, adj(0), 50000.0f);
        x1 = f.ss * a / 100000.0f;
        x2 = f.r - x1;
        y2 = f.b - x1;
        // The arcs touch the frame's edge, so the inset is just the arc midpoint's distance from
        // the corner: a radius of 16.67 gives il = 4.88, and text corners at that inset meet the
        // curve without crossing it.
        il = x1 * 29289.0f / 100000.0f;
        ir = f.r - il;
        ib = f.b - il;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                // The fill is a closed rounded rectangle, while the stroked path below leaves out
                // its top and bottom edges. The point (f.l, x1) uses a length as a y coordinate,
                // which relies on the frame's top being 0.
                p.moveTo(f.l, x1);
                p.arcTo(x1, x1, 10800000, 5400000);
                p.lnTo(x2, f.t);
                p.arcTo(x1, x1, 16200000, 5400000);
                p.lnTo(f.r, y2);
                p.arcTo(x1, x1, 0, 5400000);
                p.lnTo(x1, f.b);
                p.arcTo(x1, x1, 5400000, 5400000);
                p.close();
                break;
            case 1:
                p.moveTo(x1, f.b);
                p.arcTo(x1, x1, 5400000, 5400000);
                p.lnTo(f.l, x1);
                p.arcTo(x1, x1, 10800000, 5400000);
                p.moveTo(x2, f.t);
                p.arcTo(x1, x1, 16200000, 5400000);
                p.lnTo(f.r, y2);
                p.arcTo(x1, x1, 0, 5400000);
                break;
            default:
                break;
        }
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, il, ir, ib}; }

    float a = 0, x1 = 0, x2 = 0, y2 = 0, il = 0, ir = 0, ib = 0;
};

class CloudShape final : public PresetShape {
  public:
    CloudShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    // Both paths declare the 43200 space that the shared cloud coordinates are written in; with 0
    // there, as in the other shapes, those numbers would be read as frame units. The creases come
    // second so that the body's fill can't cover them.
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 43200, 43200},
                                          {PathFillMode::None, true, 43200, 43200}};

    void computeGuides(const LayoutFrame& f) override { text = cloudText(f); }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                cloudOutline(p, f);
                break;
            case 1:
                cloudCreases(p);
                break;
            default:
                break;
        }
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {text.l, text.t, text.r, text.b}; }

    CloudText text{};
};

class CloudCalloutShape final : public PresetShape {
  public:
    CloudCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {-20833.0f, 62500.0f};
    // The cloud and creases use the 43200 space, but the three bubbles between them are built from
    // guides and so need frame units. The order is also the drawing order: creases last, on top of
    // the fills.
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 43200, 43200},
                                          {PathFillMode::Norm, true, 0, 0},
                                          {PathFillMode::Norm, true, 0, 0},
                                          {PathFillMode::Norm, true, 0, 0},
                                          {PathFillMode::None, true, 43200, 43200}};

    void computeGuides(const LayoutFrame& f) override {
        // The adjustments place the tail's tip relative to the centre and aren't pinned, so the
        // tip may lie outside the frame. With the defaults and a frame of 200 by 100 the offset is
        // (-41.67, 62.5) and the tip (58.33, 112.5).
        dxPos = f.w * adj(0) / 100000.0f;
        dyPos = f.h * adj(1) / 100000.0f;
        xPos = f.hc + dxPos;
        yPos = f.vc + dyPos;
        // Finds where the ray from the centre to the tip meets the ellipse inscribed in the frame.
        // Scaling the cosine by hd2 and the sine by wd2 first looks swapped, but it cancels the
        // ellipse's stretch, so (g2, g3) keeps the direction of (dxPos, dyPos) in a frame that
        // isn't square.
        ht = cat2(f.hd2, dxPos, dyPos);
        wt = sat2(f.wd2, dxPos, dyPos);
        g2 = cat2(f.wd2, ht, wt);
        g3 = sat2(f.hd2, ht, wt);
        g4 = f.hc + g2;
        g5 = f.vc + g3;
        // From here on distances run from the tip towards the ellipse: (g6, g7) is that vector and
        // g8 its length, and dividing by g8 turns a distance along it into x and y parts.
        g6 = g4 - xPos;
        g7 = g5 - yPos;
        g8 = mod(g6, g7, 0.0f);
        // 6600 is the room the bubbles take along the line: the small one's radius 600, the middle
        // one's diameter 2400 and the large one's diameter 3600. What remains of g8 is split into
        // three equal gaps, g11. A tip close to the ellipse makes the gap negative, and the
        // bubbles then overlap.
        g9 = f.ss * 6600.0f / 21600.0f;
        g10 = g8 - g9;
        g11 = g10 / 3.0f;
        g12 = f.ss * 1800.0f / 21600.0f;
        // The middle bubble's centre lies past the small radius 600, one gap and its own radius
        // 1200, which add up to 1800 + g11. With ss = 216 and g8 = 126, g9 is 66, the gap is 20
        // and this distance is 38.
        g13 = g11 + g12;
        g14 = g13 * g6 / g8;
        g15 = g13 * g7 / g8;
        g16 = g14 + xPos;
        g17 = g15 + yPos;
        // The large bubble's centre lies past 600 + 2400 + 1800 = 4800 and two gaps. In the same
        // example that is 48 + 40 = 88; its radius of 18 and the last gap of 20 then end exactly
        // at 126.
        g18 = f.ss * 4800.0f / 21600.0f;
        g19 = g11 * 2.0f;
        g20 = g18 + g19;
        g21 = g20 * g6 / g8;
        g22 = g20 * g7 / g8;
        g23 = g21 + xPos;
        g24 = g22 + yPos;
        g25 = f.ss * 1200.0f / 21600.0f;
        g26 = f.ss * 600.0f / 21600.0f;
        // A full-turn arc with start angle 0 begins at its circle's rightmost point. Moving each
        // start right by the radius therefore puts the centres on the tip, on (g16, g17) and on
        // (g23, g24).
        x23 = xPos + g26;
        x24 = g16 + g25;
        x25 = g23 + g12;
        text = cloudText(f);
        pang = at2(dxPos, dyPos);
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                cloudOutline(p, f);
                break;
            case 1:
                p.moveTo(x23, yPos);
                p.arcTo(g26, g26, 0, 21600000);
                p.close();
                break;
            case 2:
                p.moveTo(x24, g17);
                p.arcTo(g25, g25, 0, 21600000);
                p.close();
                break;
            case 3:
                p.moveTo(x25, g24);
                p.arcTo(g12, g12, 0, 21600000);
                p.close();
                break;
            case 4:
                cloudCreases(p);
                break;
            default:
                break;
        }
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {text.l, text.t, text.r, text.b}; }

    CloudText text{};
    float dxPos = 0, dyPos = 0, xPos = 0, yPos = 0, ht = 0, wt = 0, g2 = 0, g3 = 0, g4 = 0, g5 = 0, g6 = 0,
          g7 = 0, g8 = 0, g9 = 0, g10 = 0, g11 = 0, g12 = 0, g13 = 0, g14 = 0, g15 = 0, g16 = 0, g17 = 0,
          g18 = 0, g19 = 0, g20 = 0, g21 = 0, g22 = 0, g23 = 0, g24 = 0, g25 = 0, g26 = 0, x23 = 0, x24 = 0,
          x25 = 0, pang = 0;
};

class DoubleWaveShape final : public PresetShape {
  public:
    DoubleWaveShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {6250.0f, 0.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(0.0f, adj(0), 12500.0f);
        a2 = pin((-10000.0f), adj(1), 10000.0f);
        // The control points lie 10/3 of y1 above and below the baseline, but a cubic with such
        // opposite controls swings out by only about 0.29 of that distance, some 0.96 * y1. A
        // baseline at y1 thus keeps the crests inside the frame.
        y1 = f.h * a1 / 100000.0f;
        dy2 = y1 * 10.0f / 3.0f;
        y2 = y1 - dy2;
        y3 = y1 + dy2;
        y4 = f.b - y1;
        y5 = y4 - dy2;
        y6 = y4 + dy2;
        dx1 = f.w * a2 / 100000.0f;
        // The slant shifts the top edge against the bottom one. A negative value moves the top's
        // left end inwards, a positive one its right end, and the bottom gives way at the opposite
        // end. With w = 200 and a2 = -5000, the top spans 20 to 200 and the bottom 0 to 180.
        of2 = f.w * a2 / 50000.0f;
        x1 = std::fabs(dx1);
        dx2 = ifPositive(of2, 0.0f, of2);
        x2 = f.l - dx2;
        dx8 = ifPositive(of2, of2, 0.0f);
        x8 = f.r - dx8;
        // dx2 is zero or negative and equals -x2, so dx2 + x8 is the width of the top edge. The
        // control points divide it into sixths: for a span of 20 to 200 they fall at 50, 80, 140
        // and 170 around the middle at 110.
        dx3 = (dx2 + x8) / 6.0f;
        x3 = x2 + dx3;
        dx4 = (dx2 + x8) / 3.0f;
        x4 = x2 + dx4;
        x5 = (x2 + x8) / 2.0f;
        x6 = x5 + dx3;
        x7 = (x6 + x8) / 2.0f;
        x9 = f.l + dx8;
        x15 = f.r + dx2;
        x10 = x9 + dx3;
        x11 = x9 + dx4;
        x12 = (x9 + x15) / 2.0f;
        x13 = x12 + dx3;
        x14 = (x13 + x15) / 2.0f;
        x16 = f.r - x1;
        xAdj = f.hc + dx1;
        // Text keeps to the columns that both edges cover, 20 to 180 in that example. Vertically
        // it starts at 2 * y1, just below the troughs of the top wave, which reach about 1.96 *
        // y1.
        il = maxOf(x2, x9);
        ir = minOf(x8, x15);
        it = f.h * a1 / 50000.0f;
        ib = f.b - it;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(x2, y1);
        p.cubicBezTo(x3, y2, x4, y3, x5, y1);
        p.cubicBezTo(x6, y2, x7, y3, x8, y1);
        p.lnTo(x15, y4);
        // The bottom edge is drawn from right to left, so its controls come in reverse, y6 before
        // y5. Read from left to right it is the same wave as the top, which keeps the band's
        // thickness even.
        p.cubicBezTo(x14, y6, x13, y5, x12, y4);
        p.cubicBezTo(x11, y6, x10, y5, x9, y4);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float a1 = 0, a2 = 0, y1 = 0, dy2 = 0, y2 = 0, y3 = 0, y4 = 0, y5 = 0, y6 = 0, dx1 = 0, of2 = 0, x1 = 0,
          dx2 = 0, x2 = 0, dx8 = 0, x8 = 0, dx3 = 0, x3 = 0, dx4 = 0, x4 = 0, x5 = 0, x6 = 0, x7 = 0, x9 = 0,
          x15 = 0, x10 = 0, x11 = 0, x12 = 0, x13 = 0, x14 = 0, x16 = 0, xAdj = 0, il = 0, ir = 0, it = 0,
          ib = 0;
};

/// The curved ribbons: a band between x2 and x5 bent along a parabola of depth dy1 (adj3 of the
/// height, at least what adj1 leaves and at most adj1), with folded ends; ellipseRibbon2 is bent
/// the other way up.
class CurvedRibbon : public PresetShape {
  protected:
    CurvedRibbon(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

    /// The pins, the x guides, the depth and the parabola's factor f1. q1 holds x3 * x3 / w here;
    /// each ribbon stores h * a1 / 100000 in it later.
    void bandGuides(const LayoutFrame& f) {
        a1 = pin(0.0f, adj(0), 100000.0f);
        // The pin keeps the folds in order. At 25000 x3 and x4 meet in the middle, and at 75000 x2
        // comes out to wd8, level with the notch in the ribbon's tail.
        a2 = pin(25000.0f, adj(1), 75000.0f);
        // The lower limit of a3 depends on a1, so a1 must be pinned first. For a1 = 60000 it is
        // 60000 - 20000 = 40000; for the default 25000 the difference is negative and the limit
        // becomes 0.
        q10 = 100000.0f - a1;
        q11 = q10 / 2.0f;
        q12 = a1 - q11;
        minAdj3 = maxOf(0.0f, q12);
        a3 = pin(minAdj3, adj(2), a1);
        dx2 = f.w * a2 / 200000.0f;
        x2 = f.hc - dx2;
        x3 = x2 + f.wd8;
        x4 = f.r - x3;
        x5 = f.r - x2;
        x6 = f.r - f.wd8;
        dy1 = f.h * a3 / 100000.0f;
        // The curve is f1 * (x - x * x / w), which is 0 at both sides and dy1 in the middle. q2 is
        // the bracket's value at x3, taken before a ribbon overwrites q1.
        f1 = 4.0f * dy1 / f.w;
        q1 = x3 * x3 / f.w;
        q2 = x3 - q1;
    }

    float a1 = 0, a2 = 0, q10 = 0, q11 = 0, q12 = 0, minAdj3 = 0, a3 = 0, dx2 = 0, x2 = 0, x3 = 0, x4 = 0,
          x5 = 0, x6 = 0, dy1 = 0, f1 = 0, q1 = 0, q2 = 0;

  private:
    static constexpr float kDefaults[] = {25000.0f, 50000.0f, 12500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::DarkenLess, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};
};

class EllipseRibbonShape final : public CurvedRibbon {
  public:
    EllipseRibbonShape(uint32_t id, const kes::DetailLevel* detail) : CurvedRibbon(id, detail) {}

  private:
    void computeGuides(const LayoutFrame& f) override {
        bandGuides(f);
        y1 = f1 * q2;
        // A quadratic Bezier matches the parabola exactly when its control point lies halfway
        // along x, on the tangent at the start. The slope there is f1, so the height is f1 * cx1;
        // cx4 and cy4 follow the same rule.
        cx1 = x3 / 2.0f;
        cy1 = f1 * cx1;
        cx2 = f.r - cx1;
        q1 = f.h * a1 / 100000.0f;
        dy3 = q1 - dy1;
        q3 = x2 * x2 / f.w;
        q4 = x2 - q3;
        q5 = f1 * q4;
        y3 = q5 + dy3;
        // q6 to cy3 work out 2 * q1 - y3, the control height that brings the band's middle to
        // exactly q1. With w = 200, h = 100 and the defaults, y3 is 21.875 and cy3 is 28.125, so
        // the middle lies at 25.
        q6 = dy1 + dy3 - y3;
        q7 = q6 + dy1;
        cy3 = q7 + dy3;
        rh = f.b - q1;
        // At x = w / 8 the parabola is 7/16 of dy1 deep. Doubling that and averaging with rh puts
        // the notch halfway between the tail's upper and lower edges.
        q8 = dy1 * 14.0f / 16.0f;
        y2 = (q8 + rh) / 2.0f;
        y5 = q5 + rh;
        y6 = y3 + rh;
        cx4 = x2 / 2.0f;
        q9 = f1 * cx4;
        cy4 = q9 + rh;
        cx5 = f.r - cx4;
        cy6 = cy3 + rh;
        y7 = y1 + dy3;
        cy7 = q1 + q1 - y7;
        y8 = f.b - dy1;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                figure0(p, f);
                break;
            case 1:
                // y7 lies on the band's own curve at x3, so the way out and the way back coincide
                // between x3 and x4. What gets shaded is just the small fold at each end.
                p.moveTo(x3, y7);
                p.lnTo(x3, y1);
                p.lnTo(x2, y3);
                p.quadBezTo(f.hc, cy3, x5, y3);
                p.lnTo(x4, y1);
                p.lnTo(x4, y7);
                p.quadBezTo(f.hc, cy7, x3, y7);
                p.close();
                break;
            case 2:
                // The stroke repeats the silhouette and adds four separate vertical fold lines.
                // figure0 closes its path, so each line begins with its own moveTo.
                figure0(p, f);
                p.moveTo(x2, y5);
                p.lnTo(x2, y3);
                p.moveTo(x5, y3);
                p.lnTo(x5, y5);
                p.moveTo(x3, y1);
                p.lnTo(x3, y7);
                p.moveTo(x4, y7);
                p.lnTo(x4, y1);
                break;
            default:
                break;
        }
    }

    void figure0(PathBuilder& p, const DrawFrame& f) const {
        p.moveTo(f.l, f.t);
        p.quadBezTo(cx1, cy1, x3, y1);
        p.lnTo(x2, y3);
        p.quadBezTo(f.hc, cy3, x5, y3);
        p.lnTo(x4, y1);
        p.quadBezTo(cx2, cy1, f.r, f.t);
        p.lnTo(x6, y2);
        p.lnTo(f.r, rh);
        p.quadBezTo(cx5, cy4, x5, y5);
        p.lnTo(x5, y6);
        p.quadBezTo(f.hc, cy6, x2, y6);
        p.lnTo(x2, y5);
        p.quadBezTo(cx4, cy4, f.l, rh);
        p.lnTo(f.wd8, y2);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x2, q1, x5, y6}; }

    float y1 = 0, cx1 = 0, cy1 = 0, cx2 = 0, dy3 = 0, q3 = 0, q4 = 0, q5 = 0, y3 = 0, q6 = 0, q7 = 0, cy3 = 0,
          rh = 0, q8 = 0, y2 = 0, y5 = 0, y6 = 0, cx4 = 0, q9 = 0, cy4 = 0, cx5 = 0, cy6 = 0, y7 = 0, cy7 = 0,
          y8 = 0;
};

class EllipseRibbon2Shape final : public CurvedRibbon {
  public:
    EllipseRibbon2Shape(uint32_t id, const kes::DetailLevel* detail) : CurvedRibbon(id, detail) {}

  private:
    void computeGuides(const LayoutFrame& f) override {
        bandGuides(f);
        // The u guides are depths computed as in the other ribbon but measured from the bottom
        // edge, and each matching y is f.b - u. With w = 200, h = 100 and the defaults, u3 =
        // 21.875 gives y3 = 78.125.
        u1 = f1 * q2;
        y1 = f.b - u1;
        cx1 = x3 / 2.0f;
        cu1 = f1 * cx1;
        cy1 = f.b - cu1;
        cx2 = f.r - cx1;
        q1 = f.h * a1 / 100000.0f;
        dy3 = q1 - dy1;
        q3 = x2 * x2 / f.w;
        q4 = x2 - q3;
        q5 = f1 * q4;
        u3 = q5 + dy3;
        y3 = f.b - u3;
        q6 = dy1 + dy3 - u3;
        q7 = q6 + dy1;
        cu3 = q7 + dy3;
        cy3 = f.b - cu3;
        rh = f.b - q1;
        q8 = dy1 * 14.0f / 16.0f;
        u2 = (q8 + rh) / 2.0f;
        y2 = f.b - u2;
        u5 = q5 + rh;
        y5 = f.b - u5;
        u6 = u3 + rh;
        y6 = f.b - u6;
        cx4 = x2 / 2.0f;
        q9 = f1 * cx4;
        cu4 = q9 + rh;
        cy4 = f.b - cu4;
        cx5 = f.r - cx4;
        cu6 = cu3 + rh;
        cy6 = f.b - cu6;
        u7 = u1 + dy3;
        y7 = f.b - u7;
        cu7 = q1 + q1 - u7;
        cy7 = f.b - cu7;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(f.l, f.b);
                p.quadBezTo(cx1, cy1, x3, y1);
                p.lnTo(x2, y3);
                p.quadBezTo(f.hc, cy3, x5, y3);
                p.lnTo(x4, y1);
                p.quadBezTo(cx2, cy1, f.r, f.b);
                p.lnTo(x6, y2);
                p.lnTo(f.r, q1);
                p.quadBezTo(cx5, cy4, x5, y5);
                p.lnTo(x5, y6);
                p.quadBezTo(f.hc, cy6, x2, y6);
                p.lnTo(x2, y5);
                p.quadBezTo(cx4, cy4, f.l, q1);
                p.lnTo(f.wd8, y2);
                p.close();
                break;
            case 1:
                p.moveTo(x3, y7);
                p.lnTo(x3, y1);
                p.lnTo(x2, y3);
                p.quadBezTo(f.hc, cy3, x5, y3);
                p.lnTo(x4, y1);
                p.lnTo(x4, y7);
                p.quadBezTo(f.hc, cy7, x3, y7);
                p.close();
                break;
            case 2:
                // This walks the silhouette of case 0 in the opposite direction, so a corner moved
                // in one has to be moved in the other as well.
                p.moveTo(f.l, f.b);
                p.lnTo(f.wd8, y2);
                p.lnTo(f.l, q1);
                p.quadBezTo(cx4, cy4, x2, y5);
                p.lnTo(x2, y6);
                p.quadBezTo(f.hc, cy6, x5, y6);
                p.lnTo(x5, y5);
                p.quadBezTo(cx5, cy4, f.r, q1);
                p.lnTo(x6, y2);
                p.lnTo(f.r, f.b);
                p.quadBezTo(cx2, cy1, x4, y1);
                p.lnTo(x5, y3);
                p.quadBezTo(f.hc, cy3, x2, y3);
                p.lnTo(x3, y1);
                p.quadBezTo(cx1, cy1, f.l, f.b);
                p.close();
                p.moveTo(x2, y3);
                p.lnTo(x2, y5);
                p.moveTo(x5, y5);
                p.lnTo(x5, y3);
                p.moveTo(x3, y7);
                p.lnTo(x3, y1);
                p.moveTo(x4, y1);
                p.lnTo(x4, y7);
                break;
            default:
                break;
        }
    }

    // The box stays between the band's curves: its top is at the band's ends, where the upper edge
    // is lowest, and its bottom at rh, where the lower edge is highest in the middle.
    TextBox textBox(const DrawFrame& /*f*/) const override { return {x2, y6, x5, rh}; }

    float u1 = 0, y1 = 0, cx1 = 0, cu1 = 0, cy1 = 0, cx2 = 0, dy3 = 0, q3 = 0, q4 = 0, q5 = 0, u3 = 0, y3 = 0,
          q6 = 0, q7 = 0, cu3 = 0, cy3 = 0, rh = 0, q8 = 0, u2 = 0, y2 = 0, u5 = 0, y5 = 0, u6 = 0, y6 = 0,
          cx4 = 0, q9 = 0, cu4 = 0, cy4 = 0, cx5 = 0, cu6 = 0, cy6 = 0, u7 = 0, y7 = 0, cu7 = 0, cy7 = 0;
};

}  // namespace

std::span<const ShapeMaker> cloudRibbonShapes() {
    // The table is static, so the returned span stays valid after the call. A new shape needs an
    // entry here, as its class can't be reached from outside the unnamed namespace.
    static constexpr ShapeMaker kMakers[] = {
        {872, &makeShape<BracePairShape>},      {875, &makeShape<BracketPairShape>},
        {921, &makeShape<CloudShape>},          {902, &makeShape<CloudCalloutShape>},
        {941, &makeShape<DoubleWaveShape>},     {903, &makeShape<EllipseRibbonShape>},
        {904, &makeShape<EllipseRibbon2Shape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
