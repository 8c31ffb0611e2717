/*
 * Flows children into rows or columns, starting a new line when the next child would pass the room
 * along the current one. layout runs one or more passes; in each, flowLines clears the lines, lets
 * addToLine size the children and assign them, and has placeLine write a position and an anchor
 * into the entries. Lines hold pointers to the entries, so the child list must not change during a
 * layout. The size reached is kept as the layout size, which getWidth and getHeight report when no
 * explicit size is set.
 */
#include "layout/flow_composition.h"

#include <algorithm>
#include <array>

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "layout/anchor.h"

namespace kes {
namespace {

/// The direction of each line, and the direction in which the lines follow each other.
struct FlowDirections {
    LineDirection primary;
    LineDirection secondary;
};

// The flow mode is an index into this table, so the order of its rows fixes the meaning of each
// number: 0 to 3 make rows and 4 to 7 columns. Mode 2 fills rows from right to left and stacks
// them downwards.
constexpr std::array<FlowDirections, 8> kFlowModes{{
    {LineDirection::LeftToRight, LineDirection::TopToBottom},
    {LineDirection::LeftToRight, LineDirection::BottomToTop},
    {LineDirection::RightToLeft, LineDirection::TopToBottom},
    {LineDirection::RightToLeft, LineDirection::BottomToTop},
    {LineDirection::TopToBottom, LineDirection::LeftToRight},
    {LineDirection::TopToBottom, LineDirection::RightToLeft},
    {LineDirection::BottomToTop, LineDirection::LeftToRight},
    {LineDirection::BottomToTop, LineDirection::RightToLeft},
}};

// Bounds the shrinking; the tenth flow stands even if it still overflows. With the mildest factor
// of 0.95 each time, that flow runs at a scale of about 0.63.
constexpr int32_t kMaxPasses = 10;

// The upper bound makes each further pass shrink noticeably, and the lower one keeps a room of 0
// from scaling everything to nothing at once.
float clampedRatio(float ratio) noexcept { return std::clamp(ratio, 0.1f, 0.95f); }

}  // namespace

FlowComposition::FlowComposition(int32_t xDirection, int32_t yDirection, int32_t flowMode, int32_t hAlign,
                                 uint32_t vAlign, bool shrinkToFit)
    : Composition(xDirection, yDirection), hAlign_(hAlign), vAlign_(vAlign), shrinkToFit_(shrinkToFit) {
    setFlowMode(flowMode);
}

void FlowComposition::setFlowMode(int32_t mode) {
    if (mode < 0 || mode >= static_cast<int32_t>(kFlowModes.size())) throwError(ERROR_INVALID_STATE);
    // No layout runs here, so the entries keep their places until the next one.
    flowMode_ = mode;
    primaryDirection_ = kFlowModes[static_cast<size_t>(mode)].primary;
    secondaryDirection_ = kFlowModes[static_cast<size_t>(mode)].secondary;
}

LayoutAxis FlowComposition::primaryAxis() const noexcept { return axisOf(primaryDirection_); }

int32_t FlowComposition::getWidth() const {
    if (isWidthSet()) return Composition::getWidth();
    if (layoutWidth_.isSet()) return layoutWidth_.get();
    if (maxWidth_.isSet()) return maxWidth_.get();
    return getPrefWidth(0);
}

int32_t FlowComposition::getHeight() const {
    if (isHeightSet()) return Composition::getHeight();
    if (layoutHeight_.isSet()) return layoutHeight_.get();
    if (maxHeight_.isSet()) return maxHeight_.get();
    return getPrefHeight(0);
}

int32_t FlowComposition::getMinWidth() const {
    int32_t largest = 0;
    for (int32_t i = 0; i < getChildCount(); ++i) largest = std::max(largest, getChild(i)->getMinWidth());
    return withHorizontalInsets(largest);
}

int32_t FlowComposition::getMinHeight() const {
    int32_t largest = 0;
    for (int32_t i = 0; i < getChildCount(); ++i) largest = std::max(largest, getChild(i)->getMinHeight());
    return withVerticalInsets(largest);
}

int32_t FlowComposition::getMaxWidth() const { return maxWidth_.isSet() ? maxWidth_.get() : -1; }

int32_t FlowComposition::getMaxHeight() const { return maxHeight_.isSet() ? maxHeight_.get() : -1; }

// Along the primary direction the preferred sizes add up; across it the largest counts.
int32_t FlowComposition::getPrefWidth(int32_t /*height*/) const {
    const bool sum = primaryAxis() == LayoutAxis::Horizontal;
    int64_t total = 0;
    for (int32_t i = 0; i < getChildCount(); ++i) {
        const int32_t size = getChild(i)->getPrefWidth(0);
        total = sum ? total + size : std::max<int64_t>(total, size);
    }
    return withHorizontalInsets(saturateToInt32(total));
}

int32_t FlowComposition::getPrefHeight(int32_t /*width*/) const {
    const bool sum = primaryAxis() == LayoutAxis::Vertical;
    int64_t total = 0;
    for (int32_t i = 0; i < getChildCount(); ++i) {
        const int32_t size = getChild(i)->getPrefHeight(0);
        total = sum ? total + size : std::max<int64_t>(total, size);
    }
    return withVerticalInsets(saturateToInt32(total));
}

// Columns break by the height, so a lower flow needs more of them and grows wider. With
// shrinkToFit the scale absorbs the overflow instead, and neither size follows the other.
bool FlowComposition::widthDependsOnHeight() const { return !shrinkToFit_ && makesColumns(); }

bool FlowComposition::heightDependsOnWidth() const { return !shrinkToFit_ && !makesColumns(); }

void FlowComposition::setLayoutSize(int32_t width, int32_t height) {
    layoutWidth_.set(width);
    layoutHeight_.set(height);
}

// Flows at a common scale; with shrinkToFit the scale drops by the overflow's ratio (at most to
// 95 %, at least to 10 % of the last pass) until the flow fits or stops changing.
void FlowComposition::layout() {
    const LayoutAxis axis = primaryAxis();
    // Read before the loop, because setLayoutSize inside it changes what getContentWidth returns
    // when no explicit width is set; the flow would then be compared with itself.
    const int32_t cw = getContentWidth();
    const int32_t ch = getContentHeight();
    // From here on length runs along a line and breadth across the lines: content of 300 x 200 is
    // {300, 200} for rows and {200, 300} for columns.
    const Extent room = axis == LayoutAxis::Horizontal ? Extent{cw, ch} : Extent{ch, cw};

    std::vector<Line> lines(1);
    float scale = 1.0f;
    int32_t previousWidth = 0;
    int32_t previousHeight = 0;
    for (int32_t pass = 0; pass < kMaxPasses; ++pass) {
        flowLines(lines, scale, room, !shrinkToFit_);
        int64_t totalBreadth = 0;
        int32_t longest = 0;
        for (const Line& line : lines) {
            totalBreadth += line.breadth;
            longest = std::max(longest, line.length);
        }
        const int32_t breadth = saturateToInt32(totalBreadth);
        if (axis == LayoutAxis::Horizontal) {
            setLayoutSize(longest, breadth);
        } else {
            setLayoutSize(breadth, longest);
        }
        const int32_t width = layoutWidth_.get();
        const int32_t height = layoutHeight_.get();
        if (!shrinkToFit_) break;
        if (width <= cw && height <= ch) break;
        // Children that get no smaller, for example at their minimum sizes, would otherwise repeat
        // the same flow until the passes run out.
        if (width == previousWidth && height == previousHeight) break;
        previousWidth = width;
        previousHeight = height;

        // The overflow along the lines decides first; an empty total gives no ratio to shrink by.
        const bool lengthOverflows = longest > room.length;
        const int32_t needed = lengthOverflows ? longest : breadth;
        if (needed == 0) break;
        const float ratio =
            static_cast<float>(lengthOverflows ? room.length : room.breadth) / static_cast<float>(needed);
        // An overflow of about 1 % is accepted. A length of 250 in a room of 200 gives 0.8, and
        // the next pass runs at that scale; 201 gives 0.995 and ends the loop.
        if (ratio > 0.99f) break;
        scale *= clampedRatio(ratio);
    }
    // Insets are added only after the loop, which compares bare content sizes; added earlier, a
    // border would count as overflow.
    if (hasBorderStyle()) {
        setLayoutSize(withHorizontalInsets(layoutWidth_.get()), withVerticalInsets(layoutHeight_.get()));
    }
}

// A child joins the line that was filled last; a line that would pass the limit with it moves it
// to the next line, which is reused or created.
void FlowComposition::addToLine(std::vector<Line>& lines, size_t& current, GlyphPos& slot, float scale,
                                int32_t limit) {
    const LayoutAxis axis = primaryAxis();
    const LayoutAxis across = otherAxis(axis);
    Glyph& child = *slot.glyph;
    for (;;) {
        const int32_t length =
            std::min(truncToInt32(static_cast<float>(prefAlong(child, axis)) * scale), limit);
        const int32_t breadth = truncToInt32(static_cast<float>(prefAlong(child, across)) * scale);
        const int32_t width = axis == LayoutAxis::Horizontal ? length : breadth;
        const int32_t height = axis == LayoutAxis::Horizontal ? breadth : length;
        // A child whose breadth follows its length is given the length alone, and the reverse.
        if (dependsOnOther(child, across)) {
            if (dependsOnOther(child, axis)) {
                child.setSize(width, height);
            } else {
                setSizeAlong(child, axis, length);
            }
        } else if (dependsOnOther(child, axis)) {
            setSizeAlong(child, across, breadth);
        } else {
            child.setSize(width, height);
        }

        // The test uses the size the child really took, which its own limits may have changed. An
        // empty line accepts any child, so the loop ends after one move at the latest: with a
        // limit of 100 and 70 used, a child of 30 stays and one of 40 goes to the next line.
        Line& line = lines[current];
        const int64_t reached = int64_t{line.length} + sizeAlong(child, axis);
        if (line.entries.empty() || reached <= limit) break;
        ++current;
        if (current == lines.size()) lines.emplace_back();
    }
    // Looked up again, since emplace_back may have moved the lines in memory.
    Line& line = lines[current];
    line.entries.push_back(&slot);
    line.length = addSaturated(line.length, sizeAlong(child, axis));
    line.breadth = std::max(line.breadth, sizeAlong(child, across));
}

void FlowComposition::flowLines(std::vector<Line>& lines, float scale, Extent room, bool allowNegativeGap) {
    const LayoutAxis axis = primaryAxis();
    // Lines from an earlier pass are emptied rather than erased; surplus ones add no breadth and
    // are skipped when placing.
    for (Line& line : lines) line = Line{};
    size_t current = 0;
    const int32_t count = getChildCount();
    for (int32_t i = 0; i < count; ++i) addToLine(lines, current, entry(i), scale, room.length);

    int64_t total = 0;
    for (const Line& line : lines) total += line.breadth;
    // Negative when the lines are broader than the room, and kept so: with End alignment and lines
    // that follow each other forwards, a total of 130 in a room of 100 starts at -30 and ends at
    // 100.
    const int32_t spare = saturateToInt32(int64_t{room.breadth} - total);

    // Columns spread across by the horizontal alignment, rows by the vertical one.
    const LineAlign blockAlign = axis == LayoutAxis::Vertical ? lineAlignOf(hAlign_) : lineAlignOf(vAlign_);
    const LineAlign lineAlign = axis == LayoutAxis::Vertical ? lineAlignOf(vAlign_) : lineAlignOf(hAlign_);
    int32_t start = 0;
    int32_t gap = 0;
    switch (blockAlign) {
        case LineAlign::End:
            start = spare;
            break;
        case LineAlign::Centre:
            start = spare / 2;
            break;
        case LineAlign::Spread:
            if (count < 2) {
                start = spare / 2;
            } else {
                gap = spare / count;
                if (gap < 0 && !allowNegativeGap) gap = 0;
                start = gap / 2;
            }
            break;
        case LineAlign::Start:
            break;
    }

    const bool linesReversed = isReversed(secondaryDirection_);
    int64_t done = 0;
    for (const Line& line : lines) {
        if (line.entries.empty()) continue;
        // Stays 0 for Start and Spread. A leftward row aligned to Start thus lies against the left
        // edge of the room, not the right one.
        int32_t along = 0;
        if (lineAlign == LineAlign::End) along = subtractSaturated(room.length, line.length);
        if (lineAlign == LineAlign::Centre) along = subtractSaturated(room.length, line.length) / 2;
        const int32_t extent = lineAlign == LineAlign::Spread ? room.length : 0;
        // Reversed lines are laid from the far edge back: with start and gap 0, a room of 100 and
        // breadths of 30 and 20, they begin at 70 and 50.
        const int64_t across =
            linesReversed ? int64_t{start} - line.breadth - done + room.breadth : int64_t{start} + done;
        placeLine(line, saturateToInt32(across), along, extent);
        done += int64_t{line.breadth} + gap;
    }
}

// Columns running upwards are placed top-down from their last entry; rows running leftwards are
// placed by their right edges from their first entry.
void FlowComposition::placeLine(const Line& line, int32_t across, int32_t along, int32_t extent) {
    const LayoutAxis axis = primaryAxis();
    const auto entries = static_cast<int32_t>(line.entries.size());
    int32_t gap = 0;
    int64_t position = along;
    // An extent of 0 means no spreading. With an extent of 100, three children totalling 70 get
    // gaps of 15, and a lone child of 40 is centred at 30.
    if (extent > 0) {
        if (entries < 2) {
            position += (int64_t{extent} - line.length) / 2;
        } else {
            gap = std::max(0, saturateToInt32((int64_t{extent} - line.length) / (entries - 1)));
        }
    }

    const auto place = [&](GlyphPos& slot, uint32_t anchor) {
        const POINT at = pointOf(axis, saturateToInt32(position), across);
        slot.setPosition(at.x, at.y, anchor);
    };
    if (primaryDirection_ == LineDirection::RightToLeft) {
        // Moves to the right edge of the last gap-spaced child, as the top-right anchor needs: a
        // length of 70 with two gaps of 15 starts at 100.
        position += int64_t{line.length} + int64_t{gap} * (entries - 1);
        for (GlyphPos* slot : line.entries) {
            place(*slot, kTopRightAnchor);
            position -= int64_t{slot->glyph->getWidth()} + gap;
        }
    } else if (primaryDirection_ == LineDirection::BottomToTop) {
        // The last entry gets the smallest y, which leaves the first one at the bottom, where the
        // column begins.
        for (auto it = line.entries.rbegin(); it != line.entries.rend(); ++it) {
            place(**it, kTopLeftAnchor);
            position += int64_t{(*it)->glyph->getHeight()} + gap;
        }
    } else {
        for (GlyphPos* slot : line.entries) {
            place(*slot, kTopLeftAnchor);
            position += int64_t{sizeAlong(*slot->glyph, axis)} + gap;
        }
    }
}

}  // namespace kes
