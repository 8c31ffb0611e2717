// Every preset class against the published preset definitions, read and evaluated here in double
// precision by code of the test's own.
//
// Tolerances: a drawn point may lie up to kTolerance (4) units from the exact outline, and every
// point of the exact outline as close to the drawn one. That covers rounding and flattening only.
// Rounding: a guide becomes an integer (half a unit); an arc's centre is found from its integer
// start point less a truncated offset (a unit), and each flattened point is truncated again (a
// unit), so that a point may be 2.5 units off along each axis, 3.6 across; single-precision guides
// add a little to that. Flattening: arcs at 360 segments a turn and curves at 16 points, the
// engine's own full detail, stay under a unit from the exact outline at these sizes of a few
// hundred units. Text rectangle edges may differ by one unit of rounding. Figures smaller than
// twice the tolerance may vanish on either side.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "curve_detail.h"
#include "shapes/base/preset_shape.h"
#include "shapes/shape_factory.h"
#include "support/recorders/vect_recorder.h"

#if defined(FIGENG_HAVE_PUGIXML)
#include <pugixml.hpp>
#endif

namespace {

using figeng::testing::PointListCall;
using figeng::testing::VectRecorder;
using kes::DetailLevel;
using smartarttovect::PresetShape;

// Also used as a size limit: significant() drops figures whose larger side is at most 4, and
// compareFigures() may step over an unmatched one of up to 8. Raising it therefore loosens the
// position check and hides more small figures.
constexpr double kTolerance = 4.0;
// checkCase() adds another 0.5 to this, because the drawn edge is an integer and the exact one is
// not. For an exact edge of 100.4 the accepted integers are 99, 100 and 101.
constexpr int32_t kTextTolerance = 1;
// The three channels are equal, so their order in the integer does not matter. The greys in
// expectedShadeColor() are worked out from this 0x80 and must change with it.
constexpr uint32_t kFill = 0x00808080;
// One segment per degree. On a radius of 400 a chord then strays from its arc by 400 * (1 - cos
// 0.5°), about 0.015 units, which is far below kTolerance.
constexpr int32_t kArcSegments = 360;

// Links the number given to the shape factory with the element name looked up in the definitions
// file. The name must match the element exactly, since a failed lookup ends the whole test.
struct PresetCode {
    int32_t code;
    const char* preset;
};

// The test walks this table alone, so a preset without a row here is not checked. The codes have
// gaps (921 is followed by 928, 988 by 990), so a code cannot be worked out from its position.
constexpr PresetCode kPresets[] = {
    {771, "ellipse"},
    {773, "line"},
    {777, "rect"},
    {784, "roundRect"},
    {800, "arc"},
    {819, "triangle"},
    {820, "trapezoid"},
    {821, "parallelogram"},
    {822, "diamond"},
    {823, "pentagon"},
    {824, "hexagon"},
    {825, "heptagon"},
    {826, "octagon"},
    {827, "decagon"},
    {828, "dodecagon"},
    {829, "halfFrame"},
    {830, "corner"},
    {831, "diagStripe"},
    {832, "plus"},
    {833, "rightArrow"},
    {834, "leftArrow"},
    {835, "upArrow"},
    {836, "downArrow"},
    {837, "leftRightArrow"},
    {838, "upDownArrow"},
    {839, "quadArrow"},
    {840, "leftRightUpArrow"},
    {841, "leftUpArrow"},
    {842, "bentUpArrow"},
    {843, "stripedRightArrow"},
    {844, "notchedRightArrow"},
    {845, "homePlate"},
    {846, "chevron"},
    {847, "mathPlus"},
    {848, "mathMinus"},
    {849, "mathMultiply"},
    {850, "mathDivide"},
    {851, "mathEqual"},
    {852, "mathNotEqual"},
    {853, "star4"},
    {854, "star5"},
    {855, "star6"},
    {856, "star7"},
    {857, "star8"},
    {858, "star10"},
    {859, "star12"},
    {860, "star16"},
    {861, "star24"},
    {862, "star32"},
    {863, "rtTriangle"},
    {864, "lightningBolt"},
    {865, "cube"},
    {866, "bevel"},
    {867, "foldedCorner"},
    {868, "irregularSeal1"},
    {869, "irregularSeal2"},
    {870, "leftBrace"},
    {871, "rightBrace"},
    {872, "bracePair"},
    {873, "leftBracket"},
    {874, "rightBracket"},
    {875, "bracketPair"},
    {876, "bentConnector3"},
    {877, "curvedConnector2"},
    {878, "curvedConnector3"},
    {879, "curvedConnector4"},
    {880, "curvedConnector5"},
    {881, "rightArrowCallout"},
    {882, "downArrowCallout"},
    {883, "leftArrowCallout"},
    {884, "upArrowCallout"},
    {885, "leftRightArrowCallout"},
    {886, "quadArrowCallout"},
    {887, "callout1"},
    {888, "accentCallout1"},
    {889, "borderCallout1"},
    {890, "accentBorderCallout1"},
    {891, "callout2"},
    {892, "accentCallout2"},
    {893, "borderCallout2"},
    {894, "accentBorderCallout2"},
    {895, "callout3"},
    {896, "accentCallout3"},
    {897, "borderCallout3"},
    {898, "accentBorderCallout3"},
    {899, "wedgeEllipseCallout"},
    {900, "wedgeRectCallout"},
    {901, "wedgeRoundRectCallout"},
    {902, "cloudCallout"},
    {903, "ellipseRibbon"},
    {904, "ellipseRibbon2"},
    {905, "curvedRightArrow"},
    {906, "curvedLeftArrow"},
    {907, "curvedUpArrow"},
    {908, "curvedDownArrow"},
    {909, "frame"},
    {910, "donut"},
    {911, "noSmoking"},
    {912, "snip2SameRect"},
    {913, "snip2DiagRect"},
    {914, "snip1Rect"},
    {915, "snipRoundRect"},
    {916, "round2SameRect"},
    {917, "round2DiagRect"},
    {918, "round1Rect"},
    {919, "circularArrow"},
    {920, "uturnArrow"},
    {921, "cloud"},
    {928, "actionButtonBackPrevious"},
    {929, "actionButtonForwardNext"},
    {930, "actionButtonBeginning"},
    {931, "actionButtonEnd"},
    {932, "actionButtonHome"},
    {933, "actionButtonInformation"},
    {934, "actionButtonReturn"},
    {935, "actionButtonMovie"},
    {936, "actionButtonDocument"},
    {937, "actionButtonSound"},
    {938, "actionButtonHelp"},
    {939, "actionButtonBlank"},
    {940, "wave"},
    {941, "doubleWave"},
    {942, "bentConnector2"},
    {943, "bentConnector4"},
    {944, "bentConnector5"},
    {945, "moon"},
    {946, "blockArc"},
    {947, "chord"},
    {948, "pie"},
    {949, "plaque"},
    {950, "can"},
    {951, "heart"},
    {952, "smileyFace"},
    {953, "teardrop"},
    {954, "bentArrow"},
    {955, "sun"},
    {956, "horizontalScroll"},
    {957, "verticalScroll"},
    {958, "ribbon"},
    {959, "ribbon2"},
    {960, "flowChartAlternateProcess"},
    {961, "flowChartCollate"},
    {962, "flowChartConnector"},
    {963, "flowChartDecision"},
    {964, "flowChartDelay"},
    {965, "flowChartDisplay"},
    {966, "flowChartDocument"},
    {967, "flowChartExtract"},
    {968, "flowChartInputOutput"},
    {969, "flowChartInternalStorage"},
    {970, "flowChartMagneticDisk"},
    {971, "flowChartMagneticDrum"},
    {972, "flowChartMagneticTape"},
    {973, "flowChartManualInput"},
    {974, "flowChartManualOperation"},
    {975, "flowChartMerge"},
    {976, "flowChartMultidocument"},
    {977, "flowChartOfflineStorage"},
    {978, "flowChartOffpageConnector"},
    {979, "flowChartOnlineStorage"},
    {980, "flowChartOr"},
    {981, "flowChartPredefinedProcess"},
    {982, "flowChartPreparation"},
    {983, "flowChartProcess"},
    {984, "flowChartPunchedCard"},
    {985, "flowChartPunchedTape"},
    {986, "flowChartSort"},
    {987, "flowChartSummingJunction"},
    {988, "flowChartTerminator"},
    {990, "chartPlus"},
    {991, "chartStar"},
    {992, "chartX"},
    {993, "cornerTabs"},
    {994, "funnel"},
    {995, "gear6"},
    {996, "gear9"},
    {997, "leftCircularArrow"},
    {998, "leftRightCircularArrow"},
    {999, "leftRightRibbon"},
    {1000, "lineInv"},
    {1001, "nonIsoscelesTrapezoid"},
    {1002, "plaqueTabs"},
    {1003, "squareTabs"},
    {1004, "swooshArrow"},
    {1005, "upDownArrowCallout"},
    {1006, "pieWedge"},
};

/// Where the Parts make a class depart from its published definition; these aspects are not
/// compared here (each is held by tests of its family).
enum Aspect : unsigned { Fill = 1, Shades = 2, Outline = 4, Text = 8, All = 15 };

// One row excuses a preset from the aspects whose bits are set, at all sizes and adjust values.
// The remaining aspects are still compared, so an Outline row keeps the fill, shades and text
// rectangle under test.
struct Departure {
    const char* preset;
    unsigned aspects;  ///< what is not compared
    const char* what;
};

// A row with All makes the test pass over the preset before it looks for the definition. Without
// the upArrow row, the failed lookup would stop the test for the presets after it too.
constexpr Departure kDepartures[] = {
    {"upArrow", All, "missing from the published file; built from the corrected guides"},
    {"accentCallout1", Outline,
     "the accent bar is the open line (x1, t) to (x1, b); the file closes it after (x1, t)"},
    {"accentCallout2", Outline, "as accentCallout1"},
    {"accentCallout3", Outline, "as accentCallout1"},
    {"accentBorderCallout1", Outline, "as accentCallout1"},
    {"accentBorderCallout2", Outline, "as accentCallout1"},
    {"accentBorderCallout3", Outline, "as accentCallout1"},
};

/// Cases where exact arithmetic meets a test on a quantity that is 0 exactly, so that single and
/// double precision take different branches; only drawing without failure is asked of them.
struct PrecisionLimit {
    const char* preset;
    int32_t w;
    int32_t h;
    double adjust;  ///< every adjust value
    const char* why;
};

// A row takes effect only if its size is one of kSizes and its adjust value fills a whole set from
// adjustSets(). This one meets the 800x300 size and the set of all 150000; changing either leaves
// the case compared again.
constexpr PrecisionLimit kPrecisionLimits[] = {
    {"leftCircularArrow", 800, 300, 150000,
     "q14 is 0 (the head circle touches the ellipse); its root is taken"},
};

#if defined(FIGENG_HAVE_PUGIXML)

// Returns the aspect bits to leave out, or 0 when the preset has no row and is compared in full.
// Names are compared as strings because the two tables hold separate pointers.
unsigned departedAspects(const char* preset) {
    for (const Departure& d : kDepartures) {
        if (std::string(d.preset) == preset) return d.aspects;
    }
    return 0;
}

// True only when the name, both sides and each adjust value agree with one row. Exact comparison
// of doubles works here because 150000 is stored exactly and reaches this point unchanged from
// adjustSets().
bool isPrecisionLimit(const char* preset, int32_t w, int32_t h, const std::vector<double>& adjust) {
    for (const PrecisionLimit& limit : kPrecisionLimits) {
        if (std::string(limit.preset) != preset || limit.w != w || limit.h != h) continue;
        // Starts false for an empty list; otherwise a preset without adjust values would count as
        // a match, with nothing in the loop to refute it.
        bool all = !adjust.empty();
        for (double a : adjust) all = all && a == limit.adjust;
        if (all) return true;
    }
    return false;
}

struct PointD {
    double x;
    double y;
};
using Figure = std::vector<PointD>;

/// The exact outlines of one preset at one size and set of adjust values.
struct Expected {
    // Figures of all paths that are filled in any way, shaded ones included, in path order. A
    // shaded path therefore appears both here and in shades.
    std::vector<Figure> filled;
    struct Shade {
        // A mode from fillMode(), here 2 to 5, which expectedShadeColor() turns into the colour to
        // look for.
        int fill;
        std::vector<Figure> figures;
    };
    std::vector<Shade> shades;
    std::vector<Figure> stroked;
    // Left, top, right and bottom edges, in the order in which checkCase() reads the shape's own
    // text rectangle.
    double text[4] = {0, 0, 0, 0};
};

/// A small double-precision reading of the preset formulas.
class Evaluator {
  public:
    // Fills values_ in a fixed order: built-in names, then adjust values, then guides as the file
    // lists them. Each guide is evaluated at once and may use only names already present, so a
    // changed order would send an unknown name to std::stod, which throws.
    Evaluator(pugi::xml_node preset, double w, double h, const std::vector<double>& adjust)
        : preset_(preset), w_(w), h_(h) {
        defineBuiltIns();
        int index = 0;
        for (pugi::xml_node gd : preset.child("avLst").children("gd")) {
            std::string f = gd.attribute("fmla").value();
            // Skips the four characters "val ", so "val 25000" gives 25000.
            double v = std::stod(f.substr(4));
            // The given values replace the defaults by position, not by name. When fewer are given
            // than the preset has, the remaining ones keep the default read from the file.
            if (index < static_cast<int>(adjust.size())) v = adjust[static_cast<size_t>(index)];
            values_[gd.attribute("name").value()] = v;
            ++index;
        }
        for (pugi::xml_node gd : preset.child("gdLst").children("gd")) {
            values_[gd.attribute("name").value()] = evaluate(gd.attribute("fmla").value());
        }
    }

