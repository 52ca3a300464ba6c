/*
 * Owns the SDL window with its OpenGL context and drives it frame by frame. GlSurface acquires the
 * video subsystem, the window and the context in that order, and undoes the steps already taken
 * when a later one fails. Window holds the surface through a shared pointer, applies vsync and
 * full screen once it exists, and drains SDL's queue in BeginFrame. Each event goes through the
 * router, whose answer decides whether full screen is toggled.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <stdexcept>

#include "engine/core/Engine.h"

namespace cabbie {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

std::runtime_error SdlFailure(const char* what) {
    return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// SDL reads these attributes when it creates the window and the context, so this has to run before
// both. Each call sets the whole group, so a second call with 0 samples replaces the multisampling
// asked for by the first.
void RequestContext(bool es, int samples) {
    // Desktop 3.3 core, or ES 3.0: the renderer keeps to what both offer.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

}  // namespace

GlSurface::GlSurface(const WindowSettings& settings) : openGlEs_(settings.openGlEs) {
    if (SDL_InitSubSystem(kSubsystems) != 0) throw SdlFailure("SDL video");
    RequestContext(settings.openGlEs, settings.msaaSamples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // A hidden window still gets a context, so drawing works the same without anything on screen.
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!window_ && settings.msaaSamples > 1) {
        // No multisampled visual here: take a plain one rather than no window.
        RequestContext(settings.openGlEs, 0);
        window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    }
    if (!window_) {
        SDL_QuitSubSystem(kSubsystems);
        throw SdlFailure("SDL window");
    }
    // From here on a failure has to release the window as well: the destructor does not run for an
    // object whose constructor throws.
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(kSubsystems);
        throw SdlFailure(settings.openGlEs ? "OpenGL ES 3.0 context" : "OpenGL 3.3 context");
    }
    SDL_GL_MakeCurrent(window_, context_);
}

// Reverse order of creation: the context needs its window, and both need the video subsystem. The
// quit balances the constructor's init, since SDL counts the users of a subsystem.
GlSurface::~GlSurface() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

Vector2 GlSurface::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void GlSurface::Swap() { SDL_GL_SwapWindow(window_); }

// The parameter is empty after the move, so everything below reads settings_. The surface and the
// router are built from it, which is why settings_ is declared ahead of them in the class.
Window::Window(WindowSettings settings)
    : settings_(std::move(settings)),
      surface_(std::make_shared<GlSurface>(settings_)),
      router_(settings_.fullscreenKey) {
    SetVsync(settings_.vsync);
    if (settings_.fullscreen) SetFullscreen(true);
    Debug::Log("Window {}x{}, OpenGL {}", settings_.width, settings_.height, glVersion());
}

Window::~Window() = default;

void Window::BeginFrame() {
    Engine* engine = Engine::TryCurrent();
    // The events of a real frame arrive once, as its first sub-frame begins.
    if (engine && !engine->GetClock().firstPart()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Without an engine the queue is still emptied, but its events are dropped.
        if (!engine) continue;
        if (router_.Route(*engine, event).toggleFullscreen) SetFullscreen(!fullscreen_);
    }
}

void Window::Swap() { surface_->Swap(); }

Vector2 Window::DrawableSize() const { return surface_->DrawableSize(); }

// fullscreen_ follows only a switch that SDL accepted, so after a failure the next key press tries
// the same direction again.
void Window::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(surface_->window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = on;
    else
        Debug::LogWarning("Fullscreen switch failed: {}", SDL_GetError());
}

void Window::SetResolution(int width, int height) {
    if (fullscreen_ || width <= 0 || height <= 0) return;
    SDL_SetWindowSize(surface_->window(), width, height);
}

// SDL's swap interval is -1 for adaptive, 1 for plain and 0 for none. Switching off skips the
// adaptive attempt and goes straight to 0.
void Window::SetVsync(bool on) {
    // Adaptive vsync first; plain vsync where the driver lacks it.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(surface_->window(), title.c_str()); }

std::string Window::glVersion() const {
    // glGetString gives null when no context is current, and building a string from null is
    // undefined, hence the "?" fallbacks.
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(v ? v : "?") + " / " + (r ? r : "?");
}

}  // namespace cabbie
