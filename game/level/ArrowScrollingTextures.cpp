/*
 * Sets the texture offset on a repeating timer while scroll is on.
 */
#include "game/level/ArrowScrollingTextures.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace cabbie {

void ArrowScrollingTextures::Awake() { RegisterInvoke("Scroll", &ArrowScrollingTextures::Scroll); }
void ArrowScrollingTextures::Start() { InvokeRepeating("Scroll", 0.2f, 0.02f); }

void ArrowScrollingTextures::Scroll() {
    if (!scroll) return;
    auto* mesh = GetComponent<MeshRenderer>();
    if (!mesh || !mesh->material()) return;
    // The offset comes from absolute time, not a running sum: 8 s at 0.25 gives 2.0. After a stop
    // it therefore jumps to the current time's value.
    const float t = Time::time();
    mesh->material()->mainTextureOffset = {t * horizontalScrollSpeed, t * verticalScrollSpeed};
}

}  // namespace cabbie
