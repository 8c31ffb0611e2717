// The drawing group: plans, sketches and posters made of shapes, fills, paths and pictures.

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "samples/samples.h"
#include "samples/sketch.h"

namespace figeng::host::samples {
namespace {

constexpr uint32_t kBlack = rgb(0, 0, 0);
constexpr uint32_t kWhite = rgb(255, 255, 255);
constexpr uint32_t kInk = rgb(40, 44, 52);
constexpr uint32_t kGrey = rgb(150, 150, 150);
constexpr uint32_t kWater = rgb(120, 180, 230);

using r::PolyKind;

/// The corners of a star of n points about (cx, cy), outer radius ro and inner radius ri,
/// the first point straight up.
std::vector<r::Point> star(int cx, int cy, int ro, int ri, int n) {
    std::vector<r::Point> points;
    for (int i = 0; i < 2 * n; ++i) {
        const double a = std::numbers::pi / 2 + i * std::numbers::pi / n;
        const int radius = i % 2 == 0 ? ro : ri;
        points.push_back(
            {cx + int(std::lround(radius * std::cos(a))), cy - int(std::lround(radius * std::sin(a)))});
    }
    return points;
}

/// A pentagram drawn point to point, whose middle the fill mode decides.
std::vector<r::Point> pentagram(int cx, int cy, int radius) {
    std::vector<r::Point> points;
    for (int i = 0; i < 5; ++i) {
        const double a = std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
        points.push_back(
            {cx + int(std::lround(radius * std::cos(a))), cy - int(std::lround(radius * std::sin(a)))});
    }
    return points;
}

void door(Sketch& s, int hingeX, int hingeY, int width, int startAngle) {
    // The leaf stands open at the end angle; its swing is a dotted quarter circle.
    s.pen(kInk, 1, Line::Dot);
    s.arc({hingeX - width, hingeY - width, hingeX + width, hingeY + width}, startAngle, startAngle + 900);
    const double a = (startAngle + 900) * std::numbers::pi / 1800;
    s.pen(kInk, 3);
    s.line(hingeX, hingeY, hingeX + int(std::lround(width * std::cos(a))),
           hingeY - int(std::lround(width * std::sin(a))));
}

void roomLabel(Sketch& s, int x, int y, std::u16string_view name, std::u16string_view area) {
    s.write({"Liberation Sans", 240, kInk, true}, x, y, TextAlign::Centre | TextAlign::Bottom, name);
    s.write({"Liberation Sans", 180, rgb(90, 90, 90)}, x, y + 4, TextAlign::Centre | TextAlign::Top, area);
}

/// Floors first: the walls are drawn over their edges.
void floors(Sketch& s) {
    s.noPen();
    s.backgroundMode(Background::Opaque);
    s.backgroundColour(rgb(250, 240, 222));
    s.hatch(rgb(214, 178, 130), Hatch::BackwardDiagonal);
    s.rectangle(100, 120, 560, 520);  // living room, boards
    static constexpr uint8_t kTiles[8] = {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F};
    s.pattern(rgb(170, 200, 235), kWhite, kTiles);
    s.rectangle(560, 120, 900, 380);  // kitchen tiles
    s.backgroundMode(Background::Transparent);
    s.hatch(rgb(120, 170, 200), Hatch::Cross);
    s.rectangle(740, 380, 900, 640);  // bathroom
    s.fill(rgb(236, 236, 228));
    s.rectangle(560, 380, 740, 640);  // hall
    s.fill(rgb(246, 232, 236));
    s.rectangle(100, 520, 560, 760);  // bedroom
    s.fill(rgb(244, 244, 244));
    s.rectangle(560, 640, 900, 760);  // store
}

/// Furniture.
void furniture(Sketch& s) {
    s.pen(rgb(110, 110, 110), 2);
    s.fill(rgb(200, 214, 190));
    s.roundRectangle(140, 150, 400, 230, 30, 30);  // sofa
    s.fill(rgb(222, 200, 160));
    s.ellipse(300, 330, 460, 440);  // table
    s.fill(kWhite);
    for (const auto& [x, y] :
         std::array<std::array<int, 2>, 4>{{{280, 370}, {460, 370}, {365, 305}, {365, 445}}})
        s.rectangle(x - 14, y - 14, x + 14, y + 14);  // chairs
    s.fill(rgb(214, 222, 240));
    s.roundRectangle(150, 560, 330, 740, 20, 20);  // bed
    s.fill(kWhite);
    s.roundRectangle(165, 572, 235, 612, 12, 12);
    s.roundRectangle(245, 572, 315, 612, 12, 12);               // pillows
    s.filledRectangle(580, 130, 890, 180, rgb(180, 180, 170));  // counter, in two merged pieces
    s.filledRectangle(580, 180, 630, 360, rgb(180, 180, 170));
    s.pen(kInk, 1);
    s.fill(kWater);
    s.ellipse(700, 140, 760, 172);  // sink
    s.fill(kWhite);
    s.roundRectangle(760, 400, 885, 500, 40, 40);  // bath
    s.fill(kWater);
    s.roundRectangle(772, 412, 873, 488, 30, 30);
    s.fill(kWhite);
    s.ellipse(800, 560, 850, 620);  // toilet
    s.rectangle(795, 610, 855, 630);
}

/// Stairs down in the store, and the direction of travel.
void stairs(Sketch& s) {
    s.pen(kInk, 1);
    for (int x = 600; x <= 860; x += 26) s.line(x, 660, x, 740);
    s.lineEnds(LineEnd::None, LineEnd::Arrow, 40);
    s.pen(kInk, 2);
    s.poly(PolyKind::Polyline, {{600, 700}, {760, 700}, {860, 700}});
    s.lineEnds(LineEnd::None, LineEnd::None);
}

/// Walls over the floors: thick, with square ends and mitred corners.
void walls(Sketch& s) {
    s.noFill();
    s.pen(kBlack, 14, Line::Solid, Cap::Square | Join::Mitre);
    s.poly(PolyKind::Polygon, {{100, 120}, {900, 120}, {900, 760}, {100, 760}});
    s.pen(kBlack, 7, Line::Solid, Cap::Flat);
    s.line(560, 120, 560, 300);
    s.line(560, 380, 560, 470);
    s.line(100, 520, 380, 520);
    s.line(460, 520, 560, 520);
    s.line(560, 380, 650, 380);
    s.line(730, 380, 900, 380);
    s.line(740, 380, 740, 530);
    s.line(740, 610, 740, 640);
    s.line(560, 640, 900, 640);
    s.line(560, 560, 560, 760);
}

/// Windows break the outer wall: a light frame with a double glazing line.
void windowsInWalls(Sketch& s) {
    static constexpr std::array<std::array<int, 2>, 3> kNorthWindows{{{180, 340}, {400, 500}, {640, 820}}};
    s.pen(kWater, 10, Line::Solid, Cap::Flat);
    for (const auto& [x1, x2] : kNorthWindows) s.line(x1, 120, x2, 120);
    s.line(100, 580, 100, 700);
    s.pen(kInk, 1);
    for (const auto& [x1, x2] : kNorthWindows) s.line(x1, 120, x2, 120);
}

/// Doors, each with its swing.
void doors(Sketch& s) {
    door(s, 560, 300, 80, 2700);
    door(s, 380, 520, 80, 0);
    door(s, 650, 380, 80, 1800);
    door(s, 740, 530, 80, 900);
}

/// The rooms, named with their floor areas.
void roomLabels(Sketch& s) {
    roomLabel(s, 470, 280, u"Living", u"24.0 m\u00b2");
    roomLabel(s, 760, 280, u"Kitchen", u"11.2 m\u00b2");
    roomLabel(s, 420, 660, u"Bedroom", u"14.8 m\u00b2");
    roomLabel(s, 650, 500, u"Hall", u"5.9 m\u00b2");
    roomLabel(s, 820, 540, u"Bath", u"4.2 m\u00b2");
}

/// The overall width, with arrow heads at both ends.
void overallWidth(Sketch& s) {
    s.pen(kInk, 1);
    s.line(100, 780, 100, 812);
    s.line(900, 780, 900, 812);
    s.lineEnds(LineEnd::Arrow, LineEnd::Arrow, 24);
    s.pen(kInk, 2);
    s.line(104, 800, 896, 800);
    s.lineEnds(LineEnd::None, LineEnd::None);
    s.write({"Liberation Sans", 200, kInk}, 500, 796, TextAlign::Centre | TextAlign::Bottom, u"8.00 m");
}

/// A north arrow, turned as the site is.
void northArrow(Sketch& s) {
    s.beginGroup({960, 130, 1060, 250}, {rotate(1010, 190, -200)});
    s.pen(kInk, 2);
    s.fill(kWhite);
    s.ellipse(970, 150, 1050, 230);
    s.fill(kInk);
    s.poly(PolyKind::Polygon, {{1010, 140}, {1030, 205}, {1010, 190}, {990, 205}});
    s.font("Liberation Sans", 220, true);
    s.text(1010, 236, TextAlign::Centre | TextAlign::Top, u"N");
    s.endGroup();
}

}  // namespace

void floorPlan(DocumentBuilder& doc) {
    Sketch s(doc);
    s.beginPage(1100, 850);
    s.write({"Liberation Sans", 400, kInk, true}, 60, 30, TextAlign::Left | TextAlign::Top,
            u"Flat 3B \u2013 floor plan");
    s.write({"Liberation Sans", 200, kGrey}, 60, 72, TextAlign::Left | TextAlign::Top,
            u"Scale 1:50 \u00b7 drawn for the letting agent");

    floors(s);
    furniture(s);
    stairs(s);
    walls(s);
    windowsInWalls(s);
    doors(s);
    roomLabels(s);
    overallWidth(s);
    northArrow(s);
    s.endPage();
}

namespace {

/// Start and end: pale pills with a two-stop gradient.
void startAndEnd(Sketch& s) {
    s.pen(rgb(60, 120, 60), 2);
    s.gradient(Gradient::Linear, {{0, rgb(190, 235, 190)}, {100, kWhite}}, 100, 0, 90);
    s.roundRectangle(460, 80, 640, 140, 60, 60);
    s.roundRectangle(460, 740, 640, 800, 60, 60);
}

/// Steps: boxes whose fill runs from one blue to another.
void steps(Sketch& s) {
    s.pen(rgb(40, 80, 150), 2);
    s.twoColourGradient(rgb(150, 190, 240), rgb(230, 240, 255), Gradient::Linear, 100, 0, 0);
    s.roundRectangle(430, 190, 670, 270, 16, 16);
    s.roundRectangle(140, 470, 380, 550, 16, 16);
    s.roundRectangle(720, 470, 960, 550, 16, 16);
    s.roundRectangle(430, 620, 670, 700, 16, 16);
}

/// The decision: a diamond with a radial fill.
void decision(Sketch& s) {
    s.pen(rgb(160, 120, 20), 2);
    s.gradient(Gradient::Radial, {{0, rgb(250, 220, 120)}, {60, rgb(255, 244, 200)}, {100, kWhite}}, 50, 50);
    s.poly(PolyKind::Polygon, {{550, 310}, {660, 380}, {550, 450}, {440, 380}});
}

/// Connectors end in arrow heads.
void connectors(Sketch& s) {
    s.lineEnds(LineEnd::None, LineEnd::Arrow, 40);
    s.pen(kInk, 2);
    s.line(550, 140, 550, 186);
    s.line(550, 270, 550, 306);
    s.poly(PolyKind::Polyline, {{440, 380}, {260, 380}, {260, 466}});
    s.poly(PolyKind::Polyline, {{660, 380}, {840, 380}, {840, 466}});
    // Both branches meet again along curves.
    s.poly(PolyKind::Bezier, {{260, 550}, {260, 620}, {380, 660}, {426, 660}});
    s.poly(PolyKind::Bezier, {{840, 550}, {840, 620}, {720, 660}, {674, 660}});
    s.line(550, 700, 550, 736);
    // A retry loop back to the start, dashed, with an open arrow head.
    s.lineEnds(LineEnd::None, LineEnd::OpenArrow, 40);
    s.pen(rgb(170, 60, 60), 2, Line::Dash);
    s.poly(PolyKind::Polyline, {{960, 510}, {1030, 510}, {1030, 230}, {674, 230}});
    s.lineEnds(LineEnd::None, LineEnd::None);
}

/// The words in the boxes and beside the branches.
void captions(Sketch& s) {
    s.write({"Liberation Sans", 200, kInk}, 550, 110, TextAlign::Centre | TextAlign::Baseline,
            u"Order arrives");
    s.text(550, 770, TextAlign::Centre | TextAlign::Baseline, u"Done");
    s.label({440, 200, 660, 260}, u"Check the order against the stock list",
            r::TextLabelFlag::AnchorMiddle | r::TextLabelFlag::CentredHorizontally);
    s.text(550, 386, TextAlign::Centre | TextAlign::Baseline, u"In stock?");
    s.text(260, 516, TextAlign::Centre | TextAlign::Baseline, u"Pack and label the parcel");
    s.text(840, 516, TextAlign::Centre | TextAlign::Baseline, u"Order from the supplier");
    s.text(550, 666, TextAlign::Centre | TextAlign::Baseline, u"Send the invoice");
    s.textColour(rgb(60, 120, 60));
    s.text(350, 372, TextAlign::Centre | TextAlign::Bottom, u"yes");
    s.textColour(rgb(170, 60, 60));
    s.text(750, 372, TextAlign::Centre | TextAlign::Bottom, u"no");
    s.text(1040, 380, TextAlign::Left | TextAlign::Baseline, u"retry");
}

/// A sticky note, slightly turned and see-through, over the corner of a step.
void stickyNote(Sketch& s) {
    s.beginGroup({60, 170, 300, 330}, {rotate(180, 250, 60)});
    s.clearPen(rgb(200, 170, 40), 1, 60);
    s.fill(rgb(255, 236, 120), 70);
    s.rectangle(70, 180, 290, 320);
    s.font("Liberation Sans", 200, false, true);
    s.textColour(rgb(90, 70, 10));
    s.label({84, 194, 276, 306}, u"Ask Sam about the new courier before Friday!", 0);
    s.endGroup();
}

/// A legend of the pen styles used on the sheet.
void penStyleLegend(Sketch& s) {
    s.font("Liberation Sans", 160);
    s.textColour(kGrey);
    const std::array<std::pair<Line, std::u16string_view>, 5> styles{{{Line::Solid, u"flow"},
                                                                      {Line::Dash, u"retry"},
                                                                      {Line::Dot, u"optional"},
                                                                      {Line::DashDot, u"manual"},
                                                                      {Line::DashDotDot, u"external"}}};
    int y = 720;
    for (const auto& [style, name] : styles) {
        s.pen(kGrey, 1, style);
        s.line(40, y, 120, y);
        s.text(130, y, TextAlign::Left | TextAlign::Baseline, name);
        y += 24;
    }
}

}  // namespace

void flowSketch(DocumentBuilder& doc) {
    Sketch s(doc);
    s.beginPage(1100, 850, rgb(252, 252, 248));
    s.write({"Liberation Sans", 360, kInk, true}, 550, 24, TextAlign::Centre | TextAlign::Top,
            u"Order handling");

    startAndEnd(s);
    steps(s);
    decision(s);
    connectors(s);
    captions(s);
    stickyNote(s);
    penStyleLegend(s);
    s.endPage();
}

namespace {

/// A night sky that glows from the middle outwards.
void nightSky(Sketch& s) {
    s.noPen();
    s.gradient(Gradient::Rectangular,
               {{0, rgb(16, 18, 64)}, {70, rgb(70, 40, 110)}, {100, rgb(150, 70, 120)}}, 50, 40);
    s.rectangle(0, 0, 849, 1099);
}

/// Stars: single pixels, and one bright star polygon.
void stars(Sketch& s) {
    for (int i = 0; i < 60; ++i) s.pixel((i * 137) % 840 + 5, (i * 89) % 420 + 10, kWhite);
    s.fill(rgb(255, 230, 140));
    s.poly(PolyKind::Polygon, star(700, 110, 46, 18, 5));
}

/// A full moon: its rim, then a flood fill from within that stops at the rim, in the white brush
/// that drawing starts with. In the 440 by 340 window of the picture tests the seed lies inside
/// the rim both as a page point and as the same numbers taken for window pixels, so a device that
/// places the seed without the page mapping fills the same moon.
void moon(Sketch& s) {
    constexpr uint32_t kMoonRim = rgb(250, 236, 190);
    s.pen(kMoonRim, 1);
    s.noFill();
    s.ellipse(75, 10, 165, 100);
    s.floodFill(139, 35, kMoonRim);
}

/// The harbour view, a picture stretched into a rounded frame.
void harbour(Sketch& s) {
    s.definePicture(1, PictureKind::Landscape, rgb(140, 200, 240), rgb(70, 150, 80), 160, 100, Tile::Stretch);
    s.definePicture(2, PictureKind::Bricks, rgb(170, 70, 50), rgb(220, 210, 190), 64, 32, Tile::OwnSize);
    s.pen(kWhite, 6);
    s.pictureFill(1);
    s.roundRectangle(125, 430, 725, 760, 40, 40);
    // The harbour wall, in bricks of the picture's own size.
    s.pen(rgb(90, 40, 30), 2);
    s.pictureFill(2);
    s.rectangle(0, 980, 849, 1099);
}

/// The title, turned a little.
void title(Sketch& s) {
    s.write({"Liberation Serif", 1200, rgb(255, 236, 180), true, false, 80}, 90, 330,
            TextAlign::Left | TextAlign::Baseline, u"Summer Nights");
    s.write({"Liberation Sans", 360, kWhite}, 425, 800, TextAlign::Centre | TextAlign::Top,
            u"Live at the Harbour \u00b7 12 August");
}

/// Three see-through circles: the bands of the night.
void bandsOfTheNight(Sketch& s) {
    s.noPen();
    s.fill(rgb(230, 60, 60), 110);
    s.ellipse(180, 830, 380, 1030);
    s.fill(rgb(60, 200, 90), 110);
    s.ellipse(300, 830, 500, 1030);
    s.fill(rgb(70, 110, 240), 110);
    s.ellipse(240, 900, 440, 1100);
}

/// Ticket shares as a pie, with one slice pulled out as a chord.
void ticketShares(Sketch& s) {
    s.pen(kWhite, 2);
    s.fill(rgb(250, 190, 60));
    s.pie({560, 840, 720, 1000}, 0, 2100);
    s.fill(rgb(240, 120, 60));
    s.pie({560, 840, 720, 1000}, 2100, 3000);
    s.fill(rgb(200, 70, 90));
    s.pie({575, 835, 735, 995}, 3000, 3600);
    s.fill(rgb(255, 250, 220));
    s.chord({760, 860, 830, 930}, 300, 2100);
}

/// A ringed planet: a turned ellipse about a disc.
void ringedPlanet(Sketch& s) {
    s.pen(rgb(250, 210, 150), 3);
    s.noFill();
    s.rotatedEllipse(280, 140, 370, 160, 274, 165);
    s.noPen();
    s.fill(rgb(230, 170, 110));
    s.ellipse(250, 110, 310, 170);
}

/// Two pentagrams: alternate filling leaves the middle open, winding fills it.
void pentagrams(Sketch& s) {
    s.pen(rgb(255, 240, 200), 1);
    s.fill(rgb(255, 240, 200), 40);
    s.fillMode(FillRule::Alternate);
    s.poly(PolyKind::Polygon, pentagram(560, 190, 45));
    s.fillMode(FillRule::Winding);
    s.poly(PolyKind::Polygon, pentagram(460, 190, 45));
    s.fillMode(FillRule::Alternate);
}

/// The sponsor's mark, as bitmaps of each depth: 1, 4, 8 and 24 bits per pixel.
void sponsorsMark(Sketch& s) {
    const int n = 8;
    std::vector<uint8_t> mono, nibbles, bytes, colour;
    for (int y = 0; y < n; ++y) {
        uint8_t row = 0;
        for (int x = 0; x < n; ++x) row = uint8_t(row << 1 | ((x + y) % 3 == 0 ? 1 : 0));
        mono.insert(mono.end(), {row, 0, 0, 0});
        for (int x = 0; x < n; x += 2) nibbles.push_back(uint8_t((x + y) % 4 << 4 | (x + y + 1) % 4));
        for (int x = 0; x < n; ++x) bytes.push_back(uint8_t((x * y) % 4));
        for (int x = 0; x < n; ++x)
            colour.insert(colour.end(), {uint8_t(40 + 25 * y), uint8_t(200 - 20 * x), uint8_t(90 + 20 * x)});
    }
    const std::array<uint32_t, 2> twoColours{0x00FFFFFF, 0x00303090};
    const std::array<uint32_t, 4> fourColours{0x00FFE0A0, 0x00F08040, 0x00A03060, 0x00402040};
    s.bitmap({40, 1000, 100, 1060}, n, n, 1, mono, twoColours);
    s.bitmap({110, 1000, 170, 1060}, n, n, 4, nibbles, fourColours);
    s.bitmap({180, 1000, 240, 1060}, n, n, 8, bytes, fourColours);
    s.bitmap({250, 1000, 310, 1060}, n, n, 24, colour, {});
}

/// A note symbol, defined once.
void noteSymbol(Sketch& s) {
    s.pen(kWhite, 3);
    s.fill(kWhite);
    s.beginSymbol({770, 380, 830, 460});
    s.ellipse(770, 430, 800, 455);
    s.line(798, 440, 798, 385);
    s.line(798, 385, 828, 395);
    s.endSymbol();
}

}  // namespace

void poster(DocumentBuilder& doc) {
    Sketch s(doc);
    s.beginPage(850, 1100, rgb(20, 20, 60));
    nightSky(s);
    stars(s);
    moon(s);
    harbour(s);
    title(s);
    bandsOfTheNight(s);
    ticketShares(s);
    ringedPlanet(s);
    pentagrams(s);
    sponsorsMark(s);
    noteSymbol(s);
    s.endPage();
}

namespace {

/// Draws the cell of the grid at the column and row, with its caption; answers its top left corner.
r::Point cell(Sketch& s, int column, int row, std::u16string_view caption) {
    const int x = 40 + column * 260, y = 90 + row * 250;
    s.pen(rgb(210, 210, 210), 1);
    s.noFill();
    s.rectangle(x, y, x + 240, y + 230);
    s.write({"Liberation Sans", 180, rgb(90, 90, 90)}, x + 120, y + 224,
            TextAlign::Centre | TextAlign::Bottom, caption);
    return r::Point{x, y};
}

/// The house: walls, a roof and a door, about its own middle (120, 110) in its cell.
void house(Sketch& s, r::Point at) {
    s.pen(kInk, 2);
    s.fill(rgb(240, 200, 150));
    s.rectangle(at.x + 70, at.y + 90, at.x + 170, at.y + 170);
    s.fill(rgb(190, 70, 60));
    s.poly(PolyKind::Polygon, {{at.x + 60, at.y + 90}, {at.x + 120, at.y + 40}, {at.x + 180, at.y + 90}});
    s.fill(rgb(110, 80, 60));
    s.rectangle(at.x + 108, at.y + 130, at.x + 132, at.y + 170);
}

/// The house as drawn, moved and turned, scaled, sheared, and in nested groups.
void transformedHouses(Sketch& s) {
    const r::Point plain = cell(s, 0, 0, u"as drawn");
    house(s, plain);
    const r::Point moved = cell(s, 1, 0, u"moved and turned 30\u00b0");
    s.beginGroup({}, {translate(20, 10), rotate(moved.x + 120, moved.y + 105, 300)});
    house(s, moved);
    s.endGroup();
    const r::Point wide = cell(s, 2, 0, u"3/2 wide, 3/4 high");
    s.beginGroup({}, {scale(wide.x + 120, wide.y + 105, 3, 2, 3, 4)});
    house(s, wide);
    s.endGroup();
    const r::Point sheared = cell(s, 3, 0, u"sheared");
    s.beginGroup({}, {shear(sheared.x + 120, sheared.y + 170, 1, 2)});
    house(s, sheared);
    s.endGroup();
    // Groups nest: the outer turn applies to the inner scale.
    const r::Point nested = cell(s, 0, 1, u"half size, upside down");
    s.beginGroup({}, {rotate(nested.x + 120, nested.y + 105, 1800)});
    s.beginGroup({}, {scale(nested.x + 120, nested.y + 105, 1, 2, 1, 2)});
    house(s, nested);
    s.endGroup();
    s.endGroup();
}

/// Two figures, the inner one a window, filled together as one path.
void pathWithHole(Sketch& s) {
    const r::Point path = cell(s, 1, 1, u"a path with a hole");
    s.pen(kInk, 2);
    s.fill(rgb(120, 160, 210));
    s.beginPath();
    s.moveTo(path.x + 40, path.y + 40);
    s.poly(PolyKind::PolylineTo, {{path.x + 40, path.y + 40},
                                  {path.x + 200, path.y + 40},
                                  {path.x + 200, path.y + 180},
                                  {path.x + 40, path.y + 180}});
    s.closeFigure();
    s.moveTo(path.x + 90, path.y + 80);
    s.lineTo(path.x + 150, path.y + 80);
    s.lineTo(path.x + 150, path.y + 140);
    s.lineTo(path.x + 90, path.y + 140);
    s.closeFigure();
    s.endPath();
    s.drawPath(true, true);
}

/// Clip modes: circle A, then circle B combined with it in each mode, then a fill of the cell.
void clipModes(Sketch& s) {
    const std::array<std::pair<Clip, std::u16string_view>, 5> modes{{{Clip::Intersect, u"A and B"},
                                                                     {Clip::Union, u"A or B"},
                                                                     {Clip::Xor, u"A or B, not both"},
                                                                     {Clip::Subtract, u"B without A"},
                                                                     {Clip::Replace, u"B alone"}}};
    for (size_t i = 0; i < modes.size(); ++i) {
        const int column = int(i + 2) % 4, row = 1 + int(i + 2) / 4;
        const r::Point at = cell(s, column, row, modes[i].second);
        const uint32_t a = uint32_t(10 + 2 * i), b = a + 1;
        s.defineClipPath(a, [&] {
            s.beginPath();
            s.ellipse(at.x + 30, at.y + 30, at.x + 150, at.y + 150);
            s.endPath();
        });
        s.defineClipPath(b, [&] {
            s.beginPath();
            s.ellipse(at.x + 90, at.y + 50, at.x + 210, at.y + 170);
            s.endPath();
        });
        s.clipTo(a, Clip::Replace);
        s.clipTo(b, modes[i].first, true);
        s.noPen();
        s.fill(rgb(70, 140, 200));
        s.rectangle(at.x + 1, at.y + 1, at.x + 239, at.y + 200);
        s.resetClip();
        s.pen(kGrey, 1, Line::Dot);
        s.noFill();
        s.ellipse(at.x + 30, at.y + 30, at.x + 150, at.y + 150);
        s.ellipse(at.x + 90, at.y + 50, at.x + 210, at.y + 170);
    }
}

/// Arcs, chords and pies by every recipe: top row by box and points, bottom row through three
/// points.
void arcsChordsAndPies(Sketch& s) {
    const r::Point arcs = cell(s, 3, 2, u"arcs, chords, pies");
    s.pen(rgb(160, 60, 140), 3);
    s.fill(rgb(240, 200, 230));
    const int left = arcs.x + 15, top = arcs.y + 20, bottom = arcs.y + 110;
    s.arcByPoints(ItemType::ArcByPoints, {left, top, left + 60, top + 60}, {left + 60, top + 30},
                  {left, top + 30});
    s.arcByPoints(ItemType::ChordByPoints, {left + 75, top, left + 135, top + 60}, {left + 135, top + 20},
                  {left + 75, top + 20});
    s.arcByPoints(ItemType::PieByPoints, {left + 150, top, left + 210, top + 60}, {left + 210, top + 30},
                  {left + 180, top});
    s.arcThrough(ItemType::ArcByThreePoints, {left, bottom + 50}, {left + 30, bottom},
                 {left + 60, bottom + 50});
    s.arcThrough(ItemType::PieByThreePoints, {left + 75, bottom + 50}, {left + 105, bottom},
                 {left + 135, bottom + 50});
    s.arcThrough(ItemType::ChordByThreePoints, {left + 150, bottom + 50}, {left + 180, bottom},
                 {left + 210, bottom + 50});
}

}  // namespace

void transformsAndClips(DocumentBuilder& doc) {
    Sketch s(doc);
    s.beginPage(1100, 850);
    s.write({"Liberation Sans", 320, kInk, true}, 40, 20, TextAlign::Left | TextAlign::Top,
            u"One house, many ways");

    transformedHouses(s);
    pathWithHole(s);
    clipModes(s);
    arcsChordsAndPies(s);
    s.endPage();
}

}  // namespace figeng::host::samples
