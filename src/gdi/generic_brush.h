#pragma once
// Fills that the device has no brush for: gradients and pictures. Each fill turns the shape into
// a clip region and paints the shape's bounding rectangle under it.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "gdi/gdi_brush.h"
#include "rxcore/rxcore.h"
#include "vector/style/brush.h"
#include "vector/style/style_object.h"
#include "win32/win32.h"

struct DisplayRecord;

namespace kes {

class GdiRegion;
class VPoly;

/// A fill painted by the engine itself. It belongs to the brush it is attached to.
class GenericBrush : public StyleObjectSysData, public GdiBrush {
  public:
    GenericBrush(RXDEVICE device, uint32_t fillMode, bool maskMode)
        : device_(device), fillMode_(fillMode), maskMode_(maskMode) {}

    /// Paints bounds clipped to the shape and to the layer's present clip, which it puts back. A
    /// missing or empty shape paints nothing.
    virtual void fillPath(GdiLayer& layer, GdiRegion* shape, const RECT& bounds);
    /// Paints the rectangle, both edges included, under whatever clip stands.
    virtual void paint(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    /// Whether a shape this small is filled in one colour without a region, and which.
    virtual bool useSolidFill(GdiLayer& layer, const RECT& bounds, uint32_t& color);

    [[nodiscard]] bool isMaskMode() const override { return maskMode_; }
    void fillRect(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void fillRoundRect(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom,
                       int32_t cornerW, int32_t cornerH) override;
    void fillPie(GdiLayer& layer, const VArc& arc) override;
    void fillChord(GdiLayer& layer, const VArc& arc) override;
    void fillEllipse(GdiLayer& layer, int32_t cx, int32_t cy, int32_t rx, int32_t ry) override;
    void fillPolygon(GdiLayer& layer, std::span<const POINT> points) override;
    void fillPolyPolygon(GdiLayer& layer, std::span<const POINT> points,
                         std::span<const int32_t> counts) override;

    [[nodiscard]] RXDEVICE device() const { return device_; }
    [[nodiscard]] uint32_t fillMode() const { return fillMode_; }

  private:
    void fillRegion(GdiLayer& layer, std::unique_ptr<GdiRegion> region, const RECT& bounds);
    /// Fills a pie or a chord as the polygon that flatten makes of it.
    void fillFlattened(GdiLayer& layer, const VArc& arc, void (VPoly::*flatten)(const VArc&, int32_t));
    /// Fills the figures whose points these are: a shape small enough for one colour is drawn by
    /// drawSolid(handle) with that colour's brush selected, any other through makeRegion().
    template <class DrawSolid, class MakeRegion>
    void fillFigures(GdiLayer& layer, std::span<const POINT> points, DrawSolid drawSolid,
                     MakeRegion makeRegion);

    RXDEVICE device_;
    uint32_t fillMode_;
    bool maskMode_;
};

/// A colour of a gradient at a position from 0 to 1000.
struct GenericGradientStop {
    uint32_t color = 0;
    int32_t position = 0;
};

/// A gradient painted as at most 256 bands of solid colour between its stops.
class GenericGradientBrush : public GenericBrush {
  public:
    static constexpr int32_t kEndPosition = 1000;
    static constexpr int32_t kMaxBands = 256;

    using GenericBrush::GenericBrush;

    /// Adds a stop after those at its position or before; above 1000 raises ERROR_INVALID_STATE.
    void addStop(int32_t position, uint32_t color);
    [[nodiscard]] const std::vector<GenericGradientStop>& stops() const { return stops_; }

    /// Raises ERROR_INVALID_STATE with fewer than two stops.
    void paint(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    /// True below 2 device pixels in either direction, with the mean of the first and last stop;
    /// raises ERROR_INDEX_OUT_OF_RANGE without stops.
    bool useSolidFill(GdiLayer& layer, const RECT& bounds, uint32_t& color) override;

    /// Tenths of a degree.
    [[nodiscard]] virtual int32_t getAngle() const = 0;
    virtual int32_t getBandCount(GdiLayer& layer, RXHANDLE dc, int32_t left, int32_t top, int32_t right,
                                 int32_t bottom) = 0;
    /// The band frame: P0 to P1 runs along the gradient, P3 lies below P0.
    virtual void setup(const std::array<POINT, 4>& frame) = 0;
    /// Paints the band between the positions with the brush selected on dc.
    virtual void paintBand(GdiLayer& layer, RXHANDLE dc, int32_t from, int32_t to) = 0;

  private:
    class BandBrushes;

    [[nodiscard]] std::array<POINT, 4> bandFrame(int32_t left, int32_t top, int32_t right,
                                                 int32_t bottom) const;
    [[nodiscard]] uint32_t meanColor() const;

    std::vector<GenericGradientStop> stops_;
};

/// Bands across the frame, from its P0-P3 edge to its P1-P2 edge; a focus between 0 and 100
/// percent runs them from both edges towards the line at that fraction.
class GenericLinearGradientBrush : public GenericGradientBrush {
  public:
    GenericLinearGradientBrush(RXDEVICE device, int32_t focusPercent, int32_t angle, uint32_t fillMode,
                               bool maskMode);
    GenericLinearGradientBrush(RXDEVICE device, uint32_t startColor, uint32_t endColor, int32_t focusPercent,
                               int32_t angle, uint32_t fillMode, bool maskMode);

    [[nodiscard]] int32_t getAngle() const override { return angle_; }
    int32_t getBandCount(GdiLayer& layer, RXHANDLE dc, int32_t left, int32_t top, int32_t right,
                         int32_t bottom) override;
    void setup(const std::array<POINT, 4>& frame) override;
    void paintBand(GdiLayer& layer, RXHANDLE dc, int32_t from, int32_t to) override;

  private:
    int32_t focusPercent_;
    int32_t angle_;
    int32_t ux_ = 0;
    int32_t uy_ = 0;
    std::array<POINT, 4> frame_{};
};

/// The gradients that shrink towards a centre point given in percent of the frame: the band count
/// is half the larger device extent of the shape.
class GenericCentredGradientBrush : public GenericGradientBrush {
  public:
    GenericCentredGradientBrush(RXDEVICE device, int32_t centreXPercent, int32_t centreYPercent,
                                uint32_t fillMode, bool maskMode);
    /// Stops (0, outer colour) and (1000, centre colour).
    GenericCentredGradientBrush(RXDEVICE device, uint32_t outerColor, uint32_t centreColor,
                                int32_t centreXPercent, int32_t centreYPercent, uint32_t fillMode,
                                bool maskMode);

    [[nodiscard]] int32_t getAngle() const override { return 0; }
    int32_t getBandCount(GdiLayer& layer, RXHANDLE dc, int32_t left, int32_t top, int32_t right,
                         int32_t bottom) override;

  protected:
    /// Keeps the frame's width and height, both edges counted.
    void setFrameSize(const std::array<POINT, 4>& frame);

    int32_t centreXPercent_;
    int32_t centreYPercent_;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

/// Discs around the centre point: stop 0 at the frame's farthest corner, 1000 at the centre.
class GenericRadialGradientBrush : public GenericCentredGradientBrush {
  public:
    using GenericCentredGradientBrush::GenericCentredGradientBrush;

    void setup(const std::array<POINT, 4>& frame) override;
    void paintBand(GdiLayer& layer, RXHANDLE dc, int32_t from, int32_t to) override;

  private:
    POINT centre_{0, 0};
};

/// Rectangles shrinking from the whole frame at 0 to the centre point at 1000.
class GenericBoxRadialGradientBrush : public GenericCentredGradientBrush {
  public:
    using GenericCentredGradientBrush::GenericCentredGradientBrush;

    void setup(const std::array<POINT, 4>& frame) override;
    void paintBand(GdiLayer& layer, RXHANDLE dc, int32_t from, int32_t to) override;

  private:
    RECT frame_{0, 0, 0, 0};
};

/// Has the host draw a picture, tiled or stretched, into the fill rectangle. The host record and
/// the picture record are lent by the brush and must outlive this object; the tile is copied.
class GenericPlayTagBrush : public GenericBrush {
  public:
    GenericPlayTagBrush(RXDEVICE device, const DisplayRecord* source, const Brush::PictureRecord& record,
                        const Brush::Tile& tile, uint32_t pictureMode, uint32_t fillMode, bool maskMode);

    /// Without a host record nothing is painted.
    void paint(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    /// The host's answer; ERROR_CONNECTION when it cannot tell the picture's size.
    int32_t requestPicture(RXHANDLE dc, int32_t left, int32_t top, int32_t right, int32_t bottom);

  private:
    const DisplayRecord* source_;
    const Brush::PictureRecord* record_;
    Brush::Tile tile_;
    uint32_t pictureMode_;
};

/// The generic brush for a gradient or picture brush; null for other kinds and unknown gradients.
/// Raises ERROR_INVALID_STATE for a stop above 100 percent.
std::unique_ptr<GenericBrush> createGenericBrush(RXDEVICE device, const Brush& brush, bool maskMode);

}  // namespace kes
