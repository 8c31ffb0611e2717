// The layer's shapes: lines, rectangles, arcs, ellipses, polygons, pixels and device-independent
// bitmaps, each filled by its brush and outlined by its pen, blended when they carry a transparency.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/io/record_reader.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "gdi/gdi_brush.h"
#include "gdi/shape_geometry.h"
#include "gdi/win32v_layer.h"
#include "vector/shape/varc.h"
#include "vector/style/pen.h"
#include "vmkut/vmkut.h"

namespace kes {
namespace {

/// How far a pen's stroke reaches beyond the line through its points, in logical units: half its
/// width for round and flat caps and round and bevel joins, half as far again for square caps
/// (whose corners lie half the width times the square root of two out), and for mitre joins the
/// half width times the device's mitre limit of 10. A pen one unit wide stays on its line.
int32_t penReach(const Pen& pen) {
    constexpr int64_t kMitreLimit = 10;
    const int64_t w = std::max(std::abs(int64_t{pen.widthX()}), std::abs(int64_t{pen.widthY()}));
    const int64_t half = w / 2;
    if (pen.join() == static_cast<uint32_t>(PenJoin::Mitre)) return saturateToInt32(half * kMitreLimit);
    if (pen.cap() == static_cast<uint32_t>(PenCap::Square)) return saturateToInt32(half + (half + 1) / 2);
    return saturateToInt32(half);
}

/// The box of a shape together with what its outline covers outside it.
RECT strokedBox(const RECT& box, const Pen& pen) { return Rect(box).normalised().inflated(penReach(pen)); }

/// The last logical value whose device pixel lies inside the view on that axis, as the device
/// rounds: limit = org + ((((edge - org) * vext + wext / 2) / wext - 1) * wext + vext / 2) / vext.
int32_t lastInsideView(int32_t edge, int32_t origin, int32_t windowExt, int32_t viewportExt) {
    const int64_t wext = windowExt == 0 ? 1 : windowExt;
    const int64_t vext = viewportExt == 0 ? 1 : viewportExt;
    const int64_t device = ((int64_t{edge} - origin) * vext + (wext >> 1)) / wext;
    return saturateToInt32(origin + ((device - 1) * wext + (vext >> 1)) / vext);
}

}  // namespace

/// Brackets one drawing operation: the objects displaced by its selections go back to the
/// handles they came from on every way out.
class Win32VLayer::ShapeScope {
  public:
    explicit ShapeScope(Win32VLayer& layer) : layer_(layer) {}
    ShapeScope(const ShapeScope&) = delete;
    ShapeScope& operator=(const ShapeScope&) = delete;
    ~ShapeScope() { layer_.restoreSelection(); }

  private:
    Win32VLayer& layer_;
};

/// Draws the part of a shape made with the present transparency into the blend buffers and
/// blends it into the output when it ends; without a transparency it does nothing.
class Win32VLayer::BlendScope {
  public:
    BlendScope(Win32VLayer& layer, const RECT& box)
        : layer_(layer), box_(box), active_(layer.transparency_ != 0) {
        if (active_) layer_.beginBlend(box_);
    }
    BlendScope(const BlendScope&) = delete;
    BlendScope& operator=(const BlendScope&) = delete;
    ~BlendScope() {
        if (active_) layer_.endBlend(box_);
    }

  private:
    Win32VLayer& layer_;
    RECT box_;
    bool active_;
};

template <class Fill, class Outline>
void Win32VLayer::drawShape(const Pen* pen, const Brush* brush, const RECT& box, Fill fill, Outline outline) {
    const ShapeScope scope(*this);
    const PreparedBrush prepared = prepareBrush(brush);
    if (prepared.fill) {
        const BlendScope blend(*this, box);
        setDrawMode(prepared.drawMode);
        selectNullPen();
        fill(*prepared.fill);
    } else {
        if (prepared.setsDrawMode) setDrawMode(prepared.drawMode);
        selectNullBrush();
    }
    strokeShape(pen, box, outline);
}

template <class Outline>
void Win32VLayer::strokeShape(const Pen* pen, const RECT& box, Outline outline) {
    const PreparedPen prepared = preparePen(pen);
    if (!prepared.valid) return;
    if (!prepared.visible) {
        selectPen(prepared);
        return;
    }
    // A wide pen reaches outside the shape's box, and all it covers is blended.
    const BlendScope blend(*this, strokedBox(box, *pen));
    selectPen(prepared);
    selectNullBrush();
    outline(drawHandle_);
}

void Win32VLayer::drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen) {
    const ShapeScope scope(*this);
    strokeShape(pen, RECT{x1, y1, x2, y2}, [&](RXHANDLE dc) {
        RXCall<RXDc::MoveToEx>(dc, int{x1}, int{y1}, static_cast<POINT*>(nullptr));
        RXCall<RXDc::LineTo>(dc, int{x2}, int{y2});
    });
}

