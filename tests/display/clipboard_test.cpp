// Clipboard copies through the entry: each format against the picture the window shows, the
// formats and selections that fail, the resolution halving of huge pages, and a copy made while
// the page is still being drawn.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/support/output_support.h"

namespace figeng::testing {
namespace {

struct Copy {
    bool ok = false;
    void* result = nullptr;
};

Copy copy(TestDisplay& display, ClipboardFormat format) {
    ClipboardRequest request{};
    request.format = uint32_t(format);
    const bool ok = display.send(HostMessage::Copy, 0, reinterpret_cast<intptr_t>(&request)) != 0;
    return Copy{ok, request.result};
}

/// Reads a bitmap's pixels through a memory context.
class BitmapPicture {
  public:
    explicit BitmapPicture(HBITMAP bitmap) : dc_(CreateCompatibleDC(nullptr)) {
        previous_ = SelectObject(dc_, bitmap);
        GetObjectA(bitmap, sizeof facts, &facts);
    }
    ~BitmapPicture() {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    COLORREF operator()(int x, int y) const { return GetPixel(dc_, x, y); }
    BITMAP facts{};

  private:
    HDC dc_;
    HGDIOBJ previous_ = nullptr;
};

TEST(Clipboard, WithoutASelectionOrWithAnUnknownFormatNothingIsCopied) {
    StillClock clock;
    TestDisplay display;
    sampleOutputPage(display.doc);
    showPage(display);
    for (ClipboardFormat format :
         {ClipboardFormat::Bitmap, ClipboardFormat::PackedDib, ClipboardFormat::EnhancedMetafile}) {
        const Copy c = copy(display, format);
        EXPECT_FALSE(c.ok) << uint32_t(format);
        EXPECT_EQ(c.result, nullptr);
    }
    selectAll(display);
    const Copy c = copy(display, ClipboardFormat(512));
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(display.send(HostMessage::Copy, 0, 0), 0);
}

TEST(Clipboard, ABitmapOfTheWholePageIsThePictureTheWindowShows) {
    StillClock clock;
    TestDisplay display;
    sampleOutputPage(display.doc);
    showPage(display);
    selectAll(display);
    const uint32_t handles = RXGetLiveHandleCount();
    const Copy c = copy(display, ClipboardFormat::Bitmap);
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(RXGetLiveHandleCount(), handles);
    auto* bitmap = static_cast<HBITMAP>(c.result);
    {
        const BitmapPicture picture(bitmap);
        // (99 - 0 + 1) x 96 / 100 by (74 - 0 + 1) x 96 / 100.
        EXPECT_EQ(picture.facts.bmWidth, kPagePixelsX);
        EXPECT_EQ(picture.facts.bmHeight, kPagePixelsY);
        // The half-transparent bar is blended, not dropped: purple-blue over yellow.
        EXPECT_NE(picture(48, 34), kPageColour);
        EXPECT_LE(pageDifferences(display, picture), 0);
    }
    DeleteObject(bitmap);
}

TEST(Clipboard, APackedBitmapHoldsTheSamePictureBottomUp) {
    StillClock clock;
    TestDisplay display;
    sampleOutputPage(display.doc);
    showPage(display);
    selectAll(display);
    const Copy c = copy(display, ClipboardFormat::PackedDib);
    ASSERT_TRUE(c.ok);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(c.result);
    EXPECT_EQ(header->biSize, 40u);
    EXPECT_EQ(header->biWidth, kPagePixelsX);
    EXPECT_EQ(header->biHeight, kPagePixelsY);
    EXPECT_EQ(header->biBitCount, 24);
    EXPECT_EQ(header->biClrUsed, 0u);
    // Rows of 96 x 3 bytes, already a multiple of 4.
    EXPECT_EQ(header->biSizeImage, 288u * 72u);
    const auto* bits = reinterpret_cast<const uint8_t*>(header) + 40;
    auto pixel = [&](int x, int y) {
        const uint8_t* p = bits + size_t(kPagePixelsY - 1 - y) * 288 + size_t(x) * 3;
        return COLORREF(p[2] | p[1] << 8 | p[0] << 16);
    };
    EXPECT_LE(pageDifferences(display, pixel), 0);
    HeapFree(GetProcessHeap(), 0, const_cast<BITMAPINFOHEADER*>(header));
}

/// Plays a recording of the sample page where the window shows the page, and checks it against
/// the window's picture: the half-transparent bar blended as the window blends it (give or take
/// the rounding of a blend by 255 rather than 256), the red block and the blue ellipse in place,
/// and at most `differing` pixels apart.
void expectPlaysLikeTheWindow(const TestDisplay& window, HENHMETAFILE metafile, int differing,
                              const std::string& name) {
    TestDisplay screen;
    HDC target = static_cast<HDC>(Win32VGetHandleUserData(screen.outputHandle, 2));
    const RECT place{kPageLeft, kPageTop, kPageLeft + kPagePixelsX - 1, kPageTop + kPagePixelsY - 1};
    ASSERT_TRUE(PlayEnhMetaFile(target, metafile, &place)) << name;
    auto played = [&](int x, int y) { return screen.pixel(kPageLeft + x, kPageTop + y); };
    for (int x : {15, 50, 80}) {
        const COLORREF shown = window.pixel(kPageLeft + x, kPageTop + 34);
        for (int shift : {0, 8, 16})
            EXPECT_LE(std::abs(int((played(x, 34) >> shift) & 0xFF) - int((shown >> shift) & 0xFF)), 2)
                << name << " at " << x;
    }
    SCOPED_TRACE(name);
    expectSamplePicture(window, played, differing);
}

/// A missing shape is more than a thousand pixels. Windows plays a recording through a transform
/// from its frame (whole hundredths of a millimetre) to the target, a little off 1, under which it
/// draws an ellipse's outline as a path: about 50 pixels along the ellipse move by one.
#if defined(_WIN32)
constexpr int kPlaybackTolerance = 60;
#else
constexpr int kPlaybackTolerance = 20;
#endif

TEST(Clipboard, AMetafileOfTheWholePagePlaysToTheWindowPicture) {
    StillClock clock;
    TestDisplay display;
    sampleOutputPage(display.doc);
    showPage(display);
    selectAll(display);
    const Copy c = copy(display, ClipboardFormat::EnhancedMetafile);
    ASSERT_TRUE(c.ok);
    auto* metafile = static_cast<HENHMETAFILE>(c.result);
    ENHMETAHEADER header{};
    ASSERT_EQ(GetEnhMetaFileHeader(metafile, sizeof header, &header), sizeof header);
    // The recording's bounds are its device pixels, both edges included.
    EXPECT_EQ(header.rclBounds.left, 0);
    EXPECT_EQ(header.rclBounds.top, 0);
    EXPECT_EQ(header.rclBounds.right, kPagePixelsX - 1);
    EXPECT_EQ(header.rclBounds.bottom, kPagePixelsY - 1);
    expectPlaysLikeTheWindow(display, metafile, kPlaybackTolerance, "this recording");
    DeleteEnhMetaFile(metafile);
}

// Recordings of the sample page kept from each system: each plays on the other. A run with
// FIGENG_UPDATE_RECORDINGS=1 writes this system's anew.
#if defined(_WIN32)
constexpr const char* kOwnRecording = "sample-page-windows.emf";
#else
constexpr const char* kOwnRecording = "sample-page-linux.emf";
#endif

std::vector<uint8_t> readFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        uint8_t buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, file))
            bytes.insert(bytes.end(), buffer, buffer + n);
        std::fclose(file);
    }
    return bytes;
}

