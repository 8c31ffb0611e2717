#pragma once
// The drawing state of the chunk source: what items set and later items use, and the facts of the
// section that later stages read as KSChunkerInfo.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "figeng/records/chart.h"
#include "figeng/records/drawing.h"
#include "foundation/io/item_id.h"
#include "foundation/text/wstring.h"
#include "input/state/context_flags.h"
#include "input/state/number_format_cache.h"
#include "interfaces/ks_chunker_info.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"
#include "vector/style/style.h"
#include "vector/transform/transform_stack.h"

struct DisplayRecord;
struct DUSectionParams;

namespace kes {
class Exception;
class VmkchStoreAccess;
}  // namespace kes

namespace chunkertomixed {

class ChunkerToMixed;

/// A filled rectangle held back so that the next one of the same colour can be merged into it.
struct PendingRectangle {
    bool pending = false;
    figeng::records::RectangleWithColour rect{{0, 0, 0, 0}, 0xFFFFFFFF};
};

/// The values that chart items collect until the scope they belong to ends. They survive from
/// chart to chart within one rendering.
struct ChartContext {
    uint32_t chartType = 0;
    uint32_t subtype = 0;
    uint32_t form = 0;
    uint32_t graphFlags = 0;
    bool subtypeGiven = false;
    bool formGiven = false;
    figeng::records::FrameRecord plotFrame{};
    uint32_t plotFlags = 0;
    figeng::records::FrameRecord legendFrame{};
    uint32_t legendFlags = 0;
    uint32_t seriesType = 0;
    uint32_t seriesFlags = 0;
    uint32_t plotAxis = 0;
    bool plotAxisSet = false;
    uint32_t categoryAxis = 0;
    bool categoryAxisSet = false;
    figeng::records::ChartTitleRecord title{};
};

/// The state of one open diagram if-element: its layout variable and the value that its end hands
/// to the diagram.
struct IfElement {
    uint32_t argument = 0;
    uint32_t value = 0;
    bool valueSet = false;
};

/// A clip code: RemoveClip, a combine mode from FirstMode to LastMode, which clips to the path
/// alone, or such a mode plus KeepClip, which combines the path with the clip in force.
namespace ClipOperation {
inline constexpr uint32_t RemoveClip = 0, FirstMode = 1, LastMode = 5, KeepClip = 16;
}  // namespace ClipOperation

/// Owned by the source component for its whole life, and reset at the start of every document.
/// Styles: a default style, six style sets of which one is current, and named styles defined by
/// tagged ranges; transforms: page, group and object stacks chained in that order, and a symbol
/// stack of its own while a symbol is defined.
class ChunkerState final : public kes::KSChunkerInfo {
  public:
    explicit ChunkerState(ChunkerToMixed& owner);
    ~ChunkerState() override;
    ChunkerState(const ChunkerState&) = delete;
    ChunkerState& operator=(const ChunkerState&) = delete;

    // The facts of the section and the item being read.
    uint32_t getCurrentItemId() const override;
    uint32_t getDrawingFlags() const override { return drawingFlags_; }
    uint32_t getNumberFormatParam1() const override { return numberFormatParams_[0]; }
    uint32_t getNumberFormatParam2() const override { return numberFormatParams_[1]; }
    const RECT* getSectionBounds() const override;
    uint32_t getUnitsPerInchX() const override;
    uint32_t getUnitsPerInchY() const override;
    int32_t getXDirection() const override;
    int32_t getYDirection() const override;
    bool isFlippedX() const override;
    bool isFlippedY() const override;
    uint32_t getSectionFlags() const override;
    const kes::Brush* getSectionBrush() const override;
    kes::Palette* getPalette() const override;
    uint32_t formatNumber(double value, uint32_t format, char16_t* buffer, uint32_t bufferSize,
                          uint32_t* colour, uint32_t* charAttribute) override;

    ChunkerToMixed& owner() const { return owner_; }
    /// The chunk-store reads of brushes.
    kes::ChunkStoreAccess& storeAccess();
    DisplayRecord* displayRecord() const;

    /// Clears everything that a document sets.
    void reset();
    void setDefaultCharAttribute(uint32_t attribute);

    // Messages that name the current item: " at change item HHHH-LLLL" follows the text.
    void warning(const char* text);
    void error(const char* text);
    /// Puts the current item before the exception's detail and logs it. Handlers log through
    /// error() today; kept as the form that takes an exception.
    void reportException(kes::Exception& e);

