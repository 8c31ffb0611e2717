/*
 * Feeds points into a DataDiagram in stream fashion, calls resolve to hang them into one tree, and
 * checks that tree and the node sets selected from it. The Model helper writes a point as a
 * beginPoint and endPoint pair. A node names its parent and transitions by id only, so it may
 * arrive before them, and the links between points exist only after resolve. The later tests share
 * one small resolved tree through a fixture and walk it by axis, type, start, step and count.
 * Refusals are checked by the error code they raise.
 */
#include <gtest/gtest.h>

#include <vector>

#include "diagram/data/data_model.h"
#include "diagram/data/node_set.h"
#include "foundation/error/exception.h"
#include "support/stage_fixture.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"

using namespace smartarttovect;

namespace {

using figeng::testing::codeOf;

constexpr int32_t kFrame[4] = {0, 0, 1000, 1000};

// The four zeros are, in order, the parent id, the order key and the ids of the parent and sibling
// transitions, as the record in node() shows.
kes::DataPointRecord kindOnly(kes::DataPointKind kind) { return {static_cast<uint32_t>(kind), 0, 0, 0, 0}; }

/// Writes points the way the stream brackets them, with made-up item ids.
struct Model {
    DataDiagram diagram{1, kFrame, nullptr};
    uint32_t item = 100;

    // Each point uses up four item ids: the first begins at 100, leaves 101 and 102 for its text
    // and ends at 103, so the next one begins at 104.
    void point(uint32_t id, const kes::DataPointRecord& record, const kes::Style* style = nullptr) {
        diagram.beginPoint(id, record, item++);
        item += 2;  // two items of text
        diagram.endPoint(style, item++);
    }
    void root(uint32_t id) { point(id, kindOnly(kes::DataPointKind::DocumentRoot)); }
    // These points hold no link of their own to a node; the node's record names them by id, and
    // resolve joins them.
    void transitions(uint32_t parentTransition, uint32_t siblingTransition) {
        point(parentTransition, kindOnly(kes::DataPointKind::ParentTransition));
        point(siblingTransition, kindOnly(kes::DataPointKind::SiblingTransition));
    }
    /// A node with its two transitions, ids id + 1000 and id + 2000.
    void node(uint32_t id, uint32_t parent, uint32_t orderKey) {
        // Node 10 gets transitions 1010 and 2010. Node ids have to stay below 1000, or the ids of
        // nodes and transitions would overlap.
        point(id, {static_cast<uint32_t>(kes::DataPointKind::Node), parent, orderKey, id + 1000, id + 2000});
        transitions(id + 1000, id + 2000);
    }
    std::vector<uint32_t> childIds(const DataObject& p) const {
        std::vector<uint32_t> ids;
        for (int32_t i = 0; i < p.childCount(); ++i) ids.push_back(p.childObject(i)->modelId());
        return ids;
    }
};

// The cast is unchecked. It holds because the sets built here contain only data points and the
// diagram itself, which are all DataObjects.
std::vector<uint32_t> idsOf(const SmartArtNodeSet& set) {
    std::vector<uint32_t> ids;
    for (int32_t i = 0; i < set.size(); ++i) ids.push_back(static_cast<DataObject*>(set.at(i))->modelId());
    return ids;
}

}  // namespace

