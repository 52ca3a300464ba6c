// A key tap shorter than a frame acts on the fixed steps for as long as the key was down,
// whatever the frame rate: SDL's event times place each press and release inside the frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// What a car's controls see at each fixed step: how long the key was down, and the steering
// the "Horizontal" axis gave, summed over the steps.
// Also the game times of the frames that saw the key go down.
class StepReader : public Component {
public:
    double heldSeconds = 0.0, steerSeconds = 0.0;
    std::vector<double> downAt;
    void FixedUpdate() override {
        if (Input::GetKey(KeyCode::LeftArrow)) heldSeconds += Time::fixedDeltaTime();
        steerSeconds += Input::GetAxis("Horizontal") * Time::fixedDeltaTime();
    }
    void Update() override {
        if (Input::GetKeyDown(KeyCode::LeftArrow)) downAt.push_back(Engine::Current().GetClock().time);
    }
};

struct Steps {
    double heldSeconds = 0.0, steerSeconds = 0.0;
    std::vector<double> downAt;
};

struct KeyEvent {
    std::uint32_t ms;
    bool down;
};

// Plays `events` (on SDL's clock, ms) through frames of `frame` seconds; the game's clock and
// SDL's run together from 0. `logicFrameLimit`: the engine's (s; 0 plays each frame in one go).
Steps PlayAt(double frame, const std::vector<KeyEvent>& events, double logicFrameLimit = 0.0) {
    testkit::TestWorld world(1, logicFrameLimit);
    InputModule& input = world.engine().EnsureModule<InputModule>();
    std::uint32_t ticks = 0;
    input.devices().SetTicks([&ticks] { return ticks; });
    auto& reader = GameObject::Create("Controls").AddComponent<StepReader>();
    std::size_t next = 0;
    for (int f = 1; f * frame <= 2.0 + 1e-9; ++f) {
        ticks = static_cast<std::uint32_t>(std::lround(f * frame * 1000.0));
        for (; next < events.size() && events[next].ms <= ticks; ++next) {
            SDL_Event e{};
            e.type = events[next].down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.timestamp = events[next].ms;
            e.key.keysym.sym = SDLK_LEFT;
            input.OnSdlEvent(e);
        }
        world.Frame(frame);
    }
    return {reader.heldSeconds, reader.steerSeconds, reader.downAt};
}

TEST(KeyTiming, A50MillisecondTapSteersForAbout50MillisecondsAt60And4FramesASecond) {
    struct Case {
        const char* what;
        std::uint32_t down;  // ms; the key is let go 50 ms later
    };
    // Inside one frame of 4 fps (1000-1250 ms), and across the boundary at 1250 ms.
    for (auto [what, down] : {Case{"inside a slow frame", 1105}, Case{"across a slow frame's end", 1235}}) {
        const std::vector<KeyEvent> tap{{down, true}, {down + 50, false}};
        const Steps smooth = PlayAt(1.0 / 60.0, tap);
        const Steps slow = PlayAt(1.0 / 4.0, tap);
        // Read at the middle of each 20 ms step: 50 ms of key is two or three steps.
        EXPECT_NEAR(smooth.heldSeconds, 0.05, 0.0101) << what;
        EXPECT_NEAR(slow.heldSeconds, smooth.heldSeconds, 1e-6) << what;
        EXPECT_LT(smooth.steerSeconds, 0.0) << "steered left, " << what;
        EXPECT_NEAR(slow.steerSeconds, smooth.steerSeconds, 1e-6) << what;
    }
}

// A key held over several frames acts for the time it was held, not for whole frames.
TEST(KeyTiming, AHeldKeyActsForTheTimeItWasDown) {
    const std::vector<KeyEvent> hold{{310, true}, {1370, false}};
    for (const double frame : {1.0 / 60.0, 1.0 / 4.0}) {
        const Steps r = PlayAt(frame, hold);
        EXPECT_NEAR(r.heldSeconds, 1.06, 0.0101) << "frame " << frame;
    }
}

// A slow frame played as sub-frames of 1/60 s: the tap acts on the same fixed steps, and its
// press is seen once, in the sub-frame its moment falls in, at the game time a frame of 1/60 s
// sees it.
TEST(KeyTiming, InSubFramesATapActsAsAt60FramesASecondAndIsPressedOnce) {
    constexpr double kLimit = 1.0 / 60.0;
    for (const std::uint32_t down : {1105u, 1235u}) {
        const std::vector<KeyEvent> tap{{down, true}, {down + 50, false}};
        const Steps smooth = PlayAt(1.0 / 60.0, tap, kLimit);
        const Steps slow = PlayAt(1.0 / 4.0, tap, kLimit);
        EXPECT_NEAR(slow.heldSeconds, smooth.heldSeconds, 1e-6) << down;
        EXPECT_NEAR(slow.steerSeconds, smooth.steerSeconds, 1e-6) << down;
        ASSERT_EQ(smooth.downAt.size(), 1u) << down;
        ASSERT_EQ(slow.downAt.size(), 1u) << down;
        EXPECT_NEAR(slow.downAt[0], smooth.downAt[0], 1e-9) << down;
    }
}

}  // namespace
}  // namespace cabbie
