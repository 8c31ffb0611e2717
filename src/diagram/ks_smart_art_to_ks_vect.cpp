/*
 * Receives a diagram as a stream of begin, set and end messages, builds a data model and a layout
 * definition from it, and draws both when the diagram ends. A preset shape that arrives while no
 * diagram is open is drawn at once instead. current_ is the cursor in the layout tree, and
 * separate pointers mark the open algorithm, constraint, rule, presOf, colour style and shape, so
 * a set message finds its target through whatever is open. The models own these elements, so the
 * pointers must be cleared whenever the models go. Messages that arrive in the wrong state throw
 * through the two refuse helpers.
 */
#include "diagram/ks_smart_art_to_ks_vect.h"

#include <new>

#include "diagram/data/data_model.h"
#include "diagram/definition/fallback_layout.h"
#include "diagram/definition/layout_tree.h"
#include "diagram/render/render_node.h"
#include "diagram/render/render_tree_builder.h"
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

// Defaulted here and not in the header, because the unique_ptr members point at types that the
// header only forward-declares, and destroying them needs the complete types included above.
KSSmartArtToKSVect::~KSSmartArtToKSVect() = default;

// Only the borrowed interface pointers are forgotten. The cached shapes and a half-received
// diagram stay, and currentItemId() answers none from here on.
void KSSmartArtToKSVect::stop() {
    chunkerInfo_ = nullptr;
    vect_ = nullptr;
    text_ = nullptr;
}

void* KSSmartArtToKSVect::getInterface(uint32_t id, uint32_t version) {
    return kes::offerInterface<kes::KSSmartArt>(id, version, this);
}

void KSSmartArtToKSVect::setProperty(uint32_t id, uint64_t value) { detail_.takeProperty(id, value); }

void KSSmartArtToKSVect::setRequiredInterface(uint32_t id, uint32_t version, void* iface) {
    kes::takeInterface(id, version, iface, chunkerInfo_);
}

// Every offered interface is tried against both slots; the slot's type, together with the id and
// version, tells takeInterface which one is meant.
void KSSmartArtToKSVect::setUsedInterface(uint32_t id, uint32_t version, void* iface) {
    kes::takeInterface(id, version, iface, vect_);
    kes::takeInterface(id, version, iface, text_);
}

// Picks the cache slot first and fills it only if it is empty. Code 819 maps to index 0 and code
// 1006 to index 187, the last of the 188 entries; 777 has its own slot outside the array. A code
// outside these is refused before anything is created.
SmartArtShape& KSSmartArtToKSVect::cachedShape(int32_t code) {
    std::unique_ptr<SmartArtShape>* entry = nullptr;
    if (code >= FirstPresetCode && code <= LastPresetCode)
        entry = &presetShapes_[static_cast<size_t>(code - FirstPresetCode)];
    else if (code == RectangleCode)
        entry = &rectangleShape_;
    else
        refuseState();
    // The shape is handed the address of detail_, which is declared before the caches and
    // therefore outlives every shape in them.
    if (!*entry) {
        *entry = createPresetShape(code, &detail_);
        if (!*entry) refuseState();
    }
    return **entry;
}

// Draws one shape outside a diagram. The rectangle given to the shape starts at the origin and the
// position goes to draw() separately: a record with left 100, top 50, right 300 and bottom 150
// gives the rectangle 0, 0, 200, 100, drawn at 100, 50.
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
    // Only slots marked present override the defaults just set. The defaults must come first, or
    // they would wipe out the record's values.
    for (int32_t i = 0; i < 8; ++i) {
        const kes::ShapeAdjustValue& adjust = record.adjust[static_cast<size_t>(i)];
        if (adjust.present != 0) shape.setAdjustValue(i, static_cast<float>(adjust.value));
    }
    // Layout runs after the style, rectangle and adjust values are in place, since the cached
    // object still held those of the previous call until they were replaced.
    shape.layout(vect_, text_);
    shape.transformStack().setParent(parentTransforms);
    shape.draw(record.left, record.top, vect_, text_);
}

void KSSmartArtToKSVect::beginExecute(bool first) {
    if (first) dropDiagram();
}

