// Slow frames: game time and fixed steps keep up with real time up to the frame limit, so a
// machine drawing two frames a second plays the same game as one drawing sixty.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

class StepCounter final : public Component {
public:
    int fixedSteps = 0;
    double updateSeconds = 0.0;  // deltaTime summed over Update
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { updateSeconds += Time::deltaTime(); }
};

TEST(Clock, SlowFramesCatchUpWithFixedStepsUpToTheLimit) {
    struct Case {
        double frame;       // s of real time each frame took
        int frames;
        int fixedSteps;     // 0.02 s each
        double gameSeconds;
    };
    const Case cases[] = {
        {1.0 / 60.0, 240, 200, 4.0},
        {0.25, 16, 200, 4.0},  // 4 frames a second
        {0.4, 10, 200, 4.0},   // slower than the old 1/3 s cap: no slow motion
        {0.5, 8, 200, 4.0},    // the limit itself
        {2.0, 2, 50, 1.0},     // a stall: at most 0.5 s of game per frame
    };
    for (const Case& c : cases) {
        testkit::TestWorld w;
        auto& counter = GameObject::Create("counter").AddComponent<StepCounter>();
        w.Frame(0.0);  // starts it
        for (int i = 0; i < c.frames; ++i) w.Frame(c.frame);
        const Clock& clock = w.engine().GetClock();
        EXPECT_NEAR(clock.time, c.gameSeconds, 1e-9) << c.frame;
        EXPECT_NEAR(counter.updateSeconds, c.gameSeconds, 1e-5) << c.frame;
        EXPECT_EQ(counter.fixedSteps, c.fixedSteps) << c.frame;
        EXPECT_NEAR(clock.unscaledTime, c.frame * c.frames, 1e-9) << c.frame;
    }
}

}  // namespace
}  // namespace cabbie
