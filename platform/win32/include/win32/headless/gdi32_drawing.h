#pragma once
// Headless declarations of the further gdi32 drawing entries that metafiles record: curves and
// point runs, paths, arcs from the current position, region painting, the meta region, gradients,
// transparent blits, runs of text, and the states that only
// metafiles carry (layout, colour matching, font mapper flags).

#include "win32/headless/gdi32.h"

// ---- Records -------------------------------------------------------------------------------------

using COLOR16 = unsigned short;

/// A corner of a gradient: a point and a colour of 16 bits a channel (the high byte counts).
struct TRIVERTEX {
    LONG x;
    LONG y;
    COLOR16 Red;
    COLOR16 Green;
    COLOR16 Blue;
    COLOR16 Alpha;
};
using PTRIVERTEX = TRIVERTEX*;

struct GRADIENT_RECT {
    ULONG UpperLeft;
    ULONG LowerRight;
};

struct GRADIENT_TRIANGLE {
    ULONG Vertex1;
    ULONG Vertex2;
    ULONG Vertex3;
};

/// One string of PolyTextOut, placed and clipped as ExtTextOut places and clips it.
struct POLYTEXTW {
    int x;
    int y;
    UINT n;
    LPCWSTR lpstr;
    UINT uiFlags;
    RECT rcl;
    int* pdx;
};

struct POLYTEXTA {
    int x;
    int y;
    UINT n;
    LPCSTR lpstr;
    UINT uiFlags;
    RECT rcl;
    int* pdx;
};

// ---- Codes ---------------------------------------------------------------------------------------

// Gradient kinds.
constexpr ULONG GRADIENT_FILL_RECT_H = 0;
constexpr ULONG GRADIENT_FILL_RECT_V = 1;
constexpr ULONG GRADIENT_FILL_TRIANGLE = 2;

// The kinds of point of PolyDraw.
constexpr BYTE PT_CLOSEFIGURE = 0x01;
constexpr BYTE PT_LINETO = 0x02;
constexpr BYTE PT_BEZIERTO = 0x04;
constexpr BYTE PT_MOVETO = 0x06;

// Layouts, colour matching and ExtFloodFill.
constexpr DWORD LAYOUT_RTL = 0x00000001;
constexpr DWORD LAYOUT_BITMAPORIENTATIONPRESERVED = 0x00000008;
constexpr int ICM_OFF = 1;
constexpr int ICM_ON = 2;
constexpr int ICM_QUERY = 3;
constexpr UINT FLOODFILLBORDER = 0;
constexpr UINT FLOODFILLSURFACE = 1;

/// A raster operation for MaskBlt: `fore` where the mask is set, `back` where it is clear.
constexpr DWORD MAKEROP4(DWORD fore, DWORD back) { return ((back << 8) & 0xFF000000) | fore; }

extern "C" {

// ---- Curves and runs of points -------------------------------------------------------------------

BOOL WINAPI PolyBezier(HDC hdc, const POINT* points, DWORD count);
BOOL WINAPI PolyBezierTo(HDC hdc, const POINT* points, DWORD count);
BOOL WINAPI PolyPolyline(HDC hdc, const POINT* points, const DWORD* counts, DWORD lines);
BOOL WINAPI PolyDraw(HDC hdc, const POINT* points, const BYTE* kinds, int count);
/// A line from the current position to the arc's start, then the arc; angles in degrees,
/// counter-clockwise on the screen.
BOOL WINAPI AngleArc(HDC hdc, int x, int y, DWORD radius, FLOAT start, FLOAT sweep);
BOOL WINAPI ArcTo(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                  int yEnd);
BOOL WINAPI SetPixelV(HDC hdc, int x, int y, COLORREF color);
BOOL WINAPI ExtFloodFill(HDC hdc, int x, int y, COLORREF color, UINT kind);

// ---- Paths ---------------------------------------------------------------------------------------

BOOL WINAPI BeginPath(HDC hdc);
BOOL WINAPI EndPath(HDC hdc);
BOOL WINAPI AbortPath(HDC hdc);
BOOL WINAPI CloseFigure(HDC hdc);
BOOL WINAPI FillPath(HDC hdc);
BOOL WINAPI StrokePath(HDC hdc);
BOOL WINAPI StrokeAndFillPath(HDC hdc);
BOOL WINAPI SelectClipPath(HDC hdc, int mode);
BOOL WINAPI FlattenPath(HDC hdc);
/// Makes the path the outline of its stroke with the selected pen.
BOOL WINAPI WidenPath(HDC hdc);
HRGN WINAPI PathToRegion(HDC hdc);
/// The finished path's points in logical units with their kinds; a size of 0 asks for the count.
int WINAPI GetPath(HDC hdc, LPPOINT points, LPBYTE kinds, int size);

// ---- Regions -------------------------------------------------------------------------------------

BOOL WINAPI FrameRgn(HDC hdc, HRGN region, HBRUSH brush, int width, int height);
BOOL WINAPI InvertRgn(HDC hdc, HRGN region);
int WINAPI OffsetClipRgn(HDC hdc, int dx, int dy);
/// Makes the clip the meta region, which every later clip stays within, and clears the clip.
int WINAPI SetMetaRgn(HDC hdc);
int WINAPI GetMetaRgn(HDC hdc, HRGN region);

// ---- Gradients and blits -------------------------------------------------------------------------

BOOL WINAPI GdiGradientFill(HDC hdc, PTRIVERTEX vertices, ULONG vertexCount, LPVOID meshes, ULONG meshCount,
                            ULONG kind);
BOOL WINAPI MaskBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                    HBITMAP mask, int xMask, int yMask, DWORD rop);
/// Copies the source rectangle onto the parallelogram whose top-left, top-right and bottom-left
/// corners are the three points.
BOOL WINAPI PlgBlt(HDC dest, const POINT* points, HDC source, int xSource, int ySource, int width, int height,
                   HBITMAP mask, int xMask, int yMask);
int WINAPI SetDIBitsToDevice(HDC hdc, int x, int y, DWORD width, DWORD height, int xSource, int ySource,
                             UINT startScan, UINT scans, LPCVOID bits, const BITMAPINFO* info, UINT usage);
BOOL WINAPI GdiTransparentBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource,
                              int ySource, int widthSource, int heightSource, UINT transparent);

// ---- Text ----------------------------------------------------------------------------------------

BOOL WINAPI PolyTextOutW(HDC hdc, const POLYTEXTW* texts, int count);
BOOL WINAPI PolyTextOutA(HDC hdc, const POLYTEXTA* texts, int count);
/// Extra space spread over the break characters of the next text drawn without advances.
BOOL WINAPI SetTextJustification(HDC hdc, int extra, int breaks);

// ---- Palettes ------------------------------------------------------------------------------------

UINT WINAPI SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries);
BOOL WINAPI AnimatePalette(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries);
BOOL WINAPI ResizePalette(HPALETTE palette, UINT count);

// ---- States that metafiles carry -----------------------------------------------------------------

DWORD WINAPI SetLayout(HDC hdc, DWORD layout);
DWORD WINAPI GetLayout(HDC hdc);
int WINAPI SetICMMode(HDC hdc, int mode);
DWORD WINAPI SetMapperFlags(HDC hdc, DWORD flags);

}  // extern "C"
