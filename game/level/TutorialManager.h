#pragma once
// The two one-time tutorial panels of a level (the minimap, the timer): each freezes the game
// 0.2 s after it appears, and only its Ok button lets the game run again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class TutorialManager : public Component {
public:
    Ref<GameObject> tutorialPanelForMap, tutorialPanelForTimer;
    static Ref<TutorialManager> instance;

    void ShowMapTutorial();
    void ShowTimerTutorial();
    void Ok();

    void Awake() override;

private:
    void StopTime();
};

}  // namespace cabbie
