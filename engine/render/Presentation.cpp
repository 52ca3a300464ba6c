/*
 * Adds a window and the GL renderer to the engine, or the null renderer when headless or when
 * either of those throws.
 */
#include "engine/render/Presentation.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"

namespace cabbie {

Renderer& AddPresentation(Engine& engine, const PresentationOptions& options) {
    if (!options.headless) {
        try {
            // A window that throws while being made is never added.
            Window& w = engine.AddModule<Window>(options.window);
            return engine.AddModule<GlRenderer>(w);
        } catch (const std::exception& e) {
            Debug::LogWarning("No window ({}); running without a picture", e.what());
        }
    }
    // The configured window size stands in for the screen, so culling still has dimensions to work
    // with.
    return engine.AddModule<NullRenderer>(
        Vector2(static_cast<float>(options.window.width), static_cast<float>(options.window.height)));
}

}  // namespace cabbie
