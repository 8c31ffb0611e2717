// Gradient fills: the bands of colour between a gradient's stops, laid out linearly, in discs
// around a centre or in rectangles shrinking towards it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "gdi/angles.h"
#include "gdi/gdi_layer.h"
#include "gdi/generic_brush.h"
#include "gdi/mapping_mode.h"

namespace kes {
namespace {

/// a * b * c / divisor with the quotient truncated and clamped to i32; a product past 64 bits
/// (possible only with document values far out of range) saturates with its sign.
int32_t productOver(int64_t a, int64_t b, int64_t c, int64_t divisor) {
    int64_t ab = 0;
    int64_t abc = 0;
    // The sign comes from the parity of the negative factors, because a wrapped product no longer
    // carries the right one.
    if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(ab, c, &abc)) {
        return ((a < 0) != (b < 0)) != (c < 0) ? INT32_MIN : INT32_MAX;
    }
    // For example, 50 * 201 * 500 / 100000 is 50.25 and gives 50.
    return saturateToInt32(abc / divisor);
}

// Index 0 is the lowest byte, which holds red in a COLORREF; channel(0x332211, 1) is 0x22.
uint8_t channel(uint32_t color, int index) { return static_cast<uint8_t>((color >> (8 * index)) & 0xFF); }

// Each value is clamped to a byte before it is shifted, so an out-of-range channel cannot spill
// into its neighbour. The top byte stays zero.
uint32_t makeColor(const std::array<int32_t, 3>& channels) {
    uint32_t color = 0;
    for (int i = 0; i < 3; ++i)
        color |= static_cast<uint32_t>(std::clamp(channels[size_t(i)], 0, 255)) << (8 * i);
    return color;
}

/// The logical value one device pixel beyond a right or bottom edge.
POINT oneDevicePixelOut(const MappingMode& mapping, int32_t right, int32_t bottom) {
    // The step of one is taken in device units, since a logical unit may be smaller or larger than
    // a pixel. With zero origins, window extent 10 and viewport extent 1, an edge at 100 maps to
    // pixel 10, moves to 11 and comes back as 110.
    mapping.logicalToDevice(right, bottom);
    int32_t x = addSaturated(right, 1);
    int32_t y = addSaturated(bottom, 1);
    mapping.deviceToLogical(x, y);
    return {x, y};
}

}  // namespace

/// The band brushes of one painting: the brush the first one displaced goes back and the last one
/// is deleted on every way out.
class GenericGradientBrush::BandBrushes {
  public:
    BandBrushes(RXDEVICE device, RXHANDLE dc) : device_(device), dc_(dc) {}
    BandBrushes(const BandBrushes&) = delete;
    BandBrushes& operator=(const BandBrushes&) = delete;
    // The displaced brush goes back first, because GDI does not allow a brush to be deleted while
    // it is selected into a device context.
    ~BandBrushes() {
        if (displaced_) RXCall<RXDc::SelectObject>(dc_, displaced_);
        deleteCurrent();
    }

    // Creates the new brush and selects it before the old one is deleted, so the brush being
    // deleted is no longer in use by the device context. The mask clears the top byte, which a
    // COLORREF would read as a palette flag.
    void select(uint32_t color) {
        HBRUSH brush = RXCallOutput<RXOutput::CreateSolidBrush>(device_, COLORREF{color & 0xFFFFFF});
        const HGDIOBJ previous = RXCall<RXDc::SelectObject>(dc_, static_cast<HGDIOBJ>(brush));
        // Only the first call displaces a brush that belongs to the device context; later calls
        // displace this object's own previous brush, which is deleted next.
        if (!displaced_) displaced_ = previous;
        deleteCurrent();
        current_ = brush;
    }

  private:
    void deleteCurrent() {
        if (current_) RXCallOutput<RXOutput::DeleteObject>(device_, static_cast<void*>(current_));
        current_ = nullptr;
    }

