#include "shapes/arrows/circular_arrow_base.h"

#include <cmath>
#include <tuple>

namespace smartarttovect {

namespace {

/// The line through the head's two base corners, in the frame where the ellipse of radii rw, rh
/// becomes the circle of radius r.
struct CircleChord {
    float x1, y1, x2, y2;
};

CircleChord chordOnCircle(float sx1, float sy1, float sx2, float sy2, float r, float rw, float rh) {
    return {sx1 * r / rw, sy1 * r / rh, sx2 * r / rw, sy2 * r / rh};
}

/// Where the chord's line crosses the circle of radius r: of the two crossings the one nearer to
/// (nearX, nearY), put back on the ellipse of radii rw, rh as an offset from its centre. `order`
/// (1 or -1) pairs the x of each crossing with its y.
std::pair<float, float> crossing(const CircleChord& c, float r, float rw, float rh, float order, float nearX,
                                 float nearY) {
    const float dx = c.x2 - c.x1;
    const float dy = c.y2 - c.y1;
    const float d = mod(dx, dy, 0.0f);
    const float det = c.x1 * c.y2 - c.x2 * c.y1;
    const float dd = d * d;
    const float sdel = std::sqrt(maxOf(r * r * dd - det * det, 0.0f));
    const float xRoot = order * dx * sdel;
    const float xBase = det * dy;
    const float x1 = (xBase + xRoot) / dd;
    const float x2 = (xBase - xRoot) / dd;
    const float yRoot = std::fabs(dy) * sdel;
    const float yBase = det * dx / (-1.0f);
    const float y1 = (yBase + yRoot) / dd;
    const float y2 = (yBase - yRoot) / dd;
    const float to1 = mod(nearX - x1, nearY - y1, 0.0f);
    const float to2 = mod(nearX - x2, nearY - y2, 0.0f);
    const float x = ifPositive(to2 - to1, x1, x2);
    const float y = ifPositive(to2 - to1, y1, y2);
    return {x * rw / r, y * rh / r};
}

}  // namespace

void CircularArrowBase::headGuides(const LayoutFrame& f) {
    a5 = pin(0.0f, adj(4), 25000.0f);
    maxAdj1 = a5 * 2.0f;
    a1 = pin(0.0f, adj(0), maxAdj1);
    enAng = pin(1.0f, adj(2), 21599999.0f);
    stAng = pin(0.0f, adj(3), 21599999.0f);
    th = f.ss * a1 / 100000.0f;
    thh = f.ss * a5 / 100000.0f;
    th2 = th / 2.0f;
    rw1 = f.wd2 + th2 - thh;
    rh1 = f.hd2 + th2 - thh;
    rw2 = rw1 - th;
    rh2 = rh1 - th;
    rw3 = rw2 + th2;
    rh3 = rh2 + th2;
    std::tie(dxH, dyH) = ellipseOffset(rw3, rh3, enAng);
    xH = f.hc + dxH;
    yH = f.vc + dyH;
    rI = minOf(rw2, rh2);
    u1 = dxH * dxH;
    u2 = dyH * dyH;
    u3 = rI * rI;
    u4 = u1 - u3;
    u5 = u2 - u3;
    u6 = u4 * u5 / u1;
    u7 = u6 / u2;
    u8 = 1.0f - u7;
    u9 = std::sqrt(u8);
    u10 = u4 / dxH;
    u11 = u10 / dyH;
    u12 = (1.0f + u9) / u11;
    u13 = at2(1.0f, u12);
    u14 = u13 + 21600000.0f;
    u15 = ifPositive(u13, u13, u14);
    u16 = u15 - enAng;
    u17 = u16 + 21600000.0f;
    u18 = ifPositive(u16, u16, u17);
    u19 = u18 - cd2;
    u20 = u18 - 21600000.0f;
    u21 = ifPositive(u19, u20, u18);
}

void CircularArrowBase::ringGuides(const LayoutFrame& f) {
    const float dxG = cosA(thh, ptAng);
    const float dyG = sinA(thh, ptAng);
    xG = xH + dxG;
    yG = yH + dyG;
    xB = xH - dxG;
    yB = yH - dyG;
    const float sx1 = xB - f.hc;
    const float sy1 = yB - f.vc;
    const float sx2 = xG - f.hc;
    const float sy2 = yG - f.vc;
    const float rO = minOf(rw1, rh1);
    const CircleChord outer = chordOnCircle(sx1, sy1, sx2, sy2, rO, rw1, rh1);
    const CircleChord inner = chordOnCircle(sx1, sy1, sx2, sy2, rI, rw2, rh2);
    // The outer chord's direction orders the crossings of both edges.
    const float order = ifPositive((outer.y2 - outer.y1) * (-1.0f), (-1.0f), 1.0f);
    std::tie(sdxF, sdyF) = crossing(outer, rO, rw1, rh1, order, outer.x2, outer.y2);
    xF = f.hc + sdxF;
    yF = f.vc + sdyF;
    std::tie(sdxC, sdyC) = crossing(inner, rI, rw2, rh2, order, inner.x1, inner.y1);
    xC = f.hc + sdxC;
    yC = f.vc + sdyC;
}

}  // namespace smartarttovect
