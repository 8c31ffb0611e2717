/*
 * Draws the flowchart symbols, none of which has adjustments. Where a shape needs computed
 * positions, computeGuides stores them in fields that textBox, and in some shapes buildPath, reads
 * later, so it has to run before them. A kPaths entry with a size describes its figure in a path
 * space of that size, stretched to the frame, while 0 by 0 means that the figure uses frame
 * coordinates. The coordinates in a drawing method therefore have to agree with the entry at the
 * same index. Shapes with inner lines share a base class that fixes the order of their three
 * paths.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

// Only a list of shapes and the table that makes them, so it may run long.

namespace smartarttovect {

namespace {

// Four clockwise quarter turns from the leftmost point, ending where they began. It works in frame
// coordinates, so the calling shape needs a path entry of 0 by 0.
void ellipse(PathBuilder& p, const DrawFrame& f) {
    p.moveTo(f.l, f.vc);
    p.arcTo(f.wd2, f.hd2, 10800000, 5400000);
    p.arcTo(f.wd2, f.hd2, 16200000, 5400000);
    p.arcTo(f.wd2, f.hd2, 0, 5400000);
    p.arcTo(f.wd2, f.hd2, 5400000, 5400000);
    p.close();
}

/// The figures that several flowchart shapes share, in their path spaces: the diamond of 2000 by
/// 2000, the square of 1000 by 1000 and the triangle of 2000 by 2000 standing on its tip.
void diamond(PathBuilder& p, const DrawFrame& /*f*/) {
    p.moveTo(0, 1000);
    p.lnTo(1000, 0);
    p.lnTo(2000, 1000);
    p.lnTo(1000, 2000);
    p.close();
}

// It fills its path space completely, so in a non-square frame it becomes the full rectangle.
void square(PathBuilder& p, const DrawFrame& /*f*/) {
    p.moveTo(0, 0);
    p.lnTo(1000, 0);
    p.lnTo(1000, 1000);
    p.lnTo(0, 1000);
    p.close();
}

void downTriangle(PathBuilder& p, const DrawFrame& /*f*/) {
    p.moveTo(0, 0);
    p.lnTo(2000, 0);
    p.lnTo(1000, 2000);
    p.close();
}

/// A flowchart shape that fills its outline without a pen, then strokes its inner lines and the
/// outline: three paths, the outline (filled), the details (stroked) and the outline (stroked).
class OutlineAndDetailsShape : public PresetShape {
  protected:
    // The empty list means that there are no adjustments to read. The span has to hold three
    // entries, since buildPath gives meaning to the indices 0, 1 and 2.
    OutlineAndDetailsShape(uint32_t id, const kes::DetailLevel* detail, std::span<const PathSpec> paths)
        : PresetShape(id, detail, {}, paths) {}

    // Called twice, for the filled and for the stroked path, so it has to produce the same contour
    // both times and leave the object's state alone.
    virtual void outline(PathBuilder& p, const DrawFrame& f) = 0;
    virtual void details(PathBuilder& p, const DrawFrame& f) = 0;

  private:
    // Final, so that a subclass supplies just the two figures. Drawing the pen paths after the
    // fill keeps the fill from covering the inner half of the lines.
    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) final {
        if (index == 1) {
            details(p, f);
        } else {
            outline(p, f);
        }
    }
};

// A rectangle with corners rounded by a sixth of the short side. It works in frame coordinates
// because a stretched path space would turn the circular corners into elliptical ones.
class FlowChartAlternateProcessShape final : public PresetShape {
  public:
    FlowChartAlternateProcessShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        x2 = f.r - f.ssd6;
        y2 = f.b - f.ssd6;
        // 0.29289 is 1 - cos 45°, so the text's corners fall on the middle of the rounded corners.
        // With a short side of 600 the radius is 100 and the inset about 29.3.
        il = f.ssd6 * 29289.0f / 100000.0f;
        ir = f.r - il;
        ib = f.b - il;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        // The corner radius is the float sixth of the short side, rounded like a guide.
        const Coord r(static_cast<float>(f.ss) / 6.0f);
        // Each arc begins where the previous straight side ended, one radius before the corner;
        // the last one ends on the left edge, and close draws that edge.
        p.moveTo(f.l, r);
        p.arcTo(r, r, 10800000, 5400000);
        p.lnTo(x2, f.t);
        p.arcTo(r, r, 16200000, 5400000);
        p.lnTo(f.r, y2);
        p.arcTo(r, r, 0, 5400000);
        p.lnTo(r, f.b);
        p.arcTo(r, r, 5400000, 5400000);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, il, ir, ib}; }

    float x2 = 0, y2 = 0, il = 0, ir = 0, ib = 0;
};

