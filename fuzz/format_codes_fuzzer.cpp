// Number and date format codes as documents carry them, with any value: the engine's own
// formatting and the toolkit's.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/date/date.h"
#include "foundation/format/date_format.h"
#include "foundation/format/number_format.h"
#include "support/fuzz_inputs.h"
#include "vmkfmt/vmkfmt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace figeng::fuzz;
    // Too short to hold the value, the flags and the start of a code; -1 keeps the input out of
    // the corpus.
    if (size < kFormatCodeOffset) return -1;
    double value;
    std::memcpy(&value, data, kFormatValueBytes);
    const uint8_t flags = data[kFormatValueBytes];
    // An odd last byte is dropped: five bytes of code make two units.
    const size_t units = (size - kFormatCodeOffset) / sizeof(char16_t);
    // The extra unit stays zero and ends the string.
    std::vector<char16_t> code(units + 1, u'\0');
    std::memcpy(code.data(), data + kFormatCodeOffset, units * sizeof(char16_t));

    kes::WString out;
    kes::formatNumberCode(value, code.data(), (flags & kFormatMinusPending) != 0, out);
    // The date needs a finite number, so infinities and NaN become 0 here, while the time
    // formatter below still gets the raw value.
    const kes::Date date(std::isfinite(value) ? value : 0.0);
    kes::WString dateOut;
    kes::formatDateCode(date, code.data(), dateOut);
    kes::WString timeOut;
    kes::formatTimeCode(date, value, code.data(), timeOut);

    char digits[64];
    int point = 0;
    int negative = 0;
    FMTecvt(digits, sizeof digits, value, flags % kFormatDigitCounts, &point, &negative);
    return 0;
}
