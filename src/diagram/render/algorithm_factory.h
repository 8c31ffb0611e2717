#pragma once
// The one place where algorithm type codes are bound to algorithm classes.

#include <memory>

#include "diagram/render/algorithm.h"

namespace smartarttovect {

/// A new algorithm of the class that the definition's type names, made for node; null for a type
/// without a class. Exceptions of the constructor pass through.
std::unique_ptr<Algorithm> createAlgorithm(const LayoutAlgorithm& definition, RenderNode& node);

}  // namespace smartarttovect
