/*
 * Creates the models as children of the seat point in list order, because boarding picks the
 * seated one by child index.
 */
#include "game/level/PassengerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace cabbie {

void PassengerManager::Start() {
    GameObject* seat = GameObject::FindWithTag("PassengerTarget");
    if (!seat) return;
    Transform& at = seat->transform();
    for (const Template& passenger : passengerNew) Instantiate(passenger, at.position(), at.rotation(), &at);
}

}  // namespace cabbie
