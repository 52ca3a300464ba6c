#pragma once
// Hit points of the player figure and of each pedestrian, with the bar that shows them. The
// blows that take them away come with the fighting; here they are held, shown and healed.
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
    bool isPlayer = false;
    Ref<GameObject> healthSliderHolder;  // its first child carries the bar
    Ref<Slider> healthSlider;            // range 0 .. maxHp

    // Updates isDead: no hit points left.
    bool Dead();

    void Start() override;
    void Update() override;
};

}  // namespace cabbie::openworld
