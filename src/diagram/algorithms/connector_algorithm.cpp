#include "diagram/algorithms/connector_algorithm.h"

#include <array>

#include "diagram/algorithms/algorithm_params.h"
#include "diagram/render/render_node.h"
#include "shapes/special/connector_shape.h"

namespace smartarttovect {

namespace {

constexpr std::array<ParamKeyword, 3> kRoutings{{{"bend", 1}, {"curve", 2}, {"longCurve", 3}}};
constexpr std::array<ParamKeyword, 2> kBendPoints{{{"beg", 1}, {"end", 2}}};
constexpr std::array<ParamKeyword, 2> kDimensions{{{"1D", 1}, {"cust", 2}}};
constexpr std::array<ParamKeyword, 2> kArrows{{{"arr", 1}, {"noArr", 2}}};

}  // namespace

ConnectorAlgorithm::ConnectorAlgorithm(const LayoutAlgorithm& definition, RenderNode& node)
    : Algorithm(definition, node),
      kind(keywordParam(definition, AlgorithmParam::ConnectorRouting, kRoutings, 0)),
      bendPoint(keywordParam(definition, AlgorithmParam::BendPoint, kBendPoints, 0)),
      dimension(keywordParam(definition, AlgorithmParam::ConnectorDimension, kDimensions, 0)),
      startArrow(keywordParam(definition, AlgorithmParam::BeginArrow, kArrows, 0)),
      endArrow(keywordParam(definition, AlgorithmParam::EndArrow, kArrows, 0)) {}

float ConnectorAlgorithm::fitRatio(kes::KSVect* /*out*/, kes::KSText* /*text*/) {
    ConnectorShape& shape = *node().createConnector();
    shape.kind = kind;
    shape.bendPoint = bendPoint;
    shape.dimension = dimension;
    shape.startArrow = startArrow;
    shape.endArrow = endArrow;
    return 1.0f;
}

}  // namespace smartarttovect
