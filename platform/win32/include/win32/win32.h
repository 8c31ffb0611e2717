#pragma once
// The operating system as the engine calls it. On Windows this is the system's own header, with
// the macros that clash with our names removed; elsewhere it is our own declarations of the same
// names and signatures, implemented headlessly.

#if defined(_WIN32)
#include <windows.h>
#undef ERROR_INVALID_STATE
#undef ERROR_CONNECTION
#undef min
#undef max
#undef DrawText
#undef GetObject
#undef CreateFont
#undef TextOut
#undef GetCurrentTime
#undef Polygon
#undef Rectangle
#undef Ellipse
#undef PlaySound
#undef LoadBitmap
#undef near
#undef far
#define FIGENG_WIN32_NATIVE 1
#else
#include "win32/headless/gdi32.h"
#include "win32/headless/gdi32_drawing.h"
#include "win32/headless/kernel32.h"
#include "win32/headless/kernel32_time.h"
#include "win32/headless/metafile.h"
#include "win32/headless/types.h"
#include "win32/headless/user32.h"
#endif
