#pragma once
// Values that follow other values times a factor, and tell their listeners of changes.

#include <cstdint>

#include "foundation/containers/dynamic_array.h"

namespace kes {

template <typename T>
class DynamicValue;

/// Told when a dynamic value changes and when it is destroyed.
template <typename T>
class DynamicValueListener {
  public:
    virtual ~DynamicValueListener() = default;
    virtual void valueChanged(DynamicValue<T>* source) = 0;
    /// source is being destroyed: it is still readable, but must not be kept.
    virtual void valueDeleted(DynamicValue<T>* source) = 0;
};

/// A value that either holds its own number (free) or follows another dynamic value, its
/// reference, times a factor (bound). A bound value reads through its reference and passes a set
/// back to it divided by the factor, so that a group of labels shares one scale. Listeners are
/// told of each change and of the value's destruction, in order of registration; a dynamic value
/// that follows another is among that value's listeners. Instances: float (text label scales) and
/// int32_t (diagram dimensions), where every read and every passed value is computed in float and
/// truncated toward zero at each link of a chain.
template <typename T>
class DynamicValue : public DynamicValueListener<T> {
  public:
    /// Free, holding the number the engine starts every such value with: 1.0 for float, 0 for int32_t.
    DynamicValue();
    explicit DynamicValue(T ownValue);
    /// Frees the value (as unbind does, passing over a missing listener entry), then tells every
    /// listener, so that each value that followed this one keeps the number it showed.
    ~DynamicValue() override;

    DynamicValue(const DynamicValue&) = delete;
    DynamicValue& operator=(const DynamicValue&) = delete;

    T get() const;
    /// Free: takes v and tells the listeners. Bound: passes v / factor to the reference, and the
    /// change comes back through valueChanged (with factor 0 nothing is passed on). A value bound
    /// with breakOnSet first becomes free, without keeping what it showed.
    virtual void set(T v);

    /// Follows ref from now on, leaving any previous reference. With pushOwnValue, ref is set to this
    /// value's own number divided by factor (not with factor 0); otherwise nobody is told.
    /// A null ref, or one whose chain of references leads back to this value, is ERROR_INVALID_STATE
    /// and changes nothing.
    void setReference(DynamicValue* ref, float factor, bool pushOwnValue, bool breakOnSet);

    /// Becomes free, keeping the number it showed, and tells its listeners. Nothing when free.
    void unbind();

    void addListener(DynamicValueListener<T>* listener) { listeners_.append(listener); }
    /// Removes the first registration of listener; one that is not registered is
    /// ERROR_INDEX_OUT_OF_RANGE.
    void removeListener(DynamicValueListener<T>* listener) { listeners_.remove(listener); }
    /// Calls valueChanged (this) on every listener, in order.
    virtual void notifyListeners();

    void valueChanged(DynamicValue<T>* source) override;
    void valueDeleted(DynamicValue<T>* source) override;

    /// The value followed, or null when free; not owned.
    DynamicValue* reference() const noexcept { return reference_; }
    float factor() const noexcept { return factor_; }
    bool breaksOnSet() const noexcept { return breakOnSet_; }
    const DynamicArray<DynamicValueListener<T>*>& listeners() const noexcept { return listeners_; }

  private:
    bool chainLeadsTo(const DynamicValue* target) const;
    /// Leaves the reference; with mustBeListed, a missing entry in its listeners is an error.
    void detach(bool mustBeListed);

    T ownValue_;
    DynamicValue* reference_ = nullptr;
    bool breakOnSet_ = false;
    float factor_ = 1.0f;
    DynamicArray<DynamicValueListener<T>*> listeners_;
};

extern template class DynamicValue<float>;
extern template class DynamicValue<int32_t>;

}  // namespace kes
