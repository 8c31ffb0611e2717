#pragma once
// The base of every shape that diagrams and single preset shapes draw.

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "shapes/node/generic_node.h"
#include "vector/shape/vpoly.h"
#include "vector/style/brush.h"

namespace kes {
class KSText;
class KSVect;
}  // namespace kes

namespace smartarttovect {

/// How a path is filled: the preset path fill attribute.
enum class PathFillMode : int32_t {
    None = 0,
    Norm = 1,
    Lighten = 2,
    LightenLess = 3,
    Darken = 4,
    DarkenLess = 5
};

/// A shape computes its guides from its adjust values and its node's size (layout), builds its
/// paths in one path buffer, places them into the node's box and emits them (draw), and reports
/// the rectangle for its text (textRect). Shaded fills are the node's fill blended towards white
/// or black; they are derived again from the current fill at every emission.
class SmartArtShape : public GenericNode {
  public:
    SmartArtShape(uint32_t id, const kes::DetailLevel* detail);
    ~SmartArtShape() override;

    void prepare() override {}
    void finish(kes::KSVect* /*out*/, kes::KSText* /*text*/) override {}

    /// Stores value as adjust value index (the preset's order); any other index is ignored.
    virtual void setAdjustValue(int32_t index, float value) = 0;
    virtual void setDefaultAdjustValues() = 0;
    /// left, top, right, bottom in the node's own coordinates, valid until the next call.
    virtual const int32_t* textRect() = 0;

    /// Tenths of a degree: the path is turned about the node's centre as it is placed.
    int32_t rotation() const { return rotation_; }
    void setRotation(int32_t tenths) { rotation_ = tenths; }
    /// Tenths of a degree: the placed path is turned about its centre and scaled back into the box.
    int32_t fitRotation() const { return fitRotation_; }
    void setFitRotation(int32_t tenths) { fitRotation_ = tenths; }

    /// The factors by which the fit rotation about centre scales x and y, so that the turned path
    /// fills the node's box again; 1 and 1 without a fit rotation.
    std::pair<float, float> fitScale(const POINT& centre);
    /// The angle to push on a transform stack that turns clockwise on the page by tenths.
    static int32_t clockwise(int32_t tenths);

    /// h when h is not greater than w, else w.
    float shortestSide() const;

    /// Weight 0 gives target, 255 base; between, each of the three low bytes is
    /// (target * (255 - weight) + base * weight) >> 8, and the high byte is 0.
    static uint32_t blendColor(uint32_t base, uint32_t target, uint8_t weight);
    /// A brush shaded from the current fill towards target, keeping weight / 256 of the fill.
    kes::Brush makeShadeBrush(uint32_t target, uint8_t weight);

    /// The path buffer, which holds the last path emitted.
    const kes::VPoly& path() const { return path_; }

  protected:
    /// Places the points first to end - 1: scaled from the path space (pathW by pathH; 0 means the
    /// node's own units), turned by rotation about the node's centre, moved by the node's left and
    /// top plus (x, y), then through the node's transforms and the fit rotation.
    void placePath(kes::VPoly& poly, int32_t first, int32_t end, int32_t x, int32_t y, int32_t pathW,
                   int32_t pathH);
    /// Sends the figures: outlines only with fill mode None, else filled with the mode's brush and,
    /// with stroke, outlined with the node's pen. A mode above 5 fills with no brush.
    void emitPath(const kes::VPoly& poly, PathFillMode fill, bool stroke, kes::KSVect* out);

    kes::VPoly& pathBuffer() { return path_; }
    const int32_t* storeTextBounds(int32_t left, int32_t top, int32_t right, int32_t bottom);
    /// The node's own left, top, right and bottom as the text rectangle.
    const int32_t* storeNodeFrameAsText();

  private:
    const kes::Brush* brushFor(PathFillMode fill);
    const kes::Brush& currentFill();
    void applyTransform(const kes::TransformStack& stack, std::span<POINT> points);

    std::array<int32_t, 4> textBounds_{};
    kes::VPoly path_;
    kes::Brush placedBrush_;
    bool placedBrushInUse_ = false;
    kes::Brush shadeBrush_;
    int32_t rotation_ = 0;
    int32_t fitRotation_ = 0;
};

}  // namespace smartarttovect
