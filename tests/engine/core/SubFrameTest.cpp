// A frame longer than the logic-frame limit plays as equal sub-frames, each a whole frame of
// logic, and only the last one draws: at 4 frames a second the game's hooks run, and its
// timers come due, at the same game times as at 60.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using testkit::TestWorld;

constexpr double kLimit = 1.0 / 60.0;  // s

TEST(SubFrames, AFrameLongerThanTheLimitPlaysAsEqualSubFrames) {
    struct Case {
        double frame;  // s of real time
        double timeScale;
        double limit;
        int parts;
    };
    const Case cases[] = {
        {1.0 / 60.0, 1.0, kLimit, 1},  // a frame of the limit itself plays as it did
        {0.01, 1.0, kLimit, 1},
        {0.0, 1.0, kLimit, 1},
        {0.02, 1.0, kLimit, 2},
        {0.05, 1.0, kLimit, 3},
        {0.25, 1.0, kLimit, 15},  // not 16: 0.25 s is 15 limits to within rounding
        {0.5, 1.0, kLimit, 30},
        {2.0, 1.0, kLimit, 30},   // a stall counts the half second of game time it plays
        {0.25, 0.5, kLimit, 8},   // slow motion: 0.125 s of game time
        {0.25, 0.0, kLimit, 1},   // stopped: the menus' frame plays once
        {0.25, 1.0, 0.0, 1},      // no limit
    };
    for (const Case& c : cases) {
        EngineOptions o;
        o.logToStderr = false;
        o.logicFrameLimit = c.limit;
        Engine engine(o);
        engine.GetClock().timeScale = c.timeScale;
        EXPECT_EQ(engine.SubFramesOf(c.frame), c.parts) << c.frame << " s at scale " << c.timeScale;
    }
}

// Notes each fixed step, Update and LateUpdate with the game time and frame time it ran at,
// and the moments its timers came due.
class Journal final : public Component {
public:
    std::vector<std::string> lines;
    Journal() { RegisterInvoke("Due", &Journal::Due); }
    void Start() override {
        Invoke("Due", 0.3f);
        StartCoroutine(Waits());
    }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void Due() {
        Note("invoke");
        Invoke("Due", 0.45f);
    }
    Routine Waits() {
        for (;;) {
            co_await WaitForSeconds{0.2f};
            Note("wait");
        }
    }

private:
    void Note(const char* what) {
        const Clock& c = Engine::Current().GetClock();
        char line[96];
        std::snprintf(line, sizeof line, "%s %.9f %.9f", what, c.inFixedStep ? c.fixedTime : c.time,
                      c.inFixedStep ? c.fixedDeltaTime : c.deltaTime);
        lines.emplace_back(line);
    }
};

std::vector<std::string> JournalAt(double frame, int frames) {
    TestWorld world(1, kLimit);
    auto& journal = GameObject::Create("journal").AddComponent<Journal>();
    world.Frames(frames, frame);
    return journal.lines;
}

TEST(SubFrames, HooksAndTimersRunAtTheSameGameTimesAt60And4FramesASecond) {
    const auto smooth = JournalAt(1.0 / 60.0, 120);
    const auto slow = JournalAt(0.25, 8);
    ASSERT_GT(smooth.size(), 300u);
    EXPECT_EQ(slow, smooth);
}

// Counts the engine's module hooks, and which sub-frame drew.
class HookCounter final : public EngineModule {
public:
    int begins = 0, uiPasses = 0, renders = 0, ends = 0;
    int drawnPart = -1, drawnParts = 0;
    void BeginFrame() override { ++begins; }
    void UiPass() override { ++uiPasses; }
    void Render() override {
        ++renders;
        const Clock& c = Engine::Current().GetClock();
        drawnPart = c.framePart;
        drawnParts = c.frameParts;
    }
    void EndFrame() override { ++ends; }
};

TEST(SubFrames, EverySubFrameRunsTheModulesLogicAndOnlyTheLastDraws) {
    struct Case {
        double frame, limit;
        int parts;
    };
    for (const Case c : {Case{0.25, kLimit, 15}, Case{1.0 / 60.0, kLimit, 1}, Case{0.25, 0.0, 1}}) {
        TestWorld world(1, c.limit);
        auto& hooks = world.engine().AddModule<HookCounter>();
        world.Frame(c.frame);
        EXPECT_EQ(hooks.begins, c.parts) << c.frame << " s, limit " << c.limit;
        EXPECT_EQ(hooks.uiPasses, c.parts) << c.frame << " s, limit " << c.limit;
        EXPECT_EQ(hooks.ends, c.parts) << c.frame << " s, limit " << c.limit;
        EXPECT_EQ(hooks.renders, 1) << c.frame << " s, limit " << c.limit;
        EXPECT_EQ(hooks.drawnPart, c.parts - 1);
        EXPECT_EQ(hooks.drawnParts, c.parts);
        const Clock& clock = world.engine().GetClock();
        EXPECT_NEAR(clock.unscaledTime, c.frame, 1e-12);
        EXPECT_NEAR(clock.time, c.frame, 1e-12);
        EXPECT_EQ(clock.realFrameSeconds, c.frame);
    }
}

}  // namespace
}  // namespace cabbie
