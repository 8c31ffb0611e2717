#pragma once
// The layouts that a diagram is drawn with as it came, and the block list that stands in for any
// other.

#include <cstdint>

namespace smartarttovect {

class LayoutDiagram;

/// True for the layout ids that the engine draws with their own definition.
bool isSupportedLayout(int32_t layoutId);

/// A block per child node of the document root: rectangles with text, 0.6 times as high as wide,
/// a tenth of a width apart, laid out in rows from the top left.
class BasicBlockListLayout {
  public:
    BasicBlockListLayout() = default;
    virtual ~BasicBlockListLayout() = default;
    BasicBlockListLayout(const BasicBlockListLayout&) = delete;
    BasicBlockListLayout& operator=(const BasicBlockListLayout&) = delete;

    /// Builds the tree as the definition's root node; a definition that has one is ERROR_INVALID_STATE.
    /// An id of 0 means none: the definition's first colour style or style label is taken.
    virtual void build(LayoutDiagram& definition, uint32_t colourStyleId, uint32_t styleLabelId);
};

/// The colour-style and style-label ids that the block list's nodes take from the definition it
/// replaces: those of the first presenting layout node (in document order) that has both, else of
/// the last presenting one, else 0 and 0.
struct FallbackStyleIds {
    uint32_t colourStyleId = 0;
    uint32_t styleLabelId = 0;
};
FallbackStyleIds findFallbackStyleIds(const LayoutDiagram& definition);

}  // namespace smartarttovect
