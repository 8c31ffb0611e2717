// Documents that are a stored metafile: the four stream layouts play in the window, copies and
// draws to a rectangle play them too, and hostile streams give ERROR_INVALID_STATE, a failed load or a
// picture without their faulty records, never a crash.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "display/support/output_support.h"
#include "display/support/stored_metafiles.h"
#include "foundation/error/exception.h"

namespace figeng::testing {
namespace {

constexpr COLORREF kSurround = 0x404040;

/// Where a page point of the sample drawing (101 by 76 units) lands once fitted into the test
/// window: 120 pixels high from (20, 15), 101 x 120 / 76 = 159 pixels wide.
POINT fitted(int x, int y) { return POINT{20 + x * 159 / 101, 15 + y * 120 / 76}; }

/// Page (20, 15) is inside the red block, page (78, 55) inside the blue ellipse, page (78, 15) on
/// the white page.
void expectSampleDrawing(const TestDisplay& display, const std::string& name) {
    auto at = [&](POINT p) { return display.pixel(p.x, p.y); };
    EXPECT_EQ(display.pixel(5, 5), kSurround) << name;
    EXPECT_EQ(at(fitted(20, 15)), kRed) << name;
    EXPECT_EQ(at(fitted(78, 55)), kBlue) << name;
    EXPECT_EQ(at(fitted(78, 15)), kWhite) << name;
}

/// Shows the stored metafile of the stream with the page fitted to the window, whatever its units
/// per inch.
void showFitted(TestDisplay& display, DocumentType type, MemoryStream& stream) {
    storeMetafile(display, type, stream);
    display.setOption(OptionId::ViewMode, uint32_t(ViewMode::FitPage));
    showPage(display);
}

[[maybe_unused]] std::optional<kes::ErrorCode> showCatching(TestDisplay& display) {
    try {
        showPage(display);
    } catch (const kes::Throwable& e) {
        return e.getCode();
    }
    return std::nullopt;
}

TEST(StoredMetafile, EveryStreamLayoutPlaysTheSampleDrawing) {
    StillClock clock;
    const std::vector<uint8_t> windowed = sampleWindowsMetafile().bytes();
    std::vector<uint8_t> prefixed(8, 0xEE);
    prefixed.insert(prefixed.end(), windowed.begin(), windowed.end());
    struct Case {
        const char* name;
        DocumentType type;
        std::vector<uint8_t> bytes;
        int32_t pageWidth;
        int32_t pageHeight;
    };
    // A window extent of 100 by 75 is a page of 101 by 76 units at 576 per inch; the placeable
    // box is 0..100 by 0..75 at 100 per inch.
    const Case cases[] = {
        {"bare", DocumentType::Metafile, windowed, 101, 76},
        {"prefixed", DocumentType::PrefixedMetafile, prefixed, 101, 76},
        {"placeable", DocumentType::PlaceableMetafile, placeable(0, 0, 100, 75, 100, windowed), 101, 76},
        // Units per inch 0 in the placeable header is read as 576.
        {"placeable576", DocumentType::PlaceableMetafile, placeable(0, 0, 100, 75, 0, windowed), 101, 76},
    };
    for (const Case& c : cases) {
        TestDisplay display;
        MemoryStream stream(c.bytes);
        showFitted(display, c.type, stream);
        int32_t size[2] = {};
        display.send(HostMessage::GetPageSize, 0, reinterpret_cast<intptr_t>(size));
        EXPECT_EQ(size[0], c.pageWidth) << c.name;
        EXPECT_EQ(size[1], c.pageHeight) << c.name;
        expectSampleDrawing(display, c.name);
    }
}

TEST(StoredMetafile, RecordsThatReachOutsideThemselvesAreLeftOutAndTheRestPlays) {
    StillClock clock;
    // Between the red block and the blue ellipse: a text whose string lies outside its record, a
    // polyline whose point count exceeds it, and a selection past the handle table.
    EnhancedMetafile enhanced;
    enhanced.record(
        84, {0, 0, 10, 10, 1, 0, 0, 5, 40, 5, 4000, 0, 0, 0, 10, 10, 76, 0x00420041, 0x00440043, 0x0045});
    enhanced.record(87, {0, 0, 9, 9, 1000, 0x00010001, 0x00020002});
    enhanced.record(37, {8});
    WindowsMetafile windows;
    windows.record(0x521, {200, 0x4241, 0x4443, 10, 10});
    windows.record(0x324, {50, 1, 1, 2, 2});
    windows.record(0x12D, {7});
    const struct {
        const char* name;
        DocumentType type;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"enhanced", DocumentType::EnhancedMetafile, sampleEnhancedMetafile(enhanced).bytes()},
        {"windows", DocumentType::Metafile, sampleWindowsMetafile(true, windows).bytes()},
    };
    for (const auto& c : cases) {
        TestDisplay display;
        MemoryStream stream(c.bytes);
        showFitted(display, c.type, stream);
        expectSampleDrawing(display, c.name);
    }
}

TEST(StoredMetafile, APlaceableBoxWiderThan16BitsKeepsItsShape) {
    StillClock clock;
    // A box from -32768 to 32767 is 65535 units wide. Taken in 16 bits that is 1 unit, a picture
    // of 0.02 mm for the conversion to an enhanced metafile, which then shows nothing; in 32 bits
    // it is 1664 mm, and the picture (red on its left half, blue on its right) fills the page.
    WindowsMetafile m;
    m.record(0x103, {8});
    m.record(0x20B, {0, -16000});
    m.record(0x20C, {15000, 32000});
    m.record(0x2FA, {5, 0, 0, 0, 0});
    m.record(0x12D, {0});
    m.record(0x2FC, {0, 0x00FF, 0x0000, 0});
    m.record(0x12D, {1});
    m.record(0x41B, {15000, 0, 0, -16000});
    m.record(0x2FC, {0, 0x0000, 0x00FF, 0});
    m.record(0x12D, {2});
    m.record(0x41B, {15000, 16000, 0, 0});
    TestDisplay display;
    MemoryStream stream(placeable(-32768, 0, 32767, 30000, 1000, m.bytes()));
    storeMetafile(display, DocumentType::PlaceableMetafile, stream);
    display.setOption(OptionId::ViewMode, uint32_t(ViewMode::FitPage));
    showPage(display);
    // The page of 65536 by 30001 units is fitted to the window's width, 160 pixels from x = 20.
    for (int y : {-10, 10}) {
        EXPECT_EQ(display.pixel(20 + 40, 75 + y), kRed) << y;
        EXPECT_EQ(display.pixel(20 + 120, 75 + y), kBlue) << y;
    }
}

TEST(StoredMetafile, WithoutWindowRecordsTheBoxIsAThousandUnitsSquare) {
    StillClock clock;
    TestDisplay display;
    MemoryStream stream(sampleWindowsMetafile(false).bytes());
    storeMetafile(display, DocumentType::Metafile, stream);
    showPage(display);
    int32_t size[2] = {};
    display.send(HostMessage::GetPageSize, 0, reinterpret_cast<intptr_t>(size));
    EXPECT_EQ(size[0], 1001);
    EXPECT_EQ(size[1], 1001);
}

TEST(StoredMetafile, AnEnhancedMetafileOfTheEnginesOwnCopyShowsThePageAgain) {
    StillClock clock;
    TestDisplay original;
    sampleOutputPage(original.doc, 1, false);
    showPage(original);
    TestDisplay copier;
    sampleOutputPage(copier.doc, 1, false);
    showPage(copier);
    selectAll(copier);
    ClipboardRequest request{};
    request.format = uint32_t(ClipboardFormat::EnhancedMetafile);
    ASSERT_EQ(copier.send(HostMessage::Copy, 0, reinterpret_cast<intptr_t>(&request)), 1);
    const std::vector<uint8_t> bytes = enhancedBytes(static_cast<HENHMETAFILE>(request.result));
    DeleteEnhMetaFile(static_cast<HENHMETAFILE>(request.result));

    TestDisplay display;
    MemoryStream stream(bytes);
    storeMetafile(display, DocumentType::EnhancedMetafile, stream);
    showPage(display);
    EXPECT_LE(countDifferences(original, 0, 0, TestDisplay::kWidth, TestDisplay::kHeight,
                               [&](int x, int y) { return display.pixel(x, y); }),
              300);
}

TEST(StoredMetafile, CopiesAndDrawsToARectanglePlayTheMetafile) {
    StillClock clock;
    const std::vector<uint8_t> bytes = placeable(0, 0, 100, 75, 100, sampleWindowsMetafile().bytes());
    TestDisplay window;
    MemoryStream windowStream(bytes);
    storeMetafile(window, DocumentType::PlaceableMetafile, windowStream);
    showPage(window);
    // At 100 units per inch the page of 101 by 76 units is 96 by 72 pixels at (52, 39).
    EXPECT_EQ(window.pixel(kPageLeft + 19, kPageTop + 14), kRed);
    EXPECT_EQ(window.pixel(kPageLeft + 75, kPageTop + 53), kBlue);

    selectAll(window);
    ClipboardRequest request{};
    request.format = uint32_t(ClipboardFormat::Bitmap);
    ASSERT_EQ(window.send(HostMessage::Copy, 0, reinterpret_cast<intptr_t>(&request)), 1);
    auto* bitmap = static_cast<HBITMAP>(request.result);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    // The window shows the 101 units of the page in 96 pixels, the copy at 96 pixels per 100 units:
    // shape edges may move by a pixel.
    EXPECT_LE(pageDifferences(window, [&](int x, int y) { return GetPixel(dc, x, y); }), 150);
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);

