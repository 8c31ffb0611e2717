/*
 * Draws a line-end style as polygon geometry at either end of a line. addLineEnd() plays the
 * style's program with this object as receiver, so the steps come back as moveTo(), lineTo() and
 * the other callbacks, which scale them into the target. The result is then measured, turned to
 * the line's direction and moved to its tip. The callbacks share target_, pen_, current_ and the
 * scales, which have to be set before play(); both pointers are cleared afterwards, and the
 * drawing callbacks add nothing while target_ is null.
 */
#include "vector/style/line_end_to_poly.h"

#include <cmath>
#include <cstdlib>

#include "foundation/math/angles.h"
#include "foundation/math/numeric.h"
#include "vector/shape/vpoly.h"
#include "vector/style/line_end_style.h"
#include "vector/style/pen.h"
#include "vector/transform/transform_stack.h"

namespace kes {

namespace {

/// Ellipses of line ends are flattened finely: they are small and seen close to the line.
constexpr int32_t kEllipseSegments = 360;

// Drops the fraction towards zero: -54 at scale 1.25 is -67.5 and becomes -67.
int32_t truncated(int32_t value, float scale) { return truncToInt32(static_cast<float>(value) * scale); }

}  // namespace

void LineEndToPoly::computeScales(int32_t penWidth, float& xScale, float& yScale) const {
    int32_t height = 0;
    lineEnd_->getSize(nullptr, &height);
    yScale = lineEnd_->widthScale();
    // Makes the shape grow with the pen: height 72, pen width 18 and width scale 1 give 90 / 72 =
    // 1.25. A shape without height keeps the plain width scale, which avoids dividing by zero.
    if (!lineEnd_->hasFlag(kLineEndNoPenAllowance) && height != 0) {
        yScale = static_cast<float>(int64_t{height} + penWidth) * lineEnd_->widthScale() /
                 static_cast<float>(height);
    }
    // Builds on the finished yScale, so the pen allowance lengthens the shape as well as widening
    // it.
    xScale = lineEnd_->lengthScale() * yScale;
}

void LineEndToPoly::pushPlacement(TransformStack& stack, int32_t tipX, int32_t tipY, int32_t height,
                                  float angle) const {
    const int32_t shift = lineEnd_->hasFlag(kLineEndShiftHalfHeight) ? height / 2 : 0;
    stack.pushTranslation(addSaturated(tipX, shift), tipY);
    if (lineEnd_->hasFlag(kLineEndNoRotation) || angle == 0.0f) return;
    // Radians to tenths of a degree: kPi / 2 gives 900. Rounding comes first, since truncation
    // alone would turn 899.99 into 899.
    const float tenths = angle * 1800.0f / kPi;
    stack.pushRotation(POINT{0, 0}, truncToInt32(std::round(tenths)));
}

void LineEndToPoly::addStartLineEnd(VPoly& source, VPoly& target, Pen& pen) {
    addLineEnd(source, target, pen, false);
}

void LineEndToPoly::addEndLineEnd(VPoly& source, VPoly& target, Pen& pen) {
    addLineEnd(source, target, pen, true);
}

void LineEndToPoly::addLineEnd(VPoly& source, VPoly& target, Pen& pen, bool atEnd) {
    if (lineEnd_ == nullptr || lineEnd_->kind() == 0 || lineEnd_->getProgramEntry() == nullptr ||
        source.pointCount() < 2) {
        return;
    }
    // Copied before the source can be shortened below, because the shape belongs at the line's
    // original end.
    const POINT tip = source.point(atEnd ? source.pointCount() - 1 : 0);
    target_ = &target;
    pen_ = &pen;
    // This changes the caller's pen: the style here, then cap and join as the program's steps ask.
    pen.setStyle(static_cast<uint32_t>(PenStyle::Solid));
    current_ = POINT{0, 0};
    pendingMove_ = false;

    computeScales(pen.widthX(), xScale_, yScale_);
    lineEnd_->play(*this, 0, 0);

    int32_t width = 0;
    lineEnd_->getSize(&width, nullptr);
    const int64_t back = int64_t{width} - lineEnd_->getProgramEntry()->inset;
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    target.getExtents(&minX, &maxX, &minY, &maxY);
    // Scales the uninset part of the shape to its drawn size: with width 54 and inset 18, back is
    // 36, and a shape drawn 108 wide gives 108 * 36 / 54 = 72.
    const int32_t cutLength = saturateToInt32((int64_t{maxX} - minX) * back / width);

    const bool cut = lineEnd_->hasFlag(kLineEndCutLine);
    POINT direction{0, 0};
    if (atEnd) {
        source.pointAtDistanceFromEnd(direction, cutLength, cut);
    } else {
        source.pointAtDistanceFromStart(direction, cutLength, cut);
    }
    const float angle = angleOf(direction.x, direction.y, tip.x, tip.y);

    TransformStack placement;
    pushPlacement(placement, tip.x, tip.y, subtractSaturated(maxY, minY), -angle);
    target.transform(placement);
    target_ = nullptr;
    pen_ = nullptr;
}

POINT LineEndToPoly::scaled(int32_t x, int32_t y) const {
    return POINT{truncated(x, xScale_), truncated(y, yScale_)};
}

void LineEndToPoly::setLineCap(int32_t cap) {
    if (pen_ != nullptr) pen_->setCap(static_cast<uint32_t>(cap));
}

void LineEndToPoly::setLineJoin(int32_t join) {
    if (pen_ != nullptr) pen_->setJoin(static_cast<uint32_t>(join));
}

void LineEndToPoly::endPath() {
    if (target_ != nullptr) target_->endFigure(false);
}

void LineEndToPoly::moveTo(int32_t x, int32_t y) {
    current_ = scaled(x, y);
    // The point is held back until a line follows, so a move that only sets the corner for
    // ellipseTo() adds no point to the target.
    pendingMove_ = true;
}

void LineEndToPoly::lineTo(int32_t x, int32_t y) {
    if (target_ == nullptr) return;
    if (pendingMove_) {
        target_->endFigure(false);
        target_->addPoint(current_.x, current_.y, true);
        pendingMove_ = false;
    }
    current_ = scaled(x, y);
    target_->addPoint(current_.x, current_.y, true);
}

void LineEndToPoly::ellipse(int32_t rx, int32_t ry) {
    if (target_ == nullptr) return;
    target_->addEllipse(current_.x, current_.y, truncated(rx, xScale_), truncated(ry, yScale_), false, false,
                        kEllipseSegments);
}

void LineEndToPoly::ellipseTo(int32_t x, int32_t y) {
    if (target_ == nullptr) return;
    const POINT next = scaled(x, y);
    // The current point and the new one are opposite corners of the ellipse's box: (0, 36) and
    // (-144, -36) give centre (-72, 0) and radii 72 and 36. The sums are taken in 64 bits so that
    // large coordinates don't overflow.
    const int32_t cx = saturateToInt32((int64_t{next.x} + current_.x) / 2);
    const int32_t cy = saturateToInt32((int64_t{next.y} + current_.y) / 2);
    const int32_t rx = saturateToInt32(std::llabs(int64_t{cx} - current_.x));
    const int32_t ry = saturateToInt32(std::llabs(int64_t{cy} - current_.y));
    current_ = next;
    target_->addEllipse(cx, cy, rx, ry, false, false, kEllipseSegments);
}

}  // namespace kes
