#pragma once
// Layout boxes: glyphs report their minimum, maximum and preferred sizes, take a size from their
// parent, and draw themselves at a point given with an anchor.

#include <cstdint>

#include "win32/win32.h"

namespace kes {

class KSVect;

/// Sizes are 32-bit logical units; a maximum of -1 means unbounded. Each glyph has an x and a y
/// direction, +1 or -1; -1 mirrors the axis, so the glyph grows towards smaller coordinates.
class Glyph {
  public:
    Glyph() = default;
    Glyph(const Glyph&) = delete;
    Glyph& operator=(const Glyph&) = delete;
    virtual ~Glyph() = default;

    virtual int32_t getWidth() const = 0;
    virtual void setWidth(int32_t width) = 0;
    virtual int32_t getMinWidth() const = 0;
    virtual int32_t getMaxWidth() const = 0;
    /// The height argument is passed as 0 by every caller and read by no glyph.
    virtual int32_t getPrefWidth(int32_t height) const = 0;
    virtual bool widthDependsOnHeight() const = 0;
    virtual int32_t getHeight() const = 0;
    virtual void setHeight(int32_t height) = 0;
    virtual int32_t getMinHeight() const = 0;
    virtual int32_t getMaxHeight() const = 0;
    virtual int32_t getPrefHeight(int32_t width) const = 0;
    virtual bool heightDependsOnWidth() const = 0;
    virtual void setSize(int32_t width, int32_t height) = 0;
    virtual int32_t getXDirection() const = 0;
    virtual int32_t getYDirection() const = 0;
    virtual void draw(int32_t x, int32_t y, uint32_t anchor) = 0;

    /// The glyph's box when its anchor point is (x, y).
    RECT getRect(int32_t x, int32_t y, uint32_t anchor, int32_t dx, int32_t dy) const;

    /// A tooltip hotspot over the glyph's box naming it (its class when name is null) with its
    /// position and sizes, for looking at a layout.
    void addDebugHotspot(int32_t x, int32_t y, uint32_t anchor, const char* name, KSVect* out) const;
};

/// A glyph with children placed in a content box; content coordinates are relative to the
/// glyph's top-left corner.
class CompoundGlyph : public Glyph {
  public:
    virtual int32_t getChildCount() const = 0;
    virtual Glyph* getChild(int32_t index) const = 0;
    /// The child's position in the content box.
    virtual const POINT* getChildPosition(int32_t index) const = 0;
    virtual uint32_t getChildAnchor(int32_t index) const = 0;
    virtual int32_t getContentLeft() const = 0;
    virtual int32_t getContentTop() const = 0;
    virtual int32_t getContentRight() const = 0;
    virtual int32_t getContentBottom() const = 0;
    virtual int32_t getContentWidth() const = 0;
    virtual int32_t getContentHeight() const = 0;

    /// The content box when the glyph's anchor point is (x, y).
    RECT getContentRect(int32_t x, int32_t y, uint32_t anchor, int32_t dx, int32_t dy) const;
};

}  // namespace kes
