// Data cells and number values: the series names, category texts and point values that charts take
// from spreadsheet cells or from number items.

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "figeng/items.h"
#include "foundation/io/item_id.h"
#include "input/handlers/chart_support.h"
#include "input/handlers/handlers.h"
#include "input/reader/chunker_reader.h"
#include "vmkdu/vmkdu.h"
#include "vmkfmt/vmkfmt.h"

namespace chunkertomixed {

namespace {

using kes::ChunkerReader;
using kes::KSChart;

/// The text buffer of one formatted cell or number, in UTF-16 units.
constexpr uint32_t kCellTextSize = 256;

/// The chart scopes in which a data cell gives a name, a text or a value.
constexpr uint32_t kCellContexts = kTextCollectingContexts | Context::Legend | Context::SeriesName;
/// The scopes in which a number item gives a value.
constexpr uint32_t kNumberContexts = Context::SeriesData | Context::CategoryData | Context::BubbleSizes;

/// Bits of the data-cell format overrides' flags word.
enum CellFormatFlag : uint32_t {
    UseOverrideStyle = 0x1,
    UseOverrideFormat = 0x2,
    UseCellStyle = 0x4,
    UseCellFormat = 0x8,
};
/// Bit of a cell's own flags: the cell names a style.
constexpr uint32_t kCellNamesStyle = 0x1;

/// Item types that end the search for a cell's number format.
constexpr std::array<uint32_t, 7> kFormatSearchStops{0, 70, 71, 72, 73, 74, 87};

constexpr uint32_t kBeginTag = itemCode(ItemType::BeginTag);
constexpr uint32_t kEndTag = itemCode(ItemType::EndTag);

bool closes(const CHChangeItem& item, uint32_t tag, uint32_t value) {
    return item.type == kEndTag && item.a == tag &&
           (item.b == value || item.b == kes::ItemId::none || value == kes::ItemId::none);
}

/// Reads the change items from id on, one by one, through the store itself.
class ItemWalk {
  public:
    ItemWalk(CHSTORE store, uint32_t id) : store_(store), next_(id) {}

    /// The next item; false on a failing read or after the last item.
    bool next(CHChangeItem& item) {
        if (next_ == kes::ItemId::none) return false;
        id_ = next_;
        return CHGetChangeItem(store_, id_, &item, &next_) == CH_OK;
    }
    uint32_t id() const { return id_; }
    /// The id after the current item.
    uint32_t following() const { return next_; }

  private:
    CHSTORE store_;
    uint32_t next_;
    uint32_t id_ = kes::ItemId::none;
};

struct OpenRange {
    uint32_t tag;
    uint32_t value;
};

/// Walks on past the end item of the range (tag, value) that begins before the walk's position,
/// skipping the nested ranges whose tag has bit 29; false on a failing read or at the end of the
/// items. Nested ranges are kept in a list, so that deep nesting costs no stack.
bool skipRange(ItemWalk& walk, uint32_t tag, uint32_t value) {
    std::vector<OpenRange> open{{tag, value}};
    CHChangeItem item{};
    while (walk.next(item)) {
        if (closes(item, open.back().tag, open.back().value)) {
            open.pop_back();
            if (open.empty()) return true;
        } else if (item.type == kBeginTag && (item.a & RangeTag::SkippedBit) != 0) {
            open.push_back({item.a, item.b});
        }
    }
    return false;
}

}  // namespace

uint32_t findEndTagItem(CHSTORE store, uint32_t id, uint32_t tag, uint32_t value) {
    ItemWalk walk(store, id);
    return skipRange(walk, tag, value) ? walk.following() : kes::ItemId::none;
}

uint32_t findValueItem(CHSTORE store, uint32_t id) {
    ItemWalk walk(store, id);
    CHChangeItem item{};
    while (walk.next(item)) {
        if (item.type == itemCode(ItemType::TextRun) || item.type == itemCode(ItemType::NumberValue))
            return walk.id();
        if (item.type == kBeginTag)
            walk = ItemWalk(store, findEndTagItem(store, walk.following(), item.a, item.b));
    }
    return kes::ItemId::none;
}

uint32_t findFormatBegin(CHSTORE store, uint32_t id) {
    ItemWalk walk(store, id);
    CHChangeItem item{};
    for (bool first = true; walk.next(item); first = false) {
        if (item.type == kBeginTag && item.a == RangeTag::FormatReference) return walk.id();
        if (!first && std::find(kFormatSearchStops.begin(), kFormatSearchStops.end(), item.type) !=
                          kFormatSearchStops.end())
            return kes::ItemId::none;
    }
    return kes::ItemId::none;
}

namespace {

/// Clears the data-cell format overrides on every way out of a data-cell item.
class CellFormatUse {
  public:
    explicit CellFormatUse(ChunkerState& s) : s_(s) {}
    ~CellFormatUse() { s_.setCellFormat(kes::ItemId::none, kes::ItemId::none, kes::ItemId::none); }
    CellFormatUse(const CellFormatUse&) = delete;
    CellFormatUse& operator=(const CellFormatUse&) = delete;

