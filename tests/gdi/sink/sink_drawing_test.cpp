// The sink as a component and as a drawing interface: what it offers, what reaches the layer,
// its clip, its hotspots and the host's text frames.

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "figeng/messages.h"
#include "foundation/error/exception.h"
#include "foundation/values/rect.h"
#include "sink_fixture.h"
#include "support/error_code.h"
#include "vector/hotspot/vector_hotspot.h"
#include "vector/shape/styled_poly.h"
#include "vector/shape/varc.h"
#include "vector/style/line_end_style.h"

namespace figeng::testing {
namespace {

using kes::INTERFACE_VERSION;

// Three points and no closing one. The recording layer writes only the count, so this shape shows
// up as "drawPolyline 3" in the calls and as "poly3" or "winding3" in a clip.
const std::array<POINT, 3> kTriangle{{{0, 0}, {100, 0}, {0, 100}}};

TEST(SinkDescription, DeclaresItsInterfacesAndPropertiesInOrder) {
    const simpletogdi::KSSimpleVectToGdiInfo info;
    EXPECT_FALSE(info.hasOutputs());
    EXPECT_TRUE(info.hasInputs());
    ASSERT_EQ(info.getImplementedCount(), 3);
    EXPECT_EQ(info.getImplemented(0)->id, kes::KSDOCUMENT_INTERFACE_ID);
    EXPECT_EQ(info.getImplemented(1)->id, kes::KSSIMPLEVECT_INTERFACE_ID);
    EXPECT_EQ(info.getImplemented(2)->id, kes::KSTEXT_INTERFACE_ID);
    ASSERT_EQ(info.getRequiredCount(), 1);
    EXPECT_EQ(info.getRequired(0)->id, kes::KSCHUNKERINFO_INTERFACE_ID);
    ASSERT_EQ(info.getExportedCount(), 1);
    EXPECT_EQ(info.getExported(0)->id, kes::KSVECTORHOTSPOTS_INTERFACE_ID);
    const uint32_t properties[] = {kes::GDI_LAYER_PROPERTY, kes::GEN_INFO_PROPERTY,
                                   kes::VISIBLE_RECT_PROPERTY, kes::DETAIL_LEVEL_PROPERTY,
                                   kes::SINK_POINTER_PROPERTY};
    ASSERT_EQ(info.getPropertyCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(info.getProperty(i)->id, properties[i]);
        // Only the first property, the layer, is required. The fixture leaves the last three unset
        // and its sink still starts.
        EXPECT_EQ(info.getProperty(i)->required, i == 0);
    }
    EXPECT_EQ(std::u16string(info.getIdentifier()->getClassName()), u"KSSimpleVectToGdi");
    EXPECT_EQ(std::u16string(info.getIdentifier()->getNamespace()), u"simpletogdi");
}

// The sink has several interface bases, which can lie at different addresses inside the object.
// The casts give the address of the matching base, and that is the pointer a caller must get back.
TEST_F(SinkTest, OffersEachFaceAtTheInterfaceVersionOnly) {
    EXPECT_EQ(sink->getInterface(kes::KSDOCUMENT_INTERFACE_ID, INTERFACE_VERSION),
              static_cast<kes::KSDocument*>(sink.get()));
    EXPECT_EQ(sink->getInterface(kes::KSSIMPLEVECT_INTERFACE_ID, INTERFACE_VERSION),
              static_cast<kes::KSSimpleVect*>(sink.get()));
    EXPECT_EQ(sink->getInterface(kes::KSTEXT_INTERFACE_ID, INTERFACE_VERSION),
              static_cast<kes::KSText*>(sink.get()));
    EXPECT_EQ(sink->getInterface(kes::KSTEXT_INTERFACE_ID, 0xF041), nullptr);
    // Hotspots are an exported interface, not an implemented one, so the ordinary lookup gives
    // null and only getExportedInterface finds them.
    EXPECT_EQ(sink->getInterface(kes::KSVECTORHOTSPOTS_INTERFACE_ID, INTERFACE_VERSION), nullptr);
    EXPECT_EQ(sink->getExportedInterface(kes::KSVECTORHOTSPOTS_INTERFACE_ID, INTERFACE_VERSION),
              static_cast<kes::KSVectorHotspots*>(sink.get()));

    // A null pointer takes the required layer away again, and the next start has to fail instead
    // of running without one.
    setPointer(kes::GDI_LAYER_PROPERTY, nullptr);
    EXPECT_EQ(codeOf([&] { sink->start(); }), kes::ERROR_INVALID_STATE);
}

TEST_F(SinkTest, PrimitivesReachTheLayerWithOrderedCornersAndPensOnlyWhereGiven) {
    const kes::Pen pen(0x0000FF, 0);
    const kes::Brush brush(0x00FF00, 0);
    // A line or polyline without a pen has nothing to show and is dropped, so the eight calls here
    // leave six records.
    sink->drawLine(1, 2, 3, 4, nullptr);
    sink->drawLine(1, 2, 3, 4, &pen);
    // The corners come in as (50, 60) and (10, 20) and are recorded as 10 20 50 60: the sink sorts
    // each axis before the layer sees the rectangle.
    sink->drawRectangle(50, 60, 10, 20, &pen, &brush);
    sink->drawPolyline(kTriangle, nullptr);
    sink->drawPolyline(kTriangle, &pen);
    sink->drawCircle(5, 6, 7, nullptr, &brush);
    sink->setPixel(3, 4, 0xFF);
    // The counts split the point list into consecutive polygons and have to add up to its length,
    // here 3 + 3 = 6. The record shows both numbers as "6 2".
    const int32_t counts[] = {3, 3};
    const POINT six[] = {{0, 0}, {1, 0}, {0, 1}, {5, 5}, {6, 5}, {5, 6}};
    sink->drawPolyPolygon(six, counts, nullptr, &brush);
    EXPECT_EQ(layer->calls,
              (std::vector<std::string>{"drawLine 1 2 3 4 pen", "drawRectangle 10 20 50 60 pen brush",
                                        "drawPolyline 3 pen", "drawCircle 5 6 7 brush", "setPixel 3 4 255",
                                        "drawPolyPolygon 6 2 brush"}));
}

TEST_F(SinkTest, ALineWithAnEndDecorationDrawsTheLineThenTheDecorationFilledInThePenColour) {
    kes::Pen pen;
    pen.set(0x0000FF, 0, 30, 30, 0, 0, 0);
    kes::LineEndRecord arrow;
    arrow.kind = 1;
    pen.setEndLineEnd(arrow);
    // The rest of the test needs a decoration to draw, so it stops here if the pen did not get
    // one.
    ASSERT_NE(pen.endLineEnd()->getProgram(), nullptr);
    sink->drawLine(0, 0, 3000, 0, &pen);
    ASSERT_EQ(layer->calls.size(), 2u);
    EXPECT_EQ(layer->calls[0], "drawPolyline 2 pen");
    // A search that finds the text at position 0 is a test for a prefix. The number of points in
    // the decoration is left open; only the operation and the presence of a pen and a brush are
    // checked.
    EXPECT_EQ(layer->calls[1].rfind("drawPolygon ", 0), 0u) << layer->calls[1];
    EXPECT_NE(layer->calls[1].find(" pen brush"), std::string::npos) << layer->calls[1];
    // The decoration is made solid, in the pen's colour.
    EXPECT_EQ(layer->lastPen.style(), 0u);
    EXPECT_EQ(layer->lastPen.paint().getColor(), 0x0000FFu);
    // A line without line ends goes to the layer as it is.
    layer->calls.clear();
    const kes::Pen plain(0, 0);
    sink->drawLine(0, 0, 3000, 0, &plain);
    EXPECT_EQ(layer->calls, std::vector<std::string>{"drawLine 0 0 3000 0 pen"});
}

TEST_F(SinkTest, ARotatedArcIsFlattenedAtTheDetailLevelAndDrawnAsAPolyline) {
    const kes::Pen pen(0, 0);
    // The two arcs differ only in the value 0.0 or 0.5 after the sweep. The first reaches the
    // layer as an arc, the second has to be turned into points by the sink.
    const kes::VArc straight(RECT{0, 0, 2000, 1000}, 0.0f, 3.0f, 0.0f, false, false, false);
    const kes::VArc turned(RECT{0, 0, 2000, 1000}, 0.0f, 3.0f, 0.5f, false, false, false);
    sink->drawArc(straight, &pen);
    const int32_t draft = 25;
    // The property carries the address of the level, not the level itself, so the variable is kept
    // alive across the drawing call.
    setPointer(kes::DETAIL_LEVEL_PROPERTY, &draft);
    sink->drawArc(turned, &pen);
    ASSERT_EQ(layer->calls.size(), 2u);
    EXPECT_EQ(layer->calls[0], "drawArc pen");
    // At the draft level a full turn has 8 segments: a sweep of 3 radians takes 8 * 3 / 2pi = 3.8,
    // whole segments only, so 3 segments and 4 points.
    EXPECT_EQ(layer->calls[1], "drawPolyline 4 pen");
}

// The hairline needs four things at once: the flag 0x8000, no pen from the caller, a closed
// outline and a thin shape. The cases after the first each break one of them. A width of 15 units
// is 15 * 96 / 1440 = 1 and counts as thin, while 30 units give 2 and do not.
TEST_F(SinkTest, AThinPenlessSolidFillGetsAHairlineOfItsColourOnlyWhenTheDrawingFlagsAskForIt) {
    const kes::Brush brush(0x123456, 0);
    const kes::Pen pen(0, 0);
    struct Case {
        const char* what;
        uint32_t flags;
        std::vector<POINT> points;
        bool withPen;
        const char* expected;
    };
    // 1/96 inch is 15 units at 1440 units per inch; 2 inches are 2880.
    const Case cases[] = {
        {"thin, flag set", 0x8000, {{0, 0}, {15, 0}, {15, 2880}, {0, 0}}, false, "drawPolygon 4 pen brush"},
        {"thin, flag clear", 0, {{0, 0}, {15, 0}, {15, 2880}, {0, 0}}, false, "drawPolygon 4 brush"},
        {"wide and high", 0x8000, {{0, 0}, {30, 0}, {30, 2880}, {0, 0}}, false, "drawPolygon 4 brush"},
        {"not closed", 0x8000, {{0, 0}, {15, 0}, {15, 2880}}, false, "drawPolygon 3 brush"},
        {"with a pen", 0x8000, {{0, 0}, {15, 0}, {15, 2880}, {0, 0}}, true, "drawPolygon 4 pen brush"},
        // 44739243 * 96 is 32 above 2^32: a 32-bit product would call this shape a hairline.
        {"huge", 0x8000, {{0, 0}, {44739243, 0}, {44739243, 44739243}, {0, 0}}, false, "drawPolygon 4 brush"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer->calls.clear();
        // No new section begins between the cases, so the sink has to ask the source for its flags
        // at each drawing and may not keep those from an earlier one.
        facts.drawingFlags = c.flags;
        sink->drawPolygon(c.points, c.withPen ? &pen : nullptr, &brush);
        ASSERT_EQ(layer->calls, std::vector<std::string>{c.expected});
        // Only the first case gets here: it expects a pen although the caller gave none, so the
        // pen on record was made by the sink and must have the brush's colour.
        if (!c.withPen && std::string(c.expected).find("pen") != std::string::npos) {
            EXPECT_EQ(layer->lastPen.paint().getColor(), 0x123456u);
            EXPECT_EQ(layer->lastPen.widthX(), 1);
            EXPECT_EQ(layer->lastPen.widthY(), 1);
        }
    }
}

TEST_F(SinkTest, ClipsAccumulateAndResetBringsBackTheClipTheLayerHad) {
    struct Case {
        const char* before;
        const char* afterClips;
    };
    // An unknown combine mode counts as AND; fill mode 2 is winding.
    const Case cases[] = {{"", "or(winding3, poly3)"},
                          {"rect0,0,9,9", "or(winding3, and(poly3, rect0,0,9,9))"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        sink->beginSection();
        // The clip is set after the section has begun, so the sink can only pick it up at the
        // first clipPolygon. In the second case it becomes the innermost part of the result.
        layer->clip = c.before;
        // The second argument is the combine mode and the third the fill mode. Mode 7 is unknown
        // and so becomes AND, but with no clip before it there is nothing to intersect and the
        // polygon is taken as it is.
        sink->clipPolygon(kTriangle, 7, 1);
        sink->clipPolygon(kTriangle, 2, 2);
        EXPECT_EQ(layer->clip, c.afterClips);
        sink->resetClip();
        EXPECT_EQ(layer->clip, c.before);
        // A further reset changes nothing.
        layer->clip = "other";
        // The saved clip must be used up by the first reset. Writing it back twice would overwrite
        // a clip that was set on the layer in the meantime, here "other" with c.before.
        sink->resetClip();
        EXPECT_EQ(layer->clip, "other");
    }
}

TEST_F(SinkTest, ADrawingNestPutsTheLayerDeviceIntoTheDisplayBlockUntilItCloses) {
    // An arbitrary value that the test only compares, to see that the same context comes back.
    RXHANDLE host = reinterpret_cast<RXHANDLE>(0x1234);
    block->outputContext = host;
    sink->beginDrawing();
    EXPECT_EQ(block->outputContext, output);
    EXPECT_EQ(block->outputNesting, 1u);
    // Only the outermost pair swaps the context. The inner begin raises the count to 2 and the
    // first end lowers it to 1, so the layer's device stays in the block until the second end.
    sink->beginDrawing();
    sink->endExecute();
    EXPECT_EQ(block->outputContext, output);
    sink->endExecute();
    EXPECT_EQ(block->outputContext, host);
    EXPECT_EQ(block->outputNesting, 0u);
    // Each handle taken from the layer has been released again; the layer counts them up and down.
    EXPECT_EQ(layer->handlesOut, 0);
    // One end too many is ignored. The count stays at 0, so a later begin still counts as the
    // outermost.
    sink->endExecute();
    EXPECT_EQ(block->outputNesting, 0u);

    // A run that ends with its nest open still gives the host its context back.
    sink->beginDrawing();
    sink->stop();
    EXPECT_EQ(block->outputContext, host);
    EXPECT_EQ(block->outputNesting, 0u);
    EXPECT_EQ(sink->drawNesting(), 0);
}

TEST_F(SinkTest, HotspotsLastForTheSectionAndARefusedOneIsNotKept) {
    const kes::Pen pen(0, 0);
    sink->addTooltipHotspot(kTriangle, u"tip");
    // A border without a pen adds nothing, so the five calls up to the annotation leave four
    // hotspots.
    sink->addBorderHotspot(kTriangle, nullptr);
    sink->addBorderHotspot(kTriangle, &pen);
    sink->addMarkerHotspot(kTriangle, 5, 6, 5, 0xFF);
    const RECT cell{1, 2, 3, 4};
    sink->addAnnotationHotspot(kTriangle, &cell, 77);
    // Two points are too few, and negative counts must be refused as well. The last value is the
    // smallest int, written as a difference because 2147483648 does not fit an int before the
    // minus sign is applied.
    for (const int32_t count : {2, -1, -2147483647 - 1}) {
        EXPECT_EQ(
            codeOf([&] { sink->addTextFrameHotspot(kes::pointSpan(kTriangle.data(), count), &cell, &cell); }),
            kes::ERROR_INVALID_STATE);
    }
    ASSERT_EQ(sink->getHotspotCount(), 4);
    const kes::HotspotKind kinds[] = {kes::HotspotKind::Tooltip, kes::HotspotKind::Border,
                                      kes::HotspotKind::Marker, kes::HotspotKind::Annotation};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sink->getHotspot(i)->kind(), kinds[i]);
    EXPECT_EQ(static_cast<kes::VectorMarkerHotspot*>(sink->getHotspot(2))->marker().size().get(), 8);
    EXPECT_EQ(static_cast<kes::VectorAnnotationHotspot*>(sink->getHotspot(3))->id(), 77);
    // The valid indexes are 0 to 3; -1 and 4 are the nearest ones outside on either side.
    EXPECT_EQ(codeOf([&] { sink->getHotspot(-1); }), kes::ERROR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(codeOf([&] { sink->getHotspot(4); }), kes::ERROR_INDEX_OUT_OF_RANGE);

    sink->stop();
    // The hotspots outlive the run, so they can still be read after stop. The next section clears
    // them, and the drop counter rises by one for the whole list, not by one for each hotspot.
    EXPECT_EQ(sink->getHotspotCount(), 4);
    const uint64_t drops = sink->getHotspotDrops();
    sink->beginSection();
    EXPECT_EQ(sink->getHotspotCount(), 0);
    EXPECT_EQ(sink->getHotspotDrops(), drops + 1);
}

TEST_F(SinkTest, VisibilityIsTestedAgainstTheUpdateRectangleWithTouchingEdgesVisible) {
    // With no update rectangle set, everything counts as visible, even an area at negative
    // coordinates.
    EXPECT_TRUE(sink->isRectVisible(RECT{-100, -100, -50, -50}));
    const int32_t update[] = {10, 20, 30, 40};
    setPointer(kes::VISIBLE_RECT_PROPERTY, update);
    struct Case {
        RECT rect;
        bool visible;
    };
    // The update rectangle runs from 10 to 30 across and from 20 to 40 down. The two visible cases
    // share just a corner with it; the four others miss it by one unit, each on a different side.
    for (const Case& c :
         {Case{{0, 0, 10, 20}, true}, Case{{30, 40, 50, 50}, true}, Case{{0, 0, 9, 50}, false},
          Case{{31, 0, 50, 50}, false}, Case{{0, 0, 50, 19}, false}, Case{{0, 41, 50, 50}, false}}) {
        EXPECT_EQ(sink->isRectVisible(c.rect), c.visible) << c.rect.left << "," << c.rect.top;
    }
    // The right and bottom edges belong to the rectangle, unlike in the Win32 PtInRect, so (30,
    // 40) is still visible.
    EXPECT_TRUE(sink->isPointVisible(POINT{30, 40}));
    EXPECT_FALSE(sink->isPointVisible(POINT{31, 40}));
    setPointer(kes::VISIBLE_RECT_PROPERTY, nullptr);
    EXPECT_TRUE(sink->isPointVisible(POINT{31, 40}));
}

TEST_F(SinkTest, TheFirstDefinitionOfASymbolIdIsKept) {
    kes::Symbol first;
    first.setBeginItemId(9);
    first.setEndItemId(10);
    kes::Symbol second;
    second.setBeginItemId(9);
    second.setEndItemId(20);
    const kes::Symbol* kept = sink->defineSymbol(first);
    // The begin id alone identifies a symbol. The second definition has the same begin id 9, so
    // the caller gets the stored one, whose end id is still 10 and not 20.
    EXPECT_EQ(sink->defineSymbol(second), kept);
    EXPECT_EQ(kept->endItemId(), 10u);
}

/// A text frame record of the chunk store: kind, position, size and four border widths.
std::array<uint32_t, 47> frameRecord(uint32_t kind, int32_t x, int32_t y, int32_t w, int32_t h,
                                     std::array<uint32_t, 4> borders = {}) {
    std::array<uint32_t, 47> words{};
    words[1] = kind;
    words[2] = static_cast<uint32_t>(x);
    words[3] = static_cast<uint32_t>(y);
    words[19] = static_cast<uint32_t>(w);
    words[20] = static_cast<uint32_t>(h);
    // Each border has five words starting at word 23, with the width first and the colour next.
    // The widths are at 23, 28, 33 and 38, in the order top, left, bottom, right.
    for (size_t i = 0; i < 4; ++i) words[23 + 5 * i] = borders[i];
    return words;
}

struct NotifiedFrames {
    std::vector<HostDrawRequest> requests;
    std::vector<RXHANDLE> contexts;
};
// The callback is a plain function with no place for the test's own data, so it finds its recorder
// here. The pointer must be set before a content request arrives and is cleared before the local
// recorder goes away.
NotifiedFrames* notified = nullptr;

int32_t recordNotify(DisplayRecord* record, uint16_t code, uint32_t, void* data) {
    if (code == static_cast<uint16_t>(NotifyCode::DrawContent)) {
        // The request is copied and the block's context is read during the call, because the
        // context in the block is there only while the nest is open.
        notified->requests.push_back(*static_cast<HostDrawRequest*>(data));
        notified->contexts.push_back(record->duContext->outputContext);
    }
    return 0;
}

TEST_F(SinkTest, TheHostDrawsTheContentsOfATextFrameInsideItsBorders) {
    NotifiedFrames frames;
    notified = &frames;
    record->notify = &recordNotify;
    std::array<uint8_t, 184> attributes{};
    // A mark in the first byte, to see that the attributes arrive in the request.
    attributes[0] = 0xAB;

    const auto kindOne = frameRecord(1, 0, 0, 1440, 1440);
    sink->drawTextFrame(kindOne.data(), attributes.data(), 5);
    // 7 units are 7 * 96 / 1440 = 0.47 pixels, which leaves no row to draw, so the host is not
    // asked.
    const auto tooSmall = frameRecord(2, 0, 0, 1440, 7);  // under half a pixel high
    sink->drawTextFrame(tooSmall.data(), attributes.data(), 5);
    EXPECT_TRUE(frames.requests.empty());

    // The negative width runs to the left from 1440, so the frame covers 0 to 1440 across. The
    // sides must be put in order before the borders are taken off.
    const auto bordered = frameRecord(2, 1440, 2880, -1440, 1440, {30, 15, 45, 60});
    sink->drawTextFrame(bordered.data(), attributes.data(), 42);
    ASSERT_EQ(frames.requests.size(), 1u);
    const HostDrawRequest& request = frames.requests[0];
    EXPECT_EQ(request.record[0], 0xAB);
    EXPECT_EQ(request.itemOrMode, 42u);
    // The rectangle (0, 2880, 1440, 4320) less the widths: top 30, left 15, bottom 45, right 60.
    EXPECT_EQ(request.rect.left, 15);
    EXPECT_EQ(request.rect.top, 2910);
    EXPECT_EQ(request.rect.right, 1380);
    EXPECT_EQ(request.rect.bottom, 4275);
    EXPECT_EQ(request.textMode, static_cast<uint32_t>(ContentTextMode::Coloured));
    EXPECT_EQ(request.version, 1u);
    EXPECT_EQ(request.duContext, block.get());
    EXPECT_EQ(block->frameItemId, 42u);
    EXPECT_EQ(frames.contexts[0], output);

    block->plainOutput = 1;
    sink->drawTextFrame(bordered.data(), attributes.data(), 42);
    EXPECT_EQ(frames.requests.back().textMode, static_cast<uint32_t>(ContentTextMode::Black));
    notified = nullptr;
}

TEST_F(SinkTest, TextFrameBordersAreDrawnOnTheLayerNotOnTheHostsContext) {
    // The host's own context, which the page's off-screen copy covers: nothing may land there.
    figeng_test::Canvas hostCanvas(480, 320);
    const RXHANDLE hostOutput = RXCallOutput<RXOutput::WrapDeviceContext>(device, hostCanvas.dc());
    block->outputContext = hostOutput;
    record->notify = nullptr;
    auto bordered = frameRecord(2, 1440, 1440, 1440, 1440, {30, 15, 45, 60});
    // A colour has red in its lowest byte, as in a Win32 COLORREF, so 0x0000FF is red and 0xFF0000
    // blue.
    constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kBlack = 0;
    const std::array<uint32_t, 4> colours{kRed, kGreen, kBlue, kBlack};
    for (size_t i = 0; i < 4; ++i) bordered[24 + 5 * i] = colours[i];
    sink->drawTextFrame(bordered.data(), nullptr, 9);

    // The frame covers pixels 96 to 191 both ways; 15 units are one pixel.
    EXPECT_EQ(canvas.at(140, 96), RGB(255, 0, 0));  // top, 2 pixels
    EXPECT_EQ(canvas.at(140, 97), RGB(255, 0, 0));
    EXPECT_EQ(canvas.at(96, 140), RGB(0, 255, 0));   // left, 1 pixel
    EXPECT_EQ(canvas.at(140, 189), RGB(0, 0, 255));  // bottom, 3 pixels
    // The far borders are measured inwards from pixel 192, where the frame ends: the right one, 60
    // / 15 = 4 pixels wide, starts at 188, and the bottom one, 3 pixels high, at 189.
    EXPECT_EQ(canvas.at(188, 140), RGB(0, 0, 0));    // right, 4 pixels
    EXPECT_EQ(canvas.at(140, 140), RGB(255, 255, 255));
    EXPECT_EQ(canvas.at(140, 98), RGB(255, 255, 255));
    // Every fourth pixel is enough: a border drawn here in the same place would cross row 96 or
    // column 96, and both are multiples of four.
    for (int y = 0; y < hostCanvas.height(); y += 4)
        for (int x = 0; x < hostCanvas.width(); x += 4) ASSERT_EQ(hostCanvas.at(x, y), RGB(255, 255, 255));
    EXPECT_EQ(block->outputContext, hostOutput);
    SPDestroyHandle(hostOutput);
}

}  // namespace
}  // namespace figeng::testing
