/*
 * Turns the stored level progress of three modes into bars and percentages. UpdateProgress loads
 * the counters that everything else reads, so it has to run before the dialogue opens; Awake takes
 * care of that. The mode bars follow after a delay, and CheckProgress animates the dialogue from
 * the same counters.
 */
#include "game/rewards/ProgressManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/SceneRefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

namespace {

void SetFill(const Ref<Image>& bar, float fill) {
    if (Image* image = bar.get()) image->setFillAmount(fill);
}

// Cuts off the fraction: a fill of 0.258 reads 25.
std::string Percent(float fill) { return std::to_string(static_cast<int>(fill * 100.0f)); }

}  // namespace

void ProgressManager::Awake() {
    RegisterInvoke("UpdateModesProgress", &ProgressManager::UpdateModesProgress);
    UpdateProgress();
}

void ProgressManager::UpdateProgress() {
    // Each counter is the number of open levels of its mode, 1..20.
    careerCounter = Prefs::GetIndex(PrefKeys::LevelDoneCareer, kLevelsPerMode) + 1;
    jobCounter = Prefs::GetIndex(PrefKeys::LevelDoneJob, kLevelsPerMode) + 1;
    stuntCounter = Prefs::GetIndex(PrefKeys::LevelDoneStunt, kLevelsPerMode) + 1;
    SetText(rankText, std::to_string(Prefs::GetInt(PrefKeys::Rank)));
    // A new player has one open level in each mode, which would already count as 3 of 60, or 5
    // percent; the display is left untouched until a second level opens somewhere.
    if (AnyProgress()) {
        SetFill(progressBar, OverallFill());
        // Whole percent from whole numbers: 30 open levels of 60 read 50, never 49.
        SetText(progressText, std::to_string((careerCounter + jobCounter + stuntCounter) * 100 / kAllLevels));
    }
    Invoke("UpdateModesProgress", kModesDelay);
}

void ProgressManager::UpdateModesProgress() {
    const auto mode = [](int levels, const Ref<Text>& label, const Ref<Image>& bar) {
        // A mode with only its first level open keeps its label and bar as they are; 5 open levels
        // fill a quarter of the bar.
        if (levels <= 1) return;
        SetText(label, std::to_string(levels));
        SetFill(bar, static_cast<float>(levels) / kLevelsPerMode);
    };
    mode(careerCounter, careerlevelCounter, progressBarCareer);
    mode(jobCounter, joblevelCounter, progressBarJob);
    mode(stuntCounter, stuntLevelCounter, progressBarStunt);
}

bool ProgressManager::AnyProgress() const { return careerCounter > 1 || jobCounter > 1 || stuntCounter > 1; }

float ProgressManager::OverallFill() const {
    // The cast keeps this a float division; whole numbers would give 0 until all 60 levels are
    // open.
    return static_cast<float>(careerCounter + jobCounter + stuntCounter) / kAllLevels;
}

void ProgressManager::CheckProgress() {
    if (Image* dialogue = avatarDialogue.get())
        if (Image* menu = avatarMenu.get()) dialogue->sprite = menu->sprite;
    if (Text* rank = rankText.get()) SetText(rankDialogue, rank->text);
    if (AnyProgress()) {
        // Opening the dialogue again restarts the fill; two running fills would write the same bar
        // in turn.
        StopAllCoroutines();
        StartCoroutine(FillDialogue());
    }
}

Routine ProgressManager::FillDialogue() {
    const float target = OverallFill();
    float t = 0.0f;
    while (t <= 1.0f) {
        t += Time::deltaTime() / kDialogueFillTime;
        // The last step usually carries t past 1, and the clamp makes that frame land exactly on
        // the target.
        const float fill = math::Lerp(0.0f, target, std::clamp(t, 0.0f, 1.0f));
        SetFill(progressBarDialogue, fill);
        SetText(progressTextDialogue, Percent(fill));
        co_await NextFrame{};
    }
}

}  // namespace cabbie