    RXDEVICE device_;
    RXHANDLE dc_;
    // Null until the first select(), in which case the destructor has nothing to put back.
    HGDIOBJ displaced_ = nullptr;
    // Owned here, from its creation in select() until the next select() or the destructor.
    HBRUSH current_ = nullptr;
};

// Keeps stops_ sorted by position, which paint() and meanColor() rely on when they walk
// neighbouring pairs.
void GenericGradientBrush::addStop(int32_t position, uint32_t color) {
    if (position > kEndPosition) throwError(ERROR_INVALID_STATE, "a gradient stop lies beyond its end");
    // upper_bound places a new stop behind those at the same position, so equal stops keep the
    // order in which they were added.
    const auto after =
        std::upper_bound(stops_.begin(), stops_.end(), position,
                         [](int32_t p, const GenericGradientStop& stop) { return p < stop.position; });
    stops_.insert(after, GenericGradientStop{color, position});
}

// Returns true when either side of the bounds comes to less than two device pixels, too little to
// show a gradient. The colour is written only in that case.
bool GenericGradientBrush::useSolidFill(GdiLayer& layer, const RECT& bounds, uint32_t& color) {
    const MappingMode& m = layer.getMappingMode();
    // Scales a length with the rounding MappingMode uses, but without origins, which cancel out in
    // a difference. At window extent 10 and viewport extent 1, a length of 14 gives 1 and a length
    // of 15 gives 2.
    const auto deviceSize = [](int32_t from, int32_t to, int32_t viewportExt, int32_t windowExt) {
        const int64_t wext = windowExt == 0 ? 1 : windowExt;
        return (int64_t{viewportExt} * std::llabs(int64_t{to} - from) + (wext >> 1)) / wext;
    };
    if (deviceSize(bounds.left, bounds.right, m.viewportExt().x, m.windowExt().x) >= 2 &&
        deviceSize(bounds.top, bounds.bottom, m.viewportExt().y, m.windowExt().y) >= 2) {
        return false;
    }
    // front() and back() below must not be called on an empty list.
    if (stops_.empty()) throwError(ERROR_INDEX_OUT_OF_RANGE, "a gradient without stops");
    std::array<int32_t, 3> mean{};
    for (int i = 0; i < 3; ++i) {
        // Only the two end stops count here, unlike in meanColor(), which weighs all of them.
        // Channels of 200 and 101 give 150.
        mean[size_t(i)] = (channel(stops_.front().color, i) + channel(stops_.back().color, i)) >> 1;
    }
    color = makeColor(mean);
    return true;
}

// Returns the corners of the rectangle the bands are laid out in. For the linear brush, bands
// advance along the edge from corner 0 to corner 1, and the edge from corner 0 to corner 3 gives
// their direction across.
std::array<POINT, 4> GenericGradientBrush::bandFrame(int32_t left, int32_t top, int32_t right,
                                                     int32_t bottom) const {
    std::array<POINT, 4> p{POINT{left, top}, POINT{right, top}, POINT{right, bottom}, POINT{left, bottom}};
    // The remainder keeps the sign of the angle, so a full turn is added and reduced again: -450
    // becomes 3150.
    const int32_t angle = ((getAngle() % 3600) + 3600) % 3600;
    // The angle is split into a tilt below 900 (90 degrees) and whole quarter turns. 3150 is a
    // tilt of 450 followed by three quarter turns.
    if (angle % 900 != 0) {
        const float theta = radiansOfTenths(angle % 900);
        const float s = std::sin(theta);
        const float c = std::cos(theta);
        const auto w = static_cast<float>(std::llabs(int64_t{right} - left));
        const auto h = static_cast<float>(std::llabs(int64_t{bottom} - top));
        const int32_t wss = truncToInt32(w * (s * s));
        const int32_t wsc = truncToInt32(w * (s * c));
        const int32_t hss = truncToInt32(h * (s * s));
        const int32_t hsc = truncToInt32(h * (s * c));
        const auto move = [](POINT& point, int32_t dx, int32_t dy) {
            point = {addSaturated(point.x, dx), addSaturated(point.y, dy)};
        };
        // The moved corners form a tilted rectangle whose sides pass through the corners of the
        // original one, so it covers the whole area. A square of side 100 at the origin, tilted by
        // 45 degrees, gets corners near (50, -50), (150, 50), (50, 150) and (-50, 50).
        move(p[0], wss, -wsc);
        move(p[1], hsc, hss);
        move(p[2], -wss, wsc);
        move(p[3], -hsc, -hss);
    }
    // Each quarter turn renumbers the corners by one. At 900 the old top right becomes corner 0
    // and the old bottom right corner 1, so the bands run downwards.
    for (int32_t step = 0; step < angle / 900; ++step) std::rotate(p.begin(), p.begin() + 1, p.end());
    return p;
}

