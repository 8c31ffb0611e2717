/*
 * Translates the connector parameters into shape settings when the algorithm is constructed and
 * copies them to the node's connector shape during the fit. The settings stay in public fields in
 * between, so a value changed there reaches the shape at the next fit.
 */
#include "diagram/algorithms/connector_algorithm.h"

#include <array>

#include "diagram/algorithms/algorithm_params.h"
#include "diagram/render/render_node.h"
#include "shapes/special/connector_shape.h"

namespace smartarttovect {

namespace {

using Kind = ConnectorShape::Kind;
using BendPoint = ConnectorShape::BendPoint;
using LineDimension = ConnectorShape::Dimension;
using Head = ConnectorShape::Head;

// A straight line has no keyword here: it is the constructor's fallback, so an absent or unknown
// routing gives it too.
constexpr std::array<ParamKeyword, 3> kRoutings{
    {keyword("bend", Kind::Bend), keyword("curve", Kind::Curve), keyword("longCurve", Kind::LongCurve)}};
// Absent and unknown texts become Unset, which keeps them apart from a bend point that was asked
// for.
constexpr std::array<ParamKeyword, 2> kBendPoints{
    {keyword("beg", BendPoint::Beginning), keyword("end", BendPoint::End)}};
constexpr std::array<ParamKeyword, 2> kDimensions{
    {keyword("1D", LineDimension::Line), keyword("cust", LineDimension::Custom)}};
// Serves both ends of the line. "noArr" is an explicit None, whereas a missing parameter gives
// Unset.
constexpr std::array<ParamKeyword, 2> kArrows{{keyword("arr", Head::Arrow), keyword("noArr", Head::None)}};

}  // namespace

ConnectorAlgorithm::ConnectorAlgorithm(const LayoutAlgorithm& definition, RenderNode& node)
    : Algorithm(definition, node),
      kind(keywordParam(definition, AlgorithmParam::ConnectorRouting, kRoutings,
                        static_cast<int32_t>(Kind::Straight))),
      bendPoint(keywordParam(definition, AlgorithmParam::BendPoint, kBendPoints,
                             static_cast<int32_t>(BendPoint::Unset))),
      dimension(keywordParam(definition, AlgorithmParam::ConnectorDimension, kDimensions,
                             static_cast<int32_t>(LineDimension::Unset))),
      startArrow(
          keywordParam(definition, AlgorithmParam::BeginArrow, kArrows, static_cast<int32_t>(Head::Unset))),
      endArrow(
          keywordParam(definition, AlgorithmParam::EndArrow, kArrows, static_cast<int32_t>(Head::Unset))) {}

// The answer is a constant 1.0 because nothing is measured; the call matters for its effect on the
// shape, and repeating it writes the same settings again.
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
