/*
 * Moves paths from their own coordinates to their final position and sends them out with a pen and
 * a brush. Placement scales, turns, offsets and transforms the points, and carries the brush
 * through the same transforms into a brush kept by the shape. Emission then fills with that brush,
 * or with the style's own when no transform produced one, so a path must be placed before it is
 * emitted. A shaded fill is derived from whichever brush is current.
 */
#include "shapes/base/smart_art_shape.h"

#include <algorithm>

#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "vector/ks_vect.h"

namespace smartarttovect {

namespace {

constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kBlack = 0;
constexpr uint8_t kStrongShade = 153;
constexpr uint8_t kLightShade = 205;

// The product is formed in 64 bits before dividing: 10800 in a path space of 21600 on a width of
// 300 gives 150. pathSize must not be 0.
int32_t scaleCoordinate(int32_t value, int32_t size, int32_t pathSize) {
    return kes::saturateToInt32(int64_t{value} * size / pathSize);
}

}  // namespace

// Gives what is left of a full turn of 3600: 900 becomes 2700. An input of 0 gives 3600, and -900
// gives 4500, so the result is always positive but can exceed one turn.
int32_t SmartArtShape::clockwise(int32_t tenths) {
    return static_cast<int32_t>(3600 - static_cast<int64_t>(tenths) % 3600);
}

SmartArtShape::SmartArtShape(uint32_t id, const kes::DetailLevel* detail) : GenericNode(id, detail) {}

SmartArtShape::~SmartArtShape() = default;

float SmartArtShape::shortestSide() const {
    const auto w = static_cast<float>(width());
    const auto h = static_cast<float>(height());
    return h <= w ? h : w;
}

uint32_t SmartArtShape::blendColor(uint32_t base, uint32_t target, uint8_t weight) {
    if (weight == 0) return target;
    // The weight is the share of base. The loop divides by 256, not 255, so without these two
    // exits a weight of 255 would turn a channel of 255 into 254.
    if (weight == 255) return base;
    uint32_t result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t t = (target >> shift) & 0xFF;
        const uint32_t b = (base >> shift) & 0xFF;
        // For base 100, target 255 and weight 153: (255 * 102 + 100 * 153) >> 8 = 161. The bits
        // above the three colour channels stay 0.
        result |= (((t * (255u - weight) + b * weight) >> 8) & 0xFF) << shift;
    }
    return result;
}

const kes::Brush& SmartArtShape::currentFill() {
    kes::Brush& fill = placedBrushInUse_ ? placedBrush_ : ownStyle()->editBrush();
    // Sets the mode on the brush itself, not on a copy, so the style's brush or the placed brush
    // is changed by asking for it.
    fill.setFillMode(static_cast<uint32_t>(kes::FillMode::Winding));
    return fill;
}

kes::Brush SmartArtShape::makeShadeBrush(uint32_t target, uint8_t weight) {
    const kes::Brush& fill = currentFill();
    kes::Brush shade;
    // Switching on the number lets the cases include kinds that are written here only as values. A
    // kind not listed gives the brush as it was constructed.
    switch (static_cast<uint32_t>(fill.kind())) {
        case static_cast<uint32_t>(kes::BrushKind::Solid):
            shade.setSolid(blendColor(fill.getColor(), target, weight), 0);
            break;
        case static_cast<uint32_t>(kes::BrushKind::Hatch):
            if (fill.isHatchBackgroundTransparent()) {
                shade.setHatch(blendColor(fill.getHatchForeColor(), target, weight), fill.getHatchStyle(), 0);
            } else {
                shade.setHatchOpaque(blendColor(fill.getHatchForeColor(), target, weight),
                                     blendColor(fill.getHatchBackColor(), target, weight),
                                     fill.getHatchStyle(), 0);
            }
            break;
        case static_cast<uint32_t>(kes::BrushKind::Gradient): {
            std::vector<kes::GradientStop> stops;
            stops.reserve(fill.getStopCount());
            for (uint32_t i = 0; i < fill.getStopCount(); ++i) {
                stops.push_back({fill.getStopPosition(i), fill.getStopColor(i), 0});
            }
            shade.setGradient(fill.getGradient(), stops);
            break;
        }
        case static_cast<uint32_t>(kes::BrushKind::None):
        case static_cast<uint32_t>(kes::BrushKind::Pattern):
        case 4:
        case 5:
        case 7:
        case static_cast<uint32_t>(kes::BrushKind::Picture):
            shade.setSolid(target, weight);
            break;
        default:
            break;
    }
    return shade;
}

