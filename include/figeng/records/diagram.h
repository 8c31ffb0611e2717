#pragma once
// The records of diagram ranges and items, and of preset shapes.

#include <cstddef>
#include <cstdint>

#include "figeng/records/attributes.h"

namespace figeng::records {

/// The record of a diagram range: the frame, left, top, right, bottom.
struct DiagramRecord {
    int32_t frame[4];
};
static_assert(sizeof(DiagramRecord) == 16);

/// The record of a layout definition range.
struct LayoutDefinitionRecord {
    uint32_t layoutId;
    uint32_t defaultColourStyleId;
    uint32_t defaultStyleLabelId;
    ColourRecord background;
};
static_assert(offsetof(LayoutDefinitionRecord, background) == 12);
static_assert(sizeof(LayoutDefinitionRecord) == 24);

/// The record of a data point range.
struct DataPointRangeRecord {
    uint32_t kind;
    uint32_t parentId;
    uint32_t orderKey;
    uint32_t parentTransitionId;
    uint32_t siblingTransitionId;
};
static_assert(sizeof(DataPointRangeRecord) == 20);

/// The record of a colour list range: the second word is the method.
struct ColourListRecord {
    uint32_t reserved0;
    uint32_t method;
};
static_assert(sizeof(ColourListRecord) == 8);

/// The record of a layout node range.
struct LayoutNodeRangeRecord {
    uint32_t colourStyleId;
    uint32_t styleLabelId;
    uint32_t reserved8;
    uint32_t childMax;
    uint32_t childPreferred;
    uint32_t direction;
    uint32_t hierarchyBranch;
};
static_assert(sizeof(LayoutNodeRangeRecord) == 28);

/// The record of a named style definition range.
struct NamedStyleRecord {
    uint32_t reserved[5];
    /// The key of the style it inherits from, 0xFFFFFFFF for none.
    uint32_t parentKey;
    uint32_t reserved24;
};
static_assert(offsetof(NamedStyleRecord, parentKey) == 20);
static_assert(sizeof(NamedStyleRecord) == 28);

/// One adjust value of a preset shape.
struct ShapeAdjust {
    uint32_t present;
    int32_t value;
};

/// A preset shape (819 to 1006) and the shape that diagrams receive.
struct PresetShapeRecord {
    /// 88.
    uint32_t size;
    uint32_t flags;
    Box box;
    ShapeAdjust adjust[8];
};
static_assert(offsetof(PresetShapeRecord, box) == 8);
static_assert(offsetof(PresetShapeRecord, adjust) == 24);
static_assert(sizeof(PresetShapeRecord) == 88);

/// The custom values of a presentation point (364).
struct PresentationCustomValuesRecord {
    uint32_t mask;
    int32_t angle;
    float unused8[6];
    int32_t widthScale;
    int32_t heightScale;
    uint32_t unused40[2];
};
static_assert(offsetof(PresentationCustomValuesRecord, widthScale) == 32);
static_assert(sizeof(PresentationCustomValuesRecord) == 48);

/// The value 344 uses for infinity: the bit pattern of the float.
inline constexpr uint32_t kInfiniteValue = 0x7F800000;

}  // namespace figeng::records
