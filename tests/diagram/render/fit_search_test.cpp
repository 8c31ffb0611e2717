// The scale search as render nodes run it with their algorithms, alone and shared by children whose
// height follows their font size.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "diagram/definition/layout_tree.h"
#include "diagram/render/algorithm.h"
#include "diagram/render/render_node.h"

namespace smartarttovect {
namespace {

/// Reports the ratios it is given in turn, the last one for ever, and records the scale of each
/// layout.
class ScriptedAlgorithm final : public Algorithm {
  public:
    ScriptedAlgorithm(const LayoutAlgorithm& definition, RenderNode& node, std::vector<float> ratios,
                      bool* deleted = nullptr)
        : Algorithm(definition, node), ratios_(std::move(ratios)), deleted_(deleted) {}
    ~ScriptedAlgorithm() override {
        if (deleted_ != nullptr) *deleted_ = true;
    }

    void layout(float scale, bool /*recurse*/) override {
        setScale(scale);
        scales.push_back(scale);
    }
    float fitRatio(kes::KSVect*, kes::KSText*) override {
        const float r = ratios_.at(std::min(next_, ratios_.size() - 1));
        ++next_;
        return r;
    }

    std::vector<float> scales;

  private:
    std::vector<float> ratios_;
    size_t next_ = 0;
    bool* deleted_;
};

const LayoutAlgorithm kDefinition(6);

/// A loose node with a scripted algorithm, and what that algorithm records.
struct Scripted {
    std::unique_ptr<RenderNode> owned = std::make_unique<RenderNode>(nullptr, nullptr);
    RenderNode* node = owned.get();
    ScriptedAlgorithm* algorithm = nullptr;

    explicit Scripted(std::vector<float> ratios, bool* deleted = nullptr) {
        auto made = std::make_unique<ScriptedAlgorithm>(kDefinition, *node, std::move(ratios), deleted);
        algorithm = made.get();
        node->setAlgorithm(std::move(made));
    }
};

TEST(FitSearch, ANodeTriesScalesUntilItsContentFitsThenLaysOutItsChildren) {
    Scripted parent({0.5f, 2.0f, 1.0f});
    Scripted child({1.0f});
    RenderNode* childNode = child.node;
    parent.node->addChild(std::move(child.owned));
    parent.node->layout(nullptr, nullptr);
    EXPECT_EQ(parent.algorithm->scales, (std::vector<float>{1.0f, 0.5f, (0.99f + 0.5f * 1.01f) * 0.5f}));
    // The child searches from its own scale, which nobody lowered.
    EXPECT_EQ(child.algorithm->scales, (std::vector<float>{1.0f}));
    EXPECT_EQ(childNode->scale, 1.0f);
}

TEST(FitSearch, ANodeWithoutAlgorithmIsLaidOutOnce) {
    RenderNode node;
    Scripted child({0.5f, 1.0f});
    node.addChild(std::move(child.owned));
    node.layout(nullptr, nullptr);
    EXPECT_EQ(child.algorithm->scales.size(), 2u);
}

TEST(FitSearch, FontBoundChildrenShareTheScaleTheTightestOfThemFitsAt) {
    Scripted parent({1.0f});
    Scripted loose({1.2f});
    Scripted tight({0.8f, 1.0f});
    Scripted last({1.0f});
    std::vector<ScriptedAlgorithm*> kids{loose.algorithm, tight.algorithm, last.algorithm};
    std::vector<RenderNode*> nodes;
    for (Scripted* kid : {&loose, &tight, &last}) {
        kid->node->fontBoundHeight = true;
        nodes.push_back(kid->node);
        parent.node->addChild(std::move(kid->owned));
    }
    parent.node->layoutAt(1.0f, nullptr, nullptr);
    // First try at 1.0: the second child does not fit (0.8), so the third is not laid out; the
    // second try at 0.8 fits them all.
    EXPECT_EQ(kids[0]->scales, (std::vector<float>{1.0f, 0.8f}));
    EXPECT_EQ(kids[1]->scales, (std::vector<float>{1.0f, 0.8f}));
    EXPECT_EQ(kids[2]->scales, (std::vector<float>{0.8f}));
    for (RenderNode* node : nodes) EXPECT_EQ(node->scale, 0.8f);
    // The parent's own algorithm is laid out at its scale before each shared try.
    EXPECT_EQ(parent.algorithm->scales, (std::vector<float>{1.0f, 1.0f, 1.0f}));
}

TEST(FitSearch, FinishDeletesTheAlgorithm) {
    bool deleted = false;
    Scripted node({1.0f}, &deleted);
    node.node->finish(nullptr, nullptr);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(node.node->algorithm(), nullptr);
}

}  // namespace
}  // namespace smartarttovect
