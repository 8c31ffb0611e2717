#pragma once
// What every item handler shares: the drawing state it was given and the outputs of the source.

#include <cstdint>

#include "foundation/error/exception.h"
#include "input/source/chunker_to_mixed.h"
#include "input/state/chunker_state.h"

namespace chunkertomixed {

/// The drawing state a handler was given; a handler called without one has nothing to act on.
inline ChunkerState& stateOf(ChunkerState* state) {
    if (state == nullptr) kes::throwError(kes::ERROR_CONNECTION);
    return *state;
}

inline constexpr uint32_t kNoId = 0xFFFFFFFF;

/// The drawing output after the held-back rectangle has been drawn, so that it stays under what
/// follows; null when the next stage draws no vectors.
inline kes::KSVect* drawingOutput(ChunkerState& s) {
    s.flushPendingRectangle();
    return s.owner().vect();
}

}  // namespace chunkertomixed
