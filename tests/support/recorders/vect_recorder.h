/*
 * Stands in for the vector drawing interface so that tests can examine what a caller draws. Calls
 * go to a log, which is either the recorder's own or one shared among several recorders. The five
 * point-list operations are also kept as structured records, through one private helper, so that
 * geometry can be measured without parsing log text. A test may set the position, read the
 * results, or turn recording off directly, as the state they use is public.
 */
#pragma once
// The vector drawing calls of a stage, with a current position that tests may set.

#include <optional>
#include <string>
#include <vector>

#include "support/recorders/call_log.h"
#include "vector/ks_vect.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"

namespace figeng::testing {

using namespace kes;  // the signatures read as in the interface

/// A line, rectangle, polyline, polygon or polyPolygon call kept whole, for tests that measure
/// its geometry. A line or a rectangle is one figure of its two points.
struct PointListCall {
    /// The operation's name, as in the interface.
    std::string operation;
    // One inner list per figure, in call order. A line from (0, 0) to (4, 2) gives one figure of
    // two points, while a polyPolygon with counts 3 and 4 gives two figures of three and four
    // points. The points are held by value, so they outlast the caller's array.
    std::vector<std::vector<POINT>> figures;
    bool hasPen = false;
    /// Copies of the pen and the brush as they were during the call.
    std::optional<Pen> pen;
    // Held by value like the pen, so a test can still compare it after the caller has changed or
    // destroyed the brush it passed. Empty when there is no brush to copy, as for a line or a
    // polyline, whose calls take none.
    std::optional<Brush> brush;
    // Tells whether a transform came with the call, not which one, since no field here holds the
    // transform itself. A test that measures the figures has to allow for that.
    bool hasTransform = false;

    /// The first figure: all the points of any call but a polyPolygon.
    const std::vector<POINT>& points() const;
};

// Every drawing operation is marked override, so a changed signature in the interface stops the
// build here instead of leaving a method that callers no longer reach.
class VectRecorder : public KSVect {
  public:
    // Binds the log to the recorder's own member. That member is constructed after the reference,
    // which is allowed because the reference is only bound here and not yet used.
    VectRecorder() : log(own_) {}
    /// Records into a log shared with other recorders, so that one log keeps their order.
    explicit VectRecorder(CallLog& shared) : log(shared) {}
    // A copy would take over the reference, so the copy of a recorder with its own log would write
    // into the first recorder's log and be left dangling once that one is gone. Declaring these
    // also rules out implicit moves.
    VectRecorder(const VectRecorder&) = delete;
    VectRecorder& operator=(const VectRecorder&) = delete;

    // Refers either to the private log or to the caller's. In the second case the shared log must
    // outlive the recorder. Being a reference, it cannot be pointed at another log after
    // construction.
    CallLog& log;
    // Starts at the origin. Being public, it can be given a value before the code under test asks
    // for it, without a move call.
    POINT position{0, 0};
    /// Every line, rectangle, polyline, polygon and polyPolygon call in order, beside its line in
    /// the log.
    std::vector<PointListCall> pointLists;
    /// Off: line, rectangle, polyline, polygon and polyPolygon calls are taken and dropped without
    /// allocating, so that a test counts or times the caller alone.
    bool recording = true;

