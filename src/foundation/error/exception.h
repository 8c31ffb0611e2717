#pragma once
// The engine's one exception type and its codes.

#include <cstdint>
#include <exception>
#include <memory>

#include "foundation/text/string.h"

namespace kes {

// Error codes carried by kes::Exception. A failed chunk-store call carries the store's own
// result instead, so a code is any 32-bit value.

/// A block on the process heap cannot be grown.
inline constexpr uint32_t ERROR_OUT_OF_MEMORY = 13;
/// Not allowed in the object's present state, an argument outside what is accepted, or unsupported.
inline constexpr uint32_t ERROR_INVALID_STATE = 15;
/// A required connection, interface, parent, neighbour or object is missing, or already present.
inline constexpr uint32_t ERROR_CONNECTION = 18;
/// An index outside 0..count-1, or an element to remove that is not there.
inline constexpr uint32_t ERROR_INDEX_OUT_OF_RANGE = 137;
/// A null text handed to a string's append.
inline constexpr uint32_t ERROR_NULL_STRING = 261;
/// Not a failure: an execute step's result at the end of the document.
inline constexpr uint32_t RESULT_DOCUMENT_FINISHED = 452;

/// Base of the engine's exceptions. Holds a code, the message "[0x" + upper-case hexadecimal code
/// + "] " + text (the text alone for code 0), a detail that handlers extend newest line first,
/// where it was raised, and an owned copy of its cause.
class Throwable : public std::exception {
  public:
    /// A null or empty text leaves the message at its code prefix; a null sourceFile stays empty;
    /// the cause, when given, is cloned.
    explicit Throwable(uint32_t code, const char* text = nullptr, const Throwable* cause = nullptr,
                       const char* sourceFile = nullptr, uint32_t sourceLine = 0);
    Throwable(uint32_t code, const String& text, const Throwable* cause = nullptr,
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

    uint32_t getCode() const noexcept { return code_; }
    const String& getMessage() const noexcept { return message_; }
    const String& getDetail() const noexcept { return detail_; }
    const String& getSourceFile() const noexcept { return sourceFile_; }
    uint32_t getSourceLine() const noexcept { return sourceLine_; }
    /// Null, or the copy of the exception that caused this one, owned by this one.
    const Throwable* getCause() const noexcept { return cause_.get(); }

    const char* what() const noexcept override { return message_.c_str(); }

  private:
    void buildMessage(const char* text, bool askHook);

    uint32_t code_;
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

/// Throws kes::Exception with the code and text, and with no cause and no source, as every throw
/// site of the engine does: the log then shows the message and the detail alone.
[[noreturn]] void throwError(uint32_t code, const char* text = nullptr);
[[noreturn]] void throwError(uint32_t code, const String& text);

}  // namespace kes
