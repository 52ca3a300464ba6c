/*
 * Sets the second material's texture offset from the game clock each frame while scroll is on.
 */
#include "game/level/ArrowScrollingTexturesCurve.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace cabbie {

void ArrowScrollingTexturesCurve::LateUpdate() {
    if (!scroll) return;
    auto* mesh = GetComponent<MeshRenderer>();
    // The size is tested before index 1 is read.
    if (!mesh || mesh->materials.size() < 2 || !mesh->materials[1]) return;
    const float t = Time::time();
    mesh->materials[1]->mainTextureOffset = {t * horizontalScrollSpeed, t * verticalScrollSpeed};
}

}  // namespace cabbie
