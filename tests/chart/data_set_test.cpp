/*
 * Pins down how a chart's data set and its points hold values, labels and styles. The tests ask a
 * set for points by index, which creates them, write to them, and read back counts, totals,
 * extremes and styles. Totals and extremes are kept once read, until the set is cleared or copied
 * into, so the order of reads and writes matters. A point answers with the set's style until it
 * differs from it, and copying gives the target points and styles of its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chart/model/data_point.h"
#include "foundation/error/exception.h"
#include "support/error_code.h"
#include "vector/style/brush.h"
#include "vector/style/font.h"
#include "vector/style/pen.h"

using charttovect::DataPoint;
using charttovect::DataSet;
using figeng::testing::codeOf;

namespace {

// Goes through getDataPoint, which adds missing rows, so a fresh or cleared set ends with one row
// for each value. Rows past the end of the list keep what they held.
void fill(DataSet& set, std::initializer_list<double> values) {
    int32_t i = 0;
    for (double v : values) set.getDataPoint(i++)->setValue(v);
}

}  // namespace

TEST(DataSet, AddressingARowMakesEveryRowUpToIt) {
    DataSet set;
    // Index 4 on an empty set creates rows 0 to 4, so the count becomes 5. The new rows are
    // neither marked empty nor given a value; those are two separate states.
    DataPoint* p = set.getDataPoint(4);
    EXPECT_EQ(set.count(), 5);
    EXPECT_EQ(p, &set.point(4));
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(set.point(i).isEmpty());
        EXPECT_FALSE(set.point(i).value().isSet());
        EXPECT_EQ(set.point(i).owner(), &set);
    }
    // Row 2 exists by now, so the same object comes back and the set does not grow.
    EXPECT_EQ(set.getDataPoint(2), &set.point(2));
    EXPECT_EQ(set.count(), 5);
}

TEST(DataSet, BadIndicesAreOutOfRange) {
    DataSet set;
    fill(set, {1, 2});
    // A negative index is refused even by the call that can grow the set. The reading calls also
    // refuse 2, the first index past the end, instead of adding a row, so the count must still be
    // 2 afterwards.
    EXPECT_EQ(codeOf([&] { set.getDataPoint(-1); }), kes::ERROR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(codeOf([&] { set.getPointLabel(2); }), kes::ERROR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(codeOf([&] { set.getPointLabel(-1); }), kes::ERROR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(codeOf([&] { set.getPercentage(2, false); }), kes::ERROR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(set.count(), 2);
}

TEST(DataPoint, ValueAndEmptyMarkExcludeEachOther) {
    DataPoint a;
    a.setEmpty();
    a.setValue(3.0);
    EXPECT_FALSE(a.isEmpty());
    EXPECT_TRUE(a.value().isSet());
    EXPECT_EQ(a.value().get(), 3.0);

    DataPoint b;
    b.setValue(3.0);
    // The mark withdraws the set state but not the number, so a reader has to ask isSet() before
    // relying on get().
    b.setEmpty();
    EXPECT_TRUE(b.isEmpty());
    EXPECT_FALSE(b.value().isSet());
    EXPECT_EQ(b.value().get(), 3.0);  // the number stays for the totals
}

TEST(DataSet, TotalsPercentagesAndExtremes) {
    DataSet set;
    fill(set, {2, -5, 2});
    // Row 0 gets no bubble size, so the bubble extremes must skip it and start at row 1, where the
    // tie at 7 also stays.
    set.getDataPoint(1)->setBubbleSize(7);
    set.getDataPoint(2)->setBubbleSize(7);
    EXPECT_EQ(set.getMinValue(), -5);
    EXPECT_EQ(set.getMinValueIndex(), 1);
    EXPECT_EQ(set.getMaxValue(), 2);
    EXPECT_EQ(set.getMaxValueIndex(), 0);  // ties keep the first
    // The signed total is 2 - 5 + 2 = -1. With true the magnitudes are added instead: 2 + 5 + 2 =
    // 9.
    EXPECT_EQ(set.getTotal(false), -1);
    EXPECT_EQ(set.getTotal(true), 9);
    // The share is taken of the total's magnitude, so the value's sign survives a negative total:
    // -5 over 1 gives -5, not 5.
    EXPECT_EQ(set.getPercentage(1, false), -5);
    EXPECT_EQ(set.getPercentage(0, true), 2.0 / 9.0);
    EXPECT_EQ(set.getMinBubbleSize(), 7);
    EXPECT_EQ(set.getMinBubbleIndex(), 1);
    EXPECT_EQ(set.getMaxBubbleIndex(), 1);
}

TEST(DataSet, ExtremesOfOneValuedPointAndOfNone) {
    DataSet set;
    // Rows 0 to 2 are created along the way without a value. If they counted as zeros, the minimum
    // would be 0 at row 0.
    set.getDataPoint(3)->setValue(4.5);
    EXPECT_EQ(set.getMinValueIndex(), 3);
    EXPECT_EQ(set.getMaxValueIndex(), 3);
    EXPECT_EQ(set.getMinValue(), 4.5);
    // When no point has a size, the index is -1 and the size 0, so only the index tells "nothing
    // found" from a real 0.
    EXPECT_EQ(set.getMinBubbleIndex(), -1);
    EXPECT_EQ(set.getMaxBubbleSize(), 0);

    DataSet none;
    none.getDataPoint(1);
    EXPECT_EQ(none.getMinValueIndex(), -1);
    EXPECT_EQ(none.getMaxValue(), 0);
}

TEST(DataSet, TotalsCountEmptyPointsByTheirLastNumber) {
    DataSet set;
    fill(set, {4, 6});
    // Row 1 still brings its 6 to the total, while row 2 never had a number and adds nothing: 4 +
    // 6 = 10.
    set.getDataPoint(1)->setEmpty();
    set.getDataPoint(2);
    EXPECT_EQ(set.getTotal(false), 10);
    EXPECT_EQ(set.getMaxValueIndex(), 0);  // the empty point takes no part in the extremes
}

TEST(DataSet, CachesStayUntilClear) {
    DataSet set;
    fill(set, {1, 2});
    // These two reads fill the caches, which is why the 10 written next does not show in them.
    EXPECT_EQ(set.getTotal(false), 3);
    EXPECT_EQ(set.getMaxValue(), 2);
    set.getDataPoint(2)->setValue(10);
    EXPECT_EQ(set.getTotal(false), 3);
    EXPECT_EQ(set.getMaxValue(), 2);
    EXPECT_EQ(set.sum(), 13);  // the plain sums are not cached
    EXPECT_EQ(set.sumFirst(2), 3);
    // A count past the last row is cut to the rows there are: 1 + 2 + 10 = 13.
    EXPECT_EQ(set.sumFirst(99), 13);

    set.style().setPen(kes::Pen(0x0000FF, 0));
    // Clearing drops the rows, the style's pen and the cached results together. With stale caches
    // the total below would still read 3.
    set.clear();
    EXPECT_EQ(set.count(), 0);
    EXPECT_EQ(set.style().getPen(), nullptr);
    fill(set, {5});
    EXPECT_EQ(set.getTotal(false), 5);
    EXPECT_EQ(set.getMaxValue(), 5);
}

TEST(DataSet, ZeroTotalGivesAZeroPercentage) {
    DataSet set;
    fill(set, {2, -2});
    // The signed total is 2 - 2 = 0, and the result is 0 rather than an infinity. By magnitude row
    // 1 is 2 out of 4, hence 0.5 although its value is negative.
    EXPECT_EQ(set.getPercentage(0, false), 0.0);
    EXPECT_EQ(set.getPercentage(1, true), 0.5);
}

TEST(DataPoint, StylesFollowTheSetUnlessTheyDiffer) {
    DataSet set;
    kes::Font font;
    font.setFaceName("Arial");
    font.setSize(240);
    set.style().setFont(font);
    set.style().setPen(kes::Pen(0x112233, 0));

    kes::BasicStyle same;
    same.setFont(font);
    DataPoint* p = set.getDataPoint(0);
    // The font equals the set's, so no own style is made and the point goes on answering with the
    // set's style object itself.
    p->setTextStyle(same);
    EXPECT_EQ(p->ownStyle(), nullptr);
    EXPECT_EQ(p->getTextStyle(), &set.style());

    p->setPen(kes::Pen(0x112233, 0));
    EXPECT_EQ(p->ownStyle(), nullptr);

    // The set has no such brush, so this is a real difference: the point gets its own style, and
    // getTextStyle switches to it.
    p->setBrush(kes::Brush(0x00FF00, 0));
    ASSERT_NE(p->ownStyle(), nullptr);
    EXPECT_EQ(p->getTextStyle(), p->ownStyle());
    // The own style answers what it leaves out from the set's style.
    EXPECT_EQ(*p->getStyle()->getPen(), kes::Pen(0x112233, 0));
    EXPECT_EQ(*p->getStyle()->getBrush(), kes::Brush(0x00FF00, 0));

    kes::BasicStyle other;
    kes::Font bigger(font);
    bigger.setSize(480);
    other.setFont(bigger);
    // The new size must land in the point's own style, because the set's font also serves its
    // other points.
    p->setTextStyle(other);
    EXPECT_EQ(p->getStyle()->getFont()->size(), 480);
    EXPECT_EQ(set.style().getFont()->size(), 240);

    // A point outside a set has nothing to compare with, so even the pen that was redundant above
    // gets stored.
    DataPoint alone;
    EXPECT_EQ(alone.getTextStyle(), nullptr);
    alone.setPen(kes::Pen(0x112233, 0));
    EXPECT_NE(alone.ownStyle(), nullptr);
}

TEST(DataPoint, CopyTakesWhatIsSetAndTheSubPointChain) {
    DataSet source;
    DataPoint* p = source.getDataPoint(0);
    p->setValue(1.5);
    p->setBubbleSize(3);
    p->setText(u"North");
    p->setLabelText(u"1.5%");
    p->setTextId(0x00020003);
    p->setColor(0x0000FF);
    p->setBrush(kes::Brush(0xFF0000, 0));
    p->nextSubPoint()->setValue(2);
    // nextSubPoint makes the sub-point on first use and returns the same one afterwards, so these
    // two lines build a chain holding 2 and then 3.
    p->nextSubPoint()->nextSubPoint()->setValue(3);
    EXPECT_EQ(p->nextSubPoint()->owner(), &source);

    DataSet target;
    DataPoint* q = target.getDataPoint(0);
    // The source has neither a source index nor an empty mark. Both must be gone after the copy,
    // which replaces the state rather than merging into it.
    q->setSourceIndex(4);
    q->setEmpty();
    q->copy(*p);
    EXPECT_FALSE(q->isEmpty());
    EXPECT_EQ(q->value().get(), 1.5);
    EXPECT_EQ(q->bubbleSize().get(), 3);
    EXPECT_TRUE(q->text().equals(u"North"));
    EXPECT_TRUE(q->labelText().equals(u"1.5%"));
    EXPECT_EQ(q->textId().get(), 0x00020003u);
    EXPECT_EQ(q->color().get(), 0x0000FFu);
    EXPECT_FALSE(q->sourceIndex().isSet());
    ASSERT_NE(q->ownStyle(), nullptr);
    // The style is duplicated, and its parent becomes the target set's style, so inherited answers
    // no longer lead back to the source set.
    EXPECT_NE(q->ownStyle(), p->ownStyle());
    EXPECT_EQ(*q->ownStyle()->getBrush(), kes::Brush(0xFF0000, 0));
    EXPECT_EQ(q->ownStyle()->parent(), &target.style());

    const DataPoint* first = q->subPoint();
    ASSERT_NE(first, nullptr);
    const DataPoint* second = first->subPoint();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->subPoint(), nullptr);
    EXPECT_EQ(first->value().get(), 2);
    EXPECT_EQ(second->value().get(), 3);
    // Copied sub-points have no owner, unlike those that nextSubPoint makes under a point of a
    // set.
    EXPECT_EQ(first->owner(), nullptr);
    EXPECT_NE(first, p->subPoint());

    q->reset();
    EXPECT_EQ(q->subPoint(), nullptr);
    EXPECT_EQ(q->ownStyle(), nullptr);
    EXPECT_FALSE(q->textId().isSet());
    EXPECT_EQ(q->textId().get(), kes::ItemId::none);
    EXPECT_TRUE(q->text().isEmpty());
}

TEST(DataSet, CopyRebuildsPointsAndStyle) {
    DataSet source;
    fill(source, {1, 2, 3});
    source.getDataPoint(1)->setLabelText(u"two");
    source.style().setBrush(kes::Brush(0x00FFFF, 0));
    DataSet target;
    fill(target, {9, 9, 9, 9});
    // Reading the total first caches 36, so the 6 read later proves that copying discards the
    // cache.
    EXPECT_EQ(target.getTotal(false), 36);
    target.copy(source);
    EXPECT_EQ(target.count(), 3);
    EXPECT_EQ(target.getTotal(false), 6);
    EXPECT_EQ(target.point(2).owner(), &target);
    // A row without a label gives null, whereas an index past the end throws.
    EXPECT_EQ(target.getPointLabel(0), nullptr);
    EXPECT_EQ(std::u16string(target.getPointLabel(1)), u"two");
    ASSERT_NE(target.style().getBrush(), nullptr);
    EXPECT_EQ(*target.style().getBrush(), kes::Brush(0x00FFFF, 0));
}

TEST(DataPoint, ALongSubPointChainIsFreedWithoutDeepRecursion) {
    auto p = std::make_unique<DataPoint>();
    DataPoint* last = p.get();
    // Each step adds one link. Copying or freeing 300000 links with a nested call for each could
    // exhaust the stack.
    for (int i = 0; i < 300000; ++i) last = last->nextSubPoint();
    DataPoint copy;
    copy.copy(*p);
    // Frees the source chain; the copied one follows when copy leaves scope.
    p.reset();
    SUCCEED();
}
