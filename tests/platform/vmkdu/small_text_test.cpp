// Frame text at the size a page shown whole gives it, about ten pixels to the em, as a reader
// sees it: bold runs stand out from regular ones, and the letters of a word stay closer together
// than the words.

#include <algorithm>
#include <string>
#include <vector>

#include "text_fixture.h"

namespace figeng_test {
namespace {

/// Ten pixels to the em: 150 twentieths of a point at 1440 units to 96 pixels.
constexpr uint32_t kSmallSize = 150;
constexpr int kUnitsPerPixel = 1440 / 96;
/// Where frames are drawn, in section units.
constexpr int32_t kLeft = 150;

/// A cell of the frame in canvas pixels.
struct Cell {
    int left, top, right, bottom;
};

class SmallText : public TextDisplay {
  protected:
    SmallText() {
        const std::u16string face = u"Liberation Sans";
        std::fill(std::begin(state.font.face), std::end(state.font.face), u'\0');
        std::copy(face.begin(), face.end(), state.font.face);
        state.font.size = kSmallSize;
    }

    /// Draws the one-line frame that begins at textId with its top at `top`; returns the cells
    /// of its characters.
    std::vector<Cell> draw(uint32_t textId, int32_t top) {
        Frame frame;
        layOut(frame, textId, 0);
        EXPECT_EQ(frame.data.lineCount, 1u);
        EXPECT_EQ(DUDisplayFrame(&frame.data, kLeft, top, 0, 0), DU_OK);
        DUCharInfo chars{};
        EXPECT_EQ(DUGetCharInfo(&chars, 0, &frame.data), DU_OK);
        std::vector<Cell> cells;
        for (uint32_t i = 0; i < chars.count; ++i) {
            const RECT& r = chars.rects[i];
            cells.push_back({(kLeft + r.left) / kUnitsPerPixel, (top + r.top) / kUnitsPerPixel,
                             (kLeft + r.right + kUnitsPerPixel - 1) / kUnitsPerPixel,
                             (top + r.bottom + kUnitsPerPixel - 1) / kUnitsPerPixel});
        }
        return cells;
    }

    /// How dark the canvas is over the cells [first, end), summed over their pixels.
    long darkness(const std::vector<Cell>& cells, size_t first, size_t end) const {
        const Cell box{cells[first].left, cells[first].top, cells[end - 1].right, cells[first].bottom};
        long sum = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) sum += 255 - GetGValue(canvas.at(x, y));
        return sum;
    }

    /// Whether a column of a line holds visible ink.
    bool inked(int x, const Cell& line) const {
        for (int y = line.top; y < line.bottom; ++y)
            if (GetGValue(canvas.at(x, y)) < 192) return true;
        return false;
    }
};

TEST_F(SmallText, BoldLettersCarryMoreInkThanRegularOnes) {
    const std::u16string words = u"north breakwater";
    const uint32_t regular = text(words);
    item(ItemType::EndTextAtPoint);
    const uint32_t bold = attribute(Attribute::Bold, true);
    text(words);
    item(ItemType::EndTextAtPoint);
    finish();
    const std::vector<Cell> regularCells = draw(regular, 300);
    const std::vector<Cell> boldCells = draw(bold, 900);
    ASSERT_EQ(regularCells.size(), words.size());
    ASSERT_EQ(boldCells.size(), words.size());
    const double regularInk = double(darkness(regularCells, 0, words.size())) / double(words.size());
    const double boldInk = double(darkness(boldCells, 0, words.size())) / double(words.size());
    // Bold stems are about half as thick again as regular ones; hinted to whole pixels, both
    // come out one pixel wide, and bold letters carry little more ink than their widths give.
    EXPECT_GT(boldInk, regularInk * 1.25) << "bold " << boldInk << ", regular " << regularInk;
}

TEST_F(SmallText, LettersOfAWordStayCloserThanTheWords) {
    const std::u16string line = u"asking us to survey the sound core of every section";
    const uint32_t first = text(line);
    item(ItemType::EndTextAtPoint);
    finish();
    const std::vector<Cell> cells = draw(first, 300);
    ASSERT_EQ(cells.size(), line.size());
    const Cell band = cells.front();

    // The ink of each word: its first and last inked columns, and the widest run of blank
    // columns between them.
    struct Word {
        std::string text;
        int firstInk = -1, lastInk = -1, widestGap = 0;
    };
    std::vector<Word> words;
    for (size_t start = 0; start < line.size();) {
        size_t end = line.find(u' ', start);
        if (end == std::u16string::npos) end = line.size();
        Word word{std::string(line.begin() + long(start), line.begin() + long(end))};
        int gap = 0;
        for (int x = cells[start].left; x < cells[end - 1].right; ++x) {
            if (!inked(x, band)) {
                ++gap;
                continue;
            }
            if (word.firstInk >= 0) word.widestGap = std::max(word.widestGap, gap);
            if (word.firstInk < 0) word.firstInk = x;
            word.lastInk = x;
            gap = 0;
        }
        ASSERT_GE(word.firstInk, 0) << word.text << " is not drawn";
        words.push_back(word);
        start = end + 1;
    }
    int narrowestSpace = band.right;
    for (size_t i = 1; i < words.size(); ++i)
        narrowestSpace = std::min(narrowestSpace, words[i].firstInk - words[i - 1].lastInk - 1);
    // A gap inside a word as wide as one between words reads as a space.
    for (const Word& word : words)
        EXPECT_LT(word.widestGap, narrowestSpace) << word.text << " parts by " << word.widestGap
                                                  << " columns; words by at least " << narrowestSpace;
}

TEST_F(SmallText, TextOnAnOpaqueBackgroundFillsItsCellBehindTheInk) {
    const uint32_t first = text(u"boxed");
    item(ItemType::EndTextAtPoint);
    finish();
    SetBkMode(canvas.dc(), OPAQUE);
    SetBkColor(canvas.dc(), RGB(255, 255, 0));
    const std::vector<Cell> cells = draw(first, 300);
    ASSERT_EQ(cells.size(), 5u);
    // Inside the cell, a pixel or so in from its edges, every pixel is background or ink.
    int white = 0, ink = 0, outside = 0;
    for (int y = cells[0].top + 1; y < cells[0].bottom - 1; ++y)
        for (int x = cells[0].left + 1; x < cells[4].right - 1; ++x) {
            const COLORREF c = canvas.at(x, y);
            white += c == RGB(255, 255, 255);
            ink += GetGValue(c) < 128;
        }
    for (int x = 0; x < canvas.width(); ++x)
        outside += canvas.at(x, cells[0].bottom + 2) != RGB(255, 255, 255);
    EXPECT_EQ(white, 0);
    EXPECT_GT(ink, 10);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace figeng_test