// Averages the gradient over its length: each pair of neighbouring stops adds the mean of its two
// colours, weighted by the distance between them. The stops must already reach from 0 to
// kEndPosition, which paint() sees to before calling.
uint32_t GenericGradientBrush::meanColor() const {
    std::array<int32_t, 3> mean{};
    for (int i = 0; i < 3; ++i) {
        int64_t sum = 0;
        // Written as k + 1 < size() because size() - 1 would wrap around on an empty list.
        for (size_t k = 0; k + 1 < stops_.size(); ++k) {
            const int64_t span = int64_t{stops_[k + 1].position} - stops_[k].position;
            // A channel rising from 0 to 200 over the first half and staying at 200 over the
            // second has means of 100 and 200, which average to 150.
            sum += (int64_t{channel(stops_[k].color, i)} + channel(stops_[k + 1].color, i)) * span / 2;
        }
        mean[size_t(i)] = saturateToInt32(sum / kEndPosition);
    }
    return makeColor(mean);
}

// Completes the stops, computes the frame and the band count, then paints either one plain
// rectangle or the bands of each pair of neighbouring stops in ascending order. The band count,
// the setup and the shape of a band come from the derived brush.
void GenericGradientBrush::paint(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const ScopedLayerHandle handle(layer);
    RXHANDLE dc = handle.get();
    if (stops_.size() < 2) throwError(ERROR_INVALID_STATE, "a gradient needs two stops");
    const uint32_t first = stops_.front().color;
    const bool multiColored = std::any_of(stops_.begin(), stops_.end(),
                                          [first](const GenericGradientStop& s) { return s.color != first; });
    // Missing ends are filled with the nearest stop's colour, so the loop below covers the full
    // range. The added stops remain in stops_ for later paintings.
    if (stops_.front().position != 0) addStop(0, stops_.front().color);
    if (stops_.back().position != kEndPosition) addStop(kEndPosition, stops_.back().color);
    const std::array<POINT, 4> frame = bandFrame(left, top, right, bottom);
    const int32_t n = std::min(getBandCount(layer, dc, left, top, right, bottom), kMaxBands);

    // Declared after the layer handle and therefore destroyed before it, while the device context
    // is still held.
    BandBrushes brushes(device(), dc);
    if (!multiColored || n < 2) {
        brushes.select(multiColored ? meanColor() : first);
        // GDI's Rectangle leaves out the right and bottom edges, hence the extra unit.
        RXCall<RXDc::Rectangle>(dc, int{left}, int{top}, int{addSaturated(right, 1)},
                                int{addSaturated(bottom, 1)});
        return;
    }
    for (size_t k = 0; k + 1 < stops_.size(); ++k) {
        const GenericGradientStop s0 = stops_[k];
        const GenericGradientStop s1 = stops_[k + 1];
        const int64_t span = int64_t{s1.position} - s0.position;
        std::array<int32_t, 3> delta{};
        int32_t largest = 0;
        for (int i = 0; i < 3; ++i) {
            delta[size_t(i)] = channel(s1.color, i) - channel(s0.color, i);
            largest = std::max(largest, std::abs(delta[size_t(i)]));
        }
        // A pair gets its share of the n bands, but no more than its largest channel difference,
        // since further bands would only repeat colours. Half the range with n = 300 and a
        // difference of 100 gives min(150, 100) = 100. The minimum of 2 keeps bands - 1 below from
        // being zero.
        const int64_t bands = std::max<int64_t>(2, std::min<int64_t>(span * n / kEndPosition, largest));
        setup(frame);
        for (int64_t j = 0; j < bands; ++j) {
            // Multiplying before dividing makes each band end exactly where the next begins, and
            // the last one end at s1. A span of 1000 from 0 in three bands is cut at 0, 333, 666
            // and 1000.
            const auto from = static_cast<int32_t>(s0.position + j * span / bands);
            const auto to = static_cast<int32_t>(s0.position + (j + 1) * span / bands);
            std::array<int32_t, 3> color{};
            for (int i = 0; i < 3; ++i) {
                // Dividing by bands - 1 gives the first band exactly the colour of s0 and the last
                // exactly that of s1: a difference of 90 over four bands adds 0, 30, 60 and 90.
                color[size_t(i)] =
                    channel(s0.color, i) + static_cast<int32_t>(j * delta[size_t(i)] / (bands - 1));
            }
            brushes.select(makeColor(color));
            paintBand(layer, dc, from, to);
        }
    }
}

