#include "display/output/page_facts.h"

#include "display/output/win32_native_render.h"

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "interfaces/ks_chunker_info.h"

namespace kes {

bool readPageFacts(const KSChunkerInfo* info, PageFacts& out) {
    if (!info) return false;
    try {
        const RECT* bounds = info->getSectionBounds();
        if (!bounds) return false;
        out.bounds = *bounds;
        out.unitsPerInchX = saturateToInt32(info->getUnitsPerInchX());
        out.unitsPerInchY = saturateToInt32(info->getUnitsPerInchY());
        out.brush = info->getSectionBrush();
    } catch (const Exception&) {
        return false;
    }
    return true;
}

PageFacts pageFactsOf(const Win32NativeRender& player) {
    PageFacts facts;
    facts.bounds = player.pageBounds();
    facts.unitsPerInchX = player.unitsPerInchX();
    facts.unitsPerInchY = player.unitsPerInchY();
    return facts;
}

}  // namespace kes
