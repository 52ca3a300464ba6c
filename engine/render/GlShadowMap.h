#pragma once
// The sun's shadow map: an orthographic depth picture of the casters around the part of the
// main camera's view that shadows reach, redrawn every frame. Only casters whose shadow can
// fall on that part of the view are drawn.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlBatches.h"
#include "engine/render/GlObjects.h"
#include "engine/render/GlPrograms.h"

namespace cabbie {

class RenderWorld;
struct CameraView;

// The sun as the scene shader sees it this frame.
struct FrameLight {
    bool shadows = false;
    bool soft = false;
    Matrix4 viewProj{1.0f};
    Vector3 direction{0.0f, -1.0f, 0.0f};
    Vector3 color{0.0f};
    float strength = 0.0f;
    float bias = 0.0f;
};

class GlShadowMap {
public:
    // The sun of `world` for this frame; shadows only with a sun that casts them, a quality
    // level that has them and a camera drawing to the screen.
    FrameLight Prepare(const RenderWorld& world, const std::vector<CameraView>& views);
    // Draws the casters into the map (when `light.shadows`).
    void Render(const RenderWorld& world, const FrameLight& light, GlResources& resources,
                GlBatcher& batcher, const DepthProgram& program, bool instancing,
                RenderStats& stats);
    GLuint texture() const { return texture_.id(); }
    int resolution() const { return resolution_; }
    // Off: every caster in the sun's box is drawn.
    void SetCasterCulling(bool on) { casterCulling_ = on; }

private:
    void Ensure(int resolution);
    // Whether a caster's shadow may reach the shadowed part of the view.
    bool MayShadowView(const Bounds& box, Vector3 sunDirection) const;
    GlName texture_, framebuffer_;
    int resolution_ = 0;
    Frustum receivers_{Matrix4(1.0f)};  // the main camera's view
    float lowestReceiver_ = 0.0f;       // m, the lowest point of the sun's box
    bool casterCulling_ = true;
    std::vector<DrawItem> casters_;
};

}  // namespace cabbie
