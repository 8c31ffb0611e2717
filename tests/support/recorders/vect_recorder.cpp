#include "support/recorders/vect_recorder.h"

#include <string>

namespace figeng::testing {

POINT& VectRecorder::getPosition(POINT& out) {
    log.add("getPosition");
    out = position;
    return out;
}

void VectRecorder::moveTo(int32_t x, int32_t y) { log.add("moveTo", x, y); }

void VectRecorder::moveToRelative(int32_t dx, int32_t dy) { log.add("moveToRelative", dx, dy); }

void VectRecorder::line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                        const TransformedObject* xf) {
    if (!recording) return;
    log.add("line", x1, y1, x2, y2, pen, xf);
    const POINT ends[2] = {{x1, y1}, {x2, y2}};
    const int32_t two = 2;
    keepPointList("line", ends, &two, 1, pen, nullptr, xf);
}

void VectRecorder::lineTo(int32_t x, int32_t y, bool rel, const Pen* pen, const TransformedObject* xf) {
    log.add("lineTo", x, y, rel, pen, xf);
}

void VectRecorder::border(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const RectBorderStyle* style,
                          const TransformedObject* xf) {
    log.add("border", x1, y1, x2, y2, style, xf);
}

void VectRecorder::rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                             const Brush* brush, const TransformedObject* xf) {
    if (!recording) return;
    log.add("rectangle", x1, y1, x2, y2, pen, brush, xf);
    const POINT corners[2] = {{x1, y1}, {x2, y2}};
    const int32_t two = 2;
    keepPointList("rectangle", corners, &two, 1, pen, brush, xf);
}

void VectRecorder::roundRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                                  int32_t cornerHeight, const Pen* pen, const Brush* brush,
                                  const TransformedObject* xf) {
    log.add("roundRectangle", x1, y1, x2, y2, cornerWidth, cornerHeight, pen, brush, xf);
}

void VectRecorder::rectangleTo(int32_t x, int32_t y, bool rel, const Pen* pen, const Brush* brush,
                               const TransformedObject* xf) {
    log.add("rectangleTo", x, y, rel, pen, brush, xf);
}

void VectRecorder::arc(const VArc& arc, const Pen* pen, const TransformedObject* xf) {
    log.add("arc", CallLog::describe(arc), pen, xf);
}

void VectRecorder::pie(const VArc& arc, const Pen* pen, const Brush* brush, const TransformedObject* xf) {
    log.add("pie", CallLog::describe(arc), pen, brush, xf);
}

void VectRecorder::chord(const VArc& arc, const Pen* pen, const Brush* brush, const TransformedObject* xf) {
    log.add("chord", CallLog::describe(arc), pen, brush, xf);
}

void VectRecorder::ellipticalArcTo(int32_t rx, int32_t ry, float startAngle, float sweep, const Pen* pen,
                                   const TransformedObject* xf) {
    log.add("ellipticalArcTo", rx, ry, startAngle, sweep, pen, xf);
}

void VectRecorder::arcThrough(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool rel, const Pen* pen,
                              const TransformedObject* xf) {
    log.add("arcThrough", x1, y1, x2, y2, rel, pen, xf);
}

void VectRecorder::centredArcTo(int32_t cx, int32_t cy, float sweep, bool rel, const Pen* pen,
                                const TransformedObject* xf) {
    log.add("centredArcTo", cx, cy, sweep, rel, pen, xf);
}

void VectRecorder::circle(int32_t cx, int32_t cy, int32_t r, const Pen* pen, const Brush* brush,
                          const TransformedObject* xf) {
    log.add("circle", cx, cy, r, pen, brush, xf);
}

void VectRecorder::rotatedEllipse(int32_t cx, int32_t cy, int32_t ax, int32_t ay, int32_t bx, int32_t by,
                                  const Pen* pen, const Brush* brush, const TransformedObject* xf) {
    log.add("rotatedEllipse", cx, cy, ax, ay, bx, by, pen, brush, xf);
}

void VectRecorder::ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Pen* pen, const Brush* brush,
                           const TransformedObject* xf) {
    log.add("ellipse", cx, cy, rx, ry, pen, brush, xf);
}

void VectRecorder::ellipseAtPosition(int32_t rx, int32_t ry, const Pen* pen, const Brush* brush,
                                     const TransformedObject* xf) {
    log.add("ellipseAtPosition", rx, ry, pen, brush, xf);
}

void VectRecorder::polyBezier(std::span<const POINT> points, const Pen* pen, const TransformedObject* xf) {
    log.add("polyBezier", CallLog::points(points), pen, xf);
}

void VectRecorder::polyBezierTo(std::span<const POINT> points, const Pen* pen, const TransformedObject* xf) {
    log.add("polyBezierTo", CallLog::points(points), pen, xf);
}

