#pragma once
// The machine's time zone as the date classes see it: read once, at first use, and kept.

#include <cstdint>

#include "win32/win32.h"

namespace kes {

/// Reads the zone when that has not happened yet.
void ensureTimeZone();
const TIME_ZONE_INFORMATION& zoneInformation();
/// TIME_ZONE_ID_UNKNOWN, _STANDARD or _DAYLIGHT, as the zone was read.
DWORD zoneId();
/// The bias in minutes (UTC = local time + bias) that the zone had when it was read.
int32_t zoneBiasMinutes();
/// The file time of 1970-01-01 00:00:00 UTC.
const FILETIME& epochFileTime();
/// Reads the machine's zone again, for a host whose zone changed while it ran.
void refreshTimeZone();

/// Milliseconds since 1970, truncated toward zero.
void fileTimeToMillis(const FILETIME* in, int64_t* out);
/// False, leaving out unchanged, when the instant lies outside the file-time range.
bool millisToFileTime(const int64_t* in, FILETIME* out);

}  // namespace kes
