/*
 * Draws straight block arrows with one or two heads. For the four plain ones a base class does the
 * arithmetic once in terms of along and across, then calls place, where a class turns the
 * distances into its own x and y guides; the others compute theirs directly. Either way buildPath
 * and textBox read fields that computeGuides filled, so it has to run first. Text rectangles reach
 * into a head up to where the shaft's edge, drawn on, would meet the slanted side. Several
 * formulas use a shaft edge's coordinate as its distance from the frame's edge, which holds while
 * the frame starts at zero.
 */
#include "shapes/shape_families.h"

#include "shapes/arrows/connector_arrows.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

/// Which way a block arrow points: along x (left, right) or along y (up, down).
enum class Axis { Horizontal, Vertical };

/// The measures of a single block arrow: adj1 is the shaft's width in 100000ths of the side
/// across the arrow, adj2 the head's length in 100000ths of the shorter side, up to the length
/// along the arrow.
struct BlockArrow {
    float head;        ///< the head's length
    float shaftStart;  ///< the shaft's edges across the arrow
    float shaftEnd;
    float inset;  ///< how far the text rectangle reaches into the head
};

/// A block arrow along one axis; a class places its measures and states its outline.
class BlockArrowShape : public PresetShape {
  protected:
    BlockArrowShape(uint32_t id, const kes::DetailLevel* detail, Axis axis)
        : PresetShape(id, detail, kDefaults, kPaths), axis_(axis) {}

    // Called from computeGuides with finished measures; an override has to set every field that
    // its buildPath and textBox read.
    virtual void place(const BlockArrow& arrow, const LayoutFrame& f) = 0;

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    // Final, so the four arrows cannot drift apart in their arithmetic. Only the axis chosen in
    // the constructor decides which frame side counts as along and which as across.
    void computeGuides(const LayoutFrame& f) final {
        const bool vertical = axis_ == Axis::Vertical;
        const float along = vertical ? f.h : f.w;
        const float across = vertical ? f.w : f.h;
        const float centre = vertical ? f.hc : f.vc;
        const float half = vertical ? f.wd2 : f.hd2;
        // Allows a head as long as the whole arrow: for 200 by 100 the limit is 200000, which
        // gives a head of 200.
        const float maxAdj2 = 100000.0f * along / f.ss;
        const float a1 = pin(0.0f, adj(0), 100000.0f);
        const float a2 = pin(0.0f, adj(1), maxAdj2);
        const float head = f.ss * a2 / 100000.0f;
        // Half the shaft's width, hence 200000 where a full width would divide by 100000.
        const float d = across * a1 / 200000.0f;
        const float start = centre - d;
        // The inset comes from similar triangles: the slanted side climbs half over the head's
        // length, so it covers start in start * head / half. For 200 by 100 with the defaults,
        // head is 50, start 25 and the inset 25 * 50 / 50 = 25. A shaft as wide as the frame has
        // start 0 and no inset.
        place({head, start, centre + d, start * head / half}, f);
    }

    Axis axis_;
};

class LeftArrowShape final : public BlockArrowShape {
  public:
    LeftArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : BlockArrowShape(id, detail, Axis::Horizontal) {}

  private:
    void place(const BlockArrow& a, const LayoutFrame& f) override {
        x2 = f.l + a.head;
        y1 = a.shaftStart;
        y2 = a.shaftEnd;
        // Towards the tip is left here, so the inset is subtracted and the text begins inside the
        // head.
        x1 = x2 - a.inset;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(x2, f.t);
        p.lnTo(x2, y1);
        p.lnTo(f.r, y1);
        p.lnTo(f.r, y2);
        p.lnTo(x2, y2);
        p.lnTo(x2, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {x1, y1, f.r, y2}; }

    float x2 = 0, y1 = 0, y2 = 0, x1 = 0;
};

class RightArrowShape final : public BlockArrowShape {
  public:
    RightArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : BlockArrowShape(id, detail, Axis::Horizontal) {}

  private:
    void place(const BlockArrow& a, const LayoutFrame& f) override {
        x1 = f.r - a.head;
        y1 = a.shaftStart;
        y2 = a.shaftEnd;
        // With a 200 by 100 frame and the defaults, the head starts at 150 and the text ends at
        // 175, where the slanted side is level with y1.
        x2 = x1 + a.inset;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y1);
        p.lnTo(x1, y1);
        p.lnTo(x1, f.t);
        p.lnTo(f.r, f.vc);
        p.lnTo(x1, f.b);
        p.lnTo(x1, y2);
        p.lnTo(f.l, y2);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, y1, x2, y2}; }

    float x1 = 0, y1 = 0, y2 = 0, x2 = 0;
};

