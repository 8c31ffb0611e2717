/*
 * Builds two irregular burst outlines from fixed vertices, with no adjust values to change them.
 * The outline and the text box use different units: buildPath emits whole numbers on a 21600 by
 * 21600 grid, while computeGuides scales the same kind of numbers to the frame for textBox. A
 * vertex that also bounds the text therefore appears in both places.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class IrregularSeal1Shape final : public PresetShape {
  public:
    IrregularSeal1Shape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    // The 21600 by 21600 size declares the grid that the path's coordinates are written in. Shapes
    // that draw straight in frame units pass 0, 0 here, so changing this size would rescale the
    // whole outline.
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 21600, 21600}};

    void computeGuides(const LayoutFrame& f) override {
        // These guides are in frame units, unlike the path: at a width of 216, x5 is 46.27.
        x5 = f.w * 4627.0f / 21600.0f;
        x12 = f.w * 8485.0f / 21600.0f;
        x21 = f.w * 16702.0f / 21600.0f;
        x24 = f.w * 14522.0f / 21600.0f;
        y3 = f.h * 6320.0f / 21600.0f;
        y6 = f.h * 8615.0f / 21600.0f;
        y9 = f.h * 13937.0f / 21600.0f;
        y18 = f.h * 13290.0f / 21600.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        // The outline starts at a notch and alternates tip and notch clockwise, 24 vertices for 12
        // tips. It touches the four sides of the grid at (14522, 0), (21600, 13290), (8485, 21600)
        // and (0, 8615), which makes the figure fill its frame.
        p.moveTo(10800, 5800);
        p.lnTo(14522, 0);
        p.lnTo(14155, 5325);
        p.lnTo(18380, 4457);
        p.lnTo(16702, 7315);
        p.lnTo(21097, 8137);
        p.lnTo(17607, 10475);
        p.lnTo(21600, 13290);
        p.lnTo(16837, 12942);
        p.lnTo(18145, 18095);
        p.lnTo(14020, 14457);
        p.lnTo(13247, 19737);
        p.lnTo(10532, 14935);
        p.lnTo(8485, 21600);
        p.lnTo(7715, 15627);
        p.lnTo(4762, 17617);
        p.lnTo(5667, 13937);
        p.lnTo(135, 14587);
        p.lnTo(3722, 11775);
        p.lnTo(0, 8615);
        p.lnTo(4627, 7617);
        p.lnTo(370, 2295);
        p.lnTo(7312, 6320);
        p.lnTo(8352, 2295);
        p.close();
    }

    // Each side of the box passes through a notch: 4627 on the left, 6320 at the top, 16702 on the
    // right and 13937 at the bottom. Moving one of those notches in buildPath calls for the same
    // change in computeGuides.
    TextBox textBox(const DrawFrame& /*f*/) const override { return {x5, y3, x21, y9}; }

    float x5 = 0, x12 = 0, x21 = 0, x24 = 0, y3 = 0, y6 = 0, y9 = 0, y18 = 0;
};

class IrregularSeal2Shape final : public PresetShape {
  public:
    IrregularSeal2Shape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 21600, 21600}};

    void computeGuides(const LayoutFrame& f) override {
        x2 = f.w * 9722.0f / 21600.0f;
        x5 = f.w * 5372.0f / 21600.0f;
        x16 = f.w * 11612.0f / 21600.0f;
        x19 = f.w * 14640.0f / 21600.0f;
        y2 = f.h * 1887.0f / 21600.0f;
        y3 = f.h * 6382.0f / 21600.0f;
        y8 = f.h * 12877.0f / 21600.0f;
        y14 = f.h * 19712.0f / 21600.0f;
        y16 = f.h * 18842.0f / 21600.0f;
        y17 = f.h * 15935.0f / 21600.0f;
        y24 = f.h * 6645.0f / 21600.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        // Again notch and tip alternate clockwise, here with 28 vertices for 14 tips, and the tips
        // at (14790, 0), (21600, 6645), (4917, 21600) and (0, 12877) reach the four sides.
        p.moveTo(11462, 4342);
        p.lnTo(14790, 0);
        p.lnTo(14525, 5777);
        p.lnTo(18007, 3172);
        p.lnTo(16380, 6532);
        p.lnTo(21600, 6645);
        p.lnTo(16985, 9402);
        p.lnTo(18270, 11290);
        p.lnTo(16380, 12310);
        p.lnTo(18877, 15632);
        p.lnTo(14640, 14350);
        p.lnTo(14942, 17370);
        p.lnTo(12180, 15935);
        p.lnTo(11612, 18842);
        p.lnTo(9872, 17370);
        p.lnTo(8700, 19712);
        p.lnTo(7527, 18125);
        p.lnTo(4917, 21600);
        p.lnTo(4805, 18240);
        p.lnTo(1285, 17825);
        p.lnTo(3330, 15370);
        p.lnTo(0, 12877);
        p.lnTo(3935, 11592);
        p.lnTo(1172, 8270);
        p.lnTo(5372, 7817);
        p.lnTo(4502, 3625);
        p.lnTo(8550, 6382);
        p.lnTo(9722, 1887);
        p.close();
    }

    // The sides come from the notches at 5372, 6382, 14640 and 15935 on the grid, so the text
    // spans about 25 to 68 percent of the width.
    TextBox textBox(const DrawFrame& /*f*/) const override { return {x5, y3, x19, y17}; }

    float x2 = 0, x5 = 0, x16 = 0, x19 = 0, y2 = 0, y3 = 0, y8 = 0, y14 = 0, y16 = 0, y17 = 0, y24 = 0;
};

}  // namespace

std::span<const ShapeMaker> sealShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {868, &makeShape<IrregularSeal1Shape>},
        {869, &makeShape<IrregularSeal2Shape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
