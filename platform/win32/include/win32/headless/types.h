#pragma once
// The fundamental types of the system interface, with the widths that the system gives them on
// x86-64 Windows: LONG and DWORD are 32 bits, handles and message parameters are pointer-sized,
// and a wide character is 16 bits.

#include <cstddef>
#include <cstdint>

#define WINAPI
#define CALLBACK
#define APIENTRY
#define FALSE 0
#define TRUE 1

using BOOL = int32_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using INT = int32_t;
using UINT = uint32_t;
using SHORT = int16_t;
using USHORT = uint16_t;
using CHAR = char;
using WCHAR = char16_t;
using FLOAT = float;
using PFLOAT = float*;
using LONGLONG = int64_t;
using ULONGLONG = uint64_t;
using DWORD_PTR = uintptr_t;
using ULONG_PTR = uintptr_t;
using UINT_PTR = uintptr_t;
using LONG_PTR = intptr_t;
using INT_PTR = intptr_t;
using SIZE_T = size_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using ATOM = uint16_t;
using COLORREF = uint32_t;
using LPVOID = void*;
using LPCVOID = const void*;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using LPBYTE = BYTE*;
using LPDWORD = DWORD*;
using LPINT = INT*;
using LPLONG = LONG*;
using LPWORD = WORD*;
using UCHAR = uint8_t;
using LPUINT = UINT*;

using HANDLE = void*;
#define FIGENG_DECLARE_HANDLE(name) \
    struct name##__;                \
    using name = name##__*
FIGENG_DECLARE_HANDLE(HWND);
FIGENG_DECLARE_HANDLE(HDC);
FIGENG_DECLARE_HANDLE(HPEN);
FIGENG_DECLARE_HANDLE(HBRUSH);
FIGENG_DECLARE_HANDLE(HFONT);
FIGENG_DECLARE_HANDLE(HBITMAP);
FIGENG_DECLARE_HANDLE(HRGN);
FIGENG_DECLARE_HANDLE(HPALETTE);
FIGENG_DECLARE_HANDLE(HINSTANCE);
FIGENG_DECLARE_HANDLE(HICON);
FIGENG_DECLARE_HANDLE(HMENU);
FIGENG_DECLARE_HANDLE(HENHMETAFILE);
FIGENG_DECLARE_HANDLE(HMETAFILE);
#undef FIGENG_DECLARE_HANDLE

// GDI objects share one handle space: any of them may be passed where an HGDIOBJ is taken, and
// an HGDIOBJ is cast to the kind it holds, as the system's own strict declarations require.
using HGDIOBJ = void*;
using HCURSOR = HICON;
using HMODULE = HINSTANCE;
using HGLOBAL = HANDLE;
using HLOCAL = HANDLE;

struct POINT {
    LONG x;
    LONG y;
};
struct SIZE {
    LONG cx;
    LONG cy;
};
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
struct POINTS {
    SHORT x;
    SHORT y;
};
using LPPOINT = POINT*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPSIZE = SIZE*;
using LPCPOINT = const POINT*;

/// What a function gives when it is handed a wrong argument.
inline HGDIOBJ const HGDI_ERROR = reinterpret_cast<HGDIOBJ>(~uintptr_t{0});

static_assert(sizeof(POINT) == 8 && sizeof(RECT) == 16 && sizeof(WPARAM) == 8, "x86-64 layout");

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return BYTE(c); }
constexpr BYTE GetGValue(COLORREF c) { return BYTE(c >> 8); }
constexpr BYTE GetBValue(COLORREF c) { return BYTE(c >> 16); }
constexpr WORD LOWORD(uintptr_t v) { return WORD(v & 0xFFFF); }
constexpr WORD HIWORD(uintptr_t v) { return WORD((v >> 16) & 0xFFFF); }