void Win32VLayer::drawRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, const Pen* pen,
                                const Brush* brush) {
    if (pen && !pen->isNull()) {
        const MappingMode& m = mappingMode_;
        const int32_t limitX =
            lastInsideView(viewRect_.right, m.windowOrg().x, m.windowExt().x, m.viewportExt().x);
        const int32_t limitY =
            lastInsideView(viewRect_.bottom, m.windowOrg().y, m.windowExt().y, m.viewportExt().y);
        if (limitX < right && right <= viewRect_.right) right = limitX;
        if (limitY < bottom && bottom <= viewRect_.bottom) bottom = limitY;
    }
    const std::array<POINT, 4> corners{POINT{left, top}, POINT{right, top}, POINT{right, bottom},
                                       POINT{left, bottom}};
    drawPolygon(corners, pen, brush);
}

void Win32VLayer::drawRoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t cornerW,
                                int32_t cornerH, const Pen* pen, const Brush* brush) {
    drawShape(
        pen, brush, RECT{left, top, right, bottom},
        [&](GdiBrush& fill) { fill.fillRoundRect(*this, left, top, right, bottom, cornerW, cornerH); },
        [&](RXHANDLE dc) {
            RXCall<RXDc::RoundRect>(dc, int{left}, int{top}, int{right}, int{bottom},
                                    int{multiplySaturated(cornerW, 2)}, int{multiplySaturated(cornerH, 2)});
        });
}

void Win32VLayer::drawArc(const VArc& arc, const Pen* pen) {
    const ShapeScope scope(*this);
    const RECT bounds = arcBounds(arc);
    const auto points = radialPoints(arc, ZeroSweep::StartFirst);
    strokeShape(pen, bounds, [&](RXHANDLE dc) {
        RXCall<RXDc::Arc>(dc, int{bounds.left}, int{bounds.top}, int{bounds.right}, int{bounds.bottom},
                          int{points[0].x}, int{points[0].y}, int{points[1].x}, int{points[1].y});
    });
}

template <RXDc Entry, class FillArc>
void Win32VLayer::drawArcShape(const VArc& arc, const Pen* pen, const Brush* brush, FillArc fillArc) {
    const RECT bounds = arcBounds(arc);
    const auto points = radialPoints(arc, ZeroSweep::StartFirst);
    drawShape(
        pen, brush, bounds, [&](GdiBrush& fill) { fillArc(fill); },
        [&](RXHANDLE dc) {
            RXCall<Entry>(dc, int{bounds.left}, int{bounds.top}, int{bounds.right}, int{bounds.bottom},
                          int{points[0].x}, int{points[0].y}, int{points[1].x}, int{points[1].y});
        });
}

void Win32VLayer::drawPie(const VArc& arc, const Pen* pen, const Brush* brush) {
    drawArcShape<RXDc::Pie>(arc, pen, brush, [&](GdiBrush& fill) { fill.fillPie(*this, arc); });
}

void Win32VLayer::drawChord(const VArc& arc, const Pen* pen, const Brush* brush) {
    drawArcShape<RXDc::Chord>(arc, pen, brush, [&](GdiBrush& fill) { fill.fillChord(*this, arc); });
}

void Win32VLayer::drawCircle(int32_t cx, int32_t cy, int32_t r, const Pen* pen, const Brush* brush) {
    drawEllipse(cx, cy, r, r, pen, brush);
}

void Win32VLayer::drawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Pen* pen,
                              const Brush* brush) {
    const RECT box{subtractSaturated(cx, rx), subtractSaturated(cy, ry), addSaturated(cx, rx),
                   addSaturated(cy, ry)};
    drawShape(
        pen, brush, box, [&](GdiBrush& fill) { fill.fillEllipse(*this, cx, cy, rx, ry); },
        [&](RXHANDLE dc) {
            RXCall<RXDc::Ellipse>(dc, int{box.left}, int{box.top}, int{box.right}, int{box.bottom});
        });
}

void Win32VLayer::drawPolyline(std::span<const POINT> points, const Pen* pen) {
    if (points.empty()) return;
    const ShapeScope scope(*this);
    strokeShape(pen, pointsBox(points), [&](RXHANDLE dc) {
        RXCall<RXDc::Polyline>(dc, points.data(), static_cast<int>(points.size()));
    });
}

