/*
 * Wires a VectToSimpleAdapter into a component pipeline; the component draws nothing itself and
 * only connects interfaces. Earlier stages draw on the adapter that getInterface hands out, while
 * the set methods give it the chunk info, the sink and the text output that it calls in turn. The
 * info class declares the same interfaces and the detail level property, and creates the
 * component.
 */
#include "vector/simplify/ks_vect_to_ks_simple_vect.h"

#include <new>

#include "foundation/component/interface_ids.h"

namespace vecttosimple {

using kes::INTERFACE_VERSION;

void KSVectToKSSimpleVect::start() { adapter_.setLog(getOwner()); }

void* KSVectToKSSimpleVect::getInterface(uint32_t id, uint32_t version) {
    return kes::offerInterface<kes::KSVect>(id, version, &adapter_);
}

void KSVectToKSSimpleVect::setProperty(uint32_t id, uint64_t value) {
    adapter_.detail().takeProperty(id, value);
}

void KSVectToKSSimpleVect::setRequiredInterface(uint32_t id, uint32_t version, void* iface) {
    kes::KSChunkerInfo* info = nullptr;
    if (kes::takeInterface(id, version, iface, info)) adapter_.setChunkerInfo(info);
}

void KSVectToKSSimpleVect::setUsedInterface(uint32_t id, uint32_t version, void* iface) {
    kes::KSSimpleVect* sink = nullptr;
    kes::KSText* text = nullptr;
    if (kes::takeInterface(id, version, iface, sink)) adapter_.setSink(sink);
    if (kes::takeInterface(id, version, iface, text)) adapter_.setText(text);
}

// Later passes, with first false, keep the open brackets, the last path and the position.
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

// Returns null when memory runs out; any other exception reaches the caller.
std::unique_ptr<kes::Component> KSVectToKSSimpleVectInfo::createComponent(kes::Log* owner) const {
    try {
        return std::make_unique<KSVectToKSSimpleVect>(owner, this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace vecttosimple