// The shades share one member, so a returned shade pointer holds its brush only until the next
// shade is requested. The lesser shades give the fill more weight, 205 against 153, and so stay
// closer to it. None gives null.
const kes::Brush* SmartArtShape::brushFor(PathFillMode fill) {
    switch (fill) {
        case PathFillMode::Norm:
            return &currentFill();
        case PathFillMode::Lighten:
            shadeBrush_ = makeShadeBrush(kWhite, kStrongShade);
            return &shadeBrush_;
        case PathFillMode::LightenLess:
            shadeBrush_ = makeShadeBrush(kWhite, kLightShade);
            return &shadeBrush_;
        case PathFillMode::Darken:
            shadeBrush_ = makeShadeBrush(kBlack, kStrongShade);
            return &shadeBrush_;
        case PathFillMode::DarkenLess:
            shadeBrush_ = makeShadeBrush(kBlack, kLightShade);
            return &shadeBrush_;
        case PathFillMode::None:
            break;
    }
    return nullptr;
}

void SmartArtShape::applyTransform(const kes::TransformStack& stack, std::span<POINT> points) {
    stack.apply(points, points);
    const kes::Brush& source = placedBrushInUse_ ? placedBrush_ : ownStyle()->editBrush();
    // Copied because the source may be placedBrush_ itself, which the next call writes its result
    // into.
    const kes::Brush copy(source);
    // The call stands first so that it runs for every transform. In the other order it would be
    // skipped once a placed brush is in use, and later transforms would not reach the brush.
    placedBrushInUse_ = copy.makeTransformed(&stack, placedBrush_) || placedBrushInUse_;
}

void SmartArtShape::placePath(kes::VPoly& poly, int32_t first, int32_t end, int32_t x, int32_t y,
                              int32_t pathW, int32_t pathH) {
    ownStyle()->editBrush();
    // Each placement starts again from the style's brush. Otherwise the transforms of an earlier
    // path would be applied to the brush a second time.
    placedBrush_.setNone();
    placedBrushInUse_ = false;
    // Keeps the range inside the buffer and in order; an end before first gives an empty range.
    first = std::clamp(first, 0, poly.pointCount());
    end = std::clamp(end, first, poly.pointCount());
    POINT* points = poly.points() + first;
    const int32_t n = end - first;
    const int32_t w = width();
    const int32_t h = height();
    const int32_t left = rect().x.start.get();
    const int32_t top = rect().y.start.get();
    const int32_t x0 = kes::addSaturated(left, x);
    const int32_t y0 = kes::addSaturated(top, y);

    // A path space with a 0 in either size means the points are already in node units, and
    // skipping it also avoids a division by 0.
    if (pathW != 0 && pathH != 0) {
        for (int32_t i = 0; i < n; ++i) {
            points[i].x = scaleCoordinate(points[i].x, w, pathW);
            points[i].y = scaleCoordinate(points[i].y, h, pathH);
        }
    }
    if (rotation_ != 0) {
        // Turned in node units about the centre, before the offset.
        kes::TransformStack turn;
        // The points do not contain the node's position yet, so the centre is taken relative to
        // the left and top edges: edges at 100 and 300 give 100.
        const POINT centre{kes::subtractSaturated(rect().x.centre.get(), left),
                           kes::subtractSaturated(rect().y.centre.get(), top)};
        turn.pushRotation(centre, clockwise(rotation_));
        applyTransform(turn, kes::pointSpan(points, n));
    }
    if (x0 != 0 || y0 != 0) {
        for (int32_t i = 0; i < n; ++i) {
            points[i].x = kes::addSaturated(points[i].x, x0);
            points[i].y = kes::addSaturated(points[i].y, y0);
        }
    }
    // Runs after the offset, so the node's transforms see coordinates that include its position.
    if (const kes::TransformStack* nodeTransforms = transforms())
        applyTransform(*nodeTransforms, kes::pointSpan(points, n));
    if (fitRotation_ != 0) {
        // The offset is already in the points, so this centre includes it, unlike the one used for
        // rotation_.
        const POINT centre{kes::addSaturated(w / 2, x0), kes::addSaturated(h / 2, y0)};
        kes::TransformStack fit;
        fit.pushRotation(centre, clockwise(fitRotation_));
        const auto [sx, sy] = fitScale(centre);
        fit.pushScale(centre, sx, sy);
        applyTransform(fit, kes::pointSpan(points, n));
    }
}

