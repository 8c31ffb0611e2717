// Recording enhanced metafiles and playing them back: the picture played equals the drawing done
// directly, the stream holds a valid header and end, and objects are written once and freed.

#include <gtest/gtest.h>

#include <fstream>

#include "metafile_scenes.h"
#include "metafile_support.h"

namespace figeng_test {
namespace {

constexpr uint32_t kCreatePen = 38;
constexpr uint32_t kSelectObject = 37;
constexpr uint32_t kDeleteObject = 40;

// On our device a recording plays back exactly as drawn, curves within a pixel; the system's own
// device, which maps the frame by its own rounding, is allowed a pixel more.
#if defined(FIGENG_WIN32_NATIVE)
constexpr int kStraightReach = 1;
constexpr int kCurvedReach = 2;
#else
constexpr int kStraightReach = 0;
constexpr int kCurvedReach = 1;
#endif

struct Played {
    Canvas direct{kSceneWidth, kSceneHeight};
    Canvas played{kSceneWidth, kSceneHeight};
};

/// Draws the scene directly and through a recording played into the same rectangle.
void drawBothWays(void (*scene)(HDC), Played& out, const char* name) {
    scene(out.direct.dc());
    const RECT frame = frameOfPixels(kSceneWidth, kSceneHeight);
    const HENHMETAFILE metafile = record(scene, &frame);
    ASSERT_NE(metafile, nullptr);
    EXPECT_TRUE(playOver(out.played, metafile));
    // The recording is kept beside the pictures, for playing elsewhere.
    const std::vector<uint8_t> bits = bitsOf(metafile);
    std::ofstream(pictureFolder() / (std::string(name) + ".emf"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bits.data()), std::streamsize(bits.size()));
    DeleteEnhMetaFile(metafile);
    savePicture(out.direct, std::string(name) + "-direct");
    savePicture(out.played, std::string(name) + "-played");
}

TEST(MetafileRecording, StraightEdgesPlayBackPixelForPixel) {
    Played p;
    drawBothWays(straightScene, p, "straight");
    EXPECT_EQ(misplaced(p.direct, p.played, kStraightReach), 0) << p.played.art(0, 0, 100, 50);
    // The scene reached the picture at all: the red box and the clipped green band.
    EXPECT_EQ(p.played.at(30, 25), RGB(255, 0, 0));
    EXPECT_EQ(p.played.at(175, 15), RGB(0, 255, 0));
    EXPECT_EQ(p.played.at(162, 15), RGB(255, 255, 255));
}

TEST(MetafileRecording, CurvesAndTextPlayBackWithinAPixel) {
    Played p;
    drawBothWays(curvedScene, p, "curved");
    EXPECT_EQ(misplaced(p.direct, p.played, kCurvedReach), 0);
    EXPECT_GT(p.played.count(RGB(0, 0, 255)), 2000);
    EXPECT_GT(p.played.count(RGB(0, 0, 0)), 60);  // the text's ink
}

TEST(MetafileRecording, FrameIsMappedOntoTheTargetRectangle) {
    const RECT frame = frameOfPixels(kSceneWidth, kSceneHeight);
    const HENHMETAFILE metafile = record(
        [](HDC dc) {
            const Selected pen(dc, GetStockObject(NULL_PEN));
            const Selected brush(dc, CreateSolidBrush(RGB(255, 0, 0)));
            Rectangle(dc, 50, 25, 150, 75);
        },
        &frame);
    // Twice the size, moved by (10, 20): the box covers (110, 70) to (310, 170).
    Canvas c(420, 220);
    const RECT target{10, 20, 410, 220};
    ASSERT_TRUE(PlayEnhMetaFile(c.dc(), metafile, &target));
    savePicture(c, "scaled");
    for (const auto& [x, y, colour] :
         {std::tuple{112, 72, RGB(255, 0, 0)}, std::tuple{306, 166, RGB(255, 0, 0)},
          std::tuple{106, 72, RGB(255, 255, 255)}, std::tuple{314, 120, RGB(255, 255, 255)},
          std::tuple{200, 66, RGB(255, 255, 255)}, std::tuple{200, 174, RGB(255, 255, 255)}})
        EXPECT_EQ(c.at(x, y), colour) << x << "," << y;
    DeleteEnhMetaFile(metafile);
}

TEST(MetafileRecording, APlayedMetafileRecordsAgain) {
    // The clipboard copy of a stored metafile plays it onto a recording context.
    const RECT frame = frameOfPixels(kSceneWidth, kSceneHeight);
    const HENHMETAFILE first = record(straightScene, &frame);
    ASSERT_NE(first, nullptr);
    const RECT target{0, 0, kSceneWidth, kSceneHeight};
    const HENHMETAFILE second = record([&](HDC dc) { PlayEnhMetaFile(dc, first, &target); }, &frame);
    ASSERT_NE(second, nullptr);
    Canvas direct(kSceneWidth, kSceneHeight), played(kSceneWidth, kSceneHeight);
    straightScene(direct.dc());
    EXPECT_TRUE(PlayEnhMetaFile(played.dc(), second, &target));
    EXPECT_EQ(misplaced(direct, played, kStraightReach), 0);
    DeleteEnhMetaFile(first);
    DeleteEnhMetaFile(second);
}

TEST(MetafileRecording, BlitsCarryTheSourcePixels) {
    // A source with a red left half and a green right half, copied whole and stretched.
    Canvas source(8, 4);
    {
        const Selected red(source.dc(), CreateSolidBrush(RGB(255, 0, 0)));
        PatBlt(source.dc(), 0, 0, 4, 4, PATCOPY);
    }
    {
        const Selected green(source.dc(), CreateSolidBrush(RGB(0, 255, 0)));
        PatBlt(source.dc(), 4, 0, 4, 4, PATCOPY);
    }
    const auto scene = [&](HDC dc) {
        BitBlt(dc, 10, 10, 8, 4, source.dc(), 0, 0, SRCCOPY);
        StretchBlt(dc, 30, 10, 32, 16, source.dc(), 0, 0, 8, 4, SRCCOPY);
    };
    Canvas direct(kSceneWidth, kSceneHeight), played(kSceneWidth, kSceneHeight);
    scene(direct.dc());
    const RECT frame = frameOfPixels(kSceneWidth, kSceneHeight);
    const HENHMETAFILE metafile = record(scene, &frame);
    ASSERT_NE(metafile, nullptr);
    EXPECT_TRUE(playOver(played, metafile));
    EXPECT_EQ(misplaced(direct, played, kStraightReach), 0);
    EXPECT_EQ(played.at(11, 11), RGB(255, 0, 0));
    EXPECT_EQ(played.at(16, 13), RGB(0, 255, 0));
    EXPECT_EQ(played.at(45, 12), RGB(255, 0, 0));
    EXPECT_EQ(played.at(50, 24), RGB(0, 255, 0));
    DeleteEnhMetaFile(metafile);
}

TEST(MetafileRecording, HeaderDescribesTheStream) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateEnhMetaFileW(screen, nullptr, nullptr, wide(u"figeng\0test\0"));
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSX));
    // What is made compatible with the recording has the reference device's colours.
    const HBITMAP compatible = CreateCompatibleBitmap(dc, 4, 4);
    BITMAP bm{};
    ASSERT_TRUE(GetObjectA(compatible, sizeof bm, &bm));
    EXPECT_GT(bm.bmBitsPixel, 1);
    DeleteObject(compatible);
    {
        const Selected brush(dc, CreateSolidBrush(RGB(1, 2, 3)));
        Rectangle(dc, 10, 20, 50, 60);
    }
    const HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    ASSERT_NE(metafile, nullptr);
    const std::vector<uint8_t> bits = bitsOf(metafile);

    ENHMETAHEADER h{};
    ASSERT_EQ(GetEnhMetaFileHeader(metafile, sizeof h, &h), sizeof h);
    EXPECT_EQ(h.iType, EMR_HEADER);
    EXPECT_EQ(h.dSignature, ENHMETA_SIGNATURE);
    EXPECT_EQ(h.nBytes, bits.size());
    const std::vector<RecordAt> records = recordsOf(bits);
    EXPECT_EQ(h.nRecords, records.size());
    EXPECT_GE(h.nHandles, 2);  // the metafile itself and the brush
    EXPECT_EQ(h.szlDevice.cx, GetDeviceCaps(screen, HORZRES));
    EXPECT_EQ(h.szlDevice.cy, GetDeviceCaps(screen, VERTRES));
    EXPECT_EQ(h.szlMillimeters.cx, GetDeviceCaps(screen, HORZSIZE));
    EXPECT_EQ(h.szlMillimeters.cy, GetDeviceCaps(screen, VERTSIZE));
    // Without a frame given, the picture is as large as what was drawn: inclusive pixel bounds.
    EXPECT_EQ(h.rclBounds.left, 10);
    EXPECT_EQ(h.rclBounds.top, 20);
    EXPECT_EQ(h.rclBounds.right, 49);
    EXPECT_EQ(h.rclBounds.bottom, 59);
    EXPECT_NEAR(h.rclFrame.left, 10.0 * h.szlMillimeters.cx * 100 / h.szlDevice.cx, 30);
    EXPECT_NEAR(h.rclFrame.bottom, 59.0 * h.szlMillimeters.cy * 100 / h.szlDevice.cy, 30);
    // The description is both texts with their zeros.
    ASSERT_EQ(h.nDescription, 13u);
    EXPECT_EQ(std::memcmp(bits.data() + h.offDescription, u"figeng\0test\0", 26), 0);
    // The stream ends with the end record, whose last word is its own size.
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().type, EMR_EOF);
    EXPECT_EQ(u32At(bits, bits.size() - 4), records.back().size);
    EXPECT_EQ(records.back().offset + records.back().size, bits.size());

    // Set, copy and get give the same bytes.
    const HENHMETAFILE again = SetEnhMetaFileBits(UINT(bits.size()), bits.data());
    const HENHMETAFILE copy = CopyEnhMetaFileW(metafile, nullptr);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(bitsOf(again), bits);
    EXPECT_EQ(bitsOf(copy), bits);
    EXPECT_TRUE(DeleteEnhMetaFile(again));
    EXPECT_TRUE(DeleteEnhMetaFile(copy));
    EXPECT_TRUE(DeleteEnhMetaFile(metafile));
    EXPECT_FALSE(DeleteEnhMetaFile(metafile));
    EXPECT_EQ(GetEnhMetaFileBits(metafile, 0, nullptr), 0u);
    ReleaseDC(nullptr, screen);
}

