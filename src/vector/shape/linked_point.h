#pragma once
// Points that move together: a ring of linked points takes every change of one of them.

#include <cstdint>

namespace kes {

class LinkedPoint;

/// Told of every change of the points that name it.
class LinkedPointListener {
  public:
    virtual ~LinkedPointListener() = default;
    virtual void pointChanged(LinkedPoint& point) = 0;
};

/// A point in a ring of linked points (alone when its link is null). A point that dies leaves its
/// ring first. The listener is lent.
class LinkedPoint {
  public:
    LinkedPoint() = default;
    LinkedPoint(int32_t x, int32_t y) : x_(x), y_(y) {}
    explicit LinkedPoint(LinkedPointListener* listener) : listener_(listener) {}
    LinkedPoint(LinkedPointListener* listener, int32_t x, int32_t y) : x_(x), y_(y), listener_(listener) {}
    /// The coordinates; a copy of a point in a ring joins the ring right after it, so the source
    /// changes too.
    LinkedPoint(LinkedPoint& other);
    LinkedPoint& operator=(const LinkedPoint&) = delete;
    ~LinkedPoint() { unlink(); }

    int32_t x() const { return x_; }
    int32_t y() const { return y_; }
    LinkedPoint* next() const { return next_; }

    /// Moves this point and every other point of its ring, telling each listener; nothing when
    /// the point is already there.
    void set(int32_t x, int32_t y);
    /// Leaves the current ring and joins other's as the point before other.
    void linkTo(LinkedPoint& other);
    /// Leaves the ring; a ring of two leaves the other point alone.
    void unlink();
    /// Sets each point from `from`, following the links until null, `to` or back at `from`, and
    /// tells its listener.
    static void propagate(LinkedPoint* from, const LinkedPoint* to, int32_t x, int32_t y);

  private:
    void place(int32_t x, int32_t y);
    LinkedPoint* previous();

    int32_t x_ = 0;
    int32_t y_ = 0;
    LinkedPoint* next_ = nullptr;
    LinkedPointListener* listener_ = nullptr;
};

}  // namespace kes
