/*
 * Turns world points into projected ones and gives the lit faces their colours. A view setter
 * prepares the view matrix first; project() then joins mirror and view, transforms the pool,
 * applies perspective if there is one, and culls and lights the faces. Only setPerspective()
 * changes the perspective angle; the other setters replace the matrix and leave the angle as it
 * was.
 */
#include "scene3d/projection3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "foundation/math/angles.h"
#include "foundation/math/numeric.h"
#include "foundation/values/color_value.h"
#include "scene3d/factory3d.h"
#include "scene3d/figure3d.h"
#include "scene3d/figure_set3d.h"
#include "scene3d/object3d.h"
#include "scene3d/scene3d.h"
#include "scene3d/style3d.h"

namespace kes {
namespace {

/// Highlights weaker than this are dropped.
constexpr float kLeastHighlight = 0.00390625f;
constexpr float kHighlightExponent = 30.0f;

// In degrees; the turn about y is made first, then the one about x.
struct PresetAngles {
    float aboutY;
    float aboutX;
};

constexpr std::array<PresetAngles, 8> kPresetViews{
    {{45, 30}, {-45, 30}, {135, 30}, {225, 30}, {45, -30}, {-45, -30}, {135, -30}, {225, -30}}};

// What computeLighting() needs of a light, worked out once rather than for each face.
struct LightRecord {
    Vector3D direction;
    Vector3D half;
    float red;
    float green;
    float blue;
    float weight;
};

// Red takes the lowest byte: (300, 16, 0) gives 0x10FF. Only the upper end is capped, so
// components must not be negative, or they would spill into the other bytes.
uint32_t packed(int32_t red, int32_t green, int32_t blue) noexcept {
    return static_cast<uint32_t>(std::min(red, 255)) | static_cast<uint32_t>(std::min(green, 255)) << 8 |
           static_cast<uint32_t>(std::min(blue, 255)) << 16;
}

}  // namespace

const Vector3D& viewingDirection() noexcept {
    static const Vector3D direction{0.0f, 0.0f, 1.0f};
    return direction;
}

void Projection3D::setTiltX(float radians) noexcept {
    view.setIdentity();
    view.rotateX(radians);
}

void Projection3D::setSideView() noexcept {
    view.setIdentity();
    view.rotateY(-kHalfPi);
}

void Projection3D::setTopView() noexcept {
    view.setIdentity();
    view.rotateX(-kHalfPi);
}

void Projection3D::setPresetView(int32_t preset) noexcept {
    view.setIdentity();
    if (preset < 1 || preset > static_cast<int32_t>(kPresetViews.size())) return;
    const PresetAngles& angles = kPresetViews[static_cast<size_t>(preset - 1)];
    view.rotateY(kPi * angles.aboutY / 180.0f);
    view.rotateX(kPi * angles.aboutX / 180.0f);
}

void Projection3D::setOblique(int32_t a, int32_t b) noexcept {
    view.setIdentity();
    // b = 300 is 30 degrees and gives 0.5 / 2 = 0.25; with the sines halved, neither entry exceeds
    // 0.5 in size.
    view.m[2][0] = std::sin(static_cast<float>(b) * kPi / 1800.0f) / 2.0f;
    view.m[2][1] = std::sin(static_cast<float>(-a) * kPi / 1800.0f) / 2.0f;
}

void Projection3D::setCabinet() noexcept {
    view.setIdentity();
    view.m[2][0] = 0.4472f;
    view.m[2][1] = -0.2236f;
}

void Projection3D::setCavalier() noexcept {
    view.setIdentity();
    view.m[2][0] = 0.8944275f;
    view.m[2][1] = -0.4472127f;
}

void Projection3D::setPerspective(int32_t angle, int32_t rotX, int32_t rotY) noexcept {
    perspective = std::clamp(angle, 0, 100);
    rotationX = rotX;
    rotationY = rotY;
    view.setIdentity();
    view.rotateY(static_cast<float>(rotY) * kPi / 1800.0f);
    view.rotateX(static_cast<float>(rotX) * kPi / 1800.0f);
}

// The result points at the member mirror, so the next mirrored call overwrites it.
const Matrix3D* Projection3D::getMirrorMatrix(const Scene3D& scene) {
    if (!mirrorX && !mirrorY) return nullptr;
    mirror.setIdentity();
    mirror.scale(mirrorX ? -1.0f : 1.0f, mirrorY ? -1.0f : 1.0f, 1.0f);
    mirror.translate(mirrorX ? scene.corner2.world.x - scene.corner1.world.x : 0.0f,
                     mirrorY ? scene.corner2.world.y - scene.corner1.world.y : 0.0f, 0.0f);
    return &mirror;
}

void Projection3D::project(FigureSet3D& set) {
    Scene3D& scene = *set.scene();
    Matrix3D m;
    if (const Matrix3D* mirrored = getMirrorMatrix(scene)) m *= *mirrored;
    m *= view;
    // The corners are members of the scene, not points of the pool, so they are transformed here,
    // and the perspective division below does not reach them.
    m.transformPoint(scene.corner1.world, scene.corner1.projected);
    m.transformPoint(scene.corner2.world, scene.corner2.projected);
    scene.factory().pool().project(m);
    Group3D& root = scene.root();
    root.getProjectedBounds(true);

    if (perspective > 0) {
        // Lit while the projected points are still undivided, since the division would bend the
        // normals that the cosines are taken from.
        computeLighting(set);
        const BoundingBox3D& box = root.getProjectedBounds(false);
        const float extent = std::max(std::fabs(box.max.x - box.min.x), std::fabs(box.max.y - box.min.y));
        // At 90 degrees and an extent of 200, tan 45° is 1 and d is 200; a smaller angle moves the
        // eye further off. The clamp in setPerspective() keeps the half angle at 50 degrees at
        // most, short of the tangent's pole at 90.
        const float d = extent / std::tan(static_cast<float>(perspective) * kPi / 180.0f / 2.0f);
        scene.factory().pool().applyPerspective((box.min.x + box.max.x) / 2.0f,
                                                (box.min.y + box.max.y) / 2.0f, d);
        root.getProjectedBounds(true);
    }

    FigureIterator faces(set);
    while (faces.hasNext()) {
        if (!faces.next()->isVisible(viewingDirection())) faces.removeCurrent();
    }
    set.compact();
    // The complement of the test above, so lighting runs once per projection; here it follows the
    // culling and spends nothing on removed faces.
    if (perspective < 1) computeLighting(set);
}

// Each face gets ambient plus, per light, its colour times the cosine to the light, and a
// highlight of the half vector's cosine to the 30th power, weighted by the light's intensity.
void Projection3D::computeLighting(FigureSet3D& set) const {
    const Scene3D& scene = *set.scene();
    const int32_t ambientRed = redOf(scene.ambient);
    const int32_t ambientGreen = greenOf(scene.ambient);
    const int32_t ambientBlue = blueOf(scene.ambient);

    LightList lights;
    set.scene()->root().collectLights(lights);
    std::vector<LightRecord> records;
    records.reserve(static_cast<size_t>(lights.count()));
    for (const Lightsource3D* light : lights) {
        LightRecord record{};
        record.direction = light->direction();
        // The lights are mirrored along with the scene, but the view matrix is not applied to them
        // here.
        if (mirrorX) record.direction.x = -record.direction.x;
        if (mirrorY) record.direction.y = -record.direction.y;
        record.half = record.direction + viewingDirection();
        record.half.normalize();
        record.red = static_cast<float>(redOf(light->color));
        record.green = static_cast<float>(greenOf(light->color));
        record.blue = static_cast<float>(blueOf(light->color));
        // Only the low byte counts: 128 gives 0.5, and 0 leaves the light without a highlight.
        record.weight = static_cast<float>(light->specularIntensity & 0xFF) * 0.00390625f;
        records.push_back(record);
    }

    for (int32_t slot = 0; slot < set.slots(); ++slot) {
        Figure3D* face = set.at(slot);
        // Faces passed over here keep the diffuse and specular values they had.
        if (face == nullptr || face->style == nullptr || !face->style->lit || face->style->drawsNothing())
            continue;
        if (face->plane() == nullptr) continue;
        const Vector3D& n = face->plane()->projectedNormal;
        int32_t red = ambientRed;
        int32_t green = ambientGreen;
        int32_t blue = ambientBlue;
        int32_t highRed = 0;
        int32_t highGreen = 0;
        int32_t highBlue = 0;
        for (const LightRecord& light : records) {
            const float t = Vector3D::dot(n, light.direction);
            if (t > 0.0f) {
                red = addSaturated(red, truncToInt32(t * light.red));
                green = addSaturated(green, truncToInt32(t * light.green));
                blue = addSaturated(blue, truncToInt32(t * light.blue));
            }
            if (light.weight <= 0.0f) continue;
            const float u = Vector3D::dot(n, light.half);
            if (u <= 0.0f) continue;
            // For u = 0.9 and a weight of 0.5, p is about 0.0212 and adds 5 to a component of 255.
            // Below 1/256 even 255 would truncate to 0.
            const float p = std::pow(u, kHighlightExponent) * light.weight;
            if (p < kLeastHighlight) continue;
            highRed = addSaturated(highRed, truncToInt32(p * light.red));
            highGreen = addSaturated(highGreen, truncToInt32(p * light.green));
            highBlue = addSaturated(highBlue, truncToInt32(p * light.blue));
        }
        // The sums may have passed 255 by now; they are capped per channel only here.
        face->diffuse = packed(red, green, blue);
        face->specular = packed(highRed, highGreen, highBlue);
    }
}

}  // namespace kes
