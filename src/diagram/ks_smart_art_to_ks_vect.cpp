#include "diagram/ks_smart_art_to_ks_vect.h"

#include <new>

#include "diagram/data/data_model.h"
#include "foundation/component/interface_ids.h"
#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "interfaces/ks_chunker_info.h"
#include "shapes/base/smart_art_shape.h"
#include "shapes/shape_factory.h"
#include "vector/ks_vect.h"

namespace smartarttovect {

using kes::INTERFACE_VERSION;

namespace {

/// A call that needs an open diagram, definition or element, made while none is open.
[[noreturn]] void refuseState() { kes::throwError(kes::ERROR_INVALID_STATE); }
/// A call that needs an open element to receive its value, made while none is open.
[[noreturn]] void refuseMissing() { kes::throwError(kes::ERROR_CONNECTION); }

}  // namespace

KSSmartArtToKSVect::KSSmartArtToKSVect(kes::Log* owner, const kes::ComponentInfo* info)
    : Component(owner, info) {}

KSSmartArtToKSVect::~KSSmartArtToKSVect() = default;

void KSSmartArtToKSVect::stop() {
    chunkerInfo_ = nullptr;
    vect_ = nullptr;
    text_ = nullptr;
}

void* KSSmartArtToKSVect::getInterface(uint32_t id, uint32_t version) {
    if (id == kes::KSSMARTART_INTERFACE_ID && version == INTERFACE_VERSION)
        return static_cast<kes::KSSmartArt*>(this);
    return nullptr;
}

void KSSmartArtToKSVect::setProperty(uint32_t id, uint64_t value) {
    // The value is the address of the level; a property without one leaves the level alone.
    const auto* level = reinterpret_cast<const int32_t*>(static_cast<uintptr_t>(value));
    if (id == kes::DETAIL_LEVEL_PROPERTY && level != nullptr) detail_.setLevel(*level);
}

void KSSmartArtToKSVect::setRequiredInterface(uint32_t id, uint32_t version, void* iface) {
    if (id == kes::KSCHUNKERINFO_INTERFACE_ID && version == INTERFACE_VERSION)
        chunkerInfo_ = static_cast<kes::KSChunkerInfo*>(iface);
}

void KSSmartArtToKSVect::setUsedInterface(uint32_t id, uint32_t version, void* iface) {
    if (version != INTERFACE_VERSION) return;
    if (id == kes::KSVECT_INTERFACE_ID) vect_ = static_cast<kes::KSVect*>(iface);
    if (id == kes::KSTEXT_INTERFACE_ID) text_ = static_cast<kes::KSText*>(iface);
}

SmartArtShape& KSSmartArtToKSVect::cachedShape(int32_t code) {
    std::unique_ptr<SmartArtShape>* entry = nullptr;
    if (code >= FirstPresetCode && code <= LastPresetCode)
        entry = &presetShapes_[static_cast<size_t>(code - FirstPresetCode)];
    else if (code == RectangleCode)
        entry = &rectangleShape_;
    else
        refuseState();
    if (!*entry) {
        *entry = createPresetShape(code, &detail_);
        if (!*entry) refuseState();
    }
    return **entry;
}

void KSSmartArtToKSVect::drawSingleShape(int32_t code, const kes::ShapeRecord& record,
                                         const kes::Style* style, kes::TransformStack* parentTransforms) {
    SmartArtShape& shape = cachedShape(code);
    // Nothing of an earlier call may show: the style starts empty, the adjust values at their
    // defaults, the transforms with no parent.
    kes::InheritingStyle& own = *shape.ownStyle();
    own.resetAll();
    if (style != nullptr) own.copyFrom(*style, true);
    const int32_t rect[4] = {0, 0, kes::subtractSaturated(record.right, record.left),
                             kes::subtractSaturated(record.bottom, record.top)};
    shape.rect().setRect(rect);
    shape.setDefaultAdjustValues();
    for (int32_t i = 0; i < 8; ++i) {
        const kes::ShapeAdjustValue& adjust = record.adjust[static_cast<size_t>(i)];
        if (adjust.present != 0) shape.setAdjustValue(i, static_cast<float>(adjust.value));
    }
    shape.layout(vect_, text_);
    shape.transformStack().setParent(parentTransforms);
    shape.draw(record.left, record.top, vect_, text_);
}

void KSSmartArtToKSVect::beginExecute(bool first) {
    if (first) {
        dataDiagram_.reset();
        inShape_ = false;
    }
}

DataDiagram& KSSmartArtToKSVect::openDiagram() {
    if (!dataDiagram_) refuseState();
    return *dataDiagram_;
}

uint32_t KSSmartArtToKSVect::currentItemId() const {
    return chunkerInfo_ != nullptr ? chunkerInfo_->getCurrentItemId() : kNoItem;
}

void KSSmartArtToKSVect::shape(int32_t shapeType, const kes::ShapeRecord* record, const kes::Style* style,
                               kes::TransformStack* parentTransforms) {
    if (record == nullptr) refuseState();
    // The record is the caller's: keep a copy whose rectangle starts at the origin.
    kes::ShapeRecord copy = *record;
    copy.left = 0;
    copy.top = 0;
    copy.right = kes::subtractSaturated(record->right, record->left);
    copy.bottom = kes::subtractSaturated(record->bottom, record->top);
    if (!dataDiagram_) {
        drawSingleShape(shapeType, *record, style, parentTransforms);
        return;
    }
    // Inside a diagram the shape belongs to the open presentation point, or else to the shape
    // element of the open layout bracket, of which there is none without a layout definition.
    if (dataDiagram_->openPoint() == nullptr) refuseState();
    dataDiagram_->setPresentationShape(shapeType, copy);
}

void KSSmartArtToKSVect::beginDiagram(int32_t id, const int32_t frame[4], const kes::Style* style) {
    if (dataDiagram_ || frame == nullptr) refuseState();
    dataDiagram_ = std::make_unique<DataDiagram>(static_cast<uint32_t>(id), frame, style);
}

// Without a layout definition a diagram cannot be drawn.
void KSSmartArtToKSVect::endDiagram() { refuseState(); }
void KSSmartArtToKSVect::beginLayoutDef(int32_t, int32_t, int32_t, int32_t, const kes::Brush*) {
    refuseState();
}
void KSSmartArtToKSVect::beginLayoutNode(const kes::LayoutNodeRecord*) { refuseState(); }
void KSSmartArtToKSVect::beginAlgorithm(int32_t) { refuseState(); }
void KSSmartArtToKSVect::endAlgorithm() { refuseState(); }
void KSSmartArtToKSVect::beginChoose() { refuseState(); }
void KSSmartArtToKSVect::endChoose() { refuseState(); }
void KSSmartArtToKSVect::beginIf() { refuseState(); }
void KSSmartArtToKSVect::endIf() { refuseState(); }
void KSSmartArtToKSVect::beginElse() { refuseState(); }
void KSSmartArtToKSVect::endElse() { refuseState(); }
void KSSmartArtToKSVect::beginForEach() { refuseState(); }
void KSSmartArtToKSVect::endForEach() { refuseState(); }
void KSSmartArtToKSVect::beginConstraint() { refuseState(); }
void KSSmartArtToKSVect::endConstraint() { refuseState(); }
void KSSmartArtToKSVect::beginRule() { refuseState(); }
void KSSmartArtToKSVect::endRule() { refuseState(); }
void KSSmartArtToKSVect::beginPresOf() { refuseState(); }
void KSSmartArtToKSVect::endPresOf() { refuseState(); }

void KSSmartArtToKSVect::beginShape() { refuseState(); }

void KSSmartArtToKSVect::endShape() {
    if (!inShape_) refuseState();
    inShape_ = false;
}

void KSSmartArtToKSVect::endLayoutNode() { refuseState(); }
void KSSmartArtToKSVect::endLayoutDef() { refuseState(); }
void KSSmartArtToKSVect::beginDataPoint(int32_t modelId, const kes::DataPointRecord* record) {
    DataDiagram& diagram = openDiagram();
    if (record == nullptr) refuseState();
    diagram.beginPoint(static_cast<uint32_t>(modelId), *record, currentItemId());
}

void KSSmartArtToKSVect::endDataPoint(const kes::Style* style) {
    DataDiagram& diagram = openDiagram();
    diagram.endPoint(style, currentItemId());
}
void KSSmartArtToKSVect::beginColorStyle(int32_t) { refuseState(); }
void KSSmartArtToKSVect::setFillColorList(int32_t, const kes::Palette*) { refuseState(); }
void KSSmartArtToKSVect::setLineColorList(int32_t, const kes::Palette*) { refuseState(); }
void KSSmartArtToKSVect::endColorStyle() { refuseState(); }
void KSSmartArtToKSVect::addStyleLabel(int32_t, const kes::Style*) { refuseState(); }
void KSSmartArtToKSVect::setAlgorithmParam(int32_t, const char16_t*, int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setName(const char16_t*, int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setStyleLabel(const char16_t*, int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::addAxis(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::addPointType(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::addCount(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::addStart(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::addStep(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::addHideLastTransition(bool) { refuseMissing(); }
void KSSmartArtToKSVect::setIfArgument(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setIfFunction(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setOperator(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setValueInfinite() { refuseMissing(); }
void KSSmartArtToKSVect::setIfValueHierBranch(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setIfValueDirection(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setIfValueInt(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setIfValueBool(bool) { refuseMissing(); }
void KSSmartArtToKSVect::setIfValueAnimOne(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setIfValueAnimLevel(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setValue(float) { refuseMissing(); }
void KSSmartArtToKSVect::setFor(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setForName(const char16_t*, int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setRefFor(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setRefForName(const char16_t*, int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setRefPointType(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setRefType(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setType(int32_t) { refuseMissing(); }
void KSSmartArtToKSVect::setFactor(float) { refuseMissing(); }
void KSSmartArtToKSVect::setMax(float) { refuseMissing(); }

void KSSmartArtToKSVect::setShapeIntAttribute(int32_t) {}

// The shape attributes are never refused: they wait for the shape element of the bracket.
void KSSmartArtToKSVect::setShapeRotation(int32_t tenths) { pendingRotation_ = tenths; }
void KSSmartArtToKSVect::setShapeZOrderOffset(int32_t offset) { pendingZOrderOffset_ = offset; }
void KSSmartArtToKSVect::setShapeHideGeometry(bool hide) { pendingHideGeometry_ = hide; }

// The presentation attributes go to the open presentation point; three of them carry nothing.
void KSSmartArtToKSVect::setPresentationInt1(int32_t) { openDiagram().openPresentation(); }
void KSSmartArtToKSVect::setPresentationStyleLabelId(int32_t id) {
    openDiagram().openPresentation().styleLabelId = static_cast<uint32_t>(id);
}
void KSSmartArtToKSVect::setPresentationAssocId(int32_t modelId) {
    openDiagram().openPresentation().presentedId = static_cast<uint32_t>(modelId);
}
void KSSmartArtToKSVect::setPresentationName(const char16_t* text, int32_t length) {
    PresentationNode& p = openDiagram().openPresentation();
    p.nodeName =
        text != nullptr && length > 0 ? std::u16string(text, static_cast<size_t>(length)) : std::u16string();
}
void KSSmartArtToKSVect::setPresentationInt4(int32_t) { openDiagram().openPresentation(); }
void KSSmartArtToKSVect::setPresentationInt5(int32_t) { openDiagram().openPresentation(); }
void KSSmartArtToKSVect::setPresentationCustomValues(const kes::PresentationCustomRecord* record) {
    DataDiagram& diagram = openDiagram();
    diagram.openPresentation();
    if (record != nullptr) diagram.setPresentationCustomValues(*record);
}

KSSmartArtToKSVectInfo::KSSmartArtToKSVectInfo()
    : identifier_("smartarttovect", "KSSmartArtToKSVect", "1.0", "Quorin", "Adapts KSSmartArt to KSVect",
                  "figeng", "") {
    addImplemented(kes::KSSMARTART_INTERFACE_ID, INTERFACE_VERSION);
    addRequired(kes::KSCHUNKERINFO_INTERFACE_ID, INTERFACE_VERSION);
    addUsed(kes::KSVECT_INTERFACE_ID, INTERFACE_VERSION);
    addUsed(kes::KSTEXT_INTERFACE_ID, INTERFACE_VERSION);
    addProperty(kes::DETAIL_LEVEL_PROPERTY);
}

std::unique_ptr<kes::Component> KSSmartArtToKSVectInfo::createComponent(kes::Log* owner) const {
    try {
        return std::make_unique<KSSmartArtToKSVect>(owner, this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace smartarttovect
