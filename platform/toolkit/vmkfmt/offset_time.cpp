// The host's time offset, applied to calendar fields through the system's own calendar.

#include <atomic>
#include <cstdint>

#include "vmkfmt/vmkfmt.h"

namespace {

std::atomic<int> offsetMinutes{0};

constexpr int64_t kTicksPerMinute = 600000000;

bool fitsWord(int value) { return value >= 0 && value <= 0xFFFF; }

}  // namespace

void FMTSetTimeOffset(int minutes) { offsetMinutes = minutes; }

int FMTGetTimeOffset() { return offsetMinutes; }

int FMTOffsetTime(int* year, int* month, int* day, int* dayOfWeek, int* hour, int* minute) {
    if (year == nullptr || month == nullptr || day == nullptr || dayOfWeek == nullptr || hour == nullptr ||
        minute == nullptr)
        return -1;
    const int offset = offsetMinutes;
    if (offset == 0) return 0;
    if (!fitsWord(*year) || !fitsWord(*month) || !fitsWord(*day) || !fitsWord(*hour) || !fitsWord(*minute))
        return -1;

    SYSTEMTIME fields{};
    fields.wYear = static_cast<WORD>(*year);
    fields.wMonth = static_cast<WORD>(*month);
    fields.wDay = static_cast<WORD>(*day);
    fields.wHour = static_cast<WORD>(*hour);
    fields.wMinute = static_cast<WORD>(*minute);
    FILETIME time{};
    if (!SystemTimeToFileTime(&fields, &time)) return -1;
    const uint64_t ticks = (uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime) +
                           static_cast<uint64_t>(int64_t{offset} * kTicksPerMinute);
    time.dwLowDateTime = static_cast<DWORD>(ticks);
    time.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    if (!FileTimeToSystemTime(&time, &fields)) return -1;
    *year = fields.wYear;
    *month = fields.wMonth;
    *day = fields.wDay;
    *dayOfWeek = fields.wDayOfWeek;
    *hour = fields.wHour;
    *minute = fields.wMinute;
    return 0;
}
