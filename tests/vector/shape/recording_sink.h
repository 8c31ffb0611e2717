/*
 * Collects the calls that shapes make on a simple-vector sink, in order, for tests to inspect.
 * Lines, ellipses, polylines and polygons keep their coordinates and style pointers, an arc keeps
 * just its pen, and the other operations go through one helper that keeps the name alone.
 */
#pragma once
// A simple-vector sink that writes down what the shapes send it.

#include <string>
#include <vector>

#include "vector/ks_simple_vect.h"

namespace kes::testing {

// An empty point list or a null pen may mean that the operation does not keep them, not that the
// caller passed none.
struct SinkCall {
    std::string operation;
    std::vector<POINT> points;  ///< the point list, or the coordinates as points
    // Borrowed from the caller, not copied. A test may compare the address at any time, but may
    // read through it only while the pen still exists.
    const Pen* pen = nullptr;
    const Brush* brush = nullptr;
};

class RecordingSink : public KSSimpleVect {
  public:
    // Grows by one entry per call and is never cleared here, so a test that reuses the sink has to
    // clear it between steps.
    std::vector<SinkCall> calls;

    void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen) override {
        calls.push_back({"drawLine", {{x1, y1}, {x2, y2}}, pen, nullptr});
    }
    void drawBorder(int32_t, int32_t, int32_t, int32_t, const RectBorderStyle*) override {
        note("drawBorder");
    }
    void drawRectangle(int32_t, int32_t, int32_t, int32_t, const Pen*, const Brush*) override {
        note("drawRectangle");
    }
    void drawRoundRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const Pen*,
                       const Brush*) override {
        note("drawRoundRect");
    }
    // The arc's geometry is dropped, which leaves the point list empty.
    void drawArc(const VArc&, const Pen* pen) override { calls.push_back({"drawArc", {}, pen, nullptr}); }
    void drawPie(const VArc&, const Pen*, const Brush*) override { note("drawPie"); }
    void drawChord(const VArc&, const Pen*, const Brush*) override { note("drawChord"); }
    void drawCircle(int32_t, int32_t, int32_t, const Pen*, const Brush*) override { note("drawCircle"); }
    void drawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Pen* pen,
                     const Brush* brush) override {
        // The second entry holds the two radii, not a place: centre (0, 0) with radii 100 and 50
        // is kept as {0, 0}, {100, 50}.
        calls.push_back({"drawEllipse", {{cx, cy}, {rx, ry}}, pen, brush});
    }
    void drawPolyline(const POINT* points, int32_t n, const Pen* pen) override {
        // Copies the range, so the caller may reuse its buffer. A count of zero gives an empty
        // list, and the count must not be negative.
        calls.push_back({"drawPolyline", {points, points + n}, pen, nullptr});
    }
    void drawPolygon(const POINT* points, int32_t n, const Pen* pen, const Brush* brush) override {
        calls.push_back({"drawPolygon", {points, points + n}, pen, brush});
    }
    void drawPolyPolygon(const POINT*, const int32_t*, int32_t, const Pen*, const Brush*) override {
        note("drawPolyPolygon");
    }
    void drawTextFrame(const void*, const void*, uint32_t) override { note("drawTextFrame"); }
    void floodFill(int32_t, int32_t, uint32_t) override { note("floodFill"); }
    void setPixel(int32_t, int32_t, uint32_t) override { note("setPixel"); }
    void drawDib(int32_t, int32_t, int32_t, int32_t, const void*, const void*, uint32_t, const void*,
                 uint32_t) override {
        note("drawDib");
    }
    void clipPolyPolygon(const POINT*, const int32_t*, int32_t, uint32_t, uint32_t) override {
        note("clipPolyPolygon");
    }
    void clipPolygon(const POINT*, int32_t, uint32_t, uint32_t) override { note("clipPolygon"); }
    void resetClip() override { note("resetClip"); }
    Symbol* defineSymbol(const Symbol&) override {
        note("defineSymbol");
        // No symbol is created, so code that draws into this sink has to cope with a null result.
        return nullptr;
    }
    void drawMarker(int32_t, int32_t, uint32_t, uint32_t) override { note("drawMarker"); }
    void addTooltipHotspot(const POINT*, int32_t, const char16_t*, uint32_t) override {
        note("addTooltipHotspot");
    }
    void addBorderHotspot(const POINT*, int32_t, const Pen*) override { note("addBorderHotspot"); }
    void addMarkerHotspot(const POINT*, int32_t, int32_t, int32_t, uint32_t, uint32_t) override {
        note("addMarkerHotspot");
    }
    void addAnnotationHotspot(const POINT*, int32_t, const RECT*, uint16_t) override {
        note("addAnnotationHotspot");
    }
    void addTextFrameHotspot(const POINT*, int32_t, const RECT*, const RECT*) override {
        note("addTextFrameHotspot");
    }

  private:
    // Keeps the order and name of a call whose arguments are not recorded. Pen and brush are null
    // in the entry even if the caller passed them.
    void note(const char* operation) { calls.push_back({operation, {}, nullptr, nullptr}); }
};

}  // namespace kes::testing
