#pragma once
// The vector drawing vocabulary that every producer of drawing speaks to the stage after it.

#include <cstdint>
#include <span>
#include <string_view>

#include "win32/win32.h"

namespace kes {

class Brush;
class Pen;
class RectBorderStyle;
class Style;
class Symbol;
class TransformedObject;
class VArc;

/// Vector drawing interface (interface id 6002, version 0xF040).
///
/// Coordinates are 32-bit logical units of the source's page. A point list is a pointer and a
/// signed count. Pens, brushes, styles and border styles are lent for the call (null pen: no
/// outline, null brush: no fill); whoever keeps one copies it. Every drawing operation takes a
/// transform last: null, or a chain that is wholly the identity, draws the coordinates as given.
///
/// The implementation keeps a current position, (0, 0) after a reset, in untransformed
/// coordinates. The operations ending in `To`, `arcThrough` and `ellipseAtPosition` start at it;
/// the `To` operations and `arcThrough` leave it at their end point. With `rel` set, single
/// points are offsets from the position at the call, and the points of `polylineTo` and
/// `polygonTo` are cumulative offsets (each from the one before).
///
/// Paths, clip paths and symbols are brackets that collect what is drawn inside them instead of
/// drawing it; they nest, and the innermost open one receives the outlines. Hotspots, clipping,
/// pixels, images, markers, text frames and text labels always go straight through. A misused
/// bracket raises ERROR_CONNECTION; `border` inside a bracket raises ERROR_INVALID_STATE.
class KSVect {
  public:
    virtual ~KSVect() = default;

    // Position and straight shapes.

