// Blits of an enhanced metafile that go beyond a plain copy: a colour left out, a mask that
// chooses between two raster operations per pixel, and a source turned onto a parallelogram.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "bitmap_formats.h"
#include "dc.h"
#include "metafile_player.h"
#include "saturate.h"
#include "win32/bitmap_info.h"

namespace headless::meta {

RecordBitmap::RecordBitmap(std::span<const uint8_t> info, std::span<const uint8_t> bits) {
    DibLayout layout;
    // The header is read from a copy, at its own alignment.
    const std::vector<uint8_t> header(info.begin(), info.end());
    const auto* described = reinterpret_cast<const BITMAPINFO*>(header.data());
    if (!checkedDib(info, bits.size()) || !readDibLayout(described, DIB_RGB_COLORS, layout)) return;
    // A 32-bit section of the bitmap's size, its pixels converted by the device.
    const BITMAPINFO plain = figeng_win32::bitmapInfo(layout.width, layout.height, 32);
    void* pixels = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &plain, DIB_RGB_COLORS, &pixels, nullptr, 0);
    dc_ = CreateCompatibleDC(nullptr);
    if (!bitmap_ || !dc_) return;
    previous_ = SelectObject(dc_, bitmap_);
    StretchDIBits(dc_, 0, 0, layout.width, layout.height, 0, 0, layout.width, layout.height, bits.data(),
                  described, DIB_RGB_COLORS, SRCCOPY);
    width_ = layout.width;
    height_ = layout.height;
}

RecordBitmap::~RecordBitmap() {
    if (dc_ && previous_) SelectObject(dc_, previous_);
    if (dc_) DeleteDC(dc_);
    if (bitmap_) DeleteObject(bitmap_);
}

std::unique_ptr<RecordBitmap> EnhPlayer::recordBitmap(Reader& r, size_t fieldsAt) {
    const uint32_t infoAt = r.u32(fieldsAt), infoSize = r.u32(fieldsAt + 4);
    const uint32_t bitsAt = r.u32(fieldsAt + 8), bitsSize = r.u32(fieldsAt + 12);
    const auto info = r.slice(infoAt, infoSize), bits = r.slice(bitsAt, bitsSize);
    if (!info || !bits || infoSize == 0) return nullptr;
    // A two-colour mask given by palette indices comes without a colour table: its bits are the
    // mask itself, as black for 0 and white for 1 would give it.
    std::vector<uint8_t> described(info->begin(), info->end());
    BITMAPINFOHEADER head{};
    if (described.size() >= sizeof(head)) std::memcpy(&head, described.data(), sizeof(head));
    if (r.u32(fieldsAt - 4) == kDibPalIndices && head.biBitCount == 1 && head.biSize >= sizeof(head) &&
        head.biSize <= described.size()) {
        described.resize(head.biSize);
        const uint8_t table[] = {0, 0, 0, 0, 255, 255, 255, 0};
        described.insert(described.end(), std::begin(table), std::end(table));
    }
    auto bitmap = std::make_unique<RecordBitmap>(described, *bits);
    if (bitmap->width() == 0) return nullptr;
    return bitmap;
}

void EnhPlayer::clipToBoxes(const std::vector<pixman_box32_t>& boxes, int mode) {
    auto part = std::make_shared<Region>();
    part->pixels = PixelSet::fromBoxes(boxes);
    const HRGN handle = static_cast<HRGN>(addObject(std::move(part)));
    ExtSelectClipRgn(hdc_, handle, mode);
    DeleteObject(handle);
}

EnhPlayer::Step EnhPlayer::playTransparentBlt(Reader& r, uint32_t size) {
    if (size < 108) return Step::Stop;
    const LONG x = r.i32(24), y = r.i32(28), w = r.i32(32), h = r.i32(36);
    const UINT transparent = r.u32(40);
    const std::unique_ptr<RecordBitmap> source = recordBitmap(r, 84);
    if (!source) return Step::Next;
    const RECT target = mapRect(RECT{x, y, saturate(int64_t{x} + w), saturate(int64_t{y} + h)});
    GdiTransparentBlt(hdc_, target.left, target.top, target.right - target.left, target.bottom - target.top,
                      source->dc(), r.i32(44), r.i32(48), r.i32(100), r.i32(104), transparent);
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::playMaskBlt(Reader& r, uint32_t size) {
    if (size < 128) return Step::Stop;
    const LONG x = r.i32(24), y = r.i32(28), w = r.i32(32), h = r.i32(36);
    const std::unique_ptr<RecordBitmap> source = recordBitmap(r, 84);
    const std::unique_ptr<RecordBitmap> mask = recordBitmap(r, 112);
    if (!source) return Step::Next;
    // The source is drawn at its own size, so the destination's extent in the target decides
    // the scale: a stretched mask blit has no call of its own, and is drawn through a copy.
    const RECT target = mapRect(RECT{x, y, saturate(int64_t{x} + w), saturate(int64_t{y} + h)});
    const int tw = target.right - target.left, th = target.bottom - target.top;
    if (tw == w && th == h) {
        MaskBlt(hdc_, target.left, target.top, tw, th, source->dc(), r.i32(44), r.i32(48),
                mask ? mask->bitmap() : nullptr, r.i32(100), r.i32(104), r.u32(40));
        return Step::Next;
    }
    if (tw <= 0 || th <= 0 || int64_t{tw} * th > (int64_t{1} << 22)) return Step::Next;
    const auto stretched = [&](const RecordBitmap& from, int fx, int fy) {
        const BITMAPINFO info = figeng_win32::bitmapInfo(tw, -th, 32);
        const std::vector<uint8_t> blank(size_t(tw) * size_t(th) * 4, 0);
        auto copy = std::make_unique<RecordBitmap>(
            std::span(reinterpret_cast<const uint8_t*>(&info), sizeof info.bmiHeader), blank);
        StretchBlt(copy->dc(), 0, 0, tw, th, from.dc(), fx, fy, w, h, SRCCOPY);
        return copy;
    };
    const std::unique_ptr<RecordBitmap> bigSource = stretched(*source, r.i32(44), r.i32(48));
    const std::unique_ptr<RecordBitmap> bigMask = mask ? stretched(*mask, r.i32(100), r.i32(104)) : nullptr;
    MaskBlt(hdc_, target.left, target.top, tw, th, bigSource->dc(), 0, 0,
            bigMask ? bigMask->bitmap() : nullptr, 0, 0, r.u32(40));
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::playPlgBlt(Reader& r, uint32_t size) {
    if (size < 140) return Step::Stop;
    const std::unique_ptr<RecordBitmap> source = recordBitmap(r, 96);
    const std::unique_ptr<RecordBitmap> mask = recordBitmap(r, 124);
    if (!source) return Step::Next;
    POINT corners[3];
    for (int i = 0; i < 3; ++i) corners[i] = mapRounded(r.point(24 + size_t(i) * 8));
    PlgBlt(hdc_, corners, source->dc(), r.i32(48), r.i32(52), r.i32(56), r.i32(60),
           mask ? mask->bitmap() : nullptr, r.i32(112), r.i32(116));
    return Step::Next;
}

}  // namespace headless::meta
