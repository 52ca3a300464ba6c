/*
 * Finds the material, world box and visibility of one renderer, and keeps it registered with the
 * render world while enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace cabbie {

const Material* MeshRenderer::MaterialFor(int subMesh) const {
    if (materials.empty()) return nullptr;
    const std::size_t i = static_cast<std::size_t>(subMesh < 0 ? 0 : subMesh);
    return (i < materials.size() ? materials[i] : materials.back()).get();
}

Bounds MeshRenderer::bounds() const {
    // Without a mesh the box shrinks to the object's position.
    if (!mesh) return {transform().position(), Vector3(0.0f)};
    return mesh->bounds().Transformed(transform().localToWorldMatrix());
}

bool MeshRenderer::isVisible() const {
    // Culling may have been deferred, so it is caught up before the flag is read.
    if (world_) world_->CatchUpCulling();
    return visible_;
}

void MeshRenderer::OnEnable() {
    world_ = &Engine::Current().EnsureModule<RenderWorld>();
    world_->Add(*this);
}

void MeshRenderer::OnDisable() {
    // A disabled renderer must not keep its last answer.
    visible_ = false;
    if (Engine* e = Engine::TryCurrent())
        if (auto* w = e->Module<RenderWorld>()) w->Remove(*this);
}

}  // namespace cabbie
