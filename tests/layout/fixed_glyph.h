/*
 * Provides a Glyph whose sizes, limits and directions are plain public fields, so a test sets up a
 * case by assigning them and reads the results from the same place. The setters store what they
 * are given and count the calls, and draw() appends to a list instead of painting. Limits are
 * reported but not applied.
 */
#pragma once
// A leaf glyph with sizes the test sets, that records where it was drawn.

#include <cstdint>
#include <vector>

#include "layout/glyph.h"

namespace kes::testing {

struct DrawCall {
    int32_t x;
    int32_t y;
    uint32_t anchor;
    // Compares x, y and anchor together, so one expectation can check a whole recorded call.
    bool operator==(const DrawCall&) const = default;
};

class FixedGlyph : public Glyph {
  public:
    // In the initialisers the name outside the brackets is the member and the one inside is the
    // parameter.
    FixedGlyph(int32_t prefWidth, int32_t prefHeight) : prefWidth(prefWidth), prefHeight(prefHeight) {}

    int32_t getWidth() const override { return width; }
    void setWidth(int32_t w) override {
        width = w;
        ++sizeCalls;
    }
    int32_t getMinWidth() const override { return minWidth; }
    int32_t getMaxWidth() const override { return maxWidth; }
    // The argument is ignored, even with widthFollowsHeight set.
    int32_t getPrefWidth(int32_t) const override { return prefWidth; }
    bool widthDependsOnHeight() const override { return widthFollowsHeight; }
    int32_t getHeight() const override { return height; }
    void setHeight(int32_t h) override {
        height = h;
        ++sizeCalls;
    }
    int32_t getMinHeight() const override { return minHeight; }
    int32_t getMaxHeight() const override { return maxHeight; }
    int32_t getPrefHeight(int32_t) const override { return prefHeight; }
    bool heightDependsOnWidth() const override { return heightFollowsWidth; }
    // Adds 1 to the count, where setWidth() and setHeight() together add 2.
    void setSize(int32_t w, int32_t h) override {
        width = w;
        height = h;
        ++sizeCalls;
    }
    int32_t getXDirection() const override { return xDirection; }
    int32_t getYDirection() const override { return yDirection; }
    void draw(int32_t x, int32_t y, uint32_t anchor) override { draws.push_back({x, y, anchor}); }

    int32_t prefWidth;
    int32_t prefHeight;
    int32_t width = 0;
    int32_t height = 0;
    int32_t minWidth = 0;
    int32_t minHeight = 0;
    // -1 stands for no maximum.
    int32_t maxWidth = -1;
    int32_t maxHeight = -1;
    bool widthFollowsHeight = false;
    bool heightFollowsWidth = false;
    int32_t xDirection = 1;
    int32_t yDirection = 1;
    int32_t sizeCalls = 0;
    std::vector<DrawCall> draws;
};

}  // namespace kes::testing
