#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

namespace smartarttovect {

namespace {

class LineShape final : public PresetShape {
  public:
    LineShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

    /// The node's own frame, not (0, 0, w, h).
    const int32_t* textRect() override { return storeNodeFrameAsText(); }

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(f.r, f.b);
    }
};

class LineInvShape final : public PresetShape {
  public:
    LineInvShape(uint32_t id, const kes::DetailLevel* detail) : PresetShape(id, detail, {}, kPaths) {}

    /// The node's own frame, not (0, 0, w, h).
    const int32_t* textRect() override { return storeNodeFrameAsText(); }

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.b);
        p.lnTo(f.r, f.t);
    }
};

/// Has no shape type code, so the factory never makes it; kept as the connector's own class.
class StraightConnector1Shape final : public PresetShape {
  public:
    StraightConnector1Shape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::None, true, 0, 0}};

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override {
        p.moveTo(f.l, f.t);
        p.lnTo(f.r, f.b);
    }
};

}  // namespace

std::span<const ShapeMaker> lineShapes() {
    static constexpr ShapeMaker kMakers[] = {
        {773, &makeShape<LineShape>},
        {1000, &makeShape<LineInvShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
