#pragma once
// The game's window and its OpenGL context (SDL2). It pumps SDL's events at the start of each
// frame (quit, focus, the full-screen key, and every event to each SdlEventListener module).
// Headless runs never make one.
#include <memory>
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
    // Samples per pixel of the window itself; 0 or 1: none. The renderer multisamples its
    // own off-screen picture instead (QualitySettings::msaaSamples), changeable at run time.
    int msaaSamples = 0;
    FullscreenKey fullscreenKey = IsF11;  // the key that toggles full screen
};

// The SDL window and its GL context, shared by the window module and the renderer: whichever
// goes last closes it, so GPU objects are always released while their context still exists.
class GlSurface {
public:
    explicit GlSurface(const WindowSettings& settings);  // throws std::runtime_error
    ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    SDL_Window* window() const { return window_; }
    bool openGlEs() const { return openGlEs_; }
    Vector2 DrawableSize() const;
    void Swap();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool openGlEs_ = false;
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
    // Window size in pixels (the resolution of a desktop build); ignored while fullscreen.
    void SetResolution(int width, int height);
    void SetVsync(bool on);
    void SetTitle(const std::string& title);
    bool focused() const { return router_.focused(); }
    bool openGlEs() const { return settings_.openGlEs; }
    SDL_Window* sdlWindow() const { return surface_->window(); }
    std::shared_ptr<GlSurface> surface() const { return surface_; }
    // The GL implementation in use ("4.5 (Core Profile) Mesa ... / llvmpipe").
    std::string glVersion() const;

private:
    WindowSettings settings_;
    std::shared_ptr<GlSurface> surface_;
    bool fullscreen_ = false;
    WindowEventRouter router_;
};

}  // namespace cabbie
