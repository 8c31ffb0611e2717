// Blit records that go without a bitmap: what the check keeps of them, and what the system's
// player and ours then draw of the kept copy. The system's player reads a bitmap header wherever
// a non-zero offset points, whatever size the record gives it, so an empty description must not
// keep its offset; the copy then plays alike on both systems.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "display/output/stored_metafile_check.h"
#include "display/support/stored_metafiles.h"
#include "platform/win32/canvas.h"

namespace figeng::testing {
namespace {

// Record types.
constexpr uint32_t kBitBlt = 76, kStretchBlt = 77, kMaskBlt = 78, kPlgBlt = 79, kAlphaBlend = 114,
                   kTransparentBlt = 116, kCreateBrush = 39, kSelectObject = 37;
constexpr uint32_t kStockNullPen = 0x80000008;
constexpr uint32_t kOne = 0x3F800000;  // 1.0f
/// Far past the end of any record.
constexpr uint32_t kFarAway = 0x7FFF0000;

constexpr COLORREF kGreen = RGB(0, 255, 0), kRed = RGB(255, 0, 0), kBlack = RGB(0, 0, 0),
                   kMagenta = RGB(255, 0, 255);

/// Where a record keeps its source's and its mask's bitmap fields (description offset and size,
/// bits offset and size); 0 for none.
struct BitmapFields {
    uint32_t source;
    uint32_t mask;
};

BitmapFields bitmapFieldsOf(uint32_t type) {
    switch (type) {
        case kMaskBlt:
            return {84, 112};
        case kPlgBlt:
            return {96, 124};
        default:
            return {84, 0};
    }
}

void add32(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
}

uint32_t get32(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

/// A 40-by-30 bitmap of 24-bit blue pixels: its 40-byte header, then rows of 120 bytes.
constexpr uint32_t kSourceBits = 120 * 30;
std::vector<uint8_t> blueBitmap() {
    std::vector<uint8_t> bytes;
    for (uint32_t f : {40u, 40u, 30u, 1u | (24u << 16), 0u, kSourceBits, 0u, 0u, 0u, 0u}) add32(bytes, f);
    for (int i = 0; i < 40 * 30; ++i) bytes.insert(bytes.end(), {0xFF, 0, 0});
    return bytes;
}

/// The fields after type and size of a blit onto (20, 20)-(60, 50) from a 40-by-30 source by a
/// raster operation (for an alpha blend its blend, for a transparent blit its colour). The
/// source's description lies at sourceAt with no size, unless withSource puts a bitmap after
/// the fixed fields; the mask's, if the record has one, at maskAt with no size.
std::vector<uint8_t> blitFields(uint32_t type, uint32_t rop, uint32_t sourceAt, uint32_t maskAt,
                                bool withSource) {
    std::vector<uint8_t> f;
    for (uint32_t v : {0u, 0u, 99u, 74u}) add32(f, v);  // bounds
    const auto transform = [&] {
        for (uint32_t v : {kOne, 0u, 0u, kOne, 0u, 0u}) add32(f, v);
        add32(f, 0);  // the source's background colour
        add32(f, 0);  // its colour usage
    };
    const auto bitmap = [&](uint32_t at) {
        for (uint32_t v : {at, 0u, 0u, 0u}) add32(f, v);
    };
    if (type == kPlgBlt) {
        for (uint32_t v : {20u, 20u, 60u, 20u, 20u, 50u, 0u, 0u, 40u, 30u}) add32(f, v);
    } else {
        for (uint32_t v : {20u, 20u, 40u, 30u, rop, 0u, 0u}) add32(f, v);
    }
    transform();
    const size_t sourceFields = f.size();
    bitmap(sourceAt);
    if (type == kStretchBlt || type == kAlphaBlend || type == kTransparentBlt) add32(f, 40), add32(f, 30);
    if (type == kMaskBlt || type == kPlgBlt) {
        for (uint32_t v : {0u, 0u, 0u}) add32(f, v);  // the mask's origin and colour usage
        bitmap(maskAt);
    }
    if (withSource) {
        // Offsets count from the record's start, eight bytes before these fields.
        const std::vector<uint8_t> source = blueBitmap();
        const uint32_t at = uint32_t(f.size() + 8);
        f.insert(f.end(), source.begin(), source.end());
        const uint32_t described[] = {at, 40, at + 40, kSourceBits};
        std::memcpy(f.data() + sourceFields, described, sizeof described);
    }
    return f;
}

/// The page the blits are played on, 100 by 75 and green at first.
struct Picture : figeng_test::Canvas {
    Picture() : Canvas(100, 75) {
        const RECT whole{0, 0, 100, 75};
        const HBRUSH green = CreateSolidBrush(kGreen);
        FillRect(dc(), &whole, green);
        DeleteObject(green);
    }
};

/// Where the record of a type lies in an enhanced metafile's bytes; 0 when it is not there.
size_t recordOf(const std::vector<uint8_t>& bits, uint32_t type) {
    for (size_t at = 0; at + 8 <= bits.size() && get32(bits, at + 4) >= 8; at += get32(bits, at + 4))
        if (get32(bits, at) == type) return at;
    return 0;
}

TEST(StoredMetafileCheck, BlitsWithoutABitmapKeepNoOffsetAndPlayAlike) {
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t rop;
        uint32_t sourceAt;
        bool withSource;
        bool kept;
        /// Inside the blit once played; the page stays green outside it.
        COLORREF inside;
        /// Wine's player draws a parallelogram blit black whatever its source, though its
        /// device draws the source; such a picture holds our device alone.
        bool heldUnderWine = true;
    };
    const Case cases[] = {
        // Plain and stretched blits without a source paint their pattern by their operation;
        // one whose operation needs a source draws nothing, and is left out.
        {"plain blit of the pattern", kBitBlt, PATCOPY, 0, false, true, kRed},
        {"plain blit of the pattern, offset past the record", kBitBlt, PATCOPY, kFarAway, false, true, kRed},
        {"plain copy of a source it lacks", kBitBlt, SRCCOPY, kFarAway, false, false, kGreen},
        {"stretched paint of a source it lacks", kStretchBlt, SRCPAINT, 0, false, false, kGreen},
        {"stretched inversion, offset inside the record", kStretchBlt, DSTINVERT, 40, false, true, kMagenta},
        {"stretched blackness, offset past the record", kStretchBlt, BLACKNESS, kFarAway, false, true,
         kBlack},
        // The others have nothing to draw without one, and are left out.
        {"mask blit without a source", kMaskBlt, 0xF0F00021, 40, false, false, kGreen},
        {"parallelogram blit without a source", kPlgBlt, 0, kFarAway, false, false, kGreen},
        {"alpha blend without a source", kAlphaBlend, 0x00FF0000, 0, false, false, kGreen},
        {"transparent blit without a source", kTransparentBlt, 0x00FFFFFF, 0, false, false, kGreen},
        // A mask may be left out, its offset with it; the source is copied as it is.
        {"mask blit with an empty mask", kMaskBlt, 0xCCCC0020, 0, true, true, RGB(0, 0, 255)},
        {"parallelogram blit with an empty mask", kPlgBlt, 0, 0, true, true, RGB(0, 0, 255), false},
    };
    for (const Case& c : cases) {
        EnhancedMetafile records;
        records.record(kCreateBrush, {1, BS_SOLID, 0x0000FF, 0}).record(kSelectObject, {1});
        records.record(kSelectObject, {kStockNullPen});
        records.byteRecord(c.type, blitFields(c.type, c.rop, c.sourceAt, kFarAway, c.withSource));
        const kes::CheckedMetafile checked = kes::checkEnhancedMetafile(records.bytes());
        ASSERT_FALSE(checked.refused()) << c.name;
        EXPECT_EQ(checked.leftOut, c.kept ? 0u : 1u) << c.name;
        const size_t at = recordOf(checked.bits, c.type);
        EXPECT_EQ(at != 0, c.kept) << c.name;
        if (at != 0) {
            const BitmapFields fields = bitmapFieldsOf(c.type);
            if (!c.withSource) {
                EXPECT_EQ(get32(checked.bits, at + fields.source), 0u) << c.name;
            }
            if (fields.mask) {
                EXPECT_EQ(get32(checked.bits, at + fields.mask), 0u) << c.name;
            }
        }
        const HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(checked.bits.size()), checked.bits.data());
        ASSERT_NE(metafile, nullptr) << c.name;
        Picture picture;
        const RECT whole{0, 0, 100, 75};
        EXPECT_TRUE(PlayEnhMetaFile(picture.dc(), metafile, &whole)) << c.name;
        DeleteEnhMetaFile(metafile);
#if defined(_WIN32)
        if (!c.heldUnderWine) continue;
#endif
        EXPECT_EQ(picture.at(40, 35), c.inside) << c.name;
        EXPECT_EQ(picture.at(25, 25), c.inside) << c.name;
        EXPECT_EQ(picture.at(80, 10), kGreen) << c.name;
        EXPECT_EQ(picture.at(40, 60), kGreen) << c.name;
    }

    // A description that claims bytes past the record is left out, as anything reaching outside.
    std::vector<uint8_t> claimed = blitFields(kBitBlt, PATCOPY, kFarAway, 0, false);
    const uint32_t headerBytes = 40;
    std::memcpy(claimed.data() + 88 - 8, &headerBytes, 4);
    EnhancedMetafile records;
    records.byteRecord(kBitBlt, claimed);
    EXPECT_EQ(kes::checkEnhancedMetafile(records.bytes()).leftOut, 1u);
}

}  // namespace
}  // namespace figeng::testing
