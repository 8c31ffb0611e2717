/*
 * Draws a connector by way of an inner arrow shape that it owns. layoutArrowShape picks and makes
 * that arrow by kind, sizes it, and turns the connector along the line between its two points.
 * draw then builds the outline from the arrow's geometry, so it emits nothing until a layout has
 * made the arrow. arrow_ owns the object, and straight_ or curved_ is a typed view of the same
 * one.
 */
#include "shapes/special/connector_shape.h"

#include <cmath>

#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/math/numeric.h"
#include "shapes/arrows/connector_arrows.h"

namespace smartarttovect {

ConnectorShape::ConnectorShape(uint32_t id) : SmartArtShape(id, nullptr) {}

ConnectorShape::~ConnectorShape() = default;

void ConnectorShape::setAdjustValue(int32_t index, float value) {
    // Before the first layout there is no arrow, and the value is dropped, not stored for later.
    if (arrow_) arrow_->setAdjustValue(index, value);
}

void ConnectorShape::setDefaultAdjustValues() {
    if (arrow_) arrow_->setDefaultAdjustValues();
}

const int32_t* ConnectorShape::textRect() {
    if (arrow_) return arrow_->textRect();
    return storeTextBounds(0, 0, width(), height());
}

float ConnectorShape::layoutArrowShape(const void* /*unused*/, kes::KSVect* out, kes::KSText* text) {
    // Unset ends are settled for good here: nothing at the start, an arrow at the end.
    if (startArrow == static_cast<int32_t>(Head::Unset)) startArrow = static_cast<int32_t>(Head::None);
    if (endArrow == static_cast<int32_t>(Head::Unset)) endArrow = static_cast<int32_t>(Head::Arrow);
    if (!arrow_) {
        // kind is read only while no arrow exists, so a later change of it does not replace the
        // arrow.
        if (kind == static_cast<int32_t>(Kind::Straight) || kind == static_cast<int32_t>(Kind::Bend)) {
            auto arrow = std::make_unique<LeftRightArrowShape>(id(), nullptr);
            // The typed pointer is taken before the move; the object keeps its address when
            // ownership passes on.
            straight_ = arrow.get();
            arrow_ = std::move(arrow);
        } else if (kind == static_cast<int32_t>(Kind::Curve) ||
                   kind == static_cast<int32_t>(Kind::LongCurve)) {
            auto arrow = std::make_unique<LeftRightCircularArrowShape>(id(), nullptr);
            curved_ = arrow.get();
            arrow_ = std::move(arrow);
        }
    }
    if (!arrow_) kes::throwError(kes::ERROR_CONNECTION);
    const int32_t w = width();
    const int32_t h = height();
    // The arrow is laid out at 0, 0 with only the connector's size; the position comes in when the
    // path is drawn.
    arrow_->rect().x.setRange(0, w);
    arrow_->rect().y.setRange(0, h);

    // The angle from the second point to the first, in tenths of a degree, rounded half away from 0.
    const double radians = kes::angleOf(secondPoint.x, secondPoint.y, firstPoint.x, firstPoint.y);
    // Rounding before the cut to an integer also absorbs the shortened pi. With the first point at
    // 0, 0 and the second at 100, 0 the angle is 1800 tenths, and the rotation becomes 1800 - 1800
    // = 0.
    const int32_t tenths = kes::truncToInt32(std::round(radians * 1800.0 / 3.1415927));
    setRotation(kes::normalizeAngleTenths(kes::subtractSaturated(1800, tenths), 0));
    arrow_->layout(out, text);
    return 1.0f;
}

void ConnectorShape::buildStraight(const LeftRightArrowShape& arrow) {
    const LeftRightArrowShape::Shaft s = arrow.shaft();
    const Coord x2(s.x2), x3(s.x3), y1(s.y1), y2(s.y2);
    const int32_t* r = arrow_->rect().toRect();
    const int32_t l = r[0], t = r[1], rt = r[2], b = r[3];
    const int32_t vc = arrow_->rect().y.centre.get();
    kes::VPoly& path = pathBuffer();
    // The buffer is reused between draws, so the previous outline has to go first.
    path.reset();
    const auto add = [&](int32_t px, int32_t py) { path.addPoint(px, py, true); };
    // The block form is one closed figure, and an end without a head is just two shaft corners. In
    // a rectangle 0, 0, 100, 40 with x3 80, y1 10, y2 30 and only an end head, the points are
    // (0,30), (0,10), (80,10), (80,0), (100,20), (80,40), (80,30).
    if (dimension != static_cast<int32_t>(Dimension::Line)) {
        if (startArrow != static_cast<int32_t>(Head::None)) {
            for (const POINT p : {POINT{x2.value, y2.value}, POINT{x2.value, b}, POINT{l, vc},
                                  POINT{x2.value, t}, POINT{x2.value, y1.value}}) {
                add(p.x, p.y);
            }
        } else {
            add(l, y2.value);
            add(l, y1.value);
        }
        if (endArrow != static_cast<int32_t>(Head::None)) {
            for (const POINT p : {POINT{x3.value, y1.value}, POINT{x3.value, t}, POINT{rt, vc},
                                  POINT{x3.value, b}, POINT{x3.value, y2.value}}) {
                add(p.x, p.y);
            }
        } else {
            add(rt, y1.value);
            add(rt, y2.value);
        }
        path.endFigure(true);
        return;
    }
    // A line arrow: the shaft and each head as open figures.
    const int32_t d = arrow_->height() / 8;
    add(l, vc);
    add(rt, vc);
    path.endFigure(false);
    const auto head = [&](int32_t baseX, int32_t tipX) {
        add(baseX, vc - d);
        add(tipX, vc);
        add(baseX, vc + d);
        // Going back to the tip retraces the second stroke, so the open figure ends at the tip.
        add(tipX, vc);
        path.endFigure(false);
    };
    if (startArrow == static_cast<int32_t>(Head::Arrow)) head(x2.value, l);
    if (endArrow == static_cast<int32_t>(Head::Arrow)) head(x3.value, rt);
}

void ConnectorShape::buildCurved(LeftRightCircularArrowShape& arrow) {
    kes::VPoly& path = pathBuffer();
    path.reset();
    PathBuilder builder(path, *this);
    // The outline comes whole from the arrow; startArrow and endArrow are not consulted here.
    arrow.buildOutline(builder);
    builder.endFigure();
}

void ConnectorShape::draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* /*text*/) {
    if (dimension == static_cast<int32_t>(Dimension::Line)) {
        kes::InheritingStyle& own = *ownStyle();
        const kes::Brush* found = own.getBrush();
        // A copy of the brush is taken before the pen is edited, so changing the style cannot
        // alter it. The line form shows the fill through its pen, as open figures have no area to
        // fill.
        const kes::Brush fill = found == nullptr ? kes::Brush() : *found;
        own.editPen().set(fill, 0, 0, 0, 0, 0);
    }
    if (straight_ != nullptr) {
        buildStraight(*straight_);
    } else if (curved_ != nullptr) {
        buildCurved(*curved_);
    } else {
        return;
    }
    kes::VPoly& path = pathBuffer();
    // Each draw builds the path anew in the arrow's own coordinates, so the offset x, y is applied
    // once and does not add up.
    placePath(path, 0, path.pointCount(), x, y, 0, 0);
    emitPath(path, PathFillMode::Norm, true, out);
}

}  // namespace smartarttovect
