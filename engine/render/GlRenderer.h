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
#include "engine/render/GlObjects.h"
#include "engine/render/GlPrograms.h"
#include "engine/render/GlResources.h"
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
    struct DrawItem {
        const MeshRenderer* renderer;
        GlMesh* mesh;
        int subMesh;
        const Material* material;
        float distance;  // from the camera, for sorting transparent surfaces
    };
    struct FrameLight {
        bool shadows = false;
        bool soft = false;
        Matrix4 viewProj{1.0f};
        Vector3 direction{0.0f, -1.0f, 0.0f};
        Vector3 color{0.0f};
        float strength = 0.0f;
        float bias = 0.0f;
    };

    void PrepareLight(RenderWorld& world, const std::vector<CameraView>& views);
    void RenderShadowMap(RenderWorld& world);
    void DrawView(RenderWorld& world, const CameraView& view);
    void CollectItems(const CameraView& view, std::vector<DrawItem>& opaque,
                      std::vector<DrawItem>& transparent);
    void DrawOpaque(std::vector<DrawItem>& items);
    void DrawTransparent(std::vector<DrawItem>& items);
    void UploadInstances(const std::vector<DrawItem>& items);
    void DrawBatch(GlMesh& mesh, int subMesh, std::size_t firstInstance, std::size_t count);
    void ApplyMaterial(const Material& m, bool receiveShadows);
    void DrawSky(RenderWorld& world, const CameraView& view);
    void DrawUi();
    void WriteScreenshots();
    void EnsureShadowMap(int resolution);

    std::shared_ptr<GlSurface> surface_;  // first: outlives every GL object below
    GlPrograms programs_;
    GlResources resources_;
    GlName instanceBuffer_;
    GlName skyVertexArray_;
    GlName uiVertexArray_, uiVertices_, uiIndices_;
    GlName shadowTexture_, shadowFramebuffer_;
    int shadowResolution_ = 0;
    UiDrawList ui_;
    std::vector<std::filesystem::path> pendingScreenshots_;
    std::vector<Matrix4> instanceData_;
    FrameLight light_;
    RenderStats stats_;
    bool instancing_ = true;
    long frames_ = 0;
};

}  // namespace cabbie
