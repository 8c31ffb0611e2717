/*
 * Lets a borrowed text label take part in a scene as a face with two points. The anchor decides
 * where the label is drawn and where its boxes lie, while the upper point serves to measure its
 * projected height. Both points need their projected coordinates before draw, getProjectedBounds
 * or projectedLength give a meaningful result.
 */
#include "scene3d/label3d.h"

#include <cmath>

#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/math/numeric.h"
#include "layout/text_label.h"
#include "scene3d/factory3d.h"
#include "scene3d/scene3d.h"

namespace kes {

Label3D::Label3D(Scene3D* scene, Point3D* anchor, uint32_t anchorCode, TextLabel* label)
    : Figure3D(scene), anchorCode(anchorCode), label(label), anchor_(anchor) {
    // Up is a quarter turn from the text direction: at angle 0 and height 12 the second point lies
    // at about (x, y + 12, z). The height is read once, here.
    const float up = label->angle() + kHalfPi;
    const auto height = static_cast<float>(label->box().height());
    upPoint_ = scene->factory().pool().newPoint(anchor->world.x + std::cos(up) * height,
                                                anchor->world.y + std::sin(up) * height, anchor->world.z);
    visibility = static_cast<int32_t>(FigureVisibility::Always);
}

Point3D* Label3D::getVertex(int32_t index) {
    if (index == 0) return anchor_;
    if (index == 1) return upPoint_;
    throwError(ERROR_INVALID_STATE);
}

// Shares the index check of the other overload, which changes nothing, so casting const away is
// harmless.
const Point3D* Label3D::getVertex(int32_t index) const {
    return const_cast<Label3D*>(this)->getVertex(index);
}

// The label's box placed at the point, flat at the point's depth.
void Label3D::boxAt(const Vector3D& at, BoundingBox3D& box) const {
    RECT r;
    label->getBoundsAt(truncToInt32(at.x), truncToInt32(at.y), anchorCode, &r);
    box.reset();
    box.extend({static_cast<float>(r.left), static_cast<float>(r.top), at.z});
    box.extend({static_cast<float>(r.right), static_cast<float>(r.bottom), at.z});
}

// A change of the label or a moved anchor shows in the box only after a call with recompute set.
const BoundingBox3D& Label3D::getBounds(bool recompute) {
    if (recompute || !bounds_.valid) boxAt(anchor_->world, bounds_);
    return bounds_;
}

const BoundingBox3D& Label3D::getProjectedBounds(bool recompute) {
    if (recompute || !projectedBounds_.valid) boxAt(anchor_->projected, projectedBounds_);
    return projectedBounds_;
}

void Label3D::draw(const TransformStack* stack, KSVect* /*out*/, const TransformStack* /*xf*/) {
    POINT at[2];
    // The array needs one entry for each of the getVertexCount() vertices, though only the
    // anchor's is used. dx and dy are added after mapping, so stack does not scale them.
    mapVertexPoints(stack, at);
    label->draw(addSaturated(at[0].x, dx), addSaturated(at[0].y, dy), anchorCode, nullptr);
}

float Label3D::projectedLength() const noexcept {
    const float x = upPoint_->projected.x - anchor_->projected.x;
    const float y = upPoint_->projected.y - anchor_->projected.y;
    return std::sqrt(x * x + y * y);
}

}  // namespace kes
