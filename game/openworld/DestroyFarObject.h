#pragma once
// Takes a pedestrian or an abandoned vehicle away once it is more than 160 m from the player
// and no camera sees it, checking every 2 s. A pedestrian the spawner counted leaves the
// crowd's count exactly once, whether it goes for distance, dies or goes with its scene.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace cabbie::openworld {

// The mode of every open-world car.
enum class VehicleStatus { EmptyOff = 0, EmptyOn = 1, AI = 2, Player = 3 };

class DestroyFarObject : public Component {
public:
    float clearDistance = 160.0f;  // m
    Ref<MeshRenderer> myBody;      // removal waits while any camera draws it
    bool human = false, vehicle = false;
    // A vehicle's mode; the vehicles of the next step of the open world keep it current.
    VehicleStatus vehicleStatus = VehicleStatus::AI;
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
