#pragma once
// Spreads a colour definition's fill and line colours over the render nodes of its style label.

#include <cstdint>
#include <span>

namespace kes {
class Palette;
}

namespace smartarttovect {

class GenericNode;
class LayoutColorStyle;

/// How a list of colours is handed out along the nodes.
enum class ColorMethod : int32_t {
    /// First to last and back again.
    Cycle = 1,
    /// Entry by entry, starting over.
    Repeat = 2,
    /// Stretched from the first node to the last, mixing neighbours in HSL.
    Span = 3,
};

class RenderColorStyle {
  public:
    /// The definition is lent and outlives the style.
    explicit RenderColorStyle(const LayoutColorStyle* definition) : definition_(definition) {}
    virtual ~RenderColorStyle() = default;
    RenderColorStyle(const RenderColorStyle&) = delete;
    RenderColorStyle& operator=(const RenderColorStyle&) = delete;

    const LayoutColorStyle* definition() const { return definition_; }

    /// Gives the nodes, in this order, the definition's fill colours as their brushes and its line
    /// colours as the colour of their pens, each list by its own method. A span over an empty list
    /// that falls between two entries is ERROR_INVALID_STATE; the nodes coloured before keep their
    /// colours.
    void apply(std::span<GenericNode* const> nodes) const;

    static void setFillColor(GenericNode& node, uint32_t color, uint8_t flag);
    static void setLineColor(GenericNode& node, uint32_t color, uint8_t flag);

  private:
    const LayoutColorStyle* definition_;
};

}  // namespace smartarttovect
