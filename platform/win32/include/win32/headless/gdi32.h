/*
 * Gives engine code the GDI vocabulary without the system's own header: record layouts, numeric
 * codes and C-linkage prototypes whose bodies are elsewhere. Records keep the field order and
 * sizes of 64-bit Windows, which the assertions below pin down. Most calls take an HDC and work on
 * state held behind it, so a setter such as SetWorldTransform changes how later drawing through
 * the same handle comes out. Objects follow a cycle: create, select into a context, draw, select
 * the old object back, delete. SaveDC and RestoreDC bracket a group of state changes.
 */
#pragma once
// Headless declarations of the gdi32 entries that the engine and the toolkit call: device contexts
// and their mapping, pens, brushes, fonts, bitmaps, regions, palettes, drawing, text and blits.

#include "win32/headless/types.h"

// ---- Records -------------------------------------------------------------------------------------

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    // Bytes from one row to the next, padding included. Device bitmaps pad rows to two bytes and
    // DIBs to four, so 3 pixels of 24 bits take 9 bytes, stored as 10 in the first and 12 in the
    // second. Step through rows with this, not with width times pixel size.
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};
using LPBITMAP = BITMAP*;

struct BITMAPINFOHEADER {
    // Tells a reader which header version follows, so it must be set before the record is passed
    // on; bitmapInfo puts sizeof(BITMAPINFOHEADER), 40, here.
    DWORD biSize;
    LONG biWidth;
    // The sign carries the row order: positive is bottom-up, negative is top-down. Take the
    // absolute value before computing a buffer size from it.
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    // May stay 0 for BI_RGB, where the size follows from width, height and depth; bitmapInfo
    // relies on this. Compressed data needs the real byte count.
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    // For depths of 8 bits or less, 0 means a full colour table, so an 8-bit bitmap then has 256
    // entries.
    DWORD biClrUsed;
    DWORD biClrImportant;
};
using LPBITMAPINFOHEADER = BITMAPINFOHEADER*;

// Blue comes first, the reverse of a COLORREF, which keeps red in its low byte. Pure red is the
// bytes 00 00 FF 00 here but the value 0x000000FF as a COLORREF, so the two can't be copied onto
// each other.
struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    // First element of a table that runs on past the record. A 256-colour bitmap needs 40 + 256 *
    // 4 = 1064 bytes, while sizeof(BITMAPINFO) is 44, so a plain local variable has room for one
    // entry.
    RGBQUAD bmiColors[1];
};
using LPBITMAPINFO = BITMAPINFO*;

// Starts with a BITMAP so that GetObject can serve both: the size passed in selects the short
// answer of 32 bytes or the whole record of 104.
struct DIBSECTION {
    BITMAP dsBm;
    BITMAPINFOHEADER dsBmih;
    DWORD dsBitfields[3];
    HANDLE dshSection;
    DWORD dsOffset;
};

struct LOGPEN {
    UINT lopnStyle;
    // A POINT, although a pen has one width: x holds it and y is ignored.
    POINT lopnWidth;
    COLORREF lopnColor;
};

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    // Its meaning depends on lbStyle: an HS_ code for BS_HATCHED, a bitmap handle for BS_PATTERN,
    // a pointer to a packed DIB for BS_DIBPATTERNPT. It is pointer-sized for the sake of the last
    // two.
    ULONG_PTR lbHatch;
};

struct EXTLOGPEN {
    DWORD elpPenStyle;
    DWORD elpWidth;
    UINT elpBrushStyle;
    COLORREF elpColor;
    ULONG_PTR elpHatch;
    DWORD elpNumEntries;
    // First of elpNumEntries dash and gap lengths, used with PS_USERSTYLE. A pen with more than
    // one entry needs a buffer larger than the record.
    DWORD elpStyleEntry[1];
};

