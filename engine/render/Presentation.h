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

// Also hooks world-space panels (ProjectWorldPanels).
Renderer& AddPresentation(Engine& engine, const PresentationOptions& options);

// World-space panels (a bar over a figure's head) drawn where the main camera sees them.
void ProjectWorldPanels(Engine& engine);

}  // namespace cabbie
