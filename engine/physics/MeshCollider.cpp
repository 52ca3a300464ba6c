#include "engine/physics/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/physics/MeshShapeData.h"
#include "engine/physics/MeshTreeStore.h"

namespace cabbie {

namespace {

// A collider's own shape over a shared tree; it keeps the tree and the triangles alive.
struct HoldsMeshData {
    std::shared_ptr<MeshShapeData> data;
};

ATTRIBUTE_ALIGNED16(class) SharedTreeShape : private HoldsMeshData, public btBvhTriangleMeshShape {
public:
    BT_DECLARE_ALIGNED_ALLOCATOR();
    explicit SharedTreeShape(std::shared_ptr<MeshShapeData> shared)
        : HoldsMeshData{std::move(shared)},
          btBvhTriangleMeshShape(&data->meshInterface, true, false) {
        setOptimizedBvh(data->builder->getOptimizedBvh());
    }
};

}  // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::MeshCollider(std::shared_ptr<const TriangleMesh> mesh) : mesh_(std::move(mesh)) {}
MeshCollider::~MeshCollider() = default;

void MeshCollider::setSharedMesh(std::shared_ptr<const TriangleMesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

float MeshCollider::Volume(Vector3) const { return 0.0f; }

std::pair<Vector3, Vector3> MeshCollider::TriangleBounds(const TriangleMesh& mesh, Vector3 scale) {
    std::vector<Vector3> scaled;
    scaled.reserve(mesh.vertices.size());
    for (Vector3 v : mesh.vertices) scaled.push_back(v * scale);
    return MeshShapeData::Bounds(scaled, MeshShapeData::ValidIndices(mesh));
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) const {
    std::shared_ptr<MeshShapeData> data;
    if (mesh_) {
        auto& trees = mesh_->shapes.trees_;
        // Trees no collider uses any more, of scales no longer in use or of changed triangles, go.
        std::erase_if(trees, [&](const auto& t) {
            return t.second.use_count() == 1 && (t.first != scale || !t.second->Matches(*mesh_, scale));
        });
        for (const auto& [treeScale, tree] : trees)
            if (treeScale == scale && tree->Matches(*mesh_, scale)) data = tree;
        if (!data) {
            // A large mesh made again (the city surface at each level load) finds its tree
            // in the engine's store; small ones are quicker to build than to look up.
            MeshTreeStore* store = nullptr;
            if (Engine* engine = Engine::TryCurrent(); engine && MeshTreeStore::Worth(*mesh_))
                store = &engine->EnsureModule<MeshTreeStore>();
            if (store) data = store->Find(*mesh_, scale);
            if (!data) {
                data = std::make_shared<MeshShapeData>(*mesh_, scale);
                if (store) store->Keep(*mesh_, scale, data);
            }
            trees.emplace_back(scale, data);
        }
    }
    if (!data || !data->builder) {
        // Nothing to collide with: a tiny inert sphere keeps the object valid.
        return std::make_unique<btSphereShape>(0.001f);
    }
    return std::make_unique<SharedTreeShape>(std::move(data));
}

}  // namespace cabbie
