/*
 * Draws small test pictures with plain GDI calls, each in a function that takes only a device
 * context, and lists them by name in one table. The functions have internal linkage, so a scene
 * can be reached only through its row in corpusScenes(). Scenes that differ in one parameter share
 * a worker, such as clipRegion or alignedText, which thin wrappers or template instances turn into
 * functions of one argument. Coordinates are laid out for a canvas of 96 by 64 pixels. Some scenes
 * leave colours, modes or the meta region changed, so do not count on a scene handing its context
 * back as it got it.
 */
#include "recorded_corpus_scenes.h"

#include <array>

namespace figeng_test {
namespace {

// A COLORREF keeps red in its lowest byte, so kRed is 0x000000FF. The 32-bit DIB pixels in
// dibBlits run the other way: there 0x00FF0000 is red.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 200, 0);

// Returns a new object that the caller owns. The scenes pass it straight to a Selected and keep no
// handle of their own; the same goes for pen().
HGDIOBJ solid(COLORREF c) { return CreateSolidBrush(c); }
HGDIOBJ pen(int style, int width, COLORREF c) { return CreatePen(style, width, c); }

// ---- Lines and curves ----------------------------------------------------------------------------

void polyline(HDC dc) {
    const Selected p(dc, pen(PS_SOLID, 1, kBlue));
    const POINT line[] = {{5, 5}, {40, 10}, {20, 40}, {90, 58}};
    Polyline(dc, line, 4);
}

void polylineTo(HDC dc) {
    const Selected p(dc, pen(PS_SOLID, 1, kRed));
    MoveToEx(dc, 10, 50, nullptr);
    // PolylineTo starts at the current position, so three points give three segments, the first
    // from (10, 50). It then moves the position to (70, 10), which plain Polyline would not do.
    const POINT line[] = {{30, 10}, {50, 50}, {70, 10}};
    PolylineTo(dc, line, 3);
    LineTo(dc, 90, 50);  // from where the run ended
}

void polyPolyline(HDC dc) {
    const Selected p(dc, pen(PS_SOLID, 1, kGreen));
    const POINT points[] = {{5, 5}, {90, 5}, {5, 20}, {90, 40}, {50, 60}, {10, 30}, {50, 30}};
    // The counts split the one point array into separate lines and must add up to its length: 2 +
    // 3 + 2 = 7.
    const DWORD counts[] = {2, 3, 2};
    PolyPolyline(dc, points, counts, 3);
}

// The outline winds twice round the middle of the star. ALTERNATE counts two crossings and leaves
// the middle empty, while WINDING sees a nonzero total and fills it.
void polygonFill(HDC dc, int mode) {
    SetPolyFillMode(dc, mode);
    const Selected b(dc, solid(kYellow));
    // A star whose middle the two fill modes treat differently.
    const POINT star[] = {{48, 2}, {70, 60}, {10, 22}, {86, 22}, {26, 60}};
    Polygon(dc, star, 5);
}
void polygonAlternate(HDC dc) { polygonFill(dc, ALTERNATE); }
void polygonWinding(HDC dc) { polygonFill(dc, WINDING); }

void polyPolygon(HDC dc) {
    const Selected b(dc, solid(kBlue));
    // Both squares run the same way round, so the inner one is a hole under ALTERNATE but would be
    // filled under WINDING. The scene does not set the mode and so depends on the one already in
    // the context.
    const POINT rings[] = {{5, 5},   {60, 5},  {60, 55}, {5, 55},  {20, 20}, {40, 20},
                           {40, 40}, {20, 40}, {70, 10}, {90, 30}, {70, 50}};
    const INT counts[] = {4, 4, 3};
    PolyPolygon(dc, rings, counts, 3);
}

void bezier(HDC dc) {
    const Selected p(dc, pen(PS_SOLID, 1, kBlue));
    // PolyBezier needs one start point and then three points for each curve: 1 + 3 * 2 = 7. The
    // fourth point, (90, 55), ends the first curve and starts the second.
    const POINT curve[] = {{5, 55}, {20, 0}, {70, 0}, {90, 55}, {70, 60}, {40, 30}, {10, 60}};
    PolyBezier(dc, curve, 7);
}

void bezierTo(HDC dc) {
    const Selected p(dc, pen(PS_SOLID, 1, kRed));
    MoveToEx(dc, 5, 30, nullptr);
    // The start comes from the current position, so the count here is a plain multiple of three.
    // The control points at y = -10 and y = 70 lie off the canvas, though the curve ends at (90,
    // 30).
    const POINT curve[] = {{30, -10}, {60, 70}, {90, 30}};
    PolyBezierTo(dc, curve, 3);
    LineTo(dc, 90, 60);
}

void linesAndPixels(HDC dc) {
    for (int i = 0; i < 10; ++i) {
        SetPixel(dc, 5 + 3 * i, 5, kRed);
        SetPixelV(dc, 5 + 3 * i, 8, kBlue);
    }
    // Draws three sides of a box that stays open on the left, with whatever pen the context
    // already holds.
    MoveToEx(dc, 5, 20, nullptr);
    LineTo(dc, 90, 20);
    LineTo(dc, 90, 60);
    LineTo(dc, 5, 60);
}

void angleArc(HDC dc) {
    const Selected p(dc, pen(PS_SOLID, 1, kBlue));
    MoveToEx(dc, 5, 55, nullptr);
    // Angles run counterclockwise from the x axis in degrees. The call first draws a line from (5,
    // 55) to the arc's start at 30 degrees, then sweeps 240 degrees to end at 270, straight below
    // the centre at (48, 57). LineTo goes on from there.
    AngleArc(dc, 48, 32, 25, 30.0F, 240.0F);
    LineTo(dc, 90, 5);
}

void arcTo(HDC dc) {
    const Selected p(dc, pen(PS_SOLID, 1, kGreen));
    MoveToEx(dc, 5, 5, nullptr);
    // The last two points only give directions from the centre (50, 33): start to the right, end
    // to the left. Going counterclockwise, that is the upper half of the ellipse. ArcTo also draws
    // the line from (5, 5) to the arc's start and leaves the position at its end, (20, 33).
    ArcTo(dc, 20, 8, 80, 58, 80, 33, 20, 33);
    LineTo(dc, 5, 60);
}

void polyDraw(HDC dc) {
    const Selected p(dc, pen(PS_SOLID, 1, kRed));
    const POINT points[] = {{10, 10}, {40, 10}, {50, 0}, {70, 40}, {40, 50}, {60, 30}, {90, 60}, {30, 60}};
    // There is one kind for each point, and Bezier kinds must come in threes. PT_CLOSEFIGURE on
    // the third draws a line from (40, 50) back to the figure's start at (10, 10); the second
    // figure has no such flag and stays open.
    const BYTE kinds[] = {PT_MOVETO, PT_LINETO, PT_BEZIERTO, PT_BEZIERTO, PT_BEZIERTO | PT_CLOSEFIGURE,
                          PT_MOVETO, PT_LINETO, PT_LINETO};
    PolyDraw(dc, points, kinds, 8);
}

void closedShapes(HDC dc) {
    const Selected b(dc, solid(kBlue));
    Rectangle(dc, 2, 2, 30, 28);
    RoundRect(dc, 34, 2, 62, 28, 10, 8);
    Ellipse(dc, 66, 2, 94, 28);
}

void arcShapes(HDC dc) {
    const Selected b(dc, solid(kYellow));
    const Selected p(dc, pen(PS_SOLID, 1, kRed));
    // The start direction is right and the end direction left, so the arc is the upper half when
    // drawn counterclockwise and the lower half when drawn clockwise. This first row relies on the
    // context's default direction, which is counterclockwise.
    Arc(dc, 2, 2, 30, 30, 30, 16, 2, 16);
    Chord(dc, 34, 2, 62, 30, 62, 10, 34, 22);
    Pie(dc, 66, 2, 94, 30, 94, 16, 80, 2);
    // The same again, the other way round.
    SetArcDirection(dc, AD_CLOCKWISE);
    Arc(dc, 2, 34, 30, 62, 30, 48, 2, 48);
    Chord(dc, 34, 34, 62, 62, 62, 42, 34, 54);
    // With the start to the right and the end at the top, clockwise takes the long way round:
    // three quarters of the disc, where the row above has one quarter.
    Pie(dc, 66, 34, 94, 62, 94, 48, 80, 34);
    // The direction stays in the context, so without this a later arc would take the complementary
    // part of its ellipse.
    SetArcDirection(dc, AD_COUNTERCLOCKWISE);
}

// ---- Fills ---------------------------------------------------------------------------------------

void floodFills(HDC dc) {
    {
        const Selected p(dc, pen(PS_SOLID, 1, kRed));
        // The null brush leaves the insides of both boxes as they were. The second flood fill
        // depends on that: it spreads over white only and does nothing if its start pixel has
        // another colour.
        const Selected b(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, 5, 5, 45, 55);
        Rectangle(dc, 50, 5, 90, 55);
    }
    const Selected b(dc, solid(kGreen));
    // Spreads from (20, 20) over pixels of any colour until it meets kRed, so the outline must be
    // drawn in exactly that colour and without gaps, or the fill would run out over the canvas.
    ExtFloodFill(dc, 20, 20, kRed, FLOODFILLBORDER);
    // Across the white inside of the second box.
    ExtFloodFill(dc, 70, 30, RGB(255, 255, 255), FLOODFILLSURFACE);
}

// Returns the union of two boxes that overlap from (30, 25) to (50, 40). The caller owns the
// region and must delete it.
HRGN twoBoxRegion() {
    HRGN a = CreateRectRgn(5, 5, 50, 40);
    HRGN b = CreateRectRgn(30, 25, 90, 60);
    // CombineRgn may write into one of its own sources. The result replaces the first box in `a`,
    // so only `b` is left to delete here.
    CombineRgn(a, a, b, RGN_OR);
    DeleteObject(b);
    return a;
}

void fillAndFrameRegion(HDC dc) {
    HRGN region = twoBoxRegion();
    HBRUSH fill = CreateSolidBrush(kYellow), frame = CreateSolidBrush(kBlue);
    FillRgn(dc, region, fill);
    // The frame lies inside the region, 3 units wide along its vertical edges and 2 high along its
    // horizontal ones.
    FrameRgn(dc, region, frame, 3, 2);
    // These brushes were passed as arguments and never selected, so they can be deleted without
    // first putting another brush into the context.
    DeleteObject(fill);
    DeleteObject(frame);
    DeleteObject(region);
}

void invertAndPaintRegion(HDC dc) {
    {
        const Selected b(dc, solid(kRed));
        const Selected p(dc, GetStockObject(NULL_PEN));
        Rectangle(dc, 0, 0, 60, 64);
    }
    HRGN region = twoBoxRegion();
    // Inversion works on what is already there: kRed turns into (0, 255, 255) and white into
    // black. The red box drawn first ends short of x = 60, so the region covers both kinds of
    // background.
    InvertRgn(dc, region);
    HRGN small = CreateEllipticRgn(60, 5, 95, 35);
    const Selected b(dc, solid(kGreen));
    // PaintRgn takes no brush argument and uses the selected one, hence the green brush just
    // above. It overwrites the inverted pixels where the ellipse meets the second box.
    PaintRgn(dc, small);
    DeleteObject(small);
    DeleteObject(region);
}

// Gradient vertices hold 16 bits per channel, so each 8-bit value moves to the high byte: 200
// (0xC8) becomes 0xC800. Without the shift all colours would come out nearly black.
TRIVERTEX vertex(int x, int y, COLORREF c) {
    return TRIVERTEX{x, y, COLOR16(GetRValue(c) << 8), COLOR16(GetGValue(c) << 8), COLOR16(GetBValue(c) << 8),
                     0};
}

void gradientRects(HDC dc) {
    TRIVERTEX v[] = {vertex(4, 4, kRed), vertex(92, 28, kBlue), vertex(4, 34, kGreen),
                     vertex(92, 60, kYellow)};
    GRADIENT_RECT across{0, 1}, down{2, 3};
    GdiGradientFill(dc, v, 2, &across, 1, GRADIENT_FILL_RECT_H);
    GdiGradientFill(dc, v + 2, 2, &down, 1, GRADIENT_FILL_RECT_V);
}

void gradientTriangle(HDC dc) {
    TRIVERTEX v[] = {vertex(48, 2, kRed), vertex(92, 60, kBlue), vertex(4, 60, kGreen)};
    // The three numbers are indices into `v`, not coordinates. Colours blend across the whole
    // triangle from its corners.
    GRADIENT_TRIANGLE t{0, 1, 2};
    GdiGradientFill(dc, v, 3, &t, 1, GRADIENT_FILL_TRIANGLE);
}

// ---- Clipping ------------------------------------------------------------------------------------

void coverWithBoxes(HDC dc) {
    const Selected b(dc, CreateHatchBrush(HS_DIAGCROSS, kBlue));
    const Selected p(dc, pen(PS_SOLID, 1, kRed));
    Rectangle(dc, 0, 0, 96, 64);
    Ellipse(dc, 10, 10, 86, 54);
}

void clipRects(HDC dc) {
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, 10, 5, 80, 60);
    // The clip is now the box from (10, 5) to (80, 60) with a hole from (30, 20) to (50, 40).
    ExcludeClipRect(dc, 30, 20, 50, 40);
    coverWithBoxes(dc);
    RestoreDC(dc, saved);
    // The brush is selected after RestoreDC because the restore also brings back the brush that
    // was current at SaveDC. The square starts at x = 82, beyond the clip's right edge of 80, so
    // it appears only if the old clip is back.
    const Selected b(dc, solid(kGreen));
    PatBlt(dc, 82, 0, 14, 14, PATCOPY);  // after the restore, unclipped
}

// Combines a box with an ellipse by `mode` and draws through the result. RGN_DIFF keeps the box
// without the ellipse, and RGN_COPY ignores the box and keeps the ellipse alone.
void clipRegion(HDC dc, int mode) {
    HRGN base = CreateRectRgn(10, 5, 70, 50);
    SelectClipRgn(dc, base);
    HRGN other = CreateEllipticRgn(40, 20, 92, 62);
    ExtSelectClipRgn(dc, other, mode);
    coverWithBoxes(dc);
    // Passing null removes the clip altogether. GDI works with copies of the regions it is given,
    // so deleting both handles is independent of the clip.
    SelectClipRgn(dc, nullptr);
    DeleteObject(base);
    DeleteObject(other);
}
void clipAnd(HDC dc) { clipRegion(dc, RGN_AND); }
void clipOr(HDC dc) { clipRegion(dc, RGN_OR); }
void clipXor(HDC dc) { clipRegion(dc, RGN_XOR); }
void clipDiff(HDC dc) { clipRegion(dc, RGN_DIFF); }
void clipCopy(HDC dc) { clipRegion(dc, RGN_COPY); }

void offsetClip(HDC dc) {
    IntersectClipRect(dc, 5, 5, 45, 35);
    // Moves the clip itself and not the drawing: the box from (5, 5) to (45, 35) becomes (45, 25)
    // to (85, 55).
    OffsetClipRgn(dc, 40, 20);
    coverWithBoxes(dc);
    SelectClipRgn(dc, nullptr);
}

void metaRegion(HDC dc) {
    // The meta region holds; the clip selected after it only narrows it.
    IntersectClipRect(dc, 5, 5, 70, 60);
    // Moves the current clip into the meta region and resets the clip. Drawing must then pass
    // both, so after the next call the visible part is (30, 5) to (70, 40).
    SetMetaRgn(dc);
    IntersectClipRect(dc, 30, 0, 96, 40);
    coverWithBoxes(dc);
    SelectClipRgn(dc, nullptr);
    // Clearing the clip leaves the meta region: this box is cut at x = 70.
    const Selected b(dc, solid(kGreen));
    // The meta region also ends at y = 60, so the part of this box that shows runs from (50, 45)
    // to (70, 60).
    PatBlt(dc, 50, 45, 46, 19, PATCOPY);
}

void savedClips(HDC dc) {
    const int outer = SaveDC(dc);
    IntersectClipRect(dc, 0, 0, 60, 64);
    SaveDC(dc);
    // Clips set this way only intersect: with the outer limit of x = 60 the visible part is (20,
    // 10) to (60, 50), although this box reaches to 96.
    IntersectClipRect(dc, 20, 10, 96, 50);
    coverWithBoxes(dc);
    // -1 undoes the latest SaveDC only. The clip to x < 60 is in force again and cuts the strip
    // below at 60, while the later restore to `outer` drops that one too.
    RestoreDC(dc, -1);
    const Selected b(dc, solid(kGreen));
    PatBlt(dc, 0, 52, 96, 12, PATCOPY);
    RestoreDC(dc, outer);
}

// ---- Pens ----------------------------------------------------------------------------------------

void penStyles(HDC dc) {
    // PS_NULL draws nothing, so the sixth row, at y = 55, stays empty.
    const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL};
    for (int i = 0; i < 6; ++i) {
        const Selected p(dc, pen(styles[i], 1, kBlue));
        MoveToEx(dc, 4, 5 + 10 * i, nullptr);
        LineTo(dc, 92, 5 + 10 * i);
    }
}

