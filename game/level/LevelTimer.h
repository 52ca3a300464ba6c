#pragma once
// The countdown of a timed Career level: started when the call is accepted, it shows the whole
// seconds left and, at zero, pauses the sound, locks the controls and fails the level.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Text;

class LevelTimer : public Component {
public:
    Ref<GameObject> timerObject;
    Ref<Text> timerText;
    float gamePlayTimer = 0.0f;  // s left
    int t = 0;                   // whole seconds shown

    // Countdown limit of a Career level in seconds, or nothing for an untimed level.
    static std::optional<float> TimeLimit(int careerLevel);

    // Shows the countdown at `seconds` and lets it run (`GameManager::isTimer`).
    void Begin(float seconds);
    // One frame of the countdown, while it runs.
    void Tick();
};

}  // namespace cabbie
