/*
 * Turns a shape type code into a new shape. The lists of all the families are spread once into a
 * table indexed by code, and createPresetShape then needs a single lookup.
 */
#include "shapes/shape_factory.h"

#include <array>

#include "shapes/shape_families.h"

namespace smartarttovect {

namespace {

using Maker = std::unique_ptr<SmartArtShape> (*)(const kes::DetailLevel*);
using MakerTable = std::array<Maker, kLastShapeCode - kFirstShapeCode + 1>;

MakerTable buildTable() {
    // The empty braces set all entries to null, which marks a code without a class.
    MakerTable table{};
    const std::span<const ShapeMaker> families[] = {
        actionButtonShapes(),
        arcShapes(),
        arrowCalloutShapes(),
        basicPolygonShapes(),
        bentCurvedArrowShapes(),
        blockArrowShapes(),
        braceShapes(),
        branchedArrowShapes(),
        circularArrowShapes(),
        cloudRibbonShapes(),
        connectorLineShapes(),
        diagramOnlyShapes(),
        flowchartShapes(),
        frameTabShapes(),
        gearShapes(),
        lineCalloutShapes(),
        lineShapes(),
        mathSymbolShapes(),
        multiFigureSymbolShapes(),
        pieShapes(),
        polygonSolidShapes(),
        ribbonShapes(),
        roundedRectShapes(),
        scrollShapes(),
        sealShapes(),
        starShapes(),
        symbolShapes(),
        waveShapes(),
        wedgeCalloutShapes(),
    };
    for (const auto& family : families) {
        for (const ShapeMaker& maker : family)
            table[static_cast<size_t>(maker.code - kFirstShapeCode)] = maker.make;
    }
    return table;
}

}  // namespace

std::unique_ptr<SmartArtShape> createPresetShape(int32_t code, const kes::DetailLevel* detail) {
    // Unsigned arithmetic lets one comparison check both ends: 771 gives 0, 1006 gives 235, and
    // 770 wraps to 4294967295 and is refused.
    const auto index = static_cast<uint32_t>(code) - static_cast<uint32_t>(kFirstShapeCode);
    if (index > static_cast<uint32_t>(kLastShapeCode - kFirstShapeCode)) return nullptr;
    // Built on the first call with a code in range; the language makes this initialisation happen
    // once even with several threads.
    static const MakerTable table = buildTable();
    const Maker make = table[index];
    return make == nullptr ? nullptr : make(detail);
}

}  // namespace smartarttovect
