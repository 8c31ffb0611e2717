/*
 * Builds a half frame, a plaque with scooped corners, and two sets of four corner tabs, one round
 * and one square. computeGuides stores coordinates in members that buildPath reads, as does
 * textBox in the three shapes that define it, so it has to run before them. Lengths such as x1 and
 * dx also serve directly as coordinates near the top left, which relies on a frame origin of 0,0.
 * frameTabShapes hands out the factories for these classes.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class HalfFrameShape final : public PresetShape {
  public:
    HalfFrameShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {33333.0f, 33333.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // The order matters: the limit for adj(0) depends on x1, which comes from adj(1). The
        // limits keep x1 within the width and the inner corner (x1, y1) from passing the diagonal
        // between the top right and bottom left corners.
        maxAdj2 = 100000.0f * f.w / f.ss;
        a2 = pin(0.0f, adj(1), maxAdj2);
        x1 = f.ss * a2 / 100000.0f;
        g1 = f.h * x1 / f.w;
        g2 = f.h - g1;
        maxAdj1 = 100000.0f * g2 / f.ss;
        a1 = pin(0.0f, adj(0), maxAdj1);
        y1 = f.ss * a1 / 100000.0f;
        // Both slanted ends lie on that diagonal. With w = 200, h = 100, ss = 100 and the
        // defaults, x1 and y1 are 33.33, and the ends are cut at (133.33, 33.33) and (33.33,
        // 83.33).
        dx2 = y1 * f.w / f.h;
        x2 = f.r - dx2;
        dy2 = x1 * f.h / f.w;
        y2 = f.b - dy2;
        cx1 = x1 / 2.0f;
        cy1 = (y2 + f.b) / 2.0f;
        cx2 = (x2 + f.r) / 2.0f;
        cy2 = y1 / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(f.r, f.t);
        p.lnTo(x2, y1);
        p.lnTo(x1, y1);
        p.lnTo(x1, y2);
        p.lnTo(f.l, f.b);
        p.close();
    }

    float maxAdj2 = 0, a2 = 0, x1 = 0, g1 = 0, g2 = 0, maxAdj1 = 0, a1 = 0, y1 = 0, dx2 = 0, x2 = 0, dy2 = 0,
          y2 = 0, cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
};

class PlaqueShape final : public PresetShape {
  public:
    PlaqueShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {16667.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // Two corner arcs share each side, so the radius stops at half of ss, where they meet.
        a = pin(0.0f, adj(0), 50000.0f);
        x1 = f.ss * a / 100000.0f;
        x2 = f.r - x1;
        y2 = f.b - x1;
        // 0.70711 is cos 45 degrees. The arcs are centred on the frame's corners, so this is how
        // far their midpoints reach inwards, and the text corners touch them there.
        il = x1 * 70711.0f / 100000.0f;
        ir = f.r - il;
        ib = f.b - il;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        // The negative sweeps make the corners concave. The first arc starts at (0, x1), the
        // lowest point of a circle around the top left corner, and turns back to (x1, 0); a
        // positive sweep would bulge out of the frame.
        p.moveTo(f.l, x1);
        p.arcTo(x1, x1, 5400000, -5400000);
        p.lnTo(x2, f.t);
        p.arcTo(x1, x1, 10800000, -5400000);
        p.lnTo(f.r, y2);
        p.arcTo(x1, x1, 16200000, -5400000);
        p.lnTo(x1, f.b);
        p.arcTo(x1, x1, 0, -5400000);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, il, ir, ib}; }

    float a = 0, x1 = 0, x2 = 0, y2 = 0, il = 0, ir = 0, ib = 0;
};

class PlaqueTabsShape final : public PresetShape {
  public:
    PlaqueTabsShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0},
                                          {PathFillMode::Norm, true, 0, 0},
                                          {PathFillMode::Norm, true, 0, 0},
                                          {PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // mod gives the length of the frame's diagonal, and a tab measures a twentieth of it. A
        // frame of 300 by 400 has a diagonal of 500, so dx = 25, x1 = 275 and y1 = 375.
        md = mod(f.w, f.h, 0.0f);
        dx = 1.0f * md / 20.0f;
        y1 = 0.0f + f.b - dx;
        x1 = 0.0f + f.r - dx;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                // Each tab is a quarter disc centred on its corner, with a path of its own. The
                // arc's start angle has to fit the point reached before it: (dx, 0) is the
                // circle's rightmost point, hence angle 0, and the quarter turn ends at (0, dx).
                p.moveTo(f.l, f.t);
                p.lnTo(dx, f.t);
                p.arcTo(dx, dx, 0, 5400000);
                p.close();
                break;
            case 1:
                p.moveTo(f.l, y1);
                p.arcTo(dx, dx, 16200000, 5400000);
                p.lnTo(f.l, f.b);
                p.close();
                break;
            case 2:
                p.moveTo(f.r, f.t);
                p.lnTo(f.r, dx);
                p.arcTo(dx, dx, 5400000, 5400000);
                p.close();
                break;
            case 3:
                p.moveTo(x1, f.b);
                // The arc runs from the left of the corner to the point above it, so the line to
                // the corner must follow before close(); otherwise closing would cut straight
                // across and leave a thin segment.
                p.arcTo(dx, dx, 10800000, 5400000);
                p.lnTo(f.r, f.b);
                p.close();
                break;
            default:
                break;
        }
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {dx, dx, x1, y1}; }

    float md = 0, dx = 0, y1 = 0, x1 = 0;
};

class SquareTabsShape final : public PresetShape {
  public:
    SquareTabsShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0},
                                          {PathFillMode::Norm, true, 0, 0},
                                          {PathFillMode::Norm, true, 0, 0},
                                          {PathFillMode::Norm, true, 0, 0}};

    // The size rule matches the round tabs, so both sets leave the same text area between x = dx
    // and x1 and between y = dx and y1.
    void computeGuides(const LayoutFrame& f) override {
        md = mod(f.w, f.h, 0.0f);
        dx = 1.0f * md / 20.0f;
        y1 = 0.0f + f.b - dx;
        x1 = 0.0f + f.r - dx;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                // The paths go top left, bottom left, top right, bottom right, the same order as
                // the round tabs.
                p.moveTo(f.l, f.t);
                p.lnTo(dx, f.t);
                p.lnTo(dx, dx);
                p.lnTo(f.l, dx);
                p.close();
                break;
            case 1:
                p.moveTo(f.l, y1);
                p.lnTo(dx, y1);
                p.lnTo(dx, f.b);
                p.lnTo(f.l, f.b);
                p.close();
                break;
            case 2:
                p.moveTo(x1, f.t);
                p.lnTo(f.r, f.t);
                p.lnTo(f.r, dx);
                p.lnTo(x1, dx);
                p.close();
                break;
            case 3:
                p.moveTo(x1, y1);
                p.lnTo(f.r, y1);
                p.lnTo(f.r, f.b);
                p.lnTo(x1, f.b);
                p.close();
                break;
            default:
                break;
        }
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {dx, dx, x1, y1}; }

    float md = 0, dx = 0, y1 = 0, x1 = 0;
};

}  // namespace

// The span points into a static table, so callers may keep it after the call returns.
std::span<const ShapeMaker> frameTabShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {829, &makeShape<HalfFrameShape>},
        {949, &makeShape<PlaqueShape>},
        {1002, &makeShape<PlaqueTabsShape>},
        {1003, &makeShape<SquareTabsShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
