#pragma once
// Fills a chunk store the way the viewer's import filters do, through a typed, readable API.
//
// Each call adds one change item together with the data it addresses, so that an item's data always
// lies in the item's own run. Runs are cut where the caller asks or every N items, but never in
// front of an item that may not open a run (the end of a tagged range, the end of a text and the
// end of a chart scope): such a cut moves to just after it.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "figeng/records/chart.h"
#include "figeng/records/diagram.h"
#include "figeng/records/document.h"
#include "figeng/records/geometry.h"
#include "vmkch/vmkch.h"
#include "vmkdu/vmkdu.h"

namespace figeng::host {

/// A range of entries of one list: the first id and the number of entries.
struct IdSpan {
    uint32_t first = CH_NO_ID;
    uint32_t count = 0;
};

/// Item types whose position in a run the store's readers depend on.
enum class ReservedItem : uint32_t {
    EndMarker = 0,
    BeginTag = 67,
    EndTag = 68,
    EndText = 1025,
    EndChartScope = 1041
};

/// A cell of a spreadsheet section, by the section's index in the store.
struct CellRef {
    uint32_t section = 0;
    uint32_t row = 0;
    uint32_t column = 0;
};

/// A chart as the builder writes it: always a plot area (1042), a legend frame (1058) with the
/// legend, an axis class (1088) for each axis, and a series name in a data bracket of its own.
struct ChartSpec {
    struct Axis {
        uint32_t type = 0;
        uint32_t axisClass = 0;
        /// Sent as references to entries of the number list.
        std::optional<double> minimum;
        std::optional<double> maximum;
        std::optional<double> majorInterval;
        std::optional<double> minorInterval;
        /// Display units of this divisor (not automatic, no label style).
        std::optional<double> displayUnits;
    };
    /// A pie-of-pie split: its type, its value and the points it moves.
    struct PieSplit {
        uint32_t type = 0;
        double value = 0;
        std::vector<uint32_t> points;
    };
    struct Series {
        uint32_t number = 0;
        uint32_t seriesType = 0;
        std::u16string name;
        /// A name taken from a cell, in place of name.
        std::optional<CellRef> nameCell;
        /// One text at point each, in the series data.
        std::vector<std::u16string> points;
        /// After the points: one number value each, in a text at point of its own.
        std::vector<double> values;
        /// After the values: one data cell each, in a text at point of its own.
        std::vector<CellRef> cells;
    };
    uint32_t graphType = 1;
    figeng::records::FrameRecord frame{};
    figeng::records::FrameRecord plotArea{};
    uint32_t plotFlags = 0;
    bool legend = false;
    figeng::records::FrameRecord legendFrame{};
    uint32_t legendFlags = 0;
    std::vector<Axis> axes;
    /// Category names, one text at point each.
    std::vector<std::u16string> categories;
    std::vector<Series> series;
    /// After the series.
    std::optional<PieSplit> pieSplit;
};

class DocumentBuilder {
  public:
    DocumentBuilder();
    ~DocumentBuilder();
    DocumentBuilder(const DocumentBuilder&) = delete;
    DocumentBuilder& operator=(const DocumentBuilder&) = delete;

    CHSTORE store() const { return store_; }

    void beginSection();
    /// Ends the section; its last heldBackRuns runs arrive only through read-ahead.
    void endSection(uint32_t heldBackRuns = 0);
    /// The next item opens a new run (or the first one after it that may).
    void cutRun();
    /// From now on a run is cut after every n items; 0 turns it off.
    void setRunLength(uint32_t n) { runLength_ = n; }

    /// Collects the data of the item being added; each call returns where the data went.
    class ItemData {
      public:
        IdSpan text(std::u16string_view units);
        IdSpan propertyText(std::u16string_view units);
        IdSpan binary(std::span<const std::byte> bytes);
        IdSpan vector(std::span<const std::byte> bytes);
        IdSpan colors(std::span<const uint32_t> colors);
        IdSpan entries(uint32_t list, std::span<const std::byte> bytes);

      private:
        friend class DocumentBuilder;
        explicit ItemData(DocumentBuilder& builder) : builder_(builder) {}
        DocumentBuilder& builder_;
    };

    /// Adds one change item whose fields come from writing its data.
    template <class Writer>
    uint32_t add(uint32_t type, Writer&& write) {
        prepareRun(type);
        ItemData data(*this);
        const CHChangeItem item = write(data);
        return appendChangeItem({type, item.a, item.b, item.c});
    }

    /// A plain item with no data of its own.
    uint32_t item(uint32_t type, uint32_t a = 0, uint32_t b = 0, uint32_t c = 0);
    /// An item whose record goes to the "vector" list: a = first id, b = size in bytes.
    uint32_t record(uint32_t type, std::span<const std::byte> bytes, uint32_t c = 0);
    template <size_t N>
    uint32_t record(uint32_t type, std::span<const std::byte, N> bytes, uint32_t c = 0) {
        return record(type, std::span<const std::byte>(bytes), c);
    }
    template <class Record>
    uint32_t record(uint32_t type, const Record& value, uint32_t c = 0) {
        static_assert(std::is_trivially_copyable_v<Record>, "a record is copied byte for byte");
        return record(type, std::as_bytes(std::span(&value, 1)), c);
    }

