/*
 * Keeps one hook for the whole process in a function-local static, and appendMessageText asks it
 * for the text of a code.
 */
#include "foundation/text/message_text.h"

#include <array>

#include "foundation/text/string.h"

namespace kes {

namespace {

MessageTextHook& installedHook() {
    static MessageTextHook hook = nullptr;
    return hook;
}

}  // namespace

MessageTextHook setMessageTextHook(MessageTextHook hook) noexcept {
    const MessageTextHook previous = installedHook();
    installedHook() = hook;
    return previous;
}

bool appendMessageText(uint32_t code, String& out, const void* context) {
    const MessageTextHook hook = installedHook();
    if (hook == nullptr) return false;
    std::array<char, 2048> buffer{};
    if (hook(code, buffer.data(), static_cast<uint32_t>(buffer.size() - 1), context) == 0) return false;
    // The hook's result carries no length, so a NUL is forced into the last byte before append
    // measures the text.
    buffer.back() = '\0';
    out.append(buffer.data());
    return true;
}

}  // namespace kes
