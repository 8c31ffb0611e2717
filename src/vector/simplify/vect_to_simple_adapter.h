#pragma once
// Reduces vector drawing to the device-ready primitives of the simple drawing interface.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "vector/detail_level.h"
#include "vector/ks_vect.h"
#include "vector/shape/styled_poly.h"
#include "vector/simplify/path_context.h"
#include "vector/style/brush.h"
#include "vector/transform/relative_point_tracker.h"
#include "vector/transform/transform_stack.h"

namespace kes {
class KSChunkerInfo;
class KSSimpleVect;
class KSText;
class Log;
class TransformStack;
}  // namespace kes

namespace vecttosimple {

/// The vector drawing interface in front of the simple one. A call under a transform that is not
/// the identity is flattened (rectangles, ellipses, arcs and curves become polygons or polylines)
/// and its points mapped, so no transform ever reaches the sink. Inside an open path, clip path
/// or symbol the outline is collected into the innermost bracket instead of drawn. Any other call
/// becomes the matching simple primitive unchanged.
///
/// Every flattened shape goes through one scratch buffer, so once the buffers have grown to the
/// largest drawing, primitives allocate nothing. Without a sink nothing is drawn; negative point
/// and polygon counts are empty lists.
class VectToSimpleAdapter final : public kes::KSVect {
  public:
    VectToSimpleAdapter();
    ~VectToSimpleAdapter() override;

    VectToSimpleAdapter(const VectToSimpleAdapter&) = delete;
    VectToSimpleAdapter& operator=(const VectToSimpleAdapter&) = delete;

    /// Forgets brackets, the last path and the position: the state at the start of a document.
    void reset();

    kes::DetailLevel& detail() { return detail_; }
    const kes::DetailLevel& detail() const { return detail_; }
    /// Warnings go here; may be null.
    void setLog(kes::Log* log) { log_ = log; }
    /// The source's facts: item ids, directions and flips; may be null.
    void setChunkerInfo(kes::KSChunkerInfo* info) { chunkerInfo_ = info; }
    /// Where the primitives go; null draws nothing.
    void setSink(kes::KSSimpleVect* out) { out_ = out; }
    /// The text output that text labels draw through; null draws no label.
    void setText(kes::KSText* text) { text_ = text; }

    /// The measure of a transform that text labels take: the lengths of the mapped unit vectors
    /// along x and y (scaleX, scaleY), their ratio kept within 16 bits, and the direction of the
    /// mapped x axis (radians). False, with the outputs untouched, for no transform, the identity,
    /// or a transform whose scale is not finite.
    static bool getTransformScale(const kes::TransformedObject* xf, float& scaleX, float& scaleY,
                                  float& ratio, float& angle);

