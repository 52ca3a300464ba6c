// The minimap of a level is the top-down view over the taxi, so what it shows of the shared
// airport / station site is whichever variant the level put there: the station's platforms and
// tracks on station levels, the terminal and the apron on the others.
#include <gtest/gtest.h>

#include <string>

#include "content/levels/MainScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/GameManager.h"
#include "game/store/PlayerPrefManager.h"
#include "tests/support/TestWorld.h"

namespace cabbie::levels {
namespace {

// Renderers of `site` the minimap camera draws: shown, and inside its square view.
int SeenOnTheMap(GameObject& site, const Camera& map) {
    const Vector3 eye = map.transform().position();
    const float half = map.orthographicSize;
    int seen = 0;
    for (MeshRenderer* r : site.GetComponentsInChildren<MeshRenderer>(true)) {
        if (!r->gameObject().activeInHierarchy() || !r->enabled()) continue;
        const Bounds b = r->bounds();
        if (b.max().x > eye.x - half && b.min().x < eye.x + half && b.max().z > eye.z - half && b.min().z < eye.z + half)
            ++seen;
    }
    return seen;
}

struct SiteView {
    int airport = 0, station = 0;
};

// The middle of the biggest piece of a site variant (its apron, its tracks), shown or not.
Vector3 BiggestPiece(GameObject& site) {
    Bounds biggest{};
    for (MeshRenderer* r : site.GetComponentsInChildren<MeshRenderer>(true)) {
        const Bounds b = r->bounds();
        if (b.extents.x * b.extents.z > biggest.extents.x * biggest.extents.z) biggest = b;
    }
    return biggest.center;
}

// Level `level` loaded, its taxi put between the biggest pieces of the two variants of the
// shared site, and what the map shows there.
SiteView MapOverTheSite(int level) {
    testkit::TestWorld w;
    PlayerPrefManager::SetMode(0);
    PlayerPrefManager::SetLevel(level);
    RegisterLevelScenes(w.engine().Scenes());
    SceneManager::LoadScene(kMainScene);
    w.Frames(3, 0.1);
    GameManager* gm = GameManager::Instance.get();
    if (!gm || !gm->PlayerCar || !gm->setUp().airport || !gm->setUp().trainStation) return {-1, -1};
    const Vector3 spot = (BiggestPiece(*gm->setUp().airport) + BiggestPiece(*gm->setUp().trainStation)) * 0.5f;
    gm->PlayerCar->transform().setPosition({spot.x, 1.0f, spot.z});
    w.Frames(2, 0.1);
    GameObject* mapCamera = GameObject::FindWithTag("MiniMapCamera");
    if (!mapCamera) return {-1, -1};
    const Camera& camera = *mapCamera->GetComponent<Camera>();
    return {SeenOnTheMap(*gm->setUp().airport, camera), SeenOnTheMap(*gm->setUp().trainStation, camera)};
}

TEST(StationMap, StationLevelsMapTheStationAndTheOthersTheAirport) {
    ASSERT_TRUE(LevelSetUp::IsTrainStationLevel(7));
    ASSERT_FALSE(LevelSetUp::IsTrainStationLevel(8));
    const SiteView station = MapOverTheSite(7);
    EXPECT_GT(station.station, 0) << "the station's platforms and buildings are on the map";
    EXPECT_EQ(station.airport, 0) << "no airport on a station level's map";
    const SiteView airport = MapOverTheSite(8);
    EXPECT_GT(airport.airport, 0) << "the airport is on the map";
    EXPECT_EQ(airport.station, 0) << "no station on an airport level's map";
}

}  // namespace
}  // namespace cabbie::levels
