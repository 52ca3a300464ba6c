/*
 * Each Show method opens its panel and schedules StopTime, which sets the time scale to 0; Ok
 * cancels a pending stop and sets the scale back to 1. The names registered in Awake must match
 * those given to Invoke and CancelInvoke.
 */
#include "game/level/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace cabbie {

Ref<TutorialManager> TutorialManager::instance;

void TutorialManager::Awake() {
    // The first manager to wake keeps the shared reference; a later one does not replace it while
    // it is valid.
    if (!instance) instance = *this;
    RegisterInvoke("ShowMapTutorial", &TutorialManager::ShowMapTutorial);
    RegisterInvoke("ShowTimerTutorial", &TutorialManager::ShowTimerTutorial);
    RegisterInvoke("StopTime", &TutorialManager::StopTime);
}

void TutorialManager::ShowMapTutorial() {
    if (GameObject* panel = tutorialPanelForMap.get()) panel->SetActive(true);
    Invoke("StopTime", 0.2f);
}

void TutorialManager::ShowTimerTutorial() {
    if (GameObject* panel = tutorialPanelForTimer.get()) panel->SetActive(true);
    Invoke("StopTime", 0.2f);
}

void TutorialManager::Ok() {
    // Ok pressed within the 0.2 s must not leave the game frozen behind a closed panel.
    CancelInvoke("StopTime");
    Time::setTimeScale(1.0f);
}

void TutorialManager::StopTime() { Time::setTimeScale(0.0f); }

}  // namespace cabbie
