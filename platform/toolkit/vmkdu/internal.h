#pragma once
// What the library's files share: the library's own bytes inside the display block, the sets of
// live objects that every entry checks a handle against, and the output context.

#include <cmath>
#include <cstdint>
#include <mutex>
#include <unordered_set>

#include "vmkdu/vmkdu.h"

namespace vmkdu {

/// Rounds half away from zero and saturates to int32_t; NaN gives 0. The library's one way from
/// floating point to integers: it may not link the engine's own helper.
inline int32_t roundToInt32(double value) {
    if (std::isnan(value)) return 0;
    const double r = std::round(value);
    if (r >= 2147483647.0) return INT32_MAX;
    if (r <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(r);
}

inline int32_t addSaturated(int32_t a, int32_t b) {
    const int64_t sum = int64_t{a} + b;
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum);
}

/// The library's state of one display, kept in bytes of the display block that only this library
/// uses. Read and written by copy, so that the host's alignment never matters.
struct ContextLocal {
    uint32_t magic;
    uint32_t textColour;
    uint32_t counterTracking;
    uint32_t reserved;
    DUScrollBar bars[2];
    /// The palette of DUSelectPalette, or null.
    const void* selectedPalette;
};

ContextLocal loadLocal(const DUContext& context);
void storeLocal(DUContext& context, const ContextLocal& local);

/// The device colour of a colour value: a palette index resolves through the selected palette.
COLORREF deviceColour(const DUContext* context, uint32_t colour);

/// The display block of a record, or null.
DUContext* contextOf(const DisplayRecord* record);

/// The output context that text is drawn into (a core-library handle), or null.
void* outputOf(const DisplayRecord* record);

/// Objects handed out by address; an address is honoured only while it is in the set.
template <class T>
class LiveSet {
  public:
    void add(const T* object) {
        const std::lock_guard lock(mutex_);
        live_.insert(object);
    }
    bool remove(const T* object) {
        const std::lock_guard lock(mutex_);
        return live_.erase(object) != 0;
    }
    bool contains(const T* object) const {
        const std::lock_guard lock(mutex_);
        return object && live_.count(object) != 0;
    }
    template <class Fn>
    void forEach(Fn&& fn) {
        const std::lock_guard lock(mutex_);
        for (const T* object : live_) fn(const_cast<T*>(object));
    }

  private:
    mutable std::mutex mutex_;
    std::unordered_set<const T*> live_;
};

}  // namespace vmkdu
