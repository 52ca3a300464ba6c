#include "game/level/TrafficSignDistruction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TaggedOwner.h"
#include "packages/vehicle/VehicleController.h"

namespace cabbie {

void TrafficSignDistruction::Awake() {
    // Standing, the sign is only its trigger: the city has about a thousand signs, and a body
    // on each (even a kinematic one) would cost every physics step. It gets its body when it
    // is knocked over.
    auto& trigger = gameObject().AddComponent<CapsuleCollider>(kTriggerRadius, kTriggerHeight, CapsuleCollider::Axis::Y,
                                                              Vector3(0.0f, kTriggerCentreY, 0.0f));
    trigger.setIsTrigger(true);
    opos = transform().position();
    orot = transform().rotation();
}

void TrafficSignDistruction::OnTriggerEnter(Collider& other) {
    // A car's colliders sit on its parts; its speed is on the body at its root. Anything
    // without a speed (a loose wheel, a walker) cannot knock the sign over.
    Rigidbody* hitter = other.attachedRigidbody();
    GameObject& vehicle = hitter ? hitter->gameObject() : other.gameObject();
    if (!TaggedOwner(other, "Vehicle")) return;
    const auto* car = vehicle.GetComponent<VehicleController>();
    if (!car || car->speed() <= kKnockSpeed || knocked_) return;
    if (GameObject* p = GameObject::FindWithTag("Player")) player = p->transform();
    // Knocked over it falls as a pole and face; a sign drawn without a solid part gets one (the
    // city's standing signs are no obstacle to anything).
    if (!rigidbody) {
        bool solid = false;
        for (Collider* c : gameObject().GetComponents<Collider>()) solid = solid || !c->isTrigger();
        if (!solid) gameObject().AddComponent<BoxCollider>(kPoleSize, Vector3(0.0f, kPoleSize.y * 0.5f, 0.0f));
        Rigidbody& body = gameObject().AddComponent<Rigidbody>();
        body.setMass(kMass);
        rigidbody = body;
    }
    rigidbody->setIsKinematic(false);
    knocked_ = true;
    StartCoroutine(CalculateDistance());
}

Routine TrafficSignDistruction::CalculateDistance() {
    for (;;) {
        float distance = 0.0f;
        if (const Transform* p = player.get()) distance = math::Distance(transform().position(), p->position());
        co_await WaitForSeconds{kCheckSeconds};
        if (distance >= kResetDistance) {
            ResetPosition();
            co_return;
        }
    }
}

void TrafficSignDistruction::ResetPosition() {
    if (Rigidbody* body = rigidbody.get()) {
        body->setVelocity(Vector3(0.0f));
        body->setAngularVelocity(Vector3(0.0f));
        body->setIsKinematic(true);
    }
    transform().SetPositionAndRotation(opos, orot);
    knocked_ = false;
}

void TrafficSignDistruction::OnDisable() { StopAllCoroutines(); }

}  // namespace cabbie
