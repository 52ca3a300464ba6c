/*
 * Registers the open world as a scene built in two steps that share one `World`. The first lays
 * down what stands still: the plan, the art kit, the road graph, the city, the river and the
 * navigation object. The second fills it with the sun, the player, the cameras, the spawner,
 * vehicles, traffic and the screens, and wires them together by pointer and reference. It
 * dereferences what the first step stored, so the order of the steps must not change.
 */
#include "content/openworld/OpenWorldScene.h"

#include <memory>

#include "content/art/ArtKit.h"
#include "content/art/Skies.h"
#include "content/art/StreetTraffic.h"
#include "content/city/CityPlan.h"
#include "content/city/CityScene.h"
#include "content/openworld/CityNavigation.h"
#include "content/openworld/OpenWorldHud.h"
#include "content/openworld/OpenWorldPeople.h"
#include "content/openworld/OpenWorldVehicles.h"
#include "content/openworld/RiverWater.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "content/sound/SoundLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/Prefs.h"
#include "game/level/ControlsManager.h"
#include "game/openworld/AiSpawner.h"
#include "game/openworld/DriveVehicle.h"
#include "game/openworld/FightMoves.h"
#include "game/openworld/FrontCamera.h"
#include "game/openworld/OpenWorldLayers.h"
#include "packages/vehicle/VehicleCamera.h"
#include "game/openworld/GameControl.h"
#include "game/openworld/Health.h"
#include "engine/input/Input.h"
#include "game/openworld/OpenWorldShared.h"
#include "game/openworld/PlayerCamera.h"
#include "game/startup/GameActions.h"
#include "game/store/PrefKeys.h"
#include "packages/traffic/TrafficManager.h"

