/*
 * Draws six arithmetic signs as filled, outlined paths whose proportions follow the box and a few
 * adjust values. In each class computeGuides pins the adjust values and turns them into
 * coordinates kept in members, which buildPath and textBox then only read, so the guides must be
 * computed first and again after a change of size or adjust value. Within computeGuides the order
 * of lines matters too, since later guides build on earlier ones. Thicknesses are in 100000ths of
 * the height or of the shorter side, and a divisor of 200000 yields half a thickness, measured
 * from the centre.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

// A bar with a dot above and below it. The lower dot mirrors the upper one, and the text is
// confined to the bar.
class MathDivideShape final : public PresetShape {
  public:
    MathDivideShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {23520.0f, 5880.0f, 11760.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(1000.0f, adj(0), 36745.0f);
        ma1 = 0.0f - a1;
        // What the bar leaves of 73490 is shared among four dot radii, two for each dot. The
        // default bar of 23520 gives (73490 - 23520) / 4 = 12492.5.
        ma3h = (73490.0f + ma1) / 4.0f;
        // The limit from the width: at this value the radius equals dx1, half the bar's length, so
        // in a narrow box the dots are held to the width of the bar.
        ma3w = 36745.0f * f.w / f.h;
        maxAdj3 = minOf(ma3h, ma3w);
        a3 = pin(1000.0f, adj(2), maxAdj3);
        m4a3 = (-4.0f) * a3;
        // The gap is pinned last, to what the bar and the dots leave. In a square box the defaults
        // give 73490 - 47040 - 23520 = 2930, so the default gap of 5880 is cut to 2930.
        maxAdj2 = 73490.0f + m4a3 - a1;
        a2 = pin(0.0f, adj(1), maxAdj2);
        dy1 = f.h * a1 / 200000.0f;
        yg = f.h * a2 / 100000.0f;
        rad = f.h * a3 / 100000.0f;
        dx1 = f.w * 73490.0f / 200000.0f;
        y3 = f.vc - dy1;
        y4 = f.vc + dy1;
        // The distance from the bar's edge to a dot's centre: the gap plus one radius. From there
        // y2 is the centre of the upper dot and y1 its top.
        a = yg + rad;
        y2 = y3 - a;
        y1 = y2 - rad;
        y5 = f.b - y1;
        x1 = f.hc - dx1;
        x3 = f.hc + dx1;
        x2 = f.hc - rad;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.hc, y1);
        // The start angle must match the point the pen stands on. Angles are in 60000ths of a
        // degree with y pointing down, so 16200000 is the top of the circle and puts the centre
        // one radius below y1; the sweep of 21600000 is a full turn.
        p.arcTo(rad, rad, 16200000, 21600000);
        p.close();
        p.moveTo(f.hc, y5);
        // The lower dot starts at its lowest point, hence 5400000; the upper dot's angle here
        // would place the circle below y5.
        p.arcTo(rad, rad, 5400000, 21600000);
        p.close();
        p.moveTo(x1, y3);
        p.lnTo(x3, y3);
        p.lnTo(x3, y4);
        p.lnTo(x1, y4);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x1, y3, x3, y4}; }

    float a1 = 0, ma1 = 0, ma3h = 0, ma3w = 0, maxAdj3 = 0, a3 = 0, m4a3 = 0, maxAdj2 = 0, a2 = 0, dy1 = 0,
          yg = 0, rad = 0, dx1 = 0, y3 = 0, y4 = 0, a = 0, y2 = 0, y1 = 0, y5 = 0, x1 = 0, x3 = 0, x2 = 0;
};

// Two equal bars, one either side of the centre line. The text box spans both bars and the gap
// between them.
class MathEqualShape final : public PresetShape {
  public:
    MathEqualShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {23520.0f, 11760.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(0.0f, adj(0), 36745.0f);
        twoA1 = a1 * 2.0f;
        // Two bars and the gap together may take at most the full height. The thickest bars, 36745
        // each, leave 26510 for the gap.
        mAdj2 = 100000.0f - twoA1;
        a2 = pin(0.0f, adj(1), mAdj2);
        // dy1 is a whole bar and dy2 half the gap, hence the different divisors. A height of 1000
        // at the defaults gives 235.2 and 58.8, so the bars run from 206 to 441.2 and from 558.8
        // to 794.
        dy1 = f.h * a1 / 100000.0f;
        dy2 = f.h * a2 / 200000.0f;
        dx1 = f.w * 73490.0f / 200000.0f;
        y2 = f.vc - dy2;
        y3 = f.vc + dy2;
        y1 = y2 - dy1;
        y4 = y3 + dy1;
        x1 = f.hc - dx1;
        x2 = f.hc + dx1;
        yC1 = (y1 + y2) / 2.0f;
        yC2 = (y3 + y4) / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(x1, y1);
        p.lnTo(x2, y1);
        p.lnTo(x2, y2);
        p.lnTo(x1, y2);
        p.close();
        p.moveTo(x1, y3);
        p.lnTo(x2, y3);
        p.lnTo(x2, y4);
        p.lnTo(x1, y4);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x1, y1, x2, y4}; }

    float a1 = 0, twoA1 = 0, mAdj2 = 0, a2 = 0, dy1 = 0, dy2 = 0, dx1 = 0, y2 = 0, y3 = 0, y1 = 0, y4 = 0,
          x1 = 0, x2 = 0, yC1 = 0, yC2 = 0;
};

// One bar centred in the box, 73.49 percent of the width long whatever its thickness.
class MathMinusShape final : public PresetShape {
  public:
    MathMinusShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {23520.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(0.0f, adj(0), 100000.0f);
        // Half the thickness: a height of 200 at the default gives 23.52, so the bar runs from
        // 76.48 to 123.52. At 100000 it fills the height.
        dy1 = f.h * a1 / 200000.0f;
        dx1 = f.w * 73490.0f / 200000.0f;
        y1 = f.vc - dy1;
        y2 = f.vc + dy1;
        x1 = f.hc - dx1;
        x2 = f.hc + dx1;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(x1, y1);
        p.lnTo(x2, y1);
        p.lnTo(x2, y2);
        p.lnTo(x1, y2);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x1, y1, x2, y2}; }

    float a1 = 0, dy1 = 0, dx1 = 0, y1 = 0, y2 = 0, x1 = 0, x2 = 0;
};

// Two crossing arms laid along the diagonals of the box, so the angle between them changes with
// its proportions. One arm end is computed and the others are mirrored from it.
class MathMultiplyShape final : public PresetShape {
  public:
    MathMultiplyShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {23520.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(0.0f, adj(0), 51965.0f);
        th = f.ss * a1 / 100000.0f;
        // The angle of the diagonal running down from the upper left corner; its sine, cosine and
        // tangent place everything that follows.
        a = at2(f.w, f.h);
        sa = sinA(1.0f, a);
        ca = cosA(1.0f, a);
        ta = tanA(1.0f, a);
        dl = mod(f.w, f.h, 0.0f);
        rw = dl * 51965.0f / 100000.0f;
        // The part of the diagonal not covered by an arm. Half of it lies before each end, so (xM,
        // yM) is the middle of the upper left arm end.
        lM = dl - rw;
        xM = ca * lM / 2.0f;
        yM = sa * lM / 2.0f;
        // Half the thickness, set off at right angles to the diagonal: A and B are the two corners
        // of the arm end. In a square of 100 at the default M is about (24.0, 24.0), A (15.7,
        // 32.3) and B (32.3, 15.7).
        dxAM = sa * th / 2.0f;
        dyAM = ca * th / 2.0f;
        xA = xM - dxAM;
        yA = yM + dyAM;
        xB = xM + dxAM;
        yB = yM - dyAM;
        xBC = f.hc - xB;
        // Follows the arm's edge from B at the diagonal's slope to the vertical centre line, where
        // it meets the mirrored arm in the upper notch. In that square yC is 15.7 + 17.7 = 33.4.
        yBC = xBC * ta;
        yC = yBC + yB;
        xD = f.r - xB;
        xE = f.r - xA;
        yFE = f.vc - yA;
        // The same for the side notches: the edge from A is followed to the horizontal centre
        // line, so the height is divided by the slope here.
        xFE = yFE / ta;
        xF = xE - xFE;
        xL = xA + xFE;
        yG = f.b - yA;
        yH = f.b - yB;
        yI = f.b - yC;
        xC2 = f.r - xM;
        yC3 = f.b - yM;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(xA, yA);
        p.lnTo(xB, yB);
        p.lnTo(f.hc, yC);
        p.lnTo(xD, yB);
        p.lnTo(xE, yA);
        p.lnTo(xF, f.vc);
        p.lnTo(xE, yG);
        p.lnTo(xD, yH);
        p.lnTo(f.hc, yI);
        p.lnTo(xB, yH);
        p.lnTo(xA, yG);
        p.lnTo(xL, f.vc);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {xA, yB, xE, yH}; }

    float a1 = 0, th = 0, a = 0, sa = 0, ca = 0, ta = 0, dl = 0, rw = 0, lM = 0, xM = 0, yM = 0, dxAM = 0,
          dyAM = 0, xA = 0, yA = 0, xB = 0, yB = 0, xBC = 0, yBC = 0, yC = 0, xD = 0, xE = 0, yFE = 0,
          xFE = 0, xF = 0, xL = 0, yG = 0, yH = 0, yI = 0, xC2 = 0, yC3 = 0;
};

// An equal sign crossed by a slanted stroke as thick as one bar, all in one outline. The text box
// covers the bars and leaves out the ends of the stroke.
class MathNotEqualShape final : public PresetShape {
  public:
    MathNotEqualShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {23520.0f, 6600000.0f, 11760.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(0.0f, adj(0), 50000.0f);
        // The stroke's angle is held between 70 and 110 degrees, so it stays steep and its tangent
        // below stays small.
        crAng = pin(4200000.0f, adj(1), 6600000.0f);
        twoA1 = a1 * 2.0f;
        maxAdj3 = 100000.0f - twoA1;
        a3 = pin(0.0f, adj(2), maxAdj3);
        dy1 = f.h * a1 / 100000.0f;
        dy2 = f.h * a3 / 200000.0f;
        dx1 = f.w * 73490.0f / 200000.0f;
        x1 = f.hc - dx1;
        x8 = f.hc + dx1;
        y2 = f.vc - dy2;
        y3 = f.vc + dy2;
        y1 = y2 - dy1;
        y4 = y3 + dy1;
        // The lean away from upright, from -20 to 20 degrees; a positive one moves the top of the
        // stroke to the right. xadj2 is that sideways shift over half the height.
        cadj2 = crAng - cd4;
        xadj2 = tanA(f.hd2, cadj2);
        len = mod(xadj2, f.hd2, 0.0f);
        // The stroke's width measured horizontally, which exceeds its thickness dy1 when it leans.
        // In a square of 100 at the defaults, 23.52 becomes about 25.03.
        bhw = len * dy1 / f.hd2;
        bhw2 = bhw / 2.0f;
        x7 = f.hc + xadj2 - bhw2;
        // The stroke's left edge is followed down from x7 at the top to each bar edge in turn,
        // shifting in proportion to the depth. Adding bhw then gives the right edge at the same
        // heights.
        dx67 = xadj2 * y1 / f.hd2;
        x6 = x7 - dx67;
        dx57 = xadj2 * y2 / f.hd2;
        x5 = x7 - dx57;
        dx47 = xadj2 * y3 / f.hd2;
        x4 = x7 - dx47;
        dx37 = xadj2 * y4 / f.hd2;
        x3 = x7 - dx37;
        dx27 = xadj2 * 2.0f;
        x2 = x7 - dx27;
        rx7 = x7 + bhw;
        rx6 = x6 + bhw;
        rx5 = x5 + bhw;
        rx4 = x4 + bhw;
        rx3 = x3 + bhw;
        rx2 = x2 + bhw;
        dx7 = dy1 * f.hd2 / len;
        rxt = x7 + dx7;
        lxt = rx7 - dx7;
        // The stroke's end is cut square to its direction, so only one of its corners touches the
        // top of the box, and the sign of the lean decides which. In the same example the left
        // corner is at about (55.7, 0) and the right one at (77.8, 8.0). With no lean both choices
        // agree.
        rx = ifPositive(cadj2, rxt, rx7);
        lx = ifPositive(cadj2, x7, lxt);
        dy3 = dy1 * xadj2 / len;
        dy4 = 0.0f - dy3;
        ry = ifPositive(cadj2, dy3, f.t);
        ly = ifPositive(cadj2, f.t, dy4);
        // The lower end is the upper one turned half round the centre, so left and right change
        // places: dlx comes from rx and drx from lx.
        dlx = f.w - rx;
        drx = f.w - lx;
        dly = f.h - ry;
        dry = f.h - ly;
        xC1 = (rx + lx) / 2.0f;
        xC2 = (drx + dlx) / 2.0f;
        yC1 = (ry + ly) / 2.0f;
        yC2 = (y1 + y2) / 2.0f;
        yC3 = (y3 + y4) / 2.0f;
        yC4 = (dry + dly) / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(x1, y1);
        p.lnTo(x6, y1);
        p.lnTo(lx, ly);
        p.lnTo(rx, ry);
        p.lnTo(rx6, y1);
        p.lnTo(x8, y1);
        p.lnTo(x8, y2);
        // Here the outline steps in along the stroke's right edge, which keeps the gap between the
        // bars open on that side; the points at x4 and x5 do the same on the left.
        p.lnTo(rx5, y2);
        p.lnTo(rx4, y3);
        p.lnTo(x8, y3);
        p.lnTo(x8, y4);
        p.lnTo(rx3, y4);
        p.lnTo(drx, dry);
        p.lnTo(dlx, dly);
        p.lnTo(x3, y4);
        p.lnTo(x1, y4);
        p.lnTo(x1, y3);
        p.lnTo(x4, y3);
        p.lnTo(x5, y2);
        p.lnTo(x1, y2);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x1, y1, x8, y4}; }

    float a1 = 0, crAng = 0, twoA1 = 0, maxAdj3 = 0, a3 = 0, dy1 = 0, dy2 = 0, dx1 = 0, x1 = 0, x8 = 0,
          y2 = 0, y3 = 0, y1 = 0, y4 = 0, cadj2 = 0, xadj2 = 0, len = 0, bhw = 0, bhw2 = 0, x7 = 0, dx67 = 0,
          x6 = 0, dx57 = 0, x5 = 0, dx47 = 0, x4 = 0, dx37 = 0, x3 = 0, dx27 = 0, x2 = 0, rx7 = 0, rx6 = 0,
          rx5 = 0, rx4 = 0, rx3 = 0, rx2 = 0, dx7 = 0, rxt = 0, lxt = 0, rx = 0, lx = 0, dy3 = 0, dy4 = 0,
          ry = 0, ly = 0, dlx = 0, drx = 0, dly = 0, dry = 0, xC1 = 0, xC2 = 0, yC1 = 0, yC2 = 0, yC3 = 0,
          yC4 = 0;
};

// Two crossing bars of equal thickness, each 73.49 percent as long as the box in its own
// direction. The text goes in the horizontal bar.
class MathPlusShape final : public PresetShape {
  public:
    MathPlusShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {23520.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a1 = pin(0.0f, adj(0), 73490.0f);
        dx1 = f.w * 73490.0f / 200000.0f;
        dy1 = f.h * 73490.0f / 200000.0f;
        // Taken from the shorter side and used both across and down, so the bars stay equally
        // thick in an oblong box. For 200 by 100 at the default it is 11.76, while dx1 is 73.49
        // and dy1 is 36.745. The limit of 73490 keeps it from exceeding either, and in a square it
        // turns the sign into a full square.
        dx2 = f.ss * a1 / 200000.0f;
        x1 = f.hc - dx1;
        x2 = f.hc - dx2;
        x3 = f.hc + dx2;
        x4 = f.hc + dx1;
        y1 = f.vc - dy1;
        y2 = f.vc - dx2;
        y3 = f.vc + dx2;
        y4 = f.vc + dy1;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(x1, y2);
        p.lnTo(x2, y2);
        p.lnTo(x2, y1);
        p.lnTo(x3, y1);
        p.lnTo(x3, y2);
        p.lnTo(x4, y2);
        p.lnTo(x4, y3);
        p.lnTo(x3, y3);
        p.lnTo(x3, y4);
        p.lnTo(x2, y4);
        p.lnTo(x2, y3);
        p.lnTo(x1, y3);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x1, y2, x4, y3}; }

    float a1 = 0, dx1 = 0, dy1 = 0, dx2 = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0, y1 = 0, y2 = 0, y3 = 0, y4 = 0;
};

}  // namespace

// The entries are not in the order of their ids, so each pair must be kept together when the table
// is edited.
std::span<const ShapeMaker> mathSymbolShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {850, &makeShape<MathDivideShape>},   {851, &makeShape<MathEqualShape>},
        {848, &makeShape<MathMinusShape>},    {849, &makeShape<MathMultiplyShape>},
        {852, &makeShape<MathNotEqualShape>}, {847, &makeShape<MathPlusShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
