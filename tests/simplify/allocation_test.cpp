// Once its buffers have grown, the adapter draws every primitive without allocating.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "adapter_fixture.h"
#include "foundation/values/rect.h"
#include "vector/shape/varc.h"

namespace {

// Allocations count only while this is set, so that the warm-up pass and the test framework's own
// work stay out of the result. Both variables are atomic because the replaced operators serve
// every thread of the program.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

// Backs both forms of operator new. malloc may answer null for a size of zero, which would look
// like exhausted memory, so such a request asks for one byte. A real failure must throw, because
// plain operator new may not return null.
void* allocate(std::size_t size) {
    if (counting.load()) ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

}  // namespace

// Every allocation of this test program goes through here.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// The replaced operators new take their memory from malloc, so every form of delete, sized or not,
// has to give it back with free.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace figeng::testing {
namespace {

class Allocations : public AdapterTest {
  protected:
    // Runs the same calls with the same arguments each time. The first run grows the buffers to
    // what these shapes need, and a second run can then be measured against them.
    void drawEverything(const kes::TransformedObject* xf) {
        // Seven points suit both curve kinds: 1 + 2 * 3 for two cubic curves and 1 + 3 * 2 for
        // three quadratic ones. The forms that start at the current position take six, as the
        // position supplies the first point.
        const POINT points[] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {50, 50}, {0, 0}, {10, 10}};
        // The counts add up to the seven points above, 3 + 4, so the two figures use the whole
        // array.
        const int32_t counts[] = {3, 4};
        adapter.moveTo(5, 5);
        adapter.line(0, 0, 10, 10, &pen, xf);
        adapter.lineTo(20, 20, true, &pen, xf);
        adapter.rectangle(0, 0, 10, 20, &pen, &brush, xf);
        adapter.rectangleTo(30, 40, false, &pen, &brush, xf);
        adapter.roundRectangle(0, 0, 100, 50, 10, 10, &pen, &brush, xf);
        adapter.arc(arc, &pen, xf);
        adapter.pie(arc, &pen, &brush, xf);
        adapter.chord(arc, &pen, &brush, xf);
        adapter.circle(50, 50, 40, &pen, &brush, xf);
        adapter.ellipse(50, 50, 40, 20, &pen, &brush, xf);
        adapter.rotatedEllipse(50, 50, 90, 50, 50, 70, &pen, &brush, xf);
        adapter.rotatedEllipse(50, 50, 80, 80, 30, 70, &pen, &brush, xf);  // tilted
        adapter.ellipseAtPosition(10, 5, &pen, &brush, xf);
        adapter.polyBezier(kes::pointSpan(points, 7), &pen, xf);
        adapter.polyBezierTo(kes::pointSpan(points, 6), &pen, xf);
        adapter.polyBezierPolygon(kes::pointSpan(points, 7), &pen, &brush, xf);
        adapter.bezierTo(1, 2, 3, 4, 5, 6, false, &pen, xf);
        adapter.polyQuadBezier(kes::pointSpan(points, 7), &pen, xf);
        adapter.polyQuadBezierTo(kes::pointSpan(points, 6), &pen, xf);
        adapter.polyQuadBezierPolygon(kes::pointSpan(points, 7), &pen, &brush, xf);
        adapter.quadBezierTo(1, 2, 3, 4, true, &pen, xf);
        adapter.polyline(kes::pointSpan(points, 7), &pen, xf);
        adapter.polylineTo(kes::pointSpan(points, 7), true, &pen, xf);
        adapter.polygon(kes::pointSpan(points, 7), &pen, &brush, xf);
        adapter.polygonTo(kes::pointSpan(points, 7), false, &pen, &brush, xf);
        adapter.polyPolygon(points, counts, &pen, &brush, xf);
        adapter.clipPolygon(kes::pointSpan(points, 7), 1, 1, xf);
        adapter.clipPolyPolygon(points, counts, 1, 1, xf);
        adapter.floodFill(1, 2, 3, xf);
        adapter.setPixel(1, 2, 3, xf);
        adapter.marker(1, 2, 3, 4, xf);
        adapter.tooltipHotspotRect(0, 0, 5, 5, u"x", xf);
        adapter.borderHotspot(kes::pointSpan(points, 7), &pen, xf);
        adapter.markerHotspotRect(0, 0, 5, 5, 1, 1, 2, 3, xf);
        adapter.drawPath(0, 0, &pen, &brush, xf);
        adapter.drawPath(7, -3, &pen, &brush, xf);
    }

    const kes::VArc arc{0, 0, 100, 50, 0.0f, 2.0f, 0.0f, false, false};
};

TEST_F(Allocations, WarmBuffersDrawEveryPrimitiveWithoutAllocating) {
    // Recording the details of each call would allocate inside the measured pass, so the sink is
    // told just to count.
    sink.setCountingOnly(true);
    // The last path, which drawPath draws in place and moved.
    const POINT square[] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    // The path is collected before any counting, so the drawPath calls have something to draw in
    // both passes.
    adapter.beginPath();
    adapter.polygon(kes::pointSpan(square, 4), &pen, &brush, nullptr);
    adapter.endPath();
    for (const kes::TransformedObject* xf : {static_cast<const kes::TransformedObject*>(nullptr),
                                             static_cast<const kes::TransformedObject*>(&shift)}) {
        SCOPED_TRACE(xf == nullptr ? "plain" : "transformed");
        // The warm-up pass also tells how many sink calls one run makes.
        const int64_t before = sink.callCount();
        drawEverything(xf);
        const int64_t calls = sink.callCount() - before;
        // The counter is cleared before counting starts, and the checks come after it has stopped,
        // since the assertions may allocate themselves.
        allocations = 0;
        counting = true;
        drawEverything(xf);
        counting = false;
        EXPECT_EQ(allocations.load(), 0);
        // The measured pass must reach the sink as often as the warm-up did. Otherwise zero
        // allocations could simply mean that shapes were dropped.
        EXPECT_EQ(sink.callCount(), before + 2 * calls);
    }
}

}  // namespace
}  // namespace figeng::testing
