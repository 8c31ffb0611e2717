#pragma once
// The engine's one exception type and its codes.

#include <cstdint>
#include <exception>
#include <memory>

#include "foundation/text/string.h"

namespace kes {

/// The codes that kes::Exception carries, with the numbers that a host reads back from what().
/// A failed chunk-store call carries the store's own result instead (storeFailure below), so a
/// code may hold any 32-bit value, not only the names here.
enum class ErrorCode : uint32_t {
    /// A block on the process heap cannot be grown.
    ERROR_OUT_OF_MEMORY = 13,
    /// Not allowed in the object's present state, an argument outside what is accepted, or unsupported.
    ERROR_INVALID_STATE = 15,
    /// A required connection, interface, parent, neighbour or object is missing, or already present.
    ERROR_CONNECTION = 18,
    /// An index outside 0..count-1, or an element to remove that is not there.
    ERROR_INDEX_OUT_OF_RANGE = 137,
    /// A null text handed to a string's append.
    ERROR_NULL_STRING = 261,
};
// The codes keep their short names in kes, as every throw site and catcher writes them.
using enum ErrorCode;

/// The number of a code, as the message prints it.
constexpr uint32_t codeNumber(ErrorCode code) { return static_cast<uint32_t>(code); }

/// A failed chunk-store call's own result (never 0), carried as the error's code.
constexpr ErrorCode storeFailure(uint32_t result) { return ErrorCode{result}; }

/// Base of the engine's exceptions. Holds a code, the message "[0x" + upper-case hexadecimal code
/// + "] " + text (the text alone for code 0), a detail that handlers extend newest line first,
/// where it was raised, and an owned copy of its cause.
class Throwable : public std::exception {
  public:
    /// A null or empty text leaves the message at its code prefix; a null sourceFile stays empty;
    /// the cause, when given, is cloned.
    explicit Throwable(ErrorCode code, const char* text = nullptr, const Throwable* cause = nullptr,
                       const char* sourceFile = nullptr, uint32_t sourceLine = 0);
    Throwable(ErrorCode code, const String& text, const Throwable* cause = nullptr,
              const char* sourceFile = nullptr, uint32_t sourceLine = 0);
    Throwable(const Throwable& other);
    Throwable& operator=(const Throwable& other);
    Throwable(Throwable&&) noexcept = default;
    Throwable& operator=(Throwable&&) noexcept = default;
    ~Throwable() override = default;

    /// A new object of the same dynamic type, made by its copy constructor.
    virtual std::unique_ptr<Throwable> clone() const = 0;

    /// Puts text before the present detail, on a line of its own.
    void addDetail(const char* text);
    void addDetail(const String& text) { addDetail(text.c_str()); }
    /// Rebuilds the message from the code and text.
    void setMessage(const char* text);

    ErrorCode getCode() const noexcept { return code_; }
    const String& getMessage() const noexcept { return message_; }
    const String& getDetail() const noexcept { return detail_; }
    const String& getSourceFile() const noexcept { return sourceFile_; }
    uint32_t getSourceLine() const noexcept { return sourceLine_; }
    /// Null, or the copy of the exception that caused this one, owned by this one.
    const Throwable* getCause() const noexcept { return cause_.get(); }

    const char* what() const noexcept override { return message_.c_str(); }

  private:
    void buildMessage(const char* text, bool askHook);

    ErrorCode code_;
    String message_;
    String sourceFile_;
    String detail_;
    uint32_t sourceLine_;
    std::unique_ptr<Throwable> cause_;
};

/// The exception that the engine throws by value and catches by reference.
class Exception : public Throwable {
  public:
    using Throwable::Throwable;
    std::unique_ptr<Throwable> clone() const override;
};

/// The one way the engine raises an error: throws kes::Exception by value with the code and text,
/// no cause and no source, so that the log shows the message and the detail alone.
[[noreturn]] void throwError(ErrorCode code, const char* text = nullptr);
[[noreturn]] void throwError(ErrorCode code, const String& text);

}  // namespace kes
