#pragma once
// A scripted city car on its own wheel physics: it steers for the next point of its path,
// drives its rear wheels up to its top speed, brakes for the bodies its three forward sensor
// rays meet (the taxi, traffic, "StopTraffic" posts), honks at the taxi at most every 10 s, speeds
// up or slows down in "Increase" zones and, at the end of its path, is put back on its reset
// point and drives the path again.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class AudioClip;
class Rigidbody;
class WheelCollider;

namespace traffic {

class AICarScript : public Component {
public:
    std::vector<Ref<Transform>> path;  // built at start from PathGroup's descendants
    Ref<Transform> PathGroup;
    float maxSteer = 20.0f;            // degrees
    int currentPathobj = 0;
    float distFrompath = 4.0f;         // m: a point this near counts as reached
    float maxTorque = 0.0f;            // N·m of this frame
    float currentSpeed = 0.0f;         // from the rear-left wheel, in the car's speed units
    float topSpeed = 16.0f;            // same units (about 2.1 km/h each)
    float decellerationSpeed = 0.0f;   // N·m of brake while a sensor sees something
    float decellerationSpeed2 = 3000.0f;  // N·m on the rear wheels when over top speed
    std::vector<int> gearRatio{0, 20, 40, 60, 80};
    int i = 0;
    bool isBreaking = false;
    bool inSector = false;
    float sensorPlace = 0.5f;          // m above the car's origin
    float sensorLength = 5.0f;         // m
    float frontSensorstartpoint = 4.19f;  // m ahead of the car's origin
    float frontSensorSideDist = 0.7f;  // m to each side
    int flag = 0;
    bool reversing = false;
    Ref<WheelCollider> wheelFL, wheelFR, wheelRL, wheelRR;
    Vector3 centerOfmass{0.0f, -0.2f, 0.0f};
    Ref<Rigidbody> CarRigidbdy;
    bool Increase = false;
    float requiredmaxtorque = 1500.0f;
    std::shared_ptr<const AudioClip> HornSound;
    bool HornPlayBool = true;
    Ref<GameObject> ResetPoint;
    bool FreezeBool = true;
    Ref<GameObject> LftIndicator, RhtIndicator;
    int IndicatorStatus = 0;

    static constexpr float kSensorFirstCheck = 1.0f;  // s after start
    static constexpr float kSensorPeriod = 0.1f;      // s
    static constexpr float kHornRest = 10.0f;         // s of silence after a honk
    static constexpr float kFreezeSeconds = 0.2f;

    // Out of every camera's reach and this far from the taxi (and from a Job level's rival), the
    // car coasts along its path as a kinematic body with its wheels off (no ground rays, no tyre
    // forces), and takes up its wheel physics again, pose and speed kept, before it can be seen
    // or reached.
    float coastDistance = 150.0f;  // m, horizontal
    static constexpr float kCoastMargin = 40.0f;       // m beyond a camera's reach
    static constexpr float kCoastHysteresis = 20.0f;   // m further out to start coasting
    static constexpr float kCoastAcceleration = 2.0f;  // m/s² toward its top speed
    static constexpr float kCoastBraking = 8.0f;       // m/s² while a sensor sees something
    // m/s of one unit of currentSpeed (the rear wheel's rpm scaled as the readout does).
    static constexpr float kMetresPerSecondPerUnit = 0.10472f / 0.18f;
    bool coasting() const { return coasting_; }
    float coastSpeed() const { return coastSpeed_; }  // m/s along its heading while coasting

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    // The engine-pitch step over the gearRatio bands (nothing plays it yet).
    float EnginePitch();
    // One round of the three rays (normally every 0.1 s).
    void SensorCheck();

private:
    void Drive();
    void Steer();
    void NextPoint();
    void HornPlayAgain();
    void Unfreeze();
    // The four wheels, front left, front right, rear left, rear right (null where unset).
    std::array<WheelCollider*, 4> Wheels() const {
        return {wheelFL.get(), wheelFR.get(), wheelRL.get(), wheelRR.get()};
    }
    // What one ray reports: nothing seen, an obstacle, or something that changes nothing.
    enum class Sight { Clear, Obstacle, Other };
    Sight Cast(Vector3 origin, Vector3 forward);
    bool ShouldCoast();
    void BeginCoast();
    void EndCoast();
    void Coast(float dt);
    float PathHeightHere() const;
    bool started_ = false;
    bool coasting_ = false;
    float coastSpeed_ = 0.0f;  // m/s
    float coastLift_ = 0.0f;   // m of the car's origin above the path points it drives to
    Ref<Transform> taxi_;
    Ref<Transform> rival_;  // a Job level's rival taxi, tagged "AiTaxi"
};

}  // namespace traffic
}  // namespace cabbie
