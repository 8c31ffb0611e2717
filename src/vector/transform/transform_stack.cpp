/*
 * Keeps pushed transforms in one flat vector, read from back to front, and carries points through
 * it and then through the parents' vectors. A push opens a group and clears the identity flag when
 * it adds a transform; pop drops a group and works the flag out again. The apply methods use these
 * flags to find the first stack that transforms, and run carry from there. Direction signs are
 * copied at push time, so they must be set first.
 */
#include "vector/transform/transform_stack.h"

#include <algorithm>

#include "foundation/math/angles.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"

namespace kes {

namespace {

constexpr float kPiForTenths = 3.1415927f;

const TransformStack* parentStack(const TransformStack& stack) {
    return stack.parent() == nullptr ? nullptr : stack.parent()->getTransformStack();
}

}  // namespace

// The walk ends only at a null parent or at a stack that transforms, so parent links must never
// form a ring.
bool TransformedObject::isIdentity() const {
    for (const TransformStack* stack = getTransformStack(); stack != nullptr; stack = parentStack(*stack)) {
        if (!stack->ownIdentity()) return false;
    }
    return true;
}

TransformStack::TransformStack(const TransformStack& other) : TransformedObject() { *this = other; }

TransformStack& TransformStack::operator=(const TransformStack& other) {
    if (this == &other) return *this;
    transforms_ = other.transforms_;
    xDirection_ = other.xDirection_;
    yDirection_ = other.yDirection_;
    identity_ = other.identity_;
    // The parent is borrowed, so it has to outlive the copy as well.
    parent_ = other.parent_;
    return *this;
}

void TransformStack::clear() {
    transforms_.clear();
    identity_ = true;
}

Transform2D TransformStack::newTransform() const {
    Transform2D transform;
    transform.setDirections(xDirection_, yDirection_);
    return transform;
}

std::unique_ptr<Transform2D> TransformStack::createTransform() const {
    return std::make_unique<Transform2D>(newTransform());
}

void TransformStack::beginGroup() {
    // The first group gets no separator; pop then simply runs to the bottom. After pushing A, an
    // identity and B, the vector holds A, null, null, B, and three pops undo the three pushes.
    if (!transforms_.empty()) transforms_.emplace_back();
}

void TransformStack::append(const Transform2D& transform) {
    if (transform.isIdentity()) return;
    transforms_.emplace_back(transform);
    identity_ = false;
}

void TransformStack::pushRotation(const POINT& centre, int32_t tenths) {
    // -900 becomes 2700, and 3600 becomes 0, which setRotation ignores, so such a push leaves at
    // most a separator.
    const int32_t normalised = normalizeAngleTenths(tenths, 0);
    const float radians = static_cast<float>(normalised) * kPiForTenths / 1800.0f;
    pushRotation(centre, radians);
}

void TransformStack::pushRotation(const POINT& centre, float radians) {
    beginGroup();
    // Signs come first: setRotation multiplies them into the matrix, which later sign changes do
    // not touch.
    Transform2D transform = newTransform();
    transform.setCentre(centre.x, centre.y);
    transform.setRotation(radians);
    append(transform);
}

void TransformStack::pushTranslation(int32_t dx, int32_t dy) {
    pushTranslation(static_cast<float>(dx), static_cast<float>(dy));
}

void TransformStack::pushTranslation(float dx, float dy) {
    beginGroup();
    Transform2D transform = newTransform();
    transform.setOffsetX(dx);
    transform.setOffsetY(dy);
    append(transform);
}

void TransformStack::pushScale(const POINT& centre, float sx, float sy) {
    beginGroup();
    Transform2D transform = newTransform();
    transform.setCentre(centre.x, centre.y);
    transform.setScaleX(sx);
    transform.setScaleY(sy);
    append(transform);
}

void TransformStack::pushRecords(std::span<const TransformRecord> records) {
    beginGroup();
    if (records.empty()) return;
    // Appended backwards because carry reads the vector from its end: records[0] lands on top and
    // acts first on a point.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        append(Transform2D(*record, xDirection_, yDirection_));
    }
    // Must follow the loop, since the origin is taken through the transforms just appended.
    if (records[0].has(TransformFlag::PositionOnly)) appendPositionOnlyGroupEnd();
}

