#include "support/recorders/smart_art_recorder.h"

#include <string>

namespace figeng::testing {

namespace {

std::string shapeBox(const kes::ShapeRecord* record) {
    if (record == nullptr) return "-";
    return "box " + std::to_string(record->left) + " " + std::to_string(record->top) + " " +
           std::to_string(record->right) + " " + std::to_string(record->bottom);
}

}  // namespace

void SmartArtRecorder::shape(int32_t shapeType, const ShapeRecord* record, const Style* style,
                             TransformStack* parentTransforms) {
    log.add("shape", shapeType, shapeBox(record), CallLog::present(style),
            CallLog::present(parentTransforms));
}

void SmartArtRecorder::beginDiagram(int32_t id, const int32_t frame[4], const Style* style) {
    log.add("beginDiagram", id, CallLog::present(frame), CallLog::present(style));
}

void SmartArtRecorder::endDiagram() { log.add("endDiagram"); }

void SmartArtRecorder::beginLayoutDef(int32_t definitionId, int32_t layoutId, int32_t defaultColourStyleId,
                                      int32_t defaultStyleLabelId, const Brush* brush) {
    log.add("beginLayoutDef", definitionId, layoutId, defaultColourStyleId, defaultStyleLabelId, brush);
}

void SmartArtRecorder::beginLayoutNode(const LayoutNodeRecord* record) {
    log.add("beginLayoutNode", CallLog::present(record));
}

void SmartArtRecorder::beginAlgorithm(int32_t algorithmType) { log.add("beginAlgorithm", algorithmType); }

void SmartArtRecorder::endAlgorithm() { log.add("endAlgorithm"); }

void SmartArtRecorder::beginChoose() { log.add("beginChoose"); }

void SmartArtRecorder::endChoose() { log.add("endChoose"); }

void SmartArtRecorder::beginIf() { log.add("beginIf"); }

void SmartArtRecorder::endIf() { log.add("endIf"); }

void SmartArtRecorder::beginElse() { log.add("beginElse"); }

void SmartArtRecorder::endElse() { log.add("endElse"); }

void SmartArtRecorder::beginForEach() { log.add("beginForEach"); }

void SmartArtRecorder::endForEach() { log.add("endForEach"); }

void SmartArtRecorder::beginConstraint() { log.add("beginConstraint"); }

void SmartArtRecorder::endConstraint() { log.add("endConstraint"); }

void SmartArtRecorder::beginRule() { log.add("beginRule"); }

void SmartArtRecorder::endRule() { log.add("endRule"); }

void SmartArtRecorder::beginPresOf() { log.add("beginPresOf"); }

void SmartArtRecorder::endPresOf() { log.add("endPresOf"); }

void SmartArtRecorder::beginShape() { log.add("beginShape"); }

void SmartArtRecorder::endShape() { log.add("endShape"); }

void SmartArtRecorder::endLayoutNode() { log.add("endLayoutNode"); }

void SmartArtRecorder::endLayoutDef() { log.add("endLayoutDef"); }

void SmartArtRecorder::beginDataPoint(int32_t modelId, const DataPointRecord* record) {
    log.add("beginDataPoint", modelId, CallLog::present(record));
}

void SmartArtRecorder::endDataPoint(const Style* style) { log.add("endDataPoint", CallLog::present(style)); }

void SmartArtRecorder::beginColorStyle(int32_t styleLabelId) { log.add("beginColorStyle", styleLabelId); }

void SmartArtRecorder::setFillColorList(int32_t method, const Palette* colors) {
    log.add("setFillColorList", method, CallLog::present(colors));
}

void SmartArtRecorder::setLineColorList(int32_t method, const Palette* colors) {
    log.add("setLineColorList", method, CallLog::present(colors));
}

void SmartArtRecorder::endColorStyle() { log.add("endColorStyle"); }

void SmartArtRecorder::addStyleLabel(int32_t styleLabelId, const Style* style) {
    log.add("addStyleLabel", styleLabelId, CallLog::present(style));
}

void SmartArtRecorder::setAlgorithmParam(int32_t paramId, std::u16string_view text) {
    log.add("setAlgorithmParam", paramId, CallLog::text(text));
}

void SmartArtRecorder::setName(std::u16string_view text) { log.add("setName", CallLog::text(text)); }

void SmartArtRecorder::setStyleLabel(std::u16string_view text) {
    log.add("setStyleLabel", CallLog::text(text));
}

void SmartArtRecorder::addAxis(int32_t axis) { log.add("addAxis", axis); }

void SmartArtRecorder::addPointType(int32_t pointType) { log.add("addPointType", pointType); }

void SmartArtRecorder::addCount(int32_t count) { log.add("addCount", count); }

void SmartArtRecorder::addStart(int32_t start) { log.add("addStart", start); }

void SmartArtRecorder::addStep(int32_t step) { log.add("addStep", step); }

void SmartArtRecorder::addHideLastTransition(bool hide) { log.add("addHideLastTransition", hide); }

void SmartArtRecorder::setIfArgument(int32_t argument) { log.add("setIfArgument", argument); }

void SmartArtRecorder::setIfFunction(int32_t function) { log.add("setIfFunction", function); }

void SmartArtRecorder::setOperator(int32_t op) { log.add("setOperator", op); }

void SmartArtRecorder::setValueInfinite() { log.add("setValueInfinite"); }

void SmartArtRecorder::setIfValueHierBranch(int32_t value) { log.add("setIfValueHierBranch", value); }

void SmartArtRecorder::setIfValueDirection(int32_t value) { log.add("setIfValueDirection", value); }

void SmartArtRecorder::setIfValueInt(int32_t value) { log.add("setIfValueInt", value); }

void SmartArtRecorder::setIfValueBool(bool value) { log.add("setIfValueBool", value); }

void SmartArtRecorder::setIfValueAnimOne(int32_t value) { log.add("setIfValueAnimOne", value); }

void SmartArtRecorder::setIfValueAnimLevel(int32_t value) { log.add("setIfValueAnimLevel", value); }

void SmartArtRecorder::setValue(float value) { log.add("setValue", value); }

void SmartArtRecorder::setFor(int32_t relation) { log.add("setFor", relation); }

void SmartArtRecorder::setForName(std::u16string_view text) { log.add("setForName", CallLog::text(text)); }

void SmartArtRecorder::setRefFor(int32_t relation) { log.add("setRefFor", relation); }

void SmartArtRecorder::setRefForName(std::u16string_view text) {
    log.add("setRefForName", CallLog::text(text));
}

void SmartArtRecorder::setRefPointType(int32_t pointType) { log.add("setRefPointType", pointType); }

void SmartArtRecorder::setRefType(int32_t type) { log.add("setRefType", type); }

void SmartArtRecorder::setType(int32_t type) { log.add("setType", type); }

void SmartArtRecorder::setFactor(float factor) { log.add("setFactor", factor); }

void SmartArtRecorder::setMax(float value) { log.add("setMax", value); }

void SmartArtRecorder::setShapeIntAttribute(int32_t value) { log.add("setShapeIntAttribute", value); }

void SmartArtRecorder::setShapeRotation(int32_t tenths) { log.add("setShapeRotation", tenths); }

void SmartArtRecorder::setShapeZOrderOffset(int32_t offset) { log.add("setShapeZOrderOffset", offset); }

void SmartArtRecorder::setShapeHideGeometry(bool hide) { log.add("setShapeHideGeometry", hide); }

void SmartArtRecorder::setPresentationInt1(int32_t value) { log.add("setPresentationInt1", value); }

void SmartArtRecorder::setPresentationStyleLabelId(int32_t id) { log.add("setPresentationStyleLabelId", id); }

void SmartArtRecorder::setPresentationAssocId(int32_t modelId) { log.add("setPresentationAssocId", modelId); }

void SmartArtRecorder::setPresentationName(std::u16string_view text) {
    log.add("setPresentationName", CallLog::text(text));
}

void SmartArtRecorder::setPresentationInt4(int32_t value) { log.add("setPresentationInt4", value); }

void SmartArtRecorder::setPresentationInt5(int32_t value) { log.add("setPresentationInt5", value); }

void SmartArtRecorder::setPresentationCustomValues(const PresentationCustomRecord* record) {
    log.add("setPresentationCustomValues", CallLog::present(record));
}

}  // namespace figeng::testing