void opaqueStyles(HDC dc) {
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, kYellow);
    for (int i = 0; i < 4; ++i) {
        // Relies on the dash styles having consecutive values from PS_DASH to PS_DASHDOTDOT. The
        // pen must stay one unit wide, since wider CreatePen pens lose their dashes. In OPAQUE
        // mode the gaps are filled with the yellow background colour.
        const Selected p(dc, pen(PS_DASH + i, 1, kRed));
        MoveToEx(dc, 4, 8 + 14 * i, nullptr);
        LineTo(dc, 92, 8 + 14 * i);
    }
}

void widePens(HDC dc) {
    const Selected b(dc, GetStockObject(NULL_BRUSH));
    {
        const Selected p(dc, pen(PS_SOLID, 5, kBlue));
        Rectangle(dc, 8, 8, 44, 56);
    }
    // A solid pen of width 5 is centred on the edge and so reaches outside the box. PS_INSIDEFRAME
    // pulls the whole line inside, which makes this frame's outer size smaller than that of the
    // blue one.
    const Selected p(dc, pen(PS_INSIDEFRAME, 5, kRed));
    Rectangle(dc, 52, 8, 88, 56);
}

void extPens(HDC dc) {
    LOGBRUSH brush{BS_SOLID, kGreen, 0};
    const DWORD dashes[] = {6, 2, 1, 2};
    {
        // The array is read as dash, gap, dash, gap: 6 on, 2 off, 1 on, 2 off, then again.
        // Cosmetic pens must have width 1 and a solid brush.
        const Selected p(dc, ExtCreatePen(PS_COSMETIC | PS_USERSTYLE, 1, &brush, 4, dashes));
        MoveToEx(dc, 4, 10, nullptr);
        LineTo(dc, 92, 10);
    }
    {
        // PS_ALTERNATE sets every other pixel and exists only for cosmetic pens. Without
        // PS_USERSTYLE the dash count must be 0 and the array null.
        const Selected p(dc, ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &brush, 0, nullptr));
        MoveToEx(dc, 4, 20, nullptr);
        LineTo(dc, 92, 20);
    }
    {
        const Selected p(dc, ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 1, &brush, 0, nullptr));
        MoveToEx(dc, 4, 30, nullptr);
        LineTo(dc, 92, 50);
    }
}

