#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

/// The braces and brackets: one outline, filled as a closed figure and stroked as an open one so
/// that no line runs along the open side. Each outline starts with an arc from a corner.
constexpr PathSpec kOpenSidedPaths[] = {{PathFillMode::Norm, false, 0, 0}, {PathFillMode::None, true, 0, 0}};

/// A curly brace: curls of radius y1 (adj1 of the shorter side, bounded so that both curls fit on
/// either side of the middle point) about a middle point at y3 (adj2 of the height).
class CurlyBraceShape : public PresetShape {
  protected:
    CurlyBraceShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kOpenSidedPaths) {}

    void curlGuides(const LayoutFrame& f) {
        a2 = pin(0.0f, adj(1), 100000.0f);
        q1 = 100000.0f - a2;
        q2 = minOf(q1, a2);
        q3 = q2 / 2.0f;
        maxAdj1 = q3 * f.h / f.ss;
        a1 = pin(0.0f, adj(0), maxAdj1);
        y1 = f.ss * a1 / 100000.0f;
        y3 = f.h * a2 / 100000.0f;
    }
    /// The text keeps clear of the curls: their points at 45 degrees.
    void textGuides(const LayoutFrame& f) {
        dx1 = cosA(f.wd2, 2700000);
        dy1 = sinA(y1, 2700000);
        it = y1 - dy1;
        ib = f.b + dy1 - y1;
    }

    float a2 = 0, q1 = 0, q2 = 0, q3 = 0, maxAdj1 = 0, a1 = 0, y1 = 0, y3 = 0, dx1 = 0, dy1 = 0, it = 0,
          ib = 0;

  private:
    static constexpr float kDefaults[] = {8333.0f, 50000.0f};
};

class LeftBraceShape final : public CurlyBraceShape {
  public:
    LeftBraceShape(uint32_t id, const kes::DetailLevel* detail) : CurlyBraceShape(id, detail) {}

  private:
    void computeGuides(const LayoutFrame& f) override {
        curlGuides(f);
        y4 = y3 + y1;
        textGuides(f);
        il = f.r - dx1;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.r, f.b);
        p.arcTo(f.wd2, y1, 5400000, 5400000);
        p.lnTo(f.hc, y4);
        p.arcTo(f.wd2, y1, 0, -5400000);
        p.arcTo(f.wd2, y1, 5400000, -5400000);
        p.lnTo(f.hc, y1);
        p.arcTo(f.wd2, y1, 10800000, 5400000);
        if (index == 0) p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {il, it, f.r, ib}; }

    float y4 = 0, il = 0;
};

class RightBraceShape final : public CurlyBraceShape {
  public:
    RightBraceShape(uint32_t id, const kes::DetailLevel* detail) : CurlyBraceShape(id, detail) {}

  private:
    void computeGuides(const LayoutFrame& f) override {
        curlGuides(f);
        y2 = y3 - y1;
        y4 = f.b - y1;
        textGuides(f);
        ir = f.l + dx1;
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.arcTo(f.wd2, y1, 16200000, 5400000);
        p.lnTo(f.hc, y2);
        p.arcTo(f.wd2, y1, 10800000, -5400000);
        p.arcTo(f.wd2, y1, 16200000, -5400000);
        p.lnTo(f.hc, y4);
        p.arcTo(f.wd2, y1, 0, 5400000);
        if (index == 0) p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, it, ir, ib}; }

    float y2 = 0, y4 = 0, ir = 0;
};

/// A square bracket with rounded corners of vertical radius y1 (adj of the shorter side, bounded
/// so that both corners fit in the height) and the whole width as horizontal radius.
class SquareBracketShape : public PresetShape {
  protected:
    SquareBracketShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kOpenSidedPaths) {}

    /// The guides of both brackets; the text's inset from the corners (dx1) is taken from the
    /// bracket's own side.
    void cornerGuides(const LayoutFrame& f) {
        maxAdj = 50000.0f * f.h / f.ss;
        a = pin(0.0f, adj(0), maxAdj);
        y1 = f.ss * a / 100000.0f;
        y2 = f.b - y1;
        dx1 = cosA(f.w, 2700000);
        dy1 = sinA(y1, 2700000);
    }
    void textGuides(const LayoutFrame& f) {
        it = y1 - dy1;
        ib = f.b + dy1 - y1;
    }

    float maxAdj = 0, a = 0, y1 = 0, y2 = 0, dx1 = 0, dy1 = 0, it = 0, ib = 0;

  private:
    static constexpr float kDefaults[] = {8333.0f};
};

class LeftBracketShape final : public SquareBracketShape {
  public:
    LeftBracketShape(uint32_t id, const kes::DetailLevel* detail) : SquareBracketShape(id, detail) {}

  private:
    void computeGuides(const LayoutFrame& f) override {
        cornerGuides(f);
        il = f.r - dx1;
        textGuides(f);
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.r, f.b);
        p.arcTo(f.w, y1, 5400000, 5400000);
        p.lnTo(f.l, y1);
        p.arcTo(f.w, y1, 10800000, 5400000);
        if (index == 0) p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {il, it, f.r, ib}; }

    float il = 0;
};

class RightBracketShape final : public SquareBracketShape {
  public:
    RightBracketShape(uint32_t id, const kes::DetailLevel* detail) : SquareBracketShape(id, detail) {}

  private:
    void computeGuides(const LayoutFrame& f) override {
        cornerGuides(f);
        ir = f.l + dx1;
        textGuides(f);
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.arcTo(f.w, y1, 16200000, 5400000);
        p.lnTo(f.r, y2);
        p.arcTo(f.w, y1, 0, 5400000);
        if (index == 0) p.close();
    }

    TextBox textBox(const DrawFrame& f) const override { return {f.l, it, ir, ib}; }

    float ir = 0;
};

}  // namespace

std::span<const ShapeMaker> braceShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {870, &makeShape<LeftBraceShape>},
        {873, &makeShape<LeftBracketShape>},
        {871, &makeShape<RightBraceShape>},
        {874, &makeShape<RightBracketShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