    TestDisplay target;
    MemoryStream targetStream(bytes);
    storeMetafile(target, DocumentType::PlaceableMetafile, targetStream);
    mapLikeTheWindow(target);
    DrawRequest draw{};
    const auto param = reinterpret_cast<intptr_t>(&draw);
    ASSERT_EQ(target.send(HostMessage::BeginDrawToRect, 0, param), 1);
    ASSERT_EQ(target.send(HostMessage::GetDrawPageInfo, 0, param), 1);
    EXPECT_EQ(draw.drawingRect.bottom, 75);
    EXPECT_EQ(draw.drawingRect.right, 100);
    target.send(HostMessage::DrawToRect, 0, param);
    target.send(HostMessage::EndDrawToRect, 0, param);
    unmap(target);
    EXPECT_LE(
        pageDifferences(window, [&](int x, int y) { return target.pixel(kPageLeft + x, kPageTop + y); }),
        150);
}

/// A valid enhanced metafile of one red block, recorded through the system.
std::vector<uint8_t> recordedEnhancedMetafile() {
    const RECT frame{0, 0, 2540, 1905};
    HDC dc = CreateEnhMetaFileA(nullptr, nullptr, &frame, nullptr);
    HBRUSH red = CreateSolidBrush(kRed);
    const RECT block{0, 0, 40, 30};
    FillRect(dc, &block, red);
    DeleteObject(red);
    HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    std::vector<uint8_t> bytes = enhancedBytes(metafile);
    DeleteEnhMetaFile(metafile);
    return bytes;
}

