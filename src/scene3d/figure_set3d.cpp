/*
 * Flattens a scene's tree into one array of borrowed face pointers, keeps two cached boxes over
 * them and draws them scaled into a rectangle. The constructor fills the slots from the front.
 * FigureIterator empties slots and lowers count_ without shortening the array, so the loops here
 * skip null slots until compact closes the gaps. Neither emptying a slot nor compacting touches
 * the cached boxes, so a box without the removed faces needs a call with recompute set.
 */
#include "scene3d/figure_set3d.h"

#include <cmath>
#include <unordered_set>

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "scene3d/figure3d.h"
#include "scene3d/object3d.h"
#include "scene3d/scene3d.h"
#include "vector/ks_vect.h"
#include "vector/style/pen.h"
#include "vector/transform/transform_stack.h"

namespace kes {

// The array is sized by what the tree reported, while count_ counts distinct non-null faces. Five
// reported faces with one repeat give slots() 5 and count() 4, the spare null slot lying at the
// end. A repeated face keeps the place of its first occurrence.
FigureSet3D::FigureSet3D(Scene3D* scene) : scene_(scene) {
    FigureList collected;
    scene->root().collectFigures(collected);
    figures_.assign(static_cast<size_t>(collected.count()), nullptr);
    std::unordered_set<const Figure3D*> copied;
    for (Figure3D* figure : collected) {
        if (figure == nullptr || !copied.insert(figure).second) continue;
        figures_[static_cast<size_t>(count_++)] = figure;
    }
}

FigureSet3D::~FigureSet3D() = default;

// Without recompute an invalid box is still rebuilt, but the faces may then answer from their own
// caches.
const BoundingBox3D& FigureSet3D::getBounds(bool recompute) {
    if (!recompute && bounds_.valid) return bounds_;
    bounds_.reset();
    for (Figure3D* figure : figures_) {
        if (figure != nullptr) bounds_.unite(figure->getBounds(recompute));
    }
    return bounds_;
}

const BoundingBox3D& FigureSet3D::getProjectedBounds(bool recompute) {
    if (!recompute && projectedBounds_.valid) return projectedBounds_;
    projectedBounds_.reset();
    for (Figure3D* figure : figures_) {
        if (figure != nullptr) projectedBounds_.unite(figure->getProjectedBounds(recompute));
    }
    return projectedBounds_;
}

void FigureSet3D::compact() {
    if (count_ >= slots()) return;
    size_t moved = 0;
    for (Figure3D* figure : figures_) {
        // The write index never passes the read index, so packing in place loses nothing: {A,
        // null, B, null} becomes {A, B, null, null}.
        if (figure != nullptr) figures_[moved++] = figure;
    }
    for (size_t i = moved; i < figures_.size(); ++i) figures_[i] = nullptr;
    // The check comes last, so the array is already packed when the error is raised.
    if (moved != static_cast<size_t>(count_)) throwError(ERROR_CONNECTION);
}

void FigureSet3D::drawFrame(const BoundingBox3D& box, const TransformStack* xf, KSVect* out) const {
    Pen pen(0x0000FF, 0);
    pen.setWidthX(0);
    pen.setWidthY(0);
    pen.setStyle(static_cast<uint32_t>(PenStyle::Dash));
    out->rectangle(truncToInt32(box.min.x), truncToInt32(box.min.y), truncToInt32(box.max.x),
                   truncToInt32(box.max.y), &pen, nullptr, xf);
}

// Points move by the box origin first, then scale, then centre in the rectangle; the projected
// y axis is the device y axis.
void FigureSet3D::draw(const RECT* rect, KSVect* out, const TransformStack* xf) {
    if (count_ == 0) return;
    if (!projectedBounds_.valid) getProjectedBounds(false);
    const BoundingBox3D& box = projectedBounds_;
    // Widened to 64 bits first, because the difference of two 32-bit edges can overflow.
    const auto w = static_cast<float>(int64_t{rect->right} - rect->left);
    const auto h = static_cast<float>(int64_t{rect->bottom} - rect->top);
    const float dx = box.max.x - box.min.x;
    const float dy = box.max.y - box.min.y;
    const float byWidth = w / dx;
    const float byHeight = h / dy;
    float s = byWidth;
    // If only one side of the box is zero, its scale is infinite and the other one wins. A 50 x 50
    // box in a 200 x 100 rectangle gives 4 and 2, so s is 2 and the left margin (200 - 100) / 2 =
    // 50.
    if (!(byHeight > byWidth)) s = byHeight;
    // A box without width and height has no scale to fit by.
    if (!std::isfinite(s)) s = 1.0f;

    TransformStack local;
    local.pushTranslation(addSaturated(rect->left, truncToInt32(w - s * dx) / 2),
                          addSaturated(rect->top, truncToInt32(h - s * dy) / 2));
    if (s != 1.0f) local.pushScale(POINT{0, 0}, s, s);
    local.pushTranslation(-box.min.x, -box.min.y);
    for (Figure3D* figure : figures_) {
        if (figure != nullptr) figure->draw(&local, out, xf);
    }
    // Drawn last, after the faces, through the same local transform.
    if (showFrame) drawFrame(box, &local, out);
}

size_t FigureIterator::nextSlot() const noexcept {
    // Scans from a copy of position_, so hasNext can be asked repeatedly without advancing the
    // walk.
    size_t slot = position_;
    while (slot < set_.figures_.size() && set_.figures_[slot] == nullptr) ++slot;
    return slot;
}

bool FigureIterator::hasNext() const noexcept { return nextSlot() < set_.figures_.size(); }

Figure3D* FigureIterator::next() {
    const size_t slot = nextSlot();
    if (slot >= set_.figures_.size()) throwError(ERROR_CONNECTION);
    current_ = slot;
    position_ = slot + 1;
    return set_.figures_[slot];
}

void FigureIterator::removeCurrent() {
    // Does nothing before the first next(), when current_ is SIZE_MAX, or on a second call for the
    // same slot, so count_ drops once per face. The face itself stays in the scene.
    if (current_ >= set_.figures_.size() || set_.figures_[current_] == nullptr) return;
    set_.figures_[current_] = nullptr;
    --set_.count_;
}

}  // namespace kes
