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
    return kes::getBinaryData(reader, c, tag & 0xFFFF);
}

/// Calls the diagram stream when the next stage has one.
template <typename Call>
void toDiagram(ChunkerState& s, Call&& call) {
    if (kes::KSSmartArt* smartArt = s.owner().smartArt()) call(*smartArt);
}

bool inFirstStep(const ChunkerState& s) { return s.has(Context::FirstStep); }

void skipRange(ChunkerReader& reader, uint32_t tag, uint32_t value) { reader.skipToEndTag(tag, value); }

void beginLayoutDefinition(ChunkerReader& reader, ChunkerState& s, uint32_t value, uint32_t c) {
    const auto record =
        kes::readRecord<figeng::records::LayoutDefinitionRecord>(tagRecord(reader, Tag::LayoutDefinition, c));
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

void onBeginTag(ChunkerReader& reader, uint32_t tag, uint32_t value, uint32_t c, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto id = static_cast<int32_t>(value);
    switch (tag) {
        case Tag::Diagram: {
            const auto frame = kes::readRecord<figeng::records::DiagramRecord>(tagRecord(reader, tag, c));
            s.flushPendingRectangle();  // the diagram is drawn over it when it ends
            s.beginDiagram();
            toDiagram(s, [&](kes::KSSmartArt& d) { d.beginDiagram(id, frame.frame, &s.currentStyle()); });
            return;
        }
        case Tag::LayoutDefinition:
            beginLayoutDefinition(reader, s, value, c);
            return;
        case Tag::DataPoint: {
            const auto point = kes::readRecord<kes::DataPointRecord>(tagRecord(reader, tag, c));
            s.beginDataPoint();
            toDiagram(s, [&](kes::KSSmartArt& d) { d.beginDataPoint(id, &point); });
            return;
        }
        case Tag::ColourStyle:
            toDiagram(s, [&](kes::KSSmartArt& d) { d.beginColorStyle(id); });
            return;
        case Tag::StyleLabel:
            s.set(Context::StyleLabel, true);
            s.styleLabelId = value;
            return;
        case Tag::FillColourList:
        case Tag::LineColourList: {
            const kes::RecordReader record = tagRecord(reader, tag, c);
            const uint64_t listValue = uint64_t{record.u32(0)} | (uint64_t{record.u32(4)} << 32);
            s.beginColorList();
            s.colourListValue = listValue;
            return;
        }
        case Tag::LayoutNode: {
            const auto node = kes::readRecord<kes::LayoutNodeRecord>(tagRecord(reader, tag, c));
            toDiagram(s, [&](kes::KSSmartArt& d) { d.beginLayoutNode(&node); });
            return;
        }
        case Tag::Algorithm: {
            const auto algorithm = static_cast<int32_t>(tagRecord(reader, tag, c).u32(0));
            toDiagram(s, [&](kes::KSSmartArt& d) { d.beginAlgorithm(algorithm); });
            return;
        }
        case Tag::Choose:
            toDiagram(s, [](kes::KSSmartArt& d) { d.beginChoose(); });
            return;
        case Tag::If:
            s.ifElements.push_back({});
            toDiagram(s, [](kes::KSSmartArt& d) { d.beginIf(); });
            return;
        case Tag::Else:
            toDiagram(s, [](kes::KSSmartArt& d) { d.beginElse(); });
            return;
        case Tag::ForEach:
            toDiagram(s, [](kes::KSSmartArt& d) { d.beginForEach(); });
            return;
        case Tag::Constraint:
            s.set(Context::ConstraintOrRule, true);
            toDiagram(s, [](kes::KSSmartArt& d) { d.beginConstraint(); });
            return;
        case Tag::Rule:
            s.set(Context::ConstraintOrRule, true);
            toDiagram(s, [](kes::KSSmartArt& d) { d.beginRule(); });
            return;
        case Tag::PresentationOf:
            toDiagram(s, [](kes::KSSmartArt& d) { d.beginPresOf(); });
            return;
        case Tag::Shape:
            toDiagram(s, [](kes::KSSmartArt& d) { d.beginShape(); });
            return;
        case Tag::NamedStyleDefinition:
            beginNamedStyleDefinition(reader, s, value, c);
            return;
        case Tag::LabelText:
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
            if ((tag & Tag::SkippedBit) != 0) skipRange(reader, tag, value);
            return;
    }
}

enum class IfArgument : uint32_t {
    AnimationLevel = 1,
    AnimateOne = 2,
    Bool3 = 3,
    Direction = 6,
    HierarchyBranch = 7,
    Unsupported = 8,
    Bool9 = 9,
};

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
                if (d) d->setIfValueBool(v != 0);
                break;
            case IfArgument::Direction:
                if (d) d->setIfValueDirection(v);
                break;
            case IfArgument::HierarchyBranch:
                if (d) d->setIfValueHierBranch(v);
                break;
            case IfArgument::Unsupported:
                throw kes::Exception(kes::ERROR_INVALID_STATE);
            default:
                if (d) d->setIfValueInt(v);
                break;
        }
    }
    if (d) d->endIf();
}

