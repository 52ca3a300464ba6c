#include "content/autopilot/RivalDriver.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameManager.h"
#include "game/level/PlayableLevel.h"
#include "packages/vehicle/VehicleController.h"

namespace cabbie {
namespace {

constexpr float kUprightCosine = 0.35f;  // its up more than ~70 degrees from vertical: on its side
constexpr float kLiftOnReset = 0.1f;     // m above the road, as it is placed at the start

}  // namespace

void RivalDriver::Start() {
    VehicleController* controller = GetComponent<VehicleController>();
    if (!controller) return;
    vehicle_ = *controller;
    driver_ = std::make_unique<AutopilotDriver>(*controller, tuning);
    controller->SetInputSource(driver_.get());
    controller->SetCanControl(true);
    controller->StartEngine();
    driver_->SetHold(true);
}

void RivalDriver::Update() {
    if (!driver_ || !vehicle_ || loop.empty()) return;
    // The race starts with the player's first job.
    started_ = started_ || (GameManager::gameStarted && GameManager::isCallPicked);
    const PlayableLevel* level = PlayableLevel::Current();
    const Rigidbody* body = GetComponent<Rigidbody>();
    const bool held = !started_ || !level || level->Over() || (body && body->isKinematic());
    driver_->SetHold(held);
    if (held) return;
    // Shoved over by traffic (its cars are kinematic and push as walls do), the rival would
    // lie on its side for the rest of the level: it is set back on its wheels on its line.
    const bool upset = glm::dot(transform().rotation() * math::kUp, math::kUp) < kUprightCosine;
    upsetFor_ = upset ? upsetFor_ + Time::deltaTime() : 0.0f;
    if (upsetFor_ >= upsetSeconds) {
        upsetFor_ = 0.0f;
        SetUpright();
    }

    const Vector3 at = transform().position();
    const Vector3 goal = loop[static_cast<std::size_t>(target_)];
    const bool there = glm::length(Vector2(at.x - goal.x, at.z - goal.z)) <= reachedWithin || driver_->arrived();
    if (there) {
        target_ = (target_ + 1) % static_cast<int>(loop.size());
        PlanTo(loop[static_cast<std::size_t>(target_)]);
        return;
    }
    const bool graphChanged = graph && graph->changeCount() != graphChanges_;
    if (driver_->state() == AutopilotDriver::State::Idle || graphChanged || driver_->lost()) PlanTo(goal);
}

void RivalDriver::SetUpright() {
    const DrivingLine& line = driver_->line();
    Vector3 at = transform().position();
    Vector3 along = transform().forward();
    if (!line.empty()) {
        at = line.PointAt(driver_->distanceAlong());
        along = line.PointAt(driver_->distanceAlong() + 2.0f) - at;
    }
    const Quaternion upright = math::Euler(0.0f, glm::degrees(std::atan2(along.x, along.z)), 0.0f);
    at.y += kLiftOnReset;
    transform().SetPositionAndRotation(at, upright);
    if (Rigidbody* body = GetComponent<Rigidbody>()) {
        body->MovePosition(at);
        body->MoveRotation(upright);
        body->setVelocity(Vector3(0.0f));
        body->setAngularVelocity(Vector3(0.0f));
    }
    PlanTo(loop[static_cast<std::size_t>(target_)]);
}

void RivalDriver::PlanTo(Vector3 point) {
    const Transform& car = transform();
    if (graph) {
        graphChanges_ = graph->changeCount();
        const auto start = LaneStartAt(*graph, car.position(), car.forward());
        const auto goal = graph->Nearest(point);
        if (start && goal)
            if (auto route = graph->FindRoute(*start, *goal)) {
                const std::array<Vector3, 1> end{point};
                driver_->Follow(DrivingLine::FromRoute(*route, *graph, end, tuning.speeds));
                driver_->SetTargetVolume(std::nullopt);
                return;
            }
    }
    const std::array<Vector3, 2> direct{car.position(), point};
    const std::array<float, 1> limit{30.0f};
    driver_->Follow(DrivingLine(direct, limit, tuning.speeds));
}

// The level's cones stand in the lanes as props without a body, and the rival's rays look for
// bodies only: it would butt against one, back off and drive into it again for ever. It knocks
// a cone over as the player's taxi does (the cone gets a body of its own and lies in the road
// as a light one the rival may push aside); the hit a cone costs is the player's alone.
void RivalDriver::OnCollisionEnter(const Collision& collision) {
    if (!collision.collider || collision.rigidbody) return;
    GameObject& other = collision.collider->gameObject();
    if (other.CompareTag("Cone")) other.AddComponent<Rigidbody>();
}

void RivalDriver::OnDestroy() {
    if (VehicleController* controller = vehicle_.get()) controller->SetInputSource(nullptr);
    driver_.reset();
}

}  // namespace cabbie
