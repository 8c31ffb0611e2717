#pragma once
// Playing an enhanced metafile into a device context. The metafile's own mapping and world
// transform are kept on a scratch context of its own, so that its records never change the
// target's. The target draws in advanced mode with a world transform that takes the metafile's
// logical units to its device pixels, then by the frame-to-rectangle scale into the target's
// logical units, so that coordinates, pen widths, fonts and turned shapes all go through the
// one mapping as they were recorded. Objects the metafile makes live only while it plays.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "metafile_format.h"
#include "raster.h"

namespace headless::meta {

/// A bitmap that a record holds, as a 32-bit DIB section selected into a memory context of its
/// own; of no size when the record's header or bits are not usable.
class RecordBitmap {
  public:
    RecordBitmap(std::span<const uint8_t> info, std::span<const uint8_t> bits);
    ~RecordBitmap();
    RecordBitmap(const RecordBitmap&) = delete;
    RecordBitmap& operator=(const RecordBitmap&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    HBITMAP bitmap_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

class EnhPlayer {
  public:
    EnhPlayer(HDC hdc, std::span<const uint8_t> bits, const RECT& rect);
    ~EnhPlayer();
    EnhPlayer(const EnhPlayer&) = delete;
    EnhPlayer& operator=(const EnhPlayer&) = delete;

    /// Plays every record; false when a record that does not fit stopped the play early.
    bool play();

  private:
    enum class Step { Next, Stop, End };
    /// The state that SaveDC keeps for the player alone.
    struct Selection {
        /// Arcs, chords and pies run clockwise from their start.
        bool clockwise = false;
    };

    struct RecordHandler;
    /// How a record type is played; null for records that are passed over.
    static const RecordHandler* handlerOf(Emr type);
    Step playRecord(Emr type, Reader& r, uint32_t size);
    Step playPoly(Emr type, Reader& r, uint32_t size);
    Step playPolyPoly(Emr type, Reader& r, uint32_t size);
    Step playBox(Emr type, Reader& r);
    Step playBitmap(Emr type, Reader& r, uint32_t size);
    Step playText(Emr type, Reader& r, uint32_t size);
    /// One string laid out as ExtTextOut records keep it, at `at` within the record.
    Step playTextAt(bool wide, Reader& r, size_t at);
    Step playPolyText(Emr type, Reader& r, uint32_t size);
    /// Takes the target's current position back after text that moved it.
    void followTextPosition();
    Step playSmallText(Reader& r, uint32_t size);
    Step playPolyDraw(Emr type, Reader& r, uint32_t size);
    Step playAngleArc(Reader& r);
    /// A line from the current position to the arc's start, the arc, and the position at its end;
    /// `box` excludes its right and bottom edges.
    void playArcTo(const RECT& box, POINT from, POINT to);
    /// FillRgn, FrameRgn, InvertRgn and PaintRgn, whose regions are in the metafile's logical units.
    Step playRegion(Emr type, Reader& r, uint32_t size);
    Step playGradient(Reader& r, uint32_t size);
    Step playMaskBlt(Reader& r, uint32_t size);
    Step playPlgBlt(Reader& r, uint32_t size);
    Step playTransparentBlt(Reader& r, uint32_t size);
    /// The bitmap whose header and bits a record places by the four fields at `fieldsAt`
    /// (header offset and size, bits offset and size); null when there is none to draw.
    std::unique_ptr<RecordBitmap> recordBitmap(Reader& r, size_t fieldsAt);
    /// Combines the target's clip with boxes of its device pixels.
    void clipToBoxes(const std::vector<pixman_box32_t>& boxes, int mode);
    void setMetaRegion();
    void offsetClip(POINT by);
    void setBrushOrigin(POINT device);
    /// Draws a run of figures (a line from the current position first) as one line, or adds
    /// it to the path; the current position moves to `end`.
    void strokeRun(std::vector<Ring> figures, std::vector<bool> closed, POINT end);
    Step makeObject(Emr type, Reader& r, uint32_t size);
    Step makePen(uint32_t index, Reader& r, uint32_t size);
    Step makeExtPen(uint32_t index, Reader& r, uint32_t size);
    Step makePatternBrush(Emr type, uint32_t index, Reader& r, uint32_t size);
    Step makeFont(uint32_t index, Reader& r, uint32_t size);
    Step selectObject(Reader& r, bool palette);
    Step playClipRegion(Reader& r, uint32_t size);
    /// The records that set or scale the metafile's window and viewport.
    Step playMapping(Emr type, Reader& r, uint32_t size);
    void moveTo(POINT to);
    void lineTo(POINT to);
    void saveDc();
    void restoreDc(int relative);
    void deleteObject(uint32_t index);

    /// A point of the metafile as the target is given it: the target's world transform maps it.
    DPoint map(POINT p) const;
    POINT mapRounded(POINT p) const;
    RECT mapRect(const RECT& r) const;
    /// How much a metafile length along x or y grows on its way to the target: 1 unless the
    /// target records a Windows metafile, which is given mapped sizes.
    double lengthScale(bool vertical) const;
    /// The target's world transform for the metafile's mapping of the moment.
    XFORM metafileToTarget() const;
    /// Sets that transform on the target when it is not already there.
    void applyTransform();
    /// A metafile device rectangle in the target's device pixels.
    RECT deviceToTargetDevice(const RECT& r) const;
    /// Whether drawing in the target reverses the metafile's sense of turning.
    bool mirrored() const;

    HGDIOBJ* slot(uint32_t index);
    /// The object a record names by its table entry or as a stock object; null for none.
    HGDIOBJ objectAt(uint32_t index);
    /// A point of the metafile, in fractions of its logical units, in the target's.
    DPoint mapExact(DPoint p) const;
    void keep(uint32_t index, HGDIOBJ object);
    void restrictClip();
    void drawPolyline(const std::vector<POINT>& points);
    /// Whether the target is building a path, which the drawing records then add to.
    bool targetBuildsPath() const;
    /// Moves the target's current position, unless it is there already while a path is built.
    void moveTarget(POINT to);
    void selectClipPath(int mode);

    HDC hdc_;
    Reader file_;
    HDC scratch_ = nullptr;
    int saved_ = 0;
    int depth_ = 0;
    Selection selection_;
    std::vector<Selection> savedSelections_;
    double sx_ = 1, sy_ = 1, ox_ = 0, oy_ = 0;
    std::vector<HGDIOBJ> table_;
    /// Whether the target records a Windows metafile, so that coordinates and sizes are mapped
    /// here rather than by a world transform on it.
    bool flatten_ = false;
    /// The target's world transform before playing.
    XFORM targetWorld_{1, 0, 0, 1, 0, 0};
    HRGN outerClip_ = nullptr;
    POINT position_{0, 0};
};

/// A point rounded to whole units, held to the range of LONG.
POINT rounded(DPoint p);

/// A cubic Bezier run (start, then three points per curve) as a polyline.
Ring flattenBeziers(const Ring& points);

}  // namespace headless::meta
