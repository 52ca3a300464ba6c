#pragma once
// Announces a newly reached mode when the player comes back from a level through the
// new-mode panel: the mode page opens and that mode's button plays its animation, once per
// mode.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

namespace tween {
class TweenAnimation;
}

class ModesManager : public Component {
public:
    Ref<GameObject> garage, menuPanel, modePanel, blackPanelMode;
    // The animation of each mode button on the mode page.
    Ref<tween::TweenAnimation> jobMode, freeMode, stuntMode, openWMode;

    // Career progress ("LevelDoneCareer") at which each mode is announced, and the Job
    // progress ("LevelDoneJob") at which Stunt mode is.
    static constexpr int kJobAt = 4, kFreeAt = 9, kOpenWorldAt = 14, kStuntAtJob = 4;

    void UnlockMode();

    // Runs after the menu controller's start, which hides the garage this may show.
    void Start() override;

private:
    static void Announce(const Ref<tween::TweenAnimation>& button);
};

}  // namespace cabbie
