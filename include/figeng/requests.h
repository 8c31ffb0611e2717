#pragma once
// Records that travel with single messages and callbacks: draw-to-rectangle, clipboard and
// position requests, the annotation query and the block of the host's draw-content requests.
// Offsets and widths are fixed between host and engine.

#include <cstddef>
#include <cstdint>

#include "figeng/display_record.h"

/// A rectangle in the order left, top, right, bottom.
struct HostRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
static_assert(sizeof(HostRect) == 16);

/// A rectangle in the order top, left, bottom, right, as draw-to-rectangle requests hold them.
struct RequestRect {
    int32_t top;
    int32_t left;
    int32_t bottom;
    int32_t right;
};
static_assert(sizeof(RequestRect) == 16);

/// Bits of DrawRequest::flags.
namespace DrawRequestFlag {
/// Draw the page at its own size (from its units per inch and the resolution), centred in the
/// output area.
inline constexpr uint32_t NaturalSize = 0x8;
/// Either bit suppresses the page background.
inline constexpr uint32_t NoBackground = 0x81;
inline constexpr uint32_t ForceBackground = 0x100;
/// Set by the engine when it centred the page.
inline constexpr uint32_t Centred = 0x400;
}  // namespace DrawRequestFlag

/// What the page setup of a draw-to-rectangle did (DrawRequest::pageSetup).
enum class PageSetup : uint32_t {
    /// The output area was moved by the host's page margins.
    MarginsApplied = 2,
    /// The output area stays as the host gave it.
    AreaKept = 3,
};

/// The host's draw-to-rectangle request: lParam of the four draw-to-rectangle messages, and the
/// sink's view of the drawing under way.
struct DrawRequest {
    uint8_t reserved0[4];
    /// Non-zero: ignore the selection and draw the whole page.
    uint32_t wholePage;
    /// Output area in device units; the page setup may move it.
    RequestRect outputArea;
    /// Units per inch of the output device.
    uint32_t resolution;
    /// Written by HostMessage::GetDrawPageInfo: the part of the page to draw (page units), or with
    /// DrawRequestFlag::NaturalSize the centred target (device units). Drawing takes the values
    /// present then as the layer's view rectangle.
    RequestRect drawingRect;
    uint8_t reserved44[36];
    /// Display-utilities palette written by the sink while drawing.
    void* palette;
    /// PageSetup.
    uint32_t pageSetup;
    /// The value of OptionId::DrawOption, written by the host's getOption while drawing.
    uint32_t hostOption;
    uint8_t reserved96[16];
    /// The display whose selection is drawn, or null for the whole page.
    DisplayRecord* viewingRecord;
    /// DrawRequestFlag bits.
    uint32_t flags;
    uint8_t reserved124[4];
};
static_assert(offsetof(DrawRequest, wholePage) == 4);
static_assert(offsetof(DrawRequest, outputArea) == 8);
static_assert(offsetof(DrawRequest, resolution) == 24);
static_assert(offsetof(DrawRequest, drawingRect) == 28);
static_assert(offsetof(DrawRequest, palette) == 80);
static_assert(offsetof(DrawRequest, pageSetup) == 88);
static_assert(offsetof(DrawRequest, hostOption) == 92);
static_assert(offsetof(DrawRequest, viewingRecord) == 112);
static_assert(offsetof(DrawRequest, flags) == 120);
static_assert(sizeof(DrawRequest) == 128);

/// What a clipboard copy makes (ClipboardRequest::format).
enum class ClipboardFormat : uint32_t {
    /// Host handle of a device-dependent bitmap.
    Bitmap = 128,
    /// A packed device-independent bitmap on the process heap, freed by the host.
    PackedDib = 256,
    /// An enhanced-metafile handle.
    EnhancedMetafile = 1024,
};

/// lParam of HostMessage::Copy.
struct ClipboardRequest {
    uint8_t reserved0[4];
    /// ClipboardFormat; any other value fails.
    uint32_t format;
    /// Receives the copy on success.
    void* result;
};
static_assert(offsetof(ClipboardRequest, format) == 4);
static_assert(offsetof(ClipboardRequest, result) == 8);
static_assert(sizeof(ClipboardRequest) == 16);

