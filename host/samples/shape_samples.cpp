// The shapes group: every preset shape of the factory, sixteen to a page in order of their codes,
// each in its own cell with its code and class name under it. The presets reach the page as preset
// items of a plain drawing; the five basic shapes whose codes are also drawing items (ellipse, line,
// rectangle, rounded rectangle and arc) are presets only inside a diagram, so each of those is drawn
// as a diagram of one node.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "samples/diagram_writer.h"
#include "samples/samples.h"
#include "samples/sketch.h"

namespace figeng::host::samples {
namespace {

struct PresetName {
    uint32_t code;
    std::u16string_view name;
};

constexpr std::array<PresetName, 192> kPresets{{
    {771, u"EllipseShape"},
    {773, u"LineShape"},
    {777, u"RectShape"},
    {784, u"RoundRectShape"},
    {800, u"ArcShape"},
    {819, u"TriangleShape"},
    {820, u"TrapezoidShape"},
    {821, u"ParallelogramShape"},
    {822, u"DiamondShape"},
    {823, u"PentagonShape"},
    {824, u"HexagonShape"},
    {825, u"HeptagonShape"},
    {826, u"OctagonShape"},
    {827, u"DecagonShape"},
    {828, u"DodecagonShape"},
    {829, u"HalfFrameShape"},
    {830, u"CornerShape"},
    {831, u"DiagStripeShape"},
    {832, u"PlusShape"},
    {833, u"RightArrowShape"},
    {834, u"LeftArrowShape"},
    {835, u"UpArrowShape"},
    {836, u"DownArrowShape"},
    {837, u"LeftRightArrowShape"},
    {838, u"UpDownArrowShape"},
    {839, u"QuadArrowShape"},
    {840, u"LeftRightUpArrowShape"},
    {841, u"LeftUpArrowShape"},
    {842, u"BentUpArrowShape"},
    {843, u"StripedRightArrowShape"},
    {844, u"NotchedRightArrowShape"},
    {845, u"HomePlateShape"},
    {846, u"ChevronShape"},
    {847, u"MathPlusShape"},
    {848, u"MathMinusShape"},
    {849, u"MathMultiplyShape"},
    {850, u"MathDivideShape"},
    {851, u"MathEqualShape"},
    {852, u"MathNotEqualShape"},
    {853, u"Star4Shape"},
    {854, u"Star5Shape"},
    {855, u"Star6Shape"},
    {856, u"Star7Shape"},
    {857, u"Star8Shape"},
    {858, u"Star10Shape"},
    {859, u"Star12Shape"},
    {860, u"Star16Shape"},
    {861, u"Star24Shape"},
    {862, u"Star32Shape"},
    {863, u"RtTriangleShape"},
    {864, u"LightningBoltShape"},
    {865, u"CubeShape"},
    {866, u"BevelShape"},
    {867, u"FoldedCornerShape"},
    {868, u"IrregularSeal1Shape"},
    {869, u"IrregularSeal2Shape"},
    {870, u"LeftBraceShape"},
    {871, u"RightBraceShape"},
    {872, u"BracePairShape"},
    {873, u"LeftBracketShape"},
    {874, u"RightBracketShape"},
    {875, u"BracketPairShape"},
    {876, u"BentConnector3Shape"},
    {877, u"CurvedConnector2Shape"},
    {878, u"CurvedConnector3Shape"},
    {879, u"CurvedConnector4Shape"},
    {880, u"CurvedConnector5Shape"},
    {881, u"RightArrowCalloutShape"},
    {882, u"DownArrowCalloutShape"},
    {883, u"LeftArrowCalloutShape"},
    {884, u"UpArrowCalloutShape"},
    {885, u"LeftRightArrowCalloutShape"},
    {886, u"QuadArrowCalloutShape"},
    {887, u"Callout1Shape"},
    {888, u"AccentCallout1Shape"},
    {889, u"BorderCallout1Shape"},
    {890, u"AccentBorderCallout1Shape"},
    {891, u"Callout2Shape"},
    {892, u"AccentCallout2Shape"},
    {893, u"BorderCallout2Shape"},
    {894, u"AccentBorderCallout2Shape"},
    {895, u"Callout3Shape"},
    {896, u"AccentCallout3Shape"},
    {897, u"BorderCallout3Shape"},
    {898, u"AccentBorderCallout3Shape"},
    {899, u"WedgeEllipseCalloutShape"},
    {900, u"WedgeRectCalloutShape"},
    {901, u"WedgeRoundRectCalloutShape"},
    {902, u"CloudCalloutShape"},
    {903, u"EllipseRibbonShape"},
    {904, u"EllipseRibbon2Shape"},
    {905, u"CurvedRightArrowShape"},
    {906, u"CurvedLeftArrowShape"},
    {907, u"CurvedUpArrowShape"},
    {908, u"CurvedDownArrowShape"},
    {909, u"FrameShape"},
    {910, u"DonutShape"},
    {911, u"NoSmokingShape"},
    {912, u"Snip2SameRectShape"},
    {913, u"Snip2DiagRectShape"},
    {914, u"Snip1RectShape"},
    {915, u"SnipRoundRectShape"},
    {916, u"Round2SameRectShape"},
    {917, u"Round2DiagRectShape"},
    {918, u"Round1RectShape"},
    {919, u"CircularArrowShape"},
    {920, u"UturnArrowShape"},
    {921, u"CloudShape"},
    {922, u"DiamondBevelShape"},
    {923, u"OctagonBevelShape"},
    {924, u"ArrowURDShape"},
    {925, u"CalloutArrowURShape"},
    {926, u"DoorplateShape"},
    {927, u"MoonWaxingShape"},
    {928, u"ActionButtonBackPreviousShape"},
    {929, u"ActionButtonForwardNextShape"},
    {930, u"ActionButtonBeginningShape"},
    {931, u"ActionButtonEndShape"},
    {932, u"ActionButtonHomeShape"},
    {933, u"ActionButtonInformationShape"},
    {934, u"ActionButtonReturnShape"},
    {935, u"ActionButtonMovieShape"},
    {936, u"ActionButtonDocumentShape"},
    {937, u"ActionButtonSoundShape"},
    {938, u"ActionButtonHelpShape"},
    {939, u"ActionButtonBlankShape"},
    {940, u"WaveShape"},
    {941, u"DoubleWaveShape"},
    {942, u"BentConnector2Shape"},
    {943, u"BentConnector4Shape"},
    {944, u"BentConnector5Shape"},
    {945, u"MoonShape"},
    {946, u"BlockArcShape"},
    {947, u"ChordShape"},
    {948, u"PieShape"},
    {949, u"PlaqueShape"},
    {950, u"CanShape"},
    {951, u"HeartShape"},
    {952, u"SmileyFaceShape"},
    {953, u"TeardropShape"},
    {954, u"BentArrowShape"},
    {955, u"SunShape"},
    {956, u"HorizontalScrollShape"},
    {957, u"VerticalScrollShape"},
    {958, u"RibbonShape"},
    {959, u"Ribbon2Shape"},
    {960, u"FlowChartAlternateProcessShape"},
    {961, u"FlowChartCollateShape"},
    {962, u"FlowChartConnectorShape"},
    {963, u"FlowChartDecisionShape"},
    {964, u"FlowChartDelayShape"},
    {965, u"FlowChartDisplayShape"},
    {966, u"FlowChartDocumentShape"},
    {967, u"FlowChartExtractShape"},
    {968, u"FlowChartInputOutputShape"},
    {969, u"FlowChartInternalStorageShape"},
    {970, u"FlowChartMagneticDiskShape"},
    {971, u"FlowChartMagneticDrumShape"},
    {972, u"FlowChartMagneticTapeShape"},
    {973, u"FlowChartManualInputShape"},
    {974, u"FlowChartManualOperationShape"},
    {975, u"FlowChartMergeShape"},
    {976, u"FlowChartMultidocumentShape"},
    {977, u"FlowChartOfflineStorageShape"},
    {978, u"FlowChartOffpageConnectorShape"},
    {979, u"FlowChartOnlineStorageShape"},
    {980, u"FlowChartOrShape"},
    {981, u"FlowChartPredefinedProcessShape"},
    {982, u"FlowChartPreparationShape"},
    {983, u"FlowChartProcessShape"},
    {984, u"FlowChartPunchedCardShape"},
    {985, u"FlowChartPunchedTapeShape"},
    {986, u"FlowChartSortShape"},
    {987, u"FlowChartSummingJunctionShape"},
    {988, u"FlowChartTerminatorShape"},
    {990, u"ChartPlusShape"},
    {991, u"ChartStarShape"},
    {992, u"ChartXShape"},
    {993, u"CornerTabsShape"},
    {994, u"FunnelShape"},
    {995, u"Gear6Shape"},
    {996, u"Gear9Shape"},
    {997, u"LeftCircularArrowShape"},
    {998, u"LeftRightCircularArrowShape"},
    {999, u"LeftRightRibbonShape"},
    {1000, u"LineInvShape"},
    {1001, u"NonIsoscelesTrapezoidShape"},
    {1002, u"PlaqueTabsShape"},
    {1003, u"SquareTabsShape"},
    {1004, u"SwooshArrowShape"},
    {1005, u"UpDownArrowCalloutShape"},
    {1006, u"PieWedgeShape"},
}};

/// The page is a landscape sheet of 11 by 8.5 inches in twips, cut into four rows of four cells.
constexpr uint32_t kTwipsPerInch = 1440;
constexpr int32_t kPageWidth = 15840;
constexpr int32_t kPageHeight = 12240;
constexpr int32_t kColumns = 4;
constexpr int32_t kRows = 4;
constexpr size_t kPerPage = size_t(kColumns) * size_t(kRows);
constexpr int32_t kGridLeft = 600;
constexpr int32_t kGridTop = 900;
constexpr int32_t kCellWidth = (kPageWidth - 2 * kGridLeft) / kColumns;
constexpr int32_t kCellHeight = (kPageHeight - kGridTop - 240) / kRows;
/// The room for a shape's box at the top of its cell, and its label's baseline below it.
constexpr int32_t kShapeAreaTop = 120;
constexpr int32_t kShapeAreaHeight = 1800;
constexpr int32_t kLabelBaseline = kShapeAreaTop + kShapeAreaHeight + 330;

/// A shape's box: its size, and how far right of the cell's middle it stands.
struct BoxSize {
    int32_t width;
    int32_t height;
    int32_t shift = 0;
};
/// Most shapes get a box wider than high, so that one drawn on its side shows.
constexpr BoxSize kWideBox{2200, 1800};
/// Shapes that a document holds upright: their defaults give a degenerate outline in a wide box.
constexpr BoxSize kUprightBox{1300, 1800};
/// Braces and brackets, which a document sets beside text: their curves span the box's width.
constexpr BoxSize kNarrowBox{450, 1800};
/// Line callouts point from the box down and to the left, by up to half its width and an eighth of
/// its height beyond it.
constexpr BoxSize kLineCalloutBox{1500, 1200, 350};
/// Wedge and cloud callouts point an eighth of their height below their box.
constexpr BoxSize kWedgeCalloutBox{2000, 1500};

BoxSize boxSizeOf(uint32_t code) {
    constexpr std::array<uint32_t, 4> upright = {838, 905, 906, 1005};
    constexpr std::array<uint32_t, 4> narrow = {870, 871, 873, 874};
    if (std::find(upright.begin(), upright.end(), code) != upright.end()) return kUprightBox;
    if (std::find(narrow.begin(), narrow.end(), code) != narrow.end()) return kNarrowBox;
    if (code >= 887 && code <= 898) return kLineCalloutBox;
    if (code >= 899 && code <= 902) return kWedgeCalloutBox;
    return kWideBox;
}

constexpr uint32_t kInk = rgb(34, 40, 52);
constexpr uint32_t kBoxLine = rgb(205, 210, 218);

/// Fill and outline of a run of codes, from its first code to the next run's.
struct Colours {
    uint32_t firstCode;
    uint32_t fill;
    uint32_t line;
};
constexpr std::array<Colours, 12> kColours{{
    {771, rgb(120, 166, 222), rgb(30, 60, 110)},   // basic shapes and polygons
    {833, rgb(240, 160, 80), rgb(120, 60, 10)},    // block arrows
    {847, rgb(170, 130, 210), rgb(70, 40, 110)},   // maths signs
    {853, rgb(245, 205, 80), rgb(130, 90, 0)},     // stars
    {863, rgb(130, 200, 160), rgb(30, 100, 60)},   // solids, seals and brackets
    {876, rgb(200, 200, 200), rgb(60, 60, 60)},    // connectors
    {881, rgb(240, 160, 80), rgb(120, 60, 10)},    // arrow callouts
    {887, rgb(250, 236, 150), rgb(120, 100, 20)},  // callouts
    {903, rgb(230, 130, 140), rgb(120, 30, 40)},   // ribbons, frames, rounded and snipped boxes
    {928, rgb(150, 190, 230), rgb(30, 60, 110)},   // action buttons
    {940, rgb(130, 200, 160), rgb(30, 100, 60)},   // waves, pies, scrolls and the rest
    {960, rgb(120, 200, 210), rgb(20, 90, 100)},   // flowchart symbols and later shapes
}};

const Colours& coloursOf(uint32_t code) {
    const auto after = std::upper_bound(kColours.begin(), kColours.end(), code,
                                        [](uint32_t c, const Colours& run) { return c < run.firstCode; });
    return *(after - 1);
}

bool drawnAsDiagram(uint32_t code) { return code < uint32_t(ItemType::PresetShapeFirst); }

/// A diagram of one node that fills the box with the shape and shows where its text goes.
void diagramShape(Sketch& s, uint32_t code, const r::Box& box) {
    DiagramWriter d(s);
    d.begin(box.x1, box.y1, box.x2, box.y2);
    d.beginDefinition(kOwnLayout);
    d.beginNode(u"shape");
    d.algorithm(Algorithm::Text);
    d.shape(code);
    d.presentationOfChild(1);
    d.constraint({.type = Dim::PrimaryFontSize, .value = 14, .op = Op::Equal});
    d.endNode();
    d.endDefinition();
    d.documentRoot();
    d.node(u"Text");
    d.end();
}

std::u16string number(uint32_t n) {
    std::u16string digits;
    do {
        digits.insert(digits.begin(), char16_t(u'0' + n % 10));
        n /= 10;
    } while (n != 0);
    return digits;
}

void cell(Sketch& s, const PresetName& preset, int32_t left, int32_t top) {
    const BoxSize size = boxSizeOf(preset.code);
    const int32_t boxLeft = left + (kCellWidth - size.width) / 2 + size.shift;
    const int32_t boxTop = top + kShapeAreaTop + (kShapeAreaHeight - size.height) / 2;
    const r::Box box{boxLeft, boxTop, boxLeft + size.width, boxTop + size.height};
    // The box, faintly, so that a shape that leaves it or falls short of it shows.
    s.pen(kBoxLine, 0, Line::Dot);
    s.noFill();
    s.rectangle(box.x1, box.y1, box.x2, box.y2);

    const Colours& colours = coloursOf(preset.code);
    s.pen(colours.line, 20);
    s.fill(colours.fill);
    if (drawnAsDiagram(preset.code)) {
        s.textColour(colours.line);
        diagramShape(s, preset.code, box);
    } else {
        s.presetShape(preset.code, box);
    }

    const int32_t centre = left + kCellWidth / 2;
    s.write({"Liberation Sans", 200, kInk, true}, centre, top + kLabelBaseline,
            TextAlign::Centre | TextAlign::Baseline, number(preset.code));
    s.write({"Liberation Sans", 180, rgb(80, 86, 96)}, centre, top + kLabelBaseline + 260,
            TextAlign::Centre | TextAlign::Baseline, preset.name);
}

void page(Sketch& s, size_t index, std::span<const PresetName> presets) {
    s.beginPage(kPageWidth, kPageHeight, rgb(255, 255, 255), kTwipsPerInch);
    const size_t pages = (kPresets.size() + kPerPage - 1) / kPerPage;
    s.write({"Liberation Sans", 320, kInk, true}, kGridLeft, 620, TextAlign::Left | TextAlign::Baseline,
            u"Preset shapes " + number(presets.front().code) + u" to " + number(presets.back().code));
    s.write({"Liberation Sans", 200, rgb(110, 110, 120)}, kPageWidth - kGridLeft, 620,
            TextAlign::Right | TextAlign::Baseline,
            u"Page " + number(uint32_t(index + 1)) + u" of " + number(uint32_t(pages)));
    if (drawnAsDiagram(presets.front().code))
        s.write(
            {"Liberation Sans", 180, rgb(110, 110, 120)}, kGridLeft, 860,
            TextAlign::Left | TextAlign::Baseline,
            u"Codes below 819 are drawn as the node of a diagram, which also shows where their text goes");
    for (size_t i = 0; i < presets.size(); ++i) {
        const int32_t column = int32_t(i % kColumns);
        const int32_t row = int32_t(i / kColumns);
        cell(s, presets[i], kGridLeft + column * kCellWidth, kGridTop + row * kCellHeight);
    }
    s.endPage();
}

}  // namespace

void presetShapes(DocumentBuilder& doc) {
    Sketch s(doc);
    const std::span<const PresetName> all(kPresets);
    for (size_t first = 0, index = 0; first < all.size(); first += kPerPage, ++index)
        page(s, index, all.subspan(first, std::min(kPerPage, all.size() - first)));
}

}  // namespace figeng::host::samples
