/*
 * Hands a style's fill and line colours out along a run of nodes. For each list that is set,
 * spread chooses by the list's method how a node's place in the run maps to a colour, and a setter
 * passed as a function pointer writes it to the node's brush or pen. The cycling method only
 * builds a longer palette and spans that. An unknown method leaves the nodes unchanged.
 */
#include "diagram/render/render_color_style.h"

#include "diagram/definition/layout_tree.h"
#include "foundation/math/numeric.h"
#include "shapes/node/generic_node.h"
#include "vector/style/color.h"
#include "vector/style/pen.h"

namespace smartarttovect {

namespace {

using Setter = void (*)(GenericNode&, uint32_t, uint8_t);

/// Colour and flag of entry index, or 0 and 0 for an index outside the list.
struct Entry {
    uint32_t color = 0;
    uint8_t flag = 0;
};

Entry entryAt(const kes::Palette& list, int32_t index) {
    if (index < 0 || index >= list.count()) return {};
    return {list.colorAt(index), list.flagAt(index)};
}

void repeat(const kes::Palette& list, std::span<GenericNode* const> nodes, Setter set) {
    const auto k = static_cast<size_t>(list.count());
    for (size_t i = 0; i < nodes.size(); ++i) {
        // The test for an empty list also keeps i % k from dividing by zero; the nodes then get
        // colour 0 and flag 0.
        const Entry e = k == 0 ? Entry{} : entryAt(list, static_cast<int32_t>(i % k));
        set(*nodes[i], e.color, e.flag);
    }
}

void span(const kes::Palette& list, std::span<GenericNode* const> nodes, Setter set) {
    const int32_t k = list.count();
    if (k == 1) {
        repeat(list, nodes, set);
        return;
    }
    const auto n = static_cast<int64_t>(nodes.size());
    for (int64_t i = 0; i < n; ++i) {
        // The place in the list in thousandths of an entry: 3 colours over 4 nodes give 0, 666,
        // 1333 and 2000. A lone node takes the first entry, which also avoids dividing by n - 1 =
        // 0.
        const int32_t pos = n <= 1 ? 0 : kes::saturateToInt32((int64_t{k} - 1) * i * 1000 / (n - 1));
        const int32_t idx = pos / 1000;
        const int32_t frac = pos - idx * 1000;
        Entry e;
        // An exact hit keeps the stored colour unmixed. The last node ends here too, where idx + 1
        // would lie past the list.
        if (frac == 0) {
            e = entryAt(list, idx);
        } else {
            // Mixed per component in HSL; the hue does not wrap round.
            const kes::HSLColor& a = *list.getEntryObject(idx);
            const kes::HSLColor& b = *list.getEntryObject(idx + 1);
            // frac weighs the later entry: at 666, components 0 and 90 mix to 59.94.
            const auto mix = [frac](float low, float high) {
                return (static_cast<float>(frac) * high + static_cast<float>(1000 - frac) * low) / 1000.0f;
            };
            const kes::HSLColor mixed(mix(a.hue(), b.hue()), mix(a.saturation(), b.saturation()),
                                      mix(a.lightness(), b.lightness()), 0);
            e.color = mixed.getRGB();
            // Flags are mixed with the same weights in whole numbers: 0 and 255 at 666 give 169830
            // / 1000, cut to 169.
            const uint32_t weighted =
                static_cast<uint32_t>(entryAt(list, idx).flag) * static_cast<uint32_t>(1000 - frac) +
                static_cast<uint32_t>(entryAt(list, idx + 1).flag) * static_cast<uint32_t>(frac);
            e.flag = static_cast<uint8_t>(weighted / 1000);
        }
        set(*nodes[static_cast<size_t>(i)], e.color, e.flag);
    }
}

void cycle(const kes::Palette& list, std::span<GenericNode* const> nodes, Setter set) {
    kes::Palette there(list);
    // Starts at the last entry but one, so the turning point is not doubled: A, B, C becomes A, B,
    // C, B, A.
    for (int32_t j = list.count() - 2; j >= 0; --j) there.addColor(list.colorAt(j), list.flagAt(j));
    span(there, nodes, set);
}

void spread(const LayoutColorStyle::ColorList& list, std::span<GenericNode* const> nodes, Setter set) {
    switch (static_cast<ColorMethod>(list.method)) {
        case ColorMethod::Cycle:
            cycle(list.colors, nodes, set);
            break;
        case ColorMethod::Repeat:
            repeat(list.colors, nodes, set);
            break;
        case ColorMethod::Span:
            span(list.colors, nodes, set);
            break;
    }
}

}  // namespace

void RenderColorStyle::setFillColor(GenericNode& node, uint32_t color, uint8_t flag) {
    node.ownStyle()->editBrush().setSolid(color, flag);
}

void RenderColorStyle::setLineColor(GenericNode& node, uint32_t color, uint8_t flag) {
    node.ownStyle()->editPen().editColorBrush().setSolid(color, flag);
}

void RenderColorStyle::apply(std::span<GenericNode* const> nodes) const {
    if (nodes.empty() || definition_ == nullptr) return;
    if (definition_->fill.set) spread(definition_->fill, nodes, &setFillColor);
    if (definition_->line.set) spread(definition_->line, nodes, &setLineColor);
}

}  // namespace smartarttovect
