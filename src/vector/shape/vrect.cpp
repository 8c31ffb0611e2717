/*
 * Keeps a rectangle, possibly turned or mirrored, in two forms: an origin with anchor, size,
 * rotation and directions, and the four corner points that bounds, drawing and hit tests read. A
 * new origin, anchor, size or rotation reaches the corners through updateCorners; corners given by
 * the caller yield the size first and then, through placeOriginFromTopLeft, the origin. Both ways
 * meet in convertAnchor, which steps between anchors along the edge vectors, so size, rotation and
 * directions must be up to date before either runs.
 */
#include "vector/shape/vrect.h"

#include <algorithm>
#include <cmath>

#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/math/circles.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "vector/ks_simple_vect.h"
#include "vector/shape/point_list.h"
#include "vector/shape/vpoly.h"
#include "vector/style/border_style.h"
#include "vector/style/style.h"
#include "vector/transform/transform_stack.h"

namespace kes {

namespace {

// In the order of corners_, clockwise from the top left; updateCorners pairs the two by index.
constexpr uint32_t kCornerCodes[4] = {anchorCode(Anchor::TopLeft), anchorCode(Anchor::TopRight),
                                      anchorCode(Anchor::BottomRight), anchorCode(Anchor::BottomLeft)};

POINT plus(const POINT& a, const POINT& b) { return POINT{addSaturated(a.x, b.x), addSaturated(a.y, b.y)}; }
POINT minus(const POINT& a, const POINT& b) {
    return POINT{subtractSaturated(a.x, b.x), subtractSaturated(a.y, b.y)};
}
POINT half(const POINT& a) { return POINT{a.x / 2, a.y / 2}; }
bool samePoint(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

bool isBaselineAnchor(uint32_t code) { return verticalHalf(code) == VerticalAnchor::Baseline; }

// An edge of the given length turned by the rotation: (length * x, length * y), each truncated.
POINT scaled(int32_t length, float x, float y, int32_t xDirection, int32_t yDirection) {
    // The direction is applied after truncation, so a mirrored edge is the exact mirror of the
    // plain one.
    const auto l = static_cast<float>(length);
    return POINT{multiplySaturated(truncToInt32(l * x), xDirection),
                 multiplySaturated(truncToInt32(l * y), yDirection)};
}

}  // namespace

VRect::VRect(const Pen* pen, const Brush* brush) : VShape(pen, brush) {}

VRect::VRect(const RectBorderStyle& border) : border_(std::make_unique<RectBorderStyle>(border)) {}

VRect::VRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t anchor, const Pen* pen,
             const Brush* brush)
    : VShape(pen, brush), origin_{x, y}, anchor_(anchor), width_(width), height_(height) {
    updateCorners();
}

VRect::VRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t anchor,
             const RectBorderStyle& border)
    : origin_{x, y},
      anchor_(anchor),
      border_(std::make_unique<RectBorderStyle>(border)),
      width_(width),
      height_(height) {
    updateCorners();
}

VRect::VRect(const RECT& r, uint32_t anchor, const Pen* pen, const Brush* brush)
    : VShape(pen, brush), anchor_(anchor) {
    setCornersFromRect(r.left, r.top, r.right, r.bottom);
    placeOriginFromTopLeft();
}

VRect::VRect(const RECT& r, uint32_t anchor, const RectBorderStyle& border)
    : anchor_(anchor), border_(std::make_unique<RectBorderStyle>(border)) {
    setCornersFromRect(r.left, r.top, r.right, r.bottom);
    placeOriginFromTopLeft();
}

// The shape part of a copy is new: no style, no links.
VRect::VRect(const VRect& other) : VShape() {  // NOLINT(bugprone-copy-constructor-init)
    *this = other;
}

VRect::~VRect() = default;

// The shape part is not assigned and keeps its own style. The border is copied by value, so two
// rectangles never share one.
VRect& VRect::operator=(const VRect& other) {
    if (this == &other) return *this;
    origin_ = other.origin_;
    std::copy(other.corners_, other.corners_ + 4, corners_);
    anchor_ = other.anchor_;
    width_ = other.width_;
    height_ = other.height_;
    xDirection_ = other.xDirection_;
    yDirection_ = other.yDirection_;
    baseline_ = other.baseline_;
    rotation_ = other.rotation_;
    if (other.border_ == nullptr) {
        border_.reset();
    } else if (border_ != nullptr) {
        *border_ = *other.border_;
    } else {
        border_ = std::make_unique<RectBorderStyle>(*other.border_);
    }
    return *this;
}

