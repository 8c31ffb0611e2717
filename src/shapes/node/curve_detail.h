#pragma once
// Shapes flatten at the vector model's detail level; this older name of it stays for code that
// still spells it so.

#include "vector/detail_level.h"

namespace smartarttovect {

using CurveDetail = kes::DetailLevel;

}  // namespace smartarttovect