// The element pointers point into the layout definition, so they are cleared together with it; one
// left behind would dangle and be taken for an open element of the next diagram. The pending shape
// attributes need no reset here because beginShape() does it.
void KSSmartArtToKSVect::dropDiagram() {
    current_ = nullptr;
    algorithm_ = nullptr;
    constraint_ = nullptr;
    presOf_ = nullptr;
    rule_ = nullptr;
    colorStyle_ = nullptr;
    layoutShape_ = nullptr;
    inShape_ = false;
    dataDiagram_.reset();
    layoutDiagram_.reset();
}

LayoutComplexObject& KSSmartArtToKSVect::openComplex() const {
    // A dynamic_cast of a null pointer gives null, so this one test covers both no open element
    // and an element of the wrong kind. The end methods below rely on the same rule.
    auto* complex = dynamic_cast<LayoutComplexObject*>(current_);
    if (complex == nullptr) refuseState();
    return *complex;
}

// An open presOf wins over the element around it: with a presOf open inside a forEach, addAxis()
// fills the lists of the presOf, and after endPresOf() those of the forEach. An else or a layout
// node has no lists of its own here, so without a presOf the call is refused.
SelectionLists& KSSmartArtToKSVect::openLists() const {
    if (current_ == nullptr) refuseMissing();
    if (presOf_ != nullptr) return presOf_->lists;
    if (auto* branch = dynamic_cast<LayoutIf*>(current_)) return branch->lists;
    if (auto* each = dynamic_cast<LayoutForEach*>(current_)) return each->lists;
    refuseMissing();
}

// Once this returns, a null constraint_ means that rule_ is set, which is why the callers use
// rule_ in their else branch without a test. If both are open, the constraint takes the value.
void KSSmartArtToKSVect::requireConstraintOrRule() const {
    if (current_ == nullptr || (constraint_ == nullptr && rule_ == nullptr)) refuseMissing();
}

DataDiagram& KSSmartArtToKSVect::openDiagram() {
    if (!dataDiagram_) refuseState();
    return *dataDiagram_;
}

uint32_t KSSmartArtToKSVect::currentItemId() const {
    return chunkerInfo_ != nullptr ? chunkerInfo_->getCurrentItemId() : kes::ItemId::none;
}

// Sends a shape to one of three places: straight to the drawing when no diagram is open, to the
// open data point, or into the layout definition as the element of the shape bracket. The style
// and parent transforms count only in the first case.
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
        // The original record is passed, not the copy, because the drawing position comes from its
        // left and top, which the copy has set to zero.
        drawSingleShape(shapeType, *record, style, parentTransforms);
        return;
    }
    // Inside a diagram the shape belongs to the open presentation point, or else becomes the shape
    // element of the open shape bracket.
    if (dataDiagram_->openPoint() != nullptr) {
        dataDiagram_->setPresentationShape(shapeType, copy);
        return;
    }
    // A bracket takes one shape element; a second one before the next beginShape() is refused.
    if (!inShape_ || layoutShape_ != nullptr) refuseState();
    LayoutShape& element = openComplex().createShape(shapeType);
    // The attributes may have arrived before the element existed, so the values kept since
    // beginShape() are applied now. Rotation comes in tenths: 450 becomes 45.0.
    element.rotation = static_cast<float>(pendingRotation_) / 10.0f;
    element.zOrderOffset = pendingZOrderOffset_;
    element.hideGeometry = pendingHideGeometry_;
    for (int32_t i = 0; i < 8; ++i) {
        const kes::ShapeAdjustValue& adjust = record->adjust[static_cast<size_t>(i)];
        if (adjust.present != 0) element.setAdjust(i, static_cast<float>(adjust.value));
    }
    layoutShape_ = &element;
}

// Opens only the data model. The layout definition comes through beginLayoutDef(), and as neither
// method checks for the other, the two may be opened in either order; endDiagram() needs both.
void KSSmartArtToKSVect::beginDiagram(int32_t id, const int32_t frame[4], const kes::Style* style) {
    if (dataDiagram_ || frame == nullptr) refuseState();
    dataDiagram_ = std::make_unique<DataDiagram>(static_cast<uint32_t>(id), frame, style);
}