    POINT& getPosition(POINT& out) override;
    void moveTo(int32_t x, int32_t y) override;
    void moveToRelative(int32_t dx, int32_t dy) override;
    // One of the five operations that also go to pointLists. It has no brush parameter, so its
    // record can carry a pen but no brush.
    void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
              const TransformedObject* xf) override;
    // With rel, x and y are offsets from the position, otherwise they are coordinates. The
    // comments on pointLists and recording do not name this operation, so a test that counts
    // allocations should not rely on the switch for it.
    void lineTo(int32_t x, int32_t y, bool rel, const Pen* pen, const TransformedObject* xf) override;
    void border(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const RectBorderStyle* style,
                const TransformedObject* xf) override;
    void rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen, const Brush* brush,
                   const TransformedObject* xf) override;
    void roundRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                        int32_t cornerHeight, const Pen* pen, const Brush* brush,
                        const TransformedObject* xf) override;
    void rectangleTo(int32_t x, int32_t y, bool rel, const Pen* pen, const Brush* brush,
                     const TransformedObject* xf) override;
    void arc(const VArc& arc, const Pen* pen, const TransformedObject* xf) override;
    void pie(const VArc& arc, const Pen* pen, const Brush* brush, const TransformedObject* xf) override;
    void chord(const VArc& arc, const Pen* pen, const Brush* brush, const TransformedObject* xf) override;
    void ellipticalArcTo(int32_t rx, int32_t ry, float startAngle, float sweep, const Pen* pen,
                         const TransformedObject* xf) override;
    void arcThrough(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool rel, const Pen* pen,
                    const TransformedObject* xf) override;
    void centredArcTo(int32_t cx, int32_t cy, float sweep, bool rel, const Pen* pen,
                      const TransformedObject* xf) override;
    void circle(int32_t cx, int32_t cy, int32_t r, const Pen* pen, const Brush* brush,
                const TransformedObject* xf) override;
    void rotatedEllipse(int32_t cx, int32_t cy, int32_t ax, int32_t ay, int32_t bx, int32_t by,
                        const Pen* pen, const Brush* brush, const TransformedObject* xf) override;
    void ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Pen* pen, const Brush* brush,
                 const TransformedObject* xf) override;
    void ellipseAtPosition(int32_t rx, int32_t ry, const Pen* pen, const Brush* brush,
                           const TransformedObject* xf) override;
    // The span is a view of the caller's points and owns nothing. Anything that is to be read
    // after the call has to be copied during it.
    void polyBezier(std::span<const POINT> points, const Pen* pen, const TransformedObject* xf) override;
    void polyBezierTo(std::span<const POINT> points, const Pen* pen, const TransformedObject* xf) override;
    void polyBezierPolygon(std::span<const POINT> points, const Pen* pen, const Brush* brush,
                           const TransformedObject* xf) override;
    void bezierTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, bool rel,
                  const Pen* pen, const TransformedObject* xf) override;
    void polyQuadBezier(std::span<const POINT> points, const Pen* pen, const TransformedObject* xf) override;
    void polyQuadBezierTo(std::span<const POINT> points, const Pen* pen,
                          const TransformedObject* xf) override;
    void polyQuadBezierPolygon(std::span<const POINT> points, const Pen* pen, const Brush* brush,
                               const TransformedObject* xf) override;
    void quadBezierTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool rel, const Pen* pen,
                      const TransformedObject* xf) override;
    void polyline(std::span<const POINT> points, const Pen* pen, const TransformedObject* xf) override;
    void polylineTo(std::span<const POINT> points, bool rel, const Pen* pen,
                    const TransformedObject* xf) override;
    void polygon(std::span<const POINT> points, const Pen* pen, const Brush* brush,
                 const TransformedObject* xf) override;
    void polygonTo(std::span<const POINT> points, bool rel, const Pen* pen, const Brush* brush,
                   const TransformedObject* xf) override;
    // The counts divide one flat list into figures: with counts 3 and 4, the first three points
    // are one figure and the next four the other. The counts must therefore add up to no more than
    // the number of points.
    void polyPolygon(std::span<const POINT> points, std::span<const int32_t> counts, const Pen* pen,
                     const Brush* brush, const TransformedObject* xf) override;
    // Both records come as untyped pointers without a length, so the signature alone does not tell
    // how many bytes could be copied or printed.
    void textFrame(const void* frameRecord, const void* attributeRecord, uint32_t itemId,
                   const TransformedObject* xf) override;
    void floodFill(int32_t x, int32_t y, uint32_t colour, const TransformedObject* xf) override;
    void setPixel(int32_t x, int32_t y, uint32_t colour, const TransformedObject* xf) override;
    void drawDib(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const void* imageHeader, const void* bits,
                 uint32_t size, const void* palette, uint32_t paletteCount,
                 const TransformedObject* xf) override;
    void clipPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts, uint32_t combineMode,
                         uint32_t fillMode, const TransformedObject* xf) override;
    void clipPolygon(std::span<const POINT> points, uint32_t combineMode, uint32_t fillMode,
                     const TransformedObject* xf) override;
    void resetClip() override;
    // Apart from what the log keeps, no field here marks an open clip path, group, symbol or path.
    // A test that cares whether begin and end calls pair up has to read their order in the log.
    void beginClipPath(uint32_t combineMode, uint32_t fillMode, bool keepClip,
                       const TransformedObject* xf) override;
    void endFigure() override;
    void closeFigure() override;
    void endClipPath() override;
    void clipToPath(uint32_t combineMode, uint32_t fillMode, const TransformedObject* xf) override;
    void beginGroup(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void endGroup() override;
    void beginSymbol(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                     const Brush* brush) override;
    void endSymbol(const Pen* pen, const Brush* brush) override;
    Symbol* addSymbol(const Symbol* symbol) override;
    void marker(int32_t x, int32_t y, uint32_t markerKind, uint32_t colour,
                const TransformedObject* xf) override;
    void beginPath() override;
    void endSubpath() override;
    void closeSubpath() override;
    void setPathPen(const Pen* pen) override;
    void endPath() override;
    void drawPath(int32_t dx, int32_t dy, const Pen* pen, const Brush* brush,
                  const TransformedObject* xf) override;
    // The text is a view with its own length and need not end in a null character, so it must not
    // be handed on as a plain character pointer.
    void tooltipHotspot(std::span<const POINT> points, std::u16string_view text,
                        const TransformedObject* xf) override;
    void tooltipHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::u16string_view text,
                            const TransformedObject* xf) override;
    void borderHotspot(std::span<const POINT> points, const Pen* pen, const TransformedObject* xf) override;
    void borderHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                           const TransformedObject* xf) override;
    void markerHotspot(std::span<const POINT> points, int32_t x, int32_t y, uint32_t markerKind,
                       uint32_t colour, const TransformedObject* xf) override;
    void markerHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x, int32_t y,
                           uint32_t markerKind, uint32_t colour, const TransformedObject* xf) override;
    // Has a name of its own instead of overloading textLabel, from which it differs just in taking
    // x and y as double. Whole-number arguments therefore cannot choose the wrong form by
    // conversion.
    void textLabelF(double x, double y, bool rel, uint32_t anchor, uint32_t textId, int32_t unitsPerInchX,
                    int32_t unitsPerInchY, const Style* style, const TransformedObject* xf) override;
    void textLabel(int32_t x, int32_t y, bool rel, uint32_t anchor, uint32_t textId, int32_t unitsPerInchX,
                   int32_t unitsPerInchY, const Style* style, const TransformedObject* xf) override;

  private:
    // The common path of the five point-list operations. Pointers and a figure count let a call of
    // one figure and a polyPolygon share one form, with a single figure being a counts array of
    // one entry.
    void keepPointList(const char* operation, const POINT* points, const int32_t* counts, int32_t figures,
                       const Pen* pen, const Brush* brush, const TransformedObject* xf);

    // Stays unused when the recorder was given a shared log. Tests reach it through the public
    // reference.
    CallLog own_;
};

}  // namespace figeng::testing
