#pragma once
// The change item types of the chunk store, each with the number that documents carry.
//
// A change item is {u32 type, u32 a, u32 b, u32 c}. Types below 246 carry their values in a, b
// and c; the other types keep a record of b bytes in the run's "vector" list from id a.

#include <cstdint>

enum class ItemType : uint32_t {
    // Document, style and text items: values in a, b and c.
    EndMarker = 0,            ///< a = 2 ends the document, a = 3 ends a section's stream
    PaletteColours = 2,       ///< a = first colour-list id, b = count
    SectionHeader = 5,        ///< a = section-header list id
    TextRun = 7,              ///< a = first text-list id, b = count of UTF-16 units
    CharAttributeSwitch = 8,  ///< a = attribute code, b = 1 on, 0 off
    FontSize = 9,
    FontFace = 10,  ///< a = font id of the keyed list
    SpecialCharacter = 24,
    CharAttributeWord = 25,
    FrameAttributes = 26,  ///< a = frame-attributes list id
    DrawingFlags = 27,
    NamedStyle = 28,  ///< b = tag id of the named style
    TextFrame = 45,   ///< b = value of the frame's tagged range, c = binary id of the frame record
    TextColour = 60,  ///< bit 0 of a set: keep; b = colour value
    BeginTag = 67,    ///< a = tag, b = value, c = binary id of the tag's record
    EndTag = 68,      ///< a = tag, b = value or 0xFFFFFFFF for the innermost range of the tag
    NumberFormatParams = 84,
    PropertyString = 91,     ///< a = first property-text id, b = flags, c = count
    LabelNumberFormat = 92,  ///< a = extra argument, b = format tag value
    DataCell = 112,          ///< a = spreadsheet section, b and c = cell position
    CellFormat = 115,        ///< a = style tag id, b = format, c = flags
    PaletteFlags = 169,      ///< a = first colour-list id, b = count
    NumberValue = 224,       ///< a = number-list id, b and c = conversion arguments

    // Attribute items.
    Font = 256,
    Pen = 257,
    ColourBrush = 258,
    FillMode = 259,
    DrawMode = 261,
    TextColourValue = 262,
    BackgroundMode = 263,
    BackgroundColour = 264,
    ObjectTransform = 265,
    ClipOperation = 266,
    Relative = 267,
    PictureTile = 271,
    ClipPath = 272,
    PenIntoPath = 273,
    FlaggedPen = 274,
    FillBrush = 275,
    StartLineEnd = 276,
    EndLineEnd = 277,

    // Diagram records.
    AlgorithmParamFirst = 278,  ///< 278 to 332: the type is the parameter id
    AlgorithmParamLast = 332,
    DiagramName = 333,
    StyleLabelName = 334,
    Axis = 335,
    PointType = 336,
    Count = 337,
    Start = 338,
    Step = 339,
    HideLastTransition = 340,
    IfArgument = 341,
    IfFunction = 342,
    Operator = 343,
    Value = 344,
    For = 345,
    ForName = 346,
    RefFor = 347,
    RefForName = 348,
    RefPointType = 349,
    RefType = 350,
    Type = 351,
    Factor = 352,
    Max = 353,
    ShapeIntAttribute = 354,
    ShapeRotation = 355,
    ShapeZOrderOffset = 356,
    ShapeHideGeometry = 357,
    PresentationInt1 = 358,
    PresentationStyleLabelId = 359,
    PresentationAssocId = 360,
    PresentationName = 361,
    PresentationInt4 = 362,
    PresentationInt5 = 363,
    PresentationCustomValues = 364,

    // Drawing items.
    ArcByPoints = 768,
    ChordByPoints = 769,
    Unsupported770 = 770,
    Ellipse = 771,
    FloodFill = 772,
    Line = 773,
    PieByPoints = 774,
    BeginPoly = 775,
    EndPoly = 776,
    Rectangle = 777,
    BeginPath = 778,
    EndPath = 779,
    CloseFigure = 780,
    DrawPath = 781,
    BeginGroup = 782,
    EndGroup = 783,
    RoundRectangle = 784,
    Pixel = 785,
    TextPosition = 786,
    PolyPoints = 787,
    ArcByAngles = 788,
    ChordByAngles = 789,
    PieByAngles = 790,
    MoveTo = 791,
    LineTo = 792,
    RectangleTo = 793,
    TextAtCurrentPosition = 794,
    EllipseAtPosition = 795,
    ArcThrough = 796,
    CentredArc = 797,
    Unsupported798 = 798,
    ArcByPointsReversed = 799,
    ArcShape = 800,
    Unsupported801 = 801,
    BeginSymbol = 802,
    EndSymbol = 803,
    TextLabel = 804,
    EndTextLabel = 805,
    Unsupported806 = 806,
    Unsupported807 = 807,
    ArcByThreePoints = 808,
    PieByThreePoints = 809,
    ChordByThreePoints = 810,
    RotatedEllipse = 811,
    ArcByFivePoints = 812,
    PieByFivePoints = 813,
    ChordByFivePoints = 814,
    Ignored815 = 815,
    Unsupported816 = 816,
    Unsupported817 = 817,
    EndFigure = 818,
    PresetShapeFirst = 819,  ///< 819 to 1006: preset shapes, the type is the shape type code
    PresetShapeLast = 1006,
    Bitmap = 1021,
    TextFloatPosition = 1022,
    FilledRectangle = 1023,
    TextAtPoint = 1024,
    EndTextAtPoint = 1025,

