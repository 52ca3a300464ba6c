#pragma once
// The arrow over an enterable vehicle: switched on when the player on foot comes near, off
// again within 3 s of the player walking more than 10 m away or getting into a vehicle.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace cabbie::openworld {

class ArrowOnOff : public Component {
public:
    Ref<GameObject> arrowChild;
    bool arrowOn = false;
    float timer = 3.0f;  // s to the next distance check
    bool startTimer = false;
    Ref<Transform> player;

    static constexpr float kKeepWithin = 10.0f;  // m
    static constexpr float kRecheck = 3.0f;      // s

    void EnableArrow();
    void DisableArrow();

    void Start() override;
    void Update() override;

private:
    // Whether the player is in (or getting into) a car.
    bool PlayerInVehicle() const;
};

}  // namespace cabbie::openworld
