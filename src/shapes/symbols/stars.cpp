/*
 * Builds star outlines by alternating outer points with inner points that lie on a smaller ellipse
 * around the same centre. The first adjust value sets the inner size: 50000 makes the inner
 * ellipse as large as the outer one and 0 collapses it to the centre. Stars of 5, 6, 7, 10 and 12
 * points spell out their guides, while the others share a template fed with factor tables. In both
 * kinds computeGuides fills the members that buildPath and textBox read later, so it must run
 * first, and both frames must describe the same box. Angles are in 60000ths of a degree.
 */
#include "shapes/shape_families.h"

#include <array>
#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class Star5Shape final : public PresetShape {
  public:
    Star5Shape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {19098.0f, 105146.0f, 110557.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        // A regular five-pointed star does not fill its bounding box, so the second and third
        // adjust values enlarge the ellipse to make it do so. At 100 by 100, swd2 is 52.573, and
        // times cos 18 degrees that is 50, which puts x1 on the left edge.
        swd2 = f.wd2 * adj(1) / 100000.0f;
        shd2 = f.hd2 * adj(2) / 100000.0f;
        // The centre moves down by the same factor as the height, which keeps the top point on the
        // upper edge: svc and shd2 are both 55.279 at height 100. This works because f.vc is
        // measured from a top of zero.
        svc = f.vc * adj(2) / 100000.0f;
        dx1 = cosA(swd2, 1080000);
        dx2 = cosA(swd2, 18360000);
        dy1 = sinA(shd2, 1080000);
        // 18360000 is 306 degrees, whose sine is negative, so dy2 is negative and subtracting it
        // places y2 below the centre: 55.279 + 0.809 * 55.279 is 100, the bottom edge.
        dy2 = sinA(shd2, 18360000);
        x1 = f.hc - dx1;
        x2 = f.hc - dx2;
        x3 = f.hc + dx2;
        x4 = f.hc + dx1;
        y1 = svc - dy1;
        y2 = svc - dy2;
        // The default 19098 gives a ratio of about 0.382, at which sy1 equals y1 (38.2 at height
        // 100) and the upper edges of the side arms run level, as in a pentagram.
        iwd2 = swd2 * a / 50000.0f;
        ihd2 = shd2 * a / 50000.0f;
        // Inner points sit halfway between the outer ones, 36 degrees from each neighbour.
        // 20520000 is 342 degrees, so sdy2 is negative too and sy2 falls below the centre.
        sdx1 = cosA(iwd2, 20520000);
        sdx2 = cosA(iwd2, 3240000);
        sdy1 = sinA(ihd2, 3240000);
        sdy2 = sinA(ihd2, 20520000);
        sx1 = f.hc - sdx1;
        sx2 = f.hc - sdx2;
        sx3 = f.hc + sdx2;
        sx4 = f.hc + sdx1;
        sy1 = svc - sdy1;
        sy2 = svc - sdy2;
        sy3 = svc + ihd2;
        yAdj = svc - ihd2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        // The contour runs clockwise from the upper left tip, one outer and one inner point in
        // turn; swapping two lines would make the edges cross.
        p.moveTo(x1, y1);
        p.lnTo(sx2, sy1);
        p.lnTo(f.hc, f.t);
        p.lnTo(sx3, sy1);
        p.lnTo(x4, y1);
        p.lnTo(sx4, sy2);
        p.lnTo(x3, y2);
        p.lnTo(f.hc, sy3);
        p.lnTo(x2, y2);
        p.lnTo(sx1, sy2);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {sx1, sy1, sx4, sy3}; }

    float a = 0, swd2 = 0, shd2 = 0, svc = 0, dx1 = 0, dx2 = 0, dy1 = 0, dy2 = 0, x1 = 0, x2 = 0, x3 = 0,
          x4 = 0, y1 = 0, y2 = 0, iwd2 = 0, ihd2 = 0, sdx1 = 0, sdx2 = 0, sdy1 = 0, sdy2 = 0, sx1 = 0,
          sx2 = 0, sx3 = 0, sx4 = 0, sy1 = 0, sy2 = 0, sy3 = 0, yAdj = 0;
};