// Draws the collected diagram in a fixed order: settle which layout to use, resolve the data
// model, build the render tree, then lay it out, draw it and finish it.
void KSSmartArtToKSVect::endDiagram() {
    // This check comes before the drop guard exists, so a refusal here leaves the models as they
    // are until beginExecute(true) drops them.
    if (!dataDiagram_ || !layoutDiagram_) refuseState();
    RenderTreeBuilder builder(dataDiagram_.get(), layoutDiagram_.get());
    // However the drawing ends, the models go after the render tree and before the builder, so
    // that the next diagram is accepted.
    struct DropOnExit {
        explicit DropOnExit(KSSmartArtToKSVect& stage) : stage(stage) {}
        ~DropOnExit() { stage.dropDiagram(); }
        DropOnExit(const DropOnExit&) = delete;
        DropOnExit& operator=(const DropOnExit&) = delete;
        KSSmartArtToKSVect& stage;
    };
    const DropOnExit drop{*this};
    // Must run before the build, so that the render tree is made from the replacement tree and not
    // from the unsupported one.
    replaceUnsupportedLayout();
    dataDiagram_->resolve();
    const std::unique_ptr<RenderDiagram> diagram = builder.build(&detail_);
    diagram->layout(vect_, text_);
    diagram->draw(0, 0, vect_, text_);
    diagram->finish(vect_, text_);
}

void KSSmartArtToKSVect::replaceUnsupportedLayout() {
    if (isSupportedLayout(layoutDiagram_->layoutId)) return;
    // The style ids are looked up while the received tree is still there; after deleteChildren()
    // its nodes can no longer supply them.
    const FallbackStyleIds ids = findFallbackStyleIds(*layoutDiagram_);
    layoutDiagram_->deleteChildren();
    BasicBlockListLayout().build(*layoutDiagram_, ids.colourStyleId, ids.styleLabelId);
}

void KSSmartArtToKSVect::beginLayoutDef(int32_t definitionId, int32_t layoutId, int32_t defaultColourStyleId,
                                        int32_t defaultStyleLabelId, const kes::Brush* brush) {
    if (layoutDiagram_) refuseState();
    layoutDiagram_ =
        std::make_unique<LayoutDiagram>(definitionId, layoutId, static_cast<uint32_t>(defaultColourStyleId),
                                        static_cast<uint32_t>(defaultStyleLabelId), brush);
}

// Adds the node under the open complex element, or else makes it the root node of the definition,
// and then moves the cursor to it, so that the following messages apply to this node.
void KSSmartArtToKSVect::beginLayoutNode(const kes::LayoutNodeRecord* record) {
    if (record == nullptr) refuseState();
    LayoutNode* node = nullptr;
    if (auto* complex = dynamic_cast<LayoutComplexObject*>(current_)) {
        node = &complex->addLayoutNode(nullptr);
    } else if (layoutDiagram_) {
        node = &layoutDiagram_->createRootNode(nullptr);
    } else {
        refuseState();
    }
    node->colourStyleId = record->colourStyleId;
    node->styleLabelId = record->styleLabelId;
    // A word equal to kLayoutValueNotSet leaves the variable unset, which is different from
    // setting it to some value.
    auto setIfGiven = [](kes::SettableValue<int32_t>& variable, uint32_t word) {
        if (word != kes::kLayoutValueNotSet) variable.set(static_cast<int32_t>(word));
    };
    setIfGiven(node->variables.childMax, record->childMax);
    setIfGiven(node->variables.childPreferred, record->childPreferred);
    setIfGiven(node->variables.direction, record->direction);
    setIfGiven(node->variables.hierarchyBranch, record->hierarchyBranch);
    current_ = node;
}

// The cursor stays on the enclosing element; only algorithm_ marks the algorithm as open.
// Constraints, rules and presOfs are tracked in the same way, one of each kind at a time.
void KSSmartArtToKSVect::beginAlgorithm(int32_t algorithmType) {
    LayoutComplexObject& complex = openComplex();
    if (algorithm_ != nullptr) refuseState();
    algorithm_ = &complex.createAlgorithm(algorithmType);
}

void KSSmartArtToKSVect::endAlgorithm() {
    if (algorithm_ == nullptr) refuseState();
    algorithm_ = nullptr;
}

void KSSmartArtToKSVect::beginChoose() { current_ = &openComplex().addChoose(nullptr); }