void Win32VLayer::drawPolygon(std::span<const POINT> points, const Pen* pen, const Brush* brush) {
    if (points.empty()) return;
    drawShape(
        pen, brush, pointsBox(points), [&](GdiBrush& fill) { fill.fillPolygon(*this, points); },
        [&](RXHANDLE dc) { RXCall<RXDc::Polygon>(dc, points.data(), static_cast<int>(points.size())); });
}

void Win32VLayer::drawPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts,
                                  const Pen* pen, const Brush* brush) {
    const std::span<const POINT> used = countedPoints(points, counts);
    if (used.empty()) return;
    drawShape(
        pen, brush, pointsBox(used), [&](GdiBrush& fill) { fill.fillPolyPolygon(*this, used, counts); },
        [&](RXHANDLE dc) {
            RXCall<RXDc::PolyPolygon>(dc, used.data(), reinterpret_cast<const INT*>(counts.data()),
                                      static_cast<int>(counts.size()));
        });
}

BOOL Win32VLayer::floodFill(int32_t x, int32_t y, uint32_t color) {
    return RXCall<RXDc::FloodFill>(drawHandle_, int{x}, int{y}, UTSO2GDIColor(color));
}

COLORREF Win32VLayer::setPixel(int32_t x, int32_t y, uint32_t color) {
    return RXCall<RXDc::SetPixel>(drawHandle_, int{x}, int{y}, UTSO2GDIColor(color));
}

void Win32VLayer::drawDib(int32_t left, int32_t top, int32_t right, int32_t bottom,
                          std::span<const std::byte> header, const void* bits, uint32_t sizeImage,
                          std::span<const uint8_t> palette) {
    constexpr size_t kHeaderSize = sizeof(BITMAPINFOHEADER);
    // The document's colour entries take as many bytes as the device's.
    constexpr size_t kEntrySize = sizeof(RGBQUAD);
    const RecordReader reader(header);
    if (!bits || !reader.has(0, 30)) return;
    const int32_t imageWidth = reader.i32(8);
    const int32_t imageHeight = reader.i32(12);
    const uint16_t bitCount = reader.u16(24);
    const uint16_t planes = reader.u16(28);
    constexpr std::array<uint16_t, 6> kDepths{1, 4, 8, 16, 24, 32};
    if (imageWidth <= 0 || imageHeight == 0 || imageHeight == INT32_MIN || planes != 1 ||
        std::find(kDepths.begin(), kDepths.end(), bitCount) == kDepths.end()) {
        return;
    }
    const uint64_t rowBytes = (uint64_t(imageWidth) * bitCount + 31) / 32 * 4;
    const uint64_t rows = uint64_t(imageHeight < 0 ? -int64_t{imageHeight} : imageHeight);
    if (rowBytes * rows > sizeImage) return;

    // A colour table shorter than the depth needs is padded with black.
    const uint32_t given = static_cast<uint32_t>(palette.size() / kEntrySize);
    const uint32_t needed = bitCount <= 8 ? (1U << bitCount) : 0;
    const uint32_t entries = std::max(given, needed);
    std::vector<uint32_t> block((kHeaderSize + kEntrySize * (size_t{entries} + 1)) / sizeof(uint32_t), 0);
    auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
    info->bmiHeader.biSize = kHeaderSize;
    info->bmiHeader.biWidth = imageWidth;
    info->bmiHeader.biHeight = imageHeight;
    info->bmiHeader.biPlanes = planes;
    info->bmiHeader.biBitCount = bitCount;
    info->bmiHeader.biCompression = BI_RGB;
    info->bmiHeader.biSizeImage = sizeImage;
    info->bmiHeader.biClrUsed = entries;
    info->bmiHeader.biClrImportant = entries;
    auto* table = reinterpret_cast<std::byte*>(block.data()) + kHeaderSize;
    for (uint32_t i = 0; i < given; ++i) {
        const uint8_t* entry = palette.data() + size_t{i} * kEntrySize;
        const std::array<uint8_t, 4> quad{entry[2], entry[1], entry[0], 0};
        std::memcpy(table + size_t{i} * kEntrySize, quad.data(), quad.size());
    }
    const Rect area{left, top, right, bottom};
    RXCall<RXDc::StretchDIBits>(drawHandle_, int{left}, int{top}, int{area.inclusiveWidth()},
                                int{area.inclusiveHeight()}, 0, 0, int{imageWidth}, int{imageHeight}, bits,
                                static_cast<const BITMAPINFO*>(info), UINT{DIB_RGB_COLORS}, SRCCOPY);
}

}  // namespace kes
