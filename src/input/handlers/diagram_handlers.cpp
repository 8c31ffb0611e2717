/*
 * Feeds the properties of a diagram's layout, one item at a time, to the KSSmartArt output. Small
 * templates decode an item's record as an int, a flag, a ratio or a text and pass it to one
 * setter, and the table built at the end ties each item type to such a handler. The output is
 * looked up on each call and may be null, in which case nothing is sent. Conditions also keep
 * their argument and value in the last entry of ifElements in the shared state, so these items
 * count only while an entry is open.
 */
#include "figeng/items.h"
#include "figeng/records/diagram.h"
#include "foundation/text/wstring.h"
#include "input/dispatch/run_data.h"
#include "input/handlers/handler_support.h"
#include "input/handlers/handlers.h"
#include "interfaces/ks_smart_art.h"

namespace chunkertomixed {

namespace {

using kes::ChunkerReader;
using kes::KSSmartArt;
using kes::RecordReader;

int32_t intOf(const RecordReader& record) { return record.i32(0); }
// Any non-zero word counts as true, not just 1.
bool boolOf(const RecordReader& record) { return record.u32(0) != 0; }
// Ratios are stored in ten-thousandths: 12500 gives 1.25 and -5000 gives -0.5. The division runs
// in double, which holds every int32_t exactly, so a large value is not rounded before it is
// divided.
float ratioOf(int32_t value) { return static_cast<float>(static_cast<double>(value) / 10000.0); }

/// A handler that passes the record's first word on as an int.
template <void (KSSmartArt::*Setter)(int32_t)>
void passInt(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    // The record is read before the output is looked up, so the read takes place with or without
    // an output.
    const int32_t value = intOf(record);
    if (KSSmartArt* d = stateOf(state).owner().smartArt()) (d->*Setter)(value);
}

template <void (KSSmartArt::*Setter)(bool)>
void passBool(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    const bool value = boolOf(record);
    if (KSSmartArt* d = stateOf(state).owner().smartArt()) (d->*Setter)(value);
}

template <void (KSSmartArt::*Setter)(float)>
void passRatio(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    const float value = ratioOf(intOf(record));
    if (KSSmartArt* d = stateOf(state).owner().smartArt()) (d->*Setter)(value);
}

/// Reads the property text that the record names and hands it over; nothing when it cannot be read.
template <typename Send>
void withText(ChunkerReader& reader, const RecordReader& record, ChunkerState* state, Send&& send) {
    ChunkerState& s = stateOf(state);
    kes::WString text;
    // The record's first word is an id under which the reader finds the text, not the text itself.
    if (!reader.readChangeItemText(record.u32(0), text)) return;
    // An empty or unreadable length is handed over as no text.
    const std::u16string_view view =
        text.data() != nullptr && text.length() > 0
            ? std::u16string_view(text.data(), static_cast<size_t>(text.length()))
            : std::u16string_view();
    // The view borrows from the local text, which ends with this call, so a receiver that needs
    // the characters later has to copy them.
    if (KSSmartArt* d = s.owner().smartArt()) send(*d, view);
}

template <void (KSSmartArt::*Setter)(std::u16string_view)>
void passText(ChunkerReader& reader, uint32_t, const RecordReader& record, ChunkerState* state) {
    withText(reader, record, state, [](KSSmartArt& d, std::u16string_view text) { (d.*Setter)(text); });
}

// Serves a whole range of item types. The type itself is the parameter's number for the output,
// which is why the lambda captures it.
void onAlgorithmParam(ChunkerReader& reader, uint32_t type, const RecordReader& record, ChunkerState* state) {
    withText(reader, record, state, [type](KSSmartArt& d, std::u16string_view text) {
        d.setAlgorithmParam(static_cast<int32_t>(type), text);
    });
}

void onIfArgument(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const int32_t argument = intOf(record);
    // Only the last entry, the innermost condition, takes the argument. Calling back() on an empty
    // list would be undefined, hence the check; the output is given the argument either way.
    if (!s.ifElements.empty()) s.ifElements.back().argument = static_cast<uint32_t>(argument);
    if (KSSmartArt* d = s.owner().smartArt()) d->setIfArgument(argument);
}

// One item type with two meanings. Within a constraint or rule the word is a ratio for the output;
// elsewhere it is the value of the innermost condition, and with no condition open it is dropped.
void onValue(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const uint32_t v = record.u32(0);
    if (s.has(Context::ConstraintOrRule)) {
        KSSmartArt* d = s.owner().smartArt();
        if (d == nullptr) return;
        // The marker is compared as the raw word, before scaling; after ratioOf it would be an
        // ordinary finite number.
        if (v == figeng::records::kInfiniteValue)
            d->setValueInfinite();
        else
            d->setValue(ratioOf(static_cast<int32_t>(v)));
    } else if (!s.ifElements.empty()) {
        // A condition keeps the word unscaled: 20000 stays 20000 here, while a constraint would
        // send 2.0. Since 0 is a possible value, valueSet is what tells that a value has come.
        s.ifElements.back().value = v;
        s.ifElements.back().valueSet = true;
    }
}

void onPresentationCustomValues(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    const auto values = kes::readRecord<kes::PresentationCustomRecord>(record);
    // The output gets the address of a local copy, which is good only during the call.
    if (KSSmartArt* d = stateOf(state).owner().smartArt()) d->setPresentationCustomValues(&values);
}

}  // namespace

void registerDiagramHandlers(kes::ItemTypeTable& table) {
    const auto set = [&table](ItemType type, kes::RecordItemHandler handler) {
        table.setRecordHandler(itemCode(type), handler);
    };
    // Runs over raw codes with both ends included, so every code between the two named ones is
    // registered as well.
    for (uint32_t type = itemCode(ItemType::AlgorithmParamFirst);
         type <= itemCode(ItemType::AlgorithmParamLast); ++type)
        table.setRecordHandler(type, onAlgorithmParam);
    set(ItemType::DiagramName, passText<&KSSmartArt::setName>);
    set(ItemType::StyleLabelName, passText<&KSSmartArt::setStyleLabel>);
    set(ItemType::Axis, passInt<&KSSmartArt::addAxis>);
    set(ItemType::PointType, passInt<&KSSmartArt::addPointType>);
    set(ItemType::Count, passInt<&KSSmartArt::addCount>);
    set(ItemType::Start, passInt<&KSSmartArt::addStart>);
    set(ItemType::Step, passInt<&KSSmartArt::addStep>);
    set(ItemType::HideLastTransition, passBool<&KSSmartArt::addHideLastTransition>);
    set(ItemType::IfArgument, onIfArgument);
    set(ItemType::IfFunction, passInt<&KSSmartArt::setIfFunction>);
    set(ItemType::Operator, passInt<&KSSmartArt::setOperator>);
    set(ItemType::Value, onValue);
    set(ItemType::For, passInt<&KSSmartArt::setFor>);
    set(ItemType::ForName, passText<&KSSmartArt::setForName>);
    set(ItemType::RefFor, passInt<&KSSmartArt::setRefFor>);
    set(ItemType::RefForName, passText<&KSSmartArt::setRefForName>);
    set(ItemType::RefPointType, passInt<&KSSmartArt::setRefPointType>);
    set(ItemType::RefType, passInt<&KSSmartArt::setRefType>);
    set(ItemType::Type, passInt<&KSSmartArt::setType>);
    set(ItemType::Factor, passRatio<&KSSmartArt::setFactor>);
    set(ItemType::Max, passRatio<&KSSmartArt::setMax>);
    set(ItemType::ShapeIntAttribute, passInt<&KSSmartArt::setShapeIntAttribute>);
    set(ItemType::ShapeRotation, passInt<&KSSmartArt::setShapeRotation>);
    set(ItemType::ShapeZOrderOffset, passInt<&KSSmartArt::setShapeZOrderOffset>);
    set(ItemType::ShapeHideGeometry, passBool<&KSSmartArt::setShapeHideGeometry>);
    set(ItemType::PresentationInt1, passInt<&KSSmartArt::setPresentationInt1>);
    set(ItemType::PresentationStyleLabelId, passInt<&KSSmartArt::setPresentationStyleLabelId>);
    set(ItemType::PresentationAssocId, passInt<&KSSmartArt::setPresentationAssocId>);
    set(ItemType::PresentationName, passText<&KSSmartArt::setPresentationName>);
    set(ItemType::PresentationInt4, passInt<&KSSmartArt::setPresentationInt4>);
    set(ItemType::PresentationInt5, passInt<&KSSmartArt::setPresentationInt5>);
    set(ItemType::PresentationCustomValues, onPresentationCustomValues);
}

}  // namespace chunkertomixed
