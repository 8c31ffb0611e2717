#pragma once
// Playing an enhanced metafile into a device context. The metafile's own mapping and world
// transform are kept on a scratch context of its own, so that its records never change the
// target's. The target draws in advanced mode with a world transform that takes the metafile's
// logical units to its device pixels, then by the frame-to-rectangle scale into the target's
// logical units, so that coordinates, pen widths, fonts and turned shapes all go through the
// one mapping as they were recorded. Objects the metafile makes live only while it plays.

#include <optional>
#include <span>
#include <vector>

#include "metafile_format.h"
#include "raster.h"

namespace headless::meta {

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
    struct Figure {
        Ring points;
        bool closed = false;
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
    void usePath(Emr type, int mode);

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
    void keep(uint32_t index, HGDIOBJ object);
    void restrictClip();
    void drawPolyline(const std::vector<POINT>& points);
    void addFigure(Ring points, bool closed);
    void extendFigure(const Ring& points);

    HDC hdc_;
    Reader file_;
    HDC scratch_ = nullptr;
    int saved_ = 0;
    int depth_ = 0;
    double sx_ = 1, sy_ = 1, ox_ = 0, oy_ = 0;
    std::vector<HGDIOBJ> table_;
    /// Whether the target records a Windows metafile, so that coordinates and sizes are mapped
    /// here rather than by a world transform on it.
    bool flatten_ = false;
    /// The target's world transform before playing.
    XFORM targetWorld_{1, 0, 0, 1, 0, 0};
    HRGN outerClip_ = nullptr;
    POINT position_{0, 0};
    bool inPath_ = false;
    std::vector<Figure> path_;
};

/// A point rounded to whole units, held to the range of LONG.
POINT rounded(DPoint p);

/// A cubic Bezier run (start, then three points per curve) as a polyline.
Ring flattenBeziers(const Ring& points);

}  // namespace headless::meta
