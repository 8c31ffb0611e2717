/*
 * Turns typed calls into change items and list entries of a chunk store. Most calls go through
 * add, which first lets prepareRun cut a run, then has a writer append the item's data through
 * ItemData, and appends the change item last, so that data and item share a run. Larger pieces
 * such as charts, text frames and number cells are sequences of these calls, and their order is
 * the order in the store. The builder owns the store, and failed store calls surface as exceptions
 * that leave earlier items in place.
 */
#include "document/document_builder.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "figeng/items.h"
#include "figeng/records/drawing.h"
#include "vmkfmt/vmkfmt.h"

namespace figeng::host {

namespace {

/// The display-units flag for units given by the document; clear, the engine picks them.
constexpr uint32_t kFixedDisplayUnits = 0x1;

// These three types close something opened before them, so a run must not start with one.
// prepareRun keeps the cut pending until another type arrives.
bool mayOpenRun(uint32_t type) {
    return type != uint32_t(ReservedItem::EndTag) && type != uint32_t(ReservedItem::EndText) &&
           type != uint32_t(ReservedItem::EndChartScope);
}

}  // namespace

DocumentBuilder::DocumentBuilder() : store_(CHCreateStore()) {
    if (!store_) throw std::runtime_error("chunk store could not be created");
}

// The members are destroyed after this body, so the font names in faceNames_ outlive the store
// whose entries point at them.
DocumentBuilder::~DocumentBuilder() { CHDestroyStore(store_); }

// Any result but CH_OK becomes an exception that names the call, for example "CHBeginRun failed
// with 3".
void DocumentBuilder::check(uint32_t result, const char* what) {
    if (result != CH_OK)
        throw std::runtime_error(std::string(what) + " failed with " + std::to_string(result));
}

// A pending cut is dropped because the section starts with no items to cut after. The run length
// set by the caller stays in force.
void DocumentBuilder::beginSection() {
    check(CHBeginSection(store_), "CHBeginSection");
    cutPending_ = false;
    itemsInRun_ = 0;
}

void DocumentBuilder::endSection(uint32_t heldBackRuns) {
    check(CHEndSection(store_, heldBackRuns), "CHEndSection");
}

// Sets a flag and leaves the store alone, so several calls before the next item still make one
// cut.
void DocumentBuilder::cutRun() { cutPending_ = true; }

// Has to run before the item's data is appended, or the data would stay behind in the previous
// run. With a run length of 2, the third item finds itemsInRun_ at 2 and opens a run. If that
// third item is an EndTag, it joins the old run as its third item and the cut waits for the
// fourth. The test for itemsInRun_ > 0 keeps a cut from leaving an empty run.
void DocumentBuilder::prepareRun(uint32_t type) {
    if (runLength_ != 0 && itemsInRun_ >= runLength_) cutPending_ = true;
    if (cutPending_ && itemsInRun_ > 0 && mayOpenRun(type)) {
        check(CHBeginRun(store_), "CHBeginRun");
        cutPending_ = false;
        itemsInRun_ = 0;
    }
}

// Run length is counted here, in change items; entries of the data lists do not add to it.
uint32_t DocumentBuilder::appendChangeItem(const CHChangeItem& item) {
    uint32_t id = 0;
    check(CHAppendItems(store_, CH_LIST_CHANGE, &item, 1, &id), "CHAppendItems");
    ++itemsInRun_;
    return id;
}

// With nothing to append the store is not called and first stays CH_NO_ID. Callers that want 0 for
// an empty span replace it themselves.
IdSpan DocumentBuilder::append(uint32_t list, const void* entries, uint32_t count) {
    IdSpan span{CH_NO_ID, count};
    if (count == 0) return span;
    check(CHAppendItems(store_, list, entries, count, &span.first), "CHAppendItems");
    return span;
}

// The count is in UTF-16 units, not bytes or characters: a surrogate pair counts as 2.
IdSpan DocumentBuilder::ItemData::text(std::u16string_view units) {
    return builder_.append(CH_LIST_TEXT, units.data(), uint32_t(units.size()));
}

IdSpan DocumentBuilder::ItemData::propertyText(std::u16string_view units) {
    return builder_.append(CH_LIST_PROPERTYTEXT, units.data(), uint32_t(units.size()));
}

IdSpan DocumentBuilder::ItemData::binary(std::span<const std::byte> bytes) {
    return builder_.append(CH_LIST_BINARY, bytes.data(), uint32_t(bytes.size()));
}

IdSpan DocumentBuilder::ItemData::vector(std::span<const std::byte> bytes) {
    return builder_.append(CH_LIST_VECTOR, bytes.data(), uint32_t(bytes.size()));
}

IdSpan DocumentBuilder::ItemData::colors(std::span<const uint32_t> colors) {
    return builder_.append(CH_LIST_COLOR, colors.data(), uint32_t(colors.size()));
}

// Takes raw bytes but returns a count of records: if the list's entry size is 12, 24 bytes give a
// count of 2 and 30 bytes throw. A size of 0 is tested first, which also keeps the remainder from
// dividing by zero.
IdSpan DocumentBuilder::ItemData::entries(uint32_t list, std::span<const std::byte> bytes) {
    const uint32_t size = CHGetEntrySize(list);
    if (size == 0 || bytes.size() % size != 0)
        throw std::invalid_argument("entries do not fill whole records");
    return builder_.append(list, bytes.data(), uint32_t(bytes.size() / size));
}

uint32_t DocumentBuilder::item(uint32_t type, uint32_t a, uint32_t b, uint32_t c) {
    return add(type, [&](ItemData&) { return CHChangeItem{type, a, b, c}; });
}

// Field b is the record's size in bytes. An empty record still adds an item, with a and b both 0
// rather than CH_NO_ID in a.
uint32_t DocumentBuilder::record(uint32_t type, std::span<const std::byte> bytes, uint32_t c) {
    return add(type, [&](ItemData& data) {
        const IdSpan span = data.vector(bytes);
        return CHChangeItem{type, span.count == 0 ? 0 : span.first, span.count, c};
    });
}

// The item comes first because the track entry holds its id. The three values form one entry of
// the tag-track list; endTag adds no such entry.
uint32_t DocumentBuilder::beginTag(uint32_t tag, uint32_t value, uint32_t c) {
    const uint32_t id = item(uint32_t(ReservedItem::BeginTag), tag, value, c);
    const uint32_t track[3] = {id, tag, value};
    append(CH_LIST_TAGTRACK, track, 1);
    return id;
}

uint32_t DocumentBuilder::endTag(uint32_t tag, uint32_t value, uint32_t c) {
    return item(uint32_t(ReservedItem::EndTag), tag, value, c);
}

uint32_t DocumentBuilder::endOfDocument() { return item(uint32_t(ReservedItem::EndMarker), 2); }

// The writer leaves the type at 0 because add takes a, b and c from it and fills in the type
// itself. The same holds for the other writers below that return 0 first.
uint32_t DocumentBuilder::sectionHeader(const figeng::records::SectionHeaderRecord& header) {
    return add(uint32_t(ItemType::SectionHeader), [&](ItemData& data) {
        const IdSpan span = data.entries(CH_LIST_SECTIONHEAD, std::as_bytes(std::span(&header, 1)));
        return CHChangeItem{0, span.first, 0, 0};
    });
}

uint32_t DocumentBuilder::text(std::u16string_view units) {
    return add(uint32_t(ItemType::TextRun), [&](ItemData& data) {
        const IdSpan span = data.text(units);
        return CHChangeItem{0, span.count == 0 ? 0 : span.first, span.count, 0};
    });
}

// The field order differs from a text run: b holds the flags and c the number of units. For an
// empty string a is CH_NO_ID, where text gives 0.
uint32_t DocumentBuilder::propertyString(std::u16string_view units, uint32_t flags) {
    return add(uint32_t(ItemType::PropertyString), [&](ItemData& data) {
        const IdSpan span = data.propertyText(units);
        return CHChangeItem{0, span.first, flags, span.count};
    });
}

// The bytes are appended inside add, after any run cut, so they lie in the tag item's run;
// appending them before a call to beginTag could leave them in the run before. The item carries
// the first id in c but not the size.
uint32_t DocumentBuilder::beginTagWithBytes(uint32_t tag, uint32_t value, std::span<const std::byte> bytes) {
    const uint32_t id = add(uint32_t(ReservedItem::BeginTag), [&](ItemData& data) {
        const IdSpan span = data.binary(bytes);
        return CHChangeItem{0, tag, value, span.count == 0 ? 0 : span.first};
    });
    const uint32_t track[3] = {id, tag, value};
    append(CH_LIST_TAGTRACK, track, 1);
    return id;
}

// No colours gives CH_NO_ID in a and a count of 0.
uint32_t DocumentBuilder::paletteColours(std::span<const uint32_t> colours) {
    return add(uint32_t(ItemType::PaletteColours), [&](ItemData& data) {
        const IdSpan span = data.colors(colours);
        return CHChangeItem{0, span.first, span.count, 0};
    });
}

// The string goes first because the record's value is its item id. The returned id is the
// record's, not the string's.
uint32_t DocumentBuilder::diagramText(uint32_t type, std::u16string_view text) {
    const uint32_t textItem = propertyString(text);
    return value(type, textItem);
}

// Picks the record overload that copies a trivially copyable value, so the number goes to the
// vector list as 4 bytes and b is 4.
uint32_t DocumentBuilder::value(uint32_t type, uint32_t value) { return record(type, value); }

// The count fills the first 4 bytes and the transforms follow without a gap. An empty span still
// writes a record, 4 bytes holding 0.
uint32_t DocumentBuilder::transforms(uint32_t type, std::span<const figeng::records::Transform> transforms) {
    std::vector<std::byte> bytes(sizeof(uint32_t));
    const auto count = uint32_t(transforms.size());
    std::memcpy(bytes.data(), &count, sizeof count);
    const auto body = std::as_bytes(transforms);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return record(type, std::span<const std::byte>(bytes));
}

// The count in the header must match the transforms that follow it, so both come from the same
// span.
uint32_t DocumentBuilder::beginPathOrGroup(uint32_t type, const figeng::records::Box& box,
                                           std::span<const figeng::records::Transform> transforms) {
    figeng::records::PathHeader header{0, box, uint32_t(transforms.size())};
    std::vector<std::byte> bytes(sizeof header);
    std::memcpy(bytes.data(), &header, sizeof header);
    const auto body = std::as_bytes(transforms);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return record(type, std::span<const std::byte>(bytes));
}

// The closing item may not open a run, so it stays in the run of the text; a cut can still fall
// between the opening item and the text.
void DocumentBuilder::textAtPoint(std::u16string_view units) {
    item(uint32_t(ItemType::TextAtPoint));
    text(units);
    item(uint32_t(ItemType::EndTextAtPoint));
}

// The entry holds a bare pointer to the name. A deque leaves its elements where they are when it
// grows at the end, whereas a vector would move them and break pointers to short strings stored
// inside the string object. No change item is added, so a pending cut stays pending.
void DocumentBuilder::fontEntry(uint32_t fontId, std::u16string_view faceName) {
    const std::u16string& name = faceNames_.emplace_back(faceName);
    figeng::records::FontEntry entry{};
    entry.fontId = fontId;
    entry.faceName = name.c_str();
    append(CH_LIST_KEYED, &entry, 1);
}

// Both sizes are checked before the first append, so a wrong size throws with nothing half
// written. The frame item follows the end of its range and shares value with it; its c is the
// first id of the frame record in the binary list. The returned id is that of the frame item, not
// of the range.
uint32_t DocumentBuilder::textFrame(uint32_t value, std::span<const std::byte> frameRecord,
                                    std::span<const std::byte> attributes, std::u16string_view units) {
    if (frameRecord.size() != figeng::records::kTextFrameRecordSize ||
        attributes.size() != figeng::records::kFrameAttributesRecordSize)
        throw std::invalid_argument("text frame records have fixed sizes");
    beginTag(RangeTag::TextFrame, value);
    add(uint32_t(ItemType::FrameAttributes), [&](ItemData& data) {
        return CHChangeItem{0, data.entries(CH_LIST_FRAMEATTR, attributes).first, 0, 0};
    });
    text(units);
    endTag(RangeTag::TextFrame, value);
    return add(uint32_t(ItemType::TextFrame), [&](ItemData& data) {
        return CHChangeItem{0, 0, value, data.binary(frameRecord).first};
    });
}

// The style's key is the tag's value, while the parent's key travels in the record; the record's
// other fields stay zero.
uint32_t DocumentBuilder::beginNamedStyle(uint32_t key, uint32_t parentKey) {
    figeng::records::NamedStyleRecord record{};
    record.parentKey = parentKey;
    return beginTagWithRecord(RangeTag::NamedStyleDefinition, key, record);
}

uint32_t DocumentBuilder::endNamedStyle(uint32_t key) { return endTag(RangeTag::NamedStyleDefinition, key); }

uint32_t DocumentBuilder::beginDiagram(uint32_t id, const figeng::records::DiagramRecord& frame) {
    return beginTagWithRecord(RangeTag::Diagram, id, frame);
}

uint32_t DocumentBuilder::endDiagram(uint32_t id) { return endTag(RangeTag::Diagram, id); }

// Writes begin and end items as nested brackets: frame and plot area, then legend, axes,
// categories, series and pie split. Optional parts that are absent leave out their brackets as
// well.
void DocumentBuilder::chart(const ChartSpec& chart) {
    const auto marker = [this](ItemType type) { item(uint32_t(type)); };
    marker(ItemType::BeginChart);
    value(uint32_t(ItemType::GraphType), chart.graphType);
    record(uint32_t(ItemType::ChartFrame), chart.frame);
    record(uint32_t(ItemType::PlotAreaFrame), chart.plotArea);
    value(uint32_t(ItemType::PlotAreaFlags), chart.plotFlags);
    if (chart.legend) {
        marker(ItemType::BeginLegend);
        record(uint32_t(ItemType::LegendFrame), chart.legendFrame);
        value(uint32_t(ItemType::LegendFlags), chart.legendFlags);
        marker(ItemType::EndLegend);
    }
    for (const ChartSpec::Axis& axis : chart.axes) {
        value(uint32_t(ItemType::BeginAxis), axis.type);
        value(uint32_t(ItemType::AxisClass), axis.axisClass);
        axisValues(axis);
        marker(ItemType::EndAxis);
    }
    if (!chart.categories.empty()) {
        marker(ItemType::BeginCategory);
        marker(ItemType::BeginCategoryNames);
        for (const std::u16string& name : chart.categories) textAtPoint(name);
        marker(ItemType::EndCategoryNames);
        marker(ItemType::EndCategory);
    }
    for (const ChartSpec::Series& series : chart.series) {
        value(uint32_t(ItemType::BeginSeries), series.number);
        value(uint32_t(ItemType::SeriesType), series.seriesType);
        // A name cell wins over a name text when both are given. With neither, the whole name
        // bracket is left out.
        if (!series.name.empty() || series.nameCell) {
            marker(ItemType::BeginSeriesData);
            marker(ItemType::BeginSeriesName);
            if (series.nameCell)
                cellAtPoint(*series.nameCell);
            else
                textAtPoint(series.name);
            marker(ItemType::EndSeriesName);
            marker(ItemType::EndSeriesData);
        }
        // Points, values and cells share one data bracket in that order: two points and one value
        // give three texts at point, the number last.
        if (!series.points.empty() || !series.values.empty() || !series.cells.empty()) {
            marker(ItemType::BeginSeriesData);
            for (const std::u16string& point : series.points) textAtPoint(point);
            for (const double number : series.values) {
                item(uint32_t(ItemType::TextAtPoint));
                numberValue(doubleValue(number));
                item(uint32_t(ItemType::EndTextAtPoint));
            }
            for (const CellRef& cell : series.cells) cellAtPoint(cell);
            marker(ItemType::EndSeriesData);
        }
        marker(ItemType::EndSeries);
    }
    if (chart.pieSplit) {
        record(
            uint32_t(ItemType::BeginPieSplit),
            figeng::records::PieSplitRecord{chart.pieSplit->type, doubleValue(chart.pieSplit->value), 0, 0});
        // Each moved point is an item of its own between the begin and end of the split, so the
        // list needs no count in the record.
        for (const uint32_t point : chart.pieSplit->points) value(uint32_t(ItemType::PieSplitPoint), point);
        marker(ItemType::EndPieSplit);
    }
    marker(ItemType::EndChart);
}

// The double is copied bytewise into the value's storage and the rest of the record stays zero;
// valueType tells how to read those bytes.
figeng::records::InlineDataValue DocumentBuilder::doubleValue(double value) {
    figeng::records::InlineDataValue data{};
    std::memcpy(data.value, &value, sizeof value);
    data.valueType = FMT_VALUE_DOUBLE;
    return data;
}

void DocumentBuilder::axisValues(const ChartSpec::Axis& axis) {
    const std::pair<const std::optional<double>&, ItemType> values[] = {
        {axis.minimum, ItemType::AxisMinimum},
        {axis.maximum, ItemType::AxisMaximum},
        {axis.majorInterval, ItemType::AxisMajorInterval},
        {axis.minorInterval, ItemType::AxisMinorInterval}};
    for (const auto& [number, type] : values) {
        // An unset limit adds no item, which keeps it distinct from a limit of 0.
        if (!number) continue;
        const figeng::records::InlineDataValue data = doubleValue(*number);
        const uint32_t type32 = uint32_t(type);
        // Two steps lead from item to number: the item addresses a reference in the vector list,
        // and the reference names the entry in the number list. The number is appended first
        // because the reference needs its id, and both are written inside add so that they share
        // the item's run.
        add(type32, [&](ItemData& itemData) {
            const uint32_t entry = itemData.entries(CH_LIST_NUMBER, std::as_bytes(std::span(&data, 1))).first;
            const figeng::records::DataValueReference reference{entry, data.valueType};
            const IdSpan span = itemData.vector(std::as_bytes(std::span(&reference, 1)));
            return CHChangeItem{type32, span.first, span.count, 0};
        });
    }
    // The flag marks the divisor as given by the document, and CH_NO_ID stands for no label style.
    if (axis.displayUnits) {
        figeng::records::DisplayUnitsRecord units{};
        units.divisor = doubleValue(*axis.displayUnits);
        units.unitsFlags = kFixedDisplayUnits;
        units.labelStyle = CH_NO_ID;
        record(uint32_t(ItemType::AxisDisplayUnits), units);
    }
}

void DocumentBuilder::cellAtPoint(const CellRef& cell) {
    item(uint32_t(ItemType::TextAtPoint));
    dataCell(cell.section, cell.row, cell.column);
    item(uint32_t(ItemType::EndTextAtPoint));
}

// Appends the entry without a change item, so it goes to the current run even when a cut is
// pending; the next item may then open another run.
uint32_t DocumentBuilder::numberEntry(const figeng::records::InlineDataValue& value) {
    return append(CH_LIST_NUMBER, &value, 1).first;
}

// The item holds the entry's id in a, the scale in b and the value's kind in c.
uint32_t DocumentBuilder::numberValue(const figeng::records::InlineDataValue& value, uint32_t scale) {
    return add(uint32_t(ItemType::NumberValue), [&](ItemData& data) {
        const IdSpan span = data.entries(CH_LIST_NUMBER, std::as_bytes(std::span(&value, 1)));
        return CHChangeItem{0, span.first, scale, value.valueType};
    });
}

uint32_t DocumentBuilder::cell(uint32_t row, uint32_t column, const DUCellRecord& record) {
    return add(DU_CELL_ITEM, [&](ItemData& data) {
        return CHChangeItem{0, row, column, data.binary(std::as_bytes(std::span(&record, 1))).first};
    });
}

// Same item type as a cell with content; CH_NO_ID in c, in place of a record's id, tells them
// apart.
uint32_t DocumentBuilder::emptyCell(uint32_t row, uint32_t column) {
    return item(DU_CELL_ITEM, row, column, CH_NO_ID);
}

// The order is cell, format range, value. Each call takes a new number from cellFormats_, so two
// cells with the same code still get separate ranges. The returned id is the cell item's, although
// five items are added.
uint32_t DocumentBuilder::numberCell(uint32_t row, uint32_t column, double value,
                                     std::u16string_view formatCode) {
    const uint32_t id = cell(row, column, DUCellRecord{DU_CELL_NUMBER, 0, 0, 0});
    const uint32_t format = cellFormats_++;
    beginTag(FMT_FORMAT_TAG, format);
    text(formatCode);
    endTag(FMT_FORMAT_TAG, format);
    numberValue(doubleValue(value));
    return id;
}

// The cell's position is stored column first.
uint32_t DocumentBuilder::dataCell(uint32_t section, uint32_t row, uint32_t column) {
    // For section 0, row 3, column 1 the item holds a = 0, b = 1, c = 3; cell, by contrast, stores
    // the row before the column.
    return item(uint32_t(ItemType::DataCell), section, column, row);
}

// For a call that adds several items this is the id of the first one, which can differ from what
// the call returns: textFrame returns its last.
uint32_t DocumentBuilder::nextItemId() const {
    uint32_t id = 0;
    check(CHPeekNextId(store_, CH_LIST_CHANGE, &id), "CHPeekNextId");
    return id;
}

}  // namespace figeng::host
