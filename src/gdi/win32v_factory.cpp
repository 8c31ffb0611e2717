/*
 * Supplies the device objects that drawing needs: stock pens, brushes and fonts kept in a cache,
 * and new layers, bitmaps and regions that belong to the caller. A stock request is checked
 * against the list for its kind, looked up by number and made only when missing. Rounded
 * rectangles and ellipses become polygons first and go through createPolygonRegion. A bitmap keeps
 * its own memory context, from which an image layer later makes the one it draws with.
 */
#include "gdi/win32v_factory.h"

#include <algorithm>

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "gdi/shape_geometry.h"
#include "gdi/win32v_layer.h"
#include "gdi/win32v_objects.h"
#include "gdi/win32v_region.h"
#include "vector/shape/vpoly.h"
#include "vector/style/brush.h"
#include "vector/style/font.h"
#include "vector/style/pen.h"

namespace kes {
namespace {

constexpr int32_t kRegionSegments = 360;

// The three getters pass lists with no common member. A number asked for as the wrong kind
// therefore gets null before the cache is searched, and a cached style has the type the getter
// casts to.
bool isStock(int32_t index, std::initializer_list<StockObject> set) {
    return std::any_of(set.begin(), set.end(),
                       [index](StockObject s) { return static_cast<int32_t>(s) == index; });
}

Win32VLayer& win32Layer(GdiLayer& layer) {
    auto* found = dynamic_cast<Win32VLayer*>(&layer);
    if (!found) throwError(ERROR_INVALID_STATE, "the layer is not a Win32V layer");
    return *found;
}

// Every value other than Alternate counts as Winding, so an unknown mode does not fail.
PolyFillMode regionFillMode(uint32_t fillMode) {
    return fillMode == static_cast<uint32_t>(PolyFillMode::Alternate) ? PolyFillMode::Alternate
                                                                      : PolyFillMode::Winding;
}

}  // namespace

Win32VFactory::Win32VFactory(RXDEVICE device) : device_(device) {}

Win32VFactory::~Win32VFactory() = default;

StyleObject* Win32VFactory::findStockObject(int32_t index) const {
    for (const StockEntry& entry : stockCache_) {
        // Drawing may have put another device object on the style since.
        const auto* object = dynamic_cast<const Win32VStyleObject*>(entry.style->sysData());
        // An entry whose style now carries another object is passed over. stockObject then adds a
        // second entry for the same number while the old one stays, so pointers handed out earlier
        // remain good.
        if (object && object->stockIndex() == static_cast<uint32_t>(index)) return entry.style.get();
    }
    return nullptr;
}

template <class Style, class Make>
Style* Win32VFactory::stockObject(int32_t index, Make make) {
    // The number alone is the key: a cached object comes back with the fill mode and mask mode of
    // the request that made it.
    if (StyleObject* cached = findStockObject(index)) return dynamic_cast<Style*>(cached);
    std::unique_ptr<Win32VStyleObject> object = make();
    // A stock object without a handle is not cached, so the next request tries again.
    if (!object->handle()) return nullptr;
    auto style = std::make_unique<Style>();
    style->lendSysData(*object);
    // The caller gets a plain pointer to a style the cache owns and must not delete it. The style
    // sits on the heap, so the pointer survives growth of the vector.
    Style* result = style.get();
    stockCache_.push_back(StockEntry{std::move(object), std::move(style)});
    return result;
}

Brush* Win32VFactory::getStockBrush(int32_t index, uint32_t fillMode, bool maskMode) {
    using enum StockObject;
    if (!isStock(index, {WhiteBrush, LightGreyBrush, GreyBrush, DarkGreyBrush, BlackBrush, NullBrush})) {
        return nullptr;
    }
    return stockObject<Brush>(index, [&] {
        return std::make_unique<Win32VBrush>(device_, static_cast<uint32_t>(index), fillMode, maskMode);
    });
}

Pen* Win32VFactory::getStockPen(int32_t index, bool maskMode) {
    using enum StockObject;
    if (!isStock(index, {WhitePen, BlackPen, NullPen})) return nullptr;
    return stockObject<Pen>(
        index, [&] { return std::make_unique<Win32VPen>(device_, static_cast<uint32_t>(index), maskMode); });
}

Font* Win32VFactory::getStockFont(int32_t index, bool maskMode) {
    using enum StockObject;
    if (!isStock(index, {AnsiFixedFont, SystemFont, DefaultGuiFont})) return nullptr;
    return stockObject<Font>(
        index, [&] { return std::make_unique<Win32VFont>(device_, static_cast<uint32_t>(index), maskMode); });
}

std::unique_ptr<GdiLayer> Win32VFactory::createImageLayer(GdiImage& image) {
    auto* bitmap = dynamic_cast<Win32VBitmap*>(&image);
    if (!bitmap) throwError(ERROR_INVALID_STATE, "the image is not a device bitmap");
    // The constructor raises ERROR_INVALID_STATE when the bitmap already has an image layer.
    return std::make_unique<Win32VLayer>(*bitmap);
}

std::unique_ptr<GdiLayer> Win32VFactory::createLayer(RXHANDLE handle) {
    return std::make_unique<Win32VLayer>(*this, handle);
}

std::unique_ptr<GdiImage> Win32VFactory::createBitmap(GdiLayer& layer, int32_t width, int32_t height) {
    return std::make_unique<Win32VBitmap>(win32Layer(layer), width, height);
}

std::unique_ptr<GdiRegion> Win32VFactory::createRegion(GdiLayer& layer) {
    return std::make_unique<Win32VRegion>(layer);
}

std::unique_ptr<GdiRegion> Win32VFactory::createRectRegion(GdiLayer& layer, int32_t left, int32_t top,
                                                           int32_t right, int32_t bottom, RECT* bounds) {
    if (bounds) *bounds = {left, top, right, bottom};
    auto region = std::make_unique<Win32VRegion>(layer);
    region->setRect(layer, left, top, right, bottom, CombineMode::And, false);
    return region;
}

std::unique_ptr<GdiRegion> Win32VFactory::createRoundRectRegion(GdiLayer& layer, int32_t left, int32_t top,
                                                                int32_t right, int32_t bottom,
                                                                int32_t cornerW, int32_t cornerH,
                                                                RECT* bounds) {
    VPoly poly;
    poly.addRoundRect(left, top, right, bottom, cornerW, cornerH, false, false, kRegionSegments);
    // An empty outline gives null, and bounds is then left unwritten.
    if (poly.pointCount() == 0) return nullptr;
    return createPolygonRegion(layer, {poly.points(), static_cast<size_t>(poly.pointCount())}, bounds,
                               static_cast<uint32_t>(PolyFillMode::Alternate));
}

std::unique_ptr<GdiRegion> Win32VFactory::createEllipseRegion(GdiLayer& layer, int32_t left, int32_t top,
                                                              int32_t right, int32_t bottom, RECT* bounds) {
    // Sums and differences are taken in 64 bits: edges at the two ends of the int32 range lie
    // 4294967295 apart, which halves to 2147483647 and fits again. Halves are truncated, so edges
    // 0 and 101 give centre 50 and radius 50.
    const int64_t cx = (int64_t{left} + right) / 2;
    const int64_t cy = (int64_t{top} + bottom) / 2;
    const int64_t rx = (int64_t{right} - left) / 2;
    const int64_t ry = (int64_t{bottom} - top) / 2;
    VPoly poly;
    // Swapped edges give a negative radius, such as -50 for left 100 and right 0. Dropping the
    // sign makes the order of the edges irrelevant.
    poly.addEllipse(saturateToInt32(cx), saturateToInt32(cy), saturateToInt32(rx < 0 ? -rx : rx),
                    saturateToInt32(ry < 0 ? -ry : ry), false, false, kRegionSegments);
    if (poly.pointCount() == 0) return nullptr;
    return createPolygonRegion(layer, {poly.points(), static_cast<size_t>(poly.pointCount())}, bounds,
                               static_cast<uint32_t>(PolyFillMode::Alternate));
}

std::unique_ptr<GdiRegion> Win32VFactory::createPolygonRegion(GdiLayer& layer, std::span<const POINT> points,
                                                              RECT* bounds, uint32_t fillMode) {
    if (bounds) {
        *bounds = pointsBox(points);
        // The box reaches one past the right and bottom that pointsBox gives, 10 becoming 11.
        // Saturation keeps a coordinate at the int32 limit from wrapping.
        bounds->right = addSaturated(bounds->right, 1);
        bounds->bottom = addSaturated(bounds->bottom, 1);
    }
    auto region = std::make_unique<Win32VRegion>(layer);
    region->setPolygon(layer, points, regionFillMode(fillMode), CombineMode::And, false);
    return region;
}

std::unique_ptr<GdiRegion> Win32VFactory::createPolyPolygonRegion(GdiLayer& layer,
                                                                  std::span<const POINT> points,
                                                                  std::span<const int32_t> counts,
                                                                  RECT* bounds, uint32_t fillMode) {
    if (bounds) *bounds = pointsBox(countedPoints(points, counts));
    auto region = std::make_unique<Win32VRegion>(layer);
    region->setPolyPolygon(layer, points, counts, regionFillMode(fillMode), CombineMode::And, false);
    return region;
}

// Bitmaps.

Win32VBitmap::Win32VBitmap(Win32VLayer& layer, int32_t width, int32_t height)
    : device_(layer.device()), factory_(&layer.factory()), width_(width), height_(height) {
    {
        const ScopedLayerHandle handle(layer);
        bitmap_ = RXCall<RXDc::CreateCompatibleBitmap>(handle.get(), int{width}, int{height});
        // Made only once the bitmap exists: a constructor that throws runs no destructor, so a
        // context made without a bitmap would leak. If this call fails the bitmap still stands,
        // and the failure shows as ERROR_CONNECTION when an image layer is made.
        if (bitmap_) compatibleContext_ = RXCall<RXDc::CreateCompatibleDC>(handle.get());
    }
    if (!bitmap_) throwError(ERROR_CONNECTION, "no compatible bitmap");
}

Win32VBitmap::~Win32VBitmap() {
    if (compatibleContext_) RXCall<RXDc::DeleteDC>(compatibleContext_);
    // bitmap_ is set here, since the constructor throws without it. The delete goes through
    // device_, which must still be alive.
    RXCallOutput<RXOutput::DeleteObject>(device_, static_cast<void*>(bitmap_));
}

}  // namespace kes
