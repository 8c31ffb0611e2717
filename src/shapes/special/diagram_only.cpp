// The six shapes that diagram layouts ask for and the presets lack: bevelled diamond and octagon,
// a three-headed arrow, a box with two arrows, a plate with inward corners and a crescent. Their
// adjust values are bounded as they are set; their lengths are truncated, not rounded.

#include <algorithm>
#include <array>
#include <initializer_list>

#include "foundation/math/angles.h"
#include "foundation/math/numeric.h"
#include "shapes/shape_families.h"
#include "vector/shape/varc.h"

namespace smartarttovect {

namespace {

/// Adjust values bounded to 0..maxAdjust on entry; no guides (draw derives everything).
template <size_t Count>
class DiagramOnlyShape : public SmartArtShape {
  public:
    void setAdjustValue(int32_t index, float value) override {
        // An index outside the shape's own adjust values is dropped without effect, so a caller
        // may send more values than this shape has.
        if (index < 0 || index >= static_cast<int32_t>(Count)) return;
        // The bounding happens here and not in draw, so the draw methods read adjust_ without
        // pinning it again. With a maximum of 50000, a value of 60000 is stored as 50000 and -5 as
        // 0.
        adjust_[static_cast<size_t>(index)] = value < 0 ? 0 : (value > maxAdjust_ ? maxAdjust_ : value);
    }
    // Copies the defaults without bounding them, so a class must pass defaults that already lie in
    // 0..maxAdjust, as the six below do.
    void setDefaultAdjustValues() override { adjust_ = defaults_; }
    void layout(kes::KSVect* /*out*/, kes::KSText* /*text*/) override {}
    // The text gets the whole box in the node's own units, starting at 0, 0; the adjust values do
    // not shrink it.
    const int32_t* textRect() override { return storeTextBounds(0, 0, width(), height()); }

  protected:
    // The call in the body reads defaults_, which the initialiser list has filled by then. During
    // construction a virtual call reaches this class's own version, so an override in a derived
    // shape would not run here.
    DiagramOnlyShape(uint32_t id, const kes::DetailLevel* detail, std::array<float, Count> defaults,
                     float maxAdjust)
        : SmartArtShape(id, detail), defaults_(defaults), maxAdjust_(maxAdjust) {
        setDefaultAdjustValues();
    }

    /// The integer part of n times adjust value i over 100000.
    int32_t length(int32_t n, size_t i) const {
        // The product is formed in float, where a large side cannot overflow as an integer product
        // could. A side of 101 at 12500 gives 12.625 and so 12; a side of -101 gives -12.
        return kes::truncToInt32(static_cast<float>(n) * adjust_[i] / 100000.0f);
    }

    // The edges and sizes one draw works from; ss is the shorter side. The halves are integer
    // divisions, so for a width of 101 hw is 50, and l + hw and r - hw lie one unit apart.
    struct Box {
        int32_t l, t, r, b, w, h, hw, hh, ss;
        // Inward from each edge, saturating: a length can be the whole of a width of -2^31.
        int32_t fromL(int32_t d) const { return kes::addSaturated(l, d); }
        int32_t fromT(int32_t d) const { return kes::addSaturated(t, d); }
        int32_t fromR(int32_t d) const { return kes::subtractSaturated(r, d); }
        int32_t fromB(int32_t d) const { return kes::subtractSaturated(b, d); }
    };
    // The values are given by position, so their order must follow the declaration of Box;
    // swapping two would still compile.
    Box box() const {
        const int32_t w = width();
        const int32_t h = height();
        return {rect().x.start.get(),
                rect().y.start.get(),
                rect().x.end.get(),
                rect().y.end.get(),
                w,
                h,
                w / 2,
                h / 2,
                std::min(w, h)};
    }

    /// One closed figure, placed in node units and sent with the fill mode (and the pen with stroke).
    void emitFigure(std::initializer_list<POINT> points, PathFillMode fill, bool stroke, int32_t x, int32_t y,
                    kes::KSVect* out) {
        // The buffer is borrowed by reference and may still hold an earlier figure, so it is
        // emptied before points are added. The figure is closed before it is placed and sent, and
        // the range from 0 to pointCount places all its points.
        kes::VPoly& path = pathBuffer();
        path.reset();
        for (const POINT& p : points) path.addPoint(p.x, p.y, true);
        path.endFigure(true);
        placePath(path, 0, path.pointCount(), x, y, 0, 0);
        emitPath(path, fill, stroke, out);
    }
    /// A facet: filled plainly, then covered by its shade with the outline.
    void emitFacet(std::initializer_list<POINT> points, PathFillMode shade, int32_t x, int32_t y,
                   kes::KSVect* out) {
        // The order matters: the plain fill goes down first without the pen, and the shade follows
        // with it. Swapped, the plain fill would cover the shade; with the pen on both, the
        // outline would be drawn twice.
        emitFigure(points, PathFillMode::Norm, false, x, y, out);
        emitFigure(points, shade, true, x, y, out);
    }

