#pragma once
// Marks the entries that the engine's shared library exports.
//
// The library's own sources are compiled with FIGENG_BUILDING_LIBRARY; a program that links the
// engine's static layers directly (the tests) defines FIGENG_STATIC; a host that loads the
// library defines neither.

#if defined(_WIN32)
#if defined(FIGENG_BUILDING_LIBRARY)
#define FIGENG_EXPORT __declspec(dllexport)
#elif defined(FIGENG_STATIC)
#define FIGENG_EXPORT
#else
#define FIGENG_EXPORT __declspec(dllimport)
#endif
#else
#define FIGENG_EXPORT __attribute__((visibility("default")))
#endif
