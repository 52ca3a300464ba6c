/*
 * Toggles the door mesh and ejects the seated driver once.
 */
#include "game/openworld/CarComponents.h"

#include "engine/core/Transform.h"
#include "game/openworld/RunAway.h"

namespace cabbie::openworld {

void CarComponents::ShowDoor(bool shown) {
    if (MeshRenderer* mesh = doorMesh.get()) mesh->setEnabled(shown);
}

void CarComponents::Run() {
    GameObject* seated = driver.get();
    // Without a driver nothing is marked as done, so a later call can still work.
    if (x == 1 || !seated) return;
    if (const Transform* at = handleTrigger.get()) seated->transform().SetPositionAndRotation(at->position(), at->rotation());
    // Detached with its world pose kept, so the figure no longer moves with the car.
    seated->transform().SetParent(nullptr, true);
    if (RunAway* runner = runAwayScript.get()) runner->KnockDown();
    x = 1;
}

}  // namespace cabbie::openworld
