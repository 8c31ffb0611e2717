/*
 * Checks how a style answers for its fonts, pens, brushes, palette and flag when they are set,
 * absent, inherited, copied or reset. A BasicStyle answers from what it holds itself, while an
 * InheritingStyle passes a lookup to its parent until an edit or setter gives it an attribute of
 * its own. Getters return pointers, so the tests compare addresses to tell a shared object from a
 * copy and dereference them to compare values. Parents are linked by address and declared before
 * their children, so they outlive them.
 */
#include "vector/style/style.h"

#include <gtest/gtest.h>

#include "win32/win32.h"

namespace kes {
namespace {

constexpr uint32_t kSolid = static_cast<uint32_t>(PenStyle::Solid);

// The value getters must report null, zero or false in either case; only the nine inheritance
// answers depend on the kind of style, so the caller passes the one answer expected from them.
void expectNothingGiven(const Style& style, bool inherited) {
    EXPECT_EQ(style.getPalette(), nullptr);
    EXPECT_EQ(style.getFont(), nullptr);
    EXPECT_EQ(style.getCharAttribute(), 0U);
    EXPECT_EQ(style.getTextBrush(), nullptr);
    EXPECT_EQ(style.getTextBackgroundBrush(), nullptr);
    EXPECT_EQ(style.getTextPen(), nullptr);
    EXPECT_FALSE(style.getCharFlag());
    EXPECT_FALSE(style.isCharFlagSet());
    EXPECT_EQ(style.getPen(), nullptr);
    EXPECT_EQ(style.getBrush(), nullptr);
    for (const bool answer :
         {style.isPaletteInherited(), style.isFontInherited(), style.isCharAttributeInherited(),
          style.isTextBrushInherited(), style.isTextBackgroundInherited(), style.isTextPenInherited(),
          style.isCharFlagInherited(), style.isPenInherited(), style.isBrushInherited()}) {
        EXPECT_EQ(answer, inherited);
    }
}

TEST(BasicStyle, WithoutDefaultsGivesNothing) {
    const BasicStyle basic;
    expectNothingGiven(basic, false);
    EXPECT_EQ(basic.style(), &basic);
    EXPECT_EQ(basic.getName(), nullptr);
    // With no parent to ask, the lookups still end in null, yet the attributes count as inherited
    // because the style has none of its own.
    const InheritingStyle orphan;
    expectNothingGiven(orphan, true);
}

TEST(BasicStyle, DefaultsAreArialSolidBlackLinesAndAWhiteFill) {
    const BasicStyle style(true);
    ASSERT_NE(style.getFont(), nullptr);
    EXPECT_TRUE(style.getFont()->faceName().equals(u"Arial"));
    EXPECT_EQ(style.getFont()->size(), 200);
    EXPECT_EQ(style.getTextBrush()->getColor(), GetSysColor(8));
    EXPECT_TRUE(style.getTextBackgroundBrush()->isNone());
    EXPECT_TRUE(style.getTextPen()->isNull());
    EXPECT_FALSE(style.getCharFlag());
    // The flag has a separate mark, so a given false can be told from a flag never given.
    EXPECT_TRUE(style.isCharFlagSet());
    const Pen* pen = style.getPen();
    EXPECT_EQ(pen->style(), kSolid);
    EXPECT_EQ(pen->widthX(), 0);
    EXPECT_EQ(pen->paint().getColor(), 0U);
    EXPECT_EQ(style.getBrush()->getColor(), 0xFFFFFFU);
    ASSERT_NE(style.getPalette(), nullptr);
    EXPECT_EQ(style.getPalette()->count(), 0);
}

TEST(BasicStyle, TheDefaultStyleIsOneStyleWithDefaults) {
    EXPECT_EQ(&defaultStyle(), &defaultStyle());
    EXPECT_TRUE(equals(defaultStyle(), BasicStyle(true)));
}

TEST(InheritingStyle, FollowsItsParentUntilItHasItsOwnAttribute) {
    BasicStyle parent;
    parent.setPen(Pen(0x0000FF, 0));
    parent.setCharAttribute(7);
    InheritingStyle child;
    child.setParent(&parent);
    EXPECT_EQ(child.getPen(), parent.getPen());
    EXPECT_EQ(child.getCharAttribute(), 7U);
    EXPECT_TRUE(child.isPenInherited());

    parent.editPen().setWidthX(4);
    EXPECT_EQ(child.getPen()->widthX(), 4) << "the parent is asked at every lookup";

    // The first edit copies the inherited pen into the child, so the later colour change must
    // leave the parent's pen at 0x0000FF.
    Pen& own = child.editPen();
    EXPECT_NE(&own, parent.getPen());
    EXPECT_TRUE(own == *parent.getPen());
    own.setColor(0x00FF00, 0);
    EXPECT_EQ(parent.getPen()->paint().getColor(), 0x0000FFU);
    EXPECT_FALSE(child.isPenInherited());
    EXPECT_EQ(child.getPen(), &own);

    EXPECT_TRUE(child.editBrush().isNone()) << "nothing to copy gives a default object";
    child.setCharFlag(true);
    parent.setCharFlag(false);
    EXPECT_TRUE(child.getCharFlag());
    // Resetting drops the child's own true, and the lookup falls back to the parent's explicit
    // false.
    child.resetCharFlag();
    EXPECT_FALSE(child.getCharFlag());
    EXPECT_TRUE(child.isCharFlagInherited());
}

TEST(Style, EqualityIgnoresNameIdAndFlagAndCountsNoneAsMissing) {
    BasicStyle a(true);
    BasicStyle b(true);
    a.setName("first");
    b.setName(u"second");
    a.setId(1);
    b.setCharFlag(true);
    EXPECT_TRUE(equals(a, b));

    BasicStyle bare;
    BasicStyle none;
    none.setTextBrush(Brush());
    none.setPen(Pen());
    EXPECT_TRUE(equals(bare, none));
    none.setBrush(Brush(0x10, 0));
    // The casts select which part is compared: the fill brush makes the vector parts differ, while
    // the character parts remain equal.
    EXPECT_FALSE(equals(static_cast<const VectorStyle&>(bare), static_cast<const VectorStyle&>(none)));
    EXPECT_TRUE(notEquals(bare, none));
    EXPECT_TRUE(equals(static_cast<const CharStyle&>(bare), static_cast<const CharStyle&>(none)));
    b.editPalette().addColor(1, 0);
    EXPECT_FALSE(equals(a, b));
}

TEST(Style, CopyingTakesOwnAttributesOrAlsoInheritedOnes) {
    BasicStyle parent(true);
    InheritingStyle source;
    source.setParent(&parent);
    source.setBrush(Brush(0x123456, 0));

    BasicStyle own;
    // Without inherited attributes only the brush set on the source itself arrives; the parent's
    // pen and font stay behind.
    own.copyFrom(source, false);
    ASSERT_NE(own.getBrush(), nullptr);
    EXPECT_EQ(own.getBrush()->getColor(), 0x123456U);
    EXPECT_EQ(own.getPen(), nullptr);
    EXPECT_EQ(own.getFont(), nullptr);
    EXPECT_FALSE(own.isCharFlagSet());

    BasicStyle all;
    all.copyFrom(source, true);
    EXPECT_TRUE(equals(all, source));
    // Needs its own check, because equality ignores the flag. The parent's flag is set, but the
    // source has no mark.
    EXPECT_FALSE(all.isCharFlagSet()) << "the flag goes with the source's own mark only";
    EXPECT_EQ(all.getName(), nullptr);
}

TEST(Style, SettersAcceptTheStylesOwnAttributes) {
    BasicStyle style(true);
    const Brush* brush = style.getBrush();
    // The argument is the very object being assigned to, so it must stay alive and keep its value
    // throughout the call.
    style.setBrush(*brush);
    EXPECT_EQ(style.getBrush(), brush) << "assigned in place";
    EXPECT_EQ(style.getBrush()->getColor(), 0xFFFFFFU);
    style.setFont(*style.getFont());
    EXPECT_TRUE(style.getFont()->faceName().equals(u"Arial"));
    style.setName("Heading");
    // The pointer leads into the style's own name, so releasing the old text before reading the
    // argument would lose it.
    style.setName(style.getName());
    EXPECT_EQ(std::u16string_view(style.getName()), u"Heading");
    style.setPalette(*style.getPalette());
    // Clears the attributes, the constructor's defaults and the flag's mark, but leaves the name
    // alone.
    style.resetAll();
    EXPECT_EQ(std::u16string_view(style.getName()), u"Heading");
    expectNothingGiven(style, false);
}

}  // namespace
}  // namespace kes