class Star6Shape final : public PresetShape {
  public:
    Star6Shape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {28868.0f, 115470.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        // Only the width needs enlarging, because the top and bottom points already touch the
        // frame. At width 100, swd2 is 57.735, and times cos 30 degrees it gives dx1 = 50, the
        // full half width.
        swd2 = f.wd2 * adj(1) / 100000.0f;
        dx1 = cosA(swd2, 1800000);
        x1 = f.hc - dx1;
        x2 = f.hc + dx1;
        y2 = f.vc + f.hd4;
        iwd2 = swd2 * a / 50000.0f;
        ihd2 = f.hd2 * a / 50000.0f;
        // Half of the radius is its cosine at 60 degrees, where four of the six inner points lie;
        // the other two are level with the centre at the full iwd2.
        sdx2 = iwd2 / 2.0f;
        sx1 = f.hc - iwd2;
        sx2 = f.hc - sdx2;
        sx3 = f.hc + sdx2;
        sx4 = f.hc + iwd2;
        sdy1 = sinA(ihd2, 3600000);
        sy1 = f.vc - sdy1;
        sy2 = f.vc + sdy1;
        yAdj = f.vc - ihd2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        // f.hd4 is a length used here as a y coordinate, which relies on the frame's top being
        // zero. With the default 28868 and height 100, sy1 is also 25, so the edge to the next
        // inner point is level.
        p.moveTo(x1, f.hd4);
        p.lnTo(sx2, sy1);
        p.lnTo(f.hc, f.t);
        p.lnTo(sx3, sy1);
        p.lnTo(x2, f.hd4);
        p.lnTo(sx4, f.vc);
        p.lnTo(x2, y2);
        p.lnTo(sx3, sy2);
        p.lnTo(f.hc, f.b);
        p.lnTo(sx2, sy2);
        p.lnTo(x1, y2);
        p.lnTo(sx1, f.vc);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {sx1, sy1, sx4, sy2}; }

    float a = 0, swd2 = 0, dx1 = 0, x1 = 0, x2 = 0, y2 = 0, iwd2 = 0, ihd2 = 0, sdx2 = 0, sx1 = 0, sx2 = 0,
          sx3 = 0, sx4 = 0, sdy1 = 0, sy1 = 0, sy2 = 0, yAdj = 0;
};

