#pragma once
// One mesh at one scale as Bullet reads it, and the tree over its triangles: what the
// colliders of a mesh share (MeshCollider) and what the engine keeps of large meshes
// (MeshTreeStore). Internal to engine/physics.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/MeshCollider.h"

namespace cabbie {

struct MeshShapeData {
    std::vector<Vector3> scaledVertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray meshInterface;
    std::unique_ptr<btBvhTriangleMeshShape> builder;  // owns the tree every collider's shape reads

    MeshShapeData(const TriangleMesh& mesh, Vector3 scale) : indices(ValidIndices(mesh)) {
        scaledVertices.reserve(mesh.vertices.size());
        for (Vector3 v : mesh.vertices) scaledVertices.push_back(v * scale);
        if (indices.size() < 3) return;
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(scaledVertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(scaledVertices.data());
        part.m_vertexStride = sizeof(Vector3);
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        meshInterface.addIndexedMesh(part, PHY_INTEGER);
        // Measured in one pass here rather than in Bullet's six (one per axis and side); the
        // shapes read them instead of measuring again.
        const auto [lo, hi] = Bounds(scaledVertices, indices);
        meshInterface.setPremadeAabb(btVector3(lo.x, lo.y, lo.z), btVector3(hi.x, hi.y, hi.z));
        builder = std::make_unique<btBvhTriangleMeshShape>(&meshInterface, true, true);
    }

    // The bounds of the triangles exactly as a Bullet triangle mesh measures them: per axis
    // and side the first corner, in triangle order, that lies farthest, then its coordinate
    // with the shape's margin (none) added or taken off.
    static std::pair<Vector3, Vector3> Bounds(const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
        if (indices.empty()) return {Vector3(0.0f), Vector3(0.0f)};
        Vector3 lo = vertices[static_cast<std::size_t>(indices[0])], hi = lo;
        for (const int index : indices) {
            const Vector3 v = vertices[static_cast<std::size_t>(index)];
            for (int axis = 0; axis < 3; ++axis) {
                if (v[axis] < lo[axis]) lo[axis] = v[axis];
                if (v[axis] > hi[axis]) hi[axis] = v[axis];
            }
        }
        constexpr float kMargin = 0.0f;  // a concave shape's margin when it is made
        return {lo - kMargin, hi + kMargin};
    }

    // The whole triangles up to the first index out of range (a broken mesh keeps what is valid).
    static std::vector<int> ValidIndices(const TriangleMesh& mesh) {
        std::vector<int> valid;
        const std::size_t whole = mesh.indices.size() / 3 * 3;
        valid.reserve(whole);
        for (std::size_t i = 0; i < whole; ++i) {
            const std::uint32_t index = mesh.indices[i];
            if (index >= mesh.vertices.size()) {
                valid.resize(valid.size() / 3 * 3);
                break;
            }
            valid.push_back(static_cast<int>(index));
        }
        return valid;
    }

    // Whether `mesh` at `scale` still gives exactly these triangles.
    bool Matches(const TriangleMesh& mesh, Vector3 scale) const {
        if (mesh.vertices.size() != scaledVertices.size()) return false;
        for (std::size_t i = 0; i < scaledVertices.size(); ++i)
            if (mesh.vertices[i] * scale != scaledVertices[i]) return false;
        return ValidIndices(mesh) == indices;
    }
};

}  // namespace cabbie
