// The sink at the end of a real pipeline: the chunk source reads a built document, the
// vector-to-simple stage reduces it, and the sink draws on a device layer into a memory bitmap.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/document_builder.h"
#include "figeng/display_record.h"
#include "figeng/items.h"
#include "figeng/records/document.h"
#include "foundation/component/interface_ids.h"
#include "foundation/component/pipeline.h"
#include "foundation/component/pipeline_stage.h"
#include "gdi/sink/ks_simple_vect_to_gdi.h"
#include "gdi/win32v_factory.h"
#include "input/source/chunker_to_mixed.h"
#include "input/support/records.h"
#include "platform/win32/canvas.h"
#include "rxcore/rxcore.h"
#include "vector/hotspot/vector_hotspot.h"
#include "vector/simplify/ks_vect_to_ks_simple_vect.h"
#include "vector/style/marker.h"
#include "vmkdu/vmkdu.h"
#include "win32/png.h"

namespace figeng::testing {
namespace {

// Builds a small document item by item, runs it through source, simplifier and sink onto a memory
// bitmap, and checks the pixels, the hotspots and the state left behind. The fixture maps the
// canvas, wires the three stages and opens the section, and a test then adds its items and calls
// render(). That call closes the document, hands the pipeline its pointers and steps it until it
// no longer reports more to do. The last two tests render an empty document first, so that the
// sink is connected to the layer, and then call the sink directly.
constexpr uint32_t code(ItemType type) { return itemCode(type); }
constexpr int32_t kUnits = 1440;
/// 1440 units are 96 pixels: 15 units to the pixel.
constexpr int32_t kUnitsPerPixel = 15;

// The constructor leaves the section open with only its header in it, so whatever a test records
// before render() falls inside the section.
class SinkPipeline : public ::testing::Test {
  protected:
    SinkPipeline() : canvas(480, 320) {
        // The mode comes first, because GDI ignores extent changes in the fixed modes. With 1440
        // units laid on 96 pixels, a coordinate of 300 units lands on pixel 20.
        SetMapMode(canvas.dc(), MM_ANISOTROPIC);
        SetWindowExtEx(canvas.dc(), kUnits, kUnits, nullptr);
        SetViewportExtEx(canvas.dc(), 96, 96, nullptr);
        device = RXCreateOutputDevice();
        output = RXCallOutput<RXOutput::WrapDeviceContext>(device, canvas.dc());
        factory = std::make_unique<kes::Win32VFactory>(device);
        layer = factory->createLayer(output);

        block = std::make_unique<DUContext>();
        block->outputDevice = device;
        // The record only points at the document's store and the block, both of which belong to
        // the fixture and have to stay alive while the pipeline runs.
        record.chunkStore = doc.store();
        record.duContext = block.get();

        pipeline.getFirstStage()->addComponent(sourceInfo);
        kes::PipelineStage* middle = pipeline.getStage(0);
        middle->addComponent(simplifyInfo);
        // The simplifier stands between source and sink, so these two interfaces are let through
        // the middle stage by id and version, beside what the simplifier itself offers.
        middle->addPassthrough(kes::KSTEXT_INTERFACE_ID, kes::INTERFACE_VERSION);
        middle->addPassthrough(kes::KSDOCUMENT_INTERFACE_ID, kes::INTERFACE_VERSION);
        pipeline.getLastStage()->addComponent(sinkInfo);
        doc.beginSection();
        records::SectionHeaderRecord header{};
        // 480 * 15 = 7200 by 320 * 15 = 4800 units, exactly the area of the canvas. The units per
        // inch repeat the window extent set above, so record coordinates and device mapping agree.
        header.right = 480 * kUnitsPerPixel;
        header.bottom = 320 * kUnitsPerPixel;
        header.unitsPerInchX = header.unitsPerInchY = kUnits;
        header.backgroundColour = 0xFFFFFF;
        doc.sectionHeader(header);
    }
    ~SinkPipeline() override {
        // The order matters: the pipeline lets go first because it was given the layer's address,
        // the layer goes before the factory that made it, and the wrapped handle before its
        // device.
        pipeline.disconnect();
        layer.reset();
        factory.reset();
        SPDestroyHandle(output);
        RXDestroyOutputDevice(device);
    }

