#pragma once
// A static triangle mesh: roads, ramps, the city blocks. It never moves with a dynamic body;
// under a Rigidbody it stays where it was enabled and logs a warning.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace cabbie {

struct MeshShapeData;

// Bullet's triangle trees built from one mesh, one per scale, shared by every collider of
// the mesh at that scale and kept while the mesh lives, so a second collider of it, or one
// enabled again, does not build the tree anew. A tree is reused only while the mesh still
// holds exactly the triangles it was built from. A copy of a mesh starts without trees.
class MeshShapeCache {
public:
    MeshShapeCache() = default;
    MeshShapeCache(const MeshShapeCache&) {}
    MeshShapeCache(MeshShapeCache&& other) noexcept { other.trees_.clear(); }
    MeshShapeCache& operator=(const MeshShapeCache&) {
        trees_.clear();
        return *this;
    }
    MeshShapeCache& operator=(MeshShapeCache&& other) noexcept {
        trees_.clear();
        other.trees_.clear();
        return *this;
    }
    ~MeshShapeCache() = default;

    std::size_t size() const { return trees_.size(); }

private:
    friend class MeshCollider;
    std::vector<std::pair<Vector3, std::shared_ptr<MeshShapeData>>> trees_;  // by scale
};

struct TriangleMesh {
    std::vector<Vector3> vertices;        // m, in the object's local space
    std::vector<std::uint32_t> indices;   // three per triangle
    mutable MeshShapeCache shapes;        // the colliders' trees of it
};

class MeshCollider final : public Collider {
public:
    MeshCollider();
    explicit MeshCollider(std::shared_ptr<const TriangleMesh> mesh);
    ~MeshCollider() override;

    const std::shared_ptr<const TriangleMesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<const TriangleMesh> mesh);
    float Volume(Vector3 scale) const override;
    // Lowest and highest corner of the mesh's triangles at `scale`, as Bullet would measure them.
    static std::pair<Vector3, Vector3> TriangleBounds(const TriangleMesh& mesh, Vector3 scale);

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    bool CanMove() const override { return false; }

    std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace cabbie
