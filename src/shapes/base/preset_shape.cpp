/*
 * Runs a shape from adjust values to output. Layout computes the guides from the adjust values and
 * the box; drawing then has the derived class build each path into the shared buffer, places it
 * there and emits the buffer. Because the buffer is reset for each emission, a path that is both
 * filled and stroked is built again for every pass it takes part in.
 */
#include "shapes/base/preset_shape.h"

#include <algorithm>
#include <cmath>

namespace smartarttovect {

namespace {

bool isShade(PathFillMode fill) { return fill != PathFillMode::None && fill != PathFillMode::Norm; }

}  // namespace

// Both spans only refer to the caller's tables, which must outlive the shape. Cutting the defaults
// to kMaxAdjustValues keeps the copy into adjust_ within its eight elements.
PresetShape::PresetShape(uint32_t id, const kes::DetailLevel* detail, std::span<const float> defaults,
                         std::span<const PathSpec> paths)
    : SmartArtShape(id, detail),
      defaults_(defaults.first(std::min(defaults.size(), static_cast<size_t>(kMaxAdjustValues)))),
      paths_(paths) {
    setDefaultAdjustValues();
}

void PresetShape::setAdjustValue(int32_t index, float value) {
    // The limit is the number of defaults, not the array size: with two defaults, index 2 is
    // ignored. The guides keep their old results until the next layout.
    if (index < 0 || index >= adjustCount()) return;
    adjust_[static_cast<size_t>(index)] = value;
}

void PresetShape::setDefaultAdjustValues() { std::copy(defaults_.begin(), defaults_.end(), adjust_.begin()); }

void PresetShape::layout(kes::KSVect* /*out*/, kes::KSText* /*text*/) {
    computeGuides(LayoutFrame(width(), height(), shortestSide()));
}

DrawFrame PresetShape::drawFrame() const {
    const int32_t w = width();
    const int32_t h = height();
    return DrawFrame(w, h, std::min(w, h));
}

void PresetShape::addPlacedPath(int32_t index, int32_t x, int32_t y) {
    kes::VPoly& buffer = pathBuffer();
    const int32_t first = buffer.pointCount();
    PathBuilder builder(buffer, *this);
    // Ends a figure that the previous path left open, so that this path's first point does not
    // join it.
    builder.endFigure();
    buildPath(index, builder, drawFrame());
    const PathSpec& attributes = paths_[static_cast<size_t>(index)];
    placePath(buffer, first, buffer.pointCount(), x, y, attributes.w, attributes.h);
}

void PresetShape::emitPaths(std::span<const int32_t> indexes, PathFillMode fill, bool stroke, int32_t x,
                            int32_t y, kes::KSVect* out) {
    pathBuffer().reset();
    for (const int32_t index : indexes) addPlacedPath(index, x, y);
    emitPath(pathBuffer(), fill, stroke, out);
}

void PresetShape::emitPaths(std::initializer_list<int32_t> indexes, PathFillMode fill, bool stroke, int32_t x,
                            int32_t y, kes::KSVect* out) {
    emitPaths(std::span<const int32_t>(indexes.begin(), indexes.size()), fill, stroke, x, y, out);
}

void PresetShape::draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* /*text*/) {
    // With path 0 norm and stroked, and path 1 darkened without a stroke, the emissions are {0, 1}
    // as norm, {1} darkened and {0} as an outline.
    std::array<int32_t, 16> filled{};
    size_t filledCount = 0;
    for (size_t i = 0; i < paths_.size() && filledCount < filled.size(); ++i) {
        if (paths_[i].fill != PathFillMode::None) filled[filledCount++] = static_cast<int32_t>(i);
    }
    if (filledCount > 0) {
        emitPaths(std::span<const int32_t>(filled.data(), filledCount), PathFillMode::Norm, false, x, y, out);
    }
    for (size_t i = 0; i < paths_.size(); ++i) {
        if (isShade(paths_[i].fill)) emitPaths({static_cast<int32_t>(i)}, paths_[i].fill, false, x, y, out);
    }
    for (size_t i = 0; i < paths_.size(); ++i) {
        if (paths_[i].stroke) emitPaths({static_cast<int32_t>(i)}, PathFillMode::None, true, x, y, out);
    }
}

const int32_t* PresetShape::textRect() {
    const DrawFrame f = drawFrame();
    const TextBox box = textBox(f);
    // The edges are relative to the box, so one that is not finite falls back to 0 or to the full
    // width or height.
    return storeTextBounds(box.l.finite ? box.l.value : 0, box.t.finite ? box.t.value : 0,
                           box.r.finite ? box.r.value : f.w, box.b.finite ? box.b.value : f.h);
}

}  // namespace smartarttovect
