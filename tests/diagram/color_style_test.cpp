/*
 * Applies RenderColorStyle to lists of bare nodes and checks the fill or line colour their own
 * styles then hold. Each test builds a LayoutColorStyle from a palette and a method number, passes
 * it by pointer to a short-lived RenderColorStyle and calls apply on raw node pointers. The
 * definition and the nodes therefore have to stay alive until apply returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "diagram/definition/layout_tree.h"
#include "diagram/render/render_color_style.h"
#include "foundation/error/exception.h"
#include "shapes/node/generic_node.h"
#include "support/stage_fixture.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"

using namespace smartarttovect;

namespace {

using figeng::testing::codeOf;

// Red sits in the lowest byte and blue in the third.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0xFF0000;

// The overrides stay empty because nothing here lays out or draws a node; only its own style is
// used.
class Node final : public GenericNode {
  public:
    Node() : GenericNode(0, nullptr) {}
    void prepare() override {}
    void layout(kes::KSVect*, kes::KSText*) override {}
    void draw(int32_t, int32_t, kes::KSVect*, kes::KSText*) override {}
    void finish(kes::KSVect*, kes::KSText*) override {}
};

// owned keeps the nodes alive, while list holds the same nodes in the same order as the raw
// pointers that apply takes.
struct Nodes {
    explicit Nodes(size_t n) {
        for (size_t i = 0; i < n; ++i) {
            owned.push_back(std::make_unique<Node>());
            list.push_back(owned.back().get());
        }
    }
    std::vector<uint32_t> fills() const {
        std::vector<uint32_t> colours;
        // The brush is dereferenced unchecked, so a fill style must have been applied first;
        // without one it is null.
        for (GenericNode* n : list) colours.push_back(n->ownStyle()->getBrush()->getColor());
        return colours;
    }
    std::vector<std::unique_ptr<Node>> owned;
    std::vector<GenericNode*> list;
};

std::unique_ptr<LayoutColorStyle> fillsOf(ColorMethod method, std::initializer_list<uint32_t> colours) {
    auto style = std::make_unique<LayoutColorStyle>(1);
    kes::Palette p;
    for (uint32_t c : colours) p.addColor(c, 0);
    style->setFillColors(static_cast<int32_t>(method), p);
    return style;
}

}  // namespace

// Repeat takes the node index modulo the number of colours: node 4 over two colours gets colour 0.
// Span spreads the nodes evenly from first colour to last, so node 1 of five over three colours
// falls halfway between red and blue. Cycle runs to the last colour and back, so three nodes meet
// only the two ends and the turning point.
TEST(ColorStyle, RepeatCycleAndSpan) {
    struct Case {
        ColorMethod method;
        std::initializer_list<uint32_t> colours;
        size_t nodes;
        std::vector<uint32_t> expected;
    };
    // The HSL midpoint of red (hue 0) and blue (hue 240) is green, the hue not wrapping round.
    const Case cases[] = {
        {ColorMethod::Repeat, {kRed, kBlue}, 5, {kRed, kBlue, kRed, kBlue, kRed}},
        {ColorMethod::Span, {kRed, kBlue, kRed}, 5, {kRed, kGreen, kBlue, kGreen, kRed}},
        {ColorMethod::Span, {kRed}, 3, {kRed, kRed, kRed}},
        {ColorMethod::Span, {kRed, kBlue}, 1, {kRed}},
        {ColorMethod::Cycle, {kRed, kGreen, kBlue}, 5, {kRed, kGreen, kBlue, kGreen, kRed}},
        {ColorMethod::Cycle, {kRed, kGreen, kBlue}, 3, {kRed, kBlue, kRed}},
        {ColorMethod::Cycle, {kGreen}, 2, {kGreen, kGreen}},
        {ColorMethod::Repeat, {}, 2, {0, 0}},
    };
    for (const Case& c : cases) {
        const auto definition = fillsOf(c.method, c.colours);
        Nodes nodes(c.nodes);
        RenderColorStyle(definition.get()).apply(nodes.list);
        EXPECT_EQ(nodes.fills(), c.expected) << int(c.method) << " over " << c.nodes;
    }
}

TEST(ColorStyle, SpanWeightsNeighboursByPosition) {
    // Positions 0, 333, 666, 1000: the two middle nodes lean a third and two thirds to blue.
    const auto definition = fillsOf(ColorMethod::Span, {kRed, kBlue});
    Nodes nodes(4);
    RenderColorStyle(definition.get()).apply(nodes.list);
    const std::vector<uint32_t> fills = nodes.fills();
    EXPECT_EQ(fills[0], kRed);
    EXPECT_EQ(fills[3], kBlue);
    const kes::HSLColor oneThird(fills[1], 0);
    const kes::HSLColor twoThirds(fills[2], 0);
    const kes::HSLColor blue(kBlue, 0);
    // Red has hue 0, so the blended hue is simply blue's hue times the node's share.
    EXPECT_NEAR(oneThird.hue(), blue.hue() * 0.333f, blue.hue() * 0.01f);
    EXPECT_NEAR(twoThirds.hue(), blue.hue() * 0.666f, blue.hue() * 0.01f);
}

TEST(ColorStyle, FlagsMixAndLinesColourThePen) {
    LayoutColorStyle definition(1);
    kes::Palette lines;
    // Both entries are red, so only the flag varies: halfway between 0 and 255 is 127.5, cut to
    // 127.
    lines.addColor(kRed, 0);
    lines.addColor(kRed, 255);
    definition.setLineColors(static_cast<int32_t>(ColorMethod::Span), lines);
    Nodes nodes(3);
    RenderColorStyle(&definition).apply(nodes.list);
    const kes::Pen& middle = *nodes.list[1]->ownStyle()->getPen();
    EXPECT_EQ(middle.paint().getColor(), kRed);
    EXPECT_EQ(middle.paint().colorFlag(), 127);
    EXPECT_EQ(nodes.list[1]->ownStyle()->getBrush(), nullptr);  // no fill list: fills untouched
}

TEST(ColorStyle, AnEmptySpanFailsBetweenEntriesAndUnknownMethodsDoNothing) {
    const auto empty = fillsOf(ColorMethod::Span, {});
    Nodes three(3);
    // Node 0 sits on an end and gets colour 0; node 1 lies between entries, finds nothing to blend
    // and raises the error.
    EXPECT_EQ(codeOf([&] { RenderColorStyle(empty.get()).apply(three.list); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(three.list[0]->ownStyle()->getBrush()->getColor(), 0u);  // coloured before the failure
    // Two nodes sit on the two ends, so nothing is blended and no error arises.
    Nodes two(2);
    RenderColorStyle(empty.get()).apply(two.list);
    EXPECT_EQ(two.fills(), (std::vector<uint32_t>{0, 0}));

    LayoutColorStyle unknown(1);
    kes::Palette p;
    p.addColor(kRed, 0);
    // An unknown method leaves the brush null, whereas an empty palette under a known method sets
    // a brush of colour 0.
    unknown.setFillColors(4, p);
    Nodes one(1);
    RenderColorStyle(&unknown).apply(one.list);
    EXPECT_EQ(one.list[0]->ownStyle()->getBrush(), nullptr);
}
