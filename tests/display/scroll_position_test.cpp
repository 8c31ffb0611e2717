#include "display/scroll_position.h"

#include <gtest/gtest.h>

namespace kes {
namespace {

ScrollPosition position(int32_t pages, int32_t total, int32_t visible, int32_t page, int32_t offset) {
    ScrollPosition p;
    p.pages = pages;
    p.total = total;
    p.visible = visible;
    p.page = page;
    p.offset = offset;
    return p;
}

TEST(ScrollPosition, ReportsRangePageSizeAndPositionInFixedPoint) {
    const ScrollPosition p = position(3, 1000, 250, 1, 500);
    EXPECT_EQ(p.getRange(), 3 * 32768 - 1);
    EXPECT_EQ(p.getPageSize(), 250 * 32768 / 1000);
    EXPECT_EQ(p.getPosition(), 32768 + 500 * 32768 / 1000);
    EXPECT_EQ(p.getLineStep(), 100);
    // An offset past the end of the page counts as the end.
    EXPECT_EQ(position(1, 1000, 300, 0, 900).getOffset(), 700);
    EXPECT_EQ(position(1, 1000, 300, 0, -5).getOffset(), 0);
    // A page that fits the window is one whole scroll page.
    EXPECT_EQ(position(2, 100, 300, 1, 0).getPageSize(), 32768);
    EXPECT_EQ(position(2, 100, 300, 1, 0).getPosition(), 32768);
    EXPECT_EQ(position(1, 100, 300, 0, 0).getPosition(), 0);
}

TEST(ScrollPosition, CanScrollOnlyWhenThereIsMoreThanTheWindowShows) {
    struct Case {
        int32_t pages, total, visible;
        bool expected;
    };
    const Case cases[] = {{0, 5000, 100, false},
                          {1, 100, 300, false},
                          {1, 300, 300, false},
                          {1, 301, 300, true},
                          {2, 100, 300, true}};
    for (const Case& c : cases)
        EXPECT_EQ(position(c.pages, c.total, c.visible, 0, 0).canScroll(), c.expected)
            << c.pages << " " << c.total;
}

TEST(ScrollPosition, SetPositionClampsToTheDocumentAndDropsTheFractionOnAnotherPage) {
    ScrollPosition p = position(3, 1000, 250, 1, 100);
    p.setPosition(-5);
    EXPECT_EQ(p.page, 0);
    EXPECT_EQ(p.offset, 0);

    p.setPosition(3 * 32768);
    EXPECT_EQ(p.page, 2);
    EXPECT_EQ(p.offset, 0);

    // On the same page the fraction becomes an offset.
    p.setPosition(2 * 32768 + 16384);
    EXPECT_EQ(p.page, 2);
    EXPECT_EQ(p.offset, 500);
    EXPECT_EQ(p.getPosition(), 2 * 32768 + 16384);
}

TEST(ScrollPosition, ScrollingCrossesPagesOnlyFromTheirEdges) {
    // Within a page the offset stops at the end first.
    ScrollPosition p = position(2, 1000, 250, 0, 700);
    p.scrollBy(100, true);
    EXPECT_EQ(p.page, 0);
    EXPECT_EQ(p.offset, 750);
    // From the end the next page begins.
    p.scrollBy(100, true);
    EXPECT_EQ(p.page, 1);
    EXPECT_EQ(p.offset, 0);
    // From the start the previous one, at its top.
    p.scrollBy(-100, true);
    EXPECT_EQ(p.page, 0);
    EXPECT_EQ(p.offset, 0);
    // Without crossing the page stays.
    p = position(2, 1000, 250, 0, 750);
    p.scrollBy(100, false);
    EXPECT_EQ(p.page, 0);
    EXPECT_EQ(p.offset, 750);
}

TEST(ScrollPosition, TheEndOfTheLastPageAndTheStartOfTheFirstStayPut) {
    ScrollPosition p = position(2, 1000, 250, 1, 750);
    p.scrollBy(100, true);
    EXPECT_EQ(p.page, 1);
    EXPECT_EQ(p.offset, 750);
    p = position(2, 1000, 250, 0, 0);
    p.scrollBy(-100, true);
    EXPECT_EQ(p.page, 0);
    EXPECT_EQ(p.offset, 0);
}

TEST(ScrollPosition, UpwardScrollOnAPageSmallerThanTheWindowNeverMovesForward) {
    ScrollPosition p = position(2, 100, 300, 0, 0);
    p.scrollBy(-10, true);
    EXPECT_EQ(p.page, 0);
    EXPECT_EQ(p.offset, 0);
    p.scrollBy(10, true);
    EXPECT_EQ(p.page, 1);
}

}  // namespace
}  // namespace kes
