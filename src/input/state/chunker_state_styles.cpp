/*
 * Chooses the style that drawing items use and edit, and loads named styles on demand by running
 * the tagged range that defines them. loadNamedStyle looks in namedStyles_, runs the definition if
 * nothing is there, then looks again; beginStyleOverride is what registers the style. A parent is
 * resolved the same way, so loads can nest, and stylesInProgress_ breaks cycles. currentStyle_ is
 * a cached choice, so a change to overrideStyle_ must be followed by updateCurrentStyle.
 */
#include "input/state/chunker_state.h"

#include "figeng/items.h"
#include "foundation/error/exception.h"
#include "foundation/text/string.h"
#include "input/dispatch/chunker_dispatcher.h"
#include "input/source/chunker_to_mixed.h"

namespace chunkertomixed {

namespace {

constexpr uint32_t kNoId = 0xFFFFFFFF;

}  // namespace

// An open override beats a diagram, which beats a chart. A chart with neither a label nor a listed
// part open still uses the document set. A label wins over the parts: with Chart, Axis and Label
// set, ChartLabelSet is chosen.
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
    if (overrideStyle_ != nullptr) kes::throwError(kes::ERROR_INVALID_STATE);
    const kes::StyledObject* parent = nullptr;
    if (parentKey != kNoId) {
        // Marking the key while its parent loads stops a loop: if A names B as parent and B names
        // A, the lookup of A inside B returns null and B falls back to the default style.
        const StyleInProgress opening(stylesInProgress_, key);
        parent = getNamedStyle(parentKey);
        if (parent == nullptr) parent = &defaultStyle_;
    }
    auto style = std::make_unique<kes::InheritingStyle>();
    if (parent != nullptr) style->setParent(parent);
    overrideStyle_ = style.get();
    // A redefinition replaces the map entry, but the earlier style stays in ownedStyles_, so a
    // style that has it as parent keeps a valid pointer.
    namedStyles_[key] = style.get();
    ownedStyles_.push_back(std::move(style));
    updateCurrentStyle();
    return overrideStyle_;
}

void ChunkerState::endStyleOverride() {
    if (overrideStyle_ == nullptr) kes::throwError(kes::ERROR_INVALID_STATE);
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
        // beginStyleOverride throws when an override is already open, so the open one is set aside
        // while the definition runs. Resume puts it back on every exit from the block, including
        // an exception.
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
    // Refuses a key in progress even if it is already registered, whereas loadNamedStyle would
    // return the registered entry.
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
    // The target is the document set even while a diagram, chart or override style is current.
    documentStyle().copyFrom(*style, true);
}

}  // namespace chunkertomixed