  private:
    // The current values; zero only until the constructor body copies the defaults in.
    std::array<float, Count> adjust_{};
    std::array<float, Count> defaults_;
    float maxAdjust_;
};

// A smaller diamond inside the box's diamond, joined to it by four facets. The single adjust value
// sets how far the inner corners stand in from the box edges, as a share of the shorter side.
class DiamondBevelShape final : public DiagramOnlyShape<1> {
  public:
    DiamondBevelShape(uint32_t id, const kes::DetailLevel* detail)
        : DiagramOnlyShape(id, detail, {12500}, 50000) {}

    void draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* /*text*/) override {
        const Box k = box();
        // A box of 200 by 100 at the default gives d = 12, so the inner diamond has its corners at
        // (100, 12), (188, 50), (100, 88) and (12, 50). At the maximum of 50000 d is 50 and the
        // inner diamond flattens to a line.
        const int32_t d = length(k.ss, 0);
        const int32_t cx = k.l + k.hw;
        const int32_t cy = k.t + k.hh;
        emitFigure({{cx, k.t + d}, {k.r - d, cy}, {cx, k.b - d}, {k.l + d, cy}}, PathFillMode::Norm, true, x,
                   y, out);
        // The facets go round from the upper left and reuse the inner diamond's corners, so no gap
        // opens between them. The shades put the light at the upper left: the facet there is
        // lightest and the one opposite darkest.
        emitFacet({{k.l, cy}, {k.l + d, cy}, {cx, k.t + d}, {cx, k.t}}, PathFillMode::Lighten, x, y, out);
        emitFacet({{cx, k.t}, {k.r, cy}, {k.r - d, cy}, {cx, k.t + d}}, PathFillMode::LightenLess, x, y, out);
        emitFacet({{k.r, cy}, {cx, k.b}, {cx, k.b - d}, {k.r - d, cy}}, PathFillMode::Darken, x, y, out);
        emitFacet({{cx, k.b}, {k.l, cy}, {k.l + d, cy}, {cx, k.b - d}}, PathFillMode::DarkenLess, x, y, out);
    }
};

// An inner octagon with eight facets around it. Only the width of the bevel can be set; the corner
// cuts follow from the proportions of the box.
class OctagonBevelShape final : public DiagramOnlyShape<1> {
  public:
    OctagonBevelShape(uint32_t id, const kes::DetailLevel* detail)
        : DiagramOnlyShape(id, detail, {12500}, 50000) {}

    void draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* /*text*/) override {
        const Box k = box();
        const int32_t d = length(k.ss, 0);
        // Half-lengths: e and c of the outer top and side edges, b and a of the inner ones.
        const auto slant = [](int32_t n) {
            return kes::truncToInt32((static_cast<float>(n) / 0.924f) * 0.382f);
        };
        int32_t a = 0, b = 0, c = 0, e = 0;
        // The edge along the shorter side takes its half-length from slant, and the longer side's
        // edge gets what remains, which keeps every corner inside the box. For 200 by 100 with d =
        // 12, a = slant(38) = 15, b = 100 - 15 - 12 = 73, c = slant(50) = 20 and e = 100 - 20 =
        // 80. A square takes the second branch.
        if (k.hh < k.hw) {
            a = slant(k.hh - d);
            b = k.hw - a - d;
            c = slant(k.hh);
            e = k.hw - c;
        } else {
            b = slant(k.hw - d);
            a = k.hh - b - d;
            e = slant(k.hw);
            c = k.hh - e;
        }
        const int32_t lx = k.l + k.hw;  // the centre measured from the left
        const int32_t rx = k.r - k.hw;  // and from the right, one unit further for an odd width
        const int32_t ty = k.t + k.hh;
        const int32_t by = k.b - k.hh;
        emitFigure({{lx + b, k.t + d},
                    {k.r - d, ty - a},
                    {k.r - d, ty + a},
                    {lx + b, k.b - d},
                    {lx - b, k.b - d},
                    {k.l + d, ty + a},
                    {k.l + d, ty - a},
                    {lx - b, k.t + d}},
                   PathFillMode::Norm, true, x, y, out);
        // The facets run clockwise from the left side, each between an outer edge and the inner
        // edge facing it. The left, upper left and top ones are lightest, the lower right one
        // darkest, and those between take the weaker shades.
        emitFacet({{k.l, by + c}, {k.l, ty - c}, {k.l + d, ty - a}, {k.l + d, by + a}}, PathFillMode::Lighten,
                  x, y, out);
        emitFacet({{k.l, ty - c}, {lx - e, k.t}, {lx - b, k.t + d}, {k.l + d, ty - a}}, PathFillMode::Lighten,
                  x, y, out);
        emitFacet({{lx - e, k.t}, {rx + e, k.t}, {rx + b, k.t + d}, {lx - b, k.t + d}}, PathFillMode::Lighten,
                  x, y, out);
        emitFacet({{rx + e, k.t}, {k.r, ty - c}, {k.r - d, ty - a}, {rx + b, k.t + d}},
                  PathFillMode::LightenLess, x, y, out);
        emitFacet({{k.r, ty - c}, {k.r, by + c}, {k.r - d, by + a}, {k.r - d, ty - a}},
                  PathFillMode::DarkenLess, x, y, out);
        emitFacet({{k.r, by + c}, {rx + e, k.b}, {rx + b, k.b - d}, {k.r - d, by + a}}, PathFillMode::Darken,
                  x, y, out);
        emitFacet({{rx + e, k.b}, {lx - e, k.b}, {lx - b, k.b - d}, {rx + b, k.b - d}},
                  PathFillMode::DarkenLess, x, y, out);
        emitFacet({{lx - e, k.b}, {k.l, by + c}, {k.l + d, by + a}, {lx - b, k.b - d}},
                  PathFillMode::LightenLess, x, y, out);
    }
};

