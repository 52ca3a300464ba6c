#include <gtest/gtest.h>

#include "app/GameRunner.h"
#include "engine/core/Engine.h"

namespace cabbie {
namespace {

TEST(HeadlessRun, StopsAfterTheAskedGameTimeOrFrames) {
    AppOptions o;
    o.headless = true;
    o.seconds = 1.0;
    o.seed = 3;
    EXPECT_EQ(RunGame(o), 0);
    o.seconds.reset();
    o.frames = 5;
    EXPECT_EQ(RunGame(o), 0);
    EXPECT_EQ(Engine::TryCurrent(), nullptr);  // the run's engine is gone with it
}

}  // namespace
}  // namespace cabbie
