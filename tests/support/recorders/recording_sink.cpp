#include "support/recorders/recording_sink.h"

#include "foundation/component/interface_ids.h"

namespace figeng::testing {

namespace {

class RecordingSink final : public kes::Component {
  public:
    RecordingSink(kes::Log* owner, const kes::ComponentInfo* info, Recorders& recorders,
                  RecordingSinkInfo::Offers offers)
        : Component(owner, info), recorders_(recorders), offers_(offers) {}

    void start() override {}
    void stop() override { recorders_.info = nullptr; }
    void* getInterface(uint32_t id, uint32_t version) override {
        if (version != kes::INTERFACE_VERSION) return nullptr;
        switch (id) {
            case kes::KSVECT_INTERFACE_ID:
                return offers_.vect ? static_cast<kes::KSVect*>(&recorders_.vect) : nullptr;
            case kes::KSTEXT_INTERFACE_ID:
                return offers_.text ? static_cast<kes::KSText*>(&recorders_.text) : nullptr;
            case kes::KSCHART_INTERFACE_ID:
                return offers_.chart ? static_cast<kes::KSChart*>(&recorders_.chart) : nullptr;
            case kes::KSSMARTART_INTERFACE_ID:
                return offers_.smartArt ? static_cast<kes::KSSmartArt*>(&recorders_.smartArt) : nullptr;
            case kes::KSDOCUMENT_INTERFACE_ID:
                return offers_.document ? static_cast<kes::KSDocument*>(&recorders_.document) : nullptr;
            default:
                return nullptr;
        }
    }
    void* getProvidedInterface(uint32_t, uint32_t) override { return nullptr; }
    void* getExportedInterface(uint32_t, uint32_t) override { return nullptr; }
    void setProperty(uint32_t, uint64_t) override {}
    void setRequiredInterface(uint32_t id, uint32_t version, void* iface) override {
        if (id == kes::KSCHUNKERINFO_INTERFACE_ID && version == kes::INTERFACE_VERSION)
            recorders_.info = static_cast<kes::KSChunkerInfo*>(iface);
    }
    void setUsedInterface(uint32_t, uint32_t, void*) override {}

  private:
    Recorders& recorders_;
    RecordingSinkInfo::Offers offers_;
};

}  // namespace

RecordingSinkInfo::RecordingSinkInfo(Recorders& recorders, Offers offers)
    : identifier_("figengtest", "RecordingSinkInfo", "1.0", "Quorin", "Records what reaches the last stage",
                  "figeng", ""),
      recorders_(recorders),
      offers_(offers) {
    using namespace kes;
    for (uint32_t id : {KSVECT_INTERFACE_ID, KSTEXT_INTERFACE_ID, KSCHART_INTERFACE_ID,
                        KSSMARTART_INTERFACE_ID, KSDOCUMENT_INTERFACE_ID})
        addImplemented(id, INTERFACE_VERSION);
    addOptionalRequired(KSCHUNKERINFO_INTERFACE_ID, INTERFACE_VERSION);
}

std::unique_ptr<kes::Component> RecordingSinkInfo::createComponent(kes::Log* owner) const {
    return std::make_unique<RecordingSink>(owner, this, recorders_, offers_);
}

}  // namespace figeng::testing
