/*
 * Sorts one SDL event into effects on the engine and a result for the window. Quit and focus
 * changes act on the engine directly, while full screen and resizing are only reported back to the
 * caller. The focus flag is the sole state kept from one event to the next. Listener modules get
 * the event last, after the engine has reacted.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/platform/PlatformEvents.h"

namespace cabbie {

bool IsF11(int sdlKeyCode) { return sdlKeyCode == SDLK_F11; }

WindowEventResult WindowEventRouter::Route(Engine& engine, const SDL_Event& event) {
    WindowEventResult result;
    switch (event.type) {
        case SDL_QUIT:
            engine.RequestQuit();
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats, which would flip full screen back and forth. The function
            // is tested first because calling an empty std::function throws.
            result.toggleFullscreen = !event.key.repeat && fullscreenKey_ && fullscreenKey_(event.key.keysym.sym);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // X11 may repeat a focus event; components hear each change once.
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // focused_ starts true, so a gain that arrives before any loss is not passed
                    // on.
                    if (!focused_) {
                        focused_ = true;
                        engine.SetApplicationFocus(true);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (focused_) {
                        focused_ = false;
                        engine.SetApplicationFocus(false);
                    }
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    result.resized = true;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    // Runs for every event type, including those the switch ignores.
    for (SdlEventListener* listener : engine.ModulesOf<SdlEventListener>())
        listener->OnSdlEvent(event);
    return result;
}

}  // namespace cabbie
