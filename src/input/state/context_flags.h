#pragma once
// The bits of the drawing state's context word: which diagram, chart, label, symbol or clip-path
// context is open while items are read.

#include <cstdint>

namespace chunkertomixed {

enum class Context : uint32_t {
    ClipPathReplay = 1u << 1,
    Diagram = 1u << 2,
    ColourList = 1u << 3,
    DataPoint = 1u << 4,
    ConstraintOrRule = 1u << 5,
    PendingTextAtPoint = 1u << 6,
    PendingTextAtFloatPoint = 1u << 7,
    PendingTextAtCurrentPoint = 1u << 8,
    StyleLabel = 1u << 9,
    ChartTitle = 1u << 10,
    SeriesData = 1u << 11,
    CategoryData = 1u << 12,
    CategoryNames = 1u << 13,
    Label = 1u << 14,
    Legend = 1u << 15,
    Axis = 1u << 16,
    LabelHasText = 1u << 17,
    Chart = 1u << 18,
    Series = 1u << 19,
    Category = 1u << 20,
    BubbleSizes = 1u << 21,
    SeriesLabels = 1u << 22,
    SeriesName = 1u << 23,
    SymbolDefinition = 1u << 24,
    TextLabelItems = 1u << 25,
    FirstStep = 1u << 26,
};

constexpr uint32_t operator|(Context a, Context b) noexcept {
    return static_cast<uint32_t>(a) | static_cast<uint32_t>(b);
}
constexpr uint32_t operator|(uint32_t a, Context b) noexcept { return a | static_cast<uint32_t>(b); }

/// The chart scopes in which text items collect the text of the open label.
inline constexpr uint32_t kTextCollectingContexts = Context::SeriesData | Context::CategoryData |
                                                    Context::CategoryNames | Context::BubbleSizes |
                                                    Context::SeriesLabels;

}  // namespace chunkertomixed
