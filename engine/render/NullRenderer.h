#pragma once
// The headless renderer: no picture, but it culls each camera exactly as the GL renderer does,
// so MeshRenderer::isVisible and the figures of culling hold without a GPU. Culling waits
// until something reads it (RenderWorld::DeferCulling).
#include "engine/render/Renderer.h"

namespace cabbie {

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(Vector2 screenSize = {1280.0f, 720.0f}) : screenSize_(screenSize) {}

    void Render() override;
    void SubmitUi(const UiDrawList& list) override;
    Vector2 ScreenSize() const override { return screenSize_; }
    void SetScreenSize(Vector2 size) { screenSize_ = size; }
    void SaveScreenshot(const std::filesystem::path& path) override;
    const RenderStats& stats() const override;
    // UI triangles handed over in the last frame.
    std::size_t uiTriangles() const { return uiTriangles_; }

private:
    Vector2 screenSize_;
    mutable RenderStats stats_;
    std::size_t uiTriangles_ = 0;
};

}  // namespace cabbie
