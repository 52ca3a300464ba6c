/*
 * Checks scene loading and unloading, then seeded random ranges and results from a worker. The
 * scene tests register three small scenes whose build steps create named objects, drive the loads
 * frame by frame, and look at which objects can be found, which hooks a Recorder noted and what
 * the load operation reports. Registration goes to the current Engine, so a TestWorld has to exist
 * first. The Journal is declared before the world and so is destroyed after it, which keeps it
 * valid for recorders that die with the world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using testkit::Journal;
using testkit::Of;
using testkit::Recorder;
using testkit::TestWorld;

// Registers "Menu" (1), "Main" (2) and "Environment" (additive city, 3 build steps).
void RegisterScenes(Journal& j) {
    auto& s = Engine::Current().Scenes();
    s.Register({"MainMenu", 1, {[&j] { GameObject::Create("Menu").AddComponent<Recorder>(j, "menu"); }}});
    s.Register({"Main", 2, {[&j] { GameObject::Create("GameManager").AddComponent<Recorder>(j, "gm"); }}});
    // Each lambda is one build step. The recorder sits in the last one, so its first entry tells
    // when the finished scene woke.
    s.Register({"Environment", -1,
                {[] { GameObject::Create("Roads"); }, [] { GameObject::Create("Buildings"); },
                 [&j] { GameObject::Create("Traffic").AddComponent<Recorder>(j, "traffic"); }}});
}

TEST(Scenes, SingleLoadReplacesEverythingButKeptObjects) {
    Journal j;
    TestWorld w;
    RegisterScenes(j);
    auto& kept = GameObject::Create("AdsCallerManager");
    // Marks this object to survive single loads; "Leftover" is the unmarked counterpart that the
    // first load must remove.
    DontDestroyOnLoad(kept);
    GameObject::Create("Leftover");

    SceneManager::LoadScene("MainMenu");
    EXPECT_EQ(GameObject::Find("Menu"), nullptr);  // a plain load completes at the frame's end
    w.Frame();
    EXPECT_NE(GameObject::Find("Menu"), nullptr);
    EXPECT_EQ(GameObject::Find("Leftover"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainMenu");

    SceneManager::LoadScene(2);
    w.Frame();
    EXPECT_EQ(GameObject::Find("Menu"), nullptr);
    EXPECT_NE(GameObject::Find("GameManager"), nullptr);
    EXPECT_NE(GameObject::Find("AdsCallerManager"), nullptr);
    EXPECT_EQ(Of(j, "menu").back(), "OnDestroy");
    // The kept object outlives its scene without adding to the count of loaded scenes.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST(Scenes, AdditiveAsyncLoadBuildsAStepAFrameWithProgress) {
    Journal j;
    TestWorld w;
    RegisterScenes(j);
    // Main is loaded first so that there is an active scene for the additive load to leave in
    // place.
    SceneManager::LoadScene("Main");
    w.Frame();
    auto op = SceneManager::LoadSceneAsync("Environment", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    // Building fills the first 0.9 of the progress, so three steps add 0.3 each; the last 0.1
    // comes with activation.
    std::vector<float> progress;
    while (!op->isDone()) {
        w.Frame();
        progress.push_back(op->progress());
        // Ends the test after ten frames if the load never finishes, instead of looping forever.
        ASSERT_LT(progress.size(), 10u);
    }
    // One build step a frame, then activation in the frame after the last step.
    EXPECT_THAT(progress, ::testing::Pointwise(::testing::FloatNear(1e-5f),
                                              std::vector<float>{0.3f, 0.6f, 0.9f, 1.0f}));
    // Nothing in the scene woke before the scene was complete.
    EXPECT_EQ(Of(j, "traffic").front(), "Awake");
    EXPECT_NE(GameObject::Find("Roads"), nullptr);
    EXPECT_NE(GameObject::Find("GameManager"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");  // additive keeps the active one

    auto unload = SceneManager::UnloadSceneAsync("Environment");
    w.Frame();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(GameObject::Find("Roads"), nullptr);
    EXPECT_NE(GameObject::Find("GameManager"), nullptr);
}

TEST(Scenes, ActivationWaitsWhileHeldAndObjectsStayAsleep) {
    Journal j;
    TestWorld w;
    RegisterScenes(j);
    auto op = SceneManager::LoadSceneAsync("Environment", LoadSceneMode::Additive);
    op->allowSceneActivation = false;
    // Three frames would do for the three build steps; the extra ones show that progress stays at
    // 0.9 for as long as activation is held.
    w.Frames(6);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(Of(j, "traffic").empty());
    EXPECT_EQ(GameObject::Find("Traffic"), nullptr);  // not in a loaded scene yet
    op->allowSceneActivation = true;
    // The steps are already built, so a single frame is enough to activate the scene once it is
    // released.
    w.Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(Of(j, "traffic").front(), "Awake");
}

TEST(Scenes, UnknownSceneIsAnErrorNotACrash) {
    TestWorld w;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // This form returns no operation, so the log is the place to see the failure. The two messages
    // counted below are one from the name and one from the index.
    SceneManager::LoadScene(42);
    w.Frame();
    EXPECT_EQ(w.engine().Log().CountContaining("couldn't be loaded"), 2);
}

TEST(Scenes, ObjectsMadeByAComponentGoToItsActiveScene) {
    Journal j;
    TestWorld w;
    RegisterScenes(j);
    SceneManager::LoadScene("Main");
    w.Frame();
    // Created outside any build step, the coin goes to the active scene and is removed with it by
    // the next single load. The reference must not be used after that.
    auto& spawned = GameObject::Create("Coin");
    EXPECT_EQ(spawned.scene()->name(), "Main");
    SceneManager::LoadScene("MainMenu");
    w.Frame();
    EXPECT_EQ(GameObject::Find("Coin"), nullptr);
}

TEST(RandomRange, IntegerRangesIncludeBothEndsAndSeedsRepeat) {
    TestWorld w(7);
    bool sawLow = false, sawHigh = false;
    // With four possible values, the chance of 5000 draws missing a given end is 0.75 to the power
    // 5000, practically zero, so the check on both ends does not depend on luck.
    for (int i = 0; i < 5000; ++i) {
        const int v = Random::Range(300, 303);
        ASSERT_GE(v, 300);
        ASSERT_LE(v, 303);
        sawLow |= v == 300;
        sawHigh |= v == 303;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        const float f = Random::Range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
    }
    Random::InitState(99);
    std::vector<int> a, b;
    for (int i = 0; i < 20; ++i) a.push_back(Random::Range(0, 1000000));
    // Setting the same state again must restart the sequence, so b repeats a draw for draw.
    Random::InitState(99);
    for (int i = 0; i < 20; ++i) b.push_back(Random::Range(0, 1000000));
    EXPECT_EQ(a, b);
}

TEST(Worker, ResultIsHandedOverOnTheMainLoop) {
    TestWorld w;
    struct Waiter : Component {
        std::optional<int> got;
        Routine Wait(std::shared_ptr<AsyncResult<int>> op) {
            co_await op;
            got = op->result;
        }
    };
    auto& waiter = GameObject::Create("w").AddComponent<Waiter>();
    auto op = w.engine().RunOnWorker<int>([] { return 42; });
    waiter.StartCoroutine(waiter.Wait(op));
    // The worker runs in real time, so frames alternate with 1 ms sleeps until the result arrives.
    // The 500 rounds bound the wait; if it runs out, got is still empty and does not equal 42.
    for (int i = 0; i < 500 && !waiter.got; ++i) {
        w.Frame();
        if (!waiter.got) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(waiter.got, 42);
}

}  // namespace
}  // namespace cabbie