// Where the chain takes the origin, by scales and offsets alone; the group then moves its points
// there and stops the chain.
void TransformStack::appendPositionOnlyGroupEnd() {
    float x = 0.0f;
    float y = 0.0f;
    bool stopped = false;
    // For example, an offset of 10 met first gives x = 10, and a scale of 2 with offset 5 after it
    // gives 2 * 10 + 5 = 25.
    for (const TransformStack* stack = this; stack != nullptr && !stopped; stack = parentStack(*stack)) {
        if (stack->identity_) continue;
        for (auto it = stack->transforms_.rbegin(); it != stack->transforms_.rend(); ++it) {
            if (!*it || (*it)->isIdentity()) continue;
            const Transform2D* transform = &**it;
            x = transform->m11() * x + transform->offsetX();
            y = transform->m22() * y + transform->offsetY();
            // Ends where carry ends: entries past a stop must not shift the origin.
            if (transform->stops()) {
                stopped = true;
                break;
            }
        }
    }
    Transform2D transform = newTransform();
    // As the topmost entry, this one is met first by carry, which then returns, so the group's own
    // records no longer touch the points. The stop also keeps it from counting as an identity when
    // x and y are 0.
    transform.setStop(true);
    transform.setOffsetX(x);
    transform.setOffsetY(y);
    transforms_.emplace_back(transform);
    identity_ = false;
}

void TransformStack::pop() {
    while (!transforms_.empty()) {
        const bool separator = !transforms_.back();
        transforms_.pop_back();
        if (separator) break;
    }
    // Recomputed, as the removed group may have held the last transform; separators alone count as
    // identity.
    identity_ = std::all_of(transforms_.begin(), transforms_.end(),
                            [](const auto& transform) { return !transform || transform->isIdentity(); });
}

const TransformStack* TransformStack::firstTransformingStack() const {
    const TransformStack* stack = this;
    while (stack != nullptr && stack->identity_) stack = parentStack(*stack);
    return stack;
}

// Each entry maps the running point in place. A stop returns out of both loops and so cuts off the
// parents too. A rotation that is skipped is passed over before its stop flag is read, so it does
// not end the chain.
template <typename T>
void TransformStack::carry(T& x, T& y, bool skipRotations) const {
    for (const TransformStack* stack = this; stack != nullptr; stack = parentStack(*stack)) {
        if (stack->identity_) continue;
        for (auto it = stack->transforms_.rbegin(); it != stack->transforms_.rend(); ++it) {
            if (!*it || (skipRotations && (*it)->isRotated())) continue;
            const Transform2D* transform = &**it;
            transform->map(x, y);
            if (transform->stops()) return;
        }
    }
}

void TransformStack::apply(int32_t& x, int32_t& y) const {
    const TransformStack* start = firstTransformingStack();
    if (start == nullptr) return;
    auto fx = static_cast<float>(x);
    auto fy = static_cast<float>(y);
    // Two offsets of 0.6 take 0 to 1.2 and then, truncated, to 1; truncating after each would
    // leave 0.
    start->carry(fx, fy, false);
    x = truncToInt32(fx);
    y = truncToInt32(fy);
}

void TransformStack::apply(double& x, double& y) const {
    const TransformStack* start = firstTransformingStack();
    if (start != nullptr) start->carry(x, y, false);
}

void TransformStack::apply(const POINT& in, POINT& out) const {
    int32_t x = in.x;
    int32_t y = in.y;
    apply(x, y);
    out.x = x;
    out.y = y;
}

void TransformStack::apply(std::span<const POINT> in, std::span<POINT> out, bool skipRotations) const {
    if (in.empty()) return;
    const TransformStack* start = firstTransformingStack();
    if (start == nullptr) {
        // out must receive the points even when nothing transforms them; with the same array they
        // are already there.
        if (in.data() != out.data()) std::copy(in.begin(), in.end(), out.begin());
        return;
    }
    for (size_t i = 0; i < in.size(); ++i) {
        auto fx = static_cast<float>(in[i].x);
        auto fy = static_cast<float>(in[i].y);
        start->carry(fx, fy, skipRotations);
        out[i].x = truncToInt32(fx);
        out[i].y = truncToInt32(fy);
    }
}

void TransformStack::apply(std::span<const PointD> in, std::span<PointD> out) const {
    if (in.empty()) return;
    const TransformStack* start = firstTransformingStack();
    if (start == nullptr) {
        if (in.data() != out.data()) std::copy(in.begin(), in.end(), out.begin());
        return;
    }
    for (size_t i = 0; i < in.size(); ++i) {
        PointD point = in[i];
        start->carry(point.x, point.y, false);
        out[i] = point;
    }
}

void TransformStack::applyToRect(const RECT& in, RECT& out) const {
    POINT corners[2] = {{in.left, in.top}, {in.right, in.bottom}};
    apply(corners, corners);
    out = Rect::spanning(corners[0], corners[1]);
}

}  // namespace kes
