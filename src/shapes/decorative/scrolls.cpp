/*
 * Draws a sheet of paper rolled up at two ends, once lying and once standing. A single adjustment
 * sets the size of the rolls, and computeGuides derives the other distances from it before
 * buildPath and textBox read them. Path 0 fills the sheet, path 1 lays a darker fill over the
 * visible insides of the rolls, and path 2 strokes the contour and the inner edges. The arcs are
 * circular, with radius ch2 for a roll and ch4 for the small curl inside it.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

// The sheet runs from left to right, with the roll at the right turned up above the sheet and the
// one at the left turned down below it.
class HorizontalScrollShape final : public PresetShape {
  public:
    HorizontalScrollShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {12500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::DarkenLess, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // At the limit ch is a quarter of the short side, so y4, two roll widths down, stays
        // within the upper half.
        a = pin(0.0f, adj(0), 25000.0f);
        ch = f.ss * a / 100000.0f;
        ch2 = ch / 2.0f;
        ch4 = ch / 4.0f;
        // With w = 600, h = 400 and a = 12500, ch is 50, ch2 25 and ch4 12.5. This gives y3 = 75,
        // y4 = 100, y6 = 350, y7 = 375, x3 = 550 and x4 = 575.
        y3 = ch + ch2;
        y4 = ch + ch;
        y6 = f.b - ch;
        y7 = f.b - ch2;
        y5 = y6 - ch2;
        x3 = f.r - ch;
        x4 = f.r - ch2;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(f.r, ch2);
                p.arcTo(ch2, ch2, 0, 5400000);
                p.lnTo(x4, ch2);
                // The curl is ch2 wide, so half a turn from x4 ends exactly at x3, ready for the
                // line down to the sheet's top edge.
                p.arcTo(ch4, ch4, 0, 10800000);
                p.lnTo(x3, ch);
                p.lnTo(ch2, ch);
                p.arcTo(ch2, ch2, 16200000, -5400000);
                p.lnTo(f.l, y7);
                p.arcTo(ch2, ch2, 10800000, -10800000);
                p.lnTo(ch, y6);
                p.lnTo(x4, y6);
                p.arcTo(ch2, ch2, 5400000, -5400000);
                p.close();
                // The left curl is a separate closed figure in the plain fill too, and path 1 then
                // covers the same area with the darker one.
                figure0(p, f);
                break;
            case 1:
                figure0(p, f);
                p.moveTo(x4, ch);
                // Three quarters of the right roll, anticlockwise from its bottom to its left
                // side; the small half turn then leads back to the roll's centre.
                p.arcTo(ch2, ch2, 5400000, -16200000);
                p.arcTo(ch4, ch4, 10800000, -10800000);
                p.close();
                break;
            case 2:
                p.moveTo(f.l, y3);
                p.arcTo(ch2, ch2, 10800000, 5400000);
                p.lnTo(x3, ch);
                p.lnTo(x3, ch2);
                p.arcTo(ch2, ch2, 10800000, 10800000);
                p.lnTo(f.r, y5);
                p.arcTo(ch2, ch2, 0, 5400000);
                p.lnTo(ch, y6);
                p.lnTo(ch, y7);
                p.arcTo(ch2, ch2, 0, 10800000);
                p.close();
                // From here on come open strokes for the edges inside the contour: first the right
                // roll, then the left one, then the left edge of the sheet.
                p.moveTo(x3, ch);
                p.lnTo(x4, ch);
                p.arcTo(ch2, ch2, 5400000, -5400000);
                p.moveTo(x4, ch);
                p.lnTo(x4, ch2);
                p.arcTo(ch4, ch4, 0, 10800000);
                p.moveTo(ch2, y4);
                p.lnTo(ch2, y3);
                p.arcTo(ch4, ch4, 10800000, 10800000);
                p.arcTo(ch2, ch2, 0, 10800000);
                p.moveTo(ch, y3);
                p.lnTo(ch, y6);
                break;
            default:
                break;
        }
    }

    void figure0(PathBuilder& p, const DrawFrame& /*f*/) const {
        // A quarter turn of the roll followed by a half turn of the curl back to ch2; closing
        // draws the short side from y3 to y4.
        p.moveTo(ch2, y4);
        p.arcTo(ch2, ch2, 5400000, -5400000);
        p.arcTo(ch4, ch4, 0, -10800000);
        p.close();
    }

    // Starts past the left roll and keeps to the sheet between its top and bottom edges.
    TextBox textBox(const DrawFrame& /*f*/) const override { return {ch, ch, x4, y6}; }

    float a = 0, ch = 0, ch2 = 0, ch4 = 0, y3 = 0, y4 = 0, y6 = 0, y7 = 0, y5 = 0, x3 = 0, x4 = 0;
};

