#pragma once
// The window's renderer: a forward renderer on OpenGL 3.3 core (kept to what OpenGL ES 3.0
// also has). Per frame: the sun's shadow map, then every camera in order (render-texture
// cameras first, then by depth) drawing opaque batches, the sky and transparent surfaces,
// then the UI list, then the swap. Repeated meshes with the same material are drawn as one
// instanced draw.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Bitmap.h"
#include "engine/render/GlBatches.h"
#include "engine/render/GlObjects.h"
#include "engine/render/GlPrograms.h"
#include "engine/render/GlResources.h"
#include "engine/render/GlShadowMap.h"
#include "engine/render/GlUiPass.h"
#include "engine/render/Renderer.h"

namespace cabbie {

class Window;
class GlSurface;
class RenderWorld;
class MeshRenderer;
struct CameraView;
struct Material;

class GlRenderer : public Renderer {
public:
    // Needs the window's context current; throws std::runtime_error if a shader fails.
    explicit GlRenderer(Window& window);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render() override;
    void SubmitUi(const UiDrawList& list) override;
    Vector2 ScreenSize() const override;
    void SaveScreenshot(const std::filesystem::path& path) override;
    const RenderStats& stats() const override { return stats_; }

    // Off: one draw per object and submesh, to measure what batching saves.
    void SetInstancing(bool on) { instancing_ = on; }
    bool instancing() const { return instancing_; }
    // The screen as drawn so far this frame, rows top to bottom, RGBA.
    Bitmap ReadFrame() const;

private:
    void DrawView(RenderWorld& world, const CameraView& view);
    void CollectItems(const CameraView& view, std::vector<DrawItem>& opaque,
                      std::vector<DrawItem>& transparent);
    void DrawOpaque(std::vector<DrawItem>& items);
    void DrawTransparent(std::vector<DrawItem>& items);
    void ApplyMaterial(const Material& m, bool receiveShadows);
    void DrawSky(RenderWorld& world, const CameraView& view);
    void DrawDebugLines(const CameraView& view);
    // The framebuffer screen cameras draw into: the window's, or the scaled scene picture.
    GLuint SceneTarget(Vector2 screen, float scale);
    void UpscaleScene(Vector2 screen);
    void WriteScreenshots();

    std::shared_ptr<GlSurface> surface_;  // first: outlives every GL object below
    GlPrograms programs_;
    GlResources resources_;
    GlName skyVertexArray_;
    GlName lineVertexArray_, lineVertices_;
    GlName sceneFramebuffer_, sceneColor_, sceneDepth_;  // the scaled 3D picture, when used
    Vector2 sceneSize_{0.0f};
    GLuint sceneTarget_ = 0;
    Vector2 sceneTargetSize_{0.0f};
    GlBatcher batcher_;
    GlShadowMap shadowMap_;
    GlUiPass ui_;
    UiDrawList uiList_;
    std::vector<std::filesystem::path> pendingScreenshots_;
    FrameLight light_;
    RenderStats stats_;
    bool instancing_ = true;
    long frames_ = 0;
    int errorsLogged_ = 0;
};

}  // namespace cabbie
