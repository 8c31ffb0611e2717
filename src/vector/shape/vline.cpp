/*
 * Implements the segment, ellipse, group and diagram shapes. Each can report its bounds, append
 * itself to a VPoly as points and draw itself into a simple sink. An ellipse goes through one
 * flattening helper for whatever the sink or the polygon cannot express directly, and a group
 * passes each request along its sibling chain. A diagram adds a factory that points back at it.
 */
#include "vector/shape/vline.h"

#include <algorithm>

#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/math/circles.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "vector/ks_simple_vect.h"
#include "vector/shape/vfactory.h"
#include "vector/shape/vpoly.h"
#include "vector/style/style.h"
#include "vector/transform/transform_stack.h"

namespace kes {

VLine::VLine(const Pen* pen) : VShape(pen) {}

VLine::VLine(const POINT& p1, const POINT& p2, const Pen* pen) : VShape(pen), p1_(p1), p2_(p2) {}

VLine::VLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen)
    : VLine(POINT{x1, y1}, POINT{x2, y2}, pen) {}

std::unique_ptr<VShape> VLine::clone() const { return std::make_unique<VLine>(*this); }

void VLine::getBounds(RECT& out) const { out = Rect::spanning(p1_, p2_); }

// Skipping duplicates lets a segment continue an open figure without doubling the joint. If p1
// equals p2 in a new figure, one point is stored, and endFigure then drops that figure as too
// short.
void VLine::appendToPoly(VPoly& target) const {
    target.addPoint(p1_.x, p1_.y, true);
    target.addPoint(p2_.x, p2_.y, true);
    target.endFigure(false);
}

void VLine::draw(KSSimpleVect& sink) const { sink.drawLine(p1_.x, p1_.y, p2_.x, p2_.y, style()->getPen()); }

VEllipse::VEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry) : VEllipse(POINT{cx, cy}, rx, ry) {}

// The axis ends saturate, and the radii are measured back from them. With centre.x 10 below the
// int32 maximum and rx 100, the end stops at the maximum and radiusA gives 10.
VEllipse::VEllipse(const POINT& centre, int32_t rx, int32_t ry)
    : centre_(centre),
      axisA_{addSaturated(centre.x, rx), centre.y},
      axisB_{centre.x, addSaturated(centre.y, ry)} {}

VEllipse::VEllipse(int32_t cx, int32_t cy, int32_t ax, int32_t ay, int32_t bx, int32_t by)
    : centre_{cx, cy}, axisA_{ax, ay}, axisB_{bx, by} {}

VEllipse::VEllipse(const POINT& centre, const POINT& a, const POINT& b)
    : centre_(centre), axisA_(a), axisB_(b) {}

std::unique_ptr<VShape> VEllipse::clone() const { return std::make_unique<VEllipse>(*this); }

int32_t VEllipse::radiusA() const { return pointDistance(centre_.x, centre_.y, axisA_.x, axisA_.y); }

int32_t VEllipse::radiusB() const { return pointDistance(centre_.x, centre_.y, axisB_.x, axisB_.y); }

float VEllipse::angle() const { return angleOf(centre_.x, centre_.y, axisA_.x, axisA_.y); }

// The axis-parallel ellipse of the two radii, turned by the direction of the first axis.
void VEllipse::outline(VPoly& out) const {
    out.addEllipse(centre_.x, centre_.y, radiusA(), radiusB(), false, false, 360);
    const float a = angle();
    // The rotation below turns every point in out, not just the new ones, so a rotated ellipse
    // must be outlined into an empty polygon. That is why appendToPoly uses a temporary one.
    if (a == 0.0f) return;
    TransformStack rotation;
    rotation.pushRotation(centre_, a);
    out.transform(rotation);
}

void VEllipse::getBounds(RECT& out) const {
    VPoly flattened;
    outline(flattened);
    flattened.getBounds(out);
}

void VEllipse::appendToPoly(VPoly& target) const {
    if (angle() == 0.0f) {
        outline(target);
    } else {
        VPoly flattened;
        outline(flattened);
        target.addPoints(pointSpan(flattened.points(), flattened.pointCount()));
    }
    target.endFigure(false);
}

void VEllipse::draw(KSSimpleVect& sink) const {
    const Style* s = style();
    // drawEllipse takes a centre and two radii but no angle, so only an unrotated ellipse can go
    // that way.
    if (angle() == 0.0f) {
        sink.drawEllipse(centre_.x, centre_.y, radiusA(), radiusB(), s->getPen(), s->getBrush());
        return;
    }
    VPoly flattened;
    outline(flattened);
    sink.drawPolygon(pointSpan(flattened.points(), flattened.pointCount()), s->getPen(), s->getBrush());
}

VGroup::VGroup(const VGroup& other) : VShape(other) { copyChildrenOf(other); }

VGroup::~VGroup() = default;

void VGroup::copyChildrenOf(const VGroup& other) {
    // Returning before any cloning is what makes an empty group copyable.
    if (other.firstChild_ == nullptr) return;
    // The clone dies with the refusal.
    std::unique_ptr<VShape> child = other.firstChild_->clone();
    child->detach();
    link(child.get(), this, lastChild_);
}

std::unique_ptr<VShape> VGroup::clone() const { return std::make_unique<VGroup>(*this); }

void VGroup::getBounds(RECT& out) const {
    out = RECT{0, 0, 0, 0};
    if (firstChild_ == nullptr) return;
    // Starting from the first child keeps the origin out of the union: boxes (10,10,20,20) and
    // (30,5,40,15) give (10,5,40,20), where a start from zeros would give left and top 0.
    firstChild_->getBounds(out);
    for (const VShape* child = firstChild_->nextSibling(); child != nullptr; child = child->nextSibling()) {
        RECT r{};
        child->getBounds(r);
        out = RECT{std::min(out.left, r.left), std::min(out.top, r.top), std::max(out.right, r.right),
                   std::max(out.bottom, r.bottom)};
    }
}

void VGroup::appendToPoly(VPoly& target) const {
    for (const VShape* child = firstChild_; child != nullptr; child = child->nextSibling())
        child->appendToPoly(target);
}

void VGroup::draw(KSSimpleVect& sink) const {
    for (const VShape* child = firstChild_; child != nullptr; child = child->nextSibling()) child->draw(sink);
}

void VGroup::addChild(VShape* child) {
    // Detaching comes first so that lastChild_ is read after any change the detach makes to this
    // group's own chain.
    if (child != nullptr) child->detach();
    link(child, this, lastChild_);
}

// The VGroup base is complete by now and the factory only stores the pointer, so passing this
// during construction works.
VDiagram::VDiagram() : factory_(std::make_unique<VFactory>(this)) {}

// The copy gets a new factory bound to itself; sharing the source's would record into the source.
VDiagram::VDiagram(const VDiagram& other) : VGroup(other), factory_(std::make_unique<VFactory>(this)) {}

// Defined here because destroying the unique_ptr needs the complete VFactory, which the header
// only declares.
VDiagram::~VDiagram() = default;

std::unique_ptr<VShape> VDiagram::clone() const { return std::make_unique<VDiagram>(*this); }

}  // namespace kes
