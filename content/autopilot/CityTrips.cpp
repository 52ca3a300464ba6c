/*
 * Finds a route of about a wanted length from one spawn pose to some stop, then puts a car at its
 * start with an autopilot steering it. A spawn index runs on through the districts in plan order,
 * so SpawnCount gives the bound for the index FindTrip takes. StartTrip turns the route found into
 * a DrivingLine before connecting the driver to the car.
 */
#include "content/autopilot/CityTrips.h"

#include <cmath>

#include "packages/vehicle/VehicleController.h"

namespace cabbie::autopilot {

int SpawnCount(const city::CityPlan& plan) {
    int n = 0;
    for (const auto& district : plan.anchors) n += static_cast<int>(district.spawns.size());
    return n;
}

// Takes each district's count off the index until it falls inside one: with 3 and 5 spawns, index
// 4 becomes 1 in the second. Past the last spawn it gives null, which FindTrip reports as no trip.
static const city::SpawnPose* SpawnAt(const city::CityPlan& plan, int index) {
    for (const auto& district : plan.anchors) {
        if (index < static_cast<int>(district.spawns.size())) return &district.spawns[static_cast<std::size_t>(index)];
        index -= static_cast<int>(district.spawns.size());
    }
    return nullptr;
}

std::optional<CityTrip> FindTrip(const city::CityPlan& plan, int spawnIndex, float length, float tolerance) {
    const city::SpawnPose* spawn = SpawnAt(plan, spawnIndex);
    if (!spawn) return std::nullopt;
    const Vector3 heading = math::Euler(0.0f, spawn->heading, 0.0f) * math::kForward;
    const auto start = plan.graph.NearestAligned(spawn->position, heading, 30.0f);
    if (!start) return std::nullopt;
    for (const auto& district : plan.anchors)
        for (const city::StopPoint& stop : district.stops) {
            auto route = plan.graph.FindRoute(*start, stop.waypoint);
            if (route && std::abs(route->length - length) <= tolerance) return CityTrip{*spawn, stop, std::move(*route)};
        }
    return std::nullopt;
}

CityDriver StartTrip(const city::CityPlan& plan, const art::ArtKit& kit, const CityTrip& trip) {
    CityDriver d{SpawnGarageCar(kit, 0, trip.from.position + Vector3(0.0f, 0.1f, 0.0f),
                                math::Euler(0.0f, trip.from.heading, 0.0f)),
                 nullptr};
    VehicleController& car = *d.car.controller;
    car.SelectBehaviourPreset(3);
    car.StartEngine();
    car.SetCanControl(true);
    d.driver = std::make_unique<AutopilotDriver>(car);
    d.driver->Follow(DrivingLine::FromRoute(trip.route, plan.graph, {}, AutopilotTuning{}.speeds));
    // The car gets a plain pointer, so the driver sits on the heap: its address holds when the
    // CityDriver is moved.
    car.SetInputSource(d.driver.get());
    return d;
}

}  // namespace cabbie::autopilot
