#pragma once
// The city's traffic: a fixed pool of cars under holder objects, kept on the lanes around the
// player. Cars appear on a ring round the player out of the viewer's close view, drive the
// lanes at their speed limits, follow the car ahead with a speed-dependent gap, brake for
// whatever moves in front of them, and go back to the pool when far away. A car knocked hard
// turns into a loose dynamic body for a while.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/roads/RoadGraph.h"
#include "packages/traffic/LanePath.h"
#include "packages/traffic/SortedIndex.h"
#include "packages/traffic/TrafficCar.h"
#include "packages/traffic/TrafficCarFactory.h"
#include "packages/traffic/TrafficSettings.h"

namespace cabbie {
class Rigidbody;
}

namespace cabbie::traffic {

class TrafficManager final : public Component {
public:
    // Call before the first frame; the pool is built at Start.
    void Configure(std::shared_ptr<roads::RoadGraph> graph, TrafficCarFactory factory,
                   TrafficSettings settings = {});
    // Whom the traffic gathers round, and whose view cars must not pop into. Unset, the
    // object tagged "Player" serves as both.
    void SetPlayer(Transform* player) { player_ = player; }
    void SetViewer(Transform* viewer) { viewer_ = viewer; }
    // A car sharing the lanes that is no traffic car (the Job level's rival taxi): the cars
    // look for it ahead as they look for the player, or they would drive through it as walls.
    void Watch(Transform& car) { watched_.emplace_back(car); }

    const TrafficSettings& settings() const { return settings_; }
    const roads::RoadGraph* graph() const { return graph_.get(); }
    int poolCapacity() const { return static_cast<int>(slots_.size()); }
    int drivingCount() const;
    int looseCount() const;
    // The car in a pool slot (null when out of range) and what it has planned.
    TrafficCar* Car(int poolIndex) const;
    const LanePath* Path(int poolIndex) const;
    float Speed(int poolIndex) const;  // m/s, driving cars

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // Puts a car back into the pool at once; out-of-range slots are ignored.
    void ReturnToPool(int poolIndex);
    // From a car's collision hook.
    void OnCarHit(TrafficCar& car, const Collision& collision);

private:
    struct Slot {
        Ref<GameObject> object;
        Ref<Rigidbody> body;
        Ref<TrafficCar> car;
        TrafficCarBody measures;
        LanePath path;
        Vector3 heading{math::kForward};  // where it faces along its lane (flat, unit)
        float speed = 0.0f;           // m/s
        float stoppedSeconds = 0.0f;  // s standing still while driving
        float looseSeconds = 0.0f;    // s since knocked loose
        bool blocked = false;         // its own leg leads into a disabled waypoint
        // The junction move this car has the right to make (it is on it or committed to it).
        std::optional<LaneLeg> claim;
        // Cars far from the player and out of its close view decide every few steps: the
        // speed they may drive at, kept until they decide again.
        float allowed = 0.0f;  // m/s
        int decideIn = 0;      // steps
        bool nearPlayer = true;
    };
    struct Eye {
        Vector3 player{0.0f};
        Vector3 viewer{0.0f};
        Vector3 viewerForward{math::kForward};
    };

    void BuildPool();
    bool LocateEye(Eye& eye);
    bool InCloseView(const Eye& eye, Vector3 point) const;
    void Recycle(int slot);
    void SpawnAround(const Eye& eye);
    bool TrySpawn(int slot, const Eye& eye);
    void RefreshRing(const Eye& eye);
    bool BodyNear(Vector3 at) const;  // a body (not scenery) where a car would appear
    void IndexCars();
    void Drive(int slot, float dt);
    float DecideSpeed(int slot);  // m/s the car may drive at, from all it must keep clear of
    int DecisionSteps(const Slot& s) const;  // steps until the car decides again
    float AllowedSpeed(int slot);
    // m to the car ahead in the plan, bumper to bumper; the cars it looked at go to `leaders`.
    float LeaderGap(int slot, std::vector<int>& leaders) const;
    // m to something moving ahead of the bumper; `leaders` are already kept a gap from.
    float ObstacleGap(int slot, std::span<const int> leaders) const;
    // How far the rays must reach to meet the player, a watched car or another traffic car (0:
    // none is in their corridor), at most `reach`. Cars in `leaders` are not looked for.
    float WatchedReach(int slot, Vector3 bumper, Vector3 forward, Vector3 side, float reach,
                       std::span<const int> leaders) const;
    // m/s at which a car can still stop in time for something `gap` m ahead, and keep doing so
    // for the steps until it decides again (`decisionLead_` m of travel).
    float StopSpeed(float gap) const;
    // m to the stop line of a junction move the car may not make yet (infinite if none);
    // takes or drops the car's claim on its next junction move.
    float JunctionStop(int slot);
    bool ClaimTaken(int slot, const LaneLeg& move) const;   // m/s at which a car can still keep its gap
    // Whether the player's taxi is in the junction of `move` or entering it from another side.
    bool PlayerHoldsMove(const LaneLeg& move) const;

    std::shared_ptr<roads::RoadGraph> graph_;
    TrafficCarFactory factory_;
    TrafficSettings settings_;
    Ref<Transform> player_, viewer_;
    std::vector<Ref<Transform>> watched_;
    std::optional<Vector3> playerAt_;  // where the player was at the start of the step
    float lookupCooldown_ = 0.0f;  // s until the player is looked for again
    std::vector<Slot> slots_;
    std::vector<Ref<GameObject>> holders_;
    // Enabled waypoints round the player where cars may appear, redrawn as the player moves.
    std::vector<roads::WaypointId> ring_;
    Vector3 ringCentre_{0.0f};
    unsigned ringChanges_ = 0;
    bool ringValid_ = false;
    // Sorted (key, slot) lists, rebuilt each step: driving cars by their current leg (from,
    // to) and, across junctions, by the waypoint they head for.
    SortedIndex legIndex_;
    SortedIndex targetIndex_;
    // Every car out of the pool, where it stood at the start of the step.
    struct Body {
        int slot;
        Vector3 at;
        Vector3 forward;   // flat, unit
        float halfLength;  // m
        float halfWidth;   // m
        float radius;      // m, round its centre, with a margin for the step's travel
    };
    std::vector<Body> bodies_;
    SortedIndex bodyCells_;  // (grid cell, index in bodies_)
    float maxBodyRadius_ = 0.0f;  // m
    std::vector<int> leaders_;    // scratch for LeaderGap
    float decisionLead_ = 0.0f;   // m the deciding car drives before it decides again
};

}  // namespace cabbie::traffic