// Two triangles that touch at the centre, like an hourglass.
class FlowChartCollateShape final : public PresetShape {
  public:
    FlowChartCollateShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 2000, 2000}};

    void computeGuides(const LayoutFrame& f) override {
        ir = f.w * 3.0f / 4.0f;
        ib = f.h * 3.0f / 4.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(0, 0);
        p.lnTo(2000, 0);
        // The centre is visited twice, once on the way down and once on the way back up, so a
        // single closed figure makes both triangles.
        p.lnTo(1000, 1000);
        p.lnTo(2000, 2000);
        p.lnTo(0, 2000);
        p.lnTo(1000, 1000);
        p.close();
    }

    // The middle half in each direction: with w = 800 the text runs from 200 to 600.
    TextBox textBox(const DrawFrame& f) const override { return {f.wd4, f.hd4, ir, ib}; }

    float ir = 0, ib = 0;
};

// An ellipse that fills the frame; it is a circle when the frame is square.
class FlowChartConnectorShape final : public PresetShape {
  public:
    FlowChartConnectorShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // 2700000 is 45 degrees, so idx and idy lead from the centre to the corners of a rectangle
        // inscribed in the ellipse. In a 200 by 200 frame both are about 70.7, and the text runs
        // from 29.3 to 170.7.
        idx = cosA(f.wd2, 2700000);
        idy = sinA(f.hd2, 2700000);
        il = f.hc - idx;
        ir = f.hc + idx;
        it = f.vc - idy;
        ib = f.vc + idy;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override { ellipse(p, f); }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float idx = 0, idy = 0, il = 0, ir = 0, it = 0, ib = 0;
};

// A diamond with its tips at the middles of the frame's sides.
class FlowChartDecisionShape final : public PresetShape {
  public:
    FlowChartDecisionShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 2000, 2000}};

    void computeGuides(const LayoutFrame& f) override {
        ir = f.w * 3.0f / 4.0f;
        ib = f.h * 3.0f / 4.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override { diamond(p, f); }

    // The corners of this box lie on the slanted sides: a quarter in and a quarter down is halfway
    // between two tips of the diamond. A larger box of these proportions would leave the shape.
    TextBox textBox(const DrawFrame& f) const override { return {f.wd4, f.hd4, ir, ib}; }

    float ir = 0, ib = 0;
};

// A rectangle on the left half whose right side is half an ellipse.
class FlowChartDelayShape final : public PresetShape {
  public:
    FlowChartDelayShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        idx = cosA(f.wd2, 2700000);
        idy = sinA(f.hd2, 2700000);
        // Only the right edge and the heights come from the 45-degree point; the left side is
        // straight, so textBox can start at the frame's edge.
        ir = f.hc + idx;
        it = f.vc - idy;
        ib = f.vc + idy;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(f.hc, f.t);
        // Half a turn clockwise from the top centre passes the frame's right edge and ends at the
        // bottom centre.
        p.arcTo(f.wd2, f.hd2, 16200000, 10800000);
        p.lnTo(f.l, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, it, ir, ib}; }

    float idx = 0, idy = 0, ir = 0, it = 0, ib = 0;
};

// A pointed left end, straight top and bottom, and a bulging right end.
class FlowChartDisplayShape final : public PresetShape {
  public:
    FlowChartDisplayShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 6000, 6000}};

    void computeGuides(const LayoutFrame& f) override { x2 = f.w * 5.0f / 6.0f; }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(0, 3000);
        p.lnTo(1000, 0);
        p.lnTo(5000, 0);
        // The arc is centred on (5000, 3000), so its radius of 1000 takes it just to the right
        // edge at 6000, and it ends at (5000, 6000).
        p.arcTo(1000, 3000, 16200000, 10800000);
        p.lnTo(1000, 6000);
        p.close();
    }

    // Leaves out a sixth at each end, the parts taken by the point and by the curve.
    TextBox textBox(const DrawFrame& f) const override { return {f.wd6, f.t, x2, f.b}; }

    float x2 = 0;
};

