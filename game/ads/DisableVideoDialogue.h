#pragma once
// The video-not-available message hides itself 3 seconds after it is shown (real time: it
// also goes while the game is paused). Hidden earlier, nothing is left pending.
#include "engine/core/Component.h"

namespace cabbie {

class DisableVideoDialogue : public Component {
public:
    static constexpr float kShownFor = 3.0f;  // s

    void OnEnable() override;
    void Update() override;

private:
    float shownAt_ = 0.0f;
};

}  // namespace cabbie
