#include "input/state/chunker_state.h"

#include <initializer_list>

#include "figeng/display_record.h"
#include "figeng/items.h"
#include "foundation/component/log.h"
#include "foundation/error/exception.h"
#include "foundation/io/vmkch_store_access.h"
#include "foundation/math/numeric.h"
#include "foundation/text/string.h"
#include "input/dispatch/chunker_dispatcher.h"
#include "input/source/chunker_to_mixed.h"
#include "vector/ks_vect.h"
#include "vmkdu/vmkdu.h"
#include "vmkfmt/vmkfmt.h"

namespace chunkertomixed {

namespace {

constexpr uint32_t kNoId = 0xFFFFFFFF;
/// The ratio -1/1 of a mirroring transform record.
constexpr uint32_t kMirrorRatio = 0xFFFF0001;
constexpr uint32_t kHatchStyleForRectangles = 5;

int32_t difference(int32_t a, int32_t b) { return kes::subtractSaturated(a, b); }

constexpr uint32_t flagBits(std::initializer_list<kes::TransformFlag> flags) {
    uint32_t bits = 0;
    for (const kes::TransformFlag flag : flags) bits |= static_cast<uint32_t>(flag);
    return bits;
}

}  // namespace

ChunkerState::ChunkerState(ChunkerToMixed& owner) : owner_(owner) {
    reset();
    updateCurrentStyle();
}

ChunkerState::~ChunkerState() = default;

kes::ChunkStoreAccess& ChunkerState::storeAccess() {
    if (!storeAccess_) storeAccess_ = std::make_unique<kes::VmkchStoreAccess>(owner_.store());
    return *storeAccess_;
}

DisplayRecord* ChunkerState::displayRecord() const { return owner_.displayRecord(); }

void ChunkerState::setDefaultCharAttribute(uint32_t attribute) {
    defaultCharAttribute_ = attribute;
    defaultStyle_.setCharAttribute(attribute);
}

void ChunkerState::reset() {
    numberFormats_.empty();
    polyKind = 0;
    polyPoints.clear();
    flags_ = 0;
    ifElements.clear();
    skippedStyleDefinitions.clear();
    headerRead_ = false;
    pendingRectangle = PendingRectangle{};
    drawingFlags_ = 0;
    numberFormatParams_ = {0, 0};
    relative = false;
    penIntoPath = false;
    xDirection_ = yDirection_ = 1;
    flippedX_ = flippedY_ = false;
    clipCombineMode = keepClip = 0;
    pathDepth_ = -1;
    labelTextId = labelItemId = kNoId;
    labelRunFormat = -1;
    labelRunExtra = 0;
    chart = ChartContext{};
    styleLabelId = 0;
    colourListValue = 0;
    backgroundMode = 1;
    backgroundColour = 0xFFFFFF;
    fillMode = 1;
    pendingPoint_ = {};
    pendingFloatPoint_ = {};
    pendingCurrentPoint_ = {};
    cellFormat = {kNoId, kNoId, kNoId};
    collectedText.setLength(0);
    sectionParams_.clear();

    objectStack_.clear();
    groupStack_.clear();
    pageStack_.clear();
    linkStacks();
    refreshCurrentTransform();

    defaultStyle_.resetAll();
    for (kes::InheritingStyle& set : styleSets_) set.resetAll();
    overrideStyle_ = nullptr;
    clearNamedStyles();
    snapshot_.reset();

    defaultStyle_.initDefaults();
    defaultStyle_.setCharAttribute(defaultCharAttribute_);
    linkStyleSets();
    updateCurrentStyle();
}

void ChunkerState::clearNamedStyles() {
    namedStyles_.clear();
    ownedStyles_.clear();
    stylesInProgress_.clear();
}

void ChunkerState::linkStacks() {
    objectStack_.setParent(&groupStack_);
    groupStack_.setParent(&pageStack_);
}

void ChunkerState::linkStyleSets() {
    styleSets_[DocumentSet].setParent(&defaultStyle_);
    styleSets_[DiagramSet].setParent(&styleSets_[DocumentSet]);
    styleSets_[DataPointSet].setParent(&styleSets_[DiagramSet]);
    styleSets_[ColourListSet].setParent(&styleSets_[DiagramSet]);
    styleSets_[ChartSet].setParent(&styleSets_[DocumentSet]);
    styleSets_[ChartLabelSet].setParent(&styleSets_[ChartSet]);
}

// Messages.

uint32_t ChunkerState::getCurrentItemId() const {
    const kes::ChunkerDispatcher* dispatcher = owner_.dispatcher();
    return dispatcher ? dispatcher->reader().currentId() : kNoId;
}

void ChunkerState::appendCurrentItem(kes::String& text) const {
    const uint32_t id = getCurrentItemId();
    text.appendHex(id >> 16, 4).append('-').appendHex(id & 0xFFFF, 4);
}

void ChunkerState::warning(const char* text) {
    kes::String message(text);
    message.append(" at change item ");
    appendCurrentItem(message);
    if (kes::Log* log = owner_.getOwner()) log->warning(message.c_str());
}

void ChunkerState::error(const char* text) {
    kes::String message(text);
    message.append(" at change item ");
    appendCurrentItem(message);
    if (kes::Log* log = owner_.getOwner()) log->error(message.c_str());
}

void ChunkerState::reportException(kes::Exception& e) {
    kes::String detail("During processing of change item ");
    appendCurrentItem(detail);
    e.addDetail(detail);
    if (kes::Log* log = owner_.getOwner()) log->error(e);
}

// Section facts.

const kes::SectionHeader& ChunkerState::header() const {
    if (!headerRead_) throw kes::Exception(kes::ERROR_CONNECTION);
    return header_;
}

const RECT* ChunkerState::getSectionBounds() const { return &header().bounds; }
uint32_t ChunkerState::getUnitsPerInchX() const { return header().unitsPerInchX; }
uint32_t ChunkerState::getUnitsPerInchY() const { return header().unitsPerInchY; }
uint32_t ChunkerState::getSectionFlags() const { return header().flags; }

int32_t ChunkerState::getXDirection() const {
    header();
    return xDirection_;
}

int32_t ChunkerState::getYDirection() const {
    header();
    return yDirection_;
}

bool ChunkerState::isFlippedX() const {
    header();
    return flippedX_;
}

bool ChunkerState::isFlippedY() const {
    header();
    return flippedY_;
}

const kes::Brush* ChunkerState::getSectionBrush() const {
    header();
    return &sectionBrush_;
}

kes::Palette* ChunkerState::getPalette() const {
    // Later stages may resolve through the palette but never change it; the interface predates
    // const palettes.
    return const_cast<kes::Palette*>(
        currentStyle_->getPalette());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

void ChunkerState::startSection(const kes::SectionHeader& header) {
    header_ = header;
    headerRead_ = true;
    setSectionBackground(header);
    resetSectionTransforms();
    if ((header.flags & (kes::SectionFlag::FlippedHorizontally | kes::SectionFlag::FlippedVertically)) != 0)
        flipSection(header.flags, header.bounds);
    constexpr uint32_t rotations =
        kes::SectionFlag::Rotated90 | kes::SectionFlag::Rotated180 | kes::SectionFlag::Rotated270;
    if ((header.flags & rotations) != 0) turnSection(header.flags, header.bounds);
    refreshCurrentTransform();
}

void ChunkerState::setSectionBackground(const kes::SectionHeader& header) {
    if ((header.flags & kes::SectionFlag::BackgroundFromRecord) != 0) {
        const kes::FillRecord colour{header.backgroundRecord.kind, header.backgroundRecord.colour,
                                     header.backgroundRecord.parameter, 0};
        sectionBrush_.setFromColorRecord(colour, static_cast<int32_t>(backgroundMode),
                                         header.backgroundColour, getPalette(), storeAccess(),
                                         displayRecord());
    } else {
        sectionBrush_.setSolid(header.backgroundColour, 0);
    }
}

void ChunkerState::resetSectionTransforms() {
    objectStack_.clear();
    groupStack_.clear();
    pageStack_.clear();
    flippedX_ = flippedY_ = false;
    xDirection_ = yDirection_ = 1;
    for (kes::TransformStack* stack : {&objectStack_, &groupStack_}) {
        stack->setXDirection(1);
        stack->setYDirection(1);
    }
}

void ChunkerState::flipSection(uint32_t flags, const RECT& b) {
    kes::TransformRecord flip{};
    flip.originX = b.left;
    flip.originY = b.top;
    if ((flags & kes::SectionFlag::FlippedHorizontally) != 0) {
        flip.flags |= flagBits({kes::TransformFlag::OffsetX, kes::TransformFlag::ScaleX});
        flip.offsetX = difference(b.right, b.left);
        flip.xScale = kMirrorRatio;
        xDirection_ = -1;
        flippedX_ = true;
        objectStack_.setXDirection(-1);
        groupStack_.setXDirection(-1);
    }
    if ((flags & kes::SectionFlag::FlippedVertically) != 0) {
        flip.flags |= flagBits({kes::TransformFlag::OffsetY, kes::TransformFlag::ScaleY});
        flip.offsetY = difference(b.bottom, b.top);
        flip.yScale = kMirrorRatio;
        yDirection_ = -1;
        flippedY_ = true;
        objectStack_.setYDirection(-1);
        groupStack_.setYDirection(-1);
    }
    pageStack_.pushRecords(&flip, 1);
}

void ChunkerState::turnSection(uint32_t flags, const RECT& b) {
    const int32_t width = difference(b.right, b.left);
    const int32_t height = difference(b.bottom, b.top);
    kes::TransformRecord turn{};
    turn.flags =
        flagBits({kes::TransformFlag::Rotation, kes::TransformFlag::OffsetX, kes::TransformFlag::OffsetY});
    turn.originX = b.left;
    turn.originY = b.top;
    if ((flags & kes::SectionFlag::Rotated90) != 0) {
        turn.rotation = 900;
        turn.offsetY = width;
    } else if ((flags & kes::SectionFlag::Rotated180) != 0) {
        turn.rotation = 1800;
        turn.offsetX = width;
        turn.offsetY = height;
    } else {
        turn.rotation = 2700;
        turn.offsetX = height;
    }
    // A quarter turn either way swaps the section's width and height.
    if (turn.rotation != 1800) {
        header_.bounds.right = kes::addSaturated(b.left, height);
        header_.bounds.bottom = kes::addSaturated(b.top, width);
    }
    pageStack_.pushRecords(&turn, 1);
}

// Transforms.

void ChunkerState::refreshCurrentTransform() {
    kes::TransformStack& stack = has(Context::SymbolDefinition) ? symbolStack_ : objectStack_;
    currentTransform_ = stack.isIdentity() ? nullptr : &stack;
}

kes::TransformStack& ChunkerState::groupTarget() {
    return has(Context::SymbolDefinition) ? symbolStack_ : groupStack_;
}

void ChunkerState::setObjectTransform(std::span<const kes::TransformRecord> records) {
    if (has(Context::SymbolDefinition)) {
        symbolStack_.pushRecords(records.data(), static_cast<int32_t>(records.size()));
    } else {
        objectStack_.clear();
        objectStack_.pushRecords(records.data(), static_cast<int32_t>(records.size()));
    }
    refreshCurrentTransform();
}

void ChunkerState::pushGroupTransform(std::span<const kes::TransformRecord> records) {
    groupTarget().pushRecords(records.data(), static_cast<int32_t>(records.size()));
    refreshCurrentTransform();
}

void ChunkerState::popGroupTransform() {
    groupTarget().pop();
    refreshCurrentTransform();
}

void ChunkerState::pushPathTransform(std::span<const kes::TransformRecord> records) {
    ++pathDepth_;
    pushGroupTransform(records);
}

void ChunkerState::popPathTransform() {
    if (pathDepth_ < 0) return;
    --pathDepth_;
    popGroupTransform();
}

void ChunkerState::beginSymbolTransform(const figeng::records::Box& box) {
    if (has(Context::SymbolDefinition)) throw kes::Exception(kes::ERROR_CONNECTION);
    flags_ |= static_cast<uint32_t>(Context::SymbolDefinition);
    symbolStack_.clear();
    symbolStack_.setXDirection(1);
    symbolStack_.setYDirection(1);
    if (flippedX_ || flippedY_) {
        kes::TransformRecord mirror{};
        mirror.originX = box.x1;
        mirror.originY = box.y1;
        if (flippedX_) {
            mirror.flags |= 0x14;
            mirror.offsetX = difference(box.x2, box.x1);
            mirror.xScale = kMirrorRatio;
            symbolStack_.setXDirection(-1);
        }
        if (flippedY_) {
            mirror.flags |= 0x28;
            mirror.offsetY = difference(box.y2, box.y1);
            mirror.yScale = kMirrorRatio;
            symbolStack_.setYDirection(-1);
        }
        symbolStack_.pushRecords(&mirror, 1);
    }
    refreshCurrentTransform();
}

void ChunkerState::endSymbolTransform() {
    if (!has(Context::SymbolDefinition)) throw kes::Exception(kes::ERROR_CONNECTION);
    flags_ &= ~static_cast<uint32_t>(Context::SymbolDefinition);
    refreshCurrentTransform();
}

void ChunkerState::saveSnapshot() {
    if (snapshot_) throw kes::Exception(kes::ERROR_INVALID_STATE);
    auto copy = std::make_unique<ChunkerState>(owner_);
    copy->copyStateFrom(*this);
    snapshot_ = std::move(copy);
}

void ChunkerState::restoreSnapshot() {
    if (!snapshot_) return;
    const std::unique_ptr<ChunkerState> saved = std::move(snapshot_);
    copyStateFrom(*saved);
}

void ChunkerState::copyStateFrom(const ChunkerState& source) {
    objectStack_ = source.objectStack_;
    groupStack_ = source.groupStack_;
    pageStack_ = source.pageStack_;
    styleSets_[DocumentSet].copyFrom(source.styleSets_[DocumentSet], false);
    linkStacks();
    refreshCurrentTransform();
}

// Styles.

void ChunkerState::updateCurrentStyle() {
    if (overrideStyle_ != nullptr) {
        currentStyle_ = overrideStyle_;
    } else if (has(Context::Diagram)) {
        currentStyle_ = has(Context::DataPoint)    ? &styleSets_[DataPointSet]
                        : has(Context::ColourList) ? &styleSets_[ColourListSet]
                                                   : &styleSets_[DiagramSet];
    } else if (has(Context::Chart)) {
        const uint32_t chartParts =
            Context::ChartTitle | Context::Series | Context::Category | Context::Legend | Context::Axis;
        currentStyle_ = has(Context::Label)  ? &styleSets_[ChartLabelSet]
                        : hasAny(chartParts) ? &styleSets_[ChartSet]
                                             : &styleSets_[DocumentSet];
    } else {
        currentStyle_ = &styleSets_[DocumentSet];
    }
}

const kes::Pen* ChunkerState::getLinePen() const {
    const kes::Pen* pen = currentStyle_->getPen();
    return pen == nullptr || pen->isNull() ? nullptr : pen;
}

const kes::Brush* ChunkerState::getFillBrush() const {
    const kes::Brush* brush = currentStyle_->getBrush();
    return brush == nullptr || brush->isNone() ? nullptr : brush;
}

namespace {

/// Marks a named-style key as being opened or loaded while it lives.
class StyleInProgress {
  public:
    StyleInProgress(std::vector<uint32_t>& keys, uint32_t key) : keys_(keys) { keys_.push_back(key); }
    ~StyleInProgress() { keys_.pop_back(); }
    StyleInProgress(const StyleInProgress&) = delete;
    StyleInProgress& operator=(const StyleInProgress&) = delete;

  private:
    std::vector<uint32_t>& keys_;
};

}  // namespace

kes::InheritingStyle* ChunkerState::beginStyleOverride(uint32_t key, uint32_t parentKey) {
    if (overrideStyle_ != nullptr) throw kes::Exception(kes::ERROR_INVALID_STATE);
    const kes::StyledObject* parent = nullptr;
    if (parentKey != kNoId) {
        const StyleInProgress opening(stylesInProgress_, key);
        parent = getNamedStyle(parentKey);
        if (parent == nullptr) parent = &defaultStyle_;
    }
    auto style = std::make_unique<kes::InheritingStyle>();
    if (parent != nullptr) style->setParent(parent);
    overrideStyle_ = style.get();
    namedStyles_[key] = style.get();
    ownedStyles_.push_back(std::move(style));
    updateCurrentStyle();
    return overrideStyle_;
}

void ChunkerState::endStyleOverride() {
    if (overrideStyle_ == nullptr) throw kes::Exception(kes::ERROR_INVALID_STATE);
    overrideStyle_ = nullptr;
    updateCurrentStyle();
}

kes::InheritingStyle* ChunkerState::loadNamedStyle(uint32_t key) {
    if (const auto found = namedStyles_.find(key); found != namedStyles_.end()) return found->second;
    for (uint32_t busy : stylesInProgress_)
        if (busy == key) return nullptr;
    kes::ChunkerDispatcher* dispatcher = owner_.dispatcher();
    if (dispatcher == nullptr) return nullptr;
    {
        const StyleInProgress loading(stylesInProgress_, key);
        kes::InheritingStyle* const suspended = overrideStyle_;
        overrideStyle_ = nullptr;
        updateCurrentStyle();
        struct Resume {
            ChunkerState& state;
            kes::InheritingStyle* style;
            ~Resume() {
                state.overrideStyle_ = style;
                state.updateCurrentStyle();
            }
        } resume{*this, suspended};
        dispatcher->runTaggedRange(RangeTag::NamedStyleDefinition, key, false, false, false);
    }
    const auto found = namedStyles_.find(key);
    return found == namedStyles_.end() ? nullptr : found->second;
}

kes::InheritingStyle* ChunkerState::getNamedStyle(uint32_t key) {
    for (uint32_t busy : stylesInProgress_)
        if (busy == key) return nullptr;
    return loadNamedStyle(key);
}

void ChunkerState::applyNamedStyle(uint32_t key) {
    const kes::Style* style = getNamedStyle(key);
    if (style == nullptr) {
        kes::String text("Named style not found: tag id=0x");
        text.appendHex(key, 8);
        warning(text.c_str());
        return;
    }
    documentStyle().copyFrom(*style, true);
}

// Contexts.

void ChunkerState::set(Context bit, bool on) {
    if (on)
        flags_ |= static_cast<uint32_t>(bit);
    else
        flags_ &= ~static_cast<uint32_t>(bit);
}

void ChunkerState::setContext(Context bit, bool on) {
    set(bit, on);
    updateCurrentStyle();
}

void ChunkerState::beginChart() { setContext(Context::Chart, true); }
void ChunkerState::endChart() { setContext(Context::Chart, false); }

void ChunkerState::beginChartTitle(const figeng::records::ChartTitleRecord& record) {
    chart.title = record;
    styleSets_[ChartSet].resetAll();
    setContext(Context::ChartTitle, true);
}
void ChunkerState::endChartTitle() { setContext(Context::ChartTitle, false); }

void ChunkerState::beginSeries() {
    styleSets_[ChartSet].resetAll();
    chart.seriesType = 0;
    chart.seriesFlags = 0;
    chart.plotAxisSet = false;
    chart.categoryAxisSet = false;
    setContext(Context::Series, true);
}
void ChunkerState::endSeries() { setContext(Context::Series, false); }

void ChunkerState::beginCategory() {
    styleSets_[ChartSet].resetAll();
    setContext(Context::Category, true);
}
void ChunkerState::endCategory() { setContext(Context::Category, false); }

void ChunkerState::beginLegend() {
    styleSets_[ChartSet].resetAll();
    setContext(Context::Legend, true);
}
void ChunkerState::endLegend() { setContext(Context::Legend, false); }

void ChunkerState::beginAxis() {
    styleSets_[ChartSet].resetAll();
    setContext(Context::Axis, true);
}
void ChunkerState::endAxis() { setContext(Context::Axis, false); }

void ChunkerState::beginLabel() {
    collectedText.setLength(0);
    styleSets_[ChartLabelSet].resetAll();
    set(Context::LabelHasText, false);
    labelRunFormat = -1;
    labelRunExtra = 0;
    labelItemId = getCurrentItemId();
    setContext(Context::Label, true);
}
void ChunkerState::endLabel() { setContext(Context::Label, false); }

void ChunkerState::beginDiagram() {
    if (has(Context::Diagram)) throw kes::Exception(kes::ERROR_CONNECTION);
    styleSets_[DiagramSet].resetAll();
    setContext(Context::Diagram, true);
}

void ChunkerState::endDiagram() {
    if (!has(Context::Diagram)) throw kes::Exception(kes::ERROR_CONNECTION);
    setContext(Context::Diagram, false);
}

void ChunkerState::beginColorList() {
    if (!has(Context::Diagram) || has(Context::ColourList)) throw kes::Exception(kes::ERROR_CONNECTION);
    styleSets_[ColourListSet].resetAll();
    setContext(Context::ColourList, true);
}

void ChunkerState::endColorList() {
    if (!has(Context::ColourList)) throw kes::Exception(kes::ERROR_CONNECTION);
    setContext(Context::ColourList, false);
}

void ChunkerState::beginDataPoint() {
    if (!has(Context::Diagram) || has(Context::DataPoint)) throw kes::Exception(kes::ERROR_CONNECTION);
    styleSets_[DataPointSet].resetAll();
    setContext(Context::DataPoint, true);
}

void ChunkerState::endDataPoint() {
    if (!has(Context::DataPoint)) throw kes::Exception(kes::ERROR_CONNECTION);
    setContext(Context::DataPoint, false);
}

// Small members that several handlers share.

void ChunkerState::setClipMode(uint32_t code) {
    namespace Op = ClipOperation;
    if (code >= Op::FirstMode && code <= Op::LastMode) {
        clipCombineMode = code;
        keepClip = 0;
    } else if (code >= Op::KeepClip + Op::FirstMode && code <= Op::KeepClip + Op::LastMode) {
        clipCombineMode = code - Op::KeepClip;
        keepClip = 1;
    }
}

void ChunkerState::setCellFormat(uint32_t style, uint32_t format, uint32_t flags) {
    cellFormat = {style, format, flags};
}

void ChunkerState::flushPendingRectangle() {
    if (!pendingRectangle.pending) return;
    pendingRectangle.pending = false;
    const figeng::records::RectangleWithColour& r = pendingRectangle.rect;
    const uint32_t colour = r.colour & ~figeng::records::kHatchedRectangle;
    kes::Brush brush;
    if ((r.colour & figeng::records::kHatchedRectangle) != 0)
        brush.setHatch(colour, kHatchStyleForRectangles, 0);
    else
        brush.setSolid(colour, 0);
    if (kes::KSVect* vect = owner_.vect())
        vect->rectangle(r.box.x1, r.box.y1, r.box.x2, r.box.y2, nullptr, &brush, nullptr);
}

void ChunkerState::setPendingTextAtPoint(const figeng::records::TextPosition& record) {
    pendingPoint_ = record;
    set(Context::PendingTextAtPoint, true);
}

figeng::records::TextPosition ChunkerState::takePendingTextAtPoint() {
    set(Context::PendingTextAtPoint, false);
    return pendingPoint_;
}

void ChunkerState::setPendingTextAtFloatPoint(const figeng::records::TextFloatPosition& record) {
    pendingFloatPoint_ = record;
    set(Context::PendingTextAtFloatPoint, true);
}

figeng::records::TextFloatPosition ChunkerState::takePendingTextAtFloatPoint() {
    set(Context::PendingTextAtFloatPoint, false);
    return pendingFloatPoint_;
}

void ChunkerState::setPendingTextAtCurrentPoint(const figeng::records::TextAtCurrentPosition& record) {
    pendingCurrentPoint_ = record;
    set(Context::PendingTextAtCurrentPoint, true);
}

figeng::records::TextAtCurrentPosition ChunkerState::takePendingTextAtCurrentPoint() {
    set(Context::PendingTextAtCurrentPoint, false);
    return pendingCurrentPoint_;
}

// Numbers.

uint32_t ChunkerState::formatWith(const NumberFormatting& how, double value, char16_t* buffer,
                                  uint32_t bufferSize, uint32_t& colour, uint32_t& charAttribute) {
    return FMTFormatNumber(displayRecord(), owner_.store(), buffer, bufferSize, how.format, value, how.param1,
                           how.param2, how.extra, &colour, &charAttribute,
                           how.cached ? numberFormats_.handle() : nullptr, nullptr, 0, nullptr);
}

uint32_t ChunkerState::formatNumber(double value, uint32_t format, char16_t* buffer, uint32_t bufferSize,
                                    uint32_t* colour, uint32_t* charAttribute) {
    uint32_t localColour = 0;
    uint32_t localAttribute = 0;
    uint32_t& colourOut = colour != nullptr ? *colour : localColour;
    uint32_t& attributeOut = charAttribute != nullptr ? *charAttribute : localAttribute;
    const uint32_t length = formatWith({format, getNumberFormatParam1(), getNumberFormatParam2(), 0, true},
                                       value, buffer, bufferSize, colourOut, attributeOut);
    if (const kes::Palette* palette = getPalette()) colourOut = palette->resolve(colourOut);
    return length;
}

const DUSectionParams* ChunkerState::getSectionParams(int32_t index) {
    constexpr int32_t kLastSection = 65535;
    if (index < 0 || index > kLastSection) return nullptr;
    const auto slot = static_cast<size_t>(index);
    if (sectionParams_.size() <= slot) sectionParams_.resize(slot + 1);
    if (!sectionParams_[slot]) {
        auto params = std::make_unique<DUSectionParams>();
        DUGetSSSectionParams(displayRecord(), index, params.get());
        sectionParams_[slot] = std::move(params);
    }
    return sectionParams_[slot].get();
}

double ChunkerState::dataValueToDouble(const figeng::records::InlineDataValue& value) {
    double result = 0.0;
    if (FMTDataValFromUnion(&value, 0, value.valueType, &result) == 0) return 0.0;
    return result;
}

double ChunkerState::readDataValue(const figeng::records::DataValueReference& reference) {
    figeng::records::InlineDataValue entry{};
    static_assert(sizeof entry == 16, "an entry of the number list");
    if (CHGetItem(owner_.store(), CH_LIST_NUMBER, reference.numberId, &entry, nullptr) != CH_OK) return 0.0;
    entry.valueType = reference.valueType;
    return dataValueToDouble(entry);
}

}  // namespace chunkertomixed
