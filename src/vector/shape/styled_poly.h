#pragma once
// Polygon buffers whose points are divided into parts with pens and brushes of their own.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/io/item_id.h"
#include "vector/shape/vpoly.h"

namespace kes {

class TransformStack;

/// A run of points drawn with one pen and one brush: from firstPoint to the next part's first
/// point (the last part to the end). -1 stands for no pen or no brush.
struct PolyPart {
    int32_t firstPoint = 0;
    int32_t penIndex = -1;
    int32_t brushIndex = -1;
};

/// Consecutive parts with equal pens or brushes share one stored copy, so a drawing of many calls
/// with one pen keeps one pen. A part inherits the pen and brush of the part before it.
class StyledPoly : public VPoly {
  public:
    StyledPoly() = default;
    /// The points, the parts and a fresh copy of every stored pen and brush.
    StyledPoly(const StyledPoly& other);
    StyledPoly& operator=(const StyledPoly&) = delete;
    ~StyledPoly() override = default;

    /// Empties the points and the parts and deletes the stored pens and brushes.
    void reset() override;

    /// The pen of the current part (which begins here unless it has no points yet). A null pen
    /// and the null pen style mean no pen.
    void usePen(const Pen* pen);
    /// A null brush and the brush kind none mean no brush.
    void useBrush(const Brush* brush);
    /// The last part when it has no points yet, otherwise a new part carrying the current pen
    /// and brush.
    PolyPart& beginPart();

    int32_t partCount() const { return static_cast<int32_t>(parts_.size()); }
    /// Raises ERROR_INDEX_OUT_OF_RANGE for a part that does not exist.
    const PolyPart& part(int32_t index) const;
    /// Null for a part without pen (or brush).
    const Pen* getPartPen(int32_t part) const;
    const Brush* getPartBrush(int32_t part) const;
    /// The record that the first part inherits from has neither.
    const Pen* getStartPen() const { return nullptr; }
    const Brush* getStartBrush() const { return nullptr; }
    int32_t storedPenCount() const { return static_cast<int32_t>(pens_.size()); }

  private:
    const PolyPart& currentPart() const;

    std::vector<PolyPart> parts_;
    std::vector<std::unique_ptr<Pen>> pens_;
    std::vector<std::unique_ptr<Brush>> brushes_;
};

/// A reusable drawing, recorded between the begin and end of a symbol definition and drawn
/// later at an offset.
class Symbol : public StyledPoly {
  public:
    Symbol() = default;
    Symbol(const Symbol& other) = default;
    ~Symbol() override = default;

    /// Also forgets the item ids and the bounds.
    void reset() override;

    /// The rectangle given at the begin of the definition.
    void setBounds(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { bounds_ = RECT{x1, y1, x2, y2}; }
    const RECT& symbolBounds() const { return bounds_; }
    /// The chunk item at which the definition began: the key under which a sink keeps it.
    uint32_t beginItemId() const { return beginItemId_; }
    void setBeginItemId(uint32_t id) { beginItemId_ = id; }
    /// The item that was current when the definition ended.
    uint32_t endItemId() const { return endItemId_; }
    void setEndItemId(uint32_t id) { endItemId_ = id; }

    /// Sends each figure to the sink as one polygon per part that it spans, every point mapped
    /// through xf (when it transforms) and then moved by (dx, dy). Points before the first part
    /// are not drawn.
    void drawAt(int32_t dx, int32_t dy, const TransformStack* xf, KSSimpleVect& sink) const;

  private:
    uint32_t beginItemId_ = ItemId::none;
    uint32_t endItemId_ = ItemId::none;
    RECT bounds_{0, 0, 0, 0};
};

}  // namespace kes
