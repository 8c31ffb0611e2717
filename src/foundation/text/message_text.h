#pragma once
// Message texts for error codes, supplied by whoever embeds the engine. The engine installs no
// source of texts itself, so by default a code has no text.

#include <cstdint>

namespace kes {

class String;

/// Writes the text for code into buffer (capacity bytes plus a NUL); returns non-zero when it did.
/// A plain C function pointer, so that a host can install one: hence a buffer and a capacity.
using MessageTextHook = int (*)(uint32_t code, char* buffer, uint32_t capacity, const void* context);

/// Installs the process-wide hook (null removes it) and returns the previous one.
MessageTextHook setMessageTextHook(MessageTextHook hook) noexcept;

/// Appends the hook's text for code to out; false, with out unchanged, when there is no hook or no
/// text.
bool appendMessageText(uint32_t code, String& out, const void* context);

}  // namespace kes