    // Context flags.
    bool has(Context bit) const { return (flags_ & static_cast<uint32_t>(bit)) != 0; }
    bool hasAny(uint32_t bits) const { return (flags_ & bits) != 0; }
    void set(Context bit, bool on);

    // Section and transforms.
    void startSection(const kes::SectionHeader& header);
    /// The transform of drawing items: null when it is the identity.
    kes::TransformStack* currentTransform() const { return currentTransform_; }
    void refreshCurrentTransform();
    void setObjectTransform(std::span<const kes::TransformRecord> records);
    void pushGroupTransform(std::span<const kes::TransformRecord> records);
    void popGroupTransform();
    void pushPathTransform(std::span<const kes::TransformRecord> records);
    void popPathTransform();
    int32_t pathDepth() const { return pathDepth_; }
    void beginSymbolTransform(const figeng::records::Box& box);
    void endSymbolTransform();
    const kes::TransformStack& pageStack() const { return pageStack_; }
    void saveSnapshot();
    void restoreSnapshot();

    // Styles.
    /// The style that items use and edit.
    kes::InheritingStyle& currentStyle() const { return *currentStyle_; }
    kes::InheritingStyle& documentStyle() { return styleSets_[DocumentSet]; }
    void updateCurrentStyle();
    /// The current style's pen, or null when it has none or the pen draws nothing.
    const kes::Pen* getLinePen() const;
    /// The current style's brush, or null when it has none or the brush fills nothing.
    const kes::Brush* getFillBrush() const;

    kes::InheritingStyle* beginStyleOverride(uint32_t key, uint32_t parentKey);
    void endStyleOverride();
    bool hasStyleOverride() const { return overrideStyle_ != nullptr; }
    kes::InheritingStyle* loadNamedStyle(uint32_t key);
    kes::InheritingStyle* getNamedStyle(uint32_t key);
    void applyNamedStyle(uint32_t key);

    // Context operations: each sets or clears its flag and chooses the current style again.
    void beginChart();
    void endChart();
    void beginChartTitle(const figeng::records::ChartTitleRecord& record);
    void endChartTitle();
    void beginSeries();
    void endSeries();
    void beginCategory();
    void endCategory();
    void beginLegend();
    void endLegend();
    void beginAxis();
    void endAxis();
    void beginLabel();
    void endLabel();
    void beginDiagram();
    void endDiagram();
    void beginColorList();
    void endColorList();
    void beginDataPoint();
    void endDataPoint();

    // Attribute values that items set.
    bool relative = false;
    bool penIntoPath = false;
    uint32_t backgroundMode = 1;
    uint32_t backgroundColour = 0xFFFFFF;
    uint32_t fillMode = 1;
    uint32_t clipCombineMode = 0;
    uint32_t keepClip = 0;
    /// Takes a clip code's mode and whether it keeps the clip in force (see ClipOperation).
    void setClipMode(uint32_t code);
    void setDrawingFlags(uint32_t flags) { drawingFlags_ = flags; }
    void setNumberFormatParams(uint32_t first, uint32_t second) { numberFormatParams_ = {first, second}; }

    // Diagram values.
    /// The open if-elements, innermost last.
    std::vector<IfElement> ifElements;
    /// Values of named style definitions skipped inside another definition, whose end items are
    /// still to come.
    std::vector<uint32_t> skippedStyleDefinitions;
    uint32_t styleLabelId = 0;
    uint64_t colourListValue = 0;

    // Labels and collected text.
    int32_t labelRunFormat = -1;
    uint32_t labelRunExtra = 0;
    uint32_t labelTextId = kes::ItemId::none;
    uint32_t labelItemId = kes::ItemId::none;
    kes::WString collectedText;
    kes::Pen labelPen;
    kes::Brush labelBrush;

    // Data-cell format overrides: ItemId::none when none.
    void setCellFormat(uint32_t style, uint32_t format, uint32_t flags);
    std::array<uint32_t, 3> cellFormat{kes::ItemId::none, kes::ItemId::none, kes::ItemId::none};

