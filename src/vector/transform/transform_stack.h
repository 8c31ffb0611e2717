#pragma once
// The transform argument of every drawing call: a stack of transforms chained to a parent.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "vector/transform/transform_2d.h"
#include "vector/transform/transform_record.h"
#include "win32/win32.h"

namespace kes {

class TransformStack;

/// What a drawing call receives as its transform; a transform stack is the only kind.
class TransformedObject {
  public:
    virtual ~TransformedObject() = default;
    virtual TransformStack* getTransformStack() = 0;
    virtual const TransformStack* getTransformStack() const = 0;

    /// True when this stack and every stack up the parent chain transform nothing.
    bool isIdentity() const;
};

/// Transforms grouped by push operation: each push opens a group (a null entry separates it from
/// the one before), `pop` removes the latest group. The last pushed transform acts first on a
/// point, the first pushed last, and the parent's chain after all of this stack's. A transform
/// that stops the chain ends the mapping after itself.
///
/// Points are carried through the whole chain in floating point and truncated once; a chain that
/// is wholly the identity leaves points untouched without visiting its entries.
///
/// Transforms are held by value, and `clear` keeps their storage, so that a stack that is cleared
/// and pushed again for every drawing call allocates only while it grows.
class TransformStack : public TransformedObject {
  public:
    TransformStack() = default;
    /// Copies every entry, the signs, the identity flag and the parent link (shared, not copied).
    TransformStack(const TransformStack& other);
    TransformStack& operator=(const TransformStack& other);
    ~TransformStack() override = default;

    TransformStack* getTransformStack() override { return this; }
    const TransformStack* getTransformStack() const override { return this; }

    /// Deletes all transforms and keeps their storage; signs and parent stay.
    void clear();
    /// A new identity transform carrying the stack's direction signs. Nothing calls it yet; kept
    /// as the way to start a transform that agrees with the stack.
    std::unique_ptr<Transform2D> createTransform() const;

    /// Tenths of a degree, normalised into [0, 3600) first.
    void pushRotation(const POINT& centre, int32_t tenths);
    void pushRotation(const POINT& centre, float radians);
    void pushTranslation(int32_t dx, int32_t dy);
    void pushTranslation(float dx, float dy);
    void pushScale(const POINT& centre, float sx, float sy);
    /// One group of the records, the last record acting first. No records push nothing but the
    /// group separator.
    void pushRecords(std::span<const TransformRecord> records);
    /// Removes the latest group; harmless on an empty stack.
    void pop();

    void apply(int32_t& x, int32_t& y) const;
    void apply(double& x, double& y) const;
    void apply(const POINT& in, POINT& out) const;
    /// out holds at least as many points as in, and may be the same array. With skipRotations,
    /// rotating transforms are passed over.
    void apply(std::span<const POINT> in, std::span<POINT> out, bool skipRotations = false) const;
    void apply(std::span<const PointD> in, std::span<PointD> out) const;
    /// Maps both corners and orders them so that left <= right and top <= bottom.
    void applyToRect(const RECT& in, RECT& out) const;

    /// True when no entry of this stack transforms (the parent chain is not asked).
    bool ownIdentity() const { return identity_; }
    int32_t xDirection() const { return xDirection_; }
    int32_t yDirection() const { return yDirection_; }
    /// -1 for an axis that the page flips; copied into every transform created afterwards.
    void setXDirection(int32_t sign) { xDirection_ = sign; }
    void setYDirection(int32_t sign) { yDirection_ = sign; }
    TransformedObject* parent() const { return parent_; }
    /// Lent; its chain applies after this stack's.
    void setParent(TransformedObject* parent) { parent_ = parent; }

    /// Entries in push order; null entries separate groups.
    int32_t entryCount() const { return static_cast<int32_t>(transforms_.size()); }
    const Transform2D* entry(int32_t index) const {
        const std::optional<Transform2D>& entry = transforms_.at(static_cast<size_t>(index));
        return entry ? &*entry : nullptr;
    }

  private:
    void beginGroup();
    /// An identity transform with the stack's direction signs.
    Transform2D newTransform() const;
    void append(const Transform2D& transform);
    void appendPositionOnlyGroupEnd();
    /// The first stack of the chain, from this one up, that transforms; null when none does.
    const TransformStack* firstTransformingStack() const;
    template <typename T>
    void carry(T& x, T& y, bool skipRotations) const;

    /// Empty entries separate the groups.
    std::vector<std::optional<Transform2D>> transforms_;
    int32_t xDirection_ = 1;
    int32_t yDirection_ = 1;
    bool identity_ = true;
    TransformedObject* parent_ = nullptr;
};

}  // namespace kes
