#include "support/recorders/simple_vect_recorder.h"

#include <cstring>
#include <string>
#include <utility>

#include "foundation/error/exception.h"
#include "support/recorders/describe.h"
#include "vector/shape/styled_poly.h"
#include "vector/shape/varc.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"

namespace figeng::testing {

using kes::Brush;
using kes::Pen;

namespace {

std::string rectText(const RECT* r) {
    if (r == nullptr) return "-";
    return "rect(" + std::to_string(r->left) + "," + std::to_string(r->top) + "," + std::to_string(r->right) +
           "," + std::to_string(r->bottom) + ")";
}

}  // namespace

SimpleVectRecorder::SimpleVectRecorder() = default;
SimpleVectRecorder::~SimpleVectRecorder() = default;

std::vector<std::string> SimpleVectRecorder::lines() const {
    std::vector<std::string> result;
    result.reserve(calls_.size());
    for (const RecordedCall& call : calls_) result.push_back(call.line);
    return result;
}

CallWriter SimpleVectRecorder::record(const char* operation) {
    ++callCount_;
    return CallWriter(countingOnly_ ? nullptr : &calls_.emplace_back(), operation);
}

void SimpleVectRecorder::requireHotspotPoints(std::span<const POINT> points) {
    if (points.size() < 3) kes::throwError(kes::ERROR_INVALID_STATE);
}

void SimpleVectRecorder::drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen) {
    record("drawLine").values({x1, y1, x2, y2}).pen(pen);
}

void SimpleVectRecorder::drawBorder(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                    const kes::RectBorderStyle* border) {
    record("drawBorder").values({x1, y1, x2, y2}).describe([&] { return describeBorder(border); });
}

void SimpleVectRecorder::drawRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                                       const Brush* brush) {
    record("drawRectangle").values({x1, y1, x2, y2}).pen(pen).brush(brush);
}

void SimpleVectRecorder::drawRoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                                       int32_t cornerHeight, const Pen* pen, const Brush* brush) {
    record("drawRoundRect").values({x1, y1, x2, y2, cornerWidth, cornerHeight}).pen(pen).brush(brush);
}

void SimpleVectRecorder::drawArc(const kes::VArc& arc, const Pen* pen) {
    record("drawArc").describe([&] { return describeArc(arc); }).pen(pen);
}

void SimpleVectRecorder::drawPie(const kes::VArc& arc, const Pen* pen, const Brush* brush) {
    record("drawPie").describe([&] { return describeArc(arc); }).pen(pen).brush(brush);
}

void SimpleVectRecorder::drawChord(const kes::VArc& arc, const Pen* pen, const Brush* brush) {
    record("drawChord").describe([&] { return describeArc(arc); }).pen(pen).brush(brush);
}

void SimpleVectRecorder::drawCircle(int32_t cx, int32_t cy, int32_t r, const Pen* pen, const Brush* brush) {
    record("drawCircle").values({cx, cy, r}).pen(pen).brush(brush);
}

void SimpleVectRecorder::drawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Pen* pen,
                                     const Brush* brush) {
    record("drawEllipse").values({cx, cy, rx, ry}).pen(pen).brush(brush);
}

void SimpleVectRecorder::drawPolyline(std::span<const POINT> points, const Pen* pen) {
    record("drawPolyline").points(points).pen(pen);
}

void SimpleVectRecorder::drawPolygon(std::span<const POINT> points, const Pen* pen, const Brush* brush) {
    record("drawPolygon").points(points).pen(pen).brush(brush);
}

namespace {

/// The points that the figures' counts take, as many as there are.
std::span<const POINT> takenPoints(std::span<const POINT> points, std::span<const int32_t> counts) {
    int64_t total = 0;
    for (const int32_t count : counts) total += count > 0 ? count : 0;
    return points.first(std::min(static_cast<size_t>(total), points.size()));
}

}  // namespace

void SimpleVectRecorder::drawPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts,
                                         const Pen* pen, const Brush* brush) {
    record("drawPolyPolygon")
        .points(takenPoints(points, counts))
        .counts(counts.data(), static_cast<int32_t>(counts.size()))
        .pen(pen)
        .brush(brush);
}