TEST(MetafileRecording, ObjectsAreWrittenOnceAndFreedWhenDeleted) {
    HPEN kept = nullptr;
    const HENHMETAFILE metafile = record(
        [&](HDC dc) {
            kept = CreatePen(PS_SOLID, 2, RGB(0, 0, 255));
            for (int i = 0; i < 3; ++i) {
                const HGDIOBJ previous = SelectObject(dc, kept);
                LineTo(dc, 10 * i, 10);
                SelectObject(dc, previous);
            }
            DeleteObject(kept);
            // A new pen takes the freed entry.
            const Selected second(dc, CreatePen(PS_SOLID, 1, RGB(255, 0, 0)));
            LineTo(dc, 40, 40);
        },
        nullptr);
    ASSERT_NE(metafile, nullptr);
    const std::vector<uint8_t> bits = bitsOf(metafile);
    const std::vector<RecordAt> records = recordsOf(bits);
    EXPECT_EQ(countOf(records, kCreatePen), 2);
    EXPECT_GE(countOf(records, kSelectObject), 6);
    EXPECT_EQ(countOf(records, kDeleteObject), 2);
    // Both pens took the same entry of the handle table.
    std::vector<uint32_t> entries;
    for (const RecordAt& r : records)
        if (r.type == kCreatePen) entries.push_back(u32At(bits, r.offset + 8));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], entries[1]);
    DeleteEnhMetaFile(metafile);
}

TEST(MetafileRecording, DeletingTheContextUnclosedLeavesNoRecording) {
    HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    Rectangle(dc, 0, 0, 10, 10);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_EQ(CloseEnhMetaFile(dc), nullptr);
    // A context that never recorded is not a recording.
    Canvas c(4, 4);
    EXPECT_EQ(CloseEnhMetaFile(c.dc()), nullptr);
}

}  // namespace
}  // namespace figeng_test