    // Numbers.
    /// The number-format parameters of a spreadsheet section, read from the display utilities
    /// once; null for an index outside 0..65535.
    const DUSectionParams* getSectionParams(int32_t index);
    /// The entry of the number list that the reference names, as a double; 0.0 when the entry is
    /// missing or cannot be converted.
    double readDataValue(const figeng::records::DataValueReference& reference);
    /// A value held in a record, as a double; 0.0 when it cannot be converted.
    static double dataValueToDouble(const figeng::records::InlineDataValue& value);
    /// What the formatting library is told besides the value and the text buffer.
    struct NumberFormatting {
        uint32_t format;
        uint32_t param1;
        uint32_t param2;
        uint32_t extra;
        /// Whether the parsed format is kept in the number-format cache.
        bool cached;
    };
    /// Formats value into buffer; colour and charAttribute go in and may come back changed by the
    /// format. The length written. The buffer and its size go on to the formatting library as given.
    uint32_t formatWith(const NumberFormatting& how, double value, char16_t* buffer, uint32_t bufferSize,
                        uint32_t& colour, uint32_t& charAttribute);

    ChartContext chart;

    // Poly elements.
    uint32_t polyKind = 0;
    std::vector<POINT> polyPoints;

    // Pending items.
    PendingRectangle pendingRectangle;
    /// Draws the held-back rectangle, if any.
    void flushPendingRectangle();
    void setPendingTextAtPoint(const figeng::records::TextPosition& record);
    figeng::records::TextPosition takePendingTextAtPoint();
    void setPendingTextAtFloatPoint(const figeng::records::TextFloatPosition& record);
    figeng::records::TextFloatPosition takePendingTextAtFloatPoint();
    void setPendingTextAtCurrentPoint(const figeng::records::TextAtCurrentPosition& record);
    figeng::records::TextAtCurrentPosition takePendingTextAtCurrentPoint();

  private:
    void setSectionBackground(const kes::SectionHeader& header);
    /// Back to the section's own space: no page, group or object transform, no mirroring.
    void resetSectionTransforms();
    /// The page transform that mirrors the section across its bounds.
    void flipSection(uint32_t flags, const RECT& bounds);
    /// The page transform that turns the section by a quarter, a half or three quarters.
    void turnSection(uint32_t flags, const RECT& bounds);

    enum StyleSet {
        DocumentSet,
        DiagramSet,
        DataPointSet,
        ColourListSet,
        ChartSet,
        ChartLabelSet,
        kStyleSets
    };

    const kes::SectionHeader& header() const;
    void linkStacks();
    void linkStyleSets();
    void clearNamedStyles();
    void setContext(Context bit, bool on);
    void copyStateFrom(const ChunkerState& source);
    void appendCurrentItem(kes::String& text) const;
    kes::TransformStack& groupTarget();

    ChunkerToMixed& owner_;
    std::unique_ptr<kes::VmkchStoreAccess> storeAccess_;
    NumberFormatCache numberFormats_;
    uint32_t flags_ = 0;
    uint32_t defaultCharAttribute_ = 0;
    uint32_t drawingFlags_ = 0;
    std::array<uint32_t, 2> numberFormatParams_{0, 0};

    kes::SectionHeader header_{};
    bool headerRead_ = false;
    kes::Brush sectionBrush_;
    int32_t xDirection_ = 1;
    int32_t yDirection_ = 1;
    bool flippedX_ = false;
    bool flippedY_ = false;

    kes::TransformStack objectStack_;
    kes::TransformStack groupStack_;
    kes::TransformStack pageStack_;
    kes::TransformStack symbolStack_;
    kes::TransformStack* currentTransform_ = nullptr;
    int32_t pathDepth_ = -1;

    kes::BasicStyle defaultStyle_;
    std::array<kes::InheritingStyle, kStyleSets> styleSets_;
    kes::InheritingStyle* currentStyle_ = nullptr;
    kes::InheritingStyle* overrideStyle_ = nullptr;
    std::unordered_map<uint32_t, kes::InheritingStyle*> namedStyles_;
    std::vector<std::unique_ptr<kes::InheritingStyle>> ownedStyles_;
    /// Keys whose definitions are being opened or loaded: a style cannot be its own parent.
    std::vector<uint32_t> stylesInProgress_;

    figeng::records::TextPosition pendingPoint_{};
    figeng::records::TextFloatPosition pendingFloatPoint_{};
    figeng::records::TextAtCurrentPosition pendingCurrentPoint_{};

    std::vector<std::unique_ptr<DUSectionParams>> sectionParams_;

    std::unique_ptr<ChunkerState> snapshot_;
};

}  // namespace chunkertomixed
