/*
 * Turns a marker kind into a list of drawing steps at the marker's own size. The fixed templates
 * below are the raw material: buildProgram takes the shape and frame bits out of the kind and has
 * copyScaled append each chosen template to one vector, which getProgram then lends out. The
 * constructors, assignment and setKind all end in buildProgram, so the steps follow the stored
 * kind and size. Pens and brushes play no part in the steps; they are only copied along with the
 * marker.
 */
#include "vector/style/marker.h"

#include <array>

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"

namespace kes {

namespace {

using namespace shape_steps;

// Template units: +-1000 is half the marker's size.
constexpr ShapeStep kSquareFrame[] = {stroke(0),       fill(-1),       begin(),         mv(-1000, -1000),
                                      ln(1000, -1000), ln(1000, 1000), ln(-1000, 1000), ln(-1000, -1000),
                                      close(),         end()};
// Outside a path the ellipse is centred on the current point, so the move to the origin must come
// first.
constexpr ShapeStep kCircleFrame[] = {stroke(0), fill(-1), mv(0, 0), ellipse(1000, 1000), end()};

constexpr ShapeStep kSquare[] = {stroke(0),       fill(0),        begin(),         mv(-1000, -1000),
                                 ln(1000, -1000), ln(1000, 1000), ln(-1000, 1000), ln(-1000, -1000),
                                 close(),         end()};
constexpr ShapeStep kDiamond[] = {stroke(0),   fill(0),      begin(),      mv(-1000, 0), ln(0, 1000),
                                  ln(1000, 0), ln(0, -1000), ln(-1000, 0), close(),      end()};
// Two passes: the square is filled with stroke off, then the lines are stroked with fill off. The
// arguments mean "disabled", so 0 switches on and -1 switches off.
constexpr ShapeStep kPlusInSquare[] = {stroke(-1),      fill(0),        begin(),         mv(-1000, -1000),
                                       ln(-1000, 1000), ln(1000, 1000), ln(1000, -1000), ln(-1000, -1000),
                                       close(),         stroke(0),      fill(-1),        mv(-1000, 0),
                                       ln(1000, 0),     mv(0, -1000),   ln(0, 1000),     end()};
constexpr ShapeStep kCircle[] = {stroke(0), fill(0), mv(0, 0), ellipse(1000, 1000), end()};
// A line leaves the current point at its far end, so each arm starts with a move back to the
// centre.
constexpr ShapeStep kCrossInSquare[] = {stroke(-1),       fill(0),        begin(),         mv(-1000, -1000),
                                        ln(-1000, 1000),  ln(1000, 1000), ln(1000, -1000), ln(-1000, -1000),
                                        close(),          stroke(0),      fill(-1),        mv(0, 0),
                                        ln(-1000, -1000), mv(0, 0),       ln(-1000, 1000), mv(0, 0),
                                        ln(1000, 1000),   mv(0, 0),       ln(1000, -1000), end()};
// An equilateral triangle: the side is 2000 and the height 1732, centred on the origin by height.
constexpr ShapeStep kTriangle[] = {stroke(0),      fill(0),     begin(), mv(0, -866), ln(1000, 866),
                                   ln(-1000, 866), ln(0, -866), close(), end()};
constexpr ShapeStep kStarInSquare[] = {stroke(-1),       fill(0),        begin(),         mv(-1000, -1000),
                                       ln(-1000, 1000),  ln(1000, 1000), ln(1000, -1000), ln(-1000, -1000),
                                       close(),          stroke(0),      fill(-1),        mv(0, 0),
                                       ln(-1000, -1000), mv(0, 0),       ln(-1000, 1000), mv(0, 0),
                                       ln(1000, 1000),   mv(0, 0),       ln(1000, -1000), mv(0, -1000),
                                       ln(0, 1000),      end()};
// The strokes reach only 600 from the centre across and down, so they stay clear of the square's
// edge.
constexpr ShapeStep kAsteriskInSquare[] = {
    stroke(-1),      fill(0),          begin(),      mv(-1000, -1000), ln(-1000, 1000), ln(1000, 1000),
    ln(1000, -1000), ln(-1000, -1000), close(),      stroke(0),        fill(-1),        mv(-600, 0),
    ln(600, 0),      mv(-500, -600),   ln(500, 600), mv(500, -600),    ln(-500, 600),   end()};
constexpr ShapeStep kSpokesInSquare[] = {
    stroke(-1),       fill(0),          begin(),         mv(-1000, -1000), ln(-1000, 1000), ln(1000, 1000),
    ln(1000, -1000),  ln(-1000, -1000), close(),         stroke(0),        fill(-1),        mv(0, 0),
    ln(-1000, -1000), mv(0, 0),         ln(1000, -1000), mv(0, 0),         ln(0, 1000),     end()};
constexpr ShapeStep kVerticalBar[] = {stroke(0), fill(-1), mv(0, -1000), ln(0, 1000), end()};
constexpr ShapeStep kHorizontalBar[] = {stroke(0), fill(-1), mv(-1000, 0), ln(1000, 0), end()};
constexpr ShapeStep kUpperHalfBar[] = {stroke(0), fill(-1), mv(0, -1000), ln(0, 0), end()};
constexpr ShapeStep kLowerHalfBar[] = {stroke(0), fill(-1), mv(0, 0), ln(0, 1000), end()};
constexpr ShapeStep kLeftHalfBar[] = {stroke(0), fill(-1), mv(-1000, 0), ln(0, 0), end()};
constexpr ShapeStep kRightHalfBar[] = {stroke(0), fill(-1), mv(0, 0), ln(1000, 0), end()};
// A line of no length. Scaling leaves it at zero, so the marker's size has no effect and the pen
// alone decides what shows.
constexpr ShapeStep kDot[] = {stroke(0), fill(-1), mv(0, 0), ln(0, 0), end()};

/// Indexed by shape; shape 1 draws nothing.
constexpr std::array<const ShapeStep*, kMarkerShapeCount + 1> kTemplates{
    nullptr,        nullptr,       kSquare,       kDiamond,          kPlusInSquare,   kCircle,
    kCrossInSquare, kTriangle,     kStarInSquare, kAsteriskInSquare, kSpokesInSquare, kVerticalBar,
    kHorizontalBar, kUpperHalfBar, kLowerHalfBar, kLeftHalfBar,      kRightHalfBar,   kDot,
};

// Tells steps whose a and b are coordinates or radii from those that carry switches. It relies on
// these operations being neighbours in ShapeOp; a new one with a point must fall inside this range
// or it will not be scaled.
constexpr bool hasPoint(int32_t op) {
    return op >= static_cast<int32_t>(ShapeOp::MoveTo) && op <= static_cast<int32_t>(ShapeOp::EllipseTo);
}

[[noreturn]] void refuseKind() { throwError(ERROR_INVALID_STATE); }

}  // namespace

Marker::Marker(uint32_t kind, int32_t size) {
    kind_ = SettableValue<uint32_t>(kind);
    size_ = SettableValue<int32_t>(size);
    buildProgram();
}

Marker::Marker(const Marker& other)
    : VectorShape(other),
      outlinePen(other.outlinePen),
      hasOutline(other.hasOutline),
      fillBrush(other.fillBrush),
      hasFill(other.hasFill),
      kind_(other.kind_),
      size_(other.size_) {
    // The steps are built afresh rather than copied, so copying a marker whose stored shape is
    // above 17 raises as well.
    buildProgram();
}

Marker& Marker::operator=(const Marker& other) {
    if (this == &other) return *this;
    kind_.set(other.kind_.get());
    size_.set(other.size_.get());
    outlinePen = other.outlinePen;
    hasOutline = other.hasOutline;
    fillBrush = other.fillBrush;
    hasFill = other.hasFill;
    buildProgram();
    return *this;
}

void Marker::setKind(uint32_t kind, int32_t size) {
    // Tested before anything is stored, so a refused shape 0 leaves kind, size and program as they
    // were. A shape above 17 passes here and is refused in buildProgram, after it has been stored.
    if ((kind & kMarkerShapeMask) == 0) refuseKind();
    kind_.set(kind);
    size_.set(size);
    buildProgram();
}

// The pointer leads into the marker's own vector and is good only until the next setKind or
// assignment.
const ShapeStep* Marker::getProgram() const { return program_.empty() ? nullptr : program_.data(); }

// The source must finish with an End step, the only thing that stops the loop, and must not lie
// inside destination, whose growth may move it.
size_t Marker::copyScaled(std::vector<ShapeStep>& destination, const ShapeStep* source, int32_t size) {
    for (;; ++source) {
        ShapeStep step = *source;
        if (hasPoint(step.op)) {
            // Dividing by 2000 makes size the full width: for size 100, 1000 becomes 50 and -866
            // becomes -43.
            step.a = mulDivSaturated(step.a, size, 2000);
            step.b = mulDivSaturated(step.b, size, 2000);
        }
        destination.push_back(step);
        if (step.op == static_cast<int32_t>(ShapeOp::End)) return destination.size() - 1;
    }
}

void Marker::buildProgram() {
    // Cleared before the checks, so a refused shape leaves an empty program and getProgram answers
    // null.
    program_.clear();
    const uint32_t kind = kind_.get();
    const uint32_t shape = kind & kMarkerShapeMask;
    // This also guards the index into kTemplates below.
    if (shape < 1 || shape > kMarkerShapeCount) refuseKind();
    // Returns before the frames are looked at, so frame bits on shape 1 draw nothing either.
    if (shape == kMarkerShapeNone) return;
    const int32_t size = size_.get();
    // Each part replaces the End step of the one before.
    const auto appendPart = [&](const ShapeStep* part) {
        // An End left in the middle would cut the program short. Kind 0x2003 gives the square
        // frame's 10 steps less its End, then the diamond's 10, 19 in all.
        if (!program_.empty()) program_.pop_back();
        copyScaled(program_, part, size);
    };
    // Frames go in first, so the shape is drawn over them. Both may be present, and each part sets
    // stroke and fill itself, so none depends on the part before.
    if ((kind & kMarkerSquareFrame) != 0) appendPart(kSquareFrame);
    // Shape 5 is a circle framed by a circle: its outline is drawn twice.
    if ((kind & kMarkerCircleFrame) != 0 || shape == kMarkerShapeCircle) appendPart(kCircleFrame);
    appendPart(kTemplates[shape]);
}

}  // namespace kes
