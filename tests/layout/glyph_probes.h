/*
 * Supplies test glyphs, a renderer and helpers for the layout tests. FixedGlyph takes its sizes
 * from fields and records sizing and drawing calls, RecordingRenderer records frames, and the two
 * functions read and compare where a composition put its children. By default a glyph does not
 * apply its reported limits, so a limit seen in a result comes from the layout; honoursLimits
 * turns it into a child that enforces its own.
 */
#pragma once
// Glyphs and renderers that record what the layouts do to them.

#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "layout/composition.h"
#include "layout/glyph.h"
#include "vector/style/border_renderer.h"

namespace kes::testing {

struct DrawCall {
    int32_t x;
    int32_t y;
    uint32_t anchor;
    // Lets one expectation compare a whole recorded call.
    bool operator==(const DrawCall&) const = default;
};

class FixedGlyph : public Glyph {
  public:
    FixedGlyph(int32_t prefWidth, int32_t prefHeight) : prefWidth(prefWidth), prefHeight(prefHeight) {}

    int32_t getWidth() const override { return width; }
    void setWidth(int32_t w) override {
        // The hidden minimum is applied last, so it wins over maxWidth and works even with
        // honoursLimits off. With hiddenMinWidth at 95, setWidth(90) stores 95 while getMinWidth()
        // still reports minWidth. Its default of 0 keeps widths from going negative; heights have
        // no such floor.
        width = std::max(limited(w, minWidth, maxWidth), hiddenMinWidth);
        ++sizeCalls;
    }
    int32_t getMinWidth() const override { return minWidth; }
    int32_t getMaxWidth() const override { return maxWidth; }
    int32_t getPrefWidth(int32_t) const override { return prefWidth; }
    bool widthDependsOnHeight() const override { return widthFollowsHeight; }
    int32_t getHeight() const override { return height; }
    void setHeight(int32_t h) override {
        height = limited(h, minHeight, maxHeight);
        ++sizeCalls;
    }
    int32_t getMinHeight() const override { return minHeight; }
    int32_t getMaxHeight() const override { return maxHeight; }
    int32_t getPrefHeight(int32_t) const override { return prefHeight; }
    bool heightDependsOnWidth() const override { return heightFollowsWidth; }
    void setSize(int32_t w, int32_t h) override {
        width = std::max(limited(w, minWidth, maxWidth), hiddenMinWidth);
        height = limited(h, minHeight, maxHeight);
        // Both dimensions count as one call, so sizeCalls tells how often a layout sized the
        // glyph, whether or not anything changed.
        ++sizeCalls;
    }
    int32_t getXDirection() const override { return xDirection; }
    int32_t getYDirection() const override { return yDirection; }
    void draw(int32_t x, int32_t y, uint32_t anchor) override { draws.push_back({x, y, anchor}); }

    /// With honoursLimits, sizes are kept between the minimum and a maximum other than -1.
    int32_t limited(int32_t value, int32_t minimum, int32_t maximum) const {
        if (!honoursLimits) return value;
        if (value < minimum) return minimum;
        // Without the test for -1, a glyph with no maximum would have sizes from 0 up cut to -1.
        if (maximum != -1 && value > maximum) return maximum;
        return value;
    }

    int32_t prefWidth;
    int32_t prefHeight;
    int32_t width = 0;
    int32_t height = 0;
    int32_t minWidth = 0;
    int32_t minHeight = 0;
    int32_t maxWidth = -1;
    int32_t maxHeight = -1;
    bool widthFollowsHeight = false;
    bool heightFollowsWidth = false;
    int32_t xDirection = 1;
    int32_t yDirection = 1;
    bool honoursLimits = false;
    /// A width the glyph never goes below, without reporting it as its minimum.
    int32_t hiddenMinWidth = 0;
    int32_t sizeCalls = 0;
    std::vector<DrawCall> draws;
};

class RecordingRenderer : public BorderRenderer {
  public:
    void drawRectBorder(const RectBorderStyle&, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
        // The corners are kept as passed, not sorted, so a mirrored frame has its right below its
        // left.
        frames.push_back({x1, y1, x2, y2});
    }
    // Borders drawn this way are dropped, so frames counts rectangle borders only.
    void drawBorder(const BorderStyle&, int32_t, int32_t, int32_t, int32_t) override {}
    std::vector<RECT> frames;
};

// Copies the points, so a later layout does not change a list already taken.
inline std::vector<POINT> childPositions(const Composition& composition) {
    std::vector<POINT> out;
    for (int32_t i = 0; i < composition.getChildCount(); ++i) out.push_back(*composition.getChildPosition(i));
    return out;
}

inline void expectPositions(const std::vector<POINT>& actual, const std::vector<POINT>& expected) {
    // A failed ASSERT_EQ returns from this function, so the loop cannot index past a shorter list.
    // The calling test itself carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].x, expected[i].x) << "child " << i;
        EXPECT_EQ(actual[i].y, expected[i].y) << "child " << i;
    }
}

}  // namespace kes::testing
