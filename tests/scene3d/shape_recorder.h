/*
 * Turns line, polygon and rectangle calls into plain records that a test can read once the drawing
 * code has returned. The three calls go through one private function, which copies the points,
 * reduces pen and brush to colours and appends the result to a public list in the order of the
 * calls. No record refers to the caller's objects, so pens, brushes and point arrays may be gone
 * by the time the list is read. The other drawing calls are accepted and leave no trace.
 */
#pragma once
// A drawing interface that keeps the lines, polygons and rectangles drawn into it, with the
// colours of their pens and brushes.

#include <cstdint>
#include <vector>

#include "vector/ks_vect.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"
#include "win32/win32.h"

namespace kes::testing {

// One recorded call. The two has-flags are needed because colour 0 has several meanings: no pen or
// brush, black, or a paint that is not a solid colour.
struct DrawnShape {
    // kind and points must stay the first two members in this order, since record fills them by
    // position and leaves the rest to their defaults.
    enum class Kind { Line, Polygon, Rectangle } kind;
    // Coordinates as the caller passed them. A line has its two ends and a rectangle two opposite
    // corners, which are not sorted, so the first may be the larger.
    std::vector<POINT> points;
    bool hasPen = false;
    uint32_t penColor = 0;
    // Copied for any kind of pen, also when its colour is stored as 0.
    uint32_t penStyle = 0;
    bool hasBrush = false;
    uint32_t brushColor = 0;
    // Tells that a transform came with the call. It is not applied, so the points are still those
    // before the transform.
    bool transformed = false;
};

// The many empty overrides let drawing code call the whole interface. Because they are marked
// override, a signature that no longer matches KSVect fails to compile instead of silently
// becoming a new function.
class ShapeRecorder : public KSVect {
  public:
    void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
              const TransformedObject* xf) override {
        // A line has no inside, so the null brush leaves hasBrush false.
        record(DrawnShape::Kind::Line, {{x1, y1}, {x2, y2}}, pen, nullptr, xf);
    }
    void polygon(const POINT* points, int32_t n, const Pen* pen, const Brush* brush,
                 const TransformedObject* xf) override {
        // Copies n points, so the array must hold at least that many and n must not be negative; n
        // = 0 gives a record without points. The closing edge is implied and the first point is
        // not repeated.
        record(DrawnShape::Kind::Polygon, std::vector<POINT>(points, points + n), pen, brush, xf);
    }
    void rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen, const Brush* brush,
                   const TransformedObject* xf) override {
        // Stores two corners, not four. A test that compares a rectangle with a polygon of the
        // same shape has to allow for that.
        record(DrawnShape::Kind::Rectangle, {{x1, y1}, {x2, y2}}, pen, brush, xf);
    }

    // No position is tracked, so out comes back with whatever the caller had put in it, also after
    // a moveTo.
    POINT& getPosition(POINT& out) override { return out; }
    void moveTo(int32_t, int32_t) override {}
    void moveToRelative(int32_t, int32_t) override {}
    // A figure drawn by moveTo and lineTo leaves the list empty; line is the call that records a
    // segment.
    void lineTo(int32_t, int32_t, bool, const Pen*, const TransformedObject*) override {}
    void border(int32_t, int32_t, int32_t, int32_t, const RectBorderStyle*,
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
    // Not recorded, although it takes a point array like polygon. An outline drawn this way does
    // not show up in shapes.
    void polyline(const POINT*, int32_t, const Pen*, const TransformedObject*) override {}
    void polylineTo(const POINT*, int32_t, bool, const Pen*, const TransformedObject*) override {}
    void polygonTo(const POINT*, int32_t, bool, const Pen*, const Brush*, const TransformedObject*) override {
    }
    void polyPolygon(const POINT*, const int32_t*, int32_t, const Pen*, const Brush*,
                     const TransformedObject*) override {}
    void textFrame(const void*, const void*, uint32_t, const TransformedObject*) override {}
    void floodFill(int32_t, int32_t, uint32_t, const TransformedObject*) override {}
    void setPixel(int32_t, int32_t, uint32_t, const TransformedObject*) override {}
    void drawDib(int32_t, int32_t, int32_t, int32_t, const void*, const void*, uint32_t, const void*,
                 uint32_t, const TransformedObject*) override {}
    void clipPolyPolygon(const POINT*, const int32_t*, int32_t, uint32_t, uint32_t,
                         const TransformedObject*) override {}
    void clipPolygon(const POINT*, int32_t, uint32_t, uint32_t, const TransformedObject*) override {}
    // Clipping has no effect on the records: a shape drawn under a clip is stored whole.
    void resetClip() override {}
    void beginClipPath(uint32_t, uint32_t, bool, const TransformedObject*) override {}
    void endFigure() override {}
    void closeFigure() override {}
    void endClipPath() override {}
    void clipToPath(uint32_t, uint32_t, const TransformedObject*) override {}
    // Groups and symbols are not marked in the list. Shapes drawn between begin and end are
    // recorded in sequence like any others.
    void beginGroup(int32_t, int32_t, int32_t, int32_t) override {}
    void endGroup() override {}
    void beginSymbol(int32_t, int32_t, int32_t, int32_t, const Pen*, const Brush*) override {}
    void endSymbol(const Pen*, const Brush*) override {}
    // The caller gets null instead of a symbol, so code under test that goes on to use the result
    // has to cope with that.
    Symbol* addSymbol(const Symbol*) override { return nullptr; }
    void marker(int32_t, int32_t, uint32_t, uint32_t, const TransformedObject*) override {}
    // Paths are not collected, and line, polygon or rectangle calls made while one is open are
    // still recorded as separate shapes.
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

    // Grows with each recorded call and is not emptied by this class. Use a new recorder, or clear
    // the list, before counting the shapes of another drawing.
    std::vector<DrawnShape> shapes;

  private:
    // The points are taken by value so that they can be moved into the record; the callers pass
    // temporaries, so no second copy is made.
    void record(DrawnShape::Kind kind, std::vector<POINT> points, const Pen* pen, const Brush* brush,
                const TransformedObject* xf) {
        DrawnShape shape{kind, std::move(points)};
        if (pen != nullptr) {
            shape.hasPen = true;
            // The colour is asked for only when the paint is solid. Other kinds store 0, the same
            // as black, so a test cannot tell the two apart by colour.
            shape.penColor = pen->paint().kind() == BrushKind::Solid ? pen->paint().getColor() : 0;
            shape.penStyle = pen->style();
        }
        if (brush != nullptr) {
            shape.hasBrush = true;
            shape.brushColor = brush->kind() == BrushKind::Solid ? brush->getColor() : 0;
        }
        // Keeps the fact that a transform was given and not the pointer, whose object may no
        // longer exist when the test looks.
        shape.transformed = xf != nullptr;
        shapes.push_back(std::move(shape));
    }
};

}  // namespace kes::testing
