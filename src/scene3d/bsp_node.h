#pragma once
// A binary space partition of faces, for drawing them back to front from any side.

#include <cstdint>
#include <memory>
#include <span>

#include "scene3d/object3d.h"

namespace kes {

/// A leaf holds faces in list order; an inner node holds a splitting face, the faces behind it
/// (and in its plane) in the negative child and those in front in the positive one.
class BspNode {
  public:
    BspNode() = default;
    BspNode(const BspNode&) = delete;
    BspNode& operator=(const BspNode&) = delete;
    ~BspNode();

    /// Partitions the faces; faces that straddle a splitter are cut into triangles in the scene.
    /// ERROR_CONNECTION for a face that classifies as none of the sides.
    void build();
    int32_t count() const;
    /// Negative subtree, splitter, positive subtree; as many entries as out holds. Returns how many.
    int32_t toArray(std::span<Figure3D*> out) const;

    FigureList figures;
    Figure3D* splitter = nullptr;
    std::unique_ptr<BspNode> negativeChild;
    std::unique_ptr<BspNode> positiveChild;

  private:
    bool partition();
    Figure3D* chooseSplitter(const PointerSet& points) const;
};

}  // namespace kes
