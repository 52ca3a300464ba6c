#include "content/levels/LevelObjects.h"

#include "content/art/CarModels.h"
#include "content/art/FigureAnimations.h"
#include "content/art/Figures.h"
#include "content/art/Landmarks.h"
#include "content/art/Palette.h"
#include "content/art/Props.h"
#include "content/levels/CutScene.h"
#include "content/vehicles/DrivableCar.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/citylife/StreetWalker2.h"
#include "game/garage/TaxiTuning.h"
#include "packages/vehicle/VehicleController.h"
#include "game/level/BoardingApproach.h"
#include "game/level/PassengerController.h"
#include "game/level/PassengerManager.h"
#include "game/level/PlayerManager.h"
#include "game/level/RewardObjectsManager.h"
#include "game/level/RotateChest.h"
#include "game/level/RotateCoins.h"
#include "game/level/SeatedPassenger.h"
#include "game/level/TaxiStopsController.h"
#include "game/level/TaxiStopsControllerFreeMode.h"
#include "game/level/WalkPointAtDrop.h"
#include "game/openworld/CarDoorManager.h"

namespace cabbie::levels {

namespace {

constexpr float kStopSize = 6.0f;  // m, the stop volume the taxi drives into
// The boarding point stands this far behind the passenger door's swing, and the walker comes
// in from this far beyond its reach: a walker's 0.3 m and a margin.
constexpr float kBoardingClearance = 0.5f;  // m
constexpr float kBoardingVolume = 0.5f;     // m, the boarding volume's width and depth

// A figure on a child "Body" of `animated` (placed by `offset`), posed by an Animator on
// `animated`; `start` is its first state.
void Figure(GameObject& animated, const art::ArtKit& kit, int look, const std::string& start,
            Vector3 offset = Vector3(0.0f), float scale = 1.0f) {
    // Offset and scale go on the child, so the animated object, which may carry colliders and
    // walking components, keeps its own unscaled transform. The rig has to exist before the
    // animator, which is made from it.
    GameObject& body = GameObject::Create("Body", &animated.transform());
    body.transform().setLocalPosition(offset);
    body.transform().setLocalScale(Vector3(scale));
    const art::FigureRig rig = art::BuildFigure(body, kit, PeopleLook(look));
    animated.AddComponent<Animator>().SetController(art::MakeFigureAnimator(rig, animated, start));
}

// Makes the part shared by pick and drop points: a tagged trigger box on the lane, turned to the
// stop's heading, with a marker. What happens on entry is left to the controller the caller adds.
GameObject& StopVolume(const std::string& name, const std::string& tag, const Stop& stop, const art::ArtKit& kit,
                       Transform& parent) {
    GameObject& g = GameObject::Create(name, &parent);
    g.setTag(tag);
    g.transform().SetPositionAndRotation(stop.lane, math::Euler(0.0f, stop.heading, 0.0f));
    // The centre is raised by half the 3 m height, so the box stands on the lane point and reaches
    // 3 m to each side of it.
    g.AddComponent<BoxCollider>(Vector3(kStopSize, 3.0f, kStopSize), Vector3(0.0f, 1.5f, 0.0f)).setIsTrigger(true);
    art::BuildLandmark(g, kit, art::LandmarkKind::StopMarker, Vector3(0.0f, 0.05f, 0.0f));
    return g;
}

// The passenger waiting on the kerb by a pick point, facing the road.
GameObject& WaitingPassenger(const Stop& stop, const art::ArtKit& kit, int look, Transform& parent) {
    GameObject& holder = GameObject::Create("Passenger", &parent);
    const Vector3 toRoad = stop.lane - stop.kerb;
    holder.transform().SetPositionAndRotation(stop.kerb, math::LookRotation(glm::length(toRoad) > 0.1f ? toRoad : math::kForward));
    Figure(holder, kit, look, "Idle");
    holder.AddComponent<CapsuleCollider>(0.3f, 1.8f).setIsTrigger(false);
    holder.AddComponent<Rigidbody>().setIsKinematic(true);
    holder.AddComponent<AudioSource>().playOnAwake = false;
    holder.AddComponent<PassengerController>().speed = 2.0f;  // m/s
    return holder;
}

// A drop sends its passenger off along the pavement, 12 m on in the lane's direction.
void SendOffAt(GameObject& drop, const Stop& stop) {
    // Turns the forward axis by the heading: at heading 0 the target is 12 m along +z from the
    // kerb point, at heading 90 it is 12 m along +x.
    drop.AddComponent<WalkPointAtDrop>().walkTo = stop.kerb + math::Euler(0.0f, stop.heading, 0.0f) * math::kForward * 12.0f;
}

// Gives a stop its two references: itself as the point to switch off and `next` as the point to
// switch on. A null `next` leaves the second reference empty, which marks the end of the chain.
void Link(GameObject& stop, GameObject* next) {
    auto& controller = stop.AddComponent<TaxiStopsController>();
    controller.PointToDeActivate = stop;
    if (next) controller.PointToActivate = *next;
}

}  // namespace

// Each part cycles at its own pace, two every 5 numbers and two every 8, so a full outfit comes
// round again only after 40. The driver's number 7 gives {2, 6, 0, 4}. `n` must not be negative,
// or the remainders would be too.
art::FigureLook PeopleLook(int n) { return {n % 5, (n * 3 + 1) % 8, (n * 5 + 5) % 8, (n * 2) % 5}; }

Template TaxiTemplate(Kit kit, int car) {
    return {art::GarageCarShape(car).name, [kit, car](GameObject& root) {
                root.setTag("Player");
                const DrivableCar taxi = DressGarageCar(root, *kit, car);
                // The garage's suspension, camber and upgrades, with the Stunt bonus.
                root.AddComponent<garage::GetSetCarColor>().vehicle = *taxi.controller;
                const art::CarShape& shape = art::GarageCarShape(car);

                // The kerb-side passenger door swings on a copy of the door, shown while it moves.
                GameObject* staticDoor = taxi.rig.doors[static_cast<std::size_t>(art::PassengerDoorIndex(shape)) * 2 + 1];
                Ref<GameObject> swinging;
                if (staticDoor) {
                    GameObject& door = GameObject::Create("PassengerDoor", &root.transform());
                    door.transform().setLocalPosition(staticDoor->transform().localPosition());
                    if (auto* mesh = staticDoor->GetComponent<MeshRenderer>())
                        door.AddComponent<MeshRenderer>(mesh->mesh, mesh->materials);
                    door.AddComponent<CarDoorManager>();
                    door.SetActive(false);
                    swinging = door;
                }

                // Where a boarding passenger walks to, behind that door's swing and round its
                // reach, with the seated models. The volume is small, so the walker stops where
                // it touches it; it starts a hand above the road, over the kerb's height: a
                // walker fills it, the city's surface never does (the physics would otherwise
                // test it against the road's triangles every step for nothing).
                const Vector3 boarding = art::BoardingPoint(shape, kBoardingClearance);
                GameObject& seat = GameObject::Create("PassengerTarget", &root.transform());
                seat.setTag("PassengerTarget");
                seat.transform().setLocalPosition(boarding);
                auto& approach = seat.AddComponent<BoardingApproach>();
                for (const Vector3& p : art::BoardingApproachPoints(shape, kBoardingClearance))
                    approach.localPoints.push_back(p - boarding);
                seat.AddComponent<BoxCollider>(Vector3(kBoardingVolume, 1.75f, kBoardingVolume), Vector3(0.0f, 1.125f, 0.0f))
                    .setIsTrigger(true);
                auto& passengers = root.AddComponent<PassengerManager>();
                // The kerb-side back seat, where it was before the boarding point moved out of
                // the door's way.
                const Vector3 seatInCar{0.45f, 0.05f, shape.cabinShift - 0.5f};
                for (int i = 0; i < kSeatedPassengers; ++i)
                    passengers.passengerNew.push_back({"SeatedPassenger", [kit, i, shape, at = seatInCar - boarding](GameObject& seated) {
                        seated.setTag("Passenger");
                        seated.SetActive(false);
                        Figure(seated, *kit, i + 3, "Sit", at, SeatedScale(shape));
                        if (Transform* figure = seated.transform().Find("Body"))
                            seated.AddComponent<SeatedPassenger>().figure = *figure;
                        auto& walker = seated.AddComponent<StreetWalker2>();
                        walker.route.speed = 1.6f;
                        walker.rotationSpeed = 6.0f;
                        walker.setEnabled(false);
                    }});

                GameObject& driver = GameObject::Create("Driver", &root.transform());
                Figure(driver, *kit, kDriverLook, "Sit", DriverSeat(shape), SeatedScale(shape));

                auto& player = root.AddComponent<PlayerManager>();
                player.door = swinging;
                if (staticDoor) player.door2 = *staticDoor;
                player.Driver = driver;
            }};
}

// Builds the chain from its end. With two legs, Drop2 comes first with nothing after it, then
// Pick2 pointing to Drop2, Drop1 to Pick2 and Pick1 to Drop1; only Pick1 is left showing. An empty
// list builds nothing.
Template CareerMissionTemplate(Kit kit, std::vector<Leg> legs) {
    return {"CareerMission", [kit, legs](GameObject& content) {
                // Built back to front, so each stop can point at the one after it.
                static constexpr const char* kDropTags[] = {"DropPoint", "DropPoint2", "DropPoint3"};
                GameObject* next = nullptr;
                for (int i = static_cast<int>(legs.size()) - 1; i >= 0; --i) {
                    const Leg& leg = legs[static_cast<std::size_t>(i)];
                    const bool last = i + 1 == static_cast<int>(legs.size());
                    // The final drop takes DropPoint3 however short the chain is: one leg uses
                    // just that tag, two use DropPoint and DropPoint3, three use all of them in
                    // order. A fourth leg would repeat DropPoint2.
                    const char* dropTag = last ? "DropPoint3" : kDropTags[std::min(i, 1)];
                    GameObject& drop = StopVolume("Drop" + std::to_string(i + 1), dropTag, leg.drop, *kit, content.transform());
                    Link(drop, next);
                    SendOffAt(drop, leg.drop);
                    drop.SetActive(false);
                    GameObject& pick = StopVolume("Pick" + std::to_string(i + 1), "PickPoint", leg.pick, *kit, content.transform());
                    Link(pick, &drop);
                    // A later passenger waits with its stop, hidden until the stop is shown: a
                    // passenger already out walks to the taxi whenever anyone boards it, and the
                    // first boarding would walk every later one into the road.
                    WaitingPassenger(leg.pick, *kit, i, i > 0 ? pick.transform() : content.transform());
                    if (i > 0) pick.SetActive(false);
                    // The leg before this one, built in the next pass, links its drop to this pick
                    // point.
                    next = &pick;
                }
            }};
}

// A chain of one leg: the drop has no successor and waits hidden until the pick point's controller
// reveals it.
Template JobTemplate(Kit kit, Leg leg) {
    return {"Job", [kit, leg](GameObject& content) {
                GameObject& drop = StopVolume("Drop", "DropPoint3", leg.drop, *kit, content.transform());
                Link(drop, nullptr);
                SendOffAt(drop, leg.drop);
                drop.SetActive(false);
                GameObject& pick = StopVolume("Pick", "PickPoint", leg.pick, *kit, content.transform());
                Link(pick, &drop);
                // Parented to the content rather than the pick point, so switching that stop off
                // does not hide the passenger with it.
                WaitingPassenger(leg.pick, *kit, 2, content.transform());
            }};
}

// Uses the free mode controller on the pick point in place of the linked pair, so the drop carries
// no stop controller of its own.
Template FreeRideTemplate(Kit kit, Leg leg, int ride) {
    return {"FreeRide", [kit, leg, ride](GameObject& content) {
                GameObject& drop = StopVolume("Drop", "DropPoint3", leg.drop, *kit, content.transform());
                SendOffAt(drop, leg.drop);
                drop.SetActive(false);
                GameObject& pick = StopVolume("Pick", "PickPoint", leg.pick, *kit, content.transform());
                GameObject& waiting = WaitingPassenger(leg.pick, *kit, ride, content.transform());
                auto& controller = pick.AddComponent<TaxiStopsControllerFreeMode>();
                controller.dropPoint = drop;
                // Despite its name, `level` receives the waiting passenger's object here.
                controller.level = waiting;
                // Wraps the ride number onto the four seated models: ride 6 selects index 2. The
                // ride must not be negative, or the index would be as well.
                controller.stopCounter = ride % kSeatedPassengers;
            }};
}

GameObject& PickPointWithPassenger(const Stop& stop, const art::ArtKit& kit, int look, Transform& parent) {
    WaitingPassenger(stop, kit, look, parent);
    return StopVolume("Pick", "PickPoint", stop, kit, parent);
}

Template SceneryTemplate(Kit kit, Scenery scenery) {
    return {"Scenery", [kit, scenery](GameObject& content) {
                for (const Pose& p : scenery.cones) {
                    GameObject& cone = GameObject::Create("Cone", &content.transform());
                    cone.setTag("Cone");
                    cone.transform().setPosition(p.position);
                    art::BuildProp(cone, *kit, art::PropKind::Cone);
                    cone.AddComponent<BoxCollider>(Vector3(0.45f, 0.75f, 0.45f), Vector3(0.0f, 0.375f, 0.0f));
                }
                for (const Pose& p : scenery.coins) {
                    GameObject& coin = GameObject::Create("Coin", &content.transform());
                    coin.setTag("Coins");
                    coin.transform().setPosition(p.position);
                    GameObject& sparkle = GameObject::Create("Sparkle", &coin.transform());
                    art::BuildProp(sparkle, *kit, art::PropKind::Coin).transform().setLocalScale(Vector3(1.6f));
                    sparkle.SetActive(false);
                    coin.AddComponent<MeshRenderer>(art::PropMesh(art::PropKind::Coin),
                                                    std::vector<std::shared_ptr<Material>>{kit->coinGold});
                    coin.AddComponent<CapsuleCollider>(0.4f, 1.0f).setIsTrigger(true);
                    coin.AddComponent<RotateCoins>().speed = 60.0f;  // degrees per second
                }
                auto& boxes = content.AddComponent<RewardObjectsManager>();
                for (const Pose& p : scenery.boxes) {
                    GameObject& box = GameObject::Create("RewardBox", &content.transform());
                    box.setTag("RewardBox");
                    box.transform().setPosition(p.position);
                    GameObject& burst = GameObject::Create("Opened", &box.transform());
                    art::BuildProp(burst, *kit, art::PropKind::Coin).transform().setLocalScale(Vector3(2.0f));
                    burst.SetActive(false);
                    GameObject& chest = GameObject::Create("Chest", &box.transform());
                    art::BuildProp(chest, *kit, art::PropKind::Chest);
                    chest.AddComponent<RotateChest>().speed = 20.0f;  // degrees per second
                    GameObject& marker = GameObject::Create("Glow", &box.transform());
                    art::BuildProp(marker, *kit, art::PropKind::GuideArrow, Vector3(0.0f, 1.6f, 0.0f));
                    box.AddComponent<BoxCollider>(Vector3(1.2f, 1.2f, 1.2f), Vector3(0.0f, 0.6f, 0.0f)).setIsTrigger(true);
                    boxes.mysteryBox.emplace_back(box);
                }
            }};
}

}  // namespace cabbie::levels
