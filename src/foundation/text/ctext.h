#pragma once
// Functions over terminated 8-bit and 16-bit C texts: length, copy, compare, number parsing and
// the wildcard match. Wide texts are UTF-16 code units. Number parsing never depends on the locale.

#include <cstdint>

namespace kes {

/// Bytes before the NUL; 0 for null.
uint32_t strLength(const char* s) noexcept;
/// Copies src and its NUL to dst and returns dst; a null src writes only the NUL.
char* strCopy(char* dst, const char* src) noexcept;
/// Copies as much of src as fits in size bytes with a NUL always written, at the latest into
/// dst[size - 1]. A size below 1 writes nothing. Returns dst. Keeps the C string functions' shape,
/// pointers and a signed size, as the engine's callers of the system's strings expect.
char* strCopyN(char* dst, const char* src, int size) noexcept;
/// Base 10 reads the digits 0 to 9 only (no sign, no blanks) and wraps at 32 bits. Other bases
/// parse as the C library's strtol does for a 32-bit long: blanks, a sign, a prefix for base 16
/// or 0, saturating at the range. end, when not null, receives the first unread position.
int32_t strToLong(const char* s, uint32_t base, const char** end) noexcept;
/// The number at the start of s as the C library's strtod reads it in the "C" locale: blanks, a
/// sign, decimal or hexadecimal digits, an exponent, "inf" and "nan". Out of range gives infinity
/// or zero. end, when not null, receives the first unread position (s when nothing was read).
double strToDouble(const char* s, const char** end) noexcept;
/// The wildcard match of "*" and "?" without backtracking; null counts as the empty text.
bool strWildcardMatch(const char* s, const char* pattern) noexcept;

/// Units before the 0 unit; 0 for null.
uint32_t wcsLength(const char16_t* s) noexcept;
/// 0 when equal, else the first differing unit of a minus that of b (as unsigned 16-bit values).
/// Null counts as the empty text.
int32_t wcsCompare(const char16_t* a, const char16_t* b) noexcept;
/// Copies src and its 0 unit to dst; a null src writes only the 0 unit. Returns dst.
char16_t* wcsCopy(char16_t* dst, const char16_t* src) noexcept;
/// As wcsCopy, each byte widened (0x80..0xFF become 0xFF80..0xFFFF).
char16_t* widenCopy(char16_t* dst, const char* src) noexcept;
/// As strToLong on units. For bases other than 10 at most the first 63 units are read, and a unit
/// above 255 ends the number.
int32_t wcsToLong(const char16_t* s, const char16_t** end, uint32_t base) noexcept;
/// As strToDouble on at most the first 63 units.
double wcsToDouble(const char16_t* s, const char16_t** end) noexcept;
bool wcsWildcardMatch(const char16_t* s, const char16_t* pattern) noexcept;

}  // namespace kes
