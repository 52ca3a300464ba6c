/*
 * Assembles four scenes from an ArtKit: a taxi at a crossroads, a gallery of models, a row of
 * animated figures and a city block grown to a requested number of renderers. Each builder creates
 * its objects, then a sun, which ApplySky() receives together with the current render settings,
 * and then the camera. The returned struct keeps rigs, pointers or counts for the caller.
 * Positions are plain numbers that depend on each other, so moving one object means checking its
 * neighbours. Only the city block makes random choices, and those come from a fixed seed.
 */
#include "content/art/ArtScenes.h"

#include <cstdint>
#include <string_view>

#include "content/art/Buildings.h"
#include "content/art/FigureAnimations.h"
#include "content/art/Landmarks.h"
#include "content/art/Props.h"
#include "content/art/Streets.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"

namespace cabbie::art {

namespace {

// A small fixed generator so a layout never depends on the game's random stream.
class Layout {
public:
    explicit Layout(std::uint32_t seed) : state_(seed) {}
    // Steps a linear congruential generator, whose unsigned arithmetic wraps at 32 bits, and
    // returns 0 to n - 1; n must be above zero. The lowest 8 bits are dropped because they repeat
    // soonest in such a generator. From seed 7 the state becomes 1025555898, shifted 4006077, so
    // Below(5) gives 2.
    int Below(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t state_;
};

// `size` is the wanted side length: 400 gives a scale of 40, the plane mesh being 10 units wide.
// The ground lies 0.02 below zero so that it does not share a plane with road tiles laid at y 0,
// which would flicker.
GameObject& Ground(const ArtKit& kit, float size) {
    GameObject& g = GameObject::Create("Ground");
    g.transform().setPosition({0, -0.02f, 0});
    g.transform().setLocalScale({size / 10.0f, 1.0f, size / 10.0f});
    auto& r = g.AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Plane), std::vector{kit.grass});
    r.castShadows = false;
    return g;
}

Light& Sun(Vector3 eulerDegrees) {
    GameObject& g = GameObject::Create("Sun");
    g.transform().setEulerAngles(eulerDegrees);
    return g.AddComponent<Light>();
}

// The position is set before LookAt(), since the direction to the target depends on where the
// camera stands. The far plane of 700 is a default that a larger scene can raise through the
// returned reference.
Camera& MainCamera(Vector3 position, Vector3 target) {
    GameObject& g = GameObject::Create("Main Camera");
    g.setTag("MainCamera");
    g.transform().setPosition(position);
    g.transform().LookAt(target);
    Camera& c = g.AddComponent<Camera>();
    c.farClipPlane = 700.0f;
    return c;
}

// Lays one junction tile and `arms` tiles in each of the four directions, so 6 arms make 25 tiles.
// The first tile of an arm carries the crossing, the rest are straight. The yaw turns each arm's
// tiles outwards, which keeps the crossing the same way round on all four.
void Crossroads(GameObject& parent, const ArtKit& kit, Vector3 center, int arms) {
    BuildRoadTile(parent, kit, RoadMarking::Junction, center);
    for (int i = 1; i <= arms; ++i) {
        const float d = kTileSize * static_cast<float>(i);
        const RoadMarking m = i == 1 ? RoadMarking::Crossing : RoadMarking::Straight;
        BuildRoadTile(parent, kit, m, center + Vector3(0, 0, d));
        BuildRoadTile(parent, kit, m, center + Vector3(0, 0, -d), 180);
        BuildRoadTile(parent, kit, m, center + Vector3(d, 0, 0), 90);
        BuildRoadTile(parent, kit, m, center + Vector3(-d, 0, 0), 270);
    }
}

}  // namespace

