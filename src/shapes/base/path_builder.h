#pragma once
// Preset path commands, turned into figures of a shape's path buffer.

#include <cmath>
#include <cstdint>

#include "vector/detail_level.h"
#include "vector/shape/vpoly.h"

namespace smartarttovect {

class GenericNode;

/// A coordinate or radius: an integer built-in as it is, a guide as the integer part of g + 0.5
/// (so -1.7 gives -1). A guide that is not finite saturates, or gives 0 when it is not a number.
struct Coord {
    Coord(int32_t builtIn) : value(builtIn) {}  // NOLINT(google-explicit-constructor)
    Coord(float guide);                         // NOLINT(google-explicit-constructor)
    int32_t value;
    bool finite = true;
};

/// An arc angle in radians, given in 60000ths of a degree: a guide as g * 6.2831855 / 21600000,
/// a constant of the path the same way, except that the multiples of a quarter turn are the float
/// constants (5400000 is 1.5707964).
struct Angle {
    Angle(float guide);       // NOLINT(google-explicit-constructor)
    Angle(int32_t constant);  // NOLINT(google-explicit-constructor)
    float radians;
};

/// Builds figures from moveTo, lnTo, arcTo, cubicBezTo, quadBezTo and close. A moveTo point
/// opens its figure only when a line follows; an arc or curve right after it starts there, and
/// so does any arc or curve while the figure has no point yet.
class PathBuilder {
  public:
    PathBuilder(kes::VPoly& path, GenericNode& node) : path_(path), node_(node) {}

    void moveTo(Coord x, Coord y);
    void lnTo(Coord x, Coord y);
    void arcTo(Coord wR, Coord hR, Angle stAng, Angle swAng);
    void cubicBezTo(Coord x1, Coord y1, Coord x2, Coord y2, Coord x, Coord y);
    void quadBezTo(Coord x1, Coord y1, Coord x, Coord y);
    void close();
    /// Ends an open figure, leaving it open.
    void endFigure();

  private:
    POINT current() const;
    void openPendingMove();
    const kes::DetailLevel& detail();

    kes::VPoly& path_;
    GenericNode& node_;
    POINT move_{0, 0};
    bool movePending_ = false;
};

}  // namespace smartarttovect