// A page whose bottom edge is a wave, lower at the left end than at the right.
class FlowChartDocumentShape final : public PresetShape {
  public:
    FlowChartDocumentShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 21600, 21600}};

    void computeGuides(const LayoutFrame& f) override {
        // The height at which the wave begins on the right. No end or control point of the curve
        // lies above it, so text ending here stays clear of the wave; with h = 2160 that is
        // 1732.2.
        y1 = f.h * 17322.0f / 21600.0f;
        y2 = f.h * 20172.0f / 21600.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(0, 0);
        p.lnTo(21600, 0);
        p.lnTo(21600, 17322);
        // Drawn from right to left. Both control points share x = 10800, which gives the wave its
        // S form: level at the right, then dipping below the left end's 20172.
        p.cubicBezTo(10800, 17322, 10800, 23922, 0, 20172);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, f.t, f.r, y1}; }

    float y1 = 0, y2 = 0;
};

// A triangle standing on its base.
class FlowChartExtractShape final : public PresetShape {
  public:
    FlowChartExtractShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 2000, 2000}};

    void computeGuides(const LayoutFrame& f) override { x2 = f.w * 3.0f / 4.0f; }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(0, 2000);
        p.lnTo(1000, 0);
        p.lnTo(2000, 2000);
        p.close();
    }

    // The lower half of the frame, between a quarter and three quarters of the width. At mid
    // height the slanted sides are exactly that far apart, so the box's upper corners touch them.
    TextBox textBox(const DrawFrame& f) const override { return {f.wd4, f.vc, x2, f.b}; }

    float x2 = 0;
};

// A parallelogram whose top edge is shifted to the right by a fifth of the width.
class FlowChartInputOutputShape final : public PresetShape {
  public:
    FlowChartInputOutputShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 5000, 5000}};

    void computeGuides(const LayoutFrame& f) override {
        x3 = f.w * 2.0f / 5.0f;
        x4 = f.w * 3.0f / 5.0f;
        x5 = f.w * 4.0f / 5.0f;
        x6 = f.w * 9.0f / 10.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(0, 5000);
        p.lnTo(1000, 0);
        p.lnTo(5000, 0);
        p.lnTo(4000, 5000);
        p.close();
    }

    // The upright strip between the two slants: the top edge begins at one fifth, and the bottom
    // edge ends at four fifths.
    TextBox textBox(const DrawFrame& f) const override { return {f.wd5, f.t, x5, f.b}; }

    float x3 = 0, x4 = 0, x5 = 0, x6 = 0;
};

// A rectangle with one line down its left side and one across its top.
class FlowChartInternalStorageShape final : public OutlineAndDetailsShape {
  public:
    FlowChartInternalStorageShape(uint32_t id, const kes::DetailLevel* detail)
        : OutlineAndDetailsShape(id, detail, kPaths) {}

  private:
    // The entries use different path spaces. The outline is a unit square of 1000, while the lines
    // are placed in eighths of 8000; each space is stretched to the same frame, so the two still
    // line up.
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 1000, 1000},
                                          {PathFillMode::None, true, 8000, 8000},
                                          {PathFillMode::None, true, 1000, 1000}};

    void outline(PathBuilder& p, const DrawFrame& f) override { square(p, f); }
    void details(PathBuilder& p, const DrawFrame& /*f*/) override {
        // 1000 of 8000 is an eighth of the frame, which is where textBox starts with wd8 and hd8.
        p.moveTo(1000, 0);
        p.lnTo(1000, 8000);
        p.moveTo(0, 1000);
        p.lnTo(8000, 1000);
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.wd8, f.hd8, f.r, f.b}; }
};

// An upright cylinder: the caps are ellipses as wide as the frame and a third of its height.
class FlowChartMagneticDiskShape final : public OutlineAndDetailsShape {
  public:
    FlowChartMagneticDiskShape(uint32_t id, const kes::DetailLevel* detail)
        : OutlineAndDetailsShape(id, detail, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 6000, 6000},
                                          {PathFillMode::None, true, 6000, 6000},
                                          {PathFillMode::None, true, 6000, 6000}};

    void computeGuides(const LayoutFrame& f) override { y3 = f.h * 5.0f / 6.0f; }

    void outline(PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(0, 1000);
        // Half a turn over the top from the left side to the right. The centre is at (3000, 1000),
        // so the arc just touches the upper edge.
        p.arcTo(3000, 1000, 10800000, 10800000);
        p.lnTo(6000, 5000);
        p.arcTo(3000, 1000, 0, 10800000);
        p.close();
    }
    void details(PathBuilder& p, const DrawFrame& /*f*/) override {
        // The front rim of the lid: it goes back from right to left through y = 2000 and completes
        // the ellipse that the outline began.
        p.moveTo(6000, 1000);
        p.arcTo(3000, 1000, 0, 10800000);
    }

    // The text starts at a third of the height, the lowest point of the rim (2000 of 6000), and
    // ends at 5/6, where the bottom curve begins.
    TextBox textBox(const DrawFrame& f) const override { return {f.l, f.hd3, f.r, y3}; }

    float y3 = 0;
};

