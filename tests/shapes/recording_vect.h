/*
 * Stands in for a real drawing target so that a test can let a shape draw and then inspect what it
 * sent. Polylines, polygons and polypolygons all pass through one private function, which copies
 * their points and brush into a list in the order of the calls. The other drawing calls are
 * accepted and ignored, so a shape that uses them leaves no trace here. The helper at the top
 * builds the detail level that fixes how finely curves are split, which makes the recorded point
 * counts predictable.
 */
#pragma once
// A drawing interface that records the point lists that shapes send, call by call.

#include <cstdint>
#include <optional>
#include <vector>

#include "vector/detail_level.h"
#include "vector/ks_vect.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"

namespace shapetest {

using kes::Brush;
using kes::Pen;
using kes::RectBorderStyle;
using kes::Style;
using kes::Symbol;
using kes::TransformedObject;
using kes::VArc;

/// A detail level with the given segment counts for arcs (per full turn) and Bezier curves.
inline kes::DetailLevel curveDetail(int32_t arcSegments, int32_t bezierSegments) {
    // Only the two counts are set; whatever else a DetailLevel holds keeps its default.
    // curveDetail(360, 16) asks for one arc segment per degree and 16 per Bezier curve.
    kes::DetailLevel detail;
    detail.arcSegments = arcSegments;
    detail.bezierSegments = bezierSegments;
    return detail;
}

// Tells which of the three recorded methods was called. A polygon and a polypolygon with a single
// figure store the same points, so only this value separates them.
enum class CallKind { Polyline, Polygon, PolyPolygon };

/// One emission: its figures, whether a pen came with it, and a copy of its brush, if any.
struct RecordedCall {
    // record() fills this struct by position, so the order of the members matters: a new one
    // belongs at the end, or the initialiser there must change too.
    CallKind kind;
    // One entry for a polyline or polygon, one per polygon for a polypolygon. The points are
    // copied, so they remain after the caller's array is gone.
    std::vector<std::vector<POINT>> figures;
    // Only the presence of a pen is kept, not its colour or width.
    bool hasPen = false;
    // Empty when the call came with a null brush, and for polylines, which have no brush
    // parameter.
    std::optional<Brush> brush;
    // Set when a transform came with the call. The figures hold the points as received, with the
    // transform not applied.
    bool hasTransform = false;
};

class RecordingVect final : public kes::KSVect {
  public:
    // Grows with each recorded call and is not cleared here. A test that draws several times with
    // one recorder must empty it between draws to look at each alone.
    std::vector<RecordedCall> calls;
    /// Off: calls are received and dropped, without allocating.
    bool keep = true;

    // The address of n serves as a list of counts with one entry, so a single figure takes the
    // same route as a polypolygon.
    void polyline(const POINT* points, int32_t n, const Pen* pen, const TransformedObject* xf) override {
        record(CallKind::Polyline, points, &n, 1, pen, nullptr, xf);
    }
    void polygon(const POINT* points, int32_t n, const Pen* pen, const Brush* brush,
                 const TransformedObject* xf) override {
        record(CallKind::Polygon, points, &n, 1, pen, brush, xf);
    }
    // The points of all polygons lie one after another in a single array, and counts gives the
    // length of each. counts must hold nPolygons entries.
    void polyPolygon(const POINT* points, const int32_t* counts, int32_t nPolygons, const Pen* pen,
                     const Brush* brush, const TransformedObject* xf) override {
        record(CallKind::PolyPolygon, points, counts, nPolygons, pen, brush, xf);
    }

