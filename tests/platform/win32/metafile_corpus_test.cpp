// Malformed metafiles, each broken in one place between two red boxes. A broken header is refused;
// a record that does not fit ends the play after the first box; a record that fits but asks
// for what is not there is passed over, and the second box is drawn.
//
// These hold for our own device; the system's own is not ours to harden.

#include <gtest/gtest.h>

#include <string>

#include "metafile_builders.h"
#include "metafile_support.h"

#if !defined(FIGENG_WIN32_NATIVE)

namespace figeng_test {
namespace {

// Builds tables of damaged streams and runs them through loading, playing and a look at the
// canvas. A case pairs a stream with one Outcome, and that value decides the checks: whether the
// loader returns a null handle, whether the play call reports success, and which of two pixels are
// red. The emfAround and wmfAround helpers set a given record between two sound boxes, so the
// second box shows whether the play went on past it. Further tests vary the length, device sizes
// or object count of a sound stream, and one hands single records straight to the player.
enum class Outcome { Refused, FirstBoxOnly, BothBoxes };

// The name goes into the message of a failed check, since one loop runs a whole table and the same
// check serves all its cases.
struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    Outcome outcome;
};

// Samples one pixel inside each box: (10, 10) lies in the first, which spans 0 to 20, and (40, 10)
// in the second, which spans 30 to 50. FirstBoxOnly therefore means red and then white.
void expectOutcome(const Canvas& c, Outcome outcome, const char* name) {
    const COLORREF red = RGB(255, 0, 0), white = RGB(255, 255, 255);
    EXPECT_EQ(c.at(10, 10), outcome == Outcome::Refused ? white : red) << name;
    EXPECT_EQ(c.at(40, 10), outcome == Outcome::BothBoxes ? red : white) << name;
}

// ---- Enhanced metafiles --------------------------------------------------------------------------

std::vector<uint8_t> emfAround(const Bytes& broken) {
    // The frame is 60 by 30 pixels, the size of the canvases the streams are played on. The second
    // redBox makes and selects its own brush and pen again, so it does not rely on what the middle
    // record left selected.
    EmfBuilder b(60, 30);
    b.redBox(0, 0, 20, 20).raw(broken).redBox(30, 0, 50, 20);
    return b.bytes();
}

// Computes an honest size from the parameters given, so that whatever is wrong lies in the values
// or in their number. Cases that need a false size build their Bytes by hand.
std::vector<uint8_t> emfAround(uint32_t type, std::initializer_list<uint32_t> params) {
    Bytes r;
    r.u32(type).u32(uint32_t(8 + 4 * params.size())).dwords(params);
    return emfAround(r);
}

// Overwrites one 32-bit header field after the builder has filled in its totals. The offsets used
// are 0 for the record type, 4 for its size, 32 for the frame's right edge, 40 for the signature
// and 48 for the byte total.
std::vector<uint8_t> emfWithHeader(size_t offset, uint32_t value) {
    std::vector<uint8_t> bytes = emfAround(Bytes().dwords({emr::Comment, 12, 0}));  // a comment, harmless
    std::memcpy(bytes.data() + offset, &value, 4);
    return bytes;
}

/// A stretched bitmap record whose parts are given; the bitmap header says 2 by 2 at 32 bits.
Bytes stretchDib(uint32_t infoAt, uint32_t infoSize, uint32_t bitsAt, uint32_t bitsSize, int32_t width) {
    // The record is 136 bytes: 80 of fixed fields, 40 of bitmap header and 16 of pixels (2 x 2 x
    // 4). Sound arguments are thus 80, 40, 120, 16 and a width of 2, and each case departs from
    // them in one. The target is 4 by 4 at (0, 25), below both boxes, so the bitmap can't touch a
    // sampled pixel.
    Bytes r;
    r.u32(emr::StretchDiBits).u32(80 + 40 + 16);
    r.dwords({0, 0, 0, 0})
        .i32(0)
        .i32(25)
        .dwords({0, 0, 2, 2, infoAt, infoSize, bitsAt, bitsSize, 0, SRCCOPY, 4, 4});
    r.dwords({40, uint32_t(width), 2}).u16(1).u16(32).dwords({0, 0, 0, 0, 0, 0});
    r.dwords({0, 0, 0, 0});
    return r;
}

std::vector<Case> enhancedCases() {
    std::vector<Case> cases;
    cases.push_back({"whole", emfAround(Bytes().dwords({emr::Comment, 12, 0})), Outcome::BothBoxes});
    cases.push_back({"wrong signature", emfWithHeader(40, 0x12345678), Outcome::Refused});
    // The whole stream is 108 + 72 + 12 + 72 + 20 = 284 bytes, far below the 100000 claimed.
    cases.push_back({"header claims more bytes than there are", emfWithHeader(48, 100000), Outcome::Refused});
    cases.push_back({"header record below its least size", emfWithHeader(4, 40), Outcome::Refused});
    cases.push_back({"first record not a header", emfWithHeader(0, 2), Outcome::Refused});
    cases.push_back({"frame of no width", emfWithHeader(32, 0), Outcome::BothBoxes});
    // The record is well formed, but its coordinates are the least and greatest 32-bit values, so
    // a difference between two of them does not fit in 32 bits. The first box left the null pen
    // selected, so the curve leaves no ink.
    cases.push_back({"curves out at the ends of the plane",
                     emfAround(emr::PolyBezier, {0, 0, 9, 9, 4, 0x80000000, 0x80000000, 0x7FFFFFFF, 0, 0,
                                                 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF}),
                     Outcome::BothBoxes});
    // A size of 0 would never move a reader on to the next record, and a size of 4 does not even
    // cover the type and size fields, which take 8 bytes.
    cases.push_back(
        {"record of size 0", emfAround(Bytes().u32(emr::Rectangle).u32(0)), Outcome::FirstBoxOnly});
    cases.push_back(
        {"record of size 4", emfAround(Bytes().u32(emr::Rectangle).u32(4)), Outcome::FirstBoxOnly});
    // The ten bytes are really there, so only the rule that sizes are multiples of four is broken.
    cases.push_back({"record size not whole words", emfAround(Bytes().u32(emr::Comment).u32(10).u16(0)),
                     Outcome::FirstBoxOnly});
    // 0x7FFFFFF0 is a multiple of four, which leaves the length as the only thing wrong.
    cases.push_back({"record past the end", emfAround(Bytes().u32(emr::Rectangle).u32(0x7FFFFFF0)),
                     Outcome::FirstBoxOnly});
    cases.push_back({"rectangle without its box", emfAround(emr::Rectangle, {5}), Outcome::FirstBoxOnly});
    // A point takes 8 bytes, and 0x40000000 x 8 is 2^33, which is 0 in 32-bit arithmetic. A size
    // check done in 32 bits would let this count through.
    cases.push_back({"polygon counting more points than it holds",
                     emfAround(emr::Polygon, {0, 0, 9, 9, 0x40000000, 1, 2}), Outcome::FirstBoxOnly});
    cases.push_back({"poly-polygon counting more polygons than it holds",
                     emfAround(emr::PolyPolygon, {0, 0, 9, 9, 0x20000000, 3, 3, 0, 0}),
                     Outcome::FirstBoxOnly});
    // Two polygons of 3 points each need 6 points, while the total says 3 and just three points
    // follow. The counts have to be summed and held against the total before any points are read.
    cases.push_back({"poly-polygon whose counts pass its total",
                     emfAround(emr::PolyPolygon, {0, 0, 9, 9, 2, 3, 3, 3, 0, 0, 1, 1, 2, 2}),
                     Outcome::FirstBoxOnly});
    // The pixels would end at 120 + 4096 = 4216 in a record of 136 bytes. In the next case the
    // header part would end at 80 + 0x10000.
    cases.push_back(
        {"bitmap bits past the record", emfAround(stretchDib(80, 40, 120, 4096, 2)), Outcome::FirstBoxOnly});
    cases.push_back({"bitmap header past the record", emfAround(stretchDib(80, 0x10000, 120, 16, 2)),
                     Outcome::FirstBoxOnly});
    {
        // A blit whose source bitmap lies past the record's end.
        Bytes blit;
        // The fixed part of this record is exactly 100 bytes, with an identity transform in the
        // six floats. The bitmap header is said to start at 100 and the pixels at 140, so both
        // begin at or after the record's end.
        blit.u32(emr::BitBlt)
            .u32(100)
            .dwords({0, 0, 0, 0, 0, 25, 4, 4, SRCCOPY, 0, 0})
            .f32(1)
            .f32(0)
            .f32(0)
            .f32(1)
            .f32(0)
            .f32(0);
        blit.dwords({0, DIB_RGB_COLORS, 100, 40, 140, 64});
        cases.push_back({"blit bitmap past the record", emfAround(blit), Outcome::FirstBoxOnly});
    }
    // The parts all lie within the record, so it is accepted as fitting. Only the width asks for
    // more: 0x7FFFFFF pixels of 4 bytes make a row of about 512 MB against 16 bytes held, so just
    // this drawing is dropped.
    cases.push_back({"bitmap wider than its bits", emfAround(stretchDib(80, 40, 120, 16, 0x7FFFFFF)),
                     Outcome::BothBoxes});
    // The string starts at 76, which is also the record's size. In 32 bits 0x7FFFFFFF x 2 + 76
    // wraps round to 74, which looks like an end inside the record, so the sum must be checked
    // without wrapping.
    cases.push_back(
        {"text counting more characters than it holds",
         emfAround(emr::ExtTextOutW, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0x7FFFFFFF, 76, 0, 0, 0, 0, 0, 0}),
         Outcome::FirstBoxOnly});
    // The 48 bytes of region data are a 32-byte header and room for one 16-byte box. The count
    // times 16 is 2^32, which is 0 in 32 bits.
    cases.push_back(
        {"clip region counting more boxes than it holds",
         emfAround(emr::ExtSelectClipRgn, {48, RGN_COPY, 32, 1, 0x10000000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         Outcome::FirstBoxOnly});
    // From here several records have the right size and merely name something that does not exist.
    // The builder's header announces 8 handles, so 50000, 0x7FFFFFFF and 9999 all lie outside the
    // table.
    cases.push_back(
        {"selection of an entry past the table", emfAround(emr::SelectObject, {50000}), Outcome::BothBoxes});
    cases.push_back({"deletion of an entry past the table", emfAround(emr::DeleteObject, {0x7FFFFFFF}),
                     Outcome::BothBoxes});
    cases.push_back({"pen made in an entry past the table", emfAround(emr::CreatePen, {9999, 0, 5, 0, 0}),
                     Outcome::BothBoxes});
    cases.push_back({"unknown stock object", emfAround(emr::SelectObject, {emr::kStockObject | 200}),
                     Outcome::BothBoxes});
    // A style entry takes 4 bytes, so 0x40000000 of them come to 2^32 bytes, again 0 in 32 bits.
    // No entry follows the count.
    cases.push_back({"pen style counting more entries than it holds",
                     emfAround(emr::ExtCreatePen,
                               {2, 0, 0, 0, 0, PS_USERSTYLE | PS_GEOMETRIC, 1, BS_SOLID, 0, 0, 0x40000000}),
                     Outcome::FirstBoxOnly});
    // A negative level counts back from the current one, and the stream holds no save to go back
    // to.
    cases.push_back(
        {"restore of a level never saved", emfAround(emr::RestoreDc, {uint32_t(-5)}), Outcome::BothBoxes});
    cases.push_back({"font record without its font", emfAround(emr::ExtCreateFontIndirectW, {3, 0, 0}),
                     Outcome::FirstBoxOnly});
    // The offsets are sound: the header runs from 32 to 72 and the pixels from 72 to 76, the
    // record's end. But 64 x 64 pixels at 32 bits need 16384 bytes and four are there, so only the
    // brush fails to be made.
    cases.push_back({"pattern brush whose bitmap is short",
                     emfAround(emr::CreateDibPatternBrushPt, {4, DIB_RGB_COLORS, 32, 40, 72, 4, 40, 64, 64,
                                                              0x00200001, 0, 0, 0, 0, 0, 0, 0}),
                     Outcome::BothBoxes});
    return cases;
}

// A play that stops early returns FALSE yet keeps what it has drawn, so the return value and the
// pixels are checked separately. The canvas is checked for refused streams too, where it must
// still be white.
TEST(MalformedEnhancedMetafile, IsRefusedOrPlaysWhatFits) {
    for (const Case& c : enhancedCases()) {
        Canvas canvas(60, 30);
        const HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(c.bytes.size()), c.bytes.data());
        EXPECT_EQ(metafile == nullptr, c.outcome == Outcome::Refused) << c.name;
        if (metafile) {
            EXPECT_EQ(playOver(canvas, metafile) != FALSE, c.outcome == Outcome::BothBoxes) << c.name;
        }
        expectOutcome(canvas, c.outcome, c.name);
        if (metafile) DeleteEnhMetaFile(metafile);
    }
}

// The header states the full 284 bytes, so each shorter prefix, from 0 to 283, falls short of that
// total or of the header itself. The last check gives the right size with a null pointer.
TEST(MalformedEnhancedMetafile, ShortBytesAreRefusedAtEveryLength) {
    const std::vector<uint8_t> whole = emfAround(Bytes().dwords({emr::Comment, 12, 0}));
    for (size_t n = 0; n < whole.size(); ++n)
        EXPECT_EQ(SetEnhMetaFileBits(UINT(n), whole.data()), nullptr) << n;
    EXPECT_EQ(SetEnhMetaFileBits(UINT(whole.size()), nullptr), nullptr);
}

TEST(MalformedEnhancedMetafile, DeviceOfNoSizePlaysWithoutFault) {
    // Bytes 72 to 87 hold the device's size in pixels and in millimetres, both natural divisors
    // when a picture is scaled. Only the success of the play is checked, not where the boxes land.
    std::vector<uint8_t> bytes = emfAround(Bytes().dwords({emr::Comment, 12, 0}));
    std::memset(bytes.data() + 72, 0, 16);  // no pixels and no millimetres
    const HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    ASSERT_NE(metafile, nullptr);
    Canvas canvas(60, 30);
    EXPECT_TRUE(playOver(canvas, metafile));
    DeleteEnhMetaFile(metafile);
}

TEST(MalformedEnhancedMetafile, HugeHandleCountAsksForNoMoreThanTheStream) {
    // The header asks for 65535 objects; the stream has room for a handful. Playing makes
    // the objects it holds and no table beyond them.
    std::vector<uint8_t> bytes = emfAround(Bytes().dwords({emr::Comment, 12, 0}));
    // Bytes 56 and 57 are the 16-bit handle count, where the builder writes 8. The boxes
    // themselves use only entry 1.
    bytes[56] = 0xFF;
    bytes[57] = 0xFF;
    const HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    ASSERT_NE(metafile, nullptr);
    Canvas canvas(60, 30);
    EXPECT_TRUE(playOver(canvas, metafile));
    expectOutcome(canvas, Outcome::BothBoxes, "huge handle count");
    DeleteEnhMetaFile(metafile);
}

// ---- Windows metafiles ---------------------------------------------------------------------------

std::vector<uint8_t> wmfAround(const Bytes& broken, uint16_t objects = 2) {
    // A creation record here names no entry; by the format it takes the lowest free one. The first
    // box fills both entries of the default table, so the second box's selections of 0 and 1 still
    // find a red brush and a null pen.
    WmfBuilder b;
    b.redBox(0, 0, 20, 20).raw(broken).redBox(30, 0, 50, 20);
    return b.bytes(wmf::kVersion3, objects);
}

// Sizes count 16-bit words here, not bytes: two for the size itself, one for the function and one
// for each parameter.
std::vector<uint8_t> wmfAround(uint16_t function, std::initializer_list<int> params) {
    Bytes r;
    r.u32(uint32_t(3 + params.size())).u16(function).words(params);
    return wmfAround(r);
}

// The outcomes differ from the enhanced table. Only a size below three words or past the end stops
// the play; a record whose size is sound but whose parameters are too few is passed over. A box
// without its corners is thus BothBoxes here and FirstBoxOnly there.
std::vector<Case> windowsCases() {
    std::vector<Case> cases;
    cases.push_back({"whole", wmfAround(wmf::Escape, {0, 0}), Outcome::BothBoxes});
    cases.push_back({"shorter than its header", std::vector<uint8_t>(10, 0), Outcome::Refused});
    cases.push_back(
        {"version 0x200", WmfBuilder().redBox(0, 0, 20, 20).bytes(wmf::kVersion2), Outcome::Refused});
    // Three words are the least a record can have, as the size and function fields fill them. A
    // size of 0 would also keep a reader on the same record.
    for (uint32_t words : {0U, 1U, 2U})
        cases.push_back({"record below three words", wmfAround(Bytes().u32(words).u16(wmf::Rectangle)),
                         Outcome::FirstBoxOnly});
    cases.push_back({"record past the end", wmfAround(Bytes().u32(0x7FFFFFFF).u16(wmf::Rectangle)),
                     Outcome::FirstBoxOnly});
    cases.push_back({"polygon counting more points than it holds", wmfAround(wmf::Polygon, {30000, 1, 1}),
                     Outcome::BothBoxes});
    // The count of -4 is stored as 0xFFFC, which reads as 65532 if taken as unsigned.
    cases.push_back({"poly-polygon with a negative count", wmfAround(wmf::PolyPolygon, {1, -4, 0, 0}),
                     Outcome::BothBoxes});
    cases.push_back({"poly-polygon counting more polygons than it holds",
                     wmfAround(wmf::PolyPolygon, {30000, 3}), Outcome::BothBoxes});
    cases.push_back(
        {"selection of an entry past the table", wmfAround(wmf::SelectObject, {999}), Outcome::BothBoxes});
    cases.push_back(
        {"palette selection past the table", wmfAround(wmf::SelectPalette, {999}), Outcome::BothBoxes});
    cases.push_back(
        {"deletion of an entry past the table", wmfAround(wmf::DeleteObject, {999}), Outcome::BothBoxes});
    cases.push_back({"text counting more characters than it holds", wmfAround(wmf::TextOut, {30000, 0x4141}),
                     Outcome::BothBoxes});
    cases.push_back({"extended text counting more characters than it holds",
                     wmfAround(wmf::ExtendedTextOut, {5, 5, 30000, 0, 0x4141}), Outcome::BothBoxes});
    // 32-bit values are written low word first: 0x20, 0xCC is SRCCOPY, and -1, 0x7FFF is a width
    // of 0x7FFFFFFF. The bitmap header breaks off after its bit count, 16 bytes into the 40 it
    // claims, and no pixels follow.
    cases.push_back(
        {"bitmap wider than its bits",
         wmfAround(wmf::StretchDib, {0x20, 0xCC, 0, 2, 2, 0, 0, 4, 4, 25, 0, 40, 0, -1, 0x7FFF, 2, 0, 1, 32}),
         Outcome::BothBoxes});
    cases.push_back(
        {"font record without its font", wmfAround(wmf::CreateLogFont, {10}), Outcome::BothBoxes});
    cases.push_back({"box without its corners", wmfAround(wmf::Rectangle, {1}), Outcome::BothBoxes});
    return cases;
}

TEST(MalformedWindowsMetafile, IsRefusedOrPlaysWhatFits) {
    for (const Case& c : windowsCases()) {
        Canvas canvas(60, 30);
        const HMETAFILE metafile = SetMetaFileBitsEx(UINT(c.bytes.size()), c.bytes.data());
        EXPECT_EQ(metafile == nullptr, c.outcome == Outcome::Refused) << c.name;
        if (metafile) {
            EXPECT_EQ(PlayMetaFile(canvas.dc(), metafile) != FALSE, c.outcome == Outcome::BothBoxes)
                << c.name;
        }
        expectOutcome(canvas, c.outcome, c.name);
        // The conversion reads the same records and stops at the same place.
        const HENHMETAFILE converted =
            SetWinMetaFileBits(UINT(c.bytes.size()), c.bytes.data(), nullptr, nullptr);
        // Only refusal shows in this handle: a stream that stops after the first box still
        // converts to a metafile.
        EXPECT_EQ(converted == nullptr, c.outcome == Outcome::Refused) << c.name;
        if (converted) DeleteEnhMetaFile(converted);
        if (metafile) DeleteMetaFile(metafile);
    }
}

TEST(MalformedWindowsMetafile, HugeObjectCountAsksForNoMoreThanTheStream) {
    // The middle record is the smallest possible, three words with no parameters, so the object
    // count of 65535 is the only odd thing in the stream.
    const std::vector<uint8_t> bytes = wmfAround(Bytes().u32(3).u16(0x0035), 0xFFFF);
    const HMETAFILE metafile = SetMetaFileBitsEx(UINT(bytes.size()), bytes.data());
    ASSERT_NE(metafile, nullptr);
    Canvas canvas(60, 30);
    EXPECT_TRUE(PlayMetaFile(canvas.dc(), metafile));
    expectOutcome(canvas, Outcome::BothBoxes, "huge object count");
    DeleteMetaFile(metafile);
}

TEST(MalformedWindowsMetafile, ARecordPlayedAloneChecksItsTableIndex) {
    // Entry 5 of a table of two is out of range, whatever lies behind the table.
    Canvas canvas(10, 10);
    HGDIOBJ handles[2] = {nullptr, nullptr};
    // The 32-bit size comes low word first, so 4, 0 means four words: size, function and one
    // parameter, the index 5. A METARECORD starts with a 32-bit field, hence the alignment asked
    // of a 16-bit array.
    alignas(METARECORD) uint16_t select[] = {4, 0, 0x012D, 5};
    EXPECT_FALSE(PlayMetaFileRecord(canvas.dc(), reinterpret_cast<HANDLETABLE*>(handles),
                                    reinterpret_cast<METARECORD*>(select), 2));
    // The index 0 is within the table here, but the size of two words does not cover the function
    // field.
    alignas(METARECORD) uint16_t tooShort[] = {2, 0, 0x012D, 0};
    EXPECT_FALSE(PlayMetaFileRecord(canvas.dc(), reinterpret_cast<HANDLETABLE*>(handles),
                                    reinterpret_cast<METARECORD*>(tooShort), 2));
}

}  // namespace
}  // namespace figeng_test

#endif