    // Names are tried before numbers because some names begin with a digit: std::stod would read
    // "3cd4" as 3 rather than as the angle 16200000. A token that is neither a known name nor a
    // number makes std::stod throw.
    double value(const std::string& token) const {
        const auto it = values_.find(token);
        if (it != values_.end()) return it->second;
        if (token == "dy") return value("dy1");  // a known slip of the file
        return std::stod(token);
    }

    // Traces each path once and hands its figures to up to three lists: all fills, its own shade,
    // and the strokes. The order of the paths is kept, since compareFigures() and the shade checks
    // go by position.
    Expected outlines() const {
        Expected e;
        for (pugi::xml_node path : preset_.child("pathLst").children("path")) {
            // A path without a fill attribute counts as "norm".
            const std::string fill = path.attribute("fill").empty() ? "norm" : path.attribute("fill").value();
            // Only the word "false" turns the stroke off; a path without the attribute has an
            // empty value here and is stroked.
            const bool stroke = std::string(path.attribute("stroke").value()) != "false";
            const std::vector<Figure> figures = trace(path);
            const int mode = fillMode(fill);
            // A shaded path is added here as well as to the shades below, because the first fill a
            // shape draws is expected to hold all filled figures in the plain colour, with the
            // shaded emissions following it.
            if (mode != 0) e.filled.insert(e.filled.end(), figures.begin(), figures.end());
            if (mode > 1) e.shades.push_back({mode, figures});
            if (stroke) e.stroked.insert(e.stroked.end(), figures.begin(), figures.end());
        }
        pugi::xml_node rect = preset_.child("rect");
        const double box[4] = {0, 0, w_, h_};
        const char* names[4] = {"l", "t", "r", "b"};
        const bool pie = std::string(preset_.name()) == "pie";  // a known slip: t and r exchanged
        const char* pieEdges[4] = {"il", "it", "ir", "ib"};
        for (int i = 0; i < 4; ++i) {
            const std::string edge = pie ? pieEdges[i] : rect.attribute(names[i]).value();
            // Without a rect element the text rectangle is the whole shape. The test on rect also
            // keeps an empty attribute value from reaching value(), where std::stod would throw.
            const double v = rect ? value(edge) : box[i];
            // An edge that comes out infinite or not a number falls back to the same edge of the
            // shape's box.
            e.text[i] = std::isfinite(v) ? v : box[i];
        }
        return e;
    }

