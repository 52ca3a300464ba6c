#pragma once
// The small bar over a pedestrian's head: shown while it fights the player, hidden before,
// once it is down (beaten or run over) and when the fight is off; turned to face the camera.
// Its hit points reach it through `Health`'s slider.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie::openworld {

class Fight;
class Health;

class HealthBarView : public Component {
public:
    Ref<Health> health;  // its healthSliderHolder is the bar's world-space canvas
    Ref<Fight> fight;

    bool Shown() const;
    void LateUpdate() override;
};

}  // namespace cabbie::openworld
