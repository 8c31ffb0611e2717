/*
 * Drives a dispatcher over a chunk store in steps and hands the drawing state to whoever asks for
 * it. Properties bring the store and the start item, start() builds the dispatcher on that store,
 * the first step runs up to a section header and each later step takes the rest of one run.
 * Between steps the position is kept as an item id in resumeItemId_, so a later step begins by
 * standing the reader on that item again. When the data ends, both kinds of step leave through
 * finish(), which closes the document.
 */
#include "input/source/chunker_to_mixed.h"

#include "figeng/display_record.h"
#include "figeng/items.h"
#include "foundation/component/interface_ids.h"
#include "foundation/error/exception.h"
#include "input/dispatch/chunker_dispatcher.h"
#include "input/state/chunker_state.h"
#include "interfaces/ks_document.h"

namespace chunkertomixed {

namespace {

constexpr uint32_t kNoId = 0xFFFFFFFF;

// An unmatched end closes the document in the same way as a finished section; it is not raised as
// an error.
bool endsDocument(kes::StepStatus r) {
    return r == kes::RESULT_SECTION_FINISHED || r == kes::RESULT_DOCUMENT_FINISHED ||
           r == kes::RESULT_UNMATCHED_END;
}

/// Keeps the first-step flag set while the first step runs, whatever way it ends.
class FirstStep {
  public:
    explicit FirstStep(ChunkerState& state) : state_(state) { state_.set(Context::FirstStep, true); }
    ~FirstStep() { state_.set(Context::FirstStep, false); }
    FirstStep(const FirstStep&) = delete;
    FirstStep& operator=(const FirstStep&) = delete;

