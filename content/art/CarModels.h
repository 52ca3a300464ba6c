#pragma once
// Low-poly cars: a body (paint, glass, trim, head- and taillights as submeshes), wheels
// spinning about their own x axis, and doors as separate objects hinged at their front edge
// so they can swing open (closed pose: local rotation identity).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/art/ArtKit.h"
#include "content/art/CarLooks.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace cabbie::art {

// Body submesh order, matching the materials BuildCar hands the body renderer.
enum CarBodyPart { kCarPaint = 0, kCarGlass, kCarTrim, kCarHeadlights, kCarTaillights };

struct CarShape {
    std::string name;
    float length = 4.4f;          // m, bumper to bumper
    float width = 1.8f;           // m
    float clearance = 0.28f;      // m, ground to the bottom of the body
    float bodyHeight = 0.62f;     // m, the lower body box
    float cabinLength = 2.3f;     // m, along the body at the waistline
    float cabinTopLength = 1.6f;  // m, at the roof
    float cabinHeight = 0.55f;    // m
    float cabinShift = -0.15f;    // m, the cabin's centre behind the body's (negative: back)
    float wheelRadius = 0.34f;    // m
    float wheelWidth = 0.24f;     // m
    float wheelBase = 2.6f;       // m, front axle to rear axle
    int doorsPerSide = 2;
    bool roofSign = false;  // the taxi light on the roof

    bool operator==(const CarShape&) const = default;
};

// The ten garage cars, in garage order (0 Metro Classic ... 9 Royal Limousine), all taxis.
const CarShape& GarageCarShape(int car);
// Street traffic: 0 hatchback, 1 saloon, 2 van, 3 pickup.
const CarShape& TrafficCarShape(int kind);
inline constexpr int kGarageCarCount = 10;
inline constexpr int kTrafficKindCount = 4;

struct CarMeshes {
    std::shared_ptr<const Mesh> body, wheel, roofSign;
    // Door panels hinged at local z = 0, extending backwards; [side][index], side 0 left.
    std::array<std::array<std::shared_ptr<const Mesh>, 2>, 2> doors;
    std::array<Vector3, 4> wheelPositions;  // FL, FR, RL, RR at their hubs
    std::array<std::array<Vector3, 2>, 2> hingePositions;
};
CarMeshes MakeCarMeshes(const CarShape& shape);

// The parts of a built car, for animators and the garage (raw pointers: use at once, or
// keep as Refs).
struct CarRig {
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    std::array<GameObject*, 4> wheels{};  // "Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"
    std::array<GameObject*, 4> doors{};   // "Door_FL", "Door_FR", "Door_RL", "Door_RR"; may be null
    GameObject* plate = nullptr;          // "Plate" at the rear
    GameObject* roofSign = nullptr;       // "TaxiSign", taxis only
    // The paint, glass, rim and plate materials the car is drawn with.
    CarMaterials materials;
    // The car's lamp materials: its own when built with `ownLamps` (brake lights, night
    // driving), else the kit's shared ones.
    std::shared_ptr<Material> headlights, taillights;
};

// The local rotation of a door swung open by `degrees` (0 closed): its rear edge moves
// outwards on either side.
inline Quaternion DoorOpenRotation(bool rightSide, float degrees) {
    return math::Euler(0.0f, rightSide ? -degrees : degrees, 0.0f);
}

// A door from its hinge (at its front edge) to its rear edge, in m.
float DoorLength(const CarShape& shape);
// The hinge of door `index` (0 front, 1 rear) on `side` (0 left, 1 right), in the car's space.
Vector3 DoorHinge(const CarShape& shape, int side, int index);
// The door a passenger gets in by: the rear one on the kerb (right) side, the only one there on
// a two-door car.
inline int PassengerDoorIndex(const CarShape& shape) { return shape.doorsPerSide - 1; }

// Where a passenger getting in stops, on the ground in the car's space: beside the car and
// behind the passenger door's swing, so the door opens towards them and never through them.
// `clearance` is how far they stay from everywhere the door sweeps (m).
Vector3 BoardingPoint(const CarShape& shape, float clearance);
// The way there round the door's reach: straight out from the car ahead of the door's
// hinge to twice `clearance` beyond the open door's edge, back level with the boarding point,
// and in. Walking from one point to the next keeps `clearance` from everywhere the door
// sweeps.
std::vector<Vector3> BoardingApproachPoints(const CarShape& shape, float clearance);

// Builds the car's parts as children of `root` (facing +Z, wheels on y = 0). `paint` is the
// body colour (ArtKit::MakePaint for a car of its own, a shared traffic paint otherwise).
// `meshes` may be given to share one set between many cars of the same shape.
CarRig BuildCar(GameObject& root, const ArtKit& kit, const CarShape& shape,
                std::shared_ptr<Material> paint, const CarMeshes* meshes = nullptr,
                bool ownLamps = false);
// The same drawn with `materials` (a garage car's own, OwnCarMaterials).
CarRig BuildCar(GameObject& root, const ArtKit& kit, const CarShape& shape, const CarMaterials& materials,
                const CarMeshes* meshes = nullptr, bool ownLamps = false);

}  // namespace cabbie::art
