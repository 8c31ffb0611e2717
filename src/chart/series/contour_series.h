#pragma once
// Contour charts: a surface of triangles over the grid of the series, cut at the value axis's
// major ticks, each piece coloured by its height band.

#include <cstdint>
#include <span>
#include <vector>

#include "chart/series/drawable_series.h"
#include "foundation/containers/dynamic_array.h"

namespace kes {
class Factory3D;
class Group3D;
class Object3D;
struct Point3D;
class Style3D;
class Style3DTable;
}  // namespace kes

namespace charttovect {

/// DrawingType::Contour. Three-dimensional only: the flat drawing draws nothing. Row k of the grid is
/// contour series k; the colour series' point e styles band e, the points taken in turn.
class ContourSeries : public DrawableSeries {
  public:
    /// Heights are scene y; a band that is not set has low and high -1 and no style.
    struct Band {
        float low = -1.0f;
        float high = -1.0f;
        kes::Style3D* style = nullptr;
    };

    ContourSeries(Chart* chart, DrawingType drawingType);

    /// A contour series joins the grid; the first colour series is held and not kept by
    /// the base; any other series is kept by the base alone.
    bool addSeries(DataSeries* series) override;
    void draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) override;
    void draw3D(Plot* plot) override;

    /// Gives every figure under object the style of the band its height range matches best, and
    /// hides figures whose band style neither outlines nor fills. ERROR_CONNECTION for an object that is
    /// neither a container nor a figure.
    static void assignBandStyles(kes::Object3D& object, std::span<const Band> bands);

  private:
    /// Two triangles for each cell of four positioned grid points, row k of the grid from index
    /// k * m on.
    static void buildCells(kes::Factory3D& factory, kes::Group3D& surface,
                           const std::vector<kes::Point3D*>& grid, int32_t n, int32_t m);
    /// Cuts the surface at the heights of the value axis's major ticks and styles each piece.
    void cutIntoBands(Plot& plot, kes::Group3D& surface);
    /// A lit style of colour point band, taken in turn.
    kes::Style3D* bandStyle(kes::Style3DTable& styles, int32_t band) const;

    DynamicArray<DataSeries*> contourSeries_;
    DataSeries* colourSeries_ = nullptr;
};

}  // namespace charttovect