void SimpleVectRecorder::drawTextFrame(const void* frameRecord, const void* attributeRecord,
                                       uint32_t itemId) {
    const auto word = [&](size_t index) {
        int32_t value = 0;
        if (frameRecord != nullptr)
            std::memcpy(&value, static_cast<const std::byte*>(frameRecord) + 4 * index, 4);
        return value;
    };
    // The frame's box: x, y at words 2 and 3, width and height at words 19 and 20.
    CallWriter call = record("drawTextFrame");
    call.values({itemId, word(2), word(3), word(19), word(20)});
    if (countingOnly_) return;
    RecordedCall& recorded = calls_.back();
    for (const auto& [bytes, size] : {std::pair{frameRecord, kTextFrameRecordSize},
                                      std::pair{attributeRecord, kTextAttributeRecordSize}}) {
        const auto* first = static_cast<const std::byte*>(bytes);
        recorded.records.emplace_back(first, first == nullptr ? first : first + size);
    }
}

void SimpleVectRecorder::floodFill(int32_t x, int32_t y, uint32_t colour) {
    record("floodFill").values({x, y}).describe([&] { return hex(colour); });
}

void SimpleVectRecorder::setPixel(int32_t x, int32_t y, uint32_t colour) {
    record("setPixel").values({x, y}).describe([&] { return hex(colour); });
}

void SimpleVectRecorder::drawDib(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const void* /*imageHeader*/,
                                 const void* /*bits*/, uint32_t size, const void* /*palette*/,
                                 uint32_t paletteCount) {
    record("drawDib").values({x1, y1, x2, y2, size, paletteCount});
}

void SimpleVectRecorder::clipPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts,
                                         uint32_t combineMode, uint32_t fillMode) {
    record("clipPolyPolygon")
        .values({combineMode, fillMode})
        .points(takenPoints(points, counts))
        .counts(counts.data(), static_cast<int32_t>(counts.size()));
}

void SimpleVectRecorder::clipPolygon(std::span<const POINT> points, uint32_t combineMode, uint32_t fillMode) {
    record("clipPolygon").values({combineMode, fillMode}).points(points);
}

void SimpleVectRecorder::resetClip() { record("resetClip"); }

kes::Symbol* SimpleVectRecorder::defineSymbol(const kes::Symbol& symbol) {
    record("defineSymbol")
        .values({symbol.beginItemId(), symbol.endItemId()})
        .points(symbol.points(), symbol.pointCount())
        .counts(symbol.figureSizes(), symbol.figureCount());
    std::unique_ptr<kes::Symbol>& kept = symbols_[symbol.beginItemId()];
    if (kept == nullptr) kept = std::make_unique<kes::Symbol>(symbol);
    return kept.get();
}

void SimpleVectRecorder::drawMarker(int32_t x, int32_t y, uint32_t markerKind, uint32_t colour) {
    record("drawMarker").values({x, y, markerKind}).describe([&] { return hex(colour); });
}

void SimpleVectRecorder::addTooltipHotspot(std::span<const POINT> points, std::u16string_view text) {
    requireHotspotPoints(points);
    record("addTooltipHotspot").points(points).describe([&] {
        std::string narrow;
        for (const char16_t unit : text) narrow += static_cast<char>(unit);
        return "\"" + narrow + "\"";
    });
}

void SimpleVectRecorder::addBorderHotspot(std::span<const POINT> points, const Pen* pen) {
    requireHotspotPoints(points);
    record("addBorderHotspot").points(points).pen(pen);
}

void SimpleVectRecorder::addMarkerHotspot(std::span<const POINT> points, int32_t x, int32_t y,
                                          uint32_t markerKind, uint32_t colour) {
    requireHotspotPoints(points);
    record("addMarkerHotspot").values({x, y, markerKind}).points(points).describe([&] {
        return hex(colour);
    });
}

void SimpleVectRecorder::addAnnotationHotspot(std::span<const POINT> points, const RECT* annotation,
                                              uint16_t id) {
    requireHotspotPoints(points);
    record("addAnnotationHotspot").values({id}).points(points).describe([&] { return rectText(annotation); });
}

void SimpleVectRecorder::addTextFrameHotspot(std::span<const POINT> points, const RECT* first,
                                             const RECT* last) {
    requireHotspotPoints(points);
    record("addTextFrameHotspot").points(points).describe([&] { return rectText(first); }).describe([&] {
        return rectText(last);
    });
}

}  // namespace figeng::testing