TEST(Clipboard, RecordingsMadeOnEitherSystemPlayToTheWindowPicture) {
    StillClock clock;
    TestDisplay display;
    sampleOutputPage(display.doc);
    showPage(display);
    const std::string folder = std::string(FIGENG_SOURCE_DIR) + "/tests/display/recordings/";
    if (std::getenv("FIGENG_UPDATE_RECORDINGS")) {
        selectAll(display);
        const Copy c = copy(display, ClipboardFormat::EnhancedMetafile);
        ASSERT_TRUE(c.ok);
        auto* metafile = static_cast<HENHMETAFILE>(c.result);
        const std::string path = folder + kOwnRecording;
        HENHMETAFILE written = CopyEnhMetaFileA(metafile, path.c_str());
        ASSERT_NE(written, nullptr) << path;
        DeleteEnhMetaFile(written);
        DeleteEnhMetaFile(metafile);
    }
    for (const char* name : {"sample-page-linux.emf", "sample-page-windows.emf"}) {
        const std::vector<uint8_t> bytes = readFile(folder + name);
        ASSERT_FALSE(bytes.empty()) << "no recording " << name << "; FIGENG_UPDATE_RECORDINGS=1 makes it";
        HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
        ASSERT_NE(metafile, nullptr) << name;
        expectPlaysLikeTheWindow(display, metafile, kPlaybackTolerance, name);
        DeleteEnhMetaFile(metafile);
    }
}

