#pragma once
// The interface through which the pipeline runs its one driving component step by step.

#include <cstdint>

#include "foundation/error/exception.h"

namespace kes {

/// What one execute step, or one run of the source's dispatcher, ends with. Beyond the names, a
/// step that a kes::Exception stopped returns that exception's code (failedStep).
enum class StepStatus : uint32_t {
    /// There is more to do.
    RESULT_MORE_TO_DO = 0,
    /// The end item of a section's stream; the source ends the document on it.
    RESULT_SECTION_FINISHED = 451,
    /// Not a failure: the end of the document.
    RESULT_DOCUMENT_FINISHED = 452,
    /// An end item of a tag with the skipped bit that closes no open range.
    RESULT_UNMATCHED_END = 460,
};
// The statuses keep their short names in kes, beside the error codes.
using enum StepStatus;

/// The status of a step that the error stopped.
constexpr StepStatus failedStep(ErrorCode code) { return StepStatus{codeNumber(code)}; }

/// Interface 6000, version 0xF040, exported by the pipeline's driver. Each step returns
/// RESULT_MORE_TO_DO while there is more to do, RESULT_DOCUMENT_FINISHED at the end of the
/// document, or the status of a failure.
class KSActiveComponent {
  public:
    virtual ~KSActiveComponent() = default;
    virtual StepStatus executeFirst() = 0;
    virtual StepStatus executeNext() = 0;
};

}  // namespace kes
