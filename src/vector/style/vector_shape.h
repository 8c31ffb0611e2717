#pragma once
// Shape programs: small vector drawings (line ends, markers) held as arrays of drawing steps in a
// frame of their own, and the renderer interface that decides what the steps become.

#include <cstdint>
#include <span>

namespace kes {

enum class ShapeOp : int32_t {
    End = 0,
    SetStrokeDisabled = 1,  ///< a: non-zero turns outlines off
    SetFillDisabled = 2,    ///< a: non-zero turns filling off
    BeginPath = 3,
    EndPath = 4,       ///< draws the figures collected since BeginPath
    MoveTo = 5,        ///< (a, b)
    LineTo = 6,        ///< (a, b)
    Ellipse = 7,       ///< radii (a, b) about the current point, which stays
    EllipseTo = 8,     ///< inscribed in the box from the current point to (a, b)
    SetLineCap = 9,    ///< a: GDI end-cap bits
    SetLineJoin = 10,  ///< a: GDI join bits
};

/// One step of a shape program; a program ends with an End step.
struct ShapeStep {
    int32_t op = 0;
    int32_t a = 0;
    int32_t b = 0;
    friend bool operator==(const ShapeStep&, const ShapeStep&) = default;
};

/// Builders for the built-in programs' tables, one for each operation.
namespace shape_steps {
constexpr ShapeStep step(ShapeOp op, int32_t a = 0, int32_t b = 0) {
    return {static_cast<int32_t>(op), a, b};
}
constexpr ShapeStep stroke(int32_t disabled) { return step(ShapeOp::SetStrokeDisabled, disabled); }
constexpr ShapeStep fill(int32_t disabled) { return step(ShapeOp::SetFillDisabled, disabled); }
constexpr ShapeStep begin() { return step(ShapeOp::BeginPath); }
constexpr ShapeStep close() { return step(ShapeOp::EndPath); }
constexpr ShapeStep mv(int32_t x, int32_t y) { return step(ShapeOp::MoveTo, x, y); }
constexpr ShapeStep ln(int32_t x, int32_t y) { return step(ShapeOp::LineTo, x, y); }
constexpr ShapeStep ellipse(int32_t rx, int32_t ry) { return step(ShapeOp::Ellipse, rx, ry); }
constexpr ShapeStep ellipseTo(int32_t x, int32_t y) { return step(ShapeOp::EllipseTo, x, y); }
constexpr ShapeStep cap(int32_t bits) { return step(ShapeOp::SetLineCap, bits); }
constexpr ShapeStep join(int32_t bits) { return step(ShapeOp::SetLineJoin, bits); }
constexpr ShapeStep end() { return {}; }
}  // namespace shape_steps

/// The target of a shape program.
class VectorShapeRenderer {
  public:
    VectorShapeRenderer() = default;
    VectorShapeRenderer(const VectorShapeRenderer&) = default;
    VectorShapeRenderer& operator=(const VectorShapeRenderer&) = default;
    virtual ~VectorShapeRenderer() = default;
    virtual void finish() = 0;
    virtual void setStrokeDisabled(int32_t disabled) = 0;
    virtual void setLineCap(int32_t cap) = 0;
    virtual void setLineJoin(int32_t join) = 0;
    virtual void setFillDisabled(int32_t disabled) = 0;
    virtual void beginPath() = 0;
    virtual void endPath() = 0;
    virtual void moveTo(int32_t x, int32_t y) = 0;
    virtual void lineTo(int32_t x, int32_t y) = 0;
    virtual void ellipse(int32_t rx, int32_t ry) = 0;
    virtual void ellipseTo(int32_t x, int32_t y) = 0;
};

/// The holder of a shape program.
class VectorShape {
  public:
    VectorShape() = default;
    VectorShape(const VectorShape&) = default;
    VectorShape& operator=(const VectorShape&) = default;
    virtual ~VectorShape() = default;

    /// The program up to and with its End step; null when there is nothing to draw.
    virtual const ShapeStep* getProgram() const = 0;

    /// Runs the program with its points moved by (x0, y0), then finishes the renderer; does
    /// nothing at all without a program.
    void play(VectorShapeRenderer& renderer, int32_t x0, int32_t y0) const;
    /// The extent of the program's segments; 1 by 1 with none, 0 by 0 without a program.
    void getSize(int32_t* width, int32_t* height) const;
};

/// The number of steps including the End step; 0 for a null program.
int32_t countEntries(const ShapeStep* program) noexcept;

}  // namespace kes