class Star7Shape final : public PresetShape {
  public:
    Star7Shape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {34601.0f, 102572.0f, 105210.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        swd2 = f.wd2 * adj(1) / 100000.0f;
        shd2 = f.hd2 * adj(2) / 100000.0f;
        // The centre drops together with the enlarged height, so the top point stays at zero and
        // the lowest points reach the bottom: at height 100, 52.605 + 0.90097 * 52.605 is 100.
        svc = f.vc * adj(2) / 100000.0f;
        // The ratios are cosines and sines at steps of a seventh of a turn, scaled by 100000. The
        // largest, 0.97493, times the default width factor 1.02572 is 1, so x1 and x6 meet the
        // sides.
        dx1 = swd2 * 97493.0f / 100000.0f;
        dx2 = swd2 * 78183.0f / 100000.0f;
        dx3 = swd2 * 43388.0f / 100000.0f;
        dy1 = shd2 * 62349.0f / 100000.0f;
        dy2 = shd2 * 22252.0f / 100000.0f;
        dy3 = shd2 * 90097.0f / 100000.0f;
        x1 = f.hc - dx1;
        x2 = f.hc - dx2;
        x3 = f.hc - dx3;
        x4 = f.hc + dx3;
        x5 = f.hc + dx2;
        x6 = f.hc + dx1;
        y1 = svc - dy1;
        y2 = svc + dy2;
        y3 = svc + dy3;
        iwd2 = swd2 * a / 50000.0f;
        ihd2 = shd2 * a / 50000.0f;
        sdx1 = iwd2 * 97493.0f / 100000.0f;
        sdx2 = iwd2 * 78183.0f / 100000.0f;
        sdx3 = iwd2 * 43388.0f / 100000.0f;
        sx1 = f.hc - sdx1;
        sx2 = f.hc - sdx2;
        sx3 = f.hc - sdx3;
        sx4 = f.hc + sdx3;
        sx5 = f.hc + sdx2;
        sx6 = f.hc + sdx1;
        // The inner points use the outer ratios with the vertical signs reversed, since the inner
        // star is the outer one turned upside down. That is why its single point on the axis, sy4,
        // lies at the bottom.
        sdy1 = ihd2 * 90097.0f / 100000.0f;
        sdy2 = ihd2 * 22252.0f / 100000.0f;
        sdy3 = ihd2 * 62349.0f / 100000.0f;
        sy1 = svc - sdy1;
        sy2 = svc - sdy2;
        sy3 = svc + sdy3;
        sy4 = svc + ihd2;
        yAdj = svc - ihd2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        // Seven outer and seven inner points alternate clockwise from the lower of the two left
        // tips.
        p.moveTo(x1, y2);
        p.lnTo(sx1, sy2);
        p.lnTo(x2, y1);
        p.lnTo(sx3, sy1);
        p.lnTo(f.hc, f.t);
        p.lnTo(sx4, sy1);
        p.lnTo(x5, y1);
        p.lnTo(sx6, sy2);
        p.lnTo(x6, y2);
        p.lnTo(sx5, sy3);
        p.lnTo(x4, y3);
        p.lnTo(f.hc, sy4);
        p.lnTo(x3, y3);
        p.lnTo(sx2, sy3);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {sx2, sy1, sx5, sy3}; }

    float a = 0, swd2 = 0, shd2 = 0, svc = 0, dx1 = 0, dx2 = 0, dx3 = 0, dy1 = 0, dy2 = 0, dy3 = 0, x1 = 0,
          x2 = 0, x3 = 0, x4 = 0, x5 = 0, x6 = 0, y1 = 0, y2 = 0, y3 = 0, iwd2 = 0, ihd2 = 0, sdx1 = 0,
          sdx2 = 0, sdx3 = 0, sx1 = 0, sx2 = 0, sx3 = 0, sx4 = 0, sx5 = 0, sx6 = 0, sdy1 = 0, sdy2 = 0,
          sdy3 = 0, sy1 = 0, sy2 = 0, sy3 = 0, sy4 = 0, yAdj = 0;
};

