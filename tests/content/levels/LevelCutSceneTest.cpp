// The opening cut-scene in the real gameplay scene and city: on whole levels, the dummy driver
// gets from the pavement to the driver's door, gets in, and play starts; and at every Career and
// Job spawn pose, laid out on the city's ground there, he reaches the door.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "content/art/ArtKit.h"
#include "content/art/CarModels.h"
#include "content/levels/CutScene.h"
#include "content/levels/MainScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "game/level/GameManager.h"
#include "game/openworld/DriverManager.h"
#include "game/openworld/DriverWalk.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "packages/traffic/TrafficManager.h"
#include "tests/support/TestWorld.h"

namespace cabbie::levels {
namespace {

float Flat(Vector3 a, Vector3 b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

constexpr double kFrame = 0.1;  // long frames: only the first seconds of a level matter
constexpr double kPlayStartsWithin = 12.0;  // s after loading is done

// A level of the real gameplay scene, loaded and run until its loading panel has gone.
class LoadedLevel {
public:
    explicit LoadedLevel(int level) {
        PlayerPrefManager::SetMode(level < 20 ? 0 : 1);
        PlayerPrefManager::SetLevel(level);
        RegisterLevelScenes(world.engine().Scenes());
        // Coarser physics steps: the taxi stands still through the cut-scene.
        Time::setFixedDeltaTime(0.05f);
        SceneManager::LoadScene(kMainScene);
        world.Frames(2, kFrame);
        gm = GameManager::Instance.get();
        if (!gm || !gm->loadingPanel) return;
        for (int i = 0; i < 40 && gm->loadingPanel->activeSelf(); ++i) world.Frame(0.25);
        world.Frame(kFrame);  // the cut-scene sees it on its next frame
    }
    bool loaded() const { return gm && gm->PlayerCar && gm->loadingPanel && !gm->loadingPanel->activeSelf(); }
    GameObject& taxi() const { return *gm->PlayerCar; }
    Vector3 SeatInWorld() const {
        return taxi().transform().position() + taxi().transform().rotation() * DriverSeat(art::GarageCarShape(gm->carCounter));
    }
    // Runs until `done` holds or `limit` seconds have passed; the seconds it took.
    template <typename Done>
    double RunUntil(Done done, double limit, double frame = kFrame) {
        double seconds = 0.0;
        while (seconds < limit && !done()) {
            world.Frame(frame);
            seconds += frame;
        }
        return seconds;
    }

    testkit::TestWorld world;
    GameManager* gm = nullptr;
};

class LevelCutScene : public ::testing::TestWithParam<int> {};

// The first Career level and the first Job level.
TEST_P(LevelCutScene, TheDriverWalksUpGetsInAndPlayStarts) {
    const int level = GetParam();
    LoadedLevel l(level);
    ASSERT_TRUE(l.loaded());
    GameObject* dummy = GameObject::FindWithTag("Driver");
    ASSERT_NE(dummy, nullptr) << "the dummy driver walks on level " << level;
    EXPECT_FALSE(l.gm->cameraObject->activeInHierarchy()) << "the cut-scene camera has the picture";
    Transform* seated = l.taxi().transform().Find("Driver");
    ASSERT_NE(seated, nullptr);
    EXPECT_FALSE(seated->gameObject().activeSelf()) << "the real driver waits, hidden";
    const Vector3 taxiAtStart = l.taxi().transform().position();

    const double took = l.RunUntil([] { return GameManager::gameStarted; }, kPlayStartsWithin);
    ASSERT_TRUE(GameManager::gameStarted) << "play started within " << kPlayStartsWithin << " s on level " << level;
    EXPECT_GT(took, 5.0) << "he walked and got in first";
    ASSERT_TRUE(dummy->GetComponent<Animator>()->GetBool("Sit")) << "he reached the door's volume";
    EXPECT_FALSE(dummy->GetComponent<DriverWalk>()->enabled());
    EXPECT_FALSE(dummy->activeSelf()) << "the dummy gave way to the real driver";
    EXPECT_TRUE(seated->gameObject().activeInHierarchy());
    EXPECT_LT(Flat(dummy->transform().position(), l.SeatInWorld()), 0.35f) << "getting in took him to the driver's seat";
    EXPECT_LT(Flat(l.taxi().transform().position(), taxiAtStart), 0.15f) << "nobody shoved the taxi";
    EXPECT_TRUE(l.gm->cameraObject->activeInHierarchy());
    Transform* ownDoor = l.taxi().transform().Find("Body/Door_FL");
    if (!ownDoor) ownDoor = l.taxi().transform().Find("Door_FL");
    ASSERT_NE(ownDoor, nullptr);
    EXPECT_TRUE(ownDoor->gameObject().activeInHierarchy()) << "the taxi has its own door back";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCutScene, ::testing::Values(0, 20));

// Every Career, Job and Free spawn pose, a block of them per loaded scene: the taxi is put at
// the spawn point, a fresh cut-scene is laid out round it on the city's ground there, the
// dummy driver must reach the door's volume, and on Career and Job levels get into the seat
// and start play within the same bound as on a whole level.
struct SpawnBlock {
    bool free;  // Free-mode spawn points, else those of the Career and Job levels
    int first, count;
};

class SpawnCutScene : public ::testing::TestWithParam<SpawnBlock> {};

TEST_P(SpawnCutScene, TheDriverReachesTheDoorAtEverySpawn) {
    const SpawnBlock block = GetParam();
    LoadedLevel l(block.free ? 0 : block.first);
    ASSERT_TRUE(l.gm && l.gm->PlayerCar);
    // The level's own cut-scene steps aside; each spawn gets one of its own. So does a Job
    // level's rival, standing at its start, which may be another level's spawn point.
    GameObject::Find("CutScene")->SetActive(false);
    if (GameObject* rival = GameObject::Find("RivalTaxi")) rival->SetActive(false);
    const auto kit = std::make_shared<art::ArtKit>();
    const auto& spawns = block.free ? l.gm->setUp().playerSpawnPointFree : l.gm->setUp().playerSpawnPoint;
    ASSERT_LE(static_cast<std::size_t>(block.first + block.count), spawns.size());
    for (int index = block.first; index < block.first + block.count; ++index) {
        const std::string level = (block.free ? "free spawn " : "level ") + std::to_string(index);
        const Transform& spawn = *spawns[static_cast<std::size_t>(index)];
        // As at a level's start, no traffic is where the taxi appears: the cars come back
        // round it, out of its view.
        if (auto* traffic = FindObjectOfType<traffic::TrafficManager>())
            for (int car = 0; car < traffic->poolCapacity(); ++car) traffic->ReturnToPool(car);
        l.taxi().transform().SetPositionAndRotation(spawn.position(), spawn.rotation());
        l.world.Frames(3, kFrame);
        GameManager::gameStarted = false;
        GameObject& root = GameObject::Create("CutScene" + std::to_string(index));
        DriverManager& manager = BuildCutScene(root, l.taxi(), l.gm->carCounter, *kit, true);
        l.world.Frame(kFrame);
        DriverManager::isLoadingDone = true;
        for (const Transform* camera : {&manager.animatedCamera->transform(), manager.cameraFront.get()}) {
            // Nothing built stands where the camera is; passing traffic may drive through it.
            std::array<Collider*, 8> inside{};
            const int n = Physics::OverlapSphere(camera->position(), 0.3f, inside);
            for (int i = 0; i < n; ++i)
                EXPECT_TRUE(inside[static_cast<std::size_t>(i)]->attachedRigidbody())
                    << "a camera stands in the open, " << level << ": " << inside[static_cast<std::size_t>(i)]->gameObject().name();
            // Nothing fixed between the camera and the taxi.
            const Vector3 to = l.taxi().transform().position() + Vector3(0.0f, 0.8f, 0.0f) - camera->position();
            RaycastHit hit;
            if (Physics::Raycast(camera->position(), glm::normalize(to), hit, glm::length(to))) {
                // Passing traffic may cross the view; nothing built may stand in it.
                EXPECT_TRUE(hit.rigidbody) << "the view is clear, " << level << ": "
                                           << (hit.collider ? hit.collider->gameObject().name() : std::string("?"));
            }
        }
        GameObject& dummy = *manager.dummyDriver;
        const Vector3 start = dummy.transform().position();
        EXPECT_LT(std::abs(start.y - spawn.position().y), 0.6f) << "he starts on the ground by the taxi, " << level;
        const double took = l.RunUntil([&] { return dummy.GetComponent<Animator>()->GetBool("Sit"); }, 8.0);
        ASSERT_TRUE(dummy.GetComponent<Animator>()->GetBool("Sit")) << "he reached the door at " << level;
        EXPECT_GT(took, 3.0) << level;
        EXPECT_LT(Flat(dummy.transform().position(), manager.transform().position()), 0.8f) << level;
        if (!block.free) {  // Career and Job levels: on to the start of play
            const Vector3 taxiThen = l.taxi().transform().position();
            // Nobody walks any more: longer frames.
            const double sat = l.RunUntil([] { return GameManager::gameStarted; }, kPlayStartsWithin - took, 0.25);
            ASSERT_TRUE(GameManager::gameStarted) << "play started within " << kPlayStartsWithin << " s at " << level;
            EXPECT_GT(sat, 4.0) << "the door swung and he sat first, " << level;
            EXPECT_LT(Flat(dummy.transform().position(), l.SeatInWorld()), 0.35f) << "he got into the seat, " << level;
            EXPECT_LT(Flat(l.taxi().transform().position(), taxiThen), 0.15f) << "nobody shoved the taxi, " << level;
        }
        root.SetActive(false);
        Destroy(root);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySpawn, SpawnCutScene,
                         ::testing::Values(SpawnBlock{false, 0, 10}, SpawnBlock{false, 10, 10}, SpawnBlock{false, 20, 10},
                                           SpawnBlock{false, 30, 10}, SpawnBlock{true, 0, 8}, SpawnBlock{true, 8, 7}),
                         [](const auto& info) {
                             return std::string(info.param.free ? "Free" : "Level") + std::to_string(info.param.first);
                         });

}  // namespace
}  // namespace cabbie::levels
