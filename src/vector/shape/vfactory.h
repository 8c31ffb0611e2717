/*
 * Implements the KSVect interface on top of a diagram, a receiving group and a tracked current
 * position. The position-based calls turn their arguments into absolute coordinates and reach a
 * primitive of the same object through virtual dispatch. Of those primitives line builds a shape
 * and hands it to the receiving group, while rectangle, arc, polyline and polygon have empty
 * bodies, so the calls that end in them change nothing but the position. The remaining overrides
 * with empty bodies touch neither the diagram nor the position.
 */
#pragma once
// A vector drawing interface that records its calls as shapes of a diagram.

#include <cstdint>
#include <vector>

#include "vector/ks_vect.h"
#include "vector/transform/relative_point_tracker.h"

namespace kes {

// Forward declarations are enough, as this header holds only pointers to both. The constructor
// needs the full definitions to convert the diagram to its VGroup base, so it is defined in the
// .cpp file.
class VDiagram;
class VGroup;

/// Turns drawing calls into shapes under its receiving group. Lines are the only shapes it makes,
/// and placing them is refused (ERROR_INVALID_STATE) as every placing of a shape is, so nothing is
/// recorded; the other drawing calls only keep the current position as the interface says. A
/// refused call leaves the position where it was.
class VFactory : public KSVect {
  public:
    /// Records into the diagram, which is also the first receiving group.
    explicit VFactory(VDiagram* diagram);
    // Deletes neither the diagram nor the group. A VDiagram owns its factory, so ownership in this
    // direction as well would make the two delete each other.
    ~VFactory() override = default;

    VDiagram* diagram() const { return diagram_; }