/// Bits of PositionRequest::kind for HostMessage::GotoPosition: where the position lands in the
/// window. Without one, the view scrolls only as far as needed.
namespace GotoAlign {
inline constexpr uint32_t Top = 1;
inline constexpr uint32_t Centre = 2;
inline constexpr uint32_t Bottom = 4;
}  // namespace GotoAlign

/// lParam of HostMessage::GetPositionInfo and HostMessage::GotoPosition.
struct PositionRequest {
    uint8_t reserved0[4];
    /// GetPositionInfo: the kind of position asked for; GotoPosition: GotoAlign bits.
    uint32_t kind;
    /// GotoPosition: the text position to show, {item id, offset}.
    uint32_t target[2];
    uint8_t reserved16[8];
    /// GetPositionInfo: the answer, {item id, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}.
    uint32_t position[4];
};
static_assert(offsetof(PositionRequest, kind) == 4);
static_assert(offsetof(PositionRequest, target) == 8);
static_assert(offsetof(PositionRequest, position) == 24);
static_assert(sizeof(PositionRequest) == 40);

/// The question of DisplayRecord::queryAnnotation: whether an annotation wants the hand cursor.
struct AnnotationQuery {
    /// 32, the size of this record.
    uint32_t size;
    uint32_t reserved4;
    /// Not set by the engine.
    uint32_t kind;
    /// 512.
    uint32_t bufferSize;
    /// bufferSize bytes for the host.
    void* buffer;
    /// 1: the annotation is active.
    uint32_t answer;
    uint8_t reserved28[4];
};
static_assert(offsetof(AnnotationQuery, bufferSize) == 12);
static_assert(offsetof(AnnotationQuery, buffer) == 16);
static_assert(offsetof(AnnotationQuery, answer) == 24);
static_assert(sizeof(AnnotationQuery) == 32);

/// HostDrawRequest::requestKind of a picture fill; a text frame leaves it 0.
inline constexpr uint32_t kPictureRequestKind = 4;

/// HostDrawRequest::textMode of a text frame.
enum class ContentTextMode : uint32_t {
    /// DUContext::plainOutput is set.
    Black = 1,
    Coloured = 3,
};

/// The block of NotifyCode::DrawContent and NotifyCode::PictureSize, in which the host draws a
/// text frame's contents or a picture fill, or reports a picture's size. The engine zeroes it
/// before filling it.
struct HostDrawRequest {
    /// A copy of the frame's 184-byte text attribute record, or of the picture fill's picture
    /// record. A picture-size answer stands in it (kPictureHeightOffset, kPictureWidthOffset).
    uint8_t record[184];
    /// A text frame: its change item id; a picture: the picture mode.
    uint32_t itemOrMode;
    /// A text frame: its rectangle inside the borders; a picture: the tile rectangle.
    HostRect rect;
    /// A picture: the rectangle to fill.
    HostRect fillRect;
    uint8_t reserved220[12];
    DUContext* duContext;
    ChunkStoreHandle chunkStore;
    /// kPictureRequestKind for a picture, 0 for a text frame.
    uint32_t requestKind;
    /// ContentTextMode of a text frame; 0 for a picture.
    uint32_t textMode;
    uint8_t reserved256[4];
    /// 1 in every request the engine makes.
    uint32_t version;
};
/// Where the host answers NotifyCode::PictureSize inside HostDrawRequest::record: two uint32_t.
inline constexpr size_t kPictureHeightOffset = 20;
inline constexpr size_t kPictureWidthOffset = 24;
static_assert(offsetof(HostDrawRequest, itemOrMode) == 184);
static_assert(offsetof(HostDrawRequest, rect) == 188);
static_assert(offsetof(HostDrawRequest, fillRect) == 204);
static_assert(offsetof(HostDrawRequest, duContext) == 232);
static_assert(offsetof(HostDrawRequest, chunkStore) == 240);
static_assert(offsetof(HostDrawRequest, requestKind) == 248);
static_assert(offsetof(HostDrawRequest, textMode) == 252);
static_assert(offsetof(HostDrawRequest, version) == 260);
static_assert(sizeof(HostDrawRequest) == 264);
