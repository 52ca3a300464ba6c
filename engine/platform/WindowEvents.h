#pragma once
// What the window does with one SDL event, apart from the window itself so it can be tested
// without a display: quit asks the engine to stop, focus changes reach every live component as
// OnApplicationFocus (once per change), and every event goes to each SdlEventListener module.
#include <functional>
#include <utility>

union SDL_Event;

namespace cabbie {

class Engine;

// Whether a key (an SDL key code) toggles full screen.
using FullscreenKey = std::function<bool(int sdlKeyCode)>;
// F11: the key unless the game binds others.
bool IsF11(int sdlKeyCode);

struct WindowEventResult {
    bool toggleFullscreen = false;  // the full-screen key went down (not a key repeat)
    bool resized = false;           // the drawable size may have changed
};

class WindowEventRouter {
public:
    explicit WindowEventRouter(FullscreenKey fullscreenKey = IsF11) : fullscreenKey_(std::move(fullscreenKey)) {}
    WindowEventResult Route(Engine& engine, const SDL_Event& event);
    bool focused() const { return focused_; }

private:
    FullscreenKey fullscreenKey_;
    bool focused_ = true;
};

}  // namespace cabbie
