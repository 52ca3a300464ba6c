/*
 * Runs two state machines, one for cars and one for bikes, that carry the figure from a trigger
 * volume to a seat and back. OnTriggerStay picks the vehicle and calls EnterVehicle or
 * TakeFromTraffic, which store its handle and seat and raise gettingOnCar or gettingOnBike. Update
 * then calls CarStep or BikeStep once a frame until the figure is out again and the flag drops.
 * Each step reads the animation's progress through StateTime, and NextCarState or NextBikeState
 * restarts the clip when moving on. The stored references serve one vehicle at a time, so the two
 * flags must not both be set.
 */
#include "game/openworld/DriveVehicle.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/openworld/AIVehicle.h"
#include "game/openworld/AiSpawner.h"
#include "game/openworld/ArrowOnOff.h"
#include "game/openworld/BikeControl.h"
#include "game/openworld/CarComponents.h"
#include "game/openworld/FrontCamera.h"
#include "game/openworld/GameControl.h"
#include "game/openworld/RunAway.h"
#include "game/openworld/ThirdPersonCharacter.h"
#include "game/openworld/ThirdPersonUserControl.h"
#include "game/openworld/TurnToward.h"
#include "game/openworld/VehicleControl.h"
#include "packages/traffic/TrafficCar.h"

