#include "content/levels/LevelPlan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/Math.h"
#include "game/level/GameManager.h"
#include "game/level/LevelTimer.h"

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
    std::vector<roads::WaypointId> stopWaypoints;  // the lane waypoint of each stop
    std::vector<Pose> spawns;
};

Places Collect(const city::CityPlan& city) {
    Places p;
    for (const auto& district : city.anchors) {
        for (const auto& s : district.stops) {
            if (!city.graph.Contains(s.waypoint)) continue;
            p.stops.push_back({city.graph.waypoint(s.waypoint).position, s.heading, s.position});
            p.stopWaypoints.push_back(s.waypoint);
        }
        for (const auto& s : district.spawns) p.spawns.push_back({s.position, s.heading});
    }
    return p;
}

float Flat(Vector3 a, Vector3 b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

// A stop nearer than this (straight line) is in plain sight, not a ride.
constexpr float kOutOfSight = 80.0f;
constexpr int kDraws = 60;

// Where a drive starts: the stop's own lane waypoint, or the lane a spawned taxi faces along.
struct Origin {
    Vector3 position{0.0f};
    roads::WaypointId waypoint = roads::kNoWaypoint;
};

Origin FromSpawn(const roads::RoadGraph& graph, const Pose& spawn) {
    const float h = glm::radians(spawn.heading);
    const auto id = graph.NearestAligned(spawn.position, Vector3(std::sin(h), 0.0f, std::cos(h)), 30.0f);
    return {spawn.position, id.value_or(roads::kNoWaypoint)};
}

// The stop whose road distance from `from` is nearest `wanted` metres, out of a handful drawn
// at random, never one of `used`, never one out of reach, and never within plain sight.
// Distances are by road (RoadDistanceFinder): along the lanes' directions and only through
// open waypoints, the drive a taxi has to make, not the crow's flight.
struct Picked {
    std::size_t stop = 0;
    float metres = 0.0f;  // by road from the origin
};

class Picker {
public:
    Picker(const Places& places, RoadDistanceFinder& roads) : places_(places), roads_(roads) {}

    Picked Pick(const roads::RoadGraph& graph, Dice& dice, const Origin& from, float wanted, std::vector<std::size_t>& used) {
        // The draws first: which stops are looked at never depends on the roads, so only the
        // drawn ones that could be chosen need their distance, and only as far as it matters.
        draws_.clear();
        for (int tries = 0; tries < kDraws; ++tries)
            draws_.push_back(static_cast<std::size_t>(dice.Below(static_cast<int>(places_.stops.size()))));
        auto eligible = [&](std::size_t i) {
            return std::find(used.begin(), used.end(), i) == used.end() &&
                   Flat(from.position, places_.stops[i].lane) >= kOutOfSight;
        };
        targets_.clear();
        for (const std::size_t i : draws_)
            if (eligible(i)) targets_.push_back(places_.stopWaypoints[i]);

        // Out to a reach first, farther only when the best stop found could still be beaten
        // by one beyond it: a stop beyond the reach is off by more than the reach exceeds the
        // wanted metres.
        float reach = roads_.FirstReach(wanted);
        std::span<const float> metres;
        constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
        std::size_t best = kNone;
        float bestError = kUnreachable;
        auto consider = [&](std::size_t i) {
            if (!eligible(i)) return;
            const float road = metres[static_cast<std::size_t>(places_.stopWaypoints[i])];
            if (road == kUnreachable || road > reach) return;
            const float error = std::abs(road - wanted);
            if (error < bestError) {
                best = i;
                bestError = error;
            }
        };
        for (int widen = 0;; ++widen) {
            metres = Distances(graph, from, targets_, reach);
            best = kNone;
            bestError = kUnreachable;
            for (const std::size_t i : draws_) consider(i);
            // A metre to spare keeps rounding out of the comparison.
            if (reach == kUnreachable || (best != kNone && wanted + bestError + 1.0f <= reach)) break;
            reach = widen < 3 ? reach * 2.0f : kUnreachable;
        }
        if (best == kNone) {
            // A corner of the map the draws missed: any stop that can be reached will do.
            metres = Distances(graph, from, places_.stopWaypoints, kUnreachable);
            for (std::size_t i = 0; best == kNone && i < places_.stops.size(); ++i) consider(i);
        }
        const std::size_t chosen = best == kNone ? 0 : best;
        used.push_back(chosen);
        return {chosen, metres[static_cast<std::size_t>(places_.stopWaypoints[chosen])]};
    }

private:
    std::span<const float> Distances(const roads::RoadGraph& graph, const Origin& from,
                                     std::span<const roads::WaypointId> wanted, float reach) {
        if (graph.Contains(from.waypoint)) return roads_.From(graph, from.waypoint, wanted, reach);
        nowhere_.assign(static_cast<std::size_t>(graph.size()), kUnreachable);
        return nowhere_;
    }

    const Places& places_;
    RoadDistanceFinder& roads_;
    std::vector<std::size_t> draws_;
    std::vector<roads::WaypointId> targets_;
    std::vector<float> nowhere_;
};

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

// The rival's head start, as a share of the player's road to the first job: the first
// level's approach runs through a cone chicane, and a rival that wins the first job is ahead
// for the next ones too.
constexpr float kRivalHandicap = 1.5f;

// The rival's spawn: the pose whose road distance to the first pick point is nearest
// `kRivalHandicap` times the player's, the player's own pose excepted. The poses nearest that distance as the
// crow flies are asked about; a one-way street can make the road much longer.
Pose RivalSpawn(const roads::RoadGraph& roads, RoadDistanceFinder& roadMetres, const std::vector<Pose>& spawns,
                const Pose& player, roads::WaypointId firstPick, float playerMetres) {
    const Vector3 pick = roads.waypoint(firstPick).position;
    const float wanted = kRivalHandicap * playerMetres;
    std::vector<const Pose*> candidates;
    for (const Pose& p : spawns)
        if (glm::length(p.position - player.position) >= 1.0f) candidates.push_back(&p);
    auto offBy = [&](const Pose* p) { return std::abs(Flat(p->position, pick) - wanted); };
    constexpr std::size_t kAsked = 8;
    const std::size_t asked = std::min(kAsked, candidates.size());
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(asked), candidates.end(),
                      [&](const Pose* a, const Pose* b) { return offBy(a) < offBy(b); });
    const Pose* best = nullptr;
    float bestOff = kUnreachable;
    const std::array<roads::WaypointId, 1> target{firstPick};
    for (std::size_t i = 0; i < asked; ++i) {
        const Origin from = FromSpawn(roads, *candidates[i]);
        if (from.waypoint == roads::kNoWaypoint) continue;
        const float metres = roadMetres.From(roads, from.waypoint, target, wanted * 2.0f + 200.0f)[firstPick];
        if (std::abs(metres - wanted) < bestOff) {
            bestOff = std::abs(metres - wanted);
            best = candidates[i];
        }
    }
    return best ? *best : player;
}

}  // namespace

