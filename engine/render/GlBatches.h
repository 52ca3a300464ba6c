#pragma once
// Draws of mesh renderers, grouped into instanced batches: one stream buffer holds the model
// matrices of a pass, and each batch points the instance attributes at its slice of it.
#include <vector>

#include "engine/render/GlObjects.h"
#include "engine/render/GlResources.h"
#include "engine/render/Renderer.h"

namespace cabbie {

class MeshRenderer;
struct Material;

struct DrawItem {
    const MeshRenderer* renderer;
    GlMesh* mesh;
    int subMesh;  // -1: every submesh in one draw (depth only)
    const Material* material;  // null in the depth-only shadow pass
    float distance;            // from the camera, for sorting transparent surfaces
};

class GlBatcher {
public:
    GlBatcher();
    // The model matrices of `items`, in order, for the draws that follow.
    void Upload(const std::vector<DrawItem>& items);
    // Draws `count` instances of a submesh, reading matrices from item `first` on.
    void Draw(GlMesh& mesh, int subMesh, std::size_t first, std::size_t count, RenderStats& stats);

private:
    GlName instanceBuffer_;
    std::vector<Matrix4> instanceData_;
    const GlMesh* lastMesh_ = nullptr;  // for counting mesh switches
};

}  // namespace cabbie
