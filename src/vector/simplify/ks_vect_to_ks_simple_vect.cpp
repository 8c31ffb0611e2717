#include "vector/simplify/ks_vect_to_ks_simple_vect.h"

#include <new>

#include "foundation/component/interface_ids.h"

namespace vecttosimple {

using kes::INTERFACE_VERSION;

void KSVectToKSSimpleVect::start() { adapter_.setLog(getOwner()); }

void* KSVectToKSSimpleVect::getInterface(uint32_t id, uint32_t version) {
    if (id == kes::KSVECT_INTERFACE_ID && version == INTERFACE_VERSION)
        return static_cast<kes::KSVect*>(&adapter_);
    return nullptr;
}

void KSVectToKSSimpleVect::setProperty(uint32_t id, uint64_t value) {
    // The value is the address of the level; a property without one leaves the level alone.
    const auto* level = reinterpret_cast<const int32_t*>(static_cast<uintptr_t>(value));
    if (id == kes::DETAIL_LEVEL_PROPERTY && level != nullptr) adapter_.detail().setLevel(*level);
}

void KSVectToKSSimpleVect::setRequiredInterface(uint32_t id, uint32_t version, void* iface) {
    if (id == kes::KSCHUNKERINFO_INTERFACE_ID && version == INTERFACE_VERSION) {
        adapter_.setChunkerInfo(static_cast<kes::KSChunkerInfo*>(iface));
    }
}

void KSVectToKSSimpleVect::setUsedInterface(uint32_t id, uint32_t version, void* iface) {
    if (version != INTERFACE_VERSION) return;
    if (id == kes::KSSIMPLEVECT_INTERFACE_ID) adapter_.setSink(static_cast<kes::KSSimpleVect*>(iface));
    if (id == kes::KSTEXT_INTERFACE_ID) adapter_.setText(static_cast<kes::KSText*>(iface));
}

void KSVectToKSSimpleVect::beginExecute(bool first) {
    if (first) adapter_.reset();
}

KSVectToKSSimpleVectInfo::KSVectToKSSimpleVectInfo()
    : identifier_("vecttosimple", "KSVectToKSSimpleVect", "1.0", "Quorin", "Adapts KSVect to KSSimpleVect",
                  "figeng", "") {
    addImplemented(kes::KSVECT_INTERFACE_ID, INTERFACE_VERSION);
    addRequired(kes::KSCHUNKERINFO_INTERFACE_ID, INTERFACE_VERSION);
    addUsed(kes::KSSIMPLEVECT_INTERFACE_ID, INTERFACE_VERSION);
    addUsed(kes::KSTEXT_INTERFACE_ID, INTERFACE_VERSION);
    addProperty(kes::DETAIL_LEVEL_PROPERTY);
}

std::unique_ptr<kes::Component> KSVectToKSSimpleVectInfo::createComponent(kes::Log* owner) const {
    try {
        return std::make_unique<KSVectToKSSimpleVect>(owner, this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace vecttosimple
