#pragma once
// A fresh engine whose input comes from a script, stepped one 1/60 s frame at a time.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/TestWorld.h"

namespace cabbie::testkit {

class InputFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    TestWorld world;
    InputModule& input = world.engine().EnsureModule<InputModule>();
    ScriptedInput& script = input.UseScriptedInput();
};

}  // namespace cabbie::testkit
