#pragma once
// What the sample host draws itself when the engine asks: the text of text frames and the
// pictures of picture fills.
//
// A picture fill names its picture by a picture record, an entry of the store's frame-attributes
// list that the engine hands on unread. The sample host's pictures are small drawings of its own,
// chosen by the record's kind; the record also carries the picture's size in pixels, which is the
// answer to a picture-size request.

#include <cstddef>
#include <cstdint>

#include "figeng/display_record.h"
#include "figeng/requests.h"

namespace figeng::host {

/// The pictures the sample host can draw.
enum class PictureKind : uint32_t {
    /// Courses of bricks with mortar joints.
    Bricks = 1,
    /// A checkerboard of two colours.
    Checks = 2,
    /// A small landscape: sky, sun and hills.
    Landscape = 3,
};

/// The sample host's picture record (184 bytes, like every frame-attributes entry).
struct PictureRecord {
    /// kPictureMagic: the record names one of the host's pictures.
    uint32_t magic;
    /// PictureKind.
    uint32_t kind;
    /// The picture's first colour (0x00BBGGRR); the second follows at byte 16.
    uint32_t colour;
    /// Cleared by the engine before each request.
    uint32_t reserved12;
    uint32_t colour2;
    /// The picture's own size in pixels, at the places where the size answer stands.
    uint32_t height;
    uint32_t width;
    uint8_t reserved28[156];
};
static_assert(offsetof(PictureRecord, colour2) == 16);
static_assert(offsetof(PictureRecord, height) == kPictureHeightOffset);
static_assert(offsetof(PictureRecord, width) == kPictureWidthOffset);
static_assert(sizeof(PictureRecord) == 184);

inline constexpr uint32_t kPictureMagic = 0x49504746;  // "FGPI"

/// Answers a picture-size request: writes the picture's size into the request; 0 when the record
/// names a picture of this host, 1 otherwise.
int32_t answerPictureSize(HostDrawRequest& request);

/// Draws what a draw-content request asks for on the display's current output context: a text
/// frame's text in its rectangle, or a picture tiled over the fill rectangle. 0 on success.
int32_t drawContent(DisplayRecord& record, const HostDrawRequest& request);

}  // namespace figeng::host
