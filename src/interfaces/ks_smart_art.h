#pragma once
// The diagram stream: a layout definition and a data model per diagram, and single preset shapes
// of plain drawings.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kes {

class Brush;
class Palette;
class Style;
class TransformStack;

/// One adjust value of a preset shape, in the preset's own adjust units.
struct ShapeAdjustValue {
    /// Non-zero when the value is given.
    uint32_t present;
    int32_t value;
};

/// The 88-byte record of a preset shape.
struct ShapeRecord {
    /// 88.
    uint32_t size;
    uint32_t reserved4;
    /// Logical drawing units.
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    ShapeAdjustValue adjust[8];
};
static_assert(offsetof(ShapeRecord, left) == 8);
static_assert(offsetof(ShapeRecord, bottom) == 20);
static_assert(offsetof(ShapeRecord, adjust) == 24);
static_assert(offsetof(ShapeRecord, adjust[7].value) == 28 + 8 * 7);
static_assert(sizeof(ShapeRecord) == 88);

/// LayoutNodeRecord fields that hold this take the definition's default (ids) or stay unset
/// (layout variables).
inline constexpr uint32_t kLayoutValueNotSet = 0xFFFFFFFF;

/// The 28-byte record of a layout node.
struct LayoutNodeRecord {
    uint32_t colourStyleId;
    uint32_t styleLabelId;
    uint32_t reserved8;
    /// Layout variables chMax, chPref, dir and hierBranch.
    uint32_t childMax;
    uint32_t childPreferred;
    uint32_t direction;
    uint32_t hierarchyBranch;
};
static_assert(offsetof(LayoutNodeRecord, childMax) == 12);
static_assert(offsetof(LayoutNodeRecord, hierarchyBranch) == 24);
static_assert(sizeof(LayoutNodeRecord) == 28);

/// DataPointRecord::kind; any other value is refused.
enum class DataPointKind : uint32_t {
    Node = 1,
    ParentTransition = 2,
    SiblingTransition = 3,
    DocumentRoot = 4,
    Presentation = 5,
};

/// The 20-byte record of a data point. The fields after the kind belong to nodes only.
struct DataPointRecord {
    /// DataPointKind.
    uint32_t kind;
    /// Model ids of the parent point, its parent transition and its sibling transition.
    uint32_t parentId;
    /// Order among the siblings.
    uint32_t orderKey;
    uint32_t parentTransitionId;
    uint32_t siblingTransitionId;
};
static_assert(offsetof(DataPointRecord, parentId) == 4);
static_assert(offsetof(DataPointRecord, siblingTransitionId) == 16);
static_assert(sizeof(DataPointRecord) == 20);

/// Bits of PresentationCustomRecord::mask that apply an item; a clear bit leaves the
/// presentation point's value as it is. Bits 1 to 8, 11 and 12 mark items that are not used.
namespace PresentationCustom {
inline constexpr uint32_t Angle = 1u << 0;
inline constexpr uint32_t WidthScale = 1u << 9;
inline constexpr uint32_t HeightScale = 1u << 10;
}  // namespace PresentationCustom

/// The 48-byte record of a presentation point's custom values.
struct PresentationCustomRecord {
    uint32_t mask;
    /// 60000ths of a degree.
    int32_t angle;
    float unused8[6];
    /// Scale factors in hundred-thousandths.
    int32_t widthScale;
    int32_t heightScale;
    uint32_t unused40[2];
};
static_assert(offsetof(PresentationCustomRecord, angle) == 4);
static_assert(offsetof(PresentationCustomRecord, widthScale) == 32);
static_assert(offsetof(PresentationCustomRecord, heightScale) == 36);
static_assert(sizeof(PresentationCustomRecord) == 48);

/// The diagram stream (interface id KSSMARTART_INTERFACE_ID, version INTERFACE_VERSION), sent by
/// the chunk source to the diagram stage.
///
/// A diagram comes between beginDiagram and endDiagram: a layout definition (a tree of layout
/// nodes, if, else and forEach elements with their algorithms, shapes, presentation rules,
/// constraints and rules, plus colour styles and style labels) and its data points, in any
/// interleaving. Nothing is drawn before endDiagram. Outside a diagram, shape draws one preset
/// shape at once.
///
/// A refused call raises ERROR_INVALID_STATE (wrong state) or ERROR_CONNECTION (missing element) without text
/// and changes nothing. Texts are UTF-16 characters and a count; a null pointer or a count below 1 is the
/// empty text. Styles, brushes, palettes, transforms and records are lent.
class KSSmartArt {
  public:
    virtual ~KSSmartArt() = default;

    /// A preset shape of type code shapeType: for the open presentation point, for the open shape
    /// element, or outside a diagram drawn at once.
    virtual void shape(int32_t shapeType, const ShapeRecord* record, const Style* style,
                       TransformStack* parentTransforms) = 0;
    /// frame: left, top, right, bottom in logical drawing units.
    virtual void beginDiagram(int32_t id, const int32_t frame[4], const Style* style) = 0;
    /// Resolves, lays out and draws the diagram, then drops its models.
    virtual void endDiagram() = 0;

