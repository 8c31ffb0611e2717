#include "display/vector_pipeline.h"

#include "chart/ks_chart_to_ks_vect.h"
#include "diagram/ks_smart_art_to_ks_vect.h"
#include "figeng/messages.h"
#include "foundation/component/interface_ids.h"
#include "foundation/component/pipeline_stage.h"
#include "foundation/error/exception.h"
#include "gdi/gdi_layer.h"
#include "gdi/sink/ks_simple_vect_to_gdi.h"
#include "input/source/chunker_to_mixed.h"
#include "interfaces/ks_chunker_info.h"
#include "interfaces/ks_vector_hotspots.h"
#include "rxcore/rxcore.h"
#include "vector/simplify/ks_vect_to_ks_simple_vect.h"

namespace kes {

namespace {

// Stock objects and device-context settings that every rendering starts from.
constexpr int kBlackPen = 7;
constexpr int kWhiteBrush = 0;
constexpr int kAlternateFill = 1;
constexpr int kCopyPen = 13;
constexpr int kTransparent = 1;
constexpr UINT kBaselineAlign = 24;

struct Passthrough {
    int stage;
    uint32_t id;
};

// The chart and diagram stage relays what it does not turn into vector drawing; the
// vector-to-simple stage relays text, document brackets and the source's facts.
constexpr Passthrough kPassthroughs[] = {
    {0, KSVECT_INTERFACE_ID},        {0, KSTEXT_INTERFACE_ID}, {0, KSDOCUMENT_INTERFACE_ID},
    {0, KSCHUNKERINFO_INTERFACE_ID}, {1, KSTEXT_INTERFACE_ID}, {1, KSDOCUMENT_INTERFACE_ID},
    {1, KSCHUNKERINFO_INTERFACE_ID},
};

/// Puts the layer's context into the state every rendering starts from.
void prepareContext(GdiLayer& layer, RXDEVICE device) {
    const RXHANDLE dc = layer.getHandle();
    RXCall<RXDc::SelectObject>(dc, RXCallOutput<RXOutput::GetStockObject>(device, kBlackPen));
    RXCall<RXDc::SelectObject>(dc, RXCallOutput<RXOutput::GetStockObject>(device, kWhiteBrush));
    RXCall<RXDc::SetPolyFillMode>(dc, kAlternateFill);
    RXCall<RXDc::SetTextCharacterExtra>(dc, 0);
    RXCall<RXDc::SetROP2>(dc, kCopyPen);
    RXCall<RXDc::SetTextColor>(dc, COLORREF(0x000000));
    RXCall<RXDc::SetBkMode>(dc, kTransparent);
    RXCall<RXDc::SetBkColor>(dc, COLORREF(0xFFFFFF));
    RXCall<RXDc::SetTextAlign>(dc, kBaselineAlign);
    layer.releaseHandle(dc);
}

/// Sets the layer for the length of one step and clears it on every way out.
class LayerProperty {
  public:
    LayerProperty(Pipeline& pipeline, GdiLayer* layer) : pipeline_(pipeline) {
        pipeline_.setProperty(GDI_LAYER_PROPERTY, reinterpret_cast<uintptr_t>(layer));
    }
    ~LayerProperty() { pipeline_.setProperty(GDI_LAYER_PROPERTY, 0); }
    LayerProperty(const LayerProperty&) = delete;
    LayerProperty& operator=(const LayerProperty&) = delete;

