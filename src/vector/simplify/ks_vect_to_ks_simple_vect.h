#pragma once
// The pipeline stage that reduces vector drawing to simple primitives.

#include <cstdint>
#include <memory>

#include "foundation/component/component.h"
#include "foundation/component/component_info.h"
#include "foundation/component/identifier.h"
#include "vector/simplify/vect_to_simple_adapter.h"

namespace vecttosimple {

/// Implements KSVect towards the stages before it, draws on the next stage's KSSimpleVect and
/// KSText, reads the source's KSChunkerInfo and takes the detail level as a property. Each
/// document run starts from a clean adapter.
class KSVectToKSSimpleVect final : public kes::Component {
  public:
    KSVectToKSSimpleVect(kes::Log* owner, const kes::ComponentInfo* info) : Component(owner, info) {}

    void start() override;
    void stop() override {}
    void* getInterface(uint32_t id, uint32_t version) override;
    void* getProvidedInterface(uint32_t, uint32_t) override { return nullptr; }
    void* getExportedInterface(uint32_t, uint32_t) override { return nullptr; }
    /// The detail level: value points at an i32; other properties are ignored.
    void setProperty(uint32_t id, uint64_t value) override;
    void setRequiredInterface(uint32_t id, uint32_t version, void* iface) override;
    void setUsedInterface(uint32_t id, uint32_t version, void* iface) override;
    void beginExecute(bool first) override;

    VectToSimpleAdapter& adapter() { return adapter_; }

  private:
    VectToSimpleAdapter adapter_;
};

/// Describes the stage: implements 6002, requires 6008, uses 6003 and 6005, takes the detail
/// level.
class KSVectToKSSimpleVectInfo final : public kes::AdapterComponentInfo {
  public:
    KSVectToKSSimpleVectInfo();

    const kes::Identifier* getIdentifier() const override { return &identifier_; }
    std::unique_ptr<kes::Component> createComponent(kes::Log* owner) const override;

  private:
    kes::StaticIdentifier identifier_;
};

}  // namespace vecttosimple
