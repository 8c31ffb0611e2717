/*
 * Pins the behaviour of WString, a text of 16-bit units that also accepts byte text: conversion,
 * ranges, growth, queries, edits and hashing. Bad ranges are treated in two ways, emptying the
 * text in assign but throwing in append, and the two table tests check this through codeOf.
 * RecordingWString overrides the primitives that change the text, so a test can see which of them
 * the convenience overloads end up in.
 */
#include "foundation/text/wstring.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "foundation/error/exception.h"
#include "support/error_code.h"

namespace {

using kes::String;
using kes::WString;

using figeng::testing::codeOf;

// A byte widens as a signed char: 0xE9 is -23 and becomes 0xFFE9, while bytes up to 0x7F keep
// their value. Narrowing keeps the low eight bits, so bytes survive the round trip, but the unit
// 0x0141 comes back as 0x41.
TEST(WString, BytesWidenSignExtendedAndNarrowBack) {
    const WString e("\xE9");
    ASSERT_EQ(e.length(), 1);
    EXPECT_EQ(e.data()[0], char16_t{0xFFE9});
    EXPECT_EQ(WString("A").data()[0], u'A');
    std::string all;
    // Starts at 1 because a zero byte would end the text that c_str hands over.
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    const WString wide(all.c_str());
    // The text starts at byte 1, so unit i holds byte i + 1.
    EXPECT_EQ(wide.data()[0x7E], char16_t{0x7F});
    EXPECT_EQ(wide.data()[0x7F], char16_t{0xFF80});
    EXPECT_EQ(wide.data()[0xFE], char16_t{0xFFFF});
    EXPECT_EQ(wide.toNarrow().view(), all);
    EXPECT_EQ(WString(u"\u0141x").toNarrow().view(), "\x41x");
}

TEST(WString, BadRangesInAssignGiveTheEmptyText) {
    const char16_t* abc = u"abc";
    const String narrow("abc");
    const WString wide(abc);
    struct Case {
        const char* what;
        std::function<void(WString&)> assign;
    };
    const Case cases[] = {
        {"from beyond a wide text", [&](WString& s) { s.assign(abc, 5); }},
        {"negative from", [&](WString& s) { s.assign(abc, -1, 2); }},
        {"zero count", [&](WString& s) { s.assign(abc, 0, 0); }},
        {"null wide text", [&](WString& s) { s.assign(static_cast<const char16_t*>(nullptr)); }},
        {"null narrow text", [&](WString& s) { s.assign(static_cast<const char*>(nullptr), 1); }},
        {"narrow from beyond", [&](WString& s) { s.assign("abc", 4); }},
        {"WString from beyond", [&](WString& s) { s.assign(wide, 3, 1); }},
        {"WString negative count", [&](WString& s) { s.assign(wide, 0, -1); }},
        {"WString from far beyond", [&](WString& s) { s.assign(wide, 9); }},
        {"String negative from", [&](WString& s) { s.assign(narrow, -1, 2); }},
        {"String from beyond", [&](WString& s) { s.assign(narrow, 7, 2); }},
    };
    for (const Case& c : cases) {
        // Holds text beforehand, so an assign that did nothing would fail the isEmpty check.
        WString s(u"old");
        EXPECT_EQ(codeOf([&] { c.assign(s); }), kes::ErrorCode{}) << c.what;
        EXPECT_TRUE(s.isEmpty()) << c.what;
    }
    EXPECT_TRUE(WString(abc, 5).isEmpty());
    // A count beyond the end is cut to what is there: 100 units from index 1 give 2.
    EXPECT_EQ(WString(narrow, 1, 100).view(), u"bc");
    EXPECT_EQ(WString(wide, 1).view(), u"bc");
}

TEST(WString, BadAppendsThrowTheirCodeAndChangeNothing) {
    WString s(u"abc");
    const WString two(u"xy");
    struct Case {
        const char* what;
        std::function<void()> action;
        kes::ErrorCode code;
    };
    const Case cases[] = {
        {"from beyond a wide text", [&] { s.append(u"abc", 5); }, kes::ERROR_INDEX_OUT_OF_RANGE},
        {"null wide", [&] { s.append(static_cast<const char16_t*>(nullptr)); }, kes::ERROR_NULL_STRING},
        {"null narrow", [&] { s.append(static_cast<const char*>(nullptr), 0, 1); }, kes::ERROR_NULL_STRING},
        {"null narrow from", [&] { s.append(static_cast<const char*>(nullptr), 0); }, kes::ERROR_NULL_STRING},
        {"negative count", [&] { s.append(u"xyz", 0, -1); }, kes::ERROR_INDEX_OUT_OF_RANGE},
        {"negative from", [&] { s.append("xyz", -1, 1); }, kes::ERROR_INDEX_OUT_OF_RANGE},
        {"WString from beyond", [&] { s.append(two, 3); }, kes::ERROR_INDEX_OUT_OF_RANGE},
        {"WString range at end", [&] { s.append(two, 2, 1); }, kes::ERROR_INDEX_OUT_OF_RANGE},
        {"String range at end", [&] { s.append(String("xy"), 2, 1); }, kes::ERROR_INDEX_OUT_OF_RANGE},
        {"setLength negative", [&] { s.setLength(-1); }, kes::ERROR_INDEX_OUT_OF_RANGE},
    };
    // The cases share one s, so anything a failed append left behind would also show in the cases
    // after it.
    for (const Case& c : cases) {
        EXPECT_EQ(codeOf(c.action), c.code) << c.what;
        EXPECT_EQ(s.view(), u"abc") << c.what;
    }
    // Starting exactly at the end is allowed without a count and adds nothing, although the same
    // start with a count of 1 throws above. The later count of 100 is cut to the 2 units of "xy".
    s.append(two, 2);
    s.append(String("xyz"), 1);
    s.append(two, 0, 100);
    s.append('!');
    s.append(u'?');
    EXPECT_EQ(s.view(), u"abcyzxy!?");
}

TEST(WString, StorageGrowsAsStringDoes) {
    WString s;
    EXPECT_EQ(s.capacity(), 0);
    s.append(u'x');
    EXPECT_EQ(s.capacity(), 16);
    // Makes 16 units, which need 17 places with the terminator, so the capacity has to double.
    s.append("123456789012345");
    EXPECT_EQ(s.capacity(), 32);
    s.setLength(2);
    // Lengthening fills with blanks; the "23" that stood there before the cut must not come back.
    s.setLength(4);
    EXPECT_EQ(s.view(), u"x1  ");
    WString empty;
    empty.setLength(0);
    EXPECT_EQ(empty.capacity(), 0);
    EXPECT_EQ(empty.data()[0], u'\0');
}

TEST(WString, SourcesInsideTheStringItselfSurviveGrowth) {
    WString s(u"0123456789abcde");
    // Source and target share a buffer, so growth must not release the old units before they are
    // copied. The next append reaches 33 units, past the capacity of 32.
    s.append(s);
    EXPECT_EQ(s.view(), u"0123456789abcde0123456789abcde");
    s.append(s.data(), 2, 3);
    EXPECT_EQ(s.view(), u"0123456789abcde0123456789abcde234");
    s.assign(s.data(), 10, 5);
    EXPECT_EQ(s.view(), u"abcde");
    s = s;
    EXPECT_EQ(s.view(), u"abcde");
    s.replaceAll(s, u"x");
    EXPECT_EQ(s.view(), u"x");
    // A range reads nothing past the source's terminator.
    const auto exact = std::make_unique<char16_t[]>(2);
    // The block holds one unit and its terminator, so a count of 1000 taken at its word would read
    // outside it.
    exact[0] = u'q';
    exact[1] = 0;
    EXPECT_EQ(WString(exact.get(), 0, 1000).view(), u"q");
    EXPECT_EQ(WString("ab\0cd", 0, 5).length(), 2);
}

/// Records every primitive change, as a derived text that mirrors its content would.
class RecordingWString : public WString {
  public:
    using WString::append;
    using WString::assign;
    // The base call is an argument of note, so it finishes before its entry is written: a call
    // that throws leaves no entry, and a primitive called from inside it is listed ahead of it.
    WString& assign(const char* text, int from, int count) override {
        return note("assign8", WString::assign(text, from, count));
    }
    WString& assign(const char16_t* text, int from, int count) override {
        return note("assign16", WString::assign(text, from, count));
    }
    WString& append(const char* text, int from, int count) override {
        return note("append8", WString::append(text, from, count));
    }
    WString& append(const char16_t* text, int from, int count) override {
        return note("append16", WString::append(text, from, count));
    }
    WString& append(char c) override { return note("char8", WString::append(c)); }
    WString& append(char16_t c) override { return note("char16", WString::append(c)); }
    void setLength(int n) override {
        WString::setLength(n);
        calls.emplace_back("setLength");
    }

