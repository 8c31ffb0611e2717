// Drawing time grows with the number of nodes, not with its square: thirty times the nodes may
// take thirty times as long, and a generous margin more, in each kind of diagram.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ctime>

#include "diagram/diagram_codes.h"
#include "diagram_stage.h"
#include "figeng/items.h"

namespace smartarttovect::testing {
namespace {

constexpr int32_t kRoundRectangle = static_cast<int32_t>(ItemType::RoundRectangle);

/// A cycle over one text box "node" per child, each a fifth of the diagram's width and a third of
/// its height, all with one font size.
void writeCycle(Stage& s) {
    DefinitionWriter w(s.d);
    s.d.beginLayoutDef(1, kSupportedLayout, 0, 0, nullptr);
    w.beginNode(u"diagram");
    w.algorithm(code(AlgorithmType::Cycle));
    w.constraint(
        {.type = kWidth, .forAxis = kChildren, .forName = u"node", .refType = kWidth, .factor = 0.2f});
    w.constraint(
        {.type = kHeight, .forAxis = kChildren, .forName = u"node", .refType = kHeight, .factor = 0.3f});
    w.constraint(
        {.type = kPrimaryFontSize, .forAxis = kChildren, .forName = u"node", .op = kEqual, .value = 24.0f});
    w.beginForEach(kChildren, kNodePoints);
    w.beginNode(u"node");
    w.algorithm(code(AlgorithmType::Text));
    s.shape(kRoundRectangle);
    w.constraint({.type = kLeftMargin, .refType = kPrimaryFontSize, .factor = 0.2f});
    w.presentationOf(kSelf, kAllPoints);
    w.endNode();
    w.endForEach();
    w.endNode();
    s.d.endLayoutDef();
}

/// The kinds of diagram measured.
enum class Kind { BlockList, Cycle };

/// Streams a diagram of the kind with n nodes and draws it; the processor time it took, at best of
/// tries runs. The block list's frame holds every block at full size, so that its own fit search
/// ends at once whatever n is; the cycle's frame is fixed.
double secondsToDraw(Kind kind, int32_t n, int32_t tries) {
    double best = 0.0;
    for (int32_t run = 0; run < tries; ++run) {
        Stage s(true);
        s.vect.recording = false;
        // Text that fits at no size: every text node searches down to its smallest font, setting
        // the size that all nodes share at each try.
        s.text.frameMetric = [](const kes::VRect&) {
            return figeng::testing::TextRecorder::Extent{1, 1 << 20, 1};
        };
        const int32_t frame[4] = {0, 0, 14400, kind == Kind::BlockList ? 12000 * n : 10800};
        const std::clock_t started = std::clock();
        s.d.beginDiagram(1, frame, &kes::defaultStyle());
        if (kind == Kind::BlockList)
            s.rectanglePerChild(kUnsupportedLayout);
        else
            writeCycle(s);
        s.data(n);
        s.d.endDiagram();
        const double seconds = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
        // Every node went through the text road.
        EXPECT_GE(s.text.frameRequests.size(), static_cast<size_t>(n));
        if (run == 0 || seconds < best) best = seconds;
    }
    return best;
}

TEST(DiagramGrowth, ThirtyTimesTheNodesTakeFarLessThanNineHundredTimesAsLong) {
    constexpr int32_t kNodes = 300;
    constexpr int32_t kTimes = 30;
    // Linear work gives 30 and a pass over every node for each node 900. Time is not work,
    // though: the smaller diagram's data sits in the processor's caches and the larger one's does
    // not, and the cycle's 33 times the instructions have been seen to take up to 120 times as
    // long. The bound leaves room above that for a loaded machine and stays well below a
    // quadratic pass, which the same memory slows as much; the short runs are tried most often,
    // so that a slow one does not hide such a pass.
    constexpr double kBound = 300.0;
    for (const Kind kind : {Kind::BlockList, Kind::Cycle}) {
        SCOPED_TRACE(kind == Kind::BlockList ? "block list" : "cycle");
        const double small = secondsToDraw(kind, kNodes, 10);
        const double large = secondsToDraw(kind, kTimes * kNodes, 2);
        EXPECT_LT(large, kBound * std::max(small, 1e-3))
            << small << " s for " << kNodes << " nodes, " << large << " s for " << kTimes << " times as many";
    }
}

}  // namespace
}  // namespace smartarttovect::testing
