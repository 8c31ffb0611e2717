#pragma once
// Texts handed to the XML classes: 8-bit ones widened byte by byte, null ones empty.

#include "foundation/text/wstring.h"

namespace kes::xml {

inline WString wide(const char* text) { return text == nullptr ? WString() : WString(text); }
inline WString wide(const char16_t* text) { return text == nullptr ? WString() : WString(text); }

}  // namespace kes::xml
