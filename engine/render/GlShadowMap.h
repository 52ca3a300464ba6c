#pragma once
// The sun's shadow map: an orthographic depth picture of the casters around the part of the
// main camera's view that shadows reach. Only casters whose shadow can fall on that part are
// drawn. With the quality's shadow cache the still casters (MeshRenderer::isStatic) are drawn
// into a kept map of a wider region, redrawn only when the view leaves it, the sun turns or a
// still object changes; each frame that map is copied and the moving casters drawn over the
// copy (or, with none in reach, the kept map is used as it is).
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlBatches.h"
#include "engine/render/GlObjects.h"
#include "engine/render/GlPrograms.h"
#include "engine/render/ShadowMapCache.h"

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
    // The map this frame's light reads, and its texels per side.
    GLuint texture() const { return frameTexture_; }
    int resolution() const { return frameResolution_; }
    // Off: every caster in the sun's box is drawn.
    void SetCasterCulling(bool on) { casterCulling_ = on; }

private:
    struct DepthMap {
        GlName texture, framebuffer;
        int resolution = 0;
        void Ensure(int texels);
    };
    enum class Casters { All, Still, Moving };
    // Fills casters_ with the casters of that kind the sun's box holds whose shadow may
    // reach the receivers: the view, or the kept region for the still map.
    void Collect(const RenderWorld& world, const FrameLight& light, Casters kind, GlResources& resources);
    void Draw(DepthMap& map, bool clear, const FrameLight& light, GlBatcher& batcher,
              const DepthProgram& program, bool instancing, RenderStats& stats);
    // Whether a caster's shadow may reach the view (or the kept region).
    bool MayShadow(const Bounds& box, Vector3 sunDirection, bool region) const;
    DepthMap frame_, still_;
    ShadowMapCache cache_;
    bool caching_ = false, redraw_ = false;
    int stillCasters_ = 0;  // drawn into the kept map at its last redraw
    GLuint frameTexture_ = 0;
    int frameResolution_ = 0;
    int maxTexels_ = 0;  // the driver's largest texture side
    Frustum receivers_{Matrix4(1.0f)};  // the main camera's view
    Bounds region_;                     // the kept map's region
    float lowestReceiver_ = 0.0f;       // m, the lowest point of the sun's box
    bool casterCulling_ = true;
    std::vector<DrawItem> casters_;
};

}  // namespace cabbie
