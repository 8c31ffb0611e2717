// Hover, highlights, tooltips, annotation clicks and text positions over hotspots that a sink
// hands the display.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/page_mapping.h"
#include "display/support/test_display.h"
#include "display/vector_display_engine.h"
#include "display/vector_display_hotspots.h"
#include "display/vector_pipeline.h"
#include "gdi/win32v_factory.h"
#include "interfaces/ks_vector_hotspots.h"
#include "vector/hotspot/vector_hotspot.h"
#include "vector/style/pen.h"
#include "vmkdu/vmkdu.h"

namespace figeng::testing {
namespace {

using kes::VectorHotspot;

class FakeSinkHotspots final : public kes::KSVectorHotspots {
  public:
    int32_t getHotspotCount() const override { return int32_t(spots.size()); }
    VectorHotspot* getHotspot(int32_t index) const override { return spots.at(size_t(index)).get(); }
    uint64_t getHotspotDrops() const override { return drops; }
    /// What the sink does when a section begins.
    void drop() {
        spots.clear();
        ++drops;
    }
    std::vector<std::unique_ptr<VectorHotspot>> spots;
    uint64_t drops = 0;
};

std::vector<POINT> box(int32_t l, int32_t t, int32_t r, int32_t b) {
    return {{l, t}, {r, t}, {r, b}, {l, b}};
}

struct AnnotationEvent {
    uint32_t kind;
    uint16_t id;
};

void recordEvent(void* context, uint32_t kind, uint16_t id, const void*) {
    static_cast<std::vector<AnnotationEvent>*>(context)->push_back({kind, id});
}

/// Hotspots in page units equal to device units, over a painted engine that supplies the
/// pipeline, the factory and a layer on the display's picture.
class Hotspots : public ::testing::Test {
  protected:
    void SetUp() override {
        blankPage(display.doc, 99, 74, 100);
        display.create();
        display.update();
        mapping.client = RECT{0, 0, TestDisplay::kWidth, TestDisplay::kHeight};
        receiver.onEvent = recordEvent;
        receiver.context = &events;
        display.record.annotationHandle = &receiver;
        kes::VectorDisplayEngine& engine = *display.record.engine;
        hotspots =
            std::make_unique<kes::VectorDisplayHotspots>(sink, mapping, display.record, engine.factory());
        layer = engine.factory().createLayer(display.outputHandle);
        layer->setViewRect(mapping.client);
    }

    void TearDown() override {
        layer.reset();
        hotspots.reset();
    }

    void addTooltip(const char16_t* text, int32_t l, int32_t t, int32_t r, int32_t b) {
        const std::vector<POINT> p = box(l, t, r, b);
        sink.spots.push_back(std::make_unique<kes::VectorTooltipHotspot>(std::u16string_view(text), p));
    }
    void addBorder(int32_t l, int32_t t, int32_t r, int32_t b) {
        const std::vector<POINT> p = box(l, t, r, b);
        sink.spots.push_back(std::make_unique<kes::VectorBorderHotspot>(kes::Pen(0x0000FF, 0), p));
    }
    void addAnnotation(uint16_t id, int32_t l, int32_t t, int32_t r, int32_t b) {
        const std::vector<POINT> p = box(l, t, r, b);
        sink.spots.push_back(std::make_unique<kes::VectorAnnotationHotspot>(RECT{l, t, r, b}, id, p));
    }

    bool hover(int16_t x, int16_t y, RECT* changed = nullptr) {
        RECT ignored{};
        return hotspots->hover(x, y, layer.get(), changed ? changed : &ignored);
    }

    TestDisplay display;
    kes::PageMapping mapping;
    FakeSinkHotspots sink;
    DUAnnotationReceiver receiver{};
    std::vector<AnnotationEvent> events;
    std::unique_ptr<kes::VectorDisplayHotspots> hotspots;
    std::unique_ptr<kes::GdiLayer> layer;
};

TEST_F(Hotspots, OverlappingTooltipsShowAllTheirTextsAndTheSamePointChangesNothing) {
    addTooltip(u"first", 10, 10, 60, 60);
    addTooltip(u"second", 40, 40, 90, 90);
    EXPECT_TRUE(hover(50, 50));
    EXPECT_TRUE(hotspots->tooltipText().equals(u"first\n----------\nsecond"));
    EXPECT_FALSE(hover(50, 50));
    EXPECT_TRUE(hover(20, 20));
    EXPECT_TRUE(hotspots->tooltipText().equals(u"first"));
    // Leaving every hotspot reports the area of what was shown, once.
    EXPECT_TRUE(hover(150, 120));
    EXPECT_FALSE(hover(151, 120));
    EXPECT_TRUE(hotspots->tooltipText().isEmpty());
}

TEST_F(Hotspots, AHoveredBorderIsHighlightedInItsPen) {
    addBorder(20, 20, 80, 60);
    RECT changed{};
    EXPECT_TRUE(hover(50, 40, &changed));
    EXPECT_EQ(changed.left, 19);
    EXPECT_EQ(changed.top, 19);
    EXPECT_EQ(changed.right, 81);
    EXPECT_EQ(changed.bottom, 61);
    display.clearPicture();
    hotspots->drawHighlights(layer.get());
    EXPECT_EQ(display.pixel(50, 20), 0x0000FFu);
    EXPECT_EQ(display.pixel(50, 40), 0xFFFFFFu);
}

TEST_F(Hotspots, HoveredHotspotsAreForgottenWhenTheSinkDropsThem) {
    addBorder(20, 20, 80, 60);
    addAnnotation(7, 10, 10, 50, 50);
    EXPECT_TRUE(hover(50, 40));
    hotspots->click(1, 20, 20);
    // A section begins between two steps of a rendering, or in a copy: the sink replaces its
    // hotspots while the display goes on with the same page.
    sink.drop();
    addAnnotation(7, 10, 10, 50, 50);
    display.clearPicture();
    hotspots->drawHighlights(layer.get());
    EXPECT_EQ(display.pixel(50, 20), 0xFFFFFFu);
    EXPECT_FALSE(hotspots->isShowing());
    // The annotation clicked last went with the others, so a click on the new one is an event.
    hotspots->click(1, 20, 20);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Hotspots, AClickOnTheAnnotationClickedLastSendsNoSecondEvent) {
    addAnnotation(7, 10, 10, 50, 50);
    hotspots->click(1, 20, 20);
    hotspots->click(2, 30, 30);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, 7);
    EXPECT_EQ(events[0].kind, 1u);
    hotspots->click(1, 100, 100);
    hotspots->click(2, 20, 20);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].kind, 2u);
}

TEST_F(Hotspots, TextPositionsAreFoundInTheFrameThatHoldsThem) {
    const std::vector<POINT> p = box(30, 40, 70, 60);
    // Positions run from item 5 offset 3 to item 8 offset 10.
    sink.spots.push_back(
        std::make_unique<kes::VectorTextFrameHotspot>(RECT{5, 3, 0, 0}, RECT{8, 10, 0, 0}, p));
    struct Case {
        uint32_t item, offset;
        bool found;
    };
    const Case cases[] = {{5, 3, true},   {5, 2, false}, {6, 0, true},  {8, 10, true},
                          {8, 11, false}, {9, 0, false}, {4, 50, false}};
    for (const Case& c : cases) {
        const uint32_t position[2] = {c.item, c.offset};
        RECT out{};
        EXPECT_EQ(hotspots->findPosition(position, &out), c.found) << c.item << "/" << c.offset;
        if (c.found) {
            EXPECT_EQ(out.left, 30);
        }
    }
}

}  // namespace
}  // namespace figeng::testing
