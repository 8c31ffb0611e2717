#pragma once
// The formatting library: the digits of a number and the host's time offset.

#include "win32/win32.h"

#if defined(_WIN32)
#if defined(FIGENG_BUILDING_vmkfmt)
#define VMKFMT_API __declspec(dllexport)
#else
#define VMKFMT_API __declspec(dllimport)
#endif
#else
#define VMKFMT_API __attribute__((visibility("default")))
#endif

extern "C" {

/// Writes the decimal significand of |value| into buffer: 15 significant digits, rounded, then '0'
/// digits up to digitCount (at most bufferSize - 1), then a NUL. *decimalPoint receives the place
/// of the decimal point relative to the first digit (value = 0.d1d2... * 10^decimalPoint), 1 for
/// zero, NaN and the infinities, whose digits are all '0'. *negative is 1 for a value below zero.
/// Returns 0, or -1 (writing nothing) for a missing buffer or output.
VMKFMT_API int FMTecvt(char* buffer, int bufferSize, double value, int digitCount, int* decimalPoint,
                       int* negative);

/// Moves calendar fields by the host's time offset, carrying into the day, month, year and
/// weekday (0 Sunday to 6 Saturday). Returns 0, or -1 (changing nothing) for a missing field or,
/// under a non-zero offset, fields that are no date from 1601 on.
VMKFMT_API int FMTOffsetTime(int* year, int* month, int* day, int* dayOfWeek, int* hour, int* minute);

/// The host's time offset in minutes, added to the fields that FMTOffsetTime is given; 0 (no
/// change) until the host sets one.
VMKFMT_API void FMTSetTimeOffset(int minutes);
VMKFMT_API int FMTGetTimeOffset();

}  // extern "C"
