/*
 * Answers interface requests from the neighbouring stages, looking forward for implemented
 * interfaces and backward for provided ones.
 */
#include "foundation/component/passthrough_component.h"

#include "foundation/component/pipeline_stage.h"
#include "foundation/error/exception.h"

namespace kes {

// ComponentInfo is the first base, so it is already built when its address goes to Component. The
// identifier and descriptor are not, so Component's constructor must not read them.
PassthroughComponent::PassthroughComponent(Log* owner, uint32_t id, uint32_t version, bool hasOutputs,
                                           bool hasInputs)
    : Component(owner, this),
      identifier_("PassthroughComponent", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
      descriptor_(id, version, false),
      hasOutputs_(hasOutputs),
      hasInputs_(hasInputs) {}

const InterfaceDescriptor* PassthroughComponent::getImplemented(int32_t index) const {
    if (index != 0) throwError(ERROR_INVALID_STATE);
    return &descriptor_;
}

const InterfaceDescriptor* PassthroughComponent::getProvided(int32_t index) const {
    return getImplemented(index);
}

std::unique_ptr<Component> PassthroughComponent::createComponent(Log*) const { return nullptr; }

// Without a next stage the answer is null, which counts as not found when the pipeline wires
// stages.
void* PassthroughComponent::getInterface(uint32_t id, uint32_t version) {
    return getNext() != nullptr ? getNext()->findImplemented(id, version) : nullptr;
}

void* PassthroughComponent::getProvidedInterface(uint32_t id, uint32_t version) {
    return getPrevious() != nullptr ? getPrevious()->findProvided(id, version) : nullptr;
}

// The pipeline delivers only what a description declares, and this one declares no properties,
// required interfaces or used interfaces.
void PassthroughComponent::setProperty(uint32_t, uint64_t) { throwError(ERROR_CONNECTION); }

void PassthroughComponent::setRequiredInterface(uint32_t, uint32_t, void*) { throwError(ERROR_CONNECTION); }

void PassthroughComponent::setUsedInterface(uint32_t, uint32_t, void*) { throwError(ERROR_CONNECTION); }

}  // namespace kes
