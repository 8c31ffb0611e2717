#include "display/page_mapping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace kes {
namespace {

TEST(ZoomSteps, StepToTheNextTableEntryAndStopAtTheEnds) {
    struct Case {
        float from, in, out;
    };
    const Case cases[] = {
        {100.0f, 200.0f, 66.67f},  // a zoom on a step moves one step on
        {95.0f, 100.0f, 66.67f},   // within 10 % of a step counts as on it going down
        {5000.0f, 5000.0f, 3200.0f}, {0.05f, 0.1f, 0.05f}, {0.06f, 0.1f, 0.05f}, {150.0f, 200.0f, 100.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(zoomStepIn(c.from), c.in) << c.from;
        EXPECT_FLOAT_EQ(zoomStepOut(c.from), c.out) << c.from;
    }
}

TEST(ZoomSteps, ZoomToARectangleFitsItAndStaysInTheTable) {
    // 2 by 1 inches in a 192 by 192 pixel window at 96 dpi: 100 % fits the width exactly.
    EXPECT_FLOAT_EQ(zoomToFit(RECT{0, 0, 2880, 1440}, 192, 192, 96.0f, 96.0f, 1440, 1440), 100.0f);
    EXPECT_FLOAT_EQ(zoomToFit(RECT{0, 0, 1, 1}, 1000, 1000, 96.0f, 96.0f, 1440, 1440), 5000.0f);
    EXPECT_FLOAT_EQ(zoomToFit(RECT{5, 5, 5, 5}, 1000, 1000, 96.0f, 96.0f, 1440, 1440), 5000.0f);
}

/// A window of 830 by 630 pixels: 800 by 600 remain inside the margins.
PageMapping mapping(RECT page, int32_t units, ViewMode mode) {
    PageMapping m;
    m.client = RECT{0, 0, 830, 630};
    m.pageBounds = page;
    m.unitsPerInchX = m.unitsPerInchY = units;
    m.dpiX = m.dpiY = 96.0f;
    m.viewMode = mode;
    return m;
}

TEST(PageMapping, ActualSizeCentresASmallPageAtItsInchSize) {
    PageMapping m = mapping(RECT{0, 0, 1439, 1079}, 1440, ViewMode::ActualSize);
    m.compute(15, false);
    EXPECT_EQ(m.mode(), 8);
    EXPECT_EQ(m.viewportExt().x, 96);
    EXPECT_EQ(m.viewportExt().y, 72);
    EXPECT_EQ(m.viewportOrg().x, 15 + (800 - 96) / 2);
    EXPECT_EQ(m.viewportOrg().y, 15 + (600 - 72) / 2);
    EXPECT_EQ(m.windowExt().x, 1440);
    EXPECT_EQ(m.windowExt().y, 1080);
    EXPECT_EQ(m.pageDevice.left, 367);
    EXPECT_EQ(m.pageDevice.right, 367 + 96);
}

TEST(PageMapping, ActualSizeOrFitShowsAFittingPageAtFullSizeAndKeepsItsMode) {
    PageMapping m = mapping(RECT{0, 0, 1439, 1079}, 1440, ViewMode::ActualSizeOrFitPage);
    m.zoomX = m.zoomY = 50.0f;
    m.compute(15, false);
    EXPECT_FLOAT_EQ(m.zoomX, 100.0f);
    EXPECT_EQ(m.viewportExt().x, 96);
    EXPECT_EQ(m.viewMode, ViewMode::ActualSizeOrFitPage);
}

TEST(PageMapping, FitModesScaleTheLargerPageToTheArea) {
    // 20 by 10 inches: wider than the area in proportion, so fitting the page fits its width.
    const RECT page{0, 0, 1999, 999};
    PageMapping fitted = mapping(page, 100, ViewMode::ActualSizeOrFitPage);
    fitted.compute(15, false);
    EXPECT_EQ(fitted.viewportExt().x, 800);
    EXPECT_EQ(fitted.viewportExt().y, 400);
    EXPECT_EQ(fitted.viewportOrg().y, 15 + 100);
    EXPECT_NEAR(fitted.zoomX, 800.0f / 96.0f / 20.0f * 100.0f, 0.01f);

    PageMapping height = mapping(page, 100, ViewMode::FitHeight);
    height.compute(15, false);
    EXPECT_EQ(height.viewportExt().y, 600);
    EXPECT_EQ(height.viewportExt().x, 1200);
    EXPECT_EQ(height.viewportOrg().x, 15);
    EXPECT_FLOAT_EQ(height.zoomY, 62.5f);

    PageMapping stretched = mapping(page, 100, ViewMode::Stretch);
    stretched.compute(15, false);
    EXPECT_EQ(stretched.viewportExt().x, 800);
    EXPECT_EQ(stretched.viewportExt().y, 600);
}

TEST(PageMapping, FullScreenUsesTheWholeClientAndFitsThePage) {
    PageMapping m = mapping(RECT{0, 0, 1999, 999}, 100, ViewMode::ActualSize);
    m.compute(15, true);
    EXPECT_EQ(m.viewportExt().x, 830);
    EXPECT_EQ(m.viewportOrg().x, 0);

    // A page of 1 by 0.75 inches would fit at full size, but full screen fits it whole all the
    // same: 1 / (830 / 96) is above 0.75 / (630 / 96), so its width fills the screen.
    PageMapping small = mapping(RECT{0, 0, 1439, 1079}, 1440, ViewMode::ActualSizeOrFitPage);
    small.compute(15, true);
    EXPECT_EQ(small.viewportExt().x, 830);
    EXPECT_EQ(small.viewportExt().y, 1080 * 830 / 1440);
    EXPECT_EQ(small.viewportOrg().y, (630 - 1080 * 830 / 1440) / 2);
    EXPECT_EQ(small.viewMode, ViewMode::ActualSizeOrFitPage);
}

TEST(PageMapping, HugeProductsSaturateInsteadOfWrapping) {
    PageMapping m = mapping(RECT{0, 0, 1999999999, 999}, 100, ViewMode::FitHeight);
    m.compute(15, false);
    // 2e9 × 600 / 1000, formed in 64 bits.
    EXPECT_EQ(m.viewportExt().x, 1200000000);
    EXPECT_EQ(m.viewportExt().y, 600);
}

TEST(PageMapping, ZeroUnitsLeaveTheMappingAlone) {
    PageMapping m = mapping(RECT{0, 0, 99, 99}, 0, ViewMode::ActualSize);
    m.compute(15, false);
    EXPECT_EQ(m.viewportExt().x, 1);
    EXPECT_EQ(m.windowExt().x, 1);
}

TEST(PageMapping, DistancesRoundAsTheMappingDoes) {
    EXPECT_EQ(scaleRounded(10, 96, 1440), 1);  // 0.67 rounds up
    EXPECT_EQ(scaleRounded(7, 96, 1440), 0);   // 0.47 rounds down
    EXPECT_EQ(scaleRounded(5, 3, 0), 15);
    EXPECT_EQ(scaleRounded(std::numeric_limits<int32_t>::max(), 4, 1), std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace kes
