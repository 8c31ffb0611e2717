/*
 * Lets a test compare a whole drawing as a list of strings. Lines, rectangles, ellipses and
 * polypolygons are written out with their coordinates, pen and brush. Every other call of the
 * interface leaves an entry beginning with "unexpected", in order with the rest, so it shows up
 * when the list is compared. The cap of a pen is not part of the text and is kept in a field of
 * its own.
 */
#pragma once
// Records the simple drawing calls that frames and markers make, one line of text each, such as
// "line 0,0 98,0 pen(w4 s0 c0x0000ff)" or "rect 0,0 96,46 pen(...) brush(-)".

#include <cstdio>
#include <string>
#include <vector>

#include "vector/ks_simple_vect.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"

namespace kes::testing {

// A null pen prints as "pen(-)", which keeps a call without a pen apart from one whose pen has
// zero width or a null style.
inline std::string describe(const Pen* pen) {
    if (pen == nullptr) return "pen(-)";
    char text[64];
    // The colour is read only from a solid paint. Other kinds print as c0xffffffff, which has
    // eight digits and so stands out from a six-digit colour.
    const uint32_t color = pen->paint().kind() == BrushKind::Solid ? pen->paint().getColor() : 0xFFFFFFFF;
    // The longest possible text is 41 characters, well within the buffer. %06x pads short colours
    // but does not cut wider ones, so a tag in the high byte remains visible.
    std::snprintf(text, sizeof(text), "pen(w%d s%u c0x%06x)", pen->widthX(), pen->style(), color);
    return text;
}

inline std::string describe(const Brush* brush) {
    if (brush == nullptr) return "brush(-)";
    // Hatches and other kinds show only their number; their colours do not appear, so two hatches
    // of the same kind give equal text.
    if (brush->kind() != BrushKind::Solid)
        return "brush(kind " + std::to_string(static_cast<uint32_t>(brush->kind())) + ")";
    char text[32];
    std::snprintf(text, sizeof(text), "brush(0x%06x)", brush->getColor());
    return text;
}

inline std::string pointText(int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); }

class SimpleRecorder final : public KSSimpleVect {
  public:
    void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen) override {
        calls.push_back("line " + pointText(x1, y1) + " " + pointText(x2, y2) + " " + describe(pen));
        // A line without a pen leaves the cap of the previous line in place.
        if (pen != nullptr) capOfLastLine = pen->cap();
    }
    // Both pairs are corners, whereas drawEllipse writes the centre first and then the two radii.
    void drawRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                       const Brush* brush) override {
        calls.push_back("rect " + pointText(x1, y1) + " " + pointText(x2, y2) + " " + describe(pen) + " " +
                        describe(brush));
    }
    void drawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Pen* pen,
                     const Brush* brush) override {
        calls.push_back("ellipse " + pointText(cx, cy) + " " + pointText(rx, ry) + " " + describe(pen) + " " +
                        describe(brush));
    }
    // All polygons share one point array, and counts tells how many points belong to each. The
    // index therefore runs on across polygons: with counts 3 and 2, the second one reads points 3
    // and 4. Each polygon gets its own brackets, so the same points split differently give
    // different text.
    void drawPolyPolygon(const POINT* points, const int32_t* counts, int32_t nPolygons, const Pen* pen,
                         const Brush* brush) override {
        std::string text = "polypolygon";
        int32_t index = 0;
        for (int32_t f = 0; f < nPolygons; ++f) {
            text += " [";
            for (int32_t i = 0; i < counts[f]; ++i, ++index) {
                // The separator is left out before the first point of each polygon.
                text += (i == 0 ? "" : " ") + pointText(points[index].x, points[index].y);
            }
            text += "]";
        }
        calls.push_back(text + " " + describe(pen) + " " + describe(brush));
    }

    // From here on the arguments are ignored, and only the name of the call is kept.
    void drawBorder(int32_t, int32_t, int32_t, int32_t, const RectBorderStyle*) override {
        unexpected("drawBorder");
    }
    void drawRoundRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const Pen*,
                       const Brush*) override {
        unexpected("drawRoundRect");
    }
    void drawArc(const VArc&, const Pen*) override { unexpected("drawArc"); }
    void drawPie(const VArc&, const Pen*, const Brush*) override { unexpected("drawPie"); }
    void drawChord(const VArc&, const Pen*, const Brush*) override { unexpected("drawChord"); }
    void drawCircle(int32_t, int32_t, int32_t, const Pen*, const Brush*) override {
        unexpected("drawCircle");
    }
    void drawPolyline(const POINT*, int32_t, const Pen*) override { unexpected("drawPolyline"); }
    void drawPolygon(const POINT*, int32_t, const Pen*, const Brush*) override { unexpected("drawPolygon"); }
    void drawTextFrame(const void*, const void*, uint32_t) override { unexpected("drawTextFrame"); }
    void floodFill(int32_t, int32_t, uint32_t) override { unexpected("floodFill"); }
    void setPixel(int32_t, int32_t, uint32_t) override { unexpected("setPixel"); }
    void drawDib(int32_t, int32_t, int32_t, int32_t, const void*, const void*, uint32_t, const void*,
                 uint32_t) override {
        unexpected("drawDib");
    }
    void clipPolyPolygon(const POINT*, const int32_t*, int32_t, uint32_t, uint32_t) override {
        unexpected("clipPolyPolygon");
    }
    void clipPolygon(const POINT*, int32_t, uint32_t, uint32_t) override { unexpected("clipPolygon"); }
    void resetClip() override { unexpected("resetClip"); }
    // This call has to return something; null gives the caller no symbol to draw with later.
    Symbol* defineSymbol(const Symbol&) override {
        unexpected("defineSymbol");
        return nullptr;
    }
    void drawMarker(int32_t, int32_t, uint32_t, uint32_t) override { unexpected("drawMarker"); }
    void addTooltipHotspot(const POINT*, int32_t, const char16_t*, uint32_t) override {
        unexpected("tooltip");
    }
    void addBorderHotspot(const POINT*, int32_t, const Pen*) override { unexpected("border hotspot"); }
    void addMarkerHotspot(const POINT*, int32_t, int32_t, int32_t, uint32_t, uint32_t) override {
        unexpected("marker hotspot");
    }
    void addAnnotationHotspot(const POINT*, int32_t, const RECT*, uint16_t) override {
        unexpected("annotation");
    }
    void addTextFrameHotspot(const POINT*, int32_t, const RECT*, const RECT*) override {
        unexpected("text frame");
    }

    // Holds the calls in the order they arrived. Nothing clears it, so a recorder used for two
    // drawings lists both.
    std::vector<std::string> calls;
    // Stays 0 until a line is drawn with a pen; the other shapes do not touch it.
    uint32_t capOfLastLine = 0;

  private:
    // Adds text and raises no test failure itself, so a test has to look at calls to notice the
    // entry.
    void unexpected(const char* what) { calls.push_back(std::string("unexpected ") + what); }
};

}  // namespace kes::testing
