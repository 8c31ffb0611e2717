// The metafile group: documents that are a metafile stored whole, one for each layout of the
// document stream. The metafiles are made at run time by our own code: the engine's copy of a
// page, and pages drawn here through the system's recording calls, turned into Windows metafiles
// where the layout holds one. Those pages draw without mapping records of their own, which not
// every system's conversion into a Windows metafile carries over.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "samples/page_recorder.h"
#include "samples/samples.h"
#include "viewer/viewer.h"
#include "win32/win32.h"

namespace figeng::host::samples {
namespace {

// Draws an invoice, a weather forecast and a bus timetable through a PageRecorder, copies a
// letterhead by way of the viewer, and hands each out as a byte vector. A page function makes the
// recorder, passes it by reference through its drawing helpers and returns the metafile handle
// from finish(). bitsOf() takes that handle over and gives enhanced or Windows metafile bytes, and
// the functions at the end put a prefix before them where the layout has one. An empty vector
// stands for failure all along this path. Order matters in the drawing code, since later shapes
// cover earlier ones; y grows downwards on the page.
constexpr int kPageWidth = 600;
constexpr int kPageHeight = 800;

constexpr COLORREF kInk = RGB(36, 40, 48);
constexpr COLORREF kSoft = RGB(110, 116, 128);
constexpr COLORREF kRule = RGB(200, 204, 212);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kNavy = RGB(28, 52, 96);

std::vector<uint8_t> enhancedBits(HENHMETAFILE metafile) {
    // The first call, with no buffer, only asks for the size; zero means failure and leaves the
    // vector empty.
    std::vector<uint8_t> bytes(GetEnhMetaFileBits(metafile, 0, nullptr));
    // Resizing to the count really copied makes a failed second call return an empty vector, not a
    // block of zeros.
    if (!bytes.empty()) bytes.resize(GetEnhMetaFileBits(metafile, UINT(bytes.size()), bytes.data()));
    return bytes;
}

/// The enhanced metafile as a Windows one, in the anisotropic mapping so that it keeps its shape
/// at any size.
std::vector<uint8_t> windowsBits(HENHMETAFILE metafile) {
    // The conversion needs a device context for its resolution; a memory one compatible with the
    // screen serves, and it must live until both calls are done.
    const HDC reference = CreateCompatibleDC(nullptr);
    std::vector<uint8_t> bytes(GetWinMetaFileBits(metafile, 0, nullptr, MM_ANISOTROPIC, reference));
    if (!bytes.empty())
        bytes.resize(
            GetWinMetaFileBits(metafile, UINT(bytes.size()), bytes.data(), MM_ANISOTROPIC, reference));
    DeleteDC(reference);
    return bytes;
}

/// Takes the metafile, and deletes it, as bytes: enhanced, or turned into a Windows metafile.
std::vector<uint8_t> bitsOf(HENHMETAFILE metafile, bool asWindowsMetafile) {
    // A null handle becomes an empty vector, so callers can pass on the result of a failed
    // recording or copy unchecked.
    if (!metafile) return {};
    std::vector<uint8_t> bytes = asWindowsMetafile ? windowsBits(metafile) : enhancedBits(metafile);
    // The handle is spent here whichever conversion ran and whether or not it succeeded; the
    // caller must not use or delete it afterwards.
    DeleteEnhMetaFile(metafile);
    return bytes;
}

/// The engine's clipboard copy of a sample's page; null when it made none.
HENHMETAFILE enginesCopy(EngineEntry engine, void (*write)(DocumentBuilder& doc)) {
    // Declared before the viewer, so the builder outlives the viewer made from its store. Filling
    // it happens outside the try block: an exception from write() reaches the caller, while one
    // from the viewer turns into null.
    DocumentBuilder doc;
    write(doc);
    try {
        Viewer viewer(engine, doc.store(), 880, 680);
        viewer.open();
        viewer.paintPage();
        // The copy is taken after the document is opened and its page painted. Ownership of the
        // handle goes to the caller, which here passes it to bitsOf().
        return viewer.copyPage();
    } catch (...) {
        return nullptr;
    }
}

// Appends the low byte first, as metafiles store their words: 0x0258 becomes 58 02.
void put16(std::vector<uint8_t>& bytes, uint16_t value) {
    bytes.push_back(uint8_t(value));
    bytes.push_back(uint8_t(value >> 8));
}

/// The 22-byte header that places a Windows metafile: its key, a box in metafile units, the units
/// per inch, and a checksum of the words before it.
std::vector<uint8_t> placeableHeader(int16_t width, int16_t height, uint16_t unitsPerInch) {
    // The first two words are the key 0x9AC6CDD7, low word first. Then come a zero handle, the box
    // as left, top, right and bottom, the units per inch, and two reserved zero words.
    const std::array<uint16_t, 10> words = {0xCDD7,           0x9AC6,       0, 0, 0, uint16_t(width),
                                            uint16_t(height), unitsPerInch, 0, 0};
    std::vector<uint8_t> header;
    // The checksum is the exclusive or of the ten words. For 600 by 800 at 96 units per inch it
    // runs 0x5711 after the key, 0x5549, 0x5669, and ends at 0x5609, stored as 09 56.
    uint16_t checksum = 0;
    for (const uint16_t word : words) {
        put16(header, word);
        checksum ^= word;
    }
    put16(header, checksum);
    return header;
}

// Puts a prefix before the metafile bytes. The head is taken by value so that it can grow in place
// and be returned.
std::vector<uint8_t> joined(std::vector<uint8_t> head, const std::vector<uint8_t>& tail) {
    // Without a metafile the prefix is dropped too, so a failure stays recognisable as an empty
    // vector instead of becoming a header with nothing behind it.
    if (tail.empty()) return {};
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Formats whole cents without floating point: 120 gives "1.20" and 8 gives "0.08", the zero coming
// from %02d. Amounts must not be negative, because the remainder would carry its own sign.
std::string money(int cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d", cents / 100, cents % 100);
    return text;
}

// ---- An invoice --------------------------------------------------------------------------------

/// The printer's mark: a low sun over three waves.
COLORREF logoPixel(int x, int y) {
    const double dx = x - 24.0, dy = y - 26.0;
    // The water's edge swings 2.5 pixels about row 34 and repeats every 12 columns, four times
    // across the 48-pixel picture.
    const double wave = 34 + 2.5 * std::sin(x * std::numbers::pi / 6);
    // Water is tested before the sun, so the sun's lower part, which reaches down to row 39,
    // disappears behind it. Below the edge, bands four pixels deep alternate: in column 0, row 35
    // is dark, row 38 pale and row 42 dark again.
    if (y > wave) return (int(y - wave) / 4) % 2 == 0 ? RGB(40, 110, 170) : RGB(210, 230, 245);
    if (dx * dx + dy * dy < 13 * 13) return RGB(250, 190, 60);
    // The sky loses blue as y grows, shading from pale cream at the top to a warmer tone near the
    // water. Only rows above the edge get here, which keeps the blue value well within a byte.
    return RGB(255, 244, 226 - y * 2);
}

void invoiceHeading(PageRecorder& p) {
    p.box({0, 0, kPageWidth, 112}, Ink{kNavy});
    p.roundBox({30, 20, 104, 94}, 12, Ink{kWhite});
    // The 48 by 48 picture is placed five units inside the white plate on every side, leaving a
    // border.
    p.picture({35, 25, 99, 89}, 48, 48, logoPixel);
    p.text(122, 58, "Northwind Print Works", Font{.size = 26, .colour = kWhite, .bold = true});
    p.text(122, 84, "12 Harbour Lane, Kingsport KP4 2RD   01632 960 412",
           Font{.size = 12, .colour = RGB(190, 204, 228)});
    p.text(570, 100, "INVOICE", Font{.size = 20, .colour = RGB(250, 190, 60), .bold = true},
           TA_RIGHT | TA_BASELINE);

    p.roundBox({30, 140, 300, 258}, 14, Ink{RGB(246, 247, 250), kRule});
    p.text(46, 166, "BILL TO", Font{.size = 12, .colour = kSoft, .bold = true});
    int y = 190;
    for (const char* line :
         {"Harbourside Theatre", "Attn: Accounts Payable", "3 Quay Street, Kingsport KP1 7AA"}) {
        // Only the first line, the customer's name, starts at y 190 and so comes out bold.
        p.text(46, y, line, Font{.size = 14, .colour = kInk, .bold = y == 190});
        y += 22;
    }
    const std::array<std::pair<const char*, const char*>, 3> details = {
        {{"Invoice no.", "INV-2026-0417"}, {"Date", "14 March 2026"}, {"Due", "13 April 2026"}}};
    y = 166;
    for (const auto& [label, value] : details) {
        p.text(360, y, label, Font{.size = 13, .colour = kSoft});
        p.text(570, y, value, Font{.size = 13, .colour = kInk, .bold = true}, TA_RIGHT | TA_BASELINE);
        y += 30;
    }
}

struct InvoiceLine {
    const char* description;
    int quantity;
    // Prices are kept in whole cents, so that amounts and totals add up exactly.
    int unitCents;
};

constexpr std::array<InvoiceLine, 5> kInvoiceLines = {{
    {"Concert posters, A2, full colour", 250, 120},
    {"Programme booklets, 24 pages", 400, 235},
    {"Tickets, numbered and perforated", 1200, 8},
    {"Banners, vinyl, 3 x 1 m", 2, 6500},
    {"Design and proofing, hours", 6, 4500},
}};

/// The lines of the invoice in a table; the subtotal in cents.
int invoiceTable(PageRecorder& p) {
    // Five rows of 34 below the heading end at y 494. A sixth would end at 528 and run into the
    // subtotal and the stamp, whose positions are fixed in invoiceTotals().
    constexpr int kTop = 290, kRow = 34;
    // Right edges of the three number columns; text is right-aligned ten units inside them so that
    // the digits line up.
    constexpr std::array<int, 3> kColumns = {380, 470, 570};
    p.box({30, kTop, 570, kTop + kRow}, Ink{kNavy});
    const Font heading{.size = 13, .colour = kWhite, .bold = true};
    p.text(42, kTop + 22, "Description", heading);
    const std::array<const char*, 3> headings = {"Qty", "Unit price", "Amount"};
    for (size_t c = 0; c < kColumns.size(); ++c)
        p.text(kColumns[c] - 10, kTop + 22, headings[c], heading, TA_RIGHT | TA_BASELINE);
    int subtotal = 0;
    int y = kTop + kRow;
    for (size_t i = 0; i < kInvoiceLines.size(); ++i, y += kRow) {
        const InvoiceLine& line = kInvoiceLines[i];
        // Every second row is tinted, and the tint goes down before the row's text, which it would
        // otherwise cover.
        if (i % 2 == 1) p.box({30, y, 570, y + kRow}, Ink{RGB(241, 244, 249)});
        const int amount = line.quantity * line.unitCents;
        // The sum is gathered while drawing, so the printed subtotal cannot differ from the rows.
        // These lines give 30000 + 94000 + 9600 + 13000 + 27000 = 173600 cents.
        subtotal += amount;
        const Font body{.size = 13, .colour = kInk};
        p.text(42, y + 22, line.description, body);
        const std::array<std::string, 3> cells = {std::to_string(line.quantity), money(line.unitCents),
                                                  money(amount)};
        for (size_t c = 0; c < kColumns.size(); ++c)
            p.text(kColumns[c] - 10, y + 22, cells[c], body, TA_RIGHT | TA_BASELINE);
        p.line({30, y + kRow}, {570, y + kRow}, Ink{.line = kRule});
    }
    return subtotal;
}

void invoiceTotals(PageRecorder& p, int subtotal) {
    // A fifth is the 20% of the label below; change both together. Integer division drops any
    // fraction of a cent, but 173600 divides evenly into 34720, for a total of 2083.20.
    const int tax = subtotal / 5;
    int y = 526;
    for (const auto& [label, cents] : {std::pair{"Subtotal", subtotal}, std::pair{"VAT at 20%", tax}}) {
        p.text(460, y, label, Font{.size = 13, .colour = kSoft}, TA_RIGHT | TA_BASELINE);
        p.text(560, y, money(cents), Font{.size = 13, .colour = kInk}, TA_RIGHT | TA_BASELINE);
        y += 26;
    }
    p.roundBox({340, 568, 570, 610}, 10, Ink{RGB(250, 190, 60)});
    p.text(356, 596, "Total due", Font{.size = 16, .colour = kNavy, .bold = true});
    p.text(560, 596, "GBP " + money(subtotal + tax), Font{.size = 16, .colour = kNavy, .bold = true},
           TA_RIGHT | TA_BASELINE);

    // The stamp of a paid invoice, in red ink.
    p.ellipse({60, 524, 220, 614}, Ink{.line = RGB(200, 40, 40), .width = 4});
    p.ellipse({70, 532, 210, 606}, Ink{.line = RGB(200, 40, 40), .width = 1});
    p.text(140, 579, "PAID", Font{.size = 30, .colour = RGB(200, 40, 40), .bold = true},
           TA_CENTER | TA_BASELINE);
    p.text(140, 598, "16 MAR 2026", Font{.size = 10, .colour = RGB(200, 40, 40), .bold = true},
           TA_CENTER | TA_BASELINE);

    p.line({30, 720}, {570, 720}, Ink{.line = kNavy, .width = 2});
    p.text(30, 744, "Thank you for your order. Payment is due within 30 days of the invoice date.",
           Font{.size = 12, .colour = kSoft, .italic = true});
    p.text(30, 766, "Bank: Kingsport Savings  Sort code 40-12-76  Account 31926819",
           Font{.size = 12, .colour = kSoft});
}

HENHMETAFILE invoicePage() {
    PageRecorder p(kPageWidth, kPageHeight, "Invoice INV-2026-0417");
    invoiceHeading(p);
    // The table is drawn while the argument is evaluated, hence before the totals, which need the
    // subtotal it returns.
    invoiceTotals(p, invoiceTable(p));
    return p.finish();
}

// ---- A weather forecast ------------------------------------------------------------------------

enum class Sky : uint8_t { Sunny, Cloudy, Rain, Showers };

// One day of the forecast, with temperatures in whole degrees Celsius. Both should lie from 0 to
// 20, since the chart does not clamp and would plot other values outside its grid.
struct Day {
    const char* name;
    Sky sky;
    int high;
    int low;
};

constexpr std::array<Day, 7> kWeek = {{
    {"Mon", Sky::Sunny, 14, 6},
    {"Tue", Sky::Showers, 12, 7},
    {"Wed", Sky::Rain, 10, 6},
    {"Thu", Sky::Cloudy, 11, 4},
    {"Fri", Sky::Sunny, 15, 5},
    {"Sat", Sky::Sunny, 17, 8},
    {"Sun", Sky::Showers, 13, 9},
}};

// Draws eight rays 45 degrees apart around a disc of radius r. Each runs from r + 3 to r + 9, so a
// gap stays between ray and disc.
void sun(PageRecorder& p, int cx, int cy, int r) {
    for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * std::numbers::pi / 4;
        const auto at = [&](double d) {
            // The sine is subtracted because y grows downwards. Rounding to nearest keeps opposite
            // rays equally long: on the diagonal, 15 units become 10.6 and then 11 either way.
            return POINT{cx + int(std::lround(d * std::cos(a))), cy - int(std::lround(d * std::sin(a)))};
        };
        p.line(at(r + 3), at(r + 9), Ink{.line = RGB(240, 170, 30), .width = 2});
    }
    p.ellipse({cx - r, cy - r, cx + r, cy + r}, Ink{RGB(250, 200, 50), RGB(240, 170, 30)});
}

// Three overlapping ellipses make the lobes, and a box in the same ink fills the gaps between them
// and flattens the underside.
void cloud(PageRecorder& p, int cx, int cy, COLORREF colour) {
    const Ink ink{colour};
    p.ellipse({cx - 22, cy - 6, cx + 2, cy + 14}, ink);
    p.ellipse({cx - 12, cy - 16, cx + 14, cy + 10}, ink);
    p.ellipse({cx + 2, cy - 6, cx + 24, cy + 14}, ink);
    p.box({cx - 12, cy + 2, cx + 14, cy + 14}, ink);
}

// Builds the icon in layers and stops once the sky is complete: Sunny is the sun alone, Cloudy a
// cloud alone, Rain a darker cloud with drops, and Showers all three layers. The sun must come
// first so that the cloud hides part of it.
void skyIcon(PageRecorder& p, Sky sky, int cx, int cy) {
    if (sky == Sky::Sunny || sky == Sky::Showers)
        sun(p, sky == Sky::Sunny ? cx : cx - 8, cy - (sky == Sky::Sunny ? 0 : 6), 12);
    if (sky == Sky::Sunny) return;
    cloud(p, cx + 2, cy + 4, sky == Sky::Rain ? RGB(130, 138, 150) : RGB(196, 202, 212));
    if (sky == Sky::Cloudy) return;
    // Three slanted drops ten units apart, starting four units below the cloud, whose underside is
    // at cy + 18.
    for (int drop = -1; drop <= 1; ++drop)
        p.line({cx + drop * 10 + 4, cy + 22}, {cx + drop * 10, cy + 32},
               Ink{.line = RGB(50, 110, 200), .width = 2});
}

// Shared by the cards and the chart, so that each day's points stand below its card. Seven steps
// of 76 from x 34, less the gap of 6, put the last card's right edge at 560.
constexpr int kCardTop = 120, kCardWidth = 76, kCardLeft = 34;

void dayCards(PageRecorder& p) {
    for (size_t i = 0; i < kWeek.size(); ++i) {
        const Day& day = kWeek[i];
        // The visible card is 70 wide, so its middle is left + 35; the 3 taken off is half the
        // gap. Monday's centre is 69 and Sunday's 525. xOf() in temperatureChart() repeats this
        // sum and has to change with it.
        const int left = kCardLeft + int(i) * kCardWidth, centre = left + kCardWidth / 2 - 3;
        p.roundBox({left, kCardTop, left + kCardWidth - 6, kCardTop + 170}, 12,
                   Ink{i == 0 ? RGB(255, 246, 222) : RGB(240, 245, 252), kRule});
        p.text(centre, kCardTop + 26, day.name, Font{.size = 15, .colour = kInk, .bold = true},
               TA_CENTER | TA_BASELINE);
        skyIcon(p, day.sky, centre, kCardTop + 66);
        p.text(centre, kCardTop + 130, std::to_string(day.high) + " C",
               Font{.size = 18, .colour = RGB(200, 70, 40), .bold = true}, TA_CENTER | TA_BASELINE);
        p.text(centre, kCardTop + 154, std::to_string(day.low) + " C",
               Font{.size = 14, .colour = RGB(50, 100, 180)}, TA_CENTER | TA_BASELINE);
    }
}

/// Highs and lows over the week on a scale of 0 to 20 degrees.
void temperatureChart(PageRecorder& p) {
    constexpr int kLeft = 70, kRight = 560, kTop = 340, kBottom = 520;
    p.text(34, 326, "Temperature, degrees C", Font{.size = 13, .colour = kSoft, .bold = true});
    // Multiplies before dividing to stay exact in integers. With 180 units for 20 degrees each
    // degree takes 9, so 14 degrees lie at 520 - 126 = 394.
    const auto yOf = [&](int degrees) { return kBottom - degrees * (kBottom - kTop) / 20; };
    for (int degrees = 0; degrees <= 20; degrees += 5) {
        p.line({kLeft, yOf(degrees)}, {kRight, yOf(degrees)}, Ink{.line = degrees == 0 ? kSoft : kRule});
        p.text(kLeft - 8, yOf(degrees) + 5, std::to_string(degrees), Font{.size = 11, .colour = kSoft},
               TA_RIGHT | TA_BASELINE);
    }
    const auto xOf = [&](size_t day) { return kCardLeft + int(day) * kCardWidth + kCardWidth / 2 - 3; };
    for (const bool highs : {true, false}) {
        const COLORREF colour = highs ? RGB(200, 70, 40) : RGB(50, 100, 180);
        std::vector<POINT> points;
        for (size_t i = 0; i < kWeek.size(); ++i)
            points.push_back({xOf(i), yOf(highs ? kWeek[i].high : kWeek[i].low)});
        // The line goes down before the markers, whose white centres then cover it at each day.
        p.polyline(points, Ink{.line = colour, .width = 3});
        for (const POINT& at : points)
            p.ellipse({at.x - 5, at.y - 5, at.x + 5, at.y + 5}, Ink{kWhite, colour, 2});
    }
}

/// A rain radar picture: showers drifting in from the west over the coast.
COLORREF radarPixel(int x, int y) {
    // The coast wavers around row 40, by up to 8 rows either way; rows below it are sea.
    const bool sea = y > 40 + int(8 * std::sin(x / 14.0));
    // Two crossing waves make the patches, and the last term thins them towards the east. At the
    // right edge, column 135, it takes off 1.125, leaving at most 0.875, so only the palest rain
    // can appear there.
    const double rain = std::sin(x / 9.0 + y / 13.0) + std::cos(x / 17.0 - y / 7.0) - x / 120.0;
    // The thresholds must be tested from heaviest to lightest, since each would also accept the
    // stronger rain. At pixel 0, 0 the value is 1.0, which passes over the first and takes the
    // second.
    if (rain > 1.3) return RGB(40, 80, 200);
    if (rain > 0.9) return RGB(80, 150, 230);
    if (rain > 0.6) return RGB(150, 210, 240);
    return sea ? RGB(206, 222, 236) : RGB(214, 230, 200);
}

void radarAndOutlook(PageRecorder& p) {
    p.text(34, 566, "Rain radar, Monday 06:00", Font{.size = 13, .colour = kSoft, .bold = true});
    p.box({34, 576, 304, 756}, Ink{.line = kSoft});
    // One unit inside the frame on each side, so the picture does not paint over the outline drawn
    // before it.
    p.picture({35, 577, 303, 755}, 136, 88, radarPixel);
    p.text(330, 590, "Outlook", Font{.size = 16, .colour = kNavy, .bold = true});
    int y = 616;
    for (const char* line : {"A bright start to the week. Showers", "on Tuesday turn to steady rain on",
                             "Wednesday, clearing by Thursday.", "Warmer and sunny into the weekend,",
                             "with a few showers on Sunday.", "Winds light, south-westerly."}) {
        p.text(330, y, line, Font{.size = 13, .colour = kInk});
        y += 22;
    }
}

HENHMETAFILE weatherPage() {
    PageRecorder p(kPageWidth, kPageHeight, "Weather for the week");
    p.box({0, 0, kPageWidth, 96}, Ink{RGB(60, 130, 200)});
    p.text(34, 52, "Kingsport: weather for the week", Font{.size = 28, .colour = kWhite, .bold = true});
    p.text(34, 80, "Issued Monday 16 March 2026 at 05:30", Font{.size = 13, .colour = RGB(220, 234, 248)});
    sun(p, 540, 48, 18);
    dayCards(p);
    temperatureChart(p);
    radarAndOutlook(p);
    p.text(kPageWidth / 2, 786, "Kingsport Weather Desk", Font{.size = 11, .colour = kSoft, .italic = true},
           TA_CENTER | TA_BASELINE);
    return p.finish();
}

// ---- A bus timetable ---------------------------------------------------------------------------

struct Stop {
    const char* name;
    /// Minutes after the journey starts.
    int minutes;
};

// In order of travel, starting at 0 minutes. The diagram and the table both take their number of
// stops from here, but their spacing is fixed to fit six.
constexpr std::array<Stop, 6> kStops = {{
    {"Harbour Station", 0},
    {"Fish Market", 4},
    {"Town Hall", 9},
    {"Library", 13},
    {"Hospital", 19},
    {"Hilltop Park", 26},
}};

/// Departures from the first stop, in minutes after midnight.
constexpr std::array<int, 6> kDepartures = {6 * 60 + 15, 7 * 60,     7 * 60 + 40,
                                            8 * 60 + 20, 9 * 60 + 5, 10 * 60};

// Writes minutes after midnight as hh:mm, wrapping past midnight: 379 gives "06:19" and 1445 gives
// "00:05". Minutes must not be negative.
std::string clock(int minutes) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 24, minutes % 60);
    return text;
}