ShowcaseScene BuildTaxiShowcase(const ArtKit& kit, SkyKind sky) {
    ShowcaseScene s;
    Ground(kit, 400.0f);
    GameObject& streets = GameObject::Create("Streets");
    Crossroads(streets, kit, {0, 0, 0}, 6);
    // Sidewalks along each quarter, kerbs towards the road.
    const float walkWidth = 4.0f, reach = 6.5f * kTileSize;
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            // Each quarter gets one strip along z and one along x. Measured in tiles, the road
            // ends at 6.5 and the junction's edge is at 0.5, so a strip is 6 long with its centre
            // at 3.5. Across the road, the centre is half a tile plus half the walk's width, which
            // puts the strip's inner edge on the road's edge.
            const float edge = kTileSize * 0.5f + walkWidth * 0.5f;
            const float mid = (reach + kTileSize * 0.5f) * 0.5f;
            // The side of the road decides the yaw: strips on opposite sides are turned by 180
            // degrees from each other so that both kerbs face the road between them.
            BuildSidewalk(streets, kit, {sx * edge, 0, sz * mid}, walkWidth, reach - kTileSize * 0.5f,
                          sx > 0 ? 0.0f : 180.0f);
            BuildSidewalk(streets, kit, {sx * mid, 0, sz * edge}, walkWidth, reach - kTileSize * 0.5f,
                          sz > 0 ? 270.0f : 90.0f);
        }

    // Buildings: brick houses near, a concrete block and glass towers beyond.
    GameObject& blocks = GameObject::Create("Buildings");
    struct Plot {
        Vector3 at;
        BuildingShape shape;
    };
    // Each row is a place on the ground followed by the shape, whose first number is the floor
    // count.
    const Plot plots[] = {
        {{-19, 0, 16}, {3, 14, 12, FacadeStyle::Brick, false}},
        {{-19, 0, 32}, {5, 14, 14, FacadeStyle::Plaster, false}},
        {{-21, 0, 52}, {14, 18, 18, FacadeStyle::Glass, true}},
        {{19, 0, 18}, {4, 14, 16, FacadeStyle::Concrete, false}},
        {{20, 0, 40}, {9, 16, 20, FacadeStyle::Brick, false}},
        {{22, 0, 66}, {22, 20, 20, FacadeStyle::Glass, true}},
        {{-19, 0, -18}, {6, 14, 16, FacadeStyle::Concrete, false}},
        {{19, 0, -18}, {2, 14, 14, FacadeStyle::Plaster, false}},
        {{-45, 0, 20}, {8, 16, 18, FacadeStyle::Brick, false}},
        {{48, 0, 22}, {12, 18, 18, FacadeStyle::Concrete, true}},
        {{0, 0, 95}, {18, 24, 20, FacadeStyle::Glass, true}},
        {{-30, 0, 85}, {10, 18, 16, FacadeStyle::Plaster, false}},
    };
    for (const Plot& p : plots) BuildBuilding(blocks, kit, p.shape).transform().setLocalPosition(p.at);

    GameObject& props = GameObject::Create("Props");
    // Objects beside the road stand at y 0.15, those on the carriageway at 0; keep to this when
    // adding any, or they sink or float. The trees run from z 24 to 60 in steps of 9, the lamps
    // from 12 to 60 in steps of 12.
    for (int i = 0; i < 5; ++i) {
        BuildProp(props, kit, i % 2 ? PropKind::TreeRound : PropKind::Tree, {-8.8f, 0.15f, 24.0f + 9.0f * static_cast<float>(i)});
        BuildProp(props, kit, PropKind::StreetLamp, {8.6f, 0.15f, 12.0f + 12.0f * static_cast<float>(i)}, 270);
    }
    for (int i = 0; i < 6; ++i)
        BuildProp(props, kit, PropKind::Cone, {1.2f + 0.2f * static_cast<float>(i % 2), 0, 22.0f + 2.2f * static_cast<float>(i)});
    BuildProp(props, kit, PropKind::SignStop, {6.2f, 0.15f, 6.5f}, 180);
    BuildProp(props, kit, PropKind::SignInfo, {-6.2f, 0.15f, -6.5f});
    for (int i = 0; i < 3; ++i)
        BuildProp(props, kit, PropKind::Coin, {1.6f, 0.9f, 13.0f + 2.5f * static_cast<float>(i)}, 60);
    BuildProp(props, kit, PropKind::Chest, {7.4f, 0.15f, 17.5f}, 200);
    BuildProp(props, kit, PropKind::GuideArrow, {-2.5f, 0.0f, 30.0f});
    BuildLandmark(props, kit, LandmarkKind::StopMarker, {-6.6f, 0.16f, 19.5f});

    // The taxi at the kerb, passenger door open, and a passenger walking up to it.
    GameObject& taxi = GameObject::Create("Taxi");
    taxi.setTag("Player");
    taxi.transform().setPosition({-2.7f, 0, 15.0f});
    // 180 degrees would point the taxi straight down the street; the extra 6 set it at a slight
    // angle to the kerb.
    taxi.transform().setEulerAngles({0, 186, 0});
    s.taxi = BuildCar(taxi, kit, GarageCarShape(0), kit.taxiPaint, nullptr, true);
    // The rear kerb-side door (the taxi faces -z, so its right is -x).
    if (s.taxi.doors[3]) s.taxi.doors[3]->transform().setLocalRotation(DoorOpenRotation(true, 60));
    GameObject& passenger = GameObject::Create("Passenger");
    passenger.transform().setPosition({-6.4f, 0.15f, 17.8f});
    passenger.transform().setEulerAngles({0, 127, 0});
    s.people.push_back(BuildFigure(passenger, kit, {1, 3, 5, 1}));
    // Poses the figure just pushed, so this call has to come before the next push_back(), after
    // which back() is someone else.
    ApplyPose(s.people.back(), WalkPose(0.2f));
    GameObject& walker = GameObject::Create("Walker");
    walker.transform().setPosition({-7.5f, 0.15f, 24.0f});
    walker.transform().setEulerAngles({0, 180, 0});
    s.people.push_back(BuildFigure(walker, kit, {3, 0, 5, 3}));
    ApplyPose(s.people.back(), WalkPose(0.65f));

    // Traffic.
    const struct {
        // `kind` goes to TrafficCarShape() and `paint` indexes the kit's trafficPaints. The places
        // keep traffic on the right: at x 2.5 a car heads along +z with yaw 0, at x -2.5 along -z
        // with yaw 180, and on the cross street z -2.5 goes with yaw 90.
        int kind;
        int paint;
        Vector3 at;
        float yaw;
    } cars[] = {{1, 2, {-2.5f, 0, 26}, 180}, {0, 1, {2.5f, 0, 34}, 0}, {2, 4, {-14, 0, -2.5f}, 90},
                {3, 3, {-2.5f, 0, 48}, 180}, {1, 6, {24, 0, 2.5f}, 270}};
    for (const auto& c : cars) {
        GameObject& car = GameObject::Create("TrafficCar");
        car.setTag("Traffic");
        car.transform().setPosition(c.at);
        car.transform().setEulerAngles({0, c.yaw, 0});
        BuildCar(car, kit, TrafficCarShape(c.kind), kit.trafficPaints[static_cast<std::size_t>(c.paint)]);
    }

    s.sun = &Sun({47, 50, 0});
    // Needs the sun from the line before, as the sky is applied to that light too.
    ApplySky(sky, RenderSettings::Current(), s.sun);
    s.camera = &MainCamera({-7.6f, 2.5f, 6.5f}, {-1.6f, 1.0f, 15.5f});
    s.camera->fieldOfView = 55.0f;
    return s;
}

