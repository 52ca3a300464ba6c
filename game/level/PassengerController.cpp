/*
 * Takes a waiting passenger from calling to boarding. PassengerUpdate repeats on a timer, watches
 * the player's taxi and the rival's static flag, and hands the distance due to WalkTowards; the
 * trigger and collision callbacks end the walk by destroying the passenger. soundChecker ties the
 * parts together: 0 while waiting, 1 from the first step, which ends the calls and allows boarding
 * the player's taxi.
 */
#include "game/level/PassengerController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "game/level/AiCarsManager.h"
#include "game/level/BoardingApproach.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerManager.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

bool PassengerController::activateCarDoor = false;

// The name must match the string that Start passes to InvokeRepeating.
void PassengerController::Awake() { RegisterInvoke("PassengerUpdate", &PassengerController::PassengerUpdate); }

void PassengerController::OnEnable() { taxi_ = FindObjectOfType<PlayerManager>(); }

void PassengerController::Start() {
    if (GameManager* level = GameManager::Instance.get()) transform().SetParent(&level->transform());
    // The flag is static and outlives each passenger, so one left raised by an earlier boarding is
    // cleared here.
    activateCarDoor = false;
    soundChecker = 0;
    animator_ = GetComponent<Animator>();
    body_ = GetComponent<Rigidbody>();
    // Must come before the first CareerOrJob(), which reads this field.
    modeSelected = PlayerPrefManager::StoredMode();
    if (CareerOrJob()) {
        audio_ = GetComponent<AudioSource>();
        StartCoroutine(CallForTaxi());
    }
    InvokeRepeating("PassengerUpdate", 0.0f, 0.02f);
}

Routine PassengerController::CallForTaxi() {
    while (soundChecker == 0) {
        co_await WaitForSeconds{delayCalling};
        // The walk may have begun during the wait, so the state is checked again before the sound
        // plays.
        if (soundChecker != 0) break;
        if (AudioSource* source = audio_.get(); source && source->enabled() && taxiCallingSound)
            source->PlayOneShot(taxiCallingSound);
    }
}

void PassengerController::PassengerUpdate() {
    // The update runs at most once a frame, so the walk follows the time since the last one.
    const float now = Time::time();
    // The starting value of -1 marks the first update, which covers no distance. After that, 0.02
    // s at 2.5 m/s gives 0.05 m.
    const float metres = walkedAt_ < 0.0f ? 0.0f : speed * (now - walkedAt_);
    // Stored while standing too; otherwise the first step would cover the whole time spent
    // waiting.
    walkedAt_ = now;
    if (PlayerManager* taxi = taxi_.get(); taxi && taxi->isAnimatorController) WalkTowards("PassengerTarget", metres);
    if (AiCarsManager::AnimPlayForAiTaxi) WalkTowards("AiPassengerTarget", metres);
}

void PassengerController::WalkTowards(const char* tag, float metres) {
    soundChecker = 1;
    if (AudioSource* source = audio_.get(); source && CareerOrJob()) source->setEnabled(false);
    // The target is chosen once, by the first walk: a passenger on its way to one taxi keeps
    // walking to it.
    if (AnimPlayBool) {
        if (Animator* animator = animator_.get()) animator->SetBool("Walk", true);
        PassangerTarget = GameObject::FindWithTag(tag);
        AnimPlayBool = false;
    }
    GameObject* target = PassangerTarget.get();
    if (!target) return;
    Vector3 goal = target->transform().position();
    if (const auto* approach = target->GetComponent<BoardingApproach>();
        approach && approached_ < approach->localPoints.size()) {
        // Approach points are walked in order, and after the last one the goal is the target
        // itself. Taking the passenger's own height makes the distance test a level one, and a
        // point within this step's reach counts as passed.
        goal = approach->worldPoint(approached_);
        goal.y = transform().position().y;
        if (glm::length(goal - transform().position()) <= metres) ++approached_;
    }
    const Vector3 next = math::MoveTowards(transform().position(), goal, metres);
    if (Rigidbody* body = body_.get()) body->MovePosition(next);
    transform().setPosition(next);
    const Vector3 flat{goal.x, next.y, goal.z};
    // Looking at a point of equal height keeps the body upright; on the goal itself there is no
    // direction to face.
    if (glm::length(flat - next) > 1e-4f) transform().LookAt(flat);
}

void PassengerController::OnTriggerEnter(Collider& other) {
    // A rival held still for boarding cannot be touched by a body (neither can be pushed):
    // its door is a volume tagged as the rival. Only a passenger walking to the rival boards it.
    const GameObject* walkingTo = PassangerTarget.get();
    if (other.gameObject().CompareTag("AiTaxi") && walkingTo && walkingTo->CompareTag("AiPassengerTarget")) {
        BoardRival(other);
        return;
    }
    // Touching the boarding point counts only once the walk has begun.
    if (!other.gameObject().CompareTag("PassengerTarget") || soundChecker != 1) return;
    if (PlayerManager* taxi = taxi_.get()) taxi->WaitForDoorCaller();
    activateCarDoor = true;
    Destroy(gameObject());
    const bool career = CareerOrJob() && LevelInMode(Prefs::GetInt(PrefKeys::Level)).mode == GameMode::Career;
    // Career shows the first seated model; otherwise the pick counter is the child index, so the
    // order of the children under the boarding point matters.
    const int seat = career ? 0 : PlayerManager::AiPickPointCounter;
    if (Transform* seated = other.transform().GetChild(seat)) seated->gameObject().SetActive(true);
}

void PassengerController::OnCollisionEnter(const Collision& collision) {
    if (collision.collider && collision.collider->gameObject().CompareTag("AiTaxi")) BoardRival(*collision.collider);
}

void PassengerController::BoardRival(Collider& rival) {
    // The rival's body was held kinematic for boarding and is released here so that physics moves
    // it again. Both the trigger and the collision path end here.
    if (Rigidbody* body = rival.attachedRigidbody()) body->setIsKinematic(false);
    Destroy(gameObject());
}

}  // namespace cabbie
