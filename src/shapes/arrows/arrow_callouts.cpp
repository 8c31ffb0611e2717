/*
 * Builds callout boxes with arrows standing out of one, two or four sides. For the shapes along
 * one axis, the base class limits the four adjust values and turns them into lengths, and the
 * derived class places these as coordinates in its frame; the four-way shape does both steps
 * itself. Path and text box then read the stored coordinates, so the guides have to be computed
 * before either is asked for. A table at the end pairs shape ids with the functions that make
 * them.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

/// Which way an arrow callout's arrows point: along x (left, right) or along y (up, down).
enum class Axis { Horizontal, Vertical };

// Defaults for adj1 to adj4 in order, read below as adj(0) to adj(3). The last value differs
// because the box shares the length with one head here and with two in the next array.
constexpr float kOneHead[] = {25000.0f, 25000.0f, 25000.0f, 64977.0f};
constexpr float kTwoHeads[] = {25000.0f, 25000.0f, 25000.0f, 48123.0f};

/// The guides that an arrow callout with one or two heads along one axis derives from its adjust
/// values: adj1 the shaft's width and adj2 the head's, both of the shorter side; adj3 the head's
/// length of the shorter side, up to the box's length along the axis (half of it per head with
/// two); adj4 the box's length in 100000ths of the length along the axis.
struct CalloutArrow {
    float shaft;       ///< half the shaft's width
    float head;        ///< half the head's width
    float headLength;  ///< from the tip to the head's base
    float box;         ///< the box's length along the axis, halved with two heads
};

/// An arrow callout: a box with arrows standing out of it along one axis. The base pins the
/// adjust values and finds the arrow's measures; a class places them and states its outline.
class ArrowCalloutShape : public PresetShape {
  protected:
    ArrowCalloutShape(uint32_t id, const kes::DetailLevel* detail, std::span<const float> defaults, Axis axis,
                      int32_t heads)
        : PresetShape(id, detail, defaults, kPaths), axis_(axis), heads_(heads) {}

    // Receives measures that are already limited, so an implementation only adds and subtracts
    // them from the frame's edges and centre lines.
    virtual void place(const CalloutArrow& arrow, const LayoutFrame& f) = 0;

  private:
    // There is a single path, so the buildPath methods have no use for their index.
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    // The order matters: adj2 is limited before adj1, whose limit is twice the result, and adj3
    // before adj4, which gets only the length the heads leave over.
    void computeGuides(const LayoutFrame& f) final {
        const bool vertical = axis_ == Axis::Vertical;
        const float along = vertical ? f.h : f.w;
        const float across = vertical ? f.w : f.h;
        const bool twoHeads = heads_ == 2;
        // At this limit the head is as wide as the box is across. In a 200 by 100 frame with a
        // horizontal arrow it is 50000, which makes half the head 50.
        const float maxAdj2 = 50000.0f * across / f.ss;
        const float a2 = pin(0.0f, adj(1), maxAdj2);
        // adj1 states a full width and adj2 a half width, so twice a2 lets the shaft grow just as
        // wide as the head and no wider.
        const float maxAdj1 = a2 * 2.0f;
        const float a1 = pin(0.0f, adj(0), maxAdj1);
        const float maxAdj3 = (twoHeads ? 50000.0f : 100000.0f) * along / f.ss;
        const float a3 = pin(0.0f, adj(2), maxAdj3);
        // Restates the head's length, given in parts of the shorter side, in parts of the length
        // it shares with the box. For 200 by 100, horizontal, and a3 = 25000, one head gives 12500
        // and leaves the box up to 87500, or 175 beside a head of 25. With two heads it is 25000,
        // leaving 75000, or a half box of 75 beside each head of 25.
        const float q2 = a3 * f.ss / (twoHeads ? along / 2 : along);
        const float maxAdj4 = 100000.0f - q2;
        const float a4 = pin(0.0f, adj(3), maxAdj4);
        // The values follow the member order of CalloutArrow. The shaft is divided by 200000
        // because the struct holds half of it, and so is the box when there are two heads.
        place({f.ss * a1 / 200000.0f, f.ss * a2 / 100000.0f, f.ss * a3 / 100000.0f,
               along * a4 / (twoHeads ? 200000.0f : 100000.0f)},
              f);
    }

    Axis axis_;
    // Exactly 2 selects the two-headed limits; other values are handled as one head.
    int32_t heads_;
};

class LeftArrowCalloutShape final : public ArrowCalloutShape {
  public:
    LeftArrowCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : ArrowCalloutShape(id, detail, kOneHead, Axis::Horizontal, 1) {}

  private:
    // In a 200 by 100 frame the defaults give a head length of 25 and a box of 129.954, so x1 =
    // 25, x2 = 70.046, and y1 to y4 are 25, 37.5, 62.5 and 75.
    void place(const CalloutArrow& g, const LayoutFrame& f) override {
        y1 = f.vc - g.head;
        y2 = f.vc - g.shaft;
        y3 = f.vc + g.shaft;
        y4 = f.vc + g.head;
        // Measured from 0 and not from f.l, so the outline relies on a frame whose left edge is at
        // 0; the other shapes do likewise with their left or top edge.
        x1 = g.headLength;
        x2 = f.r - g.box;
        x3 = (x2 + f.r) / 2.0f;
    }

    // Runs clockwise from the tip: upper half of the head, shaft, around the box, and back along
    // the lower side. The box and shaft share the line x2, so one closed outline covers both.
    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(x1, y1);
        p.lnTo(x1, y2);
        p.lnTo(x2, y2);
        p.lnTo(x2, f.t);
        p.lnTo(f.r, f.t);
        p.lnTo(f.r, f.b);
        p.lnTo(x2, f.b);
        p.lnTo(x2, y3);
        p.lnTo(x1, y3);
        p.lnTo(x1, y4);
        p.close();
    }

    // Text is kept to the box; the arrow is left out.
    TextBox textBox(const DrawFrame& f) const override { return {x2, f.t, f.r, f.b}; }

    // Written by place and read by buildPath and textBox; all are zero until the guides have been
    // computed.
    float y1 = 0, y2 = 0, y3 = 0, y4 = 0, x1 = 0, x2 = 0, x3 = 0;
};

class RightArrowCalloutShape final : public ArrowCalloutShape {
  public:
    RightArrowCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : ArrowCalloutShape(id, detail, kOneHead, Axis::Horizontal, 1) {}

  private:
    void place(const CalloutArrow& g, const LayoutFrame& f) override {
        y1 = f.vc - g.head;
        y2 = f.vc - g.shaft;
        y3 = f.vc + g.shaft;
        y4 = f.vc + g.head;
        x3 = f.r - g.headLength;
        // The box starts at the left edge, so its length is also the coordinate of its right side,
        // where the shaft begins.
        x2 = g.box;
        x1 = x2 / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(x2, f.t);
        p.lnTo(x2, y2);
        p.lnTo(x3, y2);
        p.lnTo(x3, y1);
        p.lnTo(f.r, f.vc);
        p.lnTo(x3, y4);
        p.lnTo(x3, y3);
        p.lnTo(x2, y3);
        p.lnTo(x2, f.b);
        p.lnTo(f.l, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, f.t, x2, f.b}; }

    float y1 = 0, y2 = 0, y3 = 0, y4 = 0, x3 = 0, x2 = 0, x1 = 0;
};

class UpArrowCalloutShape final : public ArrowCalloutShape {
  public:
    UpArrowCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : ArrowCalloutShape(id, detail, kOneHead, Axis::Vertical, 1) {}

  private:
    void place(const CalloutArrow& g, const LayoutFrame& f) override {
        x1 = f.hc - g.head;
        x2 = f.hc - g.shaft;
        x3 = f.hc + g.shaft;
        x4 = f.hc + g.head;
        y1 = g.headLength;
        // The box hangs from the bottom edge: in a 100 by 100 frame the default box of 64.977 puts
        // its top at 35.023, below the head's base at 25.
        y2 = f.b - g.box;
        y3 = (y2 + f.b) / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y2);
        p.lnTo(x2, y2);
        p.lnTo(x2, y1);
        p.lnTo(x1, y1);
        p.lnTo(f.hc, f.t);
        p.lnTo(x4, y1);
        p.lnTo(x3, y1);
        p.lnTo(x3, y2);
        p.lnTo(f.r, y2);
        p.lnTo(f.r, f.b);
        p.lnTo(f.l, f.b);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, y2, f.r, f.b}; }

    float x1 = 0, x2 = 0, x3 = 0, x4 = 0, y1 = 0, y2 = 0, y3 = 0;
};

class DownArrowCalloutShape final : public ArrowCalloutShape {
  public:
    DownArrowCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : ArrowCalloutShape(id, detail, kOneHead, Axis::Vertical, 1) {}

  private:
    void place(const CalloutArrow& g, const LayoutFrame& f) override {
        x1 = f.hc - g.head;
        x2 = f.hc - g.shaft;
        x3 = f.hc + g.shaft;
        x4 = f.hc + g.head;
        // The head is measured up from the bottom edge, where the tip is, and the box down from
        // the top.
        y3 = f.b - g.headLength;
        y2 = g.box;
        y1 = y2 / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(f.r, f.t);
        p.lnTo(f.r, y2);
        p.lnTo(x3, y2);
        p.lnTo(x3, y3);
        p.lnTo(x4, y3);
        p.lnTo(f.hc, f.b);
        p.lnTo(x1, y3);
        p.lnTo(x2, y3);
        p.lnTo(x2, y2);
        p.lnTo(f.l, y2);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, f.t, f.r, y2}; }

    float x1 = 0, x2 = 0, x3 = 0, x4 = 0, y3 = 0, y2 = 0, y1 = 0;
};

class LeftRightArrowCalloutShape final : public ArrowCalloutShape {
  public:
    LeftRightArrowCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : ArrowCalloutShape(id, detail, kTwoHeads, Axis::Horizontal, 2) {}

  private:
    void place(const CalloutArrow& g, const LayoutFrame& f) override {
        y1 = f.vc - g.head;
        y2 = f.vc - g.shaft;
        y3 = f.vc + g.shaft;
        y4 = f.vc + g.head;
        x1 = g.headLength;
        x4 = f.r - x1;
        // The box measure is already half a length here, so it goes once to each side of the
        // centre. A 200 by 100 frame with the defaults gives 48.123, hence x2 = 51.877 and x3 =
        // 148.123.
        x2 = f.hc - g.box;
        x3 = f.hc + g.box;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(x1, y1);
        p.lnTo(x1, y2);
        p.lnTo(x2, y2);
        p.lnTo(x2, f.t);
        p.lnTo(x3, f.t);
        p.lnTo(x3, y2);
        p.lnTo(x4, y2);
        p.lnTo(x4, y1);
        p.lnTo(f.r, f.vc);
        p.lnTo(x4, y4);
        p.lnTo(x4, y3);
        p.lnTo(x3, y3);
        p.lnTo(x3, f.b);
        p.lnTo(x2, f.b);
        p.lnTo(x2, y3);
        p.lnTo(x1, y3);
        p.lnTo(x1, y4);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {x2, f.t, x3, f.b}; }

    float y1 = 0, y2 = 0, y3 = 0, y4 = 0, x1 = 0, x4 = 0, x2 = 0, x3 = 0;
};

class UpDownArrowCalloutShape final : public ArrowCalloutShape {
  public:
    UpDownArrowCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : ArrowCalloutShape(id, detail, kTwoHeads, Axis::Vertical, 2) {}

  private:
    void place(const CalloutArrow& g, const LayoutFrame& f) override {
        x1 = f.hc - g.head;
        x2 = f.hc - g.shaft;
        x3 = f.hc + g.shaft;
        x4 = f.hc + g.head;
        y1 = g.headLength;
        y4 = f.b - y1;
        // Centring the box leaves both shafts equally long; the limit on adj4 keeps y2 from rising
        // above the head's base at y1.
        y2 = f.vc - g.box;
        y3 = f.vc + g.box;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, y2);
        p.lnTo(x2, y2);
        p.lnTo(x2, y1);
        p.lnTo(x1, y1);
        p.lnTo(f.hc, f.t);
        p.lnTo(x4, y1);
        p.lnTo(x3, y1);
        p.lnTo(x3, y2);
        p.lnTo(f.r, y2);
        p.lnTo(f.r, y3);
        p.lnTo(x3, y3);
        p.lnTo(x3, y4);
        p.lnTo(x4, y4);
        p.lnTo(f.hc, f.b);
        p.lnTo(x1, y4);
        p.lnTo(x2, y4);
        p.lnTo(x2, y3);
        p.lnTo(f.l, y3);
        p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, y2, f.r, y3}; }

    float x1 = 0, x2 = 0, x3 = 0, x4 = 0, y1 = 0, y4 = 0, y2 = 0, y3 = 0;
};

class QuadArrowCalloutShape final : public PresetShape {
  public:
    QuadArrowCalloutShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {18515.0f, 18515.0f, 18515.0f, 48123.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    // Heads and shafts are sized from the shorter side, so all four arrows match, while the box
    // follows width and height separately. In a 200 by 100 frame the defaults give heads 18.515
    // long and a box 96.246 by 48.123.
    void computeGuides(const LayoutFrame& f) override {
        a2 = pin(0.0f, adj(1), 50000.0f);
        maxAdj1 = a2 * 2.0f;
        a1 = pin(0.0f, adj(0), maxAdj1);
        // Head length and half head width together stay within half the shorter side, so heads on
        // neighbouring sides cannot overlap at the corners.
        maxAdj3 = 50000.0f - a2;
        a3 = pin(0.0f, adj(2), maxAdj3);
        q2 = a3 * 2.0f;
        maxAdj4 = 100000.0f - q2;
        // The lower limit a1 keeps the box at least as wide as the shafts. It cannot pass the
        // upper one: a3 is at most 50000 - a2, so maxAdj4 is at least 2 * a2, which is the limit
        // of a1.
        a4 = pin(a1, adj(3), maxAdj4);
        dx2 = f.ss * a2 / 100000.0f;
        dx3 = f.ss * a1 / 200000.0f;
        ah = f.ss * a3 / 100000.0f;
        dx1 = f.w * a4 / 200000.0f;
        dy1 = f.h * a4 / 200000.0f;
        x8 = f.r - ah;
        x2 = f.hc - dx1;
        x7 = f.hc + dx1;
        x3 = f.hc - dx2;
        x6 = f.hc + dx2;
        x4 = f.hc - dx3;
        x5 = f.hc + dx3;
        y8 = f.b - ah;
        y2 = f.vc - dy1;
        y7 = f.vc + dy1;
        // The horizontal offsets dx2 and dx3 serve the vertical direction too, because the side
        // arrows have the same widths as the upper and lower ones.
        y3 = f.vc - dx2;
        y6 = f.vc + dx2;
        y4 = f.vc - dx3;
        y5 = f.vc + dx3;
    }

    // Goes clockwise from the left tip through the top, right and bottom arrows, touching a box
    // corner between each two.
    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(ah, y3);
        p.lnTo(ah, y4);
        p.lnTo(x2, y4);
        p.lnTo(x2, y2);
        p.lnTo(x4, y2);
        p.lnTo(x4, ah);
        p.lnTo(x3, ah);
        p.lnTo(f.hc, f.t);
        p.lnTo(x6, ah);
        p.lnTo(x5, ah);
        p.lnTo(x5, y2);
        p.lnTo(x7, y2);
        p.lnTo(x7, y4);
        p.lnTo(x8, y4);
        p.lnTo(x8, y3);
        p.lnTo(f.r, f.vc);
        p.lnTo(x8, y6);
        p.lnTo(x8, y5);
        p.lnTo(x7, y5);
        p.lnTo(x7, y7);
        p.lnTo(x5, y7);
        p.lnTo(x5, y8);
        p.lnTo(x6, y8);
        p.lnTo(f.hc, f.b);
        p.lnTo(x3, y8);
        p.lnTo(x4, y8);
        p.lnTo(x4, y7);
        p.lnTo(x2, y7);
        p.lnTo(x2, y5);
        p.lnTo(ah, y5);
        p.lnTo(ah, y6);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {x2, y2, x7, y7}; }

    float a2 = 0, maxAdj1 = 0, a1 = 0, maxAdj3 = 0, a3 = 0, q2 = 0, maxAdj4 = 0, a4 = 0, dx2 = 0, dx3 = 0,
          ah = 0, dx1 = 0, dy1 = 0, x8 = 0, x2 = 0, x7 = 0, x3 = 0, x6 = 0, x4 = 0, x5 = 0, y8 = 0, y2 = 0,
          y7 = 0, y3 = 0, y6 = 0, y4 = 0, y5 = 0;
};

}  // namespace

// The returned span owns nothing, so the table has to be static to outlive the call. Each id must
// stay beside its own class, as the ids follow neither the order of the classes nor an unbroken
// run.
std::span<const ShapeMaker> arrowCalloutShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {883, &makeShape<LeftArrowCalloutShape>},      {881, &makeShape<RightArrowCalloutShape>},
        {884, &makeShape<UpArrowCalloutShape>},        {882, &makeShape<DownArrowCalloutShape>},
        {885, &makeShape<LeftRightArrowCalloutShape>}, {1005, &makeShape<UpDownArrowCalloutShape>},
        {886, &makeShape<QuadArrowCalloutShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
