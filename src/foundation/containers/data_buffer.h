#pragma once
// A growable buffer that keeps a zero element after its data, such as UTF-16 text for the host.

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/containers/growth.h"

namespace kes {

/// Elements with at least one zero element behind them once anything was appended, so that
/// getData () is also a zero-terminated sequence. The capacity starts at 16 and doubles.
template <typename T>
class DataBuffer {
  public:
    DataBuffer() = default;

    void append(T value) {
        const int64_t needed = int64_t{count_} + 2;
        if (needed > static_cast<int64_t>(block_.size())) {
            block_.resize(static_cast<size_t>(doubledCapacity(kFirstCapacity, needed)), T{});
        }
        block_[static_cast<size_t>(count_)] = value;
        ++count_;
    }

    /// Null before the first append.
    T* getData() noexcept { return block_.empty() ? nullptr : block_.data(); }
    const T* getData() const noexcept { return block_.empty() ? nullptr : block_.data(); }
    int32_t getCount() const noexcept { return count_; }
    int32_t getCapacity() const noexcept { return static_cast<int32_t>(block_.size()); }
    std::span<const T> items() const noexcept { return {block_.data(), static_cast<size_t>(count_)}; }

  private:
    static constexpr int32_t kFirstCapacity = 16;

    std::vector<T> block_;  // the whole capacity; every element from count_ on is zero
    int32_t count_ = 0;
};

}  // namespace kes