    // The layout definition. Complex elements (layout nodes, if, else, forEach) nest; each begin
    // makes the new element current and its end makes the parent current.

    virtual void beginLayoutDef(int32_t definitionId, int32_t layoutId, int32_t defaultColourStyleId,
                                int32_t defaultStyleLabelId, const Brush* brush) = 0;
    virtual void beginLayoutNode(const LayoutNodeRecord* record) = 0;
    virtual void beginAlgorithm(int32_t algorithmType) = 0;
    virtual void endAlgorithm() = 0;
    virtual void beginChoose() = 0;
    virtual void endChoose() = 0;
    virtual void beginIf() = 0;
    virtual void endIf() = 0;
    virtual void beginElse() = 0;
    virtual void endElse() = 0;
    virtual void beginForEach() = 0;
    virtual void endForEach() = 0;
    virtual void beginConstraint() = 0;
    virtual void endConstraint() = 0;
    virtual void beginRule() = 0;
    virtual void endRule() = 0;
    virtual void beginPresOf() = 0;
    virtual void endPresOf() = 0;
    /// Holds one shape call and the shape attributes.
    virtual void beginShape() = 0;
    virtual void endShape() = 0;
    virtual void endLayoutNode() = 0;
    virtual void endLayoutDef() = 0;

    // Data points. A point's text is the run of chunk items between its begin and its end.

    virtual void beginDataPoint(int32_t modelId, const DataPointRecord* record) = 0;
    virtual void endDataPoint(const Style* style) = 0;

    // Colour styles and style labels.

    virtual void beginColorStyle(int32_t styleLabelId) = 0;
    virtual void setFillColorList(int32_t method, const Palette* colors) = 0;
    virtual void setLineColorList(int32_t method, const Palette* colors) = 0;
    virtual void endColorStyle() = 0;
    virtual void addStyleLabel(int32_t styleLabelId, const Style* style) = 0;

    // Attributes of the open elements.

    virtual void setAlgorithmParam(int32_t paramId, std::u16string_view text) = 0;
    virtual void setName(std::u16string_view text) = 0;
    /// Accepted on a layout node and ignored: style labels go by the node record's ids.
    virtual void setStyleLabel(std::u16string_view text) = 0;
    virtual void addAxis(int32_t axis) = 0;
    virtual void addPointType(int32_t pointType) = 0;
    virtual void addCount(int32_t count) = 0;
    /// Values below 1 count as 1.
    virtual void addStart(int32_t start) = 0;
    /// Values below 1 count as 1.
    virtual void addStep(int32_t step) = 0;
    virtual void addHideLastTransition(bool hide) = 0;
    virtual void setIfArgument(int32_t argument) = 0;
    virtual void setIfFunction(int32_t function) = 0;
    virtual void setOperator(int32_t op) = 0;
    /// setValue with the float 2139095040.0 (the integer 0x7F800000 converted, not the infinity).
    virtual void setValueInfinite() = 0;
    virtual void setIfValueHierBranch(int32_t value) = 0;
    virtual void setIfValueDirection(int32_t value) = 0;
    virtual void setIfValueInt(int32_t value) = 0;
    virtual void setIfValueBool(bool value) = 0;
    virtual void setIfValueAnimOne(int32_t value) = 0;
    virtual void setIfValueAnimLevel(int32_t value) = 0;
    virtual void setValue(float value) = 0;
    virtual void setFor(int32_t relation) = 0;
    virtual void setForName(std::u16string_view text) = 0;
    virtual void setRefFor(int32_t relation) = 0;
    virtual void setRefForName(std::u16string_view text) = 0;
    virtual void setRefPointType(int32_t pointType) = 0;
    virtual void setRefType(int32_t type) = 0;
    virtual void setType(int32_t type) = 0;
    virtual void setFactor(float factor) = 0;
    virtual void setMax(float value) = 0;

    // Shape attributes; never refused.

    /// Ignored.
    virtual void setShapeIntAttribute(int32_t value) = 0;
    virtual void setShapeRotation(int32_t tenths) = 0;
    virtual void setShapeZOrderOffset(int32_t offset) = 0;
    virtual void setShapeHideGeometry(bool hide) = 0;

    // Attributes of the open presentation point.

    /// Ignored.
    virtual void setPresentationInt1(int32_t value) = 0;
    virtual void setPresentationStyleLabelId(int32_t id) = 0;
    /// The model id of the point that this one presents.
    virtual void setPresentationAssocId(int32_t modelId) = 0;
    /// The render node that the custom values apply to.
    virtual void setPresentationName(std::u16string_view text) = 0;
    /// Ignored.
    virtual void setPresentationInt4(int32_t value) = 0;
    /// Ignored.
    virtual void setPresentationInt5(int32_t value) = 0;
    virtual void setPresentationCustomValues(const PresentationCustomRecord* record) = 0;
};

}  // namespace kes
