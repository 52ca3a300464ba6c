// A game recorded as the player made it — the menu tapped with the mouse, then the autopilot
// driving the level — replays from its file alone to the same end: the same taxi pose, the same
// events and the same stored cash.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/RecordedStart.h"
#include "app/GameRunner.h"
#include "content/levels/MainScene.h"
#include "content/menu/MenuScene.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputModule.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "game/level/PlayableLevel.h"
#include "game/services/AnalyticsService.h"
#include "game/store/PlayerPrefManager.h"
#include "tests/support/DailyRewardTaken.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

constexpr double kFrame = 0.02;        // s
constexpr Vector2 kScreen{1280.0f, 720.0f};

struct End {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<std::string> events;
    int cash = 0;
};

// One run of the game as the app makes it: the first scene, the autopilot in the levels, the
// events kept in memory.
class GameRun {
public:
    explicit GameRun(std::uint64_t seed) : world(seed) {
        RegisterGameScenes(world.engine().Scenes());
        levels::RegisterLevelScenes(world.engine().Scenes(), {true});
        world.engine().EnsureModule<AnalyticsService>();
    }
    InputModule& input() { return world.engine().EnsureModule<InputModule>(); }

    bool RunUntil(const std::function<bool()>& done, double limit) {
        const double end = Time::time() + limit;
        while (!done()) {
            if (Time::time() > end) return false;
            world.Frame(kFrame);
        }
        return true;
    }

    // Clicks the object at `path` with the mouse once it is on screen and nothing covers it.
    void Click(ScriptedInput& mouse, const std::string& path) {
        UiModule& ui = world.engine().EnsureModule<UiModule>();
        Vector2 at{0.0f};
        const bool shown = RunUntil(
            [&] {
                GameObject* target = GameObject::Find(path);
                auto* rt = target && target->activeInHierarchy() ? target->GetComponent<RectTransform>() : nullptr;
                if (!rt || !rt->laidOut()) return false;
                at = rt->screenRect().center();
                GameObject* hit = ui.Raycast(at);
                return hit && (hit->transform().IsChildOf(target->transform()) ||
                               target->transform().IsChildOf(hit->transform()));
            },
            30.0);
        ASSERT_TRUE(shown) << path << " never came up";
        mouse.SetMousePosition({at.x, kScreen.y - at.y});  // the input counts from the bottom
        world.Frame(kFrame);
        mouse.Tap(KeyCode::Mouse0);
        world.Frame(kFrame);
    }

    End Ended() {
        End e;
        if (PlayableLevel* level = PlayableLevel::Current(); level && level->Taxi()) {
            e.position = level->Taxi()->transform().position();
            e.rotation = level->Taxi()->transform().rotation();
        }
        const auto& recent = world.engine().EnsureModule<AnalyticsService>().recent();
        e.events.assign(recent.begin(), recent.end());
        e.cash = PlayerPrefManager::GetCash();
        return e;
    }

    testkit::TestWorld world;
};

TEST(Replay, AMenuToLevelGameReplaysFromItsFileToTheSameEnd) {
    testkit::TempDir dir;
    const auto file = dir / "game.rec";
    constexpr std::uint64_t kSeed = 77;
    End recorded;
    {
        GameRun run(kSeed);
        ScriptedInput& mouse = run.input().UseScriptedInput();
        mouse.SetScreenSize(kScreen);
        PlayerPrefManager::SetCash(1234);  // a player with savings: the replay must start from them
        testkit::TodaysDailyRewardOffered();  // a returning player: no daily panel over the menu
        AppOptions o;
        o.autoplay = true;
        ASSERT_TRUE(run.input().StartRecording(file, DescribeRunStart(o, kSeed, run.world.engine().EnsureModule<ProgressStore>(), kScreen)));
        SceneManager::LoadScene(menu::kMenuSceneIndex);
        run.Click(mouse, "MenuCanvas/MenuPanel/PlayButton");
        run.Click(mouse, "MenuCanvas/GaragePage/SelectButton");
        run.Click(mouse, "MenuCanvas/ModePanel/Modes/Mode0");
        run.Click(mouse, "MenuCanvas/CareerLevelsPanel/Levels/Level0");
        run.Click(mouse, "MenuCanvas/EnvironmentPanel/Clear");
        ASSERT_TRUE(run.RunUntil([] { return PlayableLevel::Current() && PlayableLevel::Current()->Taxi(); }, 30.0))
            << "the taps did not start the level";
        // The autopilot drives to the stop and the level pays out.
        ASSERT_TRUE(run.RunUntil([] { return PlayerPrefManager::GetCash() > 1234; }, 900.0)) << "no payout";
        run.world.Frames(50, kFrame);
        recorded = run.Ended();
    }
    ASSERT_GT(glm::length(recorded.position), 1.0f);
    ASSERT_FALSE(recorded.events.empty());
    ASSERT_GT(recorded.cash, 1234) << "the level paid";

    std::string why;
    auto replay = InputReplay::Load(file, &why);
    ASSERT_TRUE(replay) << why;
    AppOptions o;
    ASSERT_EQ(TakeRecordedStart(replay->start(), o), std::nullopt);
    ASSERT_EQ(o.seed, kSeed);
    EXPECT_TRUE(o.autoplay);
    EXPECT_FALSE(o.mode) << "the game was started from the menu";
    EXPECT_EQ(RecordedScreen(replay->start()), kScreen);
    GameRun run(*o.seed);
    RestoreRecordedStore(replay->start(), run.world.engine().EnsureModule<ProgressStore>());
    run.input().StartReplay(std::move(replay));
    SceneManager::LoadScene(menu::kMenuSceneIndex);
    while (!run.input().replay()->finished()) run.world.Frame(*run.input().replay()->NextFrameSeconds());
    const End replayed = run.Ended();
    EXPECT_EQ(replayed.position, recorded.position);
    EXPECT_EQ(replayed.rotation, recorded.rotation);
    EXPECT_EQ(replayed.events, recorded.events);
    EXPECT_EQ(replayed.cash, recorded.cash);
}

// The app refuses a damaged recording, or one of another format, before it opens a window.
TEST(Replay, ADamagedRecordingIsRefusedWithExitCodeTwo) {
    testkit::TempDir dir;
    for (const char* text : {"cabbie-input 3\nstart seed 1\nstart scene game\ndt=0.02 held=Warp\n",
                             "cabbie-input 9\ndt=0.02\n", "cabbie-input 3\nstart seed x\nstart scene game\n",
                             "cabbie-input 3\ndt=0.02\n"}) {
        const auto file = dir / "bad.rec";
        std::ofstream(file) << text;
        AppOptions o;
        o.headless = true;
        o.dataDir = dir / "data";
        o.replay = file;
        o.frames = 3;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(RunGame(o), 2) << text;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("cannot replay"), std::string::npos) << said;
        EXPECT_NE(said.find("bad.rec"), std::string::npos) << "names the file: " << said;
    }
}

}  // namespace
}  // namespace cabbie
