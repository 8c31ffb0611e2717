/*
 * Builds the tree of a diagram's data points from a flat stream of records. Points arrive one at a
 * time between beginPoint and endPoint, and at first only the document root is attached to the
 * diagram; the others wait in lists by kind, knowing each other by model id. Once the stream has
 * ended, resolve turns those ids into parent and child links, attaches presentations to the points
 * they present and checks the depth. Until then a node has no parent, so answers that depend on
 * its place, such as depth and type, are not yet meaningful. The diagram owns the points; the
 * links between them are plain pointers.
 */
#include "diagram/data/data_model.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "foundation/error/exception.h"

namespace smartarttovect {

namespace {

/// Fills a point's own style afresh from the bracket's style, leaving nothing of an earlier one.
void takeStyle(std::unique_ptr<kes::BasicStyle>& own, const kes::Style* style) {
    // An existing style is reset in place, so its address stays the same. With a null style the
    // point still ends up with a style object, one that has had nothing copied into it.
    if (own)
        own->resetAll();
    else
        own = std::make_unique<kes::BasicStyle>(false);
    if (style != nullptr) own->copyFrom(*style, false);
}

/// Transitions by model id, each handed out once, first come first served.
template <typename T>
class TransitionPool {
  public:
    // Queues keep the order of the list, so two transitions sharing id 7 go to the first and
    // second node that ask for 7, and a third asker gets null.
    explicit TransitionPool(const std::vector<T*>& all) {
        for (T* t : all) byId_[t->modelId()].push_back(t);
    }
    T* take(uint32_t id) {
        const auto found = byId_.find(id);
        if (found == byId_.end() || found->second.empty()) return nullptr;
        T* t = found->second.front();
        found->second.pop_front();
        return t;
    }

  private:
    std::unordered_map<uint32_t, std::deque<T*>> byId_;
};

}  // namespace

SmartArtNode* DataObject::parent() const { return parent_; }

SmartArtNode* DataObject::child(int32_t index) const { return childObject(index); }

DataObject* DataObject::childObject(int32_t index) const {
    if (index < 0 || index >= childCount()) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    return children_[static_cast<size_t>(index)];
}

// Answers from the index stored in the child instead of searching, which is why addChild and
// detachChild must keep those indices exact. Null, a node that is not a DataObject and a child of
// another parent all give -1.
int32_t DataObject::indexOfChild(const SmartArtNode* node) const {
    const auto* point = dynamic_cast<const DataObject*>(node);
    return point != nullptr && point->parent_ == this ? point->indexInParent_ : -1;
}

// The child must be in this object's list, since its stored index is used unchecked. Later
// siblings move down by one: taking index 1 out of four children renumbers the old 2 and 3 as 1
// and 2.
void DataObject::detachChild(DataObject& child) {
    const auto at = static_cast<size_t>(child.indexInParent_);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(at));
    for (size_t i = at; i < children_.size(); ++i) children_[i]->indexInParent_ = static_cast<int32_t>(i);
    child.parent_ = nullptr;
    child.indexInParent_ = -1;
}

void DataObject::addChild(DataObject& child) {
    // Detaching comes before childCount is read, so a child added again to the same parent moves
    // to the end with a correct index.
    if (child.parent_ != nullptr) child.parent_->detachChild(child);
    child.parent_ = this;
    child.indexInParent_ = childCount();
    children_.push_back(&child);
}

// Counts the steps up to the topmost ancestor, so the diagram is at 0 and the document root at 1.
// The limit also ends the climb with an error when parents form a loop.
int32_t DataObject::depth() const {
    int32_t depth = 0;
    for (const DataObject* up = parent_; up != nullptr; up = up->parent_) {
        if (++depth > kMaxTreeDepth + 1) kes::throwError(kes::ERROR_INVALID_STATE);
    }
    return depth;
}

DataNode::DataNode(uint32_t modelId, const kes::DataPointRecord& record)
    : DataObject(modelId),
      parentId_(record.parentId),
      parentTransitionId_(record.parentTransitionId),
      orderKey_(record.orderKey),
      siblingTransitionId_(record.siblingTransitionId) {}

