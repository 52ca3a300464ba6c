/*
 * Applies the reward of a watched video in one of two ways. A revive takes effect at once, while a
 * double-up only raises a count, and RewardGrantedGamePlay later turns each waiting grant into one
 * delayed payout through the level.
 */
#include "game/level/RewardAdController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/common/SceneRefs.h"
#include "game/level/GameManager.h"
#include "game/level/LevelAdverts.h"
#include "game/level/LevelPayout.h"

namespace cabbie {

void RewardAdController::Awake() {
    RegisterInvoke("HideEffect", &RewardAdController::HideEffect);
    RegisterInvoke("PayDoubleUp", &RewardAdController::PayDoubleUp);
}

void RewardAdController::Start() {
    if (LevelAdverts* adverts = LevelAdverts::Instance()) adverts->SetRewardAdController(*this);
}

void RewardAdController::RewardAdResult(int rewardCounter) {
    GameManager* level = GameManager::Instance.get();
    if (!level) return;
    switch (rewardCounter) {
        case kRevive:
            level->ReviveGranted();
            Show(revivePanel, false);
            Show(rewardGrantedEffect, true);
            // Drops the hide left over from an earlier revive, so a second one within 2 s still
            // shows its effect for the full time.
            CancelInvoke("HideEffect");
            Invoke("HideEffect", kEffectSeconds);
            break;
        case kDoubleUp:
            // Counted rather than flagged: two grants allow two payouts, and a third press finds
            // zero and pays nothing.
            ++grantsWaiting_;
            Show(rewardGrantedPanelGamePlay, true);
            Show(doubleCoinsButton, false);
            break;
        default: Debug::LogWarning("No level reward {}", rewardCounter); break;
    }
}

void RewardAdController::RewardGrantedGamePlay() {
    Show(rewardGrantedPanelGamePlay, false);
    // One payout per granted video, however often the button is pressed.
    if (grantsWaiting_ <= 0) return;
    --grantsWaiting_;
    Invoke("PayDoubleUp", kCollectDelay);
}

#ifndef NDEBUG
void RewardAdController::Test() { Invoke("PayDoubleUp", 2.0f * kCollectDelay); }
#endif

void RewardAdController::PayDoubleUp() {
    // The level is looked up again, as it may have gone during the delay.
    if (GameManager* level = GameManager::Instance.get()) level->payout().DoubleUp();
}

void RewardAdController::HideEffect() { Show(rewardGrantedEffect, false); }

}  // namespace cabbie
