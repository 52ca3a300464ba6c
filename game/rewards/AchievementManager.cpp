#include "game/rewards/AchievementManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/common/SceneRefs.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "game/ui/CountUp.h"
#include "game/startup/LocalizedNumber.h"

namespace cabbie {

namespace {

constexpr int kOpen = 0, kReached = 1, kClaimed = 2;

template <class T>
void ShowEntry(const std::vector<Ref<T>>& list, int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(list.size())) Show(list[static_cast<std::size_t>(index)], shown);
}

void ReachOnce(std::string_view achievement, bool reached) {
    if (reached && Prefs::GetInt(achievement) == kOpen) AchievementManager::SetAchievement(achievement, kReached);
}

}  // namespace

void AchievementManager::SetAchievement(std::string_view name, int value) {
    Prefs::SetInt(name, value);
    Prefs::SetInt(PrefKeys::RewardAvailabe, 1);
}

int AchievementManager::GetAchievement(std::string_view name) { return Prefs::GetInt(name); }

void AchievementManager::Awake() {
    // The lists run in parallel; an entry missing from one of them is left off the screen.
    const std::size_t n = std::min({claimButton.size(), claimFade.size(), claimedButton.size(),
                                    playerPrefName.size(), rewardValue.size()});
    rewardLength = static_cast<int>(n);
}

void AchievementManager::Start() { CheckForReward(); }

void AchievementManager::CheckForReward() {
    for (int i = 0; i < rewardLength; ++i) {
        const int state = GetAchievement(playerPrefName[static_cast<std::size_t>(i)]);
        ShowEntry(claimButton, i, state == kReached);
        ShowEntry(claimedButton, i, state == kClaimed);
        ShowEntry(claimFade, i, state != kReached && state != kClaimed);
        if (state == kReached) Prefs::SetInt(PrefKeys::RewardAvailabe, 1);
    }
    ShowHighlight();
}

void AchievementManager::LateUpdate() {
    if (interval <= 0 || Time::frameCount() % interval != 0) return;
    ReachOnce(PrefKeys::UnlockAtlesCab, Prefs::GetInt(PrefKeys::Unlock(4)) == 1);
    ReachOnce(PrefKeys::UnlockRoadStarCab, Prefs::GetInt(PrefKeys::Unlock(8)) == 1);
    ShowHighlight();
}

void AchievementManager::ShowHighlight() {
    const bool lit = Prefs::GetInt(PrefKeys::RewardAvailabe) == 1;
    if (GameObject* highlight = highLightVector.get(); highlight && highlight->activeSelf() != lit)
        highlight->SetActive(lit);
}

void AchievementManager::ClaimAchievemnet(int index) {
    if (index < 0 || index >= rewardLength) return;
    const std::string& key = playerPrefName[static_cast<std::size_t>(index)];
    // Only a reached goal pays: a second tap, or a tap on a stale button, finds it claimed.
    if (GetAchievement(key) != kReached) return;
    ShowEntry(claimButton, index, false);
    ShowEntry(claimedButton, index, true);
    const int reward = rewardValue[static_cast<std::size_t>(index)];
    // A count still running ends at its total, so the new one starts from the right balance.
    if (counting_) EndCount();
    PlayerPrefManager::EarnWith(reward, {{key, kClaimed}, {std::string(PrefKeys::RewardAvailabe), 0}});
    StartCoroutine(FinalizingCoins(reward, index));
    Show(BlackScreen, true);
    ShowHighlight();
}

Routine AchievementManager::FinalizingCoins(int rewardedCoins, int rewardIndex) {
    counting_ = true;
    countIndex_ = rewardIndex;
    ShowEntry(coinsAnimation, rewardIndex, true);
    const int base = static_cast<int>(startup::NumberShown(coinsText));
    // About two seconds for any reward, and never slower than a coin a second, so it ends.
    ui::CountUp count(base, base + rewardedCoins, std::max(1.0f, static_cast<float>(rewardedCoins / 2)));
    while (!count.Step(Time::deltaTime())) {
        startup::ShowNumber(coinsText, count.shown());
        co_await NextFrame{};
    }
    EndCount();
}

void AchievementManager::EndCount() {
    if (!counting_) return;
    counting_ = false;
    StopAllCoroutines();
    ShowEntry(coinsAnimation, countIndex_, false);
    // The coins were paid with the claim: the balance as stored is what the count ends on.
    startup::ShowNumber(coinsText, PlayerPrefManager::GetCash());
    Show(BlackScreen, false);
}

void AchievementManager::LeaveScreen() { EndCount(); }

void AchievementManager::OnDisable() {
    // The routine stops with the component; what it would have shown is shown now.
    EndCount();
}

}  // namespace cabbie
