// States that a metafile hands on to the context it plays on: the mitre limit, kept as a float,
// which decides whether a sharp join of a wide pen is mitred or bevelled.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "metafile_builders.h"
#include "metafile_support.h"

namespace figeng_test {
namespace {

constexpr uint32_t kSetMiterLimit = 58;
constexpr uint32_t kPolyline = 4;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

uint32_t bitsOfFloat(float f) {
    uint32_t v = 0;
    std::memcpy(&v, &f, 4);
    return v;
}

/// A metafile that sets only the mitre limit.
std::vector<uint8_t> limitOnly(float limit) {
    EmfBuilder b(40, 48);
    b.record(kSetMiterLimit, {bitsOfFloat(limit)});
    return b.bytes();
}

TEST(MetafileStates, MiterLimitRecordHoldsAFloat) {
    // The limit is no part of the state saved around a metafile, so that it stays with the
    // context once played.
    for (const float limit : {2.0F, 8.0F, 2.5F}) {
        const std::vector<uint8_t> bytes = limitOnly(limit);
        const HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
        ASSERT_NE(metafile, nullptr);
        Canvas c(40, 48);
        EXPECT_TRUE(playOver(c, metafile));
        DeleteEnhMetaFile(metafile);
        FLOAT now = 0;
        ASSERT_TRUE(GetMiterLimit(c.dc(), &now));
        EXPECT_EQ(now, limit);
    }
}

/// A join at (20, 18) between strokes six units wide whose edges meet at about 16 degrees: its
/// mitre, 3.6 widths long, reaches up to y 7; its bevel stays below y 17.
const POINT kSharpJoin[] = {{12, 46}, {20, 18}, {28, 46}};
constexpr DWORD kMitredPen = PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER;

/// Whether the tip of the join was drawn, or its bevel only; fails the test when the join is
/// missing altogether.
bool mitred(const Canvas& c) {
    EXPECT_EQ(c.at(20, 20), kBlack) << c.art(0, 0, 40, 24);
    EXPECT_EQ(c.at(20, 4), kWhite) << c.art(0, 0, 40, 24);
    return c.at(20, 11) == kBlack;
}

TEST(MetafileStates, MiterLimitFromAMetafileDecidesTheJoinsDrawnAfter) {
    for (const auto& [limit, tip] : {std::pair{10.0F, true}, std::pair{2.0F, false}}) {
        const std::vector<uint8_t> bytes = limitOnly(limit);
        const HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
        ASSERT_NE(metafile, nullptr);
        Canvas c(40, 48);
        SetMiterLimit(c.dc(), limit == 10.0F ? 2.0F : 10.0F, nullptr);
        playOver(c, metafile);
        DeleteEnhMetaFile(metafile);
        const LOGBRUSH black{BS_SOLID, kBlack, 0};
        const HPEN pen = ExtCreatePen(kMitredPen, 6, &black, 0, nullptr);
        const HGDIOBJ previous = SelectObject(c.dc(), pen);
        Polyline(c.dc(), kSharpJoin, 3);
        SelectObject(c.dc(), previous);
        DeleteObject(pen);
        EXPECT_EQ(mitred(c), tip) << limit;
    }
}

// Wine's player makes the wrong pen of an extended-pen record, so that the join drawn by the
// metafile itself holds our device alone.
#if !defined(FIGENG_WIN32_NATIVE)
TEST(MetafileStates, MiterLimitRecordCutsTheMetafilesOwnJoins) {
    for (const auto& [limit, tip] : {std::pair{10.0F, true}, std::pair{2.0F, false}}) {
        EmfBuilder b(40, 48);
        b.record(kSetMiterLimit, {bitsOfFloat(limit)});
        b.record(emr::ExtCreatePen, {1, 0, 0, 0, 0, kMitredPen, 6, BS_SOLID, 0, 0, 0});
        b.record(emr::SelectObject, {1});
        b.record(kPolyline, {0, 0, 39, 47, 3, 12, 46, 20, 18, 28, 46});
        const std::vector<uint8_t> bytes = b.bytes();
        const HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
        ASSERT_NE(metafile, nullptr);
        Canvas c(40, 48);
        playOver(c, metafile);
        DeleteEnhMetaFile(metafile);
        EXPECT_EQ(mitred(c), tip) << limit;
    }
}

// Wine's recorder writes no mitre-limit record; ours writes it as Windows does, a float.
TEST(MetafileStates, RecordedMiterLimitPlaysBack) {
    for (const auto& [limit, tip] : {std::pair{10.0F, true}, std::pair{2.0F, false}}) {
        const RECT frame = frameOfPixels(40, 48);
        const HENHMETAFILE metafile = record(
            [limit = limit](HDC dc) {
                SetMiterLimit(dc, limit, nullptr);
                const LOGBRUSH black{BS_SOLID, kBlack, 0};
                const HPEN pen = ExtCreatePen(kMitredPen, 6, &black, 0, nullptr);
                const HGDIOBJ previous = SelectObject(dc, pen);
                Polyline(dc, kSharpJoin, 3);
                SelectObject(dc, previous);
                DeleteObject(pen);
            },
            &frame);
        ASSERT_NE(metafile, nullptr);
        const std::vector<uint8_t> bits = bitsOf(metafile);
        int limits = 0;
        for (const RecordAt& r : recordsOf(bits))
            if (r.type == kSetMiterLimit) {
                ++limits;
                EXPECT_EQ(r.size, 12u);
                EXPECT_EQ(u32At(bits, r.offset + 8), bitsOfFloat(limit));
            }
        EXPECT_EQ(limits, 1);
        Canvas c(40, 48);
        SetMiterLimit(c.dc(), limit == 10.0F ? 2.0F : 10.0F, nullptr);
        playOver(c, metafile);
        DeleteEnhMetaFile(metafile);
        EXPECT_EQ(mitred(c), tip) << limit;
    }
}
#endif

}  // namespace
}  // namespace figeng_test
