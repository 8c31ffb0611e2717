/*
 * Runs a chain of stages, from the first through any middle ones to the last, as a document
 * processed in steps. Components receive property values from a table and find their neighbours'
 * interfaces by id and version while connect() wires the chain. After that executeFirst() begins a
 * run and executeNext() continues it, both through the one active component, until the document is
 * finished. The pipeline is also the components' log, whose text and counts start afresh with each
 * run.
 */
#include "foundation/component/pipeline.h"

#include <algorithm>

#include "foundation/component/active_component.h"
#include "foundation/component/component.h"
#include "foundation/component/interface_ids.h"
#include "foundation/error/exception.h"
#include "foundation/text/string.h"

namespace kes {

Pipeline::Pipeline()
    : firstStage_(std::make_unique<PipelineStage>(this, true, false)),
      lastStage_(std::make_unique<PipelineStage>(this, false, true)) {}

Pipeline::~Pipeline() {
    if (connected_) {
        try {
            disconnect();
        } catch (
            ...) {  // NOLINT(bugprone-empty-catch): a destructor never throws; stopping is best effort here
        }
    }
    // Components go in the order the stages were made: first, last, then the middle stages.
    firstStage_.reset();
    lastStage_.reset();
    middleStages_.clear();
}

// Missing stages up to the index are made as well: getStage(2) with no middle stages makes 0, 1
// and 2, and all three join the chain. Ask for stages before connect(), which wires and starts
// those that exist by then. The returned pointer survives later growth, because the vector moves
// the owning pointers and not the stages.
PipelineStage* Pipeline::getStage(int index) {
    if (index < 0 || index > kMaxMiddleStage) throwError(ERROR_INVALID_STATE);
    while (static_cast<int>(middleStages_.size()) <= index) {
        middleStages_.push_back(std::make_unique<PipelineStage>(this, true, true));
    }
    return middleStages_[static_cast<size_t>(index)].get();
}

// Neighbours in this list are neighbours in the pipeline: with two middle stages it is first,
// middle 0, middle 1, last.
std::vector<PipelineStage*> Pipeline::chainOrder() const {
    std::vector<PipelineStage*> stages{firstStage_.get()};
    for (const auto& middle : middleStages_) stages.push_back(middle.get());
    stages.push_back(lastStage_.get());
    return stages;
}

// The order of creation, with the last stage second. It decides who receives properties first and
// which stage wins a search for an exported interface.
std::vector<PipelineStage*> Pipeline::ownerOrder() const {
    std::vector<PipelineStage*> stages{firstStage_.get(), lastStage_.get()};
    for (const auto& middle : middleStages_) stages.push_back(middle.get());
    return stages;
}

PropertyDescriptor* Pipeline::tableEntry(uint32_t id) {
    auto entry = std::find_if(properties_.begin(), properties_.end(),
                              [id](const PropertyDescriptor& property) { return property.id == id; });
    return entry != properties_.end() ? &*entry : nullptr;
}

const PropertyDescriptor* Pipeline::findProperty(uint32_t id) const {
    return const_cast<Pipeline*>(this)->tableEntry(id);
}

// Returns the value replaced, or 0 when the id is new or the value unchanged. With 5 in the table,
// setting 5 returns 0 and setting 7 returns 5.
uint64_t Pipeline::setProperty(uint32_t id, uint64_t value) {
    uint64_t replaced = 0;
    if (PropertyDescriptor* entry = tableEntry(id)) {
        // An equal value is not delivered again. For a pointer property this means that a change
        // in the data behind the same address goes unannounced.
        if (entry->value == value) return 0;
        replaced = entry->value;
        entry->value = value;
    } else {
        properties_.emplace_back(id, value, false);
    }
    // Before the connection the table just collects values; connect() delivers them.
    if (connected_) {
        for (PipelineStage* stage : ownerOrder()) {
            for (const auto& component : stage->getComponents()) deliverProperties(*component, id);
        }
    }
    return replaced;
}

void Pipeline::deliverProperties(Component& component, uint32_t id) {
    const ComponentInfo& info = *component.getInfo();
    const auto offer = [&](const PropertyDescriptor& declared) {
        // An entry holding 0 still counts as a value and is delivered, so a property can be
        // cleared. An optional property without an entry is skipped and the component keeps what
        // it had.
        if (const PropertyDescriptor* held = tableEntry(declared.id)) {
            component.setProperty(declared.id, held->value);
        } else if (declared.required) {
            throwError(ERROR_INVALID_STATE);
        }
    };
    if (id == ALL_PROPERTIES) {
        for (int32_t i = 0; i < info.getPropertyCount(); ++i) offer(*info.getProperty(i));
    } else if (const PropertyDescriptor* declared = info.findProperty(id)) {
        offer(*declared);
    }
}

void Pipeline::connect() {
    if (connected_) throwError(ERROR_CONNECTION);
    const std::vector<PipelineStage*> stages = ownerOrder();
    // Exactly one stage may drive: with none nothing would run, and with two the choice would be
    // ambiguous.
    const auto drivingStages = std::count_if(stages.begin(), stages.end(), [](const PipelineStage* stage) {
        return stage->getActiveComponent() != nullptr;
    });
    if (drivingStages != 1) throwError(ERROR_CONNECTION);
    // The cast from void* is valid only if the exporter offered the object as KSActiveComponent,
    // as offerInterface() does.
    activeComponent_ = static_cast<KSActiveComponent*>(
        findExportedInterface(KSACTIVECOMPONENT_INTERFACE_ID, INTERFACE_VERSION));
    if (activeComponent_ == nullptr) throwError(ERROR_CONNECTION);

    const std::vector<PipelineStage*> chain = chainOrder();
    const size_t last = chain.size() - 1;
    // The ends have one neighbour each and are linked outside the loop. With no middle stage last
    // is 1, chain[1] is the last stage and the loop does nothing. Links must precede wire(),
    // because a pass-through answers through its neighbours.
    firstStage_->connectAll(nullptr, chain[1]);
    lastStage_->connectAll(chain[last - 1], nullptr);
    for (size_t i = 1; i < last; ++i) chain[i]->connectAll(chain[i - 1], chain[i + 1]);

    // Properties come before wiring and wiring before starting, so a component has its values and
    // interfaces when it starts.
    for (PipelineStage* stage : stages) {
        for (const auto& component : stage->getComponents()) deliverProperties(*component, ALL_PROPERTIES);
    }
    for (size_t i = 0; i < last; ++i) wire(*chain[i], *chain[i + 1]);
    for (PipelineStage* stage : chain) stage->startAll();

    started_ = false;
    finished_ = false;
    // Set only after everything has succeeded, so executeFirst() refuses to run after a failed
    // connection.
    connected_ = true;
}

namespace {

using ListCount = int32_t (ComponentInfo::*)() const;
using ListEntry = const InterfaceDescriptor* (ComponentInfo::*)(int32_t) const;
using StageLookup = void* (PipelineStage::*)(uint32_t, uint32_t) const;
using HandOver = void (Component::*)(uint32_t, uint32_t, void*);

/// For each component of `takers` and each interface of one of its lists, in order: the interface
/// that `offerers` answers is handed over; one that is not found fails the connection when required.
void handOverInterfaces(const PipelineStage& takers, ListCount count, ListEntry entry,
                        const PipelineStage& offerers, StageLookup lookup, HandOver handOver) {
    for (const auto& component : takers.getComponents()) {
        const ComponentInfo& info = *component->getInfo();
        for (int32_t i = 0; i < (info.*count)(); ++i) {
            const InterfaceDescriptor& wanted = *(info.*entry)(i);
            // An optional interface that is not found causes no call at all, so the taker has to
            // cope with never receiving it.
            if (void* iface = (offerers.*lookup)(wanted.id, wanted.version)) {
                ((*component).*handOver)(wanted.id, wanted.version, iface);
            } else if (wanted.required) {
                throwError(ERROR_CONNECTION);
            }
        }
    }
}

}  // namespace

// Wiring runs both ways across one pair: the earlier stage uses what the later implements, then
// the later stage gets what it requires from what the earlier provides.
void Pipeline::wire(const PipelineStage& earlier, const PipelineStage& later) {
    handOverInterfaces(earlier, &ComponentInfo::getUsedCount, &ComponentInfo::getUsed, later,
                       &PipelineStage::findImplemented, &Component::setUsedInterface);
    handOverInterfaces(later, &ComponentInfo::getRequiredCount, &ComponentInfo::getRequired, earlier,
                       &PipelineStage::findProvided, &Component::setRequiredInterface);
}

void Pipeline::disconnect() {
    if (!connected_) return;
    std::vector<PipelineStage*> stages = chainOrder();
    std::reverse(stages.begin(), stages.end());
    // Every stage stops, last one first, before any is disconnected, so a component that is
    // stopping can still reach its neighbours.
    for (PipelineStage* stage : stages) stage->stopAll();
    for (PipelineStage* stage : stages) stage->disconnectAll();
    connected_ = false;
}

StepStatus Pipeline::executeFirst() {
    if (!connected_) throwError(ERROR_INVALID_STATE);
    started_ = true;
    finished_ = false;
    // This also drops anything logged during connect().
    logText_.setLength(0);
    warningCount_ = 0;
    errorCount_ = 0;
    return runStep(true, "Unknown exception in Pipeline::executeFirst()");
}

StepStatus Pipeline::executeNext() {
    if (!started_) throwError(ERROR_INVALID_STATE);
    if (finished_) return RESULT_DOCUMENT_FINISHED;
    return runStep(false, "Unknown exception in Pipeline::executeNext()");
}

// An Exception is logged and becomes a status, while anything else is logged and thrown on because
// it carries no code. A throw skips the remaining endAll() calls, so a stage cannot count on one
// for every beginAll().
StepStatus Pipeline::runStep(bool first, const char* unknownFailure) {
    const std::vector<PipelineStage*> stages = chainOrder();
    StepStatus result = RESULT_MORE_TO_DO;
    try {
        for (PipelineStage* stage : stages) stage->beginAll(first);
        result = first ? activeComponent_->executeFirst() : activeComponent_->executeNext();
        for (PipelineStage* stage : stages) stage->endAll();
    } catch (const Exception& e) {
        error(e);
        result = failedStep(e.getCode());
    } catch (...) {
        error(unknownFailure);
        throw;
    }
    if (result == RESULT_DOCUMENT_FINISHED) finished_ = true;
    return result;
}

void* Pipeline::findExportedInterface(uint32_t id, uint32_t version) const {
    for (const PipelineStage* stage : ownerOrder()) {
        if (void* iface = stage->findExported(id, version)) return iface;
    }
    return nullptr;
}

// Null means either no connection or an empty log. The pointer leads into the log text, so use it
// before another entry is written or a run begins.
const char16_t* Pipeline::getLogText() const {
    if (!connected_ || logText_.isEmpty()) return nullptr;
    return logText_.data();
}

void Pipeline::beginEntry() {
    // The separator goes in front of an entry, so the log never ends in a spare line break: "a"
    // then "b" gives "a\nb".
    if (!logText_.isEmpty()) logText_.append('\n');
}

template <typename Text>
void Pipeline::appendEntry(const char* prefix, const Text* text) {
    // Checked before beginEntry(), or a null text would leave an empty line.
    if (text == nullptr) return;
    beginEntry();
    logText_.append(prefix);
    logText_.append(text);
}

void Pipeline::message(const char16_t* text) { appendEntry("", text); }

void Pipeline::message(const char* text) { appendEntry("", text); }

void Pipeline::warning(const char16_t* text) {
    ++warningCount_;
    appendEntry("WARNING: ", text);
}

void Pipeline::warning(const char* text) {
    ++warningCount_;
    appendEntry("WARNING: ", text);
}

void Pipeline::error(const char16_t* text) {
    ++errorCount_;
    appendEntry("ERROR: ", text);
}

void Pipeline::error(const char* text) {
    ++errorCount_;
    appendEntry("ERROR: ", text);
}

// Detail and origin follow on indented lines of the same entry, each only when present; the line
// number is written only along with a source file.
void Pipeline::error(const Exception& e) {
    ++errorCount_;
    beginEntry();
    logText_.append("ERROR: ");
    logText_.append(e.getMessage());
    if (!e.getDetail().isEmpty()) {
        logText_.append("\n     ");
        logText_.append(e.getDetail());
    }
    if (!e.getSourceFile().isEmpty()) {
        logText_.append("\n     Reported in: ");
        logText_.append(e.getSourceFile());
        logText_.append(", line ");
        logText_.appendUnsigned(e.getSourceLine(), 0);
    }
}

}  // namespace kes
