#pragma once
// The interface through which the pipeline runs its one driving component step by step.

#include <cstdint>

namespace kes {

/// Interface 6000, version 0xF040, exported by the pipeline's driver. Each step returns 0 while
/// there is more to do, RESULT_DOCUMENT_FINISHED (452) at the end of the document, or the code of a
/// failure.
class KSActiveComponent {
  public:
    virtual ~KSActiveComponent() = default;
    virtual uint32_t executeFirst() = 0;
    virtual uint32_t executeNext() = 0;
};

}  // namespace kes
