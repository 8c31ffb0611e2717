/*
 * Checks the String class: how its block grows, how it treats null, empty and out-of-range
 * arguments, and how it formats, searches, edits and hashes. Growth replaces the block, which
 * makes arguments that point into the same string the delicate case. A failed call must leave the
 * text as it was, so the error tests look at the string again after each throw. Null and empty
 * differ between operations, and the tests fix that choice for each. Exact capacities, digits and
 * hash values are expected, so a change to the growth rule, the formatting or the mixing breaks
 * them.
 */
#include "foundation/text/string.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <memory>
#include <new>
#include <string>

#include "foundation/error/exception.h"
#include "support/error_code.h"

namespace {

using kes::String;

using figeng::testing::codeOf;

TEST(String, NeverFilledStringHasNoBlockAndReadsEmpty) {
    String s;
    // None of these calls has anything to do on an empty string, so none may allocate; c_str()
    // still yields a terminated text.
    s.setLength(0);
    s.trim();
    s.toLowerCase();
    s.replaceAll("a", "b");
    EXPECT_EQ(s.capacity(), 0);
    EXPECT_STREQ(s.c_str(), "");
    EXPECT_TRUE(String(nullptr).isEmpty());
    EXPECT_EQ(String(nullptr).capacity(), 0);
}

TEST(String, CapacityDoublesFromSixteenAndKeepsRoomForTheTerminator) {
    String s;
    s.append('x');
    EXPECT_EQ(s.capacity(), 16);
    s.append("123456789012345");  // 16 bytes: the NUL no longer fits
    // Sixteen characters and the terminator need 17 bytes, so 16 doubles to 32. Asking for 100
    // then doubles through 64 to 128.
    EXPECT_EQ(s.length(), 16);
    EXPECT_EQ(s.capacity(), 32);
    s.ensureCapacity(100);
    EXPECT_EQ(s.capacity(), 128);
    EXPECT_EQ(s.view(), "x123456789012345");
}

TEST(String, SizesBeyondThirtyTwoBitsFailAsAllocationFailures) {
    String s("keep");
    EXPECT_THROW(s.ensureCapacity(INT_MAX), std::bad_alloc);
    // 2^30 characters and a terminator do not fit into 2^30 bytes, and the next doubling, 2^31, is
    // beyond int.
    EXPECT_THROW(s.setLength(1 << 30), std::bad_alloc);
    EXPECT_THROW(s.appendInt(1, INT_MAX), std::bad_alloc);
    EXPECT_EQ(s.view(), "keep");
}

TEST(String, CopiesOfEmptyStringsAreEmpty) {
    const String empty;
    const String copy(empty);
    EXPECT_TRUE(copy.isEmpty());
    String target("full");
    target = empty;
    EXPECT_TRUE(target.isEmpty());
    EXPECT_STREQ(target.c_str(), "");
    String full("abc");
    String other(full);
    // A copy has its own text: appending to the source must not show in it.
    full.append('d');
    EXPECT_EQ(other.view(), "abc");
}

TEST(String, SourcesInsideTheStringItselfSurviveGrowth) {
    String s("0123456789abcde");  // 15 bytes fill the first block
    // The source lies in the block that growth replaces: 30 characters and the terminator no
    // longer fit into 16 bytes, so the old text must stay readable until it is copied.
    s.append(s);
    EXPECT_EQ(s.view(), "0123456789abcde0123456789abcde");
    // 33 characters pass the 32-byte block, so this append grows as well, now with a raw pointer
    // into the old block.
    s.append(s.c_str(), 2, 3);
    EXPECT_EQ(s.view(), "0123456789abcde0123456789abcde234");
    // No growth here, but source and destination overlap in the same block.
    s.assign(s.c_str(), 10, 5);
    EXPECT_EQ(s.view(), "abcde");
    s.assign(s, 1);
    EXPECT_EQ(s.view(), "bcde");
    // The target is the string being rewritten, so its text must not change while it is still
    // being searched for.
    s.replaceAll(s, "x");
    EXPECT_EQ(s.view(), "x");
}

TEST(String, RangeAssignStopsAtTheSourceTerminator) {
    // The count reaches past the embedded NUL, but the text ends there.
    EXPECT_EQ(String("abc\0efg", 0, 7).length(), 3);
    // A count far beyond a short heap text reads nothing past its terminator.
    const auto exact = std::make_unique<char[]>(3);
    exact[0] = 'a';
    exact[1] = 'b';
    exact[2] = '\0';
    EXPECT_EQ(String(exact.get(), 0, 1000).view(), "ab");
    EXPECT_EQ(String("abcdef", 2, 3).view(), "cde");
    EXPECT_EQ(String(String("abcdef"), 2, 100).view(), "cdef");
}

TEST(String, BadArgumentsThrowTheirCodeAndChangeNothing) {
    String s("abc");
    struct Case {
        const char* what;
        std::function<void()> action;
        kes::ErrorCode code;
    };
    // A null source and a bad position have different codes. A start equal to the length is an
    // error when a count asks for characters behind it, as in the String range at end; without a
    // count it appends nothing, which the test of quiet ranges covers.
    const Case cases[] = {
        {"append null", [&] { s.append(static_cast<const char*>(nullptr)); }, kes::ERROR_NULL_STRING},
        {"append null range", [&] { s.append(nullptr, 0, 1); }, kes::ERROR_NULL_STRING},
        {"append null from", [&] { s.append(static_cast<const char*>(nullptr), 1); }, kes::ERROR_NULL_STRING},
        {"append negative from", [&] { s.append("xyz", -1, 1); }, kes::ERROR_INDEX_OUT_OF_RANGE},
        {"append negative count", [&] { s.append("xyz", 0, -1); }, kes::ERROR_INDEX_OUT_OF_RANGE},
        {"append from beyond text", [&] { s.append("xyz", 4); }, kes::ERROR_INDEX_OUT_OF_RANGE},
        {"append String from beyond", [&] { s.append(String("xy"), 3); }, kes::ERROR_INDEX_OUT_OF_RANGE},
        {"append String range at end", [&] { s.append(String("xy"), 2, 1); }, kes::ERROR_INDEX_OUT_OF_RANGE},
        {"assign negative from", [&] { s.assign("xyz", -1, 2); }, kes::ERROR_INDEX_OUT_OF_RANGE},
        {"assign from beyond text", [&] { s.assign("xyz", 5); }, kes::ERROR_INDEX_OUT_OF_RANGE},
        {"assign String from beyond", [&] { s.assign(String("xy"), 3); }, kes::ERROR_INDEX_OUT_OF_RANGE},
        {"assign range of empty String", [&] { s.assign(String(), 0, 1); }, kes::ERROR_INDEX_OUT_OF_RANGE},
        {"assign range negative count", [&] { s.assign(String("xy"), 0, -1); },
         kes::ERROR_INDEX_OUT_OF_RANGE},
        {"setLength negative", [&] { s.setLength(-1); }, kes::ERROR_INDEX_OUT_OF_RANGE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codeOf(c.action), c.code) << c.what;
        // The arguments must be checked before the string is touched.
        EXPECT_EQ(s.view(), "abc") << c.what;
    }
    // A null text to assign is no error.
    s.assign(static_cast<const char*>(nullptr));
    EXPECT_TRUE(s.isEmpty());
    // Assigning null empties the text but keeps the block.
    EXPECT_EQ(s.capacity(), 16);
}

TEST(String, QuietRangesAppendNothing) {
    String s("ab");
    s.append(String());
    s.append(String("xy"), 2);
    s.append("xyz", 1, 0);
    EXPECT_EQ(s.view(), "ab");
    // A count beyond the end of the source is cut to what is there.
    s.append(String("xyz"), 1, 100);
    EXPECT_EQ(s.view(), "abyz");
}

TEST(String, IntegersAppendWithMinimumDigits) {
    struct Case {
        std::function<void(String&)> append;
        const char* text;
    };
    // The minimum counts digits without the sign, so -42 with 4 gives -0042, and a minimum of 0 or
    // below adds no zeros. INT_MIN is the special case: its positive counterpart does not fit into
    // int.
    const Case cases[] = {
        {[](String& s) { s.appendInt(-42, 4); }, "-0042"},
        {[](String& s) { s.appendInt(7, 0); }, "7"},
        {[](String& s) { s.appendInt(0, 2); }, "00"},
        {[](String& s) { s.appendInt(INT_MIN, 0); }, "-2147483648"},
        {[](String& s) { s.appendInt(INT_MAX, -3); }, "2147483647"},
        {[](String& s) { s.appendHex(42, 4); }, "002A"},
        {[](String& s) { s.appendHex(0xFFFFFFFFu, 0); }, "FFFFFFFF"},
        {[](String& s) { s.appendHex(0x1C4, 0); }, "1C4"},
        {[](String& s) { s.appendUnsigned(0, 0); }, "0"},
        {[](String& s) { s.appendUnsigned(4294967295u, 12); }, "004294967295"},
    };
    for (const Case& c : cases) {
        String s(">");
        c.append(s);
        EXPECT_EQ(s.view(), std::string(">") + c.text);
    }
    String wide;
    // Forty digits are far more than an int can have by itself, so the padding must not depend on
    // a buffer sized for the number.
    wide.appendInt(5, 40);
    EXPECT_EQ(wide.view(), std::string(39, '0') + "5");
}

TEST(String, FixedPointAppendsWholeResultWithoutLocale) {
    String s;
    // A negative number of places selects six.
    s.appendFloat(1.5f, -1);
    EXPECT_EQ(s.view(), "1.500000");
    s.setLength(0);
    s.appendDouble(2.0 / 3.0, 3);
    EXPECT_EQ(s.view(), "0.667");
    s.setLength(0);
    s.appendDouble(-0.25, 0);
    // The value rounds to zero but keeps its sign.
    EXPECT_EQ(s.view(), "-0");
    s.setLength(0);
    s.appendDouble(1e308, -1);
    // 309 digits before the point, then the point and six places. The whole text must come out,
    // however long it is.
    EXPECT_EQ(s.length(), 309 + 7);
    EXPECT_EQ(s.view().substr(0, 4), "1000");
    EXPECT_EQ(s.view().substr(309), ".000000");
    s.setLength(0);
    s.appendDouble(-1.7976931348623157e308, 2);
    EXPECT_EQ(s.length(), 1 + 309 + 3);
    EXPECT_EQ(s.view().substr(0, 6), "-17976");
    // The exact expansion of the smallest double ends at place 1074 (...625); zeros follow.
    s.setLength(0);
    s.appendDouble(std::numeric_limits<double>::denorm_min(), 1080);
    EXPECT_EQ(s.length(), 2 + 1080);
    EXPECT_EQ(s.view().substr(0, 10), "0.00000000");
    // The text starts with "0.", so this index is place 1072: the digits 625 end at place 1074 and
    // six zeros fill up to 1080.
    EXPECT_EQ(s.view().substr(2 + 1071), "625000000");
    // The size fails before anything is appended, so the previous text keeps its length.
    EXPECT_THROW(s.appendDouble(1.0, INT_MAX), std::bad_alloc);
    EXPECT_EQ(s.length(), 2 + 1080);
    s.setLength(0);
    s.appendDouble(std::numeric_limits<double>::quiet_NaN(), 2);
    s.append(' ');
    s.appendFloat(-std::numeric_limits<float>::infinity(), -1);
    EXPECT_EQ(s.view(), "nan -inf");
}

TEST(String, WildcardMatchDoesNotBacktrack) {
    struct Case {
        const char* text;
        const char* pattern;
        bool matches;
    };
    // A star stops at the first fit of the character behind it and is not tried again. For "*bd"
    // on "abcbd" it stops at the first b, where c then fails against d; "*cbd" meets the only c
    // and succeeds.
    const Case cases[] = {
        {"abc", "a*", true},   {"abc", "a?c", true},    {"abc", "*?", true},     {"", "?", false},
        {"ab", "a*?", true},   {"abcbd", "*bd", false}, {"abcbd", "*cbd", true}, {"", "*", true},
        {"aab", "*ab", false}, {"abc", "abc", true},    {"abc", "ABC", false},   {"abc", "ab", false},
        {"ab", "abc", false},  {"", "", true},          {"x", "", false},        {"abc", "*?c", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(String(c.text).matches(c.pattern), c.matches) << c.text << " ~ " << c.pattern;
        EXPECT_EQ(String(c.text).matches(String(c.pattern)), c.matches) << c.text << " ~ " << c.pattern;
    }
    // A null pattern acts like an empty one here, while equals() below treats null as equal to
    // nothing, not even to an empty string.
    EXPECT_TRUE(String().matches(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(String("a").matches(static_cast<const char*>(nullptr)));
}

TEST(String, ComparisonsTreatNullAsNothing) {
    const String abc("abc");
    const String empty;
    EXPECT_TRUE(abc.equals("abc"));
    EXPECT_FALSE(abc.equals("abcd"));
    EXPECT_FALSE(empty.equals(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(empty.equals(""));
    EXPECT_TRUE(empty.equals(String()));
    EXPECT_TRUE(abc.equalsIgnoreCase("AbC"));
    EXPECT_TRUE(abc.equalsIgnoreCase(String("ABC")));
    EXPECT_FALSE(abc.equalsIgnoreCase("ABD"));
    EXPECT_FALSE(abc.equalsIgnoreCase(static_cast<const char*>(nullptr)));
    // The codes of [ and { differ by 32, just like the two cases of a letter, so folding by that
    // bit alone would make them equal.
    EXPECT_FALSE(String("[").equalsIgnoreCase("{"));  // only the letters fold
    EXPECT_TRUE(abc.startsWith("ab"));
    EXPECT_TRUE(abc.startsWith("abc"));
    EXPECT_TRUE(abc.startsWith(""));
    EXPECT_FALSE(abc.startsWith("abcd"));
    EXPECT_FALSE(abc.startsWith(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(abc.startsWith(String()));
    EXPECT_FALSE(abc.startsWith(String("ac")));
}

TEST(String, SearchesRespectTheirStartIndex) {
    const String banana("banana");
    // A start behind the end is cut to the last character when searching backwards; a negative
    // start finds nothing.
    EXPECT_EQ(banana.lastIndexOf('a', 100), 5);
    EXPECT_EQ(banana.lastIndexOf('a', 4), 3);
    EXPECT_EQ(banana.lastIndexOf('b', 0), 0);
    EXPECT_EQ(banana.lastIndexOf('a', -1), -1);
    EXPECT_EQ(String().lastIndexOf('a', 3), -1);
    EXPECT_EQ(banana.indexOf('a', 6), -1);
    EXPECT_EQ(banana.indexOf('a', -1), -1);
    EXPECT_EQ(banana.indexOf('n', 3), 4);
    EXPECT_EQ(banana.indexOf(String("ana"), 2), 3);
    EXPECT_EQ(banana.indexOf(String("nab"), 0), -1);
    // An empty text is found at the start index itself, provided a character stands there: index 2
    // works, index 6 is the end and fails.
    EXPECT_EQ(banana.indexOf(String(), 2), 2);
    EXPECT_EQ(banana.indexOf(String(), 6), -1);
    // The match at 0 fails on its third character, yet the search must go on at 1 and not skip
    // what it has compared.
    EXPECT_EQ(String("aaab").indexOf(String("aab"), 0), 1);
}

TEST(String, EditsInPlace) {
    String s(" \t x \r\n");
    s.trim();
    EXPECT_EQ(s.view(), "x");
    s.assign(" \t\r\n ");
    s.trim();
    EXPECT_TRUE(s.isEmpty());
    s.assign("\fa\f");
    // Form feed is not among the characters that trim() removes.
    s.trim();
    EXPECT_EQ(s.view(), "\fa\f");
    s.assign("Mixed Case 1");
    s.toUpperCase();
    EXPECT_EQ(s.view(), "MIXED CASE 1");
    s.toLowerCase();
    EXPECT_EQ(s.view(), "mixed case 1");
    s.replace(' ', '_');
    EXPECT_EQ(s.view(), "mixed_case_1");
    s.setLength(3);
    EXPECT_EQ(s.view(), "mix");
    // Growing the length fills with spaces. padRight() takes a total length, so 7 adds two dots
    // and 2 changes nothing.
    s.setLength(5);
    EXPECT_EQ(s.view(), "mix  ");
    s.padRight(7, '.');
    s.padRight(2, '!');
    EXPECT_EQ(s.view(), "mix  ..");
}

TEST(String, ReplaceAllNeverSearchesWhatItInserted) {
    struct Case {
        const char* text;
        const char* target;
        const char* replacement;
        const char* result;
    };
    // The search runs from left to right and goes on behind each match in the original text:
    // "aaaa" holds two matches of "aa", and replacing a by aa ends after three. An empty target
    // matches nowhere.
    const Case cases[] = {
        {"aXbXc", "X", "YY", "aYYbYYc"}, {"aaa", "a", "aa", "aaaaaa"}, {"aaaa", "aa", "b", "bb"},
        {"abc", "", "z", "abc"},         {"abc", "abc", "", ""},       {"abab", "ba", "-", "a-b"},
        {"xyz", "q", "r", "xyz"},        {"end.", ".", "!?", "end!?"},
    };
    for (const Case& c : cases) {
        String s(c.text);
        s.replaceAll(c.target, c.replacement);
        EXPECT_EQ(s.view(), c.result) << c.text << " / " << c.target;
    }
}

TEST(String, ReplaceAllTakesLinearTime) {
    const std::string million(1000000, 'a');
    String s(million.c_str());
    const auto start = std::chrono::steady_clock::now();
    // The result is twice as long, so moving the tail for each of the million matches would take
    // quadratic time.
    s.replaceAll("a", "bc");
    String t(million.c_str());
    // The target is 2000 letters a and a final b, so comparing afresh at each position would cost
    // about 2e9 steps before finding no match.
    t.replaceAll(String((std::string(2000, 'a') + "b").c_str()), "x");  // almost matches everywhere
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(s.length(), 2000000);
    EXPECT_EQ(s.view().substr(0, 4), "bcbc");
    EXPECT_EQ(t.length(), 1000000);
    // The limit is wall time and also includes building the second string, so a very slow or
    // loaded machine can exceed it.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 500);
}

TEST(String, HashMixesSignedBytesAtRotatingShifts) {
    // The hash starts from the length, so an empty string gives 0.
    EXPECT_EQ(String().hashCode(), 0u);
    // h = 1; shift (97 + 0) % 24 = 1: 1 ^ (97 << 1).
    EXPECT_EQ(String("a").hashCode(), 195u);
    // h = 2; shift (97 + 98) % 24 = 3: 2 ^ (97 << 3) ^ (98 << 10).
    EXPECT_EQ(String("ab").hashCode(), 2u ^ (97u << 3) ^ (98u << 10));
    // A negative sum gives a negative remainder: shift -1 uses its low five bits, 31.
    EXPECT_EQ(String("\xFF").hashCode(), 0x80000001u);
    // Shifts 0, 7, 14, 21, then 28 - 24 = 4.
    EXPECT_EQ(String("\x18").hashCode(), 1u ^ 24u);
    // The start value is the length, 5. Only the first two bytes choose the first shift: 12 + 12 =
    // 24 gives 0. Each further byte shifts by 7 more, and 24 is taken off once the shift reaches
    // it.
    EXPECT_EQ(String("\x0C\x0C\x01\x01\x01").hashCode(),
              5u ^ (12u << 0) ^ (12u << 7) ^ (1u << 14) ^ (1u << 21) ^ (1u << 4));
}

}  // namespace
