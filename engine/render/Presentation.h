#pragma once
// Sets up what shows the game: a window with the GL renderer, or the null renderer headless.
// A window that cannot be opened (no display) falls back to the null renderer with a warning,
// so the game still runs.
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace cabbie {

class Engine;

struct PresentationOptions {
    bool headless = false;
    WindowSettings window;
};

Renderer& AddPresentation(Engine& engine, const PresentationOptions& options);

}  // namespace cabbie
