#pragma once
// The diagram stream of a stage.

#include "interfaces/ks_smart_art.h"
#include "support/recorders/call_log.h"

namespace figeng::testing {

using namespace kes;  // the signatures read as in the interface

class SmartArtRecorder : public KSSmartArt {
  public:
    SmartArtRecorder() : log(own_) {}
    /// Records into a log shared with other recorders, so that one log keeps their order.
    explicit SmartArtRecorder(CallLog& shared) : log(shared) {}
    SmartArtRecorder(const SmartArtRecorder&) = delete;
    SmartArtRecorder& operator=(const SmartArtRecorder&) = delete;

    CallLog& log;

    void shape(int32_t shapeType, const ShapeRecord* record, const Style* style,
               TransformStack* parentTransforms) override;
    void beginDiagram(int32_t id, const int32_t frame[4], const Style* style) override;
    void endDiagram() override;
    void beginLayoutDef(int32_t definitionId, int32_t layoutId, int32_t defaultColourStyleId,
                        int32_t defaultStyleLabelId, const Brush* brush) override;
    void beginLayoutNode(const LayoutNodeRecord* record) override;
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
    void beginDataPoint(int32_t modelId, const DataPointRecord* record) override;
    void endDataPoint(const Style* style) override;
    void beginColorStyle(int32_t styleLabelId) override;
    void setFillColorList(int32_t method, const Palette* colors) override;
    void setLineColorList(int32_t method, const Palette* colors) override;
    void endColorStyle() override;
    void addStyleLabel(int32_t styleLabelId, const Style* style) override;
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
    void setPresentationCustomValues(const PresentationCustomRecord* record) override;

  private:
    CallLog own_;
};

}  // namespace figeng::testing