    /// Runs the whole document, each step inside a drawing nest of the sink as the display runs it.
    void render() {
        // The document is closed here and not in the constructor, so render() may be called once
        // per test and only after the last item has been added.
        doc.endOfDocument();
        doc.endSection();
        // Properties carry addresses as integers and are set before connect(). They point at
        // fixture members, so nothing set here dangles when render() returns.
        pipeline.setProperty(kes::START_ITEM_PROPERTY, reinterpret_cast<uintptr_t>(&startItem));
        pipeline.setProperty(kes::CHUNK_CONTEXT_PROPERTY, reinterpret_cast<uintptr_t>(&record));
        pipeline.setProperty(kes::GEN_INFO_PROPERTY, reinterpret_cast<uintptr_t>(&record));
        pipeline.setProperty(kes::GDI_LAYER_PROPERTY, reinterpret_cast<uintptr_t>(layer.get()));
        pipeline.connect();
        kes::StepStatus result = kes::RESULT_MORE_TO_DO;
        // Only the first step uses executeFirst(). Any status other than more to do ends the loop,
        // a failure included, which the check below then reports.
        for (bool first = true; result == kes::RESULT_MORE_TO_DO; first = false) {
            sink().beginDrawing();
            result = first ? pipeline.executeFirst() : pipeline.executeNext();
        }
        EXPECT_EQ(result, kes::RESULT_DOCUMENT_FINISHED) << std::string(pipeline.getLogText() ? "log" : "");
        // The running test's name is part of the file name, so the tests do not overwrite each
        // other's pictures.
        const std::string picture = std::string(FIGENG_BINARY_DIR) + "/sink_pipeline_" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
        figeng_png::saveRect(canvas.dc(), RECT{0, 0, canvas.width(), canvas.height()}, picture.c_str());
    }

    // The downcast holds because the constructor adds a single component, the sink, to the last
    // stage.
    simpletogdi::KSSimpleVectToGdi& sink() const {
        return static_cast<simpletogdi::KSSimpleVectToGdi&>(
            *pipeline.getLastStage()->getComponents().front());
    }

    kes::KSVectorHotspots& hotspots() {
        return *static_cast<kes::KSVectorHotspots*>(
            pipeline.findExportedInterface(kes::KSVECTORHOTSPOTS_INTERFACE_ID, kes::INTERFACE_VERSION));
    }

