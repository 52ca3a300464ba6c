#pragma once
// The minimap's top-down camera: each frame, after the taxi has moved, it hovers above the
// player's taxi (the level's `PlayerCar`, looked up every frame since the taxi is spawned and
// replaced at run time), north up, drawing into the minimap's texture.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class GameManager;


class MiniMapFollow : public Component {
public:
    Ref<GameManager> level;
    // The map on screen; while it is hidden (stunt courses, result screens) the camera rests.
    Ref<GameObject> shownIn;
    float height = 120.0f;  // m above the taxi

    // The taxi followed now, or null.
    GameObject* Taxi() const;
    void LateUpdate() override;
};

}  // namespace cabbie
