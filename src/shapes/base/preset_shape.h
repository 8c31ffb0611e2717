#pragma once
// The common machinery of the preset shape classes: adjust values, guides, paths and their
// emission, and the text rectangle.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "shapes/base/guide_math.h"
#include "shapes/base/path_builder.h"
#include "shapes/base/smart_art_shape.h"

namespace smartarttovect {

/// One path of a preset: how it is filled, whether it is outlined, and its path space (0 by 0
/// for the node's own units; small preset sizes are given times 1000 with their coordinates).
struct PathSpec {
    PathFillMode fill = PathFillMode::Norm;
    bool stroke = true;
    int32_t w = 0;
    int32_t h = 0;
};

/// A text rectangle as a class states it; an edge whose guide is not finite becomes the box's.
struct TextBox {
    Coord l;
    Coord t;
    Coord r;
    Coord b;
};

/// A preset class states its default adjust values and its paths' attributes, computes its guides
/// (stored in members of its own, 0 until the first layout), builds each path by index and gives
/// its text rectangle. Drawing goes in three passes, each in path order: every filled path in one
/// emission with fill norm; each shaded path alone with its shade; each stroked path alone as
/// outlines.
class PresetShape : public SmartArtShape {
  public:
    static constexpr int32_t kMaxAdjustValues = 8;

    void setAdjustValue(int32_t index, float value) override;
    void setDefaultAdjustValues() override;
    void layout(kes::KSVect* out, kes::KSText* text) override;
    void draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) override;
    const int32_t* textRect() override;

    int32_t adjustCount() const { return static_cast<int32_t>(defaults_.size()); }
    float adjustValue(int32_t index) const { return adjust_.at(static_cast<size_t>(index)); }

  protected:
    PresetShape(uint32_t id, const kes::DetailLevel* detail, std::span<const float> defaults,
                std::span<const PathSpec> paths);

    /// Adjust value i, as stored (unpinned).
    float adj(int32_t i) const { return adjust_[static_cast<size_t>(i)]; }

    virtual void computeGuides(const LayoutFrame& /*f*/) {}
    virtual void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) = 0;
    /// The whole box unless a class says otherwise.
    virtual TextBox textBox(const DrawFrame& f) const { return {0, 0, f.w, f.h}; }

    /// Builds the paths named by indexes into one reset buffer, each placed in its own path space,
    /// and sends them in one emission.
    void emitPaths(std::initializer_list<int32_t> indexes, PathFillMode fill, bool stroke, int32_t x,
                   int32_t y, kes::KSVect* out);
    void emitPaths(std::span<const int32_t> indexes, PathFillMode fill, bool stroke, int32_t x, int32_t y,
                   kes::KSVect* out);
    /// Appends path index, placed, to the buffer without resetting it. A figure that the path
    /// leaves open stays open until the next path or reset, so that even a single point is sent.
    void addPlacedPath(int32_t index, int32_t x, int32_t y);
    DrawFrame drawFrame() const;
    std::span<const PathSpec> paths() const { return paths_; }

  private:
    std::array<float, kMaxAdjustValues> adjust_{};
    std::span<const float> defaults_;
    std::span<const PathSpec> paths_;
};

}  // namespace smartarttovect
