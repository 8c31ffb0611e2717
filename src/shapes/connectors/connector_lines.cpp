/*
 * Draws bent and curved connectors as open, stroked, unfilled paths from the frame's top left
 * corner to its bottom right. Where a shape has adjust values, computeGuides turns them into
 * turning points or curve joints held in fields, and buildPath reads those, so the guides must be
 * computed for the current frame first. The curves are chains of cubic segments whose control
 * points are midpoints between neighbouring guides, which keeps each joint smooth.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class BentConnector2Shape final : public PresetShape {
  public:
    BentConnector2Shape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::None, true, 0, 0}};

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(f.r, f.t);
        p.lnTo(f.r, f.b);
    }
};

class BentConnector3Shape final : public PresetShape {
  public:
    BentConnector3Shape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::None, true, 0, 0}};

    // The adjust value places the vertical run: the default 50000 in a width of 200 gives x1 =
    // 100. It is not pinned, so a negative value or one above 100000 takes the run outside the
    // frame and the line doubles back to its end.
    void computeGuides(const LayoutFrame& f) override { x1 = f.w * adj(0) / 100000.0f; }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(x1, f.t);
        p.lnTo(x1, f.b);
        p.lnTo(f.r, f.b);
    }

    float x1 = 0;
};

class BentConnector4Shape final : public PresetShape {
  public:
    BentConnector4Shape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::None, true, 0, 0}};

    // The first adjust is a fraction of the width, the second of the height. With both at 50000 in
    // a frame of 200 by 100, the path is (0, 0), (100, 0), (100, 50), (200, 50), (200, 100).
    void computeGuides(const LayoutFrame& f) override {
        x1 = f.w * adj(0) / 100000.0f;
        x2 = (x1 + f.r) / 2.0f;
        y2 = f.h * adj(1) / 100000.0f;
        y1 = (f.t + y2) / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(x1, f.t);
        p.lnTo(x1, y2);
        p.lnTo(f.r, y2);
        p.lnTo(f.r, f.b);
    }

    float x1 = 0, x2 = 0, y2 = 0, y1 = 0;
};

class BentConnector5Shape final : public PresetShape {
  public:
    BentConnector5Shape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::None, true, 0, 0}};

    // The adjusts alternate between axes: the first and third place the vertical runs x1 and x3,
    // the second the horizontal run y2 between them. With the defaults x1 equals x3, so that
    // middle run has no length and the line looks like a three-part connector.
    void computeGuides(const LayoutFrame& f) override {
        x1 = f.w * adj(0) / 100000.0f;
        x3 = f.w * adj(2) / 100000.0f;
        x2 = (x1 + x3) / 2.0f;
        y2 = f.h * adj(1) / 100000.0f;
        y1 = (f.t + y2) / 2.0f;
        y3 = (f.b + y2) / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(x1, f.t);
        p.lnTo(x1, y2);
        p.lnTo(x3, y2);
        p.lnTo(x3, f.b);
        p.lnTo(f.r, f.b);
    }

    float x1 = 0, x3 = 0, x2 = 0, y2 = 0, y1 = 0, y3 = 0;
};

class CurvedConnector2Shape final : public PresetShape {
  public:
    CurvedConnector2Shape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::None, true, 0, 0}};

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        // The first control point shares the start's y and the second the end's x, so the curve
        // leaves horizontally and arrives vertically.
        p.cubicBezTo(f.wd2, f.t, f.r, f.hd2, f.r, f.b);
    }
};

class CurvedConnector3Shape final : public PresetShape {
  public:
    CurvedConnector3Shape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::None, true, 0, 0}};

    // The two curves meet at (x2, f.vc). The control points beside that joint share its x and lie
    // a quarter of the height above and below, so the line passes through vertically without a
    // kink. In a frame of 200 by 100 with the default, x1, x2 and x3 are 50, 100 and 150, and y3
    // is 75.
    void computeGuides(const LayoutFrame& f) override {
        x2 = f.w * adj(0) / 100000.0f;
        x1 = (f.l + x2) / 2.0f;
        x3 = (f.r + x2) / 2.0f;
        y3 = f.h * 3.0f / 4.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.cubicBezTo(x1, f.t, x2, f.hd4, x2, f.vc);
        p.cubicBezTo(x2, y3, x3, f.b, f.r, f.b);
    }

    float x2 = 0, x1 = 0, x3 = 0, y3 = 0;
};

class CurvedConnector4Shape final : public PresetShape {
  public:
    CurvedConnector4Shape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::None, true, 0, 0}};

    // The order matters: x4 and x5 build on x3, and y2 and y3 on y1, so moving them up would use
    // values left from an earlier frame.
    void computeGuides(const LayoutFrame& f) override {
        x2 = f.w * adj(0) / 100000.0f;
        x1 = (f.l + x2) / 2.0f;
        x3 = (f.r + x2) / 2.0f;
        x4 = (x2 + x3) / 2.0f;
        x5 = (x3 + f.r) / 2.0f;
        y4 = f.h * adj(1) / 100000.0f;
        y1 = (f.t + y4) / 2.0f;
        y2 = (f.t + y1) / 2.0f;
        y3 = (y1 + y4) / 2.0f;
        y5 = (f.b + y4) / 2.0f;
    }

    // The joints are (x2, y1), crossed vertically, and (x3, y4), crossed horizontally. With the
    // defaults in a frame of 200 by 100 they are (100, 25) and (150, 50).
    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.cubicBezTo(x1, f.t, x2, y2, x2, y1);
        p.cubicBezTo(x2, y3, x4, y4, x3, y4);
        p.cubicBezTo(x5, y4, f.r, y5, f.r, f.b);
    }

    float x2 = 0, x1 = 0, x3 = 0, x4 = 0, x5 = 0, y4 = 0, y1 = 0, y2 = 0, y3 = 0, y5 = 0;
};

class CurvedConnector5Shape final : public PresetShape {
  public:
    CurvedConnector5Shape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, kDefaults, kPaths) {}

  private:
    static constexpr float kDefaults[] = {50000.0f, 50000.0f, 50000.0f};
    static constexpr PathSpec kPaths[] = {{PathFillMode::None, true, 0, 0}};

    // Only x3, x6 and y4 come from the adjusts; the rest are midpoints built on them, so these
    // must be set first. Adjusts of 25000, 50000 and 75000 in a frame of 200 by 100 give x3 = 50,
    // x6 = 150 and y4 = 50, and from these the joints (50, 25), (100, 50) and (150, 75).
    void computeGuides(const LayoutFrame& f) override {
        x3 = f.w * adj(0) / 100000.0f;
        x6 = f.w * adj(2) / 100000.0f;
        x1 = (x3 + x6) / 2.0f;
        x2 = (f.l + x3) / 2.0f;
        x4 = (x3 + x1) / 2.0f;
        x5 = (x6 + x1) / 2.0f;
        x7 = (x6 + f.r) / 2.0f;
        y4 = f.h * adj(1) / 100000.0f;
        y1 = (f.t + y4) / 2.0f;
        y2 = (f.t + y1) / 2.0f;
        y3 = (y1 + y4) / 2.0f;
        y5 = (f.b + y4) / 2.0f;
        y6 = (y5 + y4) / 2.0f;
        y7 = (y5 + f.b) / 2.0f;
    }

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.cubicBezTo(x2, f.t, x3, y2, x3, y1);
        p.cubicBezTo(x3, y3, x4, y4, x1, y4);
        // Starts at the middle joint, which is crossed horizontally, and ends at one crossed
        // vertically. With the default adjusts x3, x1 and x6 coincide, so this curve and the one
        // before flatten into a single vertical line.
        p.cubicBezTo(x5, y4, x6, y6, x6, y5);
        p.cubicBezTo(x6, y7, x7, f.b, f.r, f.b);
    }

    float x3 = 0, x6 = 0, x1 = 0, x2 = 0, x4 = 0, x5 = 0, x7 = 0, y4 = 0, y1 = 0, y2 = 0, y3 = 0, y5 = 0,
          y6 = 0, y7 = 0;
};

}  // namespace

// The codes do not follow the order of the classes, so each entry must keep its own code and maker
// together.
std::span<const ShapeMaker> connectorLineShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {942, &makeShape<BentConnector2Shape>},   {876, &makeShape<BentConnector3Shape>},
        {943, &makeShape<BentConnector4Shape>},   {944, &makeShape<BentConnector5Shape>},
        {877, &makeShape<CurvedConnector2Shape>}, {878, &makeShape<CurvedConnector3Shape>},
        {879, &makeShape<CurvedConnector4Shape>}, {880, &makeShape<CurvedConnector5Shape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
