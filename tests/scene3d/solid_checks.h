/*
 * Walks the child faces of a solid and reports through gtest whether they close up and face away
 * from its centre. expectClosedAndOutward gathers the faces with facesOf, counts their directed
 * edges and averages their corners into a centre. It then compares two normals per face with the
 * direction from that centre, the one from windingNormal and the one stored in the plane. Vertices
 * are read from their world positions, so these and the planes must be set before the check.
 */
#pragma once
// Checks on the faces of a solid: every edge shared by two faces that run it in opposite
// directions, and every face turned away from the solid's centre.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "scene3d/faces.h"
#include "scene3d/object3d.h"

namespace kes::testing {

inline std::vector<Figure3D*> facesOf(const ComplexObject3D& element) {
    std::vector<Figure3D*> faces;
    for (Object3D* child = element.first(); child != nullptr; child = child->next()) {
        faces.push_back(dynamic_cast<Figure3D*>(child));
    }
    return faces;
}

/// The normal that the vertex order gives (Newell's sum), whatever the plane says.
inline Vector3D windingNormal(const Figure3D& face) {
    Vector3D n;
    const int32_t count = face.getVertexCount();
    for (int32_t i = 0; i < count; ++i) {
        const Vector3D& a = face.getVertex(i)->world;
        const Vector3D& b = face.getVertex((i + 1) % count)->world;
        // The square (0,0,0), (1,0,0), (1,1,0), (0,1,0) sums to (0,0,2), twice its area along the
        // normal; reversing the order flips the sign.
        n += Vector3D{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    return n;
}

inline void expectClosedAndOutward(const ComplexObject3D& solid) {
    using Key = std::tuple<long, long, long>;
    // Rounding to thousandths lets corners match that different faces hold with slightly different
    // floats.
    const auto key = [](const Vector3D& p) {
        return Key{std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000)};
    };
    std::map<std::pair<Key, Key>, int> edges;
    Vector3D centre;
    int vertices = 0;
    const std::vector<Figure3D*> faces = facesOf(solid);
    for (const Figure3D* face : faces) {
        for (int32_t i = 0; i < face->getVertexCount(); ++i) {
            const Vector3D& a = face->getVertex(i)->world;
            const Vector3D& b = face->getVertex((i + 1) % face->getVertexCount())->world;
            // An edge whose ends share a key is skipped, since it would count as its own reverse.
            if (key(a) != key(b)) ++edges[{key(a), key(b)}];
            centre += a;
            ++vertices;
        }
    }
    centre /= static_cast<float>(vertices);
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << "an edge run twice the same way";
        const auto reverse = edges.find({edge.second, edge.first});
        EXPECT_TRUE(reverse != edges.end()) << "an open edge";
    }
    for (size_t i = 0; i < faces.size(); ++i) {
        const Figure3D& face = *faces[i];
        Vector3D middle;
        for (int32_t k = 0; k < face.getVertexCount(); ++k) middle += face.getVertex(k)->world;
        middle /= static_cast<float>(face.getVertexCount());
        const Vector3D outward = middle - centre;
        EXPECT_GT(Vector3D::dot(windingNormal(face), outward), 0.0f) << "face " << i << " turns inward";
        // ASSERT_NE leaves the function on a null plane, before the dereference below, so later
        // faces go unchecked.
        ASSERT_NE(face.plane(), nullptr) << "face " << i;
        EXPECT_GT(Vector3D::dot(face.plane()->normal, outward), 0.0f)
            << "plane of face " << i << " turns inward";
    }
}

}  // namespace kes::testing