TEST(DataModel, ResolveLinksTransitionNodeTransitionInOrderKeyOrder) {
    Model m;
    m.node(12, 0, 5);  // arrives before the root, and before its own parent's siblings
    m.root(0);
    m.node(10, 0, 7);
    m.node(11, 0, 5);  // same key as 12: stream order stays
    m.node(13, 0, 1);  // smaller key, later: first
    m.node(20, 11, 0);
    m.diagram.resolve();

    DataNode& root = *m.diagram.root();
    EXPECT_EQ(root.type(), 4);
    EXPECT_EQ(root.depth(), 1);
    EXPECT_FALSE(root.hasText());
    EXPECT_EQ(m.childIds(root),
              (std::vector<uint32_t>{1013, 13, 2013, 1012, 12, 2012, 1011, 11, 2011, 1010, 10, 2010}));
    // Each node takes three places: parent transition, node, sibling transition. The keys 1, 5, 5,
    // 7 give the order 13, 12, 11, 10, so node 11 is the third and sits at 2 * 3 + 1 = 7. Four
    // nodes make 12 children, hence index 12 below is the first one past the end.
    const DataObject& eleven = *root.childObject(7);
    EXPECT_EQ(eleven.type(), 5);
    EXPECT_EQ(eleven.depth(), 2);
    EXPECT_TRUE(eleven.hasText());
    EXPECT_EQ(m.childIds(eleven), (std::vector<uint32_t>{1020, 20, 2020}));
    EXPECT_EQ(root.indexOfChild(&eleven), 7);
    EXPECT_EQ(eleven.indexOfChild(&root), -1);
    EXPECT_EQ(codeOf([&] { root.child(12); }), kes::ERROR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(codeOf([&] { root.at(-1); }), kes::ERROR_INDEX_OUT_OF_RANGE);
}

// Only one point can be open at a time, openPresentation needs the open point to be a
// presentation, and endPoint needs an open point. A second document root is turned down as well,
// even though the first one is already closed.
TEST(DataModel, RefusalsOfTheStream) {
    Model m;
    m.diagram.beginPoint(1, kindOnly(kes::DataPointKind::Node), 0);
    EXPECT_EQ(codeOf([&] { m.diagram.beginPoint(2, kindOnly(kes::DataPointKind::Node), 0); }),
              kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { m.diagram.openPresentation(); }), kes::ERROR_INVALID_STATE);
    m.diagram.endPoint(nullptr, 1);
    EXPECT_EQ(codeOf([&] { m.diagram.endPoint(nullptr, 2); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { m.diagram.beginPoint(3, {6, 0, 0, 0, 0}, 0); }), kes::ERROR_INVALID_STATE);
    // The unknown kind 6 was refused before a point was opened, so the diagram can still take the
    // root that follows.
    EXPECT_EQ(m.diagram.openPoint(), nullptr);
    m.root(4);
    EXPECT_EQ(codeOf([&] { m.diagram.beginPoint(5, kindOnly(kes::DataPointKind::DocumentRoot), 0); }),
              kes::ERROR_INVALID_STATE);
}

TEST(DataModel, ResolveFailures) {
    {
        Model m;  // no document root
        m.node(10, 0, 0);
        EXPECT_EQ(codeOf([&] { m.diagram.resolve(); }), kes::ERROR_CONNECTION);
    }
    {
        Model m;  // a parent that does not exist
        m.root(0);
        m.node(10, 99, 0);
        EXPECT_EQ(codeOf([&] { m.diagram.resolve(); }), kes::ERROR_INVALID_STATE);
    }
    {
        Model m;  // two nodes naming one parent transition: the first takes it
        m.root(0);
        m.node(10, 0, 0);
        // Order key 1 places node 11 after node 10, which has already claimed transition 1010.
        // Point 1011 exists but no node names it. The failure leaves the tree as far as it was
        // linked: node 10 with its transitions hangs under the root, node 11 does not.
        m.point(11, {static_cast<uint32_t>(kes::DataPointKind::Node), 0, 1, 1010, 2011});
        m.transitions(1011, 2011);
        EXPECT_EQ(codeOf([&] { m.diagram.resolve(); }), kes::ERROR_CONNECTION);
        EXPECT_EQ(m.childIds(*m.diagram.root()), (std::vector<uint32_t>{1010, 10, 2010}));
    }
    {
        Model m;  // a presentation point may not present another presentation point
        m.root(0);
        m.diagram.beginPoint(30, kindOnly(kes::DataPointKind::Presentation), 0);
        m.diagram.endPoint(nullptr, 1);
        m.diagram.beginPoint(31, kindOnly(kes::DataPointKind::Presentation), 2);
        m.diagram.openPresentation().presentedId = 30;
        m.diagram.endPoint(nullptr, 3);
        // Point 30 now presents the root, which is allowed. It is linked before point 31 fails for
        // presenting 30, which is why the root ends up with exactly one presentation.
        m.diagram.presentationPoints()[0]->presentedId = 0;
        EXPECT_EQ(codeOf([&] { m.diagram.resolve(); }), kes::ERROR_CONNECTION);
        EXPECT_EQ(m.diagram.root()->presentations().size(), 1u);
    }
}

TEST(DataModel, NodesNamingEachOtherAsParentsHangUnderNoRootAndAreFreed) {
    Model m;
    m.root(0);
    // Nodes 10 and 11 form a ring and node 12 is its own parent. Every parent named does exist, so
    // resolve raises no error, but none of the three can be reached from the root.
    m.node(10, 11, 0);
    m.node(11, 10, 1);
    m.node(12, 12, 2);
    m.node(13, 0, 3);
    m.diagram.resolve();  // the sanitizers see every point freed once when the model goes
    EXPECT_EQ(m.childIds(*m.diagram.root()), (std::vector<uint32_t>{1013, 13, 2013}));
    // Asked for their type, they answer as nodes instead of asking round the ring for ever.
    for (const DataNode* node : m.diagram.nodes()) EXPECT_TRUE(node->isOfType(5)) << node->modelId();
}

TEST(DataModel, ATreeDeeperThanAllowedIsRefused) {
    Model deep;
    deep.root(0);
    // The root has depth 1, so node i lands at depth i + 1: this chain would reach 301 and is
    // refused, while the one below reaches 201 and passes. The limit lies between the two.
    for (uint32_t i = 1; i <= 300; ++i) deep.node(i, i - 1, 0);
    EXPECT_EQ(codeOf([&] { deep.diagram.resolve(); }), kes::ERROR_INVALID_STATE);

    Model fine;
    fine.root(0);
    for (uint32_t i = 1; i <= 200; ++i) fine.node(i, i - 1, 0);
    EXPECT_EQ(codeOf([&] { fine.diagram.resolve(); }), kes::ErrorCode{});
}

TEST(DataModel, EndPointGivesAFreshStyleToNodesAndPresentations) {
    Model m;
    kes::BasicStyle filled;
    filled.setBrush(kes::Brush(0x00FF00, 0));
    kes::BasicStyle outlined;
    outlined.setPen(kes::Pen(0x0000FF, 0));
    m.point(10, kindOnly(kes::DataPointKind::Node), &filled);
    const DataNode& node = *m.diagram.nodes()[0];
    ASSERT_NE(node.style(), nullptr);
    EXPECT_NE(node.style()->getBrush(), nullptr);
    // The same point bracketed again (as a damaged stream could) keeps nothing of the first style.
    m.diagram.beginPoint(11, kindOnly(kes::DataPointKind::ParentTransition), 0);
    m.diagram.endPoint(&filled, 1);
    EXPECT_EQ(m.diagram.openPoint(), nullptr);

    m.diagram.beginPoint(20, kindOnly(kes::DataPointKind::Presentation), 5);
    m.diagram.endPoint(&outlined, 6);
    const PresentationNode& p = *m.diagram.presentationPoints()[0];
    ASSERT_NE(p.style, nullptr);
    // Only a pen was given for this point. The brush handed to the earlier endPoint calls must not
    // show up here.
    EXPECT_EQ(p.style->getBrush(), nullptr);
    EXPECT_NE(p.style->getPen(), nullptr);
    EXPECT_EQ(p.type(), 10);
    EXPECT_EQ(p.beginItemId(), 5u);
    EXPECT_EQ(p.endItemId(), 6u);
}

// The first argument selects how the value is read: 1 and 6 give it back whole, 2 keeps the low
// byte, so 0x100 becomes 0 and 0x101 becomes 1, and 9 yields 0, the same as a value that was not
// set.
TEST(DataModel, FunctionValuesCompareAsIntegers) {
    EXPECT_EQ(DataFunctionValue().asInteger(), 0);
    EXPECT_FALSE(DataFunctionValue().isSet);
    EXPECT_EQ(DataFunctionValue(1, 7).asInteger(), 7);
    EXPECT_EQ(DataFunctionValue(2, 0x100).asInteger(), 0);  // a bool is its low byte
    EXPECT_EQ(DataFunctionValue(2, 0x101).asInteger(), 1);
    EXPECT_EQ(DataFunctionValue(6, 3).asInteger(), 3);
    EXPECT_EQ(DataFunctionValue(9, 3).asInteger(), 0);
}

TEST(DataModel, PointTypeFilter) {
    Model m;
    m.root(0);
    m.node(10, 0, 0);
    m.diagram.resolve();
    // Child 1 is node 10 itself, between its transitions 1010 and 2010. Code 2 matches any point,
    // code 5 nodes only; the root's own type, 4, does not match a node.
    const DataObject& node = *m.diagram.root()->childObject(1);
    for (int32_t t : {2, 5}) EXPECT_TRUE(node.isOfType(t)) << t;
    for (int32_t t : {1, 3, 4, 6, 7, 8, 9, 10, 11, 12, -1}) EXPECT_FALSE(node.isOfType(t)) << t;
    EXPECT_TRUE(m.diagram.isOfType(2));
    EXPECT_FALSE(m.diagram.isOfType(3));
}

/// The document root 0 with nodes 1, 2 and 3, and nodes 4 and 5 under 2 and 6 under 4.
class NodeSets : public ::testing::Test {
  protected:
    void SetUp() override {
        m.root(0);
        m.node(1, 0, 0);
        m.node(2, 0, 1);
        m.node(3, 0, 2);
        m.node(4, 2, 0);
        m.node(5, 2, 1);
        m.node(6, 4, 0);
        m.diagram.resolve();
    }
    // Searches depth first with a stack of points still to visit. It starts at the root and not at
    // the diagram, because the diagram's model id is 1 too and would be taken for node 1. The
    // links it follows exist only after resolve.
    DataObject& point(uint32_t id) {
        std::vector<DataObject*> open{m.diagram.root()};
        while (!open.empty()) {
            DataObject* p = open.back();
            open.pop_back();
            if (p->modelId() == id) return *p;
            for (int32_t i = 0; i < p->childCount(); ++i) open.push_back(p->childObject(i));
        }
        throw std::logic_error("no such point");
    }
    // The default type 5 keeps nodes only, which drops the transitions and the document root from
    // the results.
    std::vector<uint32_t> step(uint32_t from, int32_t axis, int32_t type = 5) {
        return idsOf(SmartArtNodeSetImpl(&point(from), axis, type, nullptr));
    }
    Model m;
};

TEST_F(NodeSets, EachAxisInItsOrder) {
    EXPECT_EQ(step(6, 1, 2), (std::vector<uint32_t>{4, 2, 0, 1}));  // ancestors up to the diagram
    EXPECT_EQ(step(6, 2), (std::vector<uint32_t>{6, 4, 2}));
    EXPECT_EQ(step(0, 3), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(step(0, 4), (std::vector<uint32_t>{1, 2, 4, 6, 5, 3}));
    EXPECT_EQ(step(2, 5), (std::vector<uint32_t>{2, 4, 6, 5}));
    EXPECT_EQ(step(1, 6), (std::vector<uint32_t>{2, 4, 6, 5, 3}));
    EXPECT_EQ(step(1, 7), (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(step(6, 8), (std::vector<uint32_t>{4}));
    // Preceding points come in document order, not nearest first: node 2 stands before its
    // descendants 4, 6 and 5.
    EXPECT_EQ(step(3, 9), (std::vector<uint32_t>{1, 2, 4, 6, 5}));
    EXPECT_EQ(step(3, 10), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(step(6, 11, 2), (std::vector<uint32_t>{1}));  // the diagram, whose model id is 1
    EXPECT_EQ(step(6, 12), (std::vector<uint32_t>{6}));
    EXPECT_EQ(step(6, 13), (std::vector<uint32_t>{}));
    // Transitions count as siblings too.
    EXPECT_EQ(step(1, 7, 9), (std::vector<uint32_t>{1002, 1003}));
}

TEST_F(NodeSets, StartStepAndCount) {
    const std::vector<int32_t> axis{4};
    const std::vector<int32_t> type{5};
    auto chain = [&](std::vector<int32_t> starts, std::vector<int32_t> steps, std::vector<int32_t> counts) {
        return idsOf(SmartArtNodeSetImpl(m.diagram.root(), axis, type, starts, steps, counts, nullptr));
    };
    // The descendants without start or step are 1, 2, 4, 6, 5, 3. Starts count from 1, so start 1
    // with step 2 picks places 1, 3 and 5, which are 1, 4 and 5. An empty count list sets no
    // limit.
    EXPECT_EQ(chain({1}, {2}, {}), (std::vector<uint32_t>{1, 4, 5}));
    EXPECT_EQ(chain({2}, {3}, {}), (std::vector<uint32_t>{2, 5}));
    EXPECT_EQ(chain({1}, {1}, {0}), (std::vector<uint32_t>{1}));  // a count of 0 still takes one
    EXPECT_EQ(chain({1}, {1}, {2}), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(codeOf([&] { chain({1}, {0}, {}); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { chain({-1}, {1}, {}); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { chain({0}, {1}, {}); }), kes::ERROR_INDEX_OUT_OF_RANGE);
}

TEST_F(NodeSets, StartStepAndCountOverChildrenAndSiblings) {
    // Every point under the root in order: 1001, 1, 2001, 1002, 2, 2002, 1003, 3, 2003.
    const auto chain = [&](uint32_t from, int32_t axis, int32_t start, int32_t step, int32_t count) {
        const std::vector<int32_t> axes{axis};
        const std::vector<int32_t> types{2};
        const std::vector<int32_t> starts{start};
        const std::vector<int32_t> steps{step};
        const std::vector<int32_t> counts{count};
        return idsOf(SmartArtNodeSetImpl(&point(from), axes, types, starts, steps, counts, nullptr));
    };
    EXPECT_EQ(chain(0, 3, 2, 3, 3), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(chain(0, 3, 9, 1, 1), (std::vector<uint32_t>{2003}));
    EXPECT_EQ(chain(0, 3, 10, 1, 1), (std::vector<uint32_t>{}));
    // The siblings after node 1 are 2001, 1002, 2, 2002, 1003, 3, 2003. Start 2 with step 2 picks
    // places 2, 4 and 6, and the count of 2 stops it after 1002 and 2002. A start past the end, as
    // with 10 above, gives an empty set and no error.
    EXPECT_EQ(chain(1, 7, 2, 2, 2), (std::vector<uint32_t>{1002, 2002}));
    EXPECT_EQ(chain(1, 7, 1, 1, 1), (std::vector<uint32_t>{2001}));
    EXPECT_EQ(chain(3, 10, 4, 3, 2), (std::vector<uint32_t>{1002, 1003}));
}

TEST_F(NodeSets, ChainsStepFromTheLastSelectionOnly) {
    const std::vector<int32_t> twoChildSteps{3, 3};
    const std::vector<int32_t> all{2, 2};
    const SmartArtNodeSetImpl grandchildren(m.diagram.root(), twoChildSteps, all, {}, {}, {}, nullptr);
    // The root's own children are not in the result, transitions under node 2 are.
    EXPECT_EQ(idsOf(grandchildren), (std::vector<uint32_t>{1004, 4, 2004, 1005, 5, 2005}));

    // With count 2, node 2's children fill the set, and node 4, the next current node, still adds
    // its first candidate before the limit stops it.
    const std::vector<int32_t> descendantsThenChildren{4, 3};
    const std::vector<int32_t> nodes{5, 5};
    // The -1 leaves the first step unlimited, so 1, 2, 4, 6, 5 and 3 are all current nodes when
    // the second step looks for children.
    const std::vector<int32_t> counts{-1, 2};
    const SmartArtNodeSetImpl limited(m.diagram.root(), descendantsThenChildren, nodes, {}, {}, counts,
                                      nullptr);
    EXPECT_EQ(idsOf(limited), (std::vector<uint32_t>{4, 5, 6}));

    // Without any axis there is no step to take, and the set holds just the starting point. Its
    // at() answers a bad index with ERROR_INVALID_STATE, unlike at() of a data point, which
    // reports ERROR_INDEX_OUT_OF_RANGE.
    const SmartArtNodeSetImpl none(&point(2), {}, {}, {}, {}, {}, nullptr);
    EXPECT_EQ(idsOf(none), (std::vector<uint32_t>{2}));
    EXPECT_EQ(codeOf([&] { none.at(1); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(none.indexOf(&point(2)), 0);
    EXPECT_EQ(none.indexOf(&point(3)), -1);
}

TEST_F(NodeSets, ANameFilterSelectsNoDataPoint) {
    EXPECT_EQ(idsOf(SmartArtNodeSetImpl(m.diagram.root(), 4, 2, u"node")).size(), 0u);
    EXPECT_EQ(idsOf(SmartArtNodeSetImpl(m.diagram.root(), 3, 5, u"")).size(), 3u);
}
