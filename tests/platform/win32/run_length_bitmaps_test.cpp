// Run-length bitmaps of 8 and 4 bits drawn to a memory context and through both kinds of
// metafile, as Windows draws them: runs and absolute runs, ends of line and of bitmap, deltas
// that pass pixels over, and streams that run past the row, the picture or their own bytes.
// Pixels that a stream passes over keep what was there when the picture is copied at its own
// size, and take colour 0 when it is stretched, mirrored or cut.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "metafile_builders.h"
#include "metafile_support.h"

namespace figeng_test {
namespace {

/// The colour table of every picture here: red, blue, green, black.
const uint32_t kTable[] = {0xFF0000, 0x0000FF, 0x00FF00, 0x000000};

struct Picture {
    int bitsPerPixel;
    int width;
    int height;
    std::vector<uint8_t> stream;
    /// The stream's length as the header gives it; 0 for the whole stream.
    uint32_t imageSize = 0;
};

/// A header of 40 bytes and the colour table, then nothing: the bits are handed over apart.
std::vector<uint8_t> infoOf(const Picture& p, DWORD compression = 0) {
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = p.width;
    h.biHeight = p.height;
    h.biPlanes = 1;
    h.biBitCount = WORD(p.bitsPerPixel);
    h.biCompression = compression ? compression : p.bitsPerPixel == 8 ? BI_RLE8 : BI_RLE4;
    h.biSizeImage = p.imageSize ? p.imageSize : DWORD(p.stream.size());
    h.biClrUsed = 4;
    std::vector<uint8_t> out(sizeof h + sizeof kTable);
    std::memcpy(out.data(), &h, sizeof h);
    std::memcpy(out.data() + sizeof h, kTable, sizeof kTable);
    return out;
}

const BITMAPINFO* asInfo(const std::vector<uint8_t>& bytes) {
    return reinterpret_cast<const BITMAPINFO*>(bytes.data());
}

/// Eight by four, bottom row first: a run of blue; an absolute run of green, black, green, a
/// delta of two to the right and one blue; two green then the end of the line; one black, then
/// the end of the bitmap.
Picture mixed8() {
    return {8, 8, 4, {8, 1, 0, 0, 0, 3, 2, 3, 2, 0, 0, 2, 2, 0, 1, 1, 0, 0, 2, 2, 0, 0, 1, 3, 0, 1, 0, 0}};
}

/// The rows of a canvas as text, from the top.
std::vector<std::string> rowsOf(const Canvas& c) {
    std::vector<std::string> rows;
    for (int y = 0; y < c.height(); ++y) {
        std::string row = c.art(0, y, c.width(), y + 1);
        row.pop_back();
        rows.push_back(row);
    }
    return rows;
}

enum class Call { Stretch, SetToDevice };

struct Case {
    std::string name;
    Picture picture;
    std::vector<std::string> drawn;  // a 12 by 6 canvas with the picture at (1, 1)
};

std::vector<Case> streamCases() {
    return {
        {"eight bits",
         mixed8(),
         {"............", ".#..........", ".gg.........", ".g#g..b.....", ".bbbbbbbb...", "............"}},
        {"four bits",
         {4, 8, 4, {8, 0x12, 0, 0, 0, 3, 0x23, 0x20, 0, 2, 2, 0, 1, 0x11, 0, 0, 3, 0x33, 0, 0, 0, 0, 0, 1}},
         {"............", "............", ".###........", ".g#g..b.....", ".bgbgbgbg...", "............"}},
        {"run past the row's end",
         {8, 8, 4, {12, 1, 0, 0, 2, 2, 0, 1}},
         {"............", "............", "............", ".gg.........", ".bbbbbbbb...", "............"}},
        {"absolute run past the row's end",
         {8, 8, 4, {0, 10, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 0, 1}},
         {"............", "............", "............", "............", ".bgbgbgbg...", "............"}},
        {"odd runs of four bits past the row's end",
         {4, 5, 4, {7, 0x12, 0, 0, 0, 5, 0x12, 0x31, 0x20, 0, 0, 1}},
         {"............", "............", "............", ".bg#bg......", ".bgbgb......", "............"}},
        {"delta up and across",
         {8, 8, 4, {2, 1, 0, 2, 1, 2, 2, 2, 0, 1}},
         {"............", "............", "....gg......", "............", ".bb.........", "............"}},
        {"delta past the picture",
         {8, 8, 4, {2, 1, 0, 2, 100, 100, 2, 2, 0, 1}},
         {"............", "............", "............", "............", ".bb.........", "............"}},
        {"rows past the top",
         {8, 8, 2, {8, 1, 0, 0, 8, 2, 0, 0, 8, 3, 0, 0, 8, 3, 0, 1}},
         {"............", ".gggggggg...", ".bbbbbbbb...", "............", "............", "............"}},
        {"absolute run longer than the stream",
         {8, 8, 4, {2, 1, 0, 0, 0, 8, 2, 2}},
         {"............", "............", "............", "............", ".bb.........", "............"}},
        {"stream longer than the header says",
         {8, 8, 4, {8, 1, 0, 0, 8, 2, 0, 0, 8, 3, 0, 1}, 5},
         {"............", "............", "............", "............", ".bbbbbbbb...", "............"}},
        {"index past the table", {8, 8, 4, {8, 9, 0, 1}}, {"", "", "", "", ".########..."}},
    };
}

TEST(RunLengthBitmaps, StreamsDrawAsWindowsDrawsThem) {
    for (const Case& c : streamCases())
        for (const Call call : {Call::Stretch, Call::SetToDevice}) {
            // The stream is followed by bytes that no stream here reaches.
            std::vector<uint8_t> bits = c.picture.stream;
            bits.resize(bits.size() + 64, 0x11);
            const std::vector<uint8_t> info = infoOf(c.picture);
            const int w = c.picture.width, h = c.picture.height;
            Canvas canvas(12, 6);
            const int lines = call == Call::Stretch
                                  ? StretchDIBits(canvas.dc(), 1, 1, w, h, 0, 0, w, h, bits.data(),
                                                  asInfo(info), DIB_RGB_COLORS, SRCCOPY)
                                  : SetDIBitsToDevice(canvas.dc(), 1, 1, w, h, 0, 0, 0, h, bits.data(),
                                                      asInfo(info), DIB_RGB_COLORS);
            EXPECT_EQ(lines, h) << c.name;
            const std::vector<std::string> rows = rowsOf(canvas);
            for (size_t y = 0; y < c.drawn.size(); ++y) {
                if (c.drawn[y].empty()) continue;
                EXPECT_EQ(rows[y], c.drawn[y])
                    << c.name << (call == Call::Stretch ? " stretched" : " set") << ", row " << y << "\n"
                    << canvas.art();
            }
        }
}

TEST(RunLengthBitmaps, PassedOverPixelsTakeColourZeroUnlessCopiedWholeAtTheirSize) {
    const Picture p = mixed8();
    const std::vector<uint8_t> info = infoOf(p);
    struct Drawing {
        std::string name;
        int x, y, w, h, xs, ys, ws, hs;
        std::vector<std::string> drawn;
    };
    const Drawing drawings[] = {
        {"twice the size",
         1,
         1,
         16,
         8,
         0,
         0,
         8,
         4,
         {"....................", ".##rrrrrrrrrrrrrr...", ".##rrrrrrrrrrrrrr...", ".ggggrrrrrrrrrrrr...",
          ".ggggrrrrrrrrrrrr...", ".gg##ggrrrrbbrrrr...", ".gg##ggrrrrbbrrrr...", ".bbbbbbbbbbbbbbbb...",
          ".bbbbbbbbbbbbbbbb...", "...................."}},
        {"mirrored",
         8,
         1,
         -8,
         4,
         0,
         0,
         8,
         4,
         {"....................", ".rrrrrrr#...........", ".rrrrrrgg...........", ".rrbrrg#g...........",
          ".bbbbbbbb..........."}},
        {"a part at its own size",
         1,
         1,
         4,
         2,
         2,
         1,
         4,
         2,
         {"....................", ".rrrr...............", ".grrb...............", "...................."}},
        {"whole, but cut by the canvas",
         -2,
         1,
         8,
         4,
         0,
         0,
         8,
         4,
         {"....................", "....................", "....................", "g..b................",
          "bbbbbb.............."}},
    };
    for (const Drawing& d : drawings) {
        Canvas canvas(20, 10);
        EXPECT_NE(StretchDIBits(canvas.dc(), d.x, d.y, d.w, d.h, d.xs, d.ys, d.ws, d.hs, p.stream.data(),
                                asInfo(info), DIB_RGB_COLORS, SRCCOPY),
                  0)
            << d.name;
        const std::vector<std::string> rows = rowsOf(canvas);
        for (size_t y = 0; y < d.drawn.size(); ++y)
            EXPECT_EQ(rows[y], d.drawn[y]) << d.name << ", row " << y << "\n" << canvas.art();
    }
    // Set to the device, a part keeps the pixels passed over: rows 1 and 2 of the picture from
    // the bottom, columns 2 to 5.
    Canvas canvas(12, 6);
    EXPECT_EQ(
        SetDIBitsToDevice(canvas.dc(), 1, 1, 4, 2, 2, 1, 0, 4, p.stream.data(), asInfo(info), DIB_RGB_COLORS),
        4);
    EXPECT_EQ(rowsOf(canvas)[1], "............") << canvas.art();
    EXPECT_EQ(rowsOf(canvas)[2], ".g..b.......") << canvas.art();
}

TEST(RunLengthBitmaps, PicturesNoDisplayDrawsAreRefused) {
    // A stream without its length, one standing top row first, and the compressed kinds that
    // only some printers take.
    Picture p = mixed8();
    std::vector<uint8_t> unsized = infoOf(p);
    std::memset(unsized.data() + 20, 0, 4);
    std::vector<uint8_t> topDown = infoOf(p);
    const int32_t up = -4;
    std::memcpy(topDown.data() + 8, &up, 4);
    p.bitsPerPixel = 0;
    const struct {
        const char* name;
        std::vector<uint8_t> info;
        bool invalidParameter;
    } cases[] = {{"without a length", unsized, false},
                 {"top row first", topDown, false},
                 {"JPEG", infoOf(p, BI_JPEG), true},
                 {"PNG", infoOf(p, BI_PNG), true}};
    const uint8_t bytes[64] = {0xFF, 0xD8, 0xFF, 0xE0, 0x89, 'P', 'N', 'G'};
    HDC screen = GetDC(nullptr);
    for (const auto& c : cases) {
        Canvas canvas(12, 6);
        for (HDC dc : {canvas.dc(), screen}) {
            SetLastError(0);
            EXPECT_EQ(
                StretchDIBits(dc, 1, 1, 8, 4, 0, 0, 8, 4, bytes, asInfo(c.info), DIB_RGB_COLORS, SRCCOPY), 0)
                << c.name;
            if (c.invalidParameter) {
                EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PARAMETER}) << c.name;
            }
            SetLastError(0);
            EXPECT_EQ(SetDIBitsToDevice(dc, 1, 1, 8, 4, 0, 0, 0, 4, bytes, asInfo(c.info), DIB_RGB_COLORS), 0)
                << c.name;
            if (c.invalidParameter) {
                EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PARAMETER}) << c.name;
            }
        }
        EXPECT_EQ(canvas.count(RGB(255, 255, 255)), 12 * 6) << c.name;
    }
    ReleaseDC(nullptr, screen);
}

