#pragma once
// A fresh engine with the UI module and one canvas to build kit pieces on.
#include <gtest/gtest.h>

#include "engine/ui/UiModule.h"
#include "game/ui/Widgets.h"
#include "tests/support/TestWorld.h"

namespace cabbie::ui::test {

class KitFixture : public ::testing::Test {
protected:
    KitFixture() : ui(world.engine().EnsureModule<UiModule>()), canvas(MakeCanvas("Canvas", 0)) {}

    testkit::TestWorld world;
    UiModule& ui;
    GameObject& canvas;
};

}  // namespace cabbie::ui::test