/// An affine map of the plane: x' = x * eM11 + y * eM21 + eDx, y' = x * eM12 + y * eM22 + eDy.
struct XFORM {
    // With eM11 = 2 and eDx = 10, x = 5 maps to 5 * 2 + 10 = 20. SetWorldTransform refuses a
    // matrix whose eM11 * eM22 - eM12 * eM21 is 0: the entries 1, 2, 2, 4 give 4 - 4 = 0, since
    // they squash the plane to a line.
    FLOAT eM11;
    // Carries x into y, and eM21 carries y into x. Swapping the two turns a rotation the other
    // way: 0, 1, -1, 0 takes (1, 0) to (0, 1), which is clockwise on a device whose y grows
    // downwards.
    FLOAT eM12;
    FLOAT eM21;
    FLOAT eM22;
    FLOAT eDx;
    FLOAT eDy;
};
using LPXFORM = XFORM*;
using PFLOAT = FLOAT*;

constexpr int LF_FACESIZE = 32;

namespace headless::records {

/// A font's description; the byte and wide forms differ only in the face name's characters.
template <class Char>
struct LogFont {
    // Negative asks for a character height, positive for a cell height that includes internal
    // leading, and 0 for a default. A 12-point font at 96 dots an inch is -(12 * 96 / 72) = -16.
    LONG lfHeight;
    LONG lfWidth;
    // In tenths of a degree, so 900 is a quarter turn.
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    // The terminator counts towards the 32, which leaves 31 characters for the name.
    Char lfFaceName[LF_FACESIZE];
};

/// A font's measures; the byte and wide forms differ only in the four characters it names.
template <class Char>
struct TextMetric {
    LONG tmHeight;
    // Ascent and descent add up to tmHeight; internal leading lies inside that sum, external
    // leading outside it.
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    // The byte form is built on BYTE and not CHAR, so a code such as 0xE9 reads as 233 and can't
    // turn negative.
    Char tmFirstChar;
    Char tmLastChar;
    Char tmDefaultChar;
    Char tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};

}  // namespace headless::records

using LOGFONTA = headless::records::LogFont<CHAR>;
using LOGFONTW = headless::records::LogFont<WCHAR>;
using TEXTMETRICA = headless::records::TextMetric<BYTE>;
using TEXTMETRICW = headless::records::TextMetric<WCHAR>;

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    // Runs on for palNumEntries entries: 256 colours need 4 + 256 * 4 = 1028 bytes.
    PALETTEENTRY palPalEntry[1];
};

// These sizes hold only with 8-byte pointers and a 4-byte LONG. BITMAP is 16 + 4 bytes, 4 of
// padding, then the pointer: 32. DIBSECTION is 32 + 40 + 12, 4 of padding, an 8-byte handle, a
// 4-byte offset and 4 of tail padding: 104. A field added, dropped or retyped usually shows up
// here as a build error.
static_assert(sizeof(BITMAP) == 32 && sizeof(BITMAPINFOHEADER) == 40 && sizeof(DIBSECTION) == 104);
static_assert(sizeof(LOGBRUSH) == 16 && sizeof(LOGFONTW) == 92 && sizeof(LOGFONTA) == 60);
static_assert(sizeof(TEXTMETRICW) == 60 && sizeof(LOGPEN) == 16 && sizeof(EXTLOGPEN) == 32);
static_assert(sizeof(XFORM) == 24);

// ---- Codes ---------------------------------------------------------------------------------------

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int DEFAULT_PALETTE = 15;
constexpr int SYSTEM_FIXED_FONT = 16;
constexpr int DEFAULT_GUI_FONT = 17;

// Object kinds (GetObjectType).
constexpr DWORD OBJ_PEN = 1;
constexpr DWORD OBJ_BRUSH = 2;
constexpr DWORD OBJ_DC = 3;
constexpr DWORD OBJ_PAL = 5;
constexpr DWORD OBJ_FONT = 6;
constexpr DWORD OBJ_BITMAP = 7;
constexpr DWORD OBJ_REGION = 8;
constexpr DWORD OBJ_METADC = 4;
constexpr DWORD OBJ_MEMDC = 10;
constexpr DWORD OBJ_ENHMETADC = 12;
constexpr DWORD OBJ_EXTPEN = 11;

// Mapping modes.
constexpr int MM_TEXT = 1;
constexpr int MM_LOMETRIC = 2;
constexpr int MM_HIMETRIC = 3;
constexpr int MM_LOENGLISH = 4;
constexpr int MM_HIENGLISH = 5;
constexpr int MM_TWIPS = 6;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

