// Values of the number list and of number texts, and numbers written as text.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <span>
#include <string>

#include "document/document_builder.h"
#include "figeng/items.h"
#include "vmkfmt/vmkfmt.h"
#include "vmkut/vmkut.h"

namespace {

// Copies the raw bytes to the start of a zeroed value. T decides how many bytes are written and is
// not checked against kind, so literals need their exact type: int32_t{-7} fills four bytes,
// int64_t eight. A test can also pair bytes and kind that disagree on purpose.
template <typename T>
FMTDataValue dataValue(T raw, uint32_t kind) {
    FMTDataValue v{};
    std::memcpy(v.value, &raw, sizeof raw);
    v.kind = kind;
    return v;
}

// The result is the stored number divided by ten to the scale: 12345 with scale 2 gives 123.45.
// Currency is a 64-bit count of ten-thousandths, so 123456 reads as 12.3456 at scale 0, and a
// boolean gives 1 for any nonzero content such as 9. Scale 15 is the largest accepted; the next
// test shows 16 refused.
TEST(DataValues, EveryKindConvertsAndScaleDividesByPowersOfTen) {
    struct Case {
        FMTDataValue value;
        uint32_t scale;
        double expected;
    };
    const Case cases[] = {
        {dataValue(2.5, FMT_VALUE_DOUBLE), 0, 2.5},
        {dataValue(int32_t{-7}, FMT_VALUE_INT32), 0, -7.0},
        {dataValue(uint32_t{0xFFFFFFFF}, FMT_VALUE_UINT32), 0, 4294967295.0},
        {dataValue(0.25f, FMT_VALUE_FLOAT), 0, 0.25},
        {dataValue(int64_t{-5000000000}, FMT_VALUE_INT64), 0, -5000000000.0},
        {dataValue(uint32_t{9}, FMT_VALUE_BOOLEAN), 0, 1.0},
        {dataValue(int64_t{123456}, FMT_VALUE_CURRENCY), 0, 12.3456},
        {dataValue(45000.5, FMT_VALUE_DATE), 0, 45000.5},
        {dataValue(int32_t{12345}, FMT_VALUE_INT32), 2, 123.45},
        {dataValue(int32_t{1}, FMT_VALUE_INT32), 15, 1e-15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.kind);
        // No case expects -1, so a call that reports success without storing a result is caught.
        double out = -1;
        ASSERT_EQ(FMTDataValFromUnion(&c.value, c.scale, c.value.kind, &out), 1);
        EXPECT_DOUBLE_EQ(out, c.expected);
    }
}

TEST(DataValues, TheKindArgumentDecidesAndFailuresLeaveTheResultAlone) {
    // The stored kind says double; the argument reads the same bytes as an i32.
    const FMTDataValue v = dataValue(int32_t{42}, FMT_VALUE_DOUBLE);
    double out = 0;
    ASSERT_EQ(FMTDataValFromUnion(&v, 0, FMT_VALUE_INT32, &out), 1);
    EXPECT_EQ(out, 42.0);

    const FMTDataValue nan = dataValue(std::numeric_limits<double>::quiet_NaN(), FMT_VALUE_DOUBLE);
    const FMTDataValue inf = dataValue(std::numeric_limits<double>::infinity(), FMT_VALUE_DATE);
    // The refusals below share this one value, and the check at the end shows that none of them
    // wrote to it. They cover a kind without a number, an unknown kind, a scale above 15, NaN,
    // infinity and null pointers.
    out = 3;
    EXPECT_EQ(FMTDataValFromUnion(&v, 0, FMT_VALUE_EMPTY, &out), 0);
    EXPECT_EQ(FMTDataValFromUnion(&v, 0, 99, &out), 0);
    EXPECT_EQ(FMTDataValFromUnion(&v, 16, FMT_VALUE_INT32, &out), 0);
    EXPECT_EQ(FMTDataValFromUnion(&nan, 0, FMT_VALUE_DOUBLE, &out), 0);
    EXPECT_EQ(FMTDataValFromUnion(&inf, 0, FMT_VALUE_DATE, &out), 0);
    EXPECT_EQ(FMTDataValFromUnion(nullptr, 0, FMT_VALUE_INT32, &out), 0);
    EXPECT_EQ(FMTDataValFromUnion(&v, 0, FMT_VALUE_INT32, nullptr), 0);
    EXPECT_EQ(out, 3);
}

// Builds a one-section document. The constructor opens the section, the test adds its items, and
// finish() has to come before the store is read, as nothing can be added to the section after it.
class ValueItems : public ::testing::Test {
  protected:
    ValueItems() { builder.beginSection(); }

