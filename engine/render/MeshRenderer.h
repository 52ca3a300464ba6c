#pragma once
#include <cstddef>
// Draws a mesh at its object's pose with one material per submesh. Its visibility flag tells
// game code whether any camera saw it in the last rendered frame (same answer headless).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace cabbie {

class RenderWorld;

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> m, std::vector<std::shared_ptr<Material>> mats)
        : mesh(std::move(m)), materials(std::move(mats)) {}

    std::shared_ptr<const Mesh> mesh;
    // Submesh i takes materials[i]; submeshes past the end take the last one.
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadows = true;
    bool receiveShadows = true;
    // Never moves (the city's buildings, roads, trees): its shadow is drawn into the sun's kept
    // map of the still scene instead of every frame. Moving it anyway costs a redraw of that map.
    bool isStatic = false;

    std::shared_ptr<Material> material() const {
        return materials.empty() ? nullptr : materials.front();
    }
    void setMaterial(std::shared_ptr<Material> m) {
        if (materials.empty()) materials.push_back(std::move(m));
        else materials.front() = std::move(m);
    }
    const Material* MaterialFor(int subMesh) const;

    // Seen by at least one camera in the last rendered frame.
    bool isVisible() const;
    // The last culling's answer without asking for one: a headless run that nothing else
    // asks to cull reads as unseen, and pays for no culling on this one's account.
    bool seenByLastCulling() const { return visible_; }
    // World-space box of the mesh at the object's current pose.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;
    RenderWorld* world_ = nullptr;  // the world it was last registered with
    bool visible_ = false;
    // Pose and box as of the last frame's culling, reused by the draw that follows.
    std::ptrdiff_t worldIndex_ = -1;  // place in the render world's list, -1 when not in it
    Matrix4 frameModel_{1.0f};
    Bounds frameBounds_;
    // What the pose above was made from; unchanged, the pose is reused (a still city).
    std::uint32_t poseVersion_ = 0;
    const Mesh* poseMesh_ = nullptr;
    std::uint64_t poseMeshVersion_ = 0;
    bool posed_ = false;
    // isStatic and castShadows as the render world last saw them (0: not still).
    std::uint8_t stillState_ = 0;
};

}  // namespace cabbie
