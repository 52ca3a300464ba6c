#include "content/levels/CutScene.h"

#include <algorithm>
#include <string>

#include "content/art/FigureAnimations.h"
#include "content/art/Figures.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/ClampIndex.h"
#include "game/openworld/CutSceneViewer.h"
#include "game/openworld/DoorTwin.h"
#include "game/openworld/DriverManager.h"
#include "game/openworld/DriverWalk.h"
#include "game/openworld/DummyDriverBody.h"
#include "game/openworld/OpeningCutScene.h"
#include "game/ui/UiKit.h"

namespace cabbie::levels {

namespace {

// The door poses DriverManager swings the front door between. The door's own frame (below)
// turns them into a swing about the hinge, outwards at the rear edge.
const Vector3 kFrontDoorClosed{-90.0f, 90.0f, -276.0f};
const Vector3 kFrontDoorOpen{-170.0f, 90.0f, -276.0f};

constexpr float kBodyRadius = 0.25f;  // m, the dummy driver's capsule
constexpr float kBodyHeight = 1.7f;

GameObject* FindDeep(Transform& t, std::string_view name) {
    if (t.gameObject().name() == name) return &t.gameObject();
    for (Transform* child : t.children())
        if (GameObject* found = FindDeep(*child, name)) return found;
    return nullptr;
}

Vector3 At(const Transform& frame, Vector3 local) { return frame.position() + frame.rotation() * local; }

// The ground under `p`: the first solid, unmoving surface below it, else `p`'s own height.
// A point of the walk in the world, on the ground where there is ground.
Vector3 OnGround(const Transform& frame, Vector3 local) {
    Vector3 p = At(frame, local);
    if (const auto ground = OpeningCutScene::GroundUnder(p)) p.y = *ground;
    return p;
}

void Aim(Transform& camera, const Transform& frame, const CameraShot& shot) {
    const Vector3 from = At(frame, shot.position);
    camera.SetPositionAndRotation(from, math::LookRotation(At(frame, shot.lookAt) - from));
}

// "Sit" as getting in: he stands while the door opens, steps forward along the car, then
// slides sideways into the seat as he sits down. The clip's root track carries him there, in
// his own frame (he faces along the car when he arrives): `into` is right, up and forward.
std::shared_ptr<const AnimationClip> GetInClip(const AnimatorController& figure, Vector3 into) {
    const AnimatorController::State* idle = figure.FindState("Idle");
    const AnimatorController::State* sit = figure.FindState("Sit");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "GetIn";
    clip->loop = false;
    constexpr float kDoorOpen = 1.3f, kStepped = 2.1f, kSeated = 3.0f;
    clip->length = kSeated;
    if (!idle || !sit || !idle->clip || !sit->clip) return clip;
    const auto& standing = idle->clip->tracks;
    const auto& seated = sit->clip->tracks;
    for (std::size_t i = 0; i < standing.size() && i < seated.size(); ++i) {
        AnimationTrack track{standing[i].path, {}, {}};
        const auto stand = standing[i].SampleRotation(0.0f), down = seated[i].SampleRotation(0.0f);
        if (stand && down) track.rotations = {{0.0f, *stand}, {kStepped, *stand}, {kSeated, *down}};
        const auto standAt = standing[i].SamplePosition(0.0f), downAt = seated[i].SamplePosition(0.0f);
        if (standAt && downAt) track.positions = {{0.0f, *standAt}, {kStepped, *standAt}, {kSeated, *downAt}};
        clip->tracks.push_back(std::move(track));
    }
    clip->tracks.push_back({"", {}, {{0.0f, Vector3(0.0f)}, {kDoorOpen, Vector3(0.0f)},
                                     {kStepped, Vector3(0.0f, 0.0f, into.z)}, {kSeated, into}}});
    return clip;
}

std::shared_ptr<const AnimatorController> DummyAnimator(const art::FigureRig& rig, const GameObject& dummy, Vector3 into) {
    auto controller = std::make_shared<AnimatorController>(*art::MakeFigureAnimator(rig, dummy, "Walk", art::kLeft));
    for (auto& state : controller->states)
        if (state.name == "Sit") state.clip = GetInClip(*controller, into);
    return controller;
}

// The front door that swings: a frame at the hinge turns the door poses above into a turn
// about the vertical, and the panel inside undoes the closed pose so that, closed, it sits
// exactly where the car's own door is.
GameObject* SwingingFrontDoor(GameObject& taxi) {
    GameObject* own = FindDeep(taxi.transform(), "Door_FL");
    if (!own) return nullptr;
    const Quaternion closed = math::Euler(kFrontDoorClosed), open = math::Euler(kFrontDoorOpen);
    Quaternion swing = open * glm::inverse(closed);
    if (swing.w < 0.0f) swing = -swing;
    const Vector3 axis = glm::normalize(Vector3(swing.x, swing.y, swing.z));
    // The left door opens with a positive turn about the vertical.
    const Quaternion frameRotation = glm::rotation(axis, math::kUp);

    GameObject& frame = GameObject::Create("FrontDoorFrame", own->transform().parent());
    frame.transform().setLocalPosition(own->transform().localPosition());
    frame.transform().setLocalRotation(frameRotation);
    GameObject& door = GameObject::Create("FrontDoor", &frame.transform());
    door.SetActive(false);
    door.transform().setLocalRotation(closed);
    GameObject& panel = GameObject::Create("Panel", &door.transform());
    panel.transform().setLocalRotation(glm::inverse(frameRotation * closed));
    if (auto* mesh = own->GetComponent<MeshRenderer>()) panel.AddComponent<MeshRenderer>(mesh->mesh, mesh->materials);
    door.AddComponent<DoorTwin>().staticDoor = *own;
    return &door;
}

// Black bars above and below the picture while he walks.
GameObject& Letterbox(GameObject& root) {
    GameObject& canvas = ui::MakeCanvas("DriverWalking", 5);
    canvas.transform().SetParent(&root.transform(), false);
    constexpr Vector4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
    for (float side : {0.0f, 1.0f}) {
        GameObject& bar = ui::MakeWidget(side == 0.0f ? "BarBottom" : "BarTop", canvas, {});
        auto* rect = bar.GetComponent<RectTransform>();
        rect->anchorMin = {0.0f, side};
        rect->anchorMax = {1.0f, side};
        rect->pivot = {0.5f, side};
        rect->sizeDelta = {0.0f, 120.0f};
        bar.AddComponent<Image>().color = kBlack;
    }
    canvas.SetActive(false);
    return canvas;
}

}  // namespace

Vector3 DriverSeat(const art::CarShape& shape) { return {-0.4f, 0.05f, shape.cabinShift + 0.3f}; }

float SeatedScale(const art::CarShape& shape) {
    // A seated figure of size 1 stands this tall above its seat point (the figure kit's sitting
    // pose), and keeps this much air above its head.
    constexpr float kSeatedHeight = 1.47f, kHeadroom = 0.06f;
    const float roof = shape.clearance + shape.bodyHeight + shape.cabinHeight;
    return std::min(kDriverScale, (roof - kHeadroom - DriverSeat(shape).y) / kSeatedHeight);
}

CutSceneLayout PlanCutScene(const art::CarShape& s) {
    CutSceneLayout out;
    const float halfWidth = s.width * 0.5f, halfLength = s.length * 0.5f;
    out.doorLength = art::DoorLength(s);
    out.hinge = art::DoorHinge(s, 0, 0);
    // Behind the hinge by more than the door is long, so the swinging door clears him.
    out.standAt = {-halfWidth - 0.5f, 0.0f, out.hinge.z - out.doorLength - 0.35f};
    out.seat = DriverSeat(s);
    // From the kerb-side pavement behind the taxi, round its back, up its left side; the last
    // point lies ahead so he walks straight on into the volume.
    out.walk = {{halfWidth + 2.6f, 0.0f, -halfLength - 2.6f},
                {halfWidth + 0.7f, 0.0f, -halfLength - 1.1f},
                {-halfWidth - 0.5f, 0.0f, -halfLength - 1.1f},
                out.standAt,
                out.standAt + Vector3(0.0f, 0.0f, 3.0f)};
    // Its near face meets his front as he reaches `standAt`.
    out.triggerSize = {0.8f, 2.0f, 0.4f};
    out.triggerCentre = out.standAt + Vector3(0.0f, 1.0f, kBodyRadius - 0.05f + out.triggerSize.z * 0.5f);
    out.walkSpeed = 1.6f;
    out.camera = {{-halfWidth - 3.9f, 2.3f, -halfLength - 5.3f}, {0.3f, 0.9f, -halfLength + 0.2f}};
    out.cameraFront = {{-halfWidth - 2.5f, 1.6f, out.hinge.z + 2.6f}, {-halfWidth - 0.2f, 0.9f, out.standAt.z - 0.3f}};
    return out;
}

DriverManager& BuildCutScene(GameObject& root, GameObject& taxi, int car, const art::ArtKit& kit, bool walk) {
    const art::CarShape& shape = art::GarageCarShape(ClampIndex(car, art::kGarageCarCount, "car shape"));
    const Transform& frame = taxi.transform();
    GameObject& managerObject = GameObject::Create("DriverManager", &root.transform());
    managerObject.SetActive(false);  // wired before it wakes
    auto& manager = managerObject.AddComponent<DriverManager>();
    if (Transform* seated = taxi.transform().Find("Driver")) manager.realDriver = seated->gameObject();

    if (walk) {
        const CutSceneLayout layout = PlanCutScene(shape);
        const Vector3 standAt = OnGround(frame, layout.standAt);
        managerObject.transform().SetPositionAndRotation(standAt + frame.rotation() * (layout.triggerCentre - layout.standAt),
                                                         frame.rotation());
        managerObject.AddComponent<BoxCollider>(layout.triggerSize).setIsTrigger(true);

        GameObject& dummy = GameObject::Create("DummyDriver", &root.transform());
        dummy.setTag("Driver");
        dummy.SetActive(false);
        dummy.transform().SetPositionAndRotation(OnGround(frame, layout.walk.front()),
                                                 math::LookRotation(frame.rotation() * (layout.walk[1] - layout.walk[0])));
        GameObject& body = GameObject::Create("Body", &dummy.transform());
        body.transform().setLocalScale(Vector3(SeatedScale(shape)));
        const art::FigureRig rig = art::BuildFigure(body, kit, PeopleLook(kDriverLook));
        auto& animator = dummy.AddComponent<Animator>();
        animator.SetController(DummyAnimator(rig, dummy, layout.seat - layout.standAt));
        animator.SetBool("Walk", true);
        dummy.AddComponent<CapsuleCollider>(kBodyRadius, kBodyHeight, CapsuleCollider::Axis::Y,
                                            Vector3(0.0f, kBodyHeight * 0.5f, 0.0f));
        dummy.AddComponent<Rigidbody>().setIsKinematic(true);
        dummy.AddComponent<DummyDriverBody>();
        auto& walker = dummy.AddComponent<DriverWalk>();
        walker.route.speed = layout.walkSpeed;
        walker.rotationSpeed = 5.0f;
        GameObject& points = GameObject::Create("DriverWayPoints", &root.transform());
        for (std::size_t i = 0; i < layout.walk.size(); ++i) {
            GameObject& p = GameObject::Create("WayPoint" + std::to_string(i), &points.transform());
            p.transform().setPosition(OnGround(frame, layout.walk[i]));
            walker.route.wayPointList.emplace_back(p.transform());
        }
        manager.dummyDriver = dummy;

        GameObject& camera = GameObject::Create("AnimatedCamera", &root.transform());
        // Off until the manager has switched the driving camera off: one ear at a time, from
        // before its listener is added (the scene may be built under a live root mid-level).
        camera.SetActive(false);
        camera.AddComponent<Camera>().farClipPlane = 900.0f;
        camera.AddComponent<AudioListener>();
        camera.AddComponent<CutSceneViewer>();
        Aim(camera.transform(), frame, layout.camera);
        manager.animatedCamera = camera;
        GameObject& front = GameObject::Create("CameraFront", &root.transform());
        Aim(front.transform(), frame, layout.cameraFront);
        manager.cameraFront = front.transform();
        manager.driverWalking = Letterbox(root);
        if (GameObject* door = SwingingFrontDoor(taxi)) manager.frontDoor = *door;
    }
    managerObject.SetActive(true);
    return manager;
}

}  // namespace cabbie::levels
