#pragma once
// A simple-vector sink that writes down every call it receives.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/recorders/recorded_call.h"
#include "vector/ks_simple_vect.h"

namespace kes {
class Symbol;
}  // namespace kes

namespace figeng::testing {

/// Records each call as a RecordedCall whose line reads, for example,
/// "drawPolygon [(5,5) (15,5) (15,25) (5,25)] pen(0 1x1 solid 0x00000000) brush(solid 0x000000FF)".
/// Symbols are kept like the real sink keeps them: one copy per begin item id, the first
/// definition winning. Hotspots over fewer than 3 points raise ERROR_INVALID_STATE, as the
/// sink's hotspot records do.
///
/// With counting only, calls are counted and nothing is stored, so that a test can measure the
/// allocations of the caller alone.
class SimpleVectRecorder : public kes::KSSimpleVect {
  public:
    /// The bytes kept of the chunk store's text frame and text attribute records.
    static constexpr size_t kTextFrameRecordSize = 188;
    static constexpr size_t kTextAttributeRecordSize = 184;

    SimpleVectRecorder();
    ~SimpleVectRecorder() override;

    const std::vector<RecordedCall>& calls() const { return calls_; }
    const RecordedCall& call(size_t index) const { return calls_.at(index); }
    /// The lines of all calls, one a line.
    std::string text() const { return joinLines(calls_); }
    std::vector<std::string> lines() const;
    std::vector<std::string> operations() const { return operationsOf(calls_); }
    void clear() { calls_.clear(); }
    void setCountingOnly(bool countingOnly) { countingOnly_ = countingOnly; }
    /// Every call received, stored or not.
    int64_t callCount() const { return callCount_; }
    /// The symbols kept so far, by begin item id.
    const std::map<uint32_t, std::unique_ptr<kes::Symbol>>& symbols() const { return symbols_; }

    void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const kes::Pen* pen) override;
    void drawBorder(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                    const kes::RectBorderStyle* border) override;
    void drawRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const kes::Pen* pen,
                       const kes::Brush* brush) override;
    void drawRoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                       int32_t cornerHeight, const kes::Pen* pen, const kes::Brush* brush) override;
    void drawArc(const kes::VArc& arc, const kes::Pen* pen) override;
    void drawPie(const kes::VArc& arc, const kes::Pen* pen, const kes::Brush* brush) override;
    void drawChord(const kes::VArc& arc, const kes::Pen* pen, const kes::Brush* brush) override;
    void drawCircle(int32_t cx, int32_t cy, int32_t r, const kes::Pen* pen, const kes::Brush* brush) override;
    void drawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const kes::Pen* pen,
                     const kes::Brush* brush) override;
    void drawPolyline(std::span<const POINT> points, const kes::Pen* pen) override;
    void drawPolygon(std::span<const POINT> points, const kes::Pen* pen, const kes::Brush* brush) override;
    void drawPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts, const kes::Pen* pen,
                         const kes::Brush* brush) override;
    void drawTextFrame(const void* frameRecord, const void* attributeRecord, uint32_t itemId) override;
    void floodFill(int32_t x, int32_t y, uint32_t colour) override;
    void setPixel(int32_t x, int32_t y, uint32_t colour) override;
    void drawDib(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const void* imageHeader, const void* bits,
                 uint32_t size, const void* palette, uint32_t paletteCount) override;
    void clipPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts, uint32_t combineMode,
                         uint32_t fillMode) override;
    void clipPolygon(std::span<const POINT> points, uint32_t combineMode, uint32_t fillMode) override;
    void resetClip() override;
    kes::Symbol* defineSymbol(const kes::Symbol& symbol) override;
    void drawMarker(int32_t x, int32_t y, uint32_t markerKind, uint32_t colour) override;
    void addTooltipHotspot(std::span<const POINT> points, std::u16string_view text) override;
    void addBorderHotspot(std::span<const POINT> points, const kes::Pen* pen) override;
    void addMarkerHotspot(std::span<const POINT> points, int32_t x, int32_t y, uint32_t markerKind,
                          uint32_t colour) override;
    void addAnnotationHotspot(std::span<const POINT> points, const RECT* annotation, uint16_t id) override;
    void addTextFrameHotspot(std::span<const POINT> points, const RECT* first, const RECT* last) override;

  private:
    /// Counts the call and, unless only counting, starts its record.
    CallWriter record(const char* operation);
    static void requireHotspotPoints(std::span<const POINT> points);

    std::vector<RecordedCall> calls_;
    std::map<uint32_t, std::unique_ptr<kes::Symbol>> symbols_;
    bool countingOnly_ = false;
    int64_t callCount_ = 0;
};

}  // namespace figeng::testing
