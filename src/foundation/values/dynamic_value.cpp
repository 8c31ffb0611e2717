#include "foundation/values/dynamic_value.h"

#include <cstdint>
#include <type_traits>

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"

namespace kes {

namespace {

constexpr const char* kReferenceToItself = "DynamicValue: Can't set a reference to itself";

// Multiplying and dividing by the factor are done in float for both instances; the integer one
// truncates toward zero, saturating.
float scaled(float v, float factor) { return v * factor; }
int32_t scaled(int32_t v, float factor) { return truncToInt32(static_cast<float>(v) * factor); }
float unscaled(float v, float factor) { return v / factor; }
int32_t unscaled(int32_t v, float factor) { return truncToInt32(static_cast<float>(v) / factor); }

template <typename T>
constexpr T initialValue() {
    if constexpr (std::is_floating_point_v<T>) {
        return T{1};
    } else {
        return T{0};
    }
}

}  // namespace

template <typename T>
DynamicValue<T>::DynamicValue() : ownValue_(initialValue<T>()) {}

template <typename T>
DynamicValue<T>::DynamicValue(T ownValue) : ownValue_(ownValue) {}

template <typename T>
DynamicValue<T>::~DynamicValue() {
    if (reference_ != nullptr) {
        // As unbind, but passing over a missing entry in the reference's listeners: followers of
        // this value read the number it showed while they are told of its end.
        const T shown = get();
        detach(false);
        set(shown);
    }
    // By index, re-reading the count: a listener may leave the list while it is told.
    for (int32_t i = 0; i < listeners_.count(); ++i) listeners_.get(i)->valueDeleted(this);
}

template <typename T>
T DynamicValue<T>::get() const {
    if (reference_ == nullptr) return ownValue_;
    return scaled(reference_->get(), factor_);
}

template <typename T>
void DynamicValue<T>::set(T v) {
    if (breakOnSet_) detach(true);
    if (reference_ != nullptr) {
        if (factor_ != 0.0f) reference_->set(unscaled(v, factor_));
        return;
    }
    ownValue_ = v;
    notifyListeners();
}

template <typename T>
void DynamicValue<T>::setReference(DynamicValue* ref, float factor, bool pushOwnValue, bool breakOnSet) {
    if (ref == nullptr) throwError(ERROR_INVALID_STATE);
    if (ref->chainLeadsTo(this)) throwError(ERROR_INVALID_STATE, kReferenceToItself);
    if (reference_ != nullptr) reference_->removeListener(this);
    factor_ = factor;
    reference_ = ref;
    ref->addListener(this);
    if (pushOwnValue && factor != 0.0f) ref->set(unscaled(ownValue_, factor));
    breakOnSet_ = breakOnSet;
}

template <typename T>
void DynamicValue<T>::unbind() {
    if (reference_ == nullptr) return;
    const T shown = get();
    detach(true);
    set(shown);
}

template <typename T>
void DynamicValue<T>::notifyListeners() {
    for (int32_t i = 0; i < listeners_.count(); ++i) listeners_.get(i)->valueChanged(this);
}

template <typename T>
void DynamicValue<T>::valueChanged(DynamicValue<T>* source) {
    if (source == reference_) notifyListeners();
}

template <typename T>
void DynamicValue<T>::valueDeleted(DynamicValue<T>* source) {
    if (source != reference_) return;
    const T shown = get();
    reference_ = nullptr;
    factor_ = 1.0f;
    breakOnSet_ = false;
    set(shown);
}

template <typename T>
bool DynamicValue<T>::chainLeadsTo(const DynamicValue* target) const {
    // The chain holds no cycle, since every binding that would close one is refused.
    for (const DynamicValue* link = this; link != nullptr; link = link->reference_) {
        if (link == target) return true;
    }
    return false;
}

template <typename T>
void DynamicValue<T>::detach(bool mustBeListed) {
    DynamicArray<DynamicValueListener<T>*>& listed = reference_->listeners_;
    const int32_t index = listed.indexOf(this);
    if (index >= 0 || mustBeListed) listed.removeAt(index);
    reference_ = nullptr;
    factor_ = 1.0f;
    breakOnSet_ = false;
}

template class DynamicValue<float>;
template class DynamicValue<int32_t>;

}  // namespace kes
