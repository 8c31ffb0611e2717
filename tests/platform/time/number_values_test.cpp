// Values of the number list and of number texts, and numbers written as text.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <span>
#include <string>

#include "document/document_builder.h"
#include "figeng/items.h"
#include "vmkfmt/vmkfmt.h"

namespace {

template <typename T>
FMTDataValue dataValue(T raw, uint32_t kind) {
    FMTDataValue v{};
    std::memcpy(v.value, &raw, sizeof raw);
    v.kind = kind;
    return v;
}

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

class ValueItems : public ::testing::Test {
  protected:
    ValueItems() { builder.beginSection(); }

    uint32_t number(const FMTDataValue& v, uint32_t scale, uint32_t kind) {
        return builder.add(itemCode(ItemType::NumberValue), [&](auto& data) {
            const figeng::host::IdSpan span = data.entries(CH_LIST_NUMBER, std::as_bytes(std::span(&v, 1)));
            return CHChangeItem{0, span.first, scale, kind};
        });
    }
    void finish() {
        builder.endOfDocument();
        builder.endSection();
    }

    figeng::host::DocumentBuilder builder;
};

TEST_F(ValueItems, NumberItemsAndNumberTextsGiveTheirValues) {
    const uint32_t scaled = number(dataValue(int32_t{-1250}, FMT_VALUE_INT32), 3, FMT_VALUE_INT32);
    const uint32_t empty = number(dataValue(1.0, FMT_VALUE_EMPTY), 0, FMT_VALUE_EMPTY);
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

std::u16string general(double value, uint32_t size = 64) {
    figeng::host::DocumentBuilder builder;
    char16_t buffer[64] = {u'?'};
    const uint32_t n = FMTFormatNumber(nullptr, builder.store(), buffer, size, FMT_NO_FORMAT, value, 0, 0, 0,
                                       nullptr, nullptr, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(buffer[n], 0);
    return std::u16string(buffer, n);
}

TEST(GeneralForm, FifteenDigitsPlainOrScientific) {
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
    EXPECT_EQ(general(1234.5, 4), u"123");
    EXPECT_EQ(general(1234.5, 1), u"");
    char16_t buffer[8] = {u'?'};
    EXPECT_EQ(FMTFormatNumber(nullptr, nullptr, buffer, 8, FMT_NO_FORMAT, 1.0, 0, 0, 0, nullptr, nullptr,
                              nullptr, nullptr, 0, nullptr),
              0u);
    EXPECT_EQ(buffer[0], 0);
    figeng::host::DocumentBuilder builder;
    EXPECT_EQ(FMTFormatNumber(nullptr, builder.store(), nullptr, 8, FMT_NO_FORMAT, 1.0, 0, 0, 0, nullptr,
                              nullptr, nullptr, nullptr, 0, nullptr),
              0u);
}

}  // namespace
