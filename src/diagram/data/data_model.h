#pragma once
// The content of one diagram: nodes with their texts, the transitions that link them, and the
// presentation points that carry per-point overrides. Points arrive unlinked, one bracket at a time,
// and resolve links them once into one tree under the document root.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "diagram/data/smart_art_node.h"
#include "foundation/io/item_id.h"
#include "interfaces/ks_smart_art.h"
#include "vector/style/style.h"

namespace smartarttovect {

class PresentationNode;

/// No model or style-label id. These ids are numbers of the diagram's own records, not chunk item
/// ids, so they keep a name apart from kes::ItemId::none.
inline constexpr uint32_t kNoId = 0xFFFFFFFF;

/// Every point of the data model. Its children are the points linked under it, in link order; the
/// set face of the point is that list.
class DataObject : public SmartArtNode, public SmartArtNodeSet {
  public:
    explicit DataObject(uint32_t modelId) : modelId_(modelId) {}

    SmartArtNode* parent() const override;
    int32_t childCount() const override { return static_cast<int32_t>(children_.size()); }
    /// An index out of range is ERROR_INDEX_OUT_OF_RANGE.
    SmartArtNode* child(int32_t index) const override;
    int32_t indexOfChild(const SmartArtNode* node) const override;
    /// Data points have no name.
    const char16_t* name() const override { return nullptr; }
    bool isOfType(int32_t pointType) const override { return passesPointType(type(), pointType); }

    int32_t size() const override { return childCount(); }
    SmartArtNode* at(int32_t index) const override { return child(index); }
    int32_t indexOf(const SmartArtNode* node) const override { return indexOfChild(node); }

    uint32_t modelId() const { return modelId_; }
    DataObject* parentObject() const { return parent_; }
    DataObject* childObject(int32_t index) const;
    /// Takes child out of its present parent's children and appends it to this point's.
    void addChild(DataObject& child);
    /// Parent links up to the top: 0 for the diagram, 1 for the document root. A chain longer than
    /// the deepest tree allowed is ERROR_INVALID_STATE.
    int32_t depth() const;

    /// The chunk items current at the point's begin and end; its text lies strictly between.
    uint32_t beginItemId() const { return beginItemId_; }
    uint32_t endItemId() const { return endItemId_; }
    void setBeginItemId(uint32_t id) { beginItemId_ = id; }
    void setEndItemId(uint32_t id) { endItemId_ = id; }
    bool hasText() const {
        return beginItemId_ != kes::ItemId::none && uint64_t{beginItemId_} + 1 < endItemId_;
    }

    /// The presentation points that present this point, in stream order.
    const std::vector<PresentationNode*>& presentations() const { return presentations_; }
    void addPresentation(PresentationNode& p) { presentations_.push_back(&p); }

  private:
    void detachChild(DataObject& child);

    uint32_t modelId_;
    DataObject* parent_ = nullptr;
    std::vector<DataObject*> children_;
    /// Where this point stands in its parent's children, so that lookups cost no search.
    int32_t indexInParent_ = -1;
    uint32_t beginItemId_ = kes::ItemId::none;
    uint32_t endItemId_ = kes::ItemId::none;
    std::vector<PresentationNode*> presentations_;
};

/// A node of the content: the document root (its parent is the diagram) or any node under it.
class DataNode final : public DataObject {
  public:
    DataNode(uint32_t modelId, const kes::DataPointRecord& record);

    /// 4 under the diagram, else 5 (also while unlinked).
    int32_t type() const override;

    uint32_t parentId() const { return parentId_; }
    uint32_t parentTransitionId() const { return parentTransitionId_; }
    uint32_t orderKey() const { return orderKey_; }
    uint32_t siblingTransitionId() const { return siblingTransitionId_; }
    /// Null until the point's bracket ends.
    const kes::BasicStyle* style() const { return style_.get(); }
    std::unique_ptr<kes::BasicStyle>& ownStyle() { return style_; }

  private:
    uint32_t parentId_;
    uint32_t parentTransitionId_;
    uint32_t orderKey_;
    uint32_t siblingTransitionId_;
    std::unique_ptr<kes::BasicStyle> style_;
};

class ParentTransition final : public DataObject {
  public:
    using DataObject::DataObject;
    int32_t type() const override { return static_cast<int32_t>(PointType::ParentTransition); }
};

class SiblingTransition final : public DataObject {
  public:
    using DataObject::DataObject;
    int32_t type() const override { return static_cast<int32_t>(PointType::SiblingTransition); }
};

/// Overrides for the render node that presents another point: a preset shape with its adjust
/// values, a style label, a style, and a custom angle and scale for the render node it names.
class PresentationNode final : public DataObject {
  public:
    using DataObject::DataObject;
    int32_t type() const override { return static_cast<int32_t>(PointType::Presentation); }

