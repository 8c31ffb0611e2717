#pragma once
// Date and time format codes, the companions of the number format codes: weekday and month
// names, numbers, quarters and halves, the machine's date forms, 12- and 24-hour clocks, fractions
// of the hour, minute and second, and elapsed durations.

#include "foundation/date/date.h"
#include "foundation/text/wstring.h"

namespace kes {

/// Appends date written by a date code to out. The fields are those of the date half a second
/// later (rounded to the second), moved by the host's time offset. False, writing nothing, when
/// the date has no calendar fields (a negative or NaN Julian day, a year beyond 65535).
bool formatDateCode(const Date& date, const char16_t* code, WString& out);

/// Appends the clock time of date, and the duration elapsedDays (in days), written by a time
/// code to out. Always true.
bool formatTimeCode(const Date& date, double elapsedDays, const char16_t* code, WString& out);
/// The same without a duration.
bool formatTimeCode(const Date& date, const char16_t* code, WString& out);

}  // namespace kes