LevelPlan::RoadMetres LevelPlan::CareerRoadMetres(int level) {
    const int passengers = PassengersOfCareerLevel(level);
    const auto limit = LevelTimer::TimeLimit(level);
    if (!limit) {
        // Untimed first levels: one passenger, a longer ride each level.
        const float l = static_cast<float>(level);
        return {250.0f + 20.0f * l, 0.0f, 450.0f + 150.0f * l};
    }
    // Timed levels: the drive takes a growing share of the countdown at a steady city pace,
    // from 42% on level 5 to 63% on level 19, the rest is left for traffic and mistakes.
    const float share = 0.42f + 0.015f * static_cast<float>(level - 5);
    const float driving = *limit * share - kStopSeconds * static_cast<float>(passengers);
    const float perPassenger = driving * kCityPace / static_cast<float>(passengers);
    return {perPassenger * 0.25f, perPassenger * 0.25f, perPassenger * 0.75f};
}

LevelPlan PlanLevels(const city::CityPlan& city) {
    RoadSearch search;
    return PlanLevels(city, search);
}

LevelPlan PlanLevels(const city::CityPlan& city, RoadDistanceFinder& roadMetres) {
    LevelPlan plan;
    const Places places = Collect(city);
    if (places.stops.empty() || places.spawns.empty()) return plan;
    Picker picker(places, roadMetres);
    // The roads as the levels find them: the airport variant closes waypoint 775 and the
    // lane behind it, the station variant leaves everything open.
    roads::RoadGraph airportRoads = city.graph;
    airportRoads.SetEnabled(city::CityPlan::kAirportClosedWaypoint, false);
    auto roadsOf = [&](int level) -> const roads::RoadGraph& {
        return LevelSetUp::IsTrainStationLevel(level) ? city.graph : airportRoads;
    };

    for (int level = 0; level < LevelPlan::kCareer + LevelPlan::kJob; ++level) {
        const roads::RoadGraph& roads = roadsOf(level);
        Dice dice(static_cast<std::uint64_t>(level) + 17);
        const Pose start = places.spawns[static_cast<std::size_t>(dice.Below(static_cast<int>(places.spawns.size())))];
        plan.spawns[static_cast<std::size_t>(level)] = start;
        std::vector<std::size_t> used;
        auto stop = [&](std::size_t i) { return places.stops[i]; };
        auto at = [&](std::size_t i) { return Origin{places.stops[i].lane, places.stopWaypoints[i]}; };
        const Origin spawn = FromSpawn(roads, start);
        if (level < LevelPlan::kCareer) {
            const LevelPlan::RoadMetres metres = LevelPlan::CareerRoadMetres(level);
            const int passengers = LevelPlan::PassengersOfCareerLevel(level);
            // What is left of the level's drive: each stop aims at its share of the rest, so
            // a stop that lies a little far is made up for by the ones after it.
            float left = metres.toFirst + metres.ride + static_cast<float>(passengers - 1) * (metres.toNext + metres.ride);
            Origin from = spawn;
            for (int p = 0; p < passengers; ++p) {
                const float legs = static_cast<float>(passengers - p);
                const float approach = p == 0 ? metres.toFirst : metres.toNext;
                const Picked pick = picker.Pick(roads, dice, from, std::min(approach, left * 0.25f / legs), used);
                left -= pick.metres;
                const float ride = left / legs - (p + 1 < passengers ? metres.toNext : 0.0f);
                const Picked drop = picker.Pick(roads, dice, at(pick.stop), std::max(ride, 150.0f), used);
                left -= drop.metres;
                plan.career[static_cast<std::size_t>(level)].push_back({stop(pick.stop), stop(drop.stop)});
                from = at(drop.stop);
            }
        } else {
            // Jobs spread round the start so the rival has a fair chance; later jobs farther out.
            const float l = static_cast<float>(level - LevelPlan::kCareer);
            Picked first;
            for (int j = 0; j < 3; ++j) {
                const Picked pick = picker.Pick(roads, dice, spawn, 250.0f + 100.0f * static_cast<float>(j), used);
                if (j == 0) first = pick;
                const Picked drop = picker.Pick(roads, dice, at(pick.stop), 500.0f + 25.0f * l, used);
                plan.jobs[static_cast<std::size_t>(level - LevelPlan::kCareer)][static_cast<std::size_t>(j)] = {
                    stop(pick.stop), stop(drop.stop)};
            }
            plan.rivalSpawns[static_cast<std::size_t>(level - LevelPlan::kCareer)] =
                RivalSpawn(roads, roadMetres, places.spawns, start, places.stopWaypoints[first.stop], first.metres);
        }
        const auto& firstLeg = level < LevelPlan::kCareer ? plan.career[static_cast<std::size_t>(level)].front()
                                                          : plan.jobs[static_cast<std::size_t>(level - LevelPlan::kCareer)][0];
        plan.scenery[static_cast<std::size_t>(level)] = Dress(start, firstLeg.pick, level % LevelPlan::kCareer, dice);
    }
    for (int ride = 0; ride < LevelPlan::kFree; ++ride) {
        Dice dice(static_cast<std::uint64_t>(ride) + 101);
        const Pose start = places.spawns[static_cast<std::size_t>(dice.Below(static_cast<int>(places.spawns.size())))];
        plan.freeSpawns[static_cast<std::size_t>(ride)] = start;
        std::vector<std::size_t> used;
        const Picked pick = picker.Pick(airportRoads, dice, FromSpawn(airportRoads, start), 300.0f, used);
        const Picked drop = picker.Pick(airportRoads, dice, {places.stops[pick.stop].lane, places.stopWaypoints[pick.stop]},
                                 600.0f + 40.0f * static_cast<float>(ride), used);
        plan.freeRides[static_cast<std::size_t>(ride)] = {places.stops[pick.stop], places.stops[drop.stop]};
    }
    // Stunt courses are built round the origin, running along +z; the city is not loaded.
    plan.stuntSpawn = {{0.0f, places.spawns.front().position.y, 0.0f}, 0.0f};
    return plan;
}

}  // namespace cabbie::levels
