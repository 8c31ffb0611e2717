// Playing Windows metafiles record by record, converting them into enhanced ones, and playing
// enhanced metafiles recorded on the other system.

#include <gtest/gtest.h>

#include <fstream>

#include "metafile_builders.h"
#include "metafile_fixtures.h"
#include "metafile_scenes.h"
#include "metafile_support.h"

namespace figeng_test {
namespace {

/// Ten units to twenty pixels, then a red box from (10, 10) to (50, 40) in units.
WmfBuilder scaledBox() {
    // The mapping mode must come first, because extents set under a fixed mode such as MM_TEXT are
    // ignored. The stream holds nine records before its end record: three for the mapping, five
    // from redBox and the deletion.
    WmfBuilder b;
    b.record(wmf::SetMapMode, {MM_ANISOTROPIC});
    b.record(wmf::SetWindowExt, {50, 100});     // y, x
    b.record(wmf::SetViewportExt, {100, 200});  // y, x
    b.redBox(10, 10, 50, 40);
    b.record(wmf::DeleteObject, {0});  // the brush deleted after use
    return b;
}

// Gives null when the bytes are refused; otherwise the caller has to delete the metafile.
HMETAFILE load(const std::vector<uint8_t>& bytes) {
    return SetMetaFileBitsEx(UINT(bytes.size()), bytes.data());
}

// At two pixels a unit the box covers x from 20 to 100 and y from 20 to 80. Two probes sit just
// inside opposite corners, and three lie two pixels outside the left, right and bottom edges.
// Without the scaling the box would end at (50, 40) and (98, 78) would be white.
void expectScaledBox(const Canvas& c) {
    EXPECT_EQ(c.at(21, 21), RGB(255, 0, 0));
    EXPECT_EQ(c.at(98, 78), RGB(255, 0, 0));
    EXPECT_EQ(c.at(18, 50), RGB(255, 255, 255));
    EXPECT_EQ(c.at(102, 50), RGB(255, 255, 255));
    EXPECT_EQ(c.at(60, 82), RGB(255, 255, 255));
}

TEST(WindowsMetafile, PlaysItsRecordsAsTheCallsWouldDraw) {
    const std::vector<uint8_t> bytes = scaledBox().bytes();
    const HMETAFILE metafile = load(bytes);
    ASSERT_NE(metafile, nullptr);
    Canvas played(kSceneWidth, kSceneHeight);
    // Taken before the play, so that the context can be shown to have its own brush back
    // afterwards.
    const HGDIOBJ brushBefore = GetCurrentObject(played.dc(), OBJ_BRUSH);
    EXPECT_TRUE(PlayMetaFile(played.dc(), metafile));
    expectScaledBox(played);
    // The mapping stays as the records left it; the objects are the context's own again.
    SIZE window{};
    GetWindowExtEx(played.dc(), &window);
    EXPECT_EQ(GetMapMode(played.dc()), MM_ANISOTROPIC);
    // The pixels alone can't reveal extents read in the wrong order, since 200 / 100 and 100 / 50
    // both give a scale of 2. The window's width can: swapped, it would be 50.
    EXPECT_EQ(window.cx, 100);
    EXPECT_EQ(GetCurrentObject(played.dc(), OBJ_BRUSH), brushBefore);

    Canvas direct(kSceneWidth, kSceneHeight);
    SetMapMode(direct.dc(), MM_ANISOTROPIC);
    // The calls take x before y, the reverse of the records, so these are the same extents as in
    // scaledBox.
    SetWindowExtEx(direct.dc(), 100, 50, nullptr);
    SetViewportExtEx(direct.dc(), 200, 100, nullptr);
    {
        const Selected brush(direct.dc(), CreateSolidBrush(RGB(255, 0, 0)));
        const Selected pen(direct.dc(), CreatePen(PS_NULL, 0, 0));
        Rectangle(direct.dc(), 10, 10, 50, 40);
    }
    EXPECT_EQ(differing(direct, played), 0);

    // The bits come back as they were given.
    std::vector<uint8_t> back(GetMetaFileBitsEx(metafile, 0, nullptr));
    EXPECT_EQ(GetMetaFileBitsEx(metafile, UINT(back.size()), back.data()), bytes.size());
    EXPECT_EQ(back, bytes);
    EXPECT_TRUE(DeleteMetaFile(metafile));
}

// Travels through the enumeration's LPARAM. The default limit of 1000 is far above the nine
// records of scaledBox, so such a run goes to the end.
struct Visit {
    int records = 0;
    int stopAfter = 1000;
};

// Counts first, then plays, then decides. With stopAfter at 2 the first call returns 1 < 2, which
// goes on, and the second returns 2 < 2, which is 0 and stops, so the last record counted has also
// been played.
int CALLBACK playAndCount(HDC hdc, HANDLETABLE* table, METARECORD* record, int objects, LPARAM data) {
    auto* visit = reinterpret_cast<Visit*>(data);
    ++visit->records;
    PlayMetaFileRecord(hdc, table, record, UINT(objects));
    return visit->records < visit->stopAfter;
}

TEST(WindowsMetafile, EnumerationHandsEachRecordWithTheHandleTable) {
    const HMETAFILE metafile = load(scaledBox().bytes());
    ASSERT_NE(metafile, nullptr);
    Canvas c(kSceneWidth, kSceneHeight);
    Visit all;
    EXPECT_TRUE(EnumMetaFile(c.dc(), metafile, playAndCount, reinterpret_cast<LPARAM>(&all)));
    // The end record is not handed to the callback; with it the count would be ten.
    EXPECT_EQ(all.records, 9);
    expectScaledBox(c);

    // A callback that answers 0 ends the enumeration there: nothing is drawn.
    Canvas early(kSceneWidth, kSceneHeight);
    // The first two records only set the mapping mode and the window, so a canvas that is still
    // wholly white proves that the box's records were not reached.
    Visit two{0, 2};
    EnumMetaFile(early.dc(), metafile, playAndCount, reinterpret_cast<LPARAM>(&two));
    EXPECT_EQ(two.records, 2);
    EXPECT_EQ(early.count(RGB(255, 255, 255)), kSceneWidth * kSceneHeight);
    DeleteMetaFile(metafile);
}

TEST(WindowsMetafile, ConvertsToAnEnhancedMetafileOfThePictureSize) {
    WmfBuilder b;
    // No record sets a mapping mode or a viewport here; those have to come from the METAFILEPICT
    // given to the conversion.
    b.record(wmf::SetWindowExt, {50, 100});  // (100, 50)
    b.redBox(0, 0, 50, 25);
    const std::vector<uint8_t> bytes = b.bytes();
    // The picture is 0.01 mm sized; its left half in x and top half in y is the box.
    const RECT frame = frameOfPixels(100, 50);
    const METAFILEPICT picture{MM_ANISOTROPIC, frame.right, frame.bottom, nullptr};
    const HENHMETAFILE converted = SetWinMetaFileBits(UINT(bytes.size()), bytes.data(), nullptr, &picture);
    ASSERT_NE(converted, nullptr);
    ENHMETAHEADER h{};
    ASSERT_TRUE(GetEnhMetaFileHeader(converted, sizeof h, &h));
    // The extents pass through whole device units on the way, so the frame may differ by rounding.
    EXPECT_NEAR(h.rclFrame.right, frame.right, 2);
    EXPECT_NEAR(h.rclFrame.bottom, frame.bottom, 2);

    Canvas c(kSceneWidth, kSceneHeight);
    ASSERT_TRUE(playOver(c, converted));
    savePicture(c, "converted");
    // The probes lie 5 pixels on either side of where the box should end, about x = 100 and y = 50
    // once the picture is stretched over the canvas.
    EXPECT_EQ(c.at(5, 5), RGB(255, 0, 0));
    EXPECT_EQ(c.at(95, 45), RGB(255, 0, 0));
    EXPECT_EQ(c.at(105, 25), RGB(255, 255, 255));
    EXPECT_EQ(c.at(50, 55), RGB(255, 255, 255));
    DeleteEnhMetaFile(converted);
}

TEST(WindowsMetafile, AnEnhancedMetafileBecomesAWindowsOneOfTheSamePicture) {
    const RECT frame = frameOfPixels(kSceneWidth, kSceneHeight);
    const HENHMETAFILE enhanced = record(curvedScene, &frame);
    ASSERT_NE(enhanced, nullptr);
    HDC screen = GetDC(nullptr);
    // The first call has no buffer and only asks for the size; the second must be given the same
    // mode and reference context for that size to hold. The screen context is released only after
    // both.
    const UINT size = GetWinMetaFileBits(enhanced, 0, nullptr, MM_ANISOTROPIC, screen);
    // 18 bytes is the bare header of nine words, so more than that means there are records.
    ASSERT_GT(size, 18u);
    std::vector<uint8_t> bits(size);
    ASSERT_EQ(GetWinMetaFileBits(enhanced, size, bits.data(), MM_ANISOTROPIC, screen), size);
    ReleaseDC(nullptr, screen);
    std::ofstream(pictureFolder() / "as-windows-metafile.wmf", std::ios::binary)
        .write(reinterpret_cast<const char*>(bits.data()), std::streamsize(bits.size()));
    const HMETAFILE metafile = load(bits);
    ASSERT_NE(metafile, nullptr);
    // Its records set the window to the picture's size; the player gives the viewport.
    Canvas direct(kSceneWidth, kSceneHeight), played(kSceneWidth, kSceneHeight);
    curvedScene(direct.dc());
    SetMapMode(played.dc(), MM_ANISOTROPIC);
    SetViewportExtEx(played.dc(), kSceneWidth, kSceneHeight, nullptr);
    EXPECT_TRUE(PlayMetaFile(played.dc(), metafile));
    SIZE window{};
    GetWindowExtEx(played.dc(), &window);
    EXPECT_EQ(window.cx, kSceneWidth);
    EXPECT_EQ(window.cy, kSceneHeight);
    savePicture(played, "as-windows-metafile");
#if defined(FIGENG_WIN32_NATIVE)
    // The system's own conversion may put up to 2 percent of the pixels out of place at a reach of
    // 2; the other branch allows none at a reach of 1.
    EXPECT_LT(misplaced(direct, played, 2), kSceneWidth * kSceneHeight / 50);
#else
    EXPECT_EQ(misplaced(direct, played, 1), 0);
#endif
    // Two blank canvases would also agree, so this makes sure that the played picture has
    // something in it.
    EXPECT_GT(played.count(RGB(0, 0, 255)), 2000);
    DeleteMetaFile(metafile);
    DeleteEnhMetaFile(enhanced);
}

TEST(WindowsMetafile, HeadersOfOtherVersionsAndTypesAreRefused) {
    const std::vector<uint8_t> good = scaledBox().bytes();
    EXPECT_EQ(load(scaledBox().bytes(0x200)), nullptr);
    std::vector<uint8_t> wrongType = good;
    // The type is the first word, 1 in a sound stream, and this changes its low byte. Types 1 and
    // 2 exist, 3 does not. The other bytes stay as they were, so the type alone causes the
    // refusal.
    wrongType[0] = 3;
    EXPECT_EQ(load(wrongType), nullptr);
}

// Puts x in the low half and y in the high half, as 16-bit points are stored: packed(5, 30) is
// 0x001E0005. Going through uint16_t first keeps the sign bits of a negative x out of y.
constexpr uint32_t packed(int x, int y) { return uint32_t(uint16_t(x)) | (uint32_t(uint16_t(y)) << 16); }

TEST(EnhancedMetafile, PathsFillStrokeAndClip) {
    EmfBuilder b(60, 40);
    // A red box filled through a path, with no pen.
    b.record(emr::CreateBrushIndirect, {1, BS_SOLID, 0x0000FF, 0}).record(emr::SelectObject, {1});
    b.record(emr::SelectObject, {emr::kStockObject | NULL_PEN});
    // Between BeginPath and EndPath the lines are only collected. FillPath then paints the area
    // with the selected brush and uses the path up, so the clip further down needs a new one.
    b.record(emr::BeginPath, {}).record(emr::MoveToEx, {10, 5});
    b.record(emr::LineTo, {50, 5}).record(emr::LineTo, {50, 25}).record(emr::LineTo, {10, 25});
    b.record(emr::CloseFigure, {}).record(emr::EndPath, {}).record(emr::FillPath, {0, 0, 59, 39});
    // A straight Bezier curve along y = 30 in the black pen.
    b.record(emr::SelectObject, {emr::kStockObject | BLACK_PEN});
    // After the bounds and the count of 4 come the start, two control points and the end. All four
    // have y = 30, so the curve is a straight line.
    b.record(emr::PolyBezier16,
             {0, 0, 59, 39, 4, packed(5, 30), packed(20, 30), packed(40, 30), packed(55, 30)});
    // A clip path over the left quarter, then a blue box over everything.
    b.record(emr::BeginPath, {}).record(emr::MoveToEx, {0, 0});
    b.record(emr::LineTo, {15, 0}).record(emr::LineTo, {15, 40}).record(emr::LineTo, {0, 40});
    b.record(emr::CloseFigure, {}).record(emr::EndPath, {}).record(emr::SelectClipPath, {RGN_COPY});
    // Colours are stored with blue in the high byte, so 0xFF0000 is blue, as 0x0000FF was red
    // above.
    b.record(emr::CreateBrushIndirect, {2, BS_SOLID, 0xFF0000, 0}).record(emr::SelectObject, {2});
    b.record(emr::SelectObject, {emr::kStockObject | NULL_PEN});
    // The box spans the full width from y = 35 to 40, so the clip at x = 15 alone makes (5, 37)
    // blue and leaves (30, 37) white.
    b.record(emr::Rectangle, {0, 35, 60, 40});
    const std::vector<uint8_t> bits = b.bytes();
    const HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bits.size()), bits.data());
    ASSERT_NE(metafile, nullptr);
    Canvas c(60, 40);
    EXPECT_TRUE(playOver(c, metafile));
    savePicture(c, "paths");
    for (const auto& [x, y, colour] :
         {std::tuple{30, 15, RGB(255, 0, 0)}, std::tuple{12, 7, RGB(255, 0, 0)},
          std::tuple{5, 15, RGB(255, 255, 255)}, std::tuple{55, 15, RGB(255, 255, 255)},
          std::tuple{30, 30, RGB(0, 0, 0)}, std::tuple{30, 33, RGB(255, 255, 255)},
          std::tuple{5, 37, RGB(0, 0, 255)}, std::tuple{30, 37, RGB(255, 255, 255)}})
        EXPECT_EQ(c.at(x, y), colour) << x << "," << y;
    // The clip was the metafile's own: the context is as free as before.
    RECT box{};
    // One plain rectangle reaching to x = 60 is the whole canvas; a clip left behind would end at
    // 15.
    EXPECT_EQ(GetClipBox(c.dc(), &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 60);
    DeleteEnhMetaFile(metafile);
}

/// Plays a stream recorded elsewhere and holds it against the scene drawn here.
void expectSceneFrom(const std::vector<uint8_t>& bits, void (*scene)(HDC), int reach, const char* name) {
    // A failed load ends only this helper, since ASSERT_NE returns from the function it stands in.
    // The picture is saved before the comparison, so it is written even when the two differ.
    const HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bits.size()), bits.data());
    ASSERT_NE(metafile, nullptr);
    Canvas played(kSceneWidth, kSceneHeight), direct(kSceneWidth, kSceneHeight);
    EXPECT_TRUE(playOver(played, metafile));
    scene(direct.dc());
    savePicture(played, name);
    EXPECT_EQ(misplaced(direct, played, reach), 0);
    DeleteEnhMetaFile(metafile);
}

TEST(ForeignMetafile, RecordedOnTheHeadlessDevicePlaysToTheSamePicture) {
    expectSceneFrom(straightSceneRecordedHeadless(), straightScene, 1, "straight-from-headless");
}

TEST(ForeignMetafile, RecordedUnderWindowsPlaysToTheSamePicture) {
    expectSceneFrom(straightSceneRecordedWindows(), straightScene, 1, "straight-from-windows");
}

}  // namespace
}  // namespace figeng_test
