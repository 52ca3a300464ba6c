/*
 * Walks a bare figure over simple boxes and checks its speed, its stop at a wall, its step up a
 * kerb and its jump. Ground builds the floor and the motor, and the tests feed Move one request
 * per frame before stepping the world. Positions are read back from the transform, so what is
 * checked is the movement that results and not the request.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/openworld/ThirdPersonCharacter.h"
#include "tests/support/TestWorld.h"

namespace cabbie::openworld {
namespace {

// The world is declared first so that it exists before the floor and figure are created in it. The
// floor box is 1 m thick and centred at -0.5, which puts its top at y = 0.
struct Ground {
    testkit::TestWorld w;
    GameObject& floor = GameObject::Create("Floor");
    GameObject& figure = GameObject::Create("Figure");
    ThirdPersonCharacter* motor = nullptr;
    Ground() {
        floor.AddComponent<BoxCollider>(Vector3(200.0f, 1.0f, 200.0f), Vector3(0.0f, -0.5f, 0.0f));
        motor = &figure.AddComponent<ThirdPersonCharacter>();
        w.Frame();
    }
    // Holds the same request every frame, as the controls do.
    void Hold(Vector3 move, double seconds, bool jumpFirst = false) {
        // At 60 frames a second 1.5 s is 90 frames; a fraction of a frame is dropped. A jump is
        // asked for in the first frame only.
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            motor->Move(move, false, jumpFirst && i == 0);
            w.Frame();
        }
    }
};

// The ground speed follows the gait "Forward" names: walk, jog and run.
TEST(CharacterMotor, MovesAtTheGaitSpeedOfItsInput) {
    const struct {
        float input;
        float speed;    // m/s
        float forward;  // what the animator is told
    } cases[] = {{0.2f, 1.4f, 0.2f}, {0.5f, 3.0f, 0.5f}, {1.0f, 5.0f, 1.0f}};
    for (const auto& c : cases) {
        Ground g;
        // This stretch brings the figure up to speed and is not measured. The next lasts one
        // second, so the metres covered equal the speed in m/s.
        g.Hold({0.0f, 0.0f, c.input}, 1.5);
        const float z0 = g.figure.transform().position().z;
        g.Hold({0.0f, 0.0f, c.input}, 1.0);
        EXPECT_NEAR(g.figure.transform().position().z - z0, c.speed, 0.1f) << c.input;
        EXPECT_NEAR(g.motor->forwardAmount(), c.forward, 0.02f);
        EXPECT_TRUE(g.motor->grounded());
        EXPECT_NEAR(g.figure.transform().position().y, 0.0f, 0.01f);  // a box's surface, to its margin
    }
    // The two conversions must undo each other between the gaits as well, such as 2.2 m/s, which
    // lies between 1.4 and 3.0.
    for (float speed : {0.0f, 0.7f, 1.4f, 2.2f, 3.0f, 4.0f, 5.0f})
        EXPECT_NEAR(ThirdPersonCharacter::SpeedFor(ThirdPersonCharacter::ForwardFor(speed)), speed, 1e-4f);
}

TEST(CharacterMotor, StopsShortOfAWallAndSlidesAlongIt) {
    Ground g;
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().setPosition({0.0f, 0.0f, 5.0f});
    // The box is 1 m deep around z = 5, so its near face is at 4.5 and the figure's centre must
    // stop one radius short of that.
    wall.AddComponent<BoxCollider>(Vector3(40.0f, 4.0f, 1.0f), Vector3(0.0f, 2.0f, 0.0f));
    g.w.Frame();
    g.Hold({0.0f, 0.0f, 1.0f}, 3.0);
    EXPECT_LE(g.figure.transform().position().z, 4.5f - g.motor->radius + 1e-3f);
    EXPECT_GT(g.figure.transform().position().z, 4.0f);
    // Pushing into the wall at an angle walks along it.
    const float x0 = g.figure.transform().position().x;
    // The sideways share of the push is about 0.71. At a run of 5 m/s that allows up to 3.5 m in
    // the second, so 2 m proves sliding and not sticking.
    g.Hold(glm::normalize(Vector3(1.0f, 0.0f, 1.0f)), 1.0);
    EXPECT_GT(g.figure.transform().position().x - x0, 2.0f);
    EXPECT_LE(g.figure.transform().position().z, 4.5f - g.motor->radius + 1e-3f);
}

TEST(CharacterMotor, StepsUpAKerbAndJumpsAndLands) {
    Ground g;
    GameObject& kerb = GameObject::Create("Kerb");
    // The kerb's edge is at z = 8 - 5 = 3 and its top at 0.15. Walking at 1.4 m/s for 3 s covers
    // about 4.2 m, enough to be well onto it.
    kerb.AddComponent<BoxCollider>(Vector3(10.0f, 0.15f, 10.0f), Vector3(0.0f, 0.075f, 8.0f));
    g.w.Frame();
    g.Hold({0.0f, 0.0f, 0.2f}, 3.0);
    EXPECT_GT(g.figure.transform().position().z, 3.5f);
    EXPECT_NEAR(g.figure.transform().position().y, 0.15f, 0.01f);  // on the pavement

    float highest = 0.0f;
    g.motor->Move(Vector3(0.0f), false, true);
    for (int i = 0; i < 90; ++i) {
        // The frame comes before the next Move so that the jump request is acted on before a
        // request without a jump follows it.
        g.w.Frame();
        g.motor->Move(Vector3(0.0f), false, false);
        highest = std::max(highest, g.figure.transform().position().y);
    }
    // The height is measured from the floor, so the kerb's 0.15 m is included and the peak is near
    // 1.42.
    EXPECT_GT(highest, 1.2f);  // 5 m/s up: about 1.27 m above the kerb
    EXPECT_TRUE(g.motor->grounded());
    EXPECT_NEAR(g.figure.transform().position().y, 0.15f, 0.01f);
}

}  // namespace
}  // namespace cabbie::openworld
