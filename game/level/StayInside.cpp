/*
 * Each LateUpdate places the icon over its parent in x and z, keeping its own height, then pulls
 * it back if it lies too far from the minimap camera.
 */
#include "game/level/StayInside.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace cabbie {

void StayInside::Start() {
    if (GameObject* cam = GameObject::FindWithTag("MiniMapCamera")) MinimapCam = cam->transform();
    MinimapSize = 180.0f;
}

void StayInside::LateUpdate() {
    Transform* cam = MinimapCam.get();
    if (!cam) return;
    Transform& self = transform();
    const Vector3 parent = self.parent() ? self.parent()->position() : self.position();
    TempV3 = {parent.x, self.position().y, parent.z};
    self.setPosition(TempV3);
    Vector3 centre = cam->localPosition();
    centre.y -= 0.5f;
    const float distance = glm::length(self.position() - centre);
    // Scales the offset from the centre: at distance 360 with size 180 the factor is 0.5, leaving
    // the icon 180 away in the same direction.
    if (distance > MinimapSize) self.setPosition(centre + (self.position() - centre) * (MinimapSize / distance));
}

}  // namespace cabbie