void mixModes(HDC dc) {
    {
        const Selected b(dc, solid(kYellow));
        // Yellow covers only the upper half, so each bar below meets two backgrounds. XOR over
        // yellow gives (255, 200, 0) ^ (0, 0, 255) = (255, 200, 255), the same as MERGEPEN; over
        // white they differ, with (255, 255, 0) against white.
        PatBlt(dc, 0, 0, 96, 32, PATCOPY);
    }
    const int modes[] = {R2_XORPEN, R2_NOT, R2_MERGEPEN, R2_MASKPEN, R2_NOTCOPYPEN, R2_BLACK};
    for (int i = 0; i < 6; ++i) {
        SetROP2(dc, modes[i]);
        const Selected b(dc, solid(kBlue));
        const Selected p(dc, GetStockObject(NULL_PEN));
        Rectangle(dc, 4 + 15 * i, 8, 18 + 15 * i, 60);
    }
    // The mix mode applies to all later pen and brush drawing in the context, so it goes back to
    // plain copying.
    SetROP2(dc, R2_COPYPEN);
}

// ---- Brushes -------------------------------------------------------------------------------------

void hatches(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < 6; ++i) {
        // Counts on the six hatch constants being consecutive from HS_HORIZONTAL to HS_DIAGCROSS.
        const Selected b(dc, CreateHatchBrush(HS_HORIZONTAL + i, kBlue));
        const Selected p(dc, GetStockObject(NULL_PEN));
        // Lays the six out as three columns and two rows, 31 apart: i = 4 lands in column 1, row
        // 1, at (33, 33).
        Rectangle(dc, 2 + 31 * (i % 3), 2 + 31 * (i / 3), 32 + 31 * (i % 3), 32 + 31 * (i / 3));
    }
}

void opaqueHatches(HDC dc) {
    SetBkColor(dc, kYellow);
    SetBkMode(dc, OPAQUE);
    const Selected b(dc, CreateHatchBrush(HS_CROSS, kRed));
    Rectangle(dc, 4, 4, 92, 60);
}

/// An 8-by-8 pattern of one-bit rows: a diagonal band.
HBITMAP monoPattern() {
    // CreateBitmap expects each row padded to 16 bits, so there is one WORD per row. The eight
    // pixels sit in its low byte, which comes first in memory. The caller owns the bitmap.
    const WORD rows[8] = {0x81, 0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0};
    return CreateBitmap(8, 8, 1, 1, rows);
}

void monochromePattern(HDC dc) {
    HBITMAP bits = monoPattern();
    // A one-bit pattern has no colours of its own: 0 bits are drawn in the text colour and 1 bits
    // in the background colour, here blue and yellow.
    SetTextColor(dc, kBlue);
    SetBkColor(dc, kYellow);
    {
        const Selected b(dc, CreatePatternBrush(bits));
        const Selected p(dc, GetStockObject(NULL_PEN));
        Rectangle(dc, 4, 4, 92, 60);
    }
    DeleteObject(bits);
}

