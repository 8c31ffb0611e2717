// Orderings of a figure set besides its construction order: by depth, and by a binary space
// partition. Neither recurses deeper than the tree of nodes or the logarithm of the set.

#include <algorithm>
#include <vector>

#include "foundation/error/exception.h"
#include "scene3d/bsp_node.h"
#include "scene3d/faces.h"
#include "scene3d/figure3d.h"
#include "scene3d/figure_set3d.h"

namespace kes {
namespace {

// Keeps the ratio of two sides as whole thousandths: 3 against 4 gives 750.
constexpr int32_t kBalanceScale = 1000;

// The marks are written into the shared points themselves, so each call replaces those of the
// plane tested before. Each key must really be a Point3D, since the set stores bare addresses.
void markAll(const PointerSet& points, const Plane3D& plane) {
    for (const void* key : points) static_cast<Point3D*>(const_cast<void*>(key))->classify(plane);
}

// A goes before B when it lies wholly further along z, or touches B's far side while either has
// depth.
bool goesFirst(Figure3D* a, Figure3D* b) {
    // Boxes that overlap in z compare false both ways. This is not the strict weak ordering that
    // std::sort demands: with z ranges 0..2, 1..4 and 3..5 the third goes before the first, yet
    // the second is unordered against both.
    const BoundingBox3D& boxA = a->getProjectedBounds(false);
    const BoundingBox3D& boxB = b->getProjectedBounds(false);
    if (boxA.min.z > boxB.max.z) return true;
    return boxA.min.z == boxB.max.z && (boxB.max.z > boxB.min.z || boxA.max.z > boxA.min.z);
}

// Sorts lo..hi, both inclusive. Only the left half is copied out; the right half is merged where
// it stands, because out cannot pass right while left entries remain. For 0..4, mid is 2, scratch
// takes three entries and right starts at 3.
void mergeSort(std::vector<Figure3D*>& figures, std::vector<Figure3D*>& scratch, size_t lo, size_t hi) {
    if (lo >= hi) return;
    const size_t mid = (lo + hi) / 2;
    mergeSort(figures, scratch, lo, mid);
    mergeSort(figures, scratch, mid + 1, hi);
    scratch.assign(figures.begin() + static_cast<ptrdiff_t>(lo),
                   figures.begin() + static_cast<ptrdiff_t>(mid + 1));
    size_t left = 0;
    size_t right = mid + 1;
    size_t out = lo;
    while (left < scratch.size() && right <= hi) {
        // The right entry is taken only when it has to go first, so unordered figures keep their
        // earlier order.
        if (goesFirst(figures[right], scratch[left])) {
            figures[out++] = figures[right++];
        } else {
            figures[out++] = scratch[left++];
        }
    }
    while (left < scratch.size()) figures[out++] = scratch[left++];
}

}  // namespace

void FigureSet3D::sortByDepth() {
    compact();
    // Also keeps front.size() - 1 below from wrapping round on an empty set.
    if (count_ < 2) return;
    std::vector<Figure3D*> front(figures_.begin(), figures_.begin() + count_);
    std::vector<Figure3D*> scratch;
    // The largest left half has (n + 1) / 2 entries, three of five for instance, so scratch never
    // grows during the sort.
    scratch.reserve(static_cast<size_t>(count_) / 2 + 1);
    mergeSort(front, scratch, 0, front.size() - 1);
    std::copy(front.begin(), front.end(), figures_.begin());
}

// Replaces the slots with the tree's order: negative side, splitter, positive side. A straddling
// face may come back as several pieces, so the slots can grow in number, and count() must follow
// build() to size the array for toArray().
void FigureSet3D::sortByBsp() {
    BspNode root;
    for (Figure3D* figure : figures_) {
        if (figure != nullptr) root.figures.append(figure);
    }
    root.build();
    const int32_t total = root.count();
    figures_.assign(static_cast<size_t>(total), nullptr);
    count_ = root.toArray(figures_);
    bounds_.reset();
    projectedBounds_.reset();
}

// Children are released level by level, so that a deep tree costs no deep recursion.
BspNode::~BspNode() {
    std::vector<std::unique_ptr<BspNode>> pending;
    if (negativeChild) pending.push_back(std::move(negativeChild));
    if (positiveChild) pending.push_back(std::move(positiveChild));
    while (!pending.empty()) {
        std::unique_ptr<BspNode> node = std::move(pending.back());
        pending.pop_back();
        // The children are taken out before node is destroyed at the end of the pass, so its own
        // destructor finds none and does not nest.
        if (node->negativeChild) pending.push_back(std::move(node->negativeChild));
        if (node->positiveChild) pending.push_back(std::move(node->positiveChild));
    }
}

// The splitter cuts the fewest faces, and among those balances the two sides best.
Figure3D* BspNode::chooseSplitter(const PointerSet& points) const {
    Figure3D* best = nullptr;
    int32_t bestStraddling = 0;
    int32_t bestBalance = 0;
    for (Figure3D* candidate : figures) {
        if (candidate->getVertexCount() < 3 || candidate->plane() == nullptr) continue;
        markAll(points, *candidate->plane());
        int32_t front = 0;
        int32_t back = 0;
        int32_t straddling = 0;
        bool dropped = false;
        for (Figure3D* other : figures) {
            if (other == candidate) continue;
            switch (static_cast<PlaneSide>(other->classify())) {
                case PlaneSide::Above:
                    ++front;
                    break;
                case PlaneSide::Below:
                    ++back;
                    break;
                case PlaneSide::Straddling:
                    ++straddling;
                    break;
                default:
                    break;
            }
            // An equal count stays in the race, since balance can still decide; a larger one
            // cannot win.
            if (best != nullptr && straddling > bestStraddling) {
                dropped = true;
                break;
            }
        }
        // A plane with nothing wholly on one of its sides is refused, however few faces it cuts,
        // which also spares the division below a zero divisor. If no candidate passes, the node
        // stays a leaf.
        if (dropped || front == 0 || back == 0) continue;
        const int32_t balance = kBalanceScale * std::min(front, back) / std::max(front, back);
        if (best == nullptr || straddling < bestStraddling ||
            (straddling == bestStraddling && balance > bestBalance)) {
            best = candidate;
            bestStraddling = straddling;
            bestBalance = balance;
        }
    }
    // The points still carry the marks of the last candidate tried. partition() sorts the faces by
    // these marks, so they must be set again for the winner.
    if (best != nullptr) markAll(points, *best->plane());
    return best;
}

// Splits the node's faces to its two children; false for a leaf.
bool BspNode::partition() {
    PointerSet points;
    for (Figure3D* figure : figures) figure->collectPoints(points);
    splitter = chooseSplitter(points);
    if (splitter == nullptr) return false;

    negativeChild = std::make_unique<BspNode>();
    positiveChild = std::make_unique<BspNode>();
    const Plane3D& plane = *splitter->plane();
    // Triangles and pieces appear after the points were gathered and marked, so they are tested
    // against the plane itself. One still reported as straddling goes to the positive side.
    const auto sortPiece = [&](Figure3D* piece) {
        const auto side = static_cast<PlaneSide>(piece->classifyAgainst(plane));
        (side == PlaneSide::Below || side == PlaneSide::On ? negativeChild : positiveChild)
            ->figures.append(piece);
    };
    for (Figure3D* figure : figures) {
        if (figure == splitter) continue;
        switch (static_cast<PlaneSide>(figure->classify())) {
            case PlaneSide::Above:
                positiveChild->figures.append(figure);
                break;
            case PlaneSide::Below:
            case PlaneSide::On:
                negativeChild->figures.append(figure);
                break;
            case PlaneSide::Straddling: {
                FigureList triangles;
                // Without triangles the face goes uncut to the negative side; otherwise the
                // triangles or their pieces take its place in the children.
                if (!figure->triangulate(&triangles)) {
                    negativeChild->figures.append(figure);
                    break;
                }
                for (Figure3D* triangle : triangles) {
                    FigureList pieces;
                    if (triangle->split(plane, &pieces)) {
                        for (Figure3D* piece : pieces) sortPiece(piece);
                    } else {
                        sortPiece(triangle);
                    }
                }
                break;
            }
            default:
                throwError(ERROR_CONNECTION);
        }
    }
    // count() adds the splitter and the list of every node, so faces left here would be counted
    // again in the children.
    figures = FigureList();
    return true;
}

// Each partition() marks its own points afresh and finishes before the next one starts, so nodes
// that share points do not disturb each other.
void BspNode::build() {
    std::vector<BspNode*> pending{this};
    while (!pending.empty()) {
        BspNode* node = pending.back();
        pending.pop_back();
        // A node already split is left alone, since partition() would replace its children with
        // new ones.
        if (node->negativeChild || node->positiveChild) continue;
        if (!node->partition()) continue;
        pending.push_back(node->positiveChild.get());
        pending.push_back(node->negativeChild.get());
    }
}

int32_t BspNode::count() const {
    int64_t total = 0;
    std::vector<const BspNode*> pending{this};
    while (!pending.empty()) {
        const BspNode* node = pending.back();
        pending.pop_back();
        total += node->figures.count() + (node->splitter != nullptr ? 1 : 0);
        if (node->negativeChild) pending.push_back(node->negativeChild.get());
        if (node->positiveChild) pending.push_back(node->positiveChild.get());
    }
    return static_cast<int32_t>(total);
}

// Figures beyond the end of out are dropped quietly; the result counts just those written.
int32_t BspNode::toArray(std::span<Figure3D*> out) const {
    size_t written = 0;
    const auto emit = [&](Figure3D* figure) {
        if (written < out.size()) out[written++] = figure;
    };
    // In order: a node is visited once on the way down and once, for its splitter, on the way up.
    struct Step {
        const BspNode* node;
        bool expanded;
    };
    std::vector<Step> pending{{this, false}};
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        const BspNode* node = step.node;
        if (step.expanded) {
            emit(node->splitter);
            continue;
        }
        if (node->splitter == nullptr) {
            for (Figure3D* figure : node->figures) emit(figure);
            continue;
        }
        // Pushed in reverse, as the stack gives back the last entry first: with a and b on the
        // negative side, splitter s, and c on the positive side, the output is a, b, s, c.
        if (node->positiveChild) pending.push_back({node->positiveChild.get(), false});
        pending.push_back({node, true});
        if (node->negativeChild) pending.push_back({node->negativeChild.get(), false});
    }
    return static_cast<int32_t>(written);
}

}  // namespace kes