// Graphics modes, the ways ModifyWorldTransform combines, and arc directions.
constexpr int GM_COMPATIBLE = 1;
// Needed before SetWorldTransform, which fails in compatible mode. Both modes are non-zero, which
// leaves 0 free as the failure answer of SetGraphicsMode and GetGraphicsMode.
constexpr int GM_ADVANCED = 2;
constexpr DWORD MWT_IDENTITY = 1;
// Left puts the new transform before the current world, right puts it after. With a world that
// moves by 10 and a new scale of 2, x = 5 gives 5 * 2 + 10 = 20 on the left and (5 + 10) * 2 = 30
// on the right.
constexpr DWORD MWT_LEFTMULTIPLY = 2;
constexpr DWORD MWT_RIGHTMULTIPLY = 3;
constexpr int AD_COUNTERCLOCKWISE = 1;
constexpr int AD_CLOCKWISE = 2;

// Background modes and polygon fill modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

// Binary raster operations.
constexpr int R2_BLACK = 1;
constexpr int R2_NOTMERGEPEN = 2;
constexpr int R2_MASKNOTPEN = 3;
constexpr int R2_NOTCOPYPEN = 4;
constexpr int R2_MASKPENNOT = 5;
constexpr int R2_NOT = 6;
// Each code is one more than a four-bit truth table over pen 1100 and destination 1010. XOR of the
// two is 0110, or 6, hence 7; copying the pen is 1100, or 12, hence 13.
constexpr int R2_XORPEN = 7;
constexpr int R2_NOTMASKPEN = 8;
constexpr int R2_MASKPEN = 9;
constexpr int R2_NOTXORPEN = 10;
constexpr int R2_NOP = 11;
constexpr int R2_MERGENOTPEN = 12;
constexpr int R2_COPYPEN = 13;
constexpr int R2_MERGEPENNOT = 14;
constexpr int R2_MERGEPEN = 15;
constexpr int R2_WHITE = 16;

// Ternary raster operations of the blits.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
// Bits 16 to 23 are a truth table over pattern F0, source CC and destination AA. CC & AA = 88
// gives this code and CC ^ AA = 66 gives SRCINVERT. An operation whose table ignores the source,
// such as PATCOPY with F0, is one PatBlt can do.
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Pen styles, end caps, joins and types.
constexpr DWORD PS_SOLID = 0;
constexpr DWORD PS_DASH = 1;
constexpr DWORD PS_DOT = 2;
constexpr DWORD PS_DASHDOT = 3;
constexpr DWORD PS_DASHDOTDOT = 4;
constexpr DWORD PS_NULL = 5;
constexpr DWORD PS_INSIDEFRAME = 6;
constexpr DWORD PS_USERSTYLE = 7;
constexpr DWORD PS_ALTERNATE = 8;
// Style, cap, join and type sit in separate nibbles and are or-ed together: geometric, dashed,
// flat caps and mitred is 0x00012201. Mask before comparing, because PS_SOLID, PS_ENDCAP_ROUND,
// PS_JOIN_ROUND and PS_COSMETIC are 0 and can't be tested as bits.
constexpr DWORD PS_STYLE_MASK = 0x0000000F;
constexpr DWORD PS_ENDCAP_ROUND = 0x00000000;
constexpr DWORD PS_ENDCAP_SQUARE = 0x00000100;
constexpr DWORD PS_ENDCAP_FLAT = 0x00000200;
constexpr DWORD PS_ENDCAP_MASK = 0x00000F00;
constexpr DWORD PS_JOIN_ROUND = 0x00000000;
constexpr DWORD PS_JOIN_BEVEL = 0x00001000;
constexpr DWORD PS_JOIN_MITER = 0x00002000;
constexpr DWORD PS_JOIN_MASK = 0x0000F000;
constexpr DWORD PS_COSMETIC = 0x00000000;
constexpr DWORD PS_GEOMETRIC = 0x00010000;
constexpr DWORD PS_TYPE_MASK = 0x000F0000;

