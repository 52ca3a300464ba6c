/*
 * Sends driven cars round closed loops through city districts, and fills car parks with standing
 * cars that a chain of trigger zones swaps. The loops come in two stages: planning reads spawn
 * poses and the waypoint graph and creates no objects, then building turns each planned loop into
 * path points, a reset point, a car and two speed zones. The car's number links the stages, since
 * it picks the district first and the group, model and paint later. The parking and chain part
 * runs independently of the loops and shares just the trigger and road width helpers with them.
 * Everything created hangs below the caller's parent, and the returned structs point into that
 * tree.
 */
#include "content/city/CityPathCars.h"

#include <cmath>
#include <string>

#include "content/art/CarModels.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/citylife/DisAbleAiCar.h"
#include "game/citylife/DisabeAi.h"
#include "game/citylife/TrafficDisablingCollider.h"
#include "packages/roads/LaneBuilder.h"
#include "packages/roads/StreetNetwork.h"
#include "packages/traffic/AICarScript.h"
#include "packages/traffic/AIWheelScript.h"
#include "packages/traffic/AntiRollBar.h"
#include "packages/traffic/TrafficPlanner.h"

namespace cabbie::city {

namespace {

constexpr float kCarMass = 1200.0f;          // kg
// Also sets the height the wheels hang from, so changing the travel moves the anchors too.
constexpr float kSuspension = 0.15f;         // m of travel
constexpr float kSpring = 30000.0f;          // N/m
constexpr float kDamper = 4000.0f;           // N·s/m
constexpr float kZoneDepth = 4.0f;           // m along the lane

// Districts the loops run in: the site's roads change with its variant.
constexpr std::array kLoopDistricts = {District::Downtown, District::Riverside, District::OldTown, District::Harbour,
                                       District::Greenwood};

// Out from `from` to the spawn pose nearest `reach` metres away in the district and back.
std::vector<Vector3> Loop(const CityPlan& plan, const SpawnPose& from, const DistrictAnchors& district, float reach,
                          float spacing) {
    // Picks the pose whose straight-line distance is closest to the reach, not the farthest one.
    // With a reach of 300 m, poses at 250 m and 420 m miss by 50 and 120, so the first wins. On a
    // tie the earlier pose stays.
    const SpawnPose* far = nullptr;
    float best = 1e9f;
    for (const SpawnPose& s : district.spawns) {
        const float miss = std::abs(glm::length(s.position - from.position) - reach);
        if (s.waypoint != from.waypoint && miss < best) best = miss, far = &s;
    }
    // An empty result means no loop from this pose. It happens when the district has no second
    // waypoint to turn at.
    if (!far) return {};
    // Both directions are searched separately because a way out does not guarantee a way back. The
    // return may use other streets, and if either is missing the loop cannot close.
    const auto out = plan.graph.FindRoute(from.waypoint, far->waypoint);
    const auto back = plan.graph.FindRoute(far->waypoint, from.waypoint);
    if (!out || !back) return {};
    std::vector<Vector3> line = out->polyline;
    // The way back begins at the waypoint where the way out ended, so its first point is dropped
    // to avoid a doubled one at the turn.
    line.insert(line.end(), back->polyline.begin() + 1, back->polyline.end());
    // One point more than the whole spacings that fit, and at least two. A line of 100 m at 30 m
    // spacing asks for 4 points, the fewest that the planner and the builder accept.
    const int count = std::max(2, static_cast<int>(roads::PolylineLength(line) / spacing) + 1);
    return roads::ResampleLine(line, 0.0f, 0.0f, count);
}

// Measures from the loop's points in the ground plane, so height differences don't count. A point
// exactly at the radius still passes, and with no kept-clear points every loop does.
bool KeepsClear(const std::vector<Vector3>& loop, const PathCarOptions& options) {
    for (const Vector3& p : loop)
        for (const Vector3& q : options.keepClear)
            if (glm::length(Vector2(p.x - q.x, p.z - q.z)) < options.keepClearRadius) return false;
    return true;
}

// Makes a trigger box lying across a lane, with its width over the road and its depth along it.
// The box centre is raised by half its height, so it stands on the given position. The direction
// is flattened first to keep the box upright, so it needs some horizontal length to be normalised.
// An empty tag leaves the object's own tag alone.
GameObject& Zone(Transform& parent, const std::string& name, const std::string& tag, Vector3 at, Vector3 along,
                 float width) {
    GameObject& zone = GameObject::Create(name, &parent);
    if (!tag.empty()) zone.setTag(tag);
    along.y = 0.0f;
    zone.transform().SetPositionAndRotation(at, math::LookRotation(glm::normalize(along)));
    zone.AddComponent<BoxCollider>(Vector3(width, 4.0f, kZoneDepth), Vector3(0.0f, 2.0f, 0.0f)).setIsTrigger(true);
    return zone;
}

// The waypoint must belong to a street: its index is used directly to look up the road.
float RoadWidthAt(const CityPlan& plan, roads::WaypointId w) {
    const roads::Waypoint& p = plan.graph.waypoint(w);
    return plan.streets.roadOf(plan.streets.streets()[static_cast<std::size_t>(p.street)]).carriageWidth();
}

// Assembles the body, driver, wheels and sensors around the object's origin at ground level. The
// caller then places the car and hands the driver its path and reset point. The paint list must
// not be empty, because the number is wrapped by its size.
GameObject& BuildPathCar(const art::ArtKit& kit, Transform& parent, int n, const art::CarShape& shape,
                         const PathCarOptions& options) {
    GameObject& car = GameObject::Create("PathCar" + std::to_string(n), &parent);
    car.setTag("Traffic");
    // The box reaches from the ground clearance to the roof. With 0.2 m clearance and 1.2 m height
    // its centre is at 0.8 m, leaving the space below to the wheels.
    const float height = shape.bodyHeight + shape.cabinHeight;
    car.AddComponent<BoxCollider>(Vector3(shape.width, height, shape.length),
                                  Vector3(0.0f, shape.clearance + height * 0.5f, 0.0f));
    auto& body = car.AddComponent<Rigidbody>();
    body.setMass(kCarMass);
    body.setInterpolate(true);
    const art::CarRig rig = art::BuildCar(car, kit, shape, kit.trafficPaints[static_cast<std::size_t>(n) % kit.trafficPaints.size()],
                                          kit.CarMeshesOf(shape));
    auto& driver = car.AddComponent<traffic::AICarScript>();
    // Distance between wheel centres that puts the tyres' outer faces flush with the body. A 1.8 m
    // body with 0.2 m wheels gives 1.6 m, so centres at 0.8 m and outer faces at 0.9 m.
    const float track = shape.width - shape.wheelWidth;
    // With half the travel taken up, the wheel centre sits one radius above the car's origin and
    // the tyre just meets the ground.
    const float anchor = shape.wheelRadius + kSuspension * 0.5f;
    std::array<WheelCollider*, 4> wheels{};
    for (int w = 0; w < 4; ++w) {
        // Order is front left, front right, rear left, rear right. The driver's wheel fields, the
        // anti-roll bars and the rig's visual wheels all depend on it.
        const bool front = w < 2, left = w % 2 == 0;
        GameObject& holder = GameObject::Create("WheelCollider", &car.transform());
        holder.transform().setLocalPosition({(left ? -0.5f : 0.5f) * track, anchor, (front ? 0.5f : -0.5f) * shape.wheelBase});
        auto& wheel = holder.AddComponent<WheelCollider>();
        wheel.radius = shape.wheelRadius;
        wheel.suspensionDistance = kSuspension;
        wheel.suspensionSpring = {kSpring, kDamper, 0.5f};
        wheels[static_cast<std::size_t>(w)] = &wheel;
        if (GameObject* visual = rig.wheels[static_cast<std::size_t>(w)])
            visual->AddComponent<traffic::AIWheelScript>().mywheelCollider = wheel;
    }
    driver.wheelFL = *wheels[0];
    driver.wheelFR = *wheels[1];
    driver.wheelRL = *wheels[2];
    driver.wheelRR = *wheels[3];
    // Wheels 0 and 1 share the front bar, 2 and 3 the rear one.
    for (int axle = 0; axle < 2; ++axle) {
        auto& bar = car.AddComponent<traffic::AntiRollBar>();
        bar.WheelL = *wheels[static_cast<std::size_t>(axle * 2)];
        bar.WheelR = *wheels[static_cast<std::size_t>(axle * 2 + 1)];
    }
    driver.topSpeed = options.topSpeed;
    driver.maxSteer = options.maxSteer;
    driver.distFrompath = 4.0f;
    driver.sensorLength = 8.0f;  // m: room to stop from its top speed on the brake it has
    driver.sensorPlace = shape.clearance + shape.bodyHeight * 0.5f;
    // Starts 0.3 m ahead of the car's own box, which ends at half the length, so the sensor
    // doesn't begin inside it.
    driver.frontSensorstartpoint = shape.length * 0.5f + 0.3f;
    driver.frontSensorSideDist = shape.width * 0.4f;
    // Without a horn clip the car gets no audio source at all.
    if (options.horn) {
        auto& source = car.AddComponent<AudioSource>();
        source.playOnAwake = false;
        source.spatialBlend = 1.0f;
        source.minDistance = 5.0f;
        source.maxDistance = 120.0f;
        driver.HornSound = options.horn;
    }
    // Indicator lamps at the front corners, dark (nothing switches them on yet).
    for (bool left : {true, false}) {
        GameObject& lamp = GameObject::Create(left ? "LeftIndicator" : "RightIndicator", &car.transform());
        lamp.transform().setLocalPosition({(left ? -0.5f : 0.5f) * shape.width, shape.clearance + shape.bodyHeight * 0.7f,
                                           shape.length * 0.5f});
        (left ? driver.LftIndicator : driver.RhtIndicator) = lamp;
    }
    return car;
}

}  // namespace

// Deals car numbers round the districts in turn, so cars 0 to 4 take one each and car 5 returns to
// the first. A car whose district offers no usable loop is left out and its number is not reused,
// so the result can be shorter than the count asked for.
std::vector<PathCarLoop> PlanPathCarLoops(const CityPlan& plan, const PathCarOptions& options) {
    std::vector<PathCarLoop> loops;
    for (int n = 0; n < options.count; ++n) {
        const District d = kLoopDistricts[static_cast<std::size_t>(n) % kLoopDistricts.size()];
        const DistrictAnchors& district = plan.anchors[static_cast<std::size_t>(d)];
        const std::size_t round = static_cast<std::size_t>(n) / kLoopDistricts.size();
        if (district.spawns.empty()) continue;
        // The second round starts on the far side of the district's list of spawn poses; a
        // loop passing a kept-clear point gives way to the next pose's.
        const std::size_t first = round * district.spawns.size() / 2;
        // Tries each pose of the district once, wrapping past the end of the list. With 6 poses
        // the second round begins at index 3 and goes 3, 4, 5, 0, 1, 2.
        for (std::size_t k = 0; k < district.spawns.size(); ++k) {
            const SpawnPose& candidate = district.spawns[(first + k) % district.spawns.size()];
            std::vector<Vector3> loop = Loop(plan, candidate, district, options.loopReach, options.pointSpacing);
            if (loop.size() >= 4 && KeepsClear(loop, options)) {
                loops.push_back({n, candidate, std::move(loop)});
                break;
            }
        }
    }
    return loops;
}

// The planned loops are a temporary that lives until the inner call returns, which is long enough
// for the span onto it.
CityPathCars BuildPathCars(const CityPlan& plan, const art::ArtKit& kit, Transform& parent, const PathCarOptions& options) {
    return BuildPathCars(plan, kit, parent, options, PlanPathCarLoops(plan, options));
}

// Even car numbers go to the first group and odd ones to the second. Paths, reset points and speed
// zones are kept beside the groups, so deactivating a group takes just its cars along.
CityPathCars BuildPathCars(const CityPlan& plan, const art::ArtKit& kit, Transform& parent, const PathCarOptions& options,
                           std::span<const PathCarLoop> loops) {
    CityPathCars out;
    GameObject& all = GameObject::Create("PathCars", &parent);
    for (int g = 0; g < 2; ++g) {
        GameObject& group = GameObject::Create("PathCarGroup" + std::to_string(g + 1), &all.transform());
        if (g == 0)
            group.AddComponent<DisabeAi>();
        else
            group.AddComponent<DisAbleAiCar>();
        out.groups[static_cast<std::size_t>(g)] = &group;
    }
    for (const PathCarLoop& planned : loops) {
        const int n = planned.car;
        const SpawnPose& start = planned.start;
        const std::vector<Vector3>& loop = planned.points;
        if (loop.size() < 4) continue;  // no room for its speed zones
        Transform& group = out.groups[static_cast<std::size_t>(n) % 2]->transform();
        const art::CarShape& shape = art::TrafficCarShape(n % art::kTrafficKindCount);

        GameObject& points = GameObject::Create("CarPath" + std::to_string(n), &all.transform());
        // The first point is where the car stands: it starts for the second.
        for (std::size_t k = 1; k < loop.size(); ++k)
            GameObject::Create("PathPoint", &points.transform()).transform().setPosition(loop[k]);
        const Quaternion heading = math::Euler(0.0f, start.heading, 0.0f);
        GameObject& reset = GameObject::Create("ResetPoint" + std::to_string(n), &all.transform());
        // Lifted 5 cm off the road. The car is placed from this same pose below, so its start and
        // its reset agree.
        reset.transform().SetPositionAndRotation(loop.front() + Vector3(0.0f, 0.05f, 0.0f), heading);

        GameObject& car = BuildPathCar(kit, group, n, shape, options);
        car.transform().SetPositionAndRotation(reset.transform().position(), heading);
        // Dereferenced without a check because BuildPathCar adds this component to every car.
        auto& driver = *car.GetComponent<traffic::AICarScript>();
        driver.PathGroup = points.transform();
        driver.ResetPoint = reset;
        // Quicker on the way out, gentler coming back: speed zones a third and two thirds
        // round the loop.
        const float width = RoadWidthAt(plan, start.waypoint) + 1.0f;
        for (int third = 1; third <= 2; ++third) {
            // Each zone faces the next point, so k + 1 must exist. Ten points give 3 and 6, and
            // four give 1 and 2. With three points the second zone would read past the end, hence
            // the minimum of four.
            const std::size_t k = loop.size() * static_cast<std::size_t>(third) / 3;
            Zone(all.transform(), "SpeedZone", "Increase", loop[k], loop[k + 1] - loop[k], width);
        }
        out.cars.push_back(&car);
    }
    return out;
}

CityTrafficZones BuildTrafficZones(const CityPlan& plan, const art::ArtKit& kit, Transform& parent) {
    CityTrafficZones out;
    GameObject& root = GameObject::Create("TrafficZones", &parent);
    // Parked cars fill one car park or the other; bays along the ground's long side.
    std::array<const ParkingGround*, 2> grounds{};
    // Takes the first two grounds present in both site variants, so the swap works whichever
    // variant is chosen. With fewer grounds the group is still created, just empty, and the chain
    // can refer to it.
    for (const ParkingGround& p : plan.parkingGrounds) {
        if (p.variant != Variant::Both) continue;
        if (!grounds[0])
            grounds[0] = &p;
        else if (!grounds[1])
            grounds[1] = &p;
    }
    for (int g = 0; g < 2; ++g) {
        GameObject& group = GameObject::Create("ParkedCars" + std::to_string(g + 1), &root.transform());
        out.parked[static_cast<std::size_t>(g)] = &group;
        if (const ParkingGround* lot = grounds[static_cast<std::size_t>(g)]) {
            const Vector2 axis = glm::normalize(lot->area.axis), across{-axis.y, axis.x};
            // Half the bays to a row, and at least one so that a single bay doesn't divide by
            // zero.
            const int perRow = std::max(1, lot->bays / 2);
            for (int bay = 0; bay < lot->bays; bay += 2) {  // every other bay taken
                const int row = bay / perRow, along = bay % perRow;
                // Bay centres lie 2.6 m apart, counted from one end of the lot. Of 20 bays, bay 12
                // is row 1, place 2, so 6.5 m from that end. The rows run halfway between the
                // centre line and each long edge.
                const float s = (static_cast<float>(along) + 0.5f) * 2.6f - lot->area.half.x;
                const float t = (row == 0 ? -0.5f : 0.5f) * lot->area.half.y;
                const Vector2 p = lot->area.centre + axis * s + across * t;
                GameObject& car = GameObject::Create("ParkedCar", &group.transform());
                // Both rows face the middle of the lot: row 0 looks along the across direction and
                // row 1 is turned round. An axis of (1, 0) gives across (0, 1) and a yaw of 0,
                // which is +z.
                const float yaw = glm::degrees(std::atan2(across.x, across.y)) + (row == 0 ? 0.0f : 180.0f);
                car.transform().SetPositionAndRotation({p.x, 0.0f, p.y}, math::Euler(0.0f, yaw, 0.0f));
                const art::CarShape& shape = art::TrafficCarShape(bay % art::kTrafficKindCount);
                art::BuildCar(car, kit, shape, kit.trafficPaints[static_cast<std::size_t>(bay) % kit.trafficPaints.size()],
                              kit.CarMeshesOf(shape));
                const float height = shape.bodyHeight + shape.cabinHeight;
                car.AddComponent<BoxCollider>(Vector3(shape.width, height, shape.length),
                                              Vector3(0.0f, shape.clearance + height * 0.5f, 0.0f));
            }
        }
        // Just one car park may show at the start, and the first chain zone counts on it being the
        // first group.
        if (g == 1) group.SetActive(false);
    }
    // The chain: one zone in each of four districts, each swapping the two car parks.
    constexpr std::array kChainDistricts = {District::Downtown, District::Riverside, District::Harbour, District::OldTown};
    traffic::TrafficPlanner* previous = nullptr;
    for (std::size_t k = 0; k < kChainDistricts.size(); ++k) {
        const auto& spawns = plan.anchors[static_cast<std::size_t>(kChainDistricts[k])].spawns;
        if (spawns.empty()) continue;
        const SpawnPose& at = spawns.front();
        GameObject& zone = Zone(root.transform(), "TrafficPlanner" + std::to_string(k + 1), "", at.position,
                                plan.graph.waypoint(at.waypoint).direction, RoadWidthAt(plan, at.waypoint) + 4.0f);
        auto& planner = zone.AddComponent<traffic::TrafficPlanner>();
        // Counts the zones made so far rather than k, so a district skipped for lack of poses
        // doesn't upset the alternation. If Riverside has none, Harbour becomes the second zone
        // and correctly starts from the second group.
        const std::size_t shown = out.chain.size() % 2;  // the group shown when this zone is reached
        planner.AiSet1 = *out.parked[shown];
        planner.AiSet2 = *out.parked[1 - shown];
        // Only the first zone starts active. Each later one is switched off and linked from the
        // zone before it, and the last has no successor.
        if (previous) {
            previous->nextCollider = zone;
            zone.SetActive(false);
        }
        previous = &planner;
        out.chain.push_back(&zone);
    }
    // Thinning across two downtown roads, away from the chain's zone.
    const auto& downtown = plan.anchors[static_cast<std::size_t>(District::Downtown)].spawns;
    // Index 0 already holds the chain's downtown zone, so this takes poses 1 and 3, or fewer when
    // the list is short.
    for (std::size_t k = 1; k < downtown.size() && out.thinning.size() < 2; k += 2) {
        const SpawnPose& at = downtown[k];
        GameObject& zone = Zone(root.transform(), "TrafficThinning", "", at.position, plan.graph.waypoint(at.waypoint).direction,
                                RoadWidthAt(plan, at.waypoint));
        zone.AddComponent<TrafficDisablingCollider>();
        out.thinning.push_back(&zone);
    }
    return out;
}

}  // namespace cabbie::city
