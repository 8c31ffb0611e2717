#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include "scene3d/factory3d.h"
#include "scene3d/figure_set3d.h"
#include "scene3d/projection3d.h"
#include "scene3d/scene3d.h"
#include "support/recorders/vect_recorder.h"

namespace kes {
namespace {

/// Processor seconds to build a lit scene of n boxes in a row, project it, sort it by depth and
/// draw it. Processor time, unlike the wall clock, hardly changes when the machine is busy.
double secondsForBoxes(int n) {
    const std::clock_t start = std::clock();
    Scene3D scene;
    Factory3D& factory = scene.factory();
    Brush grey{0x808080, 0};
    Style3D* style = factory.styles().add(nullptr, &grey);
    for (int i = 0; i < n; ++i)
        factory.createBox({float(i % 97), float(i / 97), float(i % 13)}, 0.8f, 0.8f, 0.8f, style);
    factory.createLightsource();
    FigureSet3D set(&scene);
    Projection3D projection;
    projection.project(set);
    set.sortByDepth();
    figeng::testing::VectRecorder out;
    out.recording = false;
    const RECT rect{0, 0, 1000, 1000};
    set.draw(&rect, &out, nullptr);
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double fastestOfThree(int n) {
    return std::min({secondsForBoxes(n), secondsForBoxes(n), secondsForBoxes(n)});
}

TEST(SceneScaling, TenTimesTheFacesCostsAboutTenTimesTheTime) {
    secondsForBoxes(1000);  // warm up the allocator and the caches
    const double small = fastestOfThree(2000);
    const double large = fastestOfThree(20000);
    // Linear work gives 10 and n log n about 14; a quadratic step would give 100.
    EXPECT_LT(large / small, 30.0) << "small " << small << " s, large " << large << " s";
}

}  // namespace
}  // namespace kes