  private:
    // 0 means no fill, 1 the plain colour, and anything above 1 a shade with an emission of its
    // own. An unknown word makes at() throw instead of passing as a plain fill.
    static int fillMode(const std::string& fill) {
        static const std::map<std::string, int> kModes = {
            {"none", 0}, {"norm", 1}, {"lighten", 2}, {"lightenLess", 3}, {"darken", 4}, {"darkenLess", 5}};
        return kModes.at(fill);
    }

    // The assignment replaces the whole map, so this must run before the adjust values and guides
    // are stored. Angles are in 60000ths of a degree: cd4 is 5400000, a quarter turn. For 800x300,
    // ss is 300 and ls is 800.
    void defineBuiltIns() {
        const double ss = std::min(w_, h_);
        values_ = {{"w", w_},         {"h", h_},
                   {"l", 0},          {"t", 0},
                   {"r", w_},         {"b", h_},
                   {"hc", w_ / 2},    {"vc", h_ / 2},
                   {"ss", ss},        {"ls", std::max(w_, h_)},
                   {"cd2", 10800000}, {"cd4", 5400000},
                   {"cd8", 2700000},  {"3cd4", 16200000},
                   {"3cd8", 8100000}, {"5cd8", 13500000},
                   {"7cd8", 18900000}};
        // The division is done in double, so odd sizes keep their fraction: for a width of 517,
        // wd2 is 258.5. A divisor absent from these lists leaves its name undefined, and value()
        // then throws on it.
        for (int n : {2, 3, 4, 5, 6, 8, 10, 12, 32}) values_["wd" + std::to_string(n)] = w_ / n;
        for (int n : {2, 3, 4, 5, 6, 8, 10, 12, 32}) values_["hd" + std::to_string(n)] = h_ / n;
        for (int n : {2, 4, 6, 8, 16, 32}) values_["ssd" + std::to_string(n)] = ss / n;
    }

