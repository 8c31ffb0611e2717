/*
 * Stores any number of figures in one flat point buffer plus a list of figure sizes. The vectors'
 * sizes are capacities; pointCount_ and figureCount_ say how much is in use, and the used figure
 * sizes add up to pointCount_. Points are added through allocPoints, which extends the last figure
 * or, when newFigure_ is set, opens another, and endFigure sets that flag. Bounds, transforms, hit
 * tests and the distance walks then work on the used points as one run.
 */
#include "vector/shape/vpoly.h"

#include <algorithm>
#include <limits>
#include <new>

#include "foundation/math/circles.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "vector/shape/point_list.h"
#include "vector/transform/transform_stack.h"

namespace kes {

namespace {

constexpr int64_t kFirstPointCapacity = 256;
constexpr int64_t kFirstFigureCapacity = 32;
constexpr int64_t kLargestCount = std::numeric_limits<int32_t>::max();

// The capacity that holds needed entries: first `first`, then doubling.
int64_t grownCapacity(int64_t capacity, int64_t first, int64_t needed) {
    // Counts are int32_t, so a larger need is treated as an allocation failure. Below that,
    // capacity 256 with 1000 needed goes 512, 1024.
    if (needed > kLargestCount) throw std::bad_alloc();
    int64_t grown = capacity == 0 ? first : capacity;
    while (grown < needed) grown *= 2;
    // Doubling 256 can reach 2^31, one more than the largest count; the clamp still holds needed,
    // which was checked above.
    return std::min(grown, kLargestCount);
}

template <typename T>
void growTo(std::vector<T>& storage, int64_t used, int64_t capacity) {
    // Storage is swapped only after the copy is complete, so a failed allocation leaves it as it
    // was. Pointers into the old buffer are dead afterwards.
    std::vector<T> grown(static_cast<size_t>(capacity));
    std::copy(storage.begin(), storage.begin() + used, grown.begin());
    storage.swap(grown);
}

// The truncated Euclidean distance, without the 32-bit limit.
int64_t segmentLength(const POINT& a, const POINT& b) {
    // Corners of the int32 plane lie about 6.07e9 apart, which needs 64 bits. Truncation makes the
    // diagonal from (0,0) to (1,1) count as 1.
    return truncToInt64(pointDistanceDouble(a.x, a.y, b.x, b.y));
}

bool samePoint(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

// Products of two coordinate differences need more than 64 bits.
using Wide = __int128;

// a + (b - a) * over / length per coordinate, truncated.
POINT interpolated(const POINT& a, const POINT& b, int64_t over, int64_t length) {
    // From a = (10,0) towards b = (0,0) with over 3 and length 10, x becomes 10 + (-10 * 3 / 10) =
    // 7. The length must not be 0.
    const auto along = [&](int32_t from, int32_t to) {
        return saturateToInt32(static_cast<int64_t>(from + (Wide{to} - from) * over / length));
    };
    return POINT{along(a.x, b.x), along(a.y, b.y)};
}

}  // namespace

// The shape part of a copy is new: no style, no links.
// NOLINTNEXTLINE(bugprone-copy-constructor-init)
VPoly::VPoly(const VPoly& other)
    : VShape(),
      points_(other.points_.begin(), other.points_.begin() + other.pointCount_),
      pointCount_(other.pointCount_),
      figureSizes_(other.figureSizes_.begin(), other.figureSizes_.begin() + other.figureCount_),
      figureCount_(other.figureCount_),
      newFigure_(other.newFigure_) {}

// Copies points and figures only; style and links of this shape stay its own. A buffer that is
// large enough is reused, and entries past the new counts keep old values that nothing counts as
// used.
VPoly& VPoly::operator=(const VPoly& other) {
    if (this == &other) return *this;
    if (other.pointCount_ > pointCapacity()) points_.assign(other.points_.size(), POINT{0, 0});
    std::copy(other.points_.begin(), other.points_.begin() + other.pointCount_, points_.begin());
    pointCount_ = other.pointCount_;
    if (other.figureCount_ > static_cast<int32_t>(figureSizes_.size())) {
        figureSizes_.assign(other.figureSizes_.size(), 0);
    }
    std::copy(other.figureSizes_.begin(), other.figureSizes_.begin() + other.figureCount_,
              figureSizes_.begin());
    figureCount_ = other.figureCount_;
    newFigure_ = other.newFigure_;
    return *this;
}

std::unique_ptr<VShape> VPoly::clone() const { return std::make_unique<VPoly>(*this); }

void VPoly::draw(KSSimpleVect& /*sink*/) const {}

// Keeps both buffers, so refilling the polygon up to its earlier size needs no allocation.
void VPoly::reset() {
    pointCount_ = 0;
    figureCount_ = 0;
    newFigure_ = true;
}

// Takes 64 bits so that callers can add to an int32_t count without overflow before the limit is
// checked.
void VPoly::reservePoints(int64_t needed) {
    if (needed <= pointCapacity()) return;
    growTo(points_, pointCount_, grownCapacity(pointCapacity(), kFirstPointCapacity, needed));
}

void VPoly::reserveFigures(int64_t needed) {
    const auto capacity = static_cast<int64_t>(figureSizes_.size());
    if (needed <= capacity) return;
    growTo(figureSizes_, figureCount_, grownCapacity(capacity, kFirstFigureCapacity, needed));
}

// Returns n consecutive entries for the caller to fill, or null when n is below 1. They may hold
// leftovers from before a reset or a cut, and the pointer is good only until the buffer next
// grows.
POINT* VPoly::allocPoints(int32_t n) {
    if (n < 1) return nullptr;
    reservePoints(int64_t{pointCount_} + n);
    POINT* first = points_.data() + pointCount_;
    pointCount_ += n;
    if (!newFigure_ && figureCount_ > 0) {
        figureSizes_[static_cast<size_t>(figureCount_ - 1)] += n;
    } else {
        reserveFigures(int64_t{figureCount_} + 1);
        figureSizes_[static_cast<size_t>(figureCount_)] = n;
        ++figureCount_;
        newFigure_ = false;
    }
    return first;
}

void VPoly::addPoint(int32_t x, int32_t y, bool skipDuplicate) {
    // Duplicates are skipped only inside an open figure, so a new figure may begin on the very
    // point where the last one ended.
    if (skipDuplicate && !newFigure_ && pointCount_ > 0 && samePoint(point(pointCount_ - 1), POINT{x, y}))
        return;
    *allocPoints(1) = POINT{x, y};
}

// Adds the points to the open figure, or to a new one, without skipping duplicates. An empty span
// changes nothing, not even newFigure_.
void VPoly::addPoints(std::span<const POINT> points) {
    const auto n = static_cast<int32_t>(std::min<size_t>(points.size(), INT32_MAX));
    if (n == 0) return;
    const std::span<const POINT> taken = points.first(static_cast<size_t>(n));
    // The source may lie in this buffer, which can move as it grows.
    const bool inside = taken.data() >= points_.data() && taken.data() < points_.data() + points_.size();
    if (inside) {
        const std::vector<POINT> copy(taken.begin(), taken.end());
        std::copy(copy.begin(), copy.end(), allocPoints(n));
        return;
    }
    std::copy(taken.begin(), taken.end(), allocPoints(n));
}

// A negative index is ignored. An index at or past the count appends one point whatever the gap:
// index 10 with 3 points writes entry 3, unless it repeats the last point of an open figure.
void VPoly::setPoint(int32_t index, int32_t x, int32_t y) {
    if (index < 0) return;
    if (index < pointCount_) {
        points_[static_cast<size_t>(index)] = POINT{x, y};
        return;
    }
    addPoint(x, y, true);
}

// Relies on the sizes adding up to the points: sizes 4 and 3 with 7 points put the last figure's
// start at 4.
int32_t VPoly::openFigureStart() const {
    return figureCount_ == 0 ? pointCount_
                             : pointCount_ - figureSizes_[static_cast<size_t>(figureCount_ - 1)];
}

// Closing (0,0), (4,0), (4,3) appends (0,0) and makes the size 4. A figure of one point is already
// equal to its start, gains nothing and is removed. A second call in a row finds newFigure_ set
// and changes no points.
void VPoly::endFigure(bool close) {
    if (!newFigure_ && figureCount_ > 0) {
        const int32_t first = openFigureStart();
        if (close && first < pointCount_ && !samePoint(point(pointCount_ - 1), point(first))) {
            // Copied to a local because allocPoints may move the buffer that point refers to.
            const POINT start = point(first);
            *allocPoints(1) = start;
        }
        const int32_t size = figureSizes_[static_cast<size_t>(figureCount_ - 1)];
        if (size < 2) {
            pointCount_ -= size;
            --figureCount_;
        }
    }
    // Makes room for the next size now, so that an allocPoints right after this finds its slot.
    reserveFigures(int64_t{figureCount_} + 1);
    newFigure_ = true;
}

void VPoly::addRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Ends any open figure first; otherwise the corners would join it. The rectangle is stored as
    // four points, without repeating the first.
    endFigure(false);
    POINT* corners = allocPoints(4);
    corners[0] = POINT{x1, y1};
    corners[1] = POINT{x2, y1};
    corners[2] = POINT{x2, y2};
    corners[3] = POINT{x1, y2};
    endFigure(false);
}

// Growing adds entries with unspecified contents through allocPoints. Shrinking sizes 4, 3, 5 to 6
// points leaves 4, 2 and sets newFigure_; shrinking to 10 leaves 4, 3, 3 and the last figure as
// open or ended as it was.
void VPoly::setPointCount(int32_t n) {
    n = std::max(n, 0);
    if (n > pointCount_) {
        allocPoints(n - pointCount_);
        return;
    }
    if (n == pointCount_) return;
    pointCount_ = n;
    // Keep the figures adding up to the points: cut the one that crosses, drop those after it.
    int32_t kept = 0;
    int32_t figures = 0;
    while (figures < figureCount_ && kept < n) {
        int32_t& size = figureSizes_[static_cast<size_t>(figures)];
        size = std::min(size, n - kept);
        kept += size;
        ++figures;
    }
    if (figures < figureCount_) newFigure_ = true;
    figureCount_ = figures;
    if (figureCount_ == 0) newFigure_ = true;
}

void VPoly::getBounds(RECT& out) const { out = Rect::bounding(pointSpan(points_.data(), pointCount_)); }

void VPoly::getExtents(int32_t* minX, int32_t* maxX, int32_t* minY, int32_t* maxY) const {
    const RECT extent = Rect::bounding(pointSpan(points_.data(), pointCount_));
    if (minX != nullptr) *minX = extent.left;
    if (maxX != nullptr) *maxX = extent.right;
    if (minY != nullptr) *minY = extent.top;
    if (maxY != nullptr) *maxY = extent.bottom;
}

// Hands over one run of points without the figure sizes and leaves the target's figure open, so
// the caller decides where it ends.
void VPoly::appendToPoly(VPoly& target) const { target.addPoints(pointSpan(points_.data(), pointCount_)); }

void VPoly::transform(const TransformStack& xf) {
    const std::span<POINT> points = pointSpan(points_.data(), pointCount_);
    xf.apply(points, points);
}

// Tests vertices only, with all four edges included; an edge crossing the rectangle without a
// vertex inside does not count.
bool VPoly::hasPointInRect(const RECT& r) const {
    for (int32_t i = 0; i < pointCount_; ++i) {
        const POINT& p = point(i);
        if (r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom) return true;
    }
    return false;
}

bool VPoly::pointInPolygon(const POINT& p, std::span<const POINT> points) {
    // The qualifier is needed: the bare name would find this member and recurse.
    return kes::pointInPolygon(p, points);
}

// Walks the segments until their truncated lengths reach distance. A distance of 0 or less, or one
// beyond the whole length, gives the first point and cuts nothing.
POINT& VPoly::pointAtDistanceFromStart(POINT& out, int32_t distance, bool cut) {
    if (pointCount_ == 0) {
        out = POINT{0, 0};
        return out;
    }
    out = point(0);
    if (distance <= 0) return out;
    int64_t total = 0;
    int32_t cutIndex = 0;
    for (int32_t i = 1; i < pointCount_; ++i) {
        const POINT& previous = point(i - 1);
        const POINT& current = point(i);
        const int64_t length = segmentLength(previous, current);
        total += length;
        if (total < distance) continue;
        // On (0,0), (10,0), (10,10) with distance 13, the total is 20 at the last point, so it
        // steps back 7 to (10,3). The length cannot be 0 here, because the total was below
        // distance before this segment.
        out = total == distance ? current : interpolated(current, previous, total - distance, length);
        cutIndex = i;
        break;
    }
    // Cutting keeps the point count: the passed points collapse onto the result, here (10,3),
    // (10,3), (10,10).
    if (cut) std::fill(points_.begin(), points_.begin() + cutIndex, out);
    return out;
}

// Mirrors the walk from the start: on the same three points, distance 13 gives (7,0), and a cut
// leaves (0,0), (7,0), (7,0). Too long a distance gives the last point, uncut.
POINT& VPoly::pointAtDistanceFromEnd(POINT& out, int32_t distance, bool cut) {
    if (pointCount_ == 0) {
        out = POINT{0, 0};
        return out;
    }
    out = point(pointCount_ - 1);
    if (distance <= 0) return out;
    int64_t total = 0;
    for (int32_t i = pointCount_ - 2; i >= 0; --i) {
        const POINT& current = point(i);
        const POINT& next = point(i + 1);
        const int64_t length = segmentLength(current, next);
        total += length;
        if (total < distance) continue;
        out = total == distance ? current : interpolated(current, next, total - distance, length);
        if (cut) std::fill(points_.begin() + i + 1, points_.begin() + pointCount_, out);
        return out;
    }
    return out;
}

}  // namespace kes