// Brush styles, hatches and colour-table usage.
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;
constexpr UINT BS_HATCHED = 2;
constexpr UINT BS_PATTERN = 3;
constexpr UINT BS_DIBPATTERN = 5;
constexpr UINT BS_DIBPATTERNPT = 6;
constexpr int HS_HORIZONTAL = 0;
constexpr int HS_VERTICAL = 1;
constexpr int HS_FDIAGONAL = 2;
constexpr int HS_BDIAGONAL = 3;
constexpr int HS_CROSS = 4;
constexpr int HS_DIAGCROSS = 5;
constexpr UINT DIB_RGB_COLORS = 0;
// The colour table then holds 16-bit indices into the context's palette in place of RGBQUADs, so
// its byte size halves.
constexpr UINT DIB_PAL_COLORS = 1;
constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_RLE8 = 1;
constexpr DWORD BI_RLE4 = 2;
constexpr DWORD BI_BITFIELDS = 3;
constexpr DWORD BI_JPEG = 4;
constexpr DWORD BI_PNG = 5;

// Regions: combine modes and the kinds that the region calls answer.
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;
// A typed constant and not a macro, so it obeys scope: another namespace or enum class may have
// its own ERROR.
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
constexpr int RGN_ERROR = ERROR;

// Text alignment and ExtTextOut options.
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
// Contains the bit of TA_RIGHT, as TA_BASELINE (24) contains that of TA_BOTTOM (8). Test with
// (align & TA_CENTER) == TA_CENTER, since a bare align & TA_RIGHT is also true for centred text.
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;
constexpr UINT GDI_ERROR = 0xFFFFFFFF;
constexpr UINT CLR_INVALID = 0xFFFFFFFF;
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;
constexpr UINT ETO_GLYPH_INDEX = 0x0010;

// Font weights, character sets, precisions, qualities and pitches.
constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_THIN = 100;
constexpr LONG FW_LIGHT = 300;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_MEDIUM = 500;
constexpr LONG FW_SEMIBOLD = 600;
constexpr LONG FW_BOLD = 700;
constexpr LONG FW_HEAVY = 900;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE SYMBOL_CHARSET = 2;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE OUT_TT_PRECIS = 4;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE NONANTIALIASED_QUALITY = 3;
constexpr BYTE ANTIALIASED_QUALITY = 4;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;
// Reads backwards in tmPitchAndFamily: the bit is set for a variable-pitch font and clear for a
// fixed-pitch one.
constexpr BYTE TMPF_FIXED_PITCH = 0x01;
constexpr BYTE TMPF_VECTOR = 0x02;
constexpr BYTE TMPF_TRUETYPE = 0x04;

// Device capabilities.
constexpr int DRIVERVERSION = 0;
constexpr int TECHNOLOGY = 2;
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMBRUSHES = 16;
constexpr int NUMPENS = 18;
constexpr int NUMFONTS = 22;
constexpr int NUMCOLORS = 24;
constexpr int RASTERCAPS = 38;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int SIZEPALETTE = 104;
constexpr int NUMRESERVED = 106;
constexpr int COLORRES = 108;
constexpr int DT_RASDISPLAY = 1;
// The RC_ values are separate bits of the RASTERCAPS answer, to be tested with & and not compared
// for equality.
constexpr int RC_BITBLT = 0x0001;
constexpr int RC_BITMAP64 = 0x0008;
constexpr int RC_DI_BITMAP = 0x0080;
constexpr int RC_DIBTODEV = 0x0200;
constexpr int RC_STRETCHBLT = 0x0800;
constexpr int RC_STRETCHDIB = 0x2000;

// Stretching modes.
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

// Palette entries, and colour values that name one.
constexpr COLORREF PALETTEINDEX(WORD index) { return 0x01000000U | index; }
constexpr BYTE PC_RESERVED = 0x01;
constexpr BYTE PC_NOCOLLAPSE = 0x04;

// ---- Device contexts -----------------------------------------------------------------------------

