#pragma once
// Points and rectangles of whole units, as the stages compute with them. They convert to and from
// the system's POINT and RECT, which stay the form that records, devices and the host see.
// Arithmetic on them saturates instead of wrapping.

#include <algorithm>
#include <cstdint>
#include <span>

#include "foundation/containers/counted_span.h"
#include "foundation/math/numeric.h"
#include "win32/win32.h"

namespace kes {

/// The n points from points, as a count-based interface hands them over; none for a null pointer
/// or a count of 0 or less.
[[nodiscard]] constexpr std::span<const POINT> pointSpan(const POINT* points, int32_t n) noexcept {
    return countedSpan(points, n);
}
[[nodiscard]] constexpr std::span<POINT> pointSpan(POINT* points, int32_t n) noexcept {
    return countedSpan(points, n);
}

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Point() noexcept = default;
    constexpr Point(int32_t px, int32_t py) noexcept : x(px), y(py) {}
    constexpr Point(const POINT& p) noexcept  // NOLINT(google-explicit-constructor)
        : x(static_cast<int32_t>(p.x)), y(static_cast<int32_t>(p.y)) {}
    constexpr operator POINT() const noexcept { return POINT{x, y}; }  // NOLINT(google-explicit-constructor)

    [[nodiscard]] constexpr Point offset(int32_t dx, int32_t dy) const noexcept {
        return {addSaturated(x, dx), addSaturated(y, dy)};
    }

    friend constexpr bool operator==(const Point&, const Point&) noexcept = default;
};

/// Two corners, left and top first. Nothing orders them until normalised() is asked for.
/// width() and height() are the distances between the edges (a device fill from left to right
/// leaves out the right edge); the inclusive forms count both edges, as pixel spans do.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr Rect() noexcept = default;
    constexpr Rect(int32_t l, int32_t t, int32_t r, int32_t b) noexcept
        : left(l), top(t), right(r), bottom(b) {}
    constexpr Rect(const RECT& r) noexcept  // NOLINT(google-explicit-constructor)
        : left(static_cast<int32_t>(r.left)),
          top(static_cast<int32_t>(r.top)),
          right(static_cast<int32_t>(r.right)),
          bottom(static_cast<int32_t>(r.bottom)) {}
    constexpr operator RECT() const noexcept { return RECT{left, top, right, bottom}; }  // NOLINT

    /// The rectangle with a and b as opposite corners, in order.
    [[nodiscard]] static constexpr Rect spanning(Point a, Point b) noexcept {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    /// The smallest rectangle that holds every point; empty at the origin for no points.
    [[nodiscard]] static constexpr Rect bounding(std::span<const POINT> points) noexcept {
        if (points.empty()) return {};
        Rect box{points[0].x, points[0].y, points[0].x, points[0].y};
        for (const POINT& p : points) {
            box.left = std::min<int32_t>(box.left, p.x);
            box.right = std::max<int32_t>(box.right, p.x);
            box.top = std::min<int32_t>(box.top, p.y);
            box.bottom = std::max<int32_t>(box.bottom, p.y);
        }
        return box;
    }

    [[nodiscard]] constexpr int32_t width() const noexcept { return subtractSaturated(right, left); }
    [[nodiscard]] constexpr int32_t height() const noexcept { return subtractSaturated(bottom, top); }
    [[nodiscard]] constexpr int32_t inclusiveWidth() const noexcept {
        return saturateToInt32(int64_t{right} - left + 1);
    }
    [[nodiscard]] constexpr int32_t inclusiveHeight() const noexcept {
        return saturateToInt32(int64_t{bottom} - top + 1);
    }
    /// Width times height, formed in 64 bits and not saturated; negative for a reversed rectangle.
    [[nodiscard]] constexpr int64_t area() const noexcept {
        return (int64_t{right} - left) * (int64_t{bottom} - top);
    }

    [[nodiscard]] constexpr Point topLeft() const noexcept { return {left, top}; }
    [[nodiscard]] constexpr Point bottomRight() const noexcept { return {right, bottom}; }

    /// The same rectangle with left <= right and top <= bottom.
    [[nodiscard]] constexpr Rect normalised() const noexcept { return spanning(topLeft(), bottomRight()); }

    [[nodiscard]] constexpr Rect offset(int32_t dx, int32_t dy) const noexcept {
        return {addSaturated(left, dx), addSaturated(top, dy), addSaturated(right, dx),
                addSaturated(bottom, dy)};
    }
    /// Grown by d on every side (shrunk for a negative d).
    [[nodiscard]] constexpr Rect inflated(int32_t d) const noexcept {
        return {subtractSaturated(left, d), subtractSaturated(top, d), addSaturated(right, d),
                addSaturated(bottom, d)};
    }

    /// Inside the left and top edges and before the right and bottom ones, as a device fill covers.
    [[nodiscard]] constexpr bool contains(Point p) const noexcept {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    /// On or inside every edge.
    [[nodiscard]] constexpr bool containsInclusive(Point p) const noexcept {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }

    /// The smallest rectangle holding both; both are taken as normalised.
    [[nodiscard]] constexpr Rect united(const Rect& other) const noexcept {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) noexcept = default;
};

}  // namespace kes