// The cursor must be exactly on the choose, so an if or else still open inside it makes this call
// fail. Stepping to the parent reopens the element that beginChoose() was called on.
void KSSmartArtToKSVect::endChoose() {
    if (dynamic_cast<LayoutChoose*>(current_) == nullptr) refuseState();
    current_ = current_->parent();
}

// A branch is accepted only directly inside a choose, and it becomes the cursor, so elements that
// follow go into the branch.
void KSSmartArtToKSVect::beginIf() {
    if (dynamic_cast<LayoutChoose*>(current_) == nullptr) refuseState();
    current_ = &current_->addIf(nullptr);
}

void KSSmartArtToKSVect::endIf() {
    if (dynamic_cast<LayoutIf*>(current_) == nullptr) refuseState();
    current_ = current_->parent();
}

void KSSmartArtToKSVect::beginElse() {
    if (dynamic_cast<LayoutChoose*>(current_) == nullptr) refuseState();
    current_ = &current_->addElse(nullptr);
}

void KSSmartArtToKSVect::endElse() {
    if (dynamic_cast<LayoutElse*>(current_) == nullptr) refuseState();
    current_ = current_->parent();
}

void KSSmartArtToKSVect::beginForEach() { current_ = &openComplex().addForEach(nullptr); }

void KSSmartArtToKSVect::endForEach() {
    if (dynamic_cast<LayoutForEach*>(current_) == nullptr) refuseState();
    current_ = current_->parent();
}

void KSSmartArtToKSVect::beginConstraint() {
    LayoutComplexObject& complex = openComplex();
    if (constraint_ != nullptr) refuseState();
    constraint_ = &complex.addConstraint();
}

void KSSmartArtToKSVect::endConstraint() {
    if (constraint_ == nullptr) refuseState();
    constraint_ = nullptr;
}

void KSSmartArtToKSVect::beginRule() {
    LayoutComplexObject& complex = openComplex();
    if (rule_ != nullptr) refuseState();
    rule_ = &complex.addRule();
}

void KSSmartArtToKSVect::endRule() {
    if (rule_ == nullptr) refuseState();
    rule_ = nullptr;
}

void KSSmartArtToKSVect::beginPresOf() {
    LayoutComplexObject& complex = openComplex();
    if (presOf_ != nullptr) refuseState();
    presOf_ = &complex.createPresOf();
}

void KSSmartArtToKSVect::endPresOf() {
    if (presOf_ == nullptr) refuseState();
    presOf_ = nullptr;
}

// openComplex() is called only for its check that an element able to hold a shape is open. The
// pending values go back to zero so that attributes of the previous bracket do not reach this
// one's shape.
void KSSmartArtToKSVect::beginShape() {
    openComplex();
    if (inShape_) refuseState();
    inShape_ = true;
    layoutShape_ = nullptr;
    pendingRotation_ = 0;
    pendingZOrderOffset_ = 0;
    pendingHideGeometry_ = false;
}

// layoutShape_ is kept on purpose of the attribute setters: one called after the bracket still
// changes its element. The next beginShape() or dropDiagram() clears it.
void KSSmartArtToKSVect::endShape() {
    if (!inShape_) refuseState();
    inShape_ = false;
}

void KSSmartArtToKSVect::endLayoutNode() {
    if (dynamic_cast<LayoutNode*>(current_) == nullptr) refuseState();
    LayoutObject* parent = current_->parent();
    // The parent of the root node is the definition itself, which is not an open element. Clearing
    // the cursor there makes setName() refuse instead of naming the definition, and the next node
    // is again taken as a root.
    current_ = dynamic_cast<LayoutDiagram*>(parent) != nullptr ? nullptr : parent;
}

// Changes nothing: the definition stays in place because endDiagram() still has to draw it, and
// colour styles and style labels are accepted after this call too.
void KSSmartArtToKSVect::endLayoutDef() {
    if (!layoutDiagram_) refuseState();
}

// While the point is open, shape() hands its record to that point and not to the layout
// definition. The current chunk item id goes along at both the beginning and the end of the point.
void KSSmartArtToKSVect::beginDataPoint(int32_t modelId, const kes::DataPointRecord* record) {
    DataDiagram& diagram = openDiagram();
    if (record == nullptr) refuseState();
    diagram.beginPoint(static_cast<uint32_t>(modelId), *record, currentItemId());
}

