#pragma once
// Live integer geometry: one axis kept consistent over start, centre, end and size, two axes as a
// rectangle, and the constraint slot with its inequality bounds.

#include <array>
#include <cstdint>
#include <memory>

#include "foundation/values/dynamic_value.h"

namespace smartarttovect {
class LayoutConstraint;
}

namespace kes {

using DynamicLong = DynamicValue<int32_t>;

/// One axis. Whenever one of its four values changes, the two that depend on it are recomputed
/// from the changed one and the one changed before it, so that end = start + size and
/// centre = (start + end) / 2 hold (an odd size under a fixed centre keeps the centre).
class DynamicDimension final : public DynamicValueListener<int32_t> {
  public:
    DynamicDimension();
    /// start a, end b, centre (a + b) / 2, size b - a.
    DynamicDimension(int32_t a, int32_t b);
    ~DynamicDimension() override;
    DynamicDimension(const DynamicDimension&) = delete;
    DynamicDimension& operator=(const DynamicDimension&) = delete;

    int32_t startValue() const { return start.get(); }
    int32_t centreValue() const { return centre.get(); }
    int32_t endValue() const { return end.get(); }
    int32_t sizeValue() const { return size.get(); }

    /// Sets all four at once without recomputing; the last changed member stays as it was.
    void setRange(int32_t a, int32_t b);
    /// Moves start, centre and end by d; the size stays.
    void moveBy(int32_t d);

    void valueChanged(DynamicValue<int32_t>* source) override;
    void valueDeleted(DynamicValue<int32_t>* /*source*/) override {}

    /// Public so that callers can set and bind them.
    DynamicLong start;
    DynamicLong centre;
    DynamicLong end;
    DynamicLong size;

  private:
    enum class Member : int32_t { None = 0, Start = 1, Centre = 2, End = 3, Size = 4 };
    Member memberOf(const DynamicValue<int32_t>* source) const;
    /// Recomputes the two members that depend on the changed one and on the one changed before it.
    void recompute(Member changed);
    void startChanged();
    void centreChanged();
    void endChanged();
    void sizeChanged();
    void setSizeThenEnd(int32_t z);
    void setSizeThenStart(int32_t z);
    void setSizeThenCentre(int32_t z);
    void setEndThenCentre();
    void setStartThenCentre();
    void setStartFromCentreThenEnd();

    Member lastChanged_ = Member::None;
    bool updating_ = false;
};

/// Two axes; toRect reads left, top, right and bottom into a cache that the next call overwrites.
class DynamicRect {
  public:
    DynamicRect() = default;
    DynamicRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    virtual ~DynamicRect() = default;
    DynamicRect(const DynamicRect&) = delete;
    DynamicRect& operator=(const DynamicRect&) = delete;

    /// left, top, right, bottom.
    void setRect(const int32_t rect[4]);
    const int32_t* toRect();

    DynamicDimension x;
    DynamicDimension y;

  private:
    std::array<int32_t, 4> cache_{};
};

}  // namespace kes

namespace smartarttovect {

/// The comparison of a constraint that makes a bound: the slot may not fall below (4) or exceed (6)
/// it.
enum class BoundOperator : int32_t { GreaterOrEqual = 4, LessOrEqual = 6 };

/// A constraint slot of a render node: a dynamic value whose sets are clamped by the bounds that
/// constraints added, in the order they were added (the last that applies wins).
class Dimension final : public kes::DynamicLong {
  public:
    Dimension() = default;
    ~Dimension() override;

    void set(int32_t v) override;

    /// A bound that follows reference times factor; operator is the constraint's comparison code.
    /// A second bound from the same constraint changes nothing; another operator is ERROR_INVALID_STATE. When
    /// the reference is destroyed first, the bound keeps the last limit it gave.
    void addBound(const LayoutConstraint* constraint, int32_t op, float factor, kes::DynamicLong* reference);
    void addBound(const LayoutConstraint* constraint, int32_t op, int32_t value);
    bool hasBound(const LayoutConstraint* constraint) const;

    /// Set by the constraint pass when the slot follows the same node's parent.
    bool constrained = false;

    /// To be called just before value gains a listener: counts the times that a value without
    /// listeners got one, so that whoever skips followers without listeners knows when to look
    /// again. Every binding to a Dimension goes through here.
    static void beforeListening(const kes::DynamicLong& value);
    static uint64_t listeningEpoch();

  private:
    /// One inequality; it listens to its reference so as to outlive it.
    struct Bound final : kes::DynamicValueListener<int32_t> {
        Bound(const LayoutConstraint* constraint, kes::DynamicLong* reference, int32_t value, float factor,
              bool isUpper);
        ~Bound() override;
        Bound(const Bound&) = delete;
        Bound& operator=(const Bound&) = delete;

        int32_t limit() const;
        void valueChanged(kes::DynamicLong* /*source*/) override {}
        void valueDeleted(kes::DynamicLong* source) override;

        const LayoutConstraint* constraint;
        kes::DynamicLong* reference;
        int32_t value;
        float factor;
        bool isUpper;
        std::unique_ptr<Bound> next;
    };
    void append(std::unique_ptr<Bound> bound);

    std::unique_ptr<Bound> bounds_;
};

}  // namespace smartarttovect
