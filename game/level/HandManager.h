#pragma once
// A pointing hand of the first levels: gone once the player has started more than two levels.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class HandManager : public Component {
public:
    Ref<GameObject> hand;
    void OnEnable() override;
};

}  // namespace cabbie
