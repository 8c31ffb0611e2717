#pragma once
// kes::String, the owned 8-bit text of the engine: messages, log text, names and labels.

#include <cstdint>
#include <string_view>

#include "foundation/text/text_buffer.h"

namespace kes {

/// Owned 8-bit text with its length and capacity. The capacity grows by doubling from 16; a
/// String that never held text has no block and reads as the empty text. Bad indices throw
/// ERROR_INDEX_OUT_OF_RANGE (137), a null text appended throws ERROR_NULL_STRING (261), and every
/// check comes before any change. Bytes carry no character set; only the case rules know the
/// ASCII letters. Ranges stay a text, a signed start and a signed count rather than a span: a
/// negative one is a fault that String reports, not a size.
class String {
  public:
    String() = default;
    String(const char* text);  // NOLINT(google-explicit-constructor): texts are written as literals
    String(const char* text, int from);
    String(const char* text, int from, int count);
    String(const String& other);
    String(const String& other, int from);
    String(const String& other, int from, int count);
    String(String&& other) noexcept = default;
    String& operator=(const String& other);
    String& operator=(String&& other) noexcept = default;
    String& operator=(const char* text) { return assign(text); }
    virtual ~String() = default;

    const char* data() const noexcept { return buffer_.data(); }
    const char* c_str() const noexcept { return buffer_.data(); }
    std::string_view view() const noexcept { return buffer_.view(); }
    int32_t length() const noexcept { return buffer_.length(); }
    /// Size of the block in bytes, terminator included; 0 while there is no block.
    int32_t capacity() const noexcept { return buffer_.capacity(); }
    bool isEmpty() const noexcept { return buffer_.length() == 0; }

    /// count bytes of text from index from, up to the first NUL among them. A null text empties
    /// the String; a negative from or count throws ERROR_INDEX_OUT_OF_RANGE.
    String& assign(const char* text, int from, int count);
    String& assign(const char* text);
    String& assign(const char* text, int from);
    String& assign(const String& other, int from);
    /// At most count bytes of other from index from; from not below other's length throws
    /// ERROR_INDEX_OUT_OF_RANGE.
    String& assign(const String& other, int from, int count);

    String& append(char c);
    /// count bytes of text from index from; the range lies inside the text.
    String& append(const char* text, int from, int count);
    String& append(const char* text);
    String& append(const char* text, int from);
    String& append(const String& other);
    String& append(const String& other, int from);
    String& append(const String& other, int from, int count);
    String& appendInt(int32_t value, int minDigits = 0);
    String& appendUnsigned(uint32_t value, int minDigits = 0);
    /// Upper-case hexadecimal digits, no prefix.
    String& appendHex(uint32_t value, int minDigits = 0);
    /// Fixed-point text of the value with the given decimals; -1 gives six. Never depends on the
    /// locale; infinities and NaN print as "inf", "-inf" and "nan".
    String& appendFloat(float value, int decimals = -1);
    String& appendDouble(double value, int decimals = -1);

    /// A longer length is filled with spaces; a negative one throws ERROR_INDEX_OUT_OF_RANGE.
    void setLength(int n);
    /// Fills up to length n with fill; a length already reached changes nothing.
    void padRight(int n, char fill);
    /// Makes room for n bytes and the NUL, keeping the text.
    void ensureCapacity(int n);

    void replace(char from, char to);
    /// Replaces every occurrence of target, from the front, without searching inserted text.
    void replaceAll(const String& target, const String& replacement);
    /// Removes leading and trailing spaces, tabs, carriage returns and line feeds.
    void trim();
    void toLowerCase();
    void toUpperCase();

    bool equals(const String& other) const noexcept;
    /// False for null.
    bool equals(const char* text) const noexcept;
    bool equalsIgnoreCase(const String& other) const noexcept;
    bool equalsIgnoreCase(const char* text) const noexcept;
    /// Wildcard match against a pattern of "*" and "?"; a null pattern counts as empty.
    bool matches(const String& pattern) const noexcept;
    bool matches(const char* pattern) const noexcept;
    bool startsWith(const String& prefix) const noexcept;
    /// False for null.
    bool startsWith(const char* prefix) const noexcept;
    int32_t indexOf(char c, int from = 0) const noexcept;
    int32_t indexOf(const String& s, int from = 0) const;
    int32_t lastIndexOf(char c, int from) const noexcept;
    uint32_t hashCode() const noexcept;

    friend bool operator==(const String& a, const String& b) noexcept { return a.equals(b); }

  private:
    String& appendDigits(bool negative, uint32_t magnitude, uint32_t base, int minDigits);
    String& appendFixed(double value, int decimals);

    text::TextBuffer<char> buffer_;
};

}  // namespace kes
