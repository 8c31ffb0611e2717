#pragma once
// Printers: text and numbers on a byte stream, and a variant that lays out indented debugging
// reports with rules and section headers.

#include <vector>

#include "foundation/stream/stream.h"
#include "foundation/text/string.h"
#include "foundation/text/wstring.h"

namespace kes {

/// Writes text and numbers on its target. Closing closes the target; destroying the printer
/// leaves it alone.
class PrintStream : public OutputStream {
  public:
    /// The target is lent and must outlive the printer.
    explicit PrintStream(OutputStream* target) : target_(target) {}
    PrintStream(const PrintStream&) = delete;
    PrintStream& operator=(const PrintStream&) = delete;

    void close() override;
    void flush() override;
    void write(std::span<const uint8_t> data) override;
    void write(uint8_t byte) override;

    virtual void print(const WString& text);
    virtual void print(const String& text);
    /// The low byte of each unit; null prints "(null)".
    virtual void print(const char16_t* text);
    /// Null prints "(null)".
    virtual void print(const char* text);
    virtual void println(const String& text);
    /// Null writes only the newline.
    virtual void println(const char* text);
    virtual void println();
    virtual void printRepeated(int32_t count, char c);
    virtual void print(uint32_t value);
    virtual void print(int32_t value);
    /// Upper-case hexadecimal, padded with zeros to minDigits.
    virtual void printHex(uint32_t value, int32_t minDigits);
    /// decimals -1 gives six.
    virtual void print(float value, int32_t decimals);
    virtual void print(double value, int32_t decimals);
    virtual void beginSection(const char* title);
    virtual void endSection();
    virtual void indent(bool rule);
    virtual void outdent();

    /// A colour value 0x00BBGGRR: "rgb(r,g,b)", "palette(index)" for high byte 0x01, and
    /// "palette-rgb(r,g,b)" for high byte 0x02. Null prints nothing.
    static void printColor(const uint32_t* color, PrintStream& out);

  protected:
    /// Bytes straight to the target, past any layout of a derived printer.
    void emit(std::span<const char> text);
    void emit(char c) { emit(std::span(&c, 1)); }

  private:
    OutputStream* target_;
};

/// Lays out a report: each line indented by one tab per level, rules under indented blocks, and
/// a header line with the current section's title before the first output of each section.
class DebugPrintStream : public PrintStream {
  public:
    explicit DebugPrintStream(OutputStream* target) : PrintStream(target) {}

    using PrintStream::println;

    // Every print ends in a write, so the layout is brought up to date there.
    void write(std::span<const uint8_t> data) override;
    void write(uint8_t byte) override;
    void println(const String& text) override;
    void println(const char* text) override;
    void println() override;
    /// Each tab given is written as a space.
    void printRepeated(int32_t count, char c) override;
    void beginSection(const char* title) override;
    /// Without a section open: kes::Exception ERROR_INVALID_STATE (15).
    void endSection() override;
    void indent(bool rule) override;
    void outdent() override;

    int32_t depth() const { return depth_; }

  private:
    /// Writes what is pending before the next output: the section header, the rule, the tabs.
    void bringUpToDate();
    void emitRepeated(int32_t count, char c);

    int32_t depth_ = 0;
    bool atLineStart_ = true;
    std::vector<String> titles_;
    bool headerPending_ = false;
    bool rulePending_ = false;
};

}  // namespace kes