class Star10Shape final : public PresetShape {
  public:
    Star10Shape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {42533.0f, 105146.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        // Ten points put tips at the top and bottom but none at the sides, so only the width is
        // enlarged: 1.05146 * 0.95106 is 1.
        swd2 = f.wd2 * adj(1) / 100000.0f;
        dx1 = swd2 * 95106.0f / 100000.0f;
        dx2 = swd2 * 58779.0f / 100000.0f;
        x1 = f.hc - dx1;
        x2 = f.hc - dx2;
        x3 = f.hc + dx2;
        x4 = f.hc + dx1;
        dy1 = f.hd2 * 80902.0f / 100000.0f;
        dy2 = f.hd2 * 30902.0f / 100000.0f;
        y1 = f.vc - dy1;
        y2 = f.vc - dy2;
        y3 = f.vc + dy2;
        y4 = f.vc + dy1;
        iwd2 = swd2 * a / 50000.0f;
        ihd2 = f.hd2 * a / 50000.0f;
        // The outer ratios return with x and y exchanged, because the inner points are shifted by
        // 18 degrees; two of them therefore lie level with the centre at the full iwd2.
        sdx1 = iwd2 * 80902.0f / 100000.0f;
        sdx2 = iwd2 * 30902.0f / 100000.0f;
        sdy1 = ihd2 * 95106.0f / 100000.0f;
        sdy2 = ihd2 * 58779.0f / 100000.0f;
        sx1 = f.hc - iwd2;
        sx2 = f.hc - sdx1;
        sx3 = f.hc - sdx2;
        sx4 = f.hc + sdx2;
        sx5 = f.hc + sdx1;
        sx6 = f.hc + iwd2;
        sy1 = f.vc - sdy1;
        sy2 = f.vc - sdy2;
        sy3 = f.vc + sdy2;
        sy4 = f.vc + sdy1;
        yAdj = f.vc - ihd2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(x1, y2);
        p.lnTo(sx2, sy2);
        p.lnTo(x2, y1);
        p.lnTo(sx3, sy1);
        p.lnTo(f.hc, f.t);
        p.lnTo(sx4, sy1);
        p.lnTo(x3, y1);
        p.lnTo(sx5, sy2);
        p.lnTo(x4, y2);
        p.lnTo(sx6, f.vc);
        p.lnTo(x4, y3);
        p.lnTo(sx5, sy3);
        p.lnTo(x3, y4);
        p.lnTo(sx4, sy4);
        p.lnTo(f.hc, f.b);
        p.lnTo(sx3, sy4);
        p.lnTo(x2, y4);
        p.lnTo(sx2, sy3);
        p.lnTo(x1, y3);
        p.lnTo(sx1, f.vc);
        p.close();
    }

    // The corners are the inner points at 36 degrees from the horizontal. At 100 by 100 with the
    // defaults the box runs from 13.82 to 86.18 across and from 25 to 75 down.
    TextBox textBox(const DrawFrame& /*f*/) const override { return {sx2, sy2, sx5, sy3}; }

    float a = 0, swd2 = 0, dx1 = 0, dx2 = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0, dy1 = 0, dy2 = 0, y1 = 0, y2 = 0,
          y3 = 0, y4 = 0, iwd2 = 0, ihd2 = 0, sdx1 = 0, sdx2 = 0, sdy1 = 0, sdy2 = 0, sx1 = 0, sx2 = 0,
          sx3 = 0, sx4 = 0, sx5 = 0, sx6 = 0, sy1 = 0, sy2 = 0, sy3 = 0, sy4 = 0, yAdj = 0;
};

class Star12Shape final : public PresetShape {
  public:
    Star12Shape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {37500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        // Tips fall every 30 degrees, including the four middles of the sides, so no enlarging
        // factor is needed. The tips at 60 degrees have a cosine of one half, which is why x3 is
        // simply three quarters of the width and f.wd4 serves as its mirror.
        dx1 = cosA(f.wd2, 1800000);
        dy1 = sinA(f.hd2, 3600000);
        x1 = f.hc - dx1;
        x3 = f.w * 3.0f / 4.0f;
        x4 = f.hc + dx1;
        y1 = f.vc - dy1;
        y3 = f.h * 3.0f / 4.0f;
        y4 = f.vc + dy1;
        iwd2 = f.wd2 * a / 50000.0f;
        ihd2 = f.hd2 * a / 50000.0f;
        // Inner points lie at 15, 45 and 75 degrees, midway between tips. Those at 45 degrees also
        // form the text box: at width 100 and a = 37500 the offset is 26.52, so the text runs from
        // 23.48 to 76.52.
        sdx1 = cosA(iwd2, 900000);
        sdx2 = cosA(iwd2, 2700000);
        sdx3 = cosA(iwd2, 4500000);
        sdy1 = sinA(ihd2, 4500000);
        sdy2 = sinA(ihd2, 2700000);
        sdy3 = sinA(ihd2, 900000);
        sx1 = f.hc - sdx1;
        sx2 = f.hc - sdx2;
        sx3 = f.hc - sdx3;
        sx4 = f.hc + sdx3;
        sx5 = f.hc + sdx2;
        sx6 = f.hc + sdx1;
        sy1 = f.vc - sdy1;
        sy2 = f.vc - sdy2;
        sy3 = f.vc - sdy3;
        sy4 = f.vc + sdy3;
        sy5 = f.vc + sdy2;
        sy6 = f.vc + sdy1;
        yAdj = f.vc - ihd2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(sx1, sy3);
        p.lnTo(x1, f.hd4);
        p.lnTo(sx2, sy2);
        p.lnTo(f.wd4, y1);
        p.lnTo(sx3, sy1);
        p.lnTo(f.hc, f.t);
        p.lnTo(sx4, sy1);
        p.lnTo(x3, y1);
        p.lnTo(sx5, sy2);
        p.lnTo(x4, f.hd4);
        p.lnTo(sx6, sy3);
        p.lnTo(f.r, f.vc);
        p.lnTo(sx6, sy4);
        p.lnTo(x4, y3);
        p.lnTo(sx5, sy5);
        p.lnTo(x3, y4);
        p.lnTo(sx4, sy6);
        p.lnTo(f.hc, f.b);
        p.lnTo(sx3, sy6);
        p.lnTo(f.wd4, y4);
        p.lnTo(sx2, sy5);
        p.lnTo(x1, y3);
        p.lnTo(sx1, sy4);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {sx2, sy2, sx5, sy5}; }