    /// Opens a tagged range and registers it, so that the range can be looked up later.
    uint32_t beginTag(uint32_t tag, uint32_t value, uint32_t c = 0);
    uint32_t endTag(uint32_t tag, uint32_t value, uint32_t c = 0);
    /// The end-of-document marker.
    uint32_t endOfDocument();

    // Typed items. Each returns the id of the change item it adds.

    /// A section header item and its entry of the section-header list.
    uint32_t sectionHeader(const figeng::records::SectionHeaderRecord& header);
    /// A run of text.
    uint32_t text(std::u16string_view units);
    /// A property string; diagram records that carry a text name it by this item's id.
    uint32_t propertyString(std::u16string_view units, uint32_t flags = 0);
    /// A tagged range whose record goes to the "binary" list, as the tags with a record expect.
    template <class Record>
    uint32_t beginTagWithRecord(uint32_t tag, uint32_t value, const Record& record) {
        return beginTagWithBytes(tag, value, std::as_bytes(std::span(&record, 1)));
    }
    uint32_t beginTagWithBytes(uint32_t tag, uint32_t value, std::span<const std::byte> bytes);
    /// Colours of the current palette (item 2).
    uint32_t paletteColours(std::span<const uint32_t> colours);
    /// A diagram record whose value is a text: a property string, then the record naming it.
    uint32_t diagramText(uint32_t type, std::u16string_view text);
    /// A record of one 32-bit value.
    uint32_t value(uint32_t type, uint32_t value);
    /// A record item whose record is a count and then the transforms.
    uint32_t transforms(uint32_t type, std::span<const figeng::records::Transform> transforms);
    /// A begin path (778) or begin group (782) over the box with its transforms.
    uint32_t beginPathOrGroup(uint32_t type, const figeng::records::Box& box,
                              std::span<const figeng::records::Transform> transforms);
    /// A text at point (1024, the text, 1025).
    void textAtPoint(std::u16string_view units);
    /// An entry of the keyed list naming a font; the builder keeps the name for the store's life.
    void fontEntry(uint32_t fontId, std::u16string_view faceName);
    /// A text frame: its tagged range with the frame-attributes item, then the frame item itself.
    uint32_t textFrame(uint32_t value, std::span<const std::byte> frameRecord,
                       std::span<const std::byte> attributes, std::u16string_view text);
    /// Opens the definition of a named style; the attribute items up to its end define it.
    /// parentKey 0xFFFFFFFF: it inherits nothing.
    uint32_t beginNamedStyle(uint32_t key, uint32_t parentKey);
    uint32_t endNamedStyle(uint32_t key);
    /// Opens a diagram in the frame left, top, right, bottom.
    uint32_t beginDiagram(uint32_t id, const figeng::records::DiagramRecord& frame);
    uint32_t endDiagram(uint32_t id);
    /// A whole chart, from its begin item to its end item.
    void chart(const ChartSpec& chart);

    // Numbers and spreadsheet cells.

    /// A data value holding a double.
    static figeng::records::InlineDataValue doubleValue(double value);

    /// An entry of the number list; returns its id.
    uint32_t numberEntry(const figeng::records::InlineDataValue& value);
    /// A number value item (224) over a new number-list entry, converted by the value's own kind
    /// with scale implied decimal places.
    uint32_t numberValue(const figeng::records::InlineDataValue& value, uint32_t scale = 0);
    /// A cell of a spreadsheet section, to be followed by its value (a text run or a number value).
    uint32_t cell(uint32_t row, uint32_t column, const DUCellRecord& record);
    /// A cell that holds nothing.
    uint32_t emptyCell(uint32_t row, uint32_t column);
    /// A number cell with its format range (the format code as its text) and its value; the cell's
    /// format is found right after it, so that no look-up runs on into later cells.
    uint32_t numberCell(uint32_t row, uint32_t column, double value,
                        std::u16string_view formatCode = u"General");
    /// A data cell item (112): the chart takes its text or value from the cell of that section.
    uint32_t dataCell(uint32_t section, uint32_t row, uint32_t column);

    /// The id the next change item will get.
    uint32_t nextItemId() const;

  private:
    void prepareRun(uint32_t type);
    /// The minimum, maximum, intervals and display units that the axis gives.
    void axisValues(const ChartSpec::Axis& axis);
    /// A text at point around a data cell.
    void cellAtPoint(const CellRef& cell);
    uint32_t appendChangeItem(const CHChangeItem& item);
    IdSpan append(uint32_t list, const void* entries, uint32_t count);
    static void check(uint32_t result, const char* what);

    CHSTORE store_;
    std::deque<std::u16string> faceNames_;
    bool cutPending_ = false;
    uint32_t runLength_ = 0;
    uint32_t itemsInRun_ = 0;
    uint32_t cellFormats_ = 0;
};

}  // namespace figeng::host
