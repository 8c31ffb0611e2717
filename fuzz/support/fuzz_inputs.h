#pragma once
// How the fuzz targets read their inputs, shared by the targets and the seed writer.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "figeng/messages.h"
#include "figeng/requests.h"
#include "win32/win32.h"

namespace figeng::fuzz {

// ---- Host messages: a first byte that picks the sample, then steps of five bytes -----------------

/// What a step sends; an operation byte is taken modulo their count.
enum class HostOp : uint8_t {
    Update,
    BackgroundStep,
    PaintInvalidated,
    Mouse,
    Wheel,
    Key,
    Scroll,
    ViewMode,
    Zoom,
    Draft,
    ViewCommand,
    SelectAll,
    Copy,
    Position,
    IsOverSelection,
    Repaint,
    ForceRedraw,
    Activate,
    SizeChanged,
    OpenSection,
};
inline constexpr uint8_t kHostOps = uint8_t(HostOp::OpenSection) + 1;

/// One step: the operation byte, two bytes of position or choice, and a 16-bit value.
struct HostStep {
    uint8_t op = 0;
    uint8_t a = 0;
    uint8_t b = 0;
    uint16_t c = 0;
};
inline constexpr size_t kHostStepSize = 5;

/// The step in kHostStepSize bytes; the value is little-endian.
inline HostStep readHostStep(const uint8_t* bytes) {
    return HostStep{bytes[0], bytes[1], bytes[2], uint16_t(bytes[3] | bytes[4] << 8)};
}

inline void appendHostStep(std::vector<uint8_t>& out, HostOp op, uint8_t a = 0, uint8_t b = 0,
                           uint16_t c = 0) {
    out.insert(out.end(), {uint8_t(op), a, b, uint8_t(c & 0xFF), uint8_t(c >> 8)});
}

/// What a mouse step's low value byte, a key step's and a copy step's first byte pick, in turn.
inline constexpr uint32_t kMouseMessages[] = {WM_MOUSEMOVE,     WM_LBUTTONDOWN, WM_LBUTTONUP,
                                              WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP};
inline constexpr uint32_t kKeys[] = {VK_PRIOR, VK_NEXT, VK_END,    VK_HOME,   VK_LEFT,  VK_UP, VK_RIGHT,
                                     VK_DOWN,  VK_TAB,  VK_RETURN, VK_ESCAPE, VK_SPACE, 'A'};
/// Every format the engine copies to, and one that it refuses.
inline constexpr uint32_t kUnknownClipboardFormat = 7;
inline constexpr uint32_t kClipboardFormats[] = {
    uint32_t(ClipboardFormat::Bitmap), uint32_t(ClipboardFormat::PackedDib),
    uint32_t(ClipboardFormat::EnhancedMetafile), kUnknownClipboardFormat};

template <size_t N>
constexpr uint32_t pick(const uint32_t (&table)[N], uint8_t choice) {
    return table[choice % N];
}

/// The choice that picks value from table.
template <size_t N>
constexpr uint8_t choiceOf(const uint32_t (&table)[N], uint32_t value) {
    for (size_t i = 0; i < N; ++i)
        if (table[i] == value) return uint8_t(i);
    return 0;
}

// ---- Format codes: a double, a flags byte, then the code in UTF-16 --------------------------------

inline constexpr size_t kFormatValueBytes = sizeof(double);
inline constexpr size_t kFormatCodeOffset = kFormatValueBytes + 1;
/// Flags bit: a negative value is written with its minus sign.
inline constexpr uint8_t kFormatMinusPending = 0x1;
/// The flags byte modulo this is the digit count of the toolkit's conversion.
inline constexpr uint8_t kFormatDigitCounts = 40;

// ---- Stored metafiles: a byte that picks the document type, then the stream ----------------------

inline constexpr DocumentType kStoredMetafileTypes[] = {
    DocumentType::PlaceableMetafile, DocumentType::EnhancedMetafile, DocumentType::Metafile,
    DocumentType::PrefixedMetafile};
/// The bytes a prefixed metafile skips before the Windows metafile.
inline constexpr size_t kMetafilePrefixBytes = 8;
/// The placeable header before a placeable Windows metafile.
inline constexpr size_t kPlaceableHeaderBytes = 22;

}  // namespace figeng::fuzz
