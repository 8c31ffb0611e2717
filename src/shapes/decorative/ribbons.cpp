/*
 * Lays out and draws three banner shapes: a two-headed arrow folded in the middle, and two ribbons
 * whose centre band sits lower or higher than its tails. For each shape, computeGuides turns the
 * pinned adjustments and the frame into coordinates kept in fields, and buildPath and textBox read
 * those fields, so the guides have to be computed first. The index passed to buildPath follows the
 * order of kPaths: filled body, darker folds, stroked lines. A table at the end pairs the ids with
 * the functions that make the shapes.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

// A horizontal arrow with a head at each end. The right half sits lower than the left, and an
// S-shaped fold at the centre joins them.
class LeftRightRibbonShape final : public PresetShape {
  public:
    LeftRightRibbonShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    // In adj order: the shaft's thickness, the length of a head, and the drop between the two
    // halves.
    static constexpr float kDefaults[] = {50000.0f, 50000.0f, 16667.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::DarkenLess, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // The drop is pinned first because it limits the thickness: a1 + a3 stays within 100000,
        // so ly1 lies at most half the height above the centre.
        a3 = pin(0.0f, adj(2), 33333.0f);
        maxAdj1 = 100000.0f - a3;
        a1 = pin(0.0f, adj(0), maxAdj1);
        w1 = f.wd2 - f.wd32;
        // Expressed against the short side, so that x1 = ss * a2 / 100000 can reach w1 at most and
        // the left head ends before the fold begins.
        maxAdj2 = 100000.0f * w1 / f.ss;
        a2 = pin(0.0f, adj(1), maxAdj2);
        x1 = f.ss * a2 / 100000.0f;
        x4 = f.r - x1;
        dy1 = f.h * a1 / 200000.0f;
        dy2 = f.h * a3 / (-200000.0f);
        // With h = 200 and the default adjustments, dy1 is 50 and dy2 about -16.7. The left shaft
        // then runs from ly1 = 33.3 to ly3 = 133.3 and the right one from ry2 = 66.7 to ry4 =
        // 166.7.
        ly1 = f.vc + dy2 - dy1;
        ry4 = f.vc + dy1 - dy2;
        ly2 = ly1 + dy1;
        // Right-hand heights mirror left-hand ones as f.b - y, which is a true mirror only while
        // the frame's top is 0; doubling ly2 to get ly4 rests on the same condition.
        ry3 = f.b - ly2;
        ly4 = ly2 * 2.0f;
        ry1 = f.b - ly4;
        ly3 = ly4 - ly1;
        ry2 = f.b - ly3;
        // The S is four radii tall. With h and the short side both 200 and a3 = 16667, hR is about
        // 8.3 and four of them fill the 33.3 between ly1 and ry2.
        hR = a3 * f.ss / 400000.0f;
        x2 = f.hc - f.wd32;
        x3 = f.hc + f.wd32;
        y1 = ly1 + hR;
        y2 = ry2 - hR;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                figure0(p, f);
                break;
            case 1:
                p.moveTo(x3, y1);
                // Angles count 60000 to the degree, so 5400000 is a quarter turn; a positive sweep
                // runs clockwise on screen.
                p.arcTo(f.wd32, hR, 0, 5400000);
                p.arcTo(f.wd32, hR, 16200000, -10800000);
                p.lnTo(x3, ry2);
                p.close();
                break;
            case 2:
                figure0(p, f);
                // The fold's vertical edges begin where the arcs are widest: y1 is one radius
                // below the top of the S, y2 one radius above its bottom.
                p.moveTo(x3, y1);
                p.lnTo(x3, ry2);
                p.moveTo(x2, y2);
                p.lnTo(x2, ly3);
                break;
            default:
                break;
        }
    }

    void figure0(PathBuilder& p, const DrawFrame& f) const {
        p.moveTo(f.l, ly2);
        p.lnTo(x1, f.t);
        p.lnTo(x1, ly1);
        p.lnTo(f.hc, ly1);
        // A half turn bulging right and one bulging left form the S. Each ends back on f.hc, 2 *
        // hR lower than it began.
        p.arcTo(f.wd32, hR, 16200000, 10800000);
        p.arcTo(f.wd32, hR, 16200000, -10800000);
        p.lnTo(x4, ry2);
        p.lnTo(x4, ry1);
        p.lnTo(f.r, ry3);
        p.lnTo(x4, f.b);
        p.lnTo(x4, ry4);
        p.lnTo(f.hc, ry4);
        p.arcTo(f.wd32, hR, 5400000, 5400000);
        p.lnTo(x2, ly3);
        p.lnTo(x1, ly3);
        p.lnTo(x1, ly4);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x1, ly1, x4, ry4}; }

    float a3 = 0, maxAdj1 = 0, a1 = 0, w1 = 0, maxAdj2 = 0, a2 = 0, x1 = 0, x4 = 0, dy1 = 0, dy2 = 0, ly1 = 0,
          ry4 = 0, ly2 = 0, ry3 = 0, ly4 = 0, ry1 = 0, ly3 = 0, ry2 = 0, hR = 0, x2 = 0, x3 = 0, y1 = 0,
          y2 = 0;
};

/// The banners with a centre band between x2 and x9 and a notched tail on either side, joined
/// to the band by folds; ribbon and ribbon2 differ by the edge that the band reaches. Every arc
/// has the radii wd32 and hR.
class BannerRibbon : public PresetShape {
  protected:
    BannerRibbon(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

    /// adj1 is the depth of the tails (of the height), adj2 the band's width (of the width).
    void bandGuides(const LayoutFrame& f) {
        a1 = pin(0.0f, adj(0), 33333.0f);
        // At 25000 the band is a quarter of the width and the two folds, each wd8 wide, meet at
        // the centre; a narrower band would make them overlap. At 75000, x2 and x9 fall on the
        // notch tips.
        a2 = pin(25000.0f, adj(1), 75000.0f);
        x10 = f.r - f.wd8;
        // With w = 800 and a2 = 50000, dx2 is 200: the band runs from 200 to 600, and its folds
        // reach in to x5 = 300 and x6 = 500.
        dx2 = f.w * a2 / 200000.0f;
        x2 = f.hc - dx2;
        x9 = f.hc + dx2;
        x3 = x2 + f.wd32;
        x8 = x9 - f.wd32;
        x5 = x2 + f.wd8;
        x6 = x9 - f.wd8;
        x4 = x5 - f.wd32;
        x7 = x6 + f.wd32;
    }

    float a1 = 0, a2 = 0, x10 = 0, dx2 = 0, x2 = 0, x9 = 0, x3 = 0, x8 = 0, x5 = 0, x6 = 0, x4 = 0, x7 = 0;

  private:
    static constexpr float kDefaults[] = {16667.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::DarkenLess, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};
};

// The variant whose tails touch the top edge while the band reaches the bottom edge.
class RibbonShape final : public BannerRibbon {
  public:
    RibbonShape(uint32_t id, const kes::DetailLevel* detail) : BannerRibbon(id, detail) {}

  private:
    void computeGuides(const LayoutFrame& f) override {
        // Has to come first, since the heights below use the a1 that it pins.
        bandGuides(f);
        y1 = f.h * a1 / 200000.0f;
        y2 = f.h * a1 / 100000.0f;
        y4 = f.b - y2;
        y3 = y4 / 2.0f;
        // A quarter of y2, so two half turns lead from the top edge through y1 to y2. With h = 600
        // and a1 = 16667 the values are about 25, 50 and 100.
        hR = f.h * a1 / 400000.0f;
        y5 = f.b - hR;
        y6 = y2 - hR;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                figure0(p, f);
                break;
            case 1:
                p.moveTo(x5, hR);
                p.arcTo(f.wd32, hR, 0, 5400000);
                p.lnTo(x3, y1);
                p.arcTo(f.wd32, hR, 16200000, -10800000);
                p.lnTo(x5, y2);
                p.close();
                p.moveTo(x6, hR);
                p.arcTo(f.wd32, hR, 10800000, -5400000);
                p.lnTo(x8, y1);
                p.arcTo(f.wd32, hR, 16200000, 10800000);
                p.lnTo(x6, y2);
                p.close();
                break;
            case 2:
                figure0(p, f);
                p.moveTo(x5, hR);
                p.lnTo(x5, y2);
                p.moveTo(x6, y2);
                p.lnTo(x6, hR);
                // The band's side edges continue up across the tails to y6, the widest point of
                // the fold's lower arc, which makes the band appear in front.
                p.moveTo(x2, y4);
                p.lnTo(x2, y6);
                p.moveTo(x9, y6);
                p.lnTo(x9, y4);
                break;
            default:
                break;
        }
    }

    void figure0(PathBuilder& p, const DrawFrame& f) const {
        p.moveTo(f.l, f.t);
        p.lnTo(x4, f.t);
        p.arcTo(f.wd32, hR, 16200000, 10800000);
        p.lnTo(x3, y1);
        p.arcTo(f.wd32, hR, 16200000, -10800000);
        p.lnTo(x8, y2);
        // The right fold is walked from bottom to top, so its arcs start at 5400000 and the signs
        // of the sweeps swap.
        p.arcTo(f.wd32, hR, 5400000, -10800000);
        p.lnTo(x7, y1);
        p.arcTo(f.wd32, hR, 5400000, 10800000);
        p.lnTo(f.r, f.t);
        p.lnTo(x10, y3);
        p.lnTo(f.r, y4);
        p.lnTo(x9, y4);
        p.lnTo(x9, y5);
        p.arcTo(f.wd32, hR, 0, 5400000);
        p.lnTo(x3, f.b);
        p.arcTo(f.wd32, hR, 5400000, 5400000);
        p.lnTo(x2, y4);
        p.lnTo(f.l, y4);
        p.lnTo(f.wd8, y3);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {x2, y2, x9, f.b}; }

    float y1 = 0, y2 = 0, y4 = 0, y3 = 0, hR = 0, y5 = 0, y6 = 0;
};

// The upside-down counterpart of RibbonShape: the tails touch the bottom edge and the band reaches
// the top.
class Ribbon2Shape final : public BannerRibbon {
  public:
    Ribbon2Shape(uint32_t id, const kes::DetailLevel* detail) : BannerRibbon(id, detail) {}

  private:
    void computeGuides(const LayoutFrame& f) override {
        bandGuides(f);
        dy1 = f.h * a1 / 200000.0f;
        y1 = f.b - dy1;
        dy2 = f.h * a1 / 100000.0f;
        y2 = f.b - dy2;
        y4 = f.t + dy2;
        // The tails span y4 to the bottom here, so the notch tip is the mean of both: (100 + 600)
        // / 2 = 350 for h = 600 and a1 = 16667.
        y3 = (y4 + f.b) / 2.0f;
        hR = f.h * a1 / 400000.0f;
        y6 = f.b - hR;
        y7 = y1 - hR;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                body(p, f);
                break;
            case 1:
                folds(p, f);
                break;
            case 2:
                outline(p, f);
                break;
            default:
                break;
        }
    }

    /// The filled body: band and tails in one outline.
    void body(PathBuilder& p, const DrawFrame& f) const {
        p.moveTo(f.l, f.b);
        p.lnTo(x4, f.b);
        p.arcTo(f.wd32, hR, 5400000, -10800000);
        p.lnTo(x3, y1);
        p.arcTo(f.wd32, hR, 5400000, 10800000);
        p.lnTo(x8, y2);
        p.arcTo(f.wd32, hR, 16200000, 10800000);
        p.lnTo(x7, y1);
        p.arcTo(f.wd32, hR, 16200000, -10800000);
        p.lnTo(f.r, f.b);
        p.lnTo(x10, y3);
        p.lnTo(f.r, y4);
        p.lnTo(x9, y4);
        // hR doubles as a height: one radius below a top edge at 0, where the corner arc has to
        // start.
        p.lnTo(x9, hR);
        p.arcTo(f.wd32, hR, 0, -5400000);
        p.lnTo(x3, f.t);
        p.arcTo(f.wd32, hR, 16200000, -5400000);
        p.lnTo(x2, y4);
        p.lnTo(f.l, y4);
        p.lnTo(f.wd8, y3);
        p.close();
    }

    /// The two folds, filled darker.
    void folds(PathBuilder& p, const DrawFrame& f) const {
        p.moveTo(x5, y6);
        p.arcTo(f.wd32, hR, 0, -5400000);
        p.lnTo(x3, y1);
        p.arcTo(f.wd32, hR, 5400000, 10800000);
        p.lnTo(x5, y2);
        p.close();
        p.moveTo(x6, y6);
        p.arcTo(f.wd32, hR, 10800000, 5400000);
        p.lnTo(x8, y1);
        p.arcTo(f.wd32, hR, 5400000, -10800000);
        p.lnTo(x6, y2);
        p.close();
    }

    /// The stroked outline and the edges of the folds.
    void outline(PathBuilder& p, const DrawFrame& f) const {
        // Walks the contour in the opposite direction to body, so each arc starts at the other end
        // and its sweep has the opposite sign.
        p.moveTo(f.l, f.b);
        p.lnTo(f.wd8, y3);
        p.lnTo(f.l, y4);
        p.lnTo(x2, y4);
        p.lnTo(x2, hR);
        p.arcTo(f.wd32, hR, 10800000, 5400000);
        p.lnTo(x8, f.t);
        p.arcTo(f.wd32, hR, 16200000, 5400000);
        p.lnTo(x9, y4);
        p.lnTo(x9, y4);
        p.lnTo(f.r, y4);
        p.lnTo(x10, y3);
        p.lnTo(f.r, f.b);
        p.lnTo(x7, f.b);
        p.arcTo(f.wd32, hR, 5400000, 10800000);
        p.lnTo(x8, y1);
        p.arcTo(f.wd32, hR, 5400000, -10800000);
        p.lnTo(x3, y2);
        p.arcTo(f.wd32, hR, 16200000, -10800000);
        p.lnTo(x4, y1);
        p.arcTo(f.wd32, hR, 16200000, 10800000);
        p.close();
        p.moveTo(x5, y2);
        p.lnTo(x5, y6);
        p.moveTo(x6, y6);
        p.lnTo(x6, y2);
        p.moveTo(x2, y7);
        p.lnTo(x2, y4);
        p.moveTo(x9, y4);
        p.lnTo(x9, y7);
    }

    TextBox textBox(const DrawFrame& f) const override { return {x2, f.t, x9, y2}; }

    float dy1 = 0, y1 = 0, dy2 = 0, y2 = 0, y4 = 0, y3 = 0, hR = 0, y6 = 0, y7 = 0;
};

}  // namespace

std::span<const ShapeMaker> ribbonShapes() {
    // Static storage keeps the table alive after the call; the returned span only refers to it.
    static constexpr ShapeMaker kMakers[] = {
        {999, &makeShape<LeftRightRibbonShape>},
        {958, &makeShape<RibbonShape>},
        {959, &makeShape<Ribbon2Shape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
