#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class Star4Shape final : public PresetShape {
  public:
    Star4Shape(uint32_t id, const CurveDetail* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {12500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        iwd2 = f.wd2 * a / 50000.0f;
        ihd2 = f.hd2 * a / 50000.0f;
        sdx = cosA(iwd2, 2700000);
        sdy = sinA(ihd2, 2700000);
        sx1 = f.hc - sdx;
        sx2 = f.hc + sdx;
        sy1 = f.vc - sdy;
        sy2 = f.vc + sdy;
        yAdj = f.vc - ihd2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(sx1, sy1);
        p.lnTo(f.hc, f.t);
        p.lnTo(sx2, sy1);
        p.lnTo(f.r, f.vc);
        p.lnTo(sx2, sy2);
        p.lnTo(f.hc, f.b);
        p.lnTo(sx1, sy2);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {sx1, sy1, sx2, sy2}; }

    float a = 0, iwd2 = 0, ihd2 = 0, sdx = 0, sdy = 0, sx1 = 0, sx2 = 0, sy1 = 0, sy2 = 0, yAdj = 0;
};

class Star5Shape final : public PresetShape {
  public:
    Star5Shape(uint32_t id, const CurveDetail* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {19098.0f, 105146.0f, 110557.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        swd2 = f.wd2 * adj(1) / 100000.0f;
        shd2 = f.hd2 * adj(2) / 100000.0f;
        svc = f.vc * adj(2) / 100000.0f;
        dx1 = cosA(swd2, 1080000);
        dx2 = cosA(swd2, 18360000);
        dy1 = sinA(shd2, 1080000);
        dy2 = sinA(shd2, 18360000);
        x1 = f.hc - dx1;
        x2 = f.hc - dx2;
        x3 = f.hc + dx2;
        x4 = f.hc + dx1;
        y1 = svc - dy1;
        y2 = svc - dy2;
        iwd2 = swd2 * a / 50000.0f;
        ihd2 = shd2 * a / 50000.0f;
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
    Star6Shape(uint32_t id, const CurveDetail* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {28868.0f, 115470.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        swd2 = f.wd2 * adj(1) / 100000.0f;
        dx1 = cosA(swd2, 1800000);
        x1 = f.hc - dx1;
        x2 = f.hc + dx1;
        y2 = f.vc + f.hd4;
        iwd2 = swd2 * a / 50000.0f;
        ihd2 = f.hd2 * a / 50000.0f;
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
    Star7Shape(uint32_t id, const CurveDetail* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {34601.0f, 102572.0f, 105210.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        swd2 = f.wd2 * adj(1) / 100000.0f;
        shd2 = f.hd2 * adj(2) / 100000.0f;
        svc = f.vc * adj(2) / 100000.0f;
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

class Star8Shape final : public PresetShape {
  public:
    Star8Shape(uint32_t id, const CurveDetail* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {37500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        dx1 = cosA(f.wd2, 2700000);
        x1 = f.hc - dx1;
        x2 = f.hc + dx1;
        dy1 = sinA(f.hd2, 2700000);
        y1 = f.vc - dy1;
        y2 = f.vc + dy1;
        iwd2 = f.wd2 * a / 50000.0f;
        ihd2 = f.hd2 * a / 50000.0f;
        sdx1 = iwd2 * 92388.0f / 100000.0f;
        sdx2 = iwd2 * 38268.0f / 100000.0f;
        sdy1 = ihd2 * 92388.0f / 100000.0f;
        sdy2 = ihd2 * 38268.0f / 100000.0f;
        sx1 = f.hc - sdx1;
        sx2 = f.hc - sdx2;
        sx3 = f.hc + sdx2;
        sx4 = f.hc + sdx1;
        sy1 = f.vc - sdy1;
        sy2 = f.vc - sdy2;
        sy3 = f.vc + sdy2;
        sy4 = f.vc + sdy1;
        yAdj = f.vc - ihd2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(sx1, sy2);
        p.lnTo(x1, y1);
        p.lnTo(sx2, sy1);
        p.lnTo(f.hc, f.t);
        p.lnTo(sx3, sy1);
        p.lnTo(x2, y1);
        p.lnTo(sx4, sy2);
        p.lnTo(f.r, f.vc);
        p.lnTo(sx4, sy3);
        p.lnTo(x2, y2);
        p.lnTo(sx3, sy4);
        p.lnTo(f.hc, f.b);
        p.lnTo(sx2, sy4);
        p.lnTo(x1, y2);
        p.lnTo(sx1, sy3);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {sx1, sy1, sx4, sy4}; }

    float a = 0, dx1 = 0, x1 = 0, x2 = 0, dy1 = 0, y1 = 0, y2 = 0, iwd2 = 0, ihd2 = 0, sdx1 = 0, sdx2 = 0,
          sdy1 = 0, sdy2 = 0, sx1 = 0, sx2 = 0, sx3 = 0, sx4 = 0, sy1 = 0, sy2 = 0, sy3 = 0, sy4 = 0,
          yAdj = 0;
};

class Star10Shape final : public PresetShape {
  public:
    Star10Shape(uint32_t id, const CurveDetail* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {42533.0f, 105146.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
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

    TextBox textBox(const DrawFrame& /*f*/) const override { return {sx2, sy2, sx5, sy3}; }

    float a = 0, swd2 = 0, dx1 = 0, dx2 = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0, dy1 = 0, dy2 = 0, y1 = 0, y2 = 0,
          y3 = 0, y4 = 0, iwd2 = 0, ihd2 = 0, sdx1 = 0, sdx2 = 0, sdy1 = 0, sdy2 = 0, sx1 = 0, sx2 = 0,
          sx3 = 0, sx4 = 0, sx5 = 0, sx6 = 0, sy1 = 0, sy2 = 0, sy3 = 0, sy4 = 0, yAdj = 0;
};

class Star12Shape final : public PresetShape {
  public:
    Star12Shape(uint32_t id, const CurveDetail* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {37500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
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

class Star16Shape final : public PresetShape {
  public:
    Star16Shape(uint32_t id, const CurveDetail* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {37500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        dx1 = f.wd2 * 92388.0f / 100000.0f;
        dx2 = f.wd2 * 70711.0f / 100000.0f;
        dx3 = f.wd2 * 38268.0f / 100000.0f;
        dy1 = f.hd2 * 92388.0f / 100000.0f;
        dy2 = f.hd2 * 70711.0f / 100000.0f;
        dy3 = f.hd2 * 38268.0f / 100000.0f;
        x1 = f.hc - dx1;
        x2 = f.hc - dx2;
        x3 = f.hc - dx3;
        x4 = f.hc + dx3;
        x5 = f.hc + dx2;
        x6 = f.hc + dx1;
        y1 = f.vc - dy1;
        y2 = f.vc - dy2;
        y3 = f.vc - dy3;
        y4 = f.vc + dy3;
        y5 = f.vc + dy2;
        y6 = f.vc + dy1;
        iwd2 = f.wd2 * a / 50000.0f;
        ihd2 = f.hd2 * a / 50000.0f;
        sdx1 = iwd2 * 98079.0f / 100000.0f;
        sdx2 = iwd2 * 83147.0f / 100000.0f;
        sdx3 = iwd2 * 55557.0f / 100000.0f;
        sdx4 = iwd2 * 19509.0f / 100000.0f;
        sdy1 = ihd2 * 98079.0f / 100000.0f;
        sdy2 = ihd2 * 83147.0f / 100000.0f;
        sdy3 = ihd2 * 55557.0f / 100000.0f;
        sdy4 = ihd2 * 19509.0f / 100000.0f;
        sx1 = f.hc - sdx1;
        sx2 = f.hc - sdx2;
        sx3 = f.hc - sdx3;
        sx4 = f.hc - sdx4;
        sx5 = f.hc + sdx4;
        sx6 = f.hc + sdx3;
        sx7 = f.hc + sdx2;
        sx8 = f.hc + sdx1;
        sy1 = f.vc - sdy1;
        sy2 = f.vc - sdy2;
        sy3 = f.vc - sdy3;
        sy4 = f.vc - sdy4;
        sy5 = f.vc + sdy4;
        sy6 = f.vc + sdy3;
        sy7 = f.vc + sdy2;
        sy8 = f.vc + sdy1;
        idx = cosA(iwd2, 2700000);
        idy = sinA(ihd2, 2700000);
        il = f.hc - idx;
        it = f.vc - idy;
        ir = f.hc + idx;
        ib = f.vc + idy;
        yAdj = f.vc - ihd2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(sx1, sy4);
        p.lnTo(x1, y3);
        p.lnTo(sx2, sy3);
        p.lnTo(x2, y2);
        p.lnTo(sx3, sy2);
        p.lnTo(x3, y1);
        p.lnTo(sx4, sy1);
        p.lnTo(f.hc, f.t);
        p.lnTo(sx5, sy1);
        p.lnTo(x4, y1);
        p.lnTo(sx6, sy2);
        p.lnTo(x5, y2);
        p.lnTo(sx7, sy3);
        p.lnTo(x6, y3);
        p.lnTo(sx8, sy4);
        p.lnTo(f.r, f.vc);
        p.lnTo(sx8, sy5);
        p.lnTo(x6, y4);
        p.lnTo(sx7, sy6);
        p.lnTo(x5, y5);
        p.lnTo(sx6, sy7);
        p.lnTo(x4, y6);
        p.lnTo(sx5, sy8);
        p.lnTo(f.hc, f.b);
        p.lnTo(sx4, sy8);
        p.lnTo(x3, y6);
        p.lnTo(sx3, sy7);
        p.lnTo(x2, y5);
        p.lnTo(sx2, sy6);
        p.lnTo(x1, y4);
        p.lnTo(sx1, sy5);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float a = 0, dx1 = 0, dx2 = 0, dx3 = 0, dy1 = 0, dy2 = 0, dy3 = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0, x5 = 0,
          x6 = 0, y1 = 0, y2 = 0, y3 = 0, y4 = 0, y5 = 0, y6 = 0, iwd2 = 0, ihd2 = 0, sdx1 = 0, sdx2 = 0,
          sdx3 = 0, sdx4 = 0, sdy1 = 0, sdy2 = 0, sdy3 = 0, sdy4 = 0, sx1 = 0, sx2 = 0, sx3 = 0, sx4 = 0,
          sx5 = 0, sx6 = 0, sx7 = 0, sx8 = 0, sy1 = 0, sy2 = 0, sy3 = 0, sy4 = 0, sy5 = 0, sy6 = 0, sy7 = 0,
          sy8 = 0, idx = 0, idy = 0, il = 0, it = 0, ir = 0, ib = 0, yAdj = 0;
};

class Star24Shape final : public PresetShape {
  public:
    Star24Shape(uint32_t id, const CurveDetail* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {37500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        dx1 = cosA(f.wd2, 900000);
        dx2 = cosA(f.wd2, 1800000);
        dx3 = cosA(f.wd2, 2700000);
        dx4 = f.wd4;
        dx5 = cosA(f.wd2, 4500000);
        dy1 = sinA(f.hd2, 4500000);
        dy2 = sinA(f.hd2, 3600000);
        dy3 = sinA(f.hd2, 2700000);
        dy4 = f.hd4;
        dy5 = sinA(f.hd2, 900000);
        x1 = f.hc - dx1;
        x2 = f.hc - dx2;
        x3 = f.hc - dx3;
        x4 = f.hc - dx4;
        x5 = f.hc - dx5;
        x6 = f.hc + dx5;
        x7 = f.hc + dx4;
        x8 = f.hc + dx3;
        x9 = f.hc + dx2;
        x10 = f.hc + dx1;
        y1 = f.vc - dy1;
        y2 = f.vc - dy2;
        y3 = f.vc - dy3;
        y4 = f.vc - dy4;
        y5 = f.vc - dy5;
        y6 = f.vc + dy5;
        y7 = f.vc + dy4;
        y8 = f.vc + dy3;
        y9 = f.vc + dy2;
        y10 = f.vc + dy1;
        iwd2 = f.wd2 * a / 50000.0f;
        ihd2 = f.hd2 * a / 50000.0f;
        sdx1 = iwd2 * 99144.0f / 100000.0f;
        sdx2 = iwd2 * 92388.0f / 100000.0f;
        sdx3 = iwd2 * 79335.0f / 100000.0f;
        sdx4 = iwd2 * 60876.0f / 100000.0f;
        sdx5 = iwd2 * 38268.0f / 100000.0f;
        sdx6 = iwd2 * 13053.0f / 100000.0f;
        sdy1 = ihd2 * 99144.0f / 100000.0f;
        sdy2 = ihd2 * 92388.0f / 100000.0f;
        sdy3 = ihd2 * 79335.0f / 100000.0f;
        sdy4 = ihd2 * 60876.0f / 100000.0f;
        sdy5 = ihd2 * 38268.0f / 100000.0f;
        sdy6 = ihd2 * 13053.0f / 100000.0f;
        sx1 = f.hc - sdx1;
        sx2 = f.hc - sdx2;
        sx3 = f.hc - sdx3;
        sx4 = f.hc - sdx4;
        sx5 = f.hc - sdx5;
        sx6 = f.hc - sdx6;
        sx7 = f.hc + sdx6;
        sx8 = f.hc + sdx5;
        sx9 = f.hc + sdx4;
        sx10 = f.hc + sdx3;
        sx11 = f.hc + sdx2;
        sx12 = f.hc + sdx1;
        sy1 = f.vc - sdy1;
        sy2 = f.vc - sdy2;
        sy3 = f.vc - sdy3;
        sy4 = f.vc - sdy4;
        sy5 = f.vc - sdy5;
        sy6 = f.vc - sdy6;
        sy7 = f.vc + sdy6;
        sy8 = f.vc + sdy5;
        sy9 = f.vc + sdy4;
        sy10 = f.vc + sdy3;
        sy11 = f.vc + sdy2;
        sy12 = f.vc + sdy1;
        idx = cosA(iwd2, 2700000);
        idy = sinA(ihd2, 2700000);
        il = f.hc - idx;
        it = f.vc - idy;
        ir = f.hc + idx;
        ib = f.vc + idy;
        yAdj = f.vc - ihd2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(sx1, sy6);
        p.lnTo(x1, y5);
        p.lnTo(sx2, sy5);
        p.lnTo(x2, y4);
        p.lnTo(sx3, sy4);
        p.lnTo(x3, y3);
        p.lnTo(sx4, sy3);
        p.lnTo(x4, y2);
        p.lnTo(sx5, sy2);
        p.lnTo(x5, y1);
        p.lnTo(sx6, sy1);
        p.lnTo(f.hc, f.t);
        p.lnTo(sx7, sy1);
        p.lnTo(x6, y1);
        p.lnTo(sx8, sy2);
        p.lnTo(x7, y2);
        p.lnTo(sx9, sy3);
        p.lnTo(x8, y3);
        p.lnTo(sx10, sy4);
        p.lnTo(x9, y4);
        p.lnTo(sx11, sy5);
        p.lnTo(x10, y5);
        p.lnTo(sx12, sy6);
        p.lnTo(f.r, f.vc);
        p.lnTo(sx12, sy7);
        p.lnTo(x10, y6);
        p.lnTo(sx11, sy8);
        p.lnTo(x9, y7);
        p.lnTo(sx10, sy9);
        p.lnTo(x8, y8);
        p.lnTo(sx9, sy10);
        p.lnTo(x7, y9);
        p.lnTo(sx8, sy11);
        p.lnTo(x6, y10);
        p.lnTo(sx7, sy12);
        p.lnTo(f.hc, f.b);
        p.lnTo(sx6, sy12);
        p.lnTo(x5, y10);
        p.lnTo(sx5, sy11);
        p.lnTo(x4, y9);
        p.lnTo(sx4, sy10);
        p.lnTo(x3, y8);
        p.lnTo(sx3, sy9);
        p.lnTo(x2, y7);
        p.lnTo(sx2, sy8);
        p.lnTo(x1, y6);
        p.lnTo(sx1, sy7);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float a = 0, dx1 = 0, dx2 = 0, dx3 = 0, dx4 = 0, dx5 = 0, dy1 = 0, dy2 = 0, dy3 = 0, dy4 = 0, dy5 = 0,
          x1 = 0, x2 = 0, x3 = 0, x4 = 0, x5 = 0, x6 = 0, x7 = 0, x8 = 0, x9 = 0, x10 = 0, y1 = 0, y2 = 0,
          y3 = 0, y4 = 0, y5 = 0, y6 = 0, y7 = 0, y8 = 0, y9 = 0, y10 = 0, iwd2 = 0, ihd2 = 0, sdx1 = 0,
          sdx2 = 0, sdx3 = 0, sdx4 = 0, sdx5 = 0, sdx6 = 0, sdy1 = 0, sdy2 = 0, sdy3 = 0, sdy4 = 0, sdy5 = 0,
          sdy6 = 0, sx1 = 0, sx2 = 0, sx3 = 0, sx4 = 0, sx5 = 0, sx6 = 0, sx7 = 0, sx8 = 0, sx9 = 0, sx10 = 0,
          sx11 = 0, sx12 = 0, sy1 = 0, sy2 = 0, sy3 = 0, sy4 = 0, sy5 = 0, sy6 = 0, sy7 = 0, sy8 = 0, sy9 = 0,
          sy10 = 0, sy11 = 0, sy12 = 0, idx = 0, idy = 0, il = 0, it = 0, ir = 0, ib = 0, yAdj = 0;
};

class Star32Shape final : public PresetShape {
  public:
    Star32Shape(uint32_t id, const CurveDetail* detail) : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {37500.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void computeGuides(const LayoutFrame& f) override {
        a = pin(0.0f, adj(0), 50000.0f);
        dx1 = f.wd2 * 98079.0f / 100000.0f;
        dx2 = f.wd2 * 92388.0f / 100000.0f;
        dx3 = f.wd2 * 83147.0f / 100000.0f;
        dx4 = cosA(f.wd2, 2700000);
        dx5 = f.wd2 * 55557.0f / 100000.0f;
        dx6 = f.wd2 * 38268.0f / 100000.0f;
        dx7 = f.wd2 * 19509.0f / 100000.0f;
        dy1 = f.hd2 * 98079.0f / 100000.0f;
        dy2 = f.hd2 * 92388.0f / 100000.0f;
        dy3 = f.hd2 * 83147.0f / 100000.0f;
        dy4 = sinA(f.hd2, 2700000);
        dy5 = f.hd2 * 55557.0f / 100000.0f;
        dy6 = f.hd2 * 38268.0f / 100000.0f;
        dy7 = f.hd2 * 19509.0f / 100000.0f;
        x1 = f.hc - dx1;
        x2 = f.hc - dx2;
        x3 = f.hc - dx3;
        x4 = f.hc - dx4;
        x5 = f.hc - dx5;
        x6 = f.hc - dx6;
        x7 = f.hc - dx7;
        x8 = f.hc + dx7;
        x9 = f.hc + dx6;
        x10 = f.hc + dx5;
        x11 = f.hc + dx4;
        x12 = f.hc + dx3;
        x13 = f.hc + dx2;
        x14 = f.hc + dx1;
        y1 = f.vc - dy1;
        y2 = f.vc - dy2;
        y3 = f.vc - dy3;
        y4 = f.vc - dy4;
        y5 = f.vc - dy5;
        y6 = f.vc - dy6;
        y7 = f.vc - dy7;
        y8 = f.vc + dy7;
        y9 = f.vc + dy6;
        y10 = f.vc + dy5;
        y11 = f.vc + dy4;
        y12 = f.vc + dy3;
        y13 = f.vc + dy2;
        y14 = f.vc + dy1;
        iwd2 = f.wd2 * a / 50000.0f;
        ihd2 = f.hd2 * a / 50000.0f;
        sdx1 = iwd2 * 99518.0f / 100000.0f;
        sdx2 = iwd2 * 95694.0f / 100000.0f;
        sdx3 = iwd2 * 88192.0f / 100000.0f;
        sdx4 = iwd2 * 77301.0f / 100000.0f;
        sdx5 = iwd2 * 63439.0f / 100000.0f;
        sdx6 = iwd2 * 47140.0f / 100000.0f;
        sdx7 = iwd2 * 29028.0f / 100000.0f;
        sdx8 = iwd2 * 9802.0f / 100000.0f;
        sdy1 = ihd2 * 99518.0f / 100000.0f;
        sdy2 = ihd2 * 95694.0f / 100000.0f;
        sdy3 = ihd2 * 88192.0f / 100000.0f;
        sdy4 = ihd2 * 77301.0f / 100000.0f;
        sdy5 = ihd2 * 63439.0f / 100000.0f;
        sdy6 = ihd2 * 47140.0f / 100000.0f;
        sdy7 = ihd2 * 29028.0f / 100000.0f;
        sdy8 = ihd2 * 9802.0f / 100000.0f;
        sx1 = f.hc - sdx1;
        sx2 = f.hc - sdx2;
        sx3 = f.hc - sdx3;
        sx4 = f.hc - sdx4;
        sx5 = f.hc - sdx5;
        sx6 = f.hc - sdx6;
        sx7 = f.hc - sdx7;
        sx8 = f.hc - sdx8;
        sx9 = f.hc + sdx8;
        sx10 = f.hc + sdx7;
        sx11 = f.hc + sdx6;
        sx12 = f.hc + sdx5;
        sx13 = f.hc + sdx4;
        sx14 = f.hc + sdx3;
        sx15 = f.hc + sdx2;
        sx16 = f.hc + sdx1;
        sy1 = f.vc - sdy1;
        sy2 = f.vc - sdy2;
        sy3 = f.vc - sdy3;
        sy4 = f.vc - sdy4;
        sy5 = f.vc - sdy5;
        sy6 = f.vc - sdy6;
        sy7 = f.vc - sdy7;
        sy8 = f.vc - sdy8;
        sy9 = f.vc + sdy8;
        sy10 = f.vc + sdy7;
        sy11 = f.vc + sdy6;
        sy12 = f.vc + sdy5;
        sy13 = f.vc + sdy4;
        sy14 = f.vc + sdy3;
        sy15 = f.vc + sdy2;
        sy16 = f.vc + sdy1;
        idx = cosA(iwd2, 2700000);
        idy = sinA(ihd2, 2700000);
        il = f.hc - idx;
        it = f.vc - idy;
        ir = f.hc + idx;
        ib = f.vc + idy;
        yAdj = f.vc - ihd2;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.vc);
        p.lnTo(sx1, sy8);
        p.lnTo(x1, y7);
        p.lnTo(sx2, sy7);
        p.lnTo(x2, y6);
        p.lnTo(sx3, sy6);
        p.lnTo(x3, y5);
        p.lnTo(sx4, sy5);
        p.lnTo(x4, y4);
        p.lnTo(sx5, sy4);
        p.lnTo(x5, y3);
        p.lnTo(sx6, sy3);
        p.lnTo(x6, y2);
        p.lnTo(sx7, sy2);
        p.lnTo(x7, y1);
        p.lnTo(sx8, sy1);
        p.lnTo(f.hc, f.t);
        p.lnTo(sx9, sy1);
        p.lnTo(x8, y1);
        p.lnTo(sx10, sy2);
        p.lnTo(x9, y2);
        p.lnTo(sx11, sy3);
        p.lnTo(x10, y3);
        p.lnTo(sx12, sy4);
        p.lnTo(x11, y4);
        p.lnTo(sx13, sy5);
        p.lnTo(x12, y5);
        p.lnTo(sx14, sy6);
        p.lnTo(x13, y6);
        p.lnTo(sx15, sy7);
        p.lnTo(x14, y7);
        p.lnTo(sx16, sy8);
        p.lnTo(f.r, f.vc);
        p.lnTo(sx16, sy9);
        p.lnTo(x14, y8);
        p.lnTo(sx15, sy10);
        p.lnTo(x13, y9);
        p.lnTo(sx14, sy11);
        p.lnTo(x12, y10);
        p.lnTo(sx13, sy12);
        p.lnTo(x11, y11);
        p.lnTo(sx12, sy13);
        p.lnTo(x10, y12);
        p.lnTo(sx11, sy14);
        p.lnTo(x9, y13);
        p.lnTo(sx10, sy15);
        p.lnTo(x8, y14);
        p.lnTo(sx9, sy16);
        p.lnTo(f.hc, f.b);
        p.lnTo(sx8, sy16);
        p.lnTo(x7, y14);
        p.lnTo(sx7, sy15);
        p.lnTo(x6, y13);
        p.lnTo(sx6, sy14);
        p.lnTo(x5, y12);
        p.lnTo(sx5, sy13);
        p.lnTo(x4, y11);
        p.lnTo(sx4, sy12);
        p.lnTo(x3, y10);
        p.lnTo(sx3, sy11);
        p.lnTo(x2, y9);
        p.lnTo(sx2, sy10);
        p.lnTo(x1, y8);
        p.lnTo(sx1, sy9);
        p.close();
    }

    TextBox textBox(const DrawFrame& /*f*/) const override { return {il, it, ir, ib}; }

    float a = 0, dx1 = 0, dx2 = 0, dx3 = 0, dx4 = 0, dx5 = 0, dx6 = 0, dx7 = 0, dy1 = 0, dy2 = 0, dy3 = 0,
          dy4 = 0, dy5 = 0, dy6 = 0, dy7 = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0, x5 = 0, x6 = 0, x7 = 0, x8 = 0,
          x9 = 0, x10 = 0, x11 = 0, x12 = 0, x13 = 0, x14 = 0, y1 = 0, y2 = 0, y3 = 0, y4 = 0, y5 = 0, y6 = 0,
          y7 = 0, y8 = 0, y9 = 0, y10 = 0, y11 = 0, y12 = 0, y13 = 0, y14 = 0, iwd2 = 0, ihd2 = 0, sdx1 = 0,
          sdx2 = 0, sdx3 = 0, sdx4 = 0, sdx5 = 0, sdx6 = 0, sdx7 = 0, sdx8 = 0, sdy1 = 0, sdy2 = 0, sdy3 = 0,
          sdy4 = 0, sdy5 = 0, sdy6 = 0, sdy7 = 0, sdy8 = 0, sx1 = 0, sx2 = 0, sx3 = 0, sx4 = 0, sx5 = 0,
          sx6 = 0, sx7 = 0, sx8 = 0, sx9 = 0, sx10 = 0, sx11 = 0, sx12 = 0, sx13 = 0, sx14 = 0, sx15 = 0,
          sx16 = 0, sy1 = 0, sy2 = 0, sy3 = 0, sy4 = 0, sy5 = 0, sy6 = 0, sy7 = 0, sy8 = 0, sy9 = 0, sy10 = 0,
          sy11 = 0, sy12 = 0, sy13 = 0, sy14 = 0, sy15 = 0, sy16 = 0, idx = 0, idy = 0, il = 0, it = 0,
          ir = 0, ib = 0, yAdj = 0;
};

}  // namespace

std::span<const ShapeMaker> starShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {853, &makeShape<Star4Shape>},  {854, &makeShape<Star5Shape>},  {855, &makeShape<Star6Shape>},
        {856, &makeShape<Star7Shape>},  {857, &makeShape<Star8Shape>},  {858, &makeShape<Star10Shape>},
        {859, &makeShape<Star12Shape>}, {860, &makeShape<Star16Shape>}, {861, &makeShape<Star24Shape>},
        {862, &makeShape<Star32Shape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
