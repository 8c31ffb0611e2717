// A paragraph of mixed fonts laid out in a frame, drawn straight and turned, against the
// reference picture kept beside this test.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "figeng/records/attributes.h"
#include "support/picture.h"
#include "text_fixture.h"

namespace figeng_test {
namespace {

// Reference pictures come from the source tree, while the pictures of a failed run go to the build
// tree, so an ordinary run leaves the sources unchanged.
const std::string kReference = std::string(FIGENG_SOURCE_DIR) + "/tests/platform/vmkdu/paragraph.png";
const std::string kOutput = std::string(FIGENG_BINARY_DIR) + "/vmkdu-paragraph";

Picture pictureOf(const Canvas& canvas) {
    Picture p;
    p.width = canvas.width();
    p.height = canvas.height();
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // A COLORREF keeps red in its lowest byte, so the channels are taken out one by one to
            // give Picture its red, green, blue order.
            const COLORREF c = canvas.at(x, y);
            p.rgb.insert(p.rgb.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
        }
    return p;
}

using ParagraphPicture = TextDisplay;

TEST_F(ParagraphPicture, MixedFontsWrapAndTurnLegibly) {
    const uint32_t first = text(u"Mixed fonts wrap ");
    attribute(Attribute::Bold, true);
    text(u"in bold, ");
    attribute(Attribute::Bold, false);
    figeng::records::FontRecord serif{};
    serif.size = 320;
    serif.weight = 400;
    serif.italic = 1;
    // The font item's payload is the fixed record, then the face name one byte per character, then
    // a zero that ends the name.
    std::vector<std::byte> bytes(sizeof serif);
    std::memcpy(bytes.data(), &serif, sizeof serif);
    for (char c : std::string("Times New Roman")) bytes.push_back(std::byte(c));
    bytes.push_back(std::byte{0});
    builder.record(itemCode(ItemType::Font), std::span<const std::byte>(bytes));
    text(u"serif italic, ");
    item(ItemType::TextColour, 0, 0x000000C0);
    text(u"red, ");
    item(ItemType::FontSize, 400);
    text(u"larger ");
    attribute(Attribute::Underline, true);
    text(u"underlined");
    attribute(Attribute::Underline, false);
    text(u" and plain again.");
    item(ItemType::EndTextAtPoint);
    finish();

    Frame frame;
    // A fatal assertion inside a helper returns only from the helper; this wrapper also stops the
    // test, so nothing below uses a frame that was not laid out.
    ASSERT_NO_FATAL_FAILURE(layOut(frame, first, 3000));
    EXPECT_GE(frame.data.lineCount, 3u);
    EXPECT_LE(frame.data.width, 3000);
    ASSERT_EQ(DUDisplayFrame(&frame.data, 150, 150, 0, 0), DU_OK);
    // The turn is in tenths of a degree, so 300 draws the same frame again at 30 degrees.
    ASSERT_EQ(DUDisplayFrame(&frame.data, 3300, 3300, 300, 0), DU_OK);

    const Picture actual = pictureOf(canvas);
    // In an update run the reference is replaced before it is read, so the comparison below sees
    // the picture just drawn.
    if (std::getenv("FIGENG_UPDATE_PICTURES")) {
        ASSERT_TRUE(writePng(kReference, actual));
    }
    const std::optional<Picture> expected = readPng(kReference);
    ASSERT_TRUE(expected.has_value()) << "no reference picture " << kReference;
    Picture difference;
    // The result is -1 when the sizes differ, which the upper limit alone would accept; that is
    // why a lower limit is checked as well.
    const int unmatched = unmatchedInk(*expected, actual, &difference);
    if (unmatched != 0) {
        writePng(kOutput + "-actual.png", actual);
        writePng(kOutput + "-difference.png", difference);
    }
    // Rasterisers differ in the odd stroke; a missing or misplaced word leaves far more.
    EXPECT_GE(unmatched, 0);
    EXPECT_LE(unmatched, 3);
    // An all-white picture of the same size must fail clearly, which proves that the reference
    // holds text and that the comparison notices when it is gone.
    Picture blank = actual;
    std::fill(blank.rgb.begin(), blank.rgb.end(), uint8_t{255});
    EXPECT_GT(unmatchedInk(*expected, blank, nullptr), 100);
}

}  // namespace
}  // namespace figeng_test
