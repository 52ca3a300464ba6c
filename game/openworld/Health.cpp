#include "game/openworld/Health.h"

#include "engine/core/Transform.h"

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
}

void Health::Update() {
    if (Slider* bar = healthSlider.get()) bar->setValue(static_cast<float>(currentHp));
}

}  // namespace cabbie::openworld
