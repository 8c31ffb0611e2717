#pragma once
// One stage of a pipeline: the components that sit side by side between two neighbour stages.

#include <cstdint>
#include <memory>
#include <vector>

namespace kes {

class Component;
class ComponentInfo;
class KSActiveComponent;
class Log;

/// Owned by its pipeline; owns its components, which keep the order in which they were added.
class PipelineStage {
  public:
    /// A stage without both outputs and inputs is ERROR_INVALID_STATE.
    PipelineStage(Log* owner, bool hasOutputs, bool hasInputs);
    ~PipelineStage();

    PipelineStage(const PipelineStage&) = delete;
    PipelineStage& operator=(const PipelineStage&) = delete;

    /// Creates the component that `info` describes and appends it. Refused (ERROR_INVALID_STATE) while
    /// running, when an active component would share the stage, and when the description's outputs
    /// and inputs differ from the stage's. An active component's KSActiveComponent becomes the
    /// stage's; when it offers none, the component stays but the call fails.
    void addComponent(const ComponentInfo& info);
    /// Appends a pass-through for (id, version); refused while running or beside an active component.
    void addPassthrough(uint32_t id, uint32_t version);

    // Each calls the same operation on every component, in order.
    void startAll();
    void stopAll();
    void connectAll(PipelineStage* previous, PipelineStage* next);
    void disconnectAll();
    void beginAll(bool first);
    void endAll();

    // The first non-null answer of getInterface, getProvidedInterface or getExportedInterface over
    // the components in order, or null.
    void* findImplemented(uint32_t id, uint32_t version) const;
    void* findProvided(uint32_t id, uint32_t version) const;
    void* findExported(uint32_t id, uint32_t version) const;

    Log* getOwner() const { return owner_; }
    const std::vector<std::unique_ptr<Component>>& getComponents() const { return components_; }
    KSActiveComponent* getActiveComponent() const { return activeComponent_; }
    bool hasOutputs() const { return hasOutputs_; }
    bool hasInputs() const { return hasInputs_; }

  private:
    Log* owner_;
    std::vector<std::unique_ptr<Component>> components_;
    KSActiveComponent* activeComponent_ = nullptr;
    bool running_ = false;
    bool hasOutputs_;
    bool hasInputs_;
};

}  // namespace kes
