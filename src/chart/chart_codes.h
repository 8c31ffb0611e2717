#pragma once
// The chart's codes by name: its type, subtype and form (shared with the chart source), the
// drawing types that group its series and the anchors of its labels.

#include <cstdint>

#include "interfaces/chart_codes.h"
#include "interfaces/ks_chart.h"
#include "vector/shape/anchor_code.h"

namespace charttovect {

using kes::ChartForm;
using kes::ChartSubtype;
using kes::ChartType;

/// Series types, as the series list and the drawables compare them (their meanings stand beside
/// the interface's series types). They stay numbers, not an enum of their own: a series keeps
/// either a series type or a drawing type's code in one field (see DrawingType).
namespace SeriesType {
constexpr uint32_t code(kes::KSSeriesTypetag type) { return static_cast<uint32_t>(type); }
inline constexpr uint32_t Bar = code(kes::KSSeriesTypetag::Bar);
inline constexpr uint32_t Column = code(kes::KSSeriesTypetag::Column);
inline constexpr uint32_t Line = code(kes::KSSeriesTypetag::Line);
inline constexpr uint32_t Area = code(kes::KSSeriesTypetag::Area);
inline constexpr uint32_t Radar = code(kes::KSSeriesTypetag::Radar);
inline constexpr uint32_t Contour = code(kes::KSSeriesTypetag::Contour);
inline constexpr uint32_t Line15 = code(kes::KSSeriesTypetag::Line15);
inline constexpr uint32_t Scatter = code(kes::KSSeriesTypetag::Scatter);
inline constexpr uint32_t Bubble = code(kes::KSSeriesTypetag::Bubble);
inline constexpr uint32_t Scatter22 = code(kes::KSSeriesTypetag::Scatter22);
inline constexpr uint32_t Pie = code(kes::KSSeriesTypetag::Pie);
inline constexpr uint32_t PieExplosions = code(kes::KSSeriesTypetag::PieExplosions);
inline constexpr uint32_t PieStyles = code(kes::KSSeriesTypetag::PieStyles);
inline constexpr uint32_t PieHeld = code(kes::KSSeriesTypetag::PieHeld);
inline constexpr uint32_t StockHigh = code(kes::KSSeriesTypetag::StockHigh);
inline constexpr uint32_t StockLow = code(kes::KSSeriesTypetag::StockLow);
inline constexpr uint32_t StockOpen = code(kes::KSSeriesTypetag::StockOpen);
inline constexpr uint32_t StockClose = code(kes::KSSeriesTypetag::StockClose);
inline constexpr uint32_t StockExtra = code(kes::KSSeriesTypetag::StockExtra);
inline constexpr uint32_t ContourColours = code(kes::KSSeriesTypetag::ContourColours);
}  // namespace SeriesType

/// What a drawable draws: a series type that draws as itself, or a kind that the series list
/// gives stacked series, pies and candlesticks. The series type that a series keeps may be a
/// drawing type's code (a radar's stacked series take StackedRadar).
enum class DrawingType : uint32_t {
    None = 0,
    Bar = SeriesType::Bar,
    Column = SeriesType::Column,
    Line = SeriesType::Line,
    Area = SeriesType::Area,
    Radar = SeriesType::Radar,
    Contour = SeriesType::Contour,
    Line15 = SeriesType::Line15,
    Scatter = SeriesType::Scatter,
    Bubble = SeriesType::Bubble,
    Scatter22 = SeriesType::Scatter22,
    StackedBar = 0x10001,
    StackedColumn = 0x10002,
    StackedLine = 0x10003,
    StackedRadar = 0x10004,
    Candlestick = 0x10005,
    Pie = 0x10006,
    StackedArea = 0x10007,
};

constexpr uint32_t code(DrawingType type) { return static_cast<uint32_t>(type); }

/// Where a label stands against its point, as the label glyphs take it.
using kes::Anchor;
using kes::anchorCode;

}  // namespace charttovect
