/*
 * Builds compact one-line texts for drawing arguments, in a notation separate from that of
 * CallLog. The public functions share a few helpers: number and point for plain values, hex for
 * colours and ids, and transform2D for a single matrix. Pens and borders embed the text of
 * describeBrush, so a change to its format changes theirs as well. Functions that take a pointer
 * return "-" for null; those that take a reference need a real object.
 */
#include "support/recorders/describe.h"

#include <cstdio>

#include "vector/shape/styled_poly.h"
#include "vector/shape/varc.h"
#include "vector/shape/vrect.h"
#include "vector/style/border_style.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"
#include "vector/transform/transform_stack.h"

namespace figeng::testing {

namespace {

// %g gives six significant digits and drops trailing zeros, so 0.5 stays "0.5" and 1234567 becomes
// "1.23457e+06". Even the longest such text fits well within 32 characters.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string point(const POINT& p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

std::string transform2D(const kes::Transform2D& t) {
    std::string text = "[" + number(t.m11()) + " " + number(t.m12()) + " " + number(t.offsetX()) + "; " +
                       number(t.m21()) + " " + number(t.m22()) + " " + number(t.offsetY()) + "]";
    const float cx = t.getCentreX();
    const float cy = t.getCentreY();
    // The centre is written when either coordinate is nonzero, so most texts can stay short: (0,
    // 5) adds " @0,5" and (0, 0) adds nothing.
    if (cx != 0.0f || cy != 0.0f) text += " @" + number(cx) + "," + number(cy);
    if (t.stops()) text += " stop";
    return text;
}

}  // namespace

// Two characters for the prefix, eight digits and the terminator take 11 of the 16 bytes. 255
// reads "0x000000FF".
std::string hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

std::string describeBrush(const kes::Brush* brush) {
    if (brush == nullptr) return "-";
    // There is no default branch, so a kind not listed here leaves the switch and is reported by
    // its number in the last return.
    switch (brush->kind()) {
        case kes::BrushKind::None:
            return "brush(none)";
        case kes::BrushKind::Solid:
            return "brush(solid " + hex(brush->getColor()) + ")";
        case kes::BrushKind::Hatch:
            return "brush(hatch " + std::to_string(brush->getHatchStyle()) + " " +
                   hex(brush->getHatchForeColor()) + ")";
        case kes::BrushKind::Pattern:
            return "brush(pattern " + hex(brush->getPatternForeColor()) + ")";
        case kes::BrushKind::Gradient:
            return "brush(gradient " + std::to_string(brush->getStopCount()) + " stops)";
        case kes::BrushKind::Picture:
            return "brush(picture item " + std::to_string(brush->getPictureItemId()) + " tile " +
                   std::to_string(brush->getPictureTile()[1]) + "x" +
                   std::to_string(brush->getPictureTile()[2]) + ")";
    }
    return "brush(kind " + std::to_string(static_cast<uint32_t>(brush->kind())) + ")";
}

std::string describePen(const kes::Pen* pen) {
    if (pen == nullptr) return "-";
    if (pen->isNull()) return "pen(null)";
    // The cut relies on each non-null brush text starting with the six characters "brush(" and
    // ending in ")". "brush(solid 0x000000FF)" has 23 characters, so 16 are taken from position 6,
    // giving "solid 0x000000FF". A brush text without that frame would break it.
    const std::string paint = describeBrush(&pen->paint());
    // "brush(solid 0x...)" reads as "solid 0x..." inside the pen.
    return "pen(" + std::to_string(pen->style()) + " " + std::to_string(pen->widthX()) + "x" +
           std::to_string(pen->widthY()) + " " + paint.substr(6, paint.size() - 7) + ")";
}

std::string describeBorder(const kes::RectBorderStyle* border) {
    if (border == nullptr) return "-";
    if (border->isNone()) return "border(none)";
    // Each side is written as kind/width, in the order left, top, right, bottom, before the fill.
    const auto side = [](const kes::BorderStyle& s) {
        return std::to_string(s.kind()) + "/" + std::to_string(s.lineWidth());
    };
    return "border(" + side(border->left) + " " + side(border->top) + " " + side(border->right) + " " +
           side(border->bottom) + " " + describeBrush(&border->fill) + ")";
}

std::string describeTransform(const kes::TransformedObject* xf) {
    if (xf == nullptr) return "-";
    if (xf->isIdentity()) return "identity";
    std::string text;
    // Walks from this object's stack towards its parents and ends at a null link or a link without
    // a stack.
    for (const kes::TransformedObject* link = xf; link != nullptr;) {
        const kes::TransformStack* stack = link->getTransformStack();
        if (stack == nullptr) break;
        if (!text.empty()) text += " ^ ";
        std::string entries;
        for (int32_t i = 0; i < stack->entryCount(); ++i) {
            const kes::Transform2D* entry = stack->entry(i);
            if (!entries.empty()) entries += " ";
            entries += entry == nullptr ? "|" : transform2D(*entry);
        }
        // An empty stack is written as "[]", which also keeps text nonempty after the first round,
        // so the test for the " ^ " separator stays right.
        text += entries.empty() ? "[]" : entries;
        link = stack->parent();
    }
    return text;
}

// An empty span gives an empty string, without brackets. Two points read "(1,2) (3,4)", with a
// comma where CallLog writes a space.
std::string describePoints(std::span<const POINT> points) {
    std::string text;
    for (const POINT& p : points) {
        if (!text.empty()) text += " ";
        text += point(p);
    }
    return text;
}

// A straight arc is told by its two end points alone; centre, radii and angles are not asked for
// in that case.
std::string describeArc(const kes::VArc& arc) {
    if (arc.isStraight())
        return "arc(straight " + point(arc.getStartPoint()) + "-" + point(arc.getEndPoint()) + ")";
    return "arc(centre " + point(arc.getCenter()) + " radii " +
           point(POINT{arc.getRadiusX(), arc.getRadiusY()}) + " start " + number(arc.getStartAngle()) +
           " sweep " + number(arc.getSweep()) + ")";
}

std::string describeSymbol(const kes::Symbol& symbol) {
    return "symbol(item " + hex(symbol.beginItemId()) + ".." + hex(symbol.endItemId()) + ", " +
           std::to_string(symbol.pointCount()) + " points, " + std::to_string(symbol.figureCount()) +
           " figures, " + std::to_string(symbol.partCount()) + " parts)";
}

std::string describeBox(const kes::VRect* box) {
    if (box == nullptr) return "-";
    return "box(" + point(box->origin()) + " anchor " + hex(box->anchor()) + " " +
           std::to_string(box->width()) + "x" + std::to_string(box->height()) + " angle " +
           number(box->rotation()) + ")";
}

}  // namespace figeng::testing
