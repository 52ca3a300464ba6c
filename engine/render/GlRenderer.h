#pragma once
// The window's renderer: a forward renderer on OpenGL 3.3 core (kept to what OpenGL ES 3.0
// also has). Per frame: the sun's shadow map, then every camera in order (render-texture
// cameras first, then by depth) drawing opaque batches, the sky and transparent surfaces,
// then the UI list, then the swap. Repeated meshes with the same material are drawn as one
// instanced draw. The screen cameras draw into an off-screen picture when the quality asks
// for multisampling, a render scale below 1 or post-processing, resolved and scaled up (and
// graded) before the UI.
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Bitmap.h"
#include "engine/render/FrameProfile.h"
#include "engine/render/GlBatches.h"
#include "engine/render/GlObjects.h"
#include "engine/render/GlPostPass.h"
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
struct QualitySettings;

class GlRenderer : public Renderer {
public:
    // Needs the window's context current; throws std::runtime_error if a shader fails.
    explicit GlRenderer(Window& window);
    ~GlRenderer() override;
    void LogRunSummary() override;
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
    // On: every pass ends with glFinish, so the frame's figures say which pass costs what,
    // and the samples that pass the depth test are counted (desktop GL).
    void SetPassTiming(bool on) { passTiming_ = on; }
    // Off: the UI is drawn whole every frame, even a page at rest (to compare pictures).
    void SetKeepUiPage(bool on) { ui_.SetKeepPage(on); }
    // Off: the shadow map draws every caster in the sun's box, not only those whose shadows
    // can fall in view (to show that the culling loses no shadow).
    void SetShadowCasterCulling(bool on) { shadowMap_.SetCasterCulling(on); }
    // The screen as drawn so far this frame, rows top to bottom, RGBA.
    Bitmap ReadFrame() const;
    // The frames drawn so far; the summary goes to the log when the renderer closes.
    const FrameProfile& profile() const { return profile_; }
    FrameProfile& profile() { return profile_; }
    // Multisampling the driver can give an off-screen picture (1: none).
    int maxSamples() const { return maxSamples_; }

private:
    struct Batch {
        std::size_t first, count;
        float nearest;  // m, the nearest of its objects
    };
    void DrawView(RenderWorld& world, const CameraView& view);
    void CollectItems(const CameraView& view);
    void DrawOpaque();
    void DrawTransparent();
    void ApplyMaterial(const Material& m, bool receiveShadows);
    // Switches between the lit program and the water program as materials ask; the water
    // program's view uniforms are set on its first use in each view.
    void UseProgramFor(const Material& m);
    void SetWaterView();
    void DrawSky(RenderWorld& world, const CameraView& view);
    void DrawDebugLines(const CameraView& view);
    // The framebuffer screen cameras draw into: the window's, or an off-screen picture
    // (multisampled, or of the scaled size, or both), bound and cleared.
    GLuint SceneTarget(Vector2 screen, const QualitySettings& quality, bool screenCameras);
    void EnsureScaledPicture(Vector2 size, GLenum format);
    void EnsureMultisampled(Vector2 size, int samples, GLenum format);
    // Resolves the multisampled picture and stretches the picture over the window, through
    // the post-processing pass when the quality has it.
    void PresentScene(Vector2 screen, const RenderWorld& world);
    void WriteScreenshots();
    // Milliseconds since the last lap; with pass timing, after the GL has finished.
    double Lap(bool waitForGl);

    std::shared_ptr<GlSurface> surface_;  // first: outlives every GL object below
    GlPrograms programs_;
    GlResources resources_;
    GlName skyVertexArray_;
    GlName lineVertexArray_, lineVertices_;
    GlName sceneFramebuffer_, sceneColor_, sceneDepth_;  // the off-screen 3D picture, when used
    Vector2 sceneSize_{0.0f};
    GLenum sceneFormat_ = GL_RGBA8;
    GlName msFramebuffer_, msColor_, msDepth_;  // its multisampled twin, when asked for
    Vector2 msSize_{0.0f};
    int msSamples_ = 0;
    GLenum msFormat_ = GL_RGBA8;
    int maxSamples_ = 1;
    GLuint sceneTarget_ = 0;
    Vector2 sceneTargetSize_{0.0f};
    bool sceneMultisampled_ = false;
    const SceneProgram* scene_ = nullptr;  // the variant this frame's light needs
    const CameraView* view_ = nullptr;     // the view being drawn
    const RenderWorld* world_ = nullptr;
    bool usingWater_ = false, waterViewSet_ = false;
    std::vector<DrawItem> opaque_, transparent_;
    std::vector<Batch> batches_;
    std::vector<float> lineData_;
    GlBatcher batcher_;
    GlShadowMap shadowMap_;
    GlPostPass post_;
    GlUiPass ui_;
    UiDrawList uiList_;
    std::vector<std::filesystem::path> pendingScreenshots_;
    FrameLight light_;
    RenderStats stats_;
    FrameProfile profile_;
    bool summaryLogged_ = false;
    std::chrono::steady_clock::time_point lap_{}, lastFrameEnd_{};
    GlName samplesQuery_;
    bool passTiming_ = false;
    bool instancing_ = true;
    long frames_ = 0;
    int errorsLogged_ = 0;
};

}  // namespace cabbie
