#pragma once
// The triangles a navigation mesh is built from, in world space, each with its area. Gathered
// from the static colliders of a scene (or given directly); its hash keys a saved mesh.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace cabbie {

class Collider;
class GameObject;

struct NavGeometry {
    std::vector<Vector3> vertices;         // m, world space
    std::vector<std::uint32_t> indices;    // three per triangle
    std::vector<std::uint8_t> areas;       // one per triangle (kNavWalkable, kNavNotWalkable...)

    std::size_t triangleCount() const { return areas.size(); }
    // Local triangles placed by `toWorld`.
    void AddTriangles(std::span<const Vector3> local, std::span<const std::uint32_t> indices,
                      const Matrix4& toWorld, std::uint8_t area);
    // A box of `size` (m, full edges) centred on `centre` in the frame `toWorld`.
    void AddBox(Vector3 centre, Vector3 size, const Matrix4& toWorld, std::uint8_t area);
    // Lowest and highest corner of every vertex.
    std::pair<Vector3, Vector3> Bounds() const;
    // FNV-1a of the vertices, indices and areas: equal triangles hash equal.
    std::uint64_t Hash() const;

    // The area of a collider's triangles; return kNavSkip to leave a collider out.
    using AreaOf = std::function<int(const Collider&)>;
    static constexpr int kNavSkip = -1;
    // Boxes and triangle meshes of the enabled, solid, static colliders under `root` (itself
    // included). Spheres, capsules and colliders riding on bodies are left out: they move.
    static NavGeometry FromColliders(const GameObject& root, const AreaOf& areaOf);
};

}  // namespace cabbie
