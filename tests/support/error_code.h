#pragma once
// The code of the error that a call throws, and how error codes and step statuses print in a
// failed comparison: by name and number, where they would otherwise print as raw bytes. Every test
// sees this header, so that each prints them the same way.

#include <iosfwd>

#include "foundation/component/active_component.h"
#include "foundation/error/exception.h"

namespace kes {

/// "ERROR_INVALID_STATE (15)"; a code without a name, such as a store's own result, prints its
/// number alone.
void PrintTo(ErrorCode code, std::ostream* out);
/// "RESULT_DOCUMENT_FINISHED (452)"; the status of a failed step prints as its error's code.
void PrintTo(StepStatus status, std::ostream* out);

}  // namespace kes

namespace figeng::testing {

/// The code of the kes::Exception that call throws; ErrorCode{} (0) when it throws none.
template <typename Call>
kes::ErrorCode codeOf(Call&& call) {
    try {
        call();
    } catch (const kes::Exception& e) {
        return e.getCode();
    }
    return kes::ErrorCode{};
}

}  // namespace figeng::testing