    // Puts the value in the number list and adds an item that refers to it by its place there,
    // span.first. Scale and kind travel in the item, not in the list entry, so the item's kind may
    // differ from the one stored in the value. Returns the item's id for FMTDataVal.
    uint32_t number(const FMTDataValue& v, uint32_t scale, uint32_t kind) {
        return builder.add(itemCode(ItemType::NumberValue), [&](auto& data) {
            const figeng::host::IdSpan span = data.entries(CH_LIST_NUMBER, std::as_bytes(std::span(&v, 1)));
            return CHChangeItem{0, span.first, scale, kind};
        });
    }
    // The end mark belongs inside the section, so it is written before the section closes.
    void finish() {
        builder.endOfDocument();
        builder.endSection();
    }

    figeng::host::DocumentBuilder builder;
};

TEST_F(ValueItems, NumberItemsAndNumberTextsGiveTheirValues) {
    // -1250 with scale 3 must read as -1.25.
    const uint32_t scaled = number(dataValue(int32_t{-1250}, FMT_VALUE_INT32), 3, FMT_VALUE_INT32);
    const uint32_t empty = number(dataValue(1.0, FMT_VALUE_EMPTY), 0, FMT_VALUE_EMPTY);
    // Surrounding blanks, a sign, an exponent and a point with digits on just one side are
    // accepted. Refused are an exponent without digits, a second point, trailing letters, a point
    // alone, blanks alone and a number too large for a double, such as 1e999.
    const struct {
        const char16_t* text;
        bool ok;
        double value;
    } texts[] = {{u" -12.5e2 ", true, -1250.0},
                 {u"+.5", true, 0.5},
                 {u"7.", true, 7.0},
                 {u"1e", false, 0},
                 {u"1.2.3", false, 0},
                 {u"12a", false, 0},
                 {u".", false, 0},
                 {u"1e999", false, 0},
                 {u"  ", false, 0}};
    std::vector<uint32_t> textIds;
    for (const auto& t : texts) textIds.push_back(builder.text(t.text));
    const uint32_t other = builder.item(itemCode(ItemType::FontSize), 12);
    finish();

    double v = 0;
    ASSERT_EQ(FMTDataVal(builder.store(), scaled, &v), 1);
    EXPECT_DOUBLE_EQ(v, -1.25);
    for (size_t i = 0; i < textIds.size(); ++i) {
        SCOPED_TRACE(i);
        // Set again on each pass, so a refused text is seen to leave the caller's value at 99 and
        // not at the result of the text before it.
        v = 99;
        EXPECT_EQ(FMTDataVal(builder.store(), textIds[i], &v), texts[i].ok ? 1 : 0);
        EXPECT_EQ(v, texts[i].ok ? texts[i].value : 99);
    }
    v = 99;
    EXPECT_EQ(FMTDataVal(builder.store(), empty, &v), 0);
    EXPECT_EQ(FMTDataVal(builder.store(), other, &v), 0);
    EXPECT_EQ(FMTDataVal(builder.store(), 1000000, &v), 0);
    EXPECT_EQ(FMTDataVal(nullptr, scaled, &v), 0);
    EXPECT_EQ(FMTDataVal(builder.store(), scaled, nullptr), 0);
    EXPECT_EQ(v, 99);
}

// Writes a value with no format, which gives the general form. size counts the closing zero and
// must not exceed the 64 characters of the buffer. The returned length leaves the zero out, so
// buffer[n] must be 0; as the first character starts as '?', this also proves that an empty text
// was really terminated.
std::u16string general(double value, uint32_t size = 64) {
    figeng::host::DocumentBuilder builder;
    char16_t buffer[64] = {u'?'};
    const uint32_t n = FMTFormatNumber(nullptr, builder.store(), buffer, size, FMT_NO_FORMAT, value, 0, 0, 0,
                                       nullptr, nullptr, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(buffer[n], 0);
    return std::u16string(buffer, n);
}

TEST(GeneralForm, FifteenDigitsPlainOrScientific) {
    // Fifteen significant digits hide the binary error: 0.1 + 0.2 is stored as 0.30000000000000004
    // and shows as 0.3. A whole number of fifteen digits stays plain, while 1e15 would need
    // sixteen and turns scientific. On the small side 0.00001 is still plain and 0.000001234 is
    // not. The exponent has at least two digits, negative zero loses its sign, and NaN and
    // infinity become #NUM!.
    const struct {
        double value;
        const char16_t* text;
    } cases[] = {
        {0.0, u"0"},
        {-0.0, u"0"},
        {1234.5, u"1234.5"},
        {-0.125, u"-0.125"},
        {0.1 + 0.2, u"0.3"},
        {1.0 / 3.0, u"0.333333333333333"},
        {123456789012345.0, u"123456789012345"},
        {1e15, u"1E+15"},
        {-2.5e20, u"-2.5E+20"},
        {0.00001, u"0.00001"},
        {0.000001234, u"1.234E-06"},
        {1e-100, u"1E-100"},
        {std::numeric_limits<double>::quiet_NaN(), u"#NUM!"},
        {-std::numeric_limits<double>::infinity(), u"#NUM!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(general(c.value), c.text);
    }
}

TEST(GeneralForm, TextIsCutToTheBufferAndRefusalsWriteNothing) {
    // Room for 4 holds three characters and the closing zero. The text is cut, not rounded or
    // refused, so a caller who passes a short buffer gets a plausible but wrong number.
    EXPECT_EQ(general(1234.5, 4), u"123");
    EXPECT_EQ(general(1234.5, 1), u"");
    char16_t buffer[8] = {u'?'};
    // Without a store the length is 0, yet the buffer is still terminated: the zero replaces the
    // '?'.
    EXPECT_EQ(FMTFormatNumber(nullptr, nullptr, buffer, 8, FMT_NO_FORMAT, 1.0, 0, 0, 0, nullptr, nullptr,
                              nullptr, nullptr, 0, nullptr),
              0u);
    EXPECT_EQ(buffer[0], 0);
    figeng::host::DocumentBuilder builder;
    EXPECT_EQ(FMTFormatNumber(nullptr, builder.store(), nullptr, 8, FMT_NO_FORMAT, 1.0, 0, 0, 0, nullptr,
                              nullptr, nullptr, nullptr, 0, nullptr),
              0u);
}

/// A store with one format range per code; format(i) names the i-th.
class Formats : public ::testing::Test {
  protected:
    // Wraps each code's text in a format range inside one section. A range is named by the id of
    // its opening tag, so ranges[i] belongs to list[i]. Opening and closing tags carry the same
    // number n, which therefore goes up only after the closing one.
    void codes(const std::vector<std::u16string_view>& list) {
        builder.beginSection();
        uint32_t n = 1;
        for (std::u16string_view code : list) {
            ranges.push_back(builder.beginTag(FMT_FORMAT_NUMBER_TAG, n));
            builder.text(code);
            builder.endTag(FMT_FORMAT_NUMBER_TAG, n++);
        }
        builder.endOfDocument();
        builder.endSection();
    }

    struct Written {
        std::u16string text;
        uint32_t colour;
    };
    // Formats one value and returns its text and colour. The colour starts at a known value that
    // survives when the chosen section names none. The attribute must come back as it went in,
    // which is checked on each call. param1 selects the day count's start for dates and param2 the
    // separators; 0 keeps the defaults.
    Written write(uint32_t format, double value, uint32_t param1 = 0, uint32_t param2 = 0,
                  HANDLE cache = nullptr) {
        char16_t buffer[256];
        uint32_t colour = 0x123456;
        uint32_t attribute = 0x77;
        const uint32_t n = FMTFormatNumber(nullptr, builder.store(), buffer, 256, format, value, param1,
                                           param2, 0, &colour, &attribute, cache, nullptr, 0, nullptr);
        EXPECT_EQ(attribute, 0x77u);
        return {std::u16string(buffer, n), colour};
    }

    figeng::host::DocumentBuilder builder;
    std::vector<uint32_t> ranges;
};

TEST_F(Formats, DigitsPointsGroupingPercentAndExponents) {
    // A comma after the last digit place divides by a thousand: 1234567 becomes 1234.567 and shows
    // as 1,235. Three places before the point make the exponent a multiple of three, and 999.95
    // rounds up to 1000.0, so its exponent has to be chosen again: 1.0E+3. A minus is dropped when
    // only zeros remain, as with -0.001. Digits fill places from the right across literals, giving
    // 012-345. '?' leaves a blank for an unused place and _) leaves one for the bracket. Digits
    // past the fifteenth become zeros.
    const struct {
        const char16_t* code;
        double value;
        const char16_t* text;
    } cases[] = {
        {u"0", 2.5, u"3"},
        {u"0", -2.5, u"-3"},
        {u"0.00", 2.675, u"2.68"},  // rounded on its fifteen shown digits, not its binary value
        {u"0.00", -0.001, u"0.00"},
        {u"#,##0.00", 1234567.891, u"1,234,567.89"},
        {u"#,##0", -999.5, u"-1,000"},
        {u"#,##0,", 1234567, u"1,235"},
        {u"0.0%", 0.1234, u"12.3%"},
        {u"0.00E+00", 12345, u"1.23E+04"},
        {u"0.00E+00", 0.000123, u"1.23E-04"},
        {u"0.0E-0", 12345, u"1.2E4"},
        {u"##0.0E+0", 12345, u"12.3E+3"},
        {u"##0.0E+0", 999.95, u"1.0E+3"},
        {u"#.##", 1, u"1."},
        {u"#.##", 0.5, u".5"},
        {u"000-000", 12345, u"012-345"},
        {u"??0.0?", 1.5, u"  1.5 "},
        {u"0", 123456789012345678.0, u"123456789012346000"},
        {u"\"$\"#,##0_);(\"$\"#,##0)", 1234, u"$1,234 "},
        {u"\"$\"#,##0_);(\"$\"#,##0)", -1234, u"($1,234)"},
        {u"[$\u20ac-407] 0.00", 3, u"\u20ac 3.00"},
        {u"General\" units\"", 3, u"3 units"},
        {u"\"n/a\"", 3, u"n/a"},
    };
    std::vector<std::u16string_view> list;
    // The views point at string literals, so they stay valid after the loop. The order is kept so
    // that ranges[i] matches cases[i].
    for (const auto& c : cases) list.push_back(c.code);
    codes(list);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << i);
        EXPECT_EQ(write(ranges[i], cases[i].value).text, cases[i].text);
    }
}

TEST_F(Formats, SectionsConditionsColoursAndFractions) {
    codes({u"0;(0);\"zero\"", u"[Red]0;[Blue]-0", u"[>=100]\"big\";[<0]\"neg\";0", u"0;;", u"# ?/?", u"?/?",
           u"# ?/8", u"# ?/4", u"# ?\?/?\?"});
    // Must equal the colour that write() starts with, or the cases without a colour fail.
    const uint32_t kUnchanged = 0x123456;
    const struct {
        size_t format;
        double value;
        const char16_t* text;
        uint32_t colour;
    } cases[] = {
        {0, 5, u"5", kUnchanged},
        {0, -5, u"(5)", kUnchanged},
        {0, 0, u"zero", kUnchanged},
        {1, 3, u"3", 0x0000FF},
        {1, -3, u"-3", 0xFF0000},
        {2, 150, u"big", kUnchanged},
        {2, -1, u"neg", kUnchanged},
        {2, 5, u"5", kUnchanged},
        {3, 0, u"", kUnchanged},
        {3, -2, u"", kUnchanged},
        {4, 1.25, u"1 1/4", kUnchanged},
        {4, 0.5, u" 1/2", kUnchanged},
        {4, 3.14159, u"3 1/7", kUnchanged},
        {4, -1.75, u"-1 3/4", kUnchanged},
        {5, 0.75, u"3/4", kUnchanged},
        {6, 2.3, u"2 2/8", kUnchanged},
        {7, 2.9, u"3", kUnchanged},
        {8, 0.3125, u"  5/16", kUnchanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.value);
        const Written w = write(ranges[c.format], c.value);
        EXPECT_EQ(w.text, c.text);
        EXPECT_EQ(w.colour, c.colour);
    }
}

TEST_F(Formats, DatesAndTimesFromSerialDays) {
    // mm means minutes after an hour or before seconds, and the month elsewhere. [h] counts total
    // hours, so a day and a half is 36:00 where plain h would start again at midnight.
    codes({u"yyyy-mm-dd hh:mm:ss", u"dddd, mmmm d, yyyy", u"ddd d mmm yy", u"h:mm AM/PM", u"[h]:mm",
           u"mm:ss.00", u"yyyy-mm-dd"});
    // The whole part counts days from 1899-12-30 and the fraction is the time of day, so 0.75 is
    // 18:00. Day 60 is 1900-02-28: the count has no 29 February in 1900. A first parameter of 1
    // starts the count at 1904-01-01 instead. Days run from 0 to 2958465, the last day of 9999; a
    // value outside gives #NUM!.
    const struct {
        size_t format;
        double value;
        uint32_t param1;
        const char16_t* text;
    } cases[] = {
        {0, 45000.5, 0, u"2023-03-15 12:00:00"},
        {1, 45000.5, 0, u"Wednesday, March 15, 2023"},
        {2, 45000.5, 0, u"Wed 15 Mar 23"},
        {3, 0.75, 0, u"6:00 PM"},
        {3, 0, 0, u"12:00 AM"},
        {4, 1.5, 0, u"36:00"},
        {5, 1.5 / 86400, 0, u"00:01.50"},
        {6, 0, 1, u"1904-01-01"},
        {6, 0, 0, u"1899-12-30"},
        {6, 60, 0, u"1900-02-28"},
        {6, 2958465, 0, u"9999-12-31"},
        {6, 2958466, 0, u"#NUM!"},
        {6, -1, 0, u"#NUM!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.value);
        EXPECT_EQ(write(ranges[c.format], c.value, c.param1).text, c.text);
    }
}

TEST_F(Formats, SeparatorsComeFromTheSecondParameter) {
    codes({u"#,##0.00"});
    // The low 16 bits hold the decimal character and the high 16 the grouping one. The code itself
    // keeps ',' and '.' in their usual roles; only the output changes.
    EXPECT_EQ(write(ranges[0], 1234.5, 0, u',' | (uint32_t{u'.'} << 16)).text, u"1.234,50");
    EXPECT_EQ(write(ranges[0], 1234.5).text, u"1,234.50");
}

// Applying the code would give 2.50, so 2.5 shows that it was not used. The references are a range
// of another tag, a format range with nothing in it, a text item outside any range, the no-format
// value and an id far beyond the items. The text that follows the empty range also catches a
// lookup that runs on past the closing tag.
TEST_F(Formats, ReferencesThatNameNoFormatGiveTheGeneralForm) {
    builder.beginSection();
    const uint32_t other = builder.beginTag(0x00400000, 1);
    builder.text(u"0.00");
    builder.endTag(0x00400000, 1);
    const uint32_t noText = builder.beginTag(FMT_FORMAT_TAG, 0);
    builder.endTag(FMT_FORMAT_TAG, 0);
    const uint32_t plain = builder.text(u"0.00");
    builder.endOfDocument();
    builder.endSection();
    for (uint32_t format : {other, noText, plain, FMT_NO_FORMAT, 1000000u}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(write(format, 2.5).text, u"2.5");
    }
}

// The cache passes the address of its stored pointer, hence the *entry. The formatter's entries
// must come from the process heap for this to match.
void releaseFormat(void** entry) { HeapFree(GetProcessHeap(), 0, *entry); }

TEST_F(Formats, TheCacheKeepsEachCodeSoTheStoreIsReadOnce) {
    codes({u"0.0", u"0%"});
    HANDLE cache = nullptr;
    // Keys are 4 bytes long, the size of a format id, and 20 entries leave room for both codes, so
    // nothing is dropped during the test.
    ASSERT_EQ(UTCacheInit(20, 4, UT_CACHE_DROP_OLDEST, releaseFormat, nullptr, &cache), UT_CACHE_OK);
    EXPECT_EQ(write(ranges[0], 2, 0, 0, cache).text, u"2.0");
    // Counted after the first write, which had to read the code from the store. Equal counts
    // around the second write mean that its code came from the cache alone.
    uint32_t before = 0, after = 0;
    CHGetCallCount(builder.store(), &before);
    EXPECT_EQ(write(ranges[0], 3, 0, 0, cache).text, u"3.0");
    CHGetCallCount(builder.store(), &after);
    EXPECT_EQ(after, before);
    // A failing read while the code is being looked up gives the general form, and is not kept.
    CHFailCall(builder.store(), 2, CH_ERROR_OUT_OF_MEMORY);
    // The value shows which way was taken: 0.5 is the general form, 50% the code. Had the failure
    // been cached, the next call would give 0.5 again.
    EXPECT_EQ(write(ranges[1], 0.5, 0, 0, cache).text, u"0.5");
    EXPECT_EQ(write(ranges[1], 0.5, 0, 0, cache).text, u"50%");
    UTCacheDestroy(cache);
}

}  // namespace