void colourPattern(HDC dc) {
    // A 4-by-4 check of red and green in a compatible bitmap.
    HDC memory = CreateCompatibleDC(dc);
    // Must be made from `dc`, not `memory`: a new memory context holds a one-bit bitmap, and a
    // bitmap compatible with it would lose the colours.
    HBITMAP bits = CreateCompatibleBitmap(dc, 4, 4);
    const HGDIOBJ previous = SelectObject(memory, bits);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) SetPixel(memory, x, y, (x / 2 + y / 2) % 2 ? kRed : kGreen);
    // Takes the bitmap out of the memory context before that is deleted and before a brush is made
    // from it.
    SelectObject(memory, previous);
    DeleteDC(memory);
    {
        const Selected b(dc, CreatePatternBrush(bits));
        const Selected p(dc, GetStockObject(NULL_PEN));
        Rectangle(dc, 4, 4, 92, 60);
    }
    DeleteObject(bits);
}

/// A packed 8-by-8 DIB of 24 bits: blue rows above yellow rows.
struct PackedDib {
    // The header must come first with the pixels right behind it, since a packed DIB is passed as
    // one pointer. With 24 bits there is no colour table between them. The positive height means
    // the bottom row is stored first.
    BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 8, 8, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    // Rows of a DIB are padded to a multiple of four bytes. Eight pixels of three bytes make 24,
    // so no padding is needed; another width might need some.
    uint8_t bits[8 * 24]{};
    PackedDib() {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                uint8_t* p = bits + y * 24 + x * 3;
                // Rows 0 to 3 are the lower half and are yellow. The upper half is blue in its
                // left four columns and red in its right four. The bytes are stored as blue,
                // green, red.
                const COLORREF c = y < 4 ? kYellow : x < 4 ? kBlue : kRed;  // bottom-up rows
                p[0] = GetBValue(c), p[1] = GetGValue(c), p[2] = GetRValue(c);
            }
    }
};

void dibPattern(HDC dc) {
    static const PackedDib dib;
    const Selected b(dc, CreateDIBPatternBrushPt(&dib, DIB_RGB_COLORS));
    const Selected p(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 4, 4, 92, 60);
}

void brushOrigin(HDC dc) {
    HBITMAP bits = monoPattern();
    SetTextColor(dc, kRed);
    SetBkColor(dc, RGB(255, 255, 255));
    {
        const Selected b(dc, CreatePatternBrush(bits));
        const Selected p(dc, GetStockObject(NULL_PEN));
        Rectangle(dc, 4, 4, 48, 60);
        // Both halves use the same brush, so only the origin set between the two calls can make
        // their patterns differ. It is put back to (0, 0) afterwards, as it belongs to the context
        // and not to the brush.
        SetBrushOrgEx(dc, 3, 5, nullptr);
        Rectangle(dc, 48, 4, 92, 60);
        SetBrushOrgEx(dc, 0, 0, nullptr);
    }
    DeleteObject(bits);
}

void stockObjects(HDC dc) {
    const int brushes[] = {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH};
    // Stock objects need no deletion, so they are selected directly. The scene ends with the black
    // pen and the white brush, which are also the defaults of a new context.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    for (int i = 0; i < 6; ++i) {
        SelectObject(dc, GetStockObject(brushes[i]));
        Rectangle(dc, 2 + 15 * i, 10, 16 + 15 * i, 54);
    }
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

// ---- Text ----------------------------------------------------------------------------------------

HFONT font(int height, int escapement = 0) {
    // Angles are in tenths of a degree. Escapement and orientation get the same value because the
    // compatible graphics mode requires them to agree. A positive height is that of the character
    // cell. Smoothing is off, so glyph edges have no blended pixels.
    return CreateFontW(height, 0, escapement, escapement, FW_NORMAL, 0, 0, 0, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH,
                       wide(u"Arial"));
}

void alignedText(HDC dc, UINT horizontal, UINT vertical) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const Selected f(dc, font(16));
    SetTextAlign(dc, horizontal | vertical);
    TextOutW(dc, 48, 32, wide(u"Mg"), 2);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    // Marks the reference point of the text. LineTo leaves out its last pixel, so the line covers
    // x = 44 to 52 and is centred on 48.
    const Selected p(dc, pen(PS_SOLID, 1, kRed));
    MoveToEx(dc, 44, 32, nullptr);
    LineTo(dc, 53, 32);
}

// Binds both alignments at compile time, so that each combination is a function of one argument
// and fits a table row.
template <UINT H, UINT V>
void aligned(HDC dc) {
    alignedText(dc, H, V);
}

void updatedPosition(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    const Selected f(dc, font(14));
    // With TA_UPDATECP, TextOut ignores its coordinates, starts at the current position and moves
    // that by the width of the text. "two" therefore follows "one", and the final line starts
    // where "two" ends.
    SetTextAlign(dc, TA_UPDATECP);
    MoveToEx(dc, 4, 10, nullptr);
    TextOutW(dc, 0, 0, wide(u"one"), 3);
    TextOutW(dc, 0, 0, wide(u"two"), 3);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    LineTo(dc, 90, 60);
}

void escapement(HDC dc, int tenths) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kBlue);
    const Selected f(dc, font(14, tenths));
    // The text turns counterclockwise about its reference point (48, 32): 900 tenths make it run
    // straight up.
    TextOutW(dc, 48, 32, wide(u"Turn"), 4);
}
template <int Tenths>
void escaped(HDC dc) {
    escapement(dc, Tenths);
}

void opaqueText(HDC dc) {
    const Selected f(dc, font(14));
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, kYellow);
    SetTextColor(dc, kRed);
    TextOutW(dc, 4, 4, wide(u"opaque"), 6);
    const RECT box{4, 30, 60, 58};
    // ETO_OPAQUE fills the whole box with the background colour, not just the cells behind the
    // letters. ETO_CLIPPED below cuts instead: that text starts at x = 62 but shows only from 64
    // to 80.
    ExtTextOutW(dc, 10, 34, ETO_OPAQUE, &box, wide(u"boxed"), 5, nullptr);
    const RECT cut{64, 30, 80, 48};
    ExtTextOutW(dc, 62, 30, ETO_CLIPPED, &cut, wide(u"cut"), 3, nullptr);
}

void spacedText(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    const Selected f(dc, font(14));
    // Each entry is the distance from one character's origin to the next and replaces the font's
    // own width. The letters of "wider" start at x = 4, 18, 22, 36 and 40. The array needs one
    // entry per character.
    const INT dx[] = {14, 4, 14, 4, 14};
    ExtTextOutW(dc, 4, 4, 0, nullptr, wide(u"wider"), 5, dx);
    // Adds 3 units after each character until it is reset, so the reset must come before the
    // "narrow" text.
    SetTextCharacterExtra(dc, 3);
    TextOutW(dc, 4, 24, wide(u"extra"), 5);
    SetTextCharacterExtra(dc, 0);
    ExtTextOutA(dc, 4, 44, 0, nullptr, "narrow", 6, nullptr);
}

