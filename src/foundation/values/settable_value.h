#pragma once
// An optional attribute that keeps its value even while it is not set.

#include <utility>

namespace kes {

/// A value with an is-set flag, so that an attribute that was not given is told apart from one
/// given as zero. Unlike std::optional it always holds a value: the one its holder starts it with
/// (zero, or the default object) until set, and readers such as charts read it either way.
template <typename T>
class SettableValue {
  public:
    SettableValue() = default;
    /// Holds initial without being set.
    explicit SettableValue(T initial) : value_(std::move(initial)) {}

    void set(T value) {
        value_ = std::move(value);
        set_ = true;
    }

    /// The value, whether set or not.
    const T& get() const noexcept { return value_; }
    bool isSet() const noexcept { return set_; }

  private:
    T value_{};
    bool set_ = false;
};

}  // namespace kes