// A cylinder lying on its side, with the visible lid at the right.
class FlowChartMagneticDrumShape final : public OutlineAndDetailsShape {
  public:
    FlowChartMagneticDrumShape(uint32_t id, const kes::DetailLevel* detail)
        : OutlineAndDetailsShape(id, detail, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 6000, 6000},
                                          {PathFillMode::None, true, 6000, 6000},
                                          {PathFillMode::None, true, 6000, 6000}};

    void computeGuides(const LayoutFrame& f) override { x2 = f.w * 2.0f / 3.0f; }

    void outline(PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(1000, 0);
        p.lnTo(5000, 0);
        p.arcTo(1000, 3000, 16200000, 10800000);
        p.lnTo(1000, 6000);
        // Starts at the bottom and sweeps clockwise through the left edge up to (1000, 0), the
        // first point, so close adds no visible side.
        p.arcTo(1000, 3000, 5400000, 10800000);
        p.close();
    }
    void details(PathBuilder& p, const DrawFrame& /*f*/) override {
        // The lid's inner rim, bulging left to x = 4000. That is two thirds of 6000, which is why
        // x2, the text's right edge, is 2 / 3 of the width.
        p.moveTo(5000, 6000);
        p.arcTo(1000, 3000, 5400000, 10800000);
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.wd6, f.t, x2, f.b}; }

    float x2 = 0;
};

// An ellipse with a flat foot that runs out to the bottom right corner of the frame.
class FlowChartMagneticTapeShape final : public PresetShape {
  public:
    FlowChartMagneticTapeShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        idx = cosA(f.wd2, 2700000);
        idy = sinA(f.hd2, 2700000);
        il = f.hc - idx;
        ir = f.hc + idx;
        it = f.vc - idy;
        ib = f.vc + idy;
        // The angle of the frame's diagonal. In a square frame it is 2700000, and the last arc
        // then stops at the height ib.
        ang1 = at2(f.w, f.h);
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        // Three full quarter turns from the bottom centre reach the rightmost point. The fourth
        // arc covers just ang1, leaving the rest of that quarter open for the foot.
        p.moveTo(f.hc, f.b);
        p.arcTo(f.wd2, f.hd2, 5400000, 5400000);
        p.arcTo(f.wd2, f.hd2, 10800000, 5400000);
        p.arcTo(f.wd2, f.hd2, 16200000, 5400000);
        p.arcTo(f.wd2, f.hd2, 0, ang1);
        // The foot: across to the right edge at ib, down to the corner, and back along the bottom
        // through close.
        p.lnTo(f.r, ib);
        p.lnTo(f.r, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float idx = 0, idy = 0, il = 0, ir = 0, it = 0, ib = 0, ang1 = 0;
};

// A rectangle whose top edge rises from left to right.
class FlowChartManualInputShape final : public PresetShape {
  public:
    FlowChartManualInputShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 5000, 5000}};

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(0, 1000);
        p.lnTo(5000, 0);
        p.lnTo(5000, 5000);
        p.lnTo(0, 5000);
        p.close();
    }

    // Text starts at a fifth of the height, where the sloping edge is lowest (1000 of 5000), so
    // the upper left corner of the box sits on the outline.
    TextBox textBox(const DrawFrame& f) const override { return {f.l, f.hd5, f.r, f.b}; }
};

// A trapezoid that narrows towards the bottom.
class FlowChartManualOperationShape final : public PresetShape {
  public:
    FlowChartManualOperationShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 5000, 5000}};

    void computeGuides(const LayoutFrame& f) override {
        x3 = f.w * 4.0f / 5.0f;
        x4 = f.w * 9.0f / 10.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(0, 0);
        p.lnTo(5000, 0);
        p.lnTo(4000, 5000);
        p.lnTo(1000, 5000);
        p.close();
    }

    // Limited to the width of the bottom edge, from 1000 to 4000 of 5000, so that the box fits at
    // every height.
    TextBox textBox(const DrawFrame& f) const override { return {f.wd5, f.t, x3, f.b}; }

    float x3 = 0, x4 = 0;
};

