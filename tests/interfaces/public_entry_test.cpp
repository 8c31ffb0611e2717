// The host includes this header on its own.
#include "figeng/entry.h"

#include <type_traits>

// The host calls the entry by this exact signature.
static_assert(std::is_same_v<decltype(DEProc), int64_t(uint16_t, uint64_t, int64_t, DisplayRecord*)>);