/// The route as a line with its stops, the ends larger.
void routeDiagram(PageRecorder& p) {
    constexpr int kY = 190, kLeft = 70, kStep = 92;
    constexpr COLORREF kRoute = RGB(220, 60, 60);
    p.line({kLeft, kY}, {kLeft + kStep * int(kStops.size() - 1), kY}, Ink{.line = kRoute, .width = 8});
    for (size_t i = 0; i < kStops.size(); ++i) {
        // The radius also serves as the sign of an end stop: the label below is bold exactly when
        // it is 11.
        const int x = kLeft + kStep * int(i), r = i == 0 || i + 1 == kStops.size() ? 11 : 7;
        p.ellipse({x - r, kY - r, x + r, kY + r}, Ink{kWhite, kRoute, 3});
        // Names alternate above and below the line, because neighbouring stops are only 92 units
        // apart and long names would meet.
        p.text(x, kY + (i % 2 == 0 ? -22 : 34), kStops[i].name,
               Font{.size = 12, .colour = kInk, .bold = r == 11}, TA_CENTER | TA_BASELINE);
    }
}

void timetable(PageRecorder& p) {
    // Six columns of 61 from x 196 end at 562, just inside the table's right edge at 570, so
    // another departure needs narrower columns.
    constexpr int kTop = 280, kRow = 30, kFirstColumn = 196, kColumn = 61;
    p.text(30, kTop - 16, "Monday to Friday", Font{.size = 15, .colour = kNavy, .bold = true});
    p.box({30, kTop, 570, kTop + kRow}, Ink{kNavy});
    for (size_t j = 0; j < kDepartures.size(); ++j)
        p.text(kFirstColumn + kColumn * int(j) + 30, kTop + 20, "Bus " + std::to_string(j + 1),
               Font{.size = 12, .colour = kWhite, .bold = true}, TA_CENTER | TA_BASELINE);
    for (size_t i = 0; i < kStops.size(); ++i) {
        // Row 0 is the heading, hence i + 1: the first stop's row starts at y 310.
        const int y = kTop + kRow * int(i + 1);
        if (i % 2 == 1) p.box({30, y, 570, y + kRow}, Ink{RGB(252, 238, 238)});
        p.text(42, y + 20, kStops[i].name, Font{.size = 13, .colour = kInk, .bold = i == 0});
        // Each cell is the departure plus the stop's offset. The 10:00 bus reaches the last stop
        // at 600 + 26 = 626 minutes, shown as 10:26.
        for (size_t j = 0; j < kDepartures.size(); ++j)
            p.text(kFirstColumn + kColumn * int(j) + 30, y + 20, clock(kDepartures[j] + kStops[i].minutes),
                   Font{.size = 13, .colour = kInk}, TA_CENTER | TA_BASELINE);
    }
    const int bottom = kTop + kRow * int(kStops.size() + 1);
    // The frame and the divider come after the row tints, which would otherwise cover parts of
    // them.
    p.box({30, kTop, 570, bottom}, Ink{.line = kSoft});
    p.line({kFirstColumn - 4, kTop}, {kFirstColumn - 4, bottom}, Ink{.line = kSoft});
}

