/*
 * Decides by the device's memory whether the zone's object stays active, then destroys what
 * TaggedOwner finds for "Traffic" when a collider enters; a null result is ignored.
 */
#include "game/citylife/TrafficDisablingCollider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/startup/ActiveDevice.h"
#include "engine/physics/TaggedOwner.h"

namespace cabbie {

bool IsLowMemoryDevice() { return startup::ActiveDevice::Current().memoryMb <= kThinningMemoryMb; }

void TrafficDisablingCollider::OnEnable() {
    if (!IsLowMemoryDevice()) gameObject().SetActive(false);
}

void TrafficDisablingCollider::OnTriggerEnter(Collider& other) {
    if (GameObject* car = TaggedOwner(other, "Traffic")) Destroy(*car);
}

}  // namespace cabbie
