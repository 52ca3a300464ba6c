/*
 * Bakes still meshes that few renderers use into larger ones, in three passes. The first collects
 * the still renderers and counts how many use each mesh, over all the groups; the second needs
 * those finished counts to choose what to merge, and appends the chosen submeshes to buckets by
 * MergeKey. The third turns each bucket into a child object of its group with a MeshRenderer of
 * its own.
 */
#include "engine/render/StillMeshMerge.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

namespace cabbie {

namespace {

// What one merged mesh gathers: the same group, square, material and flags.
struct MergeKey {
    GameObject* group;
    int cellX, cellZ;
    const Material* material;
    bool castShadows, receiveShadows;
    int layer;
    // Both the order and the equality of keys come from this list: a field left out would let
    // renderers that differ in it share a bucket.
    auto Tie() const { return std::tie(group, cellX, cellZ, material, castShadows, receiveShadows, layer); }
    bool operator<(const MergeKey& o) const { return Tie() < o.Tie(); }
};

// The key holds a bare material pointer; the shared one here is what the merged renderer is given.
struct MergeBucket {
    std::shared_ptr<Material> material;
    std::unique_ptr<Mesh> mesh;
};

// The deepest of `groups` among the object's ancestors (itself included), or null.
GameObject* OwnerOf(const GameObject& g, const std::vector<GameObject*>& groups) {
    // The climb starts at the object itself, so the first match is the deepest group.
    for (const Transform* t = &g.transform(); t; t = t->parent())
        if (std::find(groups.begin(), groups.end(), &t->gameObject()) != groups.end()) return &t->gameObject();
    return nullptr;
}

// One see-through, water or absent material keeps the whole renderer out, because a renderer is
// switched off as a whole and cannot be merged in part.
bool Solid(const MeshRenderer& r) {
    for (int s = 0; s < r.mesh->subMeshCount(); ++s) {
        const Material* m = r.MaterialFor(s);
        if (!m || m->transparent || m->water) return false;
    }
    return true;
}

}  // namespace

StillMergeResult MergeStillMeshes(std::span<GameObject* const> groups, const StillMergeOptions& options) {
    StillMergeResult result;
    const std::vector<GameObject*> owners(groups.begin(), groups.end());
    std::vector<MeshRenderer*> still;
    std::unordered_map<const Mesh*, int> uses;
    for (GameObject* group : owners) {
        for (MeshRenderer* r : group->GetComponentsInChildren<MeshRenderer>(true)) {
            // A renderer under a nested group is listed with each: it belongs to the deepest.
            if (!r->isStatic || !r->mesh || OwnerOf(r->gameObject(), owners) != group) continue;
            // Disabled renderers are counted too, as enabled() is tested only in the next pass.
            ++uses[r->mesh.get()];
            still.push_back(r);
        }
    }
    // At least 1 m, so a zero or negative size cannot break the division below.
    const float cell = std::max(options.cellSize, 1.0f);
    std::map<MergeKey, MergeBucket> buckets;
    constexpr std::uint32_t kNone = ~0u;
    std::vector<std::uint32_t> renumbered;
    for (MeshRenderer* r : still) {
        // With mostUses at 2, a mesh used by three still renderers stays out. The empty materials
        // test also protects the size() - 1 below from wrapping round.
        if (!r->enabled() || uses[r->mesh.get()] > options.mostUses || r->materials.empty() || !Solid(*r) ||
            (options.mayMerge && !options.mayMerge(*r)))
            continue;
        GameObject* group = OwnerOf(r->gameObject(), owners);
        // Into the group's space: the merged mesh sits at the group's origin.
        const Matrix4 model = group->transform().worldToLocalMatrix() * r->transform().localToWorldMatrix();
        // The inverse transpose keeps normals square to their surface under uneven scaling; their
        // length is restored when they are copied.
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(model)));
        // The box's centre picks one square for the whole renderer, even if it reaches over the
        // border. Rounding is down: with 200 m squares, x = -10 falls in square -1, not in 0 with
        // x = 10.
        const Vector3 centre = r->bounds().center;
        const Mesh& source = *r->mesh;
        for (int s = 0; s < source.subMeshCount(); ++s) {
            const SubMesh& part = source.subMeshes[static_cast<std::size_t>(s)];
            if (part.indexCount == 0) continue;
            // Submeshes past the end of the material list take the last one: with two materials,
            // submesh 3 uses slot 1.
            const std::size_t slot = std::min(static_cast<std::size_t>(s), r->materials.size() - 1);
            const MergeKey key{group,
                               static_cast<int>(std::floor(centre.x / cell)),
                               static_cast<int>(std::floor(centre.z / cell)),
                               r->materials[slot].get(),
                               r->castShadows,
                               r->receiveShadows,
                               r->gameObject().layer()};
            MergeBucket& bucket = buckets[key];
            if (!bucket.mesh) {
                bucket.material = r->materials[slot];
                bucket.mesh = std::make_unique<Mesh>("Merged " + bucket.material->name);
            }
            Mesh& out = *bucket.mesh;
            // Only the vertices this part uses, renumbered (kNone: not copied yet).
            renumbered.assign(source.vertices.size(), kNone);
            for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
                // at() throws on an index outside the source mesh instead of reading past its
                // arrays.
                const std::uint32_t from = source.indices.at(i);
                std::uint32_t& to = renumbered.at(from);
                if (to == kNone) {
                    // The size before push_back is the index the new vertex gets. Later uses
                    // within this part reuse it, while another part copies the vertex again,
                    // perhaps into another bucket.
                    to = static_cast<std::uint32_t>(out.vertices.size());
                    MeshVertex v = source.vertices[from];
                    v.position = Vector3(model * Vector4(v.position, 1.0f));
                    v.normal = glm::normalize(normals * v.normal);
                    out.vertices.push_back(v);
                }
                out.indices.push_back(to);
            }
        }
        r->setEnabled(false);
        ++result.merged;
    }
    for (auto& [key, bucket] : buckets) {
        Mesh& mesh = *bucket.mesh;
        // One submesh spans all the indices, since a bucket has a single material.
        mesh.subMeshes = {SubMesh{0, static_cast<std::uint32_t>(mesh.indices.size())}};
        mesh.RecalculateBounds();
        // Counted before the bucket gives up its mesh below; the reference stays valid, as only
        // ownership moves.
        result.triangles += static_cast<long long>(mesh.triangleCount());
        GameObject& holder = GameObject::Create(mesh.name, &key.group->transform());
        holder.setLayer(key.layer);
        auto& merged = holder.AddComponent<MeshRenderer>(std::shared_ptr<const Mesh>(std::move(bucket.mesh)),
                                                         std::vector<std::shared_ptr<Material>>{bucket.material});
        merged.castShadows = key.castShadows;
        merged.receiveShadows = key.receiveShadows;
        merged.isStatic = true;
        ++result.meshes;
    }
    return result;
}

}  // namespace cabbie
