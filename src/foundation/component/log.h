#pragma once
// Where components write their messages, warnings and errors. Each component gets its pipeline as
// its Log when it is created.

namespace kes {

class Exception;

class Log {
  public:
    virtual ~Log() = default;

    /// A null text writes nothing.
    virtual void message(const char16_t* text) = 0;
    virtual void message(const char* text) = 0;
    /// A null text counts a warning but writes nothing.
    virtual void warning(const char16_t* text) = 0;
    virtual void warning(const char* text) = 0;
    /// The exception's message, detail and origin.
    virtual void error(const Exception& e) = 0;
    /// A null text counts an error but writes nothing.
    virtual void error(const char16_t* text) = 0;
    virtual void error(const char* text) = 0;
};

}  // namespace kes
