#pragma once
// The one movement rule of everything that walks, drives or flies along a list of scene points
// without physics: pedestrians, trains, aeroplanes, the leaving passenger, the taxi driver.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace cabbie {

struct WaypointRoute {
    std::vector<Ref<Transform>> wayPointList;
    int currentWayPoint = 0;
    Ref<Transform> targetWayPoint;
    float speed = 0.0f;  // units per second
};

enum class AtListEnd { Wrap, Stop };

enum class StepOutcome {
    Moved,    // moved (or stood) toward the target
    Arrived,  // reached the target this step; the next target was read
    Stopped,  // a stopping mover ran out of points: the caller disables itself
    Idle,     // nothing to do (no points, or an empty slot)
};

// One step of `dt` seconds. With a turn rate (radians per second) the mover's facing turns
// toward its target by at most that much. On arrival the target becomes the entry at
// `currentWayPoint` before the index moves on, so the first arrival at a point keeps that point
// as the target for one more pass; what is left of the step after an arrival carries on
// toward the next target, so a long step (a slow frame) goes as far as short ones would.
// Arrived when any point was reached during the step.
StepOutcome WaypointStep(Transform& mover, WaypointRoute& route, AtListEnd atEnd, std::optional<float> turnRate,
                         float dt);

// Turns `current` toward `target` by at most `maxRadians`, keeping the length of `current`.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians);

}  // namespace cabbie
