#pragma once
// Scenes drawn either straight onto a canvas or onto a metafile context, so that a recording
// played back can be held against the same drawing done directly. Each leaves the context's
// objects as it found them.

#include <cstdint>

#include "canvas.h"

namespace figeng_test {

constexpr int kSceneWidth = 200;
constexpr int kSceneHeight = 100;

/// Straight edges only: rectangles, lines, polygons, clipping, a change of mapping, blits and a
/// stretched bitmap. Drawn the same, these must match pixel for pixel.
inline void straightScene(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    {
        const Selected brush(dc, CreateSolidBrush(RGB(255, 0, 0)));
        Rectangle(dc, 10, 10, 60, 40);
    }
    {
        const Selected pen(dc, CreatePen(PS_SOLID, 3, RGB(0, 0, 255)));
        MoveToEx(dc, 5, 70, nullptr);
        LineTo(dc, 100, 75);
    }
    {
        const Selected pen(dc, CreatePen(PS_DASH, 1, RGB(0, 0, 0)));
        const POINT line[] = {{5, 90}, {60, 80}, {90, 95}};
        Polyline(dc, line, 3);
    }
    {
        const Selected pen(dc, GetStockObject(NULL_PEN));
        const Selected brush(dc, CreateSolidBrush(RGB(0, 160, 0)));
        const POINT triangle[] = {{70, 45}, {95, 45}, {82, 65}};
        Polygon(dc, triangle, 3);
        const POINT rings[] = {{110, 80}, {140, 80}, {140, 98}, {110, 98}, {115, 84}, {125, 84}, {125, 94}};
        const INT counts[] = {4, 3};
        SetPolyFillMode(dc, ALTERNATE);
        PolyPolygon(dc, rings, counts, 2);
    }
    {
        // Clipped to a box that the saved state forgets again.
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, 70, 10, 110, 30);
        const Selected brush(dc, CreateHatchBrush(HS_CROSS, RGB(0, 0, 255)));
        Rectangle(dc, 65, 5, 130, 40);
        RestoreDC(dc, saved);
    }
    {
        // Ten logical units to twenty pixels, from (120, 40).
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, 10, 10, nullptr);
        SetViewportExtEx(dc, 20, 20, nullptr);
        SetViewportOrgEx(dc, 120, 40, nullptr);
        const Selected brush(dc, CreateSolidBrush(RGB(255, 200, 0)));
        Rectangle(dc, 0, 0, 10, 10);
        SetMapMode(dc, MM_TEXT);
        SetViewportOrgEx(dc, 0, 0, nullptr);
    }
    {
        const Selected brush(dc, CreateSolidBrush(RGB(128, 0, 128)));
        PatBlt(dc, 140, 5, 20, 20, PATCOPY);
    }
    {
        // A four-by-four bitmap stretched four times.
        uint32_t pixels[16];
        for (int i = 0; i < 16; ++i) pixels[i] = (i + i / 4) % 2 ? 0x00FF0000 : 0x0000FFFF;
        const BITMAPINFO info = figeng_win32::bitmapInfo(4, -4, 32);
        StretchDIBits(dc, 170, 50, 16, 16, 0, 0, 4, 4, pixels, &info, DIB_RGB_COLORS, SRCCOPY);
    }
    {
        const HRGN region = CreateRectRgn(165, 5, 185, 30);
        SelectClipRgn(dc, region);
        DeleteObject(region);
        const Selected brush(dc, CreateSolidBrush(RGB(0, 255, 0)));
        Rectangle(dc, 160, 0, 200, 40);
        SelectClipRgn(dc, nullptr);
    }
    SetPixel(dc, 2, 2, RGB(255, 0, 255));
}

/// Curves and text, which two drawings of the same call may place a pixel apart.
inline void curvedScene(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    {
        const Selected brush(dc, CreateSolidBrush(RGB(0, 0, 255)));
        Ellipse(dc, 5, 5, 55, 45);
        Pie(dc, 60, 5, 110, 55, 110, 30, 85, 5);
        Chord(dc, 115, 5, 165, 45, 165, 25, 115, 25);
        RoundRect(dc, 170, 5, 198, 45, 10, 10);
    }
    {
        const Selected pen(dc, CreatePen(PS_SOLID, 2, RGB(255, 0, 0)));
        Arc(dc, 5, 50, 60, 95, 60, 72, 5, 72);
    }
    {
        const Selected font(
            dc, CreateFontW(18, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, wide(u"Arial")));
        SetTextColor(dc, RGB(0, 0, 0));
        TextOutW(dc, 70, 65, wide(u"Metafile"), 8);
    }
}

}  // namespace figeng_test
