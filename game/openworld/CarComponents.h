#pragma once
// What the player's figure needs of a drivable car to get in: the standing point by the
// driver's door (it carries the "HandleTrigger" volume), the door's pivot, the seat (its first
// child is where a computer driver sits), and the computer driver who is thrown out once.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace cabbie::openworld {

class RunAway;

class CarComponents : public Component {
public:
    Ref<Transform> handleTrigger, door, sitPoint;
    Ref<MeshRenderer> doorMesh;  // drawn only while the door moves; absent when always drawn
    bool isBus = false;
    int x = 0;  // 1 once the computer driver has been thrown out
    Ref<RunAway> runAwayScript;
    Ref<GameObject> driver;

    static constexpr float kGoDelay = 3.0f;  // s from the knock-down to running off

    void ShowDoor(bool shown);
    // Throws the computer driver out beside the door, once.
    void Run();
};

// The same for a bike: where the rider stands to get on, and the saddle.
class BikeComponents : public Component {
public:
    Ref<Transform> handleTrigger, sitPoint;
};

}  // namespace cabbie::openworld
