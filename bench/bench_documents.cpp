#include "bench_documents.h"

#include <cmath>
#include <vector>

#include "samples/sketch.h"

namespace figeng::bench {

namespace {

using namespace figeng::host::samples;

/// A small fixed generator, so that every run and every machine draws the same page.
class Sequence {
  public:
    uint32_t next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    int32_t in(int32_t low, int32_t high) { return low + int32_t(next() % uint32_t(high - low)); }

  private:
    uint32_t state_ = 12345;
};

constexpr int32_t kPageWidth = 12800;
constexpr int32_t kPageHeight = 7200;

}  // namespace

void mixedPrimitives(host::DocumentBuilder& doc, uint32_t count) {
    Sketch s(doc);
    s.beginPage(kPageWidth, kPageHeight, rgb(255, 255, 255), 1000);
    Sequence random;
    for (uint32_t i = 0; i < count; ++i) {
        if (i % 16 == 0) {
            s.pen(rgb(uint8_t(random.next()), uint8_t(random.next()), uint8_t(random.next())),
                  random.in(0, 30));
            s.fill(rgb(uint8_t(random.next()), uint8_t(random.next()), uint8_t(random.next())));
        }
        const int32_t x = random.in(0, kPageWidth - 400);
        const int32_t y = random.in(0, kPageHeight - 400);
        const int32_t w = random.in(20, 400);
        const int32_t h = random.in(20, 400);
        switch (i % 8) {
            case 0:
                s.line(x, y, x + w, y + h);
                break;
            case 1:
                s.rectangle(x, y, x + w, y + h);
                break;
            case 2:
                s.roundRectangle(x, y, x + w, y + h, w / 4, h / 4);
                break;
            case 3:
                s.ellipse(x, y, x + w, y + h);
                break;
            case 4:
                s.poly(r::PolyKind::Polygon,
                       {{x, y}, {x + w, y + h / 3}, {x + w / 2, y + h}, {x, y + h / 2}});
                break;
            case 5:
                s.poly(r::PolyKind::Polyline,
                       {{x, y}, {x + w / 3, y + h}, {x + 2 * w / 3, y}, {x + w, y + h}});
                break;
            case 6:
                s.arc({x, y, x + w, y + h}, random.in(0, 3600), random.in(0, 3600));
                break;
            default:
                s.pie({x, y, x + w, y + h}, random.in(0, 3600), random.in(0, 3600));
                break;
        }
    }
    s.endPage();
}

PolygonSet polygons(uint32_t count) {
    PolygonSet set;
    Sequence random;
    for (uint32_t i = 0; i < count; ++i) {
        const int32_t cx = random.in(40, 1240);
        const int32_t cy = random.in(40, 680);
        const int32_t radius = random.in(5, 40);
        for (int k = 0; k < PolygonSet::kCorners; ++k) {
            const double a = 2 * 3.141592653589793 * k / PolygonSet::kCorners;
            set.xy.push_back(cx + int32_t(std::lround(radius * std::cos(a))));
            set.xy.push_back(cy + int32_t(std::lround(radius * std::sin(a))));
        }
        set.colours.push_back(random.next() & 0xFFFFFF);
    }
    return set;
}

}  // namespace figeng::bench
