#pragma once
// The display-utilities library: per-display state, fonts and single lines of text, text frames
// laid out from the chunk store, palettes and scroll-bar state.
//
// Units. Font sizes are twentieths of a point. "Section units" are the logical units of the page,
// whose units per inch stand in the display block (DUContext::unitsPerInchX/Y); widths, heights
// and positions of fonts and lines are given in them. A text frame is laid out in its own units
// per inch (DUFrameRequest::unitsX/Y): its laid-out width and height are in those, everything else
// it reports is in section units, relative to the frame's top-left corner.
//
// Every entry answers DU_OK (0) on success. A null, stale or foreign font, frame or palette is
// refused with DU_ERROR_BAD_HANDLE, whatever its bytes say.

#include <cstddef>
#include <cstdint>

#include "figeng/display_record.h"
#include "win32/win32.h"

#if defined(_WIN32)
#if defined(FIGENG_BUILDING_vmkdu)
#define VMKDU_API __declspec(dllexport)
#else
#define VMKDU_API __declspec(dllimport)
#endif
#else
#define VMKDU_API __attribute__((visibility("default")))
#endif

enum DUResult : int32_t {
    DU_OK = 0,
    DU_ERROR_BAD_ARGUMENT = 1,
    DU_ERROR_BAD_HANDLE = 2,
    /// The chunk store could not be read.
    DU_ERROR_STORE = 3,
    /// The system refused a font, context or palette.
    DU_ERROR_SYSTEM = 4,
    DU_ERROR_NO_TEXT = 5,
    DU_ERROR_NO_CELL = 6,
};

/// DUFontRequest::attributes.
enum DUFontAttribute : uint32_t {
    DU_FONT_UNDERLINE = 0x1,
    DU_FONT_ITALIC = 0x2,
    DU_FONT_BOLD = 0x4,
    DU_FONT_STRIKEOUT = 0x8,
    /// Carried through; it changes nothing in how text looks.
    DU_FONT_CHAR_FLAG = 0x2000,
};

/// DUFontRequest::rotationMark when the escapement is not 0.
constexpr uint32_t DU_FONT_ROTATED = 6;

/// The font that text starts in.
struct DUFontRequest {
    /// Terminated; an empty face gives the library's sans-serif face.
    char16_t face[64];
    /// Twentieths of a point, read as signed; its absolute value counts.
    uint16_t size;
    uint16_t reserved130;
    /// DUFontAttribute bits.
    uint32_t attributes;
    uint16_t reserved136;
    /// Tenths of a degree, counterclockwise, -3599 to 3599.
    int16_t escapement;
    int16_t orientation;
    uint16_t reserved142;
    uint32_t charAttribute;
    uint32_t rotationMark;
    /// Colour values (0x00BBGGRR, or a palette index with high byte 0x01).
    uint32_t textColour;
    uint32_t backgroundColour;
    /// 1 transparent, 2 opaque.
    uint32_t backgroundMode;
};
static_assert(offsetof(DUFontRequest, size) == 128);
static_assert(offsetof(DUFontRequest, attributes) == 132);
static_assert(offsetof(DUFontRequest, escapement) == 138);
static_assert(offsetof(DUFontRequest, charAttribute) == 144);
static_assert(offsetof(DUFontRequest, textColour) == 152);
static_assert(offsetof(DUFontRequest, backgroundMode) == 160);
static_assert(sizeof(DUFontRequest) == 164);

struct DUFontObject;

/// A font made by DUCreateFont, given back with DUDestroyFont. Metrics are in section units.
struct DUFont {
    uint32_t magic;
    int32_t lineHeight;
    int32_t ascent;
    int32_t descent;
    DUFontObject* object;
    uint32_t reserved24[2];
};
static_assert(offsetof(DUFont, lineHeight) == 4);
static_assert(offsetof(DUFont, object) == 16);
static_assert(sizeof(DUFont) == 32);

