// Frame borders: one band of a solid colour along each side, inside the rectangle.

#include <algorithm>
#include <array>

#include "rxcore/rxcore.h"
#include "vmkdu/internal.h"

namespace vmkdu {
namespace {

enum class Side { Top, Left, Bottom, Right };

/// The band of one side, clipped to the rectangle; empty when the side has no width.
RECT bandOf(Side side, const RECT& r, uint32_t width) {
    const int64_t w = std::min<int64_t>(width, INT32_MAX);
    auto clampY = [&](int64_t v) { return LONG(std::clamp<int64_t>(v, r.top, r.bottom)); };
    auto clampX = [&](int64_t v) { return LONG(std::clamp<int64_t>(v, r.left, r.right)); };
    switch (side) {
        case Side::Top:
            return RECT{r.left, r.top, r.right, clampY(int64_t(r.top) + w)};
        case Side::Bottom:
            return RECT{r.left, clampY(int64_t(r.bottom) - w), r.right, r.bottom};
        case Side::Left:
            return RECT{r.left, r.top, clampX(int64_t(r.left) + w), r.bottom};
        default:
            return RECT{clampX(int64_t(r.right) - w), r.top, r.right, r.bottom};
    }
}

}  // namespace
}  // namespace vmkdu

using namespace vmkdu;

extern "C" {

int32_t DUDrawBorder(const DUBorderRequest* request, const DUBorderSide* sides, const RECT* rect) {
    if (!request) return DU_ERROR_BAD_ARGUMENT;
    sides = sides ? sides : request->sides;
    rect = rect ? rect : &request->rect;
    if (!sides) return DU_ERROR_BAD_ARGUMENT;
    const RECT r{std::min(rect->left, rect->right), std::min(rect->top, rect->bottom),
                 std::max(rect->left, rect->right), std::max(rect->top, rect->bottom)};
    auto dc = static_cast<HDC>(
        Win32VGetHandleUserData(outputOf(request->record), uint32_t(RXUserData::DeviceContext)));
    if (!dc) return DU_ERROR_BAD_ARGUMENT;
    const DUContext* context = contextOf(request->record);
    const bool upwards = request->flags & DU_BORDER_Y_UP;
    int32_t result = DU_OK;
    constexpr std::array<Side, 4> order{Side::Top, Side::Left, Side::Bottom, Side::Right};
    for (size_t i = 0; i < order.size(); ++i) {
        if (!(request->flags & (1u << i)) || sides[i].width == 0) continue;
        Side side = order[i];
        if (upwards && side == Side::Top)
            side = Side::Bottom;
        else if (upwards && side == Side::Bottom)
            side = Side::Top;
        const RECT band = bandOf(side, r, sides[i].width);
        if (band.left >= band.right || band.top >= band.bottom) continue;
        HBRUSH brush = CreateSolidBrush(deviceColour(context, sides[i].colour));
        if (!brush || !FillRect(dc, &band, brush)) result = DU_ERROR_SYSTEM;
        if (brush) DeleteObject(brush);
    }
    return result;
}

}  // extern "C"