TEST(RunLengthBitmaps, MakeNoPatternBrush) {
    const Picture p = mixed8();
    std::vector<uint8_t> packed = infoOf(p);
    packed.insert(packed.end(), p.stream.begin(), p.stream.end());
    EXPECT_EQ(CreateDIBPatternBrushPt(packed.data(), DIB_RGB_COLORS), nullptr);
}

const std::vector<std::string> kMixedAtOwnSize = {"............", ".#..........", ".gg.........",
                                                  ".g#g..b.....", ".bbbbbbbb...", "............"};

/// The rows of a 12-by-6 canvas once an enhanced metafile of one record is played over it.
std::vector<std::string> rowsPlayed(const Bytes& record) {
    EmfBuilder b(12, 6);
    b.raw(record);
    const std::vector<uint8_t> bytes = b.bytes();
    const HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    EXPECT_NE(metafile, nullptr);
    Canvas canvas(12, 6);
    EXPECT_TRUE(playOver(canvas, metafile));
    DeleteEnhMetaFile(metafile);
    return rowsOf(canvas);
}

TEST(RunLengthBitmaps, EnhancedRecordsDrawTheirStreams) {
    // A stretched-bitmap record and a set-bitmap record of the mixed picture at (1, 1), each
    // with its header at 80 (or 76) and its stream after it.
    const Picture p = mixed8();
    const std::vector<uint8_t> info = infoOf(p);
    const auto infoSize = uint32_t(info.size()), streamSize = uint32_t(p.stream.size());
    for (const bool stretched : {true, false}) {
        const uint32_t fixed = stretched ? 80 : 76;
        Bytes r;
        r.dwords({stretched ? 81U : 80U, fixed + infoSize + streamSize, 1, 1, 8, 4, 1, 1, 0, 0, 8, 4});
        r.dwords({fixed, infoSize, fixed + infoSize, streamSize, DIB_RGB_COLORS});
        if (stretched)
            r.dwords({SRCCOPY, 8, 4});
        else
            r.dwords({0, 4});
        r.put(info.data(), info.size()).put(p.stream.data(), p.stream.size());
        EXPECT_EQ(rowsPlayed(r), kMixedAtOwnSize) << (stretched ? "stretched" : "set");
    }
}

