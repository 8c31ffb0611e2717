#pragma once
// The one place where shape type codes are bound to shape classes.

#include <cstdint>
#include <memory>

#include "shapes/base/smart_art_shape.h"

namespace smartarttovect {

/// Shape type codes run from 771 to 1006; 192 of them name a class.
inline constexpr int32_t kFirstShapeCode = 771;
inline constexpr int32_t kLastShapeCode = 1006;

/// A new shape of the code's class with id 0, its default adjust values and the given detail
/// (null: the diagram's, found through the node's root); null for a code without a class.
std::unique_ptr<SmartArtShape> createPresetShape(int32_t code, const kes::DetailLevel* detail);

}  // namespace smartarttovect