/// The font kind that DUCreateFont knows: a font for the current output context.
constexpr uint16_t DU_FONT_FOR_OUTPUT = 2;

struct DUFrameState;

/// Questions a frame asks its caller about the objects in its text:
/// - DU_OBJECT_KIND: in[4] is an item type, in[5] its first value; the answer goes to out[4]
///   (DUObjectKind). out[4] holds the library's own verdict when the callback leaves it.
/// - DU_OBJECT_MEASURE: in[0] is the item id of an embedded symbol. Answer 0 with its width and
///   height in out[4], out[5] (section units) and in out[0] the last item id the object covers;
///   anything else means there is no such object.
/// - DU_OBJECT_DRAW: as DU_OBJECT_MEASURE, then the object is drawn with its top-left corner at
///   in[8], in[9] from the frame's top-left corner.
/// - DU_OBJECT_TRANSFORM: in[5], in[6] are the "vector" list id and size of a transform that
///   applies to the objects that follow.
using DUObjectCallback = int32_t (*)(DUFrameState* state, uint32_t request, const uint32_t* in, uint32_t* out,
                                     void* context);

enum DUObjectRequest : uint32_t {
    DU_OBJECT_KIND = 1,
    DU_OBJECT_MEASURE = 2,
    DU_OBJECT_DRAW = 3,
    DU_OBJECT_TRANSFORM = 4,
};

/// Answers to DU_OBJECT_KIND.
enum DUObjectKind : uint32_t {
    /// An embedded object: measured, placed like a character and drawn.
    DU_KIND_OBJECT = 0,
    /// The end of a paragraph: the text goes on on a new line.
    DU_KIND_PARAGRAPH_END = 1,
    /// The item ends the text.
    DU_KIND_TEXT_END = 2,
};

/// Words of the blocks that the object callback is given and fills.
constexpr size_t DU_OBJECT_WORDS = 16;

/// What a frame is laid out from.
struct DUFrameRequest {
    DisplayRecord* record;
    /// The first change item of the text.
    uint32_t textId;
    /// The last change item that may belong to the text, or 0xFFFFFFFF for no limit.
    uint32_t lastId;
    /// DUFrameFlag bits; others are carried through.
    uint32_t frameFlags;
    uint32_t drawingFlags;
    /// The box, in section units; a width of 0 or less lets lines run to their end.
    int32_t boxWidth;
    int32_t boxHeight;
    /// The frame's own units per inch.
    uint32_t unitsX;
    uint32_t unitsY;
    /// May be null: then nothing is embedded and only the library's own verdicts end the text.
    DUObjectCallback callback;
    uint32_t numberFormat1;
    uint32_t numberFormat2;
    uint32_t reserved56;
};
static_assert(offsetof(DUFrameRequest, textId) == 8);
static_assert(offsetof(DUFrameRequest, frameFlags) == 16);
static_assert(offsetof(DUFrameRequest, boxWidth) == 24);
static_assert(offsetof(DUFrameRequest, unitsX) == 32);
static_assert(offsetof(DUFrameRequest, callback) == 40);
static_assert(offsetof(DUFrameRequest, numberFormat1) == 48);
static_assert(sizeof(DUFrameRequest) == 64);

enum DUFrameFlag : uint32_t {
    /// Lines break only where the text says.
    DU_FRAME_NO_WRAP = 0x2,
    /// Each paragraph begins with a bullet mark, and its lines hang after the mark.
    DU_FRAME_BULLETS = 0x800,
    /// No bullet marks, even with DU_FRAME_BULLETS.
    DU_FRAME_NO_BULLETS = 0x8000,
};

