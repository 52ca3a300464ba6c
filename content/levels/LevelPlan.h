#pragma once
// Where every level happens in the city: the spawn pose of each Career and Job level and of
// each Free ride, the passenger stops of each Career mission (one to three passengers), the
// three jobs of each Job level, the Free rides, and each level's scenery (cones, coins, boxes).
// Made from the city plan, the same every run. Stops are chosen by the distance by road (on
// the lanes the level leaves open), so every stop can be reached and every timed level fits
// its countdown. Difficulty grows with the level: more passengers, longer rides or less time
// to spare, more cones.
#include <array>
#include <vector>

#include "content/city/CityPlan.h"
#include "content/levels/RoadSearch.h"

namespace cabbie::levels {

// Where the taxi stops (on the lane, facing along it) and where the passenger waits or walks
// to (on the sidewalk beside it).
struct Stop {
    Vector3 lane{0.0f};
    float heading = 0.0f;  // degrees, the lane's direction
    Vector3 kerb{0.0f};
};

struct Leg {
    Stop pick, drop;
};

struct Pose {
    Vector3 position{0.0f};
    float heading = 0.0f;
};

struct Scenery {
    std::vector<Pose> cones, coins, boxes;
};

struct LevelPlan {
    static constexpr int kCareer = 20, kJob = 20, kFree = 15;
    std::array<Pose, kCareer + kJob> spawns;     // by "Level"
    std::array<std::vector<Leg>, kCareer> career;
    std::array<std::array<Leg, 3>, kJob> jobs;
    // Where the rival taxi of each Job level waits: half as far again by road from the first
    // job as the player, so a steady player wins the race to it and a slow one loses.
    std::array<Pose, kJob> rivalSpawns;
    std::array<Pose, kFree> freeSpawns;          // by "CarSpawnCounter"
    std::array<Leg, kFree> freeRides;            // by "LevelCounterFreeMode"
    std::array<Scenery, kCareer + kJob> scenery; // by "Level"
    Pose stuntSpawn;

    static int PassengersOfCareerLevel(int level) { return level < 5 ? 1 : level < 12 ? 2 : 3; }

    // What a Career level asks of the driver, in metres by road: to the first passenger, from
    // a drop to the next passenger, and each ride. Untimed levels grow longer; on timed ones
    // the whole drive at `kCityPace`, with `kStopSeconds` a passenger, takes a growing share
    // of the countdown.
    struct RoadMetres {
        float toFirst = 0.0f, toNext = 0.0f, ride = 0.0f;
    };
    static RoadMetres CareerRoadMetres(int level);
    static constexpr float kCityPace = 20.0f / 3.6f;  // m/s, a steady driver with junctions and turns
    static constexpr float kStopSeconds = 8.0f + 3.3f;  // the taxi held at a pick point and a drop
};

LevelPlan PlanLevels(const city::CityPlan& city);
// The same plan with distances by road from `roadMetres` (the game's is a RoadSearch).
LevelPlan PlanLevels(const city::CityPlan& city, RoadDistanceFinder& roadMetres);

}  // namespace cabbie::levels
