/*
 * Collects the world-space triangles of a navigation mesh in three arrays. FromColliders walks the
 * colliders under a root, picks an area for each and sends boxes and meshes to AddTriangles, boxes
 * by way of AddBox. Appending keeps three indices and one area per triangle, and Hash and Bounds
 * read whatever has been gathered so far.
 */
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace cabbie {

void NavGeometry::AddTriangles(std::span<const Vector3> local, std::span<const std::uint32_t> triangles,
                               const Matrix4& toWorld, std::uint8_t area) {
    // Indices are local to the added mesh, so they are shifted by the vertices already present:
    // with 8 stored, local index 2 becomes 10.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vector3& v : local) vertices.push_back(Vector3(toWorld * glm::vec4(v, 1.0f)));
    // Leftover indices that do not make a full triangle are ignored: 7 indices give 2 triangles.
    const std::size_t whole = triangles.size() / 3 * 3;
    for (std::size_t i = 0; i < whole; i += 3) {
        // A triangle naming a vertex the mesh does not have is dropped, not read past the end.
        if (triangles[i] >= local.size() || triangles[i + 1] >= local.size() || triangles[i + 2] >= local.size())
            continue;
        for (std::size_t k = 0; k < 3; ++k) indices.push_back(base + triangles[i + k]);
        areas.push_back(area);
    }
}

void NavGeometry::AddBox(Vector3 centre, Vector3 size, const Matrix4& toWorld, std::uint8_t area) {
    const Vector3 h = size * 0.5f;
    std::array<Vector3, 8> corners;
    // The bits of i choose the side on x, y and z, so corner 6 (binary 110) is (-x, +y, +z).
    // kFaces depends on this numbering.
    for (std::size_t i = 0; i < 8; ++i)
        corners[i] = centre + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    // Faces wound counter-clockwise seen from outside (Recast reads the top faces' normals).
    static constexpr std::uint32_t kFaces[] = {
        2, 6, 7, 2, 7, 3,  // top (+y)
        0, 1, 5, 0, 5, 4,  // bottom
        0, 4, 6, 0, 6, 2,  // -x
        1, 3, 7, 1, 7, 5,  // +x
        0, 2, 3, 0, 3, 1,  // -z
        4, 5, 7, 4, 7, 6,  // +z
    };
    AddTriangles(corners, kFaces, toWorld, area);
}

std::pair<Vector3, Vector3> NavGeometry::Bounds() const {
    // No vertices give a zero box at the origin.
    if (vertices.empty()) return {Vector3(0.0f), Vector3(0.0f)};
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    return {lo, hi};
}

std::uint64_t NavGeometry::Hash() const {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    // The counts go in first so that bytes shifting from one array to the next still change the
    // hash.
    const std::uint64_t counts[] = {vertices.size(), indices.size(), areas.size()};
    mix(counts, sizeof counts);
    mix(vertices.data(), vertices.size() * sizeof(Vector3));
    mix(indices.data(), indices.size() * sizeof(std::uint32_t));
    mix(areas.data(), areas.size());
    return h;
}

NavGeometry NavGeometry::FromColliders(const GameObject& root, const AreaOf& areaOf) {
    NavGeometry g;
    for (Collider* c : root.GetComponentsInChildren<Collider>()) {
        if (!c->isActiveAndEnabled() || c->isTrigger() || c->attachedRigidbody()) continue;
        // Without a function, colliders count as walkable ground.
        const int area = areaOf ? areaOf(*c) : kNavWalkable;
        if (area < 0) continue;
        // Capped before the cast, as 300 would wrap to 44 in one byte.
        const auto a = static_cast<std::uint8_t>(std::min(area, kNavMaxArea));
        const Matrix4 toWorld = c->transform().localToWorldMatrix();
        if (const auto* box = dynamic_cast<const BoxCollider*>(c)) {
            g.AddBox(box->center(), box->size(), toWorld, a);
        } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(c); mesh && mesh->sharedMesh()) {
            g.AddTriangles(mesh->sharedMesh()->vertices, mesh->sharedMesh()->indices, toWorld, a);
        }
    }
    return g;
}

}  // namespace cabbie
