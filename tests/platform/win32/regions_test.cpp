// Regions: the five combine modes, a destination that is also a source, polygon regions under
// both fill rules, and clipping by a region.

#include <gtest/gtest.h>

#include "canvas.h"

namespace figeng_test {
namespace {

// Checks region handling through the region calls themselves: a region is built or combined, then
// judged by its return code, its bounding box and the number of pixels inside it. The helper gets
// that number by probing each point from -2 to 11 on both axes, so its count is complete only for
// regions within that 14 by 14 window; the margin below zero also catches pixels that spill past
// the origin. The clipping tests go on to paint a small canvas and compare it as text. Each test
// deletes the regions it creates.
int pixelsIn(HRGN region) {
    int n = 0;
    for (int y = -2; y < 12; ++y)
        for (int x = -2; x < 12; ++x) n += PtInRegion(region, x, y) ? 1 : 0;
    return n;
}

TEST(Regions, FiveCombineModesOverTwoOverlappingSquares) {
    // Expected return code, pixel count and bounding box for one mode. XOR drops the shared pixels
    // from both squares, 16 + 16 - 2 * 4 = 24, while DIFF leaves an L of 16 - 4 = 12 whose box is
    // still the whole first square.
    struct Case {
        int mode;
        int result;
        int pixels;
        RECT box;
    };
    // a = (0, 0)-(4, 4) and b = (2, 2)-(6, 6): 16 pixels each, 4 shared.
    const Case cases[] = {{RGN_AND, SIMPLEREGION, 4, {2, 2, 4, 4}},
                          {RGN_OR, COMPLEXREGION, 28, {0, 0, 6, 6}},
                          {RGN_XOR, COMPLEXREGION, 24, {0, 0, 6, 6}},
                          {RGN_DIFF, COMPLEXREGION, 12, {0, 0, 4, 4}},
                          {RGN_COPY, SIMPLEREGION, 16, {0, 0, 4, 4}}};
    for (const Case& k : cases) {
        // Made anew for each mode, because the in-place combine below overwrites the first square.
        HRGN a = CreateRectRgn(0, 0, 4, 4);
        HRGN b = CreateRectRgn(2, 2, 6, 6);
        // CombineRgn needs a destination region that already exists; it replaces the contents, so
        // an empty one will do.
        HRGN out = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(out, a, b, k.mode), k.result) << "mode " << k.mode;
        EXPECT_EQ(pixelsIn(out), k.pixels) << "mode " << k.mode;
        RECT box{};
        GetRgnBox(out, &box);
        EXPECT_TRUE(EqualRect(&box, &k.box)) << "mode " << k.mode;
        // The same with the destination as the first source.
        EXPECT_EQ(CombineRgn(a, a, b, k.mode), k.result) << "mode " << k.mode;
        EXPECT_TRUE(EqualRgn(a, out)) << "mode " << k.mode;
        DeleteObject(a);
        DeleteObject(b);
        DeleteObject(out);
    }
}

TEST(Regions, EmptyResultsAndTheSecondSourceAsDestination) {
    HRGN a = CreateRectRgn(0, 0, 2, 2);
    HRGN b = CreateRectRgn(5, 5, 7, 7);
    // Starts with one pixel, so the count of zero below shows that an empty result replaces the
    // old contents.
    HRGN out = CreateRectRgn(0, 0, 1, 1);
    EXPECT_EQ(CombineRgn(out, a, b, RGN_AND), NULLREGION);
    EXPECT_EQ(pixelsIn(out), 0);
    // The squares don't overlap, so a minus b is all of a, and b ends up with a's shape.
    EXPECT_EQ(CombineRgn(b, a, b, RGN_DIFF), SIMPLEREGION);
    EXPECT_TRUE(EqualRgn(a, b));
    EXPECT_EQ(CombineRgn(out, a, a, RGN_XOR), NULLREGION);
    DeleteObject(a);
    DeleteObject(b);
    DeleteObject(out);
}

TEST(Regions, PolygonRegionsFollowTheFillRuleLikeFilledPolygons) {
    // One outline traces both squares, and the line joining (0, 0) and (2, 2) is run once each
    // way, so it encloses nothing. The overlap is wound twice: ALTERNATE leaves it out (32 - 8 =
    // 24), WINDING keeps it (32 - 4 = 28).
    const POINT twice[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {2, 2}, {6, 2}, {6, 6}, {2, 6}, {2, 2}};
    HRGN alternate = CreatePolygonRgn(twice, 10, ALTERNATE);
    HRGN winding = CreatePolygonRgn(twice, 10, WINDING);
    EXPECT_EQ(pixelsIn(alternate), 24);
    EXPECT_EQ(pixelsIn(winding), 28);
    EXPECT_FALSE(PtInRegion(alternate, 3, 3));
    EXPECT_TRUE(PtInRegion(winding, 3, 3));
    const POINT triangle[] = {{0, 0}, {8, 0}, {0, 8}};
    HRGN t = CreatePolygonRgn(triangle, 3, ALTERNATE);
    // Pixel (x, y) is inside when its top-left corner is, counting the top and left edges
    // but not the bottom and right ones: x + y < 8, so 8 + 7 + ... + 1 pixels.
    EXPECT_EQ(pixelsIn(t), 36);
    EXPECT_TRUE(PtInRegion(t, 7, 0));
    EXPECT_FALSE(PtInRegion(t, 8, 0));
    EXPECT_FALSE(PtInRegion(t, 0, 8));
    DeleteObject(alternate);
    DeleteObject(winding);
    DeleteObject(t);
}

TEST(Regions, ClipRegionLimitsDrawingAndIsCopiedOnSelection) {
    Canvas c(6, 4);
    HRGN clip = CreateRectRgn(1, 1, 3, 3);
    EXPECT_EQ(SelectClipRgn(c.dc(), clip), SIMPLEREGION);
    SetRectRgn(clip, 0, 0, 6, 4);  // the context keeps its own copy
    const RECT all{0, 0, 6, 4};
    FillRect(c.dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(c.art(),
              "......\n"
              ".##...\n"
              ".##...\n"
              "......\n");
    HRGN read = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(c.dc(), read), 1);
    // Still the 2 by 2 clip, not the 24 pixels the caller's region was widened to.
    EXPECT_EQ(pixelsIn(read), 4);
    RECT box{};
    EXPECT_EQ(GetClipBox(c.dc(), &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 1);
    EXPECT_EQ(box.bottom, 3);
    // Taking pixel (1, 1) out of the square leaves an L of three pixels, hence a complex region.
    EXPECT_EQ(ExcludeClipRect(c.dc(), 1, 1, 2, 2), COMPLEXREGION);
    EXPECT_FALSE(PtVisible(c.dc(), 1, 1));
    EXPECT_TRUE(PtVisible(c.dc(), 2, 1));
    SelectClipRgn(c.dc(), nullptr);
    // Zero means that no clip region is set, as opposed to an empty one.
    EXPECT_EQ(GetClipRgn(c.dc(), read), 0);
    DeleteObject(clip);
    DeleteObject(read);
}

TEST(Regions, ExtSelectClipRgnCombinesWithTheCurrentClip) {
    Canvas c(6, 4);
    HRGN left = CreateRectRgn(0, 0, 3, 4);
    HRGN top = CreateRectRgn(0, 0, 6, 2);
    SelectClipRgn(c.dc(), left);
    EXPECT_EQ(ExtSelectClipRgn(c.dc(), top, RGN_AND), SIMPLEREGION);
    const RECT all{0, 0, 6, 4};
    FillRect(c.dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(c.art(),
              "###...\n"
              "###...\n"
              "......\n"
              "......\n");
    // A null region is accepted only with RGN_COPY, where it removes the clip.
    EXPECT_EQ(ExtSelectClipRgn(c.dc(), nullptr, RGN_COPY), SIMPLEREGION);
    HRGN read = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(c.dc(), read), 0);
    DeleteObject(left);
    DeleteObject(top);
    DeleteObject(read);
}

TEST(Regions, MovingTestingAndCurvedRegions) {
    HRGN r = CreateRectRgn(6, 4, 2, 1);  // corners in either order
    RECT box{};
    EXPECT_EQ(GetRgnBox(r, &box), SIMPLEREGION);
    const RECT ordered{2, 1, 6, 4};
    EXPECT_TRUE(EqualRect(&box, &ordered));
    EXPECT_EQ(OffsetRgn(r, 10, -1), SIMPLEREGION);
    GetRgnBox(r, &box);
    const RECT moved{12, 0, 16, 3};
    EXPECT_TRUE(EqualRect(&box, &moved));
    // The right edge, 16, is outside the region: the first rectangle shares column 15 with it, the
    // second starts just beyond.
    const RECT touching{15, 2, 20, 9}, apart{16, 0, 20, 3};
    EXPECT_TRUE(RectInRegion(r, &touching));
    EXPECT_FALSE(RectInRegion(r, &apart));

    HRGN ellipse = CreateEllipticRgn(0, 0, 20, 10);
    // Limits rather than exact edges, since a curve may leave the outermost rows or columns empty.
    GetRgnBox(ellipse, &box);
    EXPECT_GE(box.left, 0);
    EXPECT_LE(box.right, 20);
    EXPECT_GE(box.top, 0);
    EXPECT_LE(box.bottom, 10);
    EXPECT_TRUE(PtInRegion(ellipse, 10, 5));
    EXPECT_FALSE(PtInRegion(ellipse, 0, 0));
    EXPECT_FALSE(PtInRegion(ellipse, 19, 9));
    // The corner ellipse is 6 by 6, so rounding reaches 3 pixels along each side: (10, 0) lies on
    // the straight top edge, while (0, 0) is cut away.
    HRGN rounded = CreateRoundRectRgn(0, 0, 20, 10, 6, 6);
    EXPECT_TRUE(PtInRegion(rounded, 1, 5));
    EXPECT_TRUE(PtInRegion(rounded, 10, 0));
    EXPECT_FALSE(PtInRegion(rounded, 0, 0));
    DeleteObject(r);
    DeleteObject(ellipse);
    DeleteObject(rounded);
}

}  // namespace
}  // namespace figeng_test