std::unique_ptr<VShape> VRect::clone() const { return std::make_unique<VRect>(*this); }

void VRect::getBounds(RECT& out) const { out = Rect::bounding(corners_); }

void VRect::appendToPoly(VPoly& target) const {
    // A corner equal to the one before is skipped: in a new figure, a rectangle without width
    // gives two points and the closing one. If the target has an open figure, the corners extend
    // it.
    for (const POINT& c : corners_) target.addPoint(c.x, c.y, true);
    target.endFigure(true);
}

void VRect::draw(KSSimpleVect& sink) const {
    const POINT outline[5] = {corners_[0], corners_[1], corners_[2], corners_[3], corners_[0]};
    const Style* s = style();
    sink.drawPolygon(outline, s->getPen(), s->getBrush());
}

// u runs along the top edge, v down the left one, and b down to the baseline, which is the bottom
// while none is set. Positive rotation turns counter-clockwise with y downwards: with both
// directions 1, 100 by 50 at a quarter turn gives u = (0, -100) and v = (50, 0).
VRect::Edges VRect::edges() const {
    const int32_t baseline = baseline_.isSet() ? baseline_.get() : height_;
    if (rotation_ == 0.0f) {
        return Edges{POINT{multiplySaturated(width_, xDirection_), 0},
                     POINT{0, multiplySaturated(height_, yDirection_)},
                     POINT{0, multiplySaturated(baseline, yDirection_)}};
    }
    const float c = std::cos(rotation_);
    const float s = std::sin(rotation_);
    return Edges{scaled(width_, c, -s, xDirection_, yDirection_),
                 scaled(height_, s, c, xDirection_, yDirection_),
                 scaled(baseline, s, c, xDirection_, yDirection_)};
}

// The way from the top-left corner to the anchor: unrotated, 100 by 40 with Right and Middle gives
// (100, 20). For the centre the sum is halved, not each edge, so that odd lengths lose less: 3 and
// 3 give 3, not 1 + 1. A half not listed in the switches raises ERROR_INVALID_STATE.
POINT VRect::offsetOf(uint32_t code, const Edges& e) const {
    if (code == anchorCode(Anchor::Centre)) return half(plus(e.u, e.v));
    POINT vertical{0, 0};
    switch (verticalHalf(code)) {
        case VerticalAnchor::Top:
            break;
        case VerticalAnchor::Bottom:
            vertical = e.v;
            break;
        case VerticalAnchor::Middle:
            vertical = half(e.v);
            break;
        case VerticalAnchor::Baseline:
            vertical = e.b;
            break;
        default:
            throwError(ERROR_INVALID_STATE);
    }
    switch (horizontalHalf(code)) {
        case HorizontalAnchor::Left:
            return vertical;
        case HorizontalAnchor::Right:
            return plus(vertical, e.u);
        case HorizontalAnchor::Centre:
            return plus(vertical, half(e.u));
        default:
            throwError(ERROR_INVALID_STATE);
    }
}

void VRect::convertAnchor(uint32_t from, const POINT& p, uint32_t to, POINT& out) const {
    if (from == to) {
        out = p;
        return;
    }
    const Edges e = edges();
    const POINT topLeft = minus(p, offsetOf(from, e));
    out = plus(topLeft, offsetOf(to, e));
}

// The corners are built aside and copied last, so an anchor code that makes offsetOf raise an
// error leaves corners_ as it was.
void VRect::updateCorners() {
    POINT updated[4];
    for (int i = 0; i < 4; ++i) convertAnchor(anchor_, origin_, kCornerCodes[i], updated[i]);
    std::copy(updated, updated + 4, corners_);
}

void VRect::placeOriginFromTopLeft() {
    convertAnchor(anchorCode(Anchor::TopLeft), corners_[0], anchor_, origin_);
}

// Nothing is sorted: x2 below x1 gives a negative width. The rotation and origin are not touched,
// so callers have to bring the origin into line afterwards.
void VRect::setCornersFromRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    corners_[0] = POINT{x1, y1};
    corners_[1] = POINT{x2, y1};
    corners_[2] = POINT{x2, y2};
    corners_[3] = POINT{x1, y2};
    width_ = subtractSaturated(x2, x1);
    height_ = subtractSaturated(y2, y1);
}

void VRect::setOrigin(int32_t x, int32_t y) {
    if (origin_.x == x && origin_.y == y) return;
    origin_ = POINT{x, y};
    updateCorners();
}

// The origin keeps its coordinates and the rectangle moves: 20 by 10 at (50, 50), changed from
// TopLeft to BottomRight, gets its top-left corner at (30, 40).
void VRect::setAnchor(uint32_t code) {
    if (anchor_ == code) return;
    anchor_ = code;
    updateCorners();
}

