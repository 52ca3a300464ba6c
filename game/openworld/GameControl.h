#pragma once
// The open world's input controller: the touch layout's buttons write into its process-wide
// values, and the figure on foot and (later) the vehicles read them. It also remembers the
// vehicle the player last got into and can put that vehicle back on its wheels.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace cabbie {
class VehicleCamera;
}

namespace cabbie::openworld {

enum class ControlMode { simple = 1, touch = 2 };

class GameControl : public Component {
public:
    // Process-wide: every reader shares them. Cleared when a controller wakes, so nothing of
    // a previous visit (a held button, a destroyed vehicle) reaches the new scene.
    static Ref<GameControl> manager;
    static float accelFwd, accelBack, steerAmount;
    static bool shift, brake, driving, jump;
    static Ref<Transform> playerVehicle;
    static void ClearShared();

    Ref<GameObject> vehicleControle;  // driving controls of the touch layout
    Ref<GameObject> normalControle;   // on-foot controls
    Ref<GameObject> fadePanel;        // may be absent
    Ref<GameObject> getInVehicle;     // the get-in prompt
    ControlMode controlMode = ControlMode::simple;
    float drivingTimer = 0.0f;        // s of lock-out after a get-in or get-out request
    Ref<VehicleCamera> vehicleCamera;  // the follow camera while driving
    // The vehicle camera's view index and the number of entries of its view list.
    int Switch = 0;
    int cameraSwitchViews = 3;

    static constexpr float kDrivingLockout = 3.0f;  // s between get-in and get-out requests

    void VehicleAccelForward(float value) { accelFwd = value; }
    void VehicleAccelBack(float value) { accelBack = value; }
    void VehicleSteer(float value) { steerAmount = value; }
    void VehicleHandBrake(bool value) { brake = value; }
    void VehicleShift(bool value) { shift = value; }
    void GetInVehicle();
    void GetOutVehicle();
    void Jumping() { jump = true; }
    void CameraSwitch();
    void ResetCar();
    void GetVehicle(GameObject& vehicle);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace cabbie::openworld