extern "C" {

// A new memory context holds a one-by-one monochrome bitmap, so a bitmap must be selected into it
// before drawing is of use. Release it with DeleteDC.
HDC WINAPI CreateCompatibleDC(HDC hdc);
BOOL WINAPI DeleteDC(HDC hdc);
int WINAPI SaveDC(HDC hdc);
// A positive savedDC is a level that SaveDC returned, a negative one counts back from the latest.
// After three saves, -1 returns to the third and 1 to the first, which drops the later two as
// well.
BOOL WINAPI RestoreDC(HDC hdc, int savedDC);
int WINAPI GetDeviceCaps(HDC hdc, int index);
// Returns the object it displaced, which the caller keeps and selects back before deleting its
// own. For a region the answer is a region kind such as SIMPLEREGION, not a handle.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ object);
HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type);
HGDIOBJ WINAPI GetStockObject(int index);
BOOL WINAPI DeleteObject(HGDIOBJ object);
DWORD WINAPI GetObjectType(HGDIOBJ object);
int WINAPI GetObjectA(HGDIOBJ object, int size, LPVOID out);
int WINAPI GetObjectW(HGDIOBJ object, int size, LPVOID out);

// ---- Mapping -------------------------------------------------------------------------------------

int WINAPI SetMapMode(HDC hdc, int mode);
int WINAPI GetMapMode(HDC hdc);
// Window and viewport work as a pair: device = (logical - window origin) * viewport extent /
// window extent + viewport origin. With origins 100 and 20 and extents 200 and 400, x = 150 gives
// 50 * 400 / 200 + 20 = 120.
BOOL WINAPI SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT previous);
BOOL WINAPI GetWindowOrgEx(HDC hdc, LPPOINT out);
BOOL WINAPI SetWindowExtEx(HDC hdc, int x, int y, LPSIZE previous);
BOOL WINAPI GetWindowExtEx(HDC hdc, LPSIZE out);
BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT previous);
BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT out);
// In MM_ISOTROPIC set the window extent first, because the viewport extent is adjusted against it
// to keep both axes at one scale.
BOOL WINAPI SetViewportExtEx(HDC hdc, int x, int y, LPSIZE previous);
BOOL WINAPI GetViewportExtEx(HDC hdc, LPSIZE out);
BOOL WINAPI OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT previous);
BOOL WINAPI OffsetWindowOrgEx(HDC hdc, int dx, int dy, LPPOINT previous);
BOOL WINAPI ScaleViewportExtEx(HDC hdc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous);
BOOL WINAPI ScaleWindowExtEx(HDC hdc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous);
BOOL WINAPI LPtoDP(HDC hdc, LPPOINT points, int count);
BOOL WINAPI DPtoLP(HDC hdc, LPPOINT points, int count);

// ---- World transforms ----------------------------------------------------------------------------

int WINAPI SetGraphicsMode(HDC hdc, int mode);
int WINAPI GetGraphicsMode(HDC hdc);
// Replaces the world outright. It returns FALSE and leaves the old one for a null pointer, a
// matrix that isn't finite or can't be inverted, or a context not in advanced mode.
BOOL WINAPI SetWorldTransform(HDC hdc, const XFORM* xform);
BOOL WINAPI GetWorldTransform(HDC hdc, LPXFORM xform);
// MWT_IDENTITY ignores xform, which may then be null; the multiplying modes need it. The product
// is checked before it is stored, so a failed call leaves the world as it was.
BOOL WINAPI ModifyWorldTransform(HDC hdc, const XFORM* xform, DWORD mode);
// Needs no context. Unlike the calls that store a world, it doesn't test the product, so a
// flattening result still returns TRUE.
BOOL WINAPI CombineTransform(LPXFORM result, const XFORM* first, const XFORM* second);

