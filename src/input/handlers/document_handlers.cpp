/*
 * Applies text and formatting items to the shared ChunkerState. Palette, font and colour items
 * edit the current style, number and cell formats wait in the state for the handlers of later
 * numbers and cells, and characters are added to collectedText while a collecting context is set.
 * As items act in the order they come, a format item affects only what follows it. Section headers
 * and text frames also reach an output, and both flush the pending filled rectangle first so that
 * it is drawn ahead of them.
 */
#include <array>
#include <vector>

#include "figeng/display_record.h"
#include "figeng/items.h"
#include "figeng/records/document.h"
#include "foundation/io/item_id.h"
#include "input/dispatch/chunker_dispatcher.h"
#include "input/dispatch/run_data.h"
#include "input/handlers/handler_support.h"
#include "input/handlers/handlers.h"
#include "interfaces/ks_document.h"
#include "vector/ks_vect.h"

namespace chunkertomixed {

namespace {

using figeng::records::SectionHeaderRecord;
using kes::ChunkerReader;

/// The colours of count entries of the colour list from first, checked against the list first.
std::vector<uint32_t> readColourList(ChunkerReader& reader, uint32_t first, uint32_t count) {
    // Has to stay ahead of the allocation: count is a word from the item, and taken as it is it
    // could ask for up to four billion entries.
    kes::requireListRange(reader.store(), CH_LIST_COLOR, first, count, "LIST_COLOR");
    std::vector<uint32_t> colours(count);
    reader.readColors(first, count, colours.data());
    return colours;
}

void onPaletteColours(ChunkerReader& reader, uint32_t a, uint32_t b, uint32_t, ChunkerState* state) {
    // A count of zero leaves the current palette as it is instead of setting an empty one.
    if (b == 0) return;
    const std::vector<uint32_t> colours = readColourList(reader, a, b);
    stateOf(state).currentStyle().editPalette().setColors(colours);
}

// Flags are kept in the colour list too. The low byte of the i-th entry read is the flag of
// palette entry i, and the upper bits are ignored: 0x01000002 gives 2.
void onPaletteFlags(ChunkerReader& reader, uint32_t a, uint32_t b, uint32_t, ChunkerState* state) {
    if (b == 0) return;
    const std::vector<uint32_t> entries = readColourList(reader, a, b);
    kes::Palette& palette = stateOf(state).currentStyle().editPalette();
    for (size_t i = 0; i < entries.size(); ++i)
        palette.setFlag(static_cast<int32_t>(i), static_cast<uint8_t>(entries[i] & 0xFF));
}

// Reads each field at its offset in the stored layout, since an array of bytes need not be aligned
// for the record type.
kes::SectionHeader readSectionHeader(const std::array<std::byte, sizeof(SectionHeaderRecord)>& bytes) {
    const kes::RecordReader r(bytes);
    kes::SectionHeader header{};
    header.bounds = {r.i32(offsetof(SectionHeaderRecord, left)), r.i32(offsetof(SectionHeaderRecord, top)),
                     r.i32(offsetof(SectionHeaderRecord, right)),
                     r.i32(offsetof(SectionHeaderRecord, bottom))};
    header.unitsPerInchX = r.u32(offsetof(SectionHeaderRecord, unitsPerInchX));
    header.unitsPerInchY = r.u32(offsetof(SectionHeaderRecord, unitsPerInchY));
    header.flags = r.u32(offsetof(SectionHeaderRecord, flags));
    header.backgroundColour = r.u32(offsetof(SectionHeaderRecord, backgroundColour));
    // The background is three words in a row, at 0, 4 and 8 bytes from its start; they fill
    // backgroundRecord in the order of its members.
    constexpr size_t background = offsetof(SectionHeaderRecord, background);
    header.backgroundRecord = {r.u32(background), r.u32(background + 4), r.u32(background + 8)};
    return header;
}

void onSectionHeader(ChunkerReader& reader, uint32_t a, uint32_t, uint32_t, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    std::array<std::byte, sizeof(SectionHeaderRecord)> bytes{};
    // A header that cannot be fetched starts no section, so the one before it stays current.
    if (CHGetItem(reader.store(), CH_LIST_SECTIONHEAD, a, bytes.data(), nullptr) != CH_OK) return;
    kes::SectionHeader header = readSectionHeader(bytes);
    RECT& b = header.bounds;
    // Corners may be stored either way round: left 500 and right 100 become 100 and 500. Later
    // tests against the section's bounds, such as the one in onPixel, need left <= right and top
    // <= bottom.
    if (b.left > b.right) std::swap(b.left, b.right);
    if (b.top > b.bottom) std::swap(b.top, b.bottom);
    // A resolution of zero cannot serve as a divisor, so it becomes 72 units per inch. Each axis
    // is treated on its own: 0 and 600 become 72 and 600.
    if (header.unitsPerInchX == 0) header.unitsPerInchX = 72;
    if (header.unitsPerInchY == 0) header.unitsPerInchY = 72;
    // Colours are resolved with the palette in force when the header comes; without a palette they
    // go on as stored.
    if (const kes::Palette* palette = s.getPalette()) {
        header.backgroundColour = palette->resolve(header.backgroundColour);
        header.backgroundRecord.colour = palette->resolve(header.backgroundRecord.colour);
    }
    // The pending rectangle was gathered under the section that now ends, so it has to go out
    // before startSection replaces that section.
    s.flushPendingRectangle();
    s.startSection(header);
    // The document is told last, when the state already describes the new section.
    if (kes::KSDocument* document = s.owner().document()) document->beginSection();
}

void onTextRun(ChunkerReader& reader, uint32_t a, uint32_t b, uint32_t, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    // Set for an empty run too: the flag tells that a text item came, not that it held characters.
    if (s.has(Context::Label)) s.set(Context::LabelHasText, true);
    // Outside the collecting contexts the characters are not even read.
    if (s.hasAny(kTextCollectingContexts)) {
        const kes::RecordReader units = kes::getTextData(reader, a, b);
        const std::u16string text = units.chars16(0, b);
        s.collectedText.append(text.data(), 0, static_cast<int>(text.size()));
    }
    // A cell format lasts only up to the next content. The data-cell handler resets it in the same
    // way, so an override cannot reach a later cell.
    s.setCellFormat(kes::ItemId::none, kes::ItemId::none, kes::ItemId::none);
}

// These are stored values of the item's first word, so the numbers are fixed by the data. A code
// that is not listed changes nothing.
enum class CharAttributeCode : uint32_t {
    Bold = 2,
    Italic = 3,
    Underline = 4,
    DoubleUnderline = 5,
    Effect6 = 6,
    Effect9 = 9,
    Decoration12 = 12,
    Decoration13 = 13,
    Decoration14 = 14,
    CharFlag = 15,
    Effect16 = 16,
    Effect17 = 17,
    Decoration21 = 21,
};

/// The decoration or effect kind that a code switches on, 0 when the code names neither.
int32_t decorationOf(uint32_t code) {
    switch (static_cast<CharAttributeCode>(code)) {
        case CharAttributeCode::Underline:
            return static_cast<int32_t>(kes::FontDecoration::Underline);
        case CharAttributeCode::DoubleUnderline:
            return 5;
        case CharAttributeCode::Decoration12:
            return static_cast<int32_t>(kes::FontDecoration::Strikeout);
        case CharAttributeCode::Decoration13:
            return 3;
        case CharAttributeCode::Decoration14:
            return 4;
        case CharAttributeCode::Decoration21:
            return 8;
        default:
            return 0;
    }
}

// Follows the rule of decorationOf, with 0 for no effect. Codes 9 and 17 both give effect 2. No
// code appears in both functions, so one item changes a decoration or an effect but not both.
int32_t effectOf(uint32_t code) {
    switch (static_cast<CharAttributeCode>(code)) {
        case CharAttributeCode::Effect6:
            return 5;
        case CharAttributeCode::Effect9:
            return 2;
        case CharAttributeCode::Effect16:
            return 4;
        case CharAttributeCode::Effect17:
            return 2;
        default:
            return 0;
    }
}

void onCharAttributeSwitch(ChunkerReader&, uint32_t a, uint32_t b, uint32_t, ChunkerState* state) {
    // Checked before the code is looked at, so a switch value of 2 raises the error even with an
    // unknown code.
    if (b > 1) kes::throwError(kes::ERROR_INVALID_STATE);
    ChunkerState& s = stateOf(state);
    const bool on = b == 1;
    if (a == uint32_t(CharAttributeCode::CharFlag)) {
        s.currentStyle().setCharFlag(on);
        return;
    }
    const int32_t decoration = decorationOf(a);
    const int32_t effect = effectOf(a);
    // An unknown code returns ahead of editFont and so leaves the style's font untouched.
    if (a != uint32_t(CharAttributeCode::Bold) && a != uint32_t(CharAttributeCode::Italic) &&
        decoration == 0 && effect == 0)
        return;
    kes::Font& font = s.currentStyle().editFont();
    if (a == uint32_t(CharAttributeCode::Bold))
        font.setWeight(static_cast<int32_t>(on ? kes::FontWeight::Bold : kes::FontWeight::Normal));
    if (a == uint32_t(CharAttributeCode::Italic))
        font.setSlant(static_cast<int32_t>(on ? kes::FontSlant::Italic : kes::FontSlant::Upright));
    // Switching off passes None whichever code it came with, so the font is not told which
    // decoration ended. Effects work alike.
    if (decoration != 0)
        font.setDecoration(on ? decoration : static_cast<int32_t>(kes::FontDecoration::None));
    if (effect != 0) font.setEffect(on ? effect : kes::kFontEffectNone);
}

void onFontSize(ChunkerReader&, uint32_t a, uint32_t, uint32_t, ChunkerState* state) {
    stateOf(state).currentStyle().editFont().setSize(static_cast<int32_t>(a));
}

// The item names a font by its fontId, which is a field of the entry and not its item id, so the
// list is walked from its first entry. The first match ends the search, even when it has no face
// name; without a match the font stays as it was.
void onFontFace(ChunkerReader& reader, uint32_t a, uint32_t, uint32_t, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const CHSTORE store = reader.store();
    uint32_t count = 0;
    uint32_t id = 0;
    if (CHGetItemCount(store, CH_LIST_KEYED, &count) != CH_OK || count == 0) return;
    if (CHGetItemId(store, CH_LIST_KEYED, 0, &id) != CH_OK) return;
    // The count limits the walk, so it ends even if the chain of ids were to lead back to an
    // earlier entry.
    for (uint32_t i = 0; i < count; ++i) {
        std::array<std::byte, sizeof(figeng::records::FontEntry)> bytes{};
        // A listed entry that cannot be read raises an error, whereas running out of ids below
        // just ends the search.
        if (const uint32_t result = CHGetItem(store, CH_LIST_KEYED, id, bytes.data(), nullptr);
            result != CH_OK)
            kes::throwError(kes::storeFailure(result));
        const auto entry = kes::readRecord<figeng::records::FontEntry>(kes::RecordReader(bytes));
        if (entry.fontId == a) {
            if (entry.faceName != nullptr) s.currentStyle().editFont().setFaceName(entry.faceName);
            return;
        }
        if (CHNextItemId(store, CH_LIST_KEYED, id, &id) != CH_OK) return;
    }
}

void onSpecialCharacter(ChunkerReader&, uint32_t a, uint32_t, uint32_t, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    if (!s.hasAny(kTextCollectingContexts | Context::Legend)) return;
    // Indexed by the item's code: 1 adds a tab, 5 a line feed, 6 a space and 7 a hyphen. A zero
    // entry marks a code that adds nothing, as does any code from 8 on.
    static constexpr std::array<char16_t, 8> characters{0, u'\t', 0, 0, 0, u'\n', u' ', u'-'};
    if (a < characters.size() && characters[a] != 0) s.collectedText.append(characters[a]);
}

void onCharAttributeWord(ChunkerReader&, uint32_t a, uint32_t, uint32_t, ChunkerState* state) {
    stateOf(state).currentStyle().setCharAttribute(a);
}

void onDrawingFlags(ChunkerReader&, uint32_t a, uint32_t, uint32_t, ChunkerState* state) {
    stateOf(state).setDrawingFlags(a);
}

void onNamedStyle(ChunkerReader&, uint32_t, uint32_t b, uint32_t, ChunkerState* state) {
    stateOf(state).applyNamedStyle(b);
}

// Brings together the two records of a text frame. Word c locates the frame's own record, and word
// b is the value of the tag range in which the item with the frame's attributes is searched for. A
// frame without text or without attributes is not sent.
void onTextFrame(ChunkerReader& reader, uint32_t, uint32_t b, uint32_t c, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    s.flushPendingRectangle();
    const kes::RecordReader inRun = kes::getBinaryData(reader, c, figeng::records::kTextFrameRecordSize);
    std::array<std::byte, figeng::records::kTextFrameRecordSize> frame{};
    std::copy(inRun.bytes().begin(), inRun.bytes().end(), frame.begin());
    if (kes::RecordReader(frame).u32(0) != figeng::records::kTextFrameHasText) return;
    uint32_t id = reader.getTagChangeId(RangeTag::TextFrame, b);
    CHChangeItem item{};
    // The first end tag stops the search, so the attributes of a later frame are not taken for
    // this one's. A failing read raises an error instead of passing for a frame without
    // attributes.
    while (id != kes::ItemId::none) {
        uint32_t next = kes::ItemId::none;
        if (const uint32_t result = CHGetChangeItem(reader.store(), id, &item, &next); result != CH_OK)
            kes::throwError(kes::storeFailure(result));
        // Breaks before id moves on, because the output below is given the id of the attributes
        // item itself.
        if (item.type == itemCode(ItemType::FrameAttributes)) break;
        if (item.type == itemCode(ItemType::EndTag)) return;
        id = next;
    }
    if (id == kes::ItemId::none) return;
    std::array<std::byte, figeng::records::kFrameAttributesRecordSize> attributes{};
    if (const uint32_t result =
            CHGetItem(reader.store(), CH_LIST_FRAMEATTR, item.a, attributes.data(), nullptr);
        result != CH_OK)
        kes::throwError(kes::storeFailure(result));
    if (kes::KSVect* vect = s.owner().vect())
        vect->textFrame(frame.data(), attributes.data(), id, s.currentTransform());
}

void onTextColour(ChunkerReader&, uint32_t a, uint32_t b, uint32_t, ChunkerState* state) {
    // Bit 0 tells to leave the text colour alone. Other bits are not looked at: 2 sets the colour,
    // 3 does not.
    if ((a & 1) != 0) return;
    ChunkerState& s = stateOf(state);
    s.currentStyle().editTextBrush().setSolid(kes::resolveColor(b, s.getPalette()), 0);
}

void onNumberFormatParams(ChunkerReader&, uint32_t a, uint32_t b, uint32_t, ChunkerState* state) {
    stateOf(state).setNumberFormatParams(a, b);
}

// Keeps the place of the format's first change item, so that number items in the label can be
// formatted without another tag lookup. The id is stored as a signed int and cast back by
// onNumberValue, which keeps its bits; ItemId::none there means that the bare value is sent
// without text.
void onLabelNumberFormat(ChunkerReader& reader, uint32_t a, uint32_t b, uint32_t, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    if (!s.has(Context::Label)) return;
    s.labelRunFormat = static_cast<int32_t>(reader.getTagChangeId(RangeTag::NumberFormat, b));
    s.labelRunExtra = a;
}

// The words are an override style, an override format and the flags that say which of them apply.
// They hold until the next data cell or text run resets them.
void onCellFormat(ChunkerReader&, uint32_t a, uint32_t b, uint32_t c, ChunkerState* state) {
    stateOf(state).setCellFormat(a, b, c);
}

}  // namespace

// Value handlers get the item's own words. These are either the data itself, as for a font size,
// or a place in one of the store's lists, as for a text run.
void registerDocumentHandlers(kes::ItemTypeTable& table) {
    table.setValueHandler(itemCode(ItemType::PaletteColours), onPaletteColours);
    table.setValueHandler(itemCode(ItemType::SectionHeader), onSectionHeader);
    table.setValueHandler(itemCode(ItemType::TextRun), onTextRun);
    table.setValueHandler(itemCode(ItemType::CharAttributeSwitch), onCharAttributeSwitch);
    table.setValueHandler(itemCode(ItemType::FontSize), onFontSize);
    table.setValueHandler(itemCode(ItemType::FontFace), onFontFace);
    table.setValueHandler(itemCode(ItemType::SpecialCharacter), onSpecialCharacter);
    table.setValueHandler(itemCode(ItemType::CharAttributeWord), onCharAttributeWord);
    table.setValueHandler(itemCode(ItemType::DrawingFlags), onDrawingFlags);
    table.setValueHandler(itemCode(ItemType::NamedStyle), onNamedStyle);
    table.setValueHandler(itemCode(ItemType::TextFrame), onTextFrame);
    table.setValueHandler(itemCode(ItemType::TextColour), onTextColour);
    table.setValueHandler(itemCode(ItemType::NumberFormatParams), onNumberFormatParams);
    table.setValueHandler(itemCode(ItemType::LabelNumberFormat), onLabelNumberFormat);
    table.setValueHandler(itemCode(ItemType::CellFormat), onCellFormat);
    table.setValueHandler(itemCode(ItemType::PaletteFlags), onPaletteFlags);
}

}  // namespace chunkertomixed
