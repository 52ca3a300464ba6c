#pragma once
// Points the level's camera rig and minimap route at the taxi once the level controller has
// spawned it, and writes the player's camera choice to "SetCamera".
#include "engine/core/Component.h"

namespace cabbie {

class TaxiFollower : public Component {
public:
    void Start() override;
    void Update() override;

private:
    bool linked_ = false;
};

}  // namespace cabbie