    // KSVect.
    POINT& getPosition(POINT& out) override;
    void moveTo(int32_t x, int32_t y) override;
    void moveToRelative(int32_t dx, int32_t dy) override;
    void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const kes::Pen* pen,
              const kes::TransformedObject* xf) override;
    void lineTo(int32_t x, int32_t y, bool rel, const kes::Pen* pen,
                const kes::TransformedObject* xf) override;
    void border(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const kes::RectBorderStyle* style,
                const kes::TransformedObject* xf) override;
    void rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const kes::Pen* pen,
                   const kes::Brush* brush, const kes::TransformedObject* xf) override;
    void roundRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                        int32_t cornerHeight, const kes::Pen* pen, const kes::Brush* brush,
                        const kes::TransformedObject* xf) override;
    void rectangleTo(int32_t x, int32_t y, bool rel, const kes::Pen* pen, const kes::Brush* brush,
                     const kes::TransformedObject* xf) override;

    void arc(const kes::VArc& arc, const kes::Pen* pen, const kes::TransformedObject* xf) override;
    void pie(const kes::VArc& arc, const kes::Pen* pen, const kes::Brush* brush,
             const kes::TransformedObject* xf) override;
    void chord(const kes::VArc& arc, const kes::Pen* pen, const kes::Brush* brush,
               const kes::TransformedObject* xf) override;
    void ellipticalArcTo(int32_t rx, int32_t ry, float startAngle, float sweep, const kes::Pen* pen,
                         const kes::TransformedObject* xf) override;
    void arcThrough(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool rel, const kes::Pen* pen,
                    const kes::TransformedObject* xf) override;
    void centredArcTo(int32_t cx, int32_t cy, float sweep, bool rel, const kes::Pen* pen,
                      const kes::TransformedObject* xf) override;
    void circle(int32_t cx, int32_t cy, int32_t r, const kes::Pen* pen, const kes::Brush* brush,
                const kes::TransformedObject* xf) override;
    void rotatedEllipse(int32_t cx, int32_t cy, int32_t ax, int32_t ay, int32_t bx, int32_t by,
                        const kes::Pen* pen, const kes::Brush* brush,
                        const kes::TransformedObject* xf) override;
    void ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const kes::Pen* pen, const kes::Brush* brush,
                 const kes::TransformedObject* xf) override;
    void ellipseAtPosition(int32_t rx, int32_t ry, const kes::Pen* pen, const kes::Brush* brush,
                           const kes::TransformedObject* xf) override;

    void polyBezier(std::span<const POINT> points, const kes::Pen* pen,
                    const kes::TransformedObject* xf) override;
    void polyBezierTo(std::span<const POINT> points, const kes::Pen* pen,
                      const kes::TransformedObject* xf) override;
    void polyBezierPolygon(std::span<const POINT> points, const kes::Pen* pen, const kes::Brush* brush,
                           const kes::TransformedObject* xf) override;
    void bezierTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, bool rel,
                  const kes::Pen* pen, const kes::TransformedObject* xf) override;
    void polyQuadBezier(std::span<const POINT> points, const kes::Pen* pen,
                        const kes::TransformedObject* xf) override;
    void polyQuadBezierTo(std::span<const POINT> points, const kes::Pen* pen,
                          const kes::TransformedObject* xf) override;
    void polyQuadBezierPolygon(std::span<const POINT> points, const kes::Pen* pen, const kes::Brush* brush,
                               const kes::TransformedObject* xf) override;
    void quadBezierTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool rel, const kes::Pen* pen,
                      const kes::TransformedObject* xf) override;

    void polyline(std::span<const POINT> points, const kes::Pen* pen,
                  const kes::TransformedObject* xf) override;
    void polylineTo(std::span<const POINT> points, bool rel, const kes::Pen* pen,
                    const kes::TransformedObject* xf) override;
    void polygon(std::span<const POINT> points, const kes::Pen* pen, const kes::Brush* brush,
                 const kes::TransformedObject* xf) override;
    void polygonTo(std::span<const POINT> points, bool rel, const kes::Pen* pen, const kes::Brush* brush,
                   const kes::TransformedObject* xf) override;
    void polyPolygon(std::span<const POINT> points, std::span<const int32_t> counts, const kes::Pen* pen,
                     const kes::Brush* brush, const kes::TransformedObject* xf) override;

    void textFrame(const void* frameRecord, const void* attributeRecord, uint32_t itemId,
                   const kes::TransformedObject* xf) override;
    void floodFill(int32_t x, int32_t y, uint32_t colour, const kes::TransformedObject* xf) override;
    void setPixel(int32_t x, int32_t y, uint32_t colour, const kes::TransformedObject* xf) override;
    void drawDib(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const void* imageHeader, const void* bits,
                 uint32_t size, const void* palette, uint32_t paletteCount,
                 const kes::TransformedObject* xf) override;

    void clipPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts, uint32_t combineMode,
                         uint32_t fillMode, const kes::TransformedObject* xf) override;
    void clipPolygon(std::span<const POINT> points, uint32_t combineMode, uint32_t fillMode,
                     const kes::TransformedObject* xf) override;
    void resetClip() override;
    void beginClipPath(uint32_t combineMode, uint32_t fillMode, bool keepClip,
                       const kes::TransformedObject* xf) override;
    void endFigure() override;
    void closeFigure() override;
    void endClipPath() override;
    void clipToPath(uint32_t combineMode, uint32_t fillMode, const kes::TransformedObject* xf) override;
    void beginGroup(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void endGroup() override;
    void beginSymbol(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const kes::Pen* pen,
                     const kes::Brush* brush) override;
    void endSymbol(const kes::Pen* pen, const kes::Brush* brush) override;
    kes::Symbol* addSymbol(const kes::Symbol* symbol) override;
    void marker(int32_t x, int32_t y, uint32_t markerKind, uint32_t colour,
                const kes::TransformedObject* xf) override;
    void beginPath() override;
    void endSubpath() override;
    void closeSubpath() override;
    void setPathPen(const kes::Pen* pen) override;
    void endPath() override;
    void drawPath(int32_t dx, int32_t dy, const kes::Pen* pen, const kes::Brush* brush,
                  const kes::TransformedObject* xf) override;

    void tooltipHotspot(std::span<const POINT> points, std::u16string_view text,
                        const kes::TransformedObject* xf) override;
    void tooltipHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::u16string_view text,
                            const kes::TransformedObject* xf) override;
    void borderHotspot(std::span<const POINT> points, const kes::Pen* pen,
                       const kes::TransformedObject* xf) override;
    void borderHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const kes::Pen* pen,
                           const kes::TransformedObject* xf) override;
    void markerHotspot(std::span<const POINT> points, int32_t x, int32_t y, uint32_t markerKind,
                       uint32_t colour, const kes::TransformedObject* xf) override;
    void markerHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x, int32_t y,
                           uint32_t markerKind, uint32_t colour, const kes::TransformedObject* xf) override;
    /// The text of chunk item textId, laid out through the sink's text output at the transform's
    /// scales and turned to its angle, with its anchor point at the (mapped) point. The position
    /// does not move; nothing is collected into brackets.
    void textLabelF(double x, double y, bool rel, uint32_t anchor, uint32_t textId, int32_t unitsPerInchX,
                    int32_t unitsPerInchY, const kes::Style* style,
                    const kes::TransformedObject* xf) override;
    void textLabel(int32_t x, int32_t y, bool rel, uint32_t anchor, uint32_t textId, int32_t unitsPerInchX,
                   int32_t unitsPerInchY, const kes::Style* style, const kes::TransformedObject* xf) override;

  private:
    /// Sizes of the chunk store's text frame and text attribute records.
    static constexpr size_t kTextFrameSize = 188;
    static constexpr size_t kTextAttributeSize = 184;

    kes::KSSimpleVect& sink();
    void warn(const char* text) const;
    /// The stack behind xf when it transforms, else null.
    static const kes::TransformStack* transforming(const kes::TransformedObject* xf);
    /// The brush to fill with under xf: a picture brush resized by the transform, else brush.
    const kes::Brush* fillBrush(const kes::Brush* brush, const kes::TransformStack* xf);
    bool flipX() const;
    bool flipY() const;

    // Collecting into the innermost bracket.
    kes::Symbol& collecting() { return current_->symbol(); }
    void endFigureIfSymbol();
    void collectStyle(const kes::Pen* pen, const kes::Brush* brush);

    /// The points mapped by xf into scratch (in place when they already are scratch's).
    /// None when scratch cannot hold them.
    std::span<const POINT> mapIntoScratch(std::span<const POINT> points, const kes::TransformStack& xf);
    /// Scratch's points, mapped by xf when given.
    void mapScratch(const kes::TransformStack* xf);
    void fillScratchPolygon(const kes::Pen* pen, const kes::Brush* brush, const kes::TransformStack* xf);

    void lineUnmapped(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const kes::Pen* pen);
    /// A filled shape: under xf its outline (addOutline(poly, true)) is flattened into scratch,
    /// mapped and drawn as a polygon; in a bracket the outline (addOutline(poly, false)) is
    /// collected as a figure; otherwise forward hands it to the sink.
    template <typename AddOutline, typename Forward>
    void closedShape(const kes::Pen* pen, const kes::Brush* brush, const kes::TransformStack* xf,
                     AddOutline addOutline, Forward forward);

    /// Flattens a Bezier chain into scratch and draws it as a polyline, or with a brush as a
    /// polygon. `order` is 3 for cubic, 2 for quadratic curves; `start` is the current position
    /// for the `To` forms, null otherwise. False, after the warning, when there are too few points.
    bool bezierChain(int order, const POINT* start, std::span<const POINT> points, const kes::Pen* pen,
                     const kes::Brush* brush, bool asPolygon, const kes::TransformedObject* xf);
    /// (x, y), made absolute when rel is set.
    POINT givenPoint(int32_t x, int32_t y, bool rel) const;
    /// A chain starting at the position, which moves to the last point once the chain is drawn.
    void chainFromPosition(int order, std::span<const POINT> points, const kes::Pen* pen,
                           const kes::TransformedObject* xf);

    /// Polygons with every count at least 0 and their total within 32 bits.
    struct PolygonList {
        /// Exactly the points that the counts take.
        std::span<const POINT> points;
        std::span<const int32_t> counts;
    };
    /// Negative counts become empty polygons (in countScratch_); a list whose total does not fit
    /// in 32 bits, or that takes more points than it is given, is no polygons at all.
    PolygonList checkedPolygons(std::span<const POINT> points, std::span<const int32_t> counts);
    /// The position followed by the points (cumulative offsets when rel), in toScratch_.
    void pointsFromPosition(std::span<const POINT> points, bool rel);

    // Brackets.
    PathContext& pushPathContext(PathKind kind);
    void popPathContext();
    PathContext& requireBracket();
    void clipWithFigures(const kes::Symbol& figures, uint32_t combineMode, uint32_t fillMode,
                         const kes::TransformedObject* xf, bool throughAdapter);

    // Hotspots: the points handed on, mapped into scratch when xf transforms.
    std::span<const POINT> hotspotPoints(std::span<const POINT> points, const kes::TransformedObject* xf);
    /// Lists longer than a count can hold are cut to the longest one.
    static int32_t countOf(std::span<const POINT> points) {
        return static_cast<int32_t>(std::min<size_t>(points.size(), std::numeric_limits<int32_t>::max()));
    }
    static std::array<POINT, 4> rectCorners(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    /// Makes the position absolute, maps it and draws the label, for either kind of coordinate.
    template <typename Coordinate>
    void placeLabel(Coordinate x, Coordinate y, bool rel, uint32_t anchor, uint32_t textId,
                    int32_t unitsPerInchX, int32_t unitsPerInchY, const kes::Style* style,
                    const kes::TransformedObject* xf);

    kes::DetailLevel detail_;
    kes::Log* log_ = nullptr;
    kes::KSChunkerInfo* chunkerInfo_ = nullptr;
    kes::KSSimpleVect* out_ = nullptr;
    kes::KSText* text_ = nullptr;
    kes::RelativePointTracker position_;
    /// Flattening buffer of every transformed, curved or rotated primitive.
    kes::VPoly scratch_;
    /// The bracket records; kept and reused, so pointers to them stay valid until reset.
    std::vector<std::unique_ptr<PathContext>> contexts_;
    PathContext* current_ = nullptr;
    int32_t depth_ = -1;
    PathContext* lastPath_ = nullptr;
    /// Where drawPath moves and maps the last path, with its figure sizes.
    kes::VPoly pathScratch_;
    std::vector<int32_t> figureScratch_;
    /// The position and the points of polylineTo and polygonTo.
    std::vector<POINT> toScratch_;
    /// Polygon counts with the negative ones made empty.
    std::vector<int32_t> countScratch_;
    kes::Brush transformedBrush_;
    /// The turn of a tilted ellipse and the offset of drawPath, each chained to the caller's
    /// transform; cleared and pushed again at every call, so they keep their storage.
    kes::TransformStack turnScratch_;
    kes::TransformStack offsetScratch_;
    std::array<std::byte, kTextFrameSize> frameCopy_{};
    std::array<std::byte, kTextAttributeSize> attributeCopy_{};
};

}  // namespace vecttosimple