// Linear gradients.

GenericLinearGradientBrush::GenericLinearGradientBrush(RXDEVICE device, int32_t focusPercent, int32_t angle,
                                                       uint32_t fillMode, bool maskMode)
    : GenericGradientBrush(device, fillMode, maskMode), focusPercent_(focusPercent), angle_(angle) {}

GenericLinearGradientBrush::GenericLinearGradientBrush(RXDEVICE device, uint32_t startColor,
                                                       uint32_t endColor, int32_t focusPercent, int32_t angle,
                                                       uint32_t fillMode, bool maskMode)
    : GenericLinearGradientBrush(device, focusPercent, angle, fillMode, maskMode) {
    // With stops at both ends, paint() has nothing to add.
    addStop(0, startColor);
    addStop(kEndPosition, endColor);
}

// Allows up to one band per logical unit of the longer side; paint() applies the upper limit.
int32_t GenericLinearGradientBrush::getBandCount(GdiLayer& /*layer*/, RXHANDLE /*dc*/, int32_t left,
                                                 int32_t top, int32_t right, int32_t bottom) {
    return saturateToInt32(std::max(std::llabs(int64_t{right} - left), std::llabs(int64_t{bottom} - top)));
}

// Stores the step vector along the edge from corner 0 to corner 1, which paintBand() scales by
// position. It has to run before the first band.
void GenericLinearGradientBrush::setup(const std::array<POINT, 4>& frame) {
    // One unit further, so that the last band reaches past the far edge, which fills leave out.
    const auto outwards = [](int64_t u) { return saturateToInt32(u > 0 ? u + 1 : (u < 0 ? u - 1 : 0)); };
    // An edge from (0, 0) to (200, 0) gives (201, 0): a zero component stays zero, so a band along
    // an axis is not skewed.
    ux_ = outwards(int64_t{frame[1].x} - frame[0].x);
    uy_ = outwards(int64_t{frame[1].y} - frame[0].y);
    frame_ = frame;
}