/// The caller's settings for the frames it lays out, filled with defaults by
/// DUSetFrameStateDefaultVal. The caller copies in the font that its text starts in.
struct DUFrameState {
    uint32_t magic;
    /// Zero.
    uint32_t reserved4;
    uint32_t reserved8;
    /// The display block's frame value, carried through.
    uint32_t hostValue;
    /// The box's anchor code: its horizontal part aligns the lines (1 left, 2 right, 3 centre).
    uint32_t anchor;
    uint32_t reserved20;
    DUFontRequest font;
};
static_assert(offsetof(DUFrameState, anchor) == 16);
static_assert(offsetof(DUFrameState, font) == 24);
static_assert(sizeof(DUFrameState) == 188);

struct DUFrameLayout;

/// One laid-out line, in section units from the frame's top-left corner.
struct DULineInfo {
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
    /// From the frame's top to the line's baseline.
    int32_t baseline;
    uint32_t firstChar;
    uint32_t charCount;
};
static_assert(sizeof(DULineInfo) == 28);

/// A laid-out frame: the library's part of the caller's frame record.
struct DUFrameData {
    uint32_t magic;
    uint32_t lineCount;
    /// The text positions of the frame's first and last characters, each as {item id, offset}
    /// in left and top (and again in right and bottom); {0, 0} for a frame without text.
    RECT first;
    RECT last;
    /// The units per inch the frame was laid out in (DUFrameRequest::unitsX/Y).
    uint32_t unitsX;
    uint32_t unitsY;
    /// The laid-out size, in the frame's own units.
    int32_t width;
    int32_t height;
    DUFrameLayout* layout;
    uint8_t reserved64[704];
};
static_assert(offsetof(DUFrameData, first) == 8);
static_assert(offsetof(DUFrameData, last) == 24);
static_assert(offsetof(DUFrameData, unitsX) == 40);
static_assert(offsetof(DUFrameData, width) == 48);
static_assert(offsetof(DUFrameData, layout) == 56);
static_assert(sizeof(DUFrameData) == 768);

/// No annotation.
constexpr uint16_t DU_NO_ANNOTATION = 65535;
/// A tagged range with this tag marks the text inside it as an annotation whose id is the range's
/// value (low 16 bits).
constexpr uint32_t DU_ANNOTATION_TAG = 0x00400000;

/// The characters of one line; the arrays stay valid until the frame is destroyed.
struct DUCharInfo {
    uint32_t count;
    uint32_t reserved4;
    /// count + 1 positions, in section units from the line's left edge: character i runs from
    /// positions[i] to positions[i + 1].
    const int32_t* positions;
    /// Each character's cell, in section units from the frame's top-left corner.
    const RECT* rects;
    const uint16_t* annotations;
};
static_assert(sizeof(DUCharInfo) == 32);

struct DUPaletteRequest {
    uint32_t count;
    /// count colours 0x00BBGGRR.
    const uint32_t* colours;
};
using DUPALETTE = void*;

/// Kinds of annotation click.
enum DUClickKind : uint32_t {
    DU_CLICK_SINGLE = 1,
    DU_CLICK_DOUBLE = 2,
};

/// What the annotation handle of a display record points to: the host's receiver of clicks.
struct DUAnnotationReceiver {
    void (*onEvent)(void* context, uint32_t clickKind, uint16_t annotationId, const void* annotation);
    void* context;
};

/// The two scroll bars of a display.
enum DUScrollBarId : uint32_t {
    DU_SCROLL_HORIZONTAL = 0,
    DU_SCROLL_VERTICAL = 1,
};

/// The scroll-bar state that the engine sets, for the host to show.
struct DUScrollBar {
    uint32_t enabled;
    int32_t rangeMax;
    int32_t page;
    int32_t position;
};

/// One side of a frame's border: a width in section units and a colour value.
struct DUBorderSide {
    uint32_t width;
    uint32_t colour;
    uint32_t flags;
    uint32_t insetA;
    uint32_t insetB;
};
static_assert(sizeof(DUBorderSide) == 20);

/// The four sides in the order top, left, bottom, right.
using DUBorderSides = DUBorderSide[4];