// Arrow heads pointing up, right and down on shafts that meet in the middle; the left side stays a
// plain straight edge.
class ArrowURDShape final : public DiagramOnlyShape<3> {
  public:
    ArrowURDShape(uint32_t id, const kes::DetailLevel* detail)
        : DiagramOnlyShape(id, detail, {50000, 50000, 50000}, 100000) {}

    void draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* /*text*/) override {
        const Box k = box();
        // p0 is the length of a head, p1 the distance from the box side to a head's base corner
        // and p2 the distance to the shaft. At 20000, 30000 and 40000 in a square of 200 they are
        // 40, 60 and 80: heads 80 wide on shafts 40 wide. The values are not bounded against each
        // other, so a head is wider than its shaft only while p1 is less than p2.
        const int32_t p0 = length(k.ss, 0);
        const int32_t p1 = length(k.ss, 1);
        const int32_t p2 = length(k.ss, 2);
        const int32_t cx = k.fromL(k.hw);
        // Starts at the shaft's upper left and runs clockwise; closing the figure draws the
        // straight left edge.
        emitFigure({{k.fromL(p2), k.fromT(p0)},
                    {k.fromL(p1), k.fromT(p0)},
                    {cx, k.t},
                    {k.fromR(p1), k.fromT(p0)},
                    {k.fromR(p2), k.fromT(p0)},
                    {k.fromR(p2), k.fromT(p2)},
                    {k.fromR(p0), k.fromT(p2)},
                    {k.fromR(p0), k.fromT(p1)},
                    {k.r, k.fromT(k.hh)},
                    {k.fromR(p0), k.fromB(p1)},
                    {k.fromR(p0), k.fromB(p2)},
                    {k.fromR(p2), k.fromB(p2)},
                    {k.fromR(p2), k.fromB(p0)},
                    {k.fromR(p1), k.fromB(p0)},
                    {cx, k.b},
                    {k.fromL(p1), k.fromB(p0)},
                    {k.fromL(p2), k.fromB(p0)}},
                   PathFillMode::Norm, true, x, y, out);
    }
};

// A box with one arrow leaving its top and one leaving its right side, drawn as a single outline.
class CalloutArrowURShape final : public DiagramOnlyShape<4> {
  public:
    CalloutArrowURShape(uint32_t id, const kes::DetailLevel* detail)
        : DiagramOnlyShape(id, detail, {50000, 50000, 50000, 50000}, 100000) {}

    void draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* /*text*/) override {
        const Box k = box();
        // q0 is the length of a head, q1 the inset of a shaft's sides, q2 the inset of the box and
        // q3 the inset of a head's base corners. At 10000, 40000, 20000 and 30000 in a square of
        // 200 they are 20, 80, 40 and 60: the box spans 40 to 160, the shafts 80 to 120 and the
        // heads 60 to 140.
        const int32_t q0 = length(k.ss, 0);
        const int32_t q1 = length(k.ss, 1);
        const int32_t q2 = length(k.ss, 2);
        const int32_t q3 = length(k.ss, 3);
        emitFigure({{k.fromL(q2), k.fromT(q2)},
                    {k.fromL(q2), k.fromB(q2)},
                    {k.fromR(q1), k.fromB(q2)},
                    {k.fromR(q2), k.fromB(q2)},
                    {k.fromR(q2), k.fromB(q1)},
                    {k.fromR(q0), k.fromB(q1)},
                    {k.fromR(q0), k.fromB(q3)},
                    {k.r, k.fromT(k.hh)},
                    {k.fromR(q0), k.fromT(q3)},
                    {k.fromR(q0), k.fromT(q1)},
                    {k.fromR(q2), k.fromT(q1)},
                    {k.fromR(q2), k.fromT(q2)},
                    {k.fromR(q1), k.fromT(q2)},
                    {k.fromR(q1), k.fromT(q0)},
                    {k.fromR(q3), k.fromT(q0)},
                    {k.fromL(k.hw), k.t},
                    {k.fromL(q3), k.fromT(q0)},
                    {k.fromL(q1), k.fromT(q0)},
                    {k.fromL(q1), k.fromT(q2)}},
                   PathFillMode::Norm, true, x, y, out);
    }
};

