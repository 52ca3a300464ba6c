#pragma once
// An open-world car: turns the player's input, or its brain's commands, into steering,
// motor and brake torques, gear changes and tyre grip on four wheel colliders; turns the
// visible wheels and the steering wheel, lights the brake lamps and plays the engine, nitro,
// rolling, skid and crash sounds. Its mode is its brain's (AIVehicle) vehicleStatus.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "game/openworld/VehicleStatus.h"

namespace cabbie {
class Rigidbody;
}

namespace cabbie::openworld {

class AIVehicle;

// One ground surface the tyres know: its tag, whether it has a rolling sound, and its sounds.
struct HitGround {
    std::string tag = "street";
    bool grounded = true;
    std::shared_ptr<const AudioClip> brakeSound, groundSound;
};

struct CarSetting {
    Ref<Transform> carSteer;  // the steering wheel, optional
    std::vector<HitGround> hitGround;
    float springs = 25000.0f;  // N/m
    float dampers = 1500.0f;   // N·s/m
    float carPower = 120.0f;   // N·m before the gear ratio and the engine's efficiency
    float shiftPower = 150.0f; // N·m while the nitro burns
    float brakePower = 8000.0f;
    Vector3 shiftCentre{0.0f, -0.8f, 0.0f};  // m, the centre of mass in the car's frame
    float maxSteerAngle = 25.0f;  // degrees
    float shiftDownRPM = 1500.0f, shiftUpRPM = 2500.0f, idleRPM = 500.0f;
    float stiffness = 2.0f;  // tyre grip before the slip divides it
    bool automaticGear = true;
    std::vector<float> gears{-10.0f, 9.0f, 6.0f, 4.5f, 3.0f, 2.5f};  // 0 is reverse
    float LimitBackwardSpeed = 60.0f;   // km/h
    float LimitForwardSpeed = 220.0f;   // km/h
};

struct ConnectWheel {
    bool frontWheelDrive = true;
    Ref<Transform> frontRight, frontLeft;
    bool backWheelDrive = true;
    Ref<Transform> backRight, backLeft;
};

struct WheelSetting {
    float Radius = 0.4f;    // m
    float Weight = 1000.0f; // kg
    float Distance = 0.2f;  // m of suspension travel
};

struct CarWheels {
    ConnectWheel wheels;
    WheelSetting setting;
};

// A lamp drawn by an emissive material: lit at `intensity` (0 .. 8) of its full glow.
struct CarLamp {
    std::shared_ptr<Material> material;
    Vector3 fullGlow{1.0f, 0.1f, 0.05f};  // emission at intensity 8
    float intensity = 0.0f;
    bool enabled = false;
};

struct CarLights {
    std::vector<CarLamp> brakeLights, reverseLights;
};

struct CarSounds {
    Ref<AudioSource> IdleEngine, crash, horn, nitro, closeDoor, openDoor;
};

struct CarParticles {
    // The sound of the per-wheel effect (what the tyre says on the ground), made once a wheel
    // first touches ground; set to have it.
    bool brakeParticlePerfab = false;
    std::array<Ref<GameObject>, 4> wheelParticle{};
};

struct WheelComponent {
    Ref<Transform> wheel;
    Ref<WheelCollider> collider;
    Vector3 startPos{0.0f};
    float rotation = 0.0f;   // degrees of roll shown
    float rotation2 = 0.0f;  // degrees of steering shown
    float maxSteer = 0.0f;
    bool drive = false;
    float pos_y = 0.0f;
};

class VehicleControl : public Component {
public:
    bool player = false;
    Ref<AIVehicle> AIVScript;
    CarWheels carWheels;
    CarLights carLights;
    CarSounds carSounds;
    CarParticles carParticles;
    CarSetting carSetting;

    float steer = 0.0f, accel = 0.0f;
    bool brake = false;
    bool shifmotor = true;
    float curTorque = 100.0f;
    float powerShift = 100.0f;  // nitro reserve, 0 .. 100
    bool shift = false;
    float speed = 0.0f;       // km/h
    float lastSpeed = -10.0f; // km/h
    bool carOff = true;
    float shiftTime = 0.0f;
    float shiftDelay = 0.0f;  // s of level time before the next change
    int currentGear = 0;
    bool NeutralGear = true;
    float motorRPM = 0.0f;
    bool Backward = false;
    float wantedRPM = 0.0f;
    float w_rotate = 0.0f;
    float slip = 0.0f, slip2 = 0.0f;
    Vector3 steerCurAngle{0.0f};
    Ref<Rigidbody> myRigidbody;
    std::array<WheelComponent, 4> wheels{};  // front right, front left, rear right, rear left

    // Torque factor by engine speed, one entry per efficiencyTableStep rpm.
    static constexpr std::array<float, 22> efficiencyTable = {0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 1.0f,
                                                               1.0f, 0.95f, 0.8f, 0.7f,  0.6f, 0.5f,  0.45f, 0.4f,
                                                               0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
    static constexpr float efficiencyTableStep = 250.0f;

    VehicleStatus status() const;
    // The player starts getting in: the car is parked and off until seated.
    void StopCar();
    void ShiftUp();
    void ShiftDown();
    // Engine speed (rpm) the car shows for a computed one: past the red line it reads 5200.
    static float ShownRPM(float computed) { return computed > 5500.0f ? 5200.0f : computed; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    // The river is trigger volumes; a solid body of water counts the same.
    void OnTriggerEnter(Collider& other) override;

private:
    void IntoWater();
    void BuildWheels();
    void ReadInput();
    void AutomaticGears();
    void BrakeLights();
    void Wheel(WheelComponent& w, int index, float dt, float& rpmSum, int& driven);
    void Nitro(float dt);
    void GroundContact(WheelComponent& w, int index, float dt);
    void Steering(WheelComponent& w);
    void EngineSound();
    int Index() const;
    float Ratio() const;
};

}  // namespace cabbie::openworld
