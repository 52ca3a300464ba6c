#pragma once
// A static triangle mesh: roads, ramps, the city blocks. It never moves with a dynamic body;
// under a Rigidbody it stays where it was enabled and logs a warning.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace cabbie {

struct TriangleMesh {
    std::vector<Vector3> vertices;        // m, in the object's local space
    std::vector<std::uint32_t> indices;   // three per triangle
};

class MeshCollider final : public Collider {
public:
    MeshCollider();
    explicit MeshCollider(std::shared_ptr<const TriangleMesh> mesh);
    ~MeshCollider() override;

    const std::shared_ptr<const TriangleMesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<const TriangleMesh> mesh);
    float Volume(Vector3 scale) const override;

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    bool CanMove() const override { return false; }

    std::shared_ptr<const TriangleMesh> mesh_;
    // Bullet's view of the mesh; it must outlive the shape built on it.
    mutable std::unique_ptr<btTriangleIndexVertexArray> meshInterface_;
    mutable std::vector<Vector3> scaledVertices_;
    mutable std::vector<int> bulletIndices_;
};

}  // namespace cabbie