// The focus splits the frame into two parts that are painted together. One starts at the edge of
// corners 0 and 3, the other at the opposite edge, and both move inwards as the position grows, so
// the first stop lies on the outside and the last at the focus.
void GenericLinearGradientBrush::paintBand(GdiLayer& /*layer*/, RXHANDLE dc, int32_t from, int32_t to) {
    const auto offset = [&](int32_t percent, int32_t position) {
        // The product with the position is formed in 64 bits before it becomes a float. At 30
        // percent, a component of 201 and position 500, the offset is 30.15, cut to 30.
        const auto term = [&](int32_t u) {
            return truncToInt32(static_cast<float>(percent) * static_cast<float>(int64_t{u} * position) /
                                100000.0F);
        };
        return POINT{term(ux_), term(uy_)};
    };
    const auto plus = [](POINT p, POINT d) { return POINT{addSaturated(p.x, d.x), addSaturated(p.y, d.y)}; };
    const auto minus = [](POINT p, POINT d) {
        return POINT{subtractSaturated(p.x, d.x), subtractSaturated(p.y, d.y)};
    };
    // At focus 0 this part has no width, and only the one from the far edge is painted.
    if (focusPercent_ != 0) {
        const POINT a0 = offset(focusPercent_, from);
        const POINT a1 = offset(focusPercent_, to);
        // The corners go round the band in order; swapping two neighbours would make the polygon
        // cross itself.
        const std::array<POINT, 4> band{plus(frame_[0], a0), plus(frame_[0], a1), plus(frame_[3], a1),
                                        plus(frame_[3], a0)};
        RXCall<RXDc::Polygon>(dc, band.data(), 4);
    }
    // The far part takes the remaining percentage and subtracts its offsets, as it grows back from
    // corners 1 and 2.
    if (focusPercent_ != 100) {
        const int32_t rest = 100 - focusPercent_;
        const POINT b0 = offset(rest, from);
        const POINT b1 = offset(rest, to);
        const std::array<POINT, 4> band{minus(frame_[1], b1), minus(frame_[1], b0), minus(frame_[2], b0),
                                        minus(frame_[2], b1)};
        RXCall<RXDc::Polygon>(dc, band.data(), 4);
    }
}

// Radial gradients.

namespace {

/// Half the larger device extent of the rectangle.
int32_t halfDeviceExtent(RXHANDLE dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // The rectangle's size is converted as a point together with (0, 0). Subtracting the two
    // results removes the origins of the mapping and leaves a pure extent.
    std::array<POINT, 2> points{POINT{subtractSaturated(right, left), subtractSaturated(bottom, top)},
                                POINT{0, 0}};
    RXCall<RXDc::LPtoDP>(dc, points.data(), 2);
    const int64_t width = int64_t{points[0].x} - points[1].x;
    const int64_t height = int64_t{points[0].y} - points[1].y;
    return saturateToInt32(std::max(height, width) / 2);
}

}  // namespace

GenericCentredGradientBrush::GenericCentredGradientBrush(RXDEVICE device, int32_t centreXPercent,
                                                         int32_t centreYPercent, uint32_t fillMode,
                                                         bool maskMode)
    : GenericGradientBrush(device, fillMode, maskMode),
      centreXPercent_(centreXPercent),
      centreYPercent_(centreYPercent) {}

GenericCentredGradientBrush::GenericCentredGradientBrush(RXDEVICE device, uint32_t outerColor,
                                                         uint32_t centreColor, int32_t centreXPercent,
                                                         int32_t centreYPercent, uint32_t fillMode,
                                                         bool maskMode)
    : GenericCentredGradientBrush(device, centreXPercent, centreYPercent, fillMode, maskMode) {
    // Position 0 is the outer colour because the bands there are painted first and largest, and
    // later ones cover their middle.
    addStop(0, outerColor);
    addStop(kEndPosition, centreColor);
}

// Counts in device pixels through the mapping set on the device context, whereas the linear brush
// counts logical units.
int32_t GenericCentredGradientBrush::getBandCount(GdiLayer& /*layer*/, RXHANDLE dc, int32_t left, int32_t top,
                                                  int32_t right, int32_t bottom) {
    return halfDeviceExtent(dc, left, top, right, bottom);
}

