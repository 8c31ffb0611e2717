#pragma once
// The pipeline stage that turns diagrams and single preset shapes into vector drawing.

#include <array>
#include <cstdint>
#include <memory>

#include "foundation/component/component.h"
#include "foundation/component/component_info.h"
#include "foundation/component/identifier.h"
#include "interfaces/ks_smart_art.h"
#include "vector/detail_level.h"

namespace kes {
class KSChunkerInfo;
class KSText;
class KSVect;
}  // namespace kes

namespace smartarttovect {

class DataDiagram;
class LayoutAlgorithm;
class LayoutColorStyle;
class LayoutComplexObject;
class LayoutConstraint;
class LayoutDiagram;
class LayoutObject;
class LayoutPresOf;
class LayoutRule;
class LayoutShape;
class SmartArtShape;
struct SelectionLists;

/// Implements KSSmartArt towards the chunk source and draws on the next stage's KSVect and KSText.
/// Outside a diagram a preset shape is drawn at once through one cached shape object per type code,
/// set up afresh for every call.
///
/// A diagram's data model and layout definition are collected between beginDiagram and
/// endDiagram, which draws the diagram and then drops both models, also when the drawing fails.
class KSSmartArtToKSVect final : public kes::Component, public kes::KSSmartArt {
  public:
    KSSmartArtToKSVect(kes::Log* owner, const kes::ComponentInfo* info);
    ~KSSmartArtToKSVect() override;

    void start() override {}
    void stop() override;
    void* getInterface(uint32_t id, uint32_t version) override;
    void* getProvidedInterface(uint32_t, uint32_t) override { return nullptr; }
    void* getExportedInterface(uint32_t, uint32_t) override { return nullptr; }
    /// The detail level: value points at an i32; other properties are ignored.
    void setProperty(uint32_t id, uint64_t value) override;
    void setRequiredInterface(uint32_t id, uint32_t version, void* iface) override;
    void setUsedInterface(uint32_t id, uint32_t version, void* iface) override;
    /// A first step drops a diagram that an earlier rendering left half streamed.
    void beginExecute(bool first) override;

    const kes::DetailLevel& detail() const { return detail_; }
    /// The data model of the open diagram, or null.
    const DataDiagram* dataDiagram() const { return dataDiagram_.get(); }
    /// The layout definition being received, or null.
    const LayoutDiagram* layoutDiagram() const { return layoutDiagram_.get(); }

    // KSSmartArt.
    void shape(int32_t shapeType, const kes::ShapeRecord* record, const kes::Style* style,
               kes::TransformStack* parentTransforms) override;
    void beginDiagram(int32_t id, const int32_t frame[4], const kes::Style* style) override;
    void endDiagram() override;
    void beginLayoutDef(int32_t definitionId, int32_t layoutId, int32_t defaultColourStyleId,
                        int32_t defaultStyleLabelId, const kes::Brush* brush) override;
    void beginLayoutNode(const kes::LayoutNodeRecord* record) override;
    void beginAlgorithm(int32_t algorithmType) override;
    void endAlgorithm() override;
    void beginChoose() override;
    void endChoose() override;
    void beginIf() override;
    void endIf() override;
    void beginElse() override;
    void endElse() override;
    void beginForEach() override;
    void endForEach() override;
    void beginConstraint() override;
    void endConstraint() override;
    void beginRule() override;
    void endRule() override;
    void beginPresOf() override;
    void endPresOf() override;
    void beginShape() override;
    void endShape() override;
    void endLayoutNode() override;
    void endLayoutDef() override;
    void beginDataPoint(int32_t modelId, const kes::DataPointRecord* record) override;
    void endDataPoint(const kes::Style* style) override;
    void beginColorStyle(int32_t styleLabelId) override;
    void setFillColorList(int32_t method, const kes::Palette* colors) override;
    void setLineColorList(int32_t method, const kes::Palette* colors) override;
    void endColorStyle() override;
    void addStyleLabel(int32_t styleLabelId, const kes::Style* style) override;
    void setAlgorithmParam(int32_t paramId, std::u16string_view text) override;
    void setName(std::u16string_view text) override;
    void setStyleLabel(std::u16string_view text) override;
    void addAxis(int32_t axis) override;
    void addPointType(int32_t pointType) override;
    void addCount(int32_t count) override;
    void addStart(int32_t start) override;
    void addStep(int32_t step) override;
    void addHideLastTransition(bool hide) override;
    void setIfArgument(int32_t argument) override;
    void setIfFunction(int32_t function) override;
    void setOperator(int32_t op) override;
    void setValueInfinite() override;
    void setIfValueHierBranch(int32_t value) override;
    void setIfValueDirection(int32_t value) override;
    void setIfValueInt(int32_t value) override;
    void setIfValueBool(bool value) override;
    void setIfValueAnimOne(int32_t value) override;
    void setIfValueAnimLevel(int32_t value) override;
    void setValue(float value) override;
    void setFor(int32_t relation) override;
    void setForName(std::u16string_view text) override;
    void setRefFor(int32_t relation) override;
    void setRefForName(std::u16string_view text) override;
    void setRefPointType(int32_t pointType) override;
    void setRefType(int32_t type) override;
    void setType(int32_t type) override;
    void setFactor(float factor) override;
    void setMax(float value) override;
    void setShapeIntAttribute(int32_t value) override;
    void setShapeRotation(int32_t tenths) override;
    void setShapeZOrderOffset(int32_t offset) override;
    void setShapeHideGeometry(bool hide) override;
    void setPresentationInt1(int32_t value) override;
    void setPresentationStyleLabelId(int32_t id) override;
    void setPresentationAssocId(int32_t modelId) override;
    void setPresentationName(std::u16string_view text) override;
    void setPresentationInt4(int32_t value) override;
    void setPresentationInt5(int32_t value) override;
    void setPresentationCustomValues(const kes::PresentationCustomRecord* record) override;