namespace cabbie::openworld {
namespace {

constexpr float kDoorOpenYaw = 45.0f;  // degrees, the driver's door swung open
constexpr float kSensorDelay = 4.0f;   // s after getting out before arrows are searched again

// Climbs to the topmost parent. Vehicle components are looked up on that object, so a vehicle
// nested under a container object would not be found by the searches here.
Transform& RootOf(Transform& t) {
    Transform* r = &t;
    while (r->parent()) r = r->parent();
    return *r;
}

// Builds the target from yaw alone, so pitch and roll also settle at zero. At 300 degrees per
// second the 45 degree swing takes 0.15 s.
void TurnDoor(Transform* door, float yaw, float rate, float dt) {
    if (door) door->setLocalRotation(TurnToward(door->localRotation(), math::Euler(0.0f, yaw, 0.0f), rate * dt));
}

}  // namespace

bool DriveVehicle::TouchMode() {
    const GameControl* control = GameControl::manager.get();
    return control && control->controlMode == ControlMode::touch;
}

// On touch, this and LeaveRequested read one flag in opposite senses, so they never hold together.
// On the keyboard both read the same held key, and the current state decides which of them is
// asked.
bool DriveVehicle::RequestHeld() { return TouchMode() ? GameControl::driving : Input::GetKey(KeyCode::F); }

// The same F key that gets in gets out: held once seated, it takes the figure out again.
bool DriveVehicle::LeaveRequested() { return TouchMode() ? !GameControl::driving : Input::GetKey(KeyCode::F); }

void DriveVehicle::Awake() {
    RegisterInvoke("SensorOn", &DriveVehicle::SensorOn);
    arrowDetectingSensor = true;
}

void DriveVehicle::Start() {
    if (!m_Animator) m_Animator = GetComponent<Animator>();
    CharacterComponents& c = characterComponents;
    if (!c.myRigidbody) c.myRigidbody = GetComponent<Rigidbody>();
    if (!c.myCollider) c.myCollider = GetComponent<Collider>();
    if (!c.myNavMeshObstacle) c.myNavMeshObstacle = GetComponent<NavMeshObstacle>();
    if (!c.myThirdPersonCharacter) c.myThirdPersonCharacter = GetComponent<ThirdPersonCharacter>();
    if (!c.myThirdPersonUserControl) c.myThirdPersonUserControl = GetComponent<ThirdPersonUserControl>();
    if (AiSpawner* spawner = AiSpawner::instance.get()) {
        if (!fc && spawner->frontCamera) fc = spawner->frontCamera->GetComponent<FrontCamera>();
        if (carTemplates.empty()) carTemplates = spawner->vehicleTemplates;
    }
}

void DriveVehicle::ComponentsStatus(bool active) {
    CharacterComponents& c = characterComponents;
    if (ThirdPersonCharacter* motor = c.myThirdPersonCharacter.get()) {
        motor->Move(Vector3(0.0f), false, false);
        motor->setEnabled(active);
    }
    if (ThirdPersonUserControl* user = c.myThirdPersonUserControl.get()) {
        user->activeControl = active;
        user->setEnabled(active);
    }
    if (NavMeshObstacle* obstacle = c.myNavMeshObstacle.get()) obstacle->setEnabled(active);
    if (Rigidbody* body = c.myRigidbody.get(); body && !active) body->setIsKinematic(true);
    if (Collider* collider = c.myCollider.get()) collider->setEnabled(active);
}

// Runs 4 s after the player left a car. By then another car may have been entered, and the inCar
// test keeps the arrow search off.
void DriveVehicle::SensorOn() {
    if (!inCar) arrowDetectingSensor = true;
}

void DriveVehicle::EnableArrow() {
    // Room for 32 colliders per search. Several may belong to one vehicle, whose arrow is then
    // enabled once for each of them.
    std::array<Collider*, 32> found{};
    const int n = PhysicsWorld::Current().OverlapSphere(transform().position(), kArrowReach, found, lm, true);
    for (int i = 0; i < n; ++i) {
        Transform& root = RootOf(found[static_cast<std::size_t>(i)]->transform());
        if (ArrowOnOff* arrow = root.gameObject().GetComponent<ArrowOnOff>()) arrow->EnableArrow();
    }
}

void DriveVehicle::ShowPrompt(bool shown) {
    if (GameControl* control = GameControl::manager.get())
        if (GameObject* prompt = control->getInVehicle.get()) prompt->SetActive(shown);
}

void DriveVehicle::OnTriggerExit(Collider& other) {
    if (other.CompareTag("HandleTrigger") || other.CompareTag("HandleTrigger1")) ShowPrompt(false);
}

void DriveVehicle::OnTriggerStay(Collider& other) {
    // The tag chooses the path: HandleTrigger volumes lead straight to the root vehicle, while
    // HandleTrigger1 volumes belong to traffic cars that must first be replaced by a copy.
    const bool own = other.CompareTag("HandleTrigger");
    const bool traffic = other.CompareTag("HandleTrigger1");
    if (!own && !traffic) return;
    ShowPrompt(true);
    // One vehicle at a time: the request is still held on the steps after it was taken.
    if (gettingOnCar || gettingOnBike || !RequestHeld()) return;
    if (own)
        EnterVehicle(RootOf(other.transform()).gameObject());
    else
        TakeFromTraffic(other);
}

void DriveVehicle::PrepareCar(CarComponents& car) {
    carComponents = car;
    car.ShowDoor(true);
    Transform& root = RootOf(car.transform());
    if (FrontCamera* camera = fc.get()) {
        camera->target = root;
        camera->isBus = car.isBus;
        camera->fIsPressed = true;
    }
    // Has to come before SetVehicleStatus, which writes through m_AIVehicle; the other way round,
    // the previously used vehicle's brain would be marked as the player's.
    m_AIVehicle = root.gameObject().GetComponent<AIVehicle>();
    SetVehicleStatus(VehicleStatus::Player);
    inCar = true;
    arrowDetectingSensor = false;
    if (VehicleControl* control = root.gameObject().GetComponent<VehicleControl>()) {
        m_VehicleControl = *control;
        control->player = true;
        control->StopCar();
    }
    door = car.door;
    handleTrigger = car.handleTrigger;
    sitPoint = car.sitPoint;
    // Stays true through the whole ride, not just the climb in: it keeps OnTriggerStay from taking
    // a second vehicle and is cleared when CloseDoor finishes or the car disappears.
    gettingOnCar = true;
    gettingOnBike = false;
    playerCarStatus = PlayerCarStatus::Idle;
}

void DriveVehicle::EnterVehicle(GameObject& root) {
    if (CarComponents* car = root.GetComponent<CarComponents>()) {
        PrepareCar(*car);
        if (GameControl* control = GameControl::manager.get())
            if (GameObject* fade = control->fadePanel.get()) fade->SetActive(true);
    } else if (BikeComponents* bike = root.GetComponent<BikeComponents>()) {
        bikeComponents = *bike;
        m_AIVehicle = root.GetComponent<AIVehicle>();
        m_BikeControl = root.GetComponent<BikeControl>();
        handleTrigger = bike->handleTrigger;
        sitPoint = bike->sitPoint;
        gettingOnCar = false;
        gettingOnBike = true;
        playerBikeStatus = PlayerBikeStatus::Idle;
        arrowDetectingSensor = true;
        ShowPrompt(false);
    }
    if (GameControl* control = GameControl::manager.get()) control->GetVehicle(root);
}

void DriveVehicle::TakeFromTraffic(Collider& trigger) {
    Transform* vehicle = trigger.transform().parent();
    if (!vehicle) return;
    const traffic::TrafficCar* info = vehicle->gameObject().GetComponent<traffic::TrafficCar>();
    // A vehicle without TrafficCar gives index -1 and is refused below. The index picks the
    // drivable copy, so carTemplates must keep the same order as the traffic pool.
    const int index = info ? info->vehiclePoolIndex() : -1;
    // A pool slot with no drivable copy cannot be taken.
    if (index < 0 || index >= static_cast<int>(carTemplates.size()) || vehicle->childCount() == 0) return;
    const Transform& spot = *vehicle->GetChild(vehicle->childCount() - 1);
    // x and z come from the last child and the height from the vehicle itself: a child at (4, 1.2,
    // 9) and a vehicle at height 0.5 give (4, 0.5, 9). The vehicle's last child must therefore
    // stay the one that marks where the copy goes.
    const Vector3 at(spot.position().x, vehicle->position().y, spot.position().z);
    GameObject& copy = Instantiate(carTemplates[static_cast<std::size_t>(index)], at, vehicle->rotation());
    // The traffic car itself goes back to its pool, to drive again elsewhere.
    if (traffic::TrafficCar* pooled = vehicle->gameObject().GetComponent<traffic::TrafficCar>()) pooled->ReturnToPool();

    if (CarComponents* car = copy.GetComponent<CarComponents>()) {
        if (driverTemplate.build && car->sitPoint && car->sitPoint->childCount() > 0) {
            Transform& seat = *car->sitPoint->GetChild(0);
            GameObject& driver = Instantiate(driverTemplate, seat.position(), seat.rotation(), car->sitPoint.get());
            driver.transform().setPosition(seat.position());
            car->driver = driver;
            car->runAwayScript = driver.GetComponent<RunAway>();
        }
        PrepareCar(*car);
        ShowPrompt(false);
    }
    if (GameControl* control = GameControl::manager.get()) {
        control->GetVehicle(copy);
        if (GameObject* fade = control->fadePanel.get()) fade->SetActive(true);
    }
}

void DriveVehicle::SetVehicleStatus(VehicleStatus status) {
    if (AIVehicle* brain = m_AIVehicle.get()) brain->vehicleStatus = status;
}

// Progress of the current clip, where 1 means played through once. Without an animator it returns
// 1, so each timed phase ends on its first frame and the machine can still reach the seat.
float DriveVehicle::StateTime() const {
    const Animator* a = m_Animator.get();
    return a ? a->normalizedTime() : 1.0f;
}

bool DriveVehicle::Approach(const Transform& target, float speed, float turn, float dt) {
    Transform& me = transform();
    me.setPosition(math::MoveTowards(me.position(), target.position(), speed * dt));
    me.setRotation(TurnToward(me.rotation(), target.rotation(), turn * dt));
    // The absolute value treats q and -q as the same rotation. The dot product is the cosine of
    // half the remaining angle, so the 1e-6 margin accepts roughly 0.16 degrees.
    const float turnLeft = std::abs(glm::dot(me.rotation(), target.rotation()));
    return math::Distance(me.position(), target.position()) < 1e-4f && turnLeft > 1.0f - 1e-6f;
}

void DriveVehicle::KeepYawOnly() {
    const Vector3 f = transform().forward();
    // A figure facing straight up or down has no horizontal direction to look along, so its
    // rotation is left as it is.
    if (std::abs(f.x) + std::abs(f.z) > 1e-6f) transform().setRotation(math::LookRotation({f.x, 0.0f, f.z}));
}

void DriveVehicle::PlaySound(bool open) {
    if (VehicleControl* control = m_VehicleControl.get())
        if (AudioSource* s = (open ? control->carSounds.openDoor : control->carSounds.closeDoor).get()) s->Play();
}

// One clip serves all phases and CarStatus tells them apart, so the enum's numbers are shared with
// the animator: Sit sends 4, CloseDoor sends 6. Playing from 0 restarts the time that StateTime
// reads.
void DriveVehicle::NextCarState(PlayerCarStatus next) {
    if (Animator* a = m_Animator.get()) {
        a->Play("Drive Car", 0.0f);
        a->SetFloat("CarStatus", static_cast<float>(next));
    }
    playerCarStatus = next;
}

void DriveVehicle::NextBikeState(PlayerBikeStatus next) {
    if (Animator* a = m_Animator.get()) {
        a->Play("Drive Bike", 0.0f);
        a->SetFloat("BikeStatus", static_cast<float>(next));
    }
    playerBikeStatus = next;
}

// Holds its own Ref across the wait because the car may be destroyed, or carComponents may point
// to another one, within the 1.5 s.
Routine DriveVehicle::HideDoorLater(Ref<CarComponents> car) {
    co_await WaitForSeconds{1.5f};
    if (CarComponents* c = car.get()) c->ShowDoor(false);
}

void DriveVehicle::Update() {
    const float dt = Time::deltaTime();
    if (gettingOnCar)
        CarStep(dt);
    else if (gettingOnBike)
        BikeStep(dt);
    // The counter is reset to 0 and then raised to 1, so the first search comes on the 21st Update
    // and later ones 20 frames apart. It keeps counting while the sensor is off.
    if (x == kArrowEvery) {
        if (arrowDetectingSensor) EnableArrow();
        x = 0;
    }
    ++x;
}

void DriveVehicle::CarStep(float dt) {
    CarComponents* car = carComponents.get();
    const Transform* handle = handleTrigger.get();
    const Transform* seat = sitPoint.get();
    if (!car || !handle || !seat) {  // the car went away under the figure
        gettingOnCar = inCar = false;
        transform().SetParent(nullptr, true);
        ComponentsStatus(true);
        playerCarStatus = PlayerCarStatus::Idle;
        return;
    }
    const float t = StateTime();
    Animator* anim = m_Animator.get();
    switch (playerCarStatus) {
        case PlayerCarStatus::Idle:
            // Parenting to the seat now, before the walk to the door, lets the figure move along
            // with the vehicle until it is out again.
            transform().SetParent(sitPoint.get(), true);
            ComponentsStatus(false);
            car->ShowDoor(true);
            if (Approach(*handle, 10.0f, 250.0f, dt)) {
                if (anim) anim->SetBool("DriveCar", true);
                NextCarState(PlayerCarStatus::OpenDoor);
                PlaySound(true);
            }
            break;
        case PlayerCarStatus::OpenDoor:
            if (t > 0.6f) TurnDoor(door.get(), kDoorOpenYaw, 300.0f, dt);
            if (t >= 1.0f) NextCarState(PlayerCarStatus::inCar);
            break;
        case PlayerCarStatus::inCar:
            car->Run();
            if (t > 0.3f) {
                Approach(*seat, 3.0f, 250.0f, dt);
            } else {
                // Early in the clip the figure only turns. Its parent is the seat, so a local
                // identity rotation means facing as the seat does.
                transform().setLocalRotation(TurnToward(transform().localRotation(), math::Identity(), 500.0f * dt));
            }
            if (t >= 1.0f) NextCarState(PlayerCarStatus::RollDoor);
            break;
        case PlayerCarStatus::RollDoor:
            car->ShowDoor(true);
            if (t > 0.5f) TurnDoor(door.get(), 0.0f, 250.0f, dt);
            if (t >= 1.0f) {
                // Seated: the figure sits exactly on the seat and the door is shut.
                transform().SetPositionAndRotation(seat->position(), seat->rotation());
                if (Transform* d = door.get()) d->setLocalRotation(math::Identity());
                NextCarState(PlayerCarStatus::Sit);
                PlaySound(false);
            }
            break;
        case PlayerCarStatus::Sit:
            car->ShowDoor(false);
            SetVehicleStatus(VehicleStatus::Player);
            // The sitting clip must have played through once before a leave request counts, so a
            // key still held from getting in cannot cut it short.
            if (t >= 1.0f && LeaveRequested()) {
                inCar = false;
                Invoke("SensorOn", kSensorDelay);
                StartCoroutine(HideDoorLater(carComponents));
                car->ShowDoor(true);
                if (FrontCamera* camera = fc.get()) {
                    camera->target = RootOf(car->transform());
                    camera->isBus = car->isBus;
                    camera->ffIsPressed = true;
                }
                NextCarState(PlayerCarStatus::OutCar);
                // EmptyOn is the status DestroyFarObject::CheckNow demands of a vehicle, so an
                // abandoned car carrying that component can be removed once it is far away and
                // unseen.
                SetVehicleStatus(VehicleStatus::EmptyOn);
                PlaySound(true);
            }
            break;
        case PlayerCarStatus::OutCar:
            // Door first, then the figure: between 0.1 and 0.3 of the clip the door swings, and
            // after 0.3 the figure moves from seat to handle.
            if (t > 0.3f)
                Approach(*handle, 3.0f, 250.0f, dt);
            else if (t > 0.1f)
                TurnDoor(door.get(), kDoorOpenYaw, 250.0f, dt);
            car->ShowDoor(true);
            if (t >= 1.0f) NextCarState(PlayerCarStatus::CloseDoor);
            break;
        case PlayerCarStatus::CloseDoor:
            if (t > 0.2f && t <= 0.5f) {
                TurnDoor(door.get(), 0.0f, 250.0f, dt);
                if (anim) anim->SetBool("DriveCar", false);
            }
            if (t > 0.5f) {
                // However long the last frame, the figure leaves the car standing at the door,
                // the door shut and the car animation over.
                if (Transform* d = door.get()) d->setLocalRotation(math::Identity());
                if (anim) anim->SetBool("DriveCar", false);
                transform().SetPositionAndRotation(handle->position(), handle->rotation());
                gettingOnCar = false;
                transform().SetParent(nullptr, true);
                PlaySound(false);
                // Comes after the handle's pose was copied, which may be tilted with a car on a
                // slope; the figure has to stand upright.
                KeepYawOnly();
                playerCarStatus = PlayerCarStatus::Idle;
            }
            break;
    }
}

void DriveVehicle::BikeStep(float dt) {
    BikeControl* bike = m_BikeControl.get();
    const Transform* handle = handleTrigger.get();
    const Transform* seat = sitPoint.get();
    // The bike's machine needs only the handle and the seat; a missing BikeControl is tolerated at
    // each use. inCar is left alone because getting on a bike does not set it.
    if (!handle || !seat) {
        gettingOnBike = false;
        transform().SetParent(nullptr, true);
        ComponentsStatus(true);
        playerBikeStatus = PlayerBikeStatus::Idle;
        return;
    }
    const float t = StateTime();
    Animator* anim = m_Animator.get();
    FrontCamera* camera = fc.get();
    switch (playerBikeStatus) {
        case PlayerBikeStatus::Idle:
            transform().SetParent(sitPoint.get(), true);
            ComponentsStatus(false);
            if (Approach(*handle, 3.0f, 250.0f, dt)) {
                if (anim) anim->SetBool("DriveBike", true);
                NextBikeState(PlayerBikeStatus::GettingOn);
            }
            break;
        case PlayerBikeStatus::GettingOn:
            if (bike) bike->driving = false;
            if (t > 0.4f) Approach(*seat, 3.0f, 250.0f, dt);
            if (t >= 1.0f) {
                transform().SetPositionAndRotation(seat->position(), seat->rotation());
                NextBikeState(PlayerBikeStatus::Sit);
                if (camera) camera->FollowVehicle(RootOf(*sitPoint), false);
            }
            break;
        case PlayerBikeStatus::Sit:
            SetVehicleStatus(VehicleStatus::Player);
            if (bike) bike->driving = true;
            if (t >= 1.0f && LeaveRequested()) {
                if (bike) bike->driving = false;
                NextBikeState(PlayerBikeStatus::GettingOff);
                SetVehicleStatus(VehicleStatus::EmptyOn);
            }
            break;
        case PlayerBikeStatus::GettingOff:
            // FollowOnFoot is called on each frame of this phase, so it has to accept repeated
            // calls.
            if (camera) camera->FollowOnFoot();
            if (t > 0.4f && t <= 0.8f) {
                Approach(*handle, 3.0f, 250.0f, dt);
                if (anim) anim->SetBool("DriveBike", false);
            }
            // A long frame can jump from 0.3 to 0.9 and miss the window above, so this block
            // clears DriveBike and places the figure by itself.
            if (t > 0.8f) {
                if (anim) anim->SetBool("DriveBike", false);
                transform().SetPositionAndRotation(handle->position(), handle->rotation());
                gettingOnBike = false;
                transform().SetParent(nullptr, true);
                ComponentsStatus(true);
                KeepYawOnly();
                playerBikeStatus = PlayerBikeStatus::Idle;
            }
            break;
    }
}

}  // namespace cabbie::openworld
