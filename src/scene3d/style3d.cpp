/*
 * Gives faces an outline and a fill for a pair of light colours, tinting copies of the style's own
 * pen and brush and reusing them while the pair repeats. The table owns the styles and hands out
 * plain pointers to them.
 */
#include "scene3d/style3d.h"

#include "scene3d/scene3d.h"

namespace kes {

Style3D::Style3D(Scene3D* scene) : scene(scene) {}

Style3D::Style3D(const Style3D& other)
    : scene(other.scene), pen(other.pen), brush(other.brush), lit(other.lit) {}

Style3D::~Style3D() = default;

const Pen* Style3D::getLitPen(uint32_t diffuse, uint32_t specular) const {
    if (scene != nullptr && scene->outlineOverride) return &scene->defaultPen;
    if (pen.isNull()) return nullptr;
    if (!lit) return &pen;
    const Key key{diffuse, specular};
    // One pair is remembered, so a pen returned earlier takes on new colours when another pair is
    // asked for.
    if (key == litPenKey_) return &litPen_;
    // Starting from the unlit pen keeps one tint from being laid over the last.
    litPen_ = pen;
    litPen_.editColorBrush().tint(diffuse, specular);
    litPenKey_ = key;
    return &litPen_;
}

const Brush* Style3D::getLitBrush(uint32_t diffuse, uint32_t specular) const {
    if (brush.isNone()) return nullptr;
    if (!lit) return &brush;
    const Key key{diffuse, specular};
    if (key == litBrushKey_) return &litBrush_;
    litBrush_ = brush;
    litBrush_.tint(diffuse, specular);
    litBrushKey_ = key;
    return &litBrush_;
}

Style3DTable::Style3DTable(Scene3D* scene) : scene_(scene), defaultStyle_(scene) {}

Style3DTable::~Style3DTable() = default;

Style3D* Style3DTable::add(const Pen* pen, const Brush* brush) {
    auto style = std::make_unique<Style3D>(scene_);
    if (pen != nullptr && !pen->isNull()) style->pen = *pen;
    if (brush != nullptr && !brush->isNone()) style->brush = *brush;
    styles_.append(std::move(style));
    // The style lives on the heap, so this pointer outlasts growth of the array.
    return styles_.get(styles_.count() - 1).get();
}

Style3D* Style3DTable::addCopy(const Style3D& source) {
    styles_.append(std::make_unique<Style3D>(source));
    return styles_.get(styles_.count() - 1).get();
}

}  // namespace kes
