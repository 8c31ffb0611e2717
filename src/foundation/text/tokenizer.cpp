#include "foundation/text/tokenizer.h"

#include <algorithm>
#include <cstdint>

#include "foundation/error/exception.h"

namespace kes {

namespace {

constexpr const char* kBlanks = " \t\n\r\f";

}  // namespace

StringTokenizer::StringTokenizer(const char* text) { reset(text, kBlanks, false); }

StringTokenizer::StringTokenizer(const String& text) { reset(text.c_str(), kBlanks, false); }

StringTokenizer::StringTokenizer(const char* text, const char* delimiters, bool returnDelimiters) {
    reset(text, delimiters, returnDelimiters);
}

StringTokenizer::StringTokenizer(const String& text, const String& delimiters, bool returnDelimiters) {
    reset(text.c_str(), delimiters.c_str(), returnDelimiters);
}

void StringTokenizer::reset(const char* text, const char* delimiters, bool returnDelimiters) {
    text_.assign(text);
    returnDelimiters_ = returnDelimiters;
    position_ = 0;
    setDelimiters(delimiters);
}

void StringTokenizer::setDelimiters(const char* delimiters) {
    delimiters_.assign(delimiters);
    maxDelimiter_ = delimiters_.isEmpty() ? 0 : INT8_MIN;
    for (const char c : delimiters_.view()) maxDelimiter_ = std::max(maxDelimiter_, static_cast<int8_t>(c));
    lookAhead_ = position_;
}

bool StringTokenizer::isDelimiter(char c) const noexcept {
    return static_cast<int8_t>(c) <= maxDelimiter_ && delimiters_.indexOf(c, 0) >= 0;
}

int32_t StringTokenizer::tokenStart(int32_t from) const noexcept {
    if (returnDelimiters_) return from;
    while (from < text_.length() && isDelimiter(text_.view()[static_cast<size_t>(from)])) ++from;
    return from;
}

int32_t StringTokenizer::tokenEnd(int32_t start) const noexcept {
    int32_t end = start;
    while (end < text_.length() && !isDelimiter(text_.view()[static_cast<size_t>(end)])) ++end;
    // A delimiter that is returned forms a token of its own; past the end there is none.
    if (returnDelimiters_ && end == start && start < text_.length()) end = start + 1;
    return end;
}

bool StringTokenizer::hasMoreTokens() {
    const int32_t start = tokenStart(position_);
    if (lookAhead_ == position_) lookAhead_ = tokenEnd(start);
    return lookAhead_ > start;
}

const String& StringTokenizer::nextToken() {
    const int32_t start = tokenStart(position_);
    const int32_t end = lookAhead_ != position_ ? lookAhead_ : tokenEnd(start);
    if (end <= start) throwError(ERROR_INVALID_STATE, "No more tokens");
    token_.assign(text_.data(), start, end - start);
    position_ = end;
    lookAhead_ = end;
    return token_;
}

const String& StringTokenizer::nextToken(const char* delimiters) {
    setDelimiters(delimiters);
    return nextToken();
}

const String& StringTokenizer::nextToken(const String& delimiters) { return nextToken(delimiters.c_str()); }

int32_t StringTokenizer::countTokens() const {
    int32_t count = 0;
    for (int32_t at = position_;;) {
        const int32_t start = tokenStart(at);
        const int32_t end = tokenEnd(start);
        if (end <= start) return count;
        ++count;
        at = end;
    }
}

}  // namespace kes