    // Hands back the caller's own point unchanged. No current position is tracked, which is why
    // the relative and "to" calls below have nothing to do.
    POINT& getPosition(POINT& out) override { return out; }
    void moveTo(int32_t, int32_t) override {}
    void moveToRelative(int32_t, int32_t) override {}
    void line(int32_t, int32_t, int32_t, int32_t, const Pen*, const TransformedObject*) override {}
    void lineTo(int32_t, int32_t, bool, const Pen*, const TransformedObject*) override {}
    void border(int32_t, int32_t, int32_t, int32_t, const RectBorderStyle*,
                const TransformedObject*) override {}
    void rectangle(int32_t, int32_t, int32_t, int32_t, const Pen*, const Brush*,
                   const TransformedObject*) override {}
    void roundRectangle(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const Pen*, const Brush*,
                        const TransformedObject*) override {}
    void rectangleTo(int32_t, int32_t, bool, const Pen*, const Brush*, const TransformedObject*) override {}
    void arc(const VArc&, const Pen*, const TransformedObject*) override {}
    void pie(const VArc&, const Pen*, const Brush*, const TransformedObject*) override {}
    void chord(const VArc&, const Pen*, const Brush*, const TransformedObject*) override {}
    void ellipticalArcTo(int32_t, int32_t, float, float, const Pen*, const TransformedObject*) override {}
    void arcThrough(int32_t, int32_t, int32_t, int32_t, bool, const Pen*, const TransformedObject*) override {
    }
    void centredArcTo(int32_t, int32_t, float, bool, const Pen*, const TransformedObject*) override {}
    void circle(int32_t, int32_t, int32_t, const Pen*, const Brush*, const TransformedObject*) override {}
    void rotatedEllipse(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const Pen*, const Brush*,
                        const TransformedObject*) override {}
    void ellipse(int32_t, int32_t, int32_t, int32_t, const Pen*, const Brush*,
                 const TransformedObject*) override {}
    void ellipseAtPosition(int32_t, int32_t, const Pen*, const Brush*, const TransformedObject*) override {}
    // Curves are not flattened here. A shape shows up in calls only if it splits its curves itself
    // and sends the points as polylines or polygons.
    void polyBezier(const POINT*, int32_t, const Pen*, const TransformedObject*) override {}
    void polyBezierTo(const POINT*, int32_t, const Pen*, const TransformedObject*) override {}
    void polyBezierPolygon(const POINT*, int32_t, const Pen*, const Brush*,
                           const TransformedObject*) override {}
    void bezierTo(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool, const Pen*,
                  const TransformedObject*) override {}
    void polyQuadBezier(const POINT*, int32_t, const Pen*, const TransformedObject*) override {}
    void polyQuadBezierTo(const POINT*, int32_t, const Pen*, const TransformedObject*) override {}
    void polyQuadBezierPolygon(const POINT*, int32_t, const Pen*, const Brush*,
                               const TransformedObject*) override {}
    void quadBezierTo(int32_t, int32_t, int32_t, int32_t, bool, const Pen*,
                      const TransformedObject*) override {}
    void polylineTo(const POINT*, int32_t, bool, const Pen*, const TransformedObject*) override {}
    void polygonTo(const POINT*, int32_t, bool, const Pen*, const Brush*, const TransformedObject*) override {
    }
    void textFrame(const void*, const void*, uint32_t, const TransformedObject*) override {}
    void floodFill(int32_t, int32_t, uint32_t, const TransformedObject*) override {}
    void setPixel(int32_t, int32_t, uint32_t, const TransformedObject*) override {}
    void drawDib(int32_t, int32_t, int32_t, int32_t, const void*, const void*, uint32_t, const void*,
                 uint32_t, const TransformedObject*) override {}
    // Clipping is ignored, so recorded figures are complete even where a clip would have cut them.
    void clipPolyPolygon(const POINT*, const int32_t*, int32_t, uint32_t, uint32_t,
                         const TransformedObject*) override {}
    void clipPolygon(const POINT*, int32_t, uint32_t, uint32_t, const TransformedObject*) override {}
    void resetClip() override {}
    void beginClipPath(uint32_t, uint32_t, bool, const TransformedObject*) override {}
    void endFigure() override {}
    void closeFigure() override {}
    void endClipPath() override {}
    void clipToPath(uint32_t, uint32_t, const TransformedObject*) override {}
    void beginGroup(int32_t, int32_t, int32_t, int32_t) override {}
    void endGroup() override {}
    void beginSymbol(int32_t, int32_t, int32_t, int32_t, const Pen*, const Brush*) override {}
    void endSymbol(const Pen*, const Brush*) override {}
    // The caller gets a null pointer, as no symbol is stored.
    Symbol* addSymbol(const Symbol*) override { return nullptr; }
    void marker(int32_t, int32_t, uint32_t, uint32_t, const TransformedObject*) override {}
    // Path building is ignored as well: outlines sent between beginPath and endPath through the
    // empty methods are lost, while polylines and polygons sent there are still recorded.
    void beginPath() override {}
    void endSubpath() override {}
    void closeSubpath() override {}
    void setPathPen(const Pen*) override {}
    void endPath() override {}
    void drawPath(int32_t, int32_t, const Pen*, const Brush*, const TransformedObject*) override {}
    void tooltipHotspot(const POINT*, int32_t, const char16_t*, uint32_t, const TransformedObject*) override {
    }
    void tooltipHotspotRect(int32_t, int32_t, int32_t, int32_t, const char16_t*, uint32_t,
                            const TransformedObject*) override {}
    void borderHotspot(const POINT*, int32_t, const Pen*, const TransformedObject*) override {}
    void borderHotspotRect(int32_t, int32_t, int32_t, int32_t, const Pen*,
                           const TransformedObject*) override {}
    void markerHotspot(const POINT*, int32_t, int32_t, int32_t, uint32_t, uint32_t,
                       const TransformedObject*) override {}
    void markerHotspotRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t, uint32_t,
                           const TransformedObject*) override {}
    void textLabelF(double, double, bool, uint32_t, uint32_t, int32_t, int32_t, const Style*,
                    const TransformedObject*) override {}
    void textLabel(int32_t, int32_t, bool, uint32_t, uint32_t, int32_t, int32_t, const Style*,
                   const TransformedObject*) override {}

  private:
    // Common end of the three recorded methods. points must hold as many entries as the counts add
    // up to.
    void record(CallKind kind, const POINT* points, const int32_t* counts, int32_t figures, const Pen* pen,
                const Brush* brush, const TransformedObject* xf) {
        // Has to come before the call object is built, since copying the figures and the brush is
        // the work that turning keep off avoids.
        if (!keep) return;
        RecordedCall call{kind, {}, pen != nullptr, std::nullopt, xf != nullptr};
        // Copies the brush itself, so a test can still ask for its colour after the caller has
        // changed or released its own.
        if (brush != nullptr) call.brush = *brush;
        for (int32_t f = 0; f < figures; ++f) {
            // With counts of 4 and 3, the first turn copies points 0 to 3 and the second points 4
            // to 6, because points moves on by each count. A count of 0 adds an empty figure, so
            // figure numbers still agree with the caller's.
            call.figures.emplace_back(points, points + counts[f]);
            points += counts[f];
        }
        // Moved rather than copied, so the point lists are not duplicated.
        calls.push_back(std::move(call));
    }
};

}  // namespace shapetest
