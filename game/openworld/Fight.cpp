/*
 * Drives a pedestrian through staring, fighting and dying, each kept as a flag. The player's touch
 * starts the Stare coroutine; FightMoves::HitBox calls ReadyForFight when the player's blow
 * reaches the pedestrian, which cuts the stare short and lets Update chase and Attack. Death comes
 * by two roads, both setting dead: hit points used up, noticed in Update, after which Health
 * removes the object, or RunOver, which leaves the hit points alone and schedules its own
 * Terminate. Start looks up the player's references, without which Update neither chases nor
 * attacks.
 */
#include "game/openworld/Fight.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TaggedOwner.h"
#include "engine/store/Prefs.h"
#include "game/openworld/AiSpawner.h"
#include "game/openworld/BikeControl.h"
#include "game/openworld/CanvasSelect.h"
#include "game/openworld/DestroyFarObject.h"
#include "game/openworld/DriveVehicle.h"
#include "game/openworld/FightMoves.h"
#include "game/openworld/Health.h"
#include "game/openworld/OpenWorldLayers.h"
#include "game/openworld/RagDoll.h"
#include "game/openworld/VehicleControl.h"
#include "game/store/PrefKeys.h"

namespace cabbie::openworld {
namespace {

constexpr float kStareSeconds = 5.0f;

void SetAgent(NavMeshAgent* agent, bool on) {
    if (agent) agent->setEnabled(on);
}

// The speed (km/h) of the vehicle a collider belongs to, read from its body's root; -1 when
// it is no vehicle.
float VehicleSpeed(Collider& other) {
    Transform* t = &other.transform();
    // The collider may sit on a child and the body may itself have a parent, so the search climbs
    // from the body to the topmost transform, where the tag and the control are looked up.
    if (Rigidbody* body = other.attachedRigidbody()) t = &body->transform();
    while (t->parent()) t = t->parent();
    GameObject& root = t->gameObject();
    if (!root.CompareTag(kVehicleTag)) return -1.0f;
    if (const VehicleControl* car = root.GetComponent<VehicleControl>()) return car->speed;
    if (const BikeControl* bike = root.GetComponent<BikeControl>()) return bike->speed;
    return -1.0f;
}

}  // namespace

// Registered under the name that RunOver passes to Invoke; the two strings must stay the same.
void Fight::Awake() { RegisterInvoke("Terminate", &Fight::Terminate); }

void Fight::Start() {
    s = 3.0f;
    timer = kStareSeconds;
    dead = false;
    firstAttack = true;
    lastAttackTime = Time::time();
    if (!agent) agent = gameObject().GetComponentInChildren<NavMeshAgent>();
    if (!anim) anim = GetComponent<Animator>();
    if (!health) health = GetComponent<Health>();
    if (!capsuleCollider) capsuleCollider = GetComponent<CapsuleCollider>();
    if (!rb) rb = GetComponent<Rigidbody>();
    // References set beforehand win over the spawner's; the player's own Health component is the
    // last resort.
    if (AiSpawner* spawner = AiSpawner::instance.get()) {
        if (!target) target = spawner->player;
        if (!playerhealth) playerhealth = spawner->playerHealthScript;
    }
    if (Transform* player = target.get()) {
        if (!playerhealth) playerhealth = player->gameObject().GetComponent<Health>();
        if (!dv) dv = player->gameObject().GetComponent<DriveVehicle>();
    }
    checkTutorial = Prefs::GetInt(PrefKeys::OpenWrldTut);
}

void Fight::OnDisable() { StopAllCoroutines(); }

void Fight::ReadyForFight() {
    // The agent goes off because Update moves the transform itself during the chase; stareDisabled
    // keeps a running Stare from switching it on again when its loop ends.
    SetAgent(agent.get(), false);
    stareDisabled = true;
    fight = true;
}

void Fight::Update() {
    if (dead) return;
    Health* own = health.get();
    if (own && own->CurrentHelth() <= 0) {
        // A trigger no longer blocks others, and a kinematic body does not fall through the ground
        // once its capsule has stopped colliding.
        if (CapsuleCollider* c = capsuleCollider.get()) c->setIsTrigger(true);
        if (Rigidbody* body = rb.get()) body->setIsKinematic(true);
        SetAgent(agent.get(), false);
        dead = true;
        return;
    }
    Animator* a = anim.get();
    if (driver && !stareDisabled && !bumpedIn && a) a->SetFloat("Forward", 0.8f);
    const Health* player = playerhealth.get();
    if (!player) return;
    // The player's defeat ends the fight, but a later blow from the player can start it again, as
    // HitBox calls ReadyForFight when fight is false.
    if (player->CurrentHelth() <= 0) {
        fight = false;
        if (a) a->SetFloat("Forward", 0.0f);
        return;
    }
    const Transform* t = target.get();
    if (!fight || !t) return;

    Transform& me = transform();
    Vector3 to = t->position() - me.position();
    // Height is dropped so that the figure turns only about the vertical and the distances below
    // are measured along the ground.
    to.y = 0.0f;
    const float d = glm::length(to);
    if (d > 1e-4f) me.setRotation(math::LookRotation(to / d));
    targetClose = d < minDistToAttack;
    // Between 3 m and 6 m neither branch runs, so pace and animation stay as they were: closing in
    // from 8 m it keeps 5 m/s down to 3 m, while a player backing off from 2 m to 5 m is still
    // followed at 3 m/s. The gap prevents flicker between two gaits at a single border.
    if (d > 6.0f) {
        if (a) {
            a->SetFloat("Forward", 1.0f);
            a->SetFloat("Turn", 0.0f);
        }
        s = 5.0f;
    } else if (d <= minDistToAttack + 2.0f) {
        if (a) a->SetFloat("Forward", 0.5f);
        s = 3.0f;
    }
    if (targetClose) {
        if (a) a->SetBool("fight", true);
        Attack();
    } else if (const DriveVehicle* figure = dv.get(); !figure || !figure->inCar) {
        if (a) a->SetBool("fight", false);
        // Reached only while the player is on foot or has no DriveVehicle; with the player in a
        // car the pedestrian turns but stays where it is.
        me.setPosition(me.position() + me.forward() * (s * Time::deltaTime()));
    }
}

void Fight::Attack() {
    const float now = Time::time();
    if (firstAttack) {
        firstAttack = false;
        lastAttackTime = now - 1.0f;  // the first blow comes half a second after arriving
    }
    if (now - lastAttackTime < attackInterval) return;
    const int move = Random::Range(1, 3);
    if (Animator* a = anim.get()) a->Play("Enemy1_Attack" + std::to_string(move));
    // HitBox later passes p to the victim's HitAnimation, so it has to match the move just
    // started.
    if (FightMoves* moves = GetComponent<FightMoves>()) moves->p = move;
    lastAttackTime = now;
}

void Fight::OnTriggerEnter(Collider& other) {
    if (dead) return;
    if (TaggedOwner(other, kPlayerTag)) {
        // A touch during a stare or after ReadyForFight is ignored, so two stares never run side
        // by side.
        if (!stareActive && !stareDisabled) {
            bumpedIn = true;
            StartCoroutine(Stare());
        }
        return;
    }
    const float speed = VehicleSpeed(other);
    const Rigidbody* body = other.attachedRigidbody();
    if (speed >= 0.0f) RunOver(speed, body ? body->velocity() : Vector3(0.0f));
}

void Fight::RunOver(float vehicleSpeed, Vector3 heading) {
    // The speed must exceed 20 km/h, so exactly 20 does nothing; the dead test keeps further
    // colliders of the same vehicle from repeating the fall.
    if (dead || vehicleSpeed <= kRunOverSpeed) return;
    if (Rigidbody* body = rb.get()) body->setMass(100.0f);
    if (RagDoll* doll = ragdoll.get()) {
        // Knocked the way the vehicle goes, at a third of its speed, and off its feet.
        const Vector3 away = glm::dot(heading, heading) > 1e-6f ? glm::normalize(heading) : -transform().forward();
        // Dividing by 3.6 turns km/h into m/s: 36 km/h is 10 m/s, which gives 3 along the heading
        // plus 2 upwards.
        doll->Show(Vector3(0.0f, 2.0f, 0.0f) + away * (vehicleSpeed / 3.6f * 0.3f));
    }
    if (!driver)
        if (AiSpawner* spawner = AiSpawner::instance.get())
            if (DestroyFarObject* member = GetComponent<DestroyFarObject>()) spawner->LeaveCrowd(*member);
    if (FightMoves* moves = GetComponent<FightMoves>()) moves->PlayDeathAudio();
    // Only the drawn figure is hidden; this object stays until Terminate destroys it.
    if (Transform* shown = body.get()) shown->gameObject().SetActive(false);
    SetAgent(agent.get(), false);
    dead = true;
    Invoke("Terminate", kTerminateAfter);
}

void Fight::Terminate() { Destroy(gameObject()); }

Routine Fight::Stare() {
    stareActive = true;
    SetAgent(agent.get(), false);
    if (checkTutorial == 0) {
        CanvasSelect::checkForPunch = true;
        Prefs::SetInt(PrefKeys::OpenWrldTut, 1);
        checkTutorial = Prefs::GetInt(PrefKeys::OpenWrldTut);
    }
    if (Animator* a = anim.get()) a->SetFloat("Forward", 0.0f);
    while (timer > 0.0f && !stareDisabled) {
        if (const Transform* t = target.get()) {
            Vector3 to = t->position() - transform().position();
            to.y = 0.0f;
            if (glm::length(to) > 1e-4f) transform().setRotation(math::LookRotation(glm::normalize(to)));
        }
        timer -= Time::deltaTime();
        co_await NextFrame{};
    }
    // Refilled so that the next touch gets a full stare.
    timer = kStareSeconds;
    if (!stareDisabled) SetAgent(agent.get(), true);
    stareActive = false;
    if (Animator* a = anim.get()) a->SetFloat("Forward", 0.4f);
}

}  // namespace cabbie::openworld
