/*
 * Builds, copies and throws the engine's exceptions. Every constructor except the copy and move
 * ones ends in buildMessage, so what() returns finished text without further work. Causes are
 * owned through unique_ptr and duplicated with clone, which makes each copy carry its whole chain
 * of causes.
 */
#include "foundation/error/exception.h"

#include "foundation/text/message_text.h"

namespace kes {

Throwable::Throwable(ErrorCode code, const char* text, const Throwable* cause, const char* sourceFile,
                     uint32_t sourceLine)
    : code_(code), sourceLine_(sourceLine), cause_(cause != nullptr ? cause->clone() : nullptr) {
    if (sourceFile != nullptr) sourceFile_.assign(sourceFile);
    buildMessage(text, true);
}

Throwable::Throwable(ErrorCode code, const String& text, const Throwable* cause, const char* sourceFile,
                     uint32_t sourceLine)
    : Throwable(code, text.isEmpty() ? nullptr : text.c_str(), cause, sourceFile, sourceLine) {}

Throwable::Throwable(const Throwable& other)
    : std::exception(other),
      code_(other.code_),
      message_(other.message_),
      sourceFile_(other.sourceFile_),
      detail_(other.detail_),
      sourceLine_(other.sourceLine_),
      cause_(other.cause_ ? other.cause_->clone() : nullptr) {}

Throwable& Throwable::operator=(const Throwable& other) {
    if (this == &other) return *this;
    // Cloned before anything changes, so a throwing clone leaves this object intact. Because
    // cause_ is replaced last, other may even be part of this object's own cause chain.
    auto cause = other.cause_ ? other.cause_->clone() : nullptr;
    code_ = other.code_;
    message_ = other.message_;
    sourceFile_ = other.sourceFile_;
    detail_ = other.detail_;
    sourceLine_ = other.sourceLine_;
    cause_ = std::move(cause);
    return *this;
}

void Throwable::addDetail(const char* text) {
    if (detail_.isEmpty()) {
        detail_.assign(text);
        return;
    }
    // Adding "a" and then "b" leaves "b", a line break and "a".
    String combined(text);
    combined.append('\n');
    combined.append(detail_);
    detail_ = std::move(combined);
}

void Throwable::setMessage(const char* text) { buildMessage(text, false); }

// The text must not point into message_, which is emptied first. Only construction sets askHook,
// so setMessage with a null or empty text leaves just the code prefix, or nothing for code 0.
void Throwable::buildMessage(const char* text, bool askHook) {
    message_.setLength(0);
    if (codeNumber(code_) != 0) {
        message_.append("[0x");
        message_.appendHex(codeNumber(code_));
        message_.append("] ");
    }
    if (text != nullptr && *text != '\0') {
        message_.append(text);
    } else if (askHook) {
        appendMessageText(codeNumber(code_), message_, nullptr);
    }
}

// A class derived from Exception needs its own override, or its clones would be cut down to
// Exception.
std::unique_ptr<Throwable> Exception::clone() const { return std::make_unique<Exception>(*this); }

void throwError(ErrorCode code, const char* text) { throw Exception(code, text); }

void throwError(ErrorCode code, const String& text) { throw Exception(code, text); }

}  // namespace kes
