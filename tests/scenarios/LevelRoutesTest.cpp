// Every level's drive measured on the road network as the level places it: each stop reachable
// by road from the one before, and every timed Career level short enough for its countdown at
// an unhurried city pace, with room for the boardings, the drops and the odd wait in traffic.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "content/city/CityPlan.h"
#include "content/levels/LevelPlan.h"
#include "tests/scenarios/LevelScenario.h"

namespace cabbie::scenarios {
namespace {

// A steady driver's average in the city, junctions and corners included (the autopilot holds
// 90% of the lane limits and slows to 12-25 km/h in turns).
constexpr float kCityPace = 20.0f / 3.6f;  // m/s
// Each passenger holds the taxi 8 s at the pick point and 3.3 s at the drop.
constexpr float kStopsPerPassenger = 8.0f + 3.3f;

struct Drive {
    float metres = 0.0f;
    int passengers = 0;
    bool connected = true;
};

// The city and its levels, planned once for the whole suite (the plan is the same every time).
struct PlannedCity {
    city::CityPlan city = city::CityPlan::Build();
    levels::LevelPlan levels = levels::PlanLevels(city);
};

class LevelRoutes : public ::testing::Test {
protected:
    static const PlannedCity& World() {
        static const PlannedCity world;
        return world;
    }

    // The road distance from the spawn through `stops` in order, with the airport's closed
    // lane shut as level `level` shuts it.
    static Drive DriveThrough(int level, const std::vector<levels::Leg>& legs) {
        const city::CityPlan& city = World().city;
        roads::RoadGraph roads = city.graph;
        if (!LevelSetUp::IsTrainStationLevel(level) && roads.Contains(city::CityPlan::kAirportClosedWaypoint))
            roads.SetEnabled(city::CityPlan::kAirportClosedWaypoint, false);
        Drive drive;
        const levels::Pose& spawn = World().levels.spawns[static_cast<std::size_t>(level)];
        std::optional<roads::WaypointId> start =
            roads.NearestAligned(spawn.position, Vector3(std::sin(glm::radians(spawn.heading)), 0.0f, std::cos(glm::radians(spawn.heading))), 30.0f);
        for (const levels::Leg& leg : legs) {
            for (const Vector3 to : {leg.pick.lane, leg.drop.lane}) {
                const auto goal = roads.Nearest(to);
                const auto route = start && goal ? roads.FindRoute(*start, *goal) : std::nullopt;
                if (!route) {
                    drive.connected = false;
                    return drive;
                }
                drive.metres += route->length;
                start = goal;
            }
            ++drive.passengers;
        }
        return drive;
    }
};

TEST_F(LevelRoutes, EveryTimedCareerLevelFitsItsCountdownWithRoomToSpare) {
    float previousDrive = 0.0f, previousShare = 0.0f, firstDrive = 0.0f;
    for (int level = 0; level < GameManager::kCareerLevels; ++level) {
        const Drive drive = DriveThrough(level, World().levels.career[static_cast<std::size_t>(level)]);
        ASSERT_TRUE(drive.connected) << "a stop of level " << level << " cannot be reached by road";
        const float needed = drive.metres / kCityPace + kStopsPerPassenger * static_cast<float>(drive.passengers);
        std::printf("[ route    ] Career %d: %.0f m by road, %d passengers, %.0f s at a city pace, limit %s\n", level,
                    drive.metres, drive.passengers, needed,
                    CountdownOf(level) ? std::to_string(static_cast<int>(*CountdownOf(level))).c_str() : "none");
        if (const auto limit = CountdownOf(level)) {
            // A quarter of the countdown is left for traffic, a missed turn or a reset.
            EXPECT_LT(needed, *limit * 0.75f) << "level " << level << " asks " << drive.metres << " m in " << *limit << " s";
            // Harder as the levels go on: the drive takes more of the countdown, give or take
            // a stop that lies a little nearer than planned.
            const float share = needed / *limit;
            EXPECT_GT(share, previousShare - 0.1f) << "level " << level << " is easier than the one before";
            previousShare = share;
        } else {
            EXPECT_GT(drive.metres, previousDrive) << "untimed level " << level << " is no longer than the one before";
        }
        if (level == 0) firstDrive = drive.metres;
        previousDrive = drive.metres;
    }
    EXPECT_GT(previousDrive, 2.5f * firstDrive) << "the last level crosses much more of the city than the first";
}

}  // namespace
}  // namespace cabbie::scenarios

namespace cabbie::scenarios {
namespace {

TEST_F(LevelRoutes, EveryJobCanBeDrivenByRoad) {
    for (int level = GameManager::kCareerLevels; level < GameManager::kLevels; ++level)
        for (const levels::Leg& job : World().levels.jobs[static_cast<std::size_t>(level - GameManager::kCareerLevels)]) {
            const Drive drive = DriveThrough(level, {job});
            EXPECT_TRUE(drive.connected) << "a job of level " << level << " cannot be reached by road";
            EXPECT_GT(drive.metres, 100.0f) << "a job of level " << level << " is a hop, not a ride";
        }
}

}  // namespace
}  // namespace cabbie::scenarios
