/*
 * Polls from a coroutine begun in Start until one check finds the object far, unseen and of a
 * removable kind. That check takes it out of the spawner's crowd and destroys it, which ends the
 * polling. OnDestroy leaves the crowd as well, covering removals that did not come from a check.
 */
#include "game/openworld/DestroyFarObject.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/openworld/AIVehicle.h"
#include "game/openworld/AiSpawner.h"

namespace cabbie::openworld {

bool DestroyFarObject::IsFar(Vector3 position, Vector3 playerPosition) const {
    // Squared, so a distance of exactly clearDistance is not pushed over it by a square root.
    const Vector3 d = position - playerPosition;
    return glm::dot(d, d) > clearDistance * clearDistance;
}

void DestroyFarObject::Start() {
    clearDistance = 160.0f;
    if (vehicle && !aIVehicleScript) aIVehicleScript = GetComponent<AIVehicle>();
    if (AiSpawner* spawner = AiSpawner::instance.get()) player = spawner->player;
    StartCoroutine(MyUpdate());
}

Routine DestroyFarObject::MyUpdate() {
    for (;;) {
        if (CheckNow()) co_return;
        co_await WaitForSeconds{kCheckEvery};
    }
}

bool DestroyFarObject::CheckNow() {
    const Transform* p = player.get();
    if (!p) return false;
    if (const MeshRenderer* body = myBody.get(); body && body->isVisible()) return false;
    if (!IsFar(transform().position(), p->position())) return false;
    const AIVehicle* brain = aIVehicleScript.get();
    // Without a brain the component's own field decides; it starts as AI, which blocks removal
    // until something sets EmptyOn.
    if (vehicle && (brain ? brain->vehicleStatus : vehicleStatus) != VehicleStatus::EmptyOn) return false;
    if (!vehicle && !human) return false;
    // OnDestroy makes this call again afterwards, so LeaveCrowd has to accept a repeat.
    if (AiSpawner* spawner = AiSpawner::instance.get()) spawner->LeaveCrowd(*this);
    Destroy(gameObject());
    return true;
}

void DestroyFarObject::OnDestroy() {
    if (AiSpawner* spawner = AiSpawner::instance.get()) spawner->LeaveCrowd(*this);
}

}  // namespace cabbie::openworld
