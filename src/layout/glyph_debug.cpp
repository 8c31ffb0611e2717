/*
 * Reports the geometry of a laid-out glyph tree as rectangle and tooltip hotspots in a KSVect. An
 * anchor point is first turned into a top-left box by boxOf and anchorToTopLeft. The two tree
 * functions do this for the root, then walk down, using the corner of each compound child's box as
 * the origin for that child's own children. Sizes and positions are read through the glyphs'
 * getters, so the output shows whatever the last layout left, and coordinate sums saturate instead
 * of wrapping.
 */
#include "layout/glyph_debug.h"

#include <typeinfo>
#include <vector>

#if defined(__GNUG__)
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#endif

#include "foundation/math/numeric.h"
#include "foundation/text/string.h"
#include "foundation/text/wstring.h"
#include "layout/glyph.h"
#include "layout/glyph_pos.h"
#include "vector/ks_vect.h"
#include "vector/shape/anchor_code.h"
#include "vector/style/pen.h"

namespace kes {
namespace {

// typeid on a reference to a polymorphic type yields the dynamic type, so the result names the
// concrete glyph class and not Glyph. Where names come mangled they are demangled; otherwise a
// leading "class " is cut off.
String classNameOf(const Glyph& glyph) {
    const char* raw = typeid(glyph).name();
#if defined(__GNUG__)
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the std::free deleter. If it fails,
    // the raw name is used below.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(raw, nullptr, nullptr, &status), &std::free);
    if (status == 0 && readable != nullptr) return String(readable.get());
#endif
    String name(raw);
    const String prefix("class ");
    if (name.startsWith(prefix)) return String(name, prefix.length());
    return name;
}

struct Box {
    int32_t x1, y1, x2, y2;
};

Box boxOf(const Glyph& glyph, int32_t x, int32_t y, uint32_t anchor) {
    // The box is built as if (x, y) were its top-left corner and then shifted. A 100 by 40 glyph
    // anchored bottom right at (200, 50) starts as (200, 50, 300, 90) and ends as (100, 10, 200,
    // 50).
    Box box{x, y, addSaturated(x, glyph.getWidth()), addSaturated(y, glyph.getHeight())};
    anchorToTopLeft(glyph, anchor, box.x1, box.y1, box.x2, box.y2);
    return box;
}

// A child's corner in the content box of a parent whose top-left corner is (x, y).
POINT childPoint(const CompoundGlyph& parent, int32_t x, int32_t y, const POINT& position) {
    // With the parent's corner at 100, a content left of 5 and a position of 20, the child's
    // anchor point lies at 125.
    return {addSaturated(addSaturated(x, parent.getContentLeft()), position.x),
            addSaturated(addSaturated(y, parent.getContentTop()), position.y)};
}

}  // namespace

void drawDebugRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, uint32_t penStyle,
                   KSVect* out) {
    Pen pen;
    pen.set(colour, 0, 1, 1, penStyle, 0, 0);
    out->borderHotspotRect(x1, y1, x2, y2, &pen, nullptr);
}

void addDebugTooltip(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* text, KSVect* out) {
    const WString wide(text);
    out->tooltipHotspotRect(x1, y1, x2, y2, wide.view(), nullptr);
}

void anchorToTopLeft(const Glyph& glyph, uint32_t anchor, int32_t& x1, int32_t& y1, int32_t& x2,
                     int32_t& y2) {
    int32_t dx = 0;
    int32_t dy = 0;
    // Any anchor that is not a box point leaves both offsets at 0, so the given point is then
    // treated as the top-left corner.
    if (isBoxPoint(anchor)) {
        const HorizontalAnchor column = horizontalHalf(anchor);
        const VerticalAnchor row = verticalHalf(anchor);
        if (column == HorizontalAnchor::Right) dx = glyph.getWidth();
        // Integer division rounds the half down: a width of 25 shifts by 12.
        if (column == HorizontalAnchor::Centre) dx = glyph.getWidth() / 2;
        if (row == VerticalAnchor::Bottom) dy = glyph.getHeight();
        if (row == VerticalAnchor::Middle) dy = glyph.getHeight() / 2;
    }
    // Both corners move by the same offset, which keeps the rectangle's size unless a coordinate
    // saturates.
    x1 = subtractSaturated(x1, dx);
    x2 = subtractSaturated(x2, dx);
    y1 = subtractSaturated(y1, dy);
    y2 = subtractSaturated(y2, dy);
}

void drawDebugOutline(const Glyph& glyph, int32_t x, int32_t y, uint32_t anchor, uint32_t colour,
                      uint32_t penStyle, KSVect* out) {
    const Box box = boxOf(glyph, x, y, anchor);
    drawDebugRect(box.x1, box.y1, box.x2, box.y2, colour, penStyle, out);
}

void drawDebugOutline(const GlyphPos& entry, int32_t x, int32_t y, uint32_t colour, uint32_t penStyle,
                      KSVect* out) {
    drawDebugOutline(*entry.glyph, addSaturated(x, entry.position.x), addSaturated(y, entry.position.y),
                     entry.anchor, colour, penStyle, out);
}

