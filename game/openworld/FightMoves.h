#pragma once
// The blows of a figure on foot, the player's and a pedestrian's alike: the player's punch and
// kick combos (a blow at most every 0.5 s, a follow-up within 0.7 s continues the combo), the
// hit check that the attack animations call at their moment of impact, the hit reactions, the
// death, and their sounds.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie::openworld {

class Health;

class FightMoves : public Component, public AnimationEventListener {
public:
    bool isPlayer = false;
    Ref<Transform> boxPos;  // centre of the hit volume, in front of the chest
    int p = 0;              // the move being made (1 .. 3): picks the victim's reaction
    float attckTimer = 0.5f;  // s to the next allowed blow
    float attckrate = 0.5f;   // s
    float comboTimer = 0.7f;  // s left of the combo window
    bool allowAttck = true;
    bool combo = false;
    bool isWindows = false;  // desktop: the "Fire1" / "Fire2" buttons punch and kick
    Ref<Health> health;
    bool deathAudioPlayed = false;
    int currentPunch = 0, currentKick = 0;
    std::vector<std::shared_ptr<const AudioClip>> hitSounds, deathSounds;
    Ref<Animator> anim;
    Ref<AudioSource> voice;

    static constexpr float kHitReach = 0.6f;  // m round boxPos that a blow reaches
    static constexpr int kPlayerBlow = 5;     // hit points a player's blow takes
    static constexpr int kPedestrianBlow = 3;

    void Punch();
    void Kick();
    void HitBox();
    void HitAnimation(int n);
    void DeathAnimation();
    void PlayHitAudio();
    void PlayDeathAudio();

    void Start() override;
    void Update() override;
    void OnAnimationEvent(Animator& animator, const AnimationEvent& event) override;

private:
    bool Alive() const;
    void Play(const char* state);
    void Strike(int& position, const char* const* moves, int count);
    // One of the clips, picked at random, on the figure's voice.
    void PlayAnyOf(const std::vector<std::shared_ptr<const AudioClip>>& clips);
};

}  // namespace cabbie::openworld