    host::DocumentBuilder doc;
    figeng_test::Canvas canvas;
    RXDEVICE device = nullptr;
    RXHANDLE output = nullptr;
    std::unique_ptr<kes::Win32VFactory> factory;
    std::unique_ptr<kes::GdiLayer> layer;
    std::unique_ptr<DUContext> block;
    DisplayRecord record{};
    uint32_t startItem = 0;
    chunkertomixed::ChunkerToMixedInfo sourceInfo;
    vecttosimple::KSVectToKSSimpleVectInfo simplifyInfo;
    simpletogdi::KSSimpleVectToGdiInfo sinkInfo;
    // Declared last and therefore destroyed first, before the component infos, the record and the
    // document it was set up with.
    kes::Pipeline pipeline;
};

TEST_F(SinkPipeline, ShapesReachTheBitmapInTheirColoursWhereTheMappingPutsThem) {
    // A red square from pixel 20 to 40 outlined in one-pixel blue, and a green ellipse beside it.
    doc.record(code(ItemType::Pen), solidPen(0xFF0000, 0));
    // Colours are in COLORREF order with red in the low byte: 0x0000FF is red, and the pen's
    // 0xFF0000 above is blue.
    doc.record(code(ItemType::ColourBrush), solidColour(0x0000FF));
    doc.record(code(ItemType::Rectangle),
               box(20 * kUnitsPerPixel, 20 * kUnitsPerPixel, 40 * kUnitsPerPixel, 40 * kUnitsPerPixel));
    // Replaces only the brush. The blue pen stays in force and outlines the ellipse too.
    doc.record(code(ItemType::ColourBrush), solidColour(0x00FF00));
    doc.record(code(ItemType::Ellipse),
               box(60 * kUnitsPerPixel, 20 * kUnitsPerPixel, 100 * kUnitsPerPixel, 40 * kUnitsPerPixel));
    render();

    EXPECT_EQ(canvas.at(30, 30), RGB(255, 0, 0));
    // Pixels (20, 30) and (30, 20) lie on the left and top edges of the square, where the outline
    // covers the fill.
    EXPECT_EQ(canvas.at(20, 30), RGB(0, 0, 255));
    EXPECT_EQ(canvas.at(30, 20), RGB(0, 0, 255));
    EXPECT_EQ(canvas.at(80, 30), RGB(0, 255, 0));
    // Inside the ellipse's box but outside its curve: (18/20)² + (9/10)² = 1.62, which is more
    // than 1. A green pixel here would mean that the box was filled.
    EXPECT_EQ(canvas.at(62, 21), RGB(255, 255, 255));
    EXPECT_EQ(canvas.at(10, 10), RGB(255, 255, 255));
    EXPECT_EQ(canvas.at(45, 30), RGB(255, 255, 255));
    // The drawing nest gave the host's context back after every step.
    EXPECT_EQ(block->outputContext, nullptr);
    EXPECT_EQ(block->outputNesting, 0u);
}

TEST_F(SinkPipeline, ALabelWithAnAnnotationLeavesTextAndHotspotsForItsFrameAndTheAnnotatedRun) {
    doc.record(code(ItemType::TextPosition),
               records::TextPosition{100 * kUnitsPerPixel, 100 * kUnitsPerPixel, 0, 0});
    // This item opens the label and EndTextAtPoint closes it, so both runs in between belong to
    // one text.
    doc.item(code(ItemType::TextAtPoint));
    doc.add(code(ItemType::TextRun), [](auto& data) {
        const host::IdSpan span = data.text(u"see ");
        return CHChangeItem{0, span.first, span.count, 0};
    });
    // The tag encloses the second run only. Its number 7 comes back as the id of the annotation
    // hotspot.
    doc.beginTag(DU_ANNOTATION_TAG, 7);
    doc.add(code(ItemType::TextRun), [](auto& data) {
        const host::IdSpan span = data.text(u"note");
        return CHChangeItem{0, span.first, span.count, 0};
    });
    doc.endTag(DU_ANNOTATION_TAG, 7);
    doc.item(code(ItemType::EndTextAtPoint));
    render();

    // Smoothed glyphs at fractional places leave few wholly black pixels, but many dark ones.
    int dark = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) dark += GetGValue(canvas.at(x, y)) < 128;
    EXPECT_GT(dark, 20);
    kes::KSVectorHotspots& found = hotspots();
    // Fatal on a mismatch, because the lines below index hotspots 0 and 1.
    ASSERT_EQ(found.getHotspotCount(), 2);
    EXPECT_EQ(found.getHotspot(0)->kind(), kes::HotspotKind::TextFrame);
    const auto& run = static_cast<const kes::VectorAnnotationHotspot&>(*found.getHotspot(1));
    ASSERT_EQ(run.kind(), kes::HotspotKind::Annotation);
    EXPECT_EQ(run.id(), 7);
    // The run lies right of the label's start, on its line.
    EXPECT_GT(run.bounds().left, 100 * kUnitsPerPixel);
    EXPECT_LE(run.bounds().top, run.bounds().bottom);
    // A point one unit inside the run's corner also hits the frame, so the frame's area covers the
    // run.
    EXPECT_TRUE(found.getHotspot(0)->hitTest(POINT{run.bounds().left + 1, run.bounds().top + 1}));
}

TEST_F(SinkPipeline, AClipResetOnALayerThatHadNoClipLeavesNoneBehind) {
    render();
    simpletogdi::KSSimpleVectToGdi& out = sink();
    const kes::Brush red(0x0000FF, 0);
    // 150 units are 10 pixels and the rectangle's 600 are 40. Pixel (5, 5) is therefore inside
    // both, while (30, 30) is reached only without the clip.
    const POINT square[] = {{0, 0}, {150, 0}, {150, 150}, {0, 150}};
    out.beginDrawing();
    out.clipPolygon(square, 5, 1);
    out.drawRectangle(0, 0, 600, 600, nullptr, &red);
    EXPECT_EQ(canvas.at(5, 5), RGB(255, 0, 0));
    EXPECT_EQ(canvas.at(30, 30), RGB(255, 255, 255));
    // The same rectangle is drawn again, so pixel (30, 30) turns red only if the reset really
    // removed the clip.
    out.resetClip();
    out.drawRectangle(0, 0, 600, 600, nullptr, &red);
    EXPECT_EQ(canvas.at(30, 30), RGB(255, 0, 0));
    // Closes the nest opened by beginDrawing() above, as no pipeline step runs here to do it.
    out.endExecute();
}

TEST_F(SinkPipeline, AMarkerIsOutlinedInItsColourAtASixteenthOfAnInch) {
    render();
    simpletogdi::KSSimpleVectToGdi& out = sink();
    out.beginDrawing();
    // A circle marker 1440 / 16 = 90 units wide: a ring of radius 3 pixels round (300, 200).
    out.drawMarker(300 * kUnitsPerPixel, 200 * kUnitsPerPixel, kes::kMarkerShapeCircle, 0x0000FF);
    out.endExecute();
    const std::string picture = std::string(FIGENG_BINARY_DIR) + "/sink_pipeline_marker.png";
    figeng_png::saveRect(canvas.dc(), RECT{280, 180, 320, 220}, picture.c_str());
    int inside = 0;
    // The window reaches 4 pixels from the centre, one more than the ring's radius, to leave room
    // for rounding.
    for (int y = 196; y <= 204; ++y)
        for (int x = 296; x <= 304; ++x) inside += canvas.at(x, y) == RGB(255, 0, 0);
    EXPECT_GT(inside, 8);
    // The red count of the whole canvas equals that of the window, so nothing was drawn outside
    // it. The white centre below shows that the marker is not filled.
    EXPECT_EQ(canvas.count(RGB(255, 0, 0)), inside);
    EXPECT_EQ(canvas.at(300, 200), RGB(255, 255, 255));
}

}  // namespace
}  // namespace figeng::testing
