/*
 * Runs small scenes through projection, lighting, culling and drawing, and compares colours,
 * coordinates and recorded calls with numbers worked out by hand. A test first makes faces through
 * the factory, then builds a FigureSet3D, which collects the faces present at that moment.
 * Projection3D projects the points, computes the colours and takes culled faces out of the set,
 * and draw sends the remaining ones to a recorder. Colours and projected coordinates are stored in
 * the faces and points themselves, so culled faces can still be inspected and a second projection
 * overwrites the first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "foundation/math/angles.h"
#include "scene3d/faces.h"
#include "scene3d/factory3d.h"
#include "scene3d/figure_set3d.h"
#include "scene3d/projection3d.h"
#include "scene3d/scene3d.h"
#include "scene3d/stack_point_mapper.h"
#include "support/error_code.h"
#include "support/recorders/vect_recorder.h"
#include "vector/transform/transform_stack.h"

namespace kes {
namespace {

using figeng::testing::codeOf;
using figeng::testing::PointListCall;
using figeng::testing::VectRecorder;

// The order of the members matters: factory refers to the scene's own factory, and style is added
// through it from grey, so scene, factory and grey must be initialised before style. The style has
// a brush and no pen.
struct LitScene : ::testing::Test {
    Scene3D scene;
    Factory3D& factory = scene.factory();
    Brush grey{0x808080, 0};
    Style3D* style = factory.styles().add(nullptr, &grey);

    /// A square in the x-y plane turned by angle about y; it faces +z at 0.
    Quadrangle3D* square(float angle) {
        Quadrangle3D* face = factory.createRectangleXY({-1, -1, 0}, 2, 2, 1, style);
        face->rotateY(angle);
        return face;
    }
};

using ProjectionTest = LitScene;

TEST_F(ProjectionTest, ParallelProjectionCullsBeforeLighting) {
    Quadrangle3D* front = square(0);
    // The last argument, -1, turns the normal to -z, away from the view. The next face has its
    // normal along x, so it is seen edge-on, and both are culled.
    Quadrangle3D* back = factory.createRectangleXY({-1, -1, -5}, 2, 2, -1, style);
    Quadrangle3D* edgeOn = factory.createRectangleYZ({0, 0, 0}, 1, 1, 1, style);
    scene.setAmbientGrey(85);
    factory.createLightsource();
    FigureSet3D set(&scene);
    ASSERT_EQ(set.count(), 3);
    Projection3D projection;
    projection.project(set);
    ASSERT_EQ(set.count(), 1);
    EXPECT_EQ(set.at(0), front);
    // An index past the remaining faces gives null, even though the set began with three.
    EXPECT_EQ(set.at(1), nullptr);
    EXPECT_EQ(front->diffuse, 0xFFFFFFu);  // 85 + 255, clamped
    EXPECT_EQ(back->diffuse, 0xFFFFFFu);   // untouched: culled before lighting
    (void)edgeOn;
}

TEST_F(ProjectionTest, LightFallsOffWithTheCosineAndAddsAHighlight) {
    Quadrangle3D* tilted = square(kPi / 3);  // 60 degrees from the light
    Quadrangle3D* front = square(0);
    scene.setAmbientGrey(85);
    Lightsource3D* light = factory.createLightsource();
    light->color = 0x0000FF;
    FigureSet3D set(&scene);
    Projection3D projection;
    projection.project(set);
    ASSERT_EQ(set.count(), 2);
    // cos 60 degrees is 0.5, and 0.5 * 255 is cut to 127. Red is the low byte, so it becomes 85 +
    // 127 = 212, while green and blue keep the ambient 85.
    EXPECT_EQ(tilted->diffuse, (85u + 127u) | 85u << 8 | 85u << 16);
    EXPECT_EQ(tilted->specular, 0u);  // intensity 0: no highlight

    // A light 60 degrees off the view: the half vector lies 30 degrees from the front face's
    // normal, cos^30 of that times 255/256 is 0.01325, times 255 gives 3; the tilted face is 60
    // degrees the other way, 90 degrees from the half vector, and gets neither.
    light->setDirection(-std::sin(kPi / 3), 0, std::cos(kPi / 3));
    light->specularIntensity = 255;
    // Moving a light needs no new projection. The colours are computed afresh from the ambient
    // level and not added to the previous ones, otherwise red would stay clamped at 255.
    projection.computeLighting(set);
    EXPECT_EQ(front->specular, 3u);
    EXPECT_EQ(front->diffuse, (85u + 127u) | 85u << 8 | 85u << 16);
    EXPECT_EQ(tilted->specular, 0u);
    // This normal is 120 degrees from the light. The negative cosine adds nothing, which leaves
    // the ambient 85 = 0x55 in all channels.
    EXPECT_EQ(tilted->diffuse, 0x555555u);

    light->setDirection(0, 0, -1);  // from behind: neither diffuse nor highlight
    projection.computeLighting(set);
    EXPECT_EQ(front->diffuse, 0x555555u);
    EXPECT_EQ(front->specular, 0u);
}

// Covers a face without a style, one whose style has lighting switched off, and a line. They stay
// in the set with white diffuse and zero specular, the pair that leaves a pen or brush colour
// unchanged.
TEST_F(ProjectionTest, FacesThatDrawNothingOrAreUnlitKeepTheirColours) {
    Quadrangle3D* bare = factory.createRectangleXY({0, 0, 0}, 1, 1, 1, nullptr);
    Quadrangle3D* unlit = square(0);
    Style3D* flat = factory.styles().add(nullptr, &grey);
    flat->lit = false;
    unlit->style = flat;
    Line3D* line = factory.createLineAt({0, 0, 0}, {1, 1, 1}, style);
    factory.createLightsource();
    FigureSet3D set(&scene);
    Projection3D projection;
    projection.project(set);
    EXPECT_EQ(set.count(), 3);
    for (const Figure3D* face :
         {static_cast<Figure3D*>(bare), static_cast<Figure3D*>(unlit), static_cast<Figure3D*>(line)}) {
        EXPECT_EQ(face->diffuse, 0xFFFFFFu);
        EXPECT_EQ(face->specular, 0u);
    }
}

TEST_F(ProjectionTest, VisibilityFlagsOverruleCulling) {
    Quadrangle3D* forced = factory.createRectangleXY({0, 0, 0}, 1, 1, -1, style);
    // The sign overrules the orientation: 1 keeps a face turned away from the view, and -1 below
    // removes one that faces it.
    forced->visibility = 1;
    Quadrangle3D* never = square(0);
    never->visibility = -1;
    FigureSet3D set(&scene);
    Projection3D projection;
    projection.project(set);
    ASSERT_EQ(set.count(), 1);
    EXPECT_EQ(set.at(0), forced);
}

TEST_F(ProjectionTest, PerspectiveLightsEveryFaceFirst) {
    Quadrangle3D* front = square(0);
    Quadrangle3D* away = factory.createRectangleXY({-1, -1, -5}, 2, 2, -1, style);
    // With no ambient light, a face that was lit but turned away becomes black. That tells it
    // apart from a face never lit, which would still be white.
    scene.ambient = 0;
    factory.createLightsource()->color = 0x00FF00;
    FigureSet3D set(&scene);
    Projection3D projection;
    // The setting is held between 0 and 100: 150 becomes 100, and at the end -3 becomes 0. It is
    // an angle in degrees, and half of it enters the tangent below.
    projection.setPerspective(150, 0, 0);
    EXPECT_EQ(projection.perspective, 100);
    projection.setPerspective(30, 0, 0);
    projection.project(set);
    EXPECT_EQ(set.count(), 1);
    EXPECT_EQ(front->diffuse, 0x00FF00u);
    EXPECT_EQ(away->diffuse, 0u);  // lit with its normal away from the light, then culled

    // The division centres the points: the square spans 2 units, so d = 2 / tan(15 degrees).
    const float d = 2.0f / std::tan(30.0f * kPi / 180.0f / 2.0f);
    const Point3D* corner = front->getVertex(0);
    EXPECT_FLOAT_EQ(corner->projected.x, -1.0f * d / (d + 0.0f));
    // d is about 7.46, so at z = -5 the factor is 7.46 / 2.46, about 3.03. The face is no longer
    // in the set, but its points belong to the pool and are projected all the same.
    EXPECT_FLOAT_EQ(away->getVertex(0)->projected.x, -1.0f * d / (d - 5.0f));

    projection.setPerspective(-3, 0, 0);
    EXPECT_EQ(projection.perspective, 0);
}

TEST_F(ProjectionTest, MirroringFlipsAboutTheCornersAndTheLights) {
    // Mirroring maps x to the sum of the two corner values minus x, here 0 + 10 - x. The face's 1
    // becomes 9, and the second corner's own 10 becomes 0.
    scene.corner1.world = {0, 0, 0};
    scene.corner2.world = {10, 4, 0};
    Quadrangle3D* face = factory.createRectangleYZ({1, 1, 0}, 2, 1, 1, style);  // normal +x
    // The face is edge-on to the view and would be culled before being lit. Forcing it visible
    // lets its colour be checked.
    face->visibility = 1;
    // Normalised, x is -0.707, which faces away from a +x normal. With x negated, the light adds
    // 0.707 * 255 = 180 = 0xB4 to each channel; red already holds the ambient 255 and is clamped,
    // giving 0xB4B4FF.
    factory.createLightsource()->setDirection(-1, 0, 1);
    Projection3D projection;
    FigureSet3D plain(&scene);
    projection.project(plain);
    EXPECT_EQ(face->diffuse, 0x0000FFu);  // turned away from the light: ambient alone

    projection.mirrorX = true;
    FigureSet3D mirrored(&scene);
    projection.project(mirrored);
    EXPECT_FLOAT_EQ(face->getVertex(0)->projected.x, 9.0f);  // 10 - 1
    EXPECT_EQ(scene.corner2.projected.x, 0.0f);
    // The light's x is negated, so the face's +x normal now meets it at 45 degrees.
    EXPECT_EQ(face->diffuse, 0xB4B4FFu);
}

TEST_F(ProjectionTest, ViewsTurnInTheOrderOfTheirNames) {
    Projection3D projection;
    projection.setSideView();
    Vector3D p{1, 0, 0};
    // Source and destination are the same vector here, so the result must not depend on components
    // already overwritten.
    projection.view.transformPoint(p, p);
    EXPECT_NEAR(p.z, 1.0f, 1e-6f);
    projection.setTopView();
    Vector3D q{0, 1, 0};
    projection.view.transformPoint(q, q);
    EXPECT_NEAR(q.z, -1.0f, 1e-6f);
    projection.setCabinet();
    EXPECT_FLOAT_EQ(projection.view.m[2][0], 0.4472f);
    // A setter replaces the view and does not add to it: y maps to itself again although the top
    // view had turned it onto z.
    EXPECT_FLOAT_EQ(projection.view.m[1][1], 1.0f);
    projection.setOblique(300, 900);
    EXPECT_FLOAT_EQ(projection.view.m[2][0], 0.5f);
    EXPECT_NEAR(projection.view.m[2][1], -0.25f, 1e-6f);

    projection.setPresetView(1);
    Matrix3D expected;
    // The comparison is byte for byte, so the expected matrix needs the same angles and the same
    // order, y before x. Swapping the rotations gives a different view.
    expected.rotateY(kPi * 45 / 180);
    expected.rotateX(kPi * 30 / 180);
    EXPECT_EQ(std::memcmp(&projection.view, &expected, sizeof expected), 0);
    // A number without a preset resets the view to the identity.
    projection.setPresetView(9);
    const Matrix3D identity;
    EXPECT_EQ(std::memcmp(&projection.view, &identity, sizeof identity), 0);
}

using StyleTest = LitScene;

TEST_F(StyleTest, LitCopiesAreCachedPerColourPairAndTintedFromTheOriginal) {
    Pen pen(0x204080, 0);
    Brush brush(0x808080, 0);
    Style3D* lit = factory.styles().add(&pen, &brush);
    // Diffuse scales a channel and specular is then added: 0x80 * 0x80 / 0xFF gives 0x40. Full
    // diffuse with a specular of 1 gives 0x80 + 1 = 0x81, which would be 0x41 if the first tinted
    // copy were used as the source.
    const Brush* half = lit->getLitBrush(0x808080, 0);
    EXPECT_EQ(half->getColor(), 0x404040u);
    EXPECT_EQ(lit->getLitBrush(0x808080, 0), half);
    EXPECT_EQ(lit->getLitBrush(0xFFFFFF, 0x010101)->getColor(), 0x818181u);  // from the original
    EXPECT_EQ(lit->getLitPen(0xFFFFFF, 0)->paint().getColor(), 0x204080u);
    // Black diffuse removes the pen's own colour, so the specular part is all that remains.
    EXPECT_EQ(lit->getLitPen(0x000000, 0x0A0A0A)->paint().getColor(), 0x0A0A0Au);

    Style3D* nothing = factory.styles().add(nullptr, nullptr);
    // Without a pen or brush there is nothing to tint, and the caller gets null, meaning do not
    // draw that part.
    EXPECT_EQ(nothing->getLitPen(0xFFFFFF, 0), nullptr);
    EXPECT_EQ(nothing->getLitBrush(0xFFFFFF, 0), nullptr);

    lit->lit = false;
    // With lighting off, the style hands out its own members whatever colours are passed, so no
    // tinted copy is involved.
    EXPECT_EQ(lit->getLitBrush(0x000000, 0), &lit->brush);
    EXPECT_EQ(lit->getLitPen(0x000000, 0), &lit->pen);
    scene.outlineOverride = true;
    // The override supplies an outline even to a style without a pen, and the colours passed have
    // no influence on it.
    EXPECT_EQ(nothing->getLitPen(1, 1), &scene.defaultPen);
}

TEST(Scene3D, AmbientLevelsAreClamped) {
    Scene3D scene;
    EXPECT_EQ(scene.ambient, 255u);
    scene.setAmbientGrey(300);
    EXPECT_EQ(scene.ambient, 0xFFFFFFu);
    // -5 is raised to 0, 128 is 0x80 and 999 is lowered to 255. Red goes into the low byte and
    // blue into the high one, hence 0xFF8000.
    scene.setAmbientColor(-5, 128, 999);
    EXPECT_EQ(scene.ambient, 0xFF8000u);
}

struct FigureSetTest : LitScene {
    /// Collects the scene's faces, projects them in parallel and draws them fitted into rect.
    void drawProjected(const RECT& rect, VectRecorder& out) {
        FigureSet3D set(&scene);
        Projection3D().project(set);
        set.draw(&rect, &out, nullptr);
    }
};

TEST_F(FigureSetTest, DrawFitsTheProjectedBoxIntoTheRectangle) {
    // Width allows a factor of 100 / 20 = 5 and height 100 / 10 = 10. The smaller one is used for
    // both directions, so the drawing is 100 by 50 and keeps its proportions.
    factory.createRectangleXY({0, 0, 0}, 20, 10, 1, style);  // twice as wide as high
    VectRecorder out;
    drawProjected(RECT{0, 0, 100, 100}, out);
    ASSERT_EQ(out.pointLists.size(), 1u);
    const std::vector<POINT>& p = out.pointLists[0].points();
    EXPECT_EQ(p[0].x, 0);
    EXPECT_EQ(p[0].y, 25);  // centred: (100 - 50) / 2
    EXPECT_EQ(p[2].x, 100);
    EXPECT_EQ(p[2].y, 75);
    EXPECT_FALSE(out.pointLists[0].hasTransform);
}

TEST_F(FigureSetTest, ARectangleOfTheBoxSizeGetsNoScale) {
    factory.createRectangleXY({5, 5, 0}, 20, 10, 1, style);
    VectRecorder out;
    // The factor is 1, but the box still moves: its corner at (5, 5) lands on (100, 200), and y =
    // 15 lands on 210.
    drawProjected(RECT{100, 200, 120, 210}, out);
    EXPECT_EQ(out.pointLists[0].points()[0].x, 100);
    EXPECT_EQ(out.pointLists[0].points()[2].y, 210);
}

TEST_F(FigureSetTest, ABoxWithoutWidthAndHeightIsCentredUnscaled) {
    Pen pen(0x00FF00, 0);
    Style3D* lines = factory.styles().add(&pen, nullptr);
    // The line runs along z, so both ends project to one point. A box of size zero gives no factor
    // to divide by, and the point goes to the middle of the rectangle, (50, 30).
    factory.createLineAt({3, 3, 0}, {3, 3, 5}, lines);
    VectRecorder out;
    drawProjected(RECT{0, 0, 100, 60}, out);
    ASSERT_EQ(out.pointLists.size(), 1u);
    EXPECT_EQ(out.pointLists[0].points()[0].x, 50);
    EXPECT_EQ(out.pointLists[0].points()[0].y, 30);
}

TEST_F(FigureSetTest, AnEmptySetDrawsNothing) {
    FigureSet3D set(&scene);
    VectRecorder out;
    const RECT rect{0, 0, 100, 60};
    set.draw(&rect, &out, nullptr);
    EXPECT_TRUE(out.pointLists.empty());
    Projection3D().project(set);
    EXPECT_EQ(set.count(), 0);
}

TEST_F(FigureSetTest, CompactKeepsOrderAndTheSlotCount) {
    Quadrangle3D* faces[5];
    for (int i = 0; i < 5; ++i) faces[i] = square(0);
    FigureSet3D set(&scene);
    FigureIterator it(set);
    for (int i = 0; i < 5; ++i) {
        it.next();
        // Removing the face last returned leaves a gap and shifts nothing, so the loop still meets
        // all five slots.
        if (i == 1 || i == 3) it.removeCurrent();
    }
    EXPECT_FALSE(it.hasNext());
    // Going past the end throws here, unlike PointIterator, which returns null. Callers have to
    // ask hasNext first.
    EXPECT_EQ(codeOf([&] { it.next(); }), ERROR_CONNECTION);
    set.compact();
    EXPECT_EQ(set.count(), 3);
    EXPECT_EQ(set.slots(), 5);
    EXPECT_EQ(set.at(0), faces[0]);
    EXPECT_EQ(set.at(1), faces[2]);
    EXPECT_EQ(set.at(2), faces[4]);
    EXPECT_EQ(set.at(3), nullptr);
}

TEST_F(FigureSetTest, FramesDrawAsARedDashedRectangle) {
    square(0);
    FigureSet3D set(&scene);
    Projection3D().project(set);
    set.showFrame = true;
    VectRecorder out;
    const RECT rect{0, 0, 10, 10};
    set.draw(&rect, &out, nullptr);
    ASSERT_EQ(out.pointLists.size(), 2u);
    // The frame comes after the face, so it lies on top, and it has its own pen and no fill.
    EXPECT_EQ(out.pointLists[1].operation, "rectangle");
    EXPECT_EQ(out.pointLists[1].pen->paint().getColor(), 0x0000FFu);
    EXPECT_EQ(out.pointLists[1].pen->style(), 1u);
    EXPECT_FALSE(out.pointLists[1].brush.has_value());
}

TEST(StackPointMapper, MapsThroughTheStackAndItsParents) {
    TransformStack parent;
    parent.pushTranslation(100, 0);
    TransformStack stack;
    stack.pushScale(POINT{0, 0}, 2.0f, 2.0f);
    stack.pushTranslation(0.25f, 0.25f);
    stack.setParent(&parent);
    const StackPointMapper mapper(&stack);
    const float xy[2] = {1.5f, -1.0f};
    POINT out;
    mapper.mapPoint(xy, out);
    EXPECT_EQ(out.x, 103);  // (1.5 + 0.25) * 2 + 100, truncated once
    // (-1 + 0.25) * 2 is -1.5, cut toward zero to -1; rounding down would give -2.
    EXPECT_EQ(out.y, -1);
}

}  // namespace
}  // namespace kes
