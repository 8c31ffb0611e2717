// Colours and unaligned words.

#include <cstring>

#include "vmkut/vmkut.h"

namespace {

constexpr DWORD kPaletteIndex = 0x01;

}  // namespace

COLORREF UTSO2GDIColor(DWORD color) {
    if (color >> 24 == kPaletteIndex) return (kPaletteIndex << 24) | (color & 0xFFFF);
    return color & 0xFFFFFF;
}

void UTCopyDWORD(void* destination, const void* source) {
    if (destination == nullptr || source == nullptr) return;
    std::memcpy(destination, source, sizeof(DWORD));
}
