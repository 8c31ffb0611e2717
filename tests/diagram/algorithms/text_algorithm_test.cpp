// The text algorithm: font sizes for a scale, bullets and indents by depth, the fit answer, the
// block's place, rotation modes, the node fitted to its text, and frames released exactly once.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "algorithm_fixture.h"
#include "diagram/algorithms/text_algorithm.h"
#include "diagram/data/data_model.h"
#include "diagram/definition/layout_tree.h"
#include "shapes/base/smart_art_shape.h"
#include "support/recorders/text_recorder.h"

namespace smartarttovect::testing {
namespace {

using figeng::testing::TextRecorder;

/// Data points at chosen depths, each with a text that begins after its begin item.
class Points {
  public:
    /// A point depth links below a top point; its text id is 100 times its number plus one.
    DataObject& add(int32_t depth) {
        DataObject* up = nullptr;
        for (int32_t d = 0; d <= depth; ++d) {
            auto& point = points_.emplace_back(
                std::make_unique<ParentTransition>(static_cast<uint32_t>(points_.size())));
            if (up != nullptr) up->addChild(*point);
            up = point.get();
        }
        const auto number = static_cast<uint32_t>(++texts_);
        up->setBeginItemId(number * 100);
        up->setEndItemId(number * 100 + 5);
        return *up;
    }

  private:
    std::vector<std::unique_ptr<DataObject>> points_;
    int32_t texts_ = 0;
};

/// A node 1000 x 1000 presenting points, and text whose frames measure width x height, both scaled
/// by the node's font size over 1300.
class TextTree {
  public:
    explicit TextTree(std::initializer_list<int32_t> depths, int32_t width = 500, int32_t height = 300)
        : tree(1000, 1000) {
        tree.root.ownStyle()->initDefaults();
        for (int32_t depth : depths) tree.node.presentedNodes.push_back(&points.add(depth));
        setFrameSize(width, height);
    }

    void setFrameSize(int32_t width, int32_t height) {
        text.frameMetric = [this, width, height](const kes::VRect&) {
            const int32_t size = tree.node.dimension(ConstraintType::PrimaryFontSize).get();
            return TextRecorder::Extent{width * size / 1300, height * size / 1300, 1};
        };
    }

