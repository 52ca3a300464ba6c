/*
 * Builds two drivable scenes that differ in their surroundings and start pose. Each builder makes
 * its own art kit, lays down either the test ground or the whole city, and then hands over to
 * DriveFrom for everything the player needs. There the order matters: the car comes first because
 * the camera targets it, and the HUD last because it links to both. Input, render settings and
 * vehicle package settings are shared state that DriveFrom sets along the way.
 */
#include "content/demo/DemoScene.h"

#include <memory>

#include "content/art/ArtKit.h"
#include "content/art/Props.h"
#include "content/art/Skies.h"
#include "content/city/CityPlan.h"
#include "content/city/CityScene.h"
#include "content/demo/DemoHud.h"
#include "content/levelui/KeyList.h"
#include "content/sound/SoundLibrary.h"
#include "content/testground/TestGround.h"
#include "content/vehicles/DrivableCar.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/Prefs.h"
#include "game/level/HUDFPS.h"
#include "game/level/TakeScreenshot.h"
#include "game/level/ToggleObjectEnable.h"
#include "game/startup/GameActions.h"
#include "game/store/PrefKeys.h"
#include "game/ui/UiKit.h"
#include "packages/vehicle/InputVehicleSource.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehiclePackage.h"

namespace cabbie {

namespace {

// Names not listed fall back to grass. The caller gets its own share of the material, which
// matters because the kit is a local of the scene builder and is gone once that returns.
std::shared_ptr<Material> MaterialFor(const art::ArtKit& kit, const std::string& piece) {
    if (piece == "Road") return kit.roadPlain;
    if (piece == "Ground") return kit.grass;
    if (piece == "Kerb") return kit.kerb;
    if (piece == "Wall") return kit.facadeBrick;
    if (piece == "Ramp") return kit.sidewalk;
    return kit.grass;
}

void BuildGround(const art::ArtKit& kit) {
    const testground::TestGround ground = testground::BuildTestGround();
    for (const auto& piece : ground.pieces) {
        if (piece.name == "Cone") {
            GameObject& holder = GameObject::Create("ConeModel");
            // A piece is placed by its centre but the cone model by its foot, so the holder goes
            // down half the height: a piece 0.8 high centred at y 0.4 puts it at y 0.
            holder.transform().setPosition(piece.centre - Vector3(0.0f, piece.size.y * 0.5f, 0.0f));
            art::BuildProp(holder, kit, art::PropKind::Cone);
            continue;
        }
        GameObject& box = CreatePrimitive(PrimitiveType::Cube, MaterialFor(kit, piece.name));
        box.setName(piece.name + "Model");
        box.transform().SetPositionAndRotation(piece.centre, piece.rotation);
        // The size is used directly as the scale, which relies on the cube primitive having sides
        // of 1.
        box.transform().setLocalScale(piece.size);
    }
    // Something to look at along the road.
    for (int i = 0; i < 12; ++i) {
        GameObject& tree = GameObject::Create("Tree");
        // Even trees stand left at x -12 and odd ones right at x 12, 40 m apart along z: tree 0 at
        // z 30, tree 1 at z 70, the last at z 470.
        tree.transform().setPosition({(i % 2 == 0 ? -12.0f : 12.0f), 0.0f, 30.0f + 40.0f * static_cast<float>(i)});
        art::BuildProp(tree, kit, i % 3 == 0 ? art::PropKind::TreeRound : art::PropKind::Tree);
    }
}

void BuildHud(VehicleController& taxi, VehicleCamera& camera, std::shared_ptr<SoundLibrary> sounds) {
    GameObject& canvas = ui::MakeCanvas("DemoCanvas", 0);
    canvas.AddComponent<TakeScreenshot>();

    Text& speed = ui::MakeLabel("Speed", canvas, {{0.0f, 0.0f}, {40.0f, 40.0f}, {420.0f, 90.0f}, {0.0f, 0.0f}}, "0 km/h",
                                64, TextAnchor::LowerLeft, ui::kYellow);
    Text& fps = ui::MakeLabel("Fps", canvas, {{1.0f, 1.0f}, {-40.0f, -30.0f}, {320.0f, 60.0f}, {1.0f, 1.0f}}, "FPS: 0",
                              36, TextAnchor::UpperRight);
    canvas.AddComponent<HUDFPS>()._fpsText = fps;
    auto& hud = canvas.AddComponent<DemoHud>();
    hud.taxi = taxi;
    hud.camera = camera;
    hud.speedText = speed;

    auto& horn = taxi.gameObject().AddComponent<AudioSource>();
    horn.playOnAwake = false;
    // The button's lambda holds a share of the sound library, so the library outlives DriveFrom,
    // where it was made. The audio source is held by Ref and looked up at each press, so a press
    // after it has gone does nothing.
    ui::MakeButton("HornButton", canvas, {{1.0f, 0.0f}, {-40.0f, 40.0f}, {300.0f, 120.0f}, {1.0f, 0.0f}}, "Horn",
                   [source = Ref<AudioSource>(horn), sounds] {
                       if (AudioSource* s = source.get()) s->PlayOneShot(sounds->Get(GameSound::Horn));
                   });

    // The keys, on the help key only: a one-line reminder of that key stays in the corner.
    using levelui::KeyRow;
    using V = InputVehicleSource;
    static constexpr KeyRow kHelpRow[] = {{"keys.help", actions::kHelp}};
    levelui::KeyList("HelpHint", canvas, {{0.0f, 1.0f}, {30.0f, -30.0f}, {560.0f, 52.0f}, {0.0f, 1.0f}}, 1, 52.0f, 28,
                     kHelpRow);
    static constexpr KeyRow kRows[] = {
        {"keys.accelerate", V::kAccelerate}, {"keys.brake", V::kBrake},
        {"keys.steer", V::kLeft, V::kRight}, {"keys.handbrake", V::kHandbrake},
        {"keys.camera", actions::kCameraView}, {"keys.screenshot", actions::kScreenshot},
        {"keys.fullScreen", actions::kFullScreen}, {"keys.help", actions::kHelp},
    };
    // Eight entries in two columns make four rows of 56, and 28 more for the margin gives a height
    // of 252. A ninth entry needs the row count raised here and in the list below. The hint above
    // covers 30 to 82 from the top, so starting at 96 leaves a gap of 14.
    Image& panel = ui::RoundPanel("Keys", canvas, {{0.0f, 1.0f}, {30.0f, -96.0f}, {960.0f, 4 * 56.0f + 28.0f}, {0.0f, 1.0f}});
    levelui::KeyList("List", panel.gameObject(), {{0.5f, 0.5f}, {}, {920.0f, 4 * 56.0f}}, 2, 56.0f, 30, kRows);
    panel.gameObject().SetActive(false);
    // The toggle sits on the canvas, which stays active while the panel is hidden. Its flag is set
    // apart from the panel's own state, so change the two together.
    auto& toggle = canvas.AddComponent<ToggleObjectEnable>();
    toggle._go = panel.gameObject();
    toggle._enabled = false;
}

// The sun, the sky, the player's taxi at `at` on the keyboard, its camera and the HUD.
void DriveFrom(const art::ArtKit& kit, Vector3 at, float heading) {
    auto sounds = std::make_shared<SoundLibrary>();
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().setRotation(math::Euler(50.0f, -30.0f, 0.0f));
    art::ApplySky(art::SkyKind::Clear, RenderSettings::Current(), &sun.AddComponent<Light>());

    DrivableCar taxi = SpawnGarageCar(kit, Prefs::GetIndex(PrefKeys::Car, art::kGarageCarCount), at,
                                      math::Euler(0.0f, heading, 0.0f));
    taxi.controller->SelectBehaviourPreset(3);
    taxi.controller->StartEngine();
    taxi.controller->SetCanControl(true);
    // This belongs to the current vehicle package, not to the one car spawned above.
    VehiclePackage::Current().settings().controllerType = ControllerType::Keyboard;
    UsePlayerControls();
    DefineGameActions(Input::module());

    GameObject& eye = GameObject::Create("MainCamera");
    auto& lens = eye.AddComponent<Camera>();
    // Far enough for the test road: from the start at z 5 the last tree is about 465 m away.
    lens.farClipPlane = 900.0f;
    eye.AddComponent<AudioListener>();
    auto& camera = eye.AddComponent<VehicleCamera>();
    camera.target = taxi.root();
    // Stores the view number in the preferences whenever the camera reports a change.
    camera.onViewChanged = [](int view) { Prefs::SetInt(PrefKeys::SetCamera, view); };

    BuildHud(*taxi.controller, camera, sounds);
}

void BuildDemo() {
    art::ArtKit kit;
    BuildGround(kit);
    // Starts midway between the two rows of trees, 25 m short of the first and slightly above the
    // ground.
    DriveFrom(kit, {0.0f, 0.05f, 5.0f}, 0.0f);
}

void BuildCityDrive() {
    art::ArtKit kit;
    const city::CityPlan plan = city::CityPlan::Build();
    city::BuildCityScene(plan, kit);
    // The plan must have at least one anchor, as the first is read without a test. Its spawn list
    // may be empty, and then a default pose is used.
    const auto& spawns = plan.anchors[0].spawns;
    const city::SpawnPose start = spawns.empty() ? city::SpawnPose{} : spawns.front();
    DriveFrom(kit, start.position + Vector3(0.0f, 0.1f, 0.0f), start.heading);
}

}  // namespace

// Only hands over the builder functions; no scene objects are made here.
void RegisterDemoScene(SceneSystem& scenes) {
    scenes.Register({kDemoScene, -1, {BuildDemo}});
    scenes.Register({kCityDriveScene, -1, {BuildCityDrive}});
}

}  // namespace cabbie