    float a = 0, dx1 = 0, dy1 = 0, x1 = 0, x3 = 0, x4 = 0, y1 = 0, y3 = 0, y4 = 0, iwd2 = 0, ihd2 = 0,
          sdx1 = 0, sdx2 = 0, sdx3 = 0, sdy1 = 0, sdy2 = 0, sdy3 = 0, sx1 = 0, sx2 = 0, sx3 = 0, sx4 = 0,
          sx5 = 0, sx6 = 0, sy1 = 0, sy2 = 0, sy3 = 0, sy4 = 0, sy5 = 0, sy6 = 0, yAdj = 0;
};

/// One factor of a vertex offset: N / 100000 of the half-axis, a float constant times it, or the
/// quarter, where the offset is the built-in quarter of the side itself.
struct StarFactor {
    enum class Kind { Ratio, Constant, Quarter };
    Kind kind;
    float value;
};

constexpr StarFactor ratio(float n) { return {StarFactor::Kind::Ratio, n}; }
constexpr StarFactor constant(float c) { return {StarFactor::Kind::Constant, c}; }
constexpr StarFactor kQuarter{StarFactor::Kind::Quarter, 0};

/// Where a star of 4m points keeps its text: in the box of its inner vertices, or in the box of
/// the inner ellipse's points at 45 degrees.
enum class StarText { InnerVertices, FortyFiveDegrees };