    AlgorithmTree tree;
    Points points;
    TextRecorder text;
};

float fitAt(TextAlgorithm& algorithm, TextRecorder& text, float scale) {
    algorithm.layout(scale, true);
    return algorithm.fitRatio(nullptr, &text);
}

TEST(TextAlgorithm, TheFontSizeFollowsTheScaleBetweenItsMinimumAndItsBase) {
    struct Case {
        float scale;
        float ruleValue, ruleMax;
        int32_t minSize, size;
    };
    const Case cases[] = {
        {0.5f, -1.0f, 0.0f, 100, 650},
        {0.05f, -1.0f, 0.0f, 100, 100},
        {2.0f, -1.0f, 0.0f, 100, 1300},
        // A rule of 10 points, or its maximum of 20 when its value is 0.
        {0.05f, 10.0f, 0.0f, 200, 200},
        {0.05f, 0.0f, 20.0f, 400, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << c.scale << " rule " << c.ruleValue);
        TextTree t({1});
        LayoutRule rule;
        rule.type = kPrimaryFontSize;
        if (c.ruleValue >= 0.0f) {
            rule.setValue(c.ruleValue);
            rule.setMax(c.ruleMax);
            t.tree.node.rules.push_back(&rule);
        }
        TextAlgorithm algorithm(definitionOf(AlgorithmType::Text), t.tree.node);
        algorithm.layout(c.scale, true);
        EXPECT_EQ(algorithm.baseSize(), 1300);
        EXPECT_EQ(algorithm.minSize(), c.minSize);
        EXPECT_EQ(algorithm.size(), c.size);
        EXPECT_EQ(t.tree.node.dimension(ConstraintType::PrimaryFontSize).get(), c.size);
    }
}

TEST(TextAlgorithm, BulletsAndIndentsFollowTheDepthOfEachPoint) {
    struct Case {
        std::initializer_list<int32_t> depths;
        const char* bulletLevel;
        int32_t minDepth;
        std::vector<uint32_t> flags;
        // Box widths of 1000 less the indents, one font size (1300) per step.
        std::vector<int32_t> boxWidths;
    };
    const Case cases[] = {
        {{2, 3, 3}, nullptr, 2, {0x8800, 0x800, 0x800}, {1000, 1000, 1000}},
        {{2, 3, 4}, "1", 2, {0x800, 0x800, 0x800}, {1000, 1300, 2600}},
        {{3, 2}, "0", 2, {0x800, 0x8800}, {1000, 1000}},
        // Levels count from the node's first: a single text deep in the data has no mark, and a
        // node whose points begin a level lower marks their second level.
        {{4}, nullptr, 4, {0x8800}, {1000}},
        {{3, 4, 4}, nullptr, 3, {0x8800, 0x800, 0x800}, {1000, 1000, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bullet level " << (c.bulletLevel ? c.bulletLevel : "none"));
        TextTree t(c.depths);
        const LayoutAlgorithm definition =
            c.bulletLevel != nullptr
                ? definitionOf(AlgorithmType::Text, {{AlgorithmParam::BulletLevel, c.bulletLevel}})
                : definitionOf(AlgorithmType::Text);
        TextAlgorithm algorithm(definition, t.tree.node);
        EXPECT_EQ(algorithm.minDepth(), c.minDepth);
        fitAt(algorithm, t.text, 1.0f);
        std::vector<uint32_t> flags;
        std::vector<int32_t> widths;
        for (const auto& request : t.text.frameRequests) {
            flags.push_back(request.flags);
            widths.push_back(request.boxWidth);
        }
        EXPECT_EQ(flags, c.flags);
        // An indent that reaches the right edge moves the right edge one indent further on.
        EXPECT_EQ(widths, c.boxWidths);
        algorithm.finish(nullptr, &t.text);
    }
}

TEST(TextAlgorithm, AnswersHowWellTheTextFitsSquared) {
    struct Case {
        int32_t width, height;
        float scale;
        float result;
    };
    const Case cases[] = {
        // 1.1 and 1.7 times as high as the text area.
        {1000, 1100, 1.0f, (1000.0f / 1100.0f) * (1000.0f / 1100.0f)},
        {1000, 1700, 1.0f, 0.5f},
        // Room to spare: at full size it may not grow; at half size the text is 500 x 500, half of
        // the area each way.
        {500, 500, 1.0f, 1.0f},
        {1000, 1000, 0.5f, 4.0f},
        // Nearly fitting.
        {1000, 1020, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " at " << c.scale);
        TextTree t({1}, c.width, c.height);
        TextAlgorithm algorithm(definitionOf(AlgorithmType::Text), t.tree.node);
        EXPECT_EQ(fitAt(algorithm, t.text, c.scale), c.result);
        algorithm.finish(nullptr, &t.text);
    }
}

TEST(TextAlgorithm, PlacesTheBlockAtTheTopThenCentresItVertically) {
    struct Case {
        std::initializer_list<int32_t> depths;
        const char* align;
        EdgeRect bounds;
    };
    const Case cases[] = {
        {{1}, nullptr, {0, 350, 500, 650}},
        {{1}, "r", {500, 350, 1000, 650}},
        // Two items always go left: 600 high, so 200 from the top.
        {{1, 1}, "r", {0, 200, 500, 800}},
    };
    for (const Case& c : cases) {
        TextTree t(c.depths);
        const LayoutAlgorithm definition =
            c.align ? definitionOf(AlgorithmType::Text, {{AlgorithmParam::SingleItemAlign, c.align}})
                    : definitionOf(AlgorithmType::Text);
        TextAlgorithm algorithm(definition, t.tree.node);
        fitAt(algorithm, t.text, 1.0f);
        EXPECT_EQ(algorithm.bounds(), c.bounds);
        algorithm.finish(nullptr, &t.text);
    }
}

TEST(TextAlgorithm, TheTextAreaIsTheShapesTextRectangleLessTheMargins) {
    TextTree t({1});
    ASSERT_NE(t.tree.node.createShape(777), nullptr);
    t.tree.node.dimension(ConstraintType::LeftMargin).set(100);
    t.tree.node.dimension(ConstraintType::TopMargin).set(50);
    t.tree.node.dimension(ConstraintType::RightMargin).set(100);
    t.tree.node.dimension(ConstraintType::BottomMargin).set(950);
    TextAlgorithm algorithm(definitionOf(AlgorithmType::Text), t.tree.node);
    t.tree.node.shape()->layout(nullptr, nullptr);
    fitAt(algorithm, t.text, 1.0f);
    // The bottom would lie above the top, so it is the top plus one.
    EXPECT_EQ(algorithm.textArea(), (EdgeRect{100, 50, 900, 51}));
    algorithm.finish(nullptr, &t.text);
}

TEST(TextAlgorithm, CentringABlockTallerThanAFarOffTextAreaSaturates) {
    // A margin value out of range converts to the lowest twips value, which puts the text area's
    // top at the lower limit; the block, taller than the area, would be centred above it.
    TextTree t({1}, 500, 5000);
    ASSERT_NE(t.tree.node.createShape(777), nullptr);
    t.tree.node.dimension(ConstraintType::TopMargin).set(INT32_MIN);
    t.tree.node.dimension(ConstraintType::BottomMargin).set(INT32_MAX);
    TextAlgorithm algorithm(definitionOf(AlgorithmType::Text), t.tree.node);
    t.tree.node.shape()->layout(nullptr, nullptr);
    fitAt(algorithm, t.text, 1.0f);
    ASSERT_EQ(algorithm.textArea()[1], INT32_MIN);
    ASSERT_EQ(algorithm.textArea()[3], 1000 - INT32_MAX);
    EXPECT_EQ(algorithm.bounds()[1], INT32_MIN);
    EXPECT_EQ(algorithm.bounds()[3], INT32_MIN + 5000);
    algorithm.finish(nullptr, &t.text);
}

TEST(TextAlgorithm, TurnsTheTextByTheShapeAndItsRotationMode) {
    // A shape turned along a cycle's path (along, in tenths) counts backwards from 0; the modes
    // read the same angle between 0 and 3599: -1800 is a half turn, -900 three quarters.
    struct Case {
        float degrees;
        int32_t along;
        const char* mode;
        int32_t rotation;
    };
    const Case cases[] = {
        {150.0f, 0, nullptr, 1500},  {150.0f, 0, "grav", 3300},  {150.0f, 0, "upr", 600},
        {120.0f, 0, "upr", 1200},    {80.0f, 0, "grav", 800},    {330.0f, 0, "upr", 600},
        {250.0f, 0, "upr", 700},     {12.34f, 0, nullptr, 123},  {-12.35f, 0, nullptr, -124},
        {0.0f, -1800, "grav", 0},    {0.0f, -1800, "upr", 900},  {0.0f, -2700, "grav", 2700},
        {0.0f, -900, "upr", 900},    {0.0f, -900, "grav", 2700}, {0.0f, -450, "upr", 450},
        {0.0f, -2700, nullptr, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.degrees << " " << c.along << " " << (c.mode ? c.mode : "none"));
        AlgorithmTree tree(100, 100);
        LayoutShape shape(777);
        shape.rotation = c.degrees;
        tree.node.setLayoutShape(&shape);
        if (c.along != 0) {
            ASSERT_NE(tree.node.createShape(777), nullptr);
            tree.node.shape()->setRotation(c.along);
        }
        const LayoutAlgorithm definition =
            c.mode ? definitionOf(AlgorithmType::Text, {{AlgorithmParam::TextRotation, c.mode}})
                   : definitionOf(AlgorithmType::Text);
        EXPECT_EQ(TextAlgorithm(definition, tree.node).textRotation(), c.rotation);
    }
}

TEST(TextAlgorithm, ANodeWhoseHeightFollowsItsFontIsFittedToItsText) {
    TextTree t({1}, 500, 300);
    t.tree.node.fontBoundHeight = true;
    TextAlgorithm algorithm(definitionOf(AlgorithmType::Text), t.tree.node);
    EXPECT_EQ(fitAt(algorithm, t.text, 1.0f), 1.0f);
    EXPECT_EQ(rectOf(t.tree.node), (std::array<int32_t, 4>{0, 0, 1000, 300}));
    EXPECT_EQ(algorithm.bounds(), (EdgeRect{0, 0, 500, 300}));
    algorithm.finish(nullptr, &t.text);
}

TEST(TextAlgorithm, FittingTheNodesHeightTakesItsTextMarginsIntoAccount) {
    // 300 of text between margins of 100: the first round makes the node 300 high and finds the
    // block 200 too low, the second makes it 500 high.
    TextTree t({1}, 500, 300);
    ASSERT_NE(t.tree.node.createShape(777), nullptr);
    t.tree.node.dimension(ConstraintType::TopMargin).set(100);
    t.tree.node.dimension(ConstraintType::BottomMargin).set(100);
    t.tree.node.fontBoundHeight = true;
    TextAlgorithm algorithm(definitionOf(AlgorithmType::Text), t.tree.node);
    t.tree.node.shape()->layout(nullptr, nullptr);
    EXPECT_EQ(fitAt(algorithm, t.text, 1.0f), 1.0f);
    EXPECT_EQ(t.tree.node.height(), 500);
    EXPECT_EQ(algorithm.textArea(), (EdgeRect{0, 100, 1000, 400}));
    EXPECT_EQ(algorithm.bounds(), (EdgeRect{0, 100, 500, 400}));
    algorithm.finish(nullptr, &t.text);
}

TEST(TextAlgorithm, DrawsEachFrameAtTheBlockAndLaysOutAgainForALoweredFont) {
    TextTree t({1, 1});
    TextAlgorithm algorithm(definitionOf(AlgorithmType::Text), t.tree.node);
    fitAt(algorithm, t.text, 1.0f);
    ASSERT_EQ(t.text.frameRequests.size(), 2u);
    algorithm.draw(10, 20, nullptr, &t.text);
    ASSERT_EQ(t.text.displayedBoxes.size(), 2u);
    // The block lies at 0, 200; the second item 300 below the first.
    EXPECT_EQ(t.text.displayedBoxes[1].origin().x, 10);
    EXPECT_EQ(t.text.displayedBoxes[1].origin().y, 520);
    // A constraint lowers the font after the fit: the next draw lays the text out first.
    t.tree.node.dimension(ConstraintType::PrimaryFontSize).set(650);
    algorithm.draw(0, 0, nullptr, &t.text);
    EXPECT_EQ(t.text.frameRequests.size(), 4u);
    EXPECT_EQ(algorithm.lastSize(), 650);
    EXPECT_EQ(t.text.liveFrames(), 2);
    EXPECT_EQ(t.text.displayedBoxes[3].origin().y, 350 + 150);
    algorithm.finish(nullptr, &t.text);
    EXPECT_EQ(t.text.liveFrames(), 0);
}

TEST(TextAlgorithm, ANodeWithoutPointsHasNoItemsAndDrawsNothing) {
    for (int32_t size : {1000, 0}) {
        AlgorithmTree tree(size, size);
        tree.root.ownStyle()->initDefaults();
        TextRecorder text;
        TextAlgorithm algorithm(definitionOf(AlgorithmType::Text), tree.node);
        EXPECT_TRUE(algorithm.items().empty());
        EXPECT_EQ(algorithm.minDepth(), 0);
        // Bounds without extent count as infinitely small, also over an area without extent.
        EXPECT_EQ(fitAt(algorithm, text, 1.0f), 1.0f);
        algorithm.draw(0, 0, nullptr, &text);
        EXPECT_TRUE(text.frameRequests.empty());
        EXPECT_TRUE(text.displayedBoxes.empty());
    }
}

/// Text output that fails while laying out one text.
class FailingText final : public TextRecorder {
  public:
    explicit FailingText(uint32_t failingId) : failingId_(failingId) {}
    kes::TextFrameRecord* createFrame(uint32_t textId, uint32_t flags, float sx, float sy, uint32_t ux,
                                      uint32_t uy, float lineScale, const kes::VRect* box, kes::VRect* result,
                                      const kes::CharStyle* style) override {
        if (textId == failingId_) kes::throwError(kes::ERROR_INVALID_STATE);
        return TextRecorder::createFrame(textId, flags, sx, sy, ux, uy, lineScale, box, result, style);
    }

  private:
    uint32_t failingId_;
};

TEST(TextAlgorithm, EveryFrameIsDestroyedExactlyOnceOnEveryPath) {
    {
        SCOPED_TRACE("finished");
        TextTree t({1, 1, 1});
        {
            TextAlgorithm algorithm(definitionOf(AlgorithmType::Text), t.tree.node);
            fitAt(algorithm, t.text, 1.0f);
            fitAt(algorithm, t.text, 0.5f);
            EXPECT_EQ(t.text.liveFrames(), 3);
            algorithm.finish(nullptr, &t.text);
            EXPECT_EQ(t.text.liveFrames(), 0);
        }
        EXPECT_EQ(t.text.liveFrames(), 0);
    }
    {
        SCOPED_TRACE("never finished");
        TextTree t({1, 1});
        {
            TextAlgorithm algorithm(definitionOf(AlgorithmType::Text), t.tree.node);
            fitAt(algorithm, t.text, 1.0f);
            EXPECT_EQ(t.text.liveFrames(), 2);
        }
        EXPECT_EQ(t.text.liveFrames(), 0);
    }
    {
        SCOPED_TRACE("the layout fails half way");
        AlgorithmTree tree(1000, 1000);
        tree.root.ownStyle()->initDefaults();
        Points points;
        for (int i = 0; i < 3; ++i) tree.node.presentedNodes.push_back(&points.add(1));
        // The second point's text begins after item 200.
        FailingText text(201);
        {
            TextAlgorithm algorithm(definitionOf(AlgorithmType::Text), tree.node);
            algorithm.layout(1.0f, true);
            expectCode(kes::ERROR_INVALID_STATE, [&] { algorithm.fitRatio(nullptr, &text); });
            EXPECT_EQ(text.liveFrames(), 1);
        }
        EXPECT_EQ(text.liveFrames(), 0);
    }
}

}  // namespace
}  // namespace smartarttovect::testing
