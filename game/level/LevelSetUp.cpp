/*
 * Turns a Choice into the level's surroundings: the taxi at its spawn point, the sky and light,
 * the additive world scene and the mission scenery. LoadWorld stores the choice and the content
 * object, and the delayed steps read them later, so it has to run before those steps and before
 * AdoptCityVariants. The delayed steps are invoked by name. Scenery and traffic are hung under the
 * content object when there is one, so they share its lifetime.
 */
#include "game/level/LevelSetUp.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/store/Prefs.h"
#include "game/common/ClampIndex.h"
#include "game/common/SceneRefs.h"
#include "game/store/PrefKeys.h"
#include "packages/minimap/MiniMapRoute.h"

namespace cabbie {

namespace {

// An index outside the table is clamped into it; an empty table or an unset entry gives null,
// which callers must handle.
Transform* Entry(const std::vector<Ref<Transform>>& table, int index, std::string_view name) {
    if (table.empty()) return nullptr;
    return table[static_cast<std::size_t>(ClampIndex(index, static_cast<int>(table.size()), name))].get();
}

}  // namespace

// Looks at the level number alone, so a caller has to check the mode as well, as AtTrainStation
// does.
bool LevelSetUp::IsTrainStationLevel(int level) {
    static constexpr int kStation[] = {7, 10, 11, 12, 14, 15, 19, 22, 25, 26, 27, 33, 34, 38, 39};
    return std::find(std::begin(kStation), std::end(kStation), level) != std::end(kStation);
}

bool LevelSetUp::AtTrainStation(const Choice& choice) {
    return IsCareerOrJob(choice.mode) && IsTrainStationLevel(choice.level);
}

// Each name must match the string given to Invoke, since the delayed calls are found by it.
void LevelSetUp::Awake() {
    RegisterInvoke("InstantiateLevelData", &LevelSetUp::InstantiateLevelData);
    RegisterInvoke("DisableAirportWaypoint", &LevelSetUp::DisableAirportWaypoint);
    RegisterInvoke("GetTrafficManager", &LevelSetUp::GetTrafficManager);
    RegisterInvoke("DestroyTrafficHolders", &LevelSetUp::DestroyTrafficHolders);
}

GameObject* LevelSetUp::SpawnTaxi(const Choice& choice) {
    if (cars.empty()) {
        Debug::LogError("The level has no car templates; no taxi is spawned");
        return nullptr;
    }
    Transform* at = nullptr;
    switch (choice.mode) {
        case GameMode::Career:
        case GameMode::Job: at = Entry(playerSpawnPoint, choice.level, "spawn point"); break;
        case GameMode::Free: at = Entry(playerSpawnPointFree, choice.freeSpawn, "free spawn point"); break;
        default: at = playerSpawnPointStunt.get(); break;
    }
    // Without a spawn point the taxi still appears, at the origin and unrotated.
    const Vector3 position = at ? at->position() : Vector3(0.0f);
    const Quaternion rotation = at ? at->rotation() : math::Identity();
    // Unlike the spawn and ride indices, choice.car is not clamped here: it must already be a
    // valid index into cars.
    GameObject& taxi = Instantiate(cars[static_cast<std::size_t>(choice.car)], position, rotation);
    if (choice.mode == GameMode::Free && !freeModeLevels.empty()) {
        const auto ride = ClampIndex(choice.freeRide, static_cast<int>(freeModeLevels.size()), "free ride");
        Instantiate(freeModeLevels[static_cast<std::size_t>(ride)]);
    }
    return &taxi;
}

void LevelSetUp::ApplySkyAndLight(GameMode mode) {
    RenderSettings& look = RenderSettings::Current();
    Light* sun = directionalLight.get();
    if (mode == GameMode::Stunt) {
        // The draw can be 0, 1 or 2, so skyboxStunt needs three entries. Draw 0 leaves the ambient
        // light as it was, 1 warms it, and 2 dims it and drops the sun's shadows.
        const int r = Random::Range(0, 2);
        look.skybox = skyboxStunt[static_cast<std::size_t>(r)];
        if (r == 2) {
            // Scaled from baseAmbient and not from the current light, so applying it again does
            // not darken the scene further.
            look.ambientLight = baseAmbient * Vector3(0.7f);
            if (sun) sun->shadows = LightShadows::None;
        } else if (r == 1) {
            look.ambientLight = baseAmbient * Vector3(1.0f, 0.9f, 0.8f);
        }
        if (rain) Destroy(*rain);
        if (rainSound) Destroy(*rainSound);
    } else if (Prefs::GetInt(PrefKeys::EnvironmentLighting) != 0) {
        look.skybox = skyBox2;
        look.ambientLight = baseAmbient * Vector3(0.7f);
        Show(rain, true);
        // A stored Sound value of 0 means sound on, so the rain is heard only then.
        Show(rainSound, Prefs::GetInt(PrefKeys::Sound) == 0);
        if (sun) sun->shadows = LightShadows::None;
    } else {
        look.skybox = skyBox1;
        look.ambientLight = baseAmbient;
        if (rain) Destroy(*rain);
        if (rainSound) Destroy(*rainSound);
    }
}

void LevelSetUp::LoadWorld(const Choice& choice, const Ref<GameObject>& content) {
    // Kept for InstantiateLevelData, which runs after this method has returned.
    choice_ = choice;
    content_ = content;
    switch (choice.mode) {
        case GameMode::Career:
        case GameMode::Job:
            ApplyCityVariant(IsTrainStationLevel(choice.level));
            // Additive loading keeps the gameplay scene, and this object with it, alive beside the
            // city.
            SceneManager::LoadScene("Environment", LoadSceneMode::Additive);
            Invoke("InstantiateLevelData", kSceneryDelay);
            break;
        case GameMode::Free:
            ApplyCityVariant(false);
            SceneManager::LoadScene("Environment", LoadSceneMode::Additive);
            break;
        // Stunt is the remaining mode: course 3, for instance, loads build index 8.
        default:
            // The city's traffic has no roads on a course; it stays out of sight.
            if (GameObject* traffic = GameObject::FindWithTag("TrafficManager")) traffic->SetActive(false);
            // Stunt courses 0-19 follow the scenes before them in the build order.
            SceneManager::LoadScene(Prefs::GetIndex(PrefKeys::LevelStunt, kLevelsPerMode) + 5, LoadSceneMode::Additive);
            break;
    }
}

void LevelSetUp::ApplyCityVariant(bool station) {
    Show(airport, !station);
    Show(trainStation, station);
    // Only the airport variant closes this waypoint. If no map route exists when the delay ends,
    // the step does nothing.
    if (!station) Invoke("DisableAirportWaypoint", kWaypointDelay);
}

// Replaces the two sites with the given objects and applies the stored choice to them, so exactly
// one is shown. Modes other than Career and Job get the airport.
void LevelSetUp::AdoptCityVariants(GameObject& airportSite, GameObject& stationSite) {
    airport = airportSite;
    trainStation = stationSite;
    const bool station = AtTrainStation(choice_);
    Show(airport, !station);
    Show(trainStation, station);
}

void LevelSetUp::DisableAirportWaypoint() {
    if (auto* route = minimap::MiniMapRoute::instance()) route->DisableWaypoint(kAirportClosedWaypoint);
}

void LevelSetUp::InstantiateLevelData() {
    if (levelsData.empty()) return;
    const auto index = ClampIndex(choice_.level, static_cast<int>(levelsData.size()), "level scenery");
    // The scenery is placed at the world origin, under the content object if it still exists and
    // at the root otherwise.
    Instantiate(levelsData[static_cast<std::size_t>(index)], Vector3(0.0f), math::Identity(),
                content_ ? &content_->transform() : nullptr);
}

void LevelSetUp::AdoptTrafficIn(float seconds) { Invoke("GetTrafficManager", seconds); }

void LevelSetUp::GetTrafficManager() {
    Transform* parent = content_ ? &content_->transform() : nullptr;
    if (GameObject* manager = GameObject::FindWithTag("TrafficManager"); manager && parent)
        manager->transform().SetParent(parent);
    // Without a content object the holders stay where they are.
    if (parent)
        for (GameObject* holder : GameObject::FindGameObjectsWithTag("TrafficHolder")) holder->transform().SetParent(parent);
    // This check goes by object name, whereas the lookup above goes by tag. When no object has
    // that name, the holders are removed two seconds later.
    if (!GameObject::Find("TrafficManager")) Invoke("DestroyTrafficHolders", 2.0f);
}

void LevelSetUp::DestroyTrafficHolders() {
    for (GameObject* holder : GameObject::FindGameObjectsWithTag("TrafficHolder")) Destroy(*holder);
}

}  // namespace cabbie