void endNamedStyleDefinition(ChunkerState& s, uint32_t value) {
    std::vector<uint32_t>& skipped = s.skippedStyleDefinitions;
    if (!skipped.empty() && (skipped.back() == value || value == kNoId)) {
        skipped.pop_back();
        return;
    }
    if (!s.has(Context::StyleLabel) && s.hasStyleOverride()) s.endStyleOverride();
}

void onEndTag(ChunkerReader&, uint32_t tag, uint32_t value, uint32_t, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto method = static_cast<int32_t>(s.colourListValue >> 32);
    switch (tag) {
        case Tag::Diagram:
            toDiagram(s, [](kes::KSSmartArt& d) { d.endDiagram(); });
            s.endDiagram();
            return;
        case Tag::LayoutDefinition:
            toDiagram(s, [](kes::KSSmartArt& d) { d.endLayoutDef(); });
            return;
        case Tag::DataPoint:
            toDiagram(s, [&](kes::KSSmartArt& d) { d.endDataPoint(&s.currentStyle()); });
            s.endDataPoint();
            return;
        case Tag::ColourStyle:
            toDiagram(s, [](kes::KSSmartArt& d) { d.endColorStyle(); });
            return;
        case Tag::StyleLabel:
            s.set(Context::StyleLabel, false);
            toDiagram(s, [&](kes::KSSmartArt& d) {
                d.addStyleLabel(static_cast<int32_t>(s.styleLabelId), &s.currentStyle());
            });
            return;
        case Tag::FillColourList:
            toDiagram(s,
                      [&](kes::KSSmartArt& d) { d.setFillColorList(method, s.currentStyle().getPalette()); });
            s.endColorList();
            return;
        case Tag::LineColourList:
            toDiagram(s,
                      [&](kes::KSSmartArt& d) { d.setLineColorList(method, s.currentStyle().getPalette()); });
            s.endColorList();
            return;
        case Tag::LayoutNode:
            toDiagram(s, [](kes::KSSmartArt& d) { d.endLayoutNode(); });
            return;
        case Tag::Algorithm:
            toDiagram(s, [](kes::KSSmartArt& d) { d.endAlgorithm(); });
            return;
        case Tag::Choose:
            toDiagram(s, [](kes::KSSmartArt& d) { d.endChoose(); });
            return;
        case Tag::If:
            endIf(s);
            return;
        case Tag::Else:
            toDiagram(s, [](kes::KSSmartArt& d) { d.endElse(); });
            return;
        case Tag::ForEach:
            toDiagram(s, [](kes::KSSmartArt& d) { d.endForEach(); });
            return;
        case Tag::Constraint:
            toDiagram(s, [](kes::KSSmartArt& d) { d.endConstraint(); });
            s.set(Context::ConstraintOrRule, false);
            return;
        case Tag::Rule:
            toDiagram(s, [](kes::KSSmartArt& d) { d.endRule(); });
            s.set(Context::ConstraintOrRule, false);
            return;
        case Tag::PresentationOf:
            toDiagram(s, [](kes::KSSmartArt& d) { d.endPresOf(); });
            return;
        case Tag::Shape:
            toDiagram(s, [](kes::KSSmartArt& d) { d.endShape(); });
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
