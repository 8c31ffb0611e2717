// The display block: the library's own bytes in it, text colour, counter tracking, scroll bars,
// palettes, annotation clicks and the host's font cache.

#include <cstring>
#include <memory>
#include <vector>

#include "rxcore/rxcore.h"
#include "vmkdu/internal.h"
#include "vmkut/vmkut.h"

namespace vmkdu {
namespace {

/// Where our bytes begin in the display block: the first stretch that the engine leaves alone.
constexpr size_t kLocalOffset = 28;
// Marks the bytes as written by storeLocal; loadLocal takes any other value to mean that nothing
// has been stored yet.
constexpr uint32_t kLocalMagic = 0x44554C43;
/// The high byte of a colour value that names a palette entry in its low word.
constexpr uint32_t kPaletteIndex = 1;
// ContextLocal lives in the gap between unitsPerInchY2 and fontCache. These two checks stop the
// build if it grows, or the layout shifts, so that it would overlap either field.
static_assert(kLocalOffset + sizeof(ContextLocal) <= offsetof(DUContext, fontCache));
static_assert(kLocalOffset >= offsetof(DUContext, unitsPerInchY2) + sizeof(uint32_t));

/// A palette: the colours that palette-index colour values stand for. The default palette has
/// none, and such values then keep their low 24 bits.
struct PaletteObject {
    std::vector<uint32_t> colours;
};

// Shared by all records. A palette pointer is looked up here before it is dereferenced, as it may
// have been deleted since it was selected.
LiveSet<PaletteObject>& palettes() {
    static LiveSet<PaletteObject> set;
    return set;
}

constexpr uint32_t kMaxPaletteColours = 256;

// Reads the local bytes, lets change edit the copy and writes the whole copy back, so the first
// edit of a context also stores the defaults and the magic.
int32_t editLocal(DUContext* context, auto&& change) {
    if (!context) return DU_ERROR_BAD_ARGUMENT;
    ContextLocal local = loadLocal(*context);
    change(local);
    storeLocal(*context, local);
    return DU_OK;
}

// bar indexes the array unchecked; callers pass the DU_SCROLL_ constants.
int32_t setBar(DisplayRecord* record, uint32_t bar, auto&& change) {
    return editLocal(contextOf(record), [&](ContextLocal& local) { change(local.bars[bar]); });
}

}  // namespace

COLORREF deviceColour(const DUContext* context, uint32_t colour) {
    // With three colours selected, 0x01000002 gives the third colour and 0x01000005 lies past the
    // end and gives 0. With no palette, 0x01000002 becomes 0x000002. Without a context even such
    // values go to UTSO2GDIColor.
    if ((colour >> 24) == kPaletteIndex && context) {
        const auto* palette = static_cast<const PaletteObject*>(loadLocal(*context).selectedPalette);
        // DUDeletePalette clears the selection only in the record it is given, so another context
        // may still hold the pointer of a deleted palette.
        if (palettes().contains(palette) && !palette->colours.empty()) {
            const uint32_t index = colour & 0xFFFF;
            return index < palette->colours.size() ? palette->colours[index] & 0xFFFFFF : 0;
        }
        return colour & 0xFFFFFF;
    }
    return UTSO2GDIColor(colour);
}

ContextLocal loadLocal(const DUContext& context) {
    ContextLocal local{};
    // Copied rather than cast, so the bytes need not be aligned for ContextLocal, and edits take
    // effect only through storeLocal.
    std::memcpy(&local, reinterpret_cast<const uint8_t*>(&context) + kLocalOffset, sizeof local);
    // The defaults are returned but not written, since the context is const here.
    if (local.magic != kLocalMagic) {
        local = ContextLocal{};
        local.magic = kLocalMagic;
    }
    return local;
}

// Writes the magic as it stands in local, so pass a value that came from loadLocal; otherwise the
// next load may discard it.
void storeLocal(DUContext& context, const ContextLocal& local) {
    std::memcpy(reinterpret_cast<uint8_t*>(&context) + kLocalOffset, &local, sizeof local);
}

DUContext* contextOf(const DisplayRecord* record) { return record ? record->duContext : nullptr; }

// Null when the record, its context or the output is missing, so callers need one test for all
// three.
void* outputOf(const DisplayRecord* record) {
    const DUContext* context = contextOf(record);
    return context ? context->outputContext : nullptr;
}

}  // namespace vmkdu

using namespace vmkdu;

