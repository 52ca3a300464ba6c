/*
 * Switches the static door off on enable and back on on disable, tolerating an empty door
 * reference.
 */
#include "content/levels/DoorTwin.h"

#include "engine/core/GameObject.h"

namespace cabbie::levels {

void DoorTwin::OnEnable() {
    if (GameObject* door = staticDoor.get()) door->SetActive(false);
}

void DoorTwin::OnDisable() {
    if (GameObject* door = staticDoor.get()) door->SetActive(true);
}

}  // namespace cabbie::levels
