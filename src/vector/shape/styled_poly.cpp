/*
 * Records which pen and brush apply from which point on, and replays the recording as polygons.
 * Choosing a pen or brush goes through beginPart(), which opens a part at the current point count,
 * and then stores an index into the owned copies. Symbol::drawAt() later walks figures and parts
 * side by side and hands their overlaps to the sink. Parts refer to pens and brushes by position,
 * so reset() empties all three lists together.
 */
#include "vector/shape/styled_poly.h"

#include <algorithm>

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "vector/ks_simple_vect.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"
#include "vector/transform/transform_stack.h"

namespace kes {

namespace {

const PolyPart kStartPart{};

bool isNoPen(const Pen* pen) {
    return pen == nullptr || pen->style() == static_cast<uint32_t>(PenStyle::Null);
}
bool isNoBrush(const Brush* brush) { return brush == nullptr || brush->isNone(); }

// The stored copy at `current` when it equals the given object, else a new copy.
template <typename T>
int32_t storedIndex(std::vector<std::unique_ptr<T>>& stored, int32_t current, const T& object) {
    // Only the current copy is compared, so choosing pens A, B, A for three parts stores three
    // copies. A current of -1 never matches.
    if (current >= 0 && current < static_cast<int32_t>(stored.size()) &&
        *stored[static_cast<size_t>(current)] == object) {
        return current;
    }
    stored.push_back(std::make_unique<T>(object));
    return static_cast<int32_t>(stored.size()) - 1;
}

template <typename T>
const T* storedAt(const std::vector<std::unique_ptr<T>>& stored, int32_t index) {
    if (index == -1) return nullptr;
    if (index < 0 || index >= static_cast<int32_t>(stored.size())) throwError(ERROR_INDEX_OUT_OF_RANGE);
    return stored[static_cast<size_t>(index)].get();
}

}  // namespace

StyledPoly::StyledPoly(const StyledPoly& other) : VPoly(other), parts_(other.parts_) {
    pens_.reserve(other.pens_.size());
    // Copied in the same order, since the indices in parts_ must lead to the same entries here.
    for (const auto& pen : other.pens_) pens_.push_back(std::make_unique<Pen>(*pen));
    brushes_.reserve(other.brushes_.size());
    for (const auto& brush : other.brushes_) brushes_.push_back(std::make_unique<Brush>(*brush));
}

void StyledPoly::reset() {
    VPoly::reset();
    pens_.clear();
    brushes_.clear();
    parts_.clear();
}

const PolyPart& StyledPoly::currentPart() const { return parts_.empty() ? kStartPart : parts_.back(); }

PolyPart& StyledPoly::beginPart() {
    if (!parts_.empty() && parts_.back().firstPoint == pointCount()) return parts_.back();
    const PolyPart& current = currentPart();
    // The new record is complete before push_back can move the vector that current may refer to.
    // The returned reference holds only until another part is added.
    parts_.push_back(PolyPart{pointCount(), current.penIndex, current.brushIndex});
    return parts_.back();
}

void StyledPoly::usePen(const Pen* pen) {
    PolyPart& part = beginPart();
    // Overwrites the choice of a part that has no points yet, so the last pen chosen before a
    // point wins.
    part.penIndex = isNoPen(pen) ? -1 : storedIndex(pens_, part.penIndex, *pen);
}

void StyledPoly::useBrush(const Brush* brush) {
    PolyPart& part = beginPart();
    part.brushIndex = isNoBrush(brush) ? -1 : storedIndex(brushes_, part.brushIndex, *brush);
}

const PolyPart& StyledPoly::part(int32_t index) const {
    if (index < 0 || index >= partCount()) throwError(ERROR_INDEX_OUT_OF_RANGE);
    return parts_[static_cast<size_t>(index)];
}

const Pen* StyledPoly::getPartPen(int32_t index) const { return storedAt(pens_, part(index).penIndex); }

const Brush* StyledPoly::getPartBrush(int32_t index) const {
    return storedAt(brushes_, part(index).brushIndex);
}

void Symbol::reset() {
    StyledPoly::reset();
    beginItemId_ = ItemId::none;
    endItemId_ = ItemId::none;
    bounds_ = RECT{0, 0, 0, 0};
}

void Symbol::drawAt(int32_t dx, int32_t dy, const TransformStack* xf, KSSimpleVect& sink) const {
    const int32_t n = pointCount();
    std::vector<POINT> placed(points(), points() + n);
    // Mapping comes before the offset, so (dx, dy) is not itself transformed by xf.
    if (xf != nullptr && !xf->isIdentity()) xf->apply(placed, placed);
    for (POINT& p : placed) p = POINT{addSaturated(p.x, dx), addSaturated(p.y, dy)};

    const int32_t parts = partCount();
    int32_t cursor = 0;
    int32_t figureStart = 0;
    for (int32_t f = 0; f < figureCount() && cursor < parts; ++f) {
        const int32_t figureEnd = figureStart + figureSize(f);
        while (cursor < parts) {
            const int32_t partStart = part(cursor).firstPoint;
            const int32_t partEnd = cursor + 1 < parts ? part(cursor + 1).firstPoint : n;
            const int32_t runStart = std::max(partStart, figureStart);
            const int32_t runEnd = std::min(partEnd, figureEnd);
            // A part that begins after the figure ends (points before the first part, or a part
            // left behind by a dropped figure) has nothing in it.
            if (runEnd >= runStart) {
                sink.drawPolygon(std::span(placed).subspan(static_cast<size_t>(runStart),
                                                           static_cast<size_t>(runEnd - runStart)),
                                 getPartPen(cursor), getPartBrush(cursor));
            }
            // The cursor stays on this part, which may reach into the next figure: with figures of
            // 4 and 6 points and parts from 0 and 7, the runs are 0 to 4, 4 to 7 and 7 to 10.
            if (runEnd >= figureEnd) break;
            ++cursor;
        }
        figureStart = figureEnd;
    }
}

}  // namespace kes
