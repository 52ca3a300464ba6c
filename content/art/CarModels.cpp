/*
 * Builds low-poly cars out of boxes and cylinders from a handful of measurements. A shape comes
 * from one of two fixed tables, MakeCarMeshes turns it into meshes plus the positions of wheels
 * and hinges, and BuildCar hangs those on a root object as separate children and returns pointers
 * to them. Everything is in the car's space: y = 0 is the ground, +z the front, negative x the
 * left. Door length and hinge position are worked out in one place each, and the door panels,
 * their placing and the passenger's walking points all rest on them.
 */
#include "content/art/CarModels.h"

#include <numbers>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace cabbie::art {

namespace {

// Clearance and wheel width are not parameters, so every table row keeps the defaults of 0.28 m
// and 0.24 m. The measurements are a run of plain floats: two swapped in a row still compile and
// only show as a misshapen car.
CarShape Shape(std::string name, float length, float width, float bodyHeight, float cabinLength,
               float cabinTop, float cabinHeight, float cabinShift, float wheelRadius,
               float wheelBase, int doors, bool sign) {
    CarShape s;
    s.name = std::move(name);
    s.length = length;
    s.width = width;
    s.bodyHeight = bodyHeight;
    s.cabinLength = cabinLength;
    s.cabinTopLength = cabinTop;
    s.cabinHeight = cabinHeight;
    s.cabinShift = cabinShift;
    s.wheelRadius = wheelRadius;
    s.wheelBase = wheelBase;
    s.doorsPerSide = doors;
    s.roofSign = sign;
    return s;
}

// Rows are looked up by garage index, so their order matters. The table is built on the first call
// and lives on, which keeps the references handed out by GarageCarShape valid.
const std::vector<CarShape>& GarageShapes() {
    static const std::vector<CarShape> shapes = {
        Shape("Metro Classic", 4.2f, 1.75f, 0.60f, 2.2f, 1.5f, 0.55f, -0.10f, 0.32f, 2.5f, 2, true),
        Shape("Sprinter", 3.9f, 1.70f, 0.55f, 1.9f, 1.2f, 0.50f, -0.05f, 0.31f, 2.4f, 1, true),
        Shape("Boulevard", 4.7f, 1.85f, 0.62f, 2.4f, 1.7f, 0.56f, -0.15f, 0.34f, 2.8f, 2, true),
        Shape("Harbour Hauler", 4.9f, 1.95f, 0.85f, 3.4f, 3.1f, 0.80f, -0.45f, 0.38f, 3.0f, 2, true),
        Shape("Atlas Cab", 4.6f, 1.90f, 0.70f, 2.8f, 2.3f, 0.72f, -0.30f, 0.36f, 2.8f, 2, true),
        Shape("Nightline", 4.8f, 1.85f, 0.58f, 2.3f, 1.5f, 0.50f, -0.20f, 0.35f, 2.9f, 2, true),
        Shape("Comet", 4.4f, 1.90f, 0.52f, 1.9f, 1.1f, 0.45f, -0.30f, 0.35f, 2.7f, 1, true),
        Shape("Grand Tourer", 4.9f, 1.95f, 0.58f, 2.2f, 1.4f, 0.48f, -0.35f, 0.37f, 3.0f, 1, true),
        Shape("Road Star Cab", 4.7f, 1.90f, 0.66f, 2.5f, 1.9f, 0.58f, -0.20f, 0.37f, 2.9f, 2, true),
        Shape("Royal Limousine", 6.0f, 1.95f, 0.64f, 3.6f, 2.9f, 0.56f, -0.20f, 0.37f, 4.0f, 2, true),
    };
    return shapes;
}

const std::vector<CarShape>& TrafficShapes() {
    static const std::vector<CarShape> shapes = {
        Shape("Hatchback", 3.8f, 1.72f, 0.58f, 2.1f, 1.6f, 0.56f, -0.30f, 0.31f, 2.4f, 1, false),
        Shape("Saloon", 4.5f, 1.80f, 0.60f, 2.3f, 1.6f, 0.54f, -0.15f, 0.33f, 2.7f, 2, false),
        Shape("Van", 4.8f, 1.95f, 0.90f, 3.5f, 3.3f, 0.85f, -0.55f, 0.36f, 3.0f, 1, false),
        Shape("Pickup", 5.0f, 1.90f, 0.72f, 1.8f, 1.5f, 0.62f, 0.55f, 0.38f, 3.1f, 1, false),
    };
    return shapes;
}

float BodyTop(const CarShape& s) { return s.clearance + s.bodyHeight; }

std::shared_ptr<const Mesh> BodyMesh(const CarShape& s) {
    MeshBuilder b(s.name + " body");
    const float y0 = s.clearance, top = BodyTop(s), hl = s.length * 0.5f, hw = s.width * 0.5f;
    b.SelectSubMesh(kCarPaint);
    // The lower body, with the bonnet and boot a touch lower than the waist.
    b.Box({0, y0 + s.bodyHeight * 0.5f, 0}, {s.width, s.bodyHeight, s.length});
    // Roof panel over the glasshouse.
    const float roofY = top + s.cabinHeight;
    // Slightly larger than the top of the glass (0.80 against 0.78 of the width, 3 cm more at each
    // end), so the roof overhangs it as a thin lip.
    b.Box({0, roofY + 0.03f, s.cabinShift}, {s.width * 0.80f, 0.06f, s.cabinTopLength + 0.06f});
    b.SelectSubMesh(kCarGlass);
    b.TaperedBox({0, top, s.cabinShift}, {s.width * 0.92f, s.cabinLength},
                 {s.width * 0.78f, s.cabinTopLength}, s.cabinHeight);
    b.SelectSubMesh(kCarTrim);
    // Bumpers, grille and lamps all start 1 cm inside the body's end face, so no gap shows and no
    // faces coincide. The bumpers reach 9 cm past it, making the drawn car 0.18 m longer than
    // s.length.
    b.Box({0, y0 + 0.10f, hl + 0.04f}, {s.width * 0.98f, 0.20f, 0.10f});   // front bumper
    b.Box({0, y0 + 0.10f, -hl - 0.04f}, {s.width * 0.98f, 0.20f, 0.10f});  // rear bumper
    b.Box({0, y0 + s.bodyHeight * 0.45f, hl + 0.005f}, {s.width * 0.36f, 0.12f, 0.03f});  // grille
    // The sills stand 3 cm out from the body side, 1 cm less than the closed doors, whose lower
    // edge overlaps them.
    for (float side : {-1.0f, 1.0f}) {
        // Sills along the sides and the mirrors at the front of the glasshouse.
        b.Box({side * (hw + 0.01f), y0 + 0.06f, 0}, {0.04f, 0.12f, s.length * 0.62f});
        b.Box({side * (hw + 0.08f), top + 0.08f, s.cabinShift + s.cabinLength * 0.5f - 0.1f},
              {0.14f, 0.10f, 0.08f});
    }
    b.SelectSubMesh(kCarHeadlights);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * hw * 0.66f, y0 + s.bodyHeight * 0.62f, hl + 0.01f}, {s.width * 0.22f, 0.12f, 0.04f});
    b.SelectSubMesh(kCarTaillights);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * hw * 0.70f, y0 + s.bodyHeight * 0.66f, -hl - 0.01f}, {s.width * 0.20f, 0.11f, 0.04f});
    return std::make_shared<const Mesh>(b.Build());
}

