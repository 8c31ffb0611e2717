/*
 * Turns error codes and step statuses into readable test output: each PrintTo overload looks up a
 * name and passes it with the number to one shared printer, which copes with a missing name.
 */
#include "support/error_code.h"

#include <cstdint>
#include <ostream>

namespace kes {
namespace {

const char* nameOf(ErrorCode code) {
    switch (code) {
        case ERROR_OUT_OF_MEMORY:
            return "ERROR_OUT_OF_MEMORY";
        case ERROR_INVALID_STATE:
            return "ERROR_INVALID_STATE";
        case ERROR_CONNECTION:
            return "ERROR_CONNECTION";
        case ERROR_INDEX_OUT_OF_RANGE:
            return "ERROR_INDEX_OUT_OF_RANGE";
        case ERROR_NULL_STRING:
            return "ERROR_NULL_STRING";
    }
    // Reached by a value that matches no enumerator; the null makes printNamed write the number
    // alone.
    return nullptr;
}

const char* nameOf(StepStatus status) {
    switch (status) {
        case RESULT_MORE_TO_DO:
            return "RESULT_MORE_TO_DO";
        case RESULT_SECTION_FINISHED:
            return "RESULT_SECTION_FINISHED";
        case RESULT_DOCUMENT_FINISHED:
            return "RESULT_DOCUMENT_FINISHED";
        case RESULT_UNMATCHED_END:
            return "RESULT_UNMATCHED_END";
    }
    // A status outside the four results may carry an error's number, so it is looked up again as
    // an ErrorCode, which can also yield null.
    return nameOf(ErrorCode{static_cast<uint32_t>(status)});
}

void printNamed(const char* name, uint32_t number, std::ostream& out) {
    if (name != nullptr) {
        out << name << " (" << number << ")";
    } else {
        out << number;
    }
}

}  // namespace

void PrintTo(ErrorCode code, std::ostream* out) { printNamed(nameOf(code), codeNumber(code), *out); }

void PrintTo(StepStatus status, std::ostream* out) {
    printNamed(nameOf(status), static_cast<uint32_t>(status), *out);
}

}  // namespace kes