int32_t DataNode::type() const {
    // Only the diagram answers 1, so its class says as much without asking up the parents, which
    // for nodes that name each other as parents would never end.
    const bool underDiagram = dynamic_cast<const DataDiagram*>(parentObject()) != nullptr;
    return static_cast<int32_t>(underDiagram ? PointType::DocumentRoot : PointType::Node);
}

int32_t DataFunctionValue::asInteger() const {
    switch (kind) {
        case Integer:
        case Direction:
        case HierarchyBranch:
        case AnimOne:
        case AnimLevel:
            return static_cast<int32_t>(value);
        case Boolean:
            // Just the low byte decides: 0x01 gives 1, while 0x100 gives 0.
            return (value & 0xFF) != 0 ? 1 : 0;
        default:
            return 0;
    }
}

DataDiagram::DataDiagram(uint32_t id, const int32_t frame[4], const kes::Style* style)
    : DataObject(id), frame_{frame[0], frame[1], frame[2], frame[3]}, style_(false) {
    if (style != nullptr) style_.copyFrom(*style, true);
}

DataDiagram::~DataDiagram() = default;

// The reference stays valid while owned_ grows, because the vector moves the owning pointers and
// not the points themselves.
template <typename T, typename... Args>
T& DataDiagram::make(Args&&... args) {
    auto point = std::make_unique<T>(std::forward<Args>(args)...);
    T& made = *point;
    owned_.push_back(std::move(point));
    return made;
}

DataNode* DataDiagram::root() const {
    // The cast relies on the diagram's first child being the DataNode that beginPoint attached for
    // the document root.
    return childCount() == 0 ? nullptr : static_cast<DataNode*>(childObject(0));
}

void DataDiagram::beginPoint(uint32_t modelId, const kes::DataPointRecord& record, uint32_t itemId) {
    if (openPoint_ != nullptr) kes::throwError(kes::ERROR_INVALID_STATE);
    DataObject* point = nullptr;
    switch (static_cast<kes::DataPointKind>(record.kind)) {
        case kes::DataPointKind::Node: {
            DataNode& node = make<DataNode>(modelId, record);
            nodes_.push_back(&node);
            point = &node;
            break;
        }
        case kes::DataPointKind::ParentTransition:
            point = &make<ParentTransition>(modelId);
            parentTransitions_.push_back(static_cast<ParentTransition*>(point));
            break;
        case kes::DataPointKind::SiblingTransition:
            point = &make<SiblingTransition>(modelId);
            siblingTransitions_.push_back(static_cast<SiblingTransition*>(point));
            break;
        // The root is attached at once and kept out of nodes_, so resolve never looks for a parent
        // or transitions for it. It does join allPoints_, so presentations can refer to it.
        case kes::DataPointKind::DocumentRoot: {
            if (childCount() != 0) kes::throwError(kes::ERROR_INVALID_STATE);
            DataNode& root = make<DataNode>(modelId, record);
            addChild(root);
            allPoints_.push_back(&root);
            openPoint_ = &root;
            return;  // the document root has no text: its begin item stays unset
        }
        // Left out of allPoints_, so that resolve cannot match a presentation's presentedId to
        // another presentation.
        case kes::DataPointKind::Presentation: {
            PresentationNode& p = make<PresentationNode>(modelId);
            presentationPoints_.push_back(&p);
            p.setBeginItemId(itemId);
            openPoint_ = &p;
            return;
        }
        default:
            kes::throwError(kes::ERROR_INVALID_STATE);
    }
    allPoints_.push_back(point);
    point->setBeginItemId(itemId);
    openPoint_ = point;
}

// Closes the point that beginPoint opened; transitions receive the end item id but no style.
DataObject& DataDiagram::endPoint(const kes::Style* style, uint32_t itemId) {
    if (openPoint_ == nullptr) kes::throwError(kes::ERROR_INVALID_STATE);
    DataObject& point = *openPoint_;
    if (auto* node = dynamic_cast<DataNode*>(&point)) takeStyle(node->ownStyle(), style);
    if (auto* p = dynamic_cast<PresentationNode*>(&point)) takeStyle(p->style, style);
    point.setEndItemId(itemId);
    openPoint_ = nullptr;
    return point;
}

PresentationNode& DataDiagram::openPresentation() {
    // The cast gives null both when no point is open and when the open one is of another kind, so
    // one test covers both.
    auto* p = dynamic_cast<PresentationNode*>(openPoint_);
    if (p == nullptr) kes::throwError(kes::ERROR_INVALID_STATE);
    return *p;
}

