#pragma once
// The real city with the player's taxi on a spawn pose, and drives to stops a chosen route
// length away; the autopilot's tests, its benchmark and demos share it.
#include <memory>
#include <optional>

#include "content/autopilot/AutopilotDriver.h"
#include "content/city/CityPlan.h"
#include "content/city/CityScene.h"
#include "content/vehicles/DrivableCar.h"

namespace cabbie::autopilot {

struct CityTrip {
    city::SpawnPose from;
    city::StopPoint to;
    roads::Route route;
};

// The first trip from spawn pose `spawnIndex` (counting over all districts) whose route is
// within `tolerance` of `length` metres; none if that spawn has no such stop.
std::optional<CityTrip> FindTrip(const city::CityPlan& plan, int spawnIndex, float length, float tolerance);
int SpawnCount(const city::CityPlan& plan);

// The garage's first car at the trip's start, engine running, driven by an autopilot on the
// trip's route.
struct CityDriver {
    DrivableCar car;
    std::unique_ptr<AutopilotDriver> driver;
};
CityDriver StartTrip(const city::CityPlan& plan, const art::ArtKit& kit, const CityTrip& trip);

}  // namespace cabbie::autopilot
