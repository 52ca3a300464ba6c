#include "engine/render/NullRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

namespace cabbie {

void NullRenderer::Render() {
    stats_ = {};
    RenderWorld& world = Engine::Current().EnsureModule<RenderWorld>();
    for (const CameraView& v : world.CullAll(screenSize_)) {
        ++stats_.cameras;
        stats_.visibleRenderers += static_cast<int>(v.visible.size());
    }
}

void NullRenderer::SubmitUi(const UiDrawList& list) { uiTriangles_ = list.indices.size() / 3; }

void NullRenderer::SaveScreenshot(const std::filesystem::path& path) {
    Debug::LogWarning("Screenshot {} skipped: nothing is drawn without a window", path.string());
}

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
    if (auto* r = Engine::Current().Module<Renderer>())
        r->SaveScreenshot(path);
    else
        Debug::LogWarning("Screenshot {} skipped: no renderer", path.string());
}

}  // namespace cabbie