    double evaluate(const std::string& formula) const {
        std::vector<std::string> p;
        size_t i = 0;
        while (i < formula.size()) {
            while (i < formula.size() && formula[i] == ' ') ++i;
            size_t j = i;
            while (j < formula.size() && formula[j] != ' ') ++j;
            // The test keeps trailing spaces from adding an empty word.
            if (j > i) p.push_back(formula.substr(i, j - i));
            i = j;
        }
        const std::string& op = p[0];
        // Operands are looked up only when an operator asks for them, so "?:" resolves its
        // condition and the chosen branch but not the other one.
        auto a = [&](size_t k) { return value(p[k]); };
        constexpr double kTurn = 21600000.0;
        // A full turn is 21600000 units, so 5400000 times this factor is pi / 2.
        const double toRad = 2 * std::numbers::pi / kTurn;
        // A zero divisor does not stop the evaluation: it gives an infinity or NaN that spreads
        // through later guides. compareFigures() and outlines() deal with such values at the end.
        if (op == "*/") return a(1) * a(2) / a(3);
        if (op == "+-") return a(1) + a(2) - a(3);
        if (op == "+/") return (a(1) + a(2)) / a(3);
        // The condition must be strictly above 0; exactly 0 takes the last operand. A tiny
        // rounding difference around 0 can therefore switch branches, which is what
        // kPrecisionLimits is for.
        if (op == "?:") return a(1) > 0 ? a(2) : a(3);
        if (op == "abs") return std::fabs(a(1));
        // The formula gives x before y, the reverse of std::atan2, so the operands are swapped.
        // The result goes back to angle units: "at2 1 1" is 2700000, an eighth of a turn.
        if (op == "at2") return std::atan2(a(2), a(1)) / toRad;
        // Takes the cosine of the direction of the point (second, third operand) and scales it by
        // the first; sat2 does the same with the sine. With 10, 3 and 4, cat2 gives 6 and sat2
        // gives 8.
        if (op == "cat2") return a(1) * std::cos(std::atan2(a(3), a(2)));
        if (op == "sat2") return a(1) * std::sin(std::atan2(a(3), a(2)));
        if (op == "cos") return a(1) * std::cos(a(2) * toRad);
        if (op == "sin") return a(1) * std::sin(a(2) * toRad);
        if (op == "tan") return a(1) * std::tan(a(2) * toRad);
        if (op == "max") return std::max(a(1), a(2));
        if (op == "min") return std::min(a(1), a(2));
        if (op == "mod") return std::sqrt(a(1) * a(1) + a(2) * a(2) + a(3) * a(3));
        // The operands are lower limit, value, upper limit: "pin 0 60000 50000" gives 50000. The
        // lower limit is tested first.
        if (op == "pin") return a(2) < a(1) ? a(1) : (a(2) > a(3) ? a(3) : a(2));
        if (op == "sqrt") return std::sqrt(a(1));
        if (op == "val") return a(1);
        // Marks the test as failed but lets it run on, with 0 standing for the guide.
        ADD_FAILURE() << "unknown operator " << op;
        return 0;
    }

