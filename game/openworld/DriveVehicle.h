#pragma once
// Getting the player's figure into and out of cars and bikes. Standing in a door's volume
// with the request held starts one of two small state machines driven by the figure's
// animation: walk up to the door, open it, climb in, pull it shut, sit and drive; and back out
// when the request is let go. A car from the city traffic is swapped for a drivable copy with a
// computer driver at the wheel, who is thrown out as the player climbs in. On foot, the arrows
// over vehicles within reach are lit every 20 frames.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/openworld/VehicleStatus.h"

namespace cabbie {
class Collider;
class NavMeshObstacle;
class Rigidbody;
}

namespace cabbie::openworld {

class AIVehicle;
class BikeComponents;
class BikeControl;
class CarComponents;
class FrontCamera;
class ThirdPersonCharacter;
class ThirdPersonUserControl;
class VehicleControl;

enum class PlayerCarStatus { Idle = 0, OpenDoor = 1, inCar = 2, RollDoor = 3, Sit = 4, OutCar = 5, CloseDoor = 6 };
enum class PlayerBikeStatus { Idle = 0, GettingOn = 1, Sit = 2, GettingOff = 3 };

struct CharacterComponents {
    Ref<Rigidbody> myRigidbody;
    Ref<Collider> myCollider;
    Ref<NavMeshObstacle> myNavMeshObstacle;
    Ref<ThirdPersonCharacter> myThirdPersonCharacter;
    Ref<ThirdPersonUserControl> myThirdPersonUserControl;
};

class DriveVehicle : public Component {
public:
    bool inCar = false;
    bool arrowDetectingSensor = true;
    CharacterComponents characterComponents;
    Template driverTemplate;  // the computer driver of a car taken from traffic
    Ref<FrontCamera> fc;
    std::vector<Template> carTemplates;  // by the traffic car's pool index
    PlayerCarStatus playerCarStatus = PlayerCarStatus::Idle;
    PlayerBikeStatus playerBikeStatus = PlayerBikeStatus::Idle;
    bool gettingOnCar = false, gettingOnBike = false;
    Ref<Animator> m_Animator;
    Ref<CarComponents> carComponents;
    Ref<BikeComponents> bikeComponents;
    Ref<AIVehicle> m_AIVehicle;
    Ref<VehicleControl> m_VehicleControl;
    Ref<BikeControl> m_BikeControl;
    Ref<Transform> handleTrigger, door, sitPoint;
    LayerMask lm = kAllLayers;  // where the arrow search looks
    int x = 0;                  // frames toward the next arrow search

    static constexpr float kArrowReach = 15.0f;  // m
    static constexpr int kArrowEvery = 20;       // frames

    void ComponentsStatus(bool active);
    void SensorOn();
    void EnableArrow();
    // Whether the player asks to be in a vehicle: F held on the keyboard, the get-in button
    // of the touch layout.
    static bool RequestHeld();
    // Whether the seated player asks to get out: F held again, the get-out button.
    static bool LeaveRequested();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static bool TouchMode();
    void EnterVehicle(GameObject& root);
    void PrepareCar(CarComponents& car);
    void TakeFromTraffic(Collider& trigger);
    void CarStep(float dt);
    void BikeStep(float dt);
    void NextCarState(PlayerCarStatus next);
    void NextBikeState(PlayerBikeStatus next);
    float StateTime() const;
    void SetVehicleStatus(VehicleStatus status);
    void ShowPrompt(bool shown);
    // Moves the figure toward `target` at `speed` (m/s) and turns it at `turn` (degrees/s);
    // true once it stands there.
    bool Approach(const Transform& target, float speed, float turn, float dt);
    void KeepYawOnly();
    void PlaySound(bool open);
    Routine HideDoorLater(Ref<CarComponents> car);
};

}  // namespace cabbie::openworld
