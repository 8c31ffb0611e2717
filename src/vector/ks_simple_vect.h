#pragma once
// The simple drawing vocabulary of the last stage: device-ready primitives, clipping, symbols,
// markers and hotspots.

#include <cstdint>
#include <span>
#include <string_view>

#include "win32/win32.h"

namespace kes {

class Brush;
class Pen;
class RectBorderStyle;
class Symbol;
class VArc;

/// Simple drawing interface (interface id KSSIMPLEVECT_INTERFACE_ID, version INTERFACE_VERSION).
///
/// Coordinates are 32-bit integers in the logical units of the output's mapping, already
/// transformed: nothing here takes a transform. Pens and brushes are lent for the call and may be
/// null (no outline, no fill); whoever keeps one copies it. A point list is a pointer and a
/// signed count.
class KSSimpleVect {
  public:
    virtual ~KSSimpleVect() = default;

    // Lines, rectangles and ellipses.

    /// A null pen draws nothing; a pen with line ends draws them at the two points.
    virtual void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen) = 0;
    /// The rectangle framed by the border style, the sink itself drawing the bands.
    virtual void drawBorder(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                            const RectBorderStyle* border) = 0;
    /// Opposite corners in any order.
    virtual void drawRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                               const Brush* brush) = 0;
    virtual void drawRoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                               int32_t cornerHeight, const Pen* pen, const Brush* brush) = 0;
    /// Arc angles are radians; a rotated arc is flattened at the sink's detail level.
    virtual void drawArc(const VArc& arc, const Pen* pen) = 0;
    /// The arc closed through the ellipse centre.
    virtual void drawPie(const VArc& arc, const Pen* pen, const Brush* brush) = 0;
    /// The arc closed by the straight line between its ends.
    virtual void drawChord(const VArc& arc, const Pen* pen, const Brush* brush) = 0;
    virtual void drawCircle(int32_t cx, int32_t cy, int32_t r, const Pen* pen, const Brush* brush) = 0;
    /// Axis-parallel.
    virtual void drawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Pen* pen,
                             const Brush* brush) = 0;

    // Point lists.

    /// A null pen draws nothing.
    virtual void drawPolyline(std::span<const POINT> points, const Pen* pen) = 0;
    /// Closed; the list may be empty.
    virtual void drawPolygon(std::span<const POINT> points, const Pen* pen, const Brush* brush) = 0;
    /// One figure for each count, their points consecutive, counts[i] points each, filled as one
    /// shape.
    virtual void drawPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts,
                                 const Pen* pen, const Brush* brush) = 0;

    // Text frames, pixels and images.

    /// The chunk store's text frame record and its 184-byte text attribute record, of the frame
    /// whose change item id is itemId: the sink draws the borders, the host the contents.
    virtual void drawTextFrame(const void* frameRecord, const void* attributeRecord, uint32_t itemId) = 0;
    virtual void floodFill(int32_t x, int32_t y, uint32_t colour) = 0;
    virtual void setPixel(int32_t x, int32_t y, uint32_t colour) = 0;
    /// A device-independent bitmap in the rectangle: its image header, the bits and their size in
    /// bytes, and paletteCount palette entries (or null). Pointers and counts, not spans: the counts
    /// travel on as the record gave them, also beside a missing block.
    virtual void drawDib(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const void* imageHeader,
                         const void* bits, uint32_t size, const void* palette, uint32_t paletteCount) = 0;

    // Clipping. Combine modes 1 and, 2 or, 3 exclusive or, 4 difference, 5 copy (any other counts
    // as 1); fill mode 2 winding, any other alternate. Clips accumulate until resetClip.

    virtual void clipPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts,
                                 uint32_t combineMode, uint32_t fillMode) = 0;
    virtual void clipPolygon(std::span<const POINT> points, uint32_t combineMode, uint32_t fillMode) = 0;
    /// Back to the clip that the output had before the first clip call; nothing without one.
    virtual void resetClip() = 0;

    // Symbols and markers.

    /// Keeps a copy of the symbol under its item id unless one is kept already (the first
    /// definition wins), and returns the kept one, which lives as long as the document.
    virtual Symbol* defineSymbol(const Symbol& symbol) = 0;
    /// A marker of the kind, outlined in the colour, its size taken from the section.
    virtual void drawMarker(int32_t x, int32_t y, uint32_t markerKind, uint32_t colour) = 0;

    // Hotspots of the current section. Each copies what it is given; a polygon of fewer than 3
    // points raises ERROR_INVALID_STATE.

    /// The text is UTF-16.
    virtual void addTooltipHotspot(std::span<const POINT> points, std::u16string_view text) = 0;
    /// A null pen adds nothing.
    virtual void addBorderHotspot(std::span<const POINT> points, const Pen* pen) = 0;
    /// The marker at (x, y) that the hotspot highlights.
    virtual void addMarkerHotspot(std::span<const POINT> points, int32_t x, int32_t y, uint32_t markerKind,
                                  uint32_t colour) = 0;
    /// The host's annotation rectangle and annotation id.
    virtual void addAnnotationHotspot(std::span<const POINT> points, const RECT* annotation, uint16_t id) = 0;
    /// A text frame's first and last text position (item id and offset), in the two rectangles
    /// that the display-utilities library gives for the frame.
    virtual void addTextFrameHotspot(std::span<const POINT> points, const RECT* first, const RECT* last) = 0;
};

}  // namespace kes
