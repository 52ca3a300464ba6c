/*
 * Switches staticDoor off in OnEnable and back on in OnDisable; an unset reference is ignored.
 */
#include "game/openworld/DoorTwin.h"

#include "engine/core/GameObject.h"

namespace cabbie {

void DoorTwin::OnEnable() {
    if (GameObject* door = staticDoor.get()) door->SetActive(false);
}

void DoorTwin::OnDisable() {
    if (GameObject* door = staticDoor.get()) door->SetActive(true);
}

}  // namespace cabbie
