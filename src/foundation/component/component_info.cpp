/*
 * Answers what a component declares: its properties and its lists of interfaces. The base class
 * stands for a component that declares nothing, while DeclaredComponentInfo collects entries and
 * serves them by index or id.
 */
#include "foundation/component/component_info.h"

#include "foundation/error/exception.h"

namespace kes {

namespace {

template <typename Descriptor>
const Descriptor* checkedAt(const std::deque<Descriptor>& entries, int32_t index) {
    // With three entries, 0 to 2 pass, while -1 and 3 throw. The returned pointer survives later
    // declarations, because appending to a deque does not move its elements.
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) throwError(ERROR_INDEX_OUT_OF_RANGE);
    return &entries[static_cast<size_t>(index)];
}

[[noreturn]] void refuseMissingList() { throwError(ERROR_INVALID_STATE); }

}  // namespace

const PropertyDescriptor* ComponentInfo::getProperty(int32_t) const { refuseMissingList(); }
// An unknown id is an ordinary answer here, unlike the getters by index, which throw.
const PropertyDescriptor* ComponentInfo::findProperty(uint32_t) const { return nullptr; }
const InterfaceDescriptor* ComponentInfo::getImplemented(int32_t) const { refuseMissingList(); }
const InterfaceDescriptor* ComponentInfo::getProvided(int32_t) const { refuseMissingList(); }
const InterfaceDescriptor* ComponentInfo::getExported(int32_t) const { refuseMissingList(); }
const InterfaceDescriptor* ComponentInfo::getRequired(int32_t) const { refuseMissingList(); }
const InterfaceDescriptor* ComponentInfo::getUsed(int32_t) const { refuseMissingList(); }

DeclaredComponentInfo::DeclaredComponentInfo(bool hasOutputs, bool hasInputs,
                                             std::initializer_list<ListKind> lists)
    : hasOutputs_(hasOutputs), hasInputs_(hasInputs) {
    // Only lists named here can be read through at; declare adds entries without setting this
    // mark.
    for (ListKind list : lists) lists_[list].present = true;
}

int32_t DeclaredComponentInfo::getPropertyCount() const { return static_cast<int32_t>(properties_.size()); }

const PropertyDescriptor* DeclaredComponentInfo::getProperty(int32_t index) const {
    return checkedAt(properties_, index);
}

const PropertyDescriptor* DeclaredComponentInfo::findProperty(uint32_t id) const {
    for (const PropertyDescriptor& property : properties_) {
        if (property.id == id) return &property;
    }
    return nullptr;
}

void DeclaredComponentInfo::declare(ListKind list, uint32_t id, uint32_t version, bool required) {
    lists_[list].entries.emplace_back(id, version, required);
}

int32_t DeclaredComponentInfo::count(ListKind list) const {
    return static_cast<int32_t>(lists_[list].entries.size());
}

const InterfaceDescriptor* DeclaredComponentInfo::at(ListKind list, int32_t index) const {
    // Tells a missing list (ERROR_INVALID_STATE) from a present but empty one, where index 0 gives
    // ERROR_INDEX_OUT_OF_RANGE.
    if (!lists_[list].present) refuseMissingList();
    return checkedAt(lists_[list].entries, index);
}

}  // namespace kes
