// The walk that stored metafiles pass before any player: a header that does not hold together
// refuses the metafile, a record that would take a player outside it is left out, and what is
// merely unusual passes unchanged.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "display/output/stored_metafile_check.h"
#include "display/support/stored_metafiles.h"

namespace figeng::testing {
namespace {

using kes::checkEnhancedMetafile;
using kes::checkWindowsMetafile;

uint32_t get32(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

uint16_t get16(const std::vector<uint8_t>& bytes, size_t at) {
    uint16_t v = 0;
    std::memcpy(&v, bytes.data() + at, 2);
    return v;
}

std::vector<uint8_t> with32(std::vector<uint8_t> bytes, size_t at, uint32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
    return bytes;
}

std::vector<uint8_t> with16(std::vector<uint8_t> bytes, size_t at, uint16_t value) {
    std::memcpy(bytes.data() + at, &value, 2);
    return bytes;
}

/// The record types of an enhanced metafile, walked by their sizes.
std::vector<uint32_t> enhancedTypes(const std::vector<uint8_t>& bits) {
    std::vector<uint32_t> types;
    for (size_t at = 0; at + 8 <= bits.size() && get32(bits, at + 4) >= 8; at += get32(bits, at + 4))
        types.push_back(get32(bits, at));
    return types;
}

/// The record functions of a Windows metafile after its header.
std::vector<uint16_t> windowsFunctions(const std::vector<uint8_t>& bits) {
    std::vector<uint16_t> functions;
    for (size_t at = 18; at + 6 <= bits.size() && get32(bits, at) >= 3; at += size_t{get32(bits, at)} * 2)
        functions.push_back(get16(bits, at + 4));
    return functions;
}

// Record types and functions used below.
constexpr uint32_t kEmrEof = 14, kEmrSelectObject = 37, kEmrCreateBrush = 39, kEmrRectangle = 43,
                   kEmrCreatePalette = 49, kEmrGdiComment = 70, kEmrFillRgn = 71, kEmrStretchDiBits = 81,
                   kEmrExtTextOutW = 84, kEmrPolyline16 = 87, kEmrPolyPolygon16 = 91,
                   kEmrCreateMonoBrush = 93, kEmrCreateDibPatternBrush = 94, kEmrExtCreatePen = 95,
                   kEmrGradientFill = 118;
constexpr uint16_t kMetaSelectObject = 0x12D, kMetaDeleteObject = 0x1F0, kMetaCreateBrush = 0x2FC,
                   kMetaPolygon = 0x324, kMetaTextOut = 0x521, kMetaPolyPolygon = 0x538, kMetaEscape = 0x626,
                   kMetaCreateFont = 0x2FB, kMetaCreateRegion = 0x6FF, kMetaExtTextOut = 0xA32,
                   kMetaStretchDib = 0xF43, kMetaCreateBitmapIndirect = 0x2FD, kMetaCreateBitmap = 0x6FE;

/// Text of five characters whose string and advances lie where the offsets say.
EnhancedMetafile textRecord(uint32_t stringAt, uint32_t advancesAt) {
    EnhancedMetafile m;
    // Bounds, graphics mode, scales, reference point, count, string offset, options, rectangle,
    // advances offset; then the string (padded) and the advances.
    m.record(kEmrExtTextOutW,
             {0, 0,  10, 10,         1,          0,          0,      5, 40, 5, stringAt, 0, 0,
              0, 10, 10, advancesAt, 0x00420041, 0x00440043, 0x0045, 3, 3,  3, 3,        3});
    return m;
}

/// A bitmap record of a 4 by 4 picture of 24 bits (rows of 12 bytes) with bitsSize bytes of bits.
EnhancedMetafile stretchedBitmap(uint32_t bitsSize) {
    EnhancedMetafile m;
    const uint32_t bitsAt = 80 + 40;
    std::initializer_list<uint32_t> fields = {0, 0, 4, 4, 0, 0, 0, 0, 4, 4, 80, 40, bitsAt, bitsSize, 0,
                                              0xCC0020, 4, 4,
                                              // The header: size, width, height, one plane of 24 bits.
                                              40, 4, 4, 1 | (24 << 16), 0, 0, 0, 0, 0, 0,
                                              // Bits for every row.
                                              1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    m.record(kEmrStretchDiBits, fields);
    return m;
}

EnhancedMetafile one(uint32_t type, std::initializer_list<uint32_t> fields) {
    EnhancedMetafile m;
    m.record(type, fields);
    return m;
}

TEST(StoredMetafileCheck, EnhancedRecordsThatReachOutsideThemselvesAreLeftOut) {
    struct Case {
        const char* name;
        EnhancedMetafile records;
    };
    // A gradient's vertex: x, y, then red, green, blue and alpha of 16 bits each.
    const Case cases[] = {
        {"text whose string lies outside the record", textRecord(4000, 88)},
        {"text whose advances lie outside the record", textRecord(76, 90)},
        {"polyline whose point count exceeds its record", one(kEmrPolyline16, {0, 0, 9, 9, 1000, 0x00010001, 0x00020002})},
        {"polygons whose counts exceed their points",
         one(kEmrPolyPolygon16, {0, 0, 9, 9, 2, 4, 3, 3, 0x00010001, 0x00020002, 0x00030003, 0x00040004})},
        {"selection past the handle table", one(kEmrSelectObject, {8})},
        {"brush made in the metafile's own entry", one(kEmrCreateBrush, {0, 0, 0xFF, 0})},
        {"brush made past the handle table", one(kEmrCreateBrush, {9, 0, 0xFF, 0})},
        {"bitmap with fewer bits than rows", stretchedBitmap(36)},
        {"region with more rectangles than data",
         one(kEmrFillRgn, {0, 0, 9, 9, 48, 2, 32, 1, 5, 80, 0, 0, 9, 9, 0, 0, 9, 9})},
        {"gradient naming a vertex it lacks",
         one(kEmrGradientFill, {0, 0, 9, 9, 2, 1, 0, 0, 0, 0, 0, 9, 9, 0xFF00, 0, 0, 5})},
        {"pen with more dashes than the record", one(kEmrExtCreatePen, {4, 0, 0, 0, 0, 0x10200, 1, 0, 0, 0, 100, 3})},
        // Bitmaps that a player would read from the end of the record.
        {"monochrome brush without its bitmap", one(kEmrCreateMonoBrush, {4, 2, 32, 0, 32, 0})},
        {"pattern brush without its bitmap", one(kEmrCreateDibPatternBrush, {4, 0, 32, 0, 32, 0})},
        {"bitmap record without its bitmap",
         one(kEmrStretchDiBits, {0, 0, 4, 4, 0, 0, 0, 0, 4, 4, 80, 0, 80, 0, 0, 0xCC0020, 4, 4})},
        {"pen of a bitmap pattern without its bitmap",
         one(kEmrExtCreatePen, {4, 52, 0, 52, 0, 0x10000, 1, 5, 0, 0, 0})},
        // A description longer than the plain header keeps its colour masks from byte 40.
        {"bitmap whose colour masks run past its description",
         one(kEmrStretchDiBits, {0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 80, 44, 124, 4, 0, 0xCC0020, 1, 1,
                                 44, 1, 1, 1 | (32 << 16), 3, 4, 0, 0, 0, 0, 0xFF0000, 0x00FF00FF})},
        {"palette with more entries than the record", one(kEmrCreatePalette, {4, 0x00400300, 0xFF})},
        {"rectangle shorter than its corners", [] {
             EnhancedMetafile m;
             m.rawRecord(kEmrRectangle, 16, {0, 0});
             return m;
         }()},
    };
    const std::vector<uint32_t> sound = enhancedTypes(sampleEnhancedMetafile().bytes());
    for (const Case& c : cases) {
        const kes::CheckedMetafile checked = checkEnhancedMetafile(sampleEnhancedMetafile(c.records).bytes());
        ASSERT_FALSE(checked.refused()) << c.name;
        EXPECT_EQ(checked.leftOut, 1u) << c.name;
        // Everything else is kept, in order, and the header counts what is kept.
        EXPECT_EQ(enhancedTypes(checked.bits), sound) << c.name;
        EXPECT_EQ(get32(checked.bits, 48), checked.bits.size()) << c.name;
        EXPECT_EQ(get32(checked.bits, 52), sound.size()) << c.name;
    }
}

TEST(StoredMetafileCheck, UnusualButSoundEnhancedRecordsPassUnchanged) {
    EnhancedMetafile unusual;
    unusual.record(200, {1, 2, 3});                      // a type of no meaning here
    unusual.record(kEmrGdiComment, {8, 0x2B464D45, 0});  // a comment of 8 bytes
    unusual.record(kEmrSelectObject, {0x80000005});      // a stock brush
    unusual.append(textRecord(76, 88));
    unusual.append(stretchedBitmap(48));
    // A monochrome brush whose 40-byte header has no colour table (colours from the context):
    // entry 4, usage 2, the header at 32 and 8 rows of 4 bytes at 72.
    unusual.record(kEmrCreateMonoBrush,
                   {4, 2, 32, 40, 72, 32, 40, 8, 8, 1 | (1 << 16), 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8});
    const std::vector<uint8_t> bytes = sampleEnhancedMetafile(unusual).bytes();
    const kes::CheckedMetafile checked = checkEnhancedMetafile(bytes);
    EXPECT_EQ(checked.leftOut, 0u);
    EXPECT_EQ(checked.bits, bytes);

    // Bytes after the end record are not records of the metafile; a stream that lacks its end
    // record ends with one.
    std::vector<uint8_t> trailing = bytes;
    trailing.insert(trailing.end(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(checkEnhancedMetafile(with32(trailing, 48, uint32_t(trailing.size()))).bits, bytes);
    std::vector<uint8_t> unended(bytes.begin(), bytes.end() - 20);
    EXPECT_EQ(checkEnhancedMetafile(with32(unended, 48, uint32_t(unended.size()))).bits, bytes);
}

TEST(StoredMetafileCheck, AnEnhancedRecordThatRunsPastTheEndEndsTheWalk) {
    EnhancedMetafile past;
    past.rawRecord(kEmrRectangle, 4000, {60, 40, 96, 71});
    const kes::CheckedMetafile checked = checkEnhancedMetafile(sampleEnhancedMetafile(past).bytes());
    // The records before it, then an end record of the check's own.
    const std::vector<uint32_t> expected = {1, 38, 37, 39, 37, kEmrRectangle, kEmrEof};
    EXPECT_EQ(enhancedTypes(checked.bits), expected);
    EXPECT_EQ(get32(checked.bits, 48), checked.bits.size());
    EXPECT_EQ(get32(checked.bits, checked.bits.size() - 4), 20u);
}

TEST(StoredMetafileCheck, AnEnhancedHeaderThatDoesNotHoldTogetherRefusesTheMetafile) {
    const std::vector<uint8_t> sound = sampleEnhancedMetafile().bytes();
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"first record not a header", with32(sound, 0, kEmrRectangle)},
        {"header below 88 bytes", with32(sound, 4, 60)},
        {"header size not whole words", with32(sound, 4, 110)},
        {"header larger than the metafile", with32(sound, 4, uint32_t(sound.size() + 4))},
        {"byte count below the header", with32(sound, 48, 100)},
        {"byte count beyond the stream", with32(sound, 48, uint32_t(sound.size() + 1))},
        {"signature", with32(sound, 40, 0x12345678)},
        {"description outside the header", with32(with32(sound, 60, 10), 64, 100)},
        {"pixel format outside the header", with32(with32(sound, 88, 16), 92, 100)},
        {"stream shorter than a header", std::vector<uint8_t>(sound.begin(), sound.begin() + 80)},
    };
    for (const auto& c : cases) EXPECT_TRUE(checkEnhancedMetafile(c.bytes).refused()) << c.name;
    EXPECT_FALSE(checkEnhancedMetafile(sound).refused());
}

TEST(StoredMetafileCheck, WindowsRecordsThatReachOutsideThemselvesAreLeftOut) {
    struct Case {
        const char* name;
        WindowsMetafile records;
    };
    auto one = [](uint16_t function, std::initializer_list<int> parameters) {
        WindowsMetafile m;
        m.record(function, parameters);
        return m;
    };
    // A bitmap of 4 by 4 pixels of 24 bits needs 48 bytes of bits after its 40-byte header.
    const auto shortBitmap =
        one(kMetaStretchDib, {0x20, 0xCC, 0, 4, 4, 0, 0, 4, 4, 0, 0, 40, 0, 4, 0, 4, 0, 1,
                              24,   0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 1, 2, 3, 4});
    const Case cases[] = {
        {"text whose count exceeds its record", one(kMetaTextOut, {200, 0x4241, 0x4443, 10, 10})},
        {"extended text with a part of its advances",
         one(kMetaExtTextOut, {10, 10, 4, 0, 0x4241, 0x4443, 5})},
        {"polygon whose point count exceeds its record", one(kMetaPolygon, {50, 1, 1, 2, 2})},
        {"polygons whose counts exceed their points", one(kMetaPolyPolygon, {2, 3, 3, 1, 1, 2, 2, 3, 3})},
        {"selection past the object table", one(kMetaSelectObject, {7})},
        {"bitmap with fewer bits than rows", shortBitmap},
        {"region whose scans exceed the record",
         one(kMetaCreateRegion, {0, 6, 0, 0, 0, 1, 0, 0, 0, 9, 9, 40, 0, 9})},
        {"font whose face name does not end", one(kMetaCreateFont, {-12, 0, 0, 0, 400, 0, 0, 0, 0, 0x4141})},
        {"escape longer than its record", one(kMetaEscape, {15, 400, 0})},
    };
    const std::vector<uint16_t> sound = windowsFunctions(sampleWindowsMetafile().bytes());
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = sampleWindowsMetafile(true, c.records).bytes();
        const kes::CheckedMetafile checked = checkWindowsMetafile(bytes);
        ASSERT_FALSE(checked.refused()) << c.name;
        EXPECT_EQ(checked.leftOut, 1u) << c.name;
        EXPECT_EQ(windowsFunctions(checked.bits), sound) << c.name;
        EXPECT_EQ(size_t{get32(checked.bits, 6)} * 2, checked.bits.size()) << c.name;
    }
}

TEST(StoredMetafileCheck, AWindowsObjectMadeWithEveryEntryTakenIsLeftOut) {
    // In a table of three the sample's pen and red brush take two entries and the first extra
    // brush the third; the second finds none free. Once one is deleted the blue brush fits.
    WindowsMetafile extra;
    extra.record(kMetaCreateBrush, {0, 0x00FF, 0x00FF, 0});
    extra.record(kMetaCreateBrush, {0, 0x00FF, 0x00FF, 0});
    extra.record(kMetaDeleteObject, {2});
    const std::vector<uint8_t> bytes = with16(sampleWindowsMetafile(true, extra).bytes(), 10, 3);
    const kes::CheckedMetafile checked = checkWindowsMetafile(bytes);
    EXPECT_EQ(checked.leftOut, 1u);
    std::vector<uint16_t> expected = windowsFunctions(bytes);
    // After the three window records, pen, selection, red brush, selection and block.
    expected.erase(expected.begin() + 9);
    EXPECT_EQ(windowsFunctions(checked.bits), expected);
}

TEST(StoredMetafileCheck, WindowsBitmapObjectsTakeNoEntry) {
    // Players pass the old bitmap objects over, so that in a table of four the brush after them
    // and the sample's blue one still find the third and fourth entries free.
    WindowsMetafile extra;
    extra.record(kMetaCreateBitmapIndirect, {0, 8, 8, 2, 0x0101, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1});
    extra.record(kMetaCreateBitmap, {8, 8, 1, 1, 0, 0, 0, 0, -1, -1, -1, -1});
    extra.record(kMetaCreateBrush, {0, 0x00FF, 0x00FF, 0});
    const std::vector<uint8_t> bytes = with16(sampleWindowsMetafile(true, extra).bytes(), 10, 4);
    const kes::CheckedMetafile checked = checkWindowsMetafile(bytes);
    EXPECT_EQ(checked.leftOut, 0u);
    EXPECT_EQ(windowsFunctions(checked.bits), windowsFunctions(bytes));
}

TEST(StoredMetafileCheck, RunLengthBitmapsAreHeldToTheirStreamsLength) {
    // An 8-by-4 picture of 8 bits, 32 bytes as rows, in a stream of 12: the header's image size
    // is the stream's, and only a size that passes the bytes the record holds is left out.
    auto enhanced = [](uint32_t imageSize) {
        return one(kEmrStretchDiBits,
                   {0,      0,         8,  4, 0,        0, 0,        0,    8,      4, 80,
                    56,     136,       12, 0, 0xCC0020, 8, 4,        40,   8,      4, 1 | (8 << 16),
                    1,      imageSize, 0,  0, 4,        0, 0xFF0000, 0xFF, 0xFF00, 0, 0x0108,
                    0x0208, 0x01000308});
    };
    auto windows = [](int imageSize) {
        WindowsMetafile m;
        m.record(kMetaStretchDib,
                 {0x20, 0xCC, 0, 4,      8, 0,      0, 4,      8,      0,         0, 40,
                  0,    8,    0, 4,      0, 1,      8, 1,      0,      imageSize, 0, 0,
                  0,    0,    0, 4,      0, 0,      0, 0,      0x00FF, 0x00FF,    0, int16_t(0xFF00),
                  0,    0,    0, 0x0108, 0, 0x0208, 0, 0x0308, 0x0100});
        return m;
    };
    for (const auto& [imageSize, leftOut] : {std::pair{12u, 0u}, std::pair{40u, 1u}}) {
        EXPECT_EQ(checkEnhancedMetafile(sampleEnhancedMetafile(enhanced(imageSize)).bytes()).leftOut, leftOut)
            << imageSize;
        EXPECT_EQ(checkWindowsMetafile(sampleWindowsMetafile(true, windows(int(imageSize))).bytes()).leftOut,
                  leftOut)
            << imageSize;
    }
}

TEST(StoredMetafileCheck, UnusualButSoundWindowsRecordsPassUnchanged) {
    WindowsMetafile unusual;
    unusual.record(0x0999, {1, 2, 3});                     // a function of no meaning here
    unusual.record(kMetaEscape, {15, 4, 0x4241, 0x4443});  // a comment
    unusual.record(kMetaTextOut, {3, 0x4241, 0x43, 10, 10});
    unusual.record(kMetaExtTextOut, {10, 10, 2, 0, 0x4241, 5, 5});
    const std::vector<uint8_t> bytes = sampleWindowsMetafile(true, unusual).bytes();
    const kes::CheckedMetafile checked = checkWindowsMetafile(bytes);
    EXPECT_EQ(checked.leftOut, 0u);
    ASSERT_EQ(checked.bits.size(), bytes.size());
    EXPECT_TRUE(std::equal(bytes.begin() + 18, bytes.end(), checked.bits.begin() + 18));
    // The largest record is the extended text: three words and seven parameters.
    EXPECT_EQ(get32(checked.bits, 12), 10u);
}

TEST(StoredMetafileCheck, AWindowsHeaderThatDoesNotHoldTogetherRefusesTheMetafile) {
    const std::vector<uint8_t> sound = sampleWindowsMetafile().bytes();
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"header of 8 words", with16(sound, 2, 8)},
        {"kept neither in memory nor on disk", with16(sound, 0, 3)},
        {"version 0x200", with16(sound, 4, 0x200)},
        {"stream shorter than a header", std::vector<uint8_t>(sound.begin(), sound.begin() + 12)},
    };
    for (const auto& c : cases) EXPECT_TRUE(checkWindowsMetafile(c.bytes).refused()) << c.name;
    EXPECT_FALSE(checkWindowsMetafile(sound).refused());
}

}  // namespace
}  // namespace figeng::testing
