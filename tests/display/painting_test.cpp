// Painting through the entry: the page in its surround, in bounded steps, repaints from the
// off-screen picture, zoom, view modes and draft quality.

#include <gtest/gtest.h>

#include "display/support/still_clock.h"
#include "display/support/test_display.h"
#include "display/vector_display_engine.h"
#include "display/vector_pipeline.h"
#include "foundation/component/pipeline_stage.h"
#include "vector/simplify/ks_vect_to_ks_simple_vect.h"
#include "vmkch/vmkch.h"
#include "win32/test_clock.h"

namespace figeng::testing {
namespace {

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kSurround = 0x404040;

/// A page of one inch by three quarters at 100 units per inch, with a red rectangle in its
/// top-left quarter. At 96 pixels per inch in the 200 by 150 window it lies at (52, 39) to
/// (147, 110), the rectangle at (52, 39) to (99, 75).
void smallPage(host::DocumentBuilder& doc) {
    doc.beginSection();
    doc.sectionHeader(pageHeader(99, 74, 100));
    filledRectangle(doc, 0, 0, 49, 37, kRed);
    doc.endOfDocument();
    doc.endSection();
}

uint32_t storeCalls(CHSTORE store) {
    uint32_t count = 0;
    CHGetCallCount(store, &count);
    return count;
}

TEST(Painting, ThePageIsDrawnCentredInItsSurround) {
    StillClock clock;
    TestDisplay display;
    smallPage(display.doc);
    display.create();
    display.update();
    EXPECT_EQ(display.pixel(5, 5), kSurround);
    EXPECT_EQ(display.pixel(51, 60), kSurround);
    EXPECT_EQ(display.pixel(60, 45), kRed);
    EXPECT_EQ(display.pixel(120, 90), kWhite);
    EXPECT_EQ(display.pixel(150, 100), kSurround);
    EXPECT_EQ(display.beginDrawings, display.endDrawings);
    int32_t size[2] = {};
    display.send(HostMessage::GetPageSize, 0, reinterpret_cast<intptr_t>(size));
    EXPECT_EQ(size[0], 100);
    EXPECT_EQ(size[1], 75);
}

TEST(Painting, ARepaintCopiesThePictureWithoutRunningThePipeline) {
    StillClock clock;
    TestDisplay display;
    smallPage(display.doc);
    display.create();
    display.update();
    display.finish(3);
    const std::vector<COLORREF> painted = display.pixels();
    const uint32_t calls = storeCalls(display.doc.store());
    display.clearPicture();
    display.update();
    EXPECT_EQ(display.pixels(), painted);
    EXPECT_EQ(storeCalls(display.doc.store()), calls);
    // A forced redraw runs it again.
    display.send(HostMessage::ForceRedraw);
    display.update();
    EXPECT_GT(storeCalls(display.doc.store()), calls);
    EXPECT_EQ(display.pixels(), painted);
}

/// Twelve runs of one blue band each, one below the other, the last at the page's bottom.
void bandedPage(host::DocumentBuilder& doc) {
    doc.beginSection();
    doc.sectionHeader(pageHeader(99, 74, 100));
    doc.cutRun();
    for (int32_t i = 0; i < 12; ++i) {
        filledRectangle(doc, 10, i * 6, 89, i * 6 + 3, kBlue);
        doc.cutRun();
    }
    doc.endOfDocument();
    doc.endSection();
}

TEST(Painting, AnUpdateRunsAFewStepsAndBackgroundMessagesFinishTheSameBandedPicture) {
    StillClock clock;
    TestDisplay stepped;
    bandedPage(stepped.doc);
    stepped.create();
    stepped.update();
    // The last band lies at page y 66..69: device rows 102 to 105.
    EXPECT_EQ(stepped.pixel(100, 103), kWhite);
    EXPECT_EQ(stepped.pixel(100, 41), kBlue);
    stepped.send(HostMessage::BackgroundStep);
    EXPECT_EQ(stepped.pixel(100, 103), kBlue);

    TestDisplay whole;
    bandedPage(whole.doc);
    whole.create();
    whole.update();
    whole.finish(5);
    EXPECT_EQ(stepped.pixels(), whole.pixels());
}

TEST(Painting, ZoomAndViewModesChangeWhereThePageLies) {
    StillClock clock;
    TestDisplay display;
    smallPage(display.doc);
    display.create();
    display.update();
    EXPECT_EQ(display.pixel(105, 80), kWhite);
    EXPECT_EQ(display.pixel(170, 100), kSurround);

    // At 200 % the page no longer fits and starts at the margin: the rectangle reaches (109, 86).
    display.setZoomOption(2, 1, 2, 1);
    display.changeOption(OptionId::Zoom);
    display.update();
    EXPECT_EQ(display.pixel(105, 80), kRed);
    EXPECT_EQ(display.pixel(16, 16), kRed);

    // Fitting the page fits its height: 160 by 120 pixels from (20, 15).
    display.setOption(OptionId::ViewMode, uint32_t(ViewMode::FitPage));
    display.changeOption(OptionId::ViewMode);
    display.update();
    EXPECT_EQ(display.pixel(19, 60), kSurround);
    EXPECT_EQ(display.pixel(22, 17), kRed);
    EXPECT_EQ(display.pixel(170, 100), kWhite);

    // The view command returns to the zoom of the view mode option.
    display.setOption(OptionId::ViewMode, uint32_t(ViewMode::ActualSize));
    display.setOption(OptionId::ViewCommand, uint32_t(ViewCommand::RestoreViewMode));
    display.changeOption(OptionId::ViewCommand);
    display.update();
    EXPECT_EQ(display.pixel(105, 80), kWhite);
    EXPECT_EQ(display.pixel(60, 45), kRed);
}

int32_t adapterDetail(const TestDisplay& display) {
    kes::Pipeline& pipeline = display.record.engine->pipeline().pipeline();
    for (const auto& component : pipeline.getStage(1)->getComponents())
        if (auto* adapter = dynamic_cast<vecttosimple::KSVectToKSSimpleVect*>(component.get()))
            return adapter->adapter().detail().level;
    return -1;
}

TEST(Painting, DraftModeReachesTheStagesAtTheNextRenderEachTimeItChanges) {
    StillClock clock;
    TestDisplay display;
    smallPage(display.doc);
    display.create();
    display.update();
    EXPECT_EQ(adapterDetail(display), 100);

    display.setOption(OptionId::Draft, 1);
    display.changeOption(OptionId::Draft);
    EXPECT_EQ(adapterDetail(display), 100);
    display.send(HostMessage::ForceRedraw);
    display.update();
    EXPECT_EQ(adapterDetail(display), 25);

    display.setOption(OptionId::Draft, 0);
    display.changeOption(OptionId::Draft);
    display.send(HostMessage::ForceRedraw);
    display.update();
    EXPECT_EQ(adapterDetail(display), 100);
}

TEST(Painting, APageThatEndsBeforeItsHeaderPaintsOnlyTheSurround) {
    StillClock clock;
    TestDisplay display;
    display.doc.beginSection();
    display.doc.endOfDocument();
    display.doc.sectionHeader(pageHeader(99, 74, 100));
    display.doc.endSection();
    display.create();
    display.update();
    display.finish(2);
    EXPECT_EQ(display.pixel(5, 5), kSurround);
    EXPECT_EQ(display.pixel(100, 75), kSurround);
}

}  // namespace
}  // namespace figeng::testing