std::shared_ptr<const Mesh> WheelMesh(const CarShape& s) {
    MeshBuilder b(s.name + " wheel");
    // Cylinders stand along +Y; a quarter turn about z lays the axle along x.
    b.SetTransform(glm::rotate(Matrix4(1.0f), std::numbers::pi_v<float> * 0.5f, Vector3(0, 0, 1)));
    b.SelectSubMesh(0);
    // Starting half a width below zero centres the wheel on its origin, so turning the object
    // about x spins it in place instead of making it wobble.
    b.Cylinder({0, -s.wheelWidth * 0.5f, 0}, s.wheelRadius, s.wheelWidth, 12);
    b.SelectSubMesh(1);
    // The rim runs right through the tyre and sticks out 1 cm at both ends; at equal width its
    // faces would coincide with the tyre's.
    b.Cylinder({0, -s.wheelWidth * 0.5f - 0.01f, 0}, s.wheelRadius * 0.58f, s.wheelWidth + 0.02f, 8);
    return std::make_shared<const Mesh>(b.Build());
}

std::shared_ptr<const Mesh> RoofSignMesh() {
    MeshBuilder b("taxi sign");
    b.TaperedBox({0, 0, 0}, {0.62f, 0.26f}, {0.52f, 0.16f}, 0.18f);
    return std::make_shared<const Mesh>(b.Build());
}

