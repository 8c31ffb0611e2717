#pragma once
// Test controls of the headless clock, time zone and debugger output. On Windows the machine's
// own clock and zone are used and cannot be set from a test: FIGENG_SETTABLE_CLOCK is 0 there,
// and tests that need a fixed clock or zone skip themselves.

#include "win32/win32.h"

#if defined(FIGENG_WIN32_NATIVE)
#define FIGENG_SETTABLE_CLOCK 0
#else
#define FIGENG_SETTABLE_CLOCK 1

#include <string>
#include <vector>

namespace headless {

/// Stops the clock at this UTC time; GetSystemTime answers it until the next call.
void fixSystemTime(const SYSTEMTIME& utc);
/// Back to the machine's clock.
void useRealClock();

/// The zone that the time calls use from now on. The default is UTC without daylight saving.
void setTimeZone(const TIME_ZONE_INFORMATION& zone);
/// A zone with this bias in minutes (UTC = local + bias) and no daylight saving.
void setFixedTimeZone(LONG biasMinutes);
void useUtcZone();

/// While capturing, OutputDebugStringA keeps its texts for takeDebugOutput instead of writing
/// them to the standard error stream.
void captureDebugOutput(bool capture);
/// The texts passed to OutputDebugStringA since the last call, one entry per call.
std::vector<std::string> takeDebugOutput();

}  // namespace headless

#endif
