#pragma once
// Outlines and tooltips that show how a tree of glyphs was laid out. They draw into a vector
// output and leave the glyphs as they were.

#include <cstdint>
#include <span>

namespace kes {

class CompoundGlyph;
class Glyph;
class GlyphPos;
class KSVect;

/// A border hotspot around the rectangle, in a one-unit pen of the colour and pen style.
void drawDebugRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, uint32_t penStyle,
                   KSVect* out);
/// A tooltip hotspot over the rectangle with the text.
void addDebugTooltip(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* text, KSVect* out);
/// Moves both corners from the glyph's anchor point to its top-left corner (no directions, no
/// baseline).
void anchorToTopLeft(const Glyph& glyph, uint32_t anchor, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2);
/// The glyph's box when its anchor point is (x, y).
void drawDebugOutline(const Glyph& glyph, int32_t x, int32_t y, uint32_t anchor, uint32_t colour,
                      uint32_t penStyle, KSVect* out);
/// The entry's glyph at its position in a content box whose corner is (x, y).
void drawDebugOutline(const GlyphPos& entry, int32_t x, int32_t y, uint32_t colour, uint32_t penStyle,
                      KSVect* out);
/// Glyph::addDebugHotspot for the entry's glyph at its position in a content box whose corner is
/// (x, y).
void addDebugHotspot(const GlyphPos& entry, int32_t x, int32_t y, const char* name, KSVect* out);
/// The content box of the glyph whose anchor point is (x, y), dotted, then every child's box,
/// down the tree; each level takes the next colour while more than one remains.
void drawDebugOutlines(const CompoundGlyph& glyph, int32_t x, int32_t y, uint32_t anchor,
                       std::span<const uint32_t> colours, KSVect* out);
/// A tooltip for every child, down the tree, of the glyph whose anchor point is (x, y).
void addDebugHotspots(const CompoundGlyph& glyph, int32_t x, int32_t y, uint32_t anchor, KSVect* out);

}  // namespace kes
