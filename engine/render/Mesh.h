#pragma once
// Triangles of one model in its own space, split into submeshes that each take one material
// of the renderer (body paint, glass, tyres...). The GL renderer uploads a mesh on first use
// and again whenever `version` changes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace cabbie {

struct MeshVertex {
    Vector3 position;  // m, model space
    Vector3 normal;    // unit
    Vector2 uv;        // texture coordinates; v grows downwards over a bitmap's rows
};

struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;  // a multiple of 3
};

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}

    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    std::uint64_t version = 1;  // bump after changing the arrays

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    int subMeshCount() const { return static_cast<int>(subMeshes.size()); }
    std::size_t triangleCount() const { return indices.size() / 3; }

private:
    Bounds bounds_;
};

}  // namespace cabbie
