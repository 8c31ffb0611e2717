#pragma once
// What the output paths read of the page once its section header has been read.

#include <cstdint>

#include "win32/win32.h"

namespace kes {

class Brush;
class KSChunkerInfo;

struct PageFacts {
    /// Page bounds in page units, as the section header gives them.
    RECT bounds{};
    int32_t unitsPerInchX = 0;
    int32_t unitsPerInchY = 0;
    /// The section's background brush, or null.
    const Brush* brush = nullptr;
};

class Win32NativeRender;

/// False when there is no chunk info or it has not read a section header yet.
bool readPageFacts(const KSChunkerInfo* info, PageFacts& out);
/// The page of a loaded stored metafile; it has no brush.
PageFacts pageFactsOf(const Win32NativeRender& player);

}  // namespace kes