    // Runs the path's commands through a PathTracer. Coordinates are resolved here to plain
    // numbers in the path's own units, and the tracer scales them to the size of the shape.
    std::vector<Figure> trace(pugi::xml_node path) const {
        const double pw = path.attribute("w").as_double();
        const double ph = path.attribute("h").as_double();
        // A path with both w and h has its own coordinate space and is stretched to the shape:
        // with w = 200 on a shape 800 wide, sx is 4. A missing attribute reads as 0, and the path
        // is then already in shape units.
        const double sx = pw > 0 && ph > 0 ? w_ / pw : 1.0;
        const double sy = pw > 0 && ph > 0 ? h_ / ph : 1.0;
        auto point = [&](pugi::xml_node pt) {
            return PointD{value(pt.attribute("x").value()), value(pt.attribute("y").value())};
        };
        PathTracer tracer(sx, sy);
        for (pugi::xml_node cmd : path.children()) {
            const std::string tag = cmd.name();
            if (tag == "moveTo") {
                tracer.moveTo(point(cmd.child("pt")));
            } else if (tag == "lnTo") {
                tracer.lineTo(point(cmd.child("pt")));
            } else if (tag == "arcTo") {
                // The radii stay in path units. Since only finished points are scaled, a path with
                // unequal sx and sy stretches its arcs just as it stretches its straight lines.
                const double rx = value(cmd.attribute("wR").value());
                const double ry = value(cmd.attribute("hR").value());
                const double toRad = 2 * std::numbers::pi / 21600000.0;
                const double st = value(cmd.attribute("stAng").value()) * toRad;
                const double sw = value(cmd.attribute("swAng").value()) * toRad;
                tracer.arcTo(rx, ry, st, sw);
            } else if (tag == "cubicBezTo" || tag == "quadBezTo") {
                std::vector<PointD> controls;
                // The number of points collected here, not the tag, decides in curveTo() between a
                // cubic and a quadratic curve.
                for (pugi::xml_node pt : cmd.children("pt")) controls.push_back(point(pt));
                tracer.curveTo(controls);
            } else if (tag == "close") {
                tracer.close();
            }
        }
        return tracer.finish();
    }

    /// Flattens one path's commands into figures, scaled from the path's own units by sx and sy.
    struct PathTracer {
        PathTracer(double sx, double sy) : sx(sx), sy(sy) {}

        double sx;
        double sy;
        std::vector<Figure> figures;
        Figure current;
        PointD pen{0, 0};
        PointD start{0, 0};
        bool movePending = false;