// The triangle on its tip, without further lines; FlowChartOfflineStorageShape uses the same
// outline.
class FlowChartMergeShape final : public PresetShape {
  public:
    FlowChartMergeShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 2000, 2000}};

    void computeGuides(const LayoutFrame& f) override { x2 = f.w * 3.0f / 4.0f; }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override { downTriangle(p, f); }

    // The upper half, a quarter in from each side: halfway down, the triangle is exactly half the
    // frame's width.
    TextBox textBox(const DrawFrame& f) const override { return {f.wd4, f.t, x2, f.vc}; }

    float x2 = 0;
};

// Three stacked pages, the front one at the lower left and the others offset up and to the right.
class FlowChartMultidocumentShape final : public PresetShape {
  public:
    FlowChartMultidocumentShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    // The first entry is a fill without a pen and the second a pen without a fill. The third has
    // neither, so it describes the silhouette without painting it.
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 21600, 21600},
                                          {PathFillMode::None, true, 21600, 21600},
                                          {PathFillMode::None, false, 21600, 21600}};

    void computeGuides(const LayoutFrame& f) override {
        // These scale the front page's box from the path space to the frame. With a frame of 2160
        // by 2160, y2 is 367.5, x5 is 1859.5 and y8 is 2078.2.
        y2 = f.h * 3675.0f / 21600.0f;
        y8 = f.h * 20782.0f / 21600.0f;
        x3 = f.w * 9298.0f / 21600.0f;
        x4 = f.w * 12286.0f / 21600.0f;
        x5 = f.w * 18595.0f / 21600.0f;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& /*f*/) override {
        switch (index) {
            case 0:
                p.moveTo(0, 20782);
                p.cubicBezTo(9298, 23542, 9298, 18022, 18595, 18022);
                p.lnTo(18595, 3675);
                p.lnTo(0, 3675);
                p.close();
                // For the pages behind, just the strip that shows above and to the right of the
                // page in front is filled, so the areas do not overlap.
                p.moveTo(1532, 3675);
                p.lnTo(1532, 1815);
                p.lnTo(20000, 1815);
                p.lnTo(20000, 16252);
                // The second control point equals the end point, so the short piece of wave runs
                // straight into the edge of the page in front.
                p.cubicBezTo(19298, 16252, 18595, 16352, 18595, 16352);
                p.lnTo(18595, 3675);
                p.close();
                p.moveTo(2972, 1815);
                p.lnTo(2972, 0);
                p.lnTo(21600, 0);
                p.lnTo(21600, 14392);
                p.cubicBezTo(20800, 14392, 20000, 14467, 20000, 14467);
                p.lnTo(20000, 1815);
                p.close();
                break;
            case 1:
                p.moveTo(0, 3675);
                p.lnTo(18595, 3675);
                p.lnTo(18595, 18022);
                p.cubicBezTo(9298, 18022, 9298, 23542, 0, 20782);
                p.close();
                p.moveTo(1532, 3675);
                p.lnTo(1532, 1815);
                p.lnTo(20000, 1815);
                p.lnTo(20000, 16252);
                p.cubicBezTo(19298, 16252, 18595, 16352, 18595, 16352);
                // The two rear pages are left open: closing them would draw a pen line along the
                // front page's edges or across the stack.
                p.moveTo(2972, 1815);
                p.lnTo(2972, 0);
                p.lnTo(21600, 0);
                p.lnTo(21600, 14392);
                p.cubicBezTo(20800, 14392, 20000, 14467, 20000, 14467);
                break;
            case 2:
                // One contour around the whole stack. It runs along the waves from left to right,
                // so the two short curves have their points in reverse order compared with the
                // other cases.
                p.moveTo(0, 20782);
                p.cubicBezTo(9298, 23542, 9298, 18022, 18595, 18022);
                p.lnTo(18595, 16352);
                p.cubicBezTo(18595, 16352, 19298, 16252, 20000, 16252);
                p.lnTo(20000, 14467);
                p.cubicBezTo(20000, 14467, 20800, 14392, 21600, 14392);
                p.lnTo(21600, 0);
                p.lnTo(2972, 0);
                p.lnTo(2972, 1815);
                p.lnTo(1532, 1815);
                p.lnTo(1532, 3675);
                p.lnTo(0, 3675);
                p.close();
                break;
            default:
                break;
        }
    }

    // The front page from its top edge down to y8, the height at which its wave meets the left
    // side.
    TextBox textBox(const DrawFrame& f) const override { return {f.l, y2, x5, y8}; }

    float y2 = 0, y8 = 0, x3 = 0, x4 = 0, x5 = 0;
};

