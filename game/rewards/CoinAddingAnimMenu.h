#pragma once
// The counting effect on the menu's coin balance that the free coins and the videos switch on:
// enabling the component starts one count. For two seconds the number ticks up by one every
// hundredth of a second (never past the stored balance), then it shows the stored "Cash".
// Only an effect: the coins were paid before it starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace cabbie {

class Text;

class CoinAddingAnimMenu : public Component {
public:
    Ref<Text> txt;
    int Score = 0;  // the number shown
    Ref<GameObject> CoindAddingSoundd;  // may be unset

    static constexpr float kTick = 0.01f;      // s between steps of one coin
    static constexpr float kDuration = 2.0f;   // s until the balance is shown as stored

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ScoreUpdater();
    void DelayDisable();
};

}  // namespace cabbie