void DataDiagram::setPresentationShape(int32_t shapeType, const kes::ShapeRecord& record) {
    PresentationNode& p = openPresentation();
    if (p.hasShape) kes::throwError(kes::ERROR_CONNECTION);
    p.shapeType = shapeType;
    p.shapeRecord = record;
    p.hasShape = true;
}

void DataDiagram::setPresentationCustomValues(const kes::PresentationCustomRecord& record) {
    PresentationNode& p = openPresentation();
    // Values whose mask bit is clear keep what they had. The angle is an integer division that
    // drops the remainder, so 5400000 becomes 900; a scale of 50000 becomes 0.5.
    if ((record.mask & kes::PresentationCustom::Angle) != 0) p.customAngle = record.angle / 6000;
    if ((record.mask & kes::PresentationCustom::WidthScale) != 0)
        p.widthScale = static_cast<float>(record.widthScale) / 100000.0f;
    if ((record.mask & kes::PresentationCustom::HeightScale) != 0)
        p.heightScale = static_cast<float>(record.heightScale) / 100000.0f;
}

void DataDiagram::resolve() {
    DataNode* top = root();
    if (top == nullptr) kes::throwError(kes::ERROR_CONNECTION);
    // Sorted once here rather than at each arrival, which costs a pass per node when keys fall.
    std::stable_sort(nodes_.begin(), nodes_.end(),
                     [](const DataNode* a, const DataNode* b) { return a->orderKey() < b->orderKey(); });

    // Lookups by model id, each answering the first candidate as a walk of the list would.
    std::unordered_map<uint32_t, DataNode*> firstNode;
    // Filled after the sort, so among nodes with the same id the one with the lowest order key is
    // found as parent.
    for (DataNode* node : nodes_) firstNode.try_emplace(node->modelId(), node);
    TransitionPool<ParentTransition> parentTransitions(parentTransitions_);
    TransitionPool<SiblingTransition> siblingTransitions(siblingTransitions_);

    for (DataNode* node : nodes_) {
        DataObject* parent = nullptr;
        // The document root is tested first because it is not in nodes_; it also wins over a node
        // that shares its id.
        if (node->parentId() == top->modelId()) {
            parent = top;
        } else if (const auto found = firstNode.find(node->parentId()); found != firstNode.end()) {
            parent = found->second;
        } else {
            kes::throwError(kes::ERROR_INVALID_STATE);
        }
        ParentTransition* before = parentTransitions.take(node->parentTransitionId());
        SiblingTransition* after = siblingTransitions.take(node->siblingTransitionId());
        if (before == nullptr || after == nullptr) kes::throwError(kes::ERROR_CONNECTION);
        // Children therefore come in threes, transition, node, transition, in order of key: a
        // parent's second node has index 4. A parent need not be attached itself yet, as the links
        // are pointers.
        parent->addChild(*before);
        parent->addChild(*node);
        parent->addChild(*after);
    }

    std::unordered_map<uint32_t, DataObject*> firstPoint;
    for (DataObject* point : allPoints_) firstPoint.try_emplace(point->modelId(), point);
    for (PresentationNode* p : presentationPoints_) {
        const auto found = firstPoint.find(p->presentedId);
        if (found == firstPoint.end()) kes::throwError(kes::ERROR_CONNECTION);
        found->second->addPresentation(*p);
    }
    checkDepths();
}

void DataDiagram::checkDepths() const {
    // The tree under the document root, walked with an explicit stack; nodes that name each other
    // as parents hang under no root and are not reached.
    struct Open {
        const DataObject* point;
        int32_t depth;
    };
    std::vector<Open> open{{root(), 1}};
    while (!open.empty()) {
        const Open top = open.back();
        open.pop_back();
        // Tested before the children are pushed, so nothing below the permitted depth is expanded.
        // Starting the root at 1 matches what depth answers.
        if (top.depth > kMaxTreeDepth) kes::throwError(kes::ERROR_INVALID_STATE);
        for (int32_t i = 0; i < top.point->childCount(); ++i)
            open.push_back({top.point->childObject(i), top.depth + 1});
    }
}

}  // namespace smartarttovect