// Turns the node's rectangle and compares its size with the extent of the result. A 200 by 100 box
// turned a quarter spans 100 by 200, so sx is 100 / 200 = 0.5 and sy is 200 / 100 = 2.
std::pair<float, float> SmartArtShape::fitScale(const POINT& centre) {
    if (fitRotation_ == 0) return {1.0f, 1.0f};
    kes::TransformStack turn;
    turn.pushRotation(centre, clockwise(fitRotation_));
    const int32_t* r = rect().toRect();
    POINT corners[4] = {{r[0], r[1]}, {r[2], r[1]}, {r[2], r[3]}, {r[0], r[3]}};
    turn.apply(corners, corners);
    // Held in 64 bits so that the differences below cannot overflow for corners far apart.
    int64_t minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const POINT& c : corners) {
        minX = std::min<int64_t>(minX, c.x);
        maxX = std::max<int64_t>(maxX, c.x);
        minY = std::min<int64_t>(minY, c.y);
        maxY = std::max<int64_t>(maxY, c.y);
    }
    // A turned box without extent on an axis keeps that axis unscaled.
    const float sx = maxY == minY ? 1.0f : static_cast<float>(height()) / static_cast<float>(maxY - minY);
    const float sy = maxX == minX ? 1.0f : static_cast<float>(width()) / static_cast<float>(maxX - minX);
    return {sx, sy};
}

void SmartArtShape::emitPath(const kes::VPoly& poly, PathFillMode fill, bool stroke, kes::KSVect* out) {
    if (out == nullptr) return;
    const kes::Pen* pen = stroke ? ownStyle()->getPen() : nullptr;
    if (fill == PathFillMode::None) {
        if (!stroke) return;
        const POINT* points = poly.points();
        // Outlines go out one figure at a time; the pointer advances by each size, which relies on
        // the figures lying back to back in the buffer.
        for (int32_t i = 0; i < poly.figureCount(); ++i) {
            out->polyline(kes::pointSpan(points, poly.figureSizes()[i]), pen, nullptr);
            points += poly.figureSizes()[i];
        }
        return;
    }
    const kes::Brush* brush = brushFor(fill);
    if (poly.figureCount() == 1) {
        out->polygon(kes::pointSpan(poly.points(), poly.pointCount()), pen, brush, nullptr);
    } else {
        out->polyPolygon(kes::pointSpan(poly.points(), poly.pointCount()),
                         kes::countedSpan(poly.figureSizes(), poly.figureCount()), pen, brush, nullptr);
    }
}

const int32_t* SmartArtShape::storeTextBounds(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // The returned pointer refers to the shape's own storage, so the next call replaces the values
    // behind it.
    textBounds_ = {left, top, right, bottom};
    return textBounds_.data();
}

const int32_t* SmartArtShape::storeNodeFrameAsText() {
    // These are the edges of the node's rectangle with its position included, not a box that
    // starts at 0.
    return storeTextBounds(rect().x.start.get(), rect().y.start.get(), rect().x.end.get(),
                           rect().y.end.get());
}

}  // namespace smartarttovect