// The same scroll with the axes exchanged: the roll at the top extends to the right of the sheet,
// the one at the bottom to the left.
class VerticalScrollShape final : public PresetShape {
  public:
    VerticalScrollShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {12500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::DarkenLess, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 25000.0f);
        ch = f.ss * a / 100000.0f;
        ch2 = ch / 2.0f;
        ch4 = ch / 4.0f;
        // With w = 400, h = 600 and a = 12500, ch is 50, so x3 = 75, x4 = 100, x6 = 350, x7 = 375,
        // y3 = 550 and y4 = 575.
        x3 = ch + ch2;
        x4 = ch + ch;
        x6 = f.r - ch;
        x7 = f.r - ch2;
        x5 = x6 - ch2;
        y3 = f.b - ch;
        y4 = f.b - ch2;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
                p.moveTo(ch2, f.b);
                p.arcTo(ch2, ch2, 5400000, -5400000);
                p.lnTo(ch2, y4);
                // Half a turn upwards from y4 covers ch2 and so lands on y3, level with the point
                // where the sheet's left edge starts.
                p.arcTo(ch4, ch4, 5400000, -10800000);
                p.lnTo(ch, y3);
                p.lnTo(ch, ch2);
                p.arcTo(ch2, ch2, 10800000, 5400000);
                p.lnTo(x7, f.t);
                p.arcTo(ch2, ch2, 16200000, 10800000);
                p.lnTo(x6, ch);
                p.lnTo(x6, y4);
                // This arc ends at x5 on the bottom edge; close then draws the bottom edge back to
                // ch2.
                p.arcTo(ch2, ch2, 0, 5400000);
                p.close();
                figure0(p, f);
                break;
            case 1:
                figure0(p, f);
                p.moveTo(ch, y4);
                // Three quarters of the bottom roll, clockwise from its right side to its top, and
                // then the curl back down to the centre.
                p.arcTo(ch2, ch2, 0, 16200000);
                p.arcTo(ch4, ch4, 16200000, 10800000);
                p.close();
                break;
            case 2:
                p.moveTo(ch, y3);
                p.lnTo(ch, ch2);
                p.arcTo(ch2, ch2, 10800000, 5400000);
                p.lnTo(x7, f.t);
                p.arcTo(ch2, ch2, 16200000, 10800000);
                p.lnTo(x6, ch);
                p.lnTo(x6, y4);
                p.arcTo(ch2, ch2, 0, 5400000);
                p.lnTo(ch2, f.b);
                p.arcTo(ch2, ch2, 5400000, 10800000);
                p.close();
                p.moveTo(x3, f.t);
                p.arcTo(ch2, ch2, 16200000, 10800000);
                p.arcTo(ch4, ch4, 5400000, 10800000);
                p.lnTo(x4, ch2);
                // The sheet's top edge, hidden from the contour because the roll passes over it.
                p.moveTo(x6, ch);
                p.lnTo(x3, ch);
                p.moveTo(ch2, y3);
                p.arcTo(ch4, ch4, 16200000, 10800000);
                p.lnTo(ch, y4);
                p.moveTo(ch2, f.b);
                p.arcTo(ch2, ch2, 5400000, -5400000);
                p.lnTo(ch, y3);
                break;
            default:
                break;
        }
    }

    void figure0(PathBuilder& p, const DrawFrame& /*f*/) const {
        // Runs from the right side of the top roll to its bottom and back up around the curl to
        // the roll's centre at x3.
        p.moveTo(x4, ch2);
        p.arcTo(ch2, ch2, 0, 5400000);
        p.arcTo(ch4, ch4, 5400000, 10800000);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {ch, ch, x6, y4}; }

    float a = 0, ch = 0, ch2 = 0, ch4 = 0, x3 = 0, x4 = 0, x6 = 0, x7 = 0, x5 = 0, y3 = 0, y4 = 0;
};

}  // namespace

std::span<const ShapeMaker> scrollShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {956, &makeShape<HorizontalScrollShape>},
        {957, &makeShape<VerticalScrollShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
