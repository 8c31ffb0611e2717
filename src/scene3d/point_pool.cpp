/*
 * Stores points in blocks whose arrays stay put, and derives their projected coordinates from the
 * world ones. newPoint() and reserve() both draw on reserveFrom(), but only newPoint() fills and
 * projects what it gets. project() has to come before applyPerspective(), which divides the
 * projected values in place; the settings of both are remembered, so that later points go through
 * the same steps. Marking a point against a plane uses world coordinates and does not depend on
 * the projection.
 */
#include "scene3d/point_pool.h"

#include <algorithm>
#include <limits>

#include "scene3d/plane3d.h"

namespace kes {
namespace {

constexpr int32_t kBlockSize = 256;
constexpr float kOnPlaneTolerance = 0.001f;

}  // namespace

void Point3D::applyPerspective(float cx, float cy, float d) noexcept {
    const float depth = d + projected.z;
    const float factor = depth == 0.0f ? 1.0f : d / depth;
    // The centre becomes the origin and is not added back: with cx = 10, d = 100 and z = 100, x =
    // 30 becomes (30 - 10) * 0.5 = 10.
    projected.x = (projected.x - cx) * factor;
    projected.y = (projected.y - cy) * factor;
}

int32_t Point3D::classify(const Plane3D& plane) noexcept {
    // With a unit normal this is the signed world distance from the plane, so the tolerance is a
    // length.
    const float t = Vector3D::dot(plane.normal, world) - plane.d;
    const PointMark side = t < -kOnPlaneTolerance  ? PointMark::Below
                           : t > kOnPlaneTolerance ? PointMark::Above
                                                   : PointMark::On;
    mark = static_cast<int32_t>(side);
    return mark;
}

PointPool::Block::Block(int32_t capacity)
    : points(std::make_unique<Point3D[]>(static_cast<size_t>(capacity))), capacity(capacity) {}

// newPoint() reads blocks_.front(), so there must be a block from the start.
PointPool::PointPool() { blocks_.emplace_back(kBlockSize); }

PointPool::~PointPool() = default;

// A run goes into the first block that still has room for all of it, or into a new block at the
// end of the chain that is at least as large as the run.
Point3D* PointPool::reserveFrom(size_t firstBlock, int32_t n) {
    for (size_t i = std::max(firstBlock, firstOpenBlock_); i < blocks_.size(); ++i) {
        Block& block = blocks_[i];
        // Widened, so that a huge n cannot overflow the sum.
        if (int64_t{block.count} + n <= block.capacity) {
            Point3D* run = block.points.get() + block.count;
            block.count += n;
            while (firstOpenBlock_ < blocks_.size() &&
                   blocks_[firstOpenBlock_].count == blocks_[firstOpenBlock_].capacity) {
                ++firstOpenBlock_;
            }
            return run;
        }
    }
    // Growing blocks_ moves the Block records, not the arrays they own, so earlier point addresses
    // stay valid. A run of 1000 gets a block of exactly 1000, a run of 10 one of 256.
    blocks_.emplace_back(std::max(n, kBlockSize));
    Block& block = blocks_.back();
    block.count = n;
    if (firstOpenBlock_ == blocks_.size() - 1 && block.count == block.capacity) ++firstOpenBlock_;
    return block.points.get();
}

Point3D* PointPool::reserve(int32_t n) { return reserveFrom(0, std::max(n, 0)); }

Point3D* PointPool::newPoint(float x, float y, float z) {
    Block& first = blocks_.front();
    Point3D* point = first.count < first.capacity ? reserveFrom(0, 1) : reserveFrom(1, 1);
    point->world = Vector3D{x, y, z};
    prepareNew(*point);
    return point;
}

void PointPool::prepareNew(Point3D& point) const {
    if (projection_ != nullptr) projection_->transformPoint(point.world, point.projected);
    if (perspectiveApplied_) point.applyPerspective(perspectiveX_, perspectiveY_, eyeDistance_);
}

template <typename Visit>
void PointPool::forEachPoint(Visit visit) const {
    for (const Block& block : blocks_) {
        for (int32_t i = 0; i < block.count; ++i) visit(block.points[static_cast<size_t>(i)]);
    }
}

void PointPool::project(const Matrix3D& m) {
    // A copy is kept for points made later, when the caller's matrix may be gone.
    projection_ = std::make_unique<Matrix3D>(m);
    forEachPoint([&m](Point3D& p) { m.transformPoint(p.world, p.projected); });
}

void PointPool::applyPerspective(float cx, float cy, float d) {
    perspectiveX_ = cx;
    perspectiveY_ = cy;
    eyeDistance_ = d;
    perspectiveApplied_ = true;
    forEachPoint([=](Point3D& p) { p.applyPerspective(cx, cy, d); });
}

int32_t PointPool::pointCount() const noexcept {
    int64_t total = 0;
    for (const Block& block : blocks_) total += block.count;
    return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

void PointPool::getBounds(CornerPair& min, CornerPair& max) const {
    min.fill(0.0f);
    max.fill(0.0f);
    bool first = true;
    forEachPoint([&](const Point3D& p) {
        const CornerPair both{p.world.x, p.world.y, p.world.z, p.projected.x, p.projected.y, p.projected.z};
        // The first point replaces the zeros; otherwise points with x from 5 to 9 would report a
        // minimum of 0.
        if (first) {
            min = both;
            max = both;
            first = false;
        }
        lowerCorners(min, both);
        raiseCorners(max, both);
    });
}

void PointPool::getWorldBounds(Vector3D& min, Vector3D& max) const {
    BoundingBox3D box;
    forEachPoint([&box](const Point3D& p) { box.extend(p.world); });
    min = box.min;
    max = box.max;
}

void PointPool::getProjectedBounds(Vector3D& min, Vector3D& max) const {
    BoundingBox3D box;
    forEachPoint([&box](const Point3D& p) { box.extend(p.projected); });
    min = box.min;
    max = box.max;
}

Point3D* PointIterator::next() noexcept {
    std::vector<PointPool::Block>& blocks = pool_.blocks_;
    // Block counts are read anew at each call, so points added to the current or a later block
    // during the walk are still reached.
    while (block_ < blocks.size() && index_ >= blocks[block_].count) {
        ++block_;
        index_ = 0;
    }
    if (block_ >= blocks.size()) return nullptr;
    return &blocks[block_].points[static_cast<size_t>(index_++)];
}

}  // namespace kes