void put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (8 * i));
}

TEST(StoredMetafile, HostileStreamsGiveCode15AFailedLoadOrAPartialPicture) {
    StillClock clock;
    enum class Outcome { Malformed, NotPlayed, Played };
    struct Case {
        const char* name;
        DocumentType type;
        std::vector<uint8_t> bytes;
        Outcome outcome;
    };
    const std::vector<uint8_t> enhanced = recordedEnhancedMetafile();
    auto enhancedWith = [&](size_t at, uint32_t value) {
        std::vector<uint8_t> b = enhanced;
        put32(b, at, value);
        return b;
    };
    const std::vector<uint8_t> windows = sampleWindowsMetafile().bytes();
    auto truncated = [](std::vector<uint8_t> b, size_t size) {
        b.resize(size);
        return b;
    };
    auto windowsWithSize = [&](uint32_t words) {
        std::vector<uint8_t> b = windows;
        put32(b, 6, words);
        return b;
    };
    // The scan looks for the window records; a record shorter than its header, one past the end
    // or one too short for its parameters ends it or is passed over.
    const std::vector<uint8_t> zeroSizedRecord = WindowsMetafile().rawRecord(0, 0x20C, {75, 100}).bytes();
    const std::vector<uint8_t> recordPastTheEnd = WindowsMetafile().rawRecord(5000, 0x20C, {75, 100}).bytes();
    const std::vector<uint8_t> shortParameters = WindowsMetafile().rawRecord(4, 0x20C, {75}).bytes();
    // A palette selected from a slot the handle table does not have.
    const std::vector<uint8_t> badPalette =
        WindowsMetafile().record(0x20C, {75, 100}).record(0x234, {50}).record(0x41B, {31, 41, 0, 0}).bytes();
    const Case cases[] = {
        {"enhanced signature", DocumentType::EnhancedMetafile, enhancedWith(40, 0x12345678),
         Outcome::Malformed},
        {"enhanced size below its header", DocumentType::EnhancedMetafile, enhancedWith(48, 100),
         Outcome::Malformed},
        {"enhanced device of 0 mm", DocumentType::EnhancedMetafile, enhancedWith(80, 0), Outcome::Malformed},
        {"enhanced size beyond the stream", DocumentType::EnhancedMetafile, enhancedWith(48, 0xFFFFFFF0),
         Outcome::NotPlayed},
        // The header checks pass, but the system does not take bits that do not start with a
        // header record: the load fails.
        {"enhanced first record not a header", DocumentType::EnhancedMetafile, enhancedWith(0, 2),
         Outcome::NotPlayed},
        // Headers that hold sizes the records cannot have, refused on every system.
        {"enhanced header below 88 bytes", DocumentType::EnhancedMetafile, enhancedWith(4, 60),
         Outcome::NotPlayed},
        {"enhanced description outside the header", DocumentType::EnhancedMetafile,
         [&] {
             std::vector<uint8_t> b = enhancedWith(60, 1000);
             put32(b, 64, 8);
             return b;
         }(),
         Outcome::NotPlayed},
        {"windows header of 8 words", DocumentType::Metafile,
         [&] {
             std::vector<uint8_t> b = windows;
             b[2] = 8;
             return b;
         }(),
         Outcome::NotPlayed},
        {"enhanced truncated", DocumentType::EnhancedMetafile, truncated(enhanced, enhanced.size() - 20),
         Outcome::NotPlayed},
        {"enhanced header cut", DocumentType::EnhancedMetafile, truncated(enhanced, 60), Outcome::NotPlayed},
        {"empty stream", DocumentType::EnhancedMetafile, {}, Outcome::NotPlayed},
        {"windows version 0x200", DocumentType::Metafile, sampleWindowsMetafile().bytes(0x200),
         Outcome::Malformed},
        {"windows type 3", DocumentType::Metafile, sampleWindowsMetafile().bytes(0x300, 3),
         Outcome::Malformed},
        {"windows size beyond the stream", DocumentType::Metafile, windowsWithSize(0x7FFFFFFF),
         Outcome::Played},
        {"windows truncated", DocumentType::Metafile, truncated(windows, windows.size() - 30),
         Outcome::Played},
        {"windows header cut", DocumentType::Metafile, truncated(windows, 12), Outcome::NotPlayed},
        {"placeable header cut", DocumentType::PlaceableMetafile,
         truncated(placeable(0, 0, 1, 1, 0, windows), 16), Outcome::NotPlayed},
        {"zero-sized record", DocumentType::Metafile, zeroSizedRecord, Outcome::Played},
        {"record past the end", DocumentType::Metafile, recordPastTheEnd, Outcome::Played},
        {"record without its parameters", DocumentType::Metafile, shortParameters, Outcome::Played},
        {"palette outside the handle table", DocumentType::Metafile, badPalette, Outcome::Played},
    };
    for (const Case& c : cases) {
        TestDisplay display;
        MemoryStream stream(c.bytes);
        storeMetafile(display, c.type, stream);
        const std::optional<kes::ErrorCode> code = showCatching(display);
        if (c.outcome == Outcome::Malformed) {
            EXPECT_EQ(code, std::optional<kes::ErrorCode>(kes::ERROR_INVALID_STATE)) << c.name;
        } else {
            EXPECT_EQ(code, std::nullopt) << c.name;
        }
        // A played metafile shows a page; without one the window shows only its surround; a
        // malformed one stops the paint before anything is drawn.
        const COLORREF centre = display.pixel(100, 75);
        switch (c.outcome) {
            case Outcome::Played:
                EXPECT_NE(centre, kSurround) << c.name;
                break;
            case Outcome::NotPlayed:
                EXPECT_EQ(centre, kSurround) << c.name;
                break;
            case Outcome::Malformed:
                EXPECT_EQ(centre, kWhite) << c.name;
                break;
        }
        // Nothing is read in one piece larger than what the stream holds, plus one read's chunk.
        EXPECT_LE(stream.largestRead(), 1u << 16) << c.name;
        // After a failed load the pipeline takes over, with nothing to draw on an empty store.
        display.send(HostMessage::Destroy);
        EXPECT_EQ(display.record.engine, nullptr) << c.name;
    }
}

}  // namespace
}  // namespace figeng::testing
