#pragma once
// Small hand-made road graphs and a world with a player and a traffic manager on them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "packages/roads/RoadGraph.h"
#include "packages/traffic/TrafficManager.h"
#include "tests/support/TestWorld.h"

namespace cabbie::testkit {

// One lane round a circle, counter-clockwise seen from above, `count` waypoints.
inline std::shared_ptr<roads::RoadGraph> RingRoad(float radius, int count, float kmh = 50.0f) {
    auto g = std::make_shared<roads::RoadGraph>();
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(count);
        roads::Waypoint w;
        w.position = {radius * std::cos(a), 0.0f, radius * std::sin(a)};
        w.direction = glm::normalize(Vector3{-std::sin(a), 0.0f, std::cos(a)});
        w.speedLimit = kmh;
        w.street = 0;
        g->AddWaypoint(w);
    }
    for (int i = 0; i < count; ++i) g->AddLink(i, (i + 1) % count);
    g->Finish();
    return g;
}

// A straight lane along +Z from z = 0, waypoints `spacing` apart; the last waypoint has no
// successor.
inline std::shared_ptr<roads::RoadGraph> StraightRoad(int count, float spacing = 10.0f,
                                                      float kmh = 50.0f) {
    auto g = std::make_shared<roads::RoadGraph>();
    for (int i = 0; i < count; ++i) {
        roads::Waypoint w;
        w.position = {0.0f, 0.0f, spacing * static_cast<float>(i)};
        w.direction = math::kForward;
        w.speedLimit = kmh;
        w.street = 0;
        g->AddWaypoint(w);
    }
    for (int i = 0; i + 1 < count; ++i) g->AddLink(i, i + 1);
    g->Finish();
    return g;
}

// Two rings sharing a junction: ring A (street 0) and ring B (street 1) both pass through
// the junction at the origin heading +X, where each may go on round either ring.
struct FigureEight {
    std::shared_ptr<roads::RoadGraph> graph;
    roads::WaypointId entryA = 0, entryB = 0, exitA = 0, exitB = 0;
};

inline FigureEight FigureEightRoad(float radius = 60.0f, int perRing = 24) {
    FigureEight f;
    f.graph = std::make_shared<roads::RoadGraph>();
    roads::RoadGraph& g = *f.graph;
    std::array<std::vector<roads::WaypointId>, 2> rings;
    for (int r = 0; r < 2; ++r) {
        // Ring A above the junction (centre at +Z), ring B below (centre at -Z).
        const float side = r == 0 ? 1.0f : -1.0f;
        for (int i = 1; i < perRing; ++i) {
            const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(perRing);
            roads::Waypoint w;
            // Starts at the origin heading +X and curves round towards +Z (A) or -Z (B).
            w.position = {radius * std::sin(a), 0.0f, side * radius * (1.0f - std::cos(a))};
            w.direction = glm::normalize(Vector3{std::cos(a), 0.0f, side * std::sin(a)});
            w.street = r;
            if (i == 1) w.flags = roads::kJunctionExit;
            if (i == perRing - 1) w.flags = roads::kJunctionEntry;
            rings[r].push_back(g.AddWaypoint(w));
        }
        for (std::size_t i = 0; i + 1 < rings[r].size(); ++i) g.AddLink(rings[r][i], rings[r][i + 1]);
    }
    f.exitA = rings[0].front();
    f.entryA = rings[0].back();
    f.exitB = rings[1].front();
    f.entryB = rings[1].back();
    for (roads::WaypointId entry : {f.entryA, f.entryB})
        for (roads::WaypointId exit : {f.exitA, f.exitB}) g.AddLink(entry, exit);
    g.Finish();
    return f;
}

// Two one-way streets crossing at right angles at the origin: street 0 runs +X, street 1 runs
// +Z, each from -100 m to +100 m, lanes stopping 8 m short of the crossing. Straight on is the
// only move; waypoints past the crossing belong to streets 2 and 3.
struct Crossroads {
    std::shared_ptr<roads::RoadGraph> graph;
    std::array<roads::WaypointId, 2> entries{};
};

inline Crossroads CrossroadsRoad() {
    Crossroads c;
    c.graph = std::make_shared<roads::RoadGraph>();
    roads::RoadGraph& g = *c.graph;
    for (int street = 0; street < 2; ++street) {
        const Vector3 along = street == 0 ? Vector3{1.0f, 0.0f, 0.0f} : math::kForward;
        roads::WaypointId previous = roads::kNoWaypoint;
        for (float d = -100.0f; d <= 100.0f; d += 8.0f) {
            if (std::abs(d) < 8.0f) continue;  // the crossing itself
            roads::Waypoint w;
            w.position = along * d;
            w.direction = along;
            w.street = d < 0.0f ? street : street + 2;
            const roads::WaypointId id = g.AddWaypoint(w);
            if (previous != roads::kNoWaypoint) g.AddLink(previous, id);
            if (d < 0.0f) c.entries[street] = id;
            previous = id;
        }
    }
    g.Finish();
    return c;
}

class TrafficTest : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;  // s: one physics step a frame

    explicit TrafficTest(std::uint64_t seed = 1) : world_(seed) {}

    GameObject& Player(Vector3 at, Vector3 facing = math::kForward) {
        GameObject& p = GameObject::Create("Taxi");
        p.setTag("Player");
        p.transform().SetPositionAndRotation(at, math::LookRotation(facing));
        return p;
    }

    traffic::TrafficManager& Manager(std::shared_ptr<roads::RoadGraph> graph,
                                     traffic::TrafficSettings settings, int kinds = 2) {
        GameObject& m = GameObject::Create("Traffic");
        auto& manager = m.AddComponent<traffic::TrafficManager>();
        traffic::TrafficCarFactory factory;
        factory.kinds = kinds;
        factory.build = [](GameObject&, int kind) {
            return traffic::TrafficCarBody{4.0f + 0.5f * static_cast<float>(kind), 1.8f, 1.5f};
        };
        manager.Configure(std::move(graph), factory, settings);
        return manager;
    }

    // Settings for a small test road: the ring and view rules shrunk to its size.
    static traffic::TrafficSettings SmallRoad(int cars) {
        traffic::TrafficSettings s;
        s.poolSize = cars;
        s.spawnMinDistance = 0.0f;
        s.spawnMaxDistance = 1000.0f;
        s.despawnDistance = 2000.0f;
        s.closeViewDistance = 0.0f;
        s.spawnClearance = 12.0f;
        return s;
    }

    void Steps(int n) { world_.Frames(n, kStep); }

    TestWorld world_;
};

}  // namespace cabbie::testkit
