#pragma once
// How the layout algorithms read the parameters of their algorithm element: keywords matched
// exactly, whole numbers and decimal numbers read from the front of the text.

#include <cstdint>
#include <span>
#include <string_view>

namespace smartarttovect {

class LayoutAlgorithm;

/// The parameter ids that the algorithms read.
enum class AlgorithmParam : uint32_t {
    AspectRatio = 279,
    TextRotation = 280,
    BeginArrow = 282,
    BendPoint = 283,
    ConnectorRouting = 288,
    AlternateDirection = 289,
    CentreFirst = 290,
    ConnectorDimension = 291,
    EndArrow = 294,
    FlowColumns = 296,
    StartCorner = 297,
    HorizontalAlign = 299,
    LinearDirection = 300,
    ChildHorizontalAlign = 305,
    ChildVerticalAlign = 306,
    SingleItemAlign = 308,
    RotatePath = 315,
    SpanAngle = 321,
    StartAngle = 323,
    BulletLevel = 324,
    VerticalAlign = 332,
};

/// One keyword of a parameter and the setting it selects.
struct ParamKeyword {
    std::string_view text;
    int32_t value;
};

/// The keyword that selects an enumerator.
template <typename Setting>
constexpr ParamKeyword keyword(std::string_view text, Setting setting) {
    return {text, static_cast<int32_t>(setting)};
}

/// The setting of the keyword that the parameter's text matches exactly (case and length
/// included); fallback when the parameter is absent or matches none.
int32_t keywordParam(const LayoutAlgorithm& definition, AlgorithmParam id,
                     std::span<const ParamKeyword> keywords, int32_t fallback);
/// Whether the parameter's text is exactly keyword.
bool flagParam(const LayoutAlgorithm& definition, AlgorithmParam id, std::string_view keyword);
/// The whole number at the front of the parameter's text, after optional blanks and a sign,
/// saturated to 32 bits; 0 for a text without digits, fallback when the parameter is absent.
int32_t wholeNumberParam(const LayoutAlgorithm& definition, AlgorithmParam id, int32_t fallback);
/// The decimal number at the front of the parameter's text (blanks, sign, digits, a point, an
/// exponent), read the same in every locale; 0 for a text without one, fallback when absent.
double realParam(const LayoutAlgorithm& definition, AlgorithmParam id, double fallback);

}  // namespace smartarttovect