    // Chart items.
    BeginChart = 1040,
    EndChart = 1041,
    PlotAreaFrame = 1042,
    PlotAreaFlags = 1043,
    GraphType = 1044,
    GraphFlags = 1045,
    ChartFrame = 1049,
    GraphSubtype = 1050,
    GraphForm = 1051,
    BeginLegend = 1056,
    EndLegend = 1057,
    LegendFrame = 1058,
    LegendFlags = 1059,
    LegendLayout = 1060,
    LegendEntryCount = 1061,
    LegendPlacement = 1062,
    EmptyPoint = 1063,
    BeginAxis = 1072,
    EndAxis = 1073,
    AxisFlags = 1074,
    AxisMinimum = 1075,
    AxisMaximum = 1076,
    AxisMajorCount = 1077,
    AxisMinorCount = 1078,
    AxisMajorInterval = 1079,
    AxisMinorInterval = 1080,
    AxisMajorOption = 1081,
    AxisMinorOption = 1082,
    AxisLinePen = 1083,
    AxisPosition = 1085,
    AxisMajorTick = 1086,
    AxisMinorTick = 1087,
    AxisClass = 1088,
    AxisMajorPen = 1089,
    AxisMinorPen = 1090,
    AxisTextStyle = 1091,
    AxisNumberFormat = 1092,
    AxisTextAngle = 1093,
    AxisDisplayUnits = 1102,
    Ignored1103 = 1103,
    Gridlines = 1104,
    BeginChartTitle = 1120,
    EndChartTitle = 1121,
    BeginSeriesName = 1134,
    EndSeriesName = 1135,
    BeginSeries = 1136,
    EndSeries = 1137,
    SeriesType = 1138,
    SeriesFlags = 1139,
    Unsupported1140 = 1140,
    SeriesMarker = 1141,
    SeriesPlotAxis = 1142,
    SeriesLabelContents = 1143,
    SeriesFrame = 1144,
    SeriesLabelFlags = 1145,
    SeriesPen = 1146,
    SeriesBrush = 1147,
    BeginSeriesData = 1148,
    EndSeriesData = 1149,
    BeginSeriesLabels = 1150,
    EndSeriesLabels = 1151,
    SeriesCategoryAxis = 1152,
    BeginCategory = 1153,
    EndCategory = 1154,
    BeginCategoryData = 1155,
    EndCategoryData = 1156,
    BeginCategoryNames = 1157,
    EndCategoryNames = 1158,
    Ignored1159 = 1159,
    Ignored1160 = 1160,
    SeriesLabelOption = 1161,
    SeriesLabelStyle = 1162,
    CategoryLabelStyle = 1163,
    SeriesLabelFormat = 1164,
    BeginBubbleSizes = 1165,
    EndBubbleSizes = 1166,
    PieFormat = 1168,
    CandlestickFormat = 1169,
    PlotWalls = 1170,
    ChartView = 1171,
    BubbleFormat = 1172,
    BeginPieSplit = 1173,
    EndPieSplit = 1174,
    PieSplitPoint = 1175,
};

constexpr uint32_t itemCode(ItemType type) noexcept { return static_cast<uint32_t>(type); }

/// Tags of tagged ranges (BeginTag and EndTag items). The low 16 bits of a tag with a record give
/// the record's size in bytes; a tag with bit 29 set is skipped when nothing handles it.
namespace RangeTag {
inline constexpr uint32_t Diagram = 0x202C0010;
inline constexpr uint32_t LayoutDefinition = 0x2D0018;
inline constexpr uint32_t DataPoint = 0x2E0014;
inline constexpr uint32_t ColourStyle = 0x300000;
inline constexpr uint32_t StyleLabel = 0x310000;
inline constexpr uint32_t FillColourList = 0x320008;
inline constexpr uint32_t LineColourList = 0x330008;
inline constexpr uint32_t LayoutNode = 0x35001C;
inline constexpr uint32_t Algorithm = 0x360004;
inline constexpr uint32_t Choose = 0x370000;
inline constexpr uint32_t If = 0x380000;
inline constexpr uint32_t Else = 0x390000;
inline constexpr uint32_t ForEach = 0x3A0000;
inline constexpr uint32_t Constraint = 0x3B0000;
inline constexpr uint32_t Rule = 0x3C0000;
inline constexpr uint32_t PresentationOf = 0x3D0000;
inline constexpr uint32_t Shape = 0x3E0000;
inline constexpr uint32_t NamedStyleDefinition = 0xA008001C;
inline constexpr uint32_t TextFrame = 0xA0090000;
inline constexpr uint32_t LabelText = 0xA00A0000;
inline constexpr uint32_t NumberFormat = 0xA0100000;
inline constexpr uint32_t ClipPathDefinition = 0xA0150000;
inline constexpr uint32_t FormatReference = 0x20130000;
inline constexpr uint32_t TextLabelText = 0xE0240000;
inline constexpr uint32_t FirstStepOnly = 0xE0270000;
/// A range of a tag with this bit that nothing handles is skipped; its unmatched end ends the
/// document.
inline constexpr uint32_t SkippedBit = 0x20000000;
}  // namespace RangeTag