// A triangle on its tip with a short line across it near the bottom.
class FlowChartOfflineStorageShape final : public OutlineAndDetailsShape {
  public:
    FlowChartOfflineStorageShape(uint32_t id, const kes::DetailLevel* detail)
        : OutlineAndDetailsShape(id, detail, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 2000, 2000},
                                          {PathFillMode::None, true, 5000, 5000},
                                          {PathFillMode::None, true, 2000, 2000}};

    void computeGuides(const LayoutFrame& f) override { x4 = f.w * 3.0f / 4.0f; }

    void outline(PathBuilder& p, const DrawFrame& f) override { downTriangle(p, f); }
    void details(PathBuilder& p, const DrawFrame& /*f*/) override {
        // The line sits at four fifths of the height, where the triangle is a fifth of the frame
        // wide, from 2000 to 3000 of 5000. It therefore ends exactly on the slanted sides,
        // although the outline is given in a space of 2000.
        p.moveTo(2000, 4000);
        p.lnTo(3000, 4000);
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.wd4, f.t, x4, f.vc}; }

    float x4 = 0;
};

// A rectangle whose bottom edge comes to a point in the middle.
class FlowChartOffpageConnectorShape final : public PresetShape {
  public:
    FlowChartOffpageConnectorShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 10000, 10000}};

    // The height at which the point begins (8000 of 10000); text ends there and can use the full
    // width.
    void computeGuides(const LayoutFrame& f) override { y1 = f.h * 4.0f / 5.0f; }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(0, 0);
        p.lnTo(10000, 0);
        p.lnTo(10000, 8000);
        p.lnTo(5000, 10000);
        p.lnTo(0, 8000);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, f.t, f.r, y1}; }

    float y1 = 0;
};

// A band with both ends curved to the left: the left end bulges outwards and the right end
// inwards.
class FlowChartOnlineStorageShape final : public PresetShape {
  public:
    FlowChartOnlineStorageShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 6000, 6000}};

    void computeGuides(const LayoutFrame& f) override { x2 = f.w * 5.0f / 6.0f; }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(1000, 0);
        p.lnTo(6000, 0);
        // The negative sweep makes this arc pass x = 5000 instead of leaving the frame. It has the
        // same radii as the left end, so the two curves are parallel.
        p.arcTo(1000, 3000, 16200000, -10800000);
        p.lnTo(1000, 6000);
        p.arcTo(1000, 3000, 5400000, 10800000);
        p.close();
    }

    // One sixth and five sixths are the start of the left curve and the deepest point of the right
    // one.
    TextBox textBox(const DrawFrame& f) const override { return {f.wd6, f.t, x2, f.b}; }

    float x2 = 0;
};

// An ellipse with an upright cross through its centre.
class FlowChartOrShape final : public OutlineAndDetailsShape {
  public:
    FlowChartOrShape(uint32_t id, const kes::DetailLevel* detail)
        : OutlineAndDetailsShape(id, detail, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // The 45-degree point again gives the inscribed rectangle, here needed for the text alone;
        // the cross is drawn straight from the frame.
        idx = cosA(f.wd2, 2700000);
        idy = sinA(f.hd2, 2700000);
        il = f.hc - idx;
        ir = f.hc + idx;
        it = f.vc - idy;
        ib = f.vc + idy;
    }

    void outline(PathBuilder& p, const DrawFrame& f) override { ellipse(p, f); }
    void details(PathBuilder& p, const DrawFrame& f) override {
        // The ellipse touches the frame at the middle of each side, so lines between those points
        // end on the outline without any calculation.
        p.moveTo(f.hc, f.t);
        p.lnTo(f.hc, f.b);
        p.moveTo(f.l, f.vc);
        p.lnTo(f.r, f.vc);
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float idx = 0, idy = 0, il = 0, ir = 0, it = 0, ib = 0;
};

// A rectangle with an upright line near each side.
class FlowChartPredefinedProcessShape final : public OutlineAndDetailsShape {
  public:
    FlowChartPredefinedProcessShape(uint32_t id, const kes::DetailLevel* detail)
        : OutlineAndDetailsShape(id, detail, kPaths) {}

