#pragma once
// The layout algorithm that a render node owns: it sizes the node's children for a scale, places
// them, and reports how well they fit the node.

#include <cstdint>

namespace kes {
class KSText;
class KSVect;
}  // namespace kes

namespace smartarttovect {

class LayoutAlgorithm;
class RenderNode;

/// The kinds of algorithm, by the type code of the algorithm element.
enum class AlgorithmType : int32_t {
    Composite = 1,
    Connector = 2,
    Cycle = 3,
    HierarchyChild = 4,
    HierarchyRoot = 5,
    Linear = 6,
    Pyramid = 7,
    Snake = 8,
    Space = 9,
    Text = 10,
};

/// The node's fit search calls layout and then fitRatio once per try; draw and finish follow in
/// the diagram's passes, after which the node deletes the algorithm. The base layout and the
/// constraint pass are shared by every kind and live with the algorithms.
class Algorithm {
  public:
    /// Both are lent: the definition outlives the render tree, and node owns the algorithm.
    Algorithm(const LayoutAlgorithm& definition, RenderNode& node) : definition_(definition), node_(node) {}
    virtual ~Algorithm() = default;
    Algorithm(const Algorithm&) = delete;
    Algorithm& operator=(const Algorithm&) = delete;

    /// Stores the scale, gives every child the node's size where no constraint took it from the
    /// parent, and applies the constraints (with recurse, also those of the children's algorithms).
    virtual void layout(float scale, bool recurse);
    /// Places the children: above 1 the content would fit larger, below 1 it does not fit.
    virtual float fitRatio(kes::KSVect* out, kes::KSText* text) = 0;
    /// With the node's drawing origin at (x, y).
    virtual void draw(int32_t /*x*/, int32_t /*y*/, kes::KSVect* /*out*/, kes::KSText* /*text*/) {}
    virtual void finish(kes::KSVect* /*out*/, kes::KSText* /*text*/) {}
    /// The node's constraints, applied to the Dimensions of the nodes they select.
    virtual void applyConstraints();

    const LayoutAlgorithm& definition() const { return definition_; }
    RenderNode& node() const { return node_; }
    /// The scale of the latest layout; 1 before the first.
    float scale() const { return scale_; }

  protected:
    void setScale(float scale) { scale_ = scale; }

  private:
    const LayoutAlgorithm& definition_;
    RenderNode& node_;
    float scale_ = 1.0f;
};

}  // namespace smartarttovect
