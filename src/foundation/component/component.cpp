/*
 * Keeps a component's links to its neighbour stages and its description, each of which can be set
 * only while it is still empty.
 */
#include "foundation/component/component.h"

#include "foundation/component/component_info.h"
#include "foundation/error/exception.h"

namespace kes {

void Component::connect(PipelineStage* previous, PipelineStage* next) {
    if (previous_ != nullptr || next_ != nullptr) throwError(ERROR_CONNECTION);
    if (previous != nullptr) {
        if (!info_->hasInputs()) throwError(ERROR_CONNECTION);
        previous_ = previous;
    }
    if (next != nullptr) {
        // A refusal here leaves previous_ stored, so disconnect must run before connect can be
        // tried again.
        if (!info_->hasOutputs()) throwError(ERROR_CONNECTION);
        next_ = next;
    }
}

void Component::disconnect() {
    previous_ = nullptr;
    next_ = nullptr;
}

void Component::beginExecute(bool) {}

void Component::endExecute() {}

void Component::setInfo(const ComponentInfo* info) {
    if (info_ != nullptr) throwError(ERROR_INVALID_STATE);
    info_ = info;
}

}  // namespace kes
