#pragma once
// One open or reusable bracket of the vector-to-simple adapter.

#include <cstdint>
#include <memory>

#include "vector/shape/styled_poly.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"

namespace vecttosimple {

enum class PathKind : uint32_t { Closed = 0, Path = 1, ClipPath = 2, Symbol = 3 };

/// The collection of one bracket nesting depth: its figures with their pens and brushes, and for
/// a clip path how the clip is applied. A record is made the first time a bracket opens at its
/// depth and is reused (cleared) by every later bracket at that depth.
class PathContext {
  public:
    PathContext() : symbol_(std::make_unique<kes::Symbol>()) {}

    kes::Symbol& symbol() { return *symbol_; }
    const kes::Symbol& symbol() const { return *symbol_; }

    PathKind kind = PathKind::Closed;
    /// Clip paths only: how the collected figures combine with the clip region (1 to 5).
    uint32_t combineMode = 0;
    /// Clip paths only: 2 winding, otherwise alternate.
    uint32_t fillMode = 1;
    /// Clip paths only: the clip region is not restored before this clip applies.
    bool keepClip = false;

  private:
    std::unique_ptr<kes::Symbol> symbol_;
};

}  // namespace vecttosimple
