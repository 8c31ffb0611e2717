#pragma once
// The look of a face, and the scene's table of looks.

#include <cstdint>
#include <memory>

#include "foundation/containers/dynamic_array.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"

namespace kes {

class Scene3D;

/// An outline pen and a fill brush, with lit copies of both kept for the last colour pair that
/// asked for them. A lit colour channel c becomes c * diffuse / 255 + specular, clamped to 255.
class Style3D {
  public:
    /// The null pen and no fill, lit.
    explicit Style3D(Scene3D* scene);
    /// Scene, pen, brush and lit flag; the lit copies start empty.
    Style3D(const Style3D& other);
    Style3D& operator=(const Style3D&) = delete;
    virtual ~Style3D();

    /// Null for no outline; the scene's default pen when the scene overrides every outline.
    const Pen* getLitPen(uint32_t diffuse, uint32_t specular) const;
    /// Null for no fill.
    const Brush* getLitBrush(uint32_t diffuse, uint32_t specular) const;
    /// Neither outline nor fill.
    bool drawsNothing() const noexcept { return brush.isNone() && pen.isNull(); }

    Scene3D* scene;
    Pen pen;
    Brush brush;
    bool lit = true;

  private:
    struct Key {
        uint32_t diffuse = 0xFFFFFFFF;
        uint32_t specular = 0xFFFFFFFF;
        bool operator==(const Key&) const = default;
    };
    mutable Pen litPen_;
    mutable Key litPenKey_;
    mutable Brush litBrush_;
    mutable Key litBrushKey_;
};

/// Every style of a scene, and the default one that figures made without a style use.
class Style3DTable {
  public:
    explicit Style3DTable(Scene3D* scene);
    Style3DTable(const Style3DTable&) = delete;
    Style3DTable& operator=(const Style3DTable&) = delete;
    ~Style3DTable();

    /// A new style with copies of the pen (unless null or of the null style) and the brush
    /// (unless null or of kind none).
    Style3D* add(const Pen* pen, const Brush* brush);
    Style3D* addCopy(const Style3D& style);
    Style3D* defaultStyle() noexcept { return &defaultStyle_; }
    int32_t count() const noexcept { return styles_.count(); }

  private:
    Scene3D* scene_;
    DynamicArray<std::unique_ptr<Style3D>> styles_;
    Style3D defaultStyle_;
};

}  // namespace kes
