// The factory's codes, and every class at sizes and adjust values that make no sense.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <set>
#include <string>
#include <typeinfo>

#include "curve_detail.h"
#include "shapes/shape_factory.h"
#include "support/recorders/vect_recorder.h"

namespace {

// Checks the shape factory code by code, then runs each class it builds through extreme input and
// through an allocation count. The tests share one table that pairs a code with its class name,
// and they skip codes for which the factory returns null. The allocation test works through a
// replaced global `operator new`, which adds to a counter while a flag is set. The flag and the
// counter are therefore shared between that operator and the test, which resets the counter before
// it raises the flag.
std::atomic<bool> gCounting{false};
// Atomic because `operator new` may run on any thread. Both variables are constant-initialized, so
// they're valid even for allocations made while other static objects are being constructed.
std::atomic<int> gAllocations{0};

}  // namespace

#if !defined(FIGENG_SANITIZE)
// Counts the allocations of this test program while a test asks for it (the sanitizers keep
// allocation to themselves).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // The library's default array and nothrow forms call this operator, so their allocations are
    // counted as well.
    if (gCounting) ++gAllocations;
    // `malloc(0)` may return null, but `operator new` must return a usable pointer even for size
    // 0, so one byte is requested. A null result here therefore means a real failure.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Memory from the replaced `operator new` comes from `malloc`, so it must go back through `free`.
// The sized form below is needed too, because the compiler may call either one.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*size*/) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif

