#include "game/openworld/HealthBarView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/openworld/Fight.h"
#include "game/openworld/Health.h"

namespace cabbie::openworld {

bool HealthBarView::Shown() const {
    const Health* hp = health.get();
    const Fight* brain = fight.get();
    return hp && brain && brain->fight && !brain->dead && hp->currentHp > 0;
}

void HealthBarView::LateUpdate() {
    const Health* hp = health.get();
    GameObject* bar = hp ? hp->healthSliderHolder.get() : nullptr;
    if (!bar) return;
    const bool shown = Shown();
    if (bar->activeSelf() != shown) bar->SetActive(shown);
    // Square to the screen, so it reads the same from any side of the figure.
    if (const Camera* eye = Camera::main(); shown && eye) bar->transform().setRotation(eye->transform().rotation());
}

}  // namespace cabbie::openworld
