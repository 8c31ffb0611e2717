#pragma once
// The markers that charts put on data points: one of 17 templates scaled to the marker's size,
// optionally framed by a square or a circle.

#include <cstdint>
#include <vector>

#include "foundation/values/settable_value.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"
#include "vector/style/vector_shape.h"

namespace kes {

/// Bits of a marker kind beside its shape (bits 0..11, 1..17).
enum MarkerFlag : uint32_t {
    kMarkerShapeMask = 0xFFF,
    kMarkerSquareFrame = 0x2000,
    kMarkerFilled = 0x4000,
    kMarkerCircleFrame = 0x10000,
};

/// Shape 1 is a marker that draws nothing.
constexpr uint32_t kMarkerShapeNone = 1;
constexpr uint32_t kMarkerShapeCircle = 5;
constexpr uint32_t kMarkerShapeCount = 17;

class Marker : public VectorShape {
  public:
    /// Stores kind and size unmarked and builds the program; raises ERROR_INVALID_STATE for a shape
    /// outside 1..17.
    Marker(uint32_t kind, int32_t size);
    Marker(const Marker& other);
    Marker& operator=(const Marker& other);
    ~Marker() override = default;

    /// Raises ERROR_INVALID_STATE for shape 0, or for a shape above 17, which leaves the marker without
    /// program.
    void setKind(uint32_t kind, int32_t size);

    /// Null for shape 1 and after a refused kind.
    const ShapeStep* getProgram() const override;

    const SettableValue<uint32_t>& kind() const noexcept { return kind_; }
    const SettableValue<int32_t>& size() const noexcept { return size_; }

    /// The pen outlines are drawn with; hasOutline says whether to use it.
    Pen outlinePen;
    bool hasOutline = false;
    /// The brush filled steps use when the kind has kMarkerFilled; hasFill says whether to use it.
    Brush fillBrush;
    bool hasFill = false;

    /// Appends the program with every point scaled from template units (+-1000 is half the size)
    /// to drawing units, including its End step, and answers the position of that End step.
    static size_t copyScaled(std::vector<ShapeStep>& destination, const ShapeStep* source, int32_t size);

  private:
    void buildProgram();

    SettableValue<uint32_t> kind_;
    SettableValue<int32_t> size_;
    std::vector<ShapeStep> program_;
};

}  // namespace kes
