#pragma once
// A log that keeps every entry, for tests that check warnings and errors.

#include <string>
#include <vector>

#include "foundation/component/log.h"
#include "foundation/error/exception.h"
#include "foundation/text/string.h"

namespace figeng::testing {

/// Entries read "MESSAGE: ", "WARNING: " or "ERROR: " followed by the text (16-bit texts
/// narrowed unit by unit); an exception's entry is "ERROR: " and its message.
class LogRecorder : public kes::Log {
  public:
    std::vector<std::string> entries;

    void message(const char16_t* text) override { add("MESSAGE: ", text); }
    void message(const char* text) override { add("MESSAGE: ", text); }
    void warning(const char16_t* text) override { add("WARNING: ", text); }
    void warning(const char* text) override { add("WARNING: ", text); }
    void error(const kes::Exception& e) override { add("ERROR: ", e.getMessage().c_str()); }
    void error(const char16_t* text) override { add("ERROR: ", text); }
    void error(const char* text) override { add("ERROR: ", text); }

  private:
    void add(const char* kind, const char* text) {
        if (text != nullptr) entries.push_back(kind + std::string(text));
    }
    void add(const char* kind, const char16_t* text) {
        if (text == nullptr) return;
        std::string narrow;
        for (const char16_t* c = text; *c != 0; ++c) narrow += static_cast<char>(*c);
        entries.push_back(kind + narrow);
    }
};

}  // namespace figeng::testing
