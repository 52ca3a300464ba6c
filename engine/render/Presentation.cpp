/*
 * Picks the renderer at start-up and gives the UI a way to turn world points into screen pixels.
 * The projection is hooked before either renderer is added, so it is in place on both paths.
 */
#include "engine/render/Presentation.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/UiModule.h"

namespace cabbie {

void ProjectWorldPanels(Engine& engine) {
    UiModule& ui = engine.EnsureModule<UiModule>();
    // The main camera is looked up on each call, so switching cameras needs no new hook.
    ui.SetWorldToScreen([&ui](Vector3 world) -> std::optional<Vector2> {
        const Camera* eye = Camera::main();
        if (!eye || eye->targetTexture) return std::nullopt;
        const Vector2 screen = ui.screenSize();
        const Vector4 clip = eye->ViewProjection(screen) * Vector4(world, 1.0f);
        // Also keeps the divide below away from zero.
        if (clip.w <= 1e-4f) return std::nullopt;  // behind the lens
        const Vector2 ndc = Vector2(clip.x, clip.y) / clip.w;
        const Vector4 view = eye->rect;
        // Maps -1..1 into the camera's rect, then flips y because pixels count downwards: with a
        // full rect on 1280x720, ndc (0, 0.5) gives (640, 180).
        return Vector2{(view.x + (ndc.x * 0.5f + 0.5f) * view.z) * screen.x,
                       (1.0f - (view.y + (ndc.y * 0.5f + 0.5f) * view.w)) * screen.y};
    });
}

Renderer& AddPresentation(Engine& engine, const PresentationOptions& options) {
    ProjectWorldPanels(engine);
    if (!options.headless) {
        try {
            // A window that throws while being made is never added.
            Window& w = engine.AddModule<Window>(options.window);
            return engine.AddModule<GlRenderer>(w);
        } catch (const std::exception& e) {
            Debug::LogWarning("No window ({}); running without a picture", e.what());
        }
    }
    // Reached when headless or after a caught failure; the requested window size becomes the
    // screen size.
    return engine.AddModule<NullRenderer>(
        Vector2(static_cast<float>(options.window.width), static_cast<float>(options.window.height)));
}

}  // namespace cabbie
