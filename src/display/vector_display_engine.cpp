/*
 * Ties one display record to the objects that draw it: a device factory, a vector pipeline and the
 * controllers that use both. The constructor builds factory and pipeline, the create methods hand
 * the engine itself to each new controller, and initialize() then tells the host and takes over a
 * selection from the engine it was started from. Most other calls are passed on to the display
 * controller. Tear-down runs in the opposite order, because controllers reach factory and pipeline
 * by reference through the engine.
 */
#include "display/vector_display_engine.h"

#include "display/output/vector_clipboard_controller.h"
#include "display/output/vector_draw_to_rect_controller.h"
#include "display/vector_display_controller.h"
#include "display/vector_pipeline.h"
#include "figeng/messages.h"
#include "gdi/win32v_factory.h"
#include "rxcore/rxcore.h"
#include "vmkdu/vmkdu.h"

namespace kes {

namespace {

// The host writes its answer through the pointer passed to notify. Without a callback, or when the
// document does not ask and the section is 0, the pipeline starts at item 0.
uint32_t askStartItem(DisplayRecord& record) {
    uint32_t startItem = 0;
    const bool asks = DocumentType(record.documentType) == DocumentType::AsksStartItem || record.section > 0;
    if (asks && record.notify)
        record.notify(&record, uint16_t(NotifyCode::StartItem), record.section, &startItem);
    return startItem;
}

}  // namespace

VectorDisplayEngine::VectorDisplayEngine(DisplayRecord* record)
    : DisplayEngine(record),
      factory_(
          std::make_unique<Win32VFactory>(record->duContext ? record->duContext->outputDevice : nullptr)) {
    pipeline_ = std::make_unique<VectorPipeline>(record, askStartItem(*record));
    pipeline_->setDetailLevel(kFullDetail);
}

VectorDisplayEngine::~VectorDisplayEngine() {
    // The view closes its open paint brackets and drops its hotspots here, while the factory and
    // the pipeline's sink that they refer to still exist.
    if (VectorDisplayController* controller = vectorController()) controller->view().shutdown();
    // Set only by initialize(), so an engine that was never initialised does not close a count it
    // did not open.
    if (counterTracking_) DUDeInitCounterTrack(record()->duContext);
    // The controllers draw through the pipeline and the factory: they go first.
    deleteControllers();
    pipeline_->reset();
    pipeline_.reset();
    factory_.reset();
}

VectorDisplayController* VectorDisplayEngine::vectorController() const {
    return static_cast<VectorDisplayController*>(displayController());
}

std::unique_ptr<DisplayController> VectorDisplayEngine::createDisplayController() {
    return std::make_unique<VectorDisplayController>(*this);
}

std::unique_ptr<DrawToRectController> VectorDisplayEngine::createDrawToRectController() {
    return std::make_unique<VectorDrawToRectController>(*this);
}

std::unique_ptr<ClipboardController> VectorDisplayEngine::createClipboardController() {
    return std::make_unique<VectorClipboardController>(*this);
}

void VectorDisplayEngine::initialize(DisplayEngine* source, bool drawToRect) {
    DisplayEngine::initialize(source, drawToRect);
    DisplayRecord& r = *record();
    if (!drawToRect && r.notify) r.notify(&r, uint16_t(NotifyCode::SelectionChanged), 0, nullptr);
    POINT anchor{};
    POINT corner{};
    // The cast gives null for a null source as well as for another kind of engine, so a selection
    // is carried over only between vector engines.
    const auto* viewing = dynamic_cast<const VectorDisplayEngine*>(source);
    if (viewing && viewing->getSelection(&anchor, &corner))
        static_cast<VectorDrawToRectController*>(drawToRectController())->setSelection(anchor, corner);
    if (r.skipInitialisedMessage == 0) {
        auto* target =
            static_cast<HWND>(Win32VGetHandleUserData(r.notifyWindow, uint32_t(RXUserData::WindowOrBitmap)));
        if (target) SendMessageA(target, UINT(ViewerMessage::Initialised), 0, 0);
    }
    r.engineInitialised = 1;
    if (r.duContext) {
        DUInitCounterTrack(r.duContext);
        counterTracking_ = true;
    }
    if (r.hostBlock) r.hostValue = r.hostBlock->value;
    const uint32_t none = 0;
    if (r.setOption) r.setOption(&r, uint32_t(OptionId::ViewCommand), 0, &none);
}

void VectorDisplayEngine::beginWork() { vectorController()->setBusy(true); }
void VectorDisplayEngine::endWork() { vectorController()->setBusy(false); }
void VectorDisplayEngine::backgroundStep() { vectorController()->backgroundStep(); }
void VectorDisplayEngine::optionChanged(uint32_t optionId) { vectorController()->optionChanged(optionId); }
void VectorDisplayEngine::forceRedraw() { vectorController()->forceRedraw(); }
void VectorDisplayEngine::repaint() { vectorController()->repaint(); }

// Does nothing without a display controller; the forwarding calls above need one to exist.
void VectorDisplayEngine::leaveFullScreen() {
    if (VectorDisplayController* controller = vectorController()) controller->leaveFullScreen();
}

bool VectorDisplayEngine::isFullScreen() const {
    const VectorDisplayController* controller = vectorController();
    return controller && controller->isFullScreen();
}

bool VectorDisplayEngine::getSelection(POINT* anchor, POINT* corner) const {
    const VectorDisplayController* controller = vectorController();
    return controller && controller->getSelection(anchor, corner);
}

}  // namespace kes
