// Sheets of variants: each page lays one kind of drawing or text out in all its forms side by
// side, captioned, so that a reader can check every form at a glance.

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "samples/samples.h"
#include "samples/sketch.h"

namespace figeng::host::samples {
namespace {

// Draws eight pages of line ends, fills, pictures, curves, clip paths, pens, frame borders and
// placed text, laid out in captioned grids. Each page function wraps the document builder in a
// Sketch, opens one 1100 by 850 page, draws on it and closes it; three of them leave that to a
// shared helper and hand it a list of drawing parts. Positions come from loop indexes, so tables
// of variants and grid steps must fit together. The Sketch carries pen, fill, line ends,
// background mode, fill mode and clip from call to call, so the order of calls matters and some
// settings are put back after use.
constexpr uint32_t kInk = rgb(34, 38, 48);
constexpr uint32_t kCaption = rgb(70, 72, 82);
constexpr uint32_t kRule = rgb(205, 205, 210);
constexpr uint32_t kWhite = rgb(255, 255, 255);
constexpr uint32_t kBlue = rgb(40, 90, 170);
constexpr uint32_t kRed = rgb(200, 50, 50);
constexpr uint32_t kGold = rgb(240, 190, 60);

using r::PolyKind;

// Digits and the minus sign are plain ASCII, so widening them one char at a time gives valid
// UTF-16. Taking an int also means that a uint8_t argument is printed as a number and not as a
// character: 80 gives "80".
std::u16string number(int value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

void sheetTitle(Sketch& s, std::u16string_view title) {
    s.write({"Liberation Sans", 300, kInk, true}, 40, 24, TextAlign::Left | TextAlign::Top, title);
}

/// A page of the sheets' size with its title, and the parts drawn on it in order.
void sheet(DocumentBuilder& doc, std::u16string_view title, std::initializer_list<void (*)(Sketch&)> parts) {
    // One Sketch serves the whole list, so the pen, fill and modes one part leaves behind are
    // still set when the next begins. A part must therefore set what it draws with, and must not
    // begin or end a page, because that is done here. The parts are plain function pointers, so a
    // lambda with captures cannot be passed.
    Sketch s(doc);
    s.beginPage(1100, 850);
    sheetTitle(s, title);
    for (void (*part)(Sketch&) : parts) part(s);
    s.endPage();
}

// Baseline is added here, so callers pass the horizontal alignment alone. A vertical flag from a
// caller would be mixed with Baseline in the same value.
void caption(Sketch& s, int x, int y, std::u16string_view text, uint32_t alignment = TextAlign::Centre) {
    s.write({"Liberation Sans", 165, kCaption}, x, y, alignment | TextAlign::Baseline, text);
}

/// A light frame round a cell of a sheet, with its caption under the frame's top edge.
void cellFrame(Sketch& s, const r::Box& box, std::u16string_view text) {
    // Callers draw the contents first and the frame last. It leaves the thin rule pen and no fill
    // set, so whatever is drawn next has to choose its own. The caption is centred with its
    // baseline 8 units above the bottom edge, which is why the cells keep their shapes clear of
    // that strip.
    s.pen(kRule, 1);
    s.noFill();
    s.rectangle(box.x1, box.y1, box.x2, box.y2);
    caption(s, (box.x1 + box.x2) / 2, box.y2 - 8, text);
}

/// The corners of a star of n points about (cx, cy), the first straight up.
std::vector<r::Point> starPoints(int cx, int cy, int outer, int inner, int n) {
    std::vector<r::Point> points;
    // Outer and inner corners alternate, half a point's turn apart, which makes 2n corners. With n
    // = 0 the loop does not run, so there is no division by zero and the list is empty.
    for (int i = 0; i < 2 * n; ++i) {
        const double a = std::numbers::pi / 2 + i * std::numbers::pi / n;
        const int radius = i % 2 == 0 ? outer : inner;
        // The sine is subtracted because y grows down the page. For outer 120, inner 55 and n = 5,
        // corner 0 is (cx, cy - 120); corner 1 lies at 126 degrees on the inner radius and rounds
        // to (cx - 32, cy - 44).
        points.push_back(
            {cx + int(std::lround(radius * std::cos(a))), cy - int(std::lround(radius * std::sin(a)))});
    }
    return points;
}

}  // namespace

// ---- Line ends ------------------------------------------------------------------------------------

void lineEndSheet(DocumentBuilder& doc) {
    Sketch s(doc);
    s.beginPage(1100, 850);
    sheetTitle(s, u"Line ends: every kind at 40, 70 and 100 percent");
    // The order is tied to the numeric values of LineEnd: the name at index i labels the value i +
    // 1, since the loop casts the index. Moving a name without its value would put a wrong caption
    // beside the drawing.
    static constexpr std::array<std::u16string_view, 14> kNames{
        u"arrow",  u"open arrow", u"notched arrow", u"diamond",         u"circle",
        u"square", u"wedge",      u"bar and arrow", u"bar and notched", u"bar and open",
        u"bar",    u"slash",      u"double arrow",  u"double open"};
    static constexpr std::array<uint16_t, 3> kPercents{40, 70, 100};
    for (size_t i = 0; i < kNames.size(); ++i) {
        const int x0 = i < 7 ? 40 : 570;
        // Seven rows to a column, and the second column starts at 570. Index 9 falls in row 2 of
        // that column, at y = 330, and its 70 percent line runs from x = 835 to 935.
        const int y = 130 + int(i % 7) * 100;
        caption(s, x0, y + 5, number(int(i) + 1) + u"  " + std::u16string(kNames[i]), TextAlign::Left);
        for (size_t k = 0; k < kPercents.size(); ++k) {
            const int from = x0 + 130 + int(k) * 135;
            s.lineEnds(LineEnd::None, LineEnd(i + 1), kPercents[k]);
            s.pen(kBlue, 3);
            s.line(from, y, from + 100, y);
        }
        // Cleared before anything else is drawn, or the dividing rule below would carry the last
        // kind of line end too.
        s.lineEnds(LineEnd::None, LineEnd::None);
    }
    s.pen(kRule, 1);
    s.line(555, 90, 555, 820);
    s.endPage();
}

// ---- Fills ------------------------------------------------------------------------------------------

namespace {

/// Linear gradients at six angles, and with the stops running from both edges to a focus line.
void linearGradients(Sketch& s) {
    // The six boxes and the two focus boxes further on share one row with a step of 130: the last
    // angle starts at x = 690 and the first focus box at 820. A seventh angle would land on the
    // focus boxes.
    static constexpr std::array<uint32_t, 6> kAngles{0, 45, 90, 135, 180, 270};
    for (size_t i = 0; i < kAngles.size(); ++i) {
        const int x = 40 + int(i) * 130;
        s.pen(kInk, 1);
        s.gradient(Gradient::Linear, {{0, kBlue}, {50, kGold}, {100, kWhite}}, 100, 0, kAngles[i]);
        s.rectangle(x, 100, x + 110, 190);
        caption(s, x + 55, 212, u"angle " + number(int(kAngles[i])));
    }
    static constexpr std::array<std::pair<uint32_t, std::u16string_view>, 2> kFocus{
        {{50, u"focus 50"}, {0, u"focus 0"}}};
    for (size_t i = 0; i < kFocus.size(); ++i) {
        const int x = 820 + int(i) * 130;
        s.pen(kInk, 1);
        // The argument after the stops is the focus, and the angle stays 0. At 100, as used above,
        // the stops run once across the box; 50 and 0 move the line that they run to.
        s.gradient(Gradient::Linear, {{0, kBlue}, {100, kWhite}}, kFocus[i].first, 0, 0);
        s.rectangle(x, 100, x + 110, 190);
        caption(s, x + 55, 212, kFocus[i].second);
    }
}

/// Radial and rectangular gradients about three centres each.
void centredGradients(Sketch& s) {
    static constexpr std::array<std::pair<uint32_t, uint32_t>, 3> kCentres{{{50, 50}, {20, 20}, {80, 70}}};
    static constexpr std::array<std::u16string_view, 3> kNames{u"centre", u"top left", u"lower right"};
    for (size_t i = 0; i < kCentres.size(); ++i) {
        for (const auto kind : {Gradient::Radial, Gradient::Rectangular}) {
            // Both kinds share one row. The radial ones stand at x = 40, 170 and 300, and the
            // rectangular ones 520 further right at 560, 690 and 820. A fourth centre would put a
            // radial shape at 430 and a rectangular one at 950, which still fits the page.
            const int x = 40 + int(i) * 130 + (kind == Gradient::Radial ? 0 : 520);
            s.pen(kInk, 1);
            // For these kinds the two numbers after the stops give the centre, so 20, 20 lies
            // towards the top left and 80, 70 towards the lower right.
            s.gradient(kind, {{0, rgb(30, 60, 110)}, {60, rgb(120, 180, 230)}, {100, kWhite}},
                       kCentres[i].first, kCentres[i].second);
            if (kind == Gradient::Radial)
                s.ellipse(x, 240, x + 110, 340);
            else
                s.rectangle(x, 240, x + 110, 340);
            caption(s, x + 55, 362,
                    std::u16string(kind == Gradient::Radial ? u"radial, " : u"box, ") +
                        std::u16string(kNames[i]));
        }
    }
}

/// The six hatches on an opaque light background, and on a see-through one over stripes.
void hatches(Sketch& s) {
    static constexpr std::array<std::pair<Hatch, std::u16string_view>, 6> kHatches{
        {{Hatch::Horizontal, u"horizontal"},
         {Hatch::Vertical, u"vertical"},
         {Hatch::ForwardDiagonal, u"forward"},
         {Hatch::BackwardDiagonal, u"backward"},
         {Hatch::Cross, u"cross"},
         {Hatch::DiagonalCross, u"diagonal cross"}}};
    for (size_t i = 0; i < kHatches.size(); ++i) {
        const int x = 40 + int(i) * 130;
        // Stripes under the see-through box show where its background lets them through.
        s.noPen();
        // The condition keeps a whole stripe inside the box. Stripes start 10, 40 and 70 units in;
        // one at 100 would end at 115, past the width of 110, so the loop stops at three. They
        // must be drawn before the hatch that goes over them.
        for (int stripe = x + 10; stripe + 15 < x + 110; stripe += 30)
            s.filledRectangle(stripe, 521, stripe + 15, 610, rgb(250, 210, 150));
        s.pen(kInk, 1);
        // The mode is set for both boxes on every pass, because the lower box of the previous pass
        // left it transparent and the upper one needs the opaque background colour.
        s.backgroundMode(Background::Opaque);
        s.backgroundColour(rgb(225, 235, 250));
        s.hatch(kBlue, kHatches[i].first);
        s.rectangle(x, 400, x + 110, 490);
        s.backgroundMode(Background::Transparent);
        s.hatch(kRed, kHatches[i].first);
        s.rectangle(x, 520, x + 110, 610);
        // At y = 512 the caption sits between the upper box, which ends at 490, and the lower one,
        // which starts at 520, so one name serves both.
        caption(s, x + 55, 512, kHatches[i].second);
    }
    s.backgroundMode(Background::Transparent);
    caption(s, 900, 450, u"opaque background", TextAlign::Left);
    caption(s, 900, 570, u"see-through background", TextAlign::Left);
}

/// Monochrome patterns in two pairs of colours, and see-through fills over a bar.
void patternsAndSeeThrough(Sketch& s) {
    static constexpr uint8_t kBricks[8] = {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08};
    static constexpr uint8_t kDots[8] = {0x00, 0x66, 0x66, 0x00, 0x00, 0x66, 0x66, 0x00};
    s.pen(kInk, 1);
    s.pattern(rgb(150, 60, 40), rgb(240, 225, 200), kBricks);
    s.rectangle(40, 660, 240, 780);
    caption(s, 140, 802, u"pattern: bricks");
    s.pattern(kBlue, rgb(255, 250, 220), kDots);
    s.rectangle(270, 660, 470, 780);
    caption(s, 370, 802, u"pattern: dots");
    s.noPen();
    // Drawn before the circles so that it lies beneath them. It spans 520 to 1060, exactly from
    // the left edge of the first circle to the right edge of the last (940 + 120), and crosses
    // them at mid height.
    s.filledRectangle(520, 700, 1060, 740, kInk);
    static constexpr std::array<uint8_t, 4> kLevels{0, 80, 160, 230};
    for (size_t i = 0; i < kLevels.size(); ++i) {
        const int x = 520 + int(i) * 140;
        // The level that sets the fill is also the number printed in the caption, so the two
        // cannot disagree. Higher levels let more of the bar show.
        s.fill(kRed, kLevels[i]);
        s.ellipse(x, 660, x + 120, 780);
        caption(s, x + 60, 802, u"see-through " + number(kLevels[i]));
    }
}

}  // namespace

void fillSheet(DocumentBuilder& doc) {
    sheet(doc, u"Fills: gradients, hatches, patterns, see-through",
          {linearGradients, centredGradients, hatches, patternsAndSeeThrough});
}

// ---- Pictures -----------------------------------------------------------------------------------------

namespace {

/// A 16 by 16 image of the depth: rows from the bottom, each padded to 4 bytes, with the palette
/// it needs. The same rings of colour at every depth, as far as the depth holds them.
struct TestImage {
    std::vector<uint8_t> bits;
    // Stays empty at 24 bits, where the pixels hold their colours themselves.
    std::vector<uint32_t> palette;
};

// The depth must be 1, 4, 8 or 24. Any value without its own case takes the three-bytes-a-pixel
// branch, while the row length still follows the depth, so a depth of 16 would write past the end
// of the row.
TestImage rings(uint16_t depth) {
    constexpr int n = 16;
    static constexpr std::array<uint32_t, 16> kColours{
        rgb(255, 255, 255), rgb(30, 40, 120),   rgb(60, 110, 200),  rgb(90, 170, 230),
        rgb(240, 200, 60),  rgb(230, 120, 40),  rgb(200, 50, 50),   rgb(120, 30, 90),
        rgb(40, 140, 80),   rgb(120, 200, 120), rgb(250, 240, 200), rgb(90, 90, 90),
        rgb(160, 160, 160), rgb(20, 20, 20),    rgb(250, 150, 190), rgb(100, 60, 30)};
    const auto index = [&](int x, int y) {
        // Doubling the coordinates puts the centre between pixels 7 and 8 without fractions, so
        // distances are doubled too and dividing by 3 gives rings 1.5 pixels wide. The x / 8 term
        // moves the right half on by one colour, which makes a left to right flip visible. Pixel
        // (0, 0) is at distance 21 and gets index 7, pixel (15, 0) gets 8, the highest there is.
        const int dx = 2 * x - 15, dy = 2 * y - 15;
        return (int(std::sqrt(double(dx * dx + dy * dy))) / 3 + (x / 8)) % 16;
    };
    TestImage image;
    // With one bit a pixel can tell just two colours apart, so the ring index is reduced to odd or
    // even. The two palette entries are a pale one for even and a dark one for odd.
    const int levels = depth == 1 ? 2 : 16;
    if (depth == 1) image.palette = {kColours[10], kColours[1]};
    if (depth == 4) image.palette.assign(kColours.begin(), kColours.end());
    if (depth == 8) {
        // Sixteen colours, then a ramp of greys that the image leaves unused.
        image.palette.assign(kColours.begin(), kColours.end());
        // The greys bring the palette to the full 256 entries that an 8-bit index can reach.
        for (int i = 16; i < 256; ++i) image.palette.push_back(rgb(uint8_t(i), uint8_t(i), uint8_t(i)));
    }
    // Bits are rounded up to whole 32-bit words and then counted in bytes. For 16 pixels this
    // gives 4 bytes at depth 1, where the pixels fill just 2, and 8, 16 and 48 bytes at depths 4,
    // 8 and 24, which need no padding.
    const size_t stride = (size_t(n) * depth + 31) / 32 * 4;
    for (int y = n - 1; y >= 0; --y) {
        // Starting from zeros matters twice: the 1-bit and 4-bit cases merge pixels in with OR,
        // and padding bytes keep this value.
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < n; ++x) {
            const int value = index(x, y) % levels;
            switch (depth) {
                case 1:
                    // The leftmost pixel is the highest bit of its byte. Pixel 10 goes into byte 1
                    // with the mask 0x80 >> 2, which is 0x20.
                    if (value % 2) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
                    break;
                case 4:
                    // Two pixels share a byte, the left one in the high half. In the first row
                    // written, pixels 0 and 1 have indexes 7 and 6, so its first byte is 0x76. An
                    // index above 15 would spill out of its half.
                    row[size_t(x / 2)] |= uint8_t(x % 2 ? value : value << 4);
                    break;
                case 8:
                    row[size_t(x)] = uint8_t(value);
                    break;
                default: {
                    const uint32_t c = kColours[size_t(value)];
                    // Three bytes per pixel, taken from the packed colour with bits 16 to 23 first
                    // and the lowest byte last. This is the one case that looks the colour up here
                    // instead of leaving it to the palette.
                    row[3 * size_t(x)] = uint8_t(c >> 16);
                    row[3 * size_t(x) + 1] = uint8_t(c >> 8);
                    row[3 * size_t(x) + 2] = uint8_t(c);
                }
            }
        }
        image.bits.insert(image.bits.end(), row.begin(), row.end());
    }
    return image;
}

void bitmapsOfEveryDepth(Sketch& s) {
    static constexpr std::array<std::pair<uint16_t, std::u16string_view>, 4> kDepths{
        {{1, u"1 bit, 2 colours"},
         {4, u"4 bits, 16 colours"},
         {8, u"8 bits, 256 colours"},
         {24, u"24 bits"}}};
    for (size_t i = 0; i < kDepths.size(); ++i) {
        const int x = 40 + int(i) * 260;
        const TestImage image = rings(kDepths[i].first);
        // The 16 by 16 given here has to match the size built into rings, because the byte vector
        // carries no dimensions. At 200 units across, one source pixel covers about 12.5 units, so
        // single pixels can be seen.
        s.bitmap({x + 20, 100, x + 220, 300}, 16, 16, kDepths[i].first, image.bits, image.palette);
        caption(s, x + 120, 330, kDepths[i].second);
    }
    // The same image at its own size and squeezed.
    const TestImage image = rings(24);
    // The box goes from 60 to 75, which is sixteen columns when both edges are counted, one for
    // each source pixel. The empty palette is right because this is the 24-bit image.
    s.bitmap({60, 360, 75, 375}, 16, 16, 24, image.bits, {});
    caption(s, 90, 372, u"own size", TextAlign::Left);
    s.bitmap({250, 350, 490, 390}, 16, 16, 24, image.bits, {});
    caption(s, 510, 376, u"stretched wide", TextAlign::Left);
}

void pictureFills(Sketch& s) {
    // Pictures are defined under a number first and filled with by that number afterwards. Picture
    // 1 is used twice below, once plain and once see-through, without being defined again.
    s.definePicture(1, PictureKind::Landscape, rgb(140, 200, 240), rgb(70, 150, 80), 160, 100, Tile::Stretch);
    s.definePicture(2, PictureKind::Bricks, rgb(170, 70, 50), rgb(220, 210, 190), 64, 32, Tile::OwnSize);
    s.definePicture(3, PictureKind::Checks, kBlue, kWhite, 40, 40, Tile::OwnSize);
    s.pen(kInk, 2);
    s.pictureFill(1);
    s.roundRectangle(40, 440, 300, 640, 30, 30);
    caption(s, 170, 670, u"stretched into a rounded box");
    s.pictureFill(2);
    s.rectangle(330, 440, 590, 640);
    caption(s, 460, 670, u"bricks tiled at their size");
    s.pictureFill(3);
    s.ellipse(620, 440, 820, 640);
    caption(s, 720, 670, u"checks in an ellipse");
    s.noPen();
    // The bar goes down before the see-through picture and is wider than it, 850 to 1060 against
    // 870 to 1040, so that the same bar can be seen both bare and through the picture.
    s.filledRectangle(850, 500, 1060, 580, kInk);
    s.pen(kInk, 2);
    s.pictureFill(1, 120);
    s.rectangle(870, 440, 1040, 640);
    caption(s, 955, 670, u"see-through picture");
}

}  // namespace

void pictureSheet(DocumentBuilder& doc) {
    sheet(doc, u"Bitmaps of every depth, and picture fills", {bitmapsOfEveryDepth, pictureFills});
}

// ---- Curves -------------------------------------------------------------------------------------------

namespace {

constexpr int kCellWidth = 250, kCellHeight = 235;

r::Box curveCell(int column, int row) {
    // Cells are 10 units apart. Column 3, row 2 gives the box from (820, 580) to (1070, 815), the
    // last that fits the page, so the grid holds four columns and three rows.
    const int x = 40 + column * (kCellWidth + 10), y = 90 + row * (kCellHeight + 10);
    return {x, y, x + kCellWidth, y + kCellHeight};
}

/// The shapes of one cell about its middle, drawn plain or in a group with the transforms.
void curveShapes(Sketch& s, const r::Box& cell) {
    // Moved up 12 units to leave room for the caption. The caller works out the same centre for
    // its transforms, and both must change together or turned shapes will swing away from the
    // middle of their cell. In the first cell the centre is (165, 195).
    const int cx = (cell.x1 + cell.x2) / 2, cy = (cell.y1 + cell.y2) / 2 - 12;
    s.pen(kBlue, 3);
    s.fill(rgb(200, 220, 245));
    // A different shape stands in each quarter round the centre, so a turn can be told from a
    // mirror image. The angles are in tenths of a degree: the pie runs from 300 to 2400, that is
    // from 30 to 240 degrees.
    s.roundRectangle(cx - 90, cy - 70, cx - 5, cy + 10, 24, 24);
    s.fill(rgb(250, 220, 160));
    s.pie({cx + 5, cy - 75, cx + 95, cy + 15}, 300, 2400);
    s.fill(rgb(230, 190, 220));
    s.chord({cx - 95, cy + 5, cx - 5, cy + 85}, 200, 2000);
    s.pen(kRed, 3);
    s.arc({cx + 5, cy + 5, cx + 95, cy + 85}, 0, 2700);
}

}  // namespace

void curveSheet(DocumentBuilder& doc) {
    Sketch s(doc);
    s.beginPage(1100, 850);
    sheetTitle(s, u"Curves: rounded boxes, pies, chords and arcs, turned and sheared");
    struct Variant {
        std::u16string_view name;
        int kind;  // 0 plain, 1 turned, 2 sheared, 3 mirrored, 4 squeezed and turned
    };
    // Kinds 5 and 6 are the quarter turn and the top to bottom mirror, and 7 is handled by the
    // default branch, as any new kind without its own case would be. The eight entries fill the
    // first two rows of the grid; the third is taken by the shapes after the loop.
    static constexpr std::array<Variant, 8> kVariants{{{u"as drawn", 0},
                                                       {u"turned 30\u00b0", 1},
                                                       {u"turned 90\u00b0", 5},
                                                       {u"sheared by 1/2", 2},
                                                       {u"mirrored left to right", 3},
                                                       {u"mirrored top to bottom", 6},
                                                       {u"half high, turned 45\u00b0", 4},
                                                       {u"sheared and turned", 7}}};
    for (size_t i = 0; i < kVariants.size(); ++i) {
        const r::Box cell = curveCell(int(i % 4), int(i / 4));
        const int cx = (cell.x1 + cell.x2) / 2, cy = (cell.y1 + cell.y2) / 2 - 12;
        switch (kVariants[i].kind) {
            case 0:
                curveShapes(s, cell);
                break;
            case 1:
                s.beginGroup({}, {rotate(cx, cy, 300)});
                break;
            case 2:
                s.beginGroup({}, {shear(cx, cy, 1, 2)});
                break;
            case 3:
                // Factors are given as fractions, numerator and then denominator, across first and
                // down second. Here -1/1 and 1/1 flip the shapes left to right about cx and leave
                // their height alone.
                s.beginGroup({}, {scale(cx, cy, -1, 1, 1, 1)});
                break;
            case 4:
                // An uneven squeeze and a turn do not give the same shape in either order, so the
                // order of this list must be kept.
                s.beginGroup({}, {rotate(cx, cy, 450), scale(cx, cy, 1, 1, 1, 2)});
                break;
            case 5:
                s.beginGroup({}, {rotate(cx, cy, 900)});
                break;
            case 6:
                s.beginGroup({}, {scale(cx, cy, 1, 1, -1, 1)});
                break;
            default:
                s.beginGroup({}, {rotate(cx, cy, -200), shear(cx, cy, -1, 3)});
                break;
        }
        // Every branch but 0 has opened exactly one group and drawn nothing yet, so the shapes are
        // drawn and the group closed here. The frame and caption come after the close and stay
        // upright.
        if (kVariants[i].kind != 0) {
            curveShapes(s, cell);
            s.endGroup();
        }
        cellFrame(s, cell, kVariants[i].name);
    }
    // Turned ellipses, and a star and a pentagram in both fill modes.
    const r::Box ellipses = curveCell(0, 2);
    s.pen(kBlue, 3);
    s.fill(rgb(200, 230, 200));
    s.rotatedEllipse(ellipses.x1 + 125, ellipses.y1 + 100, ellipses.x1 + 215, ellipses.y1 + 140,
                     ellipses.x1 + 105, ellipses.y1 + 50);
    cellFrame(s, ellipses, u"ellipse on turned axes");
    for (const auto& [column, rule, name] : std::array<std::tuple<int, FillRule, std::u16string_view>, 2>{
             {{1, FillRule::Alternate, u"alternate filling"}, {2, FillRule::Winding, u"winding filling"}}}) {
        const r::Box cell = curveCell(column, 2);
        const int cx = (cell.x1 + cell.x2) / 2;
        // Applies to both polygons of the cell. The pentagram's sides cross and go round its
        // middle twice, so the two rules fill it differently; the seven-pointed star does not
        // cross itself and looks the same under either.
        s.fillMode(rule);
        s.pen(kInk, 2);
        s.fill(kGold);
        std::vector<r::Point> pentagram;
        for (int k = 0; k < 5; ++k) {
            // Each step is 144 degrees, which skips a corner of the pentagon and makes the sides
            // cross. For k = 1 the angle is 234 degrees and the offset from the centre rounds to
            // 41 left and 57 down.
            const double a = std::numbers::pi / 2 + k * 4 * std::numbers::pi / 5;
            pentagram.push_back({cx - 45 + int(std::lround(70 * std::cos(a))),
                                 cell.y1 + 110 - int(std::lround(70 * std::sin(a)))});
        }
        s.poly(PolyKind::Polygon, pentagram);
        s.fill(rgb(250, 170, 120));
        s.poly(PolyKind::Polygon, starPoints(cx + 70, cell.y1 + 105, 42, 19, 7));
        cellFrame(s, cell, name);
    }
    // Puts back the mode set in the first pass, so the winding rule does not carry over to later
    // shapes.
    s.fillMode(FillRule::Alternate);
    const r::Box beziers = curveCell(3, 2);
    s.beginGroup({}, {rotate(beziers.x1 + 125, beziers.y1 + 100, 250)});
    s.pen(kRed, 4);
    s.poly(PolyKind::Bezier, {{beziers.x1 + 30, beziers.y1 + 150},
                              {beziers.x1 + 60, beziers.y1 + 20},
                              {beziers.x1 + 190, beziers.y1 + 200},
                              {beziers.x1 + 220, beziers.y1 + 60}});
    s.endGroup();
    cellFrame(s, beziers, u"Bezier curve, turned 25\u00b0");
    s.endPage();
}

// ---- Clip paths ----------------------------------------------------------------------------------------

void clipSheet(DocumentBuilder& doc) {
    Sketch s(doc);
    s.beginPage(1100, 850);
    sheetTitle(s, u"Clip paths: a star A, then a bar B in each mode");
    const std::array<std::pair<Clip, std::u16string_view>, 5> kModes{
        {{Clip::Intersect, u"intersect: A and B"},
         {Clip::Union, u"union: A or B"},
         {Clip::Xor, u"exclusive: A or B, not both"},
         {Clip::Subtract, u"subtract: B without A"},
         {Clip::Replace, u"replace: B alone"}}};
    // Five modes and one more pass for the clip in a turned group fill a grid of three columns and
    // two rows. The mode table may be read just while i is below its size. Pass 4 lands at x =
    // 390, y = 470.
    for (size_t i = 0; i < kModes.size() + 1; ++i) {
        const int x = 40 + int(i % 3) * 350, y = 100 + int(i / 3) * 370;
        const r::Box cell{x, y, x + 330, y + 350};
        if (i < kModes.size()) {
            // Two keys for each mode, from 20 and 21 up to 28 and 29. They stay apart from each
            // other and from key 40 in the last cell, so no definition takes the place of another.
            const uint32_t a = uint32_t(20 + 2 * i), b = a + 1;
            const std::vector<r::Point> star = starPoints(x + 150, y + 150, 120, 55, 5);
            s.defineClipPath(a, [&] {
                s.beginPath();
                s.poly(PolyKind::Polygon, star);
                s.endPath();
            });
            s.defineClipPath(b, [&] {
                s.beginPath();
                s.roundRectangle(x + 60, y + 170, x + 310, y + 260, 30, 30);
                s.endPath();
            });
            // Replace starts from the star alone, whatever clip was there before, and the bar is
            // then combined with it. The order shows in the subtract cell, which keeps the bar
            // without the star, so swapping the two would change the result.
            s.clipTo(a, Clip::Replace);
            s.clipTo(b, kModes[i].first, true);
            s.noPen();
            s.backgroundMode(Background::Opaque);
            s.backgroundColour(rgb(220, 235, 250));
            s.hatch(kBlue, Hatch::DiagonalCross);
            // The fill covers nearly the whole cell and the clip alone decides what is seen of it.
            // It ends 30 units above the cell's bottom edge, clear of the caption.
            s.rectangle(x + 1, y + 1, x + 329, y + 320);
            s.backgroundMode(Background::Transparent);
            // Must come before the dotted outlines and the frame, which would otherwise be cut to
            // the combined clip. The outlines repeat the coordinates of the two paths to show
            // where A and B lie.
            s.resetClip();
            s.pen(kRed, 1, Line::Dot);
            s.noFill();
            s.poly(PolyKind::Polygon, star);
            s.roundRectangle(x + 60, y + 170, x + 310, y + 260, 30, 30);
            cellFrame(s, cell, kModes[i].second);
        } else {
            // A clip made in a turned group clips what follows it turned too.
            const uint32_t key = 40;
            s.beginGroup({}, {rotate(x + 165, y + 160, 300)});
            s.defineClipPath(key, [&] {
                s.beginPath();
                s.ellipse(x + 45, y + 70, x + 285, y + 250);
                s.endPath();
            });
            s.clipTo(key, Clip::Replace);
            // Plain rectangles: filled-rectangle items are raster work, drawn without the group's turn.
            s.noPen();
            s.fill(kGold);
            // Eight bands of 20 units with gaps of 20, the last from y + 281 to y + 301. Their
            // straight edges show the turn of the group, and their ends show the clip.
            for (int k = 0; k < 8; ++k) s.rectangle(x + 1, y + 1 + 40 * k, x + 329, y + 21 + 40 * k);
            // The clip was set inside the group and is lifted before the group closes, so neither
            // reaches the frame drawn next.
            s.resetClip();
            s.endGroup();
            cellFrame(s, cell, u"clipped to an ellipse in a turned group");
        }
    }
    s.endPage();
}

// ---- Pens ------------------------------------------------------------------------------------------------

namespace {

/// Every style at five widths, the last with flat caps and bevel joins.
void penStyles(Sketch& s) {
    static constexpr std::array<std::pair<Line, std::u16string_view>, 7> kStyles{
        {{Line::Solid, u"solid"},
         {Line::Dash, u"dash"},
         {Line::Dot, u"dot"},
         {Line::DashDot, u"dash dot"},
         {Line::DashDotDot, u"dash dot dot"},
         {Line::None, u"none"},
         {Line::InsideFrame, u"inside frame"}}};
    // Width first, then cap and join flags, with 0 for none given. The name table below runs
    // parallel to this one and has to be kept in the same order and length.
    static constexpr std::array<std::pair<int, uint32_t>, 5> kWidths{
        {{0, 0}, {1, 0}, {4, 0}, {10, 0}, {1, Cap::Flat | Join::Bevel}}};
    static constexpr std::array<std::u16string_view, 5> kWidthNames{u"0", u"1", u"4", u"10", u"1, flat"};
    for (size_t w = 0; w < kWidths.size(); ++w) caption(s, 190 + int(w) * 76, 112, kWidthNames[w]);
    for (size_t i = 0; i < kStyles.size(); ++i) {
        const int y = 140 + int(i) * 42;
        caption(s, 40, y + 5, kStyles[i].second, TextAlign::Left);
        for (size_t w = 0; w < kWidths.size(); ++w) {
            // Samples are 62 long in steps of 76, so neighbours stay 14 apart even though wide
            // pens may reach past their ends. The fifth column ends at 526, before the caps and
            // joins begin at 600.
            const int x = 160 + int(w) * 76;
            s.pen(kInk, kWidths[w].first, kStyles[i].first, kWidths[w].second);
            s.line(x, y, x + 62, y);
        }
    }
}

/// Caps across, joins down: a thick zigzag with its centre line drawn thin over it.
void capsAndJoins(Sketch& s) {
    static constexpr std::array<std::pair<uint32_t, std::u16string_view>, 3> kCaps{
        {{Cap::Round, u"round cap"}, {Cap::Square, u"square cap"}, {Cap::Flat, u"flat cap"}}};
    static constexpr std::array<std::pair<uint32_t, std::u16string_view>, 3> kJoins{
        {{Join::Round, u"round join"}, {Join::Bevel, u"bevel join"}, {Join::Mitre, u"mitre join"}}};
    for (size_t c = 0; c < kCaps.size(); ++c) caption(s, 655 + int(c) * 150, 112, kCaps[c].second);
    for (size_t j = 0; j < kJoins.size(); ++j) {
        const int y = 130 + int(j) * 110;
        caption(s, 1060, y + 60, kJoins[j].second, TextAlign::Right);
        for (size_t c = 0; c < kCaps.size(); ++c) {
            const int x = 600 + int(c) * 150;
            // Two strokes meeting at one peak show a cap at either end and a single join. The
            // caption above is centred on the peak, at x + 55.
            const std::array<r::Point, 3> zigzag{{{x + 20, y + 80}, {x + 55, y + 20}, {x + 90, y + 80}}};
            s.pen(rgb(150, 180, 225), 22, Line::Solid, kCaps[c].first | kJoins[j].first);
            s.poly(PolyKind::Polyline, zigzag);
            // The thin red line marks the true path, so whatever the wide pen adds beyond an end
            // or a corner can be seen against it.
            s.pen(kRed, 0);
            s.poly(PolyKind::Polyline, zigzag);
        }
    }
}

/// Wide see-through pens over a dark bar: a line, a circle's outline and a mitred zigzag.
void seeThroughPens(Sketch& s) {
    s.noPen();
    // Has to be drawn first, as the pens that follow are judged by how much of it shows through.
    s.filledRectangle(40, 560, 1060, 600, kInk);
    caption(s, 40, 500, u"see-through pens, 16, 24 and 12 wide, over a dark bar", TextAlign::Left);
    s.clearPen(kRed, 16, 110);
    s.line(60, 580, 360, 580);
    // Crosses the level line at x = 195, so the overlap of two see-through strokes falls on the
    // bar.
    s.line(120, 530, 300, 650);
    s.clearPen(kBlue, 24, 110);
    // Without this the circle would be filled too, and the bar would no longer be seen through the
    // outline alone.
    s.noFill();
    s.ellipse(440, 520, 640, 660);
    s.clearPen(rgb(40, 150, 80), 12, 110);
    s.poly(PolyKind::Polyline, {{720, 650}, {780, 530}, {840, 650}, {900, 530}, {960, 650}, {1020, 530}});
    s.clearPen(kGold, 20, 60);
    s.fill(rgb(250, 250, 250), 200);
    s.rectangle(60, 700, 1040, 800);
    caption(s, 550, 760, u"a 20-wide see-through outline round a nearly clear box");
}

}  // namespace

void penSheet(DocumentBuilder& doc) {
    sheet(doc, u"Pens: styles and widths, caps and joins, see-through",
          {penStyles, capsAndJoins, seeThroughPens});
}

// ---- Text
// ---------------------------------------------------------------------------------------------------

void frameBorderSheet(DocumentBuilder& doc) {
    Sketch s(doc);
    s.beginPage(1100, 850);
    sheetTitle(s, u"Text frames with every border code, 18 units wide");
    struct Code {
        uint32_t code;
        std::u16string_view name;
    };
    static constexpr std::array<Code, 15> kCodes{{{Border::Solid, u"solid"},
                                                  {Border::Single, u"single"},
                                                  {Border::Hairline, u"hairline"},
                                                  {Border::InsideFrame, u"inside frame"},
                                                  {Border::Double, u"double"},
                                                  {Border::Dotted, u"dotted"},
                                                  {Border::Dashed, u"dashed"},
                                                  {Border::DashDot, u"dash dot"},
                                                  {Border::DashDotDot, u"dash dot dot"},
                                                  {Border::ThickThin, u"thick thin"},
                                                  {Border::ThinThick, u"thin thick"},
                                                  {Border::ThinThickThin, u"thin thick thin"},
                                                  {Border::ThickThinThick, u"thick thin thick"},
                                                  {Border::ThickThick, u"thick thick"},
                                                  {Border::None, u"none"}}};
    // Fifteen codes and one mixed frame make a full grid of four by four. The last pass has no
    // entry in the table and takes the else branch, at x = 820, y = 655.
    for (size_t i = 0; i < kCodes.size() + 1; ++i) {
        const int x = 40 + int(i % 4) * 260, y = 100 + int(i / 4) * 185;
        const r::Box box{x, y, x + 240, y + 160};
        if (i < kCodes.size()) {
            const FrameSide side{18, kBlue, kCodes[i].code};
            // The sides go in the order top, left, bottom, right, as the mixed frame's wording
            // shows. Here the order makes no difference, since the four are the same.
            s.textFrame(box, {side, side, side, side}, [&](FrameText& t) {
                // Bold stays on until it is switched off, so it is cleared right after the name to
                // keep the sentence below it in plain weight.
                t.size(220).colour(kInk).bold(true).text(kCodes[i].name).bold(false).lineBreak();
                t.size(180).text(u"A frame whose four sides all have this code.");
            });
        } else {
            s.textFrame(box,
                        {{18, kRed, Border::Double},
                         {18, kBlue, Border::ThickThin},
                         {18, rgb(40, 150, 80), Border::Dotted},
                         {6, kInk, Border::Solid}},
                        [&](FrameText& t) {
                            t.size(220).colour(kInk).bold(true).text(u"mixed").bold(false).lineBreak();
                            t.size(180).text(u"Double top, thick thin left, dotted bottom, thin right.");
                        });
        }
    }
    s.endPage();
}

namespace {

/// A cross where a piece of text is anchored.
void anchorMark(Sketch& s, int x, int y) {
    // The mark is drawn before its text, so the letters lie over it. It leaves the red pen set.
    s.pen(kRed, 1);
    s.line(x - 12, y, x + 13, y);
    s.line(x, y - 12, x, y + 13);
}

}  // namespace

void textPointSheet(DocumentBuilder& doc) {
    Sketch s(doc);
    s.beginPage(1100, 850);
    sheetTitle(s, u"Text at a point: nine alignments, decorations and turns");
    static constexpr std::array<std::pair<uint32_t, std::u16string_view>, 3> kAcross{
        {{TextAlign::Left, u"left"}, {TextAlign::Centre, u"centre"}, {TextAlign::Right, u"right"}}};
    static constexpr std::array<std::pair<uint32_t, std::u16string_view>, 3> kDown{
        {{TextAlign::Top, u"top"}, {TextAlign::Baseline, u"baseline"}, {TextAlign::Bottom, u"bottom"}}};
    for (size_t row = 0; row < kDown.size(); ++row) {
        for (size_t column = 0; column < kAcross.size(); ++column) {
            const int x = 110 + int(column) * 210, y = 150 + int(row) * 110;
            anchorMark(s, x, y);
            // One horizontal and one vertical flag are joined, giving nine pairs. The text names
            // its own pair, so its place against the cross can be checked by reading it.
            s.write({"Liberation Sans", 280, kInk}, x, y, kAcross[column].first | kDown[row].first,
                    std::u16string(kAcross[column].second) + u" " + std::u16string(kDown[row].second));
        }
    }
    // Decorations, each at a baseline mark.
    struct Decoration {
        std::u16string_view text;
        bool bold, italic, underline, strikeOut;
    };
    static constexpr std::array<Decoration, 6> kDecorations{
        {{u"plain", false, false, false, false},
         {u"bold", true, false, false, false},
         {u"italic", false, true, false, false},
         {u"underlined", false, false, true, false},
         {u"struck out", false, false, false, true},
         {u"bold italic underlined", true, true, true, false}}};
    for (size_t i = 0; i < kDecorations.size(); ++i) {
        const int x = 680, y = 130 + int(i) * 56;
        const Decoration& d = kDecorations[i];
        anchorMark(s, x, y);
        // The 0 between italic and underline is the turn of the text, so the four flags of the
        // table are not passed side by side.
        s.font("Liberation Serif", 320, d.bold, d.italic, 0, d.underline, d.strikeOut);
        s.textColour(i % 2 ? kBlue : kInk);
        s.text(x, y, TextAlign::Left | TextAlign::Baseline, d.text);
    }
    // Turns about the anchor: a positive angle runs clockwise on the page, as the records have it.
    static constexpr std::array<std::pair<int32_t, std::u16string_view>, 6> kTurns{{{0, u"level"},
                                                                                    {300, u"30 degrees"},
                                                                                    {900, u"90 degrees"},
                                                                                    {1800, u"180 degrees"},
                                                                                    {2700, u"270 degrees"},
                                                                                    {-450, u"minus 45"}}};
    for (size_t i = 0; i < kTurns.size(); ++i) {
        // Anchors are 175 apart on one line because the texts run different ways from them: the 90
        // degree one goes down, the 180 degree one back to the left, the 270 degree one up. Angles
        // are in tenths of a degree, so -450 is 45 degrees the other way.
        const int x = 110 + int(i) * 175, y = 640;
        anchorMark(s, x, y);
        s.write({"Liberation Sans", 240, kInk, false, false, kTurns[i].first}, x, y,
                TextAlign::Left | TextAlign::Baseline, kTurns[i].second);
    }
    s.endPage();
}

}  // namespace figeng::host::samples
