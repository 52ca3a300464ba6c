#pragma once
// The city's scripted cars: ten cars on their own wheel physics, each driving a fixed loop
// through its district (out along the roads to a far point and back) with its sensors, horn,
// a pair of speed zones and a reset point at the loop's start; and the parked cars and zones
// that swap them as the taxi drives on, with the thinning the smaller devices and Free mode
// get.
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "content/art/ArtKit.h"
#include "content/city/CityPlan.h"
#include "engine/core/GameObject.h"

namespace cabbie {
class AudioClip;
}

namespace cabbie::city {

struct PathCarOptions {
    int count = 10;
    float pointSpacing = 8.0f;   // m between path points
    float loopReach = 320.0f;    // m, how far out the loop's far point lies (straight line)
    float topSpeed = 10.0f;      // the cars' speed units (about 21 km/h): slow enough for the
                                 // tightest junction turn on full lock
    float maxSteer = 30.0f;      // degrees
    std::shared_ptr<const AudioClip> horn;  // none: the cars stay silent
    // Where the taxi (and the rival) stand while the level opens: no loop comes this near, so
    // no scripted car drives into a taxi waiting for its driver.
    std::vector<Vector3> keepClear;
    float keepClearRadius = 20.0f;  // m
};

struct CityPathCars {
    std::vector<GameObject*> cars;
    // The cars in two groups: the first is left out in Free mode, the second on small devices.
    std::array<GameObject*, 2> groups{};
};

// Where one scripted car drives: the pose its loop starts from and the loop's points.
struct PathCarLoop {
    int car = 0;  // its number among options.count
    SpawnPose start;
    std::vector<Vector3> points;
};

// The loops found by road for the cars the options ask for (the car, horn and speed settings
// play no part). The same plan and options always give the same loops.
std::vector<PathCarLoop> PlanPathCarLoops(const CityPlan& plan, const PathCarOptions& options);

CityPathCars BuildPathCars(const CityPlan& plan, const art::ArtKit& kit, Transform& parent,
                           const PathCarOptions& options = {});
// The cars on loops planned before with the same plan and options.
CityPathCars BuildPathCars(const CityPlan& plan, const art::ArtKit& kit, Transform& parent,
                           const PathCarOptions& options, std::span<const PathCarLoop> loops);

// Two groups of parked cars along the kerbs (one shown at the start) and a chain of zones on
// the ring road that swaps them each time the taxi passes the next zone of the chain; and
// the traffic-thinning zones across two busy downtown roads.
struct CityTrafficZones {
    std::array<GameObject*, 2> parked{};
    std::vector<GameObject*> chain;     // in order; all but the first start hidden
    std::vector<GameObject*> thinning;
};
CityTrafficZones BuildTrafficZones(const CityPlan& plan, const art::ArtKit& kit, Transform& parent);

}  // namespace cabbie::city
