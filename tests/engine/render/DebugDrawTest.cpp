// Developer lines last their time in game time, and a line of no time is drawn once.
#include <gtest/gtest.h>

#include "engine/render/DebugDraw.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

class Liner : public Component {
public:
    void Update() override {
        if (once) DebugDraw::Line({0, 0, 0}, {1, 0, 0});
        once = false;
    }
    bool once = true;
};

TEST(DebugDrawTest, LinesLastTheirGameTime) {
    testkit::TestWorld world;
    DebugDraw::Line({0, 0, 0}, {0, 1, 0}, Vector4(1), 0.5f);
    DebugDraw::Box({0, 0, 0}, {1, 2, 3});
    DebugDraw& d = *world.engine().Module<DebugDraw>();
    EXPECT_EQ(d.lines().size(), 13u);  // the line and the box's twelve edges
    world.Frame();
    EXPECT_EQ(d.lines().size(), 1u) << "the box was for one frame";
    world.Run(0.4);
    EXPECT_EQ(d.lines().size(), 1u);
    world.Run(0.2);
    EXPECT_TRUE(d.lines().empty());
}

TEST(DebugDrawTest, ALineAddedInUpdateIsThereForThatFramesRender) {
    testkit::TestWorld world;
    GameObject::Create("liner").AddComponent<Liner>();
    // Reads the lines in the render pass, as the GL renderer does.
    struct Probe : EngineModule {
        std::size_t seen = 0;
        void Render() override {
            if (auto* d = Engine::Current().Module<DebugDraw>()) seen = d->lines().size();
        }
    };
    auto& probe = world.engine().AddModule<Probe>();
    world.Frame();
    EXPECT_EQ(probe.seen, 1u);
    world.Frame();
    EXPECT_EQ(probe.seen, 0u);
}

TEST(DebugDrawTest, BoxEdgesRunAlongTheAxes) {
    testkit::TestWorld world;
    DebugDraw::Box({1, 2, 3}, {2, 4, 6});
    for (const DebugLine& l : world.engine().Module<DebugDraw>()->lines()) {
        const Vector3 d = glm::abs(l.to - l.from);
        const int axes = (d.x > 0) + (d.y > 0) + (d.z > 0);
        EXPECT_EQ(axes, 1);
        EXPECT_TRUE(d.x == 2 || d.y == 4 || d.z == 6);
    }
}

}  // namespace
}  // namespace cabbie