void KSSmartArtToKSVect::endDataPoint(const kes::Style* style) {
    DataDiagram& diagram = openDiagram();
    diagram.endPoint(style, currentItemId());
}
void KSSmartArtToKSVect::beginColorStyle(int32_t styleLabelId) {
    if (!layoutDiagram_ || colorStyle_ != nullptr) refuseState();
    colorStyle_ = &layoutDiagram_->addColorStyle(static_cast<uint32_t>(styleLabelId));
}

// A list without colours arrives as no palette; it stays not given, so the nodes keep their colours.
void KSSmartArtToKSVect::setFillColorList(int32_t method, const kes::Palette* colors) {
    if (colorStyle_ == nullptr) refuseState();
    if (colors != nullptr) colorStyle_->setFillColors(method, *colors);
}

void KSSmartArtToKSVect::setLineColorList(int32_t method, const kes::Palette* colors) {
    if (colorStyle_ == nullptr) refuseState();
    if (colors != nullptr) colorStyle_->setLineColors(method, *colors);
}

void KSSmartArtToKSVect::endColorStyle() {
    if (colorStyle_ == nullptr) refuseState();
    colorStyle_ = nullptr;
}

// The label is created even when no style is given; it then stays as addStyleLabel() of the
// definition made it.
void KSSmartArtToKSVect::addStyleLabel(int32_t styleLabelId, const kes::Style* style) {
    if (!layoutDiagram_) refuseState();
    kes::BasicStyle& label = layoutDiagram_->addStyleLabel(static_cast<uint32_t>(styleLabelId));
    if (style != nullptr) label.copyFrom(*style, false);
}

namespace {}  // namespace

void KSSmartArtToKSVect::setAlgorithmParam(int32_t paramId, std::u16string_view text) {
    if (algorithm_ == nullptr) refuseMissing();
    // An empty view may carry a null data pointer, so it is turned into an empty string without
    // touching that pointer.
    const kes::WString wide =
        text.empty() ? kes::WString() : kes::WString(text.data(), 0, static_cast<int32_t>(text.size()));
    // The narrow string is a temporary that lives until the end of this statement, so the pointer
    // passed here is valid only during the call.
    algorithm_->setParam(static_cast<uint32_t>(paramId), wide.toNarrow().data());
}

void KSSmartArtToKSVect::setName(std::u16string_view text) {
    if (current_ == nullptr) refuseMissing();
    current_->setName(std::u16string(text));
}

void KSSmartArtToKSVect::setStyleLabel(std::u16string_view text) {
    auto* node = dynamic_cast<LayoutNode*>(current_);
    if (node == nullptr) refuseMissing();
    node->styleLabelName = std::u16string(text);
}

void KSSmartArtToKSVect::addAxis(int32_t axis) { openLists().axes.push_back(axis); }

// Tries the innermost target first: the open constraint, then the open rule, then the selection
// lists. A constraint open inside a forEach therefore gets the type, and the lists of the forEach
// stay unchanged.
void KSSmartArtToKSVect::addPointType(int32_t pointType) {
    if (current_ == nullptr) refuseMissing();
    if (constraint_ != nullptr) {
        constraint_->pointType = pointType;
    } else if (rule_ != nullptr) {
        rule_->pointType = pointType;
    } else {
        openLists().pointTypes.push_back(pointType);
    }
}

void KSSmartArtToKSVect::addCount(int32_t count) { openLists().counts.push_back(count); }
// Starts and steps are raised to at least 1, so 0 and -2 are both stored as 1 while 3 stays 3.
// Counts are stored as they come.
void KSSmartArtToKSVect::addStart(int32_t start) { openLists().starts.push_back(std::max(start, 1)); }
void KSSmartArtToKSVect::addStep(int32_t step) { openLists().steps.push_back(std::max(step, 1)); }
void KSSmartArtToKSVect::addHideLastTransition(bool hide) { openLists().hideLastTransition.push_back(hide); }

namespace {

// Unlike endIf(), which reports an invalid state, a value that finds no open if is refused as a
// missing receiver.
LayoutIf& openIf(LayoutObject* current) {
    auto* branch = dynamic_cast<LayoutIf*>(current);
    if (branch == nullptr) refuseMissing();
    return *branch;
}

}  // namespace