// ---- Drawing state -------------------------------------------------------------------------------

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color);
COLORREF WINAPI GetBkColor(HDC hdc);
int WINAPI SetBkMode(HDC hdc, int mode);
int WINAPI GetBkMode(HDC hdc);
COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color);
COLORREF WINAPI GetTextColor(HDC hdc);
int WINAPI SetROP2(HDC hdc, int mode);
int WINAPI GetROP2(HDC hdc);
int WINAPI SetPolyFillMode(HDC hdc, int mode);
int WINAPI GetPolyFillMode(HDC hdc);
int WINAPI SetStretchBltMode(HDC hdc, int mode);
int WINAPI GetStretchBltMode(HDC hdc);
BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT previous);
BOOL WINAPI GetBrushOrgEx(HDC hdc, LPPOINT out);
UINT WINAPI SetTextAlign(HDC hdc, UINT align);
UINT WINAPI GetTextAlign(HDC hdc);
int WINAPI SetTextCharacterExtra(HDC hdc, int extra);
int WINAPI GetTextCharacterExtra(HDC hdc);
// Returns the direction it replaced, or 0 for an unknown context or a value other than the two AD_
// codes; a refused call is not recorded in a metafile.
int WINAPI SetArcDirection(HDC hdc, int direction);
int WINAPI GetArcDirection(HDC hdc);
// The limit must be at least 1, and NaN is refused too. previous may be null when the old limit
// isn't wanted.
BOOL WINAPI SetMiterLimit(HDC hdc, FLOAT limit, PFLOAT previous);
BOOL WINAPI GetMiterLimit(HDC hdc, PFLOAT limit);
BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT previous);
BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT out);

// ---- Pens and brushes ----------------------------------------------------------------------------

HPEN WINAPI CreatePen(int style, int width, COLORREF color);
HPEN WINAPI CreatePenIndirect(const LOGPEN* pen);
HPEN WINAPI ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount,
                         const DWORD* styles);
HBRUSH WINAPI CreateSolidBrush(COLORREF color);
HBRUSH WINAPI CreateHatchBrush(int hatch, COLORREF color);
HBRUSH WINAPI CreatePatternBrush(HBITMAP bitmap);
HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* brush);
HBRUSH WINAPI CreateDIBPatternBrushPt(LPCVOID packedDib, UINT usage);

// ---- Shapes --------------------------------------------------------------------------------------

BOOL WINAPI LineTo(HDC hdc, int x, int y);
BOOL WINAPI Polyline(HDC hdc, const POINT* points, int count);
BOOL WINAPI PolylineTo(HDC hdc, const POINT* points, DWORD count);
BOOL WINAPI Polygon(HDC hdc, const POINT* points, int count);
// The points of all polygons lie end to end and counts splits them: counts of 3 and 4 consume 7
// points.
BOOL WINAPI PolyPolygon(HDC hdc, const POINT* points, const INT* counts, int polygons);
BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height);
BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom);
BOOL WINAPI Arc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                int yEnd);
BOOL WINAPI Pie(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                int yEnd);
BOOL WINAPI Chord(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                  int yEnd);
COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color);
COLORREF WINAPI GetPixel(HDC hdc, int x, int y);
BOOL WINAPI FloodFill(HDC hdc, int x, int y, COLORREF border);
int WINAPI FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int WINAPI FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
BOOL WINAPI PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);

// ---- Bitmaps and blits ---------------------------------------------------------------------------

HBITMAP WINAPI CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, LPCVOID bits);
HBITMAP WINAPI CreateBitmapIndirect(const BITMAP* bitmap);
HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int width, int height);
// The pixel memory written to bits belongs to the bitmap and goes with DeleteObject. Call GdiFlush
// before touching it directly, as drawing may still be queued.
HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, LPVOID* bits, HANDLE section,
                                DWORD offset);
int WINAPI GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info,
                     UINT usage);
BOOL WINAPI BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                   DWORD rop);
BOOL WINAPI StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                       int widthSource, int heightSource, DWORD rop);
int WINAPI StretchDIBits(HDC hdc, int x, int y, int width, int height, int xSource, int ySource,
                         int widthSource, int heightSource, LPCVOID bits, const BITMAPINFO* info, UINT usage,
                         DWORD rop);
BOOL WINAPI GdiFlush();

/// How GdiAlphaBlend combines: the source over the destination, scaled by a constant alpha
/// (255 keeps it whole), and with AC_SRC_ALPHA by each source pixel's own premultiplied alpha.
struct BLENDFUNCTION {
    BYTE BlendOp;
    BYTE BlendFlags;
    // Half-transparent red is stored premultiplied as 128, 0, 0 with alpha 128. Over white at a
    // constant alpha of 255, red becomes 128 + 127 = 255 and green 0 + 127 = 127.
    BYTE SourceConstantAlpha;
    BYTE AlphaFormat;
};
constexpr BYTE AC_SRC_OVER = 0;
constexpr BYTE AC_SRC_ALPHA = 1;
BOOL WINAPI GdiAlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                          int widthSource, int heightSource, BLENDFUNCTION blend);