// A door panel from the hinge (z = 0) backwards, its outer face just proud of the body side.
std::shared_ptr<const Mesh> DoorMesh(const CarShape& s, int side) {
    MeshBuilder b(s.name + (side == 0 ? " door left" : " door right"));
    const float len = DoorLength(s), outward = side == 0 ? -1.0f : 1.0f;
    const float panelHeight = s.bodyHeight * 0.86f;
    // Submeshes 0, 1 and 2 are drawn with paint, glass and trim, in the order BuildCar lists the
    // door materials; change both together.
    b.SelectSubMesh(0);
    b.Box({outward * 0.02f, panelHeight * 0.5f, -len * 0.5f}, {0.04f, panelHeight, len});
    b.SelectSubMesh(1);
    b.Box({outward * 0.015f, panelHeight + s.cabinHeight * 0.42f, -len * 0.5f},
          {0.03f, s.cabinHeight * 0.8f, len * 0.92f});
    b.SelectSubMesh(2);
    b.Box({outward * 0.05f, panelHeight * 0.72f, -len * 0.75f}, {0.03f, 0.04f, 0.16f});  // handle
    return std::make_shared<const Mesh>(b.Build());
}

GameObject& Part(GameObject& parent, const char* name, std::shared_ptr<const Mesh> mesh,
                 std::vector<std::shared_ptr<Material>> materials, Vector3 position) {
    GameObject& g = GameObject::Create(name, &parent.transform());
    g.transform().setLocalPosition(position);
    g.AddComponent<MeshRenderer>(std::move(mesh), std::move(materials));
    return g;
}

}  // namespace

// The 4 cm is the gap between neighbouring doors. Metro Classic: 2.2 / 2 - 0.04 = 1.06 m.
// doorsPerSide must be at least 1, since it divides here.
float DoorLength(const CarShape& s) { return s.cabinLength / static_cast<float>(s.doorsPerSide) - 0.04f; }

// The front hinge sits 2 cm behind the cabin's front edge, and each further door starts one door
// and one gap behind. Metro Classic: front at -0.10 + 1.10 - 0.02 = 0.98, rear at 0.98 - 1.10 =
// -0.12, so the rear door ends at -1.18, 2 cm short of the cabin's back at -1.20.
Vector3 DoorHinge(const CarShape& s, int side, int index) {
    const float frontHinge = s.cabinShift + s.cabinLength * 0.5f - 0.02f;
    return {(side == 0 ? -0.5f : 0.5f) * s.width, s.clearance + 0.04f,
            frontHinge - static_cast<float>(index) * (DoorLength(s) + 0.04f)};
}

Vector3 BoardingPoint(const CarShape& s, float clearance) {
    // Opened, the door stands out from its hinge; on the way it sweeps the quarter circle
    // behind the hinge. A point that far behind the hinge and a little out from the side is
    // clear of all of it.
    constexpr float kOut = 0.55f;  // m out from the body side: a step from the opening
    const Vector3 hinge = DoorHinge(s, 1, PassengerDoorIndex(s));
    // Metro Classic with a clearance of 0.3: x = 0.875 + 0.55 = 1.425 and z = -0.12 - 1.06 - 0.3 =
    // -1.48. The clearance is kept along z alone, so kOut can change without bringing the point
    // nearer to the swing.
    return {hinge.x + kOut, 0.0f, hinge.z - DoorLength(s) - clearance};
}

// Gives only the two corner points; the walk still has to end at BoardingPoint. Metro Classic with
// 0.3: x = 0.875 + 1.06 + 0.6 = 2.535, first at z = 0.18, then at z = -1.48.
std::vector<Vector3> BoardingApproachPoints(const CarShape& s, float clearance) {
    const Vector3 hinge = DoorHinge(s, 1, PassengerDoorIndex(s));
    const float out = hinge.x + DoorLength(s) + 2.0f * clearance;
    return {{out, 0.0f, hinge.z + clearance}, {out, 0.0f, BoardingPoint(s, clearance).z}};
}

const CarShape& GarageCarShape(int car) {
    const auto& all = GarageShapes();
    // Out-of-range cars clamp to the first or last row.
    return all[static_cast<std::size_t>(car < 0 ? 0 : (car > 9 ? 9 : car))];
}

const CarShape& TrafficCarShape(int kind) {
    const auto& all = TrafficShapes();
    // Kinds past the end wrap round, so 5 gives the saloon again, while negative ones give the
    // hatchback. Any running number can therefore pick a traffic car.
    return all[static_cast<std::size_t>(kind < 0 ? 0 : kind % kTrafficKindCount)];
}

