#include "diagram/definition/layout_constraint.h"

#include <cmath>

namespace smartarttovect {

bool isFontSizeType(int32_t type) {
    return type == static_cast<int32_t>(ConstraintType::PrimaryFontSize) ||
           type == static_cast<int32_t>(ConstraintType::SecondaryFontSize);
}

namespace {

/// Truncates toward zero; anything outside the 32-bit range, a value that is not a number included,
/// gives the out-of-range mark.
int32_t truncOrMark(float t) {
    if (!(t >= -2147483648.0f && t < 2147483648.0f)) return kTwipsOutOfRange;
    return static_cast<int32_t>(t);
}

}  // namespace

int32_t constraintTwips(int32_t type, float value, float factor) {
    float t = 0.0f;
    if (isFontSizeType(type)) {
        t = value * 20.0f;
    } else {
        t = value * 1440.0f;
        t = t / 25.4f;
    }
    t = t * factor;
    t = t + 0.5f;
    return truncOrMark(t);
}

int32_t ruleTwips(int32_t type, float value) {
    if (isFontSizeType(type)) return truncOrMark(value * 20.0f);
    float t = value * 14400.0f;
    t = t / 254.0f;
    return truncOrMark(t);
}

/// A target's own stand-in for the constraint: it follows the target's source, or holds a value.
class LayoutConstraint::TargetBinding final : public kes::DynamicLong {
  public:
    explicit TargetBinding(const LayoutConstraint& owner) : owner(owner) {}
    const LayoutConstraint& owner;
};

LayoutConstraint::LayoutConstraint(LayoutComplexObject* owner) : owner(owner) {}

LayoutConstraint::~LayoutConstraint() = default;

void LayoutConstraint::updateValue() { set(constraintTwips(type, value, factor)); }

kes::DynamicLong* LayoutConstraint::bindingOf(const kes::DynamicLong& target) const {
    auto* binding = dynamic_cast<TargetBinding*>(target.reference());
    return binding != nullptr && &binding->owner == this ? binding : nullptr;
}

kes::DynamicLong& LayoutConstraint::bindingFor(kes::DynamicLong& target) {
    if (kes::DynamicLong* existing = bindingOf(target)) return *existing;
    bindings_.push_back(std::make_unique<TargetBinding>(*this));
    TargetBinding& binding = *bindings_.back();
    target.setReference(&binding, 1.0f, false, false);
    return binding;
}

LayoutConstraint::AudienceKey LayoutConstraint::currentAudienceKey() const {
    return {listeners().count(), joins_, Dimension::listeningEpoch()};
}

bool LayoutConstraint::reacts(int32_t listenerIndex) const {
    // A Dimension that follows this value passes a change on to its own listeners and does nothing
    // else; anything else may react.
    const auto* follower = dynamic_cast<const Dimension*>(listeners().get(listenerIndex));
    return follower == nullptr || follower->reference() != this || !follower->listeners().empty();
}

void LayoutConstraint::findAudience() {
    audience_.clear();
    for (int32_t i = 0; i < listeners().count(); ++i) {
        if (reacts(i)) audience_.push_back(i);
    }
    audienceKey_ = currentAudienceKey();
    ++audienceSearches_;
}

void LayoutConstraint::addFollower(kes::DynamicLong& target) {
    const bool rejoining = target.reference() == this;
    const bool known = audienceKey_ == currentAudienceKey();
    target.setReference(this, 1.0f, false, false);
    if (rejoining || !known) {
        // Those after its old place moved up: look again at the next change.
        ++joins_;
        return;
    }
    // Appended: the others keep their places.
    const int32_t last = listeners().count() - 1;
    if (reacts(last)) audience_.push_back(last);
    audienceKey_ = currentAudienceKey();
}

void LayoutConstraint::notifyListeners() {
    if (!(audienceKey_ == currentAudienceKey())) findAudience();
    const uint64_t search = audienceSearches_;
    // While nothing changes who listens, telling the audience is telling every listener in order.
    // Once a listener changes that, the rest are told as a plain walk of the list would tell them,
    // from the place after the last one told.
    const auto unchanged = [&] {
        return audienceSearches_ == search && audienceKey_ == currentAudienceKey();
    };
    int32_t last = -1;
    for (size_t k = 0; k < audience_.size(); ++k) {
        if (!unchanged()) break;
        last = audience_[k];
        listeners().get(last)->valueChanged(this);
    }
    if (unchanged()) return;
    for (int32_t i = last + 1; i < listeners().count(); ++i) listeners().get(i)->valueChanged(this);
}

void LayoutRule::setValue(float v) {
    value = v;
    valueTwips = ruleTwips(type, v);
}

void LayoutRule::setMax(float m) {
    max = m;
    maxTwips = ruleTwips(type, m);
}

}  // namespace smartarttovect