        // Applies the scale as a point is stored. The pen, the start point and the radii stay
        // unscaled, so a value taken from current must not be passed through here again.
        void add(PointD p) { current.push_back({p.x * sx, p.y * sy}); }
        void flush() {
            // A single point draws nothing and is dropped, so each figure handed on has at least
            // two points.
            if (current.size() >= 2) figures.push_back(current);
            current.clear();
        }
        /// The point opens the figure only with what follows it.
        void moveTo(PointD p) {
            flush();
            pen = start = p;
            movePending = true;
        }
        void lineTo(PointD p) {
            if (movePending) add(pen);
            movePending = false;
            pen = p;
            add(pen);
        }
        // The pen lies on the ellipse at angle st, and the arc sweeps by sw from there. Both
        // angles are directions as seen from the centre, so they are first turned into parameters
        // of the ellipse, from which the centre and the points follow.
        void arcTo(double rx, double ry, double st, double sw) {
            if (!std::isfinite(st) || !std::isfinite(sw)) return;
            // Quarter turns exactly, so that a flat ellipse keeps its ends there.
            auto trig = [](double v) { return std::fabs(v) < 1e-9 ? 0.0 : v; };
            // For radii 200 and 100, the direction 45° belongs to the parameter atan2(2, 1), about
            // 63.4°. On a circle the two are equal.
            auto param = [&](double a) {
                const double p = std::atan2(rx * trig(std::sin(a)), ry * trig(std::cos(a)));
                // std::atan2 answers only within half a turn of 0, so whole turns are added until
                // the parameter is nearest to the angle. For 270° it answers -90°, and one turn
                // makes that 270° again. Without this, a full sweep would shrink to 0.
                return p + 2 * std::numbers::pi * std::round((a - p) / (2 * std::numbers::pi));
            };
            const double p0 = param(st);
            double d = param(st + sw) - p0;
            // Limits the sweep to two full turns in either direction.
            d = std::clamp(d, -4 * std::numbers::pi, 4 * std::numbers::pi);
            if (movePending || current.empty()) add(pen);
            movePending = false;
            // The pen is the centre plus (rx cos p0, ry sin p0), so subtracting that gives the
            // centre. With the pen at (0, 100), radii of 100 and a start of 180°, the centre is
            // (100, 100).
            const double cx = pen.x - rx * std::cos(p0);
            const double cy = pen.y - ry * std::sin(p0);
            // One step per degree of sweep and at least four: a quarter turn gets about 90 points,
            // and an arc of one degree gets 4.
            const int n = std::max(4, static_cast<int>(std::fabs(d) * 180 / std::numbers::pi));
            for (int k = 1; k <= n; ++k) {
                const double t = p0 + d * k / n;
                add({cx + rx * std::cos(t), cy + ry * std::sin(t)});
            }
            // Recomputed rather than taken from current, whose points are already scaled.
            pen = {cx + rx * std::cos(p0 + d), cy + ry * std::sin(p0 + d)};
        }
        /// A cubic curve through three control points, a quadratic one through two.
        void curveTo(const std::vector<PointD>& controls) {
            if (movePending || current.empty()) add(pen);
            movePending = false;
            // The pen is the first point of the curve, so a cubic has four points here. Any other
            // count is treated as a quadratic, which reads c[0] to c[2] and thus needs two control
            // points.
            std::vector<PointD> c{pen};
            c.insert(c.end(), controls.begin(), controls.end());
            // 64 steps, four times the 16 that the test asks of the engine, so that nearly all of
            // the flattening difference comes from the drawn curve.
            for (int k = 1; k <= 64; ++k) {
                const double t = k / 64.0, u = 1 - t;
                PointD q{};
                if (c.size() == 4) {
                    q = {u * u * u * c[0].x + 3 * u * u * t * c[1].x + 3 * u * t * t * c[2].x +
                             t * t * t * c[3].x,
                         u * u * u * c[0].y + 3 * u * u * t * c[1].y + 3 * u * t * t * c[2].y +
                             t * t * t * c[3].y};
                } else {
                    q = {u * u * c[0].x + 2 * u * t * c[1].x + t * t * c[2].x,
                         u * u * c[0].y + 2 * u * t * c[1].y + t * t * c[2].y};
                }
                add(q);
            }
            pen = c.back();
        }
        void close() {
            movePending = false;
            // The closing point is copied from current, where it is already scaled, and so
            // bypasses add(). It makes the closing edge a real segment that distanceToPolyline()
            // can measure against.
            if (!current.empty()) current.push_back(current.front());
            flush();
            // Commands after a close go on from the point where the figure began.
            pen = start;
        }
        // Stores a last figure that was left open and moves the list out, so the tracer is not to
        // be used afterwards.
        std::vector<Figure> finish() {
            flush();
            return std::move(figures);
        }
    };

