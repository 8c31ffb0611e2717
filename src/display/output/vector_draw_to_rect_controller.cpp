/*
 * Sizes a page for a host's device context and paints it there, taking the page either from the
 * pipeline or from a stored metafile played by player_. begin stores the request in the pipeline
 * and runs the first step; its layer is gone when it returns, so draw creates a layer of its own
 * and renders again from the start. getPageInfo depends on what begin left behind, the loaded
 * player or the pipeline's page facts, and writes the drawing rectangle that draw later builds its
 * view from. end drops the request pointer.
 */
#include "display/output/vector_draw_to_rect_controller.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "display/output/output_context.h"
#include "display/output/page_facts.h"
#include "display/output/win32_native_render.h"
#include "display/vector_display_engine.h"
#include "display/vector_pipeline.h"
#include "figeng/messages.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "gdi/gdi_layer.h"
#include "gdi/win32v_factory.h"
#include "vector/style/brush.h"

namespace kes {

namespace {

constexpr int64_t kTwipsPerInch = 1440;
constexpr uint32_t kPlainPageColour = 0xFFFFFF;
/// The page setup mode that keeps the output area as the host gave it.
constexpr uint32_t kKeepAreaMode = 2;

RequestRect toRequestRect(const RECT& r) { return RequestRect{r.top, r.left, r.bottom, r.right}; }

// Keeps its sign, so an area given with its edges reversed stays reversed when farEdge rebuilds
// it. Subtracting in 64 bits avoids overflow for edges at opposite ends of the range.
int32_t extent(int32_t low, int32_t high) { return saturateToInt32(int64_t{high} - low); }
int32_t absoluteExtent(int32_t low, int32_t high) { return saturateToInt32(std::llabs(int64_t{high} - low)); }

/// (margin + extent x 1440 / resolution) x resolution / 1440: where the far edge of an area of
/// that extent lands once the near edge is moved to the margin. Resolution must not be 0.
int32_t farEdge(int32_t margin, int32_t areaExtent, int32_t resolution) {
    // With a margin of 720 twips, an extent of 1200 and a resolution of 600, this is 720 + 2880 =
    // 3600 twips, which the next line turns into pixel 1500. The near edge lands on 720 x 600 /
    // 1440 = 300, so the extent is still 1200.
    const int64_t inTwips = int64_t{margin} + int64_t{areaExtent} * kTwipsPerInch / resolution;
    return saturateToInt32(inTwips * resolution / kTwipsPerInch);
}

/// Blend buffers larger than this on a side are not made: it is more than any output device has.
constexpr int64_t kLargestBlendSide = 16384;

/// How far the drawing may reach on the host's device, from pixel 0 on: the drawing rectangle
/// through the context's mapping, and the output area that the host gave in pixels.
SIZE deviceReach(GdiLayer& layer, const RECT& drawing, const RequestRect& area) {
    RECT device{};
    layer.getMappingMode().logicalToDevice(drawing, device);
    // An edge at pixel 1023 needs 1024 pixels, hence the added one. Both edges of a rectangle are
    // passed because the mapping may swap them, and starting from 0 makes edges left of or above
    // the device count for nothing.
    auto reach = [](std::initializer_list<int32_t> edges) {
        int64_t far = 0;
        for (int32_t edge : edges) far = std::max<int64_t>(far, int64_t{edge} + 1);
        return LONG(std::min(far, kLargestBlendSide));
    };
    return SIZE{reach({device.left, device.right, area.left, area.right}),
                reach({device.top, device.bottom, area.top, area.bottom})};
}

bool isPlainWhite(const Brush& brush) {
    return brush.kind() == BrushKind::Solid && (brush.getColor() & 0xFFFFFF) == kPlainPageColour;
}

}  // namespace

VectorDrawToRectController::VectorDrawToRectController(VectorDisplayEngine& engine)
    : engine_(engine), pipeline_(engine.pipeline()) {}

VectorDrawToRectController::~VectorDrawToRectController() = default;

bool VectorDrawToRectController::readPage(PageFacts& page) const {
    // A player exists once begin or draw has met a stored metafile, and from then on it is the
    // source of the facts.
    if (!player_) return readPageFacts(pipeline_.chunkerInfo(), page);
    page = pageFactsOf(*player_);
    return true;
}

void VectorDrawToRectController::setSelection(const POINT& anchor, const POINT& corner) {
    hasSelection_ = anchor.x != corner.x || anchor.y != corner.y;
    if (!hasSelection_) return;
    anchor_ = anchor;
    corner_ = corner;
}

uint32_t VectorDrawToRectController::readOption(uint32_t id, void* value, uint32_t size) const {
    DisplayRecord& record = *engine_.record();
    // Without a callback the value keeps what the caller put in it, so getPageInfo sets its
    // defaults first: no page setup, the area kept, zero margins.
    if (record.getOption) record.getOption(&record, id, size, value);
    return size;
}

bool VectorDrawToRectController::begin(DrawRequest* request) {
    DisplayRecord& record = *engine_.record();
    if (!request || !record.duContext) return false;
    const std::unique_ptr<GdiLayer> layer = engine_.factory().createLayer(record.duContext->outputContext);
    // The pipeline holds this pointer until end clears it, so the request must stay alive in
    // between.
    pipeline_.setRequest(request);
    if (record.hostBlock) record.hostValue = record.hostBlock->value;
    if (VectorPipeline::isNativeMetafile(&record)) {
        // A stored metafile has no section for the pipeline to start: the page is the metafile's.
        player_ = std::make_unique<Win32NativeRender>(&record);
        if (!player_->loadMetafile()) return false;
    } else if (pipeline_.render(layer.get(), nullptr) != RESULT_MORE_TO_DO) {
        return false;
    }
    PageFacts page;
    if (!readPage(page)) return false;
    // Compared for inequality, not order, so bounds that run right to left or bottom to top still
    // count as a page.
    return page.bounds.left != page.bounds.right && page.bounds.top != page.bounds.bottom;
}

bool VectorDrawToRectController::getPageInfo(DrawRequest* request) {
    if (!request) return false;
    uint32_t pageSetup = 0;
    readOption(uint32_t(OptionId::PageSetupEnabled), &pageSetup, sizeof pageSetup);
    PageFacts page;
    if (!readPage(page)) return false;
    const auto resolution = int32_t(request->resolution);
    RequestRect& area = request->outputArea;

    if ((request->flags & DrawRequestFlag::NaturalSize) == 0) {
        const RECT drawing =
            hasSelection_ && request->wholePage == 0 ? RECT(Rect::spanning(anchor_, corner_)) : page.bounds;
        request->drawingRect = toRequestRect(drawing);
        uint32_t mode = kKeepAreaMode;
        if (pageSetup != 0) readOption(uint32_t(OptionId::PageSetupMode), &mode, sizeof mode);
        int32_t margins[4] = {};
        readOption(uint32_t(OptionId::PageMargins), margins, sizeof margins);
        if (mode == kKeepAreaMode) {
            request->pageSetup = uint32_t(PageSetup::AreaKept);
            return true;
        }
        request->pageSetup = uint32_t(PageSetup::MarginsApplied);
        // farEdge divides by the resolution, so 0 stops here; the drawing rectangle and the page
        // setup are already written by then.
        if (resolution == 0) return false;
        // The margins are top, unused, left (twips); the far edges keep the area's extents.
        const int32_t height = extent(area.top, area.bottom);
        // Both extents must be taken before the lines below overwrite the near edges they are
        // measured from.
        const int32_t width = extent(area.left, area.right);
        area.top = saturateToInt32(int64_t{resolution} * margins[0] / kTwipsPerInch);
        area.left = saturateToInt32(int64_t{resolution} * margins[2] / kTwipsPerInch);
        area.bottom = farEdge(margins[0], height, resolution);
        area.right = farEdge(margins[2], width, resolution);
        return true;
    }

    if (pageSetup == 0) return false;
    const int32_t pageWidth = absoluteExtent(page.bounds.left, page.bounds.right);
    const int32_t pageHeight = absoluteExtent(page.bounds.top, page.bounds.bottom);
    int32_t width = pageWidth;
    int32_t height = pageHeight;
    bool sized = pageWidth >= 1 || pageHeight >= 1;
    // Without units per inch the page's units serve as device units one for one. With them, a page
    // 960 units wide at 96 per inch and a resolution of 300 becomes 3000 wide.
    if (page.unitsPerInchX >= 1 && page.unitsPerInchY >= 1) {
        width = mulDivSaturated(resolution, pageWidth, page.unitsPerInchX);
        height = mulDivSaturated(resolution, pageHeight, page.unitsPerInchY);
        sized = resolution != 0;
    }
    // Centred within the area's extents; the area's own origin is not added.
    RECT drawing{};
    // A drawing larger than the area hangs over equally on both sides: 3000 in an area of 2400
    // gives left = -300 and right = 2700.
    drawing.left = subtractSaturated(absoluteExtent(area.left, area.right), width) / 2;
    drawing.right = addSaturated(drawing.left, width);
    drawing.top = subtractSaturated(absoluteExtent(area.top, area.bottom), height) / 2;
    drawing.bottom = addSaturated(drawing.top, height);
    request->drawingRect = toRequestRect(drawing);
    request->flags |= DrawRequestFlag::Centred;
    return sized;
}

bool VectorDrawToRectController::draw(DrawRequest* request) {
    DUContext* du = engine_.record()->duContext;
    if (!request || !du) return false;
    const std::unique_ptr<GdiLayer> layer = engine_.factory().createLayer(du->outputContext);
    if (du->plainOutput != 0) layer->setOption(true);
    readOption(uint32_t(OptionId::DrawOption), &request->hostOption, sizeof request->hostOption);
    const RequestRect& d = request->drawingRect;
    const RECT drawing{d.left, d.top, d.right, d.bottom};
    // Transparent shapes blend through buffers that must hold every pixel the drawing reaches.
    const SIZE reach = deviceReach(*layer, drawing, request->outputArea);
    layer->setViewRect(viewOverDevice(drawing, int32_t{reach.cx}, int32_t{reach.cy}));
    if (VectorPipeline::isNativeMetafile(engine_.record())) {
        // Resetting the player, rather than replacing it, preserves the image it kept in an
        // earlier pass, which the plain pass combines with. The metafile itself is dropped, and
        // playIntoDib loads it again.
        if (player_)
            player_->reset(engine_.record());
        else
            player_ = std::make_unique<Win32NativeRender>(engine_.record());
        if (du->plainOutput == 0)
            du->outputKind =
                uint16_t(du->metafileOutputFlagA != 0 || du->metafileOutputFlagB != 0 ? OutputKind::Pipeline
                                                                                      : OutputKind::Metafile);
        player_->playIntoDib(*layer, &drawing, du->plainOutput != 0);
        return false;
    }
    du->outputKind = uint16_t(OutputKind::Pipeline);
    if (pipeline_.render(layer.get(), nullptr) != RESULT_MORE_TO_DO) return false;
    PageFacts page;
    const bool known = readPageFacts(pipeline_.chunkerInfo(), page);
    // A background needs a known page with a brush, in a pass that is not plain, and NoBackground
    // wins over ForceBackground. Without forcing, an empty brush and solid white are skipped.
    const bool background = known && page.brush && du->plainOutput == 0 &&
                            (request->flags & DrawRequestFlag::NoBackground) == 0 &&
                            ((request->flags & DrawRequestFlag::ForceBackground) != 0 ||
                             (!page.brush->isNone() && !isPlainWhite(*page.brush)));
    if (background) {
        const RECT& b = page.bounds;
        // Painted after the first step has started the page and before the remaining steps, so the
        // content lands on top of it.
        layer->drawRectangle(b.left, b.top, b.right, b.bottom, nullptr, page.brush);
        if (page.brush->colorFlag() == 0) du->outputKind = uint16_t(OutputKind::Plain);
    }
    // All the work is in the condition; any result other than more to do, success or failure, ends
    // the loop.
    while (pipeline_.nextStep(layer.get()) == RESULT_MORE_TO_DO) {
    }
    return false;
}

void VectorDrawToRectController::end(DrawRequest* /*request*/) {
    pipeline_.reset();
    pipeline_.setRequest(nullptr);
}

}  // namespace kes
