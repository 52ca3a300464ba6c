/*
 * Counts hit points down, keeps the bar in step and clears away dead pedestrians. Damage changes
 * the points and calls Refresh; Update separately finds a pedestrian dead through Dead and starts
 * its removal. The player takes the same Damage but is never removed here.
 */
#include "game/openworld/Health.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/openworld/AiSpawner.h"
#include "game/openworld/DestroyFarObject.h"

namespace cabbie::openworld {

bool Health::Dead() {
    isDead = currentHp <= 0;
    return isDead;
}

void Health::Start() {
    isPlayer = gameObject().tag() == "Player";
    if (!healthSlider)
        if (GameObject* holder = healthSliderHolder.get(); holder && holder->transform().childCount() > 0)
            healthSlider = holder->transform().GetChild(0)->gameObject().GetComponent<Slider>();
    if (Slider* bar = healthSlider.get()) {
        bar->setMinValue(0.0f);
        bar->setMaxValue(static_cast<float>(maxHp));
    }
    Refresh();
}

void Health::Refresh() {
    if (Slider* bar = healthSlider.get()) bar->setValue(static_cast<float>(currentHp));
}

void Health::HealFully() {
    currentHp = maxHp;
    Refresh();
}

void Health::Damage(int dmg) {
    if (!isPlayer)
        if (GameObject* holder = healthSliderHolder.get(); holder && !holder->activeSelf()) holder->SetActive(true);
    // The result is not held at 0: points can fall below it, and only an exact 0 goes on to the
    // reward. From 100, blows of 5 get there on the twentieth.
    currentHp -= dmg;
    Refresh();
    if (isPlayer || currentHp != 0) return;
    if (GameObject* holder = healthSliderHolder.get()) holder->SetActive(false);
    // Bringing a pedestrian down exactly to nothing heals the player a little.
    AiSpawner* spawner = AiSpawner::instance.get();
    if (Health* player = spawner ? spawner->playerHealthScript.get() : nullptr) {
        // A player at 70 goes to 90, while one at 95 stops at a maxHp of 100.
        player->currentHp = std::clamp(player->currentHp + kDefeatHeal, 0, player->maxHp);
        player->Refresh();
        if (Slider* bar = spawner->PlayerHealthSlider.get()) bar->setValue(static_cast<float>(player->currentHp));
    }
}

void Health::Update() {
    // initiateDestroy lets the removal start only once, though Dead stays true during the 8 s
    // wait.
    if (isPlayer || initiateDestroy || !Dead()) return;
    initiateDestroy = true;
    // Off the crowd's count at once (a thrown-out driver was never on it), gone 8 s later.
    if (AiSpawner* spawner = AiSpawner::instance.get())
        if (DestroyFarObject* member = GetComponent<DestroyFarObject>()) spawner->LeaveCrowd(*member);
    Destroy(gameObject(), kRemoveAfter);
}

}  // namespace cabbie::openworld
