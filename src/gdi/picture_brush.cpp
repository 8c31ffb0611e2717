// Picture fills: the host draws a picture, tiled or stretched as the brush's tile asks, into the
// fill's rectangle on the layer's own handle.

#include <cstdint>
#include <cstring>

#include "figeng/display_record.h"
#include "figeng/messages.h"
#include "figeng/requests.h"
#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "gdi/gdi_layer.h"
#include "gdi/generic_brush.h"
#include "gdi/scoped_state.h"

namespace kes {
namespace {

/// a * b / c in 64 bits, truncating, clamped to int32_t.
int32_t scaled(int64_t a, int64_t b, int64_t c) { return saturateToInt32(c == 0 ? 0 : a * b / c); }

/// Device units to logical ones as a size: the logical difference of (x, y) and (0, 0).
POINT deviceSizeToLogical(RXHANDLE dc, int32_t x, int32_t y) {
    std::array<POINT, 2> points{POINT{x, y}, POINT{0, 0}};
    RXCall<RXDc::DPtoLP>(dc, points.data(), 2);
    return {subtractSaturated(points[0].x, points[1].x), subtractSaturated(points[0].y, points[1].y)};
}

enum TileFlag : uint32_t {
    KeepAspectHeight = 1,
    KeepAspectWidth = 2,
    StretchHeight = 16,
    StretchWidth = 32,
    DeviceUnits = 64,
};

/// The picture's own size, as the host answered it, in logical units.
POINT pictureSize(RXHANDLE dc, const HostDrawRequest& answer) {
    uint32_t x = 0;
    uint32_t y = 0;
    std::memcpy(&x, answer.record + kPictureWidthOffset, sizeof(x));
    std::memcpy(&y, answer.record + kPictureHeightOffset, sizeof(y));
    return deviceSizeToLogical(dc, static_cast<int32_t>(x), static_cast<int32_t>(y));
}

/// Gives the tile the picture's proportions by the side that the flags keep; false when the
/// picture has no size.
bool keepPictureAspect(uint32_t flags, POINT picture, int64_t& w0, int64_t& h0) {
    if (picture.x == 0 || picture.y == 0) return false;
    if (!(flags & KeepAspectHeight)) {
        h0 = scaled(picture.y, w0, picture.x);
    } else if (flags & KeepAspectWidth) {
        w0 = picture.x;
        h0 = picture.y;
    } else {
        w0 = scaled(h0, picture.x, picture.y);
    }
    return true;
}

/// Stretches the tile over the fill along the sides that the flags name, keeping its proportions
/// when only one is.
void stretchToFill(uint32_t flags, int64_t fillWidth, int64_t fillHeight, int64_t& w0, int64_t& h0) {
    const bool stretchWidth = (flags & StretchWidth) != 0;
    const bool stretchHeight = (flags & StretchHeight) != 0;
    if (!stretchWidth && !stretchHeight) return;
    if ((stretchWidth && stretchHeight) || w0 == 0 || h0 == 0) {
        w0 = fillWidth;
        h0 = fillHeight;
    } else if (stretchHeight) {
        w0 = scaled(fillHeight, w0, h0);
        h0 = fillHeight;
    } else {
        h0 = scaled(fillWidth, h0, w0);
        w0 = fillWidth;
    }
}

}  // namespace

GenericPlayTagBrush::GenericPlayTagBrush(RXDEVICE device, const DisplayRecord* source,
                                         const Brush::PictureRecord& record, const Brush::Tile& tile,
                                         uint32_t pictureMode, uint32_t fillMode, bool maskMode)
    : GenericBrush(device, fillMode, maskMode),
      source_(source),
      record_(&record),
      tile_(tile),
      pictureMode_(pictureMode) {}

void GenericPlayTagBrush::paint(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (!source_) return;
    const ScopedLayerHandle handle(layer);
    const ScopedOutputContext output(source_->duContext, handle.get());
    const ScopedSavedState state(handle.get());
    requestPicture(handle.get(), left, top, right, bottom);
}

int32_t GenericPlayTagBrush::requestPicture(RXHANDLE dc, int32_t left, int32_t top, int32_t right,
                                            int32_t bottom) {
    auto* host = const_cast<DisplayRecord*>(source_);  // the host's own record, handed back to it
    if (!host->notify) return static_cast<int32_t>(ERROR_CONNECTION);
    HostDrawRequest request{};
    std::memcpy(request.record, record_->data(), sizeof(request.record));
    std::memset(request.record + 12, 0, sizeof(uint32_t));
    request.itemOrMode = pictureMode_;
    request.duContext = host->duContext;
    request.chunkStore = host->chunkStore;
    request.requestKind = kPictureRequestKind;
    request.version = 1;

    const uint32_t flags = tile_[0];
    int64_t w0 = static_cast<int32_t>(tile_[1]);
    int64_t h0 = static_cast<int32_t>(tile_[2]);
    if (flags & DeviceUnits) {
        const POINT size = deviceSizeToLogical(dc, saturateToInt32(w0), saturateToInt32(h0));
        w0 = size.x;
        h0 = size.y;
    }
    if (flags & (KeepAspectHeight | KeepAspectWidth)) {
        if (host->notify(host, static_cast<uint16_t>(NotifyCode::PictureSize), 0, &request) != 0) {
            return static_cast<int32_t>(ERROR_CONNECTION);
        }
        if (!keepPictureAspect(flags, pictureSize(dc, request), w0, h0)) return 0;
    }
    stretchToFill(flags, int64_t{right} - left, int64_t{bottom} - top, w0, h0);
    const int32_t originX = subtractSaturated(left, static_cast<int32_t>(tile_[3]));
    const int32_t originY = subtractSaturated(top, static_cast<int32_t>(tile_[4]));
    if (w0 < 1 || h0 < 1) return 0;
    request.rect = {originX, originY, saturateToInt32(originX + w0), saturateToInt32(originY + h0)};
    request.fillRect = {left, top, right, bottom};
    return host->notify(host, static_cast<uint16_t>(NotifyCode::DrawContent), 0, &request);
}

}  // namespace kes
