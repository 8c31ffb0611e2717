#pragma once
// The utility library: the host's words, wide-text helpers, colours, cursors and a small cache.

#include "win32/win32.h"

#if defined(_WIN32)
#if defined(FIGENG_BUILDING_vmkut)
#define VMKUT_API __declspec(dllexport)
#else
#define VMKUT_API __declspec(dllimport)
#endif
#else
#define VMKUT_API __attribute__((visibility("default")))
#endif

extern "C" {

constexpr int UT_WORD_FOUND = 0;
constexpr int UT_WORD_UNKNOWN = 1;
constexpr int UT_WORD_NO_ROOM = 2;

/// Copies the host's word for id into buffer as a terminated UTF-16 text of at most capacity
/// units. Returns UT_WORD_FOUND; UT_WORD_UNKNOWN for an id without a word, UT_WORD_NO_ROOM when
/// the buffer is missing or too small; on failure a buffer with room receives the empty text.
/// The last argument selects a language; only 0, the host language (English), exists.
VMKUT_API int UTGetWordString(unsigned id, char16_t* buffer, int capacity, int language);

/// Widens the 8-bit text source into destination as the engine widens bytes (0x80 to 0xFF read
/// as signed, giving 0xFF80 to 0xFFFF), terminated; the destination holds the source's length
/// plus one units. A null source gives the empty text. Returns destination.
VMKUT_API char16_t* UTwsstrcpy(char16_t* destination, const char* source);

/// Formats into buffer as the system's wide sprintf does: %d %i %u %x %X %c %C %s %S and %%, with
/// the flags -, 0 and #, a width, a precision, and the sizes h and l (l changes nothing: numbers
/// are 32-bit). %s and %c take wide text unless marked h, %S and %C 8-bit text unless marked l;
/// a null text prints "(null)". At most 1024 units are written, the terminator included.
/// Returns the units written without the terminator, or -1 for a missing buffer or format.
VMKUT_API int UTwsprintf(char16_t* buffer, const char16_t* format, ...);

/// The device colour of a colour value 0x00BBGGRR: a palette index (high byte 0x01) stays a
/// palette index (0x01000000 | index & 0xFFFF), a palette-relative colour (high byte 0x02) and any
/// other value give the plain colour in the low 24 bits.
VMKUT_API COLORREF UTSO2GDIColor(DWORD color);

/// The cursor shapes that the host asks for.
constexpr int UT_CURSOR_SELECTION = 1;  ///< over the selection: the four-headed arrow
constexpr int UT_CURSOR_HOTSPOT = 4;    ///< over a hotspot: the hand
constexpr int UT_CURSOR_DEFAULT = 5;    ///< anywhere else: the arrow

/// Shows the system cursor of a shape. Returns 0, or -1 (the cursor unchanged) for a shape
/// without a cursor.
VMKUT_API int UTSetCursor(int shape);

/// Copies four bytes between places of any alignment.
VMKUT_API void UTCopyDWORD(void* destination, const void* source);

/// A cache of blocks owned by the caller's release function, found by keys of a fixed size.
using UTCacheRelease = void (*)(void** entry);
constexpr DWORD UT_CACHE_DROP_OLDEST = 0x1;
constexpr int UT_CACHE_OK = 0;
constexpr int UT_CACHE_BAD_ARGUMENT = 1;
constexpr int UT_CACHE_MISSING = 2;
constexpr int UT_CACHE_FULL = 3;

/// Makes a cache of at most capacity entries with keys of keySize bytes (1 to 64) and stores
/// its handle in *cache. With UT_CACHE_DROP_OLDEST a full cache drops its least recently used
/// entry for a new one; without it, adding to a full cache fails. release (which may be null)
/// is called for every entry the cache drops. The context is reserved and must be null.
VMKUT_API int UTCacheInit(WORD capacity, WORD keySize, DWORD flags, UTCacheRelease release, void* context,
                          HANDLE* cache);
/// Drops every entry.
VMKUT_API int UTCacheEmpty(HANDLE cache);
/// Drops every entry and the cache itself.
VMKUT_API int UTCacheDestroy(HANDLE cache);
/// *entry receives the entry of the key, which becomes the most recently used.
VMKUT_API int UTCacheFind(HANDLE cache, const void* key, void** entry);
/// Adds the entry under the key, dropping one that the key had before.
VMKUT_API int UTCacheAdd(HANDLE cache, const void* key, void* entry);

}  // extern "C"