/// The stars of 4m points (4, 8, 16, 24 and 32): m - 1 outer vertices and m inner ones in each
/// quarter, placed by factor tables; the figure runs clockwise from the left point through the top.
template <int M>
class QuarterStar : public PresetShape {
  protected:
    QuarterStar(uint32_t id, const kes::DetailLevel* detail, std::span<const float> defaults,
                std::array<StarFactor, M - 1> outer, std::array<StarFactor, M> inner, StarText text)
        : PresetShape(id, detail, defaults, kPaths), outer_(outer), inner_(inner), text_(text) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    // Quarter must be handled by the caller: here it would fall into the second branch and, with
    // its value of 0, yield no offset. computeGuides checks for it only in the outer table, so the
    // inner table must not contain it.
    static float offset(float halfAxis, StarFactor factor) {
        return factor.kind == StarFactor::Kind::Ratio ? halfAxis * factor.value / 100000.0f
                                                      : halfAxis * factor.value;
    }

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        // Each factor yields a mirrored pair of coordinates, k from the front and 2 * M - 3 - k
        // from the back. With M = 4, factor 0 fills slots 0 and 5 and factor 2 fills 2 and 3.
        // Factors must descend for the arrays to ascend, which the indexing in buildPath depends
        // on. With M = 1 the loop does not run and the arrays are empty.
        for (int k = 0; k < M - 1; ++k) {
            const StarFactor factor = outer_[static_cast<size_t>(k)];
            const bool quarter = factor.kind == StarFactor::Kind::Quarter;
            const float dx = quarter ? f.wd4 : offset(f.wd2, factor);
            const float dy = quarter ? f.hd4 : offset(f.hd2, factor);
            x_[static_cast<size_t>(k)] = f.hc - dx;
            x_[static_cast<size_t>(2 * M - 3 - k)] = f.hc + dx;
            y_[static_cast<size_t>(k)] = f.vc - dy;
            y_[static_cast<size_t>(2 * M - 3 - k)] = f.vc + dy;
        }
        iwd2 = f.wd2 * a / 50000.0f;
        ihd2 = f.hd2 * a / 50000.0f;
        // The same mirroring applies to the inner points, which have one factor more, so the last
        // slot is 2 * M - 1.
        for (int k = 0; k < M; ++k) {
            const float sdx = offset(iwd2, inner_[static_cast<size_t>(k)]);
            const float sdy = offset(ihd2, inner_[static_cast<size_t>(k)]);
            sx_[static_cast<size_t>(k)] = f.hc - sdx;
            sx_[static_cast<size_t>(2 * M - 1 - k)] = f.hc + sdx;
            sy_[static_cast<size_t>(k)] = f.vc - sdy;
            sy_[static_cast<size_t>(2 * M - 1 - k)] = f.vc + sdy;
        }
        // 0.70710677 is the cosine and sine of 45 degrees, so the box is the largest rectangle
        // that fits in the inner ellipse.
        idx = iwd2 * 0.70710677f;
        idy = ihd2 * 0.70710677f;
        il = f.hc - idx;
        it = f.vc - idy;
        ir = f.hc + idx;
        ib = f.vc + idy;
    }

    // Guides by their 1-based names: x(1) is x1.
    float x(int i) const { return x_[static_cast<size_t>(i - 1)]; }
    float y(int i) const { return y_[static_cast<size_t>(i - 1)]; }
    float sx(int i) const { return sx_[static_cast<size_t>(i - 1)]; }
    float sy(int i) const { return sy_[static_cast<size_t>(i - 1)]; }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        constexpr int m = M;
        // Each loop draws one quarter and the lnTo after it adds the tip on the axis, 8 * m
        // vertices in all. The i < m test is needed because a quarter has one outer point fewer
        // than inner ones, and it keeps M = 1 from reading the empty arrays.
        p.moveTo(f.l, f.vc);
        for (int i = 1; i <= m; ++i) {
            // One table serves both axes: the sine at step i equals the cosine at the mirrored
            // step, so x counts up while y counts down. For m = 4 the quarter runs sx1 sy4, x1 y3,
            // sx2 sy3, x2 y2, sx3 sy2, x3 y1, sx4 sy1. A table whose angles are not symmetric
            // about 45 degrees would break this.
            p.lnTo(sx(i), sy(m + 1 - i));
            if (i < m) p.lnTo(x(i), y(m - i));
        }
        p.lnTo(f.hc, f.t);
        for (int i = 1; i <= m; ++i) {
            p.lnTo(sx(m + i), sy(i));
            if (i < m) p.lnTo(x(m - 1 + i), y(i));
        }
        p.lnTo(f.r, f.vc);
        for (int i = 1; i <= m; ++i) {
            p.lnTo(sx(2 * m + 1 - i), sy(m + i));
            if (i < m) p.lnTo(x(2 * m - 1 - i), y(m - 1 + i));
        }
        p.lnTo(f.hc, f.b);
        for (int i = 1; i <= m; ++i) {
            p.lnTo(sx(m + 1 - i), sy(2 * m + 1 - i));
            if (i < m) p.lnTo(x(m - i), y(2 * m - 1 - i));
        }
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override {
        // First and last entries are the outermost inner coordinates. For the eight-pointed star
        // at width 100 and a = 37500 that gives 50 - 37.5 * 0.92388, or 15.35, to 84.65.
        if (text_ == StarText::InnerVertices) return {sx(1), sy(1), sx(2 * M), sy(2 * M)};
        return {il, it, ir, ib};
    }

    std::array<StarFactor, M - 1> outer_;
    std::array<StarFactor, M> inner_;
    StarText text_;
    float a = 0, iwd2 = 0, ihd2 = 0, idx = 0, idy = 0, il = 0, it = 0, ir = 0, ib = 0;
    std::array<float, 2 * M - 2> x_{};
    std::array<float, 2 * M - 2> y_{};
    std::array<float, 2 * M> sx_{};
    std::array<float, 2 * M> sy_{};
};

