/*
 * Ties the families to the factory: each family function returns a list that pairs a code with a
 * function making the shape, and the factory copies the pairs into its table. The spans own
 * nothing, so the lists behind them must have static lifetime.
 */
#pragma once
// The preset families and the shape type codes of their classes, gathered by the factory.

#include <cstdint>
#include <memory>
#include <span>

#include "shapes/base/smart_art_shape.h"

namespace smartarttovect {

struct ShapeMaker {
    int32_t code;
    // A plain function pointer, so a maker carries no state; the detail level is handed in with
    // each call.
    std::unique_ptr<SmartArtShape> (*make)(const kes::DetailLevel* detail);
};

template <typename T>
std::unique_ptr<SmartArtShape> makeShape(const kes::DetailLevel* detail) {
    // T needs a constructor taking an id and a detail level. Instantiating this in the family's
    // own source file lets the class stay in an unnamed namespace there.
    return std::make_unique<T>(0, detail);
}

// A new family needs a declaration here and a call in the factory's table; without the call its
// codes yield no shape.
std::span<const ShapeMaker> actionButtonShapes();
std::span<const ShapeMaker> arcShapes();
std::span<const ShapeMaker> arrowCalloutShapes();
std::span<const ShapeMaker> basicPolygonShapes();
std::span<const ShapeMaker> bentCurvedArrowShapes();
std::span<const ShapeMaker> blockArrowShapes();
std::span<const ShapeMaker> braceShapes();
std::span<const ShapeMaker> branchedArrowShapes();
std::span<const ShapeMaker> circularArrowShapes();
std::span<const ShapeMaker> cloudRibbonShapes();
std::span<const ShapeMaker> connectorLineShapes();
std::span<const ShapeMaker> diagramOnlyShapes();
std::span<const ShapeMaker> flowchartShapes();
std::span<const ShapeMaker> frameTabShapes();
std::span<const ShapeMaker> gearShapes();
std::span<const ShapeMaker> lineCalloutShapes();
std::span<const ShapeMaker> lineShapes();
std::span<const ShapeMaker> mathSymbolShapes();
std::span<const ShapeMaker> multiFigureSymbolShapes();
std::span<const ShapeMaker> pieShapes();
std::span<const ShapeMaker> polygonSolidShapes();
std::span<const ShapeMaker> ribbonShapes();
std::span<const ShapeMaker> roundedRectShapes();
std::span<const ShapeMaker> scrollShapes();
std::span<const ShapeMaker> sealShapes();
std::span<const ShapeMaker> starShapes();
std::span<const ShapeMaker> symbolShapes();
std::span<const ShapeMaker> waveShapes();
std::span<const ShapeMaker> wedgeCalloutShapes();

}  // namespace smartarttovect
