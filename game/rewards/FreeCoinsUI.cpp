/*
 * Runs the free-coins dialogue mostly by polling: LateUpdate redraws buttons, countdowns and the
 * granted panel from the hourly script, the video timer and the stored flags. Click handlers
 * therefore mainly change state. A video request goes out through the advert callback, and its
 * outcome comes back through the store. RewardGranted turns that outcome into the watched stage,
 * starts the timer after the first video and clears the outcome.
 */
#include "game/rewards/FreeCoinsUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/store/Prefs.h"
#include "game/common/SceneRefs.h"
#include "game/rewards/CoinAddingAnimMenu.h"
#include "game/rewards/FreeCoinsScript.h"
#include "game/rewards/StoredTime.h"
#include "game/startup/LocalizedText.h"
#include "game/store/PrefKeys.h"
#include "engine/ui/Text.h"

namespace cabbie {

void FreeCoinsUI::Awake() {
    if (!FreeCoinsssScript)
        if (FreeCoinsScript* script = FindObjectOfType<FreeCoinsScript>()) FreeCoinsssScript = *script;
}

void FreeCoinsUI::Start() {
    // Before the first rewarded video no timer runs: VideoRewardBool stays false and, at watched
    // stage 0, LateUpdate leaves the video buttons as they are.
    if (Prefs::GetInt(PrefKeys::FreeW1) == 1) RestartVideoCountdown();
    InitBool = true;
}

void FreeCoinsUI::RefreshVideo() {
    RemaningTime = storedtime::Remaining(PrefKeys::VideoSavedDate, WallClock::Current().Now(), kVideoInterval);
    VideoRewardBool = RemaningTime <= 0;
}

void FreeCoinsUI::RestartVideoCountdown() {
    // Stops a timer still running, so that two never refresh side by side.
    StopAllCoroutines();
    RefreshVideo();
    StartCoroutine(CheckTimer());
}

Routine FreeCoinsUI::CheckTimer() {
    while (!VideoRewardBool) {
        co_await WaitForSeconds{1.0f};
        RefreshVideo();
    }
}

void FreeCoinsUI::LateUpdate() {
    if (!InitBool) return;
    if (const FreeCoinsScript* script = FreeCoinsssScript.get()) {
        Show(CollectFreeCoinBtn, script->RewardBool);
        Show(NotificatoionVec, script->RewardBool);
        Show(CollectFreeCoinWaitingBtn, !script->RewardBool);
        ShowCountdown(TimeShow, script->RemaningTime);
    }
    ShowCountdown(VideoTimeShow, RemaningTime);
    const int watched = Prefs::GetInt(PrefKeys::Watchdb);
    if (VideoRewardBool) {
        Show(WatchVideoCoinBtn1, true);
        Show(WatchVideoCoincollected1, false);
        Show(WatchVideoCoinBtn2, false);
        Show(WatchVideoCoinWaitingBtn2, true);
        Show(WatchVideoCoincollected2, false);
        // Resets the stage once per expiry instead of writing it every frame. The flag starts
        // true, so an expiry that passed while the menu was closed is handled too.
        if (WatchOnceBool) {
            Prefs::SetInt(PrefKeys::Watchdb, 0);
            WatchOnceBool = false;
        }
    } else if (watched == 1 || watched == 2) {
        Show(WatchVideoCoinBtn1, false);
        Show(WatchVideoCoincollected1, true);
        // Stage 1 opens the second video, stage 2 shows it as collected; both last until the timer
        // runs out.
        Show(WatchVideoCoinBtn2, watched == 1);
        Show(WatchVideoCoinWaitingBtn2, false);
        Show(WatchVideoCoincollected2, watched == 2);
    }
    const int outcome = Prefs::GetInt(PrefKeys::RewardWacthedFreeCoins);
    // Outcome 3, no video available, does not count as a grant and keeps this panel closed.
    Show(rewardGrantedPanel, outcome == 1 || outcome == 2);
}

void FreeCoinsUI::ShowCountdown(const Ref<Text>& label, std::int64_t seconds) {
    Text* text = label.get();
    auto* words = text ? text->GetComponent<startup::LocalizedText>() : nullptr;
    if (!words) return;
    const Countdown c = Countdown::Of(seconds);
    startup::TextArgs args{startup::NumberArg("hours", c.hours), startup::NumberArg("minutes", c.minutes),
                           startup::NumberArg("seconds", c.seconds)};
    // The parts change once a second at most, so most frames skip setting the text.
    if (words->args != args) words->SetArgs(std::move(args));
}

void FreeCoinsUI::CountBalance() {
    // The count disables itself when it ends, which lets the next payment start it again by
    // enabling it.
    if (CoinAddingAnimMenu* count = CoinAddingAnimAnimations.get()) count->setEnabled(true);
}

void FreeCoinsUI::FreeCoinsBtn_Click() { Show(FreeCoinsDialogue, true); }
void FreeCoinsUI::FreeCoins_CrossBtn_Click() { Show(FreeCoinsDialogue, false); }

void FreeCoinsUI::GetFreeCoinsRewards() {
    FreeCoinsScript* script = FreeCoinsssScript.get();
    if (!script || !script->Collect()) return;
    Show(CoinsMoveAnimFreeCoins, true);
    CountBalance();
}

void FreeCoinsUI::RewardedAdShow_1(int counter) {
    if (hasInternet && !hasInternet()) {
        Show(InternetMsg, true);
        return;
    }
    if (rewardedAdShowMenu) {
        rewardedAdShowMenu(counter);
        return;
    }
    Prefs::SetInt(PrefKeys::RewardWacthedFreeCoins, 3);
    Show(videoNotAvailable, true);
}

void FreeCoinsUI::RewardGranted() {
    switch (Prefs::GetInt(PrefKeys::RewardWacthedFreeCoins)) {
        case 1:
            Time::setTimeScale(1.0f);
            Show(CoinsMoveAnimVideo1, true);
            CountBalance();
            // Must come before the restart, which reads this time back: with the old, expired time
            // the countdown would end at once.
            storedtime::Write(PrefKeys::VideoSavedDate, WallClock::Current().Now() + kVideoInterval);
            RestartVideoCountdown();
            Prefs::SetInt(PrefKeys::Watchdb, 1);
            Prefs::SetInt(PrefKeys::FreeW1, 1);
            WatchOnceBool = true;
            break;
        case 2:
            Time::setTimeScale(1.0f);
            Show(CoinsMoveAnimVideo2, true);
            CountBalance();
            // The due time stays that of the first video, so both videos become available
            // together.
            Prefs::SetInt(PrefKeys::Watchdb, 2);
            WatchOnceBool = true;
            break;
        case 3: Prefs::SetInt(PrefKeys::Watchdb, 0); break;
        default: return;
    }
    // Clearing the outcome closes the panel at the next LateUpdate and makes a second tap return
    // through the default case.
    Prefs::SetInt(PrefKeys::RewardWacthedFreeCoins, 0);
}

}  // namespace cabbie
