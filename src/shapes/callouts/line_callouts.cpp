// The line callouts: a box for the text and a leader of one, two or three segments, plain, with an
// accent bar, with a border, or with both. Adjust values come in pairs (y, x), each a fraction of
// the height or width, unbounded, so that the leader can point away from the box.

#include <array>

#include "shapes/base/preset_shape.h"
#include "shapes/shape_families.h"

namespace smartarttovect {

namespace {

enum class CalloutStyle { Plain, Accent, Border, AccentBorder };

constexpr bool hasAccent(CalloutStyle s) {
    return s == CalloutStyle::Accent || s == CalloutStyle::AccentBorder;
}
constexpr bool hasBorder(CalloutStyle s) {
    return s == CalloutStyle::Border || s == CalloutStyle::AccentBorder;
}

template <int Segments>
constexpr std::array<float, 2 * (Segments + 1)> kCalloutDefaults = [] {
    if constexpr (Segments == 1) return std::array<float, 4>{18750, -8333, 112500, -38333};
    if constexpr (Segments == 2) return std::array<float, 6>{18750, -8333, 18750, -16667, 112500, -46667};
    if constexpr (Segments == 3)
        return std::array<float, 8>{18750, -8333, 18750, -16667, 100000, -16667, 112963, -8333};
}();

/// Paths: the box, its outline (border styles), the accent bar (accent styles) and the leader.
template <CalloutStyle Style>
constexpr auto kCalloutPaths = [] {
    std::array<PathSpec, 4> paths{};
    paths[0] = {PathFillMode::Norm, false};
    paths[1] = {PathFillMode::None, hasBorder(Style)};
    paths[2] = {PathFillMode::None, hasAccent(Style)};
    paths[3] = {PathFillMode::None, true};
    return paths;
}();

template <int Segments, CalloutStyle Style>
class LineCallout : public PresetShape {
  protected:
    LineCallout(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kCalloutDefaults<Segments>, kCalloutPaths<Style>) {}

  private:
    void computeGuides(const LayoutFrame& f) override {
        for (int k = 0; k <= Segments; ++k) {
            ys_[static_cast<size_t>(k)] = f.h * adj(2 * k) / 100000.0f;
            xs_[static_cast<size_t>(k)] = f.w * adj(2 * k + 1) / 100000.0f;
        }
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        switch (index) {
            case 0:
            case 1:
                p.moveTo(f.l, f.t);
                p.lnTo(f.r, f.t);
                p.lnTo(f.r, f.b);
                p.lnTo(f.l, f.b);
                p.close();
                break;
            case 2:
                p.moveTo(xs_[0], f.t);
                p.lnTo(xs_[0], f.b);
                break;
            default:
                p.moveTo(xs_[0], ys_[0]);
                for (size_t k = 1; k <= Segments; ++k) p.lnTo(xs_[k], ys_[k]);
                break;
        }
    }

    /// y1, x1, y2, x2, ... as the guides are listed, kept as two rows.
    std::array<float, Segments + 1> ys_{};
    std::array<float, Segments + 1> xs_{};
};

#define FIGENG_LINE_CALLOUT(Name, Segments, Style)                                     \
    class Name final : public LineCallout<Segments, CalloutStyle::Style> {             \
      public:                                                                          \
        Name(uint32_t id, const kes::DetailLevel* detail) : LineCallout(id, detail) {} \
    };

FIGENG_LINE_CALLOUT(Callout1Shape, 1, Plain)
FIGENG_LINE_CALLOUT(AccentCallout1Shape, 1, Accent)
FIGENG_LINE_CALLOUT(BorderCallout1Shape, 1, Border)
FIGENG_LINE_CALLOUT(AccentBorderCallout1Shape, 1, AccentBorder)
FIGENG_LINE_CALLOUT(Callout2Shape, 2, Plain)
FIGENG_LINE_CALLOUT(AccentCallout2Shape, 2, Accent)
FIGENG_LINE_CALLOUT(BorderCallout2Shape, 2, Border)
FIGENG_LINE_CALLOUT(AccentBorderCallout2Shape, 2, AccentBorder)
FIGENG_LINE_CALLOUT(Callout3Shape, 3, Plain)
FIGENG_LINE_CALLOUT(AccentCallout3Shape, 3, Accent)
FIGENG_LINE_CALLOUT(BorderCallout3Shape, 3, Border)
FIGENG_LINE_CALLOUT(AccentBorderCallout3Shape, 3, AccentBorder)

#undef FIGENG_LINE_CALLOUT

}  // namespace

std::span<const ShapeMaker> lineCalloutShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {887, &makeShape<Callout1Shape>},       {888, &makeShape<AccentCallout1Shape>},
        {889, &makeShape<BorderCallout1Shape>}, {890, &makeShape<AccentBorderCallout1Shape>},
        {891, &makeShape<Callout2Shape>},       {892, &makeShape<AccentCallout2Shape>},
        {893, &makeShape<BorderCallout2Shape>}, {894, &makeShape<AccentBorderCallout2Shape>},
        {895, &makeShape<Callout3Shape>},       {896, &makeShape<AccentCallout3Shape>},
        {897, &makeShape<BorderCallout3Shape>}, {898, &makeShape<AccentBorderCallout3Shape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