  private:
    // As the lines sit at 1/8 and 7/8, they use a space of 8000, while the square keeps its own
    // space of 1000.
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 1000, 1000},
                                          {PathFillMode::None, true, 8000, 8000},
                                          {PathFillMode::None, true, 1000, 1000}};

    void computeGuides(const LayoutFrame& f) override { x2 = f.w * 7.0f / 8.0f; }

    void outline(PathBuilder& p, const DrawFrame& f) override { square(p, f); }
    void details(PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(1000, 0);
        p.lnTo(1000, 8000);
        p.moveTo(7000, 0);
        p.lnTo(7000, 8000);
    }

    // The room between the two lines: with w = 800, from 100 to 700.
    TextBox textBox(const DrawFrame& f) const override { return {f.wd8, f.t, x2, f.b}; }

    float x2 = 0;
};

// A hexagon with its points at the left and right.
class FlowChartPreparationShape final : public PresetShape {
  public:
    FlowChartPreparationShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 10000, 10000}};

    void computeGuides(const LayoutFrame& f) override { x2 = f.w * 4.0f / 5.0f; }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(0, 5000);
        p.lnTo(2000, 0);
        p.lnTo(8000, 0);
        p.lnTo(10000, 5000);
        p.lnTo(8000, 10000);
        p.lnTo(2000, 10000);
        p.close();
    }

    // Keeps to the part between the ends of the top edge, 2000 and 8000 of 10000, where the shape
    // has its full height.
    TextBox textBox(const DrawFrame& f) const override { return {f.wd5, f.t, x2, f.b}; }

    float x2 = 0;
};

// A plain rectangle. It needs no guides and leaves the text box to the base class.
class FlowChartProcessShape final : public PresetShape {
  public:
    FlowChartProcessShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 1000, 1000}};

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override { square(p, f); }
};

// A rectangle with its upper left corner cut off.
class FlowChartPunchedCardShape final : public PresetShape {
  public:
    FlowChartPunchedCardShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 5000, 5000}};

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(0, 1000);
        p.lnTo(1000, 0);
        p.lnTo(5000, 0);
        p.lnTo(5000, 5000);
        p.lnTo(0, 5000);
        p.close();
    }

    // Starts below the cut, which ends at a fifth of the height, so the text can use the full
    // width.
    TextBox textBox(const DrawFrame& f) const override { return {f.l, f.hd5, f.r, f.b}; }
};

// A strip whose top and bottom edges are parallel waves made of half ellipses.
class FlowChartPunchedTapeShape final : public PresetShape {
  public:
    FlowChartPunchedTapeShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 20000, 20000}};

    void computeGuides(const LayoutFrame& f) override {
        y2 = f.h * 9.0f / 10.0f;
        ib = f.h * 4.0f / 5.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(0, 2000);
        // The top edge: the first half turn dips to y = 4000 and the second rises to 0. Each is
        // 10000 wide, so together they reach the right side at x = 20000.
        p.arcTo(5000, 2000, 10800000, -10800000);
        p.arcTo(5000, 2000, 10800000, 10800000);
        p.lnTo(20000, 18000);
        // The bottom edge is drawn from right to left, so the rising half comes first, up to
        // 16000, followed by the dip to 20000. Below any point of the top edge, the distance stays
        // at 16000.
        p.arcTo(5000, 2000, 0, -10800000);
        p.arcTo(5000, 2000, 0, 10800000);
        p.close();
    }

    // Between the lowest point of the top wave (4000 of 20000, a fifth) and the highest of the
    // bottom one (16000, four fifths).
    TextBox textBox(const DrawFrame& f) const override { return {f.l, f.hd5, f.r, ib}; }

    float y2 = 0, ib = 0;
};

// A diamond divided by a horizontal line from tip to tip.
class FlowChartSortShape final : public OutlineAndDetailsShape {
  public:
    FlowChartSortShape(uint32_t id, const kes::DetailLevel* detail)
        : OutlineAndDetailsShape(id, detail, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 2000, 2000},
                                          {PathFillMode::None, true, 2000, 2000},
                                          {PathFillMode::None, true, 2000, 2000}};

    void computeGuides(const LayoutFrame& f) override {
        ir = f.w * 3.0f / 4.0f;
        ib = f.h * 3.0f / 4.0f;
    }

    void outline(PathBuilder& p, const DrawFrame& f) override { diamond(p, f); }
    void details(PathBuilder& p, const DrawFrame& /*f*/) override {
        // It can use the diamond's own coordinates, since the three entries share a space of 2000
        // by 2000.
        p.moveTo(0, 1000);
        p.lnTo(2000, 1000);
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.wd4, f.hd4, ir, ib}; }

    float ir = 0, ib = 0;
};

