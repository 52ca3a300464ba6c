#include "content/openworld/OpenWorldVehicles.h"

#include <cmath>
#include <limits>
#include <vector>

#include "content/art/CarModels.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "game/openworld/ArrowOnOff.h"
#include "game/openworld/DestroyFarObject.h"
#include "game/openworld/OpenWorldLayers.h"

namespace cabbie::openworld {
namespace {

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

// Solid for the figure and the camera, a "Vehicle" to the spawner, and a hole in the walkers'
// mesh; left alone by the far-object check unless abandoned with its engine running.
GameObject& Part(GameObject& parent, PrimitiveType type, std::shared_ptr<Material> m, Vector3 at, Vector3 scale,
                 Vector3 euler = Vector3(0.0f));

void MakeVehicle(GameObject& root, const art::ArtKit& kit, Vector3 size) {
    root.setTag(kVehicleTag);
    root.AddComponent<BoxCollider>(size, Vector3(0.0f, size.y * 0.5f, 0.0f));
    auto& obstacle = root.AddComponent<NavMeshObstacle>();
    obstacle.shape = NavMeshObstacle::Shape::kBox;
    obstacle.size = size;
    obstacle.center = Vector3(0.0f, size.y * 0.5f, 0.0f);
    auto& far = root.AddComponent<DestroyFarObject>();
    far.vehicle = true;
    far.vehicleStatus = VehicleStatus::EmptyOff;
    // The marker over it, shown when the player on foot comes near.
    GameObject& marker = Part(root, PrimitiveType::Cube, kit.accent, {0.0f, size.y + 1.2f, 0.0f}, Vector3(0.5f), {45, 0, 45});
    marker.setName("Arrow");
    marker.SetActive(false);
    root.AddComponent<ArrowOnOff>().arrowChild = marker;
}

GameObject& Part(GameObject& parent, PrimitiveType type, std::shared_ptr<Material> m, Vector3 at, Vector3 scale,
                 Vector3 euler) {
    GameObject& g = CreatePrimitive(type, std::move(m), &parent.transform());
    g.transform().setLocalPosition(at);
    g.transform().setLocalScale(scale);
    g.transform().setLocalEulerAngles(euler);
    return g;
}

GameObject& Placed(const char* name, Vector3 at, float heading) {
    GameObject& g = GameObject::Create(name);
    g.transform().SetPositionAndRotation(at, math::Euler(0.0f, heading, 0.0f));
    return g;
}

}  // namespace

void BuildParkedCar(GameObject& root, const art::ArtKit& kit, int kind) {
    const art::CarShape& shape = art::TrafficCarShape(kind);
    const auto& paints = kit.trafficPaints;
    art::BuildCar(root, kit, shape, paints[static_cast<std::size_t>(kind) % paints.size()]);
    MakeVehicle(root, kit, {shape.width, shape.clearance + shape.bodyHeight + shape.cabinHeight, shape.length});
}

void BuildBus(GameObject& root, const art::ArtKit& kit) {
    const art::CarShape shape = BusShape();
    art::BuildCar(root, kit, shape, art::ArtKit::MakePaint(0x2E86AB, "BusPaint"));
    MakeVehicle(root, kit, {shape.width, shape.clearance + shape.bodyHeight + shape.cabinHeight, shape.length});
}

void BuildBike(GameObject& root, const art::ArtKit& kit) {
    // Two wheels, a frame, a seat and the bars, about 1.8 m long.
    for (float z : {-0.55f, 0.55f}) Part(root, PrimitiveType::Cylinder, kit.tyre, {0.0f, 0.33f, z}, {0.66f, 0.06f, 0.66f}, {0, 0, 90});
    Part(root, PrimitiveType::Cube, kit.accent, {0.0f, 0.62f, 0.0f}, {0.08f, 0.08f, 1.1f}, {-12, 0, 0});
    Part(root, PrimitiveType::Cube, kit.trim, {0.0f, 0.86f, -0.25f}, {0.22f, 0.06f, 0.32f});
    Part(root, PrimitiveType::Cube, kit.metal, {0.0f, 1.0f, 0.5f}, {0.62f, 0.04f, 0.04f});
    MakeVehicle(root, kit, {0.5f, 1.1f, 1.8f});
}

ParkedVehicles PlaceParkedVehicles(const art::ArtKit& kit, const city::CityPlan& plan, Vector3 near, float heading) {
    ParkedVehicles made;
    const city::ParkingGround* lot = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const city::ParkingGround& g : plan.parkingGrounds) {
        if (g.variant == city::Variant::TrainStation) continue;  // the open world shows the airport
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
        const float carHeading = glm::degrees(std::atan2(across.x, across.y));
        const float busHeading = glm::degrees(std::atan2(axis.x, axis.y));
        const float rowAt = -lot->area.half.y + 3.0f;
        const int bays = std::min(12, static_cast<int>((2.0f * lot->area.half.x - 14.0f) / 3.0f));
        for (int i = 0; i < bays; ++i) {
            if (i % 3 == 2) continue;  // an empty bay now and then
            const float u = -lot->area.half.x + 1.5f + 3.0f * static_cast<float>(i);
            BuildParkedCar(Placed("ParkedCar", world(u, rowAt), carHeading), kit, i % art::kTrafficKindCount);
            ++made.cars;
        }
        if (lot->area.half.y > 4.0f) {
            BuildBus(Placed("Bus", world(lot->area.half.x - 6.5f, lot->area.half.y - 2.0f), busHeading), kit);
            ++made.buses;
        }
    }
    // Bikes in a line along the kerb a few steps ahead of the start, leaving the walk clear.
    const Quaternion facing = math::Euler(0.0f, heading, 0.0f);
    for (int i = 0; i < 3; ++i) {
        const Vector3 at = near + facing * Vector3(-0.9f, 0.0f, 8.0f + 2.2f * static_cast<float>(i));
        BuildBike(Placed("Bike", at, heading), kit);
        ++made.bikes;
    }
    return made;
}

}  // namespace cabbie::openworld
