#pragma once
// Lists that arrive as a pointer and a signed count, as the document and the system hand them over.

#include <cstddef>
#include <cstdint>
#include <span>

namespace kes {

/// The n items from first; none for a null pointer or a count of 0 or less.
template <typename T>
[[nodiscard]] constexpr std::span<T> countedSpan(T* first, int32_t n) noexcept {
    if (first == nullptr || n <= 0) return {};
    return {first, static_cast<size_t>(n)};
}

}  // namespace kes