    std::vector<std::string> calls;

  private:
    WString& note(const char* name, WString& result) {
        calls.emplace_back(name);
        return result;
    }
};

TEST(WString, EveryChangeGoesThroughTheVirtualPrimitives) {
    RecordingWString s;
    s.assign(u"abc");
    s.assign("abc", 1);
    s.assign(WString(u"xyz"), 1, 1);
    s.assign(String("pq"), 0);
    // Leaves two entries: the base assign empties the text through setLength, which is noted
    // first, and assign16 follows once it returns.
    s.assign(static_cast<const char16_t*>(nullptr));
    s.append(WString(u"12"));
    s.append(String("34"), 1);
    s.append("5");
    s.append(u"6", 0);
    s.replaceAll(WString(u"2"), WString(u"two"));
    // Through a WString reference the assignment is WString's own; the one generated for
    // RecordingWString hides it and takes only another RecordingWString.
    WString& base = s;
    base = WString(u"moved");
    base = WString(u"copied");
    const std::vector<std::string> expected = {"assign16", "assign8",  "assign16", "assign8", "setLength",
                                               "assign16", "append16", "append8",  "append8", "append16",
                                               "assign16", "assign16", "assign16"};
    EXPECT_EQ(s.calls, expected);
    EXPECT_EQ(s.view(), u"copied");
}

TEST(WString, QueriesWorkUnitByUnit) {
    const WString text(u"Hello wide world");
    EXPECT_TRUE(text.startsWith(u"He"));
    EXPECT_FALSE(text.startsWith(u"Hf"));
    EXPECT_TRUE(text.startsWith(WString(u"Hello wide world")));
    EXPECT_FALSE(text.startsWith(WString(u"Hello wide world!")));
    EXPECT_FALSE(text.startsWith(static_cast<const char16_t*>(nullptr)));
    EXPECT_TRUE(text.startsWith(u""));
    EXPECT_TRUE(text.equals(u"Hello wide world"));
    EXPECT_FALSE(text.equals(static_cast<const char16_t*>(nullptr)));
    EXPECT_TRUE(WString().equals(u""));
    EXPECT_FALSE(WString().equals(WString(u"a")));
    EXPECT_TRUE(text.equalsIgnoreCase(u"HELLO WIDE WORLD"));
    EXPECT_FALSE(WString(u"\u00E9").equalsIgnoreCase(u"\u00C9"));  // only ASCII letters fold
    EXPECT_TRUE(text.matches(u"H*w?de*"));
    EXPECT_FALSE(text.matches(u"*world?"));
    EXPECT_TRUE(WString().matches(static_cast<const char16_t*>(nullptr)));
    EXPECT_EQ(text.indexOf(u'w', 7), 11);
    EXPECT_EQ(text.indexOf(WString(u"wor"), 0), 11);
    // A start beyond the end still finds the last match, while a negative start finds nothing.
    EXPECT_EQ(text.lastIndexOf(u'o', 100), 12);
    EXPECT_EQ(text.lastIndexOf(u'o', -1), -1);
}

TEST(WString, EditsAndNumbers) {
    WString s(u" \t\u00E9x \r\n");
    s.trim();
    EXPECT_EQ(s.view(), u"\u00E9x");
    s.assign(u"AbC-z");
    s.toUpperCase();
    EXPECT_EQ(s.view(), u"ABC-Z");
    s.toLowerCase();
    s.replace(u'-', u'+');
    EXPECT_EQ(s.view(), u"abc+z");
    s.setLength(0);
    // The width counts digits, not the sign: -5 with 3 gives "-005".
    s.appendInt(-5, 3);
    s.append(u' ');
    s.appendHex(0xBEEF, 6);
    s.append(u' ');
    s.appendUnsigned(4000000000u);
    EXPECT_EQ(s.view(), u"-005 00BEEF 4000000000");
}

// The first unit of a pair goes into the low half and the second into the high half; a lone last
// unit goes into the low half, so "ABC" gives 0x420041 ^ 0x43 = 0x420002. Equal pairs cancel,
// which gives "ABAB" the hash of the empty text.
TEST(WString, HashXorsPairsOfUnits) {
    EXPECT_EQ(WString().hashCode(), 0u);
    EXPECT_EQ(WString(u"A").hashCode(), 0x41u);
    EXPECT_EQ(WString(u"AB").hashCode(), 0x42u * 65536u + 0x41u);
    EXPECT_EQ(WString(u"ABC").hashCode(), (0x420041u ^ 0x43u));
    EXPECT_EQ(WString(u"ABAB").hashCode(), 0u);
}

TEST(WString, ReplaceAllTakesLinearTime) {
    const std::u16string million(1000000, u'a');
    WString s(million.c_str());
    const auto start = std::chrono::steady_clock::now();
    // Moving the tail at each match would shift about 5 * 10^11 units here, far too many for the
    // time limit.
    s.replaceAll(WString(u"a"), WString(u"bc"));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(s.length(), 2000000);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 500);
    WString t(u"aaa");
    // The replacement contains the pattern, so inserted text must not be searched again: 3 units
    // become 6.
    t.replaceAll(WString(u"a"), WString(u"aa"));
    EXPECT_EQ(t.view(), u"aaaaaa");
}

}  // namespace