TEST(RunLengthBitmaps, EnhancedBlitsTakeTheirSourceFromABlackBitmap) {
    // A blit record's source is drawn out into a bitmap of its own, black where the stream
    // passes over, then copied.
    const Picture p = mixed8();
    const std::vector<uint8_t> info = infoOf(p);
    const auto infoSize = uint32_t(info.size()), streamSize = uint32_t(p.stream.size());
    constexpr uint32_t kFixed = 100;
    Bytes r;
    r.dwords({76, kFixed + infoSize + streamSize, 1, 1, 8, 4, 1, 1, 8, 4, SRCCOPY, 0, 0});
    r.f32(1).f32(0).f32(0).f32(1).f32(0).f32(0);  // the source's transform
    r.dwords({0xFFFFFF, DIB_RGB_COLORS, kFixed, infoSize, kFixed + infoSize, streamSize});
    r.put(info.data(), info.size()).put(p.stream.data(), p.stream.size());
    const std::vector<std::string> drawn = {"............", ".########...", ".gg######...",
                                            ".g#g##b##...", ".bbbbbbbb...", "............"};
    EXPECT_EQ(rowsPlayed(r), drawn);
}

TEST(RunLengthBitmaps, RecordedStreamsAreKeptAsGiven) {
    // Recorded by the system's own calls, stretched and set, then played at the picture's size.
    const Picture p = mixed8();
    const std::vector<uint8_t> info = infoOf(p);
    constexpr uint32_t kStretchDiBits = 81, kSetDiBitsToDevice = 80;
    for (const uint32_t type : {kStretchDiBits, kSetDiBitsToDevice}) {
        const RECT frame = frameOfPixels(12, 6);
        const HENHMETAFILE metafile = record(
            [&](HDC dc) {
                if (type == kStretchDiBits)
                    StretchDIBits(dc, 1, 1, 8, 4, 0, 0, 8, 4, p.stream.data(), asInfo(info), DIB_RGB_COLORS,
                                  SRCCOPY);
                else
                    SetDIBitsToDevice(dc, 1, 1, 8, 4, 0, 0, 0, 4, p.stream.data(), asInfo(info),
                                      DIB_RGB_COLORS);
            },
            &frame);
        ASSERT_NE(metafile, nullptr);
        const std::vector<uint8_t> bits = bitsOf(metafile);
        int found = 0;
        for (const RecordAt& r : recordsOf(bits)) {
            if (r.type != type) continue;
            ++found;
            // Both records keep the header's offset and size, then the bits' offset and size,
            // from byte 48; the stream keeps its compression and length.
            const size_t fields = r.offset + 48;
            EXPECT_EQ(u32At(bits, fields + 12), p.stream.size());
            const size_t header = r.offset + u32At(bits, fields);
            EXPECT_EQ(u32At(bits, header + 16), uint32_t{BI_RLE8});
            EXPECT_EQ(u32At(bits, header + 20), p.stream.size());
        }
        EXPECT_EQ(found, 1) << type;
        Canvas canvas(12, 6);
        EXPECT_TRUE(playOver(canvas, metafile));
        EXPECT_EQ(rowsOf(canvas), kMixedAtOwnSize) << type << "\n" << canvas.art();
        DeleteEnhMetaFile(metafile);
    }
}

