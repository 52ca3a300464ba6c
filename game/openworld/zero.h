#pragma once
// The open world's teleport panel: three fixed destinations, a full heal and a way back to
// the start of the game.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/openworld/Health.h"

namespace cabbie::openworld {

class zero : public Component {
public:
    Ref<Transform> player;
    Vector3 v1{0.0f}, cMid{0.0f}, v2{0.0f};  // the destinations
    Ref<openworld::Health> Ph;
    Ref<GameObject> teleportPanel;

    void ShowPanel();
    void Cancle();
    void Teleport(int x);
    void Health();
    void Restart();
};

}  // namespace cabbie::openworld
