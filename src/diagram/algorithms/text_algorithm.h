#pragma once
// Lays out and draws the texts that a render node presents, one text frame per data point,
// stacked in a block inside the node's text rectangle.

#include <cstdint>
#include <vector>

#include "diagram/render/algorithm.h"
#include "diagram/render/node_position.h"
#include "vector/transform/transform_stack.h"

namespace kes {
struct TextFrameRecord;
}  // namespace kes

namespace smartarttovect {

class DataObject;
class SmartArtShape;

/// The font size (twips, in the node's primary font size Dimension) follows the fit search's
/// scale between a minimum and the size the node started with, so that the search shrinks the
/// text until it fits and lets it grow back when there is room. When a constraint ties the node's
/// height to its font size, the node is fitted to the height of its text. Frames are made through
/// the text interface of the fit that needs them and released through it by finish, or by the
/// destructor when finish never came.
class TextAlgorithm final : public Algorithm {
  public:
    enum class Rotation : int32_t { None = 0, Gravity = 1, Upright = 2 };

    /// One data point's text and its laid-out frame.
    struct TextItem {
        /// Lent by the data model.
        DataObject* point;
        /// Relative to the block until the block is placed.
        EdgeRect rect{};
        /// Null while there is none.
        kes::TextFrameRecord* frame = nullptr;
    };

    TextAlgorithm(const LayoutAlgorithm& definition, RenderNode& node);
    ~TextAlgorithm() override;

    void layout(float scale, bool recurse) override;
    /// How well the text fits its rectangle, squared: 1.0 when it fits (or nearly, or has room at
    /// the full size), above 1 when it has room and may grow, below when it must shrink (never
    /// below 0.5).
    float fitRatio(kes::KSVect* out, kes::KSText* text) override;
    void draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) override;
    /// Destroys every frame.
    void finish(kes::KSVect* out, kes::KSText* text) override;

    int32_t baseSize() const { return baseSize_; }
    int32_t minSize() const { return minSize_; }
    int32_t size() const { return size_; }
    int32_t lastSize() const { return lastSize_; }
    int32_t minDepth() const { return minDepth_; }
    int32_t bulletLevel() const { return bulletLevel_; }
    Rotation rotationMode() const { return rotationMode_; }
    const std::vector<TextItem>& items() const { return items_; }
    /// The text rectangle in the node's coordinates, as the latest fit found it.
    const EdgeRect& textArea() const { return textArea_; }
    /// The text block in the node's coordinates.
    const EdgeRect& bounds() const { return bounds_; }
    /// The rotation of the text in tenths of a degree, clockwise on the page: the shape element's
    /// rotation and the turn of the node's shape along a path, turned by the rotation mode so that
    /// the text reads the right way up.
    int32_t textRotation() const;

  private:
    void computeTextArea();
    /// The shape's text rectangle, scaled with the shape when it is turned to fit.
    EdgeRect fittedTextRect(SmartArtShape& shape) const;
    /// What turns the frames drawn with the node's origin at (x, y): the text's rotation about the
    /// node's centre, then the node's transforms; null when nothing turns them.
    const kes::TransformStack* turnOnOutput(int32_t x, int32_t y);
    void layOutText();
    EdgeRect layOutItem(TextItem& item, const EdgeRect& box);
    void placeBlock();
    void fitNodeHeightToText(kes::KSVect* out, kes::KSText* text);
    void destroyFrames();

    /// Horizontal alignment of a block of several items: always left.
    int32_t multiItemAlign_ = static_cast<int32_t>(Alignment::Left);
    int32_t singleItemAlign_;
    int32_t baseSize_ = 0;
    int32_t minSize_ = 0;
    int32_t size_ = 0;
    int32_t lastSize_ = 0;
    std::vector<TextItem> items_;
    EdgeRect textArea_{};
    EdgeRect bounds_{};
    int32_t bulletLevel_;
    int32_t minDepth_ = 0;
    /// The text's rotation on the output, chained to the node's transforms.
    kes::TransformStack ownTransform_;
    Rotation rotationMode_;
    /// The text interface the frames were made with; lent by the next stage.
    kes::KSText* text_ = nullptr;
};

}  // namespace smartarttovect
