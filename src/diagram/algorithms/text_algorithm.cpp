#include "diagram/algorithms/text_algorithm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "diagram/algorithms/algorithm_params.h"
#include "diagram/data/data_model.h"
#include "diagram/definition/layout_constraint.h"
#include "diagram/definition/layout_tree.h"
#include "diagram/render/render_node.h"
#include "foundation/math/angles.h"
#include "foundation/math/numeric.h"
#include "interfaces/ks_text.h"
#include "shapes/base/smart_art_shape.h"
#include "vector/shape/vrect.h"
#include "vector/style/style.h"

namespace smartarttovect {

namespace {

constexpr std::array<ParamKeyword, 2> kRotations{
    {keyword("grav", TextAlgorithm::Rotation::Gravity), keyword("upr", TextAlgorithm::Rotation::Upright)}};
constexpr std::array<ParamKeyword, 2> kSingleItemAligns{
    {keyword("l", Alignment::Left), keyword("r", Alignment::Right)}};

/// The smallest font size when no rule gives one: 5 points.
constexpr int32_t kDefaultMinSize = 100;
/// Frame flags: levels below the bullet level begin without a bullet mark, the others with one.
constexpr uint32_t kUnmarkedFrame = 0x8800;
constexpr uint32_t kMarkedFrame = 0x800;
/// At most this many rounds of fitting the node's height to its text.
constexpr int32_t kHeightFits = 10;

int32_t widthOf(const EdgeRect& r) { return kes::subtractSaturated(r[2], r[0]); }
int32_t heightOf(const EdgeRect& r) { return kes::subtractSaturated(r[3], r[1]); }

/// Keeps the size, putting the left (top) edge at start.
void moveTo(EdgeRect& r, int32_t left, int32_t top) {
    const int32_t width = widthOf(r);
    const int32_t height = heightOf(r);
    r = {left, top, kes::addSaturated(left, width), kes::addSaturated(top, height)};
}

/// a / b in single precision, infinite over a zero extent.
float quotient(int32_t a, int32_t b) {
    if (b == 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(a) / static_cast<float>(b);
}

RECT toRECT(const EdgeRect& r) { return RECT{r[0], r[1], r[2], r[3]}; }

const kes::CharStyle* charStyleOf(const RenderNode& node) { return node.style(); }

int32_t fontSizeOf(const RenderNode& node) {
    const kes::Font* font = node.style()->getFont();
    return font == nullptr ? 0 : font->size();
}

}  // namespace

TextAlgorithm::TextAlgorithm(const LayoutAlgorithm& definition, RenderNode& node)
    : Algorithm(definition, node),
      singleItemAlign_(keywordParam(definition, AlgorithmParam::SingleItemAlign, kSingleItemAligns,
                                    static_cast<int32_t>(Alignment::Left))),
      bulletLevel_(wholeNumberParam(definition, AlgorithmParam::BulletLevel, 2)),
      rotationMode_(static_cast<Rotation>(keywordParam(definition, AlgorithmParam::TextRotation, kRotations,
                                                       static_cast<int32_t>(Rotation::None)))) {
    if (bulletLevel_ == 0) bulletLevel_ = 2;
    items_.reserve(node.presentedNodes.size());
    for (DataObject* point : node.presentedNodes) {
        const int32_t depth = point->depth();
        minDepth_ = items_.empty() ? depth : std::min(minDepth_, depth);
        items_.push_back(TextItem{point});
    }
}

TextAlgorithm::~TextAlgorithm() { destroyFrames(); }

void TextAlgorithm::layout(float scale, bool recurse) {
    Dimension& fontSize = node().dimension(ConstraintType::PrimaryFontSize);
    if (baseSize_ == 0) baseSize_ = fontSize.get();
    if (minSize_ == 0) {
        if (const LayoutRule* rule = node().findRule(static_cast<int32_t>(ConstraintType::PrimaryFontSize))) {
            minSize_ = rule->valueTwips != 0 ? rule->valueTwips : rule->maxTwips;
        }
        if (minSize_ == 0) minSize_ = kDefaultMinSize;
    }
    size_ = kes::truncToInt32(static_cast<float>(baseSize_) * scale);
    if (size_ < minSize_) size_ = minSize_;
    if (size_ > baseSize_) size_ = baseSize_;
    fontSize.set(size_);
    Algorithm::layout(scale, recurse);
}

float TextAlgorithm::fitRatio(kes::KSVect* out, kes::KSText* text) {
    if (text != nullptr) text_ = text;
    const int32_t constrainedSize = node().dimension(ConstraintType::PrimaryFontSize).get();
    if (constrainedSize < size_) size_ = constrainedSize;
    if (size_ != lastSize_) {
        lastSize_ = size_;
        layOutText();
        placeBlock();
    }
    if (!node().fontBoundHeight) {
        if (heightOf(textArea_) != heightOf(bounds_)) {
            const int64_t spare = int64_t{heightOf(textArea_)} - heightOf(bounds_);
            moveTo(bounds_, bounds_[0], kes::saturateToInt32(textArea_[1] + spare / 2));
        }
    } else {
        fitNodeHeightToText(out, text);
    }
    const float fw = quotient(widthOf(textArea_), widthOf(bounds_));
    const float fh = quotient(heightOf(textArea_), heightOf(bounds_));
    float r = fw < 1.0f || fh < 1.0f ? std::min(fw, fh) : std::max(fw, fh);
    r = r * r;
    if (r > 0.95f) return r < 1.0f || lastSize_ >= baseSize_ ? 1.0f : r;
    return r < 0.5f ? 0.5f : r;
}

void TextAlgorithm::draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) {
    if (node().dimension(ConstraintType::PrimaryFontSize).get() != lastSize_) fitRatio(out, text);
    const int32_t dx = kes::addSaturated(x, bounds_[0]);
    const int32_t dy = kes::addSaturated(y, bounds_[1]);
    const kes::TransformStack* turn = turnOnOutput(x, y);
    for (const TextItem& item : items_) {
        if (item.frame == nullptr || text == nullptr) continue;
        EdgeRect placed = item.rect;
        moveTo(placed, kes::addSaturated(placed[0], dx), kes::addSaturated(placed[1], dy));
        kes::VRect box(toRECT(placed), kes::anchorCode(kes::Anchor::TopLeft));
        if (turn != nullptr) box.transform(*turn);
        text->displayFrame(item.frame, &box, charStyleOf(node()));
    }
}

const kes::TransformStack* TextAlgorithm::turnOnOutput(int32_t x, int32_t y) {
    kes::TransformStack* nodeTransforms = node().transforms();
    const int32_t rotation = textRotation();
    if (rotation == 0) return nodeTransforms;
    // The text is laid out level in the shape's text area and turned with the shape about the
    // shape's centre, which is the node's.
    const POINT centre{kes::addSaturated(x, node().width() / 2), kes::addSaturated(y, node().height() / 2)};
    ownTransform_.clear();
    ownTransform_.pushRotation(centre, SmartArtShape::clockwise(rotation));
    ownTransform_.setParent(nodeTransforms);
    return &ownTransform_;
}

void TextAlgorithm::finish(kes::KSVect* /*out*/, kes::KSText* text) {
    if (text != nullptr) text_ = text;
    destroyFrames();
}

void TextAlgorithm::destroyFrames() {
    for (TextItem& item : items_) {
        if (item.frame == nullptr) continue;
        kes::TextFrameRecord* frame = item.frame;
        item.frame = nullptr;
        if (text_ != nullptr) text_->destroyFrame(frame);
    }
}

void TextAlgorithm::computeTextArea() {
    RenderNode& owner = node();
    SmartArtShape* shape = owner.shape();
    if (shape == nullptr) {
        textArea_ = {0, 0, owner.width(), owner.height()};
        return;
    }
    const EdgeRect r = fittedTextRect(*shape);
    const int32_t left = kes::addSaturated(r[0], owner.dimension(ConstraintType::LeftMargin).get());
    const int32_t top = kes::addSaturated(r[1], owner.dimension(ConstraintType::TopMargin).get());
    int32_t right = kes::subtractSaturated(r[2], owner.dimension(ConstraintType::RightMargin).get());
    int32_t bottom = kes::subtractSaturated(r[3], owner.dimension(ConstraintType::BottomMargin).get());
    if (right <= left) right = kes::addSaturated(left, 1);
    if (bottom <= top) bottom = kes::addSaturated(top, 1);
    textArea_ = {left, top, right, bottom};
}

EdgeRect TextAlgorithm::fittedTextRect(SmartArtShape& shape) const {
    const int32_t* r = shape.textRect();
    if (shape.fitRotation() == 0) return {r[0], r[1], r[2], r[3]};
    // A shape turned to fit is also scaled about its centre to fill the node again; its text area
    // is scaled with it before the text turns with the shape.
    const int32_t cx = node().width() / 2;
    const int32_t cy = node().height() / 2;
    const auto [sx, sy] = shape.fitScale(POINT{cx, cy});
    const auto about = [](int32_t v, int32_t c, float factor) {
        return kes::addSaturated(c, kes::truncToInt32(static_cast<float>(int64_t{v} - c) * factor));
    };
    return {about(r[0], cx, sx), about(r[1], cy, sy), about(r[2], cx, sx), about(r[3], cy, sy)};
}

void TextAlgorithm::layOutText() {
    computeTextArea();
    node().ownStyle()->editFont().setSize(lastSize_);
    bounds_ = {0, 0, 0, 0};
    const int32_t width = widthOf(textArea_);
    for (size_t i = 0; i < items_.size(); ++i) {
        const EdgeRect r = layOutItem(items_[i], {0, bounds_[3], width, bounds_[3]});
        items_[i].rect = r;
        if (i == 0) {
            bounds_ = r;
        } else {
            bounds_ = {std::min(bounds_[0], r[0]), std::min(bounds_[1], r[1]), std::max(bounds_[2], r[2]),
                       std::max(bounds_[3], r[3])};
        }
    }
}

EdgeRect TextAlgorithm::layOutItem(TextItem& item, const EdgeRect& box) {
    EdgeRect rect = box;
    rect[3] = rect[1];
    const DataObject& point = *item.point;
    // Without a text interface there is nothing to lay the text out with.
    if (!point.hasText() || text_ == nullptr) return rect;
    if (item.frame != nullptr) {
        kes::TextFrameRecord* old = item.frame;
        item.frame = nullptr;
        text_->destroyFrame(old);
    }
    const int32_t level = point.depth() - 1;
    // Levels count from the node's own first level, as the indents do, so that a node deep in the
    // data with a text of one level shows no mark; under the document root the two counts agree.
    const int32_t ownLevel = kes::addSaturated(kes::subtractSaturated(point.depth(), minDepth_), 1);
    const uint32_t flags = ownLevel < bulletLevel_ ? kUnmarkedFrame : kMarkedFrame;
    const int32_t indentFrom = kes::subtractSaturated(kes::addSaturated(minDepth_, bulletLevel_), 1);
    if (level >= indentFrom) {
        const int32_t steps = kes::addSaturated(kes::subtractSaturated(level, indentFrom), 1);
        const int32_t indent = kes::saturateToInt32(int64_t{steps} * std::llabs(int64_t{fontSizeOf(node())}));
        rect[0] = kes::addSaturated(rect[0], indent);
        if (rect[0] >= rect[2]) rect[2] = kes::addSaturated(rect[0], indent);
    }
    // Laid out level: a turn is given to the box only when the frame is shown.
    kes::VRect frameBox(toRECT(rect), kes::anchorCode(kes::Anchor::TopLeft));
    item.frame = text_->createFrame(point.beginItemId() + 1, flags, 1.0f, 1.0f, 0, 0, 1.0f, &frameBox,
                                    &frameBox, charStyleOf(node()));
    const POINT& topLeft = frameBox.corner(0);
    return {topLeft.x, topLeft.y, kes::addSaturated(topLeft.x, frameBox.width()),
            kes::addSaturated(topLeft.y, frameBox.height())};
}

int32_t TextAlgorithm::textRotation() const {
    int32_t rotation = 0;
    if (const SmartArtShape* drawn = node().shape()) {
        // The text turns with the shape as drawn: turned to fit, and along a path. A shape that a
        // presentation put in place of the element's is not turned to fit.
        rotation = kes::addSaturated(drawn->fitRotation(), drawn->rotation());
        // Turns along a path count backwards from 0; the rotation modes below read angles from 0
        // to 3599, so that a shape turned upside down on its path keeps its text upright too.
        if (drawn->rotation() != 0) rotation = kes::normalizeAngleTenths(rotation, 0);
    } else if (const LayoutShape* shape = node().layoutShape()) {
        const float tenths = shape->rotation * 10.0f;
        rotation = kes::truncToInt32(tenths > 0.0f ? tenths + 0.5f : tenths - 0.5f);
    }
    switch (rotationMode_) {
        case Rotation::Gravity:
            if (rotation >= 900 && rotation <= 1800) rotation = kes::normalizeAngleTenths(rotation + 1800, 0);
            break;
        case Rotation::Upright:
            if (rotation >= 3150) {
                rotation -= 2700;
            } else if (rotation >= 2250) {
                rotation -= 1800;
            } else if (rotation >= 1350) {
                rotation -= 900;
            }
            break;
        case Rotation::None:
            break;
    }
    return rotation;
}

void TextAlgorithm::placeBlock() {
    // A block as wide as the text area is put at its left edge too, not left where it was laid out.
    const int32_t align = items_.size() == 1 ? singleItemAlign_ : multiItemAlign_;
    if (align == static_cast<int32_t>(Alignment::Left)) {
        moveTo(bounds_, textArea_[0], bounds_[1]);
    } else if (align == static_cast<int32_t>(Alignment::Right)) {
        moveTo(bounds_, kes::subtractSaturated(textArea_[2], widthOf(bounds_)), bounds_[1]);
    }
    moveTo(bounds_, bounds_[0], textArea_[1]);
}

void TextAlgorithm::fitNodeHeightToText(kes::KSVect* out, kes::KSText* text) {
    RenderNode& owner = node();
    const int32_t height = heightOf(bounds_);
    const int32_t left = owner.rect().x.startValue();
    const int32_t right = owner.rect().x.endValue();
    const int32_t top = owner.rect().y.startValue();
    int32_t bottom = kes::addSaturated(top, height);
    for (int32_t round = 0; round < kHeightFits; ++round) {
        owner.rect().x.setRange(left, right);
        owner.rect().y.setRange(top, bottom);
        layout(scale(), true);
        if (SmartArtShape* shape = owner.shape()) shape->layout(out, text);
        computeTextArea();
        moveTo(bounds_, bounds_[0], textArea_[1]);
        const int32_t d = kes::subtractSaturated(bounds_[3], textArea_[3]);
        if (d == 0) break;
        bottom = kes::addSaturated(bottom, d);
    }
}

}  // namespace smartarttovect