class DoorplateShape final : public DiagramOnlyShape<1> {
  public:
    DoorplateShape(uint32_t id, const kes::DetailLevel* detail)
        : DiagramOnlyShape(id, detail, {16667}, 50000) {}

    void draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* /*text*/) override {
        const Box k = box();
        // A shorter side of 300 at the default gives c = 50 and c2 = 25. At the maximum of 50000 c
        // is half the shorter side, and the two cuts on that side meet.
        const int32_t c = length(k.ss, 0);
        const int32_t c2 = c / 2;
        const int32_t steps = detailLevel().bezierSegments;
        kes::VPoly& path = pathBuffer();
        path.reset();
        // The control points pull the curve towards the inside of the box, which hollows the
        // corner out instead of rounding it off. The four corners must follow one another
        // clockwise, because the straight edges are just the joins from one curve's end to the
        // next one's start.
        path.addCubicBezier({k.l, k.t + c}, {k.l + c2, k.t + c}, {k.l + c, k.t + c2}, {k.l + c, k.t}, steps);
        path.addCubicBezier({k.r - c, k.t}, {k.r - c, k.t + c2}, {k.r - c2, k.t + c}, {k.r, k.t + c}, steps);
        path.addCubicBezier({k.r, k.b - c}, {k.r - c2, k.b - c}, {k.r - c, k.b - c2}, {k.r - c, k.b}, steps);
        path.addCubicBezier({k.l + c, k.b}, {k.l + c, k.b - c2}, {k.l + c2, k.b - c}, {k.l, k.b - c}, steps);
        path.endFigure(true);
        placePath(path, 0, path.pointCount(), x, y, 0, 0);
        emitPath(path, PathFillMode::Norm, true, out);
    }
};

// A crescent with its bulge on the right edge and its points at the two left corners of the box.
class MoonWaxingShape final : public DiagramOnlyShape<1> {
  public:
    MoonWaxingShape(uint32_t id, const kes::DetailLevel* detail)
        : DiagramOnlyShape(id, detail, {50000}, 87500) {}

    void draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* /*text*/) override {
        const Box k = box();
        // Taken from the width, not the shorter side, since it is the crescent's thickness at its
        // middle. A width of 100 at the default gives 50; the maximum of 87500 gives 87, which
        // leaves the inner ellipse a half-width of 13.
        const int32_t inset = length(k.w, 0);
        const int32_t segments = detailLevel().arcSegments;
        constexpr float kThreeHalfPi = 4.712389f;
        // Both ellipses are centred on the left edge; the crescent is the band between their right
        // halves, the outer one run from the bottom up, the inner one back down.
        const int32_t outerLeft = kes::subtractSaturated(k.l, k.w);
        const RECT outer{outerLeft, k.t, k.r, k.b};
        const RECT inner{kes::addSaturated(outerLeft, inset), k.t, kes::subtractSaturated(k.r, inset), k.b};
        kes::VPoly& path = pathBuffer();
        path.reset();
        // The arcs run in opposite directions so that the first ends at the top, where the second
        // begins. Both ellipses have the full height and therefore meet at the top and bottom,
        // which gives the crescent its sharp points.
        path.addArc(kes::VArc(outer, kes::kHalfPi, kThreeHalfPi, 0.0f, true, false, false), segments);
        path.addArc(kes::VArc(inner, kThreeHalfPi, kes::kHalfPi, 0.0f, false, false, false), segments);
        path.endFigure(true);
        placePath(path, 0, path.pointCount(), x, y, 0, 0);
        emitPath(path, PathFillMode::Norm, true, out);
    }
};

}  // namespace

std::span<const ShapeMaker> diagramOnlyShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {922, &makeShape<DiamondBevelShape>}, {923, &makeShape<OctagonBevelShape>},
        {924, &makeShape<ArrowURDShape>},     {925, &makeShape<CalloutArrowURShape>},
        {926, &makeShape<DoorplateShape>},    {927, &makeShape<MoonWaxingShape>},
    };
    // The table is static, so the returned span stays valid after the call.
    return kMakers;
}

}  // namespace smartarttovect