void VectRecorder::polyBezierPolygon(std::span<const POINT> points, const Pen* pen, const Brush* brush,
                                     const TransformedObject* xf) {
    log.add("polyBezierPolygon", CallLog::points(points), pen, brush, xf);
}

void VectRecorder::bezierTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, bool rel,
                            const Pen* pen, const TransformedObject* xf) {
    log.add("bezierTo", x1, y1, x2, y2, x3, y3, rel, pen, xf);
}

void VectRecorder::polyQuadBezier(std::span<const POINT> points, const Pen* pen,
                                  const TransformedObject* xf) {
    log.add("polyQuadBezier", CallLog::points(points), pen, xf);
}

void VectRecorder::polyQuadBezierTo(std::span<const POINT> points, const Pen* pen,
                                    const TransformedObject* xf) {
    log.add("polyQuadBezierTo", CallLog::points(points), pen, xf);
}

void VectRecorder::polyQuadBezierPolygon(std::span<const POINT> points, const Pen* pen, const Brush* brush,
                                         const TransformedObject* xf) {
    log.add("polyQuadBezierPolygon", CallLog::points(points), pen, brush, xf);
}

void VectRecorder::quadBezierTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool rel, const Pen* pen,
                                const TransformedObject* xf) {
    log.add("quadBezierTo", x1, y1, x2, y2, rel, pen, xf);
}

const std::vector<POINT>& PointListCall::points() const {
    static const std::vector<POINT> none;
    return figures.empty() ? none : figures.front();
}

void VectRecorder::keepPointList(const char* operation, const POINT* points, const int32_t* counts,
                                 int32_t figures, const Pen* pen, const Brush* brush,
                                 const TransformedObject* xf) {
    PointListCall call{operation, {}, pen != nullptr, std::nullopt, std::nullopt, xf != nullptr};
    if (pen != nullptr) call.pen = *pen;
    if (brush != nullptr) call.brush = *brush;
    for (int32_t f = 0; points != nullptr && counts != nullptr && f < figures; ++f) {
        const int32_t n = counts[f] > 0 ? counts[f] : 0;
        call.figures.emplace_back(points, points + n);
        points += n;
    }
    pointLists.push_back(std::move(call));
}

void VectRecorder::polyline(std::span<const POINT> points, const Pen* pen, const TransformedObject* xf) {
    if (!recording) return;
    log.add("polyline", CallLog::points(points), pen, xf);
    const auto n = static_cast<int32_t>(points.size());
    keepPointList("polyline", points.data(), &n, 1, pen, nullptr, xf);
}

void VectRecorder::polylineTo(std::span<const POINT> points, bool rel, const Pen* pen,
                              const TransformedObject* xf) {
    log.add("polylineTo", CallLog::points(points), rel, pen, xf);
}

void VectRecorder::polygon(std::span<const POINT> points, const Pen* pen, const Brush* brush,
                           const TransformedObject* xf) {
    if (!recording) return;
    log.add("polygon", CallLog::points(points), pen, brush, xf);
    const auto n = static_cast<int32_t>(points.size());
    keepPointList("polygon", points.data(), &n, 1, pen, brush, xf);
}

void VectRecorder::polygonTo(std::span<const POINT> points, bool rel, const Pen* pen, const Brush* brush,
                             const TransformedObject* xf) {
    log.add("polygonTo", CallLog::points(points), rel, pen, brush, xf);
}

void VectRecorder::polyPolygon(std::span<const POINT> points, std::span<const int32_t> counts, const Pen* pen,
                               const Brush* brush, const TransformedObject* xf) {
    if (!recording) return;
    const auto figures = static_cast<int32_t>(counts.size());
    log.add("polyPolygon", CallLog::present(points.data()), CallLog::present(counts.data()), figures, pen,
            brush, xf);
    keepPointList("polyPolygon", points.data(), counts.data(), figures, pen, brush, xf);
}

void VectRecorder::textFrame(const void* frameRecord, const void* attributeRecord, uint32_t itemId,
                             const TransformedObject* xf) {
    log.add("textFrame", CallLog::present(frameRecord), CallLog::present(attributeRecord), itemId, xf);
}

void VectRecorder::floodFill(int32_t x, int32_t y, uint32_t colour, const TransformedObject* xf) {
    log.add("floodFill", x, y, colour, xf);
}

void VectRecorder::setPixel(int32_t x, int32_t y, uint32_t colour, const TransformedObject* xf) {
    log.add("setPixel", x, y, colour, xf);
}

void VectRecorder::drawDib(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const void* imageHeader,
                           const void* bits, uint32_t size, const void* palette, uint32_t paletteCount,
                           const TransformedObject* xf) {
    log.add("drawDib", x1, y1, x2, y2, CallLog::present(imageHeader), CallLog::present(bits), size,
            CallLog::present(palette), paletteCount, xf);
}

