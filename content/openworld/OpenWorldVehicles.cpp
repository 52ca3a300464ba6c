/*
 * Builds the vehicles the player can take and sets them out near the start. Each builder shapes a
 * body under the given root, MakeVehicle adds what all of them share, and then the driving rig
 * goes on: RigBuiltCar for cars and the bus, RigBike for bikes. Placement picks a parking ground
 * and runs the builders on roots already posed in the world. Traffic uses two further pieces:
 * templates that wrap the parked-car builder, and a factory wrapper that adds a door trigger and a
 * spawn spot to each car.
 */
#include "content/openworld/OpenWorldVehicles.h"

#include <cmath>
#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "content/art/CarModels.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "game/openworld/ArrowOnOff.h"
#include "game/openworld/DestroyFarObject.h"
#include "game/openworld/BikeControl.h"
#include "game/openworld/OpenWorldLayers.h"
#include "game/openworld/VehicleRig.h"

namespace cabbie::openworld {
namespace {

// Clearance, body and cabin add up to 2.85 m, the height given to both the mesh obstacle and the
// rig's body.
art::CarShape BusShape() {
    art::CarShape bus;
    bus.name = "City Bus";
    bus.length = 11.0f;
    bus.width = 2.5f;
    bus.clearance = 0.35f;
    bus.bodyHeight = 1.3f;
    bus.cabinLength = 10.6f;
    bus.cabinTopLength = 10.4f;
    bus.cabinHeight = 1.2f;
    bus.cabinShift = 0.0f;
    bus.wheelRadius = 0.5f;
    bus.wheelWidth = 0.3f;
    bus.wheelBase = 6.5f;
    bus.doorsPerSide = 0;
    return bus;
}

GameObject& Part(GameObject& parent, PrimitiveType type, std::shared_ptr<Material> m, Vector3 at, Vector3 scale,
                 Vector3 euler = Vector3(0.0f)) {
    GameObject& g = CreatePrimitive(type, std::move(m), &parent.transform());
    g.transform().setLocalPosition(at);
    g.transform().setLocalScale(scale);
    g.transform().setLocalEulerAngles(euler);
    return g;
}

// Poses the root in the world before a builder runs; the parts are given in local coordinates and
// follow it. The heading is in degrees about the vertical axis.
GameObject& Placed(const char* name, Vector3 at, float heading) {
    GameObject& g = GameObject::Create(name);
    g.transform().SetPositionAndRotation(at, math::Euler(0.0f, heading, 0.0f));
    return g;
}

// Each source sits on its own named child, so one vehicle can carry several. With playOnAwake off
// it stays silent until something plays it, and a spatialBlend of 1 makes it fully positional.
AudioSource& Sound(GameObject& root, const char* name, std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    GameObject& g = GameObject::Create(name, &root.transform());
    auto& source = g.AddComponent<AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    source.playOnAwake = false;
    source.volume = volume;
    source.spatialBlend = 1.0f;
    source.minDistance = 3.0f;
    source.maxDistance = 80.0f;
    return source;
}

// A "Vehicle" to the spawner and the run-over check, a hole in the walkers' mesh, taken away
// when abandoned far off with its engine running, and an arrow shown when the player comes near.
void MakeVehicle(GameObject& root, const art::ArtKit& kit, Vector3 size) {
    root.setTag(kVehicleTag);
    auto& obstacle = root.AddComponent<NavMeshObstacle>();
    obstacle.shape = NavMeshObstacle::Shape::kBox;
    obstacle.size = size;
    // Half the height puts the box's base at the root's origin: the 2.85 m bus is centred at 1.425
    // m.
    obstacle.center = Vector3(0.0f, size.y * 0.5f, 0.0f);
    root.AddComponent<DestroyFarObject>().vehicle = true;
    GameObject& marker = Part(root, PrimitiveType::Cube, kit.accent, {0.0f, size.y + 1.2f, 0.0f}, Vector3(0.5f), {45, 0, 45});
    marker.setName("Arrow");
    marker.SetActive(false);
    root.AddComponent<ArrowOnOff>().arrowChild = marker;
}

// The sounds every car makes: engine, boost, crash, horn, its doors and its tyres.
void CarSoundsOn(GameObject& root, VehicleControl& car, SoundLibrary& sounds) {
    car.carSounds.IdleEngine = Sound(root, "EngineSound", sounds.Get(GameSound::EngineLoop), true, 0.5f);
    // This loop starts at volume 0, so even while playing it is not heard until the volume is
    // raised.
    car.carSounds.nitro = Sound(root, "NitroSound", sounds.Get(GameSound::NitroLoop), true, 0.0f);
    car.carSounds.crash = Sound(root, "CrashSound", sounds.Get(GameSound::Crash), false, 1.0f);
    car.carSounds.horn = Sound(root, "HornSound", sounds.Get(GameSound::Horn), false, 1.0f);
    car.carSounds.openDoor = Sound(root, "OpenDoorSound", sounds.Get(GameSound::ButtonClick), false, 0.8f);
    // The crash clip serves again here, at 0.3 volume against 1.0 for a crash.
    car.carSounds.closeDoor = Sound(root, "CloseDoorSound", sounds.Get(GameSound::Crash), false, 0.3f);
    car.carParticles.brakeParticlePerfab = true;
    car.carSetting.hitGround = {{"Untagged", true, sounds.Get(GameSound::Skid), sounds.Get(GameSound::TyreRoll)},
                                {"street", true, sounds.Get(GameSound::Skid), sounds.Get(GameSound::TyreRoll)}};
}

struct CarTuning {
    float mass;      // kg
    float carPower;  // N·m before the gears
};

// Lighter and livelier than the taxi: small cars pull hard, the van and the bus are slow.
CarTuning TuningOf(int kind) {
    static constexpr CarTuning kKinds[] = {{1150.0f, 30.0f}, {1350.0f, 36.0f}, {1800.0f, 38.0f}, {1700.0f, 40.0f}};
    // The index wraps, so kind 5 takes row 1: 1350 kg and 36 N·m.
    return kKinds[static_cast<std::size_t>(kind) % std::size(kKinds)];
}

// Needs the body already built, since the wheels, door and tail lights come from its rig. The
// shape and tuning fill a spec, RigCar makes the control from it, and the sounds and brake lights
// are then attached to that control.
VehicleControl& RigBuiltCar(GameObject& root, const art::CarRig& rig, const art::CarShape& shape, SoundLibrary& sounds,
                            CarTuning tuning, bool bus) {
    CarRigSpec spec;
    spec.bodySize = {shape.width, shape.clearance + shape.bodyHeight + shape.cabinHeight, shape.length};
    spec.clearance = shape.clearance;
    spec.mass = tuning.mass;
    spec.isBus = bus;
    spec.wheel.Radius = shape.wheelRadius;
    spec.setting.carPower = tuning.carPower;
    // Scales with carPower: 30 gives 45, and the bus's 170 gives 255.
    spec.setting.shiftPower = tuning.carPower * 1.5f;
    spec.setting.shiftCentre = Vector3(0.0f, 0.3f, 0.0f);  // low, as the engine and floor make it
    if (bus) spec.setting.LimitForwardSpeed = 90.0f;
    // A rig may have no first door, so the pointer is tested and the spec then carries null.
    spec.door = rig.doors[0] ? &rig.doors[0]->transform() : nullptr;
    const auto shown = [&](int i) { return &rig.wheels[static_cast<std::size_t>(i)]->transform(); };
    // The model's wheels go in with each pair swapped, 1 before 0 and 3 before 2, so the model's
    // indices and the rig's are not interchangeable.
    VehicleControl& car = RigCar(root, {shown(1), shown(0), shown(3), shown(2)}, spec);
    CarSoundsOn(root, car, sounds);
    if (rig.taillights) car.carLights.brakeLights = {{rig.taillights, {2.4f, 0.15f, 0.1f}}};
    return car;
}

}  // namespace

// One kind selects shape, paint and tuning together, so equal kinds come out alike. The paint
// index wraps, which needs at least one paint in the kit.
void BuildParkedCar(GameObject& root, const art::ArtKit& kit, SoundLibrary& sounds, int kind) {
    const art::CarShape& shape = art::TrafficCarShape(kind);
    const auto& paints = kit.trafficPaints;
    const art::CarRig rig =
        art::BuildCar(root, kit, shape, paints[static_cast<std::size_t>(kind) % paints.size()], nullptr, true);
    MakeVehicle(root, kit, {shape.width, shape.clearance + shape.bodyHeight + shape.cabinHeight, shape.length});
    RigBuiltCar(root, rig, shape, sounds, TuningOf(kind), false);
}

void BuildBus(GameObject& root, const art::ArtKit& kit, SoundLibrary& sounds) {
    const art::CarShape shape = BusShape();
    const art::CarRig rig = art::BuildCar(root, kit, shape, art::ArtKit::MakePaint(0x2E86AB, "BusPaint"), nullptr, true);
    MakeVehicle(root, kit, {shape.width, shape.clearance + shape.bodyHeight + shape.cabinHeight, shape.length});
    // The bus brings its own tuning instead of a table row; the final true also sets its
    // LimitForwardSpeed to 90.
    RigBuiltCar(root, rig, shape, sounds, {7000.0f, 170.0f}, true);
}

void BuildBike(GameObject& root, const art::ArtKit& kit, SoundLibrary& sounds) {
    // Two wheels on hubs the bike turns, a frame, a seat and the bars, about 1.8 m long.
    const auto hub = [&](const char* name, float z) -> Transform& {
        GameObject& h = GameObject::Create(name, &root.transform());
        // Half the wheel's 0.66 m diameter, so the tyre just touches the ground. With the hubs 1.1
        // m apart the bike measures 1.76 m, which the 1.8 m obstacle covers.
        h.transform().setLocalPosition({0.0f, 0.33f, z});
        Part(h, PrimitiveType::Cylinder, kit.tyre, Vector3(0.0f), {0.66f, 0.06f, 0.66f}, {0, 0, 90});
        return h.transform();
    };
    Transform& front = hub("FrontHub", 0.55f);
    Transform& rear = hub("RearHub", -0.55f);
    Part(root, PrimitiveType::Cube, kit.accent, {0.0f, 0.62f, 0.0f}, {0.08f, 0.08f, 1.1f}, {-12, 0, 0});
    Part(root, PrimitiveType::Cube, kit.trim, {0.0f, 0.86f, -0.25f}, {0.22f, 0.06f, 0.32f});
    // The stretched cube hangs from an unscaled pivot, and it is the pivot that the bike control
    // holds.
    GameObject& bars = GameObject::Create("Handlebars", &root.transform());
    bars.transform().setLocalPosition({0.0f, 1.0f, 0.5f});
    Part(bars, PrimitiveType::Cube, kit.metal, Vector3(0.0f), {0.62f, 0.04f, 0.04f});
    MakeVehicle(root, kit, {0.5f, 1.1f, 1.8f});
    BikeControl& bike = RigBike(root, &front, &rear, {});
    bike.handlebars = bars.transform();
    Sound(root, "EngineSound", sounds.Get(GameSound::EngineLoop), true, 0.4f);
}

// Each template shares ownership of the kit and sounds, keeping both alive for later builds. Six
// slots of 4 kinds run 0, 1, 2, 3, 0, 1; a kinds of 0 counts as 1, which avoids a modulo by zero.
std::vector<Template> DrivableTrafficCopies(std::shared_ptr<const art::ArtKit> kit, std::shared_ptr<SoundLibrary> sounds,
                                            int slots, int kinds) {
    std::vector<Template> out;
    for (int i = 0; i < slots; ++i) {
        const int kind = i % std::max(1, kinds);
        out.push_back({"DrivableTraffic" + std::to_string(kind),
                       [kit, sounds, kind](GameObject& root) { BuildParkedCar(root, *kit, *sounds, kind); }});
    }
    return out;
}

traffic::TrafficCarFactory EnterableTraffic(traffic::TrafficCarFactory dressed) {
    // Copied out before the member is overwritten, so the wrapper calls the earlier builder and
    // not itself.
    auto inner = dressed.build;
    dressed.build = [inner](GameObject& root, int kind) {
        const traffic::TrafficCarBody measures = inner ? inner(root, kind) : traffic::TrafficCarBody{};
        GameObject& door = GameObject::Create("HandleTrigger1", &root.transform());
        door.setTag("HandleTrigger1");
        // For a car 1.8 m wide the trigger is centred at x = -1.45 and spans -2.15 to -0.75,
        // overlapping the body by 0.15 m so no gap is left beside it.
        door.transform().setLocalPosition({-0.5f * measures.width - 0.55f, 0.0f, 0.0f});
        door.AddComponent<BoxCollider>(Vector3(1.4f, 1.8f, 1.6f), Vector3(0.0f, 1.1f, 0.0f)).setIsTrigger(true);
        // The last child: where the drivable copy takes the traffic car's place.
        GameObject::Create("SpawnSpot", &root.transform());
        return measures;
    };
    return dressed;
}

// Returns counts of what was built. If no parking ground qualifies, cars and buses stay 0 and the
// bikes are still placed.
ParkedVehicles PlaceParkedVehicles(std::shared_ptr<const art::ArtKit> kitPtr, std::shared_ptr<SoundLibrary> sounds,
                                   const city::CityPlan& plan, Vector3 near, float heading) {
    const art::ArtKit& kit = *kitPtr;
    ParkedVehicles made;
    const city::ParkingGround* lot = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const city::ParkingGround& g : plan.parkingGrounds) {
        if (g.variant == city::Variant::TrainStation) continue;  // the open world shows the airport
        // Measured on the ground plane: a plan point's y is the world's z.
        const float d = glm::length(g.area.centre - Vector2(near.x, near.z));
        if (d < best) best = d, lot = &g;
    }
    if (lot) {
        // A row of bays 3 m wide along the lot's axis, noses across it; the bus at the far end.
        const Vector2 axis = glm::normalize(lot->area.axis);
        const Vector2 across(-axis.y, axis.x);
        const auto world = [&](float u, float v) {
            const Vector2 p = lot->area.centre + axis * u + across * v;
            return Vector3(p.x, 0.0f, p.y);
        };
        // Headings count from +z, hence x first in atan2. An axis of (1, 0) gives across (0, 1):
        // cars face 0 degrees and the bus 90.
        const float carHeading = glm::degrees(std::atan2(across.x, across.y));
        const float busHeading = glm::degrees(std::atan2(axis.x, axis.y));
        const float rowAt = -lot->area.half.y + 3.0f;
        // Holds back 14 m for the bus, which is 11 m long and centred 6.5 m from the end. A half
        // length of 20 gives 26 / 3, cut to 8 bays, 6 of them filled; on a lot too short the count
        // is zero or less and the loop does not run.
        const int bays = std::min(12, static_cast<int>((2.0f * lot->area.half.x - 14.0f) / 3.0f));
        for (int i = 0; i < bays; ++i) {
            if (i % 3 == 2) continue;  // an empty bay now and then
            const float u = -lot->area.half.x + 1.5f + 3.0f * static_cast<float>(i);
            BuildParkedCar(Placed("ParkedCar", world(u, rowAt), carHeading), kit, *sounds, i % art::kTrafficKindCount);
            ++made.cars;
        }
        // The car row is centred 3 m from one edge and the bus 2 m from the other, so at a half
        // depth of 4 only 3 m separate their centre lines.
        if (lot->area.half.y > 4.0f) {
            BuildBus(Placed("Bus", world(lot->area.half.x - 6.5f, lot->area.half.y - 2.0f), busHeading), kit, *sounds);
            ++made.buses;
        }
    }
    // Bikes in a line along the kerb a few steps ahead of the start, leaving the walk clear.
    const Quaternion facing = math::Euler(0.0f, heading, 0.0f);
    for (int i = 0; i < 3; ++i) {
        // The offset turns with the heading. Centres 8, 10.2 and 12.4 m ahead leave 0.4 m between
        // bikes 1.8 m long.
        const Vector3 at = near + facing * Vector3(-0.9f, 0.0f, 8.0f + 2.2f * static_cast<float>(i));
        BuildBike(Placed("Bike", at, heading), kit, *sounds);
        ++made.bikes;
    }
    return made;
}

}  // namespace cabbie::openworld
