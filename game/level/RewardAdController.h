#pragma once
// The two rewards a video grants in a level: the revive (the mission goes on with two hits
// left and no hit penalty) and the double-up of the level's payout on the level-complete
// panel (twice the counted total added, so the level pays three times its total). It
// registers with the advert manager when it starts; the manager holds it weakly.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class GameObject;

class RewardAdController : public Component {
public:
    Ref<GameObject> revivePanel;
    Ref<GameObject> rewardGrantedEffect;          // shown when a revive is granted
    Ref<GameObject> doubleCoinsButton;            // on the level-complete panel
    Ref<GameObject> rewardGrantedPanelGamePlay;   // confirms the double-up; its button collects

    static constexpr int kRevive = 1, kDoubleUp = 2;
    static constexpr float kCollectDelay = 0.1f;       // s
    static constexpr float kEffectSeconds = 2.0f;      // s the revive effect stays

    // The advert manager's reward step.
    void RewardAdResult(int rewardCounter);
    // The confirmation panel's button: pays the double-up once per granted video.
    void RewardGrantedGamePlay();
    // Double-ups granted and not collected yet.
    int grantsWaiting() const { return grantsWaiting_; }
#ifndef NDEBUG
    // Developer builds only: the double-up payout without a video.
    void Test();
#endif

    void Awake() override;
    void Start() override;

private:
    void HideEffect();
    void PayDoubleUp();
    int grantsWaiting_ = 0;
};

}  // namespace cabbie