// Sets the models out in rows by z: props at -8, figures at -4, garage cars at 0, traffic cars at
// 10, and the large landmarks mostly behind them, so that the camera at z -30 looks over the small
// ones to the big ones.
ShowcaseScene BuildArtGallery(const ArtKit& kit) {
    ShowcaseScene s;
    Ground(kit, 600.0f);
    GameObject& plaza = GameObject::Create("Gallery");
    for (int i = 0; i < kGarageCarCount; ++i) {
        GameObject& car = GameObject::Create(GarageCarShape(i).name, &plaza.transform());
        car.transform().setLocalPosition({-27.0f + 6.0f * static_cast<float>(i), 0, 0});
        car.transform().setLocalEulerAngles({0, 200, 0});
        // Car 0 wears the taxi paint and the others the traffic paint of their own number, so the
        // paint list must be at least as long as the row of garage cars.
        const CarRig rig = BuildCar(car, kit, GarageCarShape(i),
                                    i == 0 ? kit.taxiPaint : kit.trafficPaints[static_cast<std::size_t>(i)]);
        // The scene struct has room for one taxi rig; the rigs of the other cars are dropped here
        // while their objects stay in the scene.
        if (i == 0) s.taxi = rig;
    }
    for (int i = 0; i < kTrafficKindCount; ++i) {
        GameObject& car = GameObject::Create(TrafficCarShape(i).name, &plaza.transform());
        car.transform().setLocalPosition({-9.0f + 6.0f * static_cast<float>(i), 0, 10});
        car.transform().setLocalEulerAngles({0, 160, 0});
        // Starts two paints further on, so the paint list needs at least kTrafficKindCount + 2
        // entries.
        BuildCar(car, kit, TrafficCarShape(i), kit.trafficPaints[static_cast<std::size_t>(i + 2)]);
    }
    const PropKind props[] = {PropKind::Tree, PropKind::TreeRound, PropKind::Cone, PropKind::SignStop,
                              PropKind::SignInfo, PropKind::Coin, PropKind::Chest, PropKind::StreetLamp};
    for (std::size_t i = 0; i < std::size(props); ++i)
        BuildProp(plaza, kit, props[i], {-14.0f + 4.0f * static_cast<float>(i), props[i] == PropKind::Coin ? 0.9f : 0.0f, -8}, 180);
    const FigurePose poses[] = {IdlePose(), WalkPose(0.25f), WalkPose(0.75f), SitPose(), StepOutPose(0.5f, kRight)};
    for (std::size_t i = 0; i < std::size(poses); ++i) {
        GameObject& person = GameObject::Create("Figure", &plaza.transform());
        person.transform().setLocalPosition({-6.0f + 2.0f * static_cast<float>(i), 0, -4});
        person.transform().setLocalEulerAngles({0, 180, 0});
        // The loop index also varies the look, so the five figures differ in more than their pose.
        s.people.push_back(BuildFigure(person, kit, {static_cast<int>(i), static_cast<int>(i + 1), 5, static_cast<int>(i)}));
        ApplyPose(s.people.back(), poses[i]);
    }
    // The heights are deliberate: the aeroplane and the balloon hang at 6 and 12, and the stop
    // marker lies at 0.02, clear of the ground plane.
    const struct {
        LandmarkKind kind;
        Vector3 at;
        float yaw;
    } marks[] = {{LandmarkKind::Warehouse, {-40, 0, 40}, 90}, {LandmarkKind::Crane, {-10, 0, 45}, 30},
                 {LandmarkKind::Locomotive, {10, 0, 30}, 90}, {LandmarkKind::Carriage, {28, 0, 30}, 90},
                 {LandmarkKind::Aeroplane, {30, 6, 70}, 200}, {LandmarkKind::Balloon, {-25, 12, 80}, 0},
                 {LandmarkKind::BridgeDeck, {22, 0.8f, 12}, 0}, {LandmarkKind::Ramp, {10, 0, 12}, 180},
                 {LandmarkKind::BarrierPost, {2, 0, 18}, 0}, {LandmarkKind::Motorbike, {-12, 0, 10}, 150},
                 {LandmarkKind::StopMarker, {-18, 0.02f, 10}, 0}};
    for (const auto& m : marks) BuildLandmark(plaza, kit, m.kind, m.at, m.yaw);
    // At y 0.01 the water stays 0.03 above the ground plane, enough to keep the two surfaces
    // apart.
    BuildWater(plaza, kit, {40, 0.01f, 12}, {30, 30});
    s.sun = &Sun({47, 50, 0});
    ApplySky(SkyKind::Clear, RenderSettings::Current(), s.sun);
    s.camera = &MainCamera({0, 9, -30}, {0, 1, 10});
    return s;
}

