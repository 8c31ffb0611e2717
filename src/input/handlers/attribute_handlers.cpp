#include <array>
#include <string>
#include <vector>

#include "figeng/items.h"
#include "figeng/records/attributes.h"
#include "foundation/math/numeric.h"
#include "input/dispatch/chunker_dispatcher.h"
#include "input/dispatch/run_data.h"
#include "input/handlers/handler_support.h"
#include "input/handlers/handlers.h"
#include "vector/ks_vect.h"

namespace chunkertomixed {

namespace {

using figeng::records::FontRecord;
using kes::ChunkerReader;
using kes::RecordReader;

uint32_t valueOf(const RecordReader& record) { return record.u32(0); }

/// The character sets of a font record that select a character attribute.
enum class CharacterSet : uint32_t {
    Ansi = 0,
    Default = 1,
    Symbol = 2,
    ShiftJis = 128,
    Hangul = 129,
    SimplifiedChinese = 134,
    TraditionalChinese = 136,
    Oem = 255
};

/// The character attribute that a font's character set selects, or 0 to keep the style's.
uint32_t charAttributeOf(uint32_t characterSet) {
    switch (CharacterSet(characterSet)) {
        case CharacterSet::Ansi:
        case CharacterSet::Default:
            return 0x14E40100;
        case CharacterSet::Symbol:
            return 0x20000100;
        case CharacterSet::ShiftJis:
            return 0x13A40000;
        case CharacterSet::Hangul:
            return 0x13B50000;
        case CharacterSet::SimplifiedChinese:
            return 0x13A80000;
        case CharacterSet::TraditionalChinese:
            return 0x13B60000;
        case CharacterSet::Oem:
            return 0x11B50100;
        default:
            return 0;
    }
}

/// The face name: from its offset up to its zero or the end of the record.
std::string faceNameOf(const RecordReader& record) {
    std::string name;
    for (size_t i = figeng::records::kFontFaceNameOffset; i < record.size(); ++i) {
        const auto c = static_cast<char>(record.u8(i));
        if (c == '\0') break;
        name += c;
    }
    return name;
}

int32_t directed(const ChunkerState& s, int32_t tenths) {
    return kes::saturateToInt32(int64_t{s.getXDirection()} * s.getYDirection() * tenths);
}

void onFont(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto font = kes::readRecord<FontRecord>(record);
    const std::string face = faceNameOf(record);
    const int32_t escapement = directed(s, font.escapement);
    const int32_t orientation = directed(s, font.orientation);
    if (const uint32_t attribute = charAttributeOf(font.characterSet))
        s.currentStyle().setCharAttribute(attribute);
    kes::Font& own = s.currentStyle().editFont();
    own.setSize(static_cast<int32_t>(font.size));
    own.setEscapement(escapement);
    own.setOrientation(orientation);
    const bool bold = font.weight == static_cast<uint32_t>(kes::FontWeight::Bold);
    own.setWeight(static_cast<int32_t>(bold ? kes::FontWeight::Bold : kes::FontWeight::Normal));
    own.setSlant(static_cast<int32_t>(font.italic != 0 ? kes::FontSlant::Italic : kes::FontSlant::Upright));
    own.setDecoration(static_cast<int32_t>(font.underline != 0   ? kes::FontDecoration::Underline
                                           : font.strikeout != 0 ? kes::FontDecoration::Strikeout
                                                                 : kes::FontDecoration::None));
    own.setFaceName(face.c_str());
}

void onPen(ChunkerReader&, uint32_t type, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const bool flagged = type == itemCode(ItemType::FlaggedPen);
    kes::PenRecord pen = kes::PenRecord::read(record.bytes(), flagged);
    pen.colorFlag &= 0xFF;  // the flag is the low byte of its word
    const kes::Palette* palette = s.getPalette();
    const kes::Pen* current = s.currentStyle().getPen();
    if (current != nullptr &&
        (flagged ? current->equalsRecord2(pen, palette) : current->equalsRecord(pen, palette)))
        return;
    const uint32_t drawMode = current != nullptr ? current->drawMode() : R2_COPYPEN;
    kes::Pen& own = s.currentStyle().editPen();
    if (flagged)
        own.setFromFlaggedRecord(pen, palette);
    else
        own.setFromRecord(pen, palette);
    own.setDrawMode(drawMode);
    if (s.penIntoPath && s.pathDepth() >= 0)
        if (kes::KSVect* vect = s.owner().vect()) vect->setPathPen(&own);
    if (s.has(Context::Label)) s.labelPen = own;
}

void onBrush(ChunkerReader&, uint32_t type, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const bool colourOnly = type == itemCode(ItemType::ColourBrush);
    const kes::FillRecord fill = kes::FillRecord::read(record.bytes(), colourOnly);
    const kes::Brush* current = s.currentStyle().getBrush();
    kes::Brush made;
    const auto mode = static_cast<int32_t>(s.backgroundMode);
    if (colourOnly)
        made.setFromColorRecord(fill, mode, s.backgroundColour, s.getPalette(), s.storeAccess(),
                                s.displayRecord());
    else
        made.setFromRecord(fill, mode, s.backgroundColour, s.getPalette(), s.storeAccess(),
                           s.displayRecord());
    if (current != nullptr) {
        made.setFillMode(current->fillMode());
        made.setDrawMode(current->drawMode());
        if (made == *current) return;
    }
    s.currentStyle().setBrush(made);
    if (s.has(Context::Label)) s.labelBrush = made;
}

void onFillMode(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    s.fillMode = valueOf(record);
    s.currentStyle().editBrush().setFillMode(s.fillMode);
}

void onDrawMode(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const uint32_t mode = valueOf(record);
    s.currentStyle().editPen().setDrawMode(mode);
    s.currentStyle().editBrush().setDrawMode(mode);
}

void onTextColourValue(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    stateOf(state).currentStyle().setTextBrush(kes::Brush(valueOf(record), 0));
}

void applyTextBackground(ChunkerState& s) {
    kes::Brush& background = s.currentStyle().editTextBackgroundBrush();
    if (s.backgroundMode == uint32_t(kes::BackgroundMode::Transparent))
        background.setNone();
    else
        background.setSolid(s.backgroundColour, 0);
}

void onBackgroundMode(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const uint32_t mode = valueOf(record);
    if (mode == s.backgroundMode) return;
    s.backgroundMode = mode;
    s.currentStyle().editBrush().setBackgroundMode(static_cast<int32_t>(mode));
    applyTextBackground(s);
}

void onBackgroundColour(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const uint32_t colour = valueOf(record);
    if (colour == s.backgroundColour) return;
    s.backgroundColour = colour;
    s.currentStyle().editBrush().setSecondColor(colour, s.getPalette());
    applyTextBackground(s);
}

}  // namespace

/// The transforms that follow a count at offset; a record too short for them is refused.
std::vector<kes::TransformRecord> readTransforms(const RecordReader& record, size_t countOffset) {
    const uint32_t count = record.u32(countOffset);
    const size_t first = countOffset + sizeof(uint32_t);
    if (!record.has(first, 0) || uint64_t{count} * sizeof(kes::TransformRecord) > record.size() - first)
        kes::throwError(kes::ERROR_INVALID_STATE);
    std::vector<kes::TransformRecord> transforms(count);
    for (uint32_t i = 0; i < count; ++i)
        transforms[i] =
            kes::readRecord<kes::TransformRecord>(record, first + size_t{i} * sizeof(kes::TransformRecord));
    return transforms;
}

namespace {

static_assert(sizeof(kes::TransformRecord) == sizeof(figeng::records::Transform));

void onObjectTransform(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    const std::vector<kes::TransformRecord> transforms = readTransforms(record, 0);
    stateOf(state).setObjectTransform(transforms);
}

void onClipOperation(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    namespace Op = ClipOperation;
    ChunkerState& s = stateOf(state);
    const uint32_t v = valueOf(record);
    s.flushPendingRectangle();
    kes::KSVect* vect = s.owner().vect();
    if (vect == nullptr) return;
    if (v == Op::RemoveClip) {
        vect->resetClip();
    } else if (v >= Op::FirstMode && v <= Op::LastMode) {
        vect->resetClip();
        vect->clipToPath(v, s.fillMode, nullptr);
    } else if (v >= Op::KeepClip + Op::FirstMode && v <= Op::KeepClip + Op::LastMode) {
        vect->clipToPath(v - Op::KeepClip, s.fillMode, nullptr);
    }
}

void onRelative(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    stateOf(state).relative = valueOf(record) == 1;
}

void onPictureTile(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    if (!s.hasStyleOverride()) return;
    const kes::Brush* brush = s.currentStyle().getBrush();
    if (brush == nullptr || brush->kind() != kes::BrushKind::Picture) return;
    const auto values = kes::readRecord<figeng::records::PictureTileRecord>(record);
    kes::Brush::Tile tile{};
    std::copy(std::begin(values.values), std::end(values.values), tile.begin());
    // The setter frees the brush's own picture data first: take copies.
    const DisplayRecord* source = brush->getPictureSource();
    const kes::Brush::PictureRecord picture = brush->getPictureRecord();
    const uint32_t pictureId = brush->getPictureItemId();
    const uint8_t flag = brush->colorFlag();
    s.currentStyle().editBrush().setPicture(source, picture, tile, pictureId, flag);
}

void onClipPath(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto clip = kes::readRecord<figeng::records::ClipPathRecord>(record);
    s.saveSnapshot();
    s.set(Context::ClipPathReplay, true);
    s.setClipMode(clip.clipMode);
    if (kes::ChunkerDispatcher* dispatcher = s.owner().dispatcher())
        dispatcher->runTaggedRange(RangeTag::ClipPathDefinition, clip.key, true, true, false);
    s.set(Context::ClipPathReplay, false);
    s.restoreSnapshot();
}

void onPenIntoPath(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    stateOf(state).penIntoPath = valueOf(record) != 0;
}

void onLineEnd(ChunkerReader&, uint32_t type, const RecordReader& record, ChunkerState* state) {
    const kes::LineEndRecord lineEnd = kes::LineEndRecord::read(record.bytes());
    kes::Pen& pen = stateOf(state).currentStyle().editPen();
    if (type == itemCode(ItemType::StartLineEnd))
        pen.setStartLineEnd(lineEnd);
    else
        pen.setEndLineEnd(lineEnd);
}

}  // namespace

void registerAttributeHandlers(kes::ItemTypeTable& table) {
    const auto set = [&table](ItemType type, kes::RecordItemHandler handler) {
        table.setRecordHandler(itemCode(type), handler);
    };
    set(ItemType::Font, onFont);
    set(ItemType::Pen, onPen);
    set(ItemType::FlaggedPen, onPen);
    set(ItemType::ColourBrush, onBrush);
    set(ItemType::FillBrush, onBrush);
    set(ItemType::FillMode, onFillMode);
    set(ItemType::DrawMode, onDrawMode);
    set(ItemType::TextColourValue, onTextColourValue);
    set(ItemType::BackgroundMode, onBackgroundMode);
    set(ItemType::BackgroundColour, onBackgroundColour);
    set(ItemType::ObjectTransform, onObjectTransform);
    set(ItemType::ClipOperation, onClipOperation);
    set(ItemType::Relative, onRelative);
    set(ItemType::PictureTile, onPictureTile);
    set(ItemType::ClipPath, onClipPath);
    set(ItemType::PenIntoPath, onPenIntoPath);
    set(ItemType::StartLineEnd, onLineEnd);
    set(ItemType::EndLineEnd, onLineEnd);
}

}  // namespace chunkertomixed