extern "C" {

int32_t DUInitCounterTrack(DUContext* context) {
    return editLocal(context, [](ContextLocal& local) { local.counterTracking = 1; });
}

int32_t DUDeInitCounterTrack(DUContext* context) {
    return editLocal(context, [](ContextLocal& local) { local.counterTracking = 0; });
}

// Kept as given; a palette index is not resolved here.
int32_t DUSetTextColor(DUContext* context, uint32_t colour) {
    return editLocal(context, [&](ContextLocal& local) { local.textColour = colour; });
}

int32_t DUFreeFontCache(FontCache* cache, void* tables) {
    if (!cache) return DU_ERROR_BAD_ARGUMENT;
    // The host keeps its glyph tables on the process heap.
    if (tables) HeapFree(GetProcessHeap(), 0, tables);
    // Cleared only if it is the table just freed, so that the cache is not left with a dangling
    // pointer; a different table stays in place.
    if (cache->glyphTables == tables) cache->glyphTables = nullptr;
    return DU_OK;
}

int32_t DUANAnnoEvent(void* annotationHandle, uint32_t clickKind, uint16_t annotationId,
                      const void* annotation) {
    // The handle is taken to be a DUAnnotationReceiver and cannot be verified beyond null, so the
    // caller must pass the right kind.
    const auto* receiver = static_cast<const DUAnnotationReceiver*>(annotationHandle);
    if (!receiver || !receiver->onEvent) return DU_ERROR_BAD_ARGUMENT;
    if (clickKind != DU_CLICK_SINGLE && clickKind != DU_CLICK_DOUBLE) return DU_ERROR_BAD_ARGUMENT;
    // Called directly, so the receiver has finished with the event before this returns.
    receiver->onEvent(receiver->context, clickKind, annotationId, annotation);
    return DU_OK;
}

int32_t DUEnableHScroll(DisplayRecord* record, uint32_t enable) {
    return setBar(record, DU_SCROLL_HORIZONTAL, [&](DUScrollBar& bar) { bar.enabled = enable != 0; });
}
int32_t DUEnableVScroll(DisplayRecord* record, uint32_t enable) {
    return setBar(record, DU_SCROLL_VERTICAL, [&](DUScrollBar& bar) { bar.enabled = enable != 0; });
}
int32_t DUSetHScrollRange(DisplayRecord* record, int32_t minimum, int32_t maximum) {
    // The minimum is used only for this test and is not stored: (5, 3) is refused, (3, 3)
    // accepted.
    if (maximum < minimum) return DU_ERROR_BAD_ARGUMENT;
    return setBar(record, DU_SCROLL_HORIZONTAL, [&](DUScrollBar& bar) { bar.rangeMax = maximum; });
}
int32_t DUSetVScrollRange(DisplayRecord* record, int32_t minimum, int32_t maximum) {
    if (maximum < minimum) return DU_ERROR_BAD_ARGUMENT;
    return setBar(record, DU_SCROLL_VERTICAL, [&](DUScrollBar& bar) { bar.rangeMax = maximum; });
}
int32_t DUSetHScrollPage(DisplayRecord* record, int32_t page) {
    return setBar(record, DU_SCROLL_HORIZONTAL, [&](DUScrollBar& bar) { bar.page = page; });
}
int32_t DUSetVScrollPage(DisplayRecord* record, int32_t page) {
    return setBar(record, DU_SCROLL_VERTICAL, [&](DUScrollBar& bar) { bar.page = page; });
}
// Stored as given, without clamping to the range, so position, page and range can be set in any
// order.
int32_t DUSetHScrollPos(DisplayRecord* record, int32_t position) {
    return setBar(record, DU_SCROLL_HORIZONTAL, [&](DUScrollBar& bar) { bar.position = position; });
}
int32_t DUSetVScrollPos(DisplayRecord* record, int32_t position) {
    return setBar(record, DU_SCROLL_VERTICAL, [&](DUScrollBar& bar) { bar.position = position; });
}

int32_t DUGetScrollBar(DisplayRecord* record, uint32_t bar, DUScrollBar* out) {
    const DUContext* context = contextOf(record);
    // Here bar comes from the caller, so it is checked before it indexes the array.
    if (!context || !out || bar > DU_SCROLL_VERTICAL) return DU_ERROR_BAD_ARGUMENT;
    *out = loadLocal(*context).bars[bar];
    return DU_OK;
}

// The record plays no part: a palette belongs to no context until DUSelectPalette puts it in one.
int32_t DUCreatePalette(DisplayRecord*, const DUPaletteRequest* request, DUPALETTE* out) {
    if (!request || !out) return DU_ERROR_BAD_ARGUMENT;
    *out = nullptr;
    // A count of 0 may come with null colours; it makes an empty palette, which deviceColour
    // treats like none at all.
    if (request->count > kMaxPaletteColours || (request->count > 0 && !request->colours))
        return DU_ERROR_BAD_ARGUMENT;
    auto object = std::make_unique<PaletteObject>();
    object->colours.assign(request->colours, request->colours + request->count);
    // Registered while the unique_ptr still owns the object, so that it is freed if adding throws.
    palettes().add(object.get());
    *out = object.release();
    return DU_OK;
}

int32_t DUDeletePalette(DisplayRecord* record, DUPALETTE palette) {
    auto* object = static_cast<PaletteObject*>(palette);
    // Leaving the live set comes first: an unknown or already deleted palette is refused before
    // anything is dereferenced or freed.
    if (!palettes().remove(object)) return DU_ERROR_BAD_HANDLE;
    // The result is ignored on purpose, because without a context there is no selection to clear
    // and the palette is still deleted.
    editLocal(contextOf(record), [&](ContextLocal& local) {
        if (local.selectedPalette == object) local.selectedPalette = nullptr;
    });
    delete object;
    return DU_OK;
}

// Accepts null, a live palette of this library or a system palette, tested in that order. Null and
// a system palette both clear the selection.
int32_t DUSelectPalette(DisplayRecord* record, void* palette) {
    DUContext* context = contextOf(record);
    if (!context) return DU_ERROR_BAD_ARGUMENT;
    ContextLocal local = loadLocal(*context);
    if (!palette) {
        local.selectedPalette = nullptr;
    } else if (auto* object = static_cast<PaletteObject*>(palette); palettes().contains(object)) {
        local.selectedPalette = object;
    } else if (GetObjectType(static_cast<HGDIOBJ>(palette)) == OBJ_PAL) {
        // The system's default palette: colours stand for themselves.
        local.selectedPalette = nullptr;
    } else {
        // Returns before storeLocal, so a refused handle leaves the earlier selection in force.
        return DU_ERROR_BAD_HANDLE;
    }
    storeLocal(*context, local);
    return DU_OK;
}

}  // extern "C"