// Counts both edge units, so edges at 10 and 20 give a size of 11. Absolute differences keep the
// size positive when the rectangle is given from right to left or bottom to top.
void GenericCentredGradientBrush::setFrameSize(const std::array<POINT, 4>& frame) {
    width_ = saturateToInt32(std::llabs(int64_t{frame[1].x} - frame[0].x) + 1);
    height_ = saturateToInt32(std::llabs(int64_t{frame[2].y} - frame[1].y) + 1);
}

void GenericRadialGradientBrush::setup(const std::array<POINT, 4>& frame) {
    setFrameSize(frame);
    // With a left edge of 10, a width of 201 and 50 percent, the centre lies at 10 + 100 = 110.
    centre_ = {saturateToInt32(frame[0].x + int64_t{centreXPercent_} * width_ / 100),
               saturateToInt32(frame[0].y + int64_t{centreYPercent_} * height_ / 100)};
}

// Paints a whole disc rather than a ring, which is why the end position is not used. The next,
// smaller disc covers the middle, so the bands must come in ascending order.
void GenericRadialGradientBrush::paintBand(GdiLayer& /*layer*/, RXHANDLE dc, int32_t from, int32_t /*to*/) {
    const int64_t k = kEndPosition - int64_t{from};
    // Takes the larger share on each axis, the distance from the centre to the farther side: a
    // centre at 30 percent uses 70. The radius is thus measured towards the farthest corner.
    const int64_t fx = centreXPercent_ >= 50 ? centreXPercent_ : 100 - int64_t{centreXPercent_};
    const int64_t fy = centreYPercent_ >= 50 ? centreYPercent_ : 100 - int64_t{centreYPercent_};
    const int64_t rx = productOver(fx, width_, k, 100000);
    const int64_t ry = productOver(fy, height_, k, 100000);
    // The squares are summed as doubles, since two of them near the int32_t limit could overflow
    // 64 bits. The added unit makes up for truncation and keeps the innermost disc from having no
    // radius: 30 and 40 give 51.
    const int32_t r = addSaturated(truncToInt32(std::sqrt(static_cast<float>(static_cast<double>(rx) * rx +
                                                                             static_cast<double>(ry) * ry))),
                                   1);
    RXCall<RXDc::Ellipse>(dc, int{subtractSaturated(centre_.x, r)}, int{subtractSaturated(centre_.y, r)},
                          int{addSaturated(centre_.x, r)}, int{addSaturated(centre_.y, r)});
}

void GenericBoxRadialGradientBrush::setup(const std::array<POINT, 4>& frame) {
    setFrameSize(frame);
    frame_ = {frame[0].x, frame[0].y, frame[2].x, frame[2].y};
}

// Paints a whole rectangle that the next one covers in the middle, so ascending order matters here
// too. Each side moves in by its own share of the size, so that opposite sides close in on the
// centre together. With a centre at 25 percent, a width of 401 and position 500, the left side
// moves by 50 and the right by 150.
void GenericBoxRadialGradientBrush::paintBand(GdiLayer& layer, RXHANDLE dc, int32_t from, int32_t /*to*/) {
    const int64_t cx = centreXPercent_;
    const int64_t cy = centreYPercent_;
    const int32_t left = saturateToInt32(frame_.left + int64_t{productOver(cx, width_, from, 100000)});
    const int32_t top = saturateToInt32(frame_.top + int64_t{productOver(cy, height_, from, 100000)});
    const int32_t right =
        saturateToInt32(frame_.right - int64_t{productOver(100 - cx, width_, from, 100000)});
    const int32_t bottom =
        saturateToInt32(frame_.bottom - int64_t{productOver(100 - cy, height_, from, 100000)});
    // Rectangle leaves out its right and bottom edges, so both are pushed out by one pixel of the
    // layer's mapping.
    const POINT outer = oneDevicePixelOut(layer.getMappingMode(), right, bottom);
    RXCall<RXDc::Rectangle>(dc, int{left}, int{top}, int{outer.x}, int{outer.y});
}

}  // namespace kes
