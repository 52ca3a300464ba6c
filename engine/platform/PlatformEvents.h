#pragma once
// The window module pumps SDL's event queue once per frame (BeginFrame) and hands every event
// to each module that implements this interface (input, UI text entry...). Headless runs have
// no window and no events; scripted input sources stand in.
union SDL_Event;

namespace cabbie {

class SdlEventListener {
public:
    virtual ~SdlEventListener() = default;
    virtual void OnSdlEvent(const SDL_Event& event) = 0;
};

}  // namespace cabbie
