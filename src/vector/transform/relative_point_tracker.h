#pragma once
// The current position of a vector drawing interface, and relative coordinates made absolute.

#include <cstdint>
#include <span>

#include "win32/win32.h"

namespace kes {

/// Sums saturate at the 32-bit limits.
class RelativePointTracker {
  public:
    virtual ~RelativePointTracker() = default;

    void reset() { position_ = POINT{0, 0}; }
    const POINT& position() const { return position_; }
    void setPosition(int32_t x, int32_t y) { position_ = POINT{x, y}; }
    void setPosition(const POINT& p) { position_ = p; }

    /// Adds the position to (x, y); the position does not move.
    void toAbsolute(int32_t& x, int32_t& y) const;
    void toAbsolute(double& x, double& y) const;
    /// Cumulative offsets: each point is an offset from the one before, the first from the
    /// position, which ends at the last point. out holds at least as many points as in, and may
    /// be the same array.
    void toAbsolute(std::span<const POINT> in, std::span<POINT> out);

  private:
    POINT position_{0, 0};
};

}  // namespace kes