// ---- Regions and clipping ------------------------------------------------------------------------

HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom);
HRGN WINAPI CreateRectRgnIndirect(const RECT* rect);
HRGN WINAPI CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN WINAPI CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height);
HRGN WINAPI CreatePolygonRgn(const POINT* points, int count, int fillMode);
HRGN WINAPI CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int fillMode);
// dest must already be a valid region, often an empty one from CreateRectRgn; its old contents are
// replaced. RGN_COPY reads source1 alone.
int WINAPI CombineRgn(HRGN dest, HRGN source1, HRGN source2, int mode);
BOOL WINAPI SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int WINAPI OffsetRgn(HRGN region, int dx, int dy);
int WINAPI GetRgnBox(HRGN region, LPRECT box);
BOOL WINAPI PtInRegion(HRGN region, int x, int y);
BOOL WINAPI RectInRegion(HRGN region, const RECT* rect);
BOOL WINAPI EqualRgn(HRGN region1, HRGN region2);
BOOL WINAPI FillRgn(HDC hdc, HRGN region, HBRUSH brush);
BOOL WINAPI PaintRgn(HDC hdc, HRGN region);
// Takes a copy, so the caller still owns the region and may delete it. Its coordinates are device
// units, and a null region removes the clipping.
int WINAPI SelectClipRgn(HDC hdc, HRGN region);
int WINAPI ExtSelectClipRgn(HDC hdc, HRGN region, int mode);
// Answers differently from its neighbours: 1 when a clip region was copied out, 0 when there is
// none, -1 on failure.
int WINAPI GetClipRgn(HDC hdc, HRGN region);
int WINAPI GetClipBox(HDC hdc, LPRECT box);
int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
BOOL WINAPI PtVisible(HDC hdc, int x, int y);

// ---- Palettes ------------------------------------------------------------------------------------

HPALETTE WINAPI CreatePalette(const LOGPALETTE* palette);
HPALETTE WINAPI SelectPalette(HDC hdc, HPALETTE palette, BOOL background);
// Maps the palette chosen by the last SelectPalette, so it comes after that call.
UINT WINAPI RealizePalette(HDC hdc);
UINT WINAPI GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
// The index can go back in as a colour through PALETTEINDEX: 5 becomes 0x01000005. Check for
// CLR_INVALID first, as narrowing to a WORD would hide it.
UINT WINAPI GetNearestPaletteIndex(HPALETTE palette, COLORREF color);

// ---- Fonts and text ------------------------------------------------------------------------------

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* font);
HFONT WINAPI CreateFontIndirectW(const LOGFONTW* font);
HFONT WINAPI CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                         DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                         DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR face);
HFONT WINAPI CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                         DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                         DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCWSTR face);
BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR text, int count);
BOOL WINAPI TextOutW(HDC hdc, int x, int y, LPCWSTR text, int count);
BOOL WINAPI ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                        const INT* dx);
// dx, when given, holds the advance from each character to the next in logical units and replaces
// the font's own spacing.
BOOL WINAPI ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                        const INT* dx);
BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, LPSIZE size);
BOOL WINAPI GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, LPSIZE size);
// fit receives how many characters stay within maxExtent, and dx the running width up to each one:
// advances of 7, 5 and 6 give 7, 12 and 18, so a limit of 15 fits 2.
BOOL WINAPI GetTextExtentExPointW(HDC hdc, LPCWSTR text, int count, int maxExtent, LPINT fit, LPINT dx,
                                  LPSIZE size);
BOOL WINAPI GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics);
BOOL WINAPI GetTextMetricsW(HDC hdc, TEXTMETRICW* metrics);
BOOL WINAPI GetCharWidth32W(HDC hdc, UINT first, UINT last, LPINT widths);
int WINAPI GetTextFaceW(HDC hdc, int count, LPWSTR face);
int WINAPI GetTextFaceA(HDC hdc, int count, LPSTR face);

}  // extern "C"
