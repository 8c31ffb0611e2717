/*
 * Draws callouts whose body (an ellipse, a plain or a rounded rectangle) and tail form one closed
 * outline. Each computeGuides turns the adjust values into points held in fields; buildPath and
 * the textBox overrides only read them, so the guides must first be computed for the current
 * frame. The two rectangular shapes share tailGuides, which yields one candidate tail point per
 * edge, so their paths keep a fixed list of points wherever the tail goes.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class WedgeEllipseCalloutShape final : public PresetShape {
  public:
    WedgeEllipseCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {-20833.0f, 62500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        dxPos = f.w * adj(0) / 100000.0f;
        dyPos = f.h * adj(1) / 100000.0f;
        xPos = f.hc + dxPos;
        yPos = f.vc + dyPos;
        // Scaling each offset by the other dimension gives the tip's angle as if the ellipse were
        // squeezed into a circle. Without it the tail's base would drift off the tip's direction
        // when width and height differ.
        sdx = dxPos * f.h;
        sdy = dyPos * f.w;
        pang = at2(sdx, sdy);
        // Angles are in 60000ths of a degree, so the base opens 11 degrees to either side of the
        // tip on that circle.
        stAng = pang + 660000.0f;
        enAng = pang - 660000.0f;
        dx1 = cosA(f.wd2, stAng);
        dy1 = sinA(f.hd2, stAng);
        x1 = f.hc + dx1;
        y1 = f.vc + dy1;
        dx2 = cosA(f.wd2, enAng);
        dy2 = sinA(f.hd2, enAng);
        x2 = f.hc + dx2;
        y2 = f.vc + dy2;
        // The base points were placed by circle angle, but the arc is given the angles at which
        // they are seen from the centre; the two differ on a stretched ellipse.
        stAng1 = at2(dx1, dy1);
        enAng1 = at2(dx2, dy2);
        swAng1 = enAng1 - stAng1;
        // The arc must run the long way round, away from the tail. With equal sides and the
        // default adjusts the angles are about 119.4 and 97.4 degrees, so a difference of -22
        // becomes a sweep of 338.
        swAng2 = swAng1 + 21600000.0f;
        swAng = ifPositive(swAng1, swAng1, swAng2);
        idx = cosA(f.wd2, 2700000);
        idy = sinA(f.hd2, 2700000);
        il = f.hc - idx;
        ir = f.hc + idx;
        it = f.vc - idy;
        ib = f.vc + idy;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(xPos, yPos);
        p.lnTo(x1, y1);
        // The arc continues from (x1, y1), so stAng1 has to be the angle of that very point. It
        // ends at (x2, y2), and closing draws the tail's second side.
        p.arcTo(f.wd2, f.hd2, stAng1, swAng);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float dxPos = 0, dyPos = 0, xPos = 0, yPos = 0, sdx = 0, sdy = 0, pang = 0, stAng = 0, enAng = 0, dx1 = 0,
          dy1 = 0, x1 = 0, y1 = 0, dx2 = 0, dy2 = 0, x2 = 0, y2 = 0, stAng1 = 0, enAng1 = 0, swAng1 = 0,
          swAng2 = 0, swAng = 0, idx = 0, idy = 0, il = 0, ir = 0, it = 0, ib = 0;
};

/// A rectangular body with a tail whose tip lies at (xPos, yPos), given by adj1 and adj2 as
/// offsets from the centre. The tail leaves the bottom or top edge when the tip's vertical offset
/// passes its horizontal one scaled to the height, else the right or left edge; its base takes 7/12
/// to 10/12 of that edge on the tip's side of the centre, 2/12 to 5/12 on the other. On the three
/// other edges the tail's point repeats its neighbour in the outline and is dropped.
class RectangularWedgeCallout : public PresetShape {
  protected:
    using PresetShape::PresetShape;

    void tailGuides(const LayoutFrame& f) {
        dxPos = f.w * adj(0) / 100000.0f;
        dyPos = f.h * adj(1) / 100000.0f;
        xPos = f.hc + dxPos;
        yPos = f.vc + dyPos;
        dq = dxPos * f.h / f.w;
        ady = std::fabs(dyPos);
        adq = std::fabs(dq);
        // Positive when the tip lies above or below the frame's diagonals. In a frame of 200 by
        // 100 with adjusts -20833 and 62500, dq is about -20.8 and dyPos 62.5, so dz is about 41.7
        // and the tail leaves the bottom edge.
        dz = ady - adq;
        xg1 = ifPositive(dxPos, 7.0f, 2.0f);
        xg2 = ifPositive(dxPos, 10.0f, 5.0f);
        x1 = f.w * xg1 / 12.0f;
        x2 = f.w * xg2 / 12.0f;
        yg1 = ifPositive(dyPos, 7.0f, 2.0f);
        yg2 = ifPositive(dyPos, 10.0f, 5.0f);
        y1 = f.h * yg1 / 12.0f;
        y2 = f.h * yg2 / 12.0f;
        // In each pair below, the t value chooses by the sign of one offset, then dz decides
        // whether that axis counts. In the same example (xb, yb) becomes the tip, about (58.3,
        // 112.5), while the top point falls back to (x1, f.t).
        t1 = ifPositive(dxPos, f.l, xPos);
        xl = ifPositive(dz, f.l, t1);
        t2 = ifPositive(dyPos, x1, xPos);
        xt = ifPositive(dz, t2, x1);
        t3 = ifPositive(dxPos, xPos, f.r);
        xr = ifPositive(dz, f.r, t3);
        t4 = ifPositive(dyPos, xPos, x1);
        xb = ifPositive(dz, t4, x1);
        t5 = ifPositive(dxPos, y1, yPos);
        yl = ifPositive(dz, y1, t5);
        t6 = ifPositive(dyPos, f.t, yPos);
        yt = ifPositive(dz, t6, f.t);
        t7 = ifPositive(dxPos, yPos, y1);
        yr = ifPositive(dz, y1, t7);
        t8 = ifPositive(dyPos, yPos, f.b);
        yb = ifPositive(dz, t8, f.b);
    }

    float dxPos = 0, dyPos = 0, xPos = 0, yPos = 0, dq = 0, ady = 0, adq = 0, dz = 0, xg1 = 0, xg2 = 0,
          x1 = 0, x2 = 0, yg1 = 0, yg2 = 0, y1 = 0, y2 = 0, t1 = 0, xl = 0, t2 = 0, xt = 0, t3 = 0, xr = 0,
          t4 = 0, xb = 0, t5 = 0, yl = 0, t6 = 0, yt = 0, t7 = 0, yr = 0, t8 = 0, yb = 0;
};

class WedgeRectCalloutShape final : public RectangularWedgeCallout {
  public:
    WedgeRectCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : RectangularWedgeCallout(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {-20833.0f, 62500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        tailGuides(f);
        dx = xPos - f.hc;
        dy = yPos - f.vc;
    }

    // Runs clockwise from the top left, so the base goes from x1 to x2 along the top but from x2
    // to x1 along the bottom. Swapping a pair would make the tail's sides cross.
    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(x1, f.t);
        p.lnTo(xt, yt);
        p.lnTo(x2, f.t);
        p.lnTo(f.r, f.t);
        p.lnTo(f.r, y1);
        p.lnTo(xr, yr);
        p.lnTo(f.r, y2);
        p.lnTo(f.r, f.b);
        p.lnTo(x2, f.b);
        p.lnTo(xb, yb);
        p.lnTo(x1, f.b);
        p.lnTo(f.l, f.b);
        p.lnTo(f.l, y2);
        p.lnTo(xl, yl);
        p.lnTo(f.l, y1);
        p.close();
    }

    float dx = 0, dy = 0;
};

class WedgeRoundRectCalloutShape final : public RectangularWedgeCallout {
  public:
    WedgeRoundRectCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : RectangularWedgeCallout(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {-20833.0f, 62500.0f, 16667.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        tailGuides(f);
        u1 = f.ss * adj(2) / 100000.0f;
        u2 = f.r - u1;
        v2 = f.b - u1;
        // The factor is 1 - cos 45 degrees, so the text's corners just touch the middle of each
        // corner arc.
        il = u1 * 29289.0f / 100000.0f;
        ir = f.r - il;
        ib = f.b - il;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, u1);
        p.arcTo(u1, u1, 10800000, 5400000);
        p.lnTo(x1, f.t);
        p.lnTo(xt, yt);
        p.lnTo(x2, f.t);
        p.lnTo(u2, f.t);
        p.arcTo(u1, u1, 16200000, 5400000);
        p.lnTo(f.r, y1);
        p.lnTo(xr, yr);
        p.lnTo(f.r, y2);
        p.lnTo(f.r, v2);
        p.arcTo(u1, u1, 0, 5400000);
        p.lnTo(x2, f.b);
        p.lnTo(xb, yb);
        p.lnTo(x1, f.b);
        p.lnTo(u1, f.b);
        p.arcTo(u1, u1, 5400000, 5400000);
        p.lnTo(f.l, y2);
        p.lnTo(xl, yl);
        p.lnTo(f.l, y1);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, il, ir, ib}; }

    float u1 = 0, u2 = 0, v2 = 0, il = 0, ir = 0, ib = 0;
};

}  // namespace

// The table is static because the returned span only points at it.
std::span<const ShapeMaker> wedgeCalloutShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {899, &makeShape<WedgeEllipseCalloutShape>},
        {900, &makeShape<WedgeRectCalloutShape>},
        {901, &makeShape<WedgeRoundRectCalloutShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
