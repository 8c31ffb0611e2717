#pragma once
// Text output: measured text handles and laid-out text frames, drawn by the last stage.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kes {

class CharStyle;
class VRect;

/// TextHandle::marker while the handle is valid.
inline constexpr uint32_t kTextHandleMarker = 0x98989898;
/// TextFrameRecord::marker while the frame is valid.
inline constexpr uint32_t kTextFrameMarker = 0x87878787;

/// Bits of KSText::createFrame's frameFlags.
namespace TextFrameFlag {
/// Lines break only at line feeds.
inline constexpr uint32_t NoWrap = 0x2;
/// Set for labels whose box is fixed.
inline constexpr uint32_t FixedBox = 0x4;
}  // namespace TextFrameFlag

/// A measured text, made by KSText::createText and given back with KSText::releaseText; the
/// caller holds it in between. Both markers read 0 after release.
struct TextHandle {
    uint32_t marker;
    uint32_t reserved4;
    /// The caller's text without CR characters, NUL-terminated, owned by the text output; word
    /// wrap writes LF into it.
    char16_t* text;
    /// Characters in text.
    uint32_t length;
    /// The section's units per inch when the text was made.
    uint32_t unitsX;
    uint32_t unitsY;
    uint32_t lineHeight;
    /// The last createText argument.
    uint32_t extra;
    /// Measured size.
    int32_t width;
    int32_t height;
};
static_assert(offsetof(TextHandle, text) == 8);
static_assert(offsetof(TextHandle, length) == 16);
static_assert(offsetof(TextHandle, lineHeight) == 28);
static_assert(offsetof(TextHandle, extra) == 32);
static_assert(offsetof(TextHandle, width) == 36);
static_assert(offsetof(TextHandle, height) == 40);
static_assert(sizeof(TextHandle) == 48);

/// A laid-out text frame, made by KSText::createFrame and given back with KSText::destroyFrame.
struct TextFrameRecord {
    uint32_t marker;
    uint32_t reserved4;
    /// The display-utilities library's frame data: rectangles, units, line count, laid-out size
    /// and the per-line records.
    alignas(8) uint8_t frameData[768];
    /// Units per inch after the frame's scale.
    uint32_t effectiveUnitsX;
    uint32_t effectiveUnitsY;
    /// X, Y, X, Y as the display-utilities block takes them while the frame is drawn.
    uint32_t units[4];
    /// A signed 16-bit numerator above an unsigned 16-bit denominator; 0x10001 is 1.
    uint32_t scaleRatio;
    uint32_t textId;
};
static_assert(offsetof(TextFrameRecord, frameData) == 8);
static_assert(offsetof(TextFrameRecord, effectiveUnitsX) == 776);
static_assert(offsetof(TextFrameRecord, units) == 784);
static_assert(offsetof(TextFrameRecord, scaleRatio) == 800);
static_assert(offsetof(TextFrameRecord, textId) == 804);
static_assert(sizeof(TextFrameRecord) == 808);

/// Text output (interface id KSTEXT_INTERFACE_ID, version INTERFACE_VERSION), implemented by the
/// sink only.
///
/// Every text is placed by a VRect used as an anchored, rotated box: its anchor point, anchor
/// code, size, baseline offset and angle (radians); text is drawn from the box's top-left
/// corner. Styles are lent; their font, text brushes and character attribute are read. A handle
/// or frame whose marker is wrong raises ERROR_INVALID_STATE.
class KSText {
  public:
    virtual ~KSText() = default;

    /// Measures the UTF-16 units of text, wrapped at wrapWidth (0: only at line feeds), and
    /// writes the width and height into box.
    virtual TextHandle* createText(uint32_t wrapWidth, std::u16string_view text, VRect* box,
                                   const CharStyle* style, uint32_t extra) = 0;
    virtual void drawText(TextHandle* text, const VRect* box, const CharStyle* style) = 0;
    virtual void releaseText(TextHandle* text) = 0;
    /// Lays out the chunk-store text that begins at item textId in box; result receives a copy of
    /// box sized to the laid-out text. Units 0 mean the section's; a scale of 0 or 1 keeps the
    /// units. A negative scale or units below 1 raise ERROR_INVALID_STATE. Null when the library
    /// refuses the frame.
    virtual TextFrameRecord* createFrame(uint32_t textId, uint32_t frameFlags, float scaleX, float scaleY,
                                         uint32_t unitsX, uint32_t unitsY, float lineScale, const VRect* box,
                                         VRect* result, const CharStyle* style) = 0;
    virtual void displayFrame(TextFrameRecord* frame, const VRect* box, const CharStyle* style) = 0;
    virtual void destroyFrame(TextFrameRecord* frame) = 0;
};

}  // namespace kes
