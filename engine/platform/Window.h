#pragma once
// The game's window and its OpenGL context (SDL2). It pumps SDL's events at the start of each
// frame (quit, focus, F11 fullscreen, and every event to each SdlEventListener module).
// Headless runs never make one.
#include <string>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/platform/WindowEvents.h"

struct SDL_Window;

namespace cabbie {

struct WindowSettings {
    std::string title = "Cabbie";
    int width = 1280;  // px, landscape
    int height = 720;  // px
    bool resizable = true;
    bool fullscreen = false;  // desktop-sized borderless fullscreen
    bool vsync = true;
    bool hidden = false;  // off-screen runs (benchmarks and tests under Xvfb)
    bool openGlEs = false;  // an OpenGL ES 3.0 context instead of desktop 3.3 core
};

class Window : public EngineModule {
public:
    // Opens the window and its GL context; throws std::runtime_error when SDL or the context
    // cannot be made (no display).
    explicit Window(WindowSettings settings = {});
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void BeginFrame() override;

    // Shows the frame drawn since the last swap.
    void Swap();
    // Size of the drawable surface in pixels (may differ from the window size on HiDPI).
    Vector2 DrawableSize() const;
    bool fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool on);
    void SetVsync(bool on);
    void SetTitle(const std::string& title);
    bool focused() const { return router_.focused(); }
    bool openGlEs() const { return settings_.openGlEs; }
    SDL_Window* sdlWindow() const { return window_; }
    // The GL implementation in use ("4.5 (Core Profile) Mesa ... / llvmpipe").
    std::string glVersion() const;

private:
    WindowSettings settings_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool fullscreen_ = false;
    WindowEventRouter router_;
};

}  // namespace cabbie
