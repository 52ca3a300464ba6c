/*
 * Keeps a short list of built triangle trees, most recently used first, so that a mesh made again
 * with equal triangles and scale gets its tree back without a build. Find looks for one and moves
 * it to the front. After a miss the caller builds the tree and hands it to Keep.
 */
#include "engine/physics/MeshTreeStore.h"

#include <algorithm>
#include <bit>

#include "engine/physics/MeshShapeData.h"

namespace cabbie {

bool MeshTreeStore::Worth(const TriangleMesh& mesh) { return mesh.indices.size() / 3 >= kMinTriangles; }

std::uint64_t MeshTreeStore::Fingerprint(const TriangleMesh& mesh) {
    // FNV-1a over the 32-bit words of the vertices and indices: a quick first sieve; a
    // match is then compared value for value.
    std::uint64_t hash = 1469598103934665603ull;
    auto add = [&](std::uint32_t word) {
        hash ^= word;
        hash *= 1099511628211ull;
    };
    for (const Vector3& v : mesh.vertices)
        for (int axis = 0; axis < 3; ++axis) add(std::bit_cast<std::uint32_t>(v[axis]));
    for (const std::uint32_t i : mesh.indices) add(i);
    add(static_cast<std::uint32_t>(mesh.vertices.size()));
    return hash;
}

std::shared_ptr<MeshShapeData> MeshTreeStore::Find(const TriangleMesh& mesh, Vector3 scale) {
    if (entries_.empty()) return nullptr;
    const std::uint64_t fingerprint = Fingerprint(mesh);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        // Cheapest test first: Matches walks every vertex and index, so it runs only once hash and
        // scale agree.
        if (it->fingerprint != fingerprint || it->scale != scale || !it->data->Matches(mesh, scale)) continue;
        std::rotate(entries_.begin(), it, it + 1);  // most recently used first
        ++found_;
        return entries_.front().data;
    }
    return nullptr;
}

void MeshTreeStore::Keep(const TriangleMesh& mesh, Vector3 scale, std::shared_ptr<MeshShapeData> data) {
    entries_.insert(entries_.begin(), Entry{Fingerprint(mesh), scale, std::move(data)});
    // Cuts the entries unused the longest; a tree cut here lives on while a collider or mesh cache
    // shares it.
    if (entries_.size() > kKept) entries_.resize(kKept);
}

}  // namespace cabbie
