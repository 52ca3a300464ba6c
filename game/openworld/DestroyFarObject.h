#pragma once
// Takes a pedestrian or an abandoned vehicle away once it is more than 160 m from the player
// and no camera sees it, checking every 2 s. A pedestrian the spawner counted leaves the
// crowd's count exactly once, whether it goes for distance, dies or goes with its scene.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/openworld/VehicleStatus.h"

namespace cabbie::openworld {

class AIVehicle;

class DestroyFarObject : public Component {
public:
    float clearDistance = 160.0f;  // m
    Ref<MeshRenderer> myBody;      // removal waits while any camera draws it
    bool human = false, vehicle = false;
    // A vehicle's mode: its brain's when it has one (taken at Start), else this value.
    VehicleStatus vehicleStatus = VehicleStatus::AI;
    Ref<AIVehicle> aIVehicleScript;
    Ref<Transform> player;
    // Set by the spawner for the pedestrians it counts (thrown-out drivers are not).
    bool counted = false;

    static constexpr float kCheckEvery = 2.0f;  // s
    // Far enough to go: strictly beyond clearDistance, so one standing at exactly 160 m stays.
    bool IsFar(Vector3 position, Vector3 playerPosition) const;
    // One check: true when the object was sent away.
    bool CheckNow();

    void Start() override;
    void OnDestroy() override;

private:
    Routine MyUpdate();
};

}  // namespace cabbie::openworld
