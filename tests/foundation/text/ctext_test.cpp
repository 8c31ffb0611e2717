/*
 * Checks C-style text helpers on bytes and on 16-bit units: length, copy, number parsing,
 * comparison and wildcard match. Null texts are valid input in many places and mostly count as
 * empty. The parsers report where they stopped through an end pointer, and the tests check that
 * position along with the value, since a caller continues reading from there. Where a narrow and a
 * wide function share rules, one table drives both after its texts are converted.
 */
#include "foundation/text/ctext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(CText, LengthsAndCopies) {
    EXPECT_EQ(kes::strLength(nullptr), 0u);
    EXPECT_EQ(kes::strLength("abc"), 3u);
    EXPECT_EQ(kes::wcsLength(nullptr), 0u);
    EXPECT_EQ(kes::wcsLength(u"abcd"), 4u);

    // Filled beforehand, so the terminator behind "hi" can only come from the copy.
    char bytes[8] = "-------";
    EXPECT_EQ(kes::strCopy(bytes, "hi"), bytes);
    EXPECT_STREQ(bytes, "hi");
    EXPECT_STREQ(kes::strCopy(bytes, nullptr), "");

    char16_t units[8] = {};
    EXPECT_EQ(std::u16string(kes::wcsCopy(units, u"wide")), u"wide");
    EXPECT_EQ(std::u16string(kes::wcsCopy(units, nullptr)), u"");
    // The byte E9 is negative as a signed char and keeps its sign when widened, which gives FFE9
    // instead of 00E9.
    kes::widenCopy(units, "a\xE9");
    EXPECT_EQ(std::u16string(units), (std::u16string{u'a', char16_t{0xFFE9}}));
}

TEST(CText, BoundedCopyAlwaysTerminatesInsideTheSize) {
    struct Case {
        int size;
        const char* source;
        const char* result;
    };
    // The size counts the terminator: 4 leaves room for "abc", and 7 just holds "abcdef".
    const Case cases[] = {
        {4, "abcdef", "abc"},    {1, "abc", ""},         {10, "abcdef", "abcdef"},
        {7, "abcdef", "abcdef"}, {6, "abcdef", "abcde"}, {5, nullptr, ""},
    };
    for (const Case& c : cases) {
        char out[12];
        std::memset(out, '#', sizeof out);
        kes::strCopyN(out, c.source, c.size);
        EXPECT_STREQ(out, c.result) << c.size;
        // The unit right behind the size must keep its filler. The largest size is 10, so the
        // index stays inside the 12 bytes.
        EXPECT_EQ(out[c.size], '#') << "wrote past the size " << c.size;
    }
    char untouched[2] = {'#', '#'};
    // A size of 0 or below leaves no room even for the terminator, so nothing is written.
    kes::strCopyN(untouched, "abc", 0);
    kes::strCopyN(untouched, "abc", -3);
    EXPECT_EQ(untouched[0], '#');
}

TEST(CText, IntegersParseDigitsOnlyInBaseTenAndAsA32BitLongOtherwise) {
    struct Case {
        const char* text;
        uint32_t base;
        int32_t value;
        size_t consumed;
    };
    // Base 10 accepts digits alone: a sign or space stops it at once, and large values wrap, so
    // 4294967297 = 2^32 + 1 gives 1. The other bases skip spaces, take a sign and saturate, and
    // bases 16 and 0 take the 0x prefix. Without a digit, end stays at the start of the text.
    const Case cases[] = {
        {"-12", 10, 0, 0},
        {" 5", 10, 0, 0},
        {"12ab", 10, 12, 2},
        {"4294967297", 10, 1, 10},  // wraps at 32 bits
        {"-12", 16, -18, 3},
        {"0x1F", 16, 31, 4},
        {"0x1F", 0, 31, 4},
        {" +17", 8, 15, 4},
        {"99999999999", 16, std::numeric_limits<int32_t>::max(), 11},
        {"-99999999999", 0, std::numeric_limits<int32_t>::min(), 12},
        {"zz", 16, 0, 0},
    };
    for (const Case& c : cases) {
        const char* end = nullptr;
        EXPECT_EQ(kes::strToLong(c.text, c.base, &end), c.value) << c.text << " base " << c.base;
        EXPECT_EQ(static_cast<size_t>(end - c.text), c.consumed) << c.text << " base " << c.base;

        const std::u16string wide(c.text, c.text + std::strlen(c.text));
        const char16_t* wideEnd = nullptr;
        // The wide function takes the end pointer before the base, unlike the narrow one.
        EXPECT_EQ(kes::wcsToLong(wide.c_str(), &wideEnd, c.base), c.value) << c.text << " base " << c.base;
        EXPECT_EQ(static_cast<size_t>(wideEnd - wide.c_str()), c.consumed) << c.text << " base " << c.base;
    }
    EXPECT_EQ(kes::strToLong("77", 10, nullptr), 77);
}

