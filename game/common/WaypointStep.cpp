/*
 * Advances a mover along its route by one step per call: pick a target, turn toward it if asked,
 * move, and on arrival read the next target. All progress is kept in the WaypointRoute, so each
 * mover needs its own.
 */
#include "game/common/WaypointStep.h"

#include <algorithm>
#include <cmath>

namespace cabbie {

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians) {
    const float length = glm::length(current);
    const float targetLength = glm::length(target);
    // A vector of almost no length has no direction, and dividing by its length would spoil the
    // result.
    if (length < 1e-6f || targetLength < 1e-6f) return current;
    const Vector3 from = current / length, to = target / targetLength;
    // Rounding can push the dot product just past 1 or -1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians || angle < 1e-6f) return to * length;
    Vector3 axis = glm::cross(from, to);
    // Opposite vectors have no cross product, so a perpendicular axis is chosen; math::kRight
    // serves when the vector is itself nearly vertical.
    if (glm::length(axis) < 1e-6f) axis = std::abs(from.y) < 0.99f ? glm::cross(from, math::kUp) : math::kRight;
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * from * length;
}

StepOutcome WaypointStep(Transform& mover, WaypointRoute& route, AtListEnd atEnd, std::optional<float> turnRate,
                         float dt) {
    const int count = static_cast<int>(route.wayPointList.size());
    if (route.currentWayPoint == count) {
        if (atEnd == AtListEnd::Stop) return StepOutcome::Stopped;
        route.currentWayPoint = 0;
    }
    if (route.currentWayPoint < 0 || route.currentWayPoint >= count) return StepOutcome::Idle;
    // Only an unset target is filled here; later ones are set on arrival.
    if (!route.targetWayPoint) route.targetWayPoint = route.wayPointList[static_cast<std::size_t>(route.currentWayPoint)];
    if (!route.targetWayPoint) return StepOutcome::Idle;

    const Vector3 target = route.targetWayPoint->position();
    if (turnRate) {
        const Vector3 toTarget = target - mover.position();
        if (glm::length(toTarget) > 1e-6f) {
            const Vector3 facing = RotateTowards(mover.forward(), toTarget, *turnRate * dt);
            mover.setRotation(math::LookRotation(facing));
        }
    }
    mover.setPosition(math::MoveTowards(mover.position(), target, route.speed * dt));
    if (glm::length(mover.position() - target) > 1e-5f) return StepOutcome::Moved;

    // With three points, the first arrival at point 0 keeps target 0 and sets the index to 1; the
    // next step arrives again and gives target 1, index 2. Arriving at point 1 gives target 2,
    // index 3, which equals the count: Stop ends there, Wrap resets the index and goes on to point
    // 2.
    route.targetWayPoint = route.wayPointList[static_cast<std::size_t>(route.currentWayPoint)];
    ++route.currentWayPoint;
    return StepOutcome::Arrived;
}

}  // namespace cabbie