// `seconds` is how far the gaits and the driver are advanced before the picture; attacks, hits and
// the death use fixed times instead. A different value therefore changes the walkers' stride and
// leaves the fighters as they are.
ShowcaseScene BuildFigureLineup(const ArtKit& kit, float seconds) {
    ShowcaseScene s;
    GameObject& street = GameObject::Create("FigureLineup");
    auto pavement = MakeMaterial("LineupPavement", ColorFromHex(0xB8B4AA));
    GameObject& ground = CreatePrimitive(PrimitiveType::Plane, pavement, &street.transform());
    ground.transform().setLocalScale({3.0f, 1.0f, 1.2f});
    const struct {
        FigureLook look;
        const char* state;  // "" for the ground blend at `forward`
        float forward;
    } cast[] = {{PlayerLook(), "", kRunForward},      {ManLook(0), "", kWalkForward},
                {WomanLook(0), "", kJogForward},      {WomanLook(1), "", 0.0f},
                {PlayerLook(), "Punch1", 0.0f},       {ManLook(1), "Kick1", 0.0f},
                {ManLook(2), "Enemy1_Hit2", 0.0f},    {WomanLook(2), "Enemy1_Death", 0.0f},
                {ManLook(3), "Drive Car", 0.0f},      {WomanLook(3), "Punch3", 0.0f}};
    for (std::size_t i = 0; i < std::size(cast); ++i) {
        GameObject& person = GameObject::Create("Figure", &street.transform());
        // Ten figures 2.5 apart run from x -11.25 to 11.25, centred on the camera. Adding one to
        // the cast means shifting the start by 1.25 to keep the row in the middle.
        person.transform().setLocalPosition({-11.25f + 2.5f * static_cast<float>(i), 0, 0});
        person.transform().setLocalEulerAngles({0, 90, 0});  // walking to the right, side-on
        s.people.push_back(BuildFigure(person, kit, cast[i].look));
        auto& animator = person.AddComponent<Animator>();
        // The figure must be built first, because the controller is made from its rig. The
        // parameters and the state are then set on that controller, and Advance() comes last so
        // that it evaluates all of them.
        animator.SetController(MakeOnFootAnimator(s.people.back(), person));
        animator.SetBool("OnGround", true);
        animator.SetFloat("Forward", cast[i].forward);
        animator.SetFloat("CarStatus", 4.0f);  // seated
        animator.SetBool("DriveCar", true);
        if (*cast[i].state) animator.Play(cast[i].state);
        // Moves are caught at their most telling moment; gaits at `seconds`.
        const bool move = *cast[i].state && std::string_view(cast[i].state) != "Drive Car";
        // Enemy1_Death is advanced by 1.5 s, other moves such as Kick1 by 0.2 s. Drive Car is a
        // named state too but is not counted as a move, so it takes `seconds` like the gaits.
        animator.Advance(move ? (std::string_view(cast[i].state) == "Enemy1_Death" ? 1.5f : 0.2f) : seconds);
    }
    s.sun = &Sun({50, 30, 0});
    ApplySky(SkyKind::Clear, RenderSettings::Current(), s.sun);
    s.camera = &MainCamera({0, 1.4f, -9.5f}, {0, 0.8f, 0});
    return s;
}

