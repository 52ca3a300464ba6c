/*
 * Turns button presses and animation events into blows, with the same hit check for player and
 * pedestrian. Punch and Kick go through Strike, which starts an attack animation and records the
 * move in p; the harm is done only when a "HitBox" animation event calls HitBox, which takes hit
 * points from victims in reach and starts their reactions. A pedestrian skips Strike:
 * Fight::Attack plays its move and sets p. Update runs the two timers that gate Strike.
 */
#include "game/openworld/FightMoves.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/openworld/Fight.h"
#include "game/openworld/Health.h"
#include "game/openworld/OpenWorldLayers.h"

namespace cabbie::openworld {
namespace {

constexpr const char* kPunches[] = {"Punch1", "Punch2", "Punch3"};
constexpr const char* kKicks[] = {"Kick1", "Kick2"};

// A collider on a limb counts as its body's object, where the tag, Health and FightMoves are
// looked up.
GameObject& OwnerOf(Collider& c) {
    if (Rigidbody* body = c.attachedRigidbody()) return body->gameObject();
    return c.gameObject();
}

}  // namespace

void FightMoves::Start() {
    isPlayer = gameObject().CompareTag(kPlayerTag);
    if (!health) health = GetComponent<Health>();
    if (!anim) anim = GetComponent<Animator>();
    if (!voice) voice = GetComponent<AudioSource>();
}

bool FightMoves::Alive() const {
    Health* hp = health.get();
    return !hp || !hp->Dead();
}

void FightMoves::Play(const char* state) {
    if (Animator* a = anim.get()) a->Play(state);
}

void FightMoves::Strike(int& position, const char* const* moves, int count) {
    if (!allowAttck) return;
    // Three punches in a row give positions 0, 1, 2 and p 1, 2, 3; the -1 stored after the last
    // makes the next step land on 0. Once the combo has lapsed, the position returns to 0 whatever
    // it was.
    position = combo ? position + 1 : 0;
    if (position >= 0 && position < count) {
        Play(moves[position]);
        p = position + 1;
        if (position == count - 1) position = -1;  // the next blow of the combo starts it again
    }
    allowAttck = false;
    combo = true;
    comboTimer = attckrate + 0.2f;
}

void FightMoves::Punch() { Strike(currentPunch, kPunches, 3); }
void FightMoves::Kick() { Strike(currentKick, kKicks, 2); }

void FightMoves::Update() {
    if (!Alive()) {
        if (!deathAudioPlayed) {
            deathAudioPlayed = true;
            PlayDeathAudio();
        }
        return;
    }
    const float dt = Time::deltaTime();
    attckTimer = std::max(0.0f, attckTimer - dt);
    comboTimer = std::max(0.0f, comboTimer - dt);
    // This timer runs by itself and a blow does not restart it, so allowAttck returns at the next
    // tick, about 0.5 s later at most. The combo window is 0.2 s longer and so is still open then.
    if (attckTimer == 0.0f) {
        allowAttck = true;
        attckTimer = attckrate;
    }
    if (comboTimer == 0.0f) {
        combo = false;
        comboTimer = attckrate + 0.2f;
    }
    if (isPlayer && isWindows) {
        if (Input::GetButtonDown("Fire1")) Punch();
        if (Input::GetButtonDown("Fire2")) Kick();
    }
}

void FightMoves::OnAnimationEvent(Animator&, const AnimationEvent& event) {
    if (event.name == "HitBox") HitBox();
}

void FightMoves::HitBox() {
    const Transform* at = boxPos.get();
    const Vector3 centre = at ? at->position() : transform().position() + Vector3(0.0f, 1.1f, 0.0f) + transform().forward() * 0.6f;
    std::array<Collider*, 16> found{};
    const int n = Physics::OverlapSphere(centre, kHitReach, found);
    bool landed = false;
    for (int i = 0; i < n; ++i) {
        GameObject& victim = OwnerOf(*found[static_cast<std::size_t>(i)]);
        if (&victim == &gameObject()) continue;
        Health* hp = victim.GetComponent<Health>();
        FightMoves* moves = victim.GetComponent<FightMoves>();
        if (isPlayer && victim.CompareTag(kHumanTag)) {
            // The first blow both wakes the pedestrian and does damage; one already fighting is
            // left as it is.
            if (Fight* brain = victim.GetComponent<Fight>(); brain && !brain->fight) brain->ReadyForFight();
            if (!hp || hp->Dead()) continue;
            if (moves) moves->HitAnimation(p);
            hp->Damage(kPlayerBlow);
            landed = true;
            // Asked again after Damage, so the blow that uses up the last points starts the death
            // state after the hit reaction.
            if (hp->Dead() && moves) moves->DeathAnimation();
        } else if (!isPlayer && victim.CompareTag(kPlayerTag) && hp) {
            // A dead player still loses hit points, without a reaction.
            if (!hp->Dead() && moves) moves->HitAnimation(p);
            hp->Damage(kPedestrianBlow);
            landed = true;
            if (hp->Dead() && moves) moves->DeathAnimation();
        }
    }
    if (landed) PlayHitAudio();
}

// Runs on the victim: isPlayer is the victim's own flag, while n is the attacker's p.
void FightMoves::HitAnimation(int n) {
    if (isPlayer) {
        Play(n == 2 ? "player_hit2" : "player_hit1");
        return;
    }
    if (n == 1 || n == 3) Play("Enemy1_Hit1");
    if (n == 2) Play("Enemy1_Hit2");
}

void FightMoves::DeathAnimation() { Play("Enemy1_Death"); }

void FightMoves::PlayAnyOf(const std::vector<std::shared_ptr<const AudioClip>>& clips) {
    AudioSource* s = voice.get();
    // An empty list has to leave here, as its last index would be -1.
    if (!s || clips.empty()) return;
    s->PlayOneShot(clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size()) - 1))]);
}

void FightMoves::PlayHitAudio() { PlayAnyOf(hitSounds); }
void FightMoves::PlayDeathAudio() { PlayAnyOf(deathSounds); }

}  // namespace cabbie::openworld
