#include "content/levels/MainScene.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "content/art/CarModels.h"
#include "content/art/Skies.h"
#include "content/art/StreetTraffic.h"
#include "content/autopilot/LevelAutopilot.h"
#include "content/city/CityPlan.h"
#include "content/city/CityScene.h"
#include "content/city/CityMovers.h"
#include "content/city/CityPathCars.h"
#include "content/city/CityWalkers.h"
#include "content/levels/CutScene.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/StuntCourses.h"
#include "content/levels/WaypointSetClosure.h"
#include "content/levels/LevelPlan.h"
#include "content/levels/RivalTaxi.h"
#include "content/levelui/LevelUi.h"
#include "content/sound/SoundLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/Prefs.h"
#include "game/common/GameMode.h"
#include "game/level/ControlsManager.h"
#include "game/level/GameManager.h"
#include "game/level/LevelsExceptionalDataManager.h"
#include "game/level/LoadingManager.h"
#include "game/level/TrafficSignDistruction.h"
#include "game/level/TakeScreenshot.h"
#include "game/level/TaxiFollower.h"
#include "game/level/TutorialManager.h"
#include "game/menu/ControlsManagerMenu.h"
#include "game/openworld/OpeningCutScene.h"
#include "game/rewards/MysteryBoxManager.h"
#include "game/startup/GameActions.h"
#include "game/store/PrefKeys.h"
#include "packages/minimap/MiniMapRoute.h"
#include "game/startup/CameraFarClip.h"
#include "game/startup/PostEffectDisableOnLow.h"
#include "game/startup/QualityTier.h"
#include "packages/traffic/TrafficManager.h"
#include "packages/vehicle/InputVehicleSource.h"
#include "packages/vehicle/VehicleCamera.h"