void VectRecorder::clipPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts,
                                   uint32_t combineMode, uint32_t fillMode, const TransformedObject* xf) {
    log.add("clipPolyPolygon", CallLog::present(points.data()), CallLog::present(counts.data()),
            static_cast<int32_t>(counts.size()), combineMode, fillMode, xf);
}

void VectRecorder::clipPolygon(std::span<const POINT> points, uint32_t combineMode, uint32_t fillMode,
                               const TransformedObject* xf) {
    log.add("clipPolygon", CallLog::points(points), combineMode, fillMode, xf);
}

void VectRecorder::resetClip() { log.add("resetClip"); }

void VectRecorder::beginClipPath(uint32_t combineMode, uint32_t fillMode, bool keepClip,
                                 const TransformedObject* xf) {
    log.add("beginClipPath", combineMode, fillMode, keepClip, xf);
}

void VectRecorder::endFigure() { log.add("endFigure"); }

void VectRecorder::closeFigure() { log.add("closeFigure"); }

void VectRecorder::endClipPath() { log.add("endClipPath"); }

void VectRecorder::clipToPath(uint32_t combineMode, uint32_t fillMode, const TransformedObject* xf) {
    log.add("clipToPath", combineMode, fillMode, xf);
}

void VectRecorder::beginGroup(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    log.add("beginGroup", x1, y1, x2, y2);
}

void VectRecorder::endGroup() { log.add("endGroup"); }

void VectRecorder::beginSymbol(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                               const Brush* brush) {
    log.add("beginSymbol", x1, y1, x2, y2, pen, brush);
}

void VectRecorder::endSymbol(const Pen* pen, const Brush* brush) { log.add("endSymbol", pen, brush); }

Symbol* VectRecorder::addSymbol(const Symbol* symbol) {
    log.add("addSymbol", CallLog::present(symbol));
    return nullptr;
}

void VectRecorder::marker(int32_t x, int32_t y, uint32_t markerKind, uint32_t colour,
                          const TransformedObject* xf) {
    log.add("marker", x, y, markerKind, colour, xf);
}

void VectRecorder::beginPath() { log.add("beginPath"); }

void VectRecorder::endSubpath() { log.add("endSubpath"); }

void VectRecorder::closeSubpath() { log.add("closeSubpath"); }

void VectRecorder::setPathPen(const Pen* pen) { log.add("setPathPen", pen); }

void VectRecorder::endPath() { log.add("endPath"); }

void VectRecorder::drawPath(int32_t dx, int32_t dy, const Pen* pen, const Brush* brush,
                            const TransformedObject* xf) {
    log.add("drawPath", dx, dy, pen, brush, xf);
}

void VectRecorder::tooltipHotspot(std::span<const POINT> points, std::u16string_view text,
                                  const TransformedObject* xf) {
    log.add("tooltipHotspot", CallLog::points(points), CallLog::text(text), xf);
}

void VectRecorder::tooltipHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                      std::u16string_view text, const TransformedObject* xf) {
    log.add("tooltipHotspotRect", x1, y1, x2, y2, CallLog::text(text), xf);
}

void VectRecorder::borderHotspot(std::span<const POINT> points, const Pen* pen, const TransformedObject* xf) {
    log.add("borderHotspot", CallLog::points(points), pen, xf);
}

void VectRecorder::borderHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                                     const TransformedObject* xf) {
    log.add("borderHotspotRect", x1, y1, x2, y2, pen, xf);
}

void VectRecorder::markerHotspot(std::span<const POINT> points, int32_t x, int32_t y, uint32_t markerKind,
                                 uint32_t colour, const TransformedObject* xf) {
    log.add("markerHotspot", CallLog::points(points), x, y, markerKind, colour, xf);
}

void VectRecorder::markerHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x, int32_t y,
                                     uint32_t markerKind, uint32_t colour, const TransformedObject* xf) {
    log.add("markerHotspotRect", x1, y1, x2, y2, x, y, markerKind, colour, xf);
}

void VectRecorder::textLabelF(double x, double y, bool rel, uint32_t anchor, uint32_t textId,
                              int32_t unitsPerInchX, int32_t unitsPerInchY, const Style* style,
                              const TransformedObject* xf) {
    log.add("textLabelF", x, y, rel, anchor, textId, unitsPerInchX, unitsPerInchY, CallLog::present(style),
            xf);
}

void VectRecorder::textLabel(int32_t x, int32_t y, bool rel, uint32_t anchor, uint32_t textId,
                             int32_t unitsPerInchX, int32_t unitsPerInchY, const Style* style,
                             const TransformedObject* xf) {
    log.add("textLabel", x, y, rel, anchor, textId, unitsPerInchX, unitsPerInchY, CallLog::present(style),
            xf);
}

}  // namespace figeng::testing
