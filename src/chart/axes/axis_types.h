#pragma once
// How the axis files group axis types, and other small helpers they share.

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "interfaces/ks_chart.h"

namespace kes {
class BorderGlyph;
class TextGlyph;
}  // namespace kes

namespace charttovect::axistypes {

using kes::KSAxisTypetag;

/// Three quarters of a turn in radians: labels and titles stood upright.
inline constexpr float kThreeHalvesPi = 4.712389f;

constexpr bool isX(KSAxisTypetag type) { return type == KSAxisTypetag::X1 || type == KSAxisTypetag::X2; }
constexpr bool isY(KSAxisTypetag type) { return type == KSAxisTypetag::Y1 || type == KSAxisTypetag::Y2; }
constexpr bool isDepth(KSAxisTypetag type) { return type == KSAxisTypetag::Z1 || type == KSAxisTypetag::Z2; }
/// Along x when mapped: the X axes and the radar category axis.
constexpr bool isHorizontal(KSAxisTypetag type) { return isX(type) || type == KSAxisTypetag::RadarCategory; }
/// Along y when mapped: the Y axes and the radar value axis.
constexpr bool isVertical(KSAxisTypetag type) { return isY(type) || type == KSAxisTypetag::RadarValue; }
/// Upright when laid out and drawn: the vertical types and the depth axes.
constexpr bool isUpright(KSAxisTypetag type) { return isVertical(type) || isDepth(type); }

template <class Code>
bool isOneOf(Code value, std::initializer_list<std::type_identity_t<Code>> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// The text glyph inside a title, or none.
kes::TextGlyph* textGlyphOf(kes::BorderGlyph& title);

}  // namespace charttovect::axistypes
