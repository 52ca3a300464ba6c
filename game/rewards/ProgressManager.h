#pragma once
// The main menu's progress display: the rank, an overall percentage over the three level
// modes, one bar per mode, and the progress dialogue whose bar fills over a second.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/common/GameMode.h"

namespace cabbie {

class Image;
class Text;

class ProgressManager : public Component {
public:
    Ref<Text> rankText;
    Ref<Image> progressBar;  // overall
    Ref<Text> progressText;
    Ref<Image> progressBarCareer, progressBarJob, progressBarStunt;
    Ref<Text> careerlevelCounter, joblevelCounter, stuntLevelCounter;
    // Open levels per mode, 1..20.
    int careerCounter = 0, jobCounter = 0, stuntCounter = 0;
    // The progress dialogue.
    Ref<Image> avatarMenu, avatarDialogue;
    Ref<Image> progressBarDialogue;
    Ref<Text> progressTextDialogue, rankDialogue;

    static constexpr int kLevelsPerMode = cabbie::kLevelsPerMode;
    static constexpr int kAllLevels = 3 * kLevelsPerMode;
    static constexpr float kModesDelay = 5.0f;       // s before the mode bars fill
    static constexpr float kDialogueFillTime = 1.0f;  // s

    void UpdateProgress();
    void CheckProgress();

    void Awake() override;

private:
    void UpdateModesProgress();
    bool AnyProgress() const;
    float OverallFill() const;
    Routine FillDialogue();
};

}  // namespace cabbie
