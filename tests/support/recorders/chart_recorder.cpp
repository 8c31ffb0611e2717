/*
 * Turns each chart message into one line of log, with the message name first and its arguments in
 * parameter order. No message depends on an earlier one: nesting, repeats and missing ends are not
 * checked, they just show in the sequence of lines. Numbers, pens, brushes and borders go straight
 * to CallLog::add, enums are cast to uint32_t, and styles, rectangles and arrays are reduced to
 * "given" or "-". beginChart is the one message that returns something to the caller.
 */
#include "support/recorders/chart_recorder.h"

#include <string>

namespace figeng::testing {

// The line is added before the answer is returned, so a chart that gets false still leaves
// "beginChart()" in the log.
bool ChartRecorder::beginChart() {
    log.add("beginChart");
    return answer_beginChart;
}

void ChartRecorder::chartType(uint32_t type) { log.add("chartType", type); }

void ChartRecorder::chartSubtype(uint32_t subtype) { log.add("chartSubtype", subtype); }

void ChartRecorder::chartForm(uint32_t form) { log.add("chartForm", form); }

// Both values are signed and keep their sign, so (-5, 20) is logged as "chartOrigin(-5, 20)".
void ChartRecorder::chartOrigin(int32_t x, int32_t y) { log.add("chartOrigin", x, y); }

void ChartRecorder::chartSize(int32_t width, int32_t height) { log.add("chartSize", width, height); }

// A null border is still a message and is logged as "chartBorder(no border)", which differs from
// the call not being made at all.
void ChartRecorder::chartBorder(const RectBorderStyle* border) { log.add("chartBorder", border); }

void ChartRecorder::endChart() { log.add("endChart"); }

void ChartRecorder::plotOrigin(int32_t x, int32_t y) { log.add("plotOrigin", x, y); }

void ChartRecorder::plotSize(int32_t width, int32_t height) { log.add("plotSize", width, height); }

void ChartRecorder::plotAreaBorder(const RectBorderStyle* border) { log.add("plotAreaBorder", border); }

void ChartRecorder::beginLegend() { log.add("beginLegend"); }

void ChartRecorder::legendOrigin(int32_t x, int32_t y) { log.add("legendOrigin", x, y); }

void ChartRecorder::legendSize(int32_t width, int32_t height) { log.add("legendSize", width, height); }

void ChartRecorder::legendBorder(const RectBorderStyle* border) { log.add("legendBorder", border); }

void ChartRecorder::legendLayout(uint32_t layout) { log.add("legendLayout", layout); }

void ChartRecorder::legendEntryCount(uint32_t count) { log.add("legendEntryCount", count); }

void ChartRecorder::legendPlacement(uint32_t flags) { log.add("legendPlacement", flags); }

void ChartRecorder::endLegend() { log.add("endLegend"); }

// The cast selects the uint32_t overload of describe, so the log holds the number of the enum
// value. A test that compares lines must expect that number and not the enumerator's name. The
// other enum arguments in this class are treated the same way.
void ChartRecorder::beginAxis(KSAxisTypetag type) { log.add("beginAxis", static_cast<uint32_t>(type)); }

void ChartRecorder::axisFlags(uint32_t flags) { log.add("axisFlags", flags); }

// Doubles are written with ten significant digits: 0.1 reads "0.1" and a third reads
// "0.3333333333". From 1e10 upwards the stream changes to exponent form, so 10000000000 reads
// "1e+10". Values that differ only past the tenth digit give equal lines.
void ChartRecorder::axisMinimum(double minimum) { log.add("axisMinimum", minimum); }

void ChartRecorder::axisMaximum(double maximum) { log.add("axisMaximum", maximum); }

void ChartRecorder::axisMajorCount(uint32_t count) { log.add("axisMajorCount", count); }

void ChartRecorder::axisMinorCount(uint32_t count) { log.add("axisMinorCount", count); }

void ChartRecorder::axisMajorInterval(double interval) { log.add("axisMajorInterval", interval); }

void ChartRecorder::axisMinorInterval(double interval) { log.add("axisMinorInterval", interval); }

void ChartRecorder::axisMajorOption(uint32_t option) { log.add("axisMajorOption", option); }

void ChartRecorder::axisMinorOption(uint32_t option) { log.add("axisMinorOption", option); }

// The pen is written by its style, widths and solid colour and not by its address, so two separate
// pens with the same settings give the same line. Null reads "no pen".
void ChartRecorder::axisLinePen(const Pen* pen) { log.add("axisLinePen", pen); }

void ChartRecorder::axisPosition(KSAxisPositiontag position) {
    log.add("axisPosition", static_cast<uint32_t>(position));
}

void ChartRecorder::axisMajorTick(KSChartTicktag tick) {
    log.add("axisMajorTick", static_cast<uint32_t>(tick));
}

void ChartRecorder::axisMinorTick(KSChartTicktag tick) {
    log.add("axisMinorTick", static_cast<uint32_t>(tick));
}

void ChartRecorder::axisClass(KSAxisClasstag axisClass) {
    log.add("axisClass", static_cast<uint32_t>(axisClass));
}

void ChartRecorder::axisMajorPen(const Pen* pen) { log.add("axisMajorPen", pen); }

void ChartRecorder::axisMinorPen(const Pen* pen) { log.add("axisMinorPen", pen); }

// Styles go through present because CallLog has no describe overload for them. A bare pointer
// passed to add could convert to bool and be logged as "true" or "false". The log therefore tells
// whether a style came with the call, but not what is in it.
void ChartRecorder::axisTextStyle(const BasicStyle* style) {
    log.add("axisTextStyle", CallLog::present(style));
}

void ChartRecorder::axisNumberFormat(uint32_t formatId) { log.add("axisNumberFormat", formatId); }

void ChartRecorder::axisTextAngle(int32_t degrees) { log.add("axisTextAngle", degrees); }

// Nine arguments share one line, so a test has to count positions. A call with (1000, true, 1,
// null, false, false, false, 0, null) reads "axisDisplayUnits(1000, true, 1, no border, false,
// false, false, 0, -)". The null border and the null style differ in wording because one goes
// through describe and the other through present.
void ChartRecorder::axisDisplayUnits(double divisor, bool automatic, int32_t showLabel,
                                     const RectBorderStyle* border, bool switch1, bool switch2, bool switch3,
                                     uint32_t value, const BasicStyle* labelStyle) {
    log.add("axisDisplayUnits", divisor, automatic, showLabel, border, switch1, switch2, switch3, value,
            CallLog::present(labelStyle));
}

void ChartRecorder::endAxis() { log.add("endAxis"); }

// The axis type is part of the line because this message names its axis itself and does not rely
// on an enclosing beginAxis.
void ChartRecorder::axisMajorGridlines(KSAxisTypetag type, const Pen* pen) {
    log.add("axisMajorGridlines", static_cast<uint32_t>(type), pen);
}

void ChartRecorder::axisMinorGridlines(KSAxisTypetag type, const Pen* pen) {
    log.add("axisMinorGridlines", static_cast<uint32_t>(type), pen);
}

// The rectangle is logged by presence alone. Two titles that differ just in its coordinates give
// the same line, while a change in hasOrigin or hasSize shows as "true" or "false".
void ChartRecorder::chartTitle(uint32_t textId, KSChartTitleTypetag kind, const GDIRECTtag* rect,
                               bool hasOrigin, bool hasSize, const RectBorderStyle* border,
                               KSHorizAligntag horizontal, KSVertAligntag vertical, const BasicStyle* style) {
    log.add("chartTitle", textId, static_cast<uint32_t>(kind), CallLog::present(rect), hasOrigin, hasSize,
            border, static_cast<uint32_t>(horizontal), static_cast<uint32_t>(vertical),
            CallLog::present(style));
}

void ChartRecorder::beginSeries(uint32_t seriesNumber) { log.add("beginSeries", seriesNumber); }

// The view is turned into a quoted string during the call, so the caller's buffer need not live
// on. An empty name reads seriesName("").
void ChartRecorder::seriesName(std::u16string_view text) { log.add("seriesName", CallLog::text(text)); }

void ChartRecorder::seriesType(KSSeriesTypetag type) { log.add("seriesType", static_cast<uint32_t>(type)); }

void ChartRecorder::seriesFlags(uint32_t flags) { log.add("seriesFlags", flags); }

// Pen and fill are described independently and either may be null: (1, 5, null, null) reads
// "seriesMarker(1, 5, no pen, no brush)".
void ChartRecorder::seriesMarker(uint32_t kind, uint32_t size, const Pen* pen, const Brush* fill) {
    log.add("seriesMarker", kind, size, pen, fill);
}

void ChartRecorder::seriesPlotAxis(KSAxisTypetag type) {
    log.add("seriesPlotAxis", static_cast<uint32_t>(type));
}

void ChartRecorder::seriesCategoryAxis(KSAxisTypetag type) {
    log.add("seriesCategoryAxis", static_cast<uint32_t>(type));
}

void ChartRecorder::seriesLabelContents(uint32_t contents) { log.add("seriesLabelContents", contents); }

void ChartRecorder::seriesFrame(const GDIRECTtag* rect, const RectBorderStyle* border) {
    log.add("seriesFrame", CallLog::present(rect), border);
}

void ChartRecorder::seriesLabelFlags(bool first, bool second) { log.add("seriesLabelFlags", first, second); }

void ChartRecorder::seriesLabelOption(uint32_t option) { log.add("seriesLabelOption", option); }

void ChartRecorder::seriesLabelStyle(const BasicStyle* style) {
    log.add("seriesLabelStyle", CallLog::present(style));
}

void ChartRecorder::seriesLabelFormat(uint32_t formatId) { log.add("seriesLabelFormat", formatId); }

void ChartRecorder::seriesPen(const Pen* pen) { log.add("seriesPen", pen); }

void ChartRecorder::seriesBrush(const Brush* brush) { log.add("seriesBrush", brush); }

void ChartRecorder::beginSeriesData() { log.add("beginSeriesData"); }

void ChartRecorder::endSeriesData() { log.add("endSeriesData"); }

void ChartRecorder::beginSeriesLabels() { log.add("beginSeriesLabels"); }

void ChartRecorder::endSeriesLabels() { log.add("endSeriesLabels"); }

void ChartRecorder::beginBubbleSizes() { log.add("beginBubbleSizes"); }

void ChartRecorder::endBubbleSizes() { log.add("endBubbleSizes"); }

void ChartRecorder::endSeries() { log.add("endSeries"); }

// The double sits between integers and has its own overload, so (2, 10.5, 0, 0) reads
// "beginPieSplit(2, 10.5, 0, 0)".
void ChartRecorder::beginPieSplit(uint32_t type, double value, uint32_t a, uint32_t b) {
    log.add("beginPieSplit", type, value, a, b);
}

void ChartRecorder::pieSplitPoint(uint32_t index) { log.add("pieSplitPoint", index); }

void ChartRecorder::endPieSplit() { log.add("endPieSplit"); }

void ChartRecorder::beginCategory() { log.add("beginCategory"); }

void ChartRecorder::beginCategoryData() { log.add("beginCategoryData"); }

void ChartRecorder::endCategoryData() { log.add("endCategoryData"); }

void ChartRecorder::beginCategoryNames() { log.add("beginCategoryNames"); }

void ChartRecorder::endCategoryNames() { log.add("endCategoryNames"); }

void ChartRecorder::categoryLabelStyle(const BasicStyle* style) {
    log.add("categoryLabelStyle", CallLog::present(style));
}

void ChartRecorder::endCategory() { log.add("endCategory"); }

// An array parameter is a plain pointer in C++, so the size 9 is not enforced and null can be
// passed. The elements are not read; the log says just "given" or "-".
void ChartRecorder::chartView(const uint32_t values[9]) { log.add("chartView", CallLog::present(values)); }

// The centre is logged by presence and its two coordinates do not appear. The angle is signed,
// unlike the radius and the flags.
void ChartRecorder::pieFormat(const int32_t centre[2], uint32_t radius, int32_t angle, uint32_t flags,
                              uint32_t b, uint32_t c, uint32_t d, const Brush* fill) {
    log.add("pieFormat", CallLog::present(centre), radius, angle, flags, b, c, d, fill);
}

void ChartRecorder::candlestickFormat(const Pen* pen, uint32_t flags) {
    log.add("candlestickFormat", pen, flags);
}

// The line holds seven numbers, then the three pens, then the three brushes, with both groups in
// the order xy, xz, yz. Keep that order when editing, since two pens or two brushes swapped by
// mistake would still compile.
void ChartRecorder::plotWallFormat(uint32_t value0, uint32_t perspective, uint32_t elevation,
                                   uint32_t rotation, uint32_t value4, uint32_t value5, uint32_t wallFlags,
                                   const Pen* xyPen, const Pen* xzPen, const Pen* yzPen, const Brush* xyFill,
                                   const Brush* xzFill, const Brush* yzFill) {
    log.add("plotWallFormat", value0, perspective, elevation, rotation, value4, value5, wallFlags, xyPen,
            xzPen, yzPen, xyFill, xzFill, yzFill);
}

void ChartRecorder::bubbleFormat(const uint32_t values[2]) {
    log.add("bubbleFormat", CallLog::present(values));
}

void ChartRecorder::beginDataPoint() { log.add("beginDataPoint"); }

void ChartRecorder::pointTextId(uint32_t textId, const BasicStyle* style) {
    log.add("pointTextId", textId, CallLog::present(style));
}

// Text and style are separate arguments, so "Q1" without a style reads pointText("Q1", -). The
// distinct names keep this line apart from those of pointTextId and pointValue.
void ChartRecorder::pointText(std::u16string_view text, const BasicStyle* style) {
    log.add("pointText", CallLog::text(text), CallLog::present(style));
}

void ChartRecorder::pointValue(double value, std::u16string_view text, const BasicStyle* style) {
    log.add("pointValue", value, CallLog::text(text), CallLog::present(style));
}

void ChartRecorder::pointStyle(const Pen* pen, const Brush* fill) { log.add("pointStyle", pen, fill); }

// A message without arguments still gets its parentheses, "emptyPoint()", which CallLog::only
// needs in order to match it by name.
void ChartRecorder::emptyPoint() { log.add("emptyPoint"); }

void ChartRecorder::endDataPoint() { log.add("endDataPoint"); }

}  // namespace figeng::testing
