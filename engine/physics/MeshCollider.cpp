#include "engine/physics/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace cabbie {

MeshCollider::MeshCollider() = default;
MeshCollider::MeshCollider(std::shared_ptr<const TriangleMesh> mesh) : mesh_(std::move(mesh)) {}
MeshCollider::~MeshCollider() = default;

void MeshCollider::setSharedMesh(std::shared_ptr<const TriangleMesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

float MeshCollider::Volume(Vector3) const { return 0.0f; }

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) const {
    scaledVertices_.clear();
    bulletIndices_.clear();
    if (mesh_) {
        scaledVertices_.reserve(mesh_->vertices.size());
        for (Vector3 v : mesh_->vertices) scaledVertices_.push_back(v * scale);
        const std::size_t whole = mesh_->indices.size() / 3 * 3;
        bulletIndices_.reserve(whole);
        for (std::size_t i = 0; i < whole; ++i) {
            const std::uint32_t index = mesh_->indices[i];
            if (index >= scaledVertices_.size()) {  // a broken mesh: keep what is valid
                bulletIndices_.resize(bulletIndices_.size() / 3 * 3);
                break;
            }
            bulletIndices_.push_back(static_cast<int>(index));
        }
    }
    if (bulletIndices_.size() < 3) {
        // Nothing to collide with: a tiny inert sphere keeps the object valid.
        return std::make_unique<btSphereShape>(0.001f);
    }
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(bulletIndices_.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(bulletIndices_.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(scaledVertices_.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(scaledVertices_.data());
    part.m_vertexStride = sizeof(Vector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    meshInterface_ = std::make_unique<btTriangleIndexVertexArray>();
    meshInterface_->addIndexedMesh(part, PHY_INTEGER);
    return std::make_unique<btBvhTriangleMeshShape>(meshInterface_.get(), true, true);
}

}  // namespace cabbie
