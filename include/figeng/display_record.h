#pragma once
// The host's records for one display: the DisplayRecord that comes with every DEProc message, the
// display-utilities block it points to, and the host objects reached through them.
//
// The host is built separately, so every offset and width here is fixed: integers are
// little-endian, pointers and handles are 64 bits. Only the fields that the engine reads or writes
// are named; the rest belongs to the host and is left untouched.

#include <cstddef>
#include <cstdint>

namespace kes {
class VectorDisplayEngine;
}

struct AnnotationQuery;
struct DisplayRecord;

/// A window, device context, bitmap or device as the host's core library hands it out.
using HostHandle = void*;
/// The first argument of every chunk-store call.
using ChunkStoreHandle = void*;

/// The block that record offset 0 points to; the engine copies one value out of it.
struct HostBlock {
    uint8_t reserved0[116];
    /// Copied to DisplayRecord::hostValue when an engine initialises and when a draw-to-rectangle
    /// begins.
    uint32_t value;
};
static_assert(offsetof(HostBlock, value) == 116);

/// The host's document stream (record offset 128), from which stored metafiles are read. The
/// engine calls only read and seek; both return 0 on success.
class DocumentStream {
  public:
    virtual void release() = 0;
    virtual uint32_t read(void* buffer, uint32_t count, uint32_t* countRead) = 0;
    virtual uint32_t write(const void* data, uint32_t count, uint32_t* countWritten) = 0;
    /// Origin 0 counts from the start of the stream.
    virtual uint32_t seek(uint32_t origin, uint32_t offset) = 0;

  protected:
    // The host owns its stream and its slot order is fixed: no virtual destructor.
    ~DocumentStream() = default;
};

/// The host's font cache object (DUContext::fontCache); certain option changes empty it.
struct FontCache {
    uint8_t reserved0[184];
    /// Cleared together with glyphTables.
    uint32_t glyphCount;
    uint8_t reserved188[4];
    /// Freed with DUFreeFontCache and cleared.
    void* glyphTables;
};
static_assert(offsetof(FontCache, glyphCount) == 184);
static_assert(offsetof(FontCache, glyphTables) == 192);

/// The display-utilities block of one display (record offset 152). The display-utilities library
/// takes it as its first argument and draws text into whatever output context stands in it.
struct DUContext {
    uint8_t reserved0[12];
    /// Units per inch of the page, x and y, written when the view first reads the page geometry
    /// and by text output; the second pair repeats the first.
    uint32_t unitsPerInchX;
    uint32_t unitsPerInchY;
    uint32_t unitsPerInchX2;
    uint32_t unitsPerInchY2;
    uint8_t reserved28[276];
    FontCache* fontCache;
    uint8_t reserved312[9008];
    /// The context that text is drawn into. The engine puts its own there while it draws into a
    /// context of its own (full screen, clipboard, stored metafiles, draw-to-rectangle, text
    /// output) and puts the old one back afterwards.
    HostHandle outputContext;
    /// The output device: the factory, stock objects and windows go through its output table.
    HostHandle outputDevice;
    uint8_t reserved9336[72];
    /// Reference context of enhanced-metafile recording.
    HostHandle referenceContext;
    uint8_t reserved9416[72];
    /// Engine-owned output contexts now in outputContext; raised while the engine draws into one,
    /// lowered (never below 0) afterwards.
    uint16_t outputNesting;
    uint8_t reserved9490[1366];
    /// When non-zero: the page background is not filled, draw-to-rectangle layers get their
    /// option set, stored metafiles are combined with the previous image and text is black.
    uint32_t plainOutput;
    /// What is being drawn, written before drawing: 4 a stored metafile; 1, 4 or 0 on the
    /// draw-to-rectangle paths.
    uint16_t outputKind;
    uint8_t reserved10862[82];
    /// Scale ratio of the text frame being laid out or drawn: a signed 16-bit numerator above an
    /// unsigned 16-bit denominator; 0x10001 is 1.
    uint32_t frameScaleRatio;
    uint8_t reserved10948[52];
    /// Change item id of the text frame being drawn.
    uint32_t frameItemId;
    /// Copied into the frame state of each text frame.
    uint32_t frameStateValue;
    /// Non-zero: the sink hands its palette to the draw-to-rectangle request.
    uint32_t paletteHandOver;
    uint8_t reserved11012[128];
    /// Read by draw-to-rectangle of a stored metafile: when either is non-zero, outputKind is 1
    /// instead of 4.
    uint32_t metafileOutputFlagA;
    uint8_t reserved11144[8];
    uint32_t metafileOutputFlagB;
    uint8_t reserved11156[4];
};
static_assert(offsetof(DUContext, unitsPerInchX) == 12);
static_assert(offsetof(DUContext, unitsPerInchY) == 16);
static_assert(offsetof(DUContext, unitsPerInchX2) == 20);
static_assert(offsetof(DUContext, unitsPerInchY2) == 24);
static_assert(offsetof(DUContext, fontCache) == 304);
static_assert(offsetof(DUContext, outputContext) == 9320);
static_assert(offsetof(DUContext, outputDevice) == 9328);
static_assert(offsetof(DUContext, referenceContext) == 9408);
static_assert(offsetof(DUContext, outputNesting) == 9488);
static_assert(offsetof(DUContext, plainOutput) == 10856);
static_assert(offsetof(DUContext, outputKind) == 10860);
static_assert(offsetof(DUContext, frameScaleRatio) == 10944);
static_assert(offsetof(DUContext, frameItemId) == 11000);
static_assert(offsetof(DUContext, frameStateValue) == 11004);
static_assert(offsetof(DUContext, paletteHandOver) == 11008);
static_assert(offsetof(DUContext, metafileOutputFlagA) == 11140);
static_assert(offsetof(DUContext, metafileOutputFlagB) == 11152);
static_assert(sizeof(DUContext) == 11160);