void justifiedText(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    const Selected f(dc, font(14));
    // Spreads 30 extra units over 2 break characters, 15 for each space in "a b c". The count must
    // match the spaces in the string. The second line, after the reset, shows the same text
    // unstretched.
    SetTextJustification(dc, 30, 2);
    TextOutW(dc, 2, 10, wide(u"a b c"), 5);
    SetTextJustification(dc, 0, 0);
    TextOutW(dc, 2, 34, wide(u"a b c"), 5);
}

void polyText(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    const Selected f(dc, font(14));
    // The zeroed fields matter: no flags, an empty rectangle and a null spacing array, which means
    // the font's own widths.
    POLYTEXTW wideTexts[2]{};
    wideTexts[0].x = 4, wideTexts[0].y = 4, wideTexts[0].n = 3, wideTexts[0].lpstr = wide(u"one");
    wideTexts[1].x = 50, wideTexts[1].y = 20, wideTexts[1].n = 3, wideTexts[1].lpstr = wide(u"two");
    PolyTextOutW(dc, wideTexts, 2);
    POLYTEXTA narrow[1]{};
    narrow[0].x = 10, narrow[0].y = 40, narrow[0].n = 5, narrow[0].lpstr = "three";
    // ETO_OPAQUE paints this rectangle in the background colour even though the background mode is
    // TRANSPARENT.
    narrow[0].uiFlags = ETO_OPAQUE, narrow[0].rcl = RECT{8, 40, 70, 58};
    SetBkColor(dc, kYellow);
    PolyTextOutA(dc, narrow, 1);
}

// ---- Mapping modes -------------------------------------------------------------------------------

/// Draws a box, a circle and a line at fixed places of the canvas, whatever the mapping: each
/// point is a device pixel turned into the mode's logical units.
void mappedShapes(HDC dc) {
    // DPtoLP uses the mapping in force at the call, so the mode and origins must be set before
    // mappedShapes runs. Logical units are whole numbers, so coarse modes can round a point
    // slightly.
    auto at = [dc](int x, int y) {
        POINT p{x, y};
        DPtoLP(dc, &p, 1);
        return p;
    };
    const Selected b(dc, solid(kYellow));
    const POINT a = at(8, 8), c = at(44, 40), e = at(50, 10), f = at(90, 56);
    Rectangle(dc, a.x, a.y, c.x, c.y);
    Ellipse(dc, e.x, e.y, f.x, f.y);
    const POINT g = at(4, 60), h = at(92, 44);
    MoveToEx(dc, g.x, g.y, nullptr);
    LineTo(dc, h.x, h.y);
}

void mappedMode(HDC dc, int mode) {
    const int saved = SaveDC(dc);
    SetMapMode(dc, mode);
    // The metric modes turn y upward: the origin goes to the bottom-left corner.
    SetViewportOrgEx(dc, 0, kCorpusHeight, nullptr);
    if (mode == MM_TEXT) SetViewportOrgEx(dc, 0, 0, nullptr);
    mappedShapes(dc);
    RestoreDC(dc, saved);
}
template <int Mode>
void mapped(HDC dc) {
    mappedMode(dc, Mode);
}

void isotropic(HDC dc) {
    const int saved = SaveDC(dc);
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, 100, 100, nullptr);
    // GDI shrinks the larger extent to keep both axes equal, which leaves 64 by -64 on square
    // pixels, or 0.64 pixel per unit. The rectangle then covers x from 10 to 42 and y from 60 up
    // to 28. In this mode the window extent must be set before the viewport extent.
    SetViewportExtEx(dc, 96, -64, nullptr);  // the smaller scale wins, y up
    SetViewportOrgEx(dc, 10, 60, nullptr);
    const Selected b(dc, solid(kBlue));
    Rectangle(dc, 0, 0, 50, 50);
    Ellipse(dc, 50, 30, 90, 90);
    RestoreDC(dc, saved);
}