// These live at namespace scope, so a span over them stays valid for the life of the program.
constexpr float kStar4Defaults[] = {12500.0f};
constexpr float kManyPointDefaults[] = {37500.0f};

// With one inner point per quarter and only axis tips, the outer table is empty. At width 100 the
// default 12500 gives an inner radius of 12.5 and an offset of 8.84.
class Star4Shape final : public QuarterStar<1> {
  public:
    Star4Shape(uint32_t id, const kes::DetailLevel* detail)
        : QuarterStar(id, detail, kStar4Defaults, {}, {constant(0.70710677f)}, StarText::InnerVertices) {}
};

class Star8Shape final : public QuarterStar<2> {
  public:
    Star8Shape(uint32_t id, const kes::DetailLevel* detail)
        : QuarterStar(id, detail, kManyPointDefaults, {constant(0.70710677f)}, {ratio(92388), ratio(38268)},
                      StarText::InnerVertices) {}
};

// Outer factors are cosines at multiples of 22.5 degrees and inner ones at the angles midway,
// starting from 11.25. A star with another M needs both tables rebuilt in the same way.
class Star16Shape final : public QuarterStar<4> {
  public:
    Star16Shape(uint32_t id, const kes::DetailLevel* detail)
        : QuarterStar(id, detail, kManyPointDefaults, {ratio(92388), ratio(70711), ratio(38268)},
                      {ratio(98079), ratio(83147), ratio(55557), ratio(19509)}, StarText::FortyFiveDegrees) {}
};

class Star24Shape final : public QuarterStar<6> {
  public:
    Star24Shape(uint32_t id, const kes::DetailLevel* detail)
        : QuarterStar(id, detail, kManyPointDefaults,
                      {constant(0.9659258f), constant(0.8660254f), constant(0.70710677f), kQuarter,
                       constant(0.25881904f)},
                      {ratio(99144), ratio(92388), ratio(79335), ratio(60876), ratio(38268), ratio(13053)},
                      StarText::FortyFiveDegrees) {}
};

class Star32Shape final : public QuarterStar<8> {
  public:
    Star32Shape(uint32_t id, const kes::DetailLevel* detail)
        : QuarterStar(id, detail, kManyPointDefaults,
                      {ratio(98079), ratio(92388), ratio(83147), constant(0.70710677f), ratio(55557),
                       ratio(38268), ratio(19509)},
                      {ratio(99518), ratio(95694), ratio(88192), ratio(77301), ratio(63439), ratio(47140),
                       ratio(29028), ratio(9802)},
                      StarText::FortyFiveDegrees) {}
};

}  // namespace

std::span<const ShapeMaker> starShapes() {
    // The returned span refers to this static array, so it stays valid after the call.
    static constexpr ShapeMaker kMakers[] = {
        {853, &makeShape<Star4Shape>},  {854, &makeShape<Star5Shape>},  {855, &makeShape<Star6Shape>},
        {856, &makeShape<Star7Shape>},  {857, &makeShape<Star8Shape>},  {858, &makeShape<Star10Shape>},
        {859, &makeShape<Star12Shape>}, {860, &makeShape<Star16Shape>}, {861, &makeShape<Star24Shape>},
        {862, &makeShape<Star32Shape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
