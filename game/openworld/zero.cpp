#include "game/openworld/zero.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace cabbie::openworld {

void zero::ShowPanel() {
    if (GameObject* p = teleportPanel.get()) p->SetActive(true);
}

void zero::Cancle() {
    if (GameObject* p = teleportPanel.get()) p->SetActive(false);
}

void zero::Teleport(int x) {
    const Vector3* to = x == 0 ? &v1 : x == 1 ? &cMid : x == 2 ? &v2 : nullptr;
    if (Transform* p = player.get(); p && to) p->setPosition(*to);
    Cancle();
}

void zero::Health() {
    if (openworld::Health* h = Ph.get()) h->HealFully();  // the bar shows it at once
}

void zero::Restart() {
    Cancle();
    // The start-up scene; this build starts in the menu when it has none.
    const int first = Engine::Current().Scenes().Definition(0) ? 0 : 1;
    SceneManager::LoadScene(first);
}

}  // namespace cabbie::openworld
