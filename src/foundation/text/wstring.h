#pragma once
// kes::WString, the owned UTF-16 text of identities, labels, font names and format codes.

#include <cstdint>
#include <string_view>

#include "foundation/text/string.h"
#include "foundation/text/text_buffer.h"

namespace kes {

/// Owned text of UTF-16 code units, stored and grown as kes::String is. Every change of the text
/// goes through the virtual primitives (the two range assigns, the two range appends, the two
/// single-character appends and setLength), so that a derived class sees each one; a derived
/// class that overrides some should bring the others in with `using WString::append;` and so on.
///
/// A byte widens to the unit of its value read as a signed 8-bit number (0xE9 becomes 0xFFE9), so
/// that toNarrow gives the bytes back. Unlike String, a bad range in an assign gives the empty
/// text; in an append it throws ERROR_INDEX_OUT_OF_RANGE (137), and a null text appended throws
/// ERROR_NULL_STRING (261). Ranges keep a signed start and count, as String's do, for the same
/// reason.
class WString {
  public:
    WString() = default;
    WString(const WString& other);
    WString(const WString& other, int from);
    WString(const WString& other, int from, int count);
    explicit WString(const String& other);
    WString(const String& other, int from);
    WString(const String& other, int from, int count);
    WString(const char16_t* text);  // NOLINT(google-explicit-constructor): texts are written as literals
    WString(const char16_t* text, int from);
    WString(const char16_t* text, int from, int count);
    explicit WString(const char* text);
    WString(const char* text, int from);
    WString(const char* text, int from, int count);
    WString(WString&& other) noexcept = default;
    WString& operator=(const WString& other);
    /// Goes through the range assign, as every change of the text does.
    WString& operator=(WString&& other);
    virtual ~WString() = default;

    const char16_t* data() const noexcept { return buffer_.data(); }
    std::u16string_view view() const noexcept { return buffer_.view(); }
    int32_t length() const noexcept { return buffer_.length(); }
    /// Size of the block in units, terminator included; 0 while there is no block.
    int32_t capacity() const noexcept { return buffer_.capacity(); }
    bool isEmpty() const noexcept { return buffer_.length() == 0; }

    /// count bytes of text from index from, widened, up to the first NUL among them. Never
    /// throws: a null text, a negative from or a count below 1 give the empty text. The source
    /// may lie inside this String.
    virtual WString& assign(const char* text, int from, int count);
    /// As the narrow form, unit for unit.
    virtual WString& assign(const char16_t* text, int from, int count);
    /// count bytes of text from index from, widened; the range lies inside the text.
    virtual WString& append(const char* text, int from, int count);
    virtual WString& append(const char16_t* text, int from, int count);
    virtual WString& append(char c);
    virtual WString& append(char16_t c);
    /// A longer length is filled with spaces; a negative one throws ERROR_INDEX_OUT_OF_RANGE.
    virtual void setLength(int n);

    WString& assign(const char16_t* text);
    WString& assign(const char16_t* text, int from);
    WString& assign(const char* text);
    WString& assign(const char* text, int from);
    WString& assign(const WString& other, int from);
    WString& assign(const WString& other, int from, int count);
    WString& assign(const String& other, int from);
    WString& assign(const String& other, int from, int count);

    WString& append(const WString& other);
    WString& append(const WString& other, int from);
    WString& append(const WString& other, int from, int count);
    WString& append(const char16_t* text);
    WString& append(const char16_t* text, int from);
    WString& append(const String& other);
    WString& append(const String& other, int from);
    WString& append(const String& other, int from, int count);
    WString& append(const char* text);
    WString& append(const char* text, int from);
    WString& appendInt(int32_t value, int minDigits = 0);
    WString& appendUnsigned(uint32_t value, int minDigits = 0);
    WString& appendHex(uint32_t value, int minDigits = 0);

    /// Makes room for n units and the 0 unit, keeping the text.
    void ensureCapacity(int n);
    void replace(char16_t from, char16_t to);
    /// Replaces every occurrence of target, from the front, without searching inserted text.
    void replaceAll(const WString& target, const WString& replacement);
    /// Removes leading and trailing spaces, tabs, carriage returns and line feeds.
    void trim();
    void toLowerCase();
    void toUpperCase();

    bool equals(const WString& other) const noexcept;
    /// False for null.
    bool equals(const char16_t* text) const noexcept;
    bool equalsIgnoreCase(const WString& other) const noexcept;
    bool equalsIgnoreCase(const char16_t* text) const noexcept;
    /// Wildcard match against a pattern of "*" and "?"; a null pattern counts as empty.
    bool matches(const WString& pattern) const noexcept;
    bool matches(const char16_t* pattern) const noexcept;
    bool startsWith(const WString& prefix) const noexcept;
    /// False for null.
    bool startsWith(const char16_t* prefix) const noexcept;
    int32_t indexOf(char16_t c, int from = 0) const noexcept;
    int32_t indexOf(const WString& s, int from = 0) const;
    int32_t lastIndexOf(char16_t c, int from) const noexcept;
    /// 0 for the empty text; else the XOR of the text read as 32-bit words of two units, the first
    /// in the low half, the 0 unit completing an odd length.
    uint32_t hashCode() const noexcept;
    /// The low byte of each unit.
    String toNarrow() const;

    friend bool operator==(const WString& a, const WString& b) noexcept { return a.equals(b); }

  private:
    WString& appendDigits(bool negative, uint32_t magnitude, uint32_t base, int minDigits);

    text::TextBuffer<char16_t> buffer_;
};

}  // namespace kes
