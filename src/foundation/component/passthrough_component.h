#pragma once
// Carries requests for interfaces across a stage that does not itself implement them.

#include "foundation/component/component.h"
#include "foundation/component/component_info.h"
#include "foundation/component/identifier.h"

namespace kes {

/// A component and its own description in one object. It forwards every request, whatever its id and
/// version (its descriptor only names the interface it was added for): `getInterface` is answered by
/// the next stage's implemented interfaces and `getProvidedInterface` by the previous stage's
/// provided ones, so the order of components in a stage decides who answers. It takes no property
/// and no interface (ERROR_CONNECTION).
class PassthroughComponent final : public ComponentInfo, public Component {
  public:
    PassthroughComponent(Log* owner, uint32_t id, uint32_t version, bool hasOutputs, bool hasInputs);

    // As a description.
    const Identifier* getIdentifier() const override { return &identifier_; }
    bool hasOutputs() const override { return hasOutputs_; }
    bool hasInputs() const override { return hasInputs_; }
    int32_t getImplementedCount() const override { return 1; }
    const InterfaceDescriptor* getImplemented(int32_t index) const override;
    int32_t getProvidedCount() const override { return 1; }
    const InterfaceDescriptor* getProvided(int32_t index) const override;
    /// A pass-through is made by its stage and is its own component, so its description never creates
    /// one: the answer is always null.
    std::unique_ptr<Component> createComponent(Log* owner) const override;

    // As a component.
    void start() override {}
    void stop() override {}
    void* getInterface(uint32_t id, uint32_t version) override;
    void* getProvidedInterface(uint32_t id, uint32_t version) override;
    void* getExportedInterface(uint32_t, uint32_t) override { return nullptr; }
    void setProperty(uint32_t id, uint64_t value) override;
    void setRequiredInterface(uint32_t id, uint32_t version, void* iface) override;
    void setUsedInterface(uint32_t id, uint32_t version, void* iface) override;

  private:
    StaticIdentifier identifier_;
    InterfaceDescriptor descriptor_;
    bool hasOutputs_;
    bool hasInputs_;
};

}  // namespace kes
