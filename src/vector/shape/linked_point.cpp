/*
 * Closes the next_ links of points into a ring, where a lone point holds null instead of a link to
 * itself. A change walks the ring through place(), which stores the coordinates before it tells
 * the listener.
 */
#include "vector/shape/linked_point.h"

namespace kes {

LinkedPoint::LinkedPoint(LinkedPoint& other) : x_(other.x_), y_(other.y_) {
    if (other.next_ == nullptr) return;
    next_ = other.next_;
    other.next_ = this;
}

void LinkedPoint::place(int32_t x, int32_t y) {
    x_ = x;
    y_ = y;
    if (listener_ != nullptr) listener_->pointChanged(*this);
}

void LinkedPoint::set(int32_t x, int32_t y) {
    if (x == x_ && y == y_) return;
    place(x, y);
    for (LinkedPoint* p = next_; p != nullptr && p != this; p = p->next_) p->place(x, y);
}

LinkedPoint* LinkedPoint::previous() {
    if (next_ == nullptr) return nullptr;
    LinkedPoint* p = next_;
    while (p->next_ != this) p = p->next_;
    return p;
}

void LinkedPoint::unlink() {
    LinkedPoint* before = previous();
    if (before == nullptr) return;
    // In a ring of two, before and next_ are the same point, which must end with null, not a link
    // to itself.
    before->next_ = before == next_ ? nullptr : next_;
    next_ = nullptr;
}

void LinkedPoint::linkTo(LinkedPoint& other) {
    if (&other == this) return;
    // Leaving comes first, because the point before other could be this one: in a ring A, B, C,
    // linking A to B must find C.
    unlink();
    LinkedPoint* before = other.previous();
    if (before == nullptr) {
        other.next_ = this;
    } else {
        before->next_ = this;
    }
    next_ = &other;
}

void LinkedPoint::propagate(LinkedPoint* from, const LinkedPoint* to, int32_t x, int32_t y) {
    // A `to` outside the ring would never be met: the walk also ends once round the ring.
    LinkedPoint* p = from;
    while (p != nullptr && p != to) {
        p->place(x, y);
        p = p->next_;
        if (p == from) break;
    }
}

}  // namespace kes