  private:
    ChunkerState& s_;
};

/// The colour and character attribute that a formatted number starts from: the style's solid text
/// colour (0 without one) and its character attribute.
struct TextLook {
    uint32_t colour = 0;
    uint32_t charAttribute = 0;
    bool operator==(const TextLook&) const = default;
};

TextLook textLookOf(const ChunkerState& s, const kes::BasicStyle& style) {
    TextLook look;
    const kes::Brush* brush = style.getTextBrush();
    if (brush != nullptr && brush->kind() == kes::BrushKind::Solid)
        look.colour = kes::resolveColor(brush->getColor(), s.getPalette());
    look.charAttribute = style.getCharAttribute();
    return look;
}

/// A formatted number, with the style it is shown in: the given style when the format left the
/// colour and attribute alone, else a temporary child of it that carries what the format chose.
class FormattedNumber {
  public:
    FormattedNumber(ChunkerState& s, const kes::BasicStyle& style, const ChunkerState::NumberFormatting& how,
                    double value)
        : style_(&style) {
        const TextLook before = textLookOf(s, style);
        TextLook after = before;
        length_ = s.formatWith(how, value, text_.data(), kCellTextSize, after.colour, after.charAttribute);
        if (length_ > kCellTextSize - 1) length_ = kCellTextSize - 1;
        if (after == before) return;
        auto& changed = changed_.emplace();
        changed.setParent(&style);
        changed.editTextBrush().setSolid(after.colour, 0);
        changed.setCharAttribute(after.charAttribute);
        style_ = &*changed_;
    }

    std::u16string_view text() const { return {text_.data(), length_}; }
    /// Null when the number is sent without a style and the format changed nothing.
    const kes::BasicStyle* style(bool plain) const { return plain && !changed_ ? nullptr : style_; }

