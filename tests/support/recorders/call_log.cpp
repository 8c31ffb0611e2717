/*
 * Turns call arguments into the short texts that make up a log line. The add template in the
 * header picks a describe overload by the static type of each argument, joins the results and
 * appends the line to lines; text and points return strings that a caller can hand to add. Objects
 * are read through their getters during the call, so a line keeps what was true then. Null pens,
 * brushes, borders and transforms become fixed words.
 */
#include "support/recorders/call_log.h"

#include <iomanip>

#include "vector/shape/varc.h"
#include "vector/style/border_style.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"
#include "vector/transform/transform_stack.h"

namespace figeng::testing {

// The opening parenthesis is part of the match, so "axisMajor" does not select
// "axisMajorPen(...)". A line shorter than the pattern compares unequal. Matches are copied out in
// call order.
std::vector<std::string> CallLog::only(const std::string& name) const {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.compare(0, name.size() + 1, name + "(") == 0) out.push_back(line);
    return out;
}

std::string CallLog::describe(float v) {
    std::ostringstream out;
    out << std::setprecision(6) << v;
    return out.str();
}

std::string CallLog::describe(double v) {
    std::ostringstream out;
    out << std::setprecision(10) << v;
    return out.str();
}

std::string CallLog::describe(const kes::Brush* brush) {
    if (brush == nullptr) return "no brush";
    std::ostringstream out;
    out << "brush " << static_cast<uint32_t>(brush->kind());
    // Hex mode stays set on the stream, so a number written after the colour would be hex too; the
    // hatch branch switches back to decimal before its style.
    if (brush->kind() == kes::BrushKind::Solid) out << " #" << std::hex << brush->getColor();
    if (brush->kind() == kes::BrushKind::Hatch)
        out << " #" << std::hex << brush->getHatchForeColor() << std::dec << " style "
            << brush->getHatchStyle();
    return out.str();
}

std::string CallLog::describe(const kes::Pen* pen) {
    if (pen == nullptr) return "no pen";
    std::ostringstream out;
    out << "pen " << pen->style() << " " << pen->widthX() << "x" << pen->widthY();
    if (pen->paint().kind() == kes::BrushKind::Solid) out << " #" << std::hex << pen->paint().getColor();
    return out.str();
}

std::string CallLog::describe(const kes::RectBorderStyle* border) {
    if (border == nullptr) return "no border";
    return border->isNone() ? "border none" : "border " + describe(&border->fill);
}

std::string CallLog::describe(const kes::TransformedObject* xf) {
    if (xf == nullptr) return "-";
    const kes::TransformStack* stack = xf->getTransformStack();
    if (stack == nullptr) return "-";
    POINT a{0, 0};
    // The two coordinates differ so that x and y can be told apart in the result. A plain shift by
    // (10, 20) reads "xf (10 20) (1010 120)".
    POINT b{1000, 100};
    stack->apply(a, a);
    stack->apply(b, b);
    return "xf " + describe(a) + " " + describe(b);
}

std::string CallLog::describe(const POINT& p) {
    return "(" + std::to_string(p.x) + " " + std::to_string(p.y) + ")";
}

std::string CallLog::describe(const kes::VArc& arc) {
    using Item = kes::VArc::Item;
    const uint32_t valid = arc.validMask();
    std::string out = "arc";
    if (arc.isStraight()) out += " straight";
    if (valid & Item::Bounds) {
        RECT b{};
        arc.getBounds(b);
        out += " box " + describe(POINT{b.left, b.top}) + describe(POINT{b.right, b.bottom});
    }
    if (valid & Item::Center) out += " centre " + describe(arc.getCenter());
    if (valid & Item::StartPoint) out += " from " + describe(arc.getStartPoint());
    if (valid & Item::EndPoint) out += " to " + describe(arc.getEndPoint());
    if (valid & Item::StartAngle) out += " start " + describe(arc.getStartAngle());
    if (valid & Item::EndAngle) out += " end " + describe(arc.getEndAngle());
    if (valid & Item::Sweep) out += " sweep " + describe(arc.getSweep());
    out += " dir " + std::to_string(arc.xDirection()) + " " + std::to_string(arc.yDirection());
    return out;
}

std::string CallLog::points(const POINT* points, int32_t n) {
    std::string out = "[";
    for (int32_t i = 0; points != nullptr && i < n; ++i) out += (i ? " " : "") + describe(points[i]);
    return out + "]";
}

std::string CallLog::points(std::span<const POINT> points) {
    // The class name is needed because the parameter points hides the member function. An empty
    // span gives "[]".
    return CallLog::points(points.data(), static_cast<int32_t>(points.size()));
}

std::string CallLog::text(std::u16string_view text) {
    std::string out = "\"";
    for (const char16_t unit : text) out += unit < 128 ? static_cast<char>(unit) : '?';
    return out + "\"";
}

}  // namespace figeng::testing
