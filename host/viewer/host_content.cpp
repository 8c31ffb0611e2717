#include "viewer/host_content.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "rxcore/rxcore.h"
#include "vmkch/vmkch.h"
#include "vmkdu/vmkdu.h"
#include "win32/win32.h"

namespace figeng::host {
namespace {

/// More tiles than this are not drawn one by one: the fill gets the picture's first colour.
constexpr int64_t kMaxTiles = 20000;

std::optional<PictureRecord> pictureOf(const HostDrawRequest& request) {
    PictureRecord picture;
    std::memcpy(&picture, request.record, sizeof picture);
    if (picture.magic != kPictureMagic) return std::nullopt;
    switch (PictureKind(picture.kind)) {
        case PictureKind::Bricks:
        case PictureKind::Checks:
        case PictureKind::Landscape:
            return picture;
    }
    return std::nullopt;
}

HDC outputDc(const DisplayRecord& record, const HostDrawRequest& request) {
    const DUContext* context = request.duContext ? request.duContext : record.duContext;
    if (!context || !context->outputContext) return nullptr;
    return static_cast<HDC>(
        Win32VGetHandleUserData(context->outputContext, uint32_t(RXUserData::DeviceContext)));
}

RECT normalised(const HostRect& r) {
    return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                std::max(r.top, r.bottom)};
}

/// The rectangle that takes in its right and bottom edge too, within the range of a coordinate.
RECT withEdges(const RECT& r) {
    const auto next = [](LONG v) { return v == std::numeric_limits<LONG>::max() ? v : LONG(v + 1); };
    return RECT{r.left, r.top, next(r.right), next(r.bottom)};
}

/// b - a, held to the range of a coordinate.
int32_t span(int32_t a, int32_t b) {
    return int32_t(std::clamp<int64_t>(int64_t(b) - a, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

/// Saves the context's state and limits drawing to a rectangle; both are undone on destruction.
class ClippedTo {
  public:
    ClippedTo(HDC dc, const RECT& r) : dc_(dc), state_(SaveDC(dc)) {
        IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
    ~ClippedTo() { RestoreDC(dc_, state_); }
    ClippedTo(const ClippedTo&) = delete;
    ClippedTo& operator=(const ClippedTo&) = delete;

  private:
    HDC dc_;
    int state_;
};

enum class Shape : uint8_t { Box, Disc };

/// A coordinate worked out in 64 bits, held to the range of the device's.
int coordinate(int64_t v) {
    return int(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// Fills a box or the disc inscribed in it, edges included, in one colour without an outline.
/// Tiles come from the document at any size, so the painters below work in 64 bits.
void paint(HDC dc, Shape shape, int64_t left, int64_t top, int64_t right, int64_t bottom, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    const HGDIOBJ oldBrush = SelectObject(dc, brush);
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    if (shape == Shape::Box)
        Rectangle(dc, coordinate(left), coordinate(top), coordinate(right + 1), coordinate(bottom + 1));
    else
        Ellipse(dc, coordinate(left), coordinate(top), coordinate(right + 1), coordinate(bottom + 1));
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}

void fill(HDC dc, int64_t left, int64_t top, int64_t right, int64_t bottom, COLORREF colour) {
    paint(dc, Shape::Box, left, top, right, bottom, colour);
}

void ellipse(HDC dc, int64_t left, int64_t top, int64_t right, int64_t bottom, COLORREF colour) {
    paint(dc, Shape::Disc, left, top, right, bottom, colour);
}

/// Four courses of bricks, each course shifted by half a brick against the one above.
void drawBricks(HDC dc, const RECT& t, COLORREF brick, COLORREF mortar) {
    const int64_t w = int64_t(t.right) - t.left, h = int64_t(t.bottom) - t.top;
    fill(dc, t.left, t.top, t.right, t.bottom, mortar);
    const int64_t joint = std::max<int64_t>(1, h / 24);
    for (int64_t course = 0; course < 4; ++course) {
        const int64_t top = t.top + course * h / 4 + joint, bottom = t.top + (course + 1) * h / 4 - joint;
        const int64_t shift = course % 2 == 0 ? 0 : w / 4;
        for (int64_t b = -1; b < 2; ++b) {
            // Each brick has its joint on its right; one cut by the tile's edge runs on into the
            // next tile.
            const int64_t start = t.left + shift + b * w / 2,
                          end = t.left + shift + (b + 1) * w / 2 - 2 * joint;
            const int64_t left = std::max<int64_t>(start, t.left), right = std::min<int64_t>(end, t.right);
            if (left < right) fill(dc, left, top, right, bottom, brick);
        }
    }
}

void drawChecks(HDC dc, const RECT& t, COLORREF first, COLORREF second) {
    const int64_t cx = t.left + (int64_t(t.right) - t.left) / 2, cy = t.top + (int64_t(t.bottom) - t.top) / 2;
    fill(dc, t.left, t.top, t.right, t.bottom, second);
    fill(dc, t.left, t.top, cx, cy, first);
    fill(dc, cx, cy, t.right, t.bottom, first);
}

/// Sky in the first colour, a sun, and two hills in the second colour.
void drawLandscape(HDC dc, const RECT& t, COLORREF sky, COLORREF hills) {
    const int64_t w = int64_t(t.right) - t.left, h = int64_t(t.bottom) - t.top;
    fill(dc, t.left, t.top, t.right, t.bottom, sky);
    ellipse(dc, t.left + w * 6 / 10, t.top + h / 8, t.left + w * 6 / 10 + w / 5, t.top + h / 8 + w / 5,
            RGB(255, 214, 64));
    ellipse(dc, t.left - w / 3, t.top + h / 2, t.left + w * 2 / 3, t.top + h * 3 / 2, hills);
    ellipse(dc, t.left + w / 3, t.top + h * 6 / 10, t.left + w * 4 / 3, t.top + h * 16 / 10,
            RGB(GetRValue(hills) * 3 / 4, GetGValue(hills) * 3 / 4, GetBValue(hills) * 3 / 4));
}

void drawTile(HDC dc, const PictureRecord& picture, const RECT& tile) {
    switch (PictureKind(picture.kind)) {
        case PictureKind::Bricks:
            drawBricks(dc, tile, picture.colour, picture.colour2);
            return;
        case PictureKind::Checks:
            drawChecks(dc, tile, picture.colour, picture.colour2);
            return;
        case PictureKind::Landscape:
            drawLandscape(dc, tile, picture.colour, picture.colour2);
            return;
    }
}

/// The first tile position at or before from, on the grid of step through origin.
int64_t gridStart(int64_t origin, int64_t from, int64_t step) {
    const int64_t offset = from - origin;
    int64_t n = offset / step;
    if (offset < 0 && offset % step != 0) --n;
    return origin + n * step;
}

int32_t drawPicture(HDC dc, const HostDrawRequest& request) {
    const std::optional<PictureRecord> picture = pictureOf(request);
    if (!picture) return 1;
    const int64_t w = int64_t(request.rect.right) - request.rect.left;
    const int64_t h = int64_t(request.rect.bottom) - request.rect.top;
    if (w < 1 || h < 1) return 0;
    const RECT area = normalised(request.fillRect);
    const ClippedTo clip(dc, withEdges(area));
    const int64_t x0 = gridStart(request.rect.left, area.left, w),
                  y0 = gridStart(request.rect.top, area.top, h);
    const int64_t columns = (area.right - x0) / w + 1, rows = (area.bottom - y0) / h + 1;
    if (columns * rows > kMaxTiles) {
        fill(dc, area.left, area.top, area.right, area.bottom, picture->colour);
        return 0;
    }
    for (int64_t y = y0; y <= area.bottom; y += h)
        for (int64_t x = x0; x <= area.right; x += w)
            drawTile(dc, *picture, RECT{LONG(x), LONG(y), LONG(x + w), LONG(y + h)});
    return 0;
}

/// Lays out the text that begins at the frame's item in the frame's rectangle (page units) and
/// draws it there.
int32_t drawTextFrame(DisplayRecord& record, HDC dc, const HostDrawRequest& request) {
    const RECT box = normalised(request.rect);
    DUFrameState state{};
    DUSetFrameStateDefaultVal(&record, &state);
    DUFrameRequest layout{};
    layout.record = &record;
    layout.textId = request.itemOrMode;
    layout.lastId = CH_NO_ID;
    layout.boxWidth = span(box.left, box.right);
    layout.boxHeight = span(box.top, box.bottom);
    const DUContext* context = request.duContext ? request.duContext : record.duContext;
    layout.unitsX = context->unitsPerInchX;
    layout.unitsY = context->unitsPerInchY;
    DUFrameData frame{};
    if (DUCreateFrame(&frame, &layout, &state, &state, nullptr) != DU_OK) return 1;
    int32_t result = 0;
    {
        const ClippedTo clip(dc, withEdges(box));
        result = DUDisplayFrame(&frame, box.left, box.top, 0, 0);
    }
    DUDestroyFrame(&frame);
    return result;
}

}  // namespace

int32_t answerPictureSize(HostDrawRequest& request) {
    const std::optional<PictureRecord> picture = pictureOf(request);
    if (!picture || picture->width == 0 || picture->height == 0) return 1;
    std::memcpy(request.record + kPictureWidthOffset, &picture->width, sizeof picture->width);
    std::memcpy(request.record + kPictureHeightOffset, &picture->height, sizeof picture->height);
    return 0;
}

int32_t drawContent(DisplayRecord& record, const HostDrawRequest& request) {
    const HDC dc = outputDc(record, request);
    if (!dc) return 1;
    if (request.requestKind == kPictureRequestKind) return drawPicture(dc, request);
    return drawTextFrame(record, dc, request);
}

}  // namespace figeng::host
