#pragma once
// A still clock for the display tests.

#include "win32/test_clock.h"

namespace figeng::testing {

/// Holds the clock still, so that the step budget never cuts a run short on a slow machine.
class StillClock {
  public:
    StillClock() {
#if FIGENG_SETTABLE_CLOCK
        HeadlessSetTickCount(100000, FALSE);
#endif
    }
    ~StillClock() {
#if FIGENG_SETTABLE_CLOCK
        HeadlessSetTickCount(0, TRUE);
#endif
    }
    StillClock(const StillClock&) = delete;
    StillClock& operator=(const StillClock&) = delete;
};

}  // namespace figeng::testing
