#pragma once
// The storage of String and WString: a block of capacity characters holding the text and its
// terminator, or no block at all while nothing was ever stored.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kes::text {

template <typename Ch>
class TextBuffer {
  public:
    TextBuffer() = default;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    TextBuffer(TextBuffer&& other) noexcept
        : block_(std::move(other.block_)), length_(std::exchange(other.length_, 0)) {
        other.block_.clear();
    }
    TextBuffer& operator=(TextBuffer&& other) noexcept {
        if (this != &other) {
            block_ = std::move(other.block_);
            other.block_.clear();
            length_ = std::exchange(other.length_, 0);
        }
        return *this;
    }
    ~TextBuffer() = default;

    /// The text; a buffer without a block reads as the empty text.
    const Ch* data() const noexcept { return block_.empty() ? kEmpty : block_.data(); }
    std::basic_string_view<Ch> view() const noexcept { return {data(), static_cast<size_t>(length_)}; }
    int32_t length() const noexcept { return length_; }
    int32_t capacity() const noexcept { return static_cast<int32_t>(block_.size()); }

    /// Makes room for n characters and the terminator. The capacity is the smallest of 16, 32, 64
    /// and so on that holds them; a size beyond 32 bits fails as an allocation failure does.
    /// Returns the block that was replaced (empty when none was), so that a caller copying from
    /// its own text can still read it.
    [[nodiscard]] std::vector<Ch> reserve(int64_t n) {
        const int64_t needed = n + 1;
        if (needed <= capacity()) return {};
        int64_t size = 16;
        while (size < needed) size *= 2;
        if (size > std::numeric_limits<int32_t>::max()) throw std::bad_alloc();
        std::vector<Ch> grown(static_cast<size_t>(size), Ch(0));
        if (!block_.empty()) std::copy_n(block_.begin(), length_ + 1, grown.begin());
        std::swap(grown, block_);
        return grown;
    }

    /// Sets the length; a longer text is filled with fill. Writes the terminator when there is a
    /// block (a buffer without one stays without one at length 0).
    void resize(int32_t n, Ch fill) {
        if (n > length_) {
            const auto kept = reserve(n);
            std::fill(block_.begin() + length_, block_.begin() + n, fill);
        }
        length_ = n;
        if (!block_.empty()) block_[static_cast<size_t>(n)] = Ch(0);
    }

    /// Replaces the text by characters that may lie inside this buffer's own block.
    template <typename Src, typename Convert>
    void assign(std::span<const Src> source, Convert convert) {
        const int32_t count = countOf(source);
        const auto kept = reserve(count);
        copyInto(0, source.data(), count, convert);
        length_ = count;
        block_[static_cast<size_t>(count)] = Ch(0);
    }

    /// Appends characters that may lie inside this buffer's own block.
    template <typename Src, typename Convert>
    void append(std::span<const Src> source, Convert convert) {
        const int32_t count = countOf(source);
        const auto kept = reserve(int64_t{length_} + count);
        copyInto(length_, source.data(), count, convert);
        length_ += count;
        block_[static_cast<size_t>(length_)] = Ch(0);
    }

    void append(Ch c) {
        const auto kept = reserve(int64_t{length_} + 1);
        block_[static_cast<size_t>(length_++)] = c;
        block_[static_cast<size_t>(length_)] = Ch(0);
    }

    template <typename Op>
    void transform(Op op) {
        for (int32_t i = 0; i < length_; ++i)
            block_[static_cast<size_t>(i)] = op(block_[static_cast<size_t>(i)]);
    }

    /// Removes leading and trailing characters for which drop holds, moving the rest to the front.
    template <typename Pred>
    void trim(Pred drop) {
        int32_t begin = 0;
        int32_t end = length_;
        while (begin < end && drop(block_[static_cast<size_t>(begin)])) ++begin;
        while (end > begin && drop(block_[static_cast<size_t>(end - 1)])) --end;
        if (begin == 0 && end == length_) return;
        std::memmove(block_.data(), block_.data() + begin, sizeof(Ch) * static_cast<size_t>(end - begin));
        length_ = end - begin;
        block_[static_cast<size_t>(length_)] = Ch(0);
    }

  private:
    static constexpr Ch kEmpty[1] = {Ch(0)};

    /// Texts are counted in 32 bits.
    template <typename Src>
    static int32_t countOf(std::span<const Src> source) noexcept {
        return static_cast<int32_t>(std::min<size_t>(source.size(), INT32_MAX));
    }

    template <typename Src, typename Convert>
    void copyInto(int32_t at, const Src* source, int32_t count, [[maybe_unused]] Convert convert) {
        Ch* out = block_.data() + at;
        if constexpr (std::is_same_v<Src, Ch>) {
            std::memmove(out, source, sizeof(Ch) * static_cast<size_t>(count));
        } else {
            for (int32_t i = 0; i < count; ++i) out[i] = convert(source[i]);
        }
    }

    std::vector<Ch> block_;
    int32_t length_ = 0;
};

}  // namespace kes::text