  private:
    std::array<char16_t, kCellTextSize> text_{};
    uint32_t length_ = 0;
    const kes::BasicStyle* style_;
    std::optional<kes::InheritingStyle> changed_;
};

const kes::BasicStyle& cellStyle(ChunkerState& s, const std::array<uint32_t, 3>& overrides,
                                 const DUCellRecord& cell) {
    const uint32_t flags = overrides[2];
    const kes::BasicStyle* style = nullptr;
    if ((flags & UseOverrideStyle) != 0)
        style = s.getNamedStyle(overrides[0]);
    else if ((flags & UseCellStyle) != 0 && (cell.flags & kCellNamesStyle) != 0)
        style = s.getNamedStyle(cell.styleTagId);
    return style != nullptr ? *style : s.currentStyle();
}

void sendCellText(ChunkerState& s, uint32_t format, uint32_t valueItem, uint32_t extra,
                  const kes::BasicStyle& style) {
    std::array<char16_t, kCellTextSize> text{};
    const int32_t n = DUFormatText(s.displayRecord(), text.data(), kCellTextSize, format, valueItem, extra);
    if (n <= 0) return;
    const auto length = std::min(static_cast<uint32_t>(n), kCellTextSize - 1);
    KSChart* chart = chartOutput(s);
    if (chart == nullptr) return;
    const std::u16string_view shown(text.data(), length);
    if (s.has(Context::SeriesName))
        chart->seriesName(shown);
    else
        chart->pointText(shown, &style);
}

void sendCellNumber(ChunkerState& s, uint32_t section, const ChunkerState::NumberFormatting& how,
                    uint32_t valueItem, const kes::BasicStyle& style) {
    double value = 0.0;
    FMTDataVal(s.owner().store(), valueItem, &value);
    const DUSectionParams* params = s.getSectionParams(static_cast<int32_t>(section));
    if (params == nullptr) return;
    const FormattedNumber number(
        s, style, {how.format, params->numberFormat1, params->numberFormat2, how.extra, false}, value);
    KSChart* chart = chartOutput(s);
    if (chart == nullptr) return;
    if (s.has(Context::SeriesName))
        chart->seriesName(number.text());
    else
        chart->pointValue(value, number.text(), number.style(false));
}

void onDataCell(ChunkerReader& reader, uint32_t a, uint32_t b, uint32_t c, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const CellFormatUse overrides(s);
    if (s.has(Context::Label)) s.set(Context::LabelHasText, true);
    if (!s.hasAny(kCellContexts)) return;

    uint32_t cellItem = kes::ItemId::none;
    DUCellRecord cell{};
    // The display utilities take the cell's position column first.
    const int32_t result = DUGetSSCell(s.displayRecord(), a, c, b, &cellItem, &cell);
    if (result != 0 || cell.kind == DU_CELL_EMPTY) {
        if (!s.has(Context::SeriesName))
            if (KSChart* chart = chartOutput(s)) chart->emptyPoint();
        return;
    }
    if (cell.kind != DU_CELL_NUMBER && cell.kind != DU_CELL_TEXT) return;

    const std::array<uint32_t, 3> format = s.cellFormat;
    const kes::BasicStyle& style = cellStyle(s, format, cell);
    ChunkerState::NumberFormatting how{kes::ItemId::none, 0, 0, 0, false};
    uint32_t formatReference = kes::ItemId::none;
    if ((format[2] & UseOverrideFormat) != 0) {
        how.format = format[1];
        how.extra = format[2];
    } else if ((format[2] & UseCellFormat) != 0) {
        how.format = cell.format;
        how.extra = cell.flags;
    } else if (cell.kind == DU_CELL_NUMBER) {
        formatReference = findFormatBegin(reader.store(), cellItem);
    }
    const uint32_t valueItem = findValueItem(reader.store(), cellItem);
    if (cell.kind == DU_CELL_TEXT) {
        sendCellText(s, how.format, valueItem, how.extra, style);
        return;
    }
    if (how.format != kes::ItemId::none)
        formatReference = reader.getTagChangeId(RangeTag::NumberFormat, how.format);
    how.format = formatReference;
    sendCellNumber(s, a, how, valueItem, style);
}

void onNumberValue(ChunkerReader& reader, uint32_t a, uint32_t b, uint32_t c, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    if (s.has(Context::Label)) s.set(Context::LabelHasText, true);
    if (!s.hasAny(kNumberContexts)) return;
    figeng::records::InlineDataValue entry{};
    if (CHGetItem(reader.store(), CH_LIST_NUMBER, a, &entry, nullptr) != CH_OK) return;
    double value = 0.0;
    if (FMTDataValFromUnion(&entry, b, c, &value) == 0) return;
    KSChart* chart = chartOutput(s);
    const auto format = static_cast<uint32_t>(s.labelRunFormat);
    if (format == kes::ItemId::none) {
        if (chart) chart->pointValue(value, {}, nullptr);
        return;
    }
    const FormattedNumber number(
        s, s.currentStyle(),
        {format, s.getNumberFormatParam1(), s.getNumberFormatParam2(), s.labelRunExtra, false}, value);
    if (chart) chart->pointValue(value, number.text(), number.style(true));
}

}  // namespace

void registerDataCellHandlers(kes::ItemTypeTable& table) {
    table.setValueHandler(itemCode(ItemType::DataCell), onDataCell);
    table.setValueHandler(itemCode(ItemType::NumberValue), onNumberValue);
}

}  // namespace chunkertomixed
