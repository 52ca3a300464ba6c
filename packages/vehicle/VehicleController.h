#pragma once
// The player's car in the vehicle package: reads the driver's inputs, turns them into steer
// angles, motor and brake torques on its WheelColliders, shifts gears, helps the car stay
// composed (the behaviour preset), shows the wheels with their camber and feeds the sounds.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "packages/vehicle/Gearbox.h"
#include "packages/vehicle/VehicleBehaviour.h"
#include "packages/vehicle/VehicleInput.h"
#include "packages/vehicle/VehicleSoundHooks.h"

namespace cabbie {

class VehicleController final : public Component {
public:
    struct Wheel {
        Ref<WheelCollider> collider;
        Ref<GameObject> visual;  // may be null
        bool front = true;
        bool left = true;
    };

    // Tuning, written by the garage and the level (units in comments).
    float maxEngineTorque = 500.0f;     // N·m at the driven wheels in a gear of ratio 1
    // Brake rating at full brake, shared by the four wheels; kBrakeAtHubs of it reaches the
    // hubs, so the stock rating stops short of the tyres' grip and stronger brakes stop sooner
    // until the anti-lock holds them at the grip.
    float brakeTorque = 40000.0f;       // N·m of rating
    static constexpr float kBrakeAtHubs = 0.1f;
    float maxspeed = 150.0f;            // km/h, forward
    float maxReverseSpeed = 30.0f;      // km/h
    float handbrakeTorque = 8000.0f;    // N·m per rear wheel
    float steerRate = 180.0f;           // degrees per second the steering turns
    float aerodynamicDrag = 0.4f;       // N per (m/s)²
    bool frontWheelDrive = true;
    bool rearWheelDrive = false;
    VehicleSoundHooks sounds;

    void AddWheel(WheelCollider& collider, GameObject* visual, bool front, bool left);
    const std::vector<Wheel>& wheels() const { return wheels_; }

    void SelectBehaviourPreset(int index);
    int behaviourPreset() const { return preset_; }
    const VehicleBehaviour& behaviour() const { return behaviour_; }

    void StartEngine();
    void KillEngine();
    bool engineRunning() const { return engineRunning_; }
    bool canControl() const { return canControl_; }
    void SetCanControl(bool can) { canControl_ = can; }

    // Inputs come from this source when set, else from the package's active scheme.
    void SetInputSource(VehicleInputSource* source) { source_ = source; }
    const VehicleInputs& inputs() const { return inputs_; }

    void SetFrontSuspensionDistances(float metres);
    void SetRearSuspensionDistances(float metres);
    void SetFrontCambers(float degrees);
    void SetRearCambers(float degrees);
    float frontCamber() const { return frontCamber_; }
    float rearCamber() const { return rearCamber_; }

    float speed() const { return speed_; }  // km/h along the car's nose, negative backwards
    int currentGear() const { return gearbox_.gear(); }
    float engineRPM() const { return gearbox_.engineRpm(); }
    Rigidbody* rigidbody() const { return body_.get(); }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void ApplyBehaviour(Wheel& w);
    void Steer(float dt);
    void Drive(float dt);
    void Assist(float dt);
    void Sounds();
    void PlaceVisual(const Wheel& w) const;

    Ref<Rigidbody> body_;
    std::vector<Wheel> wheels_;
    VehicleBehaviour behaviour_ = VehicleBehaviour::Preset(0);
    int preset_ = 0;
    Gearbox gearbox_;
    VehicleInputSource* source_ = nullptr;
    VehicleInputs inputs_;
    bool engineRunning_ = false;
    bool canControl_ = true;
    float steer_ = 0.0f;  // degrees at the front wheels
    float speed_ = 0.0f;
    float frontCamber_ = 0.0f, rearCamber_ = 0.0f;
};

}  // namespace cabbie
