/*
 * Turns the unscaled frame time into whole frames per second (0.016 s gives 62), so pausing or
 * slowing the game leaves the figure unaffected.
 */
#include "game/level/HUDFPS.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace cabbie {

void HUDFPS::Update() {
    const float now = Time::unscaledTime();
    if (now <= _timer) return;
    const float frame = Time::unscaledDeltaTime();
    if (Text* label = _fpsText.get(); label && frame > 0.0f)
        label->text = "FPS: " + std::to_string(static_cast<int>(1.0f / frame));
    _timer = now + _hudRefreshRate;
}

}  // namespace cabbie
