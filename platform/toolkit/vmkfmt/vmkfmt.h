#pragma once
// The formatting library: numbers as text by the store's number formats, the values of the
// store's number list, the digits of a number and the host's time offset.

#include <cstdint>

#include "figeng/display_record.h"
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

/// Kinds of a data value: 16 bytes, a 12-byte value followed by its u32 kind. Values are
/// little-endian and start at byte 0.
enum FMTValueKind : uint32_t {
    FMT_VALUE_EMPTY = 0,     ///< no value: every conversion fails
    FMT_VALUE_DOUBLE = 1,    ///< 8-byte IEEE double
    FMT_VALUE_INT32 = 2,     ///< i32
    FMT_VALUE_UINT32 = 3,    ///< u32
    FMT_VALUE_FLOAT = 4,     ///< 4-byte IEEE float
    FMT_VALUE_INT64 = 5,     ///< i64
    FMT_VALUE_BOOLEAN = 6,   ///< u32, 0 false and anything else true (1.0)
    FMT_VALUE_CURRENCY = 7,  ///< i64 in ten-thousandths
    FMT_VALUE_DATE = 8,      ///< 8-byte double: days since 30 December 1899, fraction the time of day
};

struct FMTDataValue {
    uint8_t value[12];
    uint32_t kind;
};
static_assert(sizeof(FMTDataValue) == 16);

/// The tags of a number format's tagged range; its begin item is what a format reference names.
constexpr uint32_t FMT_FORMAT_TAG = 0x20130000;
constexpr uint32_t FMT_FORMAT_NUMBER_TAG = 0xA0100000;
/// A format reference naming no format: the value is written in the general form.
constexpr uint32_t FMT_NO_FORMAT = 0xFFFFFFFF;

extern "C" {

/// Writes value as text by the number format whose tagged range begins at change item format
/// (FMT_NO_FORMAT, or an item that begins no format, gives the general form): the format code is
/// the text of the first text run inside the range. buffer receives at most bufferSize - 1 units
/// and a terminator; the result is the number of units written without it (0 for a missing
/// buffer or store, or no room). A colour in the format code ("[Red]" ...) replaces *colour.
/// param1 bit 0 counts dates from 1 January 1904; param2 holds the decimal separator in its low
/// and the group separator in its high 16 bits (0 for '.' and ','). The parsed format is kept in
/// cache (a vmkut cache with 4-byte keys; may be null) as one block on the process heap, which
/// the cache's release function frees with HeapFree. extra and the last three arguments are
/// reserved.
VMKFMT_API uint32_t FMTFormatNumber(DisplayRecord* record, void* store, char16_t* buffer, uint32_t bufferSize,
                                    uint32_t format, double value, uint32_t param1, uint32_t param2,
                                    uint32_t extra, uint32_t* colour, uint32_t* attribute, HANDLE cache,
                                    void* reserved1, uint32_t reserved2, void* reserved3);

/// Converts a data value of the given kind (the kind stored in the value's last u32 is not
/// read) to a double. scale is the count of implied decimal places (0 to 15): the value is
/// divided by 10^scale. Returns 1, or 0 (leaving *result alone) for a missing argument, an empty
/// or unknown kind, a scale above 15 or a value that is not finite.
VMKFMT_API int FMTDataValFromUnion(const void* value, uint32_t scale, uint32_t kind, double* result);

/// The value of change item valueItemId: a number item (type 224: a = number-list id, b = scale,
/// c = kind) through FMTDataValFromUnion, or a text run (type 7) read as a decimal number
/// (blanks around it allowed, an optional sign, digits with one decimal point, an optional
/// exponent). Returns 1, or 0 (leaving *value alone) when the item is neither or unreadable.
VMKFMT_API int FMTDataVal(void* store, uint32_t valueItemId, double* value);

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
