#pragma once
// Where the viewer of a 3-D chart stands, so that solids can be added from the farthest to the
// nearest: the scene draws its faces in the order they were made.

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "scene3d/vector3d.h"

namespace kes {
class Projection3D;
class Scene3D;
}  // namespace kes

namespace charttovect {

/// The eye of a perspective view, or the direction of a parallel one, in world coordinates.
struct Viewpoint {
    /// The world direction in which the viewer looks (into the scene); parallel views only.
    kes::Vector3D direction{0.0f, 0.0f, 1.0f};
    /// The eye of a perspective view.
    kes::Vector3D eye;
    bool perspective = false;

    /// How far a coordinate along one world axis (0 x, 1 y, 2 z) lies from the viewer, counted
    /// along that axis alone; only comparisons along the same axis mean anything. Larger is
    /// farther.
    float distance(int axis, float coordinate) const noexcept;
};

/// World axes for Viewpoint::distance.
enum WorldAxis : int { AlongX = 0, AlongY = 1, AlongZ = 2 };

/// Orders items from the farthest to the nearest: by the distance of their middles along the
/// first axis, where those are equal along the next, and so on; items level on every axis keep
/// their order.
template <class Item, class Middle>
void sortFromTheBack(std::vector<Item>& items, const Viewpoint& viewer, std::initializer_list<WorldAxis> axes,
                     Middle middleOf) {
    const auto along = [](const kes::Vector3D& v, WorldAxis axis) {
        return axis == AlongX ? v.x : axis == AlongY ? v.y : v.z;
    };
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        const kes::Vector3D ma = middleOf(a);
        const kes::Vector3D mb = middleOf(b);
        for (const WorldAxis axis : axes) {
            const float da = viewer.distance(axis, along(ma, axis));
            const float db = viewer.distance(axis, along(mb, axis));
            if (da != db) return da > db;
        }
        return false;
    });
}

/// The viewer that the projection gives the scene, whose box must already be set. The eye of a
/// perspective view stands before the middle of the projected box, as the projection puts it.
Viewpoint viewpointOf(kes::Projection3D projection, const kes::Scene3D& scene);

}  // namespace charttovect
