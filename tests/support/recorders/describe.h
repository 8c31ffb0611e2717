#pragma once
// Short readable texts for the arguments of drawing calls, so that recorded calls read as lines.

#include <cstdint>
#include <span>
#include <string>

#include "win32/win32.h"

namespace kes {
class Brush;
class Pen;
class RectBorderStyle;
class Symbol;
class TransformedObject;
class VArc;
class VRect;
}  // namespace kes

namespace figeng::testing {

/// "-" for no pen; "pen(null)" for the null style; else "pen(style WxH paint)".
std::string describePen(const kes::Pen* pen);
/// "-" for no brush; "brush(none)", "brush(solid 0x00BBGGRR)", "brush(hatch S 0x...)",
/// "brush(pattern 0x...)", "brush(gradient N stops)" or "brush(picture item I tile WxH)".
std::string describeBrush(const kes::Brush* brush);
/// "-" when null; otherwise the top band's width and the fill.
std::string describeBorder(const kes::RectBorderStyle* border);
/// "-" for none, "identity" for a chain that maps nothing; otherwise each stack of the chain
/// (this one first) as its entries in push order, "[m11 m12 dx; m21 m22 dy]" with " @cx,cy" for
/// a centre off the origin, groups separated by "|" and parent stacks by " ^ ".
std::string describeTransform(const kes::TransformedObject* xf);
/// "(x,y) (x,y) ...".
std::string describePoints(std::span<const POINT> points);
/// "arc(centre (x,y) radii (rx,ry) start a sweep s)", or "arc(straight (x,y)-(x,y))".
std::string describeArc(const kes::VArc& arc);
/// "symbol(item I..J, N points, F figures, P parts)".
std::string describeSymbol(const kes::Symbol& symbol);
/// "box((x,y) anchor 0x... WxH angle a)".
std::string describeBox(const kes::VRect* box);
/// Upper-case hexadecimal with 0x and at least 8 digits.
std::string hex(uint32_t value);

}  // namespace figeng::testing
