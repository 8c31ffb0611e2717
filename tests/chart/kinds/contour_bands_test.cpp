/*
 * Checks how the triangles of a 3-D scene get contour band styles according to their heights. The
 * fixture puts triangles into one group and takes styles from the scene's factory. Each test lists
 * bands from the floor upwards, runs assignBandStyles from the scene's root, and then reads the
 * triangles' style or visibility, or the error raised.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chart/series/contour_series.h"
#include "foundation/error/exception.h"
#include "scene3d/faces.h"
#include "scene3d/factory3d.h"
#include "scene3d/object3d.h"
#include "scene3d/point_pool.h"
#include "scene3d/scene3d.h"
#include "scene3d/style3d.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"

using charttovect::ContourSeries;

namespace {

/// A scene with flat triangles at chosen heights and a band table over them.
class ContourBands : public ::testing::Test {
  protected:
    // The second coordinate is the height. One corner stands at lo and two at hi, so the piece
    // spans exactly lo to hi.
    kes::Triangle3D* triangleBetween(float lo, float hi) {
        kes::PointPool& pool = scene.factory().pool();
        auto* t = scene.factory().createTriangle(pool.newPoint(0, lo, 0), pool.newPoint(10, hi, 0),
                                                 pool.newPoint(0, hi, 10), nullptr, 0);
        surface->add(*t);
        return t;
    }

    // A style with a fill and no pen, which is enough for its band to stay visible.
    kes::Style3D* filled(uint32_t colour) {
        const kes::Brush brush(colour, 0);
        return scene.factory().styles().add(nullptr, &brush);
    }

    // Must be declared before surface, whose initialiser already uses this scene's factory.
    kes::Scene3D scene;
    kes::Group3D* surface = scene.factory().createGroup();
};

}  // namespace

TEST_F(ContourBands, EachPieceTakesTheBandItsHeightsLieIn) {
    // Floor at 0, ticks at 0, 10, 20, 30, ceiling at 30.
    kes::Style3D* below = scene.factory().styles().defaultStyle();
    kes::Style3D* first = filled(0x0000FF);
    kes::Style3D* second = filled(0x00FF00);
    kes::Style3D* third = filled(0xFF0000);
    // The first and last entries take what lies outside the ticks. The 0 that ends the last one is
    // no upper limit: a piece from 30 to 40 still belongs there.
    const std::vector<ContourSeries::Band> bands{
        {0, 0, below}, {0, 10, first}, {10, 20, second}, {20, 30, third}, {30, 0, below},
    };
    kes::Triangle3D* low = triangleBetween(0, 10);
    kes::Triangle3D* middle = triangleBetween(12, 18);
    kes::Triangle3D* high = triangleBetween(20, 30);
    kes::Triangle3D* straddling = triangleBetween(9, 15);
    // This piece and the next only touch the floor or the ceiling. Sharing the height 0 or 30 must
    // not pull them into the first or third band.
    kes::Triangle3D* underFloor = triangleBetween(-5, 0);
    kes::Triangle3D* overCeiling = triangleBetween(30, 40);
    ContourSeries::assignBandStyles(scene.root(), bands);
    EXPECT_EQ(low->style, first);
    EXPECT_EQ(middle->style, second);
    EXPECT_EQ(high->style, third);
    // 5 outside the first band, 1 outside the second, 16 outside the third: the walk stops where
    // the cost rises.
    EXPECT_EQ(straddling->style, second);
    EXPECT_EQ(underFloor->style, below);
    EXPECT_EQ(overCeiling->style, below);
}

TEST_F(ContourBands, BandWithNeitherOutlineNorFillHidesItsPieces) {
    kes::Style3D* invisible = scene.factory().styles().add(nullptr, nullptr);
    kes::Style3D* shown = filled(0x00FF00);
    const std::vector<ContourSeries::Band> bands{
        {0, 0, shown}, {0, 10, invisible}, {10, 20, shown}, {20, 0, shown}};
    // Heights 2 to 8 fit the band without pen and brush, while 12 to 18 fit a filled one, so only
    // the first may be hidden.
    kes::Triangle3D* hidden = triangleBetween(2, 8);
    kes::Triangle3D* visible = triangleBetween(12, 18);
    ContourSeries::assignBandStyles(scene.root(), bands);
    EXPECT_EQ(hidden->visibility, static_cast<int32_t>(kes::FigureVisibility::Never));
    EXPECT_NE(visible->visibility, static_cast<int32_t>(kes::FigureVisibility::Never));
}

TEST_F(ContourBands, ObjectThatIsNeitherContainerNorFigureIsRefused) {
    // The walk from the root meets this light, which has no heights to match with a band. The
    // error is expected whatever the bands hold, so null styles will do.
    scene.factory().createLightsource();
    const std::vector<ContourSeries::Band> bands{{0, 0, nullptr}, {0, 0, nullptr}};
    try {
        ContourSeries::assignBandStyles(scene.root(), bands);
        // Reached only when the call returns normally, so a missing error cannot pass unnoticed.
        FAIL();
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_CONNECTION);
    }
}
