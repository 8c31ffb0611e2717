// Region painting, gradients and the clip state of an enhanced metafile: the meta region, a
// moved clip and the brush origin, each brought from the metafile's units into the target's.

#include <algorithm>
#include <cmath>
#include <vector>

#include "dc.h"
#include "metafile_player.h"
#include "saturate.h"

namespace headless::meta {
namespace {

/// The least sizes of the region records before their region data.
constexpr size_t kRegionDataAt = 28;
constexpr size_t kBrushRegionDataAt = 32;
constexpr size_t kFrameRegionDataAt = 40;
/// RGNDATA's header: its size, kind, box count, byte count and bounds.
constexpr uint32_t kRegionHeaderSize = 32;

}  // namespace

void EnhPlayer::setMetaRegion() {
    // The clip of the moment becomes what every later clip of the metafile stays within.
    const HRGN clip = CreateRectRgn(0, 0, 0, 0);
    if (GetClipRgn(hdc_, clip) != 1) {
        DeleteObject(clip);
        return;
    }
    if (outerClip_) DeleteObject(outerClip_);
    outerClip_ = clip;
}

void EnhPlayer::offsetClip(POINT by) {
    // The offset is in the metafile's logical units: it moves the clip by its image in the
    // target's, and the clip stays within the one the play began with.
    const POINT from = mapRounded(POINT{0, 0}), to = mapRounded(by);
    OffsetClipRgn(hdc_, to.x - from.x, to.y - from.y);
    restrictClip();
}

void EnhPlayer::setBrushOrigin(POINT device) {
    // The origin is in the metafile's device pixels: through the frame and the target's own
    // mapping, without the metafile's transform.
    const RECT at = deviceToTargetDevice(RECT{device.x, device.y, device.x, device.y});
    SetBrushOrgEx(hdc_, at.left, at.top, nullptr);
}

EnhPlayer::Step EnhPlayer::playRegion(Emr type, Reader& r, uint32_t size) {
    const bool brushed = type == Emr::FillRgn || type == Emr::FrameRgn;
    const size_t dataAt = type == Emr::FrameRgn ? kFrameRegionDataAt
                          : brushed             ? kBrushRegionDataAt
                                                : kRegionDataAt;
    if (size < dataAt) return Step::Stop;
    const uint32_t bytes = r.u32(24);
    if (bytes > size - dataAt) return Step::Stop;
    if (bytes < kRegionHeaderSize) return Step::Next;
    const uint32_t count = r.u32(dataAt + 8);
    if (count > (bytes - kRegionHeaderSize) / 16) return Step::Stop;
    std::vector<pixman_box32_t> boxes;
    for (uint32_t i = 0; i < count; ++i) {
        const RECT m = mapRect(r.rect(dataAt + kRegionHeaderSize + size_t(i) * 16));
        const RECT box{std::min(m.left, m.right), std::min(m.top, m.bottom), std::max(m.left, m.right),
                       std::max(m.top, m.bottom)};
        if (box.right > box.left && box.bottom > box.top)
            boxes.push_back(pixman_box32_t{box.left, box.top, box.right, box.bottom});
    }
    auto region = std::make_shared<Region>();
    region->pixels = PixelSet::fromBoxes(boxes);
    const HRGN handle = static_cast<HRGN>(addObject(std::move(region)));
    const auto brush = static_cast<HBRUSH>(brushed ? objectAt(r.u32(28)) : nullptr);
    switch (type) {
        case Emr::FillRgn:
            if (brush) FillRgn(hdc_, handle, brush);
            break;
        case Emr::FrameRgn:
            if (brush)
                FrameRgn(hdc_, handle, brush, std::max<int>(1, roundToLong(r.i32(32) * lengthScale(false))),
                         std::max<int>(1, roundToLong(r.i32(36) * lengthScale(true))));
            break;
        case Emr::InvertRgn:
            InvertRgn(hdc_, handle);
            break;
        default:
            PaintRgn(hdc_, handle);
            break;
    }
    DeleteObject(handle);
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::playGradient(Reader& r, uint32_t size) {
    constexpr size_t kVerticesAt = 36;
    if (size < kVerticesAt) return Step::Stop;
    const uint32_t vertices = r.u32(24), meshes = r.u32(28), kind = r.u32(32);
    if (kind > GRADIENT_FILL_TRIANGLE) return Step::Next;
    const size_t corners = kind == GRADIENT_FILL_TRIANGLE ? 3 : 2;
    if (vertices > (size - kVerticesAt) / sizeof(TRIVERTEX)) return Step::Stop;
    const size_t meshesAt = kVerticesAt + size_t(vertices) * sizeof(TRIVERTEX);
    if (meshes > (size - meshesAt) / (corners * 4)) return Step::Stop;
    std::vector<TRIVERTEX> points(vertices);
    for (uint32_t i = 0; i < vertices; ++i) {
        const size_t at = kVerticesAt + size_t(i) * sizeof(TRIVERTEX);
        const POINT p = mapRounded(r.point(at));
        points[i] = TRIVERTEX{p.x, p.y, r.u16(at + 8), r.u16(at + 10), r.u16(at + 12), r.u16(at + 14)};
    }
    std::vector<ULONG> indices(size_t(meshes) * corners);
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = r.u32(meshesAt + i * 4);
    if (!points.empty() && !indices.empty())
        GdiGradientFill(hdc_, points.data(), vertices, indices.data(), meshes, kind);
    return Step::Next;
}

}  // namespace headless::meta
