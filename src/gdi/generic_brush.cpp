/*
 * Fills a shape by making it a region, narrowing the layer's clip to it and letting the subclass
 * paint the bounding rectangle. Polygons, including pies and chords once flattened, first ask
 * useSolidFill whether one colour will do and are then drawn directly with a temporary brush.
 * Rectangles, rounded rectangles and ellipses go straight to the region path. createGenericBrush
 * chooses the subclass for a gradient or picture brush and converts its parameters to the units
 * that class expects.
 */
#include "gdi/generic_brush.h"

#include <cstdint>

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "gdi/gdi_factory.h"
#include "gdi/gdi_layer.h"
#include "gdi/gdi_region.h"
#include "gdi/scoped_state.h"
#include "gdi/shape_geometry.h"
#include "vector/shape/varc.h"
#include "vector/shape/vpoly.h"

namespace kes {
namespace {

constexpr int32_t kFlattenSegments = 360;

/// A solid device brush selected on a handle for a while; the displaced brush goes back and the
/// brush is deleted on every way out.
class ScopedSolidBrush {
  public:
    // Only the low 24 bits of the colour reach the device: 0x80112233 becomes 0x112233.
    ScopedSolidBrush(RXDEVICE device, RXHANDLE dc, uint32_t color)
        : device_(device),
          dc_(dc),
          brush_(RXCallOutput<RXOutput::CreateSolidBrush>(device, COLORREF{color & 0xFFFFFF})) {
        // Without a brush nothing is selected; previous_ then stays null and the destructor has
        // nothing to undo.
        if (brush_) previous_ = RXCall<RXDc::SelectObject>(dc_, static_cast<HGDIOBJ>(brush_));
    }
    ScopedSolidBrush(const ScopedSolidBrush&) = delete;
    ScopedSolidBrush& operator=(const ScopedSolidBrush&) = delete;
    ~ScopedSolidBrush() {
        // GDI objects must not be deleted while selected in a device context, so the displaced
        // brush goes back first.
        if (previous_) RXCall<RXDc::SelectObject>(dc_, previous_);
        if (brush_) RXCallOutput<RXOutput::DeleteObject>(device_, static_cast<void*>(brush_));
    }

