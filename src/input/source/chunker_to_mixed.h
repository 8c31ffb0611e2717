#pragma once
// The first stage of every pipeline: turns the chunk store's items into calls on the vector,
// text, chart, diagram and document interfaces of the next stage, one run per step.

#include <cstdint>
#include <memory>

#include "foundation/component/active_component.h"
#include "foundation/component/component.h"
#include "foundation/component/component_info.h"
#include "foundation/component/identifier.h"
#include "vmkch/vmkch.h"

struct DisplayRecord;

namespace kes {
class ChunkerDispatcher;
class KSChart;
class KSDocument;
class KSSmartArt;
class KSText;
class KSVect;
}  // namespace kes

namespace chunkertomixed {

class ChunkerState;

/// Describes the chunk source: it provides the drawing state as KSChunkerInfo, may use the vector,
/// text, chart, diagram and document interfaces, exports its driver face, and requires the start
/// item and the chunk context.
class ChunkerToMixedInfo final : public kes::SourceComponentInfo {
  public:
    ChunkerToMixedInfo();
    const kes::Identifier* getIdentifier() const override { return &identifier_; }
    bool isActive() const override { return true; }
    std::unique_ptr<kes::Component> createComponent(kes::Log* owner) const override;

  private:
    kes::StaticIdentifier identifier_;
};

class ChunkerToMixed final : public kes::Component, public kes::KSActiveComponent {
  public:
    ChunkerToMixed(kes::Log* owner, const kes::ComponentInfo* info);
    ~ChunkerToMixed() override;

    void start() override;
    void stop() override;
    void* getInterface(uint32_t, uint32_t) override { return nullptr; }
    void* getProvidedInterface(uint32_t id, uint32_t version) override;
    void* getExportedInterface(uint32_t id, uint32_t version) override;
    void setProperty(uint32_t id, uint64_t value) override;
    void setRequiredInterface(uint32_t, uint32_t, void*) override {}
    void setUsedInterface(uint32_t id, uint32_t version, void* iface) override;

    /// Reads from the start item through the first section header.
    kes::StepStatus executeFirst() override;
    /// Reads the rest of one run.
    kes::StepStatus executeNext() override;

    // What the handlers reach through the drawing state. Each interface is null when the next
    // stage does not offer it.
    kes::KSVect* vect() const { return vect_; }
    kes::KSText* text() const { return text_; }
    kes::KSChart* chart() const { return chart_; }
    kes::KSSmartArt* smartArt() const { return smartArt_; }
    kes::KSDocument* document() const { return document_; }
    DisplayRecord* displayRecord() const { return record_; }
    CHSTORE store() const { return store_; }
    /// Null while the component is not started.
    kes::ChunkerDispatcher* dispatcher() const { return dispatcher_.get(); }
    ChunkerState& state() const { return *state_; }

  private:
    kes::StepStatus finish();
    /// After a run whose end had no next item: whether the store brought one in.
    bool readAhead();

    kes::KSVect* vect_ = nullptr;
    kes::KSText* text_ = nullptr;
    kes::KSChart* chart_ = nullptr;
    kes::KSSmartArt* smartArt_ = nullptr;
    kes::KSDocument* document_ = nullptr;
    DisplayRecord* record_ = nullptr;
    CHSTORE store_ = nullptr;
    std::unique_ptr<kes::ChunkerDispatcher> dispatcher_;
    std::unique_ptr<ChunkerState> state_;
    uint32_t startItemId_ = 0xFFFFFFFF;
    uint32_t resumeItemId_ = 0xFFFFFFFF;
    bool finished_ = false;
};

}  // namespace chunkertomixed
