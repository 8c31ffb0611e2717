/*
 * Decodes drawing records and sends them as shapes to the vector output or, for basic shapes
 * within a diagram, as preset shapes to the diagram output. Most handlers stand alone: they read a
 * record, put corners in order or turn angles into radians, and draw with the pen, brush and
 * transform current in ChunkerState. Two things live in that state across items. Begin, points and
 * end items gather a polygon that is drawn at its end, and a filled rectangle is held back so that
 * touching ones can be merged into it. Code that sends to the diagram output flushes that
 * rectangle first, which keeps the drawing order.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "figeng/items.h"
#include "figeng/records/diagram.h"
#include "figeng/records/drawing.h"
#include "foundation/io/item_id.h"
#include "foundation/math/angles.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "input/dispatch/run_data.h"
#include "input/handlers/handler_support.h"
#include "input/handlers/handlers.h"
#include "interfaces/ks_smart_art.h"
#include "vector/ks_vect.h"
#include "vector/shape/varc.h"
#include "vector/shape/vpoly.h"

namespace chunkertomixed {

namespace {

using figeng::records::Box;
using figeng::records::PolyKind;
using kes::ChunkerReader;
using kes::RecordReader;

/// A stored box holds its corners in no particular order; the stages get them in order.
kes::Rect normalised(const Box& b) { return kes::Rect{b.x1, b.y1, b.x2, b.y2}.normalised(); }

// Added in 64 bits, as two coordinates near the int32_t limit would overflow. The division rounds
// toward zero: 1 and 4 give 2, -1 and -4 give -2.
int32_t midpoint(int32_t a, int32_t b) { return kes::saturateToInt32((int64_t{a} + b) / 2); }

// A difference of two coordinates can need 33 bits: from -2147483648 to 2147483647 it is
// 4294967295, which saturates to 2147483647.
int32_t distance(int32_t a, int32_t b) { return kes::saturateToInt32(std::llabs(int64_t{a} - b)); }

/// The basic shapes of a diagram go to the diagram as preset shapes of this box.
void sendDiagramShape(ChunkerState& s, uint32_t type, const RECT& box) {
    // This path does not pass through drawingOutput, so callers flush the pending rectangle
    // themselves before they come here.
    kes::KSSmartArt* smartArt = s.owner().smartArt();
    if (smartArt == nullptr) return;
    // The braces zero every field, and only the size and the box are filled in. The record is
    // handed over by address and ends with this call.
    kes::ShapeRecord record{};
    record.size = sizeof(kes::ShapeRecord);
    record.left = box.left;
    record.top = box.top;
    record.right = box.right;
    record.bottom = box.bottom;
    smartArt->shape(static_cast<int32_t>(type), &record, &s.currentStyle(), s.currentTransform());
}

// Makes an item of an unsupported type an error, while ignore below makes a type known but without
// effect.
void refuse(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState*) {
    kes::throwError(kes::ERROR_CONNECTION);
}

void ignore(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState*) {}

// Turns the box into a centre and radii, measured from the centre to the first corner. With x1 =
// 10 and x2 = 21 the centre is 15 and the radius 5, so the shape spans 10 to 20. As distances are
// absolute, the corners may come in either order.
void onEllipse(ChunkerReader&, uint32_t type, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto box = kes::readRecord<Box>(record);
    const int32_t cx = midpoint(box.x1, box.x2);
    const int32_t cy = midpoint(box.y1, box.y2);
    const int32_t rx = distance(cx, box.x1);
    const int32_t ry = distance(cy, box.y1);
    if (s.has(Context::Diagram)) {
        s.flushPendingRectangle();
        sendDiagramShape(s, type,
                         {kes::subtractSaturated(cx, rx), kes::subtractSaturated(cy, ry),
                          kes::addSaturated(cx, rx), kes::addSaturated(cy, ry)});
    } else if (kes::KSVect* vect = drawingOutput(s)) {
        vect->ellipse(cx, cy, rx, ry, s.getLinePen(), s.getFillBrush(), s.currentTransform());
    }
}

void onFloodFill(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto p = kes::readRecord<figeng::records::PointWithColour>(record);
    if (kes::KSVect* vect = drawingOutput(s)) vect->floodFill(p.x, p.y, p.colour, s.currentTransform());
}

void onLine(ChunkerReader&, uint32_t type, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto box = kes::readRecord<Box>(record);
    if (s.has(Context::Diagram)) {
        s.flushPendingRectangle();
        // The diagram gets only the ordered box, while the vector output below gets the two ends
        // as stored, in their own order.
        sendDiagramShape(s, type, normalised(box));
    } else if (kes::KSVect* vect = drawingOutput(s)) {
        vect->line(box.x1, box.y1, box.x2, box.y2, s.getLinePen(), s.currentTransform());
    }
}

void onRectangle(ChunkerReader&, uint32_t type, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const kes::Rect box = normalised(kes::readRecord<Box>(record));
    if (s.has(Context::Diagram)) {
        s.flushPendingRectangle();
        sendDiagramShape(s, type, box);
    } else if (kes::KSVect* vect = drawingOutput(s)) {
        vect->rectangle(box.left, box.top, box.right, box.bottom, s.getLinePen(), s.getFillBrush(),
                        s.currentTransform());
    }
}

void onRoundRectangle(ChunkerReader&, uint32_t type, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto rounded = kes::readRecord<figeng::records::RoundedBox>(record);
    const kes::Rect box = normalised(rounded.box);
    if (s.has(Context::Diagram)) {
        s.flushPendingRectangle();
        sendDiagramShape(s, type, box);
        return;
    }
    // Corner sizes are halved, raised to at least 0 and limited to half the box, whose edges count
    // as part of it, hence the + 1. In a box from 0 to 99 the limit is 50: a stored 30 gives 15,
    // 400 gives 50 and -8 gives 0. The sums run in 64 bits because the width of an extreme box
    // does not fit an int32_t.
    const auto half = [](int64_t v) { return v / 2; };
    const int32_t cornerW = kes::saturateToInt32(
        std::min(half(int64_t{box.right} - box.left + 1), std::max<int64_t>(half(rounded.cornerWidth), 0)));
    const int32_t cornerH = kes::saturateToInt32(
        std::min(half(int64_t{box.bottom} - box.top + 1), std::max<int64_t>(half(rounded.cornerHeight), 0)));
    kes::KSVect* vect = drawingOutput(s);
    if (vect == nullptr) return;
    // A corner with no extent in one direction has no curve, so 15 by 0 is drawn as a plain
    // rectangle.
    if (cornerW != 0 && cornerH != 0)
        vect->roundRectangle(box.left, box.top, box.right, box.bottom, cornerW, cornerH, s.getLinePen(),
                             s.getFillBrush(), s.currentTransform());
    else
        vect->rectangle(box.left, box.top, box.right, box.bottom, s.getLinePen(), s.getFillBrush(),
                        s.currentTransform());
}

/// The position of the next pixel item, when the item after the current one is one; it may lie
/// in the next run, so that a cut between two runs changes nothing.
std::optional<POINT> nextPixel(ChunkerReader& reader) {
    // An item that the reader can show settles the question by itself; the store is asked only
    // when there is none to peek at.
    if (const CHChangeItem* next = reader.peekNextItem()) {
        if (next->type != itemCode(ItemType::Pixel)) return std::nullopt;
        const RecordReader record = kes::getVectorData(reader, next->a, next->b);
        // tryRead gives an empty result for a record that is too short, so a bad neighbour does
        // not stop the current pixel from being drawn.
        const auto x = record.tryRead<int32_t>(0);
        const auto y = record.tryRead<int32_t>(4);
        if (!x || !y) return std::nullopt;
        return POINT{*x, *y};
    }
    CHChangeItem next{};
    // The next item is addressed as id + 1, that is, as the direct neighbour in the store. A
    // failing read simply means that no pixel follows.
    const uint32_t id = reader.currentId();
    if (id == kes::ItemId::none || CHGetChangeItem(reader.store(), id + 1, &next, nullptr) != CH_OK ||
        next.type != itemCode(ItemType::Pixel) || next.b < sizeof(POINT))
        return std::nullopt;
    // Only the position is fetched, the first eight bytes of the record; the colour plays no part
    // in the comparison.
    std::array<std::byte, sizeof(POINT)> bytes{};
    if (CHGetItems(reader.store(), CH_LIST_VECTOR, next.a, sizeof(POINT), bytes.data()) != CH_OK)
        return std::nullopt;
    const RecordReader record(bytes);
    return POINT{record.i32(0), record.i32(4)};
}

void onPixel(ChunkerReader& reader, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto pixel = kes::readRecord<figeng::records::PointWithColour>(record);
    const std::optional<POINT> next = nextPixel(reader);
    // Of pixels that follow each other at one position only the last is drawn, since it would
    // cover the others: red and then blue at (5, 5) gives a single blue pixel.
    const bool duplicate = next && next->x == pixel.x && next->y == pixel.y;
    int32_t x = pixel.x;
    int32_t y = pixel.y;
    // The transformed copies serve the bounds test alone. setPixel gets the stored position along
    // with the transform, so passing x and y there would apply the transform twice.
    if (const kes::TransformStack* xf = s.currentTransform()) xf->apply(x, y);
    const RECT& bounds = *s.getSectionBounds();
    // All four edges count as inside. The test relies on the ordered bounds that onSectionHeader
    // sets up.
    const bool inside = x >= bounds.left && x <= bounds.right && y >= bounds.top && y <= bounds.bottom;
    if (!inside || duplicate) return;
    if (kes::KSVect* vect = drawingOutput(s))
        vect->setPixel(pixel.x, pixel.y, pixel.colour, s.currentTransform());
}

// Draws nothing: like the next two handlers, it leaves a position pending in the state.
void onTextPosition(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    stateOf(state).setPendingTextAtPoint(kes::readRecord<figeng::records::TextPosition>(record));
}

void onTextFloatPosition(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    stateOf(state).setPendingTextAtFloatPoint(kes::readRecord<figeng::records::TextFloatPosition>(record));
}

void onTextAtCurrentPosition(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    stateOf(state).setPendingTextAtCurrentPoint(
        kes::readRecord<figeng::records::TextAtCurrentPosition>(record));
}

// Angles are stored in tenths of a degree: 900 is 90 degrees, about 1.5708. The parameter is 64
// bits wide so that arcAngle can pass 3600 minus any int32_t.
float radians(int64_t tenths) { return static_cast<float>(tenths) * 3.1415927f / 1800.0f; }

/// The flips of the section; both raise ERROR_CONNECTION before a section header.
struct Flips {
    explicit Flips(const ChunkerState& s) : x(s.isFlippedX()), y(s.isFlippedY()) {}
    // Mirroring along one axis reverses the sense of rotation, and mirroring along both restores
    // it. Equal flips therefore mean that the stored direction still holds.
    bool same() const { return x == y; }
    bool x;
    bool y;
};

// Unlike normalised, this keeps the corners in their stored order, so left may be greater than
// right.
RECT asStored(const Box& b) { return {b.x1, b.y1, b.x2, b.y2}; }

POINT pointOf(const figeng::records::Point& p) { return {p.x, p.y}; }

/// Draws the arc as an arc, a pie or a chord by the item type.
void drawArc(ChunkerState& s, uint32_t type, const kes::VArc& arc) {
    kes::KSVect* vect = drawingOutput(s);
    if (vect == nullptr) return;
    const kes::Pen* pen = s.getLinePen();
    switch (static_cast<ItemType>(type)) {
        case ItemType::ChordByPoints:
        case ItemType::ChordByAngles:
        case ItemType::ChordByThreePoints:
        case ItemType::ChordByFivePoints:
            vect->chord(arc, pen, s.getFillBrush(), s.currentTransform());
            break;
        case ItemType::PieByPoints:
        case ItemType::PieByAngles:
        case ItemType::PieByThreePoints:
        case ItemType::PieByFivePoints:
            vect->pie(arc, pen, s.getFillBrush(), s.currentTransform());
            break;
        default:
            // An open arc encloses no area, so no brush is passed.
            vect->arc(arc, pen, s.currentTransform());
            break;
    }
}

void onArcByPoints(ChunkerReader&, uint32_t type, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto arc = kes::readRecord<figeng::records::BoxWithPoints>(record);
    const Flips flips(s);
    // With equal flips the sweep is negative for the plain types and positive for the reversed
    // arc; a flip along a single axis exchanges the two.
    const bool negativeSweep = type == itemCode(ItemType::ArcByPointsReversed) ? !flips.same() : flips.same();
    drawArc(s, type,
            kes::VArc(normalised(arc.box), pointOf(arc.start), pointOf(arc.end), 0.0f, negativeSweep, flips.x,
                      flips.y));
}

/// Angles of an arc by angles on an unflipped page run the other way round, and on an elliptic
/// box they are angles of the ellipse's parameter.
float arcAngle(int32_t tenths, const Flips& flips, const Box& box) {
    // Taken in 64 bits: a document's angle may be any i32.
    float angle = radians(flips.y ? int64_t{tenths} : int64_t{3600} - tenths);
    // At this point a stored 900 stands for 90 degrees on a page flipped in y and for 270 degrees
    // on any other, as 3600 - 900 = 2700.
    const int32_t width = distance(box.x2, box.x1);
    const int32_t height = distance(box.y2, box.y1);
    // On a circle the parameter and the angle are the same, so only unequal sides need the
    // conversion.
    if (width != height)
        angle = kes::ellipseParameterToAngle(static_cast<float>(width), static_cast<float>(height), angle);
    return angle;
}

void onArcByAngles(ChunkerReader&, uint32_t type, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto arc = kes::readRecord<figeng::records::BoxWithAngles>(record);
    // Within a diagram the arc shape goes out as a box, without its angles. It returns before the
    // flips are read and so does not depend on a section header.
    if (type == itemCode(ItemType::ArcShape) && s.has(Context::Diagram)) {
        s.flushPendingRectangle();
        sendDiagramShape(s, type, asStored(arc.box));
        return;
    }
    const Flips flips(s);
    // The arc shape runs in the opposite direction to an arc by angles, so it takes the opposite
    // sign for the same flips.
    const bool negativeSweep = type == itemCode(ItemType::ArcShape) ? !flips.same() : flips.same();
    drawArc(s, type,
            kes::VArc(asStored(arc.box), arcAngle(arc.startAngle, flips, arc.box),
                      arcAngle(arc.endAngle, flips, arc.box), 0.0f, negativeSweep, flips.x, flips.y));
}

// Takes the angles in radians as stored. The adjustments of arcAngle, the reversal on unflipped
// pages and the correction for an ellipse, are not made here.
void onChordOrPieByAngles(ChunkerReader&, uint32_t type, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto arc = kes::readRecord<figeng::records::BoxWithAngles>(record);
    const Flips flips(s);
    int32_t start = arc.startAngle;
    int32_t end = arc.endAngle;
    // The product is negative just when the two directions have opposite signs. The chord is then
    // mirrored, and its ends change places: 0 and 900 are drawn from 900 to 0. Pies keep the
    // stored order.
    if (type == itemCode(ItemType::ChordByAngles) && s.getXDirection() * s.getYDirection() < 0)
        std::swap(start, end);
    drawArc(s, type,
            kes::VArc(asStored(arc.box), radians(start), radians(end), 0.0f, flips.x, flips.y, false));
}

// The curve is found from two ends and a point between them, with no box or angles.
void onArcByThreePoints(ChunkerReader&, uint32_t type, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto arc = kes::readRecord<figeng::records::ThreePoints>(record);
    const Flips flips(s);
    drawArc(s, type,
            kes::VArc(pointOf(arc.start), pointOf(arc.through), pointOf(arc.end), 0.0f, flips.x, flips.y));
}

// The centre and the ends of two axes describe the ellipse, which may therefore be tilted; start
// and end mark off the part to draw.
void onArcByFivePoints(ChunkerReader&, uint32_t type, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto arc = kes::readRecord<figeng::records::FivePoints>(record);
    const Flips flips(s);
    drawArc(s, type,
            kes::VArc(pointOf(arc.centre), pointOf(arc.firstAxisEnd), pointOf(arc.secondAxisEnd),
                      pointOf(arc.start), pointOf(arc.end), false, flips.x, flips.y));
}

void onBeginPoly(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    // Stores the raw word unchecked; onEndPoly decides whether it names a kind that can be drawn.
    // The point list is already empty here, because the previous end item cleared it.
    stateOf(state).polyKind = record.u32(0);
}

void onPolyPoints(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    // Points outside a begin and end pair are dropped; if kept, they would become the first points
    // of the next polygon.
    if (s.polyKind == uint32_t(PolyKind::None)) return;
    // Each item appends, so a polygon may be spread over several of them. Trailing bytes that do
    // not make up a whole point are left out: 20 bytes give two points.
    for (size_t offset = 0; offset + sizeof(POINT) <= record.size(); offset += sizeof(POINT))
        s.polyPoints.push_back({record.i32(offset), record.i32(offset + 4)});
}

// Relies on onEndPoly for a known kind and at least one point. The pen, brush and transform are
// those in force at the end item, so changes made between the points apply to the whole shape.
void drawPoly(ChunkerState& s, kes::KSVect& vect) {
    const POINT* p = s.polyPoints.data();
    const auto n = static_cast<int32_t>(s.polyPoints.size());
    const kes::Pen* pen = s.getLinePen();
    const kes::Brush* brush = s.getFillBrush();
    kes::TransformStack* xf = s.currentTransform();
    switch (static_cast<PolyKind>(s.polyKind)) {
        case PolyKind::Polyline:
            if (n == 2)
                vect.line(p[0].x, p[0].y, p[1].x, p[1].y, pen, xf);
            else
                vect.polyline(kes::pointSpan(p, n), pen, xf);
            break;
        case PolyKind::Polygon:
            vect.polygon(kes::pointSpan(p, n), pen, brush, xf);
            break;
        case PolyKind::Bezier:
            vect.polyBezier(kes::pointSpan(p, n), pen, xf);
            break;
        case PolyKind::BezierPolygon:
            vect.polyBezierPolygon(kes::pointSpan(p, n), pen, brush, xf);
            break;
        case PolyKind::BezierFromSpline:
        case PolyKind::BezierPolygonFromSpline: {
            // The conversion can change the number of points, so both the points and their count
            // are taken from the curve from here on. The spans point into it, so it has to live
            // until the call returns.
            kes::VPoly curve;
            curve.addPoints(kes::pointSpan(p, n));
            curve.toBezierForm();
            if (static_cast<PolyKind>(s.polyKind) == PolyKind::BezierFromSpline)
                vect.polyBezier(kes::pointSpan(curve.points(), curve.pointCount()), pen, xf);
            else
                vect.polyBezierPolygon(kes::pointSpan(curve.points(), curve.pointCount()), pen, brush, xf);
            break;
        }
        case PolyKind::PolylineTo:
            vect.polylineTo(kes::pointSpan(p, n), s.relative, pen, xf);
            break;
        case PolyKind::PolygonTo:
            vect.polygonTo(kes::pointSpan(p, n), s.relative, pen, brush, xf);
            break;
        case PolyKind::BezierTo:
            vect.polyBezierTo(kes::pointSpan(p, n), pen, xf);
            break;
        case PolyKind::ArcByAngles:
        case PolyKind::ArcByAnglesClockwise: {
            if (n < 2) {
                s.error("SOPT_CPARCANGLE and SOPT_CPARCANGLECLOCKWISE require 2 poly points");
                break;
            }
            // The second point is not a position: x and y hold the start and end angles in tenths
            // of a degree. The first point holds the two radii.
            const float start = radians(p[1].x);
            const float end = radians(p[1].y);
            // The centre is worked out relative to the current position, which is where the arc
            // starts. With radii of 100 and a start angle of 0 it is (-100, 0), that is, 100 units
            // to the left of the start.
            const int32_t cx =
                kes::negateSaturated(kes::truncToInt32(std::cos(start) * static_cast<float>(p[0].x)));
            const int32_t cy = kes::truncToInt32(std::sin(start) * static_cast<float>(p[0].y));
            // The sweep is the negated difference of the angles: 0 to 900 gives about -1.5708. The
            // argument true marks the centre as relative, whatever s.relative says.
            vect.centredArcTo(cx, cy, -(end - start), true, pen, xf);
            break;
        }
        default:
            break;
    }
}

void onEndPoly(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const uint32_t kind = s.polyKind;
    // The kind is still the raw word from the begin item, so it is tested against the first and
    // last drawable kinds before the cast in drawPoly. The test for points keeps drawPoly from
    // being called with an empty list.
    const bool drawable = kind >= uint32_t(PolyKind::Polyline) &&
                          kind <= uint32_t(PolyKind::ArcByAnglesClockwise) && !s.polyPoints.empty();
    if (drawable)
        if (kes::KSVect* vect = drawingOutput(s)) drawPoly(s, *vect);
    // Done for polygons that were not drawn as well, so the next one starts empty and stray points
    // before it are ignored.
    s.polyPoints.clear();
    s.polyKind = uint32_t(PolyKind::None);
}

void onMoveTo(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto p = kes::readRecord<figeng::records::Point>(record);
    kes::KSVect* vect = drawingOutput(s);
    if (vect == nullptr) return;
    // The vector output keeps the current position, and s.relative says whether p is an offset
    // from it. Moves have a method for each case, while onLineTo and onRectangleTo pass the flag
    // on.
    if (s.relative)
        vect->moveToRelative(p.x, p.y);
    else
        vect->moveTo(p.x, p.y);
}

void onLineTo(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto p = kes::readRecord<figeng::records::Point>(record);
    if (kes::KSVect* vect = drawingOutput(s))
        vect->lineTo(p.x, p.y, s.relative, s.getLinePen(), s.currentTransform());
}

void onRectangleTo(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto p = kes::readRecord<figeng::records::Point>(record);
    if (kes::KSVect* vect = drawingOutput(s))
        vect->rectangleTo(p.x, p.y, s.relative, s.getLinePen(), s.getFillBrush(), s.currentTransform());
}

// The two numbers of the record are radii. The place comes from the vector output's current
// position, so it depends on the moves and lines before this item.
void onEllipseAtPosition(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto radii = kes::readRecord<figeng::records::Point>(record);
    if (kes::KSVect* vect = drawingOutput(s))
        vect->ellipseAtPosition(radii.x, radii.y, s.getLinePen(), s.getFillBrush(), s.currentTransform());
}

void onArcThrough(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto box = kes::readRecord<Box>(record);
    if (kes::KSVect* vect = drawingOutput(s))
        vect->arcThrough(box.x1, box.y1, box.x2, box.y2, s.relative, s.getLinePen(), s.currentTransform());
}

void onCentredArc(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    // Only the sweep is an angle and needs converting: 900 becomes a quarter turn.
    const auto arc = kes::readRecord<figeng::records::CentredArc>(record);
    if (kes::KSVect* vect = drawingOutput(s))
        vect->centredArcTo(arc.cx, arc.cy, radians(arc.sweep), s.relative, s.getLinePen(),
                           s.currentTransform());
}

void onRotatedEllipse(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto e = kes::readRecord<figeng::records::RotatedEllipse>(record);
    if (kes::KSVect* vect = drawingOutput(s))
        vect->rotatedEllipse(e.cx, e.cy, e.ax, e.ay, e.bx, e.by, s.getLinePen(), s.getFillBrush(),
                             s.currentTransform());
}

// The record already has the layout of ShapeRecord and goes on whole, unlike in sendDiagramShape,
// which fills in no more than a box. The diagram context is not asked for; an available diagram
// output is enough.
void onPresetShape(ChunkerReader&, uint32_t type, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto shape = kes::readRecord<kes::ShapeRecord>(record);
    // Flushed even when there is no diagram output, so the held-back rectangle keeps its place
    // before the shape.
    s.flushPendingRectangle();
    if (kes::KSSmartArt* smartArt = s.owner().smartArt())
        smartArt->shape(static_cast<int32_t>(type), &shape, &s.currentStyle(), s.currentTransform());
}

// The record holds a header, bitsSize bytes of image, padding up to a multiple of four, and then a
// palette of four-byte entries if paletteCount is not zero.
void onBitmap(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    using figeng::records::BitmapHeader;
    const auto header = kes::readRecord<BitmapHeader>(record);
    constexpr size_t bitsOffset = sizeof(BitmapHeader);
    const std::span<const std::byte> bits = record.bytesAt(bitsOffset, header.bitsSize);
    const void* palette = nullptr;
    if (header.paletteCount != 0) {
        // Adding 3 and clearing the two low bits rounds up to a multiple of four: 10 bytes of
        // image put the palette 12 bytes after the header. The sums run in 64 bits because sizes
        // from the record could wrap round in 32.
        const uint64_t paletteOffset = bitsOffset + ((uint64_t{header.bitsSize} + 3) & ~uint64_t{3});
        const uint64_t paletteSize = uint64_t{header.paletteCount} * 4;
        // The offset is tested first, so the subtraction in the second test cannot go below zero
        // and wrap to a huge size.
        if (paletteOffset > record.size() || paletteSize > record.size() - paletteOffset)
            kes::throwError(kes::ERROR_INVALID_STATE);
        palette = record.bytesAt(static_cast<size_t>(paletteOffset), static_cast<size_t>(paletteSize)).data();
    }
    // The image header, the bits and the palette all point into the record rather than into
    // copies, so they are good only as long as the record's bytes are.
    const void* imageHeader =
        record.bytesAt(offsetof(BitmapHeader, imageHeader), sizeof header.imageHeader).data();
    if (kes::KSVect* vect = drawingOutput(s))
        vect->drawDib(header.box.x1, header.box.y1, header.box.x2, header.box.y2, imageHeader, bits.data(),
                      header.bitsSize, palette, header.paletteCount, nullptr);
}

/// Whether the new rectangle continues the pending one along one axis, the other axis equal.
bool continues(int32_t aLow, int32_t aHigh, int32_t bLow, int32_t bHigh) {
    // A shared edge is enough: 0 to 10 and 10 to 20 continue each other, 0 to 10 and 11 to 20 do
    // not. Both ranges need their low end first.
    return aLow <= bHigh && aHigh >= bLow;
}

// Holds the rectangle back and lets it grow. If x 0 to 50, y 0 to 10 is pending and the same x
// range with y 10 to 20 follows, the pending one becomes y 0 to 20 and nothing is sent yet. One
// axis has to match exactly, since otherwise the union of the two would not be a rectangle.
void onFilledRectangle(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto next = kes::readRecord<figeng::records::RectangleWithColour>(record);
    PendingRectangle& pending = s.pendingRectangle;
    // The merged rectangle has a single colour, so a change of colour ends the run.
    if (pending.pending && pending.rect.colour == next.colour) {
        // A reference into the state: the assignments below change the pending rectangle itself.
        Box& p = pending.rect.box;
        const Box& n = next.box;
        if (p.x1 == n.x1 && p.x2 == n.x2 && continues(p.y1, p.y2, n.y1, n.y2)) {
            p.y1 = std::min(p.y1, n.y1);
            p.y2 = std::max(p.y2, n.y2);
            return;
        }
        if (p.y1 == n.y1 && p.y2 == n.y2 && continues(p.x1, p.x2, n.x1, n.x2)) {
            p.x1 = std::min(p.x1, n.x1);
            p.x2 = std::max(p.x2, n.x2);
            return;
        }
    }
    // The old rectangle has to go out before the new one takes its place, or it would be lost.
    s.flushPendingRectangle();
    pending.pending = true;
    pending.rect = next;
}

}  // namespace

void registerDrawingHandlers(kes::ItemTypeTable& table) {
    const auto set = [&table](ItemType type, kes::RecordItemHandler handler) {
        table.setRecordHandler(itemCode(type), handler);
    };
    // These types are registered on purpose, so that meeting one raises an error.
    for (ItemType unsupported : {ItemType::Unsupported770, ItemType::Unsupported798, ItemType::Unsupported801,
                                 ItemType::Unsupported806, ItemType::Unsupported807, ItemType::Unsupported816,
                                 ItemType::Unsupported817})
        set(unsupported, refuse);
    set(ItemType::Ignored815, ignore);
    // The variants of a shape share one handler, which gets the item type as an argument and
    // passes it on to drawArc.
    for (ItemType byPoints : {ItemType::ArcByPoints, ItemType::ChordByPoints, ItemType::PieByPoints,
                              ItemType::ArcByPointsReversed})
        set(byPoints, onArcByPoints);
    set(ItemType::ArcByAngles, onArcByAngles);
    set(ItemType::ArcShape, onArcByAngles);
    set(ItemType::ChordByAngles, onChordOrPieByAngles);
    set(ItemType::PieByAngles, onChordOrPieByAngles);
    for (ItemType byThree :
         {ItemType::ArcByThreePoints, ItemType::PieByThreePoints, ItemType::ChordByThreePoints})
        set(byThree, onArcByThreePoints);
    for (ItemType byFive :
         {ItemType::ArcByFivePoints, ItemType::PieByFivePoints, ItemType::ChordByFivePoints})
        set(byFive, onArcByFivePoints);
    set(ItemType::Ellipse, onEllipse);
    set(ItemType::FloodFill, onFloodFill);
    set(ItemType::Line, onLine);
    set(ItemType::BeginPoly, onBeginPoly);
    set(ItemType::EndPoly, onEndPoly);
    set(ItemType::Rectangle, onRectangle);
    set(ItemType::RoundRectangle, onRoundRectangle);
    set(ItemType::Pixel, onPixel);
    set(ItemType::TextPosition, onTextPosition);
    set(ItemType::PolyPoints, onPolyPoints);
    set(ItemType::MoveTo, onMoveTo);
    set(ItemType::LineTo, onLineTo);
    set(ItemType::RectangleTo, onRectangleTo);
    set(ItemType::TextAtCurrentPosition, onTextAtCurrentPosition);
    set(ItemType::EllipseAtPosition, onEllipseAtPosition);
    set(ItemType::ArcThrough, onArcThrough);
    set(ItemType::CentredArc, onCentredArc);
    set(ItemType::RotatedEllipse, onRotatedEllipse);
    set(ItemType::Bitmap, onBitmap);
    set(ItemType::TextFloatPosition, onTextFloatPosition);
    set(ItemType::FilledRectangle, onFilledRectangle);
    // Preset shapes have a slot of their own in the table instead of one entry for each type;
    // onPresetShape passes the type it gets on to the diagram output.
    table.setPresetShapeHandler(onPresetShape);
}

}  // namespace chunkertomixed