class UpArrowShape final : public BlockArrowShape {
  public:
    UpArrowShape(uint32_t id, const kes::DetailLevel* detail) : BlockArrowShape(id, detail, Axis::Vertical) {}

  private:
    void place(const BlockArrow& a, const LayoutFrame& f) override {
        y2 = f.t + a.head;
        x1 = a.shaftStart;
        x2 = a.shaftEnd;
        // The tip is at the top, so the text rises above the head's base by the inset.
        y1 = y2 - a.inset;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y2);
        p.lnTo(x1, y2);
        p.lnTo(x1, f.b);
        p.lnTo(x2, f.b);
        p.lnTo(x2, y2);
        p.lnTo(f.r, y2);
        p.lnTo(f.hc, f.t);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {x1, y1, x2, f.b}; }

    float y2 = 0, x1 = 0, x2 = 0, y1 = 0;
};

class DownArrowShape final : public BlockArrowShape {
  public:
    DownArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : BlockArrowShape(id, detail, Axis::Vertical) {}

  private:
    void place(const BlockArrow& a, const LayoutFrame& f) override {
        y1 = f.b - a.head;
        x1 = a.shaftStart;
        x2 = a.shaftEnd;
        // The mirror of the up arrow: the text goes below the head's base by the inset.
        y2 = y1 + a.inset;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y1);
        p.lnTo(x1, y1);
        p.lnTo(x1, f.t);
        p.lnTo(x2, f.t);
        p.lnTo(x2, y1);
        p.lnTo(f.r, y1);
        p.lnTo(f.hc, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {x1, f.t, x2, y2}; }

    float y1 = 0, x1 = 0, x2 = 0, y2 = 0;
};

class UpDownArrowShape final : public PresetShape {
  public:
    UpDownArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // Half the limit of a single head, because two share the height; at the limit y2 equals y3
        // and the shaft vanishes.
        maxAdj2 = 50000.0f * f.h / f.ss;
        a1 = pin(0.0f, adj(0), 100000.0f);
        a2 = pin(0.0f, adj(1), maxAdj2);
        y2 = f.ss * a2 / 100000.0f;
        y3 = f.b - y2;
        dx1 = f.w * a1 / 200000.0f;
        x1 = f.hc - dx1;
        x2 = f.hc + dx1;
        // The same similar triangles as in BlockArrowShape, used for both heads. For 100 by 200
        // with the defaults, x1 is 25 and y2 is 50, so dy1 is 25 and the text runs from 25 to 175.
        dy1 = x1 * y2 / f.wd2;
        y1 = y2 - dy1;
        y4 = y3 + dy1;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y2);
        p.lnTo(f.hc, f.t);
        p.lnTo(f.r, y2);
        p.lnTo(x2, y2);
        p.lnTo(x2, y3);
        p.lnTo(f.r, y3);
        p.lnTo(f.hc, f.b);
        p.lnTo(f.l, y3);
        p.lnTo(x1, y3);
        p.lnTo(x1, y2);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x1, y1, x2, y4}; }

    float maxAdj2 = 0, a1 = 0, a2 = 0, y2 = 0, y3 = 0, dx1 = 0, x1 = 0, x2 = 0, dy1 = 0, y1 = 0, y4 = 0;
};

class NotchedRightArrowShape final : public PresetShape {
  public:
    NotchedRightArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        maxAdj2 = 100000.0f * f.w / f.ss;
        a1 = pin(0.0f, adj(0), 100000.0f);
        a2 = pin(0.0f, adj(1), maxAdj2);
        dx2 = f.ss * a2 / 100000.0f;
        x2 = f.r - dx2;
        dy1 = f.h * a1 / 200000.0f;
        y1 = f.vc - dy1;
        y2 = f.vc + dy1;
        // One length does two jobs: it is the notch's depth, which gives the notch the same slope
        // as the head, and the distance from the tip to where the text ends. For 200 by 100 with
        // the defaults it is 25, so the text spans 25 to 175.
        x1 = dy1 * dx2 / f.hd2;
        x3 = f.r - x1;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y1);
        p.lnTo(x2, y1);
        p.lnTo(x2, f.t);
        p.lnTo(f.r, f.vc);
        p.lnTo(x2, f.b);
        p.lnTo(x2, y2);
        p.lnTo(f.l, y2);
        // The notch's point, on the centre line; without it the tail would be flat.
        p.lnTo(x1, f.vc);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x1, y1, x3, y2}; }

    float maxAdj2 = 0, a1 = 0, a2 = 0, dx2 = 0, x2 = 0, dy1 = 0, y1 = 0, y2 = 0, x1 = 0, x3 = 0;
};