/// A square code of 25 by 25 modules, with the three position marks of a scannable code.
COLORREF codePixel(int x, int y) {
    constexpr COLORREF kDark = RGB(20, 20, 28), kLight = RGB(255, 255, 255);
    const auto mark = [](int cx, int cy, int x0, int y0) {
        // The larger of the two distances from the mark's centre gives square rings: 0 and 1 form
        // the dark core, 2 a light ring and 3 the dark border. Farther out the pixel is not part
        // of this mark, and the result is empty.
        const int dx = std::abs(cx - x0 - 3), dy = std::abs(cy - y0 - 3), d = std::max(dx, dy);
        return d <= 3 ? std::optional<bool>(d != 2) : std::nullopt;
    };
    for (const auto& [x0, y0] : {std::pair{0, 0}, std::pair{18, 0}, std::pair{0, 18}})
        if (const std::optional<bool> dark = mark(x, y, x0, y0)) return *dark ? kDark : kLight;
    // Keeps a light strip one module wide between each mark and the filler, at index 7 or 17.
    if ((x < 8 && y < 8) || (x > 16 && y < 8) || (x < 8 && y > 16)) return kLight;
    // A fixed pattern worked out from the position alone, so it is the same on every run and
    // encodes nothing. In row 0, column 8 gives 56 % 5 = 1, dark, and column 9 gives 63 % 5 = 3,
    // light.
    return ((x * 7 + y * 13 + x * y) % 5) < 2 ? kDark : kLight;
}