// An ellipse with a diagonal cross.
class FlowChartSummingJunctionShape final : public OutlineAndDetailsShape {
  public:
    FlowChartSummingJunctionShape(uint32_t id, const kes::DetailLevel* detail)
        : OutlineAndDetailsShape(id, detail, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, false, 0, 0},
                                          {PathFillMode::None, true, 0, 0},
                                          {PathFillMode::None, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // These points serve two purposes: they bound the text and they are the ends of the cross.
        // In a 200 by 100 frame idx is about 70.7 and idy about 35.4.
        idx = cosA(f.wd2, 2700000);
        idy = sinA(f.hd2, 2700000);
        il = f.hc - idx;
        ir = f.hc + idx;
        it = f.vc - idy;
        ib = f.vc + idy;
    }

    void outline(PathBuilder& p, const DrawFrame& f) override { ellipse(p, f); }
    void details(PathBuilder& p, const DrawFrame& /*f*/) override {
        // The corners of the inscribed rectangle lie on the ellipse, so the diagonals end on the
        // outline rather than at the frame's corners.
        p.moveTo(il, it);
        p.lnTo(ir, ib);
        p.moveTo(ir, it);
        p.lnTo(il, ib);
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float idx = 0, idy = 0, il = 0, ir = 0, it = 0, ib = 0;
};

// A bar whose ends are half ellipses as tall as the frame.
class FlowChartTerminatorShape final : public PresetShape {
  public:
    FlowChartTerminatorShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 21600, 21600}};

    void computeGuides(const LayoutFrame& f) override {
        // The text's corners lie on the end curves at 45 degrees: 1018 is about 0.293 of the
        // radius 3475, and 3163 is the same share of 10800. The right and bottom values are the
        // mirror images, for example 21600 - 1018 = 20582.
        il = f.w * 1018.0f / 21600.0f;
        ir = f.w * 20582.0f / 21600.0f;
        it = f.h * 3163.0f / 21600.0f;
        ib = f.h * 18437.0f / 21600.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& /*f*/) override {
        p.moveTo(3475, 0);
        p.lnTo(18125, 0);
        // Centred on (18125, 10800), the arc reaches x = 21600, the right edge, and ends on the
        // bottom edge below its start.
        p.arcTo(3475, 10800, 16200000, 10800000);
        p.lnTo(3475, 21600);
        p.arcTo(3475, 10800, 5400000, 10800000);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float il = 0, ir = 0, it = 0, ib = 0;
};

}  // namespace

std::span<const ShapeMaker> flowchartShapes() {
    // A shape can be obtained through this table only by its entry, so a new class needs a line
    // with an id of its own. The ids here run from 960 to 988 without a gap.
    static constexpr ShapeMaker kMakers[] = {
        {960, &makeShape<FlowChartAlternateProcessShape>},
        {961, &makeShape<FlowChartCollateShape>},
        {962, &makeShape<FlowChartConnectorShape>},
        {963, &makeShape<FlowChartDecisionShape>},
        {964, &makeShape<FlowChartDelayShape>},
        {965, &makeShape<FlowChartDisplayShape>},
        {966, &makeShape<FlowChartDocumentShape>},
        {967, &makeShape<FlowChartExtractShape>},
        {968, &makeShape<FlowChartInputOutputShape>},
        {969, &makeShape<FlowChartInternalStorageShape>},
        {970, &makeShape<FlowChartMagneticDiskShape>},
        {971, &makeShape<FlowChartMagneticDrumShape>},
        {972, &makeShape<FlowChartMagneticTapeShape>},
        {973, &makeShape<FlowChartManualInputShape>},
        {974, &makeShape<FlowChartManualOperationShape>},
        {975, &makeShape<FlowChartMergeShape>},
        {976, &makeShape<FlowChartMultidocumentShape>},
        {977, &makeShape<FlowChartOfflineStorageShape>},
        {978, &makeShape<FlowChartOffpageConnectorShape>},
        {979, &makeShape<FlowChartOnlineStorageShape>},
        {980, &makeShape<FlowChartOrShape>},
        {981, &makeShape<FlowChartPredefinedProcessShape>},
        {982, &makeShape<FlowChartPreparationShape>},
        {983, &makeShape<FlowChartProcessShape>},
        {984, &makeShape<FlowChartPunchedCardShape>},
        {985, &makeShape<FlowChartPunchedTapeShape>},
        {986, &makeShape<FlowChartSortShape>},
        {987, &makeShape<FlowChartSummingJunctionShape>},
        {988, &makeShape<FlowChartTerminatorShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