void anisotropic(HDC dc) {
    const int saved = SaveDC(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    // Logical (100, 50) maps to pixel (4, 2), and a unit is about 0.06 pixel on both axes. x = 200
    // gives 100 * 88 / 1464 + 4, about 10. The pen's width of 3 is also in logical units, well
    // under a pixel, so its line comes out at the minimum of one.
    SetWindowOrgEx(dc, 100, 50, nullptr);
    SetWindowExtEx(dc, 1464, 1005, nullptr);
    SetViewportExtEx(dc, 88, 60, nullptr);
    SetViewportOrgEx(dc, 4, 2, nullptr);
    const Selected b(dc, solid(kGreen));
    const Selected p(dc, pen(PS_SOLID, 3, kRed));
    Rectangle(dc, 200, 150, 800, 900);
    RoundRect(dc, 900, 150, 1500, 900, 200, 200);
    RestoreDC(dc, saved);
}

void scaledExtents(HDC dc) {
    const int saved = SaveDC(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 100, 100, nullptr);
    SetViewportExtEx(dc, 100, 100, nullptr);
    ScaleViewportExtEx(dc, 3, 4, 2, 3, nullptr);  // viewport 75 by 66
    ScaleWindowExtEx(dc, 5, 4, 1, 1, nullptr);    // window 125 by 100
    OffsetViewportOrgEx(dc, 6, 4, nullptr);
    // With both origins, x maps to (x + 10) * 75 / 125 + 6 and y to y * 66 / 100 + 4. The
    // rectangle's corner (60, 40) lands near (48, 30).
    OffsetWindowOrgEx(dc, -10, 0, nullptr);
    const Selected b(dc, solid(kRed));
    Rectangle(dc, 0, 0, 60, 40);
    Ellipse(dc, 60, 30, 140, 90);
    RestoreDC(dc, saved);
}

// ---- Blits ---------------------------------------------------------------------------------------

/// A 6-by-4 source of four colour bands in a memory context compatible with `dc`.
class Source {
  public:
    // The bitmap is 8 by 4: four bands, each two pixels wide. It is made compatible with `dc`
    // because the new memory context is still monochrome. dc_ is declared before bitmap_, so it is
    // created first.
    explicit Source(HDC dc) : dc_(CreateCompatibleDC(dc)), bitmap_(CreateCompatibleBitmap(dc, 8, 4)) {
        previous_ = SelectObject(dc_, bitmap_);
        const COLORREF bands[] = {kRed, kGreen, kBlue, kYellow};
        for (int i = 0; i < 4; ++i) {
            const RECT r{2 * i, 0, 2 * i + 2, 4};
            HBRUSH b = CreateSolidBrush(bands[i]);
            FillRect(dc_, &r, b);
            DeleteObject(b);
        }
    }
    ~Source() {
        // A bitmap cannot be deleted while it is selected, so the first one goes back in before
        // the clean-up.
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    // A copy would hold the same handles, and both destructors would delete them.
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    // The handle stays owned by the Source and is valid only as long as that object lives.
    HDC dc() const { return dc_; }

  private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_ = nullptr;
};

void bitBlits(HDC dc) {
    const Source s(dc);
    BitBlt(dc, 4, 4, 8, 4, s.dc(), 0, 0, SRCCOPY);
    StretchBlt(dc, 4, 12, 48, 24, s.dc(), 0, 0, 8, 4, SRCCOPY);
    // A negative width draws leftwards from x = 90, so the copy covers 58 to 90 with the yellow
    // band on its left.
    StretchBlt(dc, 90, 40, -32, 20, s.dc(), 0, 0, 8, 4, SRCCOPY);  // mirrored
    const Selected b(dc, solid(kBlue));
    // PATCOPY reads only the brush, so no source context is needed.
    BitBlt(dc, 56, 4, 36, 10, nullptr, 0, 0, PATCOPY);
    PatBlt(dc, 56, 18, 36, 10, DSTINVERT);
}

void blitOperations(HDC dc) {
    {
        const Selected b(dc, solid(kYellow));
        // A yellow ground lets the operations show their mix with the target: SRCPAINT over it
        // turns the blue band into (255, 200, 255), whereas over white it would change nothing.
        PatBlt(dc, 0, 0, 96, 64, PATCOPY);
    }
    const Source s(dc);
    const DWORD rops[] = {SRCPAINT, SRCAND, SRCINVERT, NOTSRCCOPY, MERGEPAINT, SRCERASE};
    for (int i = 0; i < 6; ++i) StretchBlt(dc, 4 + 15 * i, 4, 12, 56, s.dc(), 0, 0, 8, 4, rops[i]);
}

void stretchModes(HDC dc) {
    const Source s(dc);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, 4, 4, 40, 20, s.dc(), 0, 0, 8, 4, SRCCOPY);
    // When shrinking, BLACKONWHITE combines the dropped pixels with AND and WHITEONBLACK with OR.
    // The target is half the source's size, as neither has anything to combine when enlarging.
    SetStretchBltMode(dc, BLACKONWHITE);
    StretchBlt(dc, 48, 4, 4, 2, s.dc(), 0, 0, 8, 4, SRCCOPY);
    SetStretchBltMode(dc, WHITEONBLACK);
    StretchBlt(dc, 48, 30, 4, 2, s.dc(), 0, 0, 8, 4, SRCCOPY);
    SetStretchBltMode(dc, COLORONCOLOR);
}

void dibBlits(HDC dc) {
    uint32_t pixels[16];
    // Adding the row number i / 4 shifts each row by one and gives a check instead of stripes:
    // pixel 3 is red, and pixel 4, which starts the next row, is red too (4 + 1 = 5).
    for (int i = 0; i < 16; ++i) pixels[i] = (i + i / 4) % 2 ? 0x00FF0000 : 0x000000FF;
    const BITMAPINFO topDown = figeng_win32::bitmapInfo(4, -4, 32);
    StretchDIBits(dc, 4, 4, 40, 40, 0, 0, 4, 4, pixels, &topDown, DIB_RGB_COLORS, SRCCOPY);
    const BITMAPINFO bottomUp = figeng_win32::bitmapInfo(4, 4, 32);
    // Read bottom-up, the same pixels are flipped. The top-left square is now pixel 12, which is
    // red (12 + 3 = 15), where the first copy has pixel 0, which is blue.
    StretchDIBits(dc, 50, 4, 20, 20, 0, 0, 4, 4, pixels, &bottomUp, DIB_RGB_COLORS, SRCCOPY);
    SetDIBitsToDevice(dc, 80, 40, 4, 4, 0, 0, 0, 4, pixels, &bottomUp, DIB_RGB_COLORS);
}

void alphaBlends(HDC dc) {
    {
        const Selected b(dc, solid(kBlue));
        PatBlt(dc, 0, 20, 96, 24, PATCOPY);
    }
    const Source s(dc);
    // A constant alpha of 128 out of 255 weighs source and target about equally. The last 0 means
    // that no alpha is read from the source pixels. The red band gives about (128, 0, 127) over
    // the blue strip.
    const BLENDFUNCTION half{AC_SRC_OVER, 0, 128, 0};
    GdiAlphaBlend(dc, 4, 4, 88, 56, s.dc(), 0, 0, 8, 4, half);
}

void transparentBlit(HDC dc) {
    {
        const Selected b(dc, solid(RGB(128, 128, 128)));
        PatBlt(dc, 0, 0, 96, 64, PATCOPY);
    }
    const Source s(dc);
    // Source pixels of exactly kGreen are skipped. The green band, stretched 11 times to x = 26 to
    // 48, shows the grey ground instead.
    GdiTransparentBlt(dc, 4, 4, 88, 56, s.dc(), 0, 0, 8, 4, kGreen);
}

void maskBlit(HDC dc) {
    {
        const Selected b(dc, solid(RGB(128, 128, 128)));
        PatBlt(dc, 0, 0, 96, 64, PATCOPY);
    }
    const Source s(dc);
    // A mask of one bit: the left half set in the top rows, the right half in the bottom rows.
    const WORD rows[4] = {0xF0, 0xF0, 0x0F, 0x0F};
    HBITMAP mask = CreateBitmap(8, 4, 1, 1, rows);
    const Selected b(dc, solid(kRed));
    // Where the mask is 1 the first operation applies, and where it is 0 the second. The top rows
    // thus show the source's red and green bands on the left and the red brush on the right.
    MaskBlt(dc, 10, 10, 8, 4, s.dc(), 0, 0, mask, 0, 0, MAKEROP4(SRCCOPY, PATCOPY));
    MaskBlt(dc, 40, 10, 8, 4, s.dc(), 0, 0, mask, 0, 0, MAKEROP4(SRCCOPY, DSTINVERT));
    DeleteObject(mask);
}

void parallelogramBlit(HDC dc) {
    const Source s(dc);
    // The points are the targets of the source's top-left, top-right and bottom-left corners. The
    // fourth follows from them: (90 + 6 - 20, 20 + 50 - 4) = (76, 66).
    const POINT corners[] = {{20, 4}, {90, 20}, {6, 50}};
    PlgBlt(dc, corners, s.dc(), 0, 0, 8, 4, nullptr, 0, 0);
}

// ---- Paths ---------------------------------------------------------------------------------------

void pathFills(HDC dc) {
    const Selected b(dc, solid(kBlue));
    // Until EndPath, drawing calls only add to the path and put nothing on the canvas.
    BeginPath(dc);
    MoveToEx(dc, 4, 4, nullptr);
    LineTo(dc, 40, 6);
    LineTo(dc, 30, 40);
    CloseFigure(dc);
    const POINT star[] = {{70, 2}, {82, 60}, {48, 22}, {94, 22}, {58, 60}};
    Polygon(dc, star, 5);
    EndPath(dc);
    // FillPath reads the fill mode when it runs, not while the path is built, so setting it here
    // is early enough. WINDING fills the middle of the star. FillPath also uses up the path.
    SetPolyFillMode(dc, WINDING);
    FillPath(dc);
    SetPolyFillMode(dc, ALTERNATE);
    // A path left unused is aborted, and the shape after it drawn as ever.
    BeginPath(dc);
    Rectangle(dc, 4, 44, 40, 60);
    // Ends the open path and drops it. Without this the ellipse would be added to the path instead
    // of being drawn.
    AbortPath(dc);
    Ellipse(dc, 10, 46, 34, 60);
}

void pathStrokes(HDC dc) {
    const LOGBRUSH brush{BS_SOLID, kRed, 0};
    const Selected p(
        dc, ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, 5, &brush, 0, nullptr));
    BeginPath(dc);
    MoveToEx(dc, 6, 10, nullptr);
    LineTo(dc, 30, 50);
    const POINT curve[] = {{40, 0}, {60, 60}, {70, 10}};
    // This call and ArcTo both start at the current position, so the path is one connected line
    // with mitred joins. ArcTo adds the link from (70, 10) to the start of its arc.
    PolyBezierTo(dc, curve, 3);
    ArcTo(dc, 60, 20, 92, 58, 92, 40, 76, 58);
    EndPath(dc);
    StrokePath(dc);
}