  private:
    RXDEVICE device_;
    RXHANDLE dc_;
    HBRUSH brush_;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace

// Fills through a region.

void GenericBrush::fillPath(GdiLayer& layer, GdiRegion* shape, const RECT& bounds) {
    if (!shape || shape->isEmpty()) return;
    // Made before the clip is narrowed, so that it holds the clip to put back, even when paint
    // throws.
    const ScopedClip saved(layer);
    layer.setClipRegion(*shape, CombineMode::And);
    paint(layer, bounds.left, bounds.top, bounds.right, bounds.bottom);
}

// By default every shape takes the region path, and color is left as it was.
bool GenericBrush::useSolidFill(GdiLayer& /*layer*/, const RECT& /*bounds*/, uint32_t& /*color*/) {
    return false;
}

// Owns the region until the painting is done. A null one may be passed, since fillPath tests for
// it.
void GenericBrush::fillRegion(GdiLayer& layer, std::unique_ptr<GdiRegion> region, const RECT& bounds) {
    fillPath(layer, region.get(), bounds);
}

void GenericBrush::fillRect(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    RECT bounds{};
    // bounds goes in by reference, so fillRegion sees the box the factory wrote whichever argument
    // is evaluated first. Passed by value, it could be copied while still zero.
    fillRegion(layer, layer.getFactory()->createRectRegion(layer, left, top, right, bottom, &bounds), bounds);
}

void GenericBrush::fillRoundRect(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                 int32_t cornerW, int32_t cornerH) {
    RECT bounds{};
    fillRegion(
        layer,
        layer.getFactory()->createRoundRectRegion(layer, left, top, right, bottom, cornerW, cornerH, &bounds),
        bounds);
}

void GenericBrush::fillEllipse(GdiLayer& layer, int32_t cx, int32_t cy, int32_t rx, int32_t ry) {
    RECT bounds{};
    // The region wants a box, not a centre and radii: cx 100 with rx 30 spans 70 to 130.
    // Saturating sums stop at the int32 limits instead of overflowing.
    fillRegion(
        layer,
        layer.getFactory()->createEllipseRegion(layer, subtractSaturated(cx, rx), subtractSaturated(cy, ry),
                                                addSaturated(cx, rx), addSaturated(cy, ry), &bounds),
        bounds);
}

void GenericBrush::fillPie(GdiLayer& layer, const VArc& arc) { fillFlattened(layer, arc, &VPoly::addPie); }

void GenericBrush::fillChord(GdiLayer& layer, const VArc& arc) {
    fillFlattened(layer, arc, &VPoly::addChord);
}

// Going through fillPolygon gives small pies and chords the one-colour shortcut too. The span
// points into poly, which lives until the fill returns.
void GenericBrush::fillFlattened(GdiLayer& layer, const VArc& arc,
                                 void (VPoly::*flatten)(const VArc&, int32_t)) {
    VPoly poly;
    (poly.*flatten)(arc, kFlattenSegments);
    fillPolygon(layer, {poly.points(), static_cast<size_t>(poly.pointCount())});
}

template <class DrawSolid, class MakeRegion>
void GenericBrush::fillFigures(GdiLayer& layer, std::span<const POINT> points, DrawSolid drawSolid,
                               MakeRegion makeRegion) {
    if (points.empty()) return;
    const RECT bounds = pointsBox(points);
    uint32_t color = 0;
    if (useSolidFill(layer, bounds, color)) {
        // Declared before the brush and so destroyed after it: the old brush is selected again
        // while the handle is still held.
        const ScopedLayerHandle handle(layer);
        const ScopedSolidBrush solid(device_, handle.get(), color);
        drawSolid(handle.get());
        return;
    }
    // The region is built only here, so a one-colour fill never pays for it.
    fillRegion(layer, makeRegion(), bounds);
}

// The factory is asked for no bounds, because fillFigures paints the box it took from the points
// itself.
void GenericBrush::fillPolygon(GdiLayer& layer, std::span<const POINT> points) {
    fillFigures(
        layer, points,
        [&](RXHANDLE dc) { RXCall<RXDc::Polygon>(dc, points.data(), static_cast<int>(points.size())); },
        [&] { return layer.getFactory()->createPolygonRegion(layer, points, nullptr, fillMode_); });
}

void GenericBrush::fillPolyPolygon(GdiLayer& layer, std::span<const POINT> points,
                                   std::span<const int32_t> counts) {
    // The box, the direct drawing and the region all use this one span, so they agree on which
    // points belong to the figures.
    const std::span<const POINT> used = countedPoints(points, counts);
    fillFigures(
        layer, used,
        [&](RXHANDLE dc) {
            RXCall<RXDc::PolyPolygon>(dc, used.data(), reinterpret_cast<const INT*>(counts.data()),
                                      static_cast<int>(counts.size()));
        },
        [&] { return layer.getFactory()->createPolyPolygonRegion(layer, used, counts, nullptr, fillMode_); });
}

// Making generic brushes.

std::unique_ptr<GenericBrush> createGenericBrush(RXDEVICE device, const Brush& brush, bool maskMode) {
    if (brush.kind() == BrushKind::Picture) {
        return std::make_unique<GenericPlayTagBrush>(device, brush.getPictureSource(),
                                                     brush.getPictureRecord(), brush.getPictureTile(),
                                                     brush.getPictureItemId(), brush.fillMode(), maskMode);
    }
    if (brush.kind() != BrushKind::Gradient) return nullptr;
    enum class GradientType : uint32_t { Linear = 0, Radial = 1, Rectangular = 2 };
    const Brush::GradientParams& params = brush.getGradient();
    std::unique_ptr<GenericGradientBrush> gradient;
    // The top four bits are masked off before the type is read: 0x10000001 selects Radial.
    switch (static_cast<GradientType>(params[0] & 0x0FFFFFFF)) {
        case GradientType::Linear:
            // The angle is kept in tenths of a degree, so a parameter of 45 is passed as 450.
            gradient = std::make_unique<GenericLinearGradientBrush>(
                device, static_cast<int32_t>(params[1]),
                multiplySaturated(static_cast<int32_t>(params[3]), 10), brush.fillMode(), maskMode);
            break;
        case GradientType::Radial:
            gradient = std::make_unique<GenericRadialGradientBrush>(device, static_cast<int32_t>(params[1]),
                                                                    static_cast<int32_t>(params[2]),
                                                                    brush.fillMode(), maskMode);
            break;
        case GradientType::Rectangular:
            gradient = std::make_unique<GenericBoxRadialGradientBrush>(
                device, static_cast<int32_t>(params[1]), static_cast<int32_t>(params[2]), brush.fillMode(),
                maskMode);
            break;
        default:
            return nullptr;
    }
    // addStop puts a stop after those already at its position, so going in index order keeps the
    // brush's order among equal positions.
    for (uint32_t i = 0; i < brush.getStopCount(); ++i) {
        // Percent becomes the 0 to 1000 scale: 50 gives 500. The product is 64-bit and then
        // clamped, so an excessive position stays above 1000 and addStop raises; in 32 bits,
        // 429496730 * 10 would wrap to 4 and pass as valid.
        gradient->addStop(saturateToInt32(int64_t{brush.getStopPosition(i)} * 10), brush.getStopColor(i));
    }
    return gradient;
}

}  // namespace kes
