/*
 * Turns the begin and end items of tagged ranges into calls on the diagram stream, changes of the
 * ChunkerState, or a skip of the whole range. A begin tag is tried against a table of elements
 * with a plain begin, then against the elements that read a record or keep state, and last against
 * the ranges read only in some places. An end tag goes through the same table and then a switch.
 * What a begin leaves in the state, such as a colour list value or an entry on the stack of if
 * elements, is used up by the matching end, so both sides must change together. The state is kept
 * up even when there is no diagram output.
 */
#include "figeng/items.h"
#include "figeng/records/diagram.h"
#include "input/dispatch/chunker_dispatcher.h"
#include "input/dispatch/run_data.h"
#include "input/handlers/handler_support.h"
#include "input/handlers/handlers.h"
#include "interfaces/ks_smart_art.h"

namespace chunkertomixed {

namespace {

using kes::ChunkerReader;
namespace Tag = RangeTag;

/// The record of a tag that has one: the low 16 bits of the tag give its size.
kes::RecordReader tagRecord(ChunkerReader& reader, uint32_t tag, uint32_t c) {
    // The mask drops the upper half of the tag: a tag of 0x00050010 asks for 0x10, that is 16
    // bytes, at c.
    return kes::getBinaryData(reader, c, tag & 0xFFFF);
}

/// Calls the diagram stream when the next stage has one.
template <typename Call>
void toDiagram(ChunkerState& s, Call&& call) {
    if (kes::KSSmartArt* smartArt = s.owner().smartArt()) call(*smartArt);
}

bool inFirstStep(const ChunkerState& s) { return s.has(Context::FirstStep); }

// The reader is left on the item before the end tag, so the end item is still delivered and
// onEndTag runs for a skipped range too.
void skipRange(ChunkerReader& reader, uint32_t tag, uint32_t value) { reader.skipToEndTag(tag, value); }

void beginLayoutDefinition(ChunkerReader& reader, ChunkerState& s, uint32_t value, uint32_t c) {
    const auto record =
        kes::readRecord<figeng::records::LayoutDefinitionRecord>(tagRecord(reader, Tag::LayoutDefinition, c));
    // The background is resolved to a brush here, against the state's palette and background
    // colour. The brush and its pointer last only for the beginLayoutDef call below.
    kes::Brush brush;
    const kes::FillRecord colour{record.background.kind, record.background.colour,
                                 record.background.parameter, 0};
    brush.setFromColorRecord(colour, static_cast<int32_t>(s.backgroundMode), s.backgroundColour,
                             s.getPalette(), s.storeAccess(), s.displayRecord());
    toDiagram(s, [&](kes::KSSmartArt& d) {
        d.beginLayoutDef(static_cast<int32_t>(value), static_cast<int32_t>(record.layoutId),
                         static_cast<int32_t>(record.defaultColourStyleId),
                         static_cast<int32_t>(record.defaultStyleLabelId), &brush);
    });
}

// Has three outcomes: inside a style label the begin is ignored but the items in the range are
// still read; with no override open it starts one; with one open it skips the range.
// endNamedStyleDefinition tests the same conditions to find out which of them it is closing.
void beginNamedStyleDefinition(ChunkerReader& reader, ChunkerState& s, uint32_t value, uint32_t c) {
    if (s.has(Context::StyleLabel)) return;
    if (!s.hasStyleOverride()) {
        const auto record = kes::readRecord<figeng::records::NamedStyleRecord>(
            tagRecord(reader, Tag::NamedStyleDefinition, c));
        s.beginStyleOverride(value, record.parentKey);
        return;
    }
    // A definition inside another one is skipped whole; its end item must not end the outer one.
    s.skippedStyleDefinitions.push_back(value);
    skipRange(reader, Tag::NamedStyleDefinition, value);
}

using Element = void (kes::KSSmartArt::*)();

/// Layout-definition elements whose tags do no more than open and close the element in the diagram
/// stream; those with no plain begin read their record when they open.
struct PlainElement {
    uint32_t tag;
    // Null for an element that beginDiagramElement opens; onBeginTag tests this before
    // beginPlainElement calls through it.
    Element begin;
    // Must be set in every row, as endPlainElement calls through it without a test.
    Element end;
    /// The items inside give the values of a constraint or a rule.
    bool constraintOrRule = false;
};

// A tag listed here is finished by endPlainElement and never reaches the switch in onEndTag, so an
// element whose end has to use or clear other state must stay out of the table.
constexpr PlainElement kPlainElements[] = {
    {Tag::LayoutDefinition, nullptr, &kes::KSSmartArt::endLayoutDef},
    {Tag::ColourStyle, nullptr, &kes::KSSmartArt::endColorStyle},
    {Tag::LayoutNode, nullptr, &kes::KSSmartArt::endLayoutNode},
    {Tag::Algorithm, nullptr, &kes::KSSmartArt::endAlgorithm},
    {Tag::Choose, &kes::KSSmartArt::beginChoose, &kes::KSSmartArt::endChoose},
    {Tag::Else, &kes::KSSmartArt::beginElse, &kes::KSSmartArt::endElse},
    {Tag::ForEach, &kes::KSSmartArt::beginForEach, &kes::KSSmartArt::endForEach},
    {Tag::Constraint, &kes::KSSmartArt::beginConstraint, &kes::KSSmartArt::endConstraint, true},
    {Tag::Rule, &kes::KSSmartArt::beginRule, &kes::KSSmartArt::endRule, true},
    {Tag::PresentationOf, &kes::KSSmartArt::beginPresOf, &kes::KSSmartArt::endPresOf},
    {Tag::Shape, &kes::KSSmartArt::beginShape, &kes::KSSmartArt::endShape},
};

const PlainElement* plainElement(uint32_t tag) {
    for (const PlainElement& element : kPlainElements) {
        if (element.tag == tag) return &element;
    }
    return nullptr;
}

void beginPlainElement(ChunkerState& s, const PlainElement& element) {
    // Set outside toDiagram, so the items inside find the flag whether or not a diagram stream
    // exists.
    if (element.constraintOrRule) s.set(Context::ConstraintOrRule, true);
    toDiagram(s, [&](kes::KSSmartArt& d) { (d.*element.begin)(); });
}

void endPlainElement(ChunkerState& s, const PlainElement& element) {
    toDiagram(s, [&](kes::KSSmartArt& d) { (d.*element.end)(); });
    // Cleared only after the end call, so the flag covers the whole element, its end included.
    if (element.constraintOrRule) s.set(Context::ConstraintOrRule, false);
}

/// Opens the elements of the diagram stream that read a record or keep state of their own; false
/// for any other tag.
bool beginDiagramElement(ChunkerReader& reader, ChunkerState& s, uint32_t tag, uint32_t value, uint32_t c) {
    const auto id = static_cast<int32_t>(value);
    switch (tag) {
        case Tag::Diagram: {
            const auto frame = kes::readRecord<figeng::records::DiagramRecord>(tagRecord(reader, tag, c));
            s.flushPendingRectangle();  // the diagram is drawn over it when it ends
            // Comes before the output call, so the current style handed over is the one in force
            // once the state has entered the diagram.
            s.beginDiagram();
            toDiagram(s, [&](kes::KSSmartArt& d) { d.beginDiagram(id, frame.frame, &s.currentStyle()); });
            return true;
        }
        case Tag::LayoutDefinition:
            beginLayoutDefinition(reader, s, value, c);
            return true;
        case Tag::DataPoint: {
            const auto point = kes::readRecord<kes::DataPointRecord>(tagRecord(reader, tag, c));
            s.beginDataPoint();
            // The record is a local of this case, so the pointer to it holds only during the call.
            toDiagram(s, [&](kes::KSSmartArt& d) { d.beginDataPoint(id, &point); });
            return true;
        }
        case Tag::ColourStyle:
            toDiagram(s, [&](kes::KSSmartArt& d) { d.beginColorStyle(id); });
            return true;
        case Tag::StyleLabel:
            s.set(Context::StyleLabel, true);
            // Nothing is sent yet: the items inside the label still shape the current style, and
            // onEndTag sends that style under this id.
            s.styleLabelId = value;
            return true;
        case Tag::FillColourList:
        case Tag::LineColourList: {
            const kes::RecordReader record = tagRecord(reader, tag, c);
            // The first word becomes the low half and the second the high half: words 5 and 2 give
            // 0x0000000200000005, from which endColourList takes the 2 as the method.
            const uint64_t listValue = uint64_t{record.u32(0)} | (uint64_t{record.u32(4)} << 32);
            s.beginColorList();
            s.colourListValue = listValue;
            return true;
        }
        case Tag::LayoutNode: {
            const auto node = kes::readRecord<kes::LayoutNodeRecord>(tagRecord(reader, tag, c));
            toDiagram(s, [&](kes::KSSmartArt& d) { d.beginLayoutNode(&node); });
            return true;
        }
        case Tag::Algorithm: {
            const auto algorithm = static_cast<int32_t>(tagRecord(reader, tag, c).u32(0));
            toDiagram(s, [&](kes::KSSmartArt& d) { d.beginAlgorithm(algorithm); });
            return true;
        }
        case Tag::If:
            // Pushed even without a diagram stream, so that endIf pops one entry for each If that
            // was opened and nested ones stay paired.
            s.ifElements.push_back({});
            toDiagram(s, [](kes::KSSmartArt& d) { d.beginIf(); });
            return true;
        default:
            return false;
    }
}

/// The ranges that are read only in some places or not at all.
void beginOtherRange(ChunkerReader& reader, ChunkerState& s, uint32_t tag, uint32_t value, uint32_t c) {
    switch (tag) {
        case Tag::NamedStyleDefinition:
            beginNamedStyleDefinition(reader, s, value, c);
            return;
        case Tag::LabelText:
            // Among text label items the range is read and the id of the item after the begin tag
            // is kept, or the none id if the store has no further item. Elsewhere the range is
            // read in the first step and skipped in the others.
            if (s.has(Context::TextLabelItems))
                s.labelTextId = reader.nextChangeItemId(reader.currentId());
            else if (!inFirstStep(s))
                skipRange(reader, tag, value);
            return;
        case Tag::ClipPathDefinition:
            skipRange(reader, tag, value);
            return;
        case Tag::FirstStepOnly:
            if (!inFirstStep(s)) skipRange(reader, tag, value);
            return;
        default:
            // A tag unknown to all the handlers is skipped only if it carries this bit. Without it
            // the begin item has no effect and the items inside are handled as if the range were
            // not there.
            if ((tag & Tag::SkippedBit) != 0) skipRange(reader, tag, value);
            return;
    }
}

void onBeginTag(ChunkerReader& reader, uint32_t tag, uint32_t value, uint32_t c, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    // A table row with a null begin must fall through: ColourStyle, for instance, is found here
    // but opened by beginDiagramElement, because its begin call needs the id.
    if (const PlainElement* element = plainElement(tag); element != nullptr && element->begin != nullptr) {
        beginPlainElement(s, *element);
        return;
    }
    if (beginDiagramElement(reader, s, tag, value, c)) return;
    beginOtherRange(reader, s, tag, value, c);
}

// Selects the setter that endIf calls. Numbers not named here, such as 4 and 5, take the default
// branch there and are passed on as plain integers.
enum class IfArgument : uint32_t {
    AnimationLevel = 1,
    AnimateOne = 2,
    Bool3 = 3,
    Direction = 6,
    HierarchyBranch = 7,
    Unsupported = 8,
    Bool9 = 9,
};

// Closes the innermost If: its argument and value were gathered by the items inside, so they can
// be sent only now, just before endIf. An end with no open If works on a fresh IfElement instead
// of reading an empty stack.
void endIf(ChunkerState& s) {
    IfElement element;
    if (!s.ifElements.empty()) {
        element = s.ifElements.back();
        s.ifElements.pop_back();
    }
    kes::KSSmartArt* d = s.owner().smartArt();
    if (element.valueSet) {
        const auto v = static_cast<int32_t>(element.value);
        switch (static_cast<IfArgument>(element.argument)) {
            case IfArgument::AnimationLevel:
                if (d) d->setIfValueAnimLevel(v);
                break;
            case IfArgument::AnimateOne:
                if (d) d->setIfValueAnimOne(v);
                break;
            case IfArgument::Bool3:
            case IfArgument::Bool9:
                // Any value other than zero counts as true, so 1 and 5 send the same.
                if (d) d->setIfValueBool(v != 0);
                break;
            case IfArgument::Direction:
                if (d) d->setIfValueDirection(v);
                break;
            case IfArgument::HierarchyBranch:
                if (d) d->setIfValueHierBranch(v);
                break;
            case IfArgument::Unsupported:
                // Raised whether or not there is a diagram stream. The entry has already been
                // popped, but the stream gets no endIf.
                kes::throwError(kes::ERROR_INVALID_STATE);
            default:
                if (d) d->setIfValueInt(v);
                break;
        }
    }
    if (d) d->endIf();
}

// A skipped definition still delivers its end item, so the skipped ones are matched first. With
// definition 7 open and 9 skipped inside it, the end of 9 pops the stack and leaves the override
// alone; the end of 7 then finds the stack empty and closes the override. An end without a value
// matches the innermost skipped definition.
void endNamedStyleDefinition(ChunkerState& s, uint32_t value) {
    std::vector<uint32_t>& skipped = s.skippedStyleDefinitions;
    if (!skipped.empty() && (skipped.back() == value || value == kNoId)) {
        skipped.pop_back();
        return;
    }
    if (!s.has(Context::StyleLabel) && s.hasStyleOverride()) s.endStyleOverride();
}

void endColourList(ChunkerState& s, uint32_t tag) {
    // The high half is the second word of the begin record; the low half is not used here.
    const auto method = static_cast<int32_t>(s.colourListValue >> 32);
    toDiagram(s, [&](kes::KSSmartArt& d) {
        if (tag == Tag::FillColourList)
            d.setFillColorList(method, s.currentStyle().getPalette());
        else
            d.setLineColorList(method, s.currentStyle().getPalette());
    });
    // Must follow the calls above, which read the palette of the style that is current while the
    // list is open.
    s.endColorList();
}

void onEndTag(ChunkerReader&, uint32_t tag, uint32_t value, uint32_t, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    // Unlike onBeginTag this does not test begin: elements that read a record when they open are
    // also closed through the table.
    if (const PlainElement* element = plainElement(tag)) {
        endPlainElement(s, *element);
        return;
    }
    switch (tag) {
        case Tag::Diagram:
            toDiagram(s, [](kes::KSSmartArt& d) { d.endDiagram(); });
            s.endDiagram();
            return;
        case Tag::DataPoint:
            // The style goes out with the end, before the state leaves the data point, so it
            // includes what the items inside have changed.
            toDiagram(s, [&](kes::KSSmartArt& d) { d.endDataPoint(&s.currentStyle()); });
            s.endDataPoint();
            return;
        case Tag::StyleLabel:
            s.set(Context::StyleLabel, false);
            toDiagram(s, [&](kes::KSSmartArt& d) {
                d.addStyleLabel(static_cast<int32_t>(s.styleLabelId), &s.currentStyle());
            });
            return;
        case Tag::FillColourList:
        case Tag::LineColourList:
            endColourList(s, tag);
            return;
        case Tag::If:
            endIf(s);
            return;
        case Tag::NamedStyleDefinition:
            endNamedStyleDefinition(s, value);
            return;
        default:
            return;
    }
}

}  // namespace

void registerTagHandlers(kes::ItemTypeTable& table) {
    table.setValueHandler(itemCode(ItemType::BeginTag), onBeginTag);
    table.setValueHandler(itemCode(ItemType::EndTag), onEndTag);
}

}  // namespace chunkertomixed