void Glyph::addDebugHotspot(int32_t x, int32_t y, uint32_t anchor, const char* name, KSVect* out) const {
    const Glyph& glyph = *this;
    const Box box = boxOf(glyph, x, y, anchor);
    String text = name != nullptr ? String(name) : classNameOf(glyph);
    // Gives text such as "Name: (100,10)->(200,50)", then a second line with the current, minimum
    // and preferred sizes as width,height pairs.
    text.append(": (").appendInt(box.x1).append(",").appendInt(box.y1).append(")->(").appendInt(box.x2);
    text.append(",").appendInt(box.y2).append(")\nSize (").appendInt(glyph.getWidth()).append(",");
    text.appendInt(glyph.getHeight()).append("), MinSize (").appendInt(glyph.getMinWidth()).append(",");
    text.appendInt(glyph.getMinHeight()).append("), PrefSize (").appendInt(glyph.getPrefWidth(0)).append(",");
    text.appendInt(glyph.getPrefHeight(0)).append(")");
    addDebugTooltip(box.x1, box.y1, box.x2, box.y2, text.c_str(), out);
}

void addDebugHotspot(const GlyphPos& entry, int32_t x, int32_t y, const char* name, KSVect* out) {
    entry.glyph->addDebugHotspot(addSaturated(x, entry.position.x), addSaturated(y, entry.position.y),
                                 entry.anchor, name, out);
}

// The tree is walked with a list of pending glyphs, each with the corner of its box.
void drawDebugOutlines(const CompoundGlyph& glyph, int32_t x, int32_t y, uint32_t anchor,
                       std::span<const uint32_t> colours, KSVect* out) {
    // Each level reads colours[0], so an empty span has to be turned away here.
    if (colours.empty()) return;
    const Box top = boxOf(glyph, x, y, anchor);
    struct Pending {
        const CompoundGlyph* glyph;
        POINT corner;
        std::span<const uint32_t> colours;
    };
    // The list is used as a stack holding resolved top-left corners, so no anchor has to be kept
    // with a pending glyph. The spans point into the caller's colours, which outlive the walk.
    std::vector<Pending> pending{{&glyph, {top.x1, top.y1}, colours}};
    while (!pending.empty()) {
        // Copied, not referenced: pop_back destroys the element, and the push_back below may
        // reallocate the list.
        const Pending level = pending.back();
        pending.pop_back();
        const CompoundGlyph& parent = *level.glyph;
        const POINT& at = level.corner;
        drawDebugRect(addSaturated(at.x, parent.getContentLeft()), addSaturated(at.y, parent.getContentTop()),
                      addSaturated(at.x, parent.getContentRight()),
                      addSaturated(at.y, parent.getContentBottom()), level.colours[0],
                      static_cast<uint32_t>(PenStyle::Dot), out);
        // The last colour repeats for all deeper levels. With colours A, B, C the root's content
        // box is A, its children and their content boxes are B, and everything below is C.
        const std::span<const uint32_t> childColours =
            level.colours.size() > 1 ? level.colours.subspan(1) : level.colours;
        for (int32_t i = 0; i < parent.getChildCount(); ++i) {
            const Glyph& child = *parent.getChild(i);
            const POINT p = childPoint(parent, at.x, at.y, *parent.getChildPosition(i));
            const uint32_t anchor = parent.getChildAnchor(i);
            drawDebugOutline(child, p.x, p.y, anchor, childColours[0], static_cast<uint32_t>(PenStyle::Solid),
                             out);
            // Only compound glyphs have children to descend into; other glyphs end the walk after
            // their outline.
            if (const auto* compound = dynamic_cast<const CompoundGlyph*>(&child)) {
                // The child's point belongs to its own anchor, while its content coordinates count
                // from its top-left corner, so the corner is resolved before the child is queued.
                const Box box = boxOf(child, p.x, p.y, anchor);
                pending.push_back({compound, {box.x1, box.y1}, childColours});
            }
        }
    }
}

void addDebugHotspots(const CompoundGlyph& glyph, int32_t x, int32_t y, uint32_t anchor, KSVect* out) {
    // The root's box serves only as the origin; the root itself gets no tooltip.
    const Box top = boxOf(glyph, x, y, anchor);
    struct Pending {
        const CompoundGlyph* glyph;
        POINT corner;
    };
    std::vector<Pending> pending{{&glyph, {top.x1, top.y1}}};
    while (!pending.empty()) {
        // Taken by copy for the same reason as in drawDebugOutlines. All children of one parent
        // get their tooltips before any of its grandchildren.
        const Pending level = pending.back();
        pending.pop_back();
        const CompoundGlyph& parent = *level.glyph;
        for (int32_t i = 0; i < parent.getChildCount(); ++i) {
            const Glyph& child = *parent.getChild(i);
            const POINT p = childPoint(parent, level.corner.x, level.corner.y, *parent.getChildPosition(i));
            const uint32_t anchor = parent.getChildAnchor(i);
            // A null name makes the tooltip show the child's class.
            child.addDebugHotspot(p.x, p.y, anchor, nullptr, out);
            if (const auto* compound = dynamic_cast<const CompoundGlyph*>(&child)) {
                const Box box = boxOf(child, p.x, p.y, anchor);
                pending.push_back({compound, {box.x1, box.y1}});
            }
        }
    }
}

}  // namespace kes
