/*
 * Opens the mode page when a level has asked for it and plays the animation of a newly reached
 * mode's button. Start acts only while the ModesPanelOn key is 1 and resets it, so the next menu
 * start is an ordinary one. UnlockMode then compares saved progress with the thresholds, and a
 * saved key for each mode prevents a repeat.
 */
#include "game/menu/ModesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/Prefs.h"
#include "game/common/SceneRefs.h"
#include "game/store/PrefKeys.h"
#include "packages/tween/TweenAnimation.h"

namespace cabbie {

void ModesManager::Start() {
    if (Prefs::GetInt(PrefKeys::ModesPanelOn) != 1) return;
    Show(garage, true);
    Prefs::SetInt(PrefKeys::ModesPanelOn, 0);
    UnlockMode();
}

void ModesManager::UnlockMode() {
    Show(menuPanel, false);
    Show(modePanel, true);
    Show(blackPanelMode, true);

    const Ref<tween::TweenAnimation>* button = nullptr;
    PrefKeys::Key played;
    // Progress must equal a threshold exactly: 4 picks the Job button, while 5 matches no case and
    // leaves `button` null, so `played` is not read.
    switch (Prefs::GetInt(PrefKeys::LevelDoneCareer)) {
        case kJobAt: button = &jobMode, played = PrefKeys::JobModeUnLock; break;
        case kFreeAt: button = &freeMode, played = PrefKeys::FreeModeUnLock; break;
        case kOpenWorldAt: button = &openWMode, played = PrefKeys::OpenModeUnLock; break;
        default: break;
    }
    if (button && Prefs::GetInt(played) == 0) {
        Announce(*button);
        Prefs::SetInt(played, 1);
    }
    if (Prefs::GetInt(PrefKeys::LevelDoneJob) == kStuntAtJob && Prefs::GetInt(PrefKeys::StuntModeUnLock) == 0) {
        Announce(stuntMode);
        Prefs::SetInt(PrefKeys::StuntModeUnLock, 1);
    }
}

void ModesManager::Announce(const Ref<tween::TweenAnimation>& button) {
    tween::TweenAnimation* animation = button.get();
    if (!animation) return;
    animation->Restart();
    // Drawn last, so the growing button is not hidden behind its neighbours.
    animation->transform().SetAsLastSibling();
}

}  // namespace cabbie
