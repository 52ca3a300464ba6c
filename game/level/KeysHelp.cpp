/*
 * Compares the wanted state with the body's active state every late frame and touches the object
 * only when they differ.
 */
#include "game/level/KeysHelp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/common/GameMode.h"
#include "game/level/ControlSchemeView.h"
#include "game/store/PlayerPrefManager.h"

namespace cabbie {

void KeysHelp::Start() {
    if (firstLevelHint)
        wanted_ = PlayerPrefManager::GetMode() == static_cast<int>(GameMode::Career) && PlayerPrefManager::GetLevel() == 0;
    LateUpdate();
}

void KeysHelp::LateUpdate() {
    const bool keyboard = ControlSchemeView::ChosenScheme() == InputVehicleSource::Scheme::Keyboard;
    if (firstLevelHint && wanted_ && keyboard) {
        // Time counts only while the keyboard scheme is chosen, so play on another scheme does not
        // use up the hint.
        shownFor_ += Time::deltaTime();
        if (shownFor_ >= hintSeconds) wanted_ = false;
    }
    const bool shown = wanted_ && keyboard;
    if (GameObject* g = body.get(); g && g->activeSelf() != shown) g->SetActive(shown);
}

}  // namespace cabbie
