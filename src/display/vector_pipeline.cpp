/*
 * Renders a page through a component pipeline of source, converters, simplification and drawing
 * sink, one step per call. The first render builds the stages and connects them, and each render
 * hands over the current settings as properties before it runs the first step. nextStep carries on
 * from there and relies on that connection. Both lend the target layer to the pipeline for the
 * length of their own step. reset breaks the connection but keeps the built stages, so a later
 * render connects the same ones again.
 */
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
#include "win32/win32.h"

namespace kes {

namespace {

// The converters relay what they do not turn into vector drawing; the simplification relays text,
// document brackets and the source's facts.
constexpr uint32_t kConverterPassthroughs[] = {KSVECT_INTERFACE_ID, KSTEXT_INTERFACE_ID,
                                               KSDOCUMENT_INTERFACE_ID, KSCHUNKERINFO_INTERFACE_ID};
constexpr uint32_t kSimplificationPassthroughs[] = {KSTEXT_INTERFACE_ID, KSDOCUMENT_INTERFACE_ID,
                                                    KSCHUNKERINFO_INTERFACE_ID};

/// Puts the layer's context into the state every rendering starts from.
void prepareContext(GdiLayer& layer, RXDEVICE device) {
    const RXHANDLE dc = layer.getHandle();
    // Stock objects belong to the system, so nothing has to delete the pen or the brush after the
    // rendering.
    RXCall<RXDc::SelectObject>(dc, RXCallOutput<RXOutput::GetStockObject>(device, BLACK_PEN));
    RXCall<RXDc::SelectObject>(dc, RXCallOutput<RXOutput::GetStockObject>(device, WHITE_BRUSH));
    // With the alternate rule an area is filled when a ray from it crosses an odd number of edges:
    // of two nested squares in one polygon, the inner one (two crossings) stays empty.
    RXCall<RXDc::SetPolyFillMode>(dc, ALTERNATE);
    RXCall<RXDc::SetTextCharacterExtra>(dc, 0);
    RXCall<RXDc::SetROP2>(dc, R2_COPYPEN);
    RXCall<RXDc::SetTextColor>(dc, COLORREF(0x000000));
    RXCall<RXDc::SetBkMode>(dc, TRANSPARENT);
    RXCall<RXDc::SetBkColor>(dc, COLORREF(0xFFFFFF));
    RXCall<RXDc::SetTextAlign>(dc, UINT{TA_BASELINE});
    layer.releaseHandle(dc);
}

/// Sets the layer for the length of one step and clears it on every way out.
class LayerProperty {
  public:
    LayerProperty(Pipeline& pipeline, GdiLayer* layer) : pipeline_(pipeline) {
        pipeline_.setProperty(simpletogdi::kLayerProperty, layer);
    }
    // Runs also when a step throws, so between steps the pipeline holds no pointer to a layer that
    // the caller may delete or replace.
    ~LayerProperty() { pipeline_.setProperty(simpletogdi::kLayerProperty, nullptr); }
    LayerProperty(const LayerProperty&) = delete;
    LayerProperty& operator=(const LayerProperty&) = delete;

  private:
    Pipeline& pipeline_;
};

}  // namespace

/// One description of each component; the stages' components read them while they run.
struct VectorPipeline::Descriptions {
    chunkertomixed::ChunkerToMixedInfo source;
    vecttosimple::KSVectToKSSimpleVectInfo simplification;
    charttovect::KSChartToKSVectInfo chart;
    smartarttovect::KSSmartArtToKSVectInfo diagram;
    simpletogdi::KSSimpleVectToGdiInfo sink;
};

VectorPipeline::VectorPipeline(DisplayRecord* record, uint32_t startItem)
    : record_(record), startItem_(startItem), infos_(std::make_unique<Descriptions>()) {}

VectorPipeline::~VectorPipeline() {
    // The descriptions go first, as the components they made never read them once stopped.
    reset();
    infos_.reset();
}

void VectorPipeline::buildStages() {
    pipeline_.getFirstStage()->addComponent(infos_->source);
    stage(MiddleStage::Converters).addComponent(infos_->chart);
    stage(MiddleStage::Converters).addComponent(infos_->diagram);
    for (const uint32_t id : kConverterPassthroughs)
        stage(MiddleStage::Converters).addPassthrough(id, INTERFACE_VERSION);
    for (const uint32_t id : kSimplificationPassthroughs)
        stage(MiddleStage::Simplification).addPassthrough(id, INTERFACE_VERSION);
    stage(MiddleStage::Simplification).addComponent(infos_->simplification);
    pipeline_.getLastStage()->addComponent(infos_->sink);
    // These four properties are set once and not repeated by render. The chunk store is read from
    // the record at this moment, so it must be in place before the first render, and the record is
    // not owned here.
    pipeline_.setProperty(kChunkHandleProperty, record_->chunkStore);
    // Goes over as the member's address, which stays valid because this object can be neither
    // copied nor moved.
    pipeline_.setProperty(kStartItemProperty, &startItem_);
    pipeline_.setProperty(kChunkContextProperty, record_);
    pipeline_.setProperty(kGenInfoProperty, record_);
    built_ = true;
}

StepStatus VectorPipeline::render(GdiLayer* layer, const RECT* visible) {
    if (!built_) buildStages();
    // The guard is destroyed after the return value has been computed, so executeFirst still runs
    // with the layer set.
    LayerProperty layerProperty(pipeline_, layer);
    // For example, level 100 lies in slot 0; a change to 25 goes to slot 1, whose new address
    // makes the pipeline deliver it. Another render at 25 yields the same address and delivers
    // nothing.
    pipeline_.setProperty(kDetailLevelProperty, deliveredLevel_.place(int32_t(detailLevel_)));
    setRect(visible);
    pipeline_.setProperty(kSinkPointerProperty, request_);
    // Connecting comes after the properties above, because components are started at its end and
    // expect their properties by then.
    if (!pipelineConnected_) {
        pipeline_.connect();
        pipelineConnected_ = true;
    }
    chunkerInfo_ = pipeline_.find<KSChunkerInfo>();
    hotspots_ = pipeline_.find<KSVectorHotspots>();
    // Comes before the first step, so that drawing does not start from settings left on the
    // context by earlier use. nextStep does not repeat it.
    if (layer) prepareContext(*layer, record_->duContext ? record_->duContext->outputDevice : nullptr);
    return pipeline_.executeFirst();
}

StepStatus VectorPipeline::nextStep(GdiLayer* layer) {
    if (!pipelineConnected_) throwError(ERROR_CONNECTION);
    LayerProperty layerProperty(pipeline_, layer);
    return pipeline_.executeNext();
}

// Null lifts the limit but leaves the last rectangle in its slot. When the same rectangle returns,
// its address differs from null and is delivered again.
void VectorPipeline::setRect(const RECT* visible) {
    pipeline_.setProperty(simpletogdi::kVisibleRectProperty,
                          visible ? deliveredRect_.place(*visible) : nullptr);
}

void VectorPipeline::reset() {
    pipeline_.disconnect();
    pipelineConnected_ = false;
    chunkerInfo_ = nullptr;
    hotspots_ = nullptr;
}

// Needs both a playback device and one of the four metafile types. The same document on another
// kind of device goes through the pipeline, as does a type number not listed here.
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