void pathShapes(HDC dc) {
    const Selected b(dc, solid(kYellow));
    const Selected p(dc, pen(PS_SOLID, 3, kBlue));
    BeginPath(dc);
    Rectangle(dc, 4, 4, 28, 28);
    RoundRect(dc, 34, 4, 62, 28, 12, 10);
    Ellipse(dc, 68, 4, 92, 28);
    Pie(dc, 4, 34, 30, 60, 30, 34, 4, 34);
    Chord(dc, 36, 34, 62, 60, 62, 40, 36, 54);
    // AngleArc joins this point to the arc's start, and CloseFigure draws the line back to it from
    // the arc's end.
    MoveToEx(dc, 70, 36, nullptr);
    AngleArc(dc, 80, 48, 10, 30, 240);
    CloseFigure(dc);
    EndPath(dc);
    // One call must do both: FillPath would use up the path and leave nothing to stroke.
    StrokeAndFillPath(dc);
}

template <int Mode>
void pathClip(HDC dc) {
    IntersectClipRect(dc, 0, 0, 56, 64);
    BeginPath(dc);
    Ellipse(dc, 20, 6, 84, 58);
    EndPath(dc);
    // Combines the ellipse with the clip set above and uses up the path. RGN_AND leaves the part
    // of the ellipse left of x = 56, and RGN_DIFF the strip without the ellipse.
    SelectClipPath(dc, Mode);
    const Selected b(dc, solid(kGreen));
    const Selected p(dc, GetStockObject(NULL_PEN));
    // With a null pen the rectangle is one pixel smaller at the right and bottom, hence the + 1 to
    // reach the last row and column.
    Rectangle(dc, 0, 0, kCorpusWidth + 1, kCorpusHeight + 1);
    SelectClipRgn(dc, nullptr);
}

void pathFlattenAndWiden(HDC dc) {
    const Selected b(dc, solid(kBlue));
    const LOGBRUSH brush{BS_SOLID, kRed, 0};
    const Selected p(
        dc, ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_BEVEL, 7, &brush, 0, nullptr));
    BeginPath(dc);
    Ellipse(dc, 4, 4, 44, 60);
    EndPath(dc);
    // Replaces the curves with short straight lines, so the stroke runs along a polygon and uses
    // the pen's bevel joins.
    FlattenPath(dc);
    StrokePath(dc);
    BeginPath(dc);
    MoveToEx(dc, 54, 10, nullptr);
    LineTo(dc, 70, 54);
    LineTo(dc, 88, 10);
    EndPath(dc);
    // Replaces the path with the outline of what the pen would draw. FillPath then fills that with
    // the brush, so the V comes out blue and not in the pen's red. A wide pen must be selected for
    // this to work.
    WidenPath(dc);
    FillPath(dc);
}

void pathsUnderWorld(HDC dc) {
    // Markers of a chart as a plotting program writes them: each a small filled path or
    // poly-polygon in units of a sixteenth, under a world transform inside SaveDC.
    const int mode = SetGraphicsMode(dc, GM_ADVANCED);
    const Selected b(dc, solid(kRed));
    const Selected p(dc, GetStockObject(NULL_PEN));
    const float sixteenth = 1.0F / 16;
    for (int i = 0; i < 4; ++i) {
        SaveDC(dc);
        const XFORM place{sixteenth, 0, 0, sixteenth, float(10 + 24 * i), float(12 + 6 * i)};
        // World transforms need GM_ADVANCED. For i = 1 the diamond's corner (64, 0) lands at 64 /
        // 16 + 34 = 38 across and 18 down.
        ModifyWorldTransform(dc, &place, MWT_LEFTMULTIPLY);
        BeginPath(dc);
        const POINT diamond[] = {{0, -64}, {64, 0}, {0, 64}, {-64, 0}};
        Polygon(dc, diamond, 4);
        EndPath(dc);
        FillPath(dc);
        // The second ring lies inside the first and leaves a hole under ALTERNATE. The outer
        // square is 5 pixels wide and the hole 3.
        const POINT squares[] = {{-40, 90},  {40, 90},  {40, 170}, {-40, 170},
                                 {-24, 106}, {24, 106}, {24, 154}, {-24, 154}};
        const INT counts[] = {4, 4};
        PolyPolygon(dc, squares, counts, 2);
        // Each round must drop its transform, or the next would scale by a sixteenth again. The
        // graphics mode also cannot go back to compatible below while a world transform is in
        // force.
        RestoreDC(dc, -1);
    }
    SetGraphicsMode(dc, mode);
}

void turnedPaths(HDC dc) {
    // A turned and sheared path of a rectangle and an ellipse, filled.
    const int mode = SetGraphicsMode(dc, GM_ADVANCED);
    SaveDC(dc);
    const XFORM turn{0.8F, 0.6F, -0.6F, 0.8F, 60, 30};
    SetWorldTransform(dc, &turn);
    const XFORM shear{1, 0, 0.3F, 1, 0, 0};
    // MWT_RIGHTMULTIPLY applies the shear after the turn. (20, 14) first turns to (67.6, 53.2),
    // and the shear then adds 0.3 * 53.2 to x, which gives about (83.6, 53.2).
    ModifyWorldTransform(dc, &shear, MWT_RIGHTMULTIPLY);
    BeginPath(dc);
    Rectangle(dc, -10, -10, 20, 14);
    Ellipse(dc, -4, 16, 18, 30);
    EndPath(dc);
    const Selected g(dc, solid(kGreen));
    FillPath(dc);
    RestoreDC(dc, -1);
    SetGraphicsMode(dc, mode);
}

void arrowHeads(HDC dc) {
    // Clip-art arrows: a shaft drawn with a wide flat-ended pen, and a head and feathers filled as
    // paths at its ends.
    const LOGBRUSH brush{BS_SOLID, kBlue, 0};
    const Selected b(dc, solid(kBlue));
    for (int i = 0; i < 3; ++i) {
        // The three arrows sit at y = 12, 32 and 52, with shafts 3, 4 and 5 wide.
        const int y = 12 + 20 * i;
        {
            const Selected p(dc, ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, 3 + i,
                                              &brush, 0, nullptr));
            MoveToEx(dc, 14, y, nullptr);
            LineTo(dc, 76, y);
        }
        const Selected p(dc, GetStockObject(NULL_PEN));
        BeginPath(dc);
        MoveToEx(dc, 90, y, nullptr);
        LineTo(dc, 74, y - 7);
        LineTo(dc, 78, y);
        LineTo(dc, 74, y + 7);
        CloseFigure(dc);
        const POINT feather[] = {{4, y - 6}, {12, y - 6}, {20, y}, {12, y + 6}, {4, y + 6}, {10, y}};
        // The feathers join the head in the same path as a second figure, so one FillPath fills
        // both.
        Polygon(dc, feather, 6);
        EndPath(dc);
        FillPath(dc);
    }
}

// ---- States that the records carry ----------------------------------------------------------------

void carriedStates(HDC dc) {
    // None of these changes what is drawn here; each must still pass through a recording.
    SetICMMode(dc, ICM_OFF);
    SetMapperFlags(dc, 1);
    SetLayout(dc, 0);
    SetMiterLimit(dc, 4.0F, nullptr);
    const Selected b(dc, solid(kGreen));
    Rectangle(dc, 10, 10, 86, 54);
}

