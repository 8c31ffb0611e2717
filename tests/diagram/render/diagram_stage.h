#pragma once
// The diagram stage with recorders on its outputs, and writers for the definitions and data that
// the tests stream to it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "diagram/ks_smart_art_to_ks_vect.h"
#include "foundation/component/interface_ids.h"
#include "interfaces/ks_smart_art.h"
#include "support/recorders/text_recorder.h"
#include "support/recorders/vect_recorder.h"
#include "support/stage_fixture.h"
#include "vector/style/style.h"

namespace smartarttovect::testing {

constexpr uint32_t kUnset = kes::kLayoutValueNotSet;
constexpr kes::LayoutNodeRecord kUnsetNode{kUnset, kUnset, 0, kUnset, kUnset, kUnset, kUnset};
/// An id of the supported set, whose definition is drawn as it came.
constexpr int32_t kSupportedLayout = 7;
/// Any id outside the supported set: drawn as the built-in block list.
constexpr int32_t kUnsupportedLayout = 9999;
constexpr int32_t kRectangle = 777;

/// The item ids that the stage reads at each bracket of a data point; every read moves on by two,
/// so that each point has an item of text between its begin and its end.
class ItemCounter final : public figeng::testing::SectionFacts {
  public:
    ItemCounter() { unitsPerInch = 1440; }
    uint32_t getCurrentItemId() const override { return next_ += 2; }

  private:
    mutable uint32_t next_ = 0;
};

/// The stage, drawing into a vector recorder; with text, also into a text recorder whose frames
/// measure 200 x 20 before scaling, each data point carrying text.
struct Stage {
    explicit Stage(bool withText = false) {
        component->setUsedInterface(kes::KSVECT_INTERFACE_ID, kes::INTERFACE_VERSION, &vect);
        if (!withText) return;
        component->setUsedInterface(kes::KSTEXT_INTERFACE_ID, kes::INTERFACE_VERSION, &text);
        component->setRequiredInterface(kes::KSCHUNKERINFO_INTERFACE_ID, kes::INTERFACE_VERSION, &items);
    }

    KSSmartArtToKSVectInfo info;
    figeng::testing::VectRecorder vect;
    figeng::testing::FixedFrameTextRecorder text;
    ItemCounter items;
    std::unique_ptr<kes::Component> component = info.createComponent(nullptr);
    kes::KSSmartArt& d = *static_cast<kes::KSSmartArt*>(
        component->getInterface(kes::KSSMARTART_INTERFACE_ID, kes::INTERFACE_VERSION));
    KSSmartArtToKSVect& stage = static_cast<KSSmartArtToKSVect&>(*component);

    /// A point; a node also gets its parent and sibling transitions, at id + 1000 and id + 2000.
    void point(uint32_t id, kes::DataPointKind kind, uint32_t parent = 0, uint32_t order = 0) {
        const kes::DataPointRecord record{static_cast<uint32_t>(kind), parent, order, id + 1000, id + 2000};
        d.beginDataPoint(static_cast<int32_t>(id), &record);
        d.endDataPoint(&kes::defaultStyle());
        if (kind != kes::DataPointKind::Node) return;
        for (const auto& [transition, kindOf] :
             {std::pair{id + 1000, kes::DataPointKind::ParentTransition},
              std::pair{id + 2000, kes::DataPointKind::SiblingTransition}}) {
            const kes::DataPointRecord t{static_cast<uint32_t>(kindOf), 0, 0, 0, 0};
            d.beginDataPoint(static_cast<int32_t>(transition), &t);
            d.endDataPoint(nullptr);
        }
    }
    /// A document root (1) with nodes 11 to 10 + n under it.
    void data(int32_t n) {
        point(1, kes::DataPointKind::DocumentRoot);
        for (int32_t i = 0; i < n; ++i) point(11 + i, kes::DataPointKind::Node, 1, static_cast<uint32_t>(i));
    }
    void shape(int32_t code) {
        kes::ShapeRecord record{};
        record.size = sizeof record;
        d.beginShape();
        d.shape(code, &record, nullptr, nullptr);
        d.endShape();
    }
    /// A root without shape and, for each child node of the document root, a rectangle.
    void rectanglePerChild(int32_t layoutId, uint32_t colourStyle = kUnset) {
        d.beginLayoutDef(1, layoutId, 0, 0, nullptr);
        d.beginLayoutNode(&kUnsetNode);
        d.beginForEach();
        d.addAxis(3);
        d.addPointType(5);
        kes::LayoutNodeRecord item = kUnsetNode;
        item.colourStyleId = colourStyle;
        d.beginLayoutNode(&item);
        shape(kRectangle);
        d.endLayoutNode();
        d.endForEach();
        d.endLayoutNode();
        d.endLayoutDef();
    }
    int32_t polygons() const { return linesStartingWith({"polygon("}); }
    /// Polygons and poly-polygons.
    int32_t filledPaths() const { return linesStartingWith({"polygon(", "polyPolygon("}); }
    int32_t linesStartingWith(std::initializer_list<std::string_view> calls) const {
        return static_cast<int32_t>(
            std::count_if(vect.log.lines.begin(), vect.log.lines.end(), [&](const std::string& line) {
                return std::any_of(calls.begin(), calls.end(),
                                   [&](std::string_view call) { return line.starts_with(call); });
            }));
    }
};

/// One constraint of the open layout element.
struct ConstraintSpec {
    int32_t type;
    int32_t forAxis = 12;
    std::u16string_view forName{};
    /// 0: an own value.
    int32_t refType = 0;
    int32_t refFor = 12;
    std::u16string_view refForName{};
    int32_t op = 0;
    float value = 0.0f;
    float factor = 1.0f;
};

/// Writes layout elements through the stage's stream calls.
class DefinitionWriter {
  public:
    explicit DefinitionWriter(kes::KSSmartArt& d) : d_(d) {}

    void beginNode(std::u16string_view name) {
        d_.beginLayoutNode(&kUnsetNode);
        if (!name.empty()) d_.setName(name);
    }
    void endNode() { d_.endLayoutNode(); }
    void algorithm(int32_t type, std::initializer_list<std::pair<int32_t, std::u16string_view>> params = {}) {
        d_.beginAlgorithm(type);
        for (const auto& [id, text] : params) d_.setAlgorithmParam(id, text);
        d_.endAlgorithm();
    }
    void constraint(const ConstraintSpec& c) {
        d_.beginConstraint();
        d_.setType(c.type);
        d_.setFor(c.forAxis);
        if (!c.forName.empty()) d_.setForName(c.forName);
        if (c.refType != 0) {
            d_.setRefType(c.refType);
            d_.setRefFor(c.refFor);
            if (!c.refForName.empty()) d_.setRefForName(c.refForName);
        } else {
            d_.setValue(c.value);
        }
        d_.setOperator(c.op);
        if (c.factor != 1.0f) d_.setFactor(c.factor);
        d_.endConstraint();
    }
    /// Repeats what follows for each child node (or, with count, the first count sibling
    /// transitions that follow) of the point at hand.
    void beginForEach(int32_t axis, int32_t pointType, int32_t count = -1) {
        d_.beginForEach();
        d_.addAxis(axis);
        d_.addPointType(pointType);
        if (count >= 0) d_.addCount(count);
    }
    void endForEach() { d_.endForEach(); }
    void presentationOf(int32_t axis, int32_t pointType) {
        d_.beginPresOf();
        d_.addAxis(axis);
        d_.addPointType(pointType);
        d_.endPresOf();
    }

  private:
    kes::KSSmartArt& d_;
};

using figeng::testing::codeOf;

}  // namespace smartarttovect::testing
