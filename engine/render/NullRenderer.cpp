/*
 * Takes the renderer's place when nothing is drawn. Render culls at once if the world wants it and
 * otherwise defers it with the current screen size; stats catches up before reading the counts.
 * Submitted UI lists are ignored, since uiTriangles reads the UI module's own list.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/UiModule.h"

namespace cabbie {

void NullRenderer::Render() {
    RenderWorld& world = Engine::Current().EnsureModule<RenderWorld>();
    if (world.cullingWanted())
        world.CullAll(screenSize_);
    else
        world.DeferCulling(screenSize_);
}

const RenderStats& NullRenderer::stats() const {
    // Refilled on each call, so without an engine or world the defaults remain, and a reference
    // kept from an earlier call changes too.
    stats_ = {};
    if (Engine* e = Engine::TryCurrent())
        if (RenderWorld* world = e->Module<RenderWorld>()) {
            world->CatchUpCulling();
            stats_.cameras = world->lastCameraCount();
            stats_.visibleRenderers = world->lastVisibleCount();
        }
    return stats_;
}

void NullRenderer::SubmitUi(const UiDrawList&) {}

std::size_t NullRenderer::uiTriangles() const {
    Engine* e = Engine::TryCurrent();
    UiModule* ui = e ? e->Module<UiModule>() : nullptr;
    return ui ? ui->drawList().indices.size() / 3 : 0;
}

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