// The anchor point stays put: with TopRight at (100, 0), going from width 40 to 60 moves the left
// edge from 60 to 40.
void VRect::setWidth(int32_t width) {
    if (width_ == width) return;
    width_ = width;
    updateCorners();
}

void VRect::setHeight(int32_t height) {
    if (height_ == height) return;
    height_ = height;
    updateCorners();
}

void VRect::setSize(int32_t width, int32_t height) {
    if (width_ == width && height_ == height) return;
    width_ = width;
    height_ = height;
    updateCorners();
}

void VRect::setRotation(float radians) {
    if (rotation_ == radians) return;
    rotation_ = radians;
    updateCorners();
}

void VRect::setBaseline(int32_t value) {
    if (baseline_.isSet() && baseline_.get() == value) return;
    baseline_.set(value);
    // Only a baseline anchor makes the corners depend on this value.
    if (isBaselineAnchor(anchor_)) updateCorners();
}

void VRect::setRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    setCornersFromRect(x1, y1, x2, y2);
    // Cleared before the origin is placed, because the edge vectors used there depend on it. The
    // anchor is kept and the origin moves to suit it.
    rotation_ = 0.0f;
    placeOriginFromTopLeft();
}

void VRect::setRect(const RECT& r) { setRect(r.left, r.top, r.right, r.bottom); }

void VRect::setCorners(const POINT& topLeft, const POINT& topRight, const POINT& bottomRight,
                       const POINT& bottomLeft) {
    corners_[0] = topLeft;
    corners_[1] = topRight;
    corners_[2] = bottomRight;
    corners_[3] = bottomLeft;
    // Size and rotation come from the bottom and left edges alone. The given corners stay even if
    // they form no true rectangle, until updateCorners next rebuilds them as one. The angle is
    // negated to match the turning sense used in edges.
    width_ = pointDistance(bottomLeft.x, bottomLeft.y, bottomRight.x, bottomRight.y);
    height_ = pointDistance(bottomLeft.x, bottomLeft.y, topLeft.x, topLeft.y);
    rotation_ = -angleOf(bottomLeft.x, bottomLeft.y, bottomRight.x, bottomRight.y);
    placeOriginFromTopLeft();
}

void VRect::transform(const TransformStack& xf) {
    xf.apply(origin_, origin_);
    xf.apply(corners_[0], corners_[0]);
    xf.apply(corners_[1], corners_[1]);
    // The bottom-right corner is left out because updateCorners rebuilds all four at the end. A
    // skewing transform therefore still yields a rectangle, with the lengths of the transformed
    // top and left edges.
    xf.apply(corners_[3], corners_[3]);
    const POINT& topLeft = corners_[0];
    const POINT& topRight = corners_[1];
    const POINT& bottomLeft = corners_[3];
    width_ = pointDistance(topLeft.x, topLeft.y, topRight.x, topRight.y);
    height_ = pointDistance(bottomLeft.x, bottomLeft.y, topLeft.x, topLeft.y);
    if (width_ != 0) {
        rotation_ = -angleOf(topLeft.x, topLeft.y, topRight.x, topRight.y);
    } else {
        // Without width the top edge has no direction, so a horizontal line of 1000 units is
        // transformed in its place. Its length keeps rounding to whole units from distorting the
        // angle much, and a shift cancels out between its ends.
        POINT axis[2] = {{0, 0}, {1000, 0}};
        xf.apply(axis, axis);
        rotation_ = -angleOf(axis[0].x, axis[0].y, axis[1].x, axis[1].y);
    }
    updateCorners();
}

void VRect::setDirections(int32_t xDirection, int32_t yDirection) {
    xDirection_ = xDirection;
    yDirection_ = yDirection;
}

// In an unrotated rectangle, two opposite corners settle the other two.
bool VRect::equalsRect(const RECT& r) const {
    return rotation_ == 0.0f && samePoint(corners_[0], POINT{r.left, r.top}) &&
           samePoint(corners_[2], POINT{r.right, r.bottom});
}

// Baseline, border and style take no part in the comparison.
bool VRect::operator==(const VRect& other) const {
    return std::equal(corners_, corners_ + 4, other.corners_, samePoint) && anchor_ == other.anchor_ &&
           rotation_ == other.rotation_ && xDirection_ == other.xDirection_ &&
           yDirection_ == other.yDirection_;
}

bool VRect::containsPoint(const POINT& p) const { return pointInPolygon(p, corners_); }

}  // namespace kes