    // Copies the position into out and returns out itself, so the result refers to the caller's
    // variable and does not follow later moves.
    POINT& getPosition(POINT& out) override;
    void moveTo(int32_t x, int32_t y) override;
    void moveToRelative(int32_t dx, int32_t dy) override;
    // Applies xf to both end points before the shape is built, so the shape itself stores no
    // transform. A null or identity xf leaves the points as given. The shape goes to the receiving
    // group, not directly to the diagram pointer.
    void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
              const TransformedObject* xf) override;
    void lineTo(int32_t x, int32_t y, bool rel, const Pen* pen, const TransformedObject* xf) override;
    void border(int32_t, int32_t, int32_t, int32_t, const RectBorderStyle*,
                const TransformedObject*) override {}
    // rectangleTo ends here after working out its corners; with the empty body its only effect is
    // the move of the position.
    void rectangle(int32_t, int32_t, int32_t, int32_t, const Pen*, const Brush*,
                   const TransformedObject*) override {}
    void roundRectangle(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const Pen*, const Brush*,
                        const TransformedObject*) override {}
    // Takes the current position as one corner and (x, y) as the opposite one, where the position
    // then lies. With rel, (x, y) is an offset: from (10,10), (5,20) gives the corner (15,30).
    void rectangleTo(int32_t x, int32_t y, bool rel, const Pen* pen, const Brush* brush,
                     const TransformedObject* xf) override;
    // ellipticalArcTo, arcThrough and centredArcTo all dispatch here. The arc they pass is a local
    // of theirs, so an override in a derived class has to copy it, for instance with clone, to
    // keep it beyond the call.
    void arc(const VArc&, const Pen*, const TransformedObject*) override {}
    void pie(const VArc&, const Pen*, const Brush*, const TransformedObject*) override {}
    void chord(const VArc&, const Pen*, const Brush*, const TransformedObject*) override {}
    void ellipticalArcTo(int32_t rx, int32_t ry, float startAngle, float sweep, const Pen* pen,
                         const TransformedObject* xf) override;
    // With rel, both points are offsets from the current position, not the second from the first.
    // The position ends on (x2, y2) as resolved, without asking the arc for it.
    void arcThrough(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool rel, const Pen* pen,
                    const TransformedObject* xf) override;
    // The centre is resolved like any other point when rel is set, but the end point comes from
    // the arc, since a start, a centre and a sweep only imply it.
    void centredArcTo(int32_t cx, int32_t cy, float sweep, bool rel, const Pen* pen,
                      const TransformedObject* xf) override;
    void circle(int32_t, int32_t, int32_t, const Pen*, const Brush*, const TransformedObject*) override {}
    void rotatedEllipse(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const Pen*, const Brush*,
                        const TransformedObject*) override {}
    void ellipse(int32_t, int32_t, int32_t, int32_t, const Pen*, const Brush*,
                 const TransformedObject*) override {}
    void ellipseAtPosition(int32_t, int32_t, const Pen*, const Brush*, const TransformedObject*) override {}
    void polyBezier(std::span<const POINT>, const Pen*, const TransformedObject*) override {}
    void polyBezierTo(std::span<const POINT>, const Pen*, const TransformedObject*) override {}
    void polyBezierPolygon(std::span<const POINT>, const Pen*, const Brush*,
                           const TransformedObject*) override {}
    void bezierTo(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool, const Pen*,
                  const TransformedObject*) override {}
    void polyQuadBezier(std::span<const POINT>, const Pen*, const TransformedObject*) override {}
    void polyQuadBezierTo(std::span<const POINT>, const Pen*, const TransformedObject*) override {}
    void polyQuadBezierPolygon(std::span<const POINT>, const Pen*, const Brush*,
                               const TransformedObject*) override {}
    void quadBezierTo(int32_t, int32_t, int32_t, int32_t, bool, const Pen*,
                      const TransformedObject*) override {}
    // polylineTo comes here unless it was given exactly one point; that case goes to line and so
    // does try to place a shape.
    void polyline(std::span<const POINT>, const Pen*, const TransformedObject*) override {}
    void polylineTo(std::span<const POINT> points, bool rel, const Pen* pen,
                    const TransformedObject* xf) override;
    // polygonTo passes the current position as the first vertex, so the list has at least one
    // entry even when the caller gave no points.
    void polygon(std::span<const POINT>, const Pen*, const Brush*, const TransformedObject*) override {}
    void polygonTo(std::span<const POINT> points, bool rel, const Pen* pen, const Brush* brush,
                   const TransformedObject* xf) override;
    void polyPolygon(std::span<const POINT>, std::span<const int32_t>, const Pen*, const Brush*,
                     const TransformedObject*) override {}
    void textFrame(const void*, const void*, uint32_t, const TransformedObject*) override {}
    void floodFill(int32_t, int32_t, uint32_t, const TransformedObject*) override {}
    void setPixel(int32_t, int32_t, uint32_t, const TransformedObject*) override {}
    void drawDib(int32_t, int32_t, int32_t, int32_t, const void*, const void*, uint32_t, const void*,
                 uint32_t, const TransformedObject*) override {}
    void clipPolyPolygon(std::span<const POINT>, std::span<const int32_t>, uint32_t, uint32_t,
                         const TransformedObject*) override {}
    void clipPolygon(std::span<const POINT>, uint32_t, uint32_t, const TransformedObject*) override {}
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
    // No symbol is kept, so there is none to return and the caller gets null.
    Symbol* addSymbol(const Symbol*) override { return nullptr; }
    void marker(int32_t, int32_t, uint32_t, uint32_t, const TransformedObject*) override {}
    void beginPath() override {}
    void endSubpath() override {}
    void closeSubpath() override {}
    void setPathPen(const Pen*) override {}
    void endPath() override {}
    void drawPath(int32_t, int32_t, const Pen*, const Brush*, const TransformedObject*) override {}
    void tooltipHotspot(std::span<const POINT>, std::u16string_view, const TransformedObject*) override {}
    void tooltipHotspotRect(int32_t, int32_t, int32_t, int32_t, std::u16string_view,
                            const TransformedObject*) override {}
    void borderHotspot(std::span<const POINT>, const Pen*, const TransformedObject*) override {}
    void borderHotspotRect(int32_t, int32_t, int32_t, int32_t, const Pen*,
                           const TransformedObject*) override {}
    void markerHotspot(std::span<const POINT>, int32_t, int32_t, uint32_t, uint32_t,
                       const TransformedObject*) override {}
    void markerHotspotRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t, uint32_t,
                           const TransformedObject*) override {}
    void textLabelF(double, double, bool, uint32_t, uint32_t, int32_t, int32_t, const Style*,
                    const TransformedObject*) override {}
    void textLabel(int32_t, int32_t, bool, uint32_t, uint32_t, int32_t, int32_t, const Style*,
                   const TransformedObject*) override {}

  private:
    // Gives (x, y) back unchanged when rel is false, otherwise offset by the current position,
    // which it does not move.
    POINT absolute(int32_t x, int32_t y, bool rel) const;
    /// The position followed by the n points, made absolute (cumulatively when relative); the
    /// position itself does not move.
    std::vector<POINT> listFromPosition(std::span<const POINT> points, bool rel) const;

    // Not owned; the diagram has to outlive the factory's use of it.
    VDiagram* diagram_;
    // Where line places its shapes. It is set to the diagram on construction and not owned either.
    VGroup* receivingGroup_;
    // Holds the position in coordinates before any transform. Const helpers read it or walk a
    // copy, so it changes only in the move calls and as the last step of a position-based call.
    RelativePointTracker tracker_;
};

}  // namespace kes