namespace cabbie::openworld {
namespace {

// What the two build steps share.
struct World {
    // Null until the city step fills it, like the two below.
    std::shared_ptr<const city::CityPlan> plan;
    std::shared_ptr<const art::ArtKit> kit;
    // Made from the plan's graph as an object of its own, since the plan is const while the
    // traffic manager is handed a shared, mutable graph.
    std::shared_ptr<roads::RoadGraph> roads;
};

// Stop `index` of a district (its last when there are fewer), or the map's centre.
city::StopPoint StopIn(const city::CityPlan& plan, city::District d, std::size_t index) {
    const auto& stops = plan.anchors[static_cast<std::size_t>(d)].stops;
    // Must come before the clamp: on an empty list `size() - 1` would wrap round to a huge index.
    if (stops.empty()) return {};
    // Index 3 in a district of two stops gives stop 1.
    return stops[std::min(index, stops.size() - 1)];
}

void BuildCityStep(World& world) {
    // Comes before any object is created, so nothing this world puts into the shared state is
    // wiped again.
    ClearOpenWorldShared();
    DefineGameActions(Input::module());  // every key the open world reads, however it was started
    world.plan = std::make_shared<city::CityPlan>(city::CityPlan::Build());
    world.kit = std::make_shared<art::ArtKit>();
    world.roads = std::make_shared<roads::RoadGraph>(world.plan->graph);
    const city::CityScene city = city::BuildCityScene(*world.plan, *world.kit);
    city.trainStation->SetActive(false);  // the open world has the airport
    BuildRiverWater(*world.plan);
    const auto& dir = Engine::Current().dataDirectory();
    auto& nav = GameObject::Create("CityNavigation").AddComponent<CityNavigation>();
    nav.city = *city.root;
    // Without a data directory there is nowhere to keep the mesh, so no path is set; `CityNavMesh`
    // takes an empty path to mean build and do not save.
    if (!dir.empty()) nav.cacheFile = dir / kNavCacheFile;
}

// The touch layout unless the player drives on the keyboard, as a desktop with a keyboard
// does until the player picks other controls.
bool TouchLayout() {
    // Tested first, so that a `Controls` value nobody has picked is not read as a choice; until
    // then the keyboard layout is used.
    if (!Prefs::HasKey(PrefKeys::ControlSet)) return false;
    return Prefs::GetInt(PrefKeys::Controls) != ControlsManager::kKeyboard;
}

void BuildPeopleStep(const World& world, const OpenWorldSceneOptions& options) {
    const city::CityPlan& plan = *world.plan;
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().setRotation(math::Euler(50.0f, -30.0f, 0.0f));
    art::ApplySky(art::SkyKind::Clear, RenderSettings::Current(), &sun.AddComponent<Light>());

    const city::StopPoint start = StopIn(plan, city::District::Downtown, 0);
    GameObject& player = BuildPlayerFigure(world.kit, start.position, start.heading);

    GameObject& eye = GameObject::Create("MainCamera");
    eye.setTag("MainCamera");
    auto& lens = eye.AddComponent<Camera>();
    lens.farClipPlane = 700.0f;
    lens.nearClipPlane = 0.2f;
    eye.AddComponent<AudioListener>();
    auto& follow = eye.AddComponent<PlayerCamera>();
    follow.target = player.transform();
    // The driving camera and the camera of getting in and out ride on the same object; one of
    // the three moves it at a time.
    auto& driving = eye.AddComponent<VehicleCamera>();
    // Starts switched off, which leaves `PlayerCamera` to move the eye while the player is on
    // foot.
    driving.setEnabled(false);
    auto& front = eye.AddComponent<FrontCamera>();
    front.pc = follow;
    front.vc = driving;
    // Layer 0 is the one `DriveVehicle` searches for vehicles; taking it out keeps a car from
    // counting as something that blocks the view.
    front.lineOfSightMask = kSolidMask & ~LayerBit(0);

    GameObject& controller = GameObject::Create("GameControl");
    auto& control = controller.AddComponent<GameControl>();
    control.vehicleCamera = driving;

    GameObject& spawnerObject = GameObject::Create("AiSpawner");
    auto& spawner = spawnerObject.AddComponent<AiSpawner>();
    spawner.player = player.transform();
    // All three camera fields get the same lens, because the walking, driving and getting-in
    // cameras share one object.
    spawner.playerCamera = lens;
    spawner.frontCamera = lens;
    spawner.vehicleCamera = lens;
    spawner.humanTemplates = PedestrianTemplates(world.kit);
    // These are the running drivers, a separate set from the walkers given to the spawner. The
    // lookup relies on `BuildPlayerFigure` having added `DriveVehicle`.
    player.GetComponent<DriveVehicle>()->driverTemplate = DriverTemplate(world.kit, PedestrianTemplates(world.kit, true));

    // Heard on a real device, the sounds are made behind the loading screen; a silent one never
    // reads them, so they are never made.
    auto* audio = Engine::Current().Module<AudioModule>();
    // A missing audio module counts as silent too, and is tested first so the backend is not asked
    // for through a null pointer.
    const bool silent = !audio || dynamic_cast<const NullAudioBackend*>(&audio->backend());
    auto sounds = std::make_shared<SoundLibrary>(
        kGameSoundRate, silent ? SoundLibrary::Synthesis::WhenFirstRead : SoundLibrary::Synthesis::WhenHandedOut);
    PlaceParkedVehicles(world.kit, sounds, plan, start.position, start.heading);

    GameObject& trafficObject = GameObject::Create("TrafficManager");
    trafficObject.setTag("TrafficManager");
    traffic::TrafficSettings density;
    density.poolSize = options.trafficCars;
    // The low-memory pool is capped at the number of cars asked for, so asking for few cars cannot
    // yield more of them on a weak device.
    density.lowMemoryPoolSize = std::min(options.trafficCars, density.lowMemoryPoolSize);
    density.lowMemory = Prefs::GetInt(PrefKeys::LowerDvc) != 0;
    auto& traffic = trafficObject.AddComponent<traffic::TrafficManager>();
    const traffic::TrafficCarFactory cars = EnterableTraffic(art::StreetTraffic(world.kit));
    // `TargetCount()` is read after the pool sizes and the low-memory flag are set, and the copies
    // use the same car kinds as the traffic itself.
    spawner.vehicleTemplates = DrivableTrafficCopies(world.kit, sounds, density.TargetCount(), cars.kinds);
    traffic.Configure(world.roads, cars, density);
    traffic.SetPlayer(&player.transform());
    traffic.SetViewer(&eye.transform());

    OpenWorldHudParts hud;
    hud.player = &player;
    hud.playerHealth = player.GetComponent<Health>();
    hud.camera = &follow;
    hud.control = &control;
    // Downtown uses stop 3 because stop 0 is where the player starts; the two coincide if the
    // district has fewer than two stops.
    hud.teleports = {StopIn(plan, city::District::OldTown, 0).position, StopIn(plan, city::District::Downtown, 3).position,
                     StopIn(plan, city::District::Harbour, 0).position};
    hud.touchLayout = TouchLayout();
    // Follows the same decision as the screens, so fighting controls and the shown layout agree.
    player.GetComponent<FightMoves>()->isWindows = !hud.touchLayout;
    // The screens are built last, since their parts point at objects made above; the status line
    // they return goes back to the spawner.
    spawner.statusText = BuildOpenWorldHud(hud).status;
}

}  // namespace

void RegisterOpenWorldScene(SceneSystem& scenes, OpenWorldSceneOptions options) {
    // Both steps hold the same `World` by shared pointer, so it lives on after this function
    // returns, for as long as the registered steps do.
    auto world = std::make_shared<World>();
    scenes.Register({kOpenWorldScene, kOpenWorldSceneIndex,
                     {[world] { BuildCityStep(*world); }, [world, options] { BuildPeopleStep(*world, options); }}});
}

}  // namespace cabbie::openworld