  private:
    /// Codes 819 to 1006 have a cache entry each, and the rectangle 777 one more.
    static constexpr int32_t FirstPresetCode = 819;
    static constexpr int32_t LastPresetCode = 1006;
    static constexpr int32_t RectangleCode = 777;

    /// The cached shape of the code, made on first use; a code without a class is ERROR_INVALID_STATE and
    /// leaves the entry empty for the next call to try again.
    SmartArtShape& cachedShape(int32_t code);
    void drawSingleShape(int32_t code, const kes::ShapeRecord& record, const kes::Style* style,
                         kes::TransformStack* parentTransforms);
    /// The open diagram's model; ERROR_INVALID_STATE without one.
    DataDiagram& openDiagram();
    /// The chunk item current in the source, or none without a source.
    uint32_t currentItemId() const;
    /// The open element when it is a layout node, if, else or forEach; ERROR_INVALID_STATE otherwise.
    LayoutComplexObject& openComplex() const;
    /// The selection lists that the list messages fill: the open presOf's, else the open if's or
    /// forEach's; ERROR_CONNECTION when there are none.
    SelectionLists& openLists() const;
    /// The open constraint, else the open rule, one of which must be open (ERROR_CONNECTION).
    void requireConstraintOrRule() const;
    /// Forgets both models and every open element.
    void dropDiagram();
    /// A layout id outside the supported set is drawn with the block list, built into the same
    /// definition in place of its tree.
    void replaceUnsupportedLayout();

    kes::DetailLevel detail_{100};
    kes::KSChunkerInfo* chunkerInfo_ = nullptr;
    kes::KSVect* vect_ = nullptr;
    kes::KSText* text_ = nullptr;
    std::array<std::unique_ptr<SmartArtShape>, LastPresetCode - FirstPresetCode + 1> presetShapes_;
    std::unique_ptr<SmartArtShape> rectangleShape_;
    std::unique_ptr<DataDiagram> dataDiagram_;
    std::unique_ptr<LayoutDiagram> layoutDiagram_;
    /// The open elements of the layout definition; not owned.
    LayoutObject* current_ = nullptr;
    LayoutAlgorithm* algorithm_ = nullptr;
    LayoutConstraint* constraint_ = nullptr;
    LayoutPresOf* presOf_ = nullptr;
    LayoutRule* rule_ = nullptr;
    LayoutColorStyle* colorStyle_ = nullptr;
    /// The shape element made in the latest shape bracket.
    LayoutShape* layoutShape_ = nullptr;
    bool inShape_ = false;
    /// Shape attributes of the open shape bracket, kept for the shape element it makes.
    int32_t pendingRotation_ = 0;
    int32_t pendingZOrderOffset_ = 0;
    bool pendingHideGeometry_ = false;
};

/// Describes the stage: implements 6007, requires 6008, uses 6002 and 6005, takes the detail
/// level.
class KSSmartArtToKSVectInfo final : public kes::AdapterComponentInfo {
  public:
    KSSmartArtToKSVectInfo();

    const kes::Identifier* getIdentifier() const override { return &identifier_; }
    std::unique_ptr<kes::Component> createComponent(kes::Log* owner) const override;

  private:
    kes::StaticIdentifier identifier_;
};

}  // namespace smartarttovect
