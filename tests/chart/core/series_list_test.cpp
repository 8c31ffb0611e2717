// Series defaults, axis pairs, categories, markers, drawables and data-label texts.

#include <gtest/gtest.h>

#include <string>

#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "chart/model/data_series.h"
#include "chart/model/series_list.h"
#include "chart/series/drawable_series.h"
#include "chart_fixture.h"
#include "vector/style/font.h"

namespace figeng::testing {
namespace {

using charttovect::DataSeries;
using charttovect::DrawableSeries;
using charttovect::SeriesList;
using kes::KSAxisTypetag;

// Checks how a chart's series list fills in what was not sent, and how series are grouped for
// drawing and labelled. Most tests build a ChartModel, add series and call validate(), which
// settles types and axes, links categories, sizes markers and builds the drawables; those results
// must be read after it. Drawing types, category sorting and label texts are tested without that
// call. Axis types are compared as plain numbers, where 0 and 1 lie on X, 2 and 3 on Y, and 4 and
// 5 on Z.
uint32_t plotType(const DataSeries& s) { return uint32_t(s.plotAxisType.get()); }
uint32_t categoryType(const DataSeries& s) { return uint32_t(s.categoryAxisType.get()); }

// The stacked drawing types are a mapping of their own, not the series type with a bit added: type
// 4 becomes 0x10003 and type 5 becomes 0x10007. Type 17 has no stacked form and ignores the flag.
// For type 264 the chart's candlestick flags choose between 4, 22 and, with neither bit, 2.
TEST(SeriesList, DrawingTypeFollowsStackingAndTheCandlestickFlags) {
    ChartModel m;
    struct Case {
        uint32_t seriesType;
        bool stackedFlag;
        uint32_t candlestickFlags;
        uint32_t drawingType;
    };
    const Case cases[] = {
        {1, false, 0, 1},         {1, true, 0, 0x10001},  {2, true, 0, 0x10002}, {4, true, 0, 0x10003},
        {5, true, 0, 0x10007},    {12, true, 0, 0x10004}, {5, false, 0, 5},      {257, false, 0, 0x10006},
        {261, false, 0, 0x10005}, {264, false, 0x4, 4},   {264, false, 0x8, 22}, {264, false, 0, 2},
        {266, false, 0, 14},      {17, true, 0, 17},
    };
    for (const Case& test : cases) {
        DataSeries series(0);
        series.type.set(kes::KSSeriesTypetag(test.seriesType));
        // Setting 0 is not the same as leaving the flags unset: a set 0 means not stacked, while
        // unset flags let the chart's subtype decide, as the series at the end of the test shows.
        series.flags.set(test.stackedFlag ? charttovect::SeriesFlag::Stacked : 0);
        // The model is shared by all rows, so the flags are written every time; otherwise a row
        // would inherit those of the row before.
        m.chart.candlestickFlags = test.candlestickFlags;
        EXPECT_EQ(code(m.chart.seriesList()->getDrawingType(&series)), test.drawingType) << test.seriesType;
    }
    // Without flags of its own a series is stacked by the chart's subtype.
    DataSeries unflagged(0);
    unflagged.type.set(kes::KSSeriesTypetag::Column);
    m.chart.subtype = charttovect::ChartSubtype{0x40};
    EXPECT_EQ(code(m.chart.seriesList()->getDrawingType(&unflagged)), 0x10002u);
}

// A missing axis is derived from the one that was sent, and from the series type if neither was.
// The pair then decides between upright and lying: type 2 with its values on axis 0 ends as type 1
// with its categories on axis 2, and type 1 with its values on axis 2 ends as type 2. Lines keep
// type 4 whatever the pair.
TEST(SeriesList, AxisTypesAreCompletedFromEachOtherAndFromTheSeriesType) {
    struct Case {
        uint32_t seriesType;
        int plot;      // -1: not sent
        int category;  // -1: not sent
        uint32_t finalType;
        uint32_t finalPlot;
        uint32_t finalCategory;
    };
    const Case cases[] = {
        {2, -1, -1, 2, 2, 0},  // columns: values on Y1, categories on X1
        {1, 2, -1, 2, 2, 0},   // bars whose values the document puts on Y1 become columns
        {2, 0, -1, 1, 0, 2},   // and columns on X1 become bars
        {2, -1, 2, 1, 0, 2},   // columns whose categories stand on Y1 lie as bars
        {4, -1, 3, 4, 0, 3},   // a category axis above X2 puts the values on X1
        {4, -1, 1, 4, 2, 1},  {4, 5, 0, 4, 5, 0},
    };
    for (const Case& test : cases) {
        ChartModel m;
        m.chart.type = charttovect::ChartType{4};
        DataSeries& series = m.addSeries(test.seriesType);
        // Compared with 0 and not tested for truth, because 0 is X1, a real axis.
        if (test.plot >= 0) series.plotAxisType.set(KSAxisTypetag(test.plot));
        if (test.category >= 0) series.categoryAxisType.set(KSAxisTypetag(test.category));
        m.chart.seriesList()->validate();
        EXPECT_EQ(series.typeValue(), test.finalType) << test.seriesType << " " << test.plot;
        EXPECT_EQ(plotType(series), test.finalPlot) << test.seriesType << " " << test.plot;
        EXPECT_EQ(categoryType(series), test.finalCategory) << test.seriesType << " " << test.plot;
        // validate() must store the derived axes, not just report them: a get() can give a default
        // while the attribute is still unset.
        EXPECT_TRUE(series.plotAxisType.isSet());
        EXPECT_TRUE(series.categoryAxisType.isSet());
    }
}

TEST(SeriesList, UnsetPlotAxisLeavesColumnsUpright) {
    // A column series whose plot axis was never sent reads X1 but is not turned into bars.
    ChartModel m;
    m.chart.type = charttovect::ChartType{2};
    DataSeries& series = m.addSeries(2);
    m.chart.seriesList()->validate();
    EXPECT_EQ(series.typeValue(), 2u);
    EXPECT_EQ(plotType(series), 2u);
}

// A value axis and a category axis must run in different directions, so two axes of one letter are
// refused even if they are different axes, such as 1 and 0.
TEST(SeriesList, AxisPairOnOneLetterIsRefusedNamingTheSeries) {
    const struct {
        uint32_t plot, category;
        const char* letter;
    } cases[] = {{1, 0, "X."}, {3, 2, "Y."}, {4, 5, "Z."}};
    for (const auto& test : cases) {
        ChartModel m;
        m.chart.type = charttovect::ChartType{4};
        // Three valid series come first so that the number in the message can be told from a fixed
        // 0; the message counts from 0, so the fourth series is called 3.
        for (int i = 0; i < 3; ++i) m.addSeries(4);
        DataSeries& fourth = m.addSeries(4);
        fourth.plotAxisType.set(KSAxisTypetag(test.plot));
        fourth.categoryAxisType.set(KSAxisTypetag(test.category));
        std::string message;
        try {
            // If nothing is thrown, message stays empty and the comparison after the catch fails,
            // so the missing refusal does not pass unnoticed.
            m.chart.seriesList()->validate();
        } catch (const kes::Exception& e) {
            EXPECT_EQ(e.getCode(), kes::ERROR_INVALID_STATE);
            message = e.getMessage().c_str();
        }
        EXPECT_EQ(message,
                  std::string("[0xF] Invalid axis combination for series 3. Plot axis type and category "
                              "axis type can not both be ") +
                      test.letter);
    }
}

// Series added with type 0 get theirs from the chart. The two numberings differ in places: chart
// type 11 gives series type 1, 7 gives 256 and 23 gives 262. Chart type 9 has no default, and its
// series stays at 0.
TEST(SeriesList, DefaultsFollowTheChartType) {
    const struct {
        uint32_t chartType, seriesType;
    } cases[] = {{1, 1}, {11, 1}, {2, 2}, {7, 256}, {12, 12}, {16, 16}, {22, 22}, {23, 262}, {9, 0}};
    for (const auto& test : cases) {
        ChartModel m;
        m.chart.type = charttovect::ChartType{test.chartType};
        DataSeries& series = m.addSeries(0);
        m.chart.seriesList()->validate();
        EXPECT_EQ(series.typeValue(), test.seriesType) << test.chartType;
    }
}

// The change keeps the stacking: a plain line (4) becomes 12, while a stacked area (0x10007)
// becomes 0x10004, the stacked form of 12.
TEST(SeriesList, RadarChartsTurnLinesAndAreasIntoRadar) {
    ChartModel m;
    m.chart.type = charttovect::ChartType{12};
    DataSeries& line = m.addSeries(4);
    DataSeries& stacked = m.addSeries(0x10007);
    m.chart.seriesList()->validate();
    EXPECT_EQ(line.typeValue(), 12u);
    EXPECT_EQ(stacked.typeValue(), 0x10004u);
}

// In hexadecimal the rule shows: the low digit of the subtype stays and the high one is replaced,
// by 4 for flag 0x2 and by 8 for flag 0x4, which wins if both are set. So 33 (0x21) becomes 65
// (0x41) or 129 (0x81). Subtype 5 has no high digit and is left alone. One flagged series is
// enough to change the whole chart.
TEST(SeriesList, StackedSeriesTurnTheSubtypeForTheWholeChart) {
    const struct {
        uint32_t subtype, flags, result;
    } cases[] = {{33, 0x2, 65}, {33, 0x6, 129}, {17, 0x4, 129}, {18, 0x2, 66}, {34, 0x4, 130}, {5, 0x2, 5}};
    for (const auto& test : cases) {
        ChartModel m;
        m.chart.type = charttovect::ChartType{2};
        m.chart.subtype = charttovect::ChartSubtype{test.subtype};
        m.addSeries(2).flags.set(test.flags);
        m.chart.seriesList()->validate();
        EXPECT_EQ(kes::code(m.chart.subtype), test.result) << test.subtype << " " << test.flags;
    }
}

// With two categories and five series, series 1 finds category 1, but there is no category 4, so
// series 4 falls back to category 0.
TEST(SeriesList, SeriesTakeTheCategoryOfTheirIndexOrTheFirst) {
    ChartModel m;
    m.chart.type = charttovect::ChartType{2};
    SeriesList& list = *m.chart.seriesList();
    list.addCategory(0);
    list.addCategory(1);
    for (int i = 0; i < 5; ++i) m.addSeries(2);
    list.validate();
    EXPECT_EQ(list.series().get(1)->category(), list.categories().get(1));
    EXPECT_EQ(list.series().get(4)->category(), list.categories().get(0));
}

// The shape is settled in setMarker itself, so the first two series are read without validate().
// The size, when sent as 0, is worked out later by validate().
TEST(SeriesList, MarkersTakeTheirShapeFromThePositionAndTheirSizeFromTheFont) {
    DataSeries third(2);
    // The low part of the kind is 0, so the position supplies the shape: position 2 gives 7. The
    // 0x4000 bit is carried over beside it.
    third.setMarker(0x4000, 0, 2, nullptr, nullptr);
    EXPECT_EQ(third.marker().kind().get(), 0x4007u);
    DataSeries tenth(9);
    // A size that was sent, here 40, is kept as it is.
    tenth.setMarker(0, 40, 9, nullptr, nullptr);
    EXPECT_EQ(tenth.marker().kind().get(), 3u);
    EXPECT_EQ(tenth.marker().size().get(), 40);

    ChartModel m;
    m.chart.type = charttovect::ChartType{4};
    DataSeries& byFont = m.addSeries(4);
    // Size 0 asks for one taken from the label font: 200 times 3 / 5 is 120.
    byFont.setMarker(2, 0, 0, nullptr, nullptr);  // the label style's font is 200 by default
    DataSeries& byUnits = m.addSeries(4);
    byUnits.setMarker(2, 0, 1, nullptr, nullptr);
    // A font size of 0 gives nothing to scale, which forces the fallback to the units per inch.
    byUnits.labelStyle.editFont().setSize(0);
    // No setMarker call: validate() must not invent a size for a series without a marker.
    DataSeries& none = m.addSeries(4);
    DataSeries& huge = m.addSeries(4);
    huge.setMarker(2, 0, 3, nullptr, nullptr);
    huge.labelStyle.editFont().setSize(-2000000000);
    m.chart.seriesList()->validate();
    EXPECT_EQ(byFont.marker().size().get(), 120);
    EXPECT_EQ(byUnits.marker().size().get(), 30);  // 1000 units per inch / 20, times 3 / 5
    EXPECT_EQ(none.marker().size().get(), 0);
    EXPECT_EQ(huge.marker().size().get(), 1200000000);  // three fifths of the magnitude, past 32 bits between
}

// Series share a drawable when both drawing type and axes agree, so five series give four
// drawables. Following the series as added: the line stands alone, the first columns go in front
// of it, the second columns join the first, the columns on Y2 go in front of those, and the area
// goes before everything. The order is area, Y2 columns, Y1 columns, line.
TEST(SeriesList, DrawablesGroupByTypeAndAxesAndAreasComeFirst) {
    ChartModel m;
    m.chart.type = charttovect::ChartType{2};
    DataSeries& lineFirst = m.addSeries(4);
    DataSeries& columnsY1 = m.addSeries(2);
    DataSeries& columnsY1Again = m.addSeries(2);
    DataSeries& columnsY2 = m.addSeries(2);
    columnsY2.plotAxisType.set(KSAxisTypetag::Y2);
    DataSeries& area = m.addSeries(5);
    SeriesList& list = *m.chart.seriesList();
    list.validate();
    ASSERT_EQ(list.drawableCount(), 4);
    const DrawableSeries* area0 = list.drawables().get(0);
    EXPECT_EQ(code(area0->drawingType()), 5u);
    EXPECT_EQ(area0->series(0), &area);
    // A later bar drawable goes in front of earlier ones, behind the areas.
    EXPECT_EQ(list.drawables().get(1)->series(0), &columnsY2);
    const DrawableSeries* shared = list.drawables().get(2);
    ASSERT_EQ(shared->seriesCount(), 2);
    EXPECT_EQ(shared->series(0), &columnsY1);
    EXPECT_EQ(shared->series(1), &columnsY1Again);
    EXPECT_EQ(list.drawables().get(3)->series(0), &lineFirst);
    // Lookup works for any member of a group, not just for the series that opened it.
    EXPECT_EQ(list.findDrawable(&columnsY1Again), shared);
}

// No series is added, so the one of type 266 found afterwards was made by validate(), with eight
// points that carry the band colours. Form 40 puts the colour of a band in its pen; form 39 puts
// the same colour in the brush and gives the band a null pen.
TEST(SeriesList, ContourChartsGetTheirColourBands) {
    for (uint32_t form : {40u, 39u}) {
        ChartModel m;
        m.chart.type = charttovect::ChartType{14};
        m.chart.form = charttovect::ChartForm{form};
        m.chart.seriesList()->validate();
        const DataSeries* bands = m.chart.seriesList()->findSeries(266);
        ASSERT_NE(bands, nullptr);
        ASSERT_EQ(bands->data().count(), 8);
        const kes::InheritingStyle* style = bands->data().point(1).ownStyle();
        ASSERT_NE(style, nullptr);
        if (form == 40) {
            EXPECT_EQ(style->getPen()->paint().getColor(), 0x4245ADu);
        } else {
            EXPECT_TRUE(style->getPen()->isNull());
            EXPECT_EQ(style->getBrush()->getColor(), 0x4245ADu);
        }
    }
}

// Sorting a category by value must move the rows of the given series along with it, or points
// would end up under the wrong category. The values 3, 1, 2, 1 come out in row order 1, 3, 2, 0,
// which turns 10, 20, 30, 40 into 20, 40, 30, 10.
TEST(SeriesList, CategoriesSortWithTheirSeries) {
    ChartModel m;
    SeriesList& list = *m.chart.seriesList();
    charttovect::Category& category = *list.addCategory(0);
    DataSeries& series = m.addSeries(2, {10, 20, 30, 40});
    // Asking for the row at count() adds it, so each pass appends one value.
    for (double v : {3.0, 1.0, 2.0, 1.0}) category.data().getDataPoint(category.data().count())->setValue(v);
    DynamicArray<DataSeries*> others;
    others.append(&series);
    category.sortByValue(others);
    std::vector<double> categoryValues, seriesValues;
    for (int i = 0; i < 4; ++i) {
        categoryValues.push_back(category.data().point(i).value().get());
        seriesValues.push_back(series.data().point(i).value().get());
    }
    EXPECT_EQ(categoryValues, (std::vector<double>{1, 1, 2, 3}));
    // Stable: the first of the equal values stays first.
    EXPECT_EQ(seriesValues, (std::vector<double>{20, 40, 30, 10}));

    // One row against the category's four: the rows cannot be moved together, so the sort must end
    // in an error.
    DataSeries& shorter = m.addSeries(2, {1});
    others.append(&shorter);
    // Makes the order 9, 1, 2, 3, so that there is something to sort again.
    category.data().getDataPoint(0)->setValue(9);
    EXPECT_EQ(codeOf([&] { category.sortByValue(others); }), kes::ERROR_INDEX_OUT_OF_RANGE);
}

// Data-label texts.

TEST(PointLabel, PartsComeOnePerLineInTheirOrder) {
    // The bits of labelContents choose the parts: 0x4 the category name, 0x1 the value, 0x2 the
    // percentage and 0x8 the point's own text. Their order in the label is fixed and does not
    // follow the bit values. The percentage is the share of the series total: 12.5 of 50 is 25%.
    ChartModel m;
    SeriesList& list = *m.chart.seriesList();
    charttovect::Category& category = *list.addCategory(0);
    category.data().getDataPoint(0)->setText(u"North");
    DataSeries& series = m.addSeries(2, {12.5, 37.5});
    series.setCategory(&category);
    series.data().getDataPoint(0)->setText(u"note");
    series.labelContents.set(0xF);
    const char16_t* label = series.getPointLabel(0, &m.chart);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(std::u16string(label), u"North\n12.5\n25%\nnote");
    // The text is composed once and kept.
    series.data().getDataPoint(0)->setText(u"other");
    EXPECT_EQ(std::u16string(series.getPointLabel(0, &m.chart)), u"North\n12.5\n25%\nnote");
    // Without a category name the number of the point stands in.
    EXPECT_EQ(std::u16string(series.formatPointLabel(series.data().getDataPoint(1), 1, &m.chart)),
              u"2\n37.5\n75%");
}

// With no parts chosen the result is a null pointer, not an empty string, so callers must check it
// before reading. A total of 0 would make the share 0 / 0; the label gives 0% instead.
TEST(PointLabel, NoContentsGiveNoLabelAndAZeroTotalGivesZeroPercent) {
    ChartModel m;
    DataSeries& series = m.addSeries(2, {0, 0});
    EXPECT_EQ(series.getPointLabel(0, &m.chart), nullptr);
    series.labelContents.set(0x2);
    EXPECT_EQ(std::u16string(series.getPointLabel(1, &m.chart)), u"0%");
    EXPECT_EQ(codeOf([&] { series.getPointLabel(2, &m.chart); }), kes::ERROR_INDEX_OUT_OF_RANGE);
}

// The series has no number format, so the one of its plot axis applies. The formatter's text
// replaces the value line alone and must not overwrite the name line composed before it.
TEST(PointLabel, AnAxisNumberFormatKeepsTheCategoryName) {
    ChartModel m;
    m.section.formattedText = u"12.50";
    m.section.formattedCount = 5;
    charttovect::Axis& axis = *m.chart.createAxis(0);
    axis.setNumberFormat(7);
    DataSeries& series = m.addSeries(2, {12.5});
    series.setPlotAxis(&axis);
    series.labelContents.set(0x5);
    // No category and no category axis: the point's number names it.
    EXPECT_EQ(std::u16string(series.getPointLabel(0, &m.chart)), u"1\n12.50");
}

// The formatter reports 100000 characters, but the label takes 256 at most, so a wrong count
// cannot lead to reading past the buffer. Here the format is set on the series itself and no axis
// is needed.
TEST(PointLabel, FormatterTextIsTakenNoFurtherThanItsBuffer) {
    ChartModel m;
    m.section.formattedText = u"7";
    m.section.formattedCount = 100000;  // more than it could have written
    DataSeries& series = m.addSeries(2, {1});
    series.labelContents.set(0x1);
    series.labelFormat.set(14);
    EXPECT_EQ(std::u16string(series.getPointLabel(0, &m.chart)), std::u16string(256, u'7'));
}

}  // namespace
}  // namespace figeng::testing
