#pragma once
// Hit points of the player figure and of each pedestrian, with the bar that shows them. A
// pedestrian brought down to exactly 0 heals the player by 20; one found dead is taken off the
// crowd and removed 8 s later.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace cabbie::openworld {

class Health : public Component {
public:
    int maxHp = 100;
    int currentHp = 100;
    bool isDead = false;
    bool initiateDestroy = false;
    bool isPlayer = false;
    Ref<GameObject> healthSliderHolder;  // its first child carries the bar
    Ref<Slider> healthSlider;            // range 0 .. maxHp

    static constexpr int kDefeatHeal = 20;      // hit points the player gets back
    static constexpr float kRemoveAfter = 8.0f;  // s a dead pedestrian lies there

    void Damage(int dmg);
    // Updates isDead: no hit points left.
    bool Dead();
    int CurrentHelth() const { return currentHp; }
    // Back to full (the teleport panel's heal), the bar showing it at once.
    void HealFully();
    void Refresh();

    void Start() override;
    void Update() override;
};

}  // namespace cabbie::openworld
