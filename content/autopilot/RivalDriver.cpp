#include "content/autopilot/RivalDriver.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameManager.h"
#include "game/level/PlayableLevel.h"
#include "packages/vehicle/VehicleController.h"

namespace cabbie {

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

void RivalDriver::OnDestroy() {
    if (VehicleController* controller = vehicle_.get()) controller->SetInputSource(nullptr);
    driver_.reset();
}

}  // namespace cabbie