// Places blocks in square rings round the origin until the running count reaches `renderers`, and
// stops in the middle of a block if need be. With 1 or less only the ground is made. The static
// flags are set after the loops, so that they reach every renderer under the ground and the city.
CityBlockScene BuildCityBlock(const ArtKit& kit, int renderers) {
    CityBlockScene s;
    // The seed and the order of the draws fix the whole layout. A full block takes up to 12 draws:
    // two for the building, one for each of six props and two for each of two cars. An extra draw
    // anywhere changes everything placed after it.
    Layout layout(7);
    GameObject& ground = Ground(kit, 1200.0f);
    const int made0 = 1;
    // The count starts at 1 for the ground. Road tiles, buildings and props each add 1; cars are
    // counted from what they really contain.
    int made = made0;
    GameObject& city = GameObject::Create("City");
    // Made once and shared by the parked cars. The index must match the number given to
    // TrafficCarShape(), or a car would get the other kind's meshes.
    const CarMeshes carMeshes[] = {MakeCarMeshes(TrafficCarShape(0)), MakeCarMeshes(TrafficCarShape(1))};
    // Each 40 m block: a ring of road, a building, trees and lamps on the walk, parked cars.
    const float block = 40.0f;
    std::vector<std::shared_ptr<const Mesh>> towers;
    // Five meshes serve all the buildings, so towers of equal height can be drawn together. Only
    // those of 12 and 18 floors set the last flag.
    for (int floors : {3, 5, 8, 12, 18}) towers.push_back(MakeBuildingMesh({floors, 24, 24, FacadeStyle::Concrete, floors > 10}));
    for (int ring = 0; made < renderers; ++ring) {
        for (int bx = -ring; bx <= ring && made < renderers; ++bx)
            for (int bz = -ring; bz <= ring && made < renderers; ++bz) {
                // Visits only the rim of the square, since the inside was filled by earlier rings:
                // ring 0 is one block, ring 1 has 8 and ring 2 has 16.
                if (std::max(std::abs(bx), std::abs(bz)) != ring) continue;
                const Vector3 o(static_cast<float>(bx) * block, 0, static_cast<float>(bz) * block);
                GameObject& b = GameObject::Create("Block", &city.transform());
                b.transform().setLocalPosition(o);
                // Four tiles along z and the three below along x form an L on two sides of the
                // block. They reach from -20 to 20, so at a pitch of 40 the neighbours' roads join
                // up into a grid.
                for (int i = 0; i < 4 && made < renderers; ++i, ++made)
                    BuildRoadTile(b, kit, i == 0 ? RoadMarking::Junction : RoadMarking::Straight,
                                  {-15.0f, 0, -15.0f + 10.0f * static_cast<float>(i)});
                for (int i = 1; i < 4 && made < renderers; ++i, ++made)
                    BuildRoadTile(b, kit, RoadMarking::Straight, {-15.0f + 10.0f * static_cast<float>(i), 0, -15.0f}, 90);
                if (made < renderers) {
                    const int t = layout.Below(static_cast<int>(towers.size()));
                    const FacadeStyle styles[] = {FacadeStyle::Brick, FacadeStyle::Concrete, FacadeStyle::Glass, FacadeStyle::Plaster};
                    // The floor count stays 0 because the ready tower mesh passed with the shape
                    // supplies the height. The facade style is drawn separately from the mesh,
                    // which gives 20 combinations from five meshes.
                    BuildingShape shape{0, 24, 24, styles[layout.Below(4)], false};
                    BuildBuilding(b, kit, shape, towers[static_cast<std::size_t>(t)]).transform().setLocalPosition({5, 0, 5});
                    ++made;
                }
                // The props stand at x -8.5, in the strip between the road's edge at -10 and the
                // building's wall at -7 (centre 5, half width 12).
                for (int i = 0; i < 6 && made < renderers; ++i, ++made) {
                    const PropKind kinds[] = {PropKind::Tree, PropKind::TreeRound, PropKind::StreetLamp, PropKind::Cone};
                    BuildProp(b, kit, kinds[layout.Below(4)], {-8.5f, 0, -6.0f + 4.5f * static_cast<float>(i)});
                }
                // A car brings several renderers at once, so it is placed only while at least
                // eight are still wanted. `made` is not stepped here but raised below, once the
                // car exists.
                for (int i = 0; i < 2 && made + 8 <= renderers; ++i) {
                    GameObject& car = GameObject::Create("ParkedCar", &b.transform());
                    car.transform().setLocalPosition({-12.5f, 0, -4.0f + 9.0f * static_cast<float>(i)});
                    const int kind = layout.Below(2);
                    const CarRig rig = BuildCar(car, kit, TrafficCarShape(kind),
                                                kit.trafficPaints[static_cast<std::size_t>(layout.Below(10))],
                                                &carMeshes[kind]);
                    // Asking the finished car keeps the count right when a car model gains or
                    // loses parts.
                    made += static_cast<int>(car.GetComponentsInChildren<MeshRenderer>().size());
                    (void)rig;
                }
            }
    }
    // Reports the count actually reached, which callers should use in place of the number they
    // asked for.
    s.renderers = made;
    // Nothing in the block moves: its shadows can be drawn once and kept.
    for (GameObject* still : {&ground, &city})
        for (MeshRenderer* r : still->GetComponentsInChildren<MeshRenderer>()) r->isStatic = true;
    s.sun = &Sun({50, -30, 0});
    ApplySky(SkyKind::Clear, RenderSettings::Current(), s.sun);
    // Above a street crossing, clear of every tower (the tallest reaches 56 m).
    s.camera = &MainCamera({-55, 70, -55}, {25, 0, 25});
    // Raises the 700 set by MainCamera(), because the rings of blocks spread further from this
    // high corner than the other scenes do.
    s.camera->farClipPlane = 900.0f;
    return s;
}

}  // namespace cabbie::art
