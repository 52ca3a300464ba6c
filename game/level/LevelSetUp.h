#pragma once
// The world of a level as it starts: the chosen taxi at its mode's spawn point (and in Free mode
// the ride's layout), the sky, light and weather, the city or the stunt course loaded beside the
// level, the city variant of the level (airport or train station), the level's scenery, and
// later the city's traffic adopted into the level's content. GameManager decides what to make
// from the stored mode, level and car; this part makes it.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Bitmap.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderSettings.h"
#include "game/common/GameMode.h"

namespace cabbie {

class Light;

class LevelSetUp : public Component {
public:
    // --- Lighting and environment ---
    Ref<Light> directionalLight;
    std::shared_ptr<const Bitmap> miniMapTrainTexture;
    SkyMaterial skyBox1, skyBox2;
    std::array<SkyMaterial, 3> skyboxStunt;
    // The sky's own ambient light; the level's ambient colours tint it (white keeps it).
    Vector3 baseAmbient{1.0f};
    Ref<GameObject> rain, rainSound, bgTrafficSound;
    Ref<GameObject> airport, trainStation;

    // --- Spawning and scenery ---
    std::vector<Template> cars;                        // 10, by car
    std::vector<Ref<Transform>> playerSpawnPoint;      // 40, by Career and Job level
    std::vector<Ref<Transform>> playerSpawnPointFree;  // 15, by "CarSpawnCounter"
    Ref<Transform> playerSpawnPointStunt;
    std::vector<Template> freeModeLevels;  // 15, by "LevelCounterFreeMode"
    std::vector<Template> levelsData;      // 40, scenery by level

    static constexpr int kAirportClosedWaypoint = 775;
    static constexpr float kSceneryDelay = 2.0f, kWaypointDelay = 8.0f;  // s after the start

    // What the level is: read from the store by GameManager.
    struct Choice {
        GameMode mode = GameMode::Career;
        int level = 0, car = 0;
        int freeSpawn = 0, freeRide = 0;  // Free mode
    };

    // Levels set at the train station rather than the airport.
    static bool IsTrainStationLevel(int level);
    // Whether the level of `choice` is set at the train station.
    static bool AtTrainStation(const Choice& choice);

    // The taxi of `choice` at its spawn point, or null when the level has no car templates.
    GameObject* SpawnTaxi(const Choice& choice);
    void ApplySkyAndLight(GameMode mode);
    // The city (or the stunt course), the city variant and, in Career and Job, the level's
    // scenery under `content` a little later.
    void LoadWorld(const Choice& choice, const Ref<GameObject>& content);
    // The city scene hands over its two exclusive sites when it has loaded (after the level
    // started); the variant of the current level is applied to them at once.
    void AdoptCityVariants(GameObject& airportSite, GameObject& stationSite);
    // Moves the city's traffic under the level's content `seconds` from now.
    void AdoptTrafficIn(float seconds);

    void Awake() override;

private:
    void ApplyCityVariant(bool station);
    void InstantiateLevelData();
    void DisableAirportWaypoint();
    void GetTrafficManager();
    void DestroyTrafficHolders();

    Choice choice_;
    Ref<GameObject> content_;
};

}  // namespace cabbie
