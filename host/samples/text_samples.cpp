// The text group: letters, labels and a document of several sections, with fonts, wrapped and
// turned text, framed paragraphs and annotations.

#include <array>
#include <string>
#include <vector>

#include "samples/samples.h"
#include "samples/sketch.h"

namespace figeng::host::samples {
namespace {

constexpr uint32_t kInk = rgb(34, 34, 40);
constexpr uint32_t kBrand = rgb(20, 90, 140);
constexpr uint32_t kSoft = rgb(120, 120, 130);
constexpr uint32_t kWhite = rgb(255, 255, 255);

/// A 16 by 16 mark in 24 bits: a blue disc with a light wave through it.
std::vector<uint8_t> logoBits() {
    std::vector<uint8_t> bits;
    for (int y = 15; y >= 0; --y)
        for (int x = 0; x < 16; ++x) {
            const int dx = x - 8, dy = y - 8;
            // The disc is centred on (8, 8) with a radius just under 7.5: at x = 8, row 1 gives 49
            // and is inside, row 0 gives 64 and is outside.
            const bool disc = dx * dx + dy * dy < 56;
            // The wave is two rows thick and steps by one row every three columns: columns 0 to 2
            // take rows 7 and 8, columns 3 to 5 rows 8 and 9. The test on disc cuts it off at the
            // rim.
            const bool wave = disc && (y == 7 + (x / 3) % 2 || y == 8 + (x / 3) % 2);
            const uint8_t red = wave   ? 230
                                : disc ? 20
                                       : 255,
                          green = wave   ? 240
                                  : disc ? 90
                                         : 255,
                          blue = wave   ? 255
                                 : disc ? 140
                                        : 255;
            bits.insert(bits.end(), {blue, green, red});
        }
    return bits;
}

void heading(Sketch& s, int x, int y, std::u16string_view text, uint32_t size = 360) {
    s.write({"Liberation Serif", size, kBrand, true}, x, y, TextAlign::Left | TextAlign::Baseline, text);
}

}  // namespace

void letterhead(DocumentBuilder& doc) {
    Sketch s(doc);
    s.beginPage(850, 1100);
    // The letterhead: mark, name and address, over a rule in the house colour.
    const std::vector<uint8_t> logo = logoBits();
    // The box is 80 units square, so each of the 16 pixels covers 5 units. The size and depth
    // passed here must agree with what logoBits builds.
    s.bitmap({70, 60, 150, 140}, 16, 16, 24, logo, {});
    s.write({"Liberation Serif", 560, kBrand, true}, 170, 110, TextAlign::Left | TextAlign::Baseline,
            u"Tidewater Surveys");
    s.write({"Liberation Sans", 180, kSoft}, 172, 138, TextAlign::Left | TextAlign::Baseline,
            u"4 Quay Street \u00b7 Portwell PW1 2AB \u00b7 01632 960 411");
    // Flat caps end the rule exactly at 70 and 780, the margins that the date and the body frame
    // below also keep to.
    s.pen(kBrand, 4, Line::Solid, Cap::Flat);
    s.line(70, 170, 780, 170);

    s.write({"Liberation Sans", 220, kInk}, 780, 220, TextAlign::Right | TextAlign::Baseline, u"14 March");
    // These two lines pass no font or colour, so they depend on the state the sketch holds here.
    // Another write placed before them could change their look.
    s.text(70, 260, TextAlign::Left | TextAlign::Baseline, u"Ms J. Okafor");
    s.text(70, 284, TextAlign::Left | TextAlign::Baseline, u"Harbour Board, Portwell");

    // The body: framed paragraphs that wrap in their box, with a bar down the left side.
    s.textFrame({70, 330, 780, 700}, {{0, 0}, {6, kBrand}, {0, 0}, {0, 0}}, [](FrameText& t) {
        // Size, colour and style stay in force for the text that follows, so each switch below is
        // turned off again after its words. The first break ends the line and the second leaves an
        // empty one.
        t.size(240).colour(kInk).text(u"Dear Ms Okafor,").lineBreak().lineBreak();
        t.text(u"Thank you for asking us to survey the ");
        t.bold(true).text(u"north breakwater").bold(false);
        t.text(u". Our divers finished the inspection on Tuesday, and the results are ");
        t.italic(true).text(u"better than we feared").italic(false);
        t.text(u": the core is sound, and only the outer course of blocks needs work.");
        t.lineBreak().lineBreak();
        t.text(u"The full report, with photographs of every section, is on our site at ");
        // Colour and underline are set before the annotation and put back after it, so that the
        // closing sentence returns to plain ink.
        t.colour(kBrand)
            .underline(true)
            .annotation(7, u"tidewater.example/breakwater")
            .underline(false)
            .colour(kInk);
        t.text(u". We would be glad to walk the wall with your engineers.");
    });
    // A summary box with a border on every side.
    s.textFrame({470, 730, 780, 880}, {{2, kSoft}, {2, kSoft}, {2, kSoft}, {2, kSoft}}, [](FrameText& t) {
        t.size(200).colour(kInk).bold(true).text(u"Summary").bold(false).lineBreak();
        t.text(u"Core: sound")
            .lineBreak()
            .text(u"Outer blocks: 23 to replace")
            .lineBreak()
            .text(u"Cost: about \u00a341,000");
    });
    s.write({"Liberation Serif", 260, kInk, false, true}, 70, 760, TextAlign::Left | TextAlign::Baseline,
            u"Yours sincerely,");
    s.write({"Liberation Serif", 400, kBrand, false, true}, 70, 830, TextAlign::Left | TextAlign::Baseline,
            u"Alan Marsh");
    s.write({"Liberation Sans", 200, kSoft}, 70, 860, TextAlign::Left | TextAlign::Baseline,
            u"Senior Surveyor");

    // The footer band.
    s.noPen();
    s.twoColourGradient(kBrand, rgb(120, 190, 230), Gradient::Linear, 100, 0, 0);
    s.rectangle(0, 1040, 849, 1099);
    s.write({"Liberation Sans", 160, kWhite}, 425, 1078, TextAlign::Centre | TextAlign::Baseline,
            u"Registered in Portwell No. 0451 227 \u00b7 tidewater.example");
    s.endPage();
}

void rotatedLabels(DocumentBuilder& doc) {
    Sketch s(doc);
    s.beginPage(1100, 850);
    heading(s, 40, 60, u"Labels at every turn");

    // Each label sits in a grey box, so that its anchoring shows.
    const auto box = [&](const r::Box& b) {
        s.pen(rgb(200, 200, 205), 1, Line::Dot);
        s.noFill();
        s.rectangle(b.x1, b.y1, b.x2, b.y2);
    };
    // The labels take no font or colour of their own, so both are set here, after the heading,
    // which writes in a different font.
    s.font("Liberation Sans", 240);
    s.textColour(kInk);
    // Turns are in tenths of a degree: 450 is 45 degrees and 2700 is 270.
    const std::array<std::pair<int32_t, std::u16string_view>, 5> turns{{{0, u"level"},
                                                                        {450, u"an eighth turn"},
                                                                        {900, u"a quarter turn"},
                                                                        {1800, u"half a turn"},
                                                                        {2700, u"three quarters"}}};
    int x = 40;
    for (const auto& [turn, caption] : turns) {
        const r::Box b{x, 120, x + 180, 300};
        box(b);
        s.label(
            b, caption,
            r::TextLabelFlag::AnchorMiddle | r::TextLabelFlag::CentredHorizontally | r::TextLabelFlag::NoWrap,
            turn);
        // Boxes 180 wide with a gap of 30 make a step of 210. The fifth runs from 880 to 1060,
        // which still fits the page width of 1100; a sixth would not.
        x += 210;
    }

    // Wrapping: the same words in a narrow and a wide box, and in a fixed box that clips.
    const std::u16string_view words = u"Labels wrap their words to the width of the box they are given.";
    const std::array<r::Box, 3> boxes{{{40, 360, 200, 560}, {240, 360, 600, 460}, {640, 360, 820, 430}}};
    // Flags belong to boxes by index. The loop below counts by boxes alone, so a box added without
    // its flags would read past the end of this array.
    const std::array<uint32_t, 3> flags{
        0, r::TextLabelFlag::WidthOnly | r::TextLabelFlag::CentredHorizontally, r::TextLabelFlag::FixedBox};
    for (size_t i = 0; i < boxes.size(); ++i) {
        box(boxes[i]);
        s.label(boxes[i], words, flags[i]);
    }
    // A label anchored to the bottom edge of its box.
    box({860, 360, 1060, 560});
    s.label({860, 360, 1060, 560}, u"resting on the bottom edge", r::TextLabelFlag::AnchorBottom);

    // Turned fonts: text at a point whose font has an escapement, like a book's spine or a sign.
    s.write({"Liberation Serif", 320, kBrand, true, false, 900}, 120, 580,
            TextAlign::Left | TextAlign::Baseline, u"Along the spine");
    s.write({"Liberation Serif", 320, kBrand, true, false, 2700}, 230, 820,
            TextAlign::Left | TextAlign::Baseline, u"and back again");
    s.write({"Liberation Sans", 280, rgb(170, 60, 60), false, true, 300}, 340, 600,
            TextAlign::Left | TextAlign::Baseline, u"Thirty degrees one way");
    s.write({"Liberation Sans", 280, rgb(60, 130, 70), false, false, -300}, 680, 800,
            TextAlign::Left | TextAlign::Baseline, u"and thirty the other");
    s.endPage();
}

namespace {

/// The title page.
void titlePage(Sketch& s) {
    s.beginPage(850, 1100, rgb(246, 244, 238));
    s.noPen();
    s.gradient(Gradient::Linear, {{0, kBrand}, {100, rgb(100, 170, 210)}}, 100, 0, 90);
    s.rectangle(0, 300, 849, 560);
    s.write({"Liberation Serif", 1000, kWhite, true}, 425, 430, TextAlign::Centre | TextAlign::Baseline,
            u"The Keeper's");
    // The second line of the title relies on the font and white colour of the write before it.
    // Both baselines, 430 and 520, must stay inside the band from 300 to 560, since white would
    // hardly show on the pale page.
    s.text(425, 520, TextAlign::Centre | TextAlign::Baseline, u"Handbook");
    s.write({"Liberation Sans", 320, kInk, false, true}, 425, 640, TextAlign::Centre | TextAlign::Baseline,
            u"Lights, logs and long nights");
    s.write({"Liberation Sans", 220, kSoft}, 425, 1000, TextAlign::Centre | TextAlign::Baseline,
            u"Portwell Harbour Board \u00b7 third edition");
    s.endPage();
}

/// The contents page: each chapter and the page it starts on.
void contents(Sketch& s) {
    s.beginPage(850, 1100);
    heading(s, 80, 140, u"Contents", 520);
    // The page numbers are fixed strings that nothing computes. The first agrees with handbook,
    // where chapter one follows the title and contents pages as page 3; the other chapters are
    // listed but not drawn.
    const std::array<std::pair<std::u16string_view, std::u16string_view>, 6> chapters{
        {{u"1  The light and its lamp", u"3"},
         {u"2  Keeping the log", u"11"},
         {u"3  Fog signals", u"19"},
         {u"4  Weather and the glass", u"27"},
         {u"5  Stores and supplies", u"35"},
         {u"6  When help is needed", u"42"}}};
    int y = 240;
    for (const auto& [title, page] : chapters) {
        s.write({"Liberation Serif", 280, kInk}, 80, y, TextAlign::Left | TextAlign::Baseline, title);
        s.text(770, y, TextAlign::Right | TextAlign::Baseline, page);
        s.pen(kSoft, 1, Line::Dot);
        // The leader has fixed ends, so the dots line up whatever the length of the title. A title
        // has to end before 440, and the number, right-aligned at 770, has to start after 730.
        s.line(440, y - 4, 730, y - 4);
        y += 60;
    }
    s.endPage();
}

/// The figure: the lantern, its lens and the beam.
void lanternFigure(Sketch& s) {
    s.pen(kInk, 2);
    s.fill(rgb(230, 230, 220));
    s.rectangle(380, 600, 470, 760);
    s.fill(rgb(255, 236, 140));
    // The lantern's bottom edge meets the tower's top at 600, and it overhangs the tower by 10 on
    // each side. Both are centred on 425, like the caption.
    s.roundRectangle(370, 530, 480, 600, 20, 20);
    s.noPen();
    s.fill(rgb(255, 236, 140), 150);
    // The beam starts at the lantern's right edge, 30 high at x = 480, and widens to 130 at x =
    // 780. The pen is off by now, so it has no outline.
    s.poly(r::PolyKind::Polygon, {{480, 550}, {780, 500}, {780, 630}, {480, 580}});
    s.write({"Liberation Sans", 180, kSoft, false, true}, 425, 800, TextAlign::Centre | TextAlign::Baseline,
            u"Figure 1. The lantern and its beam.");
}

/// A chapter: heading, two framed columns and a small figure.
void chapterOne(Sketch& s) {
    s.beginPage(850, 1100);
    heading(s, 80, 120, u"1  The light and its lamp", 440);
    s.pen(kBrand, 2);
    s.line(80, 140, 770, 140);
    s.textFrame({80, 170, 410, 700}, {}, [](FrameText& t) {
        t.size(220).colour(kInk).text(
            u"The lamp is lit half an hour before sunset and put out half an hour after sunrise. ");
        t.text(
            u"Before lighting, clean the lens with the soft cloth kept in the brass box, never with the "
            u"cloths used for the brass work.");
        t.lineBreak().lineBreak();
        t.bold(true).text(u"Never").bold(false).text(u" leave a lit lamp without a keeper in the tower.");
    });
    // The columns are separate frames, each 330 wide with 30 between them. Text does not flow from
    // one to the other, and each sets its own size and colour.
    s.textFrame({440, 170, 770, 700}, {}, [](FrameText& t) {
        t.size(220).colour(kInk).text(
            u"The clockwork that turns the lens is wound every four hours. A full winding takes "
            u"seventy turns of the handle; count them aloud.");
        t.lineBreak().lineBreak();
        t.italic(true)
            .text(
                u"If the lens stops turning, the light must be shown fixed and the coastguard told at once.")
            .italic(false);
    });
    // The figure begins at y = 500 while the column frames reach down to 700, so much longer
    // column text would run into it.
    lanternFigure(s);
    s.endPage();
}

}  // namespace

void handbook(DocumentBuilder& doc) {
    // One sketch serves the whole document. Each function begins and ends its own page, so the
    // order of these calls is the order of the pages.
    Sketch s(doc);
    titlePage(s);
    contents(s);
    chapterOne(s);
}

}  // namespace figeng::host::samples
