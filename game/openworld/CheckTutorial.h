#pragma once
// Shows the open-world tutorial until the player has had the first lesson.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace cabbie::openworld {

class CheckTutorial : public Component {
public:
    Ref<GameObject> tutorial;
    void Start() override;
};

}  // namespace cabbie::openworld
