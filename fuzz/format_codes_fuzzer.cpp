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
#include "vmkfmt/vmkfmt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 9) return -1;
    double value;
    std::memcpy(&value, data, sizeof value);
    const uint8_t flags = data[8];
    std::vector<char16_t> code((size - 9) / 2 + 1, u'\0');
    std::memcpy(code.data(), data + 9, (size - 9) / 2 * 2);

    kes::WString out;
    kes::formatNumberCode(value, code.data(), (flags & 1) != 0, out);
    const kes::Date date(std::isfinite(value) ? value : 0.0);
    kes::WString dateOut;
    kes::formatDateCode(date, code.data(), dateOut);
    kes::WString timeOut;
    kes::formatTimeCode(date, value, code.data(), timeOut);

    char digits[64];
    int point = 0;
    int negative = 0;
    FMTecvt(digits, sizeof digits, value, flags % 40, &point, &negative);
    return 0;
}