void KSSmartArtToKSVect::setIfArgument(int32_t argument) { openIf(current_).argument = argument; }
void KSSmartArtToKSVect::setIfFunction(int32_t function) { openIf(current_).function = function; }

// An open constraint takes the operator even when the cursor is on an if, so the operator of the
// if itself has to arrive while no constraint is open.
void KSSmartArtToKSVect::setOperator(int32_t op) {
    if (current_ == nullptr) refuseMissing();
    if (constraint_ != nullptr) {
        constraint_->op = op;
        return;
    }
    openIf(current_).op = op;
}

// Goes through setValue(), so it needs an open constraint or rule and marks a constraint as having
// a value, just like a finite number.
void KSSmartArtToKSVect::setValueInfinite() { setValue(kInfiniteConstraintValue); }

// Each setter of this group stores a kind tag with a 32-bit word, and the tag tells how the word
// is to be read. Negative input keeps its bits: -1 is held as 4294967295.
void KSSmartArtToKSVect::setIfValueHierBranch(int32_t value) {
    openIf(current_).value =
        DataFunctionValue(DataFunctionValue::HierarchyBranch, static_cast<uint32_t>(value));
}
void KSSmartArtToKSVect::setIfValueDirection(int32_t value) {
    openIf(current_).value = DataFunctionValue(DataFunctionValue::Direction, static_cast<uint32_t>(value));
}
void KSSmartArtToKSVect::setIfValueInt(int32_t value) {
    openIf(current_).value = DataFunctionValue(DataFunctionValue::Integer, static_cast<uint32_t>(value));
}
void KSSmartArtToKSVect::setIfValueBool(bool value) {
    openIf(current_).value = DataFunctionValue(DataFunctionValue::Boolean, value ? 1u : 0u);
}
void KSSmartArtToKSVect::setIfValueAnimOne(int32_t value) {
    openIf(current_).value = DataFunctionValue(DataFunctionValue::AnimOne, static_cast<uint32_t>(value));
}
void KSSmartArtToKSVect::setIfValueAnimLevel(int32_t value) {
    openIf(current_).value = DataFunctionValue(DataFunctionValue::AnimLevel, static_cast<uint32_t>(value));
}

// For a constraint, hasValue records that a value was really given. setFactor() calls
// updateValue() as well, so it runs after whichever of value and factor arrives last.
void KSSmartArtToKSVect::setValue(float value) {
    requireConstraintOrRule();
    if (constraint_ != nullptr) {
        constraint_->value = value;
        constraint_->hasValue = true;
        constraint_->updateValue();
    } else {
        rule_->setValue(value);
    }
}

void KSSmartArtToKSVect::setFor(int32_t relation) {
    // The conditional below yields the field itself and not a copy, so a single assignment writes
    // to the constraint or the rule. This works only while the field has the same type in both
    // classes.
    requireConstraintOrRule();
    (constraint_ != nullptr ? constraint_->forAxis : rule_->forAxis) = relation;
}

void KSSmartArtToKSVect::setForName(std::u16string_view text) {
    requireConstraintOrRule();
    (constraint_ != nullptr ? constraint_->forName : rule_->forName) = std::u16string(text);
}

namespace {

// The reference fields are written on constraints only, so an open rule is not enough for the
// setters below.
LayoutConstraint& openConstraint(LayoutConstraint* constraint) {
    if (constraint == nullptr) refuseMissing();
    return *constraint;
}

}  // namespace

void KSSmartArtToKSVect::setRefFor(int32_t relation) { openConstraint(constraint_).refForAxis = relation; }
void KSSmartArtToKSVect::setRefForName(std::u16string_view text) {
    openConstraint(constraint_).refForName = std::u16string(text);
}
void KSSmartArtToKSVect::setRefPointType(int32_t pointType) {
    openConstraint(constraint_).refPointType = pointType;
}
void KSSmartArtToKSVect::setRefType(int32_t type) { openConstraint(constraint_).refType = type; }

void KSSmartArtToKSVect::setType(int32_t type) {
    requireConstraintOrRule();
    (constraint_ != nullptr ? constraint_->type : rule_->type) = type;
}

