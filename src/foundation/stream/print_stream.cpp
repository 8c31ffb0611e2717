/*
 * Formats text and numbers into bytes for a target stream. Each print ends in the virtual write,
 * so the debug printer adds its layout by overriding write and println. Section titles, rules and
 * tabs are only noted when requested and come out in bringUpToDate, just before the next output.
 * Layout bytes go through emit, which bypasses write; otherwise bringUpToDate would call itself
 * without end.
 */
#include "foundation/stream/print_stream.h"

#include <cstring>

#include "foundation/error/exception.h"
#include "foundation/values/color_value.h"

namespace kes {
namespace {

constexpr int32_t kRuleWidth = 60;
constexpr int32_t kShortRuleWidth = 30;

std::span<const uint8_t> bytesOf(std::span<const char> text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

void PrintStream::close() {
    if (target_ != nullptr) target_->close();
}

void PrintStream::flush() {
    if (target_ != nullptr) target_->flush();
}

void PrintStream::write(std::span<const uint8_t> data) {
    if (target_ != nullptr) target_->write(data);
}

void PrintStream::write(uint8_t byte) {
    if (target_ != nullptr) target_->write(byte);
}

void PrintStream::emit(std::span<const char> text) {
    if (target_ != nullptr) target_->write(bytesOf(text));
}

// An empty string goes on as an empty literal, so it prints nothing and cannot be taken for a null
// pointer. Output stops at the first zero unit.
void PrintStream::print(const WString& text) { print(text.isEmpty() ? u"" : text.data()); }

void PrintStream::print(const String& text) {
    write(bytesOf(std::span(text.data(), static_cast<size_t>(text.length()))));
}

void PrintStream::print(const char16_t* text) {
    if (text == nullptr) {
        print("(null)");
        return;
    }
    String bytes;
    // Units above 0xFF lose their high byte: U+0141 comes out as "A". Collecting first makes the
    // whole text a single write.
    for (const char16_t* unit = text; *unit != 0; ++unit) bytes.append(static_cast<char>(*unit & 0xFF));
    print(bytes);
}

void PrintStream::print(const char* text) {
    if (text == nullptr) text = "(null)";
    write(bytesOf(std::span(text, std::strlen(text))));
}

void PrintStream::println(const String& text) {
    print(text);
    write(uint8_t{'\n'});
}

void PrintStream::println(const char* text) {
    if (text != nullptr) print(text);
    write(uint8_t{'\n'});
}

void PrintStream::println() { write(uint8_t{'\n'}); }

void PrintStream::printRepeated(int32_t count, char c) {
    for (int32_t i = 0; i < count; ++i) write(static_cast<uint8_t>(c));
}

void PrintStream::print(uint32_t value) { print(String().appendUnsigned(value)); }

void PrintStream::print(int32_t value) { print(String().appendInt(value)); }

void PrintStream::printHex(uint32_t value, int32_t minDigits) { print(String().appendHex(value, minDigits)); }

void PrintStream::print(float value, int32_t decimals) { print(String().appendFloat(value, decimals)); }

void PrintStream::print(double value, int32_t decimals) { print(String().appendDouble(value, decimals)); }

// The plain printer ignores layout requests, so the same reporting code can run on either printer.
void PrintStream::beginSection(const char*) {}
void PrintStream::endSection() {}
void PrintStream::indent(bool) {}
void PrintStream::outdent() {}

void PrintStream::printColor(const uint32_t* color, PrintStream& out) {
    if (color == nullptr) return;
    const uint32_t value = *color;
    String text;
    // Red is the lowest byte, so 0x00336699 gives 153,102,51. The closing parenthesis is added
    // here, the opening one by the caller.
    auto channels = [&text, value] {
        text.appendUnsigned(value & 0xFF).append(',').appendUnsigned(value >> 8 & 0xFF).append(',');
        text.appendUnsigned(value >> 16 & 0xFF).append(')');
    };
    switch (static_cast<ColorTag>(tagOf(value))) {
        case ColorTag::PaletteIndex:
            text.append("palette(").appendUnsigned(value & 0xFFFFFF).append(')');
            break;
        case ColorTag::PaletteRelative:
            text.append("palette-rgb(");
            channels();
            break;
        default:
            text.append("rgb(");
            channels();
    }
    out.print(text);
}

// ---- Debug printer ------------------------------------------------------------------------------

void DebugPrintStream::emitRepeated(int32_t count, char c) {
    for (int32_t i = 0; i < count; ++i) emit(c);
}

// The order is fixed: header, then rule, then the tabs of the line about to start. Each part
// clears its flag, so the nested calls that a println or printRepeated causes through write add
// nothing more.
void DebugPrintStream::bringUpToDate() {
    // Only the innermost title is shown. A section that ends before any output never gets a
    // header, and with no section open the flag just stays set.
    if (headerPending_ && !titles_.empty()) {
        if (!atLineStart_) {
            emit('\n');
            atLineStart_ = true;
        }
        emit('\n');
        emitRepeated(kRuleWidth, '*');
        emit('\n');
        const String& title = titles_.back();
        emit(std::span(title.data(), static_cast<size_t>(title.length())));
        emit('\n');
        headerPending_ = false;
    }
    int32_t tabs = depth_;
    if (rulePending_) {
        if (!atLineStart_) {
            emit('\n');
            atLineStart_ = true;
        }
        // The rule stands at the level outside the block. An outdent before any output can leave
        // depth_ at 0 and this at -1, for which emitRepeated writes nothing.
        tabs = depth_ - 1;
        emitRepeated(tabs, '\t');
        // Level 1 gets 60 "=", level 2 gets 60 "-", and deeper levels get 30 "-".
        if (depth_ <= 1)
            emitRepeated(kRuleWidth, '=');
        else
            emitRepeated(depth_ == 2 ? kRuleWidth : kShortRuleWidth, '-');
        emit('\n');
        rulePending_ = false;
    }
    if (atLineStart_) {
        emitRepeated(tabs, '\t');
        atLineStart_ = false;
    }
}

void DebugPrintStream::write(std::span<const uint8_t> data) {
    bringUpToDate();
    PrintStream::write(data);
}

void DebugPrintStream::write(uint8_t byte) {
    bringUpToDate();
    PrintStream::write(byte);
}

void DebugPrintStream::println(const String& text) {
    bringUpToDate();
    PrintStream::println(text);
    // Set only after the base call, whose own writes would otherwise put tabs before the newline.
    // A newline inside written data does not count as a line start, so the text after it gets no
    // tabs.
    atLineStart_ = true;
}

void DebugPrintStream::println(const char* text) {
    bringUpToDate();
    PrintStream::println(text);
    atLineStart_ = true;
}

void DebugPrintStream::println() {
    bringUpToDate();
    PrintStream::println();
    atLineStart_ = true;
}

void DebugPrintStream::printRepeated(int32_t count, char c) {
    bringUpToDate();
    PrintStream::printRepeated(count, c == '\t' ? ' ' : c);
}

void DebugPrintStream::beginSection(const char* title) {
    titles_.emplace_back(title);
    headerPending_ = true;
}

void DebugPrintStream::endSection() {
    if (titles_.empty()) throwError(ERROR_INVALID_STATE);
    titles_.pop_back();
    // The enclosing section's title is printed again before its next output, which shows where the
    // inner section ended.
    headerPending_ = true;
}

void DebugPrintStream::indent(bool rule) {
    // The open line is ended before depth and rule change, so the new rule cannot be written by
    // this println.
    if (!atLineStart_) println();
    ++depth_;
    // Replaces a rule still waiting, so indent(false) cancels one that has had no output yet.
    rulePending_ = rule;
}

void DebugPrintStream::outdent() {
    if (!atLineStart_) println();
    // Surplus calls leave the depth at 0.
    if (depth_ > 0) --depth_;
    // Each finished block is pushed through to the target at once.
    flush();
}

}  // namespace kes