void palettes(HDC dc) {
    // LOGPALETTE declares room for only one entry, so this struct repeats its layout with two. The
    // version must be 0x300, and the count must match the array.
    struct {
        WORD version = 0x300;
        WORD count = 2;
        PALETTEENTRY entries[2] = {{255, 0, 0, 0}, {0, 0, 255, 0}};
    } logical;
    HPALETTE palette = CreatePalette(reinterpret_cast<LOGPALETTE*>(&logical));
    const HPALETTE previous = SelectPalette(dc, palette, FALSE);
    RealizePalette(dc);
    const Selected b(dc, solid(RGB(0, 0, 255)));
    Rectangle(dc, 10, 10, 86, 54);
    // The old palette goes back in first, because a palette should not be deleted while it is
    // selected.
    SelectPalette(dc, previous, FALSE);
    DeleteObject(palette);
}

}  // namespace

// A new scene needs a row here. The name and function come first, then the fidelity; rows that end
// there take the default for the kinds.
const std::vector<CorpusScene>& corpusScenes() {
    using F = Fidelity;
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the returned reference and to the rows in it.
    static const std::vector<CorpusScene> scenes = {
        {"polyline", polyline, F::Straight},
        {"polyline-to", polylineTo, F::Straight},
        {"poly-polyline", polyPolyline, F::Straight},
        {"polygon-alternate", polygonAlternate, F::Straight},
        {"polygon-winding", polygonWinding, F::Straight},
        {"poly-polygon", polyPolygon, F::Straight},
        {"bezier", bezier, F::Curved},
        {"bezier-to", bezierTo, F::Curved},
        {"lines-and-pixels", linesAndPixels, F::Straight},
        {"angle-arc", angleArc, F::Curved},
        {"arc-to", arcTo, F::Curved},
        {"poly-draw", polyDraw, F::Curved},
        {"closed-shapes", closedShapes, F::Curved},
        {"arc-shapes", arcShapes, F::Curved},
        {"flood-fills", floodFills, F::Straight},
        {"fill-and-frame-region", fillAndFrameRegion, F::Straight},
        {"invert-and-paint-region", invertAndPaintRegion, F::Curved},
        {"gradient-rects", gradientRects, F::Curved, Kinds::EnhancedOnly},
        {"gradient-triangle", gradientTriangle, F::Curved, Kinds::EnhancedOnly},
        {"clip-rects", clipRects, F::Curved},
        {"clip-and", clipAnd, F::Curved},
        {"clip-or", clipOr, F::Curved},
        {"clip-xor", clipXor, F::Curved},
        {"clip-diff", clipDiff, F::Curved},
        {"clip-copy", clipCopy, F::Curved},
        {"offset-clip", offsetClip, F::Curved},
        {"meta-region", metaRegion, F::Curved},
        {"saved-clips", savedClips, F::Curved},
        {"pen-styles", penStyles, F::Straight},
        {"opaque-styles", opaqueStyles, F::Straight},
        {"wide-pens", widePens, F::Straight},
        // A Windows metafile holds no extended pen: its user styles and alternate dots become plain pens.
        {"ext-pens", extPens, F::Straight, Kinds::EnhancedOnly},
        {"mix-modes", mixModes, F::Straight},
        {"hatches", hatches, F::Straight},
        {"opaque-hatches", opaqueHatches, F::Straight},
        {"monochrome-pattern", monochromePattern, F::Straight},
        {"colour-pattern", colourPattern, F::Straight},
        {"dib-pattern", dibPattern, F::Straight},
        {"brush-origin", brushOrigin, F::Straight},
        {"stock-objects", stockObjects, F::Straight},
        // A Windows metafile holds no path: its conversion writes a used path as the shapes it
        // stands for. A few scenes check that; the rest are kept to enhanced metafiles.
        {"path-fills", pathFills, F::Curved},
        {"path-strokes", pathStrokes, F::Curved, Kinds::EnhancedOnly},
        {"path-shapes", pathShapes, F::Curved},
        {"path-clip-and", pathClip<RGN_AND>, F::Curved},
        {"path-clip-or", pathClip<RGN_OR>, F::Curved, Kinds::EnhancedOnly},
        {"path-clip-xor", pathClip<RGN_XOR>, F::Curved, Kinds::EnhancedOnly},
        {"path-clip-diff", pathClip<RGN_DIFF>, F::Curved, Kinds::EnhancedOnly},
        {"path-clip-copy", pathClip<RGN_COPY>, F::Curved, Kinds::EnhancedOnly},
        {"path-flatten-and-widen", pathFlattenAndWiden, F::Curved, Kinds::EnhancedOnly},
        {"paths-under-world", pathsUnderWorld, F::Curved, Kinds::EnhancedOnly},
        {"turned-paths", turnedPaths, F::Curved, Kinds::EnhancedOnly},
        {"arrow-heads", arrowHeads, F::Curved, Kinds::EnhancedOnly},
        {"text-left-top", aligned<TA_LEFT, TA_TOP>, F::Text},
        {"text-left-baseline", aligned<TA_LEFT, TA_BASELINE>, F::Text},
        {"text-left-bottom", aligned<TA_LEFT, TA_BOTTOM>, F::Text},
        {"text-centre-top", aligned<TA_CENTER, TA_TOP>, F::Text},
        {"text-centre-baseline", aligned<TA_CENTER, TA_BASELINE>, F::Text},
        {"text-centre-bottom", aligned<TA_CENTER, TA_BOTTOM>, F::Text},
        {"text-right-top", aligned<TA_RIGHT, TA_TOP>, F::Text},
        {"text-right-baseline", aligned<TA_RIGHT, TA_BASELINE>, F::Text},
        {"text-right-bottom", aligned<TA_RIGHT, TA_BOTTOM>, F::Text},
        {"text-updated-position", updatedPosition, F::Text},
        {"text-escapement-0", escaped<0>, F::Text},
        {"text-escapement-450", escaped<450>, F::Text},
        {"text-escapement-900", escaped<900>, F::Text},
        {"text-escapement-1800", escaped<1800>, F::Text},
        {"text-escapement-2700", escaped<2700>, F::Text},
        {"text-escapement-3150", escaped<3150>, F::Text},
        {"text-opaque", opaqueText, F::Text},
        {"text-spaced", spacedText, F::Text},
        {"text-justified", justifiedText, F::Text},
        {"text-poly", polyText, F::Text},
        {"map-text", mapped<MM_TEXT>, F::Curved},
        {"map-lometric", mapped<MM_LOMETRIC>, F::Curved},
        {"map-himetric", mapped<MM_HIMETRIC>, F::Curved},
        {"map-loenglish", mapped<MM_LOENGLISH>, F::Curved},
        {"map-hienglish", mapped<MM_HIENGLISH>, F::Curved},
        {"map-twips", mapped<MM_TWIPS>, F::Curved},
        {"map-isotropic", isotropic, F::Curved},
        {"map-anisotropic", anisotropic, F::Curved},
        {"map-scaled-extents", scaledExtents, F::Curved},
        {"bit-blits", bitBlits, F::Straight},
        {"blit-operations", blitOperations, F::Straight},
        {"stretch-modes", stretchModes, F::Curved},
        {"dib-blits", dibBlits, F::Straight},
        {"alpha-blend", alphaBlends, F::Straight, Kinds::EnhancedOnly},
        {"transparent-blit", transparentBlit, F::Straight, Kinds::EnhancedOnly},
        {"mask-blit", maskBlit, F::Straight},
        {"parallelogram-blit", parallelogramBlit, F::Curved},
        {"carried-states", carriedStates, F::Straight},
        {"palettes", palettes, F::Straight},
    };
    return scenes;
}

}  // namespace figeng_test