/// One entry of the display's section table: where each section lies in the continuous
/// vertical layout, in page units.
struct SectionEntry {
    /// Only the low 16 bits are compared.
    uint32_t section;
    uint32_t start;
    uint32_t height;
};
static_assert(sizeof(SectionEntry) == 12);
static_assert(offsetof(SectionEntry, start) == 4 && offsetof(SectionEntry, height) == 8);

// The host's callbacks. Each takes the record first.

/// Called when the view first needs its output context in a nesting of paint operations.
using BeginDrawingCallback = void (*)(DisplayRecord* record);
/// Called when that nesting ends.
using EndDrawingCallback = void (*)(DisplayRecord* record);
/// Reads option id into the size bytes at value. The engine clears the value first, so a value
/// the host leaves unwritten reads as 0.
using GetOptionCallback = void (*)(DisplayRecord* record, uint32_t id, uint32_t size, void* value);
/// Resets a one-shot option; size is 0.
using SetOptionCallback = void (*)(DisplayRecord* record, uint32_t id, uint32_t size, const void* value);
/// Tells the host of an event or asks it for something (NotifyCode).
using NotifyCallback = int32_t (*)(DisplayRecord* record, uint16_t code, uint32_t argument, void* data);
/// Asks whether an annotation hotspot is active; 0 means success.
using QueryAnnotationCallback = int32_t (*)(DisplayRecord* record, void* annotation, AnnotationQuery* query);