  private:
    ChunkerState& state_;
};

}  // namespace

ChunkerToMixedInfo::ChunkerToMixedInfo()
    : identifier_("chunkertomixed", "ChunkerToMixedInfo", "1.0", "Quorin",
                  "Writes chunker data to KSVect, KSSimpleVect, KSSmartArt, and KSChart interfaces", "figeng",
                  "") {
    using namespace kes;
    addProvided(KSCHUNKERINFO_INTERFACE_ID, INTERFACE_VERSION);
    for (uint32_t used : {KSVECT_INTERFACE_ID, KSTEXT_INTERFACE_ID, KSCHART_INTERFACE_ID,
                          KSSMARTART_INTERFACE_ID, KSDOCUMENT_INTERFACE_ID})
        addOptionalUsed(used, INTERFACE_VERSION);
    addExported(KSACTIVECOMPONENT_INTERFACE_ID, INTERFACE_VERSION);
    addExported(KSCHUNKERINFO_INTERFACE_ID, INTERFACE_VERSION);
    addRequiredProperty(START_ITEM_PROPERTY);
    addRequiredProperty(CHUNK_CONTEXT_PROPERTY);
}

std::unique_ptr<kes::Component> ChunkerToMixedInfo::createComponent(kes::Log* owner) const {
    return std::make_unique<ChunkerToMixed>(owner, this);
}

ChunkerToMixed::ChunkerToMixed(kes::Log* owner, const kes::ComponentInfo* info)
    : Component(owner, info), state_(std::make_unique<ChunkerState>(*this)) {}

// The dispatcher goes before the drawing state that its handlers were given.
ChunkerToMixed::~ChunkerToMixed() { dispatcher_.reset(); }

void ChunkerToMixed::start() {
    // The chunk context property has to arrive before this call, as it supplies the store. A
    // second start without a stop() in between is refused too.
    if (store_ == nullptr || dispatcher_) kes::throwError(kes::ERROR_CONNECTION);
    dispatcher_ = std::make_unique<kes::ChunkerDispatcher>(store_, kes::chunkSourceItemTable(), state_.get());
}

void ChunkerToMixed::stop() { dispatcher_.reset(); }

void* ChunkerToMixed::getProvidedInterface(uint32_t id, uint32_t version) {
    // The state is created in the constructor, so this interface can be handed out before start().
    return kes::offerInterface<kes::KSChunkerInfo>(id, version, state_.get());
}

void* ChunkerToMixed::getExportedInterface(uint32_t id, uint32_t version) {
    if (void* found = kes::offerInterface<kes::KSActiveComponent>(id, version, this)) return found;
    return kes::offerInterface<kes::KSChunkerInfo>(id, version, state_.get());
}

void ChunkerToMixed::setProperty(uint32_t id, uint64_t value) {
    if (id == kes::kStartItemProperty.id) {
        const uint32_t* start = kes::kStartItemProperty.decode(value);
        // A null value sets the start item back to none, and with that executeFirst() unloads the
        // reader.
        startItemId_ = start != nullptr ? *start : kNoId;
    } else if (id == kes::kChunkContextProperty.id) {
        record_ = kes::kChunkContextProperty.decode(value);
        store_ = record_ != nullptr ? record_->chunkStore : nullptr;
        // The state keeps its own copy of this attribute, so it survives the reset at the start of
        // executeFirst().
        state_->setDefaultCharAttribute(record_ != nullptr ? record_->hostValue : 0);
    }
}

void ChunkerToMixed::setUsedInterface(uint32_t id, uint32_t version, void* iface) {
    // The ids differ, so at most one slot takes the interface.
    kes::takeInterface(id, version, iface, vect_);
    kes::takeInterface(id, version, iface, text_);
    kes::takeInterface(id, version, iface, chart_);
    kes::takeInterface(id, version, iface, smartArt_);
    kes::takeInterface(id, version, iface, document_);
}

kes::StepStatus ChunkerToMixed::executeFirst() {
    if (!dispatcher_) kes::throwError(kes::ERROR_CONNECTION);
    finished_ = false;
    state_->reset();
    dispatcher_->resetForDocument();
    if (document_) document_->beginDocument();
    kes::ChunkerReader& reader = dispatcher_->reader();
    kes::StepStatus r = kes::RESULT_MORE_TO_DO;
    {
        // The block closes before the result is examined, so the flag is already down when
        // finish() draws a pending rectangle.
        const FirstStep first(*state_);
        reader.setIdCurChange(startItemId_);
        r = dispatcher_->runUntilItemType(itemCode(ItemType::SectionHeader), false, true, false);
    }
    // Items that run out before a section header leave nothing more to do.
    if (endsDocument(r) || (r == kes::RESULT_MORE_TO_DO && reader.currentItem() == nullptr)) return finish();
    resumeItemId_ = reader.currentId();
    return r;
}

kes::StepStatus ChunkerToMixed::executeNext() {
    // This test stands before the dispatcher check, so a finished document still gives its answer
    // after stop() and does not raise an error.
    if (finished_) return kes::RESULT_DOCUMENT_FINISHED;
    if (!dispatcher_) kes::throwError(kes::ERROR_CONNECTION);
    kes::ChunkerReader& reader = dispatcher_->reader();
    reader.setIdCurChange(resumeItemId_);
    bool movedOn = false;
    const kes::StepStatus r = dispatcher_->runToEndOfRun(true, &movedOn);
    if (endsDocument(r)) return finish();
    // When the run ended without a next item, readAhead() is the last chance to go on. It moves
    // the reader itself, so the id stored below is the right one whether the dispatcher or
    // readAhead() moved on.
    if (r == kes::RESULT_MORE_TO_DO && !movedOn && !readAhead()) return finish();
    resumeItemId_ = reader.currentId();
    return r;
}

bool ChunkerToMixed::readAhead() {
    kes::ChunkerReader& reader = dispatcher_->reader();
    const uint32_t last = reader.slot(kes::ChunkerReader::ChangeSlot).lastId;
    // With no run loaded there is no last id to go on from, and a section marked complete has
    // nothing more to bring in.
    if (last == kNoId || (reader.sectionInfo().flags & CH_SECTION_COMPLETE) != 0) return false;
    CHReadAhead(store_);
    // The search starts at the run's last item, wherever the reader stands, so a hit is the first
    // item after this run.
    const uint32_t next = reader.nextChangeItemId(last);
    if (next == kNoId) return false;
    reader.setIdCurChange(next);
    return true;
}

kes::StepStatus ChunkerToMixed::finish() {
    // The parked rectangle is still part of the drawing, so it has to go out before the section
    // and the document are closed.
    state_->flushPendingRectangle();
    if (document_) {
        document_->endSection();
        document_->endDocument();
    }
    finished_ = true;
    resumeItemId_ = kNoId;
    return kes::RESULT_DOCUMENT_FINISHED;
}

}  // namespace chunkertomixed
