#include "content/garage/Showroom.h"

#include <algorithm>
#include <string>

#include "content/art/CarModels.h"
#include "content/art/Palette.h"
#include "content/vehicles/DrivableCar.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "game/garage/CameraAnimation.h"
#include "game/garage/CameraRot.h"
#include "game/garage/CarStance.h"
#include "game/garage/Customization.h"
#include "game/garage/Turntable.h"

namespace cabbie::garage {
namespace {

constexpr float kTurntableRadius = 3.2f;  // m
constexpr float kTurntableTop = 0.14f;    // m above the floor

GameObject& Block(const std::string& name, Transform& parent, PrimitiveType type, std::shared_ptr<Material> material,
                  Vector3 position, Vector3 scale) {
    GameObject& g = CreatePrimitive(type, std::move(material), &parent);
    g.setName(name);
    g.transform().setLocalPosition(position);
    g.transform().setLocalScale(scale);
    return g;
}

std::shared_ptr<Material> Glowing(const char* name, unsigned hex, float glow) {
    auto m = MakeMaterial(name, ColorFromHex(hex));
    const Vector4 c = ColorFromHex(hex);
    m->emission = Vector3(c.r, c.g, c.b) * glow;
    return m;
}

// The studio round the turntable: a dark floor, two walls with yellow light strips and a
// ceiling row of lamps, lit from above the camera's shoulder.
void BuildRoom(GameObject& room) {
    Transform& t = room.transform();
    auto floor = MakeMaterial("GarageFloor", ColorFromHex(0x2A2E34));
    auto wall = MakeMaterial("GarageWall", ColorFromHex(0x3B414A));
    auto panel = MakeMaterial("GaragePanel", ColorFromHex(0x323840));
    auto strip = Glowing("GarageStrip", palette::kTaxiYellow, 0.9f);
    auto lamp = Glowing("GarageLamp", 0xFFF4D6, 1.2f);
    Block("Floor", t, PrimitiveType::Plane, floor, {0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 4.0f}).GetComponent<MeshRenderer>()->castShadows =
        false;
    Block("BackWall", t, PrimitiveType::Cube, wall, {0.0f, 3.5f, -9.0f}, {40.0f, 7.0f, 0.4f});
    Block("SideWall", t, PrimitiveType::Cube, wall, {-11.0f, 3.5f, 0.0f}, {0.4f, 7.0f, 40.0f});
    for (int i = 0; i < 5; ++i) {
        const float x = -12.0f + 6.0f * static_cast<float>(i);
        Block("WallPanel" + std::to_string(i), t, PrimitiveType::Cube, panel, {x, 3.0f, -8.75f}, {5.2f, 4.6f, 0.1f});
    }
    Block("BackStrip", t, PrimitiveType::Cube, strip, {0.0f, 0.45f, -8.7f}, {40.0f, 0.12f, 0.05f});
    Block("SideStrip", t, PrimitiveType::Cube, strip, {-10.75f, 0.45f, 0.0f}, {0.05f, 0.12f, 40.0f});
    for (int i = 0; i < 4; ++i)
        Block("Lamp" + std::to_string(i), t, PrimitiveType::Cube, lamp, {-6.0f + 4.0f * static_cast<float>(i), 6.6f, -4.0f},
              {2.4f, 0.08f, 0.6f});

    // The platform: a brushed disc on a glowing yellow rim.
    auto disc = MakeMaterial("Turntable", ColorFromHex(0x8E949B));
    Block("TurntableRim", t, PrimitiveType::Cylinder, strip, {0.0f, 0.05f, 0.0f},
          {kTurntableRadius * 2.0f + 0.3f, 0.05f, kTurntableRadius * 2.0f + 0.3f});
    Block("TurntableBase", t, PrimitiveType::Cylinder, MakeMaterial("TurntableBase", ColorFromHex(0x30343A)),
          {0.0f, 0.04f, 0.0f}, {kTurntableRadius * 2.0f + 1.2f, 0.04f, kTurntableRadius * 2.0f + 1.2f});
    Block("TurntableDisc", t, PrimitiveType::Cylinder, disc, {0.0f, kTurntableTop * 0.5f, 0.0f},
          {kTurntableRadius * 2.0f, kTurntableTop * 0.5f, kTurntableRadius * 2.0f});
}

// A fitted cover over the body and the cabin, leaving the wheels in sight: the car's shape
// shows through the cloth, its paint and glass do not.
GameObject& DustCover(GameObject& car, const art::CarShape& s, const std::shared_ptr<Material>& cloth) {
    GameObject& cover = GameObject::Create("DustCover", &car.transform());
    Transform& t = cover.transform();
    // Wide enough to take in the doors and mirrors, down to the sills.
    const float bottom = s.clearance - 0.02f;
    const float top = s.clearance + s.bodyHeight + 0.04f;
    Block("Body", t, PrimitiveType::Cube, cloth, {0.0f, (bottom + top) * 0.5f, 0.0f},
          {s.width + 0.34f, top - bottom, s.length + 0.16f});
    Block("Cabin", t, PrimitiveType::Cube, cloth, {0.0f, top + s.cabinHeight * 0.5f, s.cabinShift},
          {s.width + 0.16f, s.cabinHeight + 0.12f, s.cabinLength + 0.3f});
    Block("Hem", t, PrimitiveType::Cube, cloth, {0.0f, bottom + 0.04f, 0.0f}, {s.width + 0.42f, 0.08f, s.length + 0.24f});
    return cover;
}

}  // namespace

Vector3 ShowroomCameraPosition(Vector3 origin) { return origin + Vector3(7.2f, 3.1f, 9.4f); }
// Above the car's middle, so the car stands in the lower half under the garage's card strip.
Vector3 ShowroomCameraTarget(Vector3 origin) { return origin + Vector3(0.2f, 1.55f, 0.0f); }

void FillCustomization(Customization& page, const Showroom& room) {
    page.colours.clear();
    page.materials.clear();
    for (int car = 0; car < static_cast<int>(room.rigs.size()); ++car) {
        page.colours.push_back(GarageCarColours(car));
        page.materials.push_back(LookMaterials(room.rigs[static_cast<std::size_t>(car)].materials));
    }
}

Showroom BuildShowroom(const art::ArtKit& kit, Vector3 origin) {
    Showroom out;
    GameObject& room = GameObject::Create("Showroom");
    room.transform().setPosition(origin);
    BuildRoom(room);
    out.room = room;

    GameObject& sun = GameObject::Create("ShowroomLight", &room.transform());
    sun.transform().setEulerAngles({58.0f, -28.0f, 0.0f});
    Light& light = sun.AddComponent<Light>();
    light.intensity = 1.05f;
    light.shadowStrength = 0.6f;
    RenderSettings& look = RenderSettings::Current();
    look.ambientLight = {0.42f, 0.42f, 0.46f};
    look.fog = false;

    // The cars stand on a turning plate at the disc's height; the plate is the carousel, the
    // object the menu shows and hides as the garage.
    GameObject& carousel = GameObject::Create("Garage", &room.transform());
    carousel.transform().setLocalPosition({0.0f, kTurntableTop, 0.0f});
    // Starts turned away from the camera, so the first seconds in the garage show the car from
    // its front three-quarter side as the plate turns.
    carousel.transform().setLocalEulerAngles({0.0f, -70.0f, 0.0f});
    out.turntable = carousel.AddComponent<Turntable>();
    out.carousel = carousel;
    auto cloth = MakeMaterial("DustCover", ColorFromHex(0x8A9099));
    for (int car = 0; car < art::kGarageCarCount; ++car) {
        const art::CarShape& shape = art::GarageCarShape(car);
        GameObject& root = GameObject::Create("Car" + std::to_string(car), &carousel.transform());
        // Each car has its own paint, glass and rims, so the garage repaints one car alone.
        out.rigs.push_back(art::BuildCar(root, kit, shape, art::OwnCarMaterials(kit, car)));
        const art::CarRig& rig = out.rigs.back();
        CarStance& stance = root.AddComponent<CarStance>();
        stance.wheelBase = shape.wheelBase;
        for (GameObject* part : {rig.body, rig.plate, rig.roofSign}) if (part) stance.raised.emplace_back(part->transform());
        for (GameObject* door : rig.doors) if (door) stance.raised.emplace_back(door->transform());
        for (std::size_t i = 0; i < rig.wheels.size(); ++i) if (rig.wheels[i]) stance.wheels[i] = rig.wheels[i]->transform();
        out.stances.emplace_back(stance);
        // Car 0 is owned from the start: its lock entry exists but shows nothing.
        GameObject& cover = car == 0 ? GameObject::Create("DustCover", &root.transform()) : DustCover(root, shape, cloth);
        cover.SetActive(false);
        root.SetActive(false);
        out.cars.emplace_back(root);
        out.dustCovers.emplace_back(cover);
    }

    GameObject& eye = GameObject::Create("MenuCamera");
    eye.setTag("MainCamera");
    eye.transform().setPosition(ShowroomCameraPosition(origin));
    eye.transform().LookAt(ShowroomCameraTarget(origin));
    Camera& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 30.0f;
    camera.farClipPlane = 120.0f;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = ColorFromHex(0x1C1F24);
    out.camera = camera;

    // The viewpoints: each car framed by its length, and close-ups of the plate at the back,
    // a front wheel and the side windows.
    CameraAnimation& glides = eye.AddComponent<CameraAnimation>();
    auto view = [](Vector3 from, Vector3 at) { return CameraAnimation::Viewpoint{from, math::LookRotation(at - from)}; };
    const Vector3 target = ShowroomCameraTarget(origin), standard = ShowroomCameraPosition(origin);
    for (int car = 0; car < art::kGarageCarCount; ++car) {
        const float scale = std::clamp(art::GarageCarShape(car).length / 5.0f, 0.85f, 1.25f);
        glides.cameraTarget.push_back(view(target + (standard - target) * scale, target));
    }
    // The customisation and tuning pages cover the lower third of the screen: their view looks
    // at a point under the car's middle, so the car stands in the upper part of the picture.
    const Vector3 paintLook = origin + Vector3(0.2f, -0.15f, 0.0f);
    glides.cameraPaint = view(paintLook + (standard - target) * 0.85f + Vector3(0.0f, 0.3f, 0.0f), paintLook);
    glides.carCover = out.dustCovers;
    // The paint view's orbit circles the turntable's middle, never dipping under the floor.
    CameraRot& orbit = eye.AddComponent<CameraRot>();
    GameObject& pivot = GameObject::Create("Cam Target", &room.transform());
    pivot.transform().setPosition(paintLook);
    orbit.targetObject = pivot.transform();
    orbit.currentDistance = glm::length(glides.cameraPaint.position - paintLook);
    orbit.yMinLimit = 4.0f;
    orbit.yMaxLimit = 50.0f;
    orbit.lowFieldOfView = 30.0f;
    orbit.highFieldOfView = 34.0f;
    orbit.rotateOnOff = 1.0f;
    orbit.RotationSpeed = 0.1f;
    orbit.setEnabled(false);
    glides.cameraRot = orbit;
    out.orbit = orbit;
    glides.cameraNumberPlate = view(origin + Vector3(-1.5f, 1.2f, -7.5f), origin + Vector3(0.0f, 0.6f, 0.0f));
    glides.cameraRim = view(origin + Vector3(4.2f, 0.9f, 3.4f), origin + Vector3(0.8f, 0.5f, 1.0f));
    glides.cameraWindow = view(origin + Vector3(6.0f, 2.2f, 1.0f), origin + Vector3(0.0f, 1.1f, 0.0f));
    out.glides = glides;
    return out;
}

}  // namespace cabbie::garage