    pugi::xml_node preset_;
    double w_;
    double h_;
    std::map<std::string, double> values_;
};

// Returns the longer side of the bounding box, so a long flat line still counts as large. The
// figure must have at least one point.
double extent(const Figure& f) {
    double minX = f[0].x, maxX = f[0].x, minY = f[0].y, maxY = f[0].y;
    for (const PointD& p : f) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return std::max(maxX - minX, maxY - minY);
}

/// Figures too small to tell from a dropped one, or with points that are not numbers, are
/// left out on both sides.
std::vector<Figure> significant(const std::vector<Figure>& figures) {
    std::vector<Figure> kept;
    for (const Figure& f : figures) {
        bool finite = true;
        for (const PointD& p : f) finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
        // The finite test comes first so that extent() is not asked about NaN or infinite
        // coordinates.
        if (finite && extent(f) > kTolerance) kept.push_back(f);
    }
    return kept;
}

// Measures to the segments, not just to the corners, so the two outlines may have different
// numbers of points. For p = (5, 3) and the segment (0, 0) to (10, 0), t is 0.5 and the distance
// 3. The figure must not be empty.
double distanceToPolyline(PointD p, const Figure& f) {
    double best = std::hypot(p.x - f[0].x, p.y - f[0].y);
    for (size_t i = 1; i < f.size(); ++i) {
        const PointD a = f[i - 1], b = f[i];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len2 = dx * dx + dy * dy;
        // A repeated point gives a segment of length 0; t = 0 then measures to that point instead
        // of dividing by 0.
        double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
    }
    return best;
}

/// The largest distance from a point of either figure to the other.
double figureDistance(const Figure& a, const Figure& b) {
    // Both directions are needed. If a covers only half of b, all points of a lie close to b, and
    // only the way back from b to a shows the missing half.
    double worst = 0;
    for (const PointD& p : a) worst = std::max(worst, distanceToPolyline(p, b));
    for (const PointD& p : b) worst = std::max(worst, distanceToPolyline(p, a));
    return worst;
}

std::vector<Figure> toFigures(const std::vector<std::vector<POINT>>& figures) {
    std::vector<Figure> out;
    for (const auto& f : figures) {
        Figure g;
        for (const POINT& p : f) g.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
        out.push_back(g);
    }
    return out;
}

/// Compares figure lists in order; returns a description of the first difference, or "".
std::string compareFigures(const std::vector<Figure>& drawn, const std::vector<Figure>& exact) {
    // A single undefined point in any expected figure makes the whole list pass, not just the
    // figure that holds it.
    for (const Figure& f : exact) {
        for (const PointD& p : f) {
            // Undefined geometry (a division by 0, the root of a negative number): only drawing
            // without failing is asked of it.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "";
        }
    }
    // Figures in order; one small enough to vanish in rounding may be missing on either side.
    const std::vector<Figure> a = significant(drawn);
    const std::vector<Figure> b = significant(exact);
    size_t i = 0, j = 0;
    // Walks both lists together. Each turn moves at least one index on or returns, so the loop
    // ends.
    while (i < a.size() || j < b.size()) {
        // A match is tried before any skipping, so small figures present on both sides still pair
        // up. Only an unmatched one of up to 8 units is stepped over, the drawn side first: a
        // stray drawn figure 6 units wide is passed, one 9 units wide is reported.
        if (i < a.size() && j < b.size() && figureDistance(a[i], b[j]) <= kTolerance) {
            ++i, ++j;
        } else if (i < a.size() && extent(a[i]) <= 2 * kTolerance) {
            ++i;
        } else if (j < b.size() && extent(b[j]) <= 2 * kTolerance) {
            ++j;
        } else if (i < a.size() && j < b.size()) {
            // Both current figures are too large to skip and lie too far apart. The index counts
            // the drawn figures that significant() kept, not all those drawn.
            return "figure " + std::to_string(i) + " is " + std::to_string(figureDistance(a[i], b[j])) +
                   " units off";
        } else {
            // One list has run out while the other still has a large figure. Both counts leave out
            // what significant() removed.
            return std::to_string(a.size()) + " figures drawn, " + std::to_string(b.size()) + " expected";
        }
    }
    return "";
}

uint32_t expectedShadeColor(int fill) {
    // Grey 0x80 blended by hand: towards white keeping 153/256 gives 0xB2, keeping 205/256 0x98;
    // towards black 0x4C and 0x66.
    switch (fill) {
        // With each part cut to a whole number, 128 * 153 / 256 = 76 and 255 * 103 / 256 = 102 add
        // up to 178, which is 0xB2.
        case 2:
            return 0x00B2B2B2;
        case 3:
            return 0x00989898;
        case 4:
            // Blending towards black leaves only the kept part: 128 * 153 / 256 = 76, which is
            // 0x4C.
            return 0x004C4C4C;
        case 5:
            return 0x00666666;
        default:
            return 0;
    }
}

struct Size {
    int32_t w;
    int32_t h;
};

// A square, a wide and a tall shape make ss and ls change between width and height. The odd sides
// of 517x333 give halves such as 258.5 and 166.5, which bring rounding into play.
constexpr Size kSizes[] = {{400, 400}, {800, 300}, {300, 800}, {517, 333}};

/// Default, all 0 (every lower pin), all 150000 (upper pins and beyond), and a mix.
std::vector<std::vector<double>> adjustSets(pugi::xml_node preset) {
    std::vector<double> defaults;
    for (pugi::xml_node gd : preset.child("avLst").children("gd")) {
        // Read in file order, the same order in which Evaluator assigns values by position.
        defaults.push_back(std::stod(std::string(gd.attribute("fmla").value()).substr(4)));
    }
    std::vector<std::vector<double>> sets{defaults};
    // Without adjust values the other sets would be equally empty and only repeat the same case.
    if (defaults.empty()) return sets;
    sets.emplace_back(defaults.size(), 0.0);
    sets.emplace_back(defaults.size(), 150000.0);
    std::vector<double> mixed = defaults;
    // Even positions shrink and odd ones grow: defaults of 50000 and 50000 become 30000 and 72000.
    // Neighbouring values thus move in opposite directions.
    for (size_t i = 0; i < mixed.size(); ++i) mixed[i] = i % 2 == 0 ? mixed[i] * 0.6 : mixed[i] * 1.3 + 7000;
    sets.push_back(mixed);
    return sets;
}

// Builds the text that identifies a failing case, such as "rightArrow 800x300 adj 50000 50000".
// Adjust values are cut to whole numbers for display only.
std::string describe(const char* preset, Size size, const std::vector<double>& adjust) {
    std::string s =
        std::string(preset) + " " + std::to_string(size.w) + "x" + std::to_string(size.h) + " adj";
    for (double a : adjust) s += " " + std::to_string(static_cast<long long>(a));
    return s;
}

/// Draws the shape and checks its emissions and text rectangle against the exact ones.
void checkCase(PresetShape& shape, const char* preset, pugi::xml_node definition, Size size,
               const std::vector<double>& adjust) {
    const std::string where = describe(preset, size, adjust);
    const int32_t rect[4] = {0, 0, size.w, size.h};
    shape.rect().setRect(rect);
    // One shape object goes through all sizes and adjust sets, so each case starts from the
    // defaults before its own values are set.
    shape.setDefaultAdjustValues();
    // Index i means the same adjust value here as in Evaluator. The shape receives it in single
    // precision, the exact side keeps it in double.
    for (size_t i = 0; i < adjust.size(); ++i)
        shape.setAdjustValue(static_cast<int32_t>(i), static_cast<float>(adjust[i]));
    shape.layout(nullptr, nullptr);
    VectRecorder out;
    shape.draw(0, 0, &out, nullptr);
    const int32_t* text = shape.textRect();

    // Comes after drawing on purpose: these cases must still lay out and draw, and only the
    // comparison is left out.
    if (isPrecisionLimit(preset, size.w, size.h, adjust)) return;
    const Expected e = Evaluator(definition, size.w, size.h, adjust).outlines();
    std::vector<std::vector<POINT>> fills, strokes;
    std::vector<const PointListCall*> shades;
    bool firstFill = true;
    // Sorts the emissions by kind: polylines make up the outline, the first other call is the
    // plain fill, and later ones are shades in drawing order.
    for (const PointListCall& call : out.pointLists) {
        if (call.operation == "polyline") {
            EXPECT_TRUE(call.hasPen) << where;
            strokes.insert(strokes.end(), call.figures.begin(), call.figures.end());
            continue;
        }
        EXPECT_FALSE(call.hasPen) << where << ": a fill came with a pen";
        // The brush is read just below, so a call without one must end this case here. ASSERT
        // returns from checkCase() only, and the caller goes on with the next case.
        ASSERT_TRUE(call.brush.has_value()) << where;
        if (firstFill) {
            EXPECT_EQ(call.brush->getColor(), kFill) << where;
            fills = call.figures;
            firstFill = false;
        } else {
            // The pointer stays valid because out is not drawn to again while the shades are
            // compared.
            shades.push_back(&call);
        }
    }
    const unsigned skip = departedAspects(preset);
    if ((skip & Fill) == 0) {
        EXPECT_EQ(compareFigures(toFigures(fills), e.filled), "") << where << ": fill";
    }
    if ((skip & Shades) == 0) {
        // Must be fatal, since the loop below uses one index for both lists.
        ASSERT_EQ(shades.size(), e.shades.size()) << where << ": shaded emissions";
    }
    for (size_t i = 0; (skip & Shades) == 0 && i < shades.size(); ++i) {
        EXPECT_EQ(shades[i]->brush->getColor(), expectedShadeColor(e.shades[i].fill))
            << where << ": shade " << i;
        EXPECT_EQ(compareFigures(toFigures(shades[i]->figures), e.shades[i].figures), "")
            << where << ": shade " << i;
    }
    if ((skip & Outline) == 0) {
        EXPECT_EQ(compareFigures(toFigures(strokes), e.stroked), "") << where << ": outline";
    }
    for (int k = 0; (skip & Text) == 0 && k < 4; ++k) {
        // Holds an extreme exact edge within the range of the 32-bit integer it is compared with.
        const double exact = std::clamp(e.text[k], -2.0e9, 2.0e9);
        EXPECT_LE(std::fabs(text[k] - exact), kTextTolerance + 0.5) << where << ": text rectangle edge " << k;
    }
}

#endif

// Each preset in kPresets is built once and then checked at four sizes with up to four adjust
// sets, so at most 16 cases each. Without an XML reader the test skips itself.
TEST(PresetConformance, EveryPresetMatchesThePublishedDefinition) {
#if !defined(FIGENG_HAVE_PUGIXML)
    GTEST_SKIP() << "built without an XML reader";
#else
    pugi::xml_document doc;
    // A build that defines FIGENG_REQUIRE_PRESET_DEFINITIONS fails when the file cannot be loaded;
    // any other build skips, so the test cannot pass unnoticed without its data.
    if (!doc.load_file(FIGENG_PRESET_DEFINITIONS)) {
#if defined(FIGENG_REQUIRE_PRESET_DEFINITIONS)
        FAIL() << "no preset definitions at " << FIGENG_PRESET_DEFINITIONS;
#else
        GTEST_SKIP() << "no preset definitions at " << FIGENG_PRESET_DEFINITIONS;
#endif
    }
    const pugi::xml_node all = doc.first_child();
    // Declared outside the loop because the factory receives its address; it outlives the shapes
    // made there.
    const kes::DetailLevel detail = shapetest::curveDetail(kArcSegments, 16);
    std::vector<std::string> notBuilt;
    for (const PresetCode& entry : kPresets) {
        if (departedAspects(entry.preset) == All) continue;
        const pugi::xml_node definition = all.child(entry.preset);
        // Ends the whole test, not just this preset, because a misspelt name is an error in
        // kPresets itself.
        ASSERT_TRUE(definition) << entry.preset;
        auto made = smartarttovect::createPresetShape(entry.code, &detail);
        // Null both when the factory returns nothing and when the object is not a PresetShape.
        // Either way the preset is listed as not built, which does not fail the test.
        auto* shape = dynamic_cast<PresetShape*>(made.get());
        if (shape == nullptr) {
            notBuilt.emplace_back(entry.preset);
            continue;
        }
        // Gives the fill a known colour, from which the expected shades are derived.
        shape->ownStyle()->editBrush().setSolid(kFill, 0);
        // Sets up the pen that checkCase() expects with each polyline.
        shape->ownStyle()->editPen().set(0, 0, 1, 1, 0, 0, 0);
        for (const Size size : kSizes) {
            for (const auto& adjust : adjustSets(definition))
                checkCase(*shape, entry.preset, definition, size, adjust);
        }
    }
    std::string list;
    for (const std::string& name : notBuilt) list += " " + name;
    if (!notBuilt.empty()) std::printf("Not built (%zu):%s\n", notBuilt.size(), list.c_str());
#endif
}

}  // namespace
