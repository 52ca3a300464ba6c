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
    // UI triangles of the last frame (read, they are painted from then on).
    std::size_t uiTriangles() const;
    bool DrawsUi() const override { return false; }

private:
    Vector2 screenSize_;
    mutable RenderStats stats_;
};

}  // namespace cabbie
