#include "content/levels/LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace cabbie::levels {

namespace {

// The plan's own small generator: the same levels with every compiler and library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

struct Places {
    std::vector<Stop> stops;
    std::vector<Pose> spawns;
};

Places Collect(const city::CityPlan& city) {
    Places p;
    for (const auto& district : city.anchors) {
        for (const auto& s : district.stops) {
            if (!city.graph.Contains(s.waypoint)) continue;
            p.stops.push_back({city.graph.waypoint(s.waypoint).position, s.heading, s.position});
        }
        for (const auto& s : district.spawns) p.spawns.push_back({s.position, s.heading});
    }
    return p;
}

float Flat(Vector3 a, Vector3 b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

// The stop whose distance from `from` is nearest `wanted`, out of a handful drawn at random,
// never one of `used`.
Stop Pick(const Places& places, Dice& dice, Vector3 from, float wanted, std::vector<const Stop*>& used) {
    const Stop* best = nullptr;
    float bestError = 1e30f;
    for (int tries = 0; tries < 40; ++tries) {
        const Stop& s = places.stops[static_cast<std::size_t>(dice.Below(static_cast<int>(places.stops.size())))];
        if (std::find(used.begin(), used.end(), &s) != used.end()) continue;
        const float error = std::abs(Flat(from, s.lane) - wanted);
        if (error < bestError) {
            best = &s;
            bestError = error;
        }
    }
    if (!best) best = &places.stops.front();
    used.push_back(best);
    return *best;
}

// Cones in a chicane along the approach to a stop, coins on the way, boxes near the start.
Scenery Dress(const Pose& start, const Stop& firstStop, int level, Dice& dice) {
    Scenery s;
    const Vector3 dir = firstStop.lane - start.position;
    const float length = glm::length(Vector2(dir.x, dir.z));
    const Vector3 along = length > 1.0f ? dir / length : Vector3(0, 0, 1);
    const Vector3 side(-along.z, 0.0f, along.x);
    const int cones = std::min(12, level / 2 + 2);
    for (int i = 0; i < cones; ++i) {
        const float t = 0.25f + 0.5f * static_cast<float>(i) / static_cast<float>(std::max(1, cones - 1));
        s.cones.push_back({start.position + dir * t + side * ((i % 2 == 0) ? 3.0f : -3.0f), 0.0f});
    }
    for (int i = 0; i < 5; ++i)
        s.coins.push_back({start.position + dir * (0.12f + 0.15f * static_cast<float>(i)) + Vector3(0, 0.8f, 0), 0.0f});
    for (int i = 0; i < 3; ++i)
        s.boxes.push_back({start.position + side * (static_cast<float>(dice.Below(5)) - 2.0f) +
                               along * (25.0f + 15.0f * static_cast<float>(i)),
                           0.0f});
    return s;
}

}  // namespace

LevelPlan PlanLevels(const city::CityPlan& city) {
    LevelPlan plan;
    const Places places = Collect(city);
    if (places.stops.empty() || places.spawns.empty()) return plan;

    for (int level = 0; level < LevelPlan::kCareer + LevelPlan::kJob; ++level) {
        Dice dice(static_cast<std::uint64_t>(level) + 17);
        const Pose start = places.spawns[static_cast<std::size_t>(dice.Below(static_cast<int>(places.spawns.size())))];
        plan.spawns[static_cast<std::size_t>(level)] = start;
        std::vector<const Stop*> used;
        Vector3 from = start.position;
        const float ride = LevelPlan::RideLength(level % LevelPlan::kCareer);
        // The first passenger waits out of sight of the start, so the minimap matters.
        const float toFirst = 140.0f + 6.0f * static_cast<float>(level % LevelPlan::kCareer);
        if (level < LevelPlan::kCareer) {
            for (int p = 0; p < LevelPlan::PassengersOfCareerLevel(level); ++p) {
                Leg leg;
                leg.pick = Pick(places, dice, from, p == 0 ? toFirst : 150.0f, used);
                leg.drop = Pick(places, dice, leg.pick.lane, ride, used);
                from = leg.drop.lane;
                plan.career[static_cast<std::size_t>(level)].push_back(leg);
            }
        } else {
            // Jobs spread round the start so the rival has a fair chance; later jobs farther out.
            for (int j = 0; j < 3; ++j) {
                Leg& leg = plan.jobs[static_cast<std::size_t>(level - LevelPlan::kCareer)][static_cast<std::size_t>(j)];
                leg.pick = Pick(places, dice, start.position, toFirst + 80.0f * static_cast<float>(j), used);
                leg.drop = Pick(places, dice, leg.pick.lane, ride, used);
            }
        }
        const auto& firstLeg = level < LevelPlan::kCareer ? plan.career[static_cast<std::size_t>(level)].front()
                                                          : plan.jobs[static_cast<std::size_t>(level - LevelPlan::kCareer)][0];
        plan.scenery[static_cast<std::size_t>(level)] = Dress(start, firstLeg.pick, level % LevelPlan::kCareer, dice);
    }
    for (int ride = 0; ride < LevelPlan::kFree; ++ride) {
        Dice dice(static_cast<std::uint64_t>(ride) + 101);
        const Pose start = places.spawns[static_cast<std::size_t>(dice.Below(static_cast<int>(places.spawns.size())))];
        plan.freeSpawns[static_cast<std::size_t>(ride)] = start;
        std::vector<const Stop*> used;
        Leg& leg = plan.freeRides[static_cast<std::size_t>(ride)];
        leg.pick = Pick(places, dice, start.position, 200.0f, used);
        leg.drop = Pick(places, dice, leg.pick.lane, 400.0f + 40.0f * static_cast<float>(ride), used);
    }
    plan.stuntSpawn = places.spawns.front();
    return plan;
}

}  // namespace cabbie::levels
