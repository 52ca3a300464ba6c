#pragma once
// A pedestrian's fighting brain. Bumped into, it stops and stares at the player for 5 s; hit,
// it fights back: it chases the player (running when far, jogging when near) and, within a
// metre, attacks with one of three moves every 1.5 s. Run over by a car or bike faster than
// 20 km/h it collapses as a rag doll. A driver thrown out of a car runs off instead.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {
class CapsuleCollider;
class Collider;
class NavMeshAgent;
class Rigidbody;
}

namespace cabbie::openworld {

class DriveVehicle;
class Health;
class RagDoll;

class Fight : public Component {
public:
    Ref<NavMeshAgent> agent;
    bool fight = false;
    Ref<Transform> target;
    Ref<Animator> anim;
    Ref<Health> health, playerhealth;
    bool targetClose = false;
    float minDistToAttack = 1.0f;  // m
    float attackInterval = 1.5f;   // s
    bool firstAttack = true;
    float lastAttackTime = 0.0f;
    Ref<CapsuleCollider> capsuleCollider;
    Ref<Rigidbody> rb;
    bool dead = false;
    float s = 3.0f;  // m/s of the chase
    bool driver = false;
    Ref<RagDoll> ragdoll;
    Ref<Transform> body;  // the figure drawn, hidden when run over
    Ref<DriveVehicle> dv;
    bool stareActive = false, stareDisabled = false;
    float timer = 5.0f;  // s of stare left
    bool bumpedIn = false;
    int checkTutorial = 0;

    static constexpr float kRunOverSpeed = 20.0f;  // km/h a vehicle must beat to run one over
    static constexpr float kTerminateAfter = 3.0f;  // s the rag doll lies before it goes

    void ReadyForFight();
    // What a vehicle touching this pedestrian does: the speed (km/h) of the body it belongs to
    // and the way it goes (the pedestrian's back when not known).
    void RunOver(float vehicleSpeed, Vector3 heading = Vector3(0.0f));

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

private:
    void Attack();
    Routine Stare();
    void Terminate();
};

}  // namespace cabbie::openworld