    uint32_t presentedId = kNoId;
    std::u16string nodeName;
    bool hasShape = false;
    int32_t shapeType = 0;
    /// Its rectangle is (0, 0, width, height); valid when hasShape.
    kes::ShapeRecord shapeRecord{};
    uint32_t styleLabelId = kNoId;
    std::unique_ptr<kes::BasicStyle> style;
    /// Tenths of a degree.
    int32_t customAngle = 0;
    float widthScale = 1.0f;
    float heightScale = 1.0f;
};

/// A typed value that conditions compare through its integer view.
struct DataFunctionValue {
    enum Kind : uint32_t {
        None = 0,
        Integer = 1,
        Boolean = 2,
        Direction = 3,
        HierarchyBranch = 4,
        AnimOne = 5,
        AnimLevel = 6
    };

    DataFunctionValue() = default;
    DataFunctionValue(uint32_t kind, uint32_t value) : isSet(true), kind(kind), value(value) {}
    virtual ~DataFunctionValue() = default;
    DataFunctionValue(const DataFunctionValue&) = default;
    DataFunctionValue& operator=(const DataFunctionValue&) = default;

    /// The value for the integer and enumerated kinds, 1 or 0 for a boolean (its low byte), 0 for
    /// any other kind.
    int32_t asInteger() const;

    bool isSet = false;
    uint32_t kind = None;
    uint32_t value = 0;
};

/// The diagram: owner of every point it made, and parent of the document root.
class DataDiagram final : public DataObject {
  public:
    /// frame is left, top, right, bottom; the style is copied with what it inherits.
    DataDiagram(uint32_t id, const int32_t frame[4], const kes::Style* style);
    ~DataDiagram() override;

    int32_t type() const override { return static_cast<int32_t>(PointType::Diagram); }

    /// Opens a point of the record's kind; a point already open, a second document root or an
    /// unknown kind is ERROR_INVALID_STATE.
    void beginPoint(uint32_t modelId, const kes::DataPointRecord& record, uint32_t itemId);
    /// Closes the open point (ERROR_INVALID_STATE when none): a node or presentation point takes a fresh copy
    /// of style; every point takes itemId as its end item.
    DataObject& endPoint(const kes::Style* style, uint32_t itemId);

    /// The open point as a presentation point; ERROR_INVALID_STATE when none is open or it is of
    /// another kind.
    PresentationNode& openPresentation();
    /// A second shape for one presentation point is ERROR_CONNECTION.
    void setPresentationShape(int32_t shapeType, const kes::ShapeRecord& record);
    /// Takes the angle and scales that the record marks present.
    void setPresentationCustomValues(const kes::PresentationCustomRecord& record);

    /// Links nodes and transitions under the document root and presentation points to what they
    /// present. ERROR_CONNECTION without a document root or for a missing transition or presented
    /// point, ERROR_INVALID_STATE for a missing parent or a tree deeper than allowed.
    void resolve();

    DataObject* openPoint() const { return openPoint_; }
    const int32_t* frame() const { return frame_; }
    const kes::BasicStyle& style() const { return style_; }
    /// The document root, or null before one arrived.
    DataNode* root() const;
    /// The nodes of kind 1 in stream order, and from resolve on by order key, equal keys in
    /// stream order.
    const std::vector<DataNode*>& nodes() const { return nodes_; }
    const std::vector<PresentationNode*>& presentationPoints() const { return presentationPoints_; }

  private:
    template <typename T, typename... Args>
    T& make(Args&&... args);
    void checkDepths() const;

    std::vector<std::unique_ptr<DataObject>> owned_;
    DataObject* openPoint_ = nullptr;
    int32_t frame_[4];
    kes::BasicStyle style_;
    std::vector<DataObject*> allPoints_;
    std::vector<DataNode*> nodes_;
    std::vector<ParentTransition*> parentTransitions_;
    std::vector<SiblingTransition*> siblingTransitions_;
    std::vector<PresentationNode*> presentationPoints_;
};

}  // namespace smartarttovect