namespace cabbie::levels {

namespace {

// What both scenes of a level read: the city and where each level happens in it. Made when
// "Main" builds and kept for "Environment", which builds right after it.
struct LevelWorld {
    std::shared_ptr<const city::CityPlan> city;
    std::shared_ptr<const LevelPlan> levels;
    std::shared_ptr<const std::vector<city::PathCarLoop>> pathCarLoops;
    Kit kit;
    // The level's road network: the minimap, the traffic and the autopilot share it, so a
    // closed waypoint is closed to all of them.
    std::shared_ptr<roads::RoadGraph> roads;
    // The level controller of the "Main" this city is loaded under, given its two sites.
    Ref<GameManager> level;
};

// The scripted cars of the city, clear of every spawn of every level (the plan is the same for
// all), so the loops are the same whatever is played.
city::PathCarOptions CityCarOptions(const LevelPlan& plan) {
    city::PathCarOptions cars;
    for (const Pose& p : plan.spawns) cars.keepClear.push_back(p.position);
    for (const Pose& p : plan.rivalSpawns) cars.keepClear.push_back(p.position);
    for (const Pose& p : plan.freeSpawns) cars.keepClear.push_back(p.position);
    return cars;
}

// The city, where each level happens in it and the scripted cars' loops. They come from the
// game's own tables and no setting or saved value (the same every run), so they are planned at
// the first level load and read by every later one: planning them was a third of a reload.
struct PlannedCity {
    std::shared_ptr<const city::CityPlan> city;
    std::shared_ptr<const LevelPlan> levels;
    std::shared_ptr<const std::vector<city::PathCarLoop>> pathCarLoops;
};

std::shared_ptr<LevelWorld> MakeWorld(PlannedCity& planned) {
    if (!planned.city) {
        auto city = std::make_shared<const city::CityPlan>(city::CityPlan::Build());
        planned.levels = std::make_shared<const LevelPlan>(PlanLevels(*city));
        planned.pathCarLoops = std::make_shared<const std::vector<city::PathCarLoop>>(
            city::PlanPathCarLoops(*city, CityCarOptions(*planned.levels)));
        planned.city = std::move(city);
    }
    auto world = std::make_shared<LevelWorld>();
    world->city = planned.city;
    world->levels = planned.levels;
    world->pathCarLoops = planned.pathCarLoops;
    // The level closes waypoints on its own copy of the roads.
    world->roads = std::make_shared<roads::RoadGraph>(planned.city->graph);
    world->kit = std::make_shared<art::ArtKit>();
    return world;
}

// The marker sits 0.1 above the planned pose and turns about the vertical axis only: a pose at
// height 0 with heading 90 gives a marker at height 0.1, yawed by 90 degrees.
Ref<Transform> Marker(const std::string& name, const Pose& pose, Transform& parent) {
    GameObject& g = GameObject::Create(name, &parent);
    g.transform().SetPositionAndRotation(pose.position + Vector3(0.0f, 0.1f, 0.0f), math::Euler(0.0f, pose.heading, 0.0f));
    return g.transform();
}

GameObject& LoopingSound(const std::string& name, std::shared_ptr<const AudioClip> clip, float volume) {
    GameObject& g = GameObject::Create(name);
    auto& source = g.AddComponent<AudioSource>();
    source.clip = std::move(clip);
    source.loop = true;
    source.volume = volume;
    return g;
}

void BuildMain(const std::shared_ptr<LevelWorld>& world, const LevelSceneOptions& options) {
    const LevelPlan& plan = *world->levels;
    const Kit& kit = world->kit;
    // Heard on a real device, the level's sounds are synthesised as they are handed out,
    // behind the loading screen; the silent device never reads them, so they are never made.
    auto* audio = Engine::Current().Module<AudioModule>();
    const bool silent = !audio || dynamic_cast<const NullAudioBackend*>(&audio->backend());
    auto sounds = std::make_shared<SoundLibrary>(
        kGameSoundRate, silent ? SoundLibrary::Synthesis::WhenFirstRead : SoundLibrary::Synthesis::WhenHandedOut);
    // A level started before the menu was ever shown takes the controls the menu would have
    // chosen for this device.
    if (!Prefs::HasKey(PrefKeys::ControlSet)) ControlsManagerMenu::ApplyDeviceControls();
    UsePlayerControls();
    DefineGameActions(Input::module());

    GameObject& sun = GameObject::Create("Sun");
    sun.transform().setRotation(math::Euler(50.0f, -30.0f, 0.0f));
    auto& light = sun.AddComponent<Light>();
    art::ApplySky(art::SkyKind::Clear, RenderSettings::Current(), &light);

    GameObject& eye = GameObject::Create("MainCamera");
    eye.setTag("MainCamera");
    eye.AddComponent<Camera>().farClipPlane = 900.0f;
    eye.AddComponent<startup::CameraFarClip>();  // nearer on weaker devices and quality levels
    eye.AddComponent<startup::PostEffectDisableOnLow>();
    eye.AddComponent<AudioListener>();
    eye.AddComponent<VehicleCamera>();
    eye.AddComponent<TaxiFollower>();
    GameObject& resultCamera = GameObject::Create("ResultCamera");
    resultCamera.transform().SetPositionAndRotation({0.0f, 320.0f, -320.0f}, math::Euler(45.0f, 0.0f, 0.0f));
    resultCamera.AddComponent<Camera>();
    // The results take over from the driving camera, ear and all.
    resultCamera.AddComponent<AudioListener>();
    resultCamera.SetActive(false);

    GameObject& root = GameObject::Create("GameManager");
    root.SetActive(false);  // everything wired before the controller wakes
    auto& gm = root.AddComponent<GameManager>();
    world->level = gm;
    root.AddComponent<AudioSource>().playOnAwake = false;
    root.AddComponent<LoadingManager>();
    root.AddComponent<TakeScreenshot>();
    gm.setUp().directionalLight = light;
    gm.setUp().skyBox1 = art::LookOf(art::SkyKind::Clear).sky;
    gm.setUp().skyBox2 = art::LookOf(art::SkyKind::Rainy).sky;
    gm.setUp().skyboxStunt = {art::LookOf(art::SkyKind::StuntSunset).sky, art::LookOf(art::SkyKind::StuntNight).sky,
                      art::LookOf(art::SkyKind::StuntCandy).sky};
    gm.setUp().baseAmbient = art::LookOf(art::SkyKind::Clear).ambient;
    gm.cameraObject = eye;
    gm.uiCamera = resultCamera;
    gm.setUp().rain = GameObject::Create("Rain");
    gm.setUp().rainSound = LoopingSound("RainSound", sounds->Get(GameSound::Rain), 0.6f);
    gm.setUp().bgTrafficSound = LoopingSound("TrafficSound", sounds->Get(GameSound::TrafficHum), 0.35f);
    gm.notificationSoundClip = sounds->Get(GameSound::CallRing);
    gm.coinHitSound = sounds->Get(GameSound::Coin);
    gm.mysteryBoxHitSound = sounds->Get(GameSound::Chest);
    gm.buttonClickSound = sounds->Get(GameSound::ButtonClick);
    gm.allThings = GameObject::Create("AllThings");
    gm.playerCarReset = GameObject::Create("PlayerCarReset").transform();

    for (int car = 0; car < GameManager::kCars; ++car) gm.setUp().cars.push_back(TaxiTemplate(kit, car));
    GameObject& spawns = GameObject::Create("SpawnPoints");
    for (std::size_t i = 0; i < plan.spawns.size(); ++i)
        gm.setUp().playerSpawnPoint.push_back(Marker("Spawn" + std::to_string(i), plan.spawns[i], spawns.transform()));
    for (std::size_t i = 0; i < plan.freeSpawns.size(); ++i)
        gm.setUp().playerSpawnPointFree.push_back(Marker("FreeSpawn" + std::to_string(i), plan.freeSpawns[i], spawns.transform()));
    gm.setUp().playerSpawnPointStunt = Marker("StuntSpawn", plan.stuntSpawn, spawns.transform());
    for (const auto& legs : plan.career) gm.careerLevel.push_back(CareerMissionTemplate(kit, legs));
    for (const auto& jobs : plan.jobs) gm.jobLevels.push_back({JobTemplate(kit, jobs[0]), JobTemplate(kit, jobs[1]), JobTemplate(kit, jobs[2])});
    for (std::size_t i = 0; i < plan.freeRides.size(); ++i)
        gm.setUp().freeModeLevels.push_back(FreeRideTemplate(kit, plan.freeRides[i], static_cast<int>(i)));
    for (const auto& scenery : plan.scenery) gm.setUp().levelsData.push_back(SceneryTemplate(kit, scenery));

    // The passenger who steps out walks to this point, moved to each drop as it is reached.
    GameObject::Create("WalkWayPoint");
    GameObject& route = GameObject::Create("MiniMapRoute");
    route.AddComponent<minimap::MiniMapRoute>().SetRoadNetwork(world->roads);
    auto& tutorials = GameObject::Create("Tutorials").AddComponent<TutorialManager>();
    auto& controls = GameObject::Create("Controls").AddComponent<ControlsManager>();

    GameObject& traffic = GameObject::Create("TrafficManager");
    traffic.setTag("TrafficManager");
    traffic::TrafficSettings density;
    density.lowMemory = options.lowMemoryTraffic || Prefs::GetInt(PrefKeys::LowerDvc) != 0;
    density.poolSize = startup::CurrentQualityTier().trafficCars;
    density.lowMemoryPoolSize = std::min(density.lowMemoryPoolSize, density.poolSize);
    auto& cars = traffic.AddComponent<traffic::TrafficManager>();
    cars.Configure(world->roads, art::StreetTraffic(kit), density);
    cars.SetViewer(&eye.transform());  // no car pops up in front of the camera
    // A Job level is a race against the rival taxi, round the level's three pick points.
    const ModeLevel level = LevelInMode(Prefs::GetInt(PrefKeys::Level));
    if (Prefs::GetInt(PrefKeys::Mode) == static_cast<int>(GameMode::Job) && level.mode == GameMode::Job &&
        level.index >= 0 && level.index < LevelPlan::kJob) {
        const auto job = static_cast<std::size_t>(level.index);
        std::vector<Vector3> loop;
        for (const Leg& leg : plan.jobs[job]) loop.push_back(leg.pick.lane);
        cars.Watch(BuildRivalTaxi(*kit, plan.rivalSpawns[job], loop, world->roads.get()).transform());
    }
    GameObject::Create("CutScene").AddComponent<OpeningCutScene>().build = [kit](GameObject& root, GameObject& taxi, int car,
                                                                                 bool walk) {
        BuildCutScene(root, taxi, car, *kit, walk);
    };
    GameObject& boxes = GameObject::Create("MysteryBoxes");
    boxes.SetActive(false);
    auto& boxManager = boxes.AddComponent<MysteryBoxManager>();
    boxManager.gameManagerInstance = gm;
    boxManager.gamePlayCamera = eye;
    gm.mysteryBoxInstance = boxManager;

    levelui::LevelUiOptions ui;
    ui.tutorials = &tutorials;
    ui.controls = &controls;
    ui.boxes = &boxManager;
    levelui::BuildLevelUi(gm, ui);
    if (options.autoplay) GameObject::Create("Autopilot").AddComponent<LevelAutopilot>().graph = world->roads.get();

    root.SetActive(true);
    boxes.SetActive(true);
}

// The level's own road variant (LevelsExceptionalDataManager: its waypoint set and, on one
// level, the bridge section taken away) and the signs a fast car knocks over.
void BuildCityVariants(const std::shared_ptr<LevelWorld>& world, const city::CityScene& scene) {
    GameObject& holder = GameObject::Create("LevelsExceptionalData");
    holder.SetActive(false);  // wakes once its sets are in place
    auto& variants = holder.AddComponent<LevelsExceptionalDataManager>();
    static constexpr const char* kSetNames[LevelsExceptionalDataManager::kSets] = {
        "wayPointsGeneral", "wayPointsCareer3", "wayPointsCareer4", "wayPointsCareer5",
        "wayPointsCareer6", "wayPointsJob6",    "wayPointsJob8"};
    for (int i = 0; i < LevelsExceptionalDataManager::kSets; ++i) {
        GameObject& set = GameObject::Create(kSetNames[i], &holder.transform());
        set.SetActive(false);
        auto& closure = set.AddComponent<WaypointSetClosure>();
        closure.graph = world->roads;
        // The city plans the sets that shut something; the others are the general network.
        for (const city::WaypointSet& planned : world->city->waypointSets)
            if (planned.name == kSetNames[i]) closure.closed = planned.closed;
        variants.wayPoints[static_cast<std::size_t>(i)] = set;
    }
    if (scene.bridgeSection) variants.bridgePartToDisable = *scene.bridgeSection;
    holder.SetActive(true);

    std::vector<GameObject*> signs;
    for (GameObject* part : {scene.root, scene.airport, scene.trainStation}) {
        if (!part) continue;
        for (MeshRenderer* r : part->GetComponentsInChildren<MeshRenderer>(true))
            if (r->gameObject().name() == "Sign" && std::find(signs.begin(), signs.end(), &r->gameObject()) == signs.end())
                signs.push_back(&r->gameObject());
    }
    for (GameObject* sign : signs) {
        sign->AddComponent<TrafficSignDistruction>();
        // A knocked sign moves: it is no part of the still city's kept shadows.
        for (MeshRenderer* r : sign->GetComponentsInChildren<MeshRenderer>(true)) r->isStatic = false;
    }
}

void BuildEnvironment(const std::shared_ptr<LevelWorld>& world) {
    const city::CityScene scene = city::BuildCityScene(*world->city, *world->kit);
    BuildCityVariants(world, scene);
    // Fewer people on the lower quality levels.
    city::WalkerOptions people;
    people.count = std::min(people.count, startup::CurrentQualityTier().cityLifeObjects);
    city::BuildCityWalkers(*world->city, *world->kit, GameObject::Create("Pedestrians").transform(), people);
    city::BuildCityMovers(*world->city, *world->kit, scene);
    GameObject& cityTraffic = GameObject::Create("CityCars");
    city::PathCarOptions cars = CityCarOptions(*world->levels);
    cars.horn = DeferSound(GameSound::Horn);
    city::BuildPathCars(*world->city, *world->kit, cityTraffic.transform(), cars, *world->pathCarLoops);
    city::BuildTrafficZones(*world->city, *world->kit, cityTraffic.transform());
    if (GameManager* level = world->level.get()) level->setUp().AdoptCityVariants(*scene.airport, *scene.trainStation);
}

}  // namespace

void RegisterLevelScenes(SceneSystem& scenes, LevelSceneOptions options) {
    // Each load of "Main" makes the level's world (fresh roads and kit on the planned city) and
    // hands it to the "Environment" load that follows.
    auto planned = std::make_shared<PlannedCity>();
    auto shared = std::make_shared<std::shared_ptr<LevelWorld>>();
    scenes.Register({kMainScene, kMainSceneIndex, {[planned, shared, options] {
                         *shared = MakeWorld(*planned);
                         BuildMain(*shared, options);
                     }}});
    scenes.Register({kEnvironmentScene, -1, {[planned, shared] {
                         if (!*shared) *shared = MakeWorld(*planned);
                         BuildEnvironment(*shared);
                     }}});
    RegisterStuntCourses(scenes);
}

}  // namespace cabbie::levels