/// DUBorderRequest::flags.
enum DUBorderFlag : uint32_t {
    /// Low bits: the sides drawn, top, left, bottom, right from bit 0.
    DU_BORDER_SIDES = 0xF,
    /// The page runs upwards: the top side is drawn along the rectangle's larger y.
    DU_BORDER_Y_UP = 0x100,
};

struct DUBorderRequest {
    uint32_t flags;
    uint32_t reserved4;
    DisplayRecord* record;
    DUPALETTE palette;
    uint32_t* scratch;
    int32_t units[4];
    RECT rect;
    const DUBorderSide* sides;
};
static_assert(offsetof(DUBorderRequest, record) == 8);
static_assert(offsetof(DUBorderRequest, units) == 32);
static_assert(offsetof(DUBorderRequest, rect) == 48);
static_assert(offsetof(DUBorderRequest, sides) == 64);
static_assert(sizeof(DUBorderRequest) == 72);

/// A cell of a spreadsheet section: an item of this type {a = row, b = column, c = "binary" id of
/// its DUCellRecord, or 0xFFFFFFFF for an empty cell}, followed by the items of its value (a text
/// run or a number value).
constexpr uint32_t DU_CELL_ITEM = 113;

enum DUCellKind : uint32_t {
    DU_CELL_NUMBER = 0x48,
    DU_CELL_TEXT = 0x49,
    DU_CELL_EMPTY = 0x57,
};

struct DUCellRecord {
    /// DUCellKind.
    uint32_t kind;
    /// Bit 0: the cell names a style.
    uint32_t flags;
    uint32_t styleTagId;
    uint32_t format;
};
static_assert(sizeof(DUCellRecord) == 16);

/// What a spreadsheet section tells the cells' formatting.
struct DUSectionParams {
    uint32_t section;
    /// From the section's first number-format item; 0 without one.
    uint32_t numberFormat1;
    uint32_t numberFormat2;
    uint32_t cellCount;
    uint32_t reserved16;
};
static_assert(offsetof(DUSectionParams, numberFormat1) == 4 && offsetof(DUSectionParams, numberFormat2) == 8);
static_assert(sizeof(DUSectionParams) == 20);

