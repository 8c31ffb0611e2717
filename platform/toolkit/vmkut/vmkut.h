#pragma once
// The utility library: the host's words.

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

}  // extern "C"
