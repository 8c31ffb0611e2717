// Every drawing operation, plain, under a transform and inside each kind of bracket, at full and
// at draft quality.

#include <cmath>
#include <functional>
#include <vector>

#include "adapter_fixture.h"
#include "foundation/math/angles.h"
#include "foundation/values/rect.h"
#include "vector/shape/varc.h"
#include "vector/shape/vpoly.h"
#include "vector/style/border_style.h"

namespace figeng::testing {
namespace {

using kes::KSVect;
using kes::TransformedObject;
using Figures = std::vector<std::vector<POINT>>;
using Draw = std::function<void(KSVect&, const kes::Pen*, const kes::Brush*, const TransformedObject*)>;

// The surroundings in which every table row is drawn. The last three are brackets, which collect a
// shape instead of passing it on.
enum class Context { Plain, Transformed, Path, ClipPath, Symbol };
constexpr Context kContexts[] = {Context::Plain, Context::Transformed, Context::Path, Context::ClipPath,
                                 Context::Symbol};
// Full quality and draft. Straight shapes must look the same at both, while the outlines of curves
// change with the level.
constexpr int32_t kLevels[] = {100, 25};

// The switch has no default, so a compiler that checks enumerations can point here when a context
// is added. The return after it covers values outside the list.
const char* nameOf(Context context) {
    switch (context) {
        case Context::Plain:
            return "plain";
        case Context::Transformed:
            return "transformed";
        case Context::Path:
            return "path";
        case Context::ClipPath:
            return "clip path";
        case Context::Symbol:
            return "symbol";
    }
    return "?";
}

// Builds the bracketed point list exactly as the recorder prints it, for expected lines that are
// put together in code.
std::string pointList(const std::vector<POINT>& points) { return "[" + describePoints(points) + "]"; }

// Joins the figures in order, because calls with several figures take one run of points and tell
// the figures apart by their counts.
std::vector<POINT> allPoints(const Figures& figures) {
    std::vector<POINT> all;
    for (const auto& figure : figures) all.insert(all.end(), figure.begin(), figure.end());
    return all;
}

// Two figures of three points give "counts{3 3}", and no figures give "counts{}". The spelling has
// to match the recorder's.
std::string countList(const Figures& figures) {
    std::string text;
    for (const auto& figure : figures) text += (text.empty() ? "" : " ") + std::to_string(figure.size());
    return "counts{" + text + "}";
}

// Cuts the polygon's single run of points back into figures. With sizes 3 and 4, the first figure
// takes the points 0 to 2 and the second one 3 to 6.
Figures figuresOf(const kes::VPoly& poly) {
    Figures figures;
    int32_t first = 0;
    for (int32_t f = 0; f < poly.figureCount(); ++f) {
        figures.emplace_back(poly.points() + first, poly.points() + first + poly.figureSize(f));
        // The start moves on by the size just used, so the figures have to be visited in order.
        first += poly.figureSize(f);
    }
    return figures;
}

std::vector<POINT> shifted(std::vector<POINT> points) {
    // These are the same distances that the fixture pushes onto its shift transform, and the two
    // places must change together.
    for (POINT& p : points) p = POINT{p.x + 100, p.y + 10};
    return points;
}

// What the brackets make of collected figures: a path is drawn back with the outline pen alone,
// figure by figure; a clip path clips with one polygon or several; a symbol goes to the sink.
// Calls that are never collected reach the sink first, before the bracket ends empty.
std::string expectedInBracket(Context context, const std::string& straightThrough, const Figures& figures) {
    // Calls that are not collected reach the sink while the bracket is still open. Their text
    // therefore stands in front of what the bracket sends at its end.
    std::string text = straightThrough;
    switch (context) {
        case Context::Path:
            for (const auto& figure : figures) text += "drawPolyline " + pointList(figure) + " P\n";
            break;
        case Context::ClipPath:
            // Exactly one figure uses the simple call. No figures at all take the other branch, so
            // an empty clip path is expected as a clipPolyPolygon with no points and no counts.
            // The numbers 1 and 2 are the arguments that run passes to beginClipPath.
            if (figures.size() == 1) {
                text += "clipPolygon 1 2 " + pointList(figures[0]) + "\n";
            } else {
                text +=
                    "clipPolyPolygon 1 2 " + pointList(allPoints(figures)) + " " + countList(figures) + "\n";
            }
            break;
        case Context::Symbol:
            // Both sevens are the fake source's item id, read at the beginning and at the end of
            // the symbol. An empty symbol is expected as well, with empty lists.
            text += "defineSymbol 7 7 " + pointList(allPoints(figures)) + " " + countList(figures) + "\n";
            break;
        // Plain and transformed drawing have no bracket, and the tests do not ask for them here.
        default:
            break;
    }
    return text;
}

class DrawingTable : public AdapterTest {
  protected:
    // Draws one shape in the given surroundings and returns what reached the sink. The reset puts
    // the position back to (0,0), on which several rows rely. It must leave the detail level
    // alone, because the tests set the level before they call this.
    std::string run(Context context, const Draw& draw) {
        adapter.reset();
        sink.clear();
        switch (context) {
            case Context::Plain:
                draw(adapter, &pen, &brush, nullptr);
                break;
            case Context::Transformed:
                draw(adapter, &pen, &brush, &shift);
                break;
            case Context::Path:
                adapter.beginPath();
                // Inside brackets the shape is drawn without a transform, so the collected points
                // are the shape's own coordinates.
                draw(adapter, &pen, &brush, nullptr);
                adapter.endPath();
                // With no brush, no fill is sent, and each figure comes back as one polyline that
                // can be compared.
                adapter.drawPath(0, 0, &pen, nullptr, nullptr);
                break;
            case Context::ClipPath:
                // The clip is kept, so no resetClip line comes before the clip call.
                adapter.beginClipPath(1, 2, true, nullptr);
                draw(adapter, &pen, &brush, nullptr);
                adapter.endClipPath();
                break;
            case Context::Symbol:
                adapter.beginSymbol(0, 0, 10, 10, nullptr, nullptr);
                draw(adapter, &pen, &brush, nullptr);
                adapter.endSymbol(nullptr, nullptr);
                break;
        }
        return lines();
    }
};

/// A shape with straight edges: what the sink sees plainly and under the shift by (100, 10), and
/// the figures that a bracket collects (none for calls that always go straight to the sink).
struct StraightCase {
    const char* name;
    Draw draw;
    std::string plain;
    std::string transformed;
    // An empty list has a second meaning: the call is not collected, and its plain text is
    // expected even inside a bracket.
    Figures collected;
};

const POINT kTriangle[] = {{0, 0}, {5, 5}, {10, 0}};
// Six points in one run, which the counts below split into two triangles of three points.
const POINT kTwoTriangles[] = {{0, 0}, {10, 0}, {10, 10}, {20, 20}, {30, 20}, {30, 30}};
const int32_t kTwoCounts[] = {3, 3};

TEST_F(DrawingTable, StraightShapesReachTheSinkAsTheyAreMappedOrCollected) {
    // The rectangle row gives its corners in reverse, from (10,20) to (0,0). The plain call passes
    // them on untouched and a bracket keeps their order, starting at (10,20). Under a transform
    // the corners are sorted first, so the polygon starts at the smallest one, (100,10).
    const StraightCase cases[] = {
        {"line",
         [](KSVect& v, auto p, auto, auto xf) { v.line(0, 0, 10, 0, p, xf); },
         "drawLine 0 0 10 0 P\n",
         "drawLine 100 10 110 10 P\n",
         {{{0, 0}, {10, 0}}}},
        {"lineTo relative",
         [](KSVect& v, auto p, auto, auto xf) {
             v.moveTo(2, 3);
             // The step is added to the position: (2,3) + (10,5) gives (12,8). The transform is
             // applied when the line is drawn, so both ends move by (100,10), to (102,13) and
             // (112,18).
             v.lineTo(10, 5, true, p, xf);
         },
         "drawLine 2 3 12 8 P\n",
         "drawLine 102 13 112 18 P\n",
         {{{2, 3}, {12, 8}}}},
        {"rectangle",
         [](KSVect& v, auto p, auto b, auto xf) { v.rectangle(10, 20, 0, 0, p, b, xf); },
         "drawRectangle 10 20 0 0 P B\n",
         "drawPolygon [(100,10) (110,10) (110,30) (100,30)] P B\n",
         {{{10, 20}, {0, 20}, {0, 0}, {10, 0}}}},
        {"rectangleTo",
         [](KSVect& v, auto p, auto b, auto xf) { v.rectangleTo(10, 20, false, p, b, xf); },
         "drawRectangle 0 0 10 20 P B\n",
         "drawPolygon [(100,10) (110,10) (110,30) (100,30)] P B\n",
         {{{0, 0}, {10, 0}, {10, 20}, {0, 20}}}},
        {"polyline",
         [](KSVect& v, auto p, auto, auto xf) { v.polyline(kes::pointSpan(kTriangle, 3), p, xf); },
         "drawPolyline [(0,0) (5,5) (10,0)] P\n",
         "drawPolyline [(100,10) (105,15) (110,10)] P\n",
         {{{0, 0}, {5, 5}, {10, 0}}}},
        {"polygon",
         [](KSVect& v, auto p, auto b, auto xf) { v.polygon(kes::pointSpan(kTriangle, 3), p, b, xf); },
         "drawPolygon [(0,0) (5,5) (10,0)] P B\n",
         "drawPolygon [(100,10) (105,15) (110,10)] P B\n",
         {{{0, 0}, {5, 5}, {10, 0}}}},
        {"polylineTo relative",
         [](KSVect& v, auto p, auto, auto xf) {
             // Each step counts from the point before it, not from the start: (5,5) + (10,0) is
             // (15,5), and adding (0,10) gives (15,15). The position itself becomes the first
             // point of the polyline.
             const POINT steps[] = {{10, 0}, {0, 10}};
             v.moveTo(5, 5);
             v.polylineTo(kes::pointSpan(steps, 2), true, p, xf);
         },
         "drawPolyline [(5,5) (15,5) (15,15)] P\n",
         "drawPolyline [(105,15) (115,15) (115,25)] P\n",
         {{{5, 5}, {15, 5}, {15, 15}}}},
        {"polygonTo one point",
         [](KSVect& v, auto p, auto b, auto xf) {
             // One point is enough, since the current position, (0,0) after the reset, is put in
             // front of it.
             const POINT to[] = {{10, 0}};
             v.polygonTo(kes::pointSpan(to, 1), false, p, b, xf);
         },
         "drawPolygon [(0,0) (10,0)] P B\n",
         "drawPolygon [(100,10) (110,10)] P B\n",
         {{{0, 0}, {10, 0}}}},
        {"polyPolygon",
         [](KSVect& v, auto p, auto b, auto xf) { v.polyPolygon(kTwoTriangles, kTwoCounts, p, b, xf); },
         "drawPolyPolygon [(0,0) (10,0) (10,10) (20,20) (30,20) (30,30)] counts{3 3} P B\n",
         "drawPolyPolygon [(100,10) (110,10) (110,20) (120,30) (130,30) (130,40)] counts{3 3} P B\n",
         {{{0, 0}, {10, 0}, {10, 10}}, {{20, 20}, {30, 20}, {30, 30}}}},
        {"floodFill",
         [](KSVect& v, auto, auto, auto xf) { v.floodFill(3, 4, 0xFF, xf); },
         "floodFill 3 4 0x000000FF\n",
         "floodFill 103 14 0x000000FF\n",
         {}},
        {"setPixel",
         [](KSVect& v, auto, auto, auto xf) { v.setPixel(3, 4, 0xFF, xf); },
         "setPixel 3 4 0x000000FF\n",
         "setPixel 103 14 0x000000FF\n",
         {}},
        {"marker",
         [](KSVect& v, auto, auto, auto xf) { v.marker(3, 4, 2, 0xFF, xf); },
         "drawMarker 3 4 2 0x000000FF\n",
         "drawMarker 103 14 2 0x000000FF\n",
         {}},
        {"drawDib",
         [](KSVect& v, auto, auto, auto xf) {
             // Both corners are mapped and keep their order, so a reversed picture stays reversed:
             // (10,20) and (0,0) become (110,30) and (100,10). The numbers 64 and 2 pass through
             // unchanged.
             v.drawDib(10, 20, 0, 0, nullptr, nullptr, 64, nullptr, 2, xf);
         },
         "drawDib 10 20 0 0 64 2\n",
         "drawDib 110 30 100 10 64 2\n",
         {}},
        {"clipPolygon",
         [](KSVect& v, auto, auto, auto xf) { v.clipPolygon(kes::pointSpan(kTriangle, 3), 4, 1, xf); },
         "clipPolygon 4 1 [(0,0) (5,5) (10,0)]\n",
         "clipPolygon 4 1 [(100,10) (105,15) (110,10)]\n",
         {}},
        {"clipPolyPolygon",
         [](KSVect& v, auto, auto, auto xf) { v.clipPolyPolygon(kTwoTriangles, kTwoCounts, 5, 2, xf); },
         "clipPolyPolygon 5 2 [(0,0) (10,0) (10,10) (20,20) (30,20) (30,30)] counts{3 3}\n",
         "clipPolyPolygon 5 2 [(100,10) (110,10) (110,20) (120,30) (130,30) (130,40)] counts{3 3}\n",
         {}},
        {"resetClip", [](KSVect& v, auto, auto, auto) { v.resetClip(); }, "resetClip\n", "resetClip\n", {}},
        {"tooltipHotspotRect",
         [](KSVect& v, auto, auto, auto xf) { v.tooltipHotspotRect(0, 0, 10, 20, u"tip", xf); },
         "addTooltipHotspot [(0,0) (10,0) (10,20) (0,20)] \"tip\"\n",
         "addTooltipHotspot [(100,10) (110,10) (110,30) (100,30)] \"tip\"\n",
         {}},
        {"tooltipHotspot",
         [](KSVect& v, auto, auto, auto xf) {
             // The view ends after two characters although the literal goes on, so "ti" shows that
             // the length of the view is respected.
             v.tooltipHotspot(kes::pointSpan(kTriangle, 3), std::u16string_view(u"tip", 2), xf);
         },
         "addTooltipHotspot [(0,0) (5,5) (10,0)] \"ti\"\n",
         "addTooltipHotspot [(100,10) (105,15) (110,10)] \"ti\"\n",
         {}},
        {"borderHotspotRect",
         [](KSVect& v, auto p, auto, auto xf) { v.borderHotspotRect(0, 0, 10, 20, p, xf); },
         "addBorderHotspot [(0,0) (10,0) (10,20) (0,20)] P\n",
         "addBorderHotspot [(100,10) (110,10) (110,30) (100,30)] P\n",
         {}},
        {"borderHotspot",
         [](KSVect& v, auto p, auto, auto xf) { v.borderHotspot(kes::pointSpan(kTriangle, 3), p, xf); },
         "addBorderHotspot [(0,0) (5,5) (10,0)] P\n",
         "addBorderHotspot [(100,10) (105,15) (110,10)] P\n",
         {}},
        {"markerHotspotRect",
         [](KSVect& v, auto, auto, auto xf) { v.markerHotspotRect(0, 0, 10, 20, 5, 6, 2, 0xFF, xf); },
         "addMarkerHotspot 5 6 2 [(0,0) (10,0) (10,20) (0,20)] 0x000000FF\n",
         "addMarkerHotspot 105 16 2 [(100,10) (110,10) (110,30) (100,30)] 0x000000FF\n",
         {}},
        {"markerHotspot",
         [](KSVect& v, auto, auto, auto xf) {
             // The marker's own point is mapped together with the outline, from (5,6) to (105,16).
             // The 2 and the colour stay as they are.
             v.markerHotspot(kes::pointSpan(kTriangle, 3), 5, 6, 2, 0xFF, xf);
         },
         "addMarkerHotspot 5 6 2 [(0,0) (5,5) (10,0)] 0x000000FF\n",
         "addMarkerHotspot 105 16 2 [(100,10) (105,15) (110,10)] 0x000000FF\n",
         {}},
    };
    // The expected texts do not depend on the level, so a straight shape that changed with the
    // quality would fail in the second round.
    for (const int32_t level : kLevels) {
        adapter.detail().setLevel(level);
        for (const StraightCase& c : cases) {
            for (const Context context : kContexts) {
                SCOPED_TRACE(std::string(c.name) + ", " + nameOf(context) + ", level " +
                             std::to_string(level));
                // The plain text is right for calls that skip the bracket, because run passes them
                // no transform there.
                const std::string straightThrough = c.collected.empty() ? c.plain : "";
                std::string expected;
                if (context == Context::Plain) {
                    expected = c.plain;
                } else if (context == Context::Transformed) {
                    expected = c.transformed;
                } else {
                    expected = expectedInBracket(context, straightThrough, c.collected);
                }
                EXPECT_EQ(run(context, c.draw), expected);
            }
        }
    }
}

/// A curved shape: what the sink sees plainly, and the outline that flattening gives at a
/// detail level, made as the adapter must make it. Under a transform the outline is mapped and
/// drawn as a polygon (filled shapes) or a polyline; in a bracket it is collected as it is.
struct CurveCase {
    const char* name;
    Draw draw;
    /// Empty: the plain call is the unmapped outline, drawn like the transformed one.
    std::function<std::string()> plain;
    // Builds the expected outline with the level's own segment counts. It is called anew for every
    // level.
    std::function<void(kes::VPoly&, const kes::DetailLevel&)> outline;
    // Decides between a polygon with pen and brush and a polyline with the pen alone.
    bool filled;
};

// Made anew for each use, so the drawing call and the expected outline start from equal arcs.
kes::VArc quarterArc() { return kes::VArc(0, 0, 100, 50, 0.0f, kes::kHalfPi, 0.0f, false, false); }

// One cubic curve: its start, two control points and its end. The rows that draw from the current
// position leave out the first point, which is (0,0), where the reset has put the position.
const POINT kCubic[] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
const POINT kQuad[] = {{0, 0}, {50, 100}, {100, 0}};

TEST_F(DrawingTable, CurvesAreFlattenedAtTheDetailLevelUnderATransformAndInBrackets) {
    // Four rows share this outline, because each of them describes the same curve in a different
    // way. A difference between them would lie in how the adapter gathers the points.
    const auto cubic = [](kes::VPoly& poly, const kes::DetailLevel& d) {
        poly.addCubicBezier(kCubic[0], kCubic[1], kCubic[2], kCubic[3], d.bezierSegments);
    };
    const auto quad = [](kes::VPoly& poly, const kes::DetailLevel& d) {
        poly.addQuadBezier(kQuad[0], kQuad[1], kQuad[2], d.bezierSegments);
    };
    // Also the outline of the rotated ellipse along the axes. Its two points, (90,50) and (50,70),
    // lie 40 and 20 away from the centre (50,50), straight along x and y, so it is the ellipse
    // with the radii 40 and 20.
    const auto ellipse4020 = [](kes::VPoly& poly, const kes::DetailLevel& d) {
        poly.addEllipse(50, 50, 40, 20, false, false, d.arcSegments);
    };
    const auto arcText = [](const kes::VArc& arc) { return "drawArc " + describeArc(arc) + " P\n"; };
    // Rows with an empty plain entry are the Bezier curves. The sink gets them as flattened points
    // even without a transform.
    const CurveCase cases[] = {
        {"arc", [](KSVect& v, auto p, auto, auto xf) { v.arc(quarterArc(), p, xf); },
         [&] { return arcText(quarterArc()); },
         [](kes::VPoly& poly, const kes::DetailLevel& d) { poly.addArc(quarterArc(), d.arcSegments); },
         false},
        {"pie", [](KSVect& v, auto p, auto b, auto xf) { v.pie(quarterArc(), p, b, xf); },
         [] { return "drawPie " + describeArc(quarterArc()) + " P B\n"; },
         [](kes::VPoly& poly, const kes::DetailLevel& d) { poly.addPie(quarterArc(), d.arcSegments); }, true},
        {"chord", [](KSVect& v, auto p, auto b, auto xf) { v.chord(quarterArc(), p, b, xf); },
         [] { return "drawChord " + describeArc(quarterArc()) + " P B\n"; },
         [](kes::VPoly& poly, const kes::DetailLevel& d) { poly.addChord(quarterArc(), d.arcSegments); },
         true},
        {"circle", [](KSVect& v, auto p, auto b, auto xf) { v.circle(50, 50, 40, p, b, xf); },
         [] { return std::string("drawCircle 50 50 40 P B\n"); },
         [](kes::VPoly& poly, const kes::DetailLevel& d) {
             // A circle is flattened as an ellipse with two equal radii.
             poly.addEllipse(50, 50, 40, 40, false, false, d.arcSegments);
         },
         true},
        {"ellipse", [](KSVect& v, auto p, auto b, auto xf) { v.ellipse(50, 50, 40, 20, p, b, xf); },
         [] { return std::string("drawEllipse 50 50 40 20 P B\n"); }, ellipse4020, true},
        {"ellipseAtPosition",
         [](KSVect& v, auto p, auto b, auto xf) {
             // The centre comes from the current position, so the result must equal the ellipse
             // row.
             v.moveTo(50, 50);
             v.ellipseAtPosition(40, 20, p, b, xf);
         },
         [] { return std::string("drawEllipse 50 50 40 20 P B\n"); }, ellipse4020, true},
        {"rotatedEllipse along the axes",
         [](KSVect& v, auto p, auto b, auto xf) { v.rotatedEllipse(50, 50, 90, 50, 50, 70, p, b, xf); },
         [] { return std::string("drawEllipse 50 50 40 20 P B\n"); }, ellipse4020, true},
        {"roundRectangle",
         [](KSVect& v, auto p, auto b, auto xf) { v.roundRectangle(0, 0, 100, 50, 20, 10, p, b, xf); },
         [] { return std::string("drawRoundRect 0 0 100 50 20 10 P B\n"); },
         [](kes::VPoly& poly, const kes::DetailLevel&) {
             // The number of segments is fixed at 360 and ignores the detail level. Rounded
             // corners are therefore as fine at draft quality as at full quality.
             poly.addRoundRect(0, 0, 100, 50, 20, 10, false, false, 360);
         },
         true},
        {"ellipticalArcTo",
         [](KSVect& v, auto p, auto, auto xf) {
             // The arc starts at the current position. The expected arc is built from the same
             // point, (90,50).
             v.moveTo(90, 50);
             v.ellipticalArcTo(40, 20, 0.0f, kes::kHalfPi, p, xf);
         },
         [&] {
             return arcText(kes::VArc(POINT{90, 50}, 40, 20, 0.0f, kes::kHalfPi, 0.0f, false, false));
         },
         [](kes::VPoly& poly, const kes::DetailLevel& d) {
             poly.addArc(kes::VArc(POINT{90, 50}, 40, 20, 0.0f, kes::kHalfPi, 0.0f, false, false),
                         d.arcSegments);
         },
         false},
        {"arcThrough",
         [](KSVect& v, auto p, auto, auto xf) {
             v.moveTo(100, 0);
             // The position and the two given points, (100,0), (0,100) and (-100,0), lie on a
             // circle of radius 100 around (0,0), so they fix the arc completely.
             v.arcThrough(0, 100, -100, 0, false, p, xf);
         },
         [&] {
             return arcText(kes::VArc(POINT{100, 0}, POINT{0, 100}, POINT{-100, 0}, 0.0f, false, false));
         },
         [](kes::VPoly& poly, const kes::DetailLevel& d) {
             poly.addArc(kes::VArc(POINT{100, 0}, POINT{0, 100}, POINT{-100, 0}, 0.0f, false, false),
                         d.arcSegments);
         },
         false},
        {"centredArcTo",
         [](KSVect& v, auto p, auto, auto xf) {
             v.moveTo(100, 0);
             // Here the point in the call is the centre, and the arc starts at the current
             // position. The expected arc names (100,0) first and the centre (0,0) second.
             v.centredArcTo(0, 0, kes::kHalfPi, false, p, xf);
         },
         [&] { return arcText(kes::VArc(100, 0, 0, 0, kes::kHalfPi, 0.0f, false, false)); },
         [](kes::VPoly& poly, const kes::DetailLevel& d) {
             poly.addArc(kes::VArc(100, 0, 0, 0, kes::kHalfPi, 0.0f, false, false), d.arcSegments);
         },
         false},
        {"polyBezier",
         [](KSVect& v, auto p, auto, auto xf) { v.polyBezier(kes::pointSpan(kCubic, 4), p, xf); },
         {},
         cubic,
         false},
        {"polyBezierTo",
         [](KSVect& v, auto p, auto, auto xf) { v.polyBezierTo(kes::pointSpan(kCubic + 1, 3), p, xf); },
         {},
         cubic,
         false},
        {"bezierTo",
         [](KSVect& v, auto p, auto, auto xf) { v.bezierTo(0, 100, 100, 100, 100, 0, false, p, xf); },
         {},
         cubic,
         false},
        {"polyBezierPolygon",
         [](KSVect& v, auto p, auto b, auto xf) { v.polyBezierPolygon(kes::pointSpan(kCubic, 4), p, b, xf); },
         {},
         cubic,
         true},
        {"polyQuadBezier",
         [](KSVect& v, auto p, auto, auto xf) { v.polyQuadBezier(kes::pointSpan(kQuad, 3), p, xf); },
         {},
         quad,
         false},
        {"polyQuadBezierTo",
         [](KSVect& v, auto p, auto, auto xf) { v.polyQuadBezierTo(kes::pointSpan(kQuad + 1, 2), p, xf); },
         {},
         quad,
         false},
        {"quadBezierTo",
         [](KSVect& v, auto p, auto, auto xf) { v.quadBezierTo(50, 100, 100, 0, false, p, xf); },
         {},
         quad,
         false},
        {"polyQuadBezierPolygon",
         [](KSVect& v, auto p, auto b, auto xf) {
             v.polyQuadBezierPolygon(kes::pointSpan(kQuad, 3), p, b, xf);
         },
         {},
         quad,
         true},
    };
    for (const int32_t level : kLevels) {
        // The level is set before the outline is built, so that the expected outline reads the
        // same segment counts as the adapter.
        adapter.detail().setLevel(level);
        for (const CurveCase& c : cases) {
            kes::VPoly outline;
            // The expected points come from VPoly itself. The test thus checks that the adapter
            // picks the right outline, segments and call, and not whether the flattening is
            // accurate.
            c.outline(outline, adapter.detail());
            const Figures figures = figuresOf(outline);
            const auto drawn = [&](const std::vector<POINT>& points) {
                return c.filled ? "drawPolygon " + pointList(points) + " P B\n"
                                : "drawPolyline " + pointList(points) + " P\n";
            };
            for (const Context context : kContexts) {
                SCOPED_TRACE(std::string(c.name) + ", " + nameOf(context) + ", level " +
                             std::to_string(level));
                std::string expected;
                if (context == Context::Plain) {
                    // An empty function counts as false, and the unmapped outline is then expected
                    // in place of a call with the shape's own parameters.
                    expected = c.plain ? c.plain() : drawn(allPoints(figures));
                } else if (context == Context::Transformed) {
                    // The curve is flattened first and its points are moved afterwards. The shift
                    // is a whole number, so adding it to the rounded points is exact.
                    expected = drawn(shifted(allPoints(figures)));
                } else {
                    // Every curve in the table is collected, so nothing is expected to reach the
                    // sink before the bracket ends.
                    expected = expectedInBracket(context, "", figures);
                }
                EXPECT_EQ(run(context, c.draw), expected);
            }
        }
    }
}

TEST_F(DrawingTable, BordersAndGroupsReachTheSinkOnlyOutsideBrackets) {
    kes::RectBorderStyle frame;
    frame.setKind(1);
    frame.setLineWidth(2);
    // The group leaves no line of its own in the recorded text, so just the two borders are
    // expected.
    adapter.beginGroup(0, 0, 50, 50);
    adapter.border(0, 0, 10, 20, &frame, nullptr);
    // Without a style the recorder writes a dash. Under the transform a border remains a border
    // with two mapped corners, (100,10) and (110,30), and does not turn into a polygon as a
    // rectangle does.
    adapter.border(0, 0, 10, 20, nullptr, &shift);
    adapter.endGroup();
    EXPECT_EQ(lines(), "drawBorder 0 0 10 20 " + describeBorder(&frame) +
                           "\n"
                           "drawBorder 100 10 110 30 -\n");
    // In brackets a border is refused (see the misuse table); a group changes nothing there.
    sink.clear();
    adapter.beginPath();
    // Neither call of the group may break the figure or add points to it, so the path holds the
    // line's two points alone.
    adapter.beginGroup(0, 0, 1, 1);
    adapter.line(0, 0, 5, 0, &pen, nullptr);
    adapter.endGroup();
    adapter.endPath();
    adapter.drawPath(0, 0, &pen, nullptr, nullptr);
    EXPECT_EQ(lines(), "drawPolyline [(0,0) (5,0)] P\n");
}

TEST_F(DrawingTable, TheDetailLevelSetsTheSegmentsOfATransformedCircle) {
    // A circle is two half turns, each arcSegments / 2 segments long, with the point at the half
    // turn twice and the first point again at the end. r = 1000 keeps the perimeter bound out of
    // the way at full quality.
    struct LevelCount {
        int32_t level, points;
    };
    // At level 25 a circle has 8 segments, so each half turn has 4 segments and 5 points, 10 in
    // all. At level 100 it has 360 segments, which gives 2 * 181 = 362 points.
    for (const LevelCount& c : {LevelCount{25, 2 * (8 / 2 + 1)}, LevelCount{100, 2 * (360 / 2 + 1)}}) {
        SCOPED_TRACE(c.level);
        adapter.detail().setLevel(c.level);
        sink.clear();
        adapter.circle(0, 0, 1000, &pen, &brush, &shift);
        // The kind of call is checked first, because reading the first recorded call needs one to
        // be there.
        ASSERT_EQ(sink.operations(), std::vector<std::string>{"drawPolygon"});
        const std::vector<POINT>& points = sink.call(0).points;
        EXPECT_EQ(points.size(), static_cast<size_t>(c.points));
        EXPECT_EQ(points.front().x, points.back().x);
        EXPECT_EQ(points.front().y, points.back().y);
        for (const POINT& p : points) {
            // The circle was drawn around (0,0), so after the shift its centre is (100,10), and
            // distances are measured from there.
            const double r = std::hypot(p.x - 100.0, p.y - 10.0);
            // Points have whole coordinates. Each can be off by less than one, which adds up to
            // less than 1.42 along the diagonal, so 1.5 allows for the rounding but not for a
            // wrong radius or centre.
            EXPECT_NEAR(r, 1000.0, 1.5);
        }
    }
}

}  // namespace
}  // namespace figeng::testing