HENHMETAFILE timetablePage() {
    PageRecorder p(kPageWidth, kPageHeight, "Route 7 timetable");
    constexpr COLORREF kRoute = RGB(220, 60, 60);
    p.box({0, 0, kPageWidth, 110}, Ink{kRoute});
    p.roundBox({30, 22, 96, 88}, 14, Ink{kWhite});
    p.text(63, 70, "7", Font{.size = 44, .colour = kRoute, .bold = true}, TA_CENTER | TA_BASELINE);
    p.text(116, 56, "Harbour Station - Hilltop Park", Font{.size = 24, .colour = kWhite, .bold = true});
    p.text(116, 84, "Timetable from 6 April 2026", Font{.size = 13, .colour = RGB(255, 220, 220)});
    routeDiagram(p);
    // The argument's type picks the drawing helper here, not the function of the same name further
    // down, which takes an EngineEntry.
    timetable(p);
    p.box({30, 530, 570, 710}, Ink{RGB(246, 247, 250), kRule});
    p.picture({48, 548, 192, 692}, 25, 25, codePixel);
    p.text(214, 574, "Live departures", Font{.size = 16, .colour = kNavy, .bold = true});
    int y = 602;
    for (const char* line : {"Scan the code or text 7 to 60 777", "for the next buses from your stop.",
                             "Buses run every 40 minutes until", "19:00, then every hour until 23:00."}) {
        p.text(214, y, line, Font{.size = 13, .colour = kInk});
        y += 22;
    }
    p.text(kPageWidth / 2, 780, "Kingsport Buses  -  Times may change on public holidays",
           Font{.size = 11, .colour = kSoft, .italic = true}, TA_CENTER | TA_BASELINE);
    return p.finish();
}

}  // namespace

// Adds nothing to the builder, as the content of these samples comes from the functions below as
// finished bytes.
void storedMetafileStore(DocumentBuilder& /*doc*/) {}

// The one sample here that runs the engine, and the one kept as an enhanced metafile; it is empty
// when the viewer throws or makes no copy.
std::vector<uint8_t> letterCopy(EngineEntry engine) { return bitsOf(enginesCopy(engine, letterhead), false); }

std::vector<uint8_t> invoice(EngineEntry /*engine*/) {
    // The header's box is the page size, so at 96 units per inch the invoice is placed 6.25 inches
    // wide and about 8.33 high.
    return joined(placeableHeader(kPageWidth, kPageHeight, 96), bitsOf(invoicePage(), true));
}

std::vector<uint8_t> weatherForecast(EngineEntry /*engine*/) {
    // The eight bytes before the metafile are passed over unread.
    return joined(std::vector<uint8_t>(8, 0), bitsOf(weatherPage(), true));
}

// The Windows metafile stands bare, with no prefix, so joined() is not needed and a failure is
// already empty.
std::vector<uint8_t> timetable(EngineEntry /*engine*/) { return bitsOf(timetablePage(), true); }

}  // namespace figeng::host::samples
