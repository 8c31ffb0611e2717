#include "foundation/component/pipeline_stage.h"

#include "foundation/component/active_component.h"
#include "foundation/component/component.h"
#include "foundation/component/component_info.h"
#include "foundation/component/interface_ids.h"
#include "foundation/component/passthrough_component.h"
#include "foundation/error/exception.h"

namespace kes {

namespace {

using Lookup = void* (Component::*)(uint32_t, uint32_t);

void* firstAnswer(const std::vector<std::unique_ptr<Component>>& components, Lookup lookup, uint32_t id,
                  uint32_t version) {
    for (const auto& component : components) {
        if (void* iface = ((*component).*lookup)(id, version)) return iface;
    }
    return nullptr;
}

}  // namespace

PipelineStage::PipelineStage(Log* owner, bool hasOutputs, bool hasInputs)
    : owner_(owner), hasOutputs_(hasOutputs), hasInputs_(hasInputs) {
    if (!hasOutputs && !hasInputs) throwError(ERROR_INVALID_STATE);
}

PipelineStage::~PipelineStage() = default;

void PipelineStage::addComponent(const ComponentInfo& info) {
    if (running_) throwError(ERROR_INVALID_STATE);
    if (info.isActive() ? !components_.empty() : activeComponent_ != nullptr) throwError(ERROR_INVALID_STATE);
    if (info.hasOutputs() != hasOutputs_ || info.hasInputs() != hasInputs_) throwError(ERROR_INVALID_STATE);
    std::unique_ptr<Component> component = info.createComponent(owner_);
    if (component == nullptr) throwError(ERROR_INVALID_STATE);
    Component& added = *components_.emplace_back(std::move(component));
    if (info.isActive()) {
        activeComponent_ = static_cast<KSActiveComponent*>(
            added.getExportedInterface(KSACTIVECOMPONENT_INTERFACE_ID, INTERFACE_VERSION));
        if (activeComponent_ == nullptr) throwError(ERROR_INVALID_STATE);
    }
}

void PipelineStage::addPassthrough(uint32_t id, uint32_t version) {
    if (running_ || activeComponent_ != nullptr) throwError(ERROR_INVALID_STATE);
    components_.push_back(
        std::make_unique<PassthroughComponent>(owner_, id, version, hasOutputs_, hasInputs_));
}

void PipelineStage::startAll() {
    running_ = true;
    for (const auto& component : components_) component->start();
}

void PipelineStage::stopAll() {
    for (const auto& component : components_) component->stop();
    running_ = false;
}

void PipelineStage::connectAll(PipelineStage* previous, PipelineStage* next) {
    for (const auto& component : components_) component->connect(previous, next);
}

void PipelineStage::disconnectAll() {
    for (const auto& component : components_) component->disconnect();
}

void PipelineStage::beginAll(bool first) {
    for (const auto& component : components_) component->beginExecute(first);
}

void PipelineStage::endAll() {
    for (const auto& component : components_) component->endExecute();
}

void* PipelineStage::findImplemented(uint32_t id, uint32_t version) const {
    return firstAnswer(components_, &Component::getInterface, id, version);
}

void* PipelineStage::findProvided(uint32_t id, uint32_t version) const {
    return firstAnswer(components_, &Component::getProvidedInterface, id, version);
}

void* PipelineStage::findExported(uint32_t id, uint32_t version) const {
    return firstAnswer(components_, &Component::getExportedInterface, id, version);
}

}  // namespace kes
