/*
 * Holds what the item handlers share while a section is read: context flags, chained style sets,
 * transform stacks, chart and label values, and drawing calls parked for later. Begin and end
 * calls switch a context flag through setContext(), which then brings the current style up to
 * date; most begin calls first empty the style set they are about to fill. reset() puts the state
 * back for a new document, while the section getters refuse to answer until a header has been
 * read. Number formatting, section parameters and the messages with item ids draw on the owner's
 * store, display record, dispatcher and log.
 */
#include "input/state/chunker_state.h"

#include "figeng/display_record.h"
#include "foundation/component/log.h"
#include "foundation/error/exception.h"
#include "foundation/io/vmkch_store_access.h"
#include "foundation/text/string.h"
#include "input/dispatch/chunker_dispatcher.h"
#include "input/source/chunker_to_mixed.h"
#include "vector/ks_vect.h"
#include "vmkdu/vmkdu.h"
#include "vmkfmt/vmkfmt.h"

namespace chunkertomixed {

namespace {

constexpr uint32_t kNoId = 0xFFFFFFFF;
constexpr uint32_t kHatchStyleForRectangles = 5;

}  // namespace

ChunkerState::ChunkerState(ChunkerToMixed& owner) : owner_(owner) {
    reset();
    updateCurrentStyle();
}

ChunkerState::~ChunkerState() = default;

kes::ChunkStoreAccess& ChunkerState::storeAccess() {
    // Made on first use, because the owner creates this state before its store property is set.
    // The first call must therefore come after that.
    if (!storeAccess_) storeAccess_ = std::make_unique<kes::VmkchStoreAccess>(owner_.store());
    return *storeAccess_;
}

DisplayRecord* ChunkerState::displayRecord() const { return owner_.displayRecord(); }

void ChunkerState::setDefaultCharAttribute(uint32_t attribute) {
    // The copy is needed because reset() empties defaultStyle_ and has to apply the attribute
    // again.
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
    // From here on the section getters raise ERROR_CONNECTION until a header is read again.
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
    // This frees the parameters, so pointers given out by getSectionParams() must not be kept
    // across a reset.
    sectionParams_.clear();

    objectStack_.clear();
    groupStack_.clear();
    pageStack_.clear();
    linkStacks();
    // The transform is worked out last, from stacks that are already empty and linked.
    refreshCurrentTransform();

    defaultStyle_.resetAll();
    for (kes::InheritingStyle& set : styleSets_) set.resetAll();
    // Set to null before the named styles are freed, so that it cannot be left pointing at one of
    // them.
    overrideStyle_ = nullptr;
    clearNamedStyles();
    snapshot_.reset();

    defaultStyle_.initDefaults();
    // The attribute goes in after the defaults, so that they cannot replace it. The sets are
    // linked next and the current style is chosen last, when the whole chain is ready.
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
    // The chain runs from object to group to page; the page stack gets no parent here.
    objectStack_.setParent(&groupStack_);
    groupStack_.setParent(&pageStack_);
}

void ChunkerState::linkStyleSets() {
    // A value that a set lacks is looked for in its parent. A chart label, for example, goes
    // through ChartLabelSet, ChartSet, DocumentSet and then the defaults. Data points and colour
    // lists both hang under DiagramSet, so neither sees the values of the other.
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
    // The dispatcher exists only between start() and stop(); outside that time messages carry the
    // id FFFF-FFFF.
    return dispatcher ? dispatcher->reader().currentId() : kNoId;
}

void ChunkerState::appendCurrentItem(kes::String& text) const {
    const uint32_t id = getCurrentItemId();
    // The high and low halves are written apart: id 0x00120034 becomes 0012-0034.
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
    // The detail is added to the caller's exception before it is logged, so the log entry names
    // the item and so does the exception if it is thrown on.
    e.addDetail(detail);
    if (kes::Log* log = owner_.getOwner()) log->error(e);
}

// Section facts.

const kes::SectionHeader& ChunkerState::header() const {
    if (!headerRead_) kes::throwError(kes::ERROR_CONNECTION);
    return header_;
}

const RECT* ChunkerState::getSectionBounds() const { return &header().bounds; }
uint32_t ChunkerState::getUnitsPerInchX() const { return header().unitsPerInchX; }
uint32_t ChunkerState::getUnitsPerInchY() const { return header().unitsPerInchY; }
uint32_t ChunkerState::getSectionFlags() const { return header().flags; }

int32_t ChunkerState::getXDirection() const {
    // Called for its check alone: before a header is read the direction is merely the 1 set by
    // reset(), which must not pass for a value of the section.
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

// Contexts.

void ChunkerState::set(Context bit, bool on) {
    if (on)
        flags_ |= static_cast<uint32_t>(bit);
    else
        flags_ &= ~static_cast<uint32_t>(bit);
}

void ChunkerState::setContext(Context bit, bool on) {
    set(bit, on);
    // The flag has to change before the style is chosen. Flags such as PendingTextAtPoint go
    // through set() alone, which leaves the current style as it is.
    updateCurrentStyle();
}

// ChartSet is left alone here. Title, series, category, legend and axis share that one set and
// each empties it on beginning, so nothing set for a title reaches a series.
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
    // These go back as well, so a series that gives no type or axis does not take over those of
    // the series before it.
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
    // Only the label's own set is emptied. ChartSet keeps its values, so the label still inherits
    // from the title, series or axis around it.
    styleSets_[ChartLabelSet].resetAll();
    set(Context::LabelHasText, false);
    labelRunFormat = -1;
    labelRunExtra = 0;
    // Taken from the reader, so this must run while the reader still stands on the item that
    // begins the label.
    labelItemId = getCurrentItemId();
    setContext(Context::Label, true);
}
void ChunkerState::endLabel() { setContext(Context::Label, false); }

void ChunkerState::beginDiagram() {
    // One flag cannot count depth: with a diagram inside another, the inner end would close both.
    // Nesting is therefore an error.
    if (has(Context::Diagram)) kes::throwError(kes::ERROR_CONNECTION);
    styleSets_[DiagramSet].resetAll();
    setContext(Context::Diagram, true);
}

void ChunkerState::endDiagram() {
    if (!has(Context::Diagram)) kes::throwError(kes::ERROR_CONNECTION);
    setContext(Context::Diagram, false);
}

void ChunkerState::beginColorList() {
    // A colour list needs an open diagram and cannot be nested. An open data point does not
    // prevent it, as the two have separate flags and style sets.
    if (!has(Context::Diagram) || has(Context::ColourList)) kes::throwError(kes::ERROR_CONNECTION);
    styleSets_[ColourListSet].resetAll();
    setContext(Context::ColourList, true);
}

void ChunkerState::endColorList() {
    if (!has(Context::ColourList)) kes::throwError(kes::ERROR_CONNECTION);
    setContext(Context::ColourList, false);
}

void ChunkerState::beginDataPoint() {
    if (!has(Context::Diagram) || has(Context::DataPoint)) kes::throwError(kes::ERROR_CONNECTION);
    styleSets_[DataPointSet].resetAll();
    setContext(Context::DataPoint, true);
}

void ChunkerState::endDataPoint() {
    if (!has(Context::DataPoint)) kes::throwError(kes::ERROR_CONNECTION);
    setContext(Context::DataPoint, false);
}

// Small members that several handlers share.

void ChunkerState::setClipMode(uint32_t code) {
    namespace Op = ClipOperation;
    if (code >= Op::FirstMode && code <= Op::LastMode) {
        clipCombineMode = code;
        // The upper range holds the same modes with the clip kept: KeepClip + FirstMode gives
        // clipCombineMode FirstMode and keepClip 1. A code outside both ranges leaves both values
        // unchanged.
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
    // Cleared before drawing, so the rectangle goes out at most once even if the call below
    // throws. It is also used up when there is no vector interface to draw on.
    pendingRectangle.pending = false;
    const figeng::records::RectangleWithColour& r = pendingRectangle.rect;
    // The hatch mark travels inside the colour value and has to be masked out before the rest
    // serves as a colour.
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

// Lowers the flag without testing it, so the caller must check the flag first. Otherwise it gets
// the previous record again, or the empty one left by reset().
figeng::records::TextPosition ChunkerState::takePendingTextAtPoint() {
    set(Context::PendingTextAtPoint, false);
    return pendingPoint_;
}

// Each of the three kinds of parked text has its own flag and record, so parking one does not
// overwrite another.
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
    // The cache of number formats is passed on only when the caller asks for it with cached;
    // otherwise the formatter gets null in its place.
    return FMTFormatNumber(displayRecord(), owner_.store(), buffer, bufferSize, how.format, value, how.param1,
                           how.param2, how.extra, &colour, &charAttribute,
                           how.cached ? numberFormats_.handle() : nullptr, nullptr, 0, nullptr);
}

uint32_t ChunkerState::formatNumber(double value, uint32_t format, char16_t* buffer, uint32_t bufferSize,
                                    uint32_t* colour, uint32_t* charAttribute) {
    uint32_t localColour = 0;
    uint32_t localAttribute = 0;
    // The caller may pass null for either result; the locals then take the value, so formatWith()
    // can work with references throughout.
    uint32_t& colourOut = colour != nullptr ? *colour : localColour;
    uint32_t& attributeOut = charAttribute != nullptr ? *charAttribute : localAttribute;
    const uint32_t length = formatWith({format, getNumberFormatParam1(), getNumberFormatParam2(), 0, true},
                                       value, buffer, bufferSize, colourOut, attributeOut);
    // The formatter's colour may still depend on the palette, so it is resolved before the caller
    // sees it. Without a palette it stays as it came.
    if (const kes::Palette* palette = getPalette()) colourOut = palette->resolve(colourOut);
    return length;
}

const DUSectionParams* ChunkerState::getSectionParams(int32_t index) {
    constexpr int32_t kLastSection = 65535;
    // Checked before the cast, since a negative index would turn into a huge slot number. The
    // upper limit also bounds how far the list can grow.
    if (index < 0 || index > kLastSection) return nullptr;
    const auto slot = static_cast<size_t>(index);
    // Asking for index 7 on an empty list makes eight slots, of which only the last is filled
    // below. The parameters live on the heap, so pointers already given out stay good when the
    // list grows.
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
    // A value that cannot be converted counts as 0.0, which the caller cannot tell from a real
    // zero.
    if (FMTDataValFromUnion(&value, 0, value.valueType, &result) == 0) return 0.0;
    return result;
}

double ChunkerState::readDataValue(const figeng::records::DataValueReference& reference) {
    figeng::records::InlineDataValue entry{};
    // The store writes a whole list entry into this variable, so its size has to match exactly.
    static_assert(sizeof entry == 16, "an entry of the number list");
    if (CHGetItem(owner_.store(), CH_LIST_NUMBER, reference.numberId, &entry, nullptr) != CH_OK) return 0.0;
    // The type comes from the reference and replaces whatever the list entry holds there. It must
    // be set before the conversion, which reads it to interpret the value.
    entry.valueType = reference.valueType;
    return dataValueToDouble(entry);
}

}  // namespace chunkertomixed
