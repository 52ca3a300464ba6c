#include "content/city/CityMovers.h"

#include <cmath>
#include <string>

#include "content/art/FigureAnimations.h"
#include "content/art/Figures.h"
#include "content/art/Movers.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/citylife/AirplaneMove.h"
#include "game/citylife/AirplaneMove2.h"
#include "game/citylife/BallonController.h"
#include "game/citylife/BarrierManager.h"
#include "game/citylife/StreetWalker.h"
#include "game/citylife/TrainMove.h"
#include "game/citylife/disapear.h"
#include "game/citylife/run.h"

namespace cabbie::city {

namespace {

GameObject& Point(Transform& parent, Vector3 at) {
    GameObject& p = GameObject::Create("Point", &parent);
    p.transform().setPosition(at);
    return p;
}

WaypointRoute Route(Transform& parent, std::initializer_list<Vector3> points, float speed) {
    WaypointRoute route;
    route.speed = speed;
    for (Vector3 p : points) route.wayPointList.emplace_back(Point(parent, p).transform());
    return route;
}

// A figure under `holder` with the on-foot animator, drawn at `forward` pace.
void Runner(GameObject& holder, const art::ArtKit& kit, art::FigureLook look) {
    GameObject& body = GameObject::Create("Body", &holder.transform());
    const art::FigureRig rig = art::BuildFigure(body, kit, look);
    auto& animator = holder.AddComponent<Animator>();
    animator.SetController(art::MakeOnFootAnimator(rig, holder));
    animator.SetBool("OnGround", true);
    holder.AddComponent<run>();
}

constexpr float kRunPace = 5.0f;  // m/s, the run clip's pace

// The crossing on Station Lane: four arms, the trigger before them, the train and the
// traveller it brings. Everything belongs to the station variant.
void BuildCrossing(const CityPlan& plan, const art::ArtKit& kit, const CityScene& scene, CityMovers& out) {
    const VariantSite& station = plan.variantSites[1];
    if (station.crossings.empty() || station.tracks.empty() || station.crossings[0].street < 0) return;
    const LevelCrossing& c = station.crossings[0];
    Transform& site = scene.trainStation->transform();
    // The lane's direction where it meets the tracks (the stop line's waypoint points there).
    Vector3 along = math::kForward;
    if (!c.stopLine.empty()) along = plan.graph.waypoint(c.stopLine.front()).direction;
    along.y = 0.0f;
    along = glm::normalize(along);
    const roads::RoadPlan& road = plan.streets.roadOf(plan.streets.streets()[static_cast<std::size_t>(c.street)]);
    const float halfRoad = road.carriageWidth() * 0.5f;

    GameObject& crossing = GameObject::Create("LevelCrossing", &site);
    crossing.transform().SetPositionAndRotation(c.position, math::LookRotation(along));
    // The tracks lie within 18 m of the crossing's centre line on either side.
    constexpr float kArmsFromCentre = 21.0f;
    std::array<Ref<Transform>, 4> arms;
    int n = 0;
    for (bool rightKerb : {true, false})
        for (float z : {-kArmsFromCentre, kArmsFromCentre}) {
            const float x = (rightKerb ? 1.0f : -1.0f) * (halfRoad + 0.4f);
            GameObject& post = GameObject::Create("BarrierPost", &crossing.transform());
            post.transform().setLocalPosition({x, 0.0f, z});
            art::BuildBarrierPost(post, kit);
            // The far kerb's arms hang from a hinge tilted up by the open angle, so their
            // rest angle 0 is open and -55 closed; the near kerb's the other way round.
            GameObject& hinge = GameObject::Create("Hinge", &crossing.transform());
            hinge.transform().setLocalPosition({x, art::kBarrierPivotHeight, z});
            if (!rightKerb) hinge.transform().setLocalRotation(math::Euler(0.0f, 0.0f, -BarrierManager::kOpenAngle));
            GameObject& arm = GameObject::Create("Barrier" + std::to_string(n + 1), &hinge.transform());
            arm.transform().setLocalRotation(math::Euler(0.0f, 0.0f, rightKerb ? BarrierManager::kOpenAngle : 0.0f));
            art::BuildBarrierArm(arm, kit, halfRoad + 0.2f, rightKerb);
            arms[static_cast<std::size_t>(n++)] = arm.transform();
        }

    // The train: locomotive and coaches on the track nearest the road's centre, running
    // east into the platforms; it comes to rest at the platforms' far end.
    const Track* track = &station.tracks.front();
    for (const Track& t : station.tracks)
        if (std::abs(t.line.front().z - c.position.z) < std::abs(track->line.front().z - c.position.z)) track = &t;
    const float z = track->line.front().z;
    GameObject& arrival = GameObject::Create("TrainArrival", &site);
    GameObject& train = GameObject::Create("Train", &arrival.transform());
    const Vector3 start{c.position.x - kTrainLeadIn, 0.0f, z};
    train.transform().SetPositionAndRotation(start, math::Euler(0.0f, 90.0f, 0.0f));
    for (int k = 0; k <= kTrainCoaches; ++k) {
        GameObject& car = GameObject::Create(k == 0 ? "Locomotive" : "Coach", &train.transform());
        car.transform().setLocalPosition({0.0f, 0.0f, -(art::kTrainCarLength * 0.5f + k * (art::kTrainCarLength + art::kTrainCarGap))});
        art::BuildTrainCar(car, kit, k == 0);
    }
    GameObject& trackPoints = GameObject::Create("TrainTrack", &site);
    const float end = track->line.back().x;
    train.AddComponent<TrainMove>().route =
        Route(trackPoints.transform(), {start, {end - 12.0f, 0.0f, z}, {end, 0.0f, z}}, kTrainSpeed);

    // Someone late for it, running along the platform until the doors close behind them.
    if (!station.paved.empty() && !station.paved.front().empty()) {
        Vector2 lo = station.paved.front()[0], hi = lo;  // the first platform
        for (Vector2 p : station.paved.front()) lo = glm::min(lo, p), hi = glm::max(hi, p);
        const float middle = (lo.y + hi.y) * 0.5f;
        GameObject& late = GameObject::Create("LateTraveller", &arrival.transform());
        const Vector3 from{hi.x - 4.0f, 0.0f, middle};
        late.transform().SetPositionAndRotation(from, math::Euler(0.0f, -90.0f, 0.0f));
        Runner(late, kit, {1, 4, 2, 3});
        GameObject& lane = GameObject::Create("PlatformRun", &site);
        late.AddComponent<StreetWalker>().route =
            Route(lane.transform(), {from, {lo.x + 4.0f, 0.0f, middle}}, kRunPace);
        late.AddComponent<disapear>();
    }
    arrival.SetActive(false);

    // The trigger across Station Lane before the arms, on the approach side.
    GameObject& trigger = GameObject::Create("CrossingTrigger", &site);
    trigger.transform().SetPositionAndRotation(c.position - along * kCrossingTriggerAhead, math::LookRotation(along));
    trigger.AddComponent<BoxCollider>(Vector3(road.carriageWidth() + 2.0f, 4.0f, 6.0f), Vector3(0.0f, 2.0f, 0.0f)).setIsTrigger(true);
    auto& manager = trigger.AddComponent<BarrierManager>();
    manager.train = arrival;
    manager.barrier1 = *arms[0];
    manager.barrier2 = *arms[1];
    manager.barrier3 = *arms[2];
    manager.barrier4 = *arms[3];
    out.crossing = &trigger;
    out.train = &arrival;
}

void BuildSkies(const CityPlan& plan, const art::ArtKit& kit, const CityScene& scene, CityMovers& out) {
    const Box2 site = plan.variantSites[0].area;
    const Vector3 centre{site.centre.x, 0.0f, site.centre.y};
    // Round the airport at 180 m and 75 m/s, in 24 legs (it turns at each point).
    GameObject& ring = GameObject::Create("HoldingPattern", &scene.root->transform());
    GameObject& circling = GameObject::Create("CirclingAirliner", &scene.root->transform());
    WaypointRoute loop;
    loop.speed = 75.0f;
    constexpr int kLegs = 24;
    constexpr float kRadius = 420.0f, kHeight = 180.0f;
    for (int k = 0; k < kLegs; ++k) {
        const float a = 6.2831853f * static_cast<float>(k) / kLegs;
        loop.wayPointList.emplace_back(
            Point(ring.transform(), centre + Vector3(kRadius * std::cos(a), kHeight, kRadius * std::sin(a))).transform());
    }
    circling.transform().SetPositionAndRotation(loop.wayPointList.back()->position(), math::Euler(0.0f, 90.0f, 0.0f));
    art::BuildAirliner(circling, kit);
    circling.AddComponent<AirplaneMove2>().route = std::move(loop);
    out.circlingPlane = &circling;

    // One taking off westwards from the runway's east end and climbing out of sight.
    GameObject& climb = GameObject::Create("DepartureRoute", &scene.airport->transform());
    GameObject& departing = GameObject::Create("DepartingAirliner", &scene.airport->transform());
    const Vector3 from{-450.0f, 3.0f, 770.0f};
    departing.transform().SetPositionAndRotation(from, math::Euler(-8.0f, -90.0f, 0.0f));
    art::BuildAirliner(departing, kit);
    auto& fly = departing.AddComponent<AirplaneMove>();
    fly.route = Route(climb.transform(), {{-1900.0f, 420.0f, 820.0f}}, 65.0f);
    out.departingPlane = &departing;
}

void BuildPark(const CityPlan& plan, const art::ArtKit& kit, const CityScene& scene, CityMovers& out) {
    if (plan.parks.empty()) return;
    Vector2 lo = plan.parks.front()[0], hi = lo;  // Greenwood Park, the city's first park
    for (Vector2 p : plan.parks.front()) lo = glm::min(lo, p), hi = glm::max(hi, p);
    const Vector2 mid = (lo + hi) * 0.5f;
    Transform& root = scene.root->transform();

    GameObject& balloon = GameObject::Create("BalloonFlight", &root);
    balloon.transform().setPosition({mid.x, 90.0f, mid.y});
    GameObject& envelope = GameObject::Create("Balloon", &balloon.transform());
    art::BuildBalloon(envelope, kit);
    balloon.AddComponent<BallonController>().baloon = envelope.transform();
    out.balloon = &balloon;

    // The jogger keeps to the cross of open paths through the middle of the park.
    GameObject& paths = GameObject::Create("JoggingLoop", &root);
    GameObject& jogger = GameObject::Create("Jogger", &root);
    const float dx = (hi.x - lo.x) * 0.5f - 8.0f, dz = (hi.y - lo.y) * 0.5f - 8.0f;
    const Vector3 c{mid.x, 0.0f, mid.y};
    jogger.transform().setPosition(c + Vector3(-dx, 0.0f, 0.0f));
    Runner(jogger, kit, {3, 6, 1, 2});
    jogger.AddComponent<StreetWalker>().route =
        Route(paths.transform(), {c + Vector3(-dx, 0, 0), c, c + Vector3(0, 0, dz), c, c + Vector3(dx, 0, 0), c, c + Vector3(0, 0, -dz), c},
              kRunPace);
    out.jogger = &jogger;
}

}  // namespace

CityMovers BuildCityMovers(const CityPlan& plan, const art::ArtKit& kit, const CityScene& scene) {
    CityMovers out;
    BuildCrossing(plan, kit, scene, out);
    BuildSkies(plan, kit, scene, out);
    BuildPark(plan, kit, scene, out);
    return out;
}

}  // namespace cabbie::city