    /// Writes the current position into out and returns out.
    virtual POINT& getPosition(POINT& out) = 0;
    /// Sets the position. Inside a bracket it also ends the open figure (left open), unless the last
    /// collected point is already (x, y), when the figure goes on.
    virtual void moveTo(int32_t x, int32_t y) = 0;
    /// Inside a bracket ends the open figure (left open); adds (dx, dy) to the position.
    virtual void moveToRelative(int32_t dx, int32_t dy) = 0;
    virtual void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                      const TransformedObject* xf) = 0;
    virtual void lineTo(int32_t x, int32_t y, bool rel, const Pen* pen, const TransformedObject* xf) = 0;
    /// A framed rectangle; not allowed inside any bracket (ERROR_INVALID_STATE).
    virtual void border(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const RectBorderStyle* style,
                        const TransformedObject* xf) = 0;
    /// An axis-parallel rectangle given by two opposite corners.
    virtual void rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen, const Brush* brush,
                           const TransformedObject* xf) = 0;
    virtual void roundRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                                int32_t cornerHeight, const Pen* pen, const Brush* brush,
                                const TransformedObject* xf) = 0;
    virtual void rectangleTo(int32_t x, int32_t y, bool rel, const Pen* pen, const Brush* brush,
                             const TransformedObject* xf) = 0;

    // Arcs and ellipses. Angles are radians.

    virtual void arc(const VArc& arc, const Pen* pen, const TransformedObject* xf) = 0;
    /// The arc closed through the ellipse centre.
    virtual void pie(const VArc& arc, const Pen* pen, const Brush* brush, const TransformedObject* xf) = 0;
    /// The arc closed by the straight line between its ends.
    virtual void chord(const VArc& arc, const Pen* pen, const Brush* brush, const TransformedObject* xf) = 0;
    /// An arc starting at the position on the ellipse with radii rx, ry at startAngle.
    virtual void ellipticalArcTo(int32_t rx, int32_t ry, float startAngle, float sweep, const Pen* pen,
                                 const TransformedObject* xf) = 0;
    /// The arc from the position through (x1, y1) to (x2, y2).
    virtual void arcThrough(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool rel, const Pen* pen,
                            const TransformedObject* xf) = 0;
    /// The circular arc about (cx, cy) that starts at the position.
    virtual void centredArcTo(int32_t cx, int32_t cy, float sweep, bool rel, const Pen* pen,
                              const TransformedObject* xf) = 0;
    virtual void circle(int32_t cx, int32_t cy, int32_t r, const Pen* pen, const Brush* brush,
                        const TransformedObject* xf) = 0;
    /// An ellipse whose semi-axes end at (ax, ay) and (bx, by); turned towards (ax, ay).
    virtual void rotatedEllipse(int32_t cx, int32_t cy, int32_t ax, int32_t ay, int32_t bx, int32_t by,
                                const Pen* pen, const Brush* brush, const TransformedObject* xf) = 0;
    virtual void ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Pen* pen, const Brush* brush,
                         const TransformedObject* xf) = 0;
    virtual void ellipseAtPosition(int32_t rx, int32_t ry, const Pen* pen, const Brush* brush,
                                   const TransformedObject* xf) = 0;

    // Bezier curves. A cubic chain takes points 0-3 for its first curve and three more for each
    // further one; a quadratic chain 0-2 and then two more. The `To` forms start at the position.

    /// At least 4 points.
    virtual void polyBezier(std::span<const POINT> points, const Pen* pen, const TransformedObject* xf) = 0;
    /// At least 3 points.
    virtual void polyBezierTo(std::span<const POINT> points, const Pen* pen, const TransformedObject* xf) = 0;
    /// At least 4 points.
    virtual void polyBezierPolygon(std::span<const POINT> points, const Pen* pen, const Brush* brush,
                                   const TransformedObject* xf) = 0;
    virtual void bezierTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, bool rel,
                          const Pen* pen, const TransformedObject* xf) = 0;
    /// At least 3 points.
    virtual void polyQuadBezier(std::span<const POINT> points, const Pen* pen,
                                const TransformedObject* xf) = 0;
    /// At least 2 points.
    virtual void polyQuadBezierTo(std::span<const POINT> points, const Pen* pen,
                                  const TransformedObject* xf) = 0;
    /// At least 3 points.
    virtual void polyQuadBezierPolygon(std::span<const POINT> points, const Pen* pen, const Brush* brush,
                                       const TransformedObject* xf) = 0;
    virtual void quadBezierTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool rel, const Pen* pen,
                              const TransformedObject* xf) = 0;

    // Point lists.

    virtual void polyline(std::span<const POINT> points, const Pen* pen, const TransformedObject* xf) = 0;
    virtual void polylineTo(std::span<const POINT> points, bool rel, const Pen* pen,
                            const TransformedObject* xf) = 0;
    virtual void polygon(std::span<const POINT> points, const Pen* pen, const Brush* brush,
                         const TransformedObject* xf) = 0;
    /// A polygon whose first vertex is the position.
    virtual void polygonTo(std::span<const POINT> points, bool rel, const Pen* pen, const Brush* brush,
                           const TransformedObject* xf) = 0;
    /// Several polygons, their points consecutive, counts[i] points each, filled together.
    virtual void polyPolygon(std::span<const POINT> points, std::span<const int32_t> counts, const Pen* pen,
                             const Brush* brush, const TransformedObject* xf) = 0;

    // Text frames, pixels and images.

    /// The chunk store's text frame record (188 bytes) and text attribute record (184 bytes) of
    /// the frame whose change item id is itemId.
    virtual void textFrame(const void* frameRecord, const void* attributeRecord, uint32_t itemId,
                           const TransformedObject* xf) = 0;
    virtual void floodFill(int32_t x, int32_t y, uint32_t colour, const TransformedObject* xf) = 0;
    virtual void setPixel(int32_t x, int32_t y, uint32_t colour, const TransformedObject* xf) = 0;
    /// A device-independent bitmap in the rectangle: the 52-byte image header, the bits and their
    /// size in bytes, and paletteCount palette entries of four bytes (or null). Pointers and counts,
    /// not spans: the counts travel on as the record gave them, also beside a missing block.
    virtual void drawDib(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const void* imageHeader,
                         const void* bits, uint32_t size, const void* palette, uint32_t paletteCount,
                         const TransformedObject* xf) = 0;

    // Clipping and paths. combineMode 1 to 5 (other values count as 1) and fillMode (2 winding,
    // otherwise alternate) go to the sink unchanged.

    virtual void clipPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts,
                                 uint32_t combineMode, uint32_t fillMode, const TransformedObject* xf) = 0;
    virtual void clipPolygon(std::span<const POINT> points, uint32_t combineMode, uint32_t fillMode,
                             const TransformedObject* xf) = 0;
    /// Restores the clip region.
    virtual void resetClip() = 0;
    /// Opens a clip-path bracket; the transform is not used.
    virtual void beginClipPath(uint32_t combineMode, uint32_t fillMode, bool keepClip,
                               const TransformedObject* xf) = 0;
    /// Ends the open figure of the innermost bracket, left open (ERROR_CONNECTION without a bracket).
    virtual void endFigure() = 0;
    /// Ends and closes the open figure of the innermost bracket (ERROR_CONNECTION without a bracket).
    virtual void closeFigure() = 0;
    /// Closes the clip-path bracket and applies the clip at once (ERROR_CONNECTION without a bracket).
    virtual void endClipPath() = 0;
    /// Combines the clip region with the last ended path; without one, a warning.
    virtual void clipToPath(uint32_t combineMode, uint32_t fillMode, const TransformedObject* xf) = 0;
    /// Marks structure only; no drawing effect.
    virtual void beginGroup(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    virtual void endGroup() = 0;
    /// Opens a symbol bracket with its bounds and first pen and brush.
    virtual void beginSymbol(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                             const Brush* brush) = 0;
    /// Closes the symbol bracket and hands the symbol to the sink; the arguments are not used.
    virtual void endSymbol(const Pen* pen, const Brush* brush) = 0;
    /// Hands a finished symbol to the sink and returns the one the sink keeps.
    virtual Symbol* addSymbol(const Symbol* symbol) = 0;
    virtual void marker(int32_t x, int32_t y, uint32_t markerKind, uint32_t colour,
                        const TransformedObject* xf) = 0;
    virtual void beginPath() = 0;
    /// Inside a bracket ends the open figure, left open; otherwise nothing.
    virtual void endSubpath() = 0;
    /// Inside a bracket ends and closes the open figure; otherwise nothing.
    virtual void closeSubpath() = 0;
    /// The pen of the following figures of the innermost bracket (ERROR_CONNECTION without a bracket).
    virtual void setPathPen(const Pen* pen) = 0;
    /// Closes the path (or clip path) and keeps its figures as the last ended path.
    virtual void endPath() = 0;
    /// Draws the last ended path moved by (dx, dy).
    virtual void drawPath(int32_t dx, int32_t dy, const Pen* pen, const Brush* brush,
                          const TransformedObject* xf) = 0;

    // Hotspots and text labels. Tooltip texts are UTF-16.

    virtual void tooltipHotspot(std::span<const POINT> points, std::u16string_view text,
                                const TransformedObject* xf) = 0;
    virtual void tooltipHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::u16string_view text,
                                    const TransformedObject* xf) = 0;
    virtual void borderHotspot(std::span<const POINT> points, const Pen* pen,
                               const TransformedObject* xf) = 0;
    virtual void borderHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                                   const TransformedObject* xf) = 0;
    virtual void markerHotspot(std::span<const POINT> points, int32_t x, int32_t y, uint32_t markerKind,
                               uint32_t colour, const TransformedObject* xf) = 0;
    virtual void markerHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x, int32_t y,
                                   uint32_t markerKind, uint32_t colour, const TransformedObject* xf) = 0;
    /// Draws the text of chunk item textId at the point, aligned by the anchor code (low half
    /// 1 left, 2 right, 3 centre; high half 1 top, 2 bottom, 3 middle, 5 baseline), in the
    /// style's font. The position does not move.
    virtual void textLabelF(double x, double y, bool rel, uint32_t anchor, uint32_t textId,
                            int32_t unitsPerInchX, int32_t unitsPerInchY, const Style* style,
                            const TransformedObject* xf) = 0;
    virtual void textLabel(int32_t x, int32_t y, bool rel, uint32_t anchor, uint32_t textId,
                           int32_t unitsPerInchX, int32_t unitsPerInchY, const Style* style,
                           const TransformedObject* xf) = 0;
};

}  // namespace kes