// A right arrow whose tail is cut into two stripes, drawn as three closed figures in one path.
class StripedRightArrowShape final : public PresetShape {
  public:
    StripedRightArrowShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        // 84375 is 27/32 of 100000, which leaves 5/32 of the width free. As ss is the shorter
        // side, x5 then cannot fall left of x4, where the solid body begins.
        maxAdj2 = 84375.0f * f.w / f.ss;
        a1 = pin(0.0f, adj(0), 100000.0f);
        a2 = pin(0.0f, adj(1), maxAdj2);
        x4 = f.ss * 5.0f / 32.0f;
        dx5 = f.ss * a2 / 100000.0f;
        x5 = f.r - dx5;
        dy1 = f.h * a1 / 200000.0f;
        y1 = f.vc - dy1;
        y2 = f.vc + dy1;
        // Distance from the tip at which the head is as tall as the shaft; the text ends there.
        dx6 = dy1 * dx5 / f.hd2;
        x6 = f.r - dx6;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        // The stripes are rounded float fractions of the shortest side, not integer divisions.
        const float ss = shortestSide();
        // With a shortest side of 320 the stripes cover 0 to 10 and 20 to 40 and the body starts
        // at x4 = 50, so both gaps are 10 wide.
        const float ssd32 = ss * 0.03125f;
        const float ssd16 = ss * 0.0625f;
        const float ssd8 = ss * 0.125f;
        p.moveTo(f.l, y1);
        p.lnTo(ssd32, y1);
        p.lnTo(ssd32, y2);
        p.lnTo(f.l, y2);
        p.close();
        p.moveTo(ssd16, y1);
        p.lnTo(ssd8, y1);
        p.lnTo(ssd8, y2);
        p.lnTo(ssd16, y2);
        p.close();
        p.moveTo(x4, y1);
        p.lnTo(x5, y1);
        p.lnTo(x5, f.t);
        p.lnTo(f.r, f.vc);
        p.lnTo(x5, f.b);
        p.lnTo(x5, y2);
        p.lnTo(x4, y2);
        p.close();
    }

    // Text starts at the solid body and leaves the stripes clear.
    TextBox textBox(const DrawFrame& /*f*/) const override { return {x4, y1, x6, y2}; }

    float maxAdj2 = 0, a1 = 0, a2 = 0, x4 = 0, dx5 = 0, x5 = 0, dy1 = 0, y1 = 0, y2 = 0, dx6 = 0, x6 = 0;
};

}  // namespace

void LeftRightArrowShape::computeGuides(const LayoutFrame& f) {
    // Each head may take up to half the width. For 200 by 100 the limit is 100000, at which x2 and
    // x3 meet at 100.
    maxAdj2 = 50000.0f * f.w / f.ss;
    a1 = pin(0.0f, adj(0), 100000.0f);
    a2 = pin(0.0f, adj(1), maxAdj2);
    x2 = f.ss * a2 / 100000.0f;
    x3 = f.r - x2;
    dy = f.h * a1 / 200000.0f;
    y1 = f.vc - dy;
    y2 = f.vc + dy;
    // y1 stands for the gap between the frame's top and the shaft. With the defaults in a 200 by
    // 100 frame it is 25 and x2 is 50, so dx1 is 25 and the text runs from 25 to 175.
    dx1 = y1 * x2 / f.hd2;
    x1 = x2 - dx1;
    x4 = x3 + dx1;
}

void LeftRightArrowShape::buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) {
    p.moveTo(f.l, f.vc);
    p.lnTo(x2, f.t);
    p.lnTo(x2, y1);
    p.lnTo(x3, y1);
    p.lnTo(x3, f.t);
    p.lnTo(f.r, f.vc);
    p.lnTo(x3, f.b);
    p.lnTo(x3, y2);
    p.lnTo(x2, y2);
    p.lnTo(x2, f.b);
    p.close();
}

TextBox LeftRightArrowShape::textBox(const DrawFrame& /*f*/) const { return {x1, y1, x4, y2}; }

std::span<const ShapeMaker> blockArrowShapes() {
    // Static, so the span returned below outlives the call.
    static constexpr ShapeMaker kMakers[] = {
        {834, &makeShape<LeftArrowShape>},         {835, &makeShape<UpArrowShape>},
        {836, &makeShape<DownArrowShape>},         {833, &makeShape<RightArrowShape>},
        {837, &makeShape<LeftRightArrowShape>},    {838, &makeShape<UpDownArrowShape>},
        {844, &makeShape<NotchedRightArrowShape>}, {843, &makeShape<StripedRightArrowShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
