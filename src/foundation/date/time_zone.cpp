/*
 * Holds one process-wide record of the zone and converts between file times and milliseconds since
 * 1970. Each accessor fills the record through ensureTimeZone before reading it, so callers need
 * no set-up call. A refresh rewrites the same record, so references returned earlier show the new
 * values.
 */
#include "foundation/date/time_zone.h"

namespace kes {
namespace {

constexpr int64_t kTicksPerMillisecond = 10000;

struct ZoneData {
    bool filled = false;
    TIME_ZONE_INFORMATION information{};
    DWORD id = TIME_ZONE_ID_UNKNOWN;
    FILETIME epoch{};
};

ZoneData& zoneData() {
    static ZoneData data;
    return data;
}

uint64_t ticksOf(const FILETIME& f) { return (uint64_t{f.dwHighDateTime} << 32) | f.dwLowDateTime; }

}  // namespace

void ensureTimeZone() {
    ZoneData& data = zoneData();
    if (data.filled) return;
    data.id = GetTimeZoneInformation(&data.information);
    SYSTEMTIME start{};
    start.wYear = 1970;
    start.wMonth = 1;
    start.wDayOfWeek = 4;
    start.wDay = 1;
    SystemTimeToFileTime(&start, &data.epoch);
    data.filled = true;
}

void refreshTimeZone() {
    zoneData().filled = false;
    ensureTimeZone();
}

const TIME_ZONE_INFORMATION& zoneInformation() {
    ensureTimeZone();
    return zoneData().information;
}

DWORD zoneId() {
    ensureTimeZone();
    return zoneData().id;
}

// StandardBias and DaylightBias are added to Bias, not used in its place: a Bias of -60 with a
// DaylightBias of -60 gives -120 in summer. The default case also covers a failed zone query.
int32_t zoneBiasMinutes() {
    const TIME_ZONE_INFORMATION& zone = zoneInformation();
    switch (zoneId()) {
        case TIME_ZONE_ID_UNKNOWN:
        case TIME_ZONE_ID_STANDARD:
            return zone.Bias + zone.StandardBias;
        case TIME_ZONE_ID_DAYLIGHT:
            return zone.Bias + zone.DaylightBias;
        default:
            return zone.Bias;
    }
}

const FILETIME& epochFileTime() {
    ensureTimeZone();
    return zoneData().epoch;
}

void fileTimeToMillis(const FILETIME* in, int64_t* out) {
    if (in == nullptr || out == nullptr) return;
    // The unsigned difference wraps for instants before 1970, and the cast turns it into the right
    // negative number.
    const auto difference = static_cast<int64_t>(ticksOf(*in) - ticksOf(epochFileTime()));
    *out = difference / kTicksPerMillisecond;
}

bool millisToFileTime(const int64_t* in, FILETIME* out) {
    if (in == nullptr || out == nullptr) return false;
    const auto epoch = static_cast<int64_t>(ticksOf(epochFileTime()));
    constexpr int64_t kMaxTicks = INT64_MAX;
    // The limits are compared in milliseconds, before multiplying, so the tick calculation cannot
    // overflow. The lowest accepted value maps to tick 0.
    if (*in < -epoch / kTicksPerMillisecond || *in > (kMaxTicks - epoch) / kTicksPerMillisecond) return false;
    const auto ticks = static_cast<uint64_t>(*in * kTicksPerMillisecond + epoch);
    out->dwLowDateTime = static_cast<DWORD>(ticks);
    out->dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return true;
}

}  // namespace kes
