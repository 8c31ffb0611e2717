/*
 * Keeps integer geometry consistent while callers set its parts one at a time. An axis listens to
 * its own start, centre, end and size: a set from outside reaches valueChanged, which picks the
 * pair to recompute from the member changed now and the one changed before, while a flag mutes the
 * sets it makes itself. A rectangle is two such axes. The constraint slot instead clamps on the
 * way in: each set runs through a chain of bounds, fixed or following another value. Bounds read
 * their reference when the slot is set, so a later change of the reference alone does not move the
 * slot.
 */
#include "shapes/node/dynamic_geometry.h"

#include <algorithm>

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"

namespace kes {

namespace {

/// Sets the updating flag for the lifetime of the guard.
class UpdatingGuard {
  public:
    // Guards must not nest on the same flag: the inner one would clear it while the outer still
    // needs it. valueChanged therefore tests the flag before it creates one.
    explicit UpdatingGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~UpdatingGuard() { flag_ = false; }
    UpdatingGuard(const UpdatingGuard&) = delete;
    UpdatingGuard& operator=(const UpdatingGuard&) = delete;

  private:
    bool& flag_;
};

int32_t half(int32_t v) { return v / 2; }
int32_t twice(int32_t v) { return multiplySaturated(v, 2); }
// The sum is taken in 64 bits because two large coordinates can overflow 32. Division truncates
// toward zero, so -3 and 0 give -1.
int32_t centreOf(int32_t a, int32_t b) { return saturateToInt32((int64_t{a} + b) / 2); }

}  // namespace

DynamicDimension::DynamicDimension() {
    start.addListener(this);
    centre.addListener(this);
    end.addListener(this);
    size.addListener(this);
}

DynamicDimension::DynamicDimension(int32_t a, int32_t b) : DynamicDimension() {
    const UpdatingGuard guard(updating_);
    start.set(a);
    centre.set(centreOf(a, b));
    end.set(b);
    size.set(subtractSaturated(b, a));
}

// Unregisters in the body, while the four members still exist; they are destroyed only afterwards.
DynamicDimension::~DynamicDimension() {
    start.removeListener(this);
    centre.removeListener(this);
    end.removeListener(this);
    size.removeListener(this);
}

void DynamicDimension::setRange(int32_t a, int32_t b) {
    const UpdatingGuard guard(updating_);
    centre.set(centreOf(a, b));
    size.set(subtractSaturated(b, a));
    start.set(a);
    end.set(b);
}

void DynamicDimension::moveBy(int32_t d) {
    const UpdatingGuard guard(updating_);
    centre.set(addSaturated(centre.get(), d));
    start.set(addSaturated(start.get(), d));
    end.set(addSaturated(end.get(), d));
}

DynamicDimension::Member DynamicDimension::memberOf(const DynamicValue<int32_t>* source) const {
    if (source == &start) return Member::Start;
    if (source == &centre) return Member::Centre;
    if (source == &end) return Member::End;
    if (source == &size) return Member::Size;
    return Member::None;
}

void DynamicDimension::valueChanged(DynamicValue<int32_t>* source) {
    if (updating_) return;
    const Member changed = memberOf(source);
    if (changed == Member::None) return;
    // From here on, the sets made by recompute come back to valueChanged and return at once, so
    // one change cannot trigger a cascade.
    const UpdatingGuard guard(updating_);
    recompute(changed);
    // Stored only after recompute, whose handlers need the previous member here. Muted sets never
    // reach this line, so only outside changes count.
    lastChanged_ = changed;
}

void DynamicDimension::recompute(Member changed) {
    switch (changed) {
        case Member::Start:
            startChanged();
            break;
        case Member::Centre:
            centreChanged();
            break;
        case Member::End:
            endChanged();
            break;
        case Member::Size:
            sizeChanged();
            break;
        case Member::None:
            break;
    }
}

// With centre 50 set last, start 20 gives size 60 and end 80. With end 80 set last, start 20 gives
// size 60 and centre 50. Otherwise, also when start is set twice running, the size is kept and the
// axis moves.
void DynamicDimension::startChanged() {
    if (lastChanged_ == Member::Centre)
        setSizeThenEnd(twice(subtractSaturated(centre.get(), start.get())));
    else if (lastChanged_ == Member::End)
        setSizeThenCentre(subtractSaturated(end.get(), start.get()));
    else
        setEndThenCentre();
}

void DynamicDimension::centreChanged() {
    if (lastChanged_ == Member::Start)
        setSizeThenEnd(twice(subtractSaturated(centre.get(), start.get())));
    else if (lastChanged_ == Member::End)
        setSizeThenStart(twice(subtractSaturated(end.get(), centre.get())));
    else
        setStartFromCentreThenEnd();
}

void DynamicDimension::endChanged() {
    if (lastChanged_ == Member::Start)
        setSizeThenCentre(subtractSaturated(end.get(), start.get()));
    else if (lastChanged_ == Member::Centre)
        setSizeThenStart(twice(subtractSaturated(end.get(), centre.get())));
    else
        setStartThenCentre();
}

// Keeps whichever of centre or end was set just before, else the start. Centre 50 then size 20
// gives 40 to 60; a further size 30 now follows a size change, so start stays 40, end becomes 70
// and centre 55.
void DynamicDimension::sizeChanged() {
    if (lastChanged_ == Member::Centre)
        setStartFromCentreThenEnd();
    else if (lastChanged_ == Member::End)
        setStartThenCentre();
    else
        setEndThenCentre();
}

void DynamicDimension::setSizeThenEnd(int32_t z) {
    size.set(z);
    end.set(addSaturated(start.get(), size.get()));
}

void DynamicDimension::setSizeThenStart(int32_t z) {
    size.set(z);
    start.set(subtractSaturated(end.get(), size.get()));
}

void DynamicDimension::setSizeThenCentre(int32_t z) {
    size.set(z);
    centre.set(centreOf(start.get(), end.get()));
}

void DynamicDimension::setEndThenCentre() {
    end.set(addSaturated(start.get(), size.get()));
    centre.set(centreOf(start.get(), end.get()));
}

void DynamicDimension::setStartThenCentre() {
    start.set(subtractSaturated(end.get(), size.get()));
    centre.set(centreOf(start.get(), end.get()));
}

// End is derived from start plus size rather than centre plus half, so an odd size survives:
// centre 10 and size 5 give 8 to 13.
void DynamicDimension::setStartFromCentreThenEnd() {
    start.set(subtractSaturated(centre.get(), half(size.get())));
    end.set(addSaturated(start.get(), size.get()));
}

DynamicRect::DynamicRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
    : x(left, right), y(top, bottom) {}

void DynamicRect::setRect(const int32_t rect[4]) {
    x.setRange(rect[0], rect[2]);
    y.setRange(rect[1], rect[3]);
}

const int32_t* DynamicRect::toRect() {
    cache_ = {x.start.get(), y.start.get(), x.end.get(), y.end.get()};
    return cache_.data();
}

}  // namespace kes

