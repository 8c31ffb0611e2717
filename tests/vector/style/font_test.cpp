/*
 * Checks when a font gives up the platform object attached to it, which attributes count in a
 * comparison, and how the hash is formed. The counter handed to each probe goes up when that probe
 * is destroyed, so it tells whether a setter dropped the object.
 */
#include "vector/style/font.h"

#include <gtest/gtest.h>

#include "sys_data_probe.h"

namespace kes {
namespace {

TEST(Font, SettingTheSameValueKeepsThePlatformObject) {
    int deaths = 0;
    Font font;
    font.setFaceName("Arial");
    font.adoptSysData(std::make_unique<testing::SysDataProbe>(deaths));
    font.setFaceName("Arial");
    font.setFaceName(u"Arial");
    // A new font already has 400 for both size and weight, so neither call is a change.
    font.setSize(400);
    font.setWeight(400);
    EXPECT_EQ(deaths, 0);
    font.setFaceName(u"Arial Black");
    EXPECT_EQ(deaths, 1);
    font.adoptSysData(std::make_unique<testing::SysDataProbe>(deaths));
    font.setDecoration(static_cast<int32_t>(FontDecoration::Underline));
    EXPECT_EQ(deaths, 2);
}

TEST(Font, EqualityIgnoresTheEffectButAssignmentCopiesIt) {
    Font a;
    a.setFaceName("Times");
    a.setEffect(3);
    Font b;
    b.setFaceName(u"Times");
    EXPECT_TRUE(a == b);
    b.setSlant(static_cast<int32_t>(FontSlant::Italic));
    EXPECT_FALSE(a == b);
    b = a;
    EXPECT_EQ(b.effect(), 3);
    EXPECT_TRUE(b.faceName().equals(u"Times"));
    Font c;
    c.setFaceName("times");
    EXPECT_FALSE(a == c) << "face names compare exactly";
}

TEST(Font, HashMixesTheAttributesAndTheFaceName) {
    Font font;
    // ((1 << 8 ^ 0 ^ 400) << 8 ^ 0 ^ 1) << 8 ^ 1 ^ 400
    EXPECT_EQ(font.hash(), 0x900091U);
    font.setFaceName("AB");
    EXPECT_EQ(font.hash(), 0x900091U ^ 0x00420041U);
    // Two UTF-16 units fill one 32-bit word; the odd third unit, 0x0043, is mixed in as its single
    // bytes 0x43 and 0x00.
    font.setFaceName("ABC");
    EXPECT_EQ(font.hash(), 0x900091U ^ 0x00420041U ^ 0x43U ^ 0x00U);
}

}  // namespace
}  // namespace kes