namespace smartarttovect {
namespace {

using figeng::testing::PointListCall;
using figeng::testing::VectRecorder;

struct CodeClass {
    int32_t code;
    const char* className;
};

// Codes are ascending and unique but not continuous: 989, for instance, has no row. A code without
// a row is expected to give null, so a new class needs its row here and a new total in the test
// below.
constexpr CodeClass kClasses[] = {
    {771, "EllipseShape"},
    {773, "LineShape"},
    {777, "RectShape"},
    {784, "RoundRectShape"},
    {800, "ArcShape"},
    {819, "TriangleShape"},
    {820, "TrapezoidShape"},
    {821, "ParallelogramShape"},
    {822, "DiamondShape"},
    {823, "PentagonShape"},
    {824, "HexagonShape"},
    {825, "HeptagonShape"},
    {826, "OctagonShape"},
    {827, "DecagonShape"},
    {828, "DodecagonShape"},
    {829, "HalfFrameShape"},
    {830, "CornerShape"},
    {831, "DiagStripeShape"},
    {832, "PlusShape"},
    {833, "RightArrowShape"},
    {834, "LeftArrowShape"},
    {835, "UpArrowShape"},
    {836, "DownArrowShape"},
    {837, "LeftRightArrowShape"},
    {838, "UpDownArrowShape"},
    {839, "QuadArrowShape"},
    {840, "LeftRightUpArrowShape"},
    {841, "LeftUpArrowShape"},
    {842, "BentUpArrowShape"},
    {843, "StripedRightArrowShape"},
    {844, "NotchedRightArrowShape"},
    {845, "HomePlateShape"},
    {846, "ChevronShape"},
    {847, "MathPlusShape"},
    {848, "MathMinusShape"},
    {849, "MathMultiplyShape"},
    {850, "MathDivideShape"},
    {851, "MathEqualShape"},
    {852, "MathNotEqualShape"},
    {853, "Star4Shape"},
    {854, "Star5Shape"},
    {855, "Star6Shape"},
    {856, "Star7Shape"},
    {857, "Star8Shape"},
    {858, "Star10Shape"},
    {859, "Star12Shape"},
    {860, "Star16Shape"},
    {861, "Star24Shape"},
    {862, "Star32Shape"},
    {863, "RtTriangleShape"},
    {864, "LightningBoltShape"},
    {865, "CubeShape"},
    {866, "BevelShape"},
    {867, "FoldedCornerShape"},
    {868, "IrregularSeal1Shape"},
    {869, "IrregularSeal2Shape"},
    {870, "LeftBraceShape"},
    {871, "RightBraceShape"},
    {872, "BracePairShape"},
    {873, "LeftBracketShape"},
    {874, "RightBracketShape"},
    {875, "BracketPairShape"},
    {876, "BentConnector3Shape"},
    {877, "CurvedConnector2Shape"},
    {878, "CurvedConnector3Shape"},
    {879, "CurvedConnector4Shape"},
    {880, "CurvedConnector5Shape"},
    {881, "RightArrowCalloutShape"},
    {882, "DownArrowCalloutShape"},
    {883, "LeftArrowCalloutShape"},
    {884, "UpArrowCalloutShape"},
    {885, "LeftRightArrowCalloutShape"},
    {886, "QuadArrowCalloutShape"},
    {887, "Callout1Shape"},
    {888, "AccentCallout1Shape"},
    {889, "BorderCallout1Shape"},
    {890, "AccentBorderCallout1Shape"},
    {891, "Callout2Shape"},
    {892, "AccentCallout2Shape"},
    {893, "BorderCallout2Shape"},
    {894, "AccentBorderCallout2Shape"},
    {895, "Callout3Shape"},
    {896, "AccentCallout3Shape"},
    {897, "BorderCallout3Shape"},
    {898, "AccentBorderCallout3Shape"},
    {899, "WedgeEllipseCalloutShape"},
    {900, "WedgeRectCalloutShape"},
    {901, "WedgeRoundRectCalloutShape"},
    {902, "CloudCalloutShape"},
    {903, "EllipseRibbonShape"},
    {904, "EllipseRibbon2Shape"},
    {905, "CurvedRightArrowShape"},
    {906, "CurvedLeftArrowShape"},
    {907, "CurvedUpArrowShape"},
    {908, "CurvedDownArrowShape"},
    {909, "FrameShape"},
    {910, "DonutShape"},
    {911, "NoSmokingShape"},
    {912, "Snip2SameRectShape"},
    {913, "Snip2DiagRectShape"},
    {914, "Snip1RectShape"},
    {915, "SnipRoundRectShape"},
    {916, "Round2SameRectShape"},
    {917, "Round2DiagRectShape"},
    {918, "Round1RectShape"},
    {919, "CircularArrowShape"},
    {920, "UturnArrowShape"},
    {921, "CloudShape"},
    {922, "DiamondBevelShape"},
    {923, "OctagonBevelShape"},
    {924, "ArrowURDShape"},
    {925, "CalloutArrowURShape"},
    {926, "DoorplateShape"},
    {927, "MoonWaxingShape"},
    {928, "ActionButtonBackPreviousShape"},
    {929, "ActionButtonForwardNextShape"},
    {930, "ActionButtonBeginningShape"},
    {931, "ActionButtonEndShape"},
    {932, "ActionButtonHomeShape"},
    {933, "ActionButtonInformationShape"},
    {934, "ActionButtonReturnShape"},
    {935, "ActionButtonMovieShape"},
    {936, "ActionButtonDocumentShape"},
    {937, "ActionButtonSoundShape"},
    {938, "ActionButtonHelpShape"},
    {939, "ActionButtonBlankShape"},
    {940, "WaveShape"},
    {941, "DoubleWaveShape"},
    {942, "BentConnector2Shape"},
    {943, "BentConnector4Shape"},
    {944, "BentConnector5Shape"},
    {945, "MoonShape"},
    {946, "BlockArcShape"},
    {947, "ChordShape"},
    {948, "PieShape"},
    {949, "PlaqueShape"},
    {950, "CanShape"},
    {951, "HeartShape"},
    {952, "SmileyFaceShape"},
    {953, "TeardropShape"},
    {954, "BentArrowShape"},
    {955, "SunShape"},
    {956, "HorizontalScrollShape"},
    {957, "VerticalScrollShape"},
    {958, "RibbonShape"},
    {959, "Ribbon2Shape"},
    {960, "FlowChartAlternateProcessShape"},
    {961, "FlowChartCollateShape"},
    {962, "FlowChartConnectorShape"},
    {963, "FlowChartDecisionShape"},
    {964, "FlowChartDelayShape"},
    {965, "FlowChartDisplayShape"},
    {966, "FlowChartDocumentShape"},
    {967, "FlowChartExtractShape"},
    {968, "FlowChartInputOutputShape"},
    {969, "FlowChartInternalStorageShape"},
    {970, "FlowChartMagneticDiskShape"},
    {971, "FlowChartMagneticDrumShape"},
    {972, "FlowChartMagneticTapeShape"},
    {973, "FlowChartManualInputShape"},
    {974, "FlowChartManualOperationShape"},
    {975, "FlowChartMergeShape"},
    {976, "FlowChartMultidocumentShape"},
    {977, "FlowChartOfflineStorageShape"},
    {978, "FlowChartOffpageConnectorShape"},
    {979, "FlowChartOnlineStorageShape"},
    {980, "FlowChartOrShape"},
    {981, "FlowChartPredefinedProcessShape"},
    {982, "FlowChartPreparationShape"},
    {983, "FlowChartProcessShape"},
    {984, "FlowChartPunchedCardShape"},
    {985, "FlowChartPunchedTapeShape"},
    {986, "FlowChartSortShape"},
    {987, "FlowChartSummingJunctionShape"},
    {988, "FlowChartTerminatorShape"},
    {990, "ChartPlusShape"},
    {991, "ChartStarShape"},
    {992, "ChartXShape"},
    {993, "CornerTabsShape"},
    {994, "FunnelShape"},
    {995, "Gear6Shape"},
    {996, "Gear9Shape"},
    {997, "LeftCircularArrowShape"},
    {998, "LeftRightCircularArrowShape"},
    {999, "LeftRightRibbonShape"},
    {1000, "LineInvShape"},
    {1001, "NonIsoscelesTrapezoidShape"},
    {1002, "PlaqueTabsShape"},
    {1003, "SquareTabsShape"},
    {1004, "SwooshArrowShape"},
    {1005, "UpDownArrowCalloutShape"},
    {1006, "PieWedgeShape"},
};

// Default settings are enough, since the checks here concern classes, failures and allocations,
// not the positions of curve points.
const kes::DetailLevel kDetail{};

// Works in two directions. The table is walked first to match each built shape with its class
// name, and the codes it names are collected in a set. The code range is then walked to confirm
// that the remaining codes give nothing.
TEST(ShapeFactory, EachBuiltCodeGivesItsOwnClassAndNoOtherCodeGivesOne) {
    std::set<int32_t> named;
    std::string notBuilt;
    for (const CodeClass& entry : kClasses) {
        named.insert(entry.code);
        auto shape = createPresetShape(entry.code, &kDetail);
        // A listed code that gives null is reported in the output but doesn't fail the test. The
        // `continue` also keeps the null pointer from being dereferenced below.
        if (!shape) {
            notBuilt += " " + std::to_string(entry.code);
            continue;
        }
        // Mangled names carry the class name with its length in front.
        const std::string mangled = typeid(*shape).name();
        // The length keeps a name from matching the tail of a longer one. "9PlusShape" isn't found
        // in "14ChartPlusShape", whereas plain "PlusShape" would be.
        const std::string name = std::to_string(std::string(entry.className).size()) + entry.className;
        EXPECT_NE(mangled.find(name), std::string::npos) << entry.code << " gives " << mangled;
        EXPECT_EQ(shape->id(), 0u);
    }
    // The set drops duplicates, so this catches a repeated code as well as a missing or extra row:
    // 5 single codes, 170 from 819 to 988 and 17 from 990 to 1006.
    EXPECT_EQ(named.size(), 192u);
    if (!notBuilt.empty()) std::printf("Codes not built yet:%s\n", notBuilt.c_str());
    // Goes five codes past each end to catch bounds that are off by one, and covers the gaps
    // between listed codes on the way.
    for (int32_t code = kFirstShapeCode - 5; code <= kLastShapeCode + 5; ++code) {
        if (named.count(code) == 0) {
            EXPECT_EQ(createPresetShape(code, &kDetail), nullptr) << code;
        }
    }
    // Values far outside the range, including the int32 limits, where arithmetic on the code could
    // overflow if the bounds weren't checked first.
    for (const int32_t code :
         {0, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        EXPECT_EQ(createPresetShape(code, &kDetail), nullptr) << code;
    }
}

TEST(ShapeFactory, EachCallMakesANewShapeWithTheDefaults) {
    auto first = createPresetShape(820, &kDetail);
    // Changes the first shape before the second is made. If adjust values were shared between
    // instances, the second would start from 1 and its text inset would no longer be the default.
    first->setAdjustValue(0, 1);
    auto second = createPresetShape(820, &kDetail);
    // Both shapes are still alive here, so different addresses prove separate objects and not
    // reused memory.
    ASSERT_NE(first.get(), second.get());
    const int32_t rect[4] = {0, 0, 200, 100};
    second->rect().setRect(rect);
    second->layout(nullptr, nullptr);
    const int32_t* text = second->textRect();
    EXPECT_EQ(text[0], 17);  // the trapezoid's default inset
}

/// Every class, at degenerate and huge sizes and adjust values, draws and reports a text
/// rectangle without failing (the sanitizer build turns any undefined conversion into a failure).
TEST(ShapeRobustness, NoSizeOrAdjustValueFailsAnyClass) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int32_t big = std::numeric_limits<int32_t>::max();
    // The smallest int32 appears only as a width, because the height is negated for the draw
    // offset below and negating that value would overflow.
    const int32_t sizes[][2] = {
        {0, 0}, {0, 100},   {100, 0}, {-50, 80},      {-1, -1},
        {1, 1}, {big, big}, {big, 3}, {100000000, 7}, {std::numeric_limits<int32_t>::min(), 100}};
    // 3e38 is finite but close to the largest float, so multiplying it by a size overflows to
    // infinity inside the guides. The infinities and NaN test the same conversions from the start.
    const float adjusts[] = {0, -1, -1e9f, 1e9f, 3e38f, inf, -inf, nan};
    for (const CodeClass& entry : kClasses) {
        // One shape goes through all 10 sizes and 8 adjust values, 80 rounds in total, so whatever
        // a round with NaN or infinity leaves behind must not break the next one.
        auto shape = createPresetShape(entry.code, &kDetail);
        if (!shape) continue;
        for (const auto& size : sizes) {
            const int32_t rect[4] = {0, 0, size[0], size[1]};
            shape->rect().setRect(rect);
            for (const float adjust : adjusts) {
                // Alternating signs give neighbouring adjust values opposite extremes, so guides
                // that combine two of them see large differences. Indexes a class doesn't have are
                // ignored, which lets one loop serve every class.
                for (int32_t i = 0; i < 8; ++i) shape->setAdjustValue(i, i % 2 == 0 ? adjust : -adjust);
                // Rotations are in tenths of a degree, so these are 45 and 30 degrees. Neither is
                // a quarter turn, so sine and cosine are both nonzero and width and height mix in
                // each coordinate.
                shape->setRotation(450);
                shape->setFitRotation(300);
                VectRecorder out;
                // The points themselves aren't checked here, so the recorder doesn't need to keep
                // them.
                out.recording = false;
                EXPECT_NO_THROW({
                    shape->layout(&out, nullptr);
                    shape->draw(size[0], -size[1], &out, nullptr);
                    shape->textRect();
                }) << entry.className;
            }
        }
    }
}

/// Drawing again allocates nothing: the path buffer keeps its storage and the shade brushes of a
/// solid fill hold no storage of their own.
TEST(ShapeAllocation, ASecondDrawAllocatesNothing) {
#if defined(FIGENG_SANITIZE)
    // The counting operator isn't compiled in under the sanitizers, so the counter would stay at 0
    // and the check would pass without testing anything.
    GTEST_SKIP() << "allocations are counted in the plain build";
#endif
    for (const CodeClass& entry : kClasses) {
        auto shape = createPresetShape(entry.code, &kDetail);
        if (!shape) continue;
        const int32_t rect[4] = {0, 0, 640, 480};
        shape->rect().setRect(rect);
        // A solid fill is part of the condition being tested: the promise of no allocation covers
        // shade brushes made from a solid brush.
        shape->ownStyle()->editBrush().setSolid(0x00336699, 0);
        shape->ownStyle()->editPen().set(0, 0, 1, 1, 0, 0, 0);
        shape->layout(nullptr, nullptr);
        VectRecorder out;
        // Must be off before the counted draw, as storing the calls would allocate in the recorder
        // and be charged to the shape.
        out.recording = false;
        // The first draw is left uncounted because it may grow the path buffer. The next one
        // repeats it with the same size and style, so the storage it left is large enough.
        shape->draw(0, 0, &out, nullptr);
        // Resets the total for each class, so one class that allocates doesn't make the classes
        // after it fail too.
        gAllocations = 0;
        gCounting = true;
        shape->draw(0, 0, &out, nullptr);
        // Counting stops before the check, because the test framework may allocate while it builds
        // a failure message.
        gCounting = false;
        EXPECT_EQ(gAllocations.load(), 0) << entry.className;
    }
}

}  // namespace
}  // namespace smartarttovect