namespace smartarttovect {

namespace {

uint64_t& listeningEpochCount() {
    static uint64_t epoch = 0;
    return epoch;
}

}  // namespace

// Must run before addListener, since afterwards the list is no longer empty and the epoch would
// not advance.
void Dimension::beforeListening(const kes::DynamicLong& value) {
    if (value.listeners().empty()) ++listeningEpochCount();
}

uint64_t Dimension::listeningEpoch() { return listeningEpochCount(); }

Dimension::~Dimension() {
    // Unlink iteratively so that a long chain cannot exhaust the stack.
    while (bounds_) bounds_ = std::move(bounds_->next);
}

Dimension::Bound::Bound(const LayoutConstraint* constraint, kes::DynamicLong* reference, int32_t value,
                        float factor, bool isUpper)
    : constraint(constraint), reference(reference), value(value), factor(factor), isUpper(isUpper) {
    if (reference != nullptr) {
        Dimension::beforeListening(*reference);
        reference->addListener(this);
    }
}

Dimension::Bound::~Bound() {
    if (reference != nullptr) reference->removeListener(this);
}

// The product is computed in float, so reference values beyond 16777216 in magnitude may lose
// their low digits.
int32_t Dimension::Bound::limit() const {
    return reference != nullptr ? kes::truncToInt32(static_cast<float>(reference->get()) * factor) : value;
}

void Dimension::Bound::valueDeleted(kes::DynamicLong* source) {
    if (source != reference) return;
    // Must come before the reference is cleared, because limit still reads it: a reference of 200
    // with factor 0.5 freezes the bound at 100. The null reference then also keeps the destructor
    // from touching the dead value.
    value = limit();
    reference = nullptr;
    factor = 1.0f;
}

// Bounds that conflict are not reconciled: with a lower bound of 50 added before an upper bound of
// 40, a set of 30 rises to 50 and ends at 40.
void Dimension::set(int32_t v) {
    for (const Bound* b = bounds_.get(); b != nullptr; b = b->next.get()) {
        const int32_t limit = b->limit();
        v = b->isUpper ? std::min(v, limit) : std::max(v, limit);
    }
    kes::DynamicLong::set(v);
}

// Adds at the tail because set applies bounds in chain order, then sets the current value again so
// that the new bound takes effect at once.
void Dimension::append(std::unique_ptr<Bound> bound) {
    std::unique_ptr<Bound>* tail = &bounds_;
    while (*tail) tail = &(*tail)->next;
    *tail = std::move(bound);
    set(get());
}

namespace {

bool isUpperBound(int32_t op) {
    if (op == static_cast<int32_t>(BoundOperator::GreaterOrEqual)) return false;
    if (op == static_cast<int32_t>(BoundOperator::LessOrEqual)) return true;
    kes::throwError(kes::ERROR_INVALID_STATE);
}

}  // namespace

void Dimension::addBound(const LayoutConstraint* constraint, int32_t op, float factor,
                         kes::DynamicLong* reference) {
    // The duplicate test comes first, so a repeated constraint returns before its operator is
    // checked.
    if (hasBound(constraint)) return;
    const bool upper = isUpperBound(op);
    // The 0 is not used as a limit while there is a reference; with a null one the bound is a
    // fixed 0.
    append(std::make_unique<Bound>(constraint, reference, 0, factor, upper));
}

void Dimension::addBound(const LayoutConstraint* constraint, int32_t op, int32_t value) {
    if (hasBound(constraint)) return;
    const bool upper = isUpperBound(op);
    append(std::make_unique<Bound>(constraint, nullptr, value, 1.0f, upper));
}

bool Dimension::hasBound(const LayoutConstraint* constraint) const {
    for (const Bound* b = bounds_.get(); b != nullptr; b = b->next.get()) {
        if (b->constraint == constraint) return true;
    }
    return false;
}

}  // namespace smartarttovect