TEST(RunLengthBitmaps, WindowsRecordsDrawTheirStreams) {
    // A stretched-bitmap, a set-bitmap and a stretched-blit record of the mixed picture at
    // (1, 1), their parameters last first, then the header, the colour table and the stream.
    // (Wine's player draws nothing of a plain blit record of a run-length bitmap.)
    const Picture p = mixed8();
    const std::vector<uint8_t> info = infoOf(p);
    const struct {
        const char* name;
        uint16_t function;
        std::initializer_list<int> params;
    } records[] = {
        {"stretched",
         0x0F43,
         {int(SRCCOPY & 0xFFFF), int(SRCCOPY >> 16), DIB_RGB_COLORS, 4, 8, 0, 0, 4, 8, 1, 1}},
        {"set", 0x0D33, {DIB_RGB_COLORS, 4, 0, 0, 0, 4, 8, 1, 1}},
        {"blit stretched", 0x0B41, {int(SRCCOPY & 0xFFFF), int(SRCCOPY >> 16), 4, 8, 0, 0, 4, 8, 1, 1}},
    };
    for (const auto& record : records) {
        Bytes r;
        r.u32(uint32_t(3 + record.params.size() + (info.size() + p.stream.size()) / 2)).u16(record.function);
        r.words(record.params).put(info.data(), info.size()).put(p.stream.data(), p.stream.size());
        WmfBuilder b;
        b.raw(r);
        const std::vector<uint8_t> bytes = b.bytes(wmf::kVersion3, 0);
        const HMETAFILE metafile = SetMetaFileBitsEx(UINT(bytes.size()), bytes.data());
        ASSERT_NE(metafile, nullptr);
        Canvas canvas(12, 6);
        EXPECT_TRUE(PlayMetaFile(canvas.dc(), metafile));
        EXPECT_EQ(rowsOf(canvas), kMixedAtOwnSize) << record.name << "\n" << canvas.art();
        DeleteMetaFile(metafile);
    }
}

}  // namespace
}  // namespace figeng_test