/// The host's record of one display, passed with every DEProc message. The host owns it; the
/// engine keeps its VectorDisplayEngine in it.
struct DisplayRecord {
    HostBlock* hostBlock;
    ChunkStoreHandle chunkStore;
    uint16_t section;
    /// DocumentType.
    uint16_t documentType;
    uint8_t reserved20[20];
    BeginDrawingCallback beginDrawing;
    EndDrawingCallback endDrawing;
    uint8_t reserved56[8];
    GetOptionCallback getOption;
    SetOptionCallback setOption;
    /// Passed to DUANAnnoEvent.
    void* annotationHandle;
    uint8_t reserved88[8];
    QueryAnnotationCallback queryAnnotation;
    NotifyCallback notify;
    uint8_t reserved112[16];
    /// Null when the document stores no metafile.
    DocumentStream* documentStream;
    uint8_t reserved136[4];
    /// The host block's value; the sink's text output also writes its character attribute here.
    uint32_t hostValue;
    /// Font size written by the sink's text output.
    uint16_t fontSize;
    uint8_t reserved146[6];
    DUContext* duContext;
    uint8_t reserved160[56];
    /// The window that the engine paints, captures the mouse for and passes unhandled messages to.
    HostHandle viewerWindow;
    uint8_t reserved224[16];
    /// The window that receives ViewerMessage::Initialised and ViewerMessage::Navigation.
    HostHandle notifyWindow;
    uint8_t reserved248[692];
    /// 1: a section change by line, page or thumb-track scrolling shows the page-track mark.
    uint32_t pageTrackOption;
    uint16_t sectionCount;
    uint8_t reserved946[2];
    /// Written after every vertical scroll: 1 when the scroll could cross sections and
    /// pageTrackOption is 1, else 0. A new engine shows the page-track mark when it is non-zero.
    uint32_t pageTrackPending;
    /// First thumb-track position of the current drag; 0xFFFFFFFF when no drag is under way.
    uint32_t thumbTrackStart;
    uint32_t sectionTableCapacity;
    uint32_t sectionTableCount;
    /// When 0, the engine sends ViewerMessage::Initialised at initialisation.
    uint32_t skipInitialisedMessage;
    uint8_t reserved968[8];
    /// On the process heap, owned by the engine side of the record.
    SectionEntry* sectionTable;
    SectionEntry* sectionTableCopy;
    uint8_t reserved992[8];
    /// Section number stored in an entry added for a section beyond the table.
    uint16_t newSectionNumber;
    uint8_t reserved1002[6];
    /// Set to 1 by every engine initialisation.
    uint32_t engineInitialised;
    uint8_t reserved1012[4];
    kes::VectorDisplayEngine* engine;
};
static_assert(offsetof(DisplayRecord, hostBlock) == 0);
static_assert(offsetof(DisplayRecord, chunkStore) == 8);
static_assert(offsetof(DisplayRecord, section) == 16);
static_assert(offsetof(DisplayRecord, documentType) == 18);
static_assert(offsetof(DisplayRecord, beginDrawing) == 40);
static_assert(offsetof(DisplayRecord, endDrawing) == 48);
static_assert(offsetof(DisplayRecord, getOption) == 64);
static_assert(offsetof(DisplayRecord, setOption) == 72);
static_assert(offsetof(DisplayRecord, annotationHandle) == 80);
static_assert(offsetof(DisplayRecord, queryAnnotation) == 96);
static_assert(offsetof(DisplayRecord, notify) == 104);
static_assert(offsetof(DisplayRecord, documentStream) == 128);
static_assert(offsetof(DisplayRecord, hostValue) == 140);
static_assert(offsetof(DisplayRecord, fontSize) == 144);
static_assert(offsetof(DisplayRecord, duContext) == 152);
static_assert(offsetof(DisplayRecord, viewerWindow) == 216);
static_assert(offsetof(DisplayRecord, notifyWindow) == 240);
static_assert(offsetof(DisplayRecord, pageTrackOption) == 940);
static_assert(offsetof(DisplayRecord, sectionCount) == 944);
static_assert(offsetof(DisplayRecord, pageTrackPending) == 948);
static_assert(offsetof(DisplayRecord, thumbTrackStart) == 952);
static_assert(offsetof(DisplayRecord, sectionTableCapacity) == 956);
static_assert(offsetof(DisplayRecord, sectionTableCount) == 960);
static_assert(offsetof(DisplayRecord, skipInitialisedMessage) == 964);
static_assert(offsetof(DisplayRecord, sectionTable) == 976);
static_assert(offsetof(DisplayRecord, sectionTableCopy) == 984);
static_assert(offsetof(DisplayRecord, newSectionNumber) == 1000);
static_assert(offsetof(DisplayRecord, engineInitialised) == 1008);
static_assert(offsetof(DisplayRecord, engine) == 1016);
/// The record's size through the engine pointer, as the capability query reports it.
static_assert(sizeof(DisplayRecord) == 1024);