CarMeshes MakeCarMeshes(const CarShape& s) {
    CarMeshes m;
    m.body = BodyMesh(s);
    m.wheel = WheelMesh(s);
    if (s.roofSign) m.roofSign = RoofSignMesh();
    const float axle = s.wheelBase * 0.5f;
    // Puts the tyre's outer face 2 cm outside the body. The body is a solid box without wheel
    // arches, so a wheel set further in would vanish inside it. The hub height of one radius rests
    // the tyre on y = 0.
    const float track = s.width * 0.5f - s.wheelWidth * 0.5f + 0.02f;
    m.wheelPositions = {Vector3{-track, s.wheelRadius, axle}, Vector3{track, s.wheelRadius, axle},
                        Vector3{-track, s.wheelRadius, -axle}, Vector3{track, s.wheelRadius, -axle}};
    for (int side = 0; side < 2; ++side) {
        // The door arrays hold two per side, so doorsPerSide may not exceed 2. With one door the
        // second slot keeps a null mesh.
        for (int d = 0; d < s.doorsPerSide; ++d) {
            m.doors[static_cast<std::size_t>(side)][static_cast<std::size_t>(d)] = DoorMesh(s, side);
            m.hingePositions[static_cast<std::size_t>(side)][static_cast<std::size_t>(d)] = DoorHinge(s, side, d);
        }
    }
    return m;
}

CarRig BuildCar(GameObject& root, const ArtKit& kit, const CarShape& shape,
                std::shared_ptr<Material> paint, const CarMeshes* shared, bool ownLamps) {
    // Glass, rims and plate are the kit's own materials here, so changing them through the rig
    // changes every car that shares them.
    return BuildCar(root, kit, shape, CarMaterials{std::move(paint), kit.carGlass, kit.rim, kit.plate}, shared, ownLamps);
}

CarRig BuildCar(GameObject& root, const ArtKit& kit, const CarShape& shape, const CarMaterials& look,
                const CarMeshes* shared, bool ownLamps) {
    const std::shared_ptr<Material>& paint = look.paint;
    // Stock shapes take the kit's meshes, so cars of one shape batch together.
    if (!shared) shared = kit.CarMeshesOf(shape);
    // Meshes come from the caller, else from the kit, else are made here. The parts take shared
    // ownership, so the local set may go when this returns. A set passed in must belong to the
    // same shape: door count and sign height are read from the shape, hinges and wheel positions
    // from the set.
    const CarMeshes own = shared ? CarMeshes{} : MakeCarMeshes(shape);
    const CarMeshes& m = shared ? *shared : own;
    CarRig rig;
    rig.root = &root;
    rig.materials = look;
    rig.headlights = ownLamps ? std::make_shared<Material>(*kit.headlight) : kit.headlight;
    rig.taillights = ownLamps ? std::make_shared<Material>(*kit.taillight) : kit.taillight;
    rig.body = &Part(root, "Body", m.body,
                     {paint, look.glass, kit.trim, rig.headlights, rig.taillights}, {0, 0, 0});
    static constexpr const char* kWheelNames[] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
    for (std::size_t i = 0; i < 4; ++i)
        rig.wheels[i] = &Part(root, kWheelNames[i], m.wheel, {kit.tyre, look.rim}, m.wheelPositions[i]);
    // Names are indexed by side then door, but rig.doors runs front pair first: front right is 0 *
    // 2 + 1 = 1, rear left 1 * 2 + 0 = 2. A two-door car leaves slots 2 and 3 null.
    static constexpr const char* kDoorNames[2][2] = {{"Door_FL", "Door_RL"}, {"Door_FR", "Door_RR"}};
    for (std::size_t side = 0; side < 2; ++side)
        for (std::size_t d = 0; d < static_cast<std::size_t>(shape.doorsPerSide); ++d)
            rig.doors[d * 2 + side] = &Part(root, kDoorNames[side][d], m.doors[side][d],
                                            {paint, look.glass, kit.trim}, m.hingePositions[side][d]);
    // One plate shape for every car (immutable, so shared across engines too).
    static const auto plateMesh = [] {
        MeshBuilder b("plate");
        b.Box({0, 0, 0}, {0.52f, 0.13f, 0.02f});
        return std::make_shared<const Mesh>(b.Build());
    }();
    rig.plate = &Part(root, "Plate", plateMesh, {look.plate},
                      {0, shape.clearance + shape.bodyHeight * 0.38f, -shape.length * 0.5f - 0.02f});
    // The mesh decides whether there is a sign. Its base lies on top of the 6 cm roof panel: 0.88
    // + 0.55 + 0.06 = 1.49 m on the Metro Classic.
    if (m.roofSign)
        rig.roofSign = &Part(root, "TaxiSign", m.roofSign, {kit.taxiSign},
                             {0, BodyTop(shape) + shape.cabinHeight + 0.06f, shape.cabinShift});
    return rig;
}

}  // namespace cabbie::art