TEST(CText, WideIntegersReadAtMostSixtyThreeUnitsAndStopAboveByteRange) {
    const char16_t* end = nullptr;
    // Cut down to a byte, U+0100 would be 0; parsing has to stop in front of it.
    const char16_t beyond[] = {u'1', u'\x0100', u'2', 0};
    EXPECT_EQ(kes::wcsToLong(beyond, &end, 16), 1);
    EXPECT_EQ(end, beyond + 1);
    EXPECT_EQ(kes::wcsToLong(beyond, &end, 10), 1);
    EXPECT_EQ(end, beyond + 1);
    const std::u16string longZeros = std::u16string(70, u'0') + u"7";
    EXPECT_EQ(kes::wcsToLong(longZeros.c_str(), &end, 16), 0);
    // The 7 lies behind the limit of 63 units, so the value is 0 and the end points into the
    // zeros.
    EXPECT_EQ(end, longZeros.c_str() + 63);
}

TEST(CText, DoublesParseAsInTheCLocale) {
    struct Case {
        const char* text;
        double value;
        size_t consumed;
    };
    // Range is judged by the whole value, not by the exponent as written: 1000e306 is 1e309 and
    // overflows, while 0.001e310 is 1e307 and fits. Values too small become 0 but still consume
    // their text. "0x" without a digit reads as the 0 alone, and a comma ends the number.
    const Case cases[] = {
        {"1.5", 1.5, 3},
        {"  -2.5e3x", -2500.0, 8},
        {"+.5", 0.5, 3},
        {"1,5", 1.0, 1},
        {"0x1p3", 8.0, 5},
        {"0x", 0.0, 1},
        {"0x.8", 0.5, 4},
        {"1e400", kInf, 5},
        {"-1e400", -kInf, 6},
        {"1000e306", kInf, 8},
        {"0.001e310", 1e307, 9},
        {"1e-400", 0.0, 6},
        {"123456e-330", 0.0, 11},
        {"0.0000001e-320", 0.0, 14},
        {"inf", kInf, 3},
        {"-Infinity", -kInf, 9},
        {"abc", 0.0, 0},
        {"+-1", 0.0, 0},
        {"", 0.0, 0},
    };
    for (const Case& c : cases) {
        const char* end = nullptr;
        EXPECT_EQ(kes::strToDouble(c.text, &end), c.value) << c.text;
        EXPECT_EQ(static_cast<size_t>(end - c.text), c.consumed) << c.text;
    }
    EXPECT_TRUE(std::isnan(kes::strToDouble("nan", nullptr)));
    const char16_t* wideEnd = nullptr;
    const char16_t* wide = u" 3.25 ";
    EXPECT_EQ(kes::wcsToDouble(wide, &wideEnd), 3.25);
    // The leading space counts as consumed; the trailing one is left.
    EXPECT_EQ(wideEnd, wide + 5);
}

TEST(CText, WideCompareGivesTheFirstUnsignedDifference) {
    EXPECT_EQ(kes::wcsCompare(u"abc", u"abc"), 0);
    // The shorter text differs at its terminator, so the result is 0 - 'c'.
    EXPECT_EQ(kes::wcsCompare(u"ab", u"abc"), -int32_t{u'c'});
    EXPECT_EQ(kes::wcsCompare(u"b", u"a"), 1);
    // Units compare as unsigned: as a signed 16-bit value FFFF would sort below 'a'.
    EXPECT_EQ(kes::wcsCompare(u"\xFFFF", u"a"), 0xFFFF - 0x61);
    EXPECT_EQ(kes::wcsCompare(nullptr, u""), 0);
}

TEST(CText, WildcardMatchOnBytesAndUnits) {
    struct Case {
        const char16_t* subject;
        const char16_t* pattern;
        bool matches;
    };
    // A star stops at the first place where the next pattern character fits and does not try
    // again: in "aab" it stops at the first a, and the b then fails against the second a. A null
    // pattern matches a null subject but not "abc".
    const Case cases[] = {
        {u"abc", u"a?c", true},    {u"ac", u"a?c", false},
        {u"abc", u"a*", true},     {u"", u"*", true},
        {u"abc", u"*?c", true},    {u"aab", u"*ab", false},
        {u"KSVect", u"KS*", true}, {u"ChunkerToMixedInfo", u"KS*", false},
        {u"abc", nullptr, false},  {nullptr, nullptr, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kes::wcsWildcardMatch(c.subject, c.pattern), c.matches);
        // A null subject becomes an empty narrow text here, so the last row asks whether an empty
        // subject matches a null pattern.
        std::string narrowSubject;
        std::string narrowPattern;
        for (const char16_t* p = c.subject; p != nullptr && *p != 0; ++p)
            narrowSubject += static_cast<char>(*p);
        for (const char16_t* p = c.pattern; p != nullptr && *p != 0; ++p)
            narrowPattern += static_cast<char>(*p);
        EXPECT_EQ(kes::strWildcardMatch(narrowSubject.c_str(), c.pattern ? narrowPattern.c_str() : nullptr),
                  c.matches);
    }
    const char* same = "a*b";
    EXPECT_TRUE(kes::strWildcardMatch(same, same));
}

}  // namespace