TEST(Clipboard, AMetafileOfPartOfThePageIsRefusedButABitmapIsMade) {
    StillClock clock;
    TestDisplay display;
    sampleOutputPage(display.doc);
    showPage(display);
    drag(display, kPageLeft + 5, kPageTop + 5, kPageLeft + 50, kPageTop + 40);
    EXPECT_FALSE(copy(display, ClipboardFormat::EnhancedMetafile).ok);
    const Copy c = copy(display, ClipboardFormat::Bitmap);
    ASSERT_TRUE(c.ok);
    {
        const BitmapPicture picture(static_cast<HBITMAP>(c.result));
        // The selection starts at the page point under (57, 44): the bitmap's (0, 0) is red.
        EXPECT_EQ(picture(0, 0), kRed);
        EXPECT_GT(picture.facts.bmWidth, 40);
        EXPECT_LT(picture.facts.bmWidth, 50);
    }
    DeleteObject(static_cast<HBITMAP>(c.result));
}

TEST(Clipboard, HugePagesHalveTheResolutionWithProductsBeyond32Bits) {
    StillClock clock;
    struct Case {
        int32_t width;
        int32_t height;
        int32_t bitmapWidth;
        int32_t bitmapHeight;
    };
    // 4000 x 2000 passes 0x400000 once: scale 2, 4000 x 96 / 200 by 2000 x 96 / 200. 100000 x
    // 100000 needs six halvings (its area passes 32 bits): 100000 x 96 / 6400.
    const Case cases[] = {{4000, 2000, 1920, 960}, {100000, 100000, 1500, 1500}, {200, 100, 192, 96}};
    for (const Case& k : cases) {
        TestDisplay display;
        host::samples::Sketch s(display.doc);
        s.beginPage(k.width, k.height);
        s.endPage();
        showPage(display);
        selectAll(display);
        const Copy c = copy(display, ClipboardFormat::Bitmap);
        ASSERT_TRUE(c.ok) << k.width;
        BITMAP facts{};
        GetObjectA(static_cast<HBITMAP>(c.result), sizeof facts, &facts);
        EXPECT_EQ(facts.bmWidth, k.bitmapWidth) << k.width;
        EXPECT_EQ(facts.bmHeight, k.bitmapHeight) << k.width;
        DeleteObject(static_cast<HBITMAP>(c.result));
    }
}

TEST(Clipboard, APageStillBeingDrawnIsDrawnWholeAfterACopy) {
    StillClock clock;
    TestDisplay reference;
    sampleOutputPage(reference.doc, 30);
    showPage(reference);

    TestDisplay display;
    sampleOutputPage(display.doc, 30);
    display.create();
    display.update();  // the first steps of more than thirty
    selectAll(display);
    const Copy c = copy(display, ClipboardFormat::Bitmap);
    ASSERT_TRUE(c.ok);
    DeleteObject(static_cast<HBITMAP>(c.result));
    // Background steps, then the paint of what the engine invalidated, then more steps.
    for (int i = 0; i < 2; ++i) {
        display.finish(50);
        display.update();
    }
    // Inside the page, away from the selection frame on its edge.
    auto drawn = [&](int x, int y) { return display.pixel(kPageLeft + 3 + x, kPageTop + 3 + y); };
    EXPECT_EQ(countDifferences(reference, kPageLeft + 3, kPageTop + 3, kPagePixelsX - 6, kPagePixelsY - 6,
                               drawn, 0),
              0);
}

}  // namespace
}  // namespace figeng::testing
