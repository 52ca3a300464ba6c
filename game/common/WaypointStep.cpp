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
    bool arrived = false;
    // Ending the step early: an arrival on the way is what the caller hears of.
    const auto end = [&arrived](StepOutcome otherwise) { return arrived ? StepOutcome::Arrived : otherwise; };
    float left = std::max(0.0f, dt);  // s of the step still to move
    // A long step runs on past the points it reaches, so the way a mover goes and when it gets
    // there follow game time, not how many steps it took. Each pass reaches a point or ends the
    // step; the bound only guards a route of points all in one place.
    for (int pass = 0; pass <= count + 1; ++pass) {
        if (route.currentWayPoint == count) {
            // A stopping mover that got to its last point this step says so; the next step stops.
            if (atEnd == AtListEnd::Stop) return end(StepOutcome::Stopped);
            route.currentWayPoint = 0;
        }
        if (route.currentWayPoint < 0 || route.currentWayPoint >= count) return end(StepOutcome::Idle);
        if (!route.targetWayPoint) route.targetWayPoint = route.wayPointList[static_cast<std::size_t>(route.currentWayPoint)];
        if (!route.targetWayPoint) return end(StepOutcome::Idle);

        const Vector3 target = route.targetWayPoint->position();
        const float gap = glm::length(target - mover.position());
        // The time it takes to get there; a mover standing still spends the whole step.
        const float used = route.speed > 0.0f ? std::min(left, gap / route.speed) : left;
        if (turnRate && gap > 1e-6f) {
            const Vector3 facing = RotateTowards(mover.forward(), target - mover.position(), *turnRate * used);
            mover.setRotation(math::LookRotation(facing));
        }
        mover.setPosition(math::MoveTowards(mover.position(), target, route.speed * used));
        left -= used;
        if (glm::length(mover.position() - target) > 1e-5f) return end(StepOutcome::Moved);

        route.targetWayPoint = route.wayPointList[static_cast<std::size_t>(route.currentWayPoint)];
        ++route.currentWayPoint;
        arrived = true;
        if (left <= 0.0f) break;
    }
    return StepOutcome::Arrived;
}

}  // namespace cabbie
