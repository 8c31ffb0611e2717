#pragma once
// kes::StringTokenizer: splits a text into tokens at the bytes of a delimiter set.

#include <cstdint>

#include "foundation/text/string.h"

namespace kes {

/// Splits a text at delimiter bytes. Runs of delimiters separate tokens and produce none, unless
/// returnDelimiters is set: then each delimiter byte is a token of its own. Asking for a token
/// when none is left throws ERROR_INVALID_STATE (15) "No more tokens".
class StringTokenizer {
  public:
    /// Splits at space, tab, line feed, carriage return and form feed.
    explicit StringTokenizer(const char* text);
    explicit StringTokenizer(const String& text);
    /// A null delimiter set is empty, so the whole text is one token; a null text is empty.
    StringTokenizer(const char* text, const char* delimiters, bool returnDelimiters);
    StringTokenizer(const String& text, const String& delimiters, bool returnDelimiters);
    virtual ~StringTokenizer() = default;

    /// Starts over with a new text, set and flag.
    void reset(const char* text, const char* delimiters, bool returnDelimiters);
    void setDelimiters(const char* delimiters);

    /// Whether nextToken would return a token; remembers where that token ends.
    bool hasMoreTokens();
    /// The next token, valid until the next call; moves past it.
    const String& nextToken();
    /// Replaces the delimiter set, then returns the next token.
    const String& nextToken(const char* delimiters);
    const String& nextToken(const String& delimiters);
    /// The number of tokens still to come; moves nothing.
    int32_t countTokens() const;

  private:
    bool isDelimiter(char c) const noexcept;
    int32_t tokenStart(int32_t from) const noexcept;
    int32_t tokenEnd(int32_t start) const noexcept;

    String text_;
    String delimiters_;
    bool returnDelimiters_ = false;
    /// The largest delimiter as a signed byte; a byte above it is never searched for in the set.
    int8_t maxDelimiter_ = 0;
    int32_t position_ = 0;
    /// The end of the next token once hasMoreTokens found it; equal to position_ while unknown.
    int32_t lookAhead_ = 0;
    String token_;
};

}  // namespace kes
