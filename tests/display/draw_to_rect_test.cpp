// Drawing into a host rectangle through the entry: the whole page and another display's
// selection against the picture the window shows, the page setup's arithmetic, and the requests
// that fail.

#include <gtest/gtest.h>

#include <array>

#include "display/support/output_support.h"

namespace figeng::testing {
namespace {

int64_t param(DrawRequest& request) { return reinterpret_cast<intptr_t>(&request); }

std::array<int32_t, 4> sides(const RequestRect& r) { return {r.top, r.left, r.bottom, r.right}; }

/// Runs a whole draw-to-rectangle on the target; false when it did not begin.
bool drawInto(TestDisplay& target, DrawRequest& request) {
    if (target.send(HostMessage::BeginDrawToRect, 0, param(request)) == 0) return false;
    EXPECT_NE(target.record.engine, nullptr);
    target.send(HostMessage::GetDrawPageInfo, 0, param(request));
    target.send(HostMessage::DrawToRect, 0, param(request));
    target.send(HostMessage::EndDrawToRect, 0, param(request));
    EXPECT_EQ(target.record.engine, nullptr);
    unmap(target);
    return true;
}

TEST(DrawToRect, TheWholePageIsThePictureTheWindowShows) {
    StillClock clock;
    TestDisplay window;
    sampleOutputPage(window.doc, 1, false);
    showPage(window);

    TestDisplay target;
    sampleOutputPage(target.doc, 1, false);
    mapLikeTheWindow(target);
    DrawRequest request{};
    request.resolution = 96;
    ASSERT_TRUE(drawInto(target, request));
    // Without a viewing display the drawing rectangle is the page, top, left, bottom, right.
    EXPECT_EQ(request.drawingRect.top, 0);
    EXPECT_EQ(request.drawingRect.left, 0);
    EXPECT_EQ(request.drawingRect.bottom, 74);
    EXPECT_EQ(request.drawingRect.right, 99);
    EXPECT_EQ(request.pageSetup, uint32_t(PageSetup::AreaKept));
    auto drawn = [&](int x, int y) { return target.pixel(kPageLeft + x, kPageTop + y); };
    expectSamplePicture(window, drawn);
}

TEST(DrawToRect, TransparentShapesBlendWhereverTheyLandOnTheHostsDevice) {
    StillClock clock;
    TestDisplay window;
    sampleOutputPage(window.doc);
    showPage(window);
    // The page's 100 by 75 units land on pixels 52..147 by 39..110 of the target: the blend must
    // reach there, not stop at 100 by 75 pixels.
    TestDisplay target;
    sampleOutputPage(target.doc);
    mapLikeTheWindow(target);
    DrawRequest request{};
    request.resolution = 96;
    ASSERT_TRUE(drawInto(target, request));
    auto drawn = [&](int x, int y) { return target.pixel(kPageLeft + x, kPageTop + y); };
    // The bar (page 10..90 by 33..38) is the window's blend of blue over yellow along its length.
    for (int x : {15, 50, 80}) EXPECT_EQ(drawn(x, 34), window.pixel(kPageLeft + x, kPageTop + 34)) << x;
    EXPECT_LE(pageDifferences(window, drawn), 20);
}

TEST(DrawToRect, AnotherDisplaysSelectionBecomesTheDrawingRectangle) {
    StillClock clock;
    TestDisplay window;
    sampleOutputPage(window.doc, 1, false);
    showPage(window);
    // Client (57, 44) to (102, 79) is page (5, 5) to (52, 42) at 96 pixels for 100 units.
    drag(window, 102, 79, 57, 44);

    TestDisplay target;
    sampleOutputPage(target.doc, 1, false);
    mapLikeTheWindow(target);
    DrawRequest request{};
    request.viewingRecord = &window.record;
    ASSERT_NE(target.send(HostMessage::BeginDrawToRect, 0, param(request)), 0);
    ASSERT_NE(target.send(HostMessage::GetDrawPageInfo, 0, param(request)), 0);
    EXPECT_EQ(request.drawingRect.top, 5);
    EXPECT_EQ(request.drawingRect.left, 5);
    EXPECT_EQ(request.drawingRect.bottom, 42);
    EXPECT_EQ(request.drawingRect.right, 52);
    target.send(HostMessage::DrawToRect, 0, param(request));
    unmap(target);
    // Inside the selection the target shows what the window shows.
    EXPECT_EQ(
        countDifferences(window, 60, 47, 40, 30, [&](int x, int y) { return target.pixel(60 + x, 47 + y); }),
        0);
    // The whole-page flag ignores the selection.
    request.wholePage = 1;
    ASSERT_NE(target.send(HostMessage::GetDrawPageInfo, 0, param(request)), 0);
    EXPECT_EQ(request.drawingRect.bottom, 74);
    EXPECT_EQ(request.drawingRect.right, 99);
    target.send(HostMessage::EndDrawToRect, 0, param(request));
    EXPECT_EQ(target.record.engine, nullptr);
}

TEST(DrawToRect, PageSetupMovesTheAreaByTheMarginsAndNaturalSizeCentresThePage) {
    StillClock clock;
    struct Case {
        const char* name;
        uint32_t enabled;
        uint32_t flags;
        int32_t resolution;
        RequestRect area;
        int32_t margins[4];
        bool answer;
        RequestRect expectArea;
        RequestRect expectDrawing;
    };
    // Page 0..99 by 0..74 at 100 units per inch; margins top, unused, left in twips.
    // Margins at 300 per inch: top 720 x 300 / 1440 = 150, left 300, bottom (720 + 3000 x 1440 /
    // 300) x 300 / 1440 = 3150, right (1440 + 2400 x 1440 / 300) x 300 / 1440 = 2700.
    // At 100000 per inch a margin of 100000 twips is 6944444 units, past 32 bits on the way.
    // Natural size at 200 per inch: 99 x 200 / 100 = 198 by 148, centred in 800 by 1000 without
    // the area's own origin.
    const Case cases[] = {
        {"margins",
         1,
         0,
         300,
         {0, 0, 3000, 2400},
         {720, 999, 1440, 0},
         true,
         {150, 300, 3150, 2700},
         {0, 0, 74, 99}},
        {"wide products",
         1,
         0,
         100000,
         {0, 0, 0, 0},
         {100000, 0, 100000, 0},
         true,
         {6944444, 6944444, 6944444, 6944444},
         {0, 0, 74, 99}},
        {"no resolution",
         1,
         0,
         0,
         {0, 0, 300, 300},
         {720, 0, 720, 0},
         false,
         {0, 0, 300, 300},
         {0, 0, 74, 99}},
        {"natural size",
         1,
         DrawRequestFlag::NaturalSize,
         200,
         {50, 100, 1050, 900},
         {},
         true,
         {50, 100, 1050, 900},
         {426, 301, 574, 499}},
        {"natural size off",
         0,
         DrawRequestFlag::NaturalSize,
         200,
         {0, 0, 10, 10},
         {},
         false,
         {0, 0, 10, 10},
         {}},
        {"natural size without resolution",
         1,
         DrawRequestFlag::NaturalSize,
         0,
         {0, 0, 10, 10},
         {},
         false,
         {0, 0, 10, 10},
         {5, 5, 5, 5}},
    };
    TestDisplay target;
    sampleOutputPage(target.doc);
    for (const Case& c : cases) {
        target.setOption(OptionId::PageSetupEnabled, c.enabled);
        target.setOption(OptionId::PageSetupMode, 1);
        target.options[uint32_t(OptionId::PageMargins)] = {uint32_t(c.margins[0]), uint32_t(c.margins[1]),
                                                           uint32_t(c.margins[2]), uint32_t(c.margins[3])};
        DrawRequest request{};
        request.flags = c.flags;
        request.resolution = uint32_t(c.resolution);
        request.outputArea = c.area;
        ASSERT_NE(target.send(HostMessage::BeginDrawToRect, 0, param(request)), 0) << c.name;
        EXPECT_EQ(target.send(HostMessage::GetDrawPageInfo, 0, param(request)) != 0, c.answer) << c.name;
        EXPECT_EQ(sides(request.outputArea), sides(c.expectArea)) << c.name;
        EXPECT_EQ(sides(request.drawingRect), sides(c.expectDrawing)) << c.name;
        EXPECT_EQ((request.flags & DrawRequestFlag::Centred) != 0,
                  (c.flags & DrawRequestFlag::NaturalSize) != 0 && c.enabled != 0)
            << c.name;
        target.send(HostMessage::EndDrawToRect, 0, param(request));
    }
}

TEST(DrawToRect, TheDisplayStaysBusyFromBeginToEnd) {
    StillClock clock;
    TestDisplay target;
    sampleOutputPage(target.doc);
    DrawRequest request{};
    ASSERT_NE(target.send(HostMessage::BeginDrawToRect, 0, param(request)), 0);
    target.clearPicture();
    // An update on the busy engine paints nothing.
    target.update();
    EXPECT_EQ(target.pixel(5, 5), kWhite);
    target.send(HostMessage::EndDrawToRect, 0, param(request));
    EXPECT_EQ(target.record.engine, nullptr);
}

}  // namespace
}  // namespace figeng::testing