extern "C" {

// ---- Display block ------------------------------------------------------------------------------

VMKDU_API int32_t DUInitCounterTrack(DUContext* context);
VMKDU_API int32_t DUDeInitCounterTrack(DUContext* context);
/// Sets the colour that text is drawn in (a colour value).
VMKDU_API int32_t DUSetTextColor(DUContext* context, uint32_t colour);
/// Frees a host font cache's glyph tables (kept on the process heap) and clears its pointer.
VMKDU_API int32_t DUFreeFontCache(FontCache* cache, void* tables);
/// Drops the system fonts that the library keeps for drawing (kind 1 and 2 alike).
VMKDU_API int32_t DUFreeFontOSHandles(DUContext* context, uint16_t kind);
VMKDU_API int32_t DUFreeGlyphWidthTables(DisplayRecord* record);
VMKDU_API int32_t DUANAnnoEvent(void* annotationHandle, uint32_t clickKind, uint16_t annotationId,
                                const void* annotation);

// ---- Scroll bars --------------------------------------------------------------------------------

VMKDU_API int32_t DUEnableHScroll(DisplayRecord* record, uint32_t enable);
VMKDU_API int32_t DUEnableVScroll(DisplayRecord* record, uint32_t enable);
VMKDU_API int32_t DUSetHScrollRange(DisplayRecord* record, int32_t minimum, int32_t maximum);
VMKDU_API int32_t DUSetVScrollRange(DisplayRecord* record, int32_t minimum, int32_t maximum);
VMKDU_API int32_t DUSetHScrollPage(DisplayRecord* record, int32_t page);
VMKDU_API int32_t DUSetVScrollPage(DisplayRecord* record, int32_t page);
VMKDU_API int32_t DUSetHScrollPos(DisplayRecord* record, int32_t position);
VMKDU_API int32_t DUSetVScrollPos(DisplayRecord* record, int32_t position);
/// bar is a DUScrollBarId.
VMKDU_API int32_t DUGetScrollBar(DisplayRecord* record, uint32_t bar, DUScrollBar* out);

// ---- Palettes -----------------------------------------------------------------------------------

/// count 0 gives the default palette. At most 256 colours.
VMKDU_API int32_t DUCreatePalette(DisplayRecord* record, const DUPaletteRequest* request, DUPALETTE* palette);
VMKDU_API int32_t DUDeletePalette(DisplayRecord* record, DUPALETTE palette);
/// Selects and realises a palette, or a system palette object, on the current output context.
VMKDU_API int32_t DUSelectPalette(DisplayRecord* record, void* palette);

/// Draws the sides of a border inside rect on the current output context, each as a band of its
/// width. The request's own rectangle and sides are used where rect or sides are null.
VMKDU_API int32_t DUDrawBorder(const DUBorderRequest* request, const DUBorderSide* sides, const RECT* rect);

// ---- Spreadsheet sections -------------------------------------------------------------------------

/// Finds a cell of a section; *cellItemId receives the id of its cell item.
VMKDU_API int32_t DUGetSSCell(DisplayRecord* record, uint32_t section, uint32_t row, uint32_t column,
                              uint32_t* cellItemId, DUCellRecord* cell);
/// Copies the text of the text run valueItemId into buffer, terminated, as it stands; returns the
/// units written without the terminator, 0 when there is no such text or no room.
VMKDU_API int32_t DUFormatText(DisplayRecord* record, char16_t* buffer, uint32_t size, uint32_t format,
                               uint32_t valueItemId, uint32_t extra);
VMKDU_API int32_t DUGetSSSectionParams(DisplayRecord* record, int32_t section, DUSectionParams* params);

// ---- Fonts and lines ----------------------------------------------------------------------------

VMKDU_API int32_t DUCreateFont(DisplayRecord* record, uint16_t kind, const DUFontRequest* request,
                               DUFont* font);
VMKDU_API int32_t DUDestroyFont(DisplayRecord* record, DUFont* font);
/// The width of count characters in section units; 0 for a bad font or no text.
VMKDU_API int32_t DUGetTextWidth(DisplayRecord* record, const DUFont* font, const char16_t* text,
                                 uint32_t count);
/// Draws one line at (x, y) on the current output context, in its text alignment and the colour
/// of DUSetTextColor.
VMKDU_API int32_t DUTextOut(DisplayRecord* record, const DUFont* font, int32_t x, int32_t y,
                            const char16_t* text, uint16_t count, uint32_t, uint32_t, uint32_t);

// ---- Frames -------------------------------------------------------------------------------------

VMKDU_API int32_t DUSetFrameStateDefaultVal(DisplayRecord* record, DUFrameState* state);
/// Reads the text that begins at request->textId up to the item that ends it, and lays it out in
/// the box. callbackState and context are handed to the object callback.
VMKDU_API int32_t DUCreateFrame(DUFrameData* frame, const DUFrameRequest* request, const DUFrameState* state,
                                DUFrameState* callbackState, void* context);
VMKDU_API int32_t DUDestroyFrame(DUFrameData* frame);
/// Draws the frame with its top-left corner at (x, y), turned by escapement tenths of a degree
/// counterclockwise about that corner.
VMKDU_API int32_t DUDisplayFrame(DUFrameData* frame, int32_t x, int32_t y, int32_t escapement, uint32_t);
/// The frame's lineCount line records, or null.
VMKDU_API const DULineInfo* DUGetLineInfoHnd(DUFrameData* frame);
VMKDU_API int32_t DUGetCharInfo(DUCharInfo* out, uint16_t line, DUFrameData* frame);

}  // extern "C"
