/*
 * Keeps the lists of live renderers, cameras and lights and works out which renderers each camera
 * sees. A renderer carries its own slot number, so removing it needs no search; the hole it leaves
 * is closed before the list is walked. CullAll refreshes the cached poses and boxes through
 * PreparePoses, orders the cameras, then tests the renderers against each. CatchUpCulling runs the
 * same pass late, for the screen size DeferCulling stored.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace cabbie {

namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
template <class T>
void RemoveKeepingOrder(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}
}  // namespace

void RenderWorld::Add(MeshRenderer& r) {
    // A renderer that already holds a slot is left alone, so adding twice makes no duplicate.
    if (r.worldIndex_ >= 0) return;
    // A headless run never culls, so the slots of removed renderers are dropped here too;
    // otherwise every renderer a long run ever made would keep one.
    if (removedRenderers_ > renderers_.size() / 2) DropRemovedRenderers();
    // Read after the compaction above, which may shrink the list; the index must be the slot
    // push_back fills.
    r.worldIndex_ = static_cast<std::ptrdiff_t>(renderers_.size());
    renderers_.push_back(&r);
}

void RenderWorld::Remove(MeshRenderer& r) {
    if (r.worldIndex_ < 0) return;
    renderers_[static_cast<std::size_t>(r.worldIndex_)] = nullptr;
    r.worldIndex_ = -1;
    // Zeroing the state makes a later re-add count as a change too: PreparePoses then sees it go
    // from 0 to 1 or 3.
    if (r.stillState_) {
        r.stillState_ = 0;
        ++stillVersion_;
    }
    ++removedRenderers_;
}

void RenderWorld::DropRemovedRenderers() const {
    if (removedRenderers_ == 0) return;
    std::erase(renderers_, nullptr);
    // With slots A, hole, C, C moves from 2 to 1. Its index must follow, or its Remove would clear
    // the wrong slot.
    for (std::size_t i = 0; i < renderers_.size(); ++i)
        renderers_[i]->worldIndex_ = static_cast<std::ptrdiff_t>(i);
    removedRenderers_ = 0;
}
void RenderWorld::Add(Camera& c) { AddOnce(cameras_, c); }
void RenderWorld::Remove(Camera& c) { RemoveKeepingOrder(cameras_, c); }
void RenderWorld::Add(Light& l) { AddOnce(lights_, l); }
void RenderWorld::Remove(Light& l) { RemoveKeepingOrder(lights_, l); }

const Matrix4& RenderWorld::FrameModel(const MeshRenderer& r) { return r.frameModel_; }
const Bounds& RenderWorld::FrameBounds(const MeshRenderer& r) { return r.frameBounds_; }

void RenderWorld::PreparePoses() {
    DropRemovedRenderers();
    for (MeshRenderer* r : renderers_) {
        r->visible_ = false;
        // 0 is not still, 1 still, 3 still and casting shadows, so turning shadows off goes from 3
        // to 1 and raises the version.
        const std::uint8_t still = r->isStatic ? static_cast<std::uint8_t>(r->castShadows ? 3 : 1) : 0;
        if (still != r->stillState_) {
            r->stillState_ = still;
            ++stillVersion_;
        }
        const std::uint32_t version = r->transform().worldVersion();
        const Mesh* mesh = r->mesh.get();
        const std::uint64_t meshVersion = mesh ? mesh->version : 0;
        // The mesh's address is compared as well as its version, since two meshes can carry the
        // same number.
        if (r->posed_ && version == r->poseVersion_ && mesh == r->poseMesh_ && meshVersion == r->poseMeshVersion_)
            continue;
        r->frameModel_ = r->transform().localToWorldMatrix();
        // Without a mesh the box shrinks to a point at the object's position.
        r->frameBounds_ = mesh ? mesh->bounds().Transformed(r->frameModel_) : Bounds{Vector3(r->frameModel_[3]), Vector3(0.0f)};
        r->poseVersion_ = version;
        r->poseMesh_ = mesh;
        r->poseMeshVersion_ = meshVersion;
        r->posed_ = true;
        if (still) ++stillVersion_;
    }
}

void RenderWorld::CatchUpCulling() {
    cullingWanted_ = true;
    // The size is passed by value, so CullAll can reset the optional it came from. A second call
    // then finds nothing deferred.
    if (deferredScreen_) CullAll(*deferredScreen_);
}

const std::vector<CameraView>& RenderWorld::CullAll(Vector2 screenSize) {
    deferredScreen_.reset();
    PreparePoses();
    cullOrder_.assign(cameras_.begin(), cameras_.end());
    // A texture camera at depth 5 still comes before a screen camera at depth 0, so its picture is
    // ready when the screen is drawn.
    std::stable_sort(cullOrder_.begin(), cullOrder_.end(), [](const Camera* a, const Camera* b) {
        const bool aTexture = a->targetTexture != nullptr, bTexture = b->targetTexture != nullptr;
        if (aTexture != bTexture) return aTexture;
        return a->depth < b->depth;
    });

    views_.resize(cullOrder_.size());
    lastVisible_ = 0;
    for (std::size_t i = 0; i < cullOrder_.size(); ++i) {
        Camera* cam = cullOrder_[i];
        CameraView& v = views_[i];
        v.camera = cam;
        v.targetSize = cam->TargetSize(screenSize);
        v.view = cam->worldToCameraMatrix();
        v.projection = cam->ProjectionMatrix(cam->AspectFor(v.targetSize));
        v.position = cam->transform().position();
        v.visible.clear();
        const Frustum frustum(v.projection * v.view);
        // The draw distance shortens what the player's views reach, never a map's or a
        // picture's camera, which look from far above.
        const bool limited = quality.drawDistance > 0.0f && !cam->targetTexture && !cam->orthographic;
        float reachSquared[32];
        for (int layer = 0; layer < 32; ++layer) {
            float reach = cam->CullDistanceOf(layer);
            if (limited) reach = std::min(reach, quality.drawDistance);
            // Squared once per camera, so the loop below needs no square root: a cull distance of
            // 500 limited to 300 gives 90000.
            reachSquared[layer] = reach * reach;
        }
        for (MeshRenderer* r : renderers_) {
            if (!r->mesh) continue;
            const int layer = r->gameObject().layer();
            if (!(cam->cullingMask & (1u << layer))) continue;
            const Vector3 nearest = r->frameBounds_.ClosestPoint(v.position);
            if (glm::dot(nearest - v.position, nearest - v.position) > reachSquared[layer]) continue;
            if (!frustum.Intersects(r->frameBounds_)) continue;
            // Set here but cleared in PreparePoses, so a later camera that misses the renderer
            // cannot undo it.
            r->visible_ = true;
            v.visible.push_back(r);
        }
        lastVisible_ += static_cast<int>(v.visible.size());
    }
    lastCameras_ = static_cast<int>(views_.size());
    return views_;
}

}  // namespace cabbie