void KSSmartArtToKSVect::setFactor(float factor) {
    requireConstraintOrRule();
    if (constraint_ != nullptr) {
        constraint_->factor = factor;
        constraint_->updateValue();
    } else {
        rule_->factor = factor;
    }
}

// A constraint stores the limit directly and its value is not updated; a rule takes it through its
// own setter.
void KSSmartArtToKSVect::setMax(float value) {
    requireConstraintOrRule();
    if (constraint_ != nullptr)
        constraint_->max = value;
    else
        rule_->setMax(value);
}

// Accepted in any state and dropped, so a stream that carries this attribute goes on.
void KSSmartArtToKSVect::setShapeIntAttribute(int32_t) {}

// The shape attributes are never refused: they wait for the shape element of the bracket, or
// change the one the latest bracket made.
void KSSmartArtToKSVect::setShapeRotation(int32_t tenths) {
    // Kept for an element still to be made and also applied to one that exists, so the attribute
    // may come before or after the shape. The unit is a tenth: -155 gives -15.5.
    pendingRotation_ = tenths;
    if (layoutShape_ != nullptr) layoutShape_->rotation = static_cast<float>(tenths) / 10.0f;
}
void KSSmartArtToKSVect::setShapeZOrderOffset(int32_t offset) {
    pendingZOrderOffset_ = offset;
    if (layoutShape_ != nullptr) layoutShape_->zOrderOffset = offset;
}
void KSSmartArtToKSVect::setShapeHideGeometry(bool hide) {
    pendingHideGeometry_ = hide;
    if (layoutShape_ != nullptr) layoutShape_->hideGeometry = hide;
}

// The presentation attributes go to the open presentation point; three of them carry nothing.
void KSSmartArtToKSVect::setPresentationInt1(int32_t) { openDiagram().openPresentation(); }
void KSSmartArtToKSVect::setPresentationStyleLabelId(int32_t id) {
    openDiagram().openPresentation().styleLabelId = static_cast<uint32_t>(id);
}
void KSSmartArtToKSVect::setPresentationAssocId(int32_t modelId) {
    openDiagram().openPresentation().presentedId = static_cast<uint32_t>(modelId);
}
void KSSmartArtToKSVect::setPresentationName(std::u16string_view text) {
    // The text is copied into the node, because a view does not own its characters.
    PresentationNode& p = openDiagram().openPresentation();
    p.nodeName = std::u16string(text);
}
void KSSmartArtToKSVect::setPresentationInt4(int32_t) { openDiagram().openPresentation(); }
void KSSmartArtToKSVect::setPresentationInt5(int32_t) { openDiagram().openPresentation(); }
void KSSmartArtToKSVect::setPresentationCustomValues(const kes::PresentationCustomRecord* record) {
    DataDiagram& diagram = openDiagram();
    diagram.openPresentation();
    // A null record is accepted and changes nothing, but only after the diagram and the
    // presentation have been asked for, so the state is checked either way.
    if (record != nullptr) diagram.setPresentationCustomValues(*record);
}

// The declarations here have to agree with the component: getInterface() offers the implemented
// interface, setRequiredInterface() and setUsedInterface() receive the others, and setProperty()
// passes the declared property to detail_.
KSSmartArtToKSVectInfo::KSSmartArtToKSVectInfo()
    : identifier_("smartarttovect", "KSSmartArtToKSVect", "1.0", "Quorin", "Adapts KSSmartArt to KSVect",
                  "figeng", "") {
    addImplemented(kes::KSSMARTART_INTERFACE_ID, INTERFACE_VERSION);
    addRequired(kes::KSCHUNKERINFO_INTERFACE_ID, INTERFACE_VERSION);
    addUsed(kes::KSVECT_INTERFACE_ID, INTERFACE_VERSION);
    addUsed(kes::KSTEXT_INTERFACE_ID, INTERFACE_VERSION);
    addProperty(kes::DETAIL_LEVEL_PROPERTY);
}

// Running out of memory is reported as a null result, which the caller must check; other
// exceptions from the constructor pass through.
std::unique_ptr<kes::Component> KSSmartArtToKSVectInfo::createComponent(kes::Log* owner) const {
    try {
        return std::make_unique<KSSmartArtToKSVect>(owner, this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace smartarttovect