  private:
    Pipeline& pipeline_;
};

}  // namespace

VectorPipeline::VectorPipeline(DisplayRecord* record, uint32_t startItem)
    : record_(record), startItem_(startItem) {
    infos_.push_back(std::make_unique<chunkertomixed::ChunkerToMixedInfo>());
    infos_.push_back(std::make_unique<vecttosimple::KSVectToKSSimpleVectInfo>());
    infos_.push_back(std::make_unique<charttovect::KSChartToKSVectInfo>());
    infos_.push_back(std::make_unique<smartarttovect::KSSmartArtToKSVectInfo>());
    infos_.push_back(std::make_unique<simpletogdi::KSSimpleVectToGdiInfo>());
}

VectorPipeline::~VectorPipeline() {
    // The descriptions go first, as the components they made never read them once stopped.
    reset();
    infos_.clear();
}

void VectorPipeline::setPointerProperty(uint32_t id, const void* value) {
    pipeline_.setProperty(id, reinterpret_cast<uintptr_t>(value));
}

void VectorPipeline::buildStages() {
    pipeline_.getFirstStage()->addComponent(*infos_[0]);
    pipeline_.getStage(0)->addComponent(*infos_[2]);
    pipeline_.getStage(0)->addComponent(*infos_[3]);
    for (const Passthrough& p : kPassthroughs)
        pipeline_.getStage(p.stage)->addPassthrough(p.id, INTERFACE_VERSION);
    pipeline_.getStage(1)->addComponent(*infos_[1]);
    pipeline_.getLastStage()->addComponent(*infos_[4]);
    pipeline_.setProperty(CHUNK_HANDLE_PROPERTY, reinterpret_cast<uintptr_t>(record_->chunkStore));
    setPointerProperty(START_ITEM_PROPERTY, &startItem_);
    setPointerProperty(CHUNK_CONTEXT_PROPERTY, record_);
    setPointerProperty(GEN_INFO_PROPERTY, record_);
    built_ = true;
}

uint32_t VectorPipeline::render(GdiLayer* layer, const RECT* visible) {
    if (!built_) buildStages();
    LayerProperty layerProperty(pipeline_, layer);
    setPointerProperty(DETAIL_LEVEL_PROPERTY, deliveredLevel_.place(int32_t(detailLevel_)));
    setRect(visible);
    setPointerProperty(SINK_POINTER_PROPERTY, request_);
    if (!pipelineConnected_) {
        pipeline_.connect();
        pipelineConnected_ = true;
    }
    chunkerInfo_ = static_cast<KSChunkerInfo*>(
        pipeline_.findExportedInterface(KSCHUNKERINFO_INTERFACE_ID, INTERFACE_VERSION));
    hotspots_ = static_cast<KSVectorHotspots*>(
        pipeline_.findExportedInterface(KSVECTORHOTSPOTS_INTERFACE_ID, INTERFACE_VERSION));
    if (layer) prepareContext(*layer, record_->duContext ? record_->duContext->outputDevice : nullptr);
    return pipeline_.executeFirst();
}

uint32_t VectorPipeline::nextStep(GdiLayer* layer) {
    if (!pipelineConnected_) throwError(ERROR_CONNECTION);
    LayerProperty layerProperty(pipeline_, layer);
    return pipeline_.executeNext();
}

void VectorPipeline::setRect(const RECT* visible) {
    setPointerProperty(VISIBLE_RECT_PROPERTY, visible ? deliveredRect_.place(*visible) : nullptr);
}

void VectorPipeline::reset() {
    pipeline_.disconnect();
    pipelineConnected_ = false;
    chunkerInfo_ = nullptr;
    hotspots_ = nullptr;
}

bool VectorPipeline::isNativeMetafile(const DisplayRecord* record) {
    if (!record || !record->documentStream || !record->duContext || !record->duContext->outputDevice)
        return false;
    const RXDEVICE device = record->duContext->outputDevice;
    const intptr_t kind =
        RXCallOutput<RXOutput::Escape>(device, int32_t(RXEscape::DeviceKind), intptr_t(0),
                                       static_cast<void*>(nullptr), static_cast<void*>(nullptr));
    if (kind != intptr_t(RXDeviceKind::MetafilePlayback)) return false;
    switch (DocumentType(record->documentType)) {
        case DocumentType::PlaceableMetafile:
        case DocumentType::EnhancedMetafile:
        case DocumentType::Metafile:
        case DocumentType::PrefixedMetafile:
            return true;
        default:
            return false;
    }
}

}  // namespace kes
