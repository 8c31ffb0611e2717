/*
 * Keeps the scene tree as doubly linked lists whose links sit in the objects themselves, and
 * moves, measures and cuts whole subtrees through it. Adding, inserting and removing all go
 * through detach and linkBefore, which keep the neighbour links, the two ends and the child count
 * in step. Checks run before anything is unlinked, so a refused move of a linked child leaves the
 * tree as it was. Changing the list or transforming points does not invalidate cached boxes;
 * callers ask for a recompute afterwards.
 */
#include "scene3d/object3d.h"

#include "foundation/error/exception.h"
#include "scene3d/point_pool.h"

namespace kes {
namespace {

const BoundingBox3D& emptyBox() {
    static const BoundingBox3D box;
    return box;
}

}  // namespace

// The default for objects with nothing to cut: pieces is left alone.
bool Object3D::split(const Plane3D& /*plane*/, FigureList* /*pieces*/) { return false; }

void Object3D::translate(float x, float y, float z) {
    Matrix3D m;
    m.translate(x, y, z);
    transform(m);
}

// Like the other wrappers, builds a matrix with one step and hands it to the virtual transform. It
// works about the origin of the scene, not the object's centre: scaling by 2 moves a point at x =
// 3 to x = 6.
void Object3D::scale(float x, float y, float z) {
    Matrix3D m;
    m.scale(x, y, z);
    transform(m);
}

void Object3D::rotateX(float angle) {
    Matrix3D m;
    m.rotateX(angle);
    transform(m);
}

void Object3D::rotateY(float angle) {
    Matrix3D m;
    m.rotateY(angle);
    transform(m);
}

void Object3D::rotateZ(float angle) {
    Matrix3D m;
    m.rotateZ(angle);
    transform(m);
}

// Children are deleted one by one from the front, so that a long list costs no deep recursion.
ComplexObject3D::~ComplexObject3D() {
    while (first_ != nullptr) {
        // Unlinking has to come before deletion, because a deleted object does not unlink itself
        // and first_ would be left dangling.
        const std::unique_ptr<Object3D> child(detach(*first_));
    }
}

// Starts at this container itself and climbs to the root, so it also refuses putting a container
// into itself. Without it a cycle could form and walks over the tree would not end.
void ComplexObject3D::checkNotAncestor(const Object3D& child) const {
    for (const Object3D* level = this; level != nullptr; level = level->parent()) {
        if (level == &child) throwError(ERROR_INVALID_STATE);
    }
}

// Works on the child's own container, whichever that is, and returns an object without a parent
// unchanged. The child's links are cleared so that it can be linked elsewhere.
Object3D* ComplexObject3D::detach(Object3D& child) {
    ComplexObject3D* owner = child.parent_;
    if (owner == nullptr) return &child;
    if (child.previous_ != nullptr) {
        child.previous_->next_ = child.next_;
    } else {
        owner->first_ = child.next_;
    }
    if (child.next_ != nullptr) {
        child.next_->previous_ = child.previous_;
    } else {
        owner->last_ = child.previous_;
    }
    --owner->childCount_;
    child.parent_ = nullptr;
    child.previous_ = nullptr;
    child.next_ = nullptr;
    return &child;
}

// Links an unlinked child before position, or at the end when position is null.
void ComplexObject3D::linkBefore(Object3D* position, Object3D* child) {
    child->parent_ = this;
    child->next_ = position;
    child->previous_ = position != nullptr ? position->previous_ : last_;
    if (child->previous_ != nullptr) {
        child->previous_->next_ = child;
    } else {
        first_ = child;
    }
    if (position != nullptr) {
        position->previous_ = child;
    } else {
        last_ = child;
    }
    ++childCount_;
}

Object3D& ComplexObject3D::add(std::unique_ptr<Object3D> child) {
    checkNotAncestor(*child);
    Object3D* adopted = detach(*child.release());
    linkBefore(nullptr, adopted);
    return *adopted;
}

void ComplexObject3D::add(Object3D& child) {
    // An object without a parent is refused, since no container owns it that could pass the
    // ownership on; new objects come in through the unique_ptr overload.
    if (child.parent_ == nullptr) throwError(ERROR_INVALID_STATE);
    checkNotAncestor(child);
    linkBefore(nullptr, detach(child));
}

// In the list A, B, C, insert(1, A) first leaves B, C and then links A before C, giving B, A, C. A
// negative index puts the child in front.
void ComplexObject3D::insert(int32_t index, Object3D& child) {
    if (childCount_ == 1 && first_ == &child) return;
    if (child.parent_ == nullptr) throwError(ERROR_INVALID_STATE);
    checkNotAncestor(child);
    detach(child);
    Object3D* position = first_;
    for (int32_t i = 0; i < index && position != nullptr; ++i) position = position->next_;
    linkBefore(position, &child);
}

void ComplexObject3D::insertAfter(Object3D& reference, Object3D& child) {
    if (reference.parent_ != this || child.parent_ == nullptr) throwError(ERROR_INVALID_STATE);
    // Detaching would clear reference.next_ and so send the object to the end of the list.
    if (&reference == &child) return;
    checkNotAncestor(child);
    detach(child);
    // The next link is read after detaching, because the child may itself have been the one
    // following reference.
    linkBefore(reference.next_, &child);
}

void ComplexObject3D::insertAfter(Object3D& reference, std::unique_ptr<Object3D> child) {
    if (reference.parent_ != this) throwError(ERROR_INVALID_STATE);
    checkNotAncestor(*child);
    linkBefore(reference.next_, detach(*child.release()));
}

std::unique_ptr<Object3D> ComplexObject3D::remove(Object3D& child) {
    if (child.parent_ != this) throwError(ERROR_INVALID_STATE);
    return std::unique_ptr<Object3D>(detach(child));
}

// Recompute is passed down, so setting it refreshes the whole subtree; without it valid boxes of
// children are reused.
const BoundingBox3D& ComplexObject3D::getBounds(bool recompute) {
    if (!recompute && bounds_.valid) return bounds_;
    bounds_.reset();
    for (Object3D* child = first_; child != nullptr; child = child->next())
        bounds_.unite(child->getBounds(recompute));
    return bounds_;
}

const BoundingBox3D& ComplexObject3D::getProjectedBounds(bool recompute) {
    if (!recompute && projectedBounds_.valid) return projectedBounds_;
    projectedBounds_.reset();
    for (Object3D* child = first_; child != nullptr; child = child->next()) {
        projectedBounds_.unite(child->getProjectedBounds(recompute));
    }
    return projectedBounds_;
}

void transformDistinctPoints(Object3D& object, const Matrix3D& m) {
    // The set removes repeats: a corner shared by three faces and translated by 5 moves by 5, not
    // 15. The cast below relies on collectPoints inserting nothing but Point3D addresses.
    PointerSet points;
    object.collectPoints(points);
    for (const void* key : points) {
        auto* point = static_cast<Point3D*>(const_cast<void*>(key));
        m.transformPoint(point->world, point->world);
    }
}

// One set covers the whole subtree. Calling transform on each child would move points shared
// between children more than once.
void ComplexObject3D::transform(const Matrix3D& m) { transformDistinctPoints(*this, m); }

bool ComplexObject3D::split(const Plane3D& plane, FigureList* pieces) {
    bool any = false;
    Object3D* child = first_;
    while (child != nullptr) {
        // Fetched before the cut, since splitting may change the list around the child.
        Object3D* following = child->next();
        // The call stands left of the || so that it runs for every child; the other way round, the
        // first successful cut would stop the rest from being asked.
        any = child->split(plane, pieces) || any;
        child = following;
    }
    return any;
}

// Containers among the children recurse in list order, which gives FigureSet3D its depth-first
// order.
void ComplexObject3D::collectFiguresOfChildren(FigureList& out) {
    for (Object3D* child = first_; child != nullptr; child = child->next()) child->collectFigures(out);
}

void ComplexObject3D::collectPointsOfChildren(PointerSet& out) {
    for (Object3D* child = first_; child != nullptr; child = child->next()) child->collectPoints(out);
}

void ComplexObject3D::collectLightsOfChildren(LightList& out) {
    for (Object3D* child = first_; child != nullptr; child = child->next()) child->collectLights(out);
}

const BoundingBox3D& Lightsource3D::getBounds(bool /*recompute*/) { return emptyBox(); }

const BoundingBox3D& Lightsource3D::getProjectedBounds(bool /*recompute*/) { return emptyBox(); }

// The old direction is replaced even when the result is false. For example, (3, 0, 4) is stored as
// about (0.6, 0, 0.8).
bool Lightsource3D::setDirection(float x, float y, float z) noexcept {
    direction_ = Vector3D{x, y, z};
    return direction_.normalize();
}

}  // namespace kes
