#pragma once
// The growable array behind nearly every list of the engine.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "foundation/containers/growth.h"
#include "foundation/error/exception.h"

/// A list that grows to 32 elements on first use and doubles whenever an append would leave no
/// free element (count + 1 reaching the capacity), so the block never fills completely.
/// Every index outside the valid range is kes::ERROR_INDEX_OUT_OF_RANGE, and leaves the array as
/// it was. It owns its elements as values: a list of raw pointers does not own what they point at.
template <typename T>
class DynamicArray {
  public:
    DynamicArray() = default;

    int32_t count() const noexcept { return static_cast<int32_t>(items_.size()); }
    int32_t capacity() const noexcept { return capacity_; }
    bool empty() const noexcept { return items_.empty(); }

    void append(T value) {
        growForOneMore();
        items_.push_back(std::move(value));
    }

    /// Puts value at index (0 to count), moving the later elements up one place.
    void insert(int32_t index, T value) {
        if (index < 0 || index > count()) throwIndexOutOfRange();
        growForOneMore();
        items_.insert(items_.begin() + index, std::move(value));
    }

    T& get(int32_t index) { return items_[checked(index)]; }
    const T& get(int32_t index) const { return items_[checked(index)]; }

    /// The index of the first element equal to value, or -1.
    int32_t indexOf(const T& value) const {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] == value) return static_cast<int32_t>(i);
        }
        return -1;
    }

    /// Removes the element at index; the later ones move down one place and the capacity stays.
    void removeAt(int32_t index) { items_.erase(items_.begin() + checked(index)); }

    /// Removes the first element equal to value; an absent one is an index out of range.
    void remove(const T& value) { removeAt(indexOf(value)); }

    /// Frees the block: no elements and capacity 0.
    void reset() {
        std::vector<T>().swap(items_);
        capacity_ = 0;
    }

    std::span<T> items() noexcept { return items_; }
    std::span<const T> items() const noexcept { return items_; }
    auto begin() noexcept { return items_.begin(); }
    auto end() noexcept { return items_.end(); }
    auto begin() const noexcept { return items_.begin(); }
    auto end() const noexcept { return items_.end(); }

  private:
    static constexpr int32_t kFirstCapacity = 32;

    [[noreturn]] static void throwIndexOutOfRange() { kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE); }

    size_t checked(int32_t index) const {
        if (index < 0 || index >= count()) throwIndexOutOfRange();
        return static_cast<size_t>(index);
    }

    void growForOneMore() {
        if (int64_t{count()} + 1 < capacity_) return;
        const int32_t grown =
            kes::doubledCapacity(capacity_ == 0 ? kFirstCapacity : capacity_, int64_t{capacity_} + 1);
        items_.reserve(static_cast<size_t>(grown));
        capacity_ = grown;
    }

    std::vector<T> items_;
    int32_t capacity_ = 0;
};
