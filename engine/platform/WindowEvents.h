#pragma once
// What the window does with one SDL event, apart from the window itself so it can be tested
// without a display: quit asks the engine to stop, focus changes reach every live component as
// OnApplicationFocus (once per change), and every event goes to each SdlEventListener module.
union SDL_Event;

namespace cabbie {

class Engine;

struct WindowEventResult {
    bool toggleFullscreen = false;  // F11 went down (not a key repeat)
    bool resized = false;           // the drawable size may have changed
};

class WindowEventRouter {
public:
    WindowEventResult Route(Engine& engine, const SDL_Event& event);
    bool focused() const { return focused_; }

private:
    bool focused_ = true;
};

}  // namespace cabbie
