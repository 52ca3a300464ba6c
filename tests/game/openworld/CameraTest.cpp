#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/openworld/PlayerCamera.h"
#include "tests/support/TestWorld.h"

namespace cabbie::openworld {
namespace {

// A building 12 m square and 15 m tall at the origin, with the figure walked round it close
// to its walls: the follow camera must never end inside it, whatever way it looks.
TEST(PlayerCamera, NeverEndsInsideAWallAroundABuilding) {
    testkit::TestWorld w;
    const Vector3 half(6.0f, 7.5f, 6.0f);
    GameObject& building = GameObject::Create("Building");
    building.AddComponent<BoxCollider>(half * 2.0f, Vector3(0.0f, half.y, 0.0f));
    GameObject& figure = GameObject::Create("Figure");
    GameObject& eye = GameObject::Create("MainCamera");
    const float lens = eye.AddComponent<Camera>().nearClipPlane = 0.2f;
    auto& camera = eye.AddComponent<PlayerCamera>();
    camera.target = figure.transform();
    w.Frame();

    int checked = 0, pulledIn = 0;
    for (float gap : {0.4f, 1.0f, 2.5f}) {                 // m from the wall to the figure
        for (int step = 0; step < 48; ++step) {            // round the building
            const float a = glm::radians(7.5f * static_cast<float>(step));
            // A point of the square ring `gap` outside the walls.
            Vector3 dir(std::sin(a), 0.0f, std::cos(a));
            dir /= std::max(std::abs(dir.x), std::abs(dir.z));
            figure.transform().setPosition(Vector3(dir.x * (half.x + gap), 0.0f, dir.z * (half.z + gap)));
            for (float yaw = 0.0f; yaw < 360.0f; yaw += 45.0f) {
                camera.yaw = yaw;
                camera.pitch = step % 3 == 0 ? -20.0f : step % 3 == 1 ? 10.0f : 45.0f;
                for (int f = 0; f < 3; ++f) {  // the pivot catching up counts too
                    w.Frame();
                    const Vector3 p = eye.transform().position() - Vector3(0.0f, half.y, 0.0f);
                    const bool inside = std::abs(p.x) < half.x + lens && std::abs(p.y) < half.y + lens &&
                                        std::abs(p.z) < half.z + lens;
                    ASSERT_FALSE(inside) << "figure at " << figure.transform().position().x << ","
                                         << figure.transform().position().z << " yaw " << yaw;
                    ++checked;
                }
                const float away = glm::length(eye.transform().position() - figure.transform().position() -
                                               Vector3(0.0f, camera.pivotHeight, 0.0f));
                if (away < camera.distance - 0.5f) ++pulledIn;
            }
        }
    }
    EXPECT_GT(checked, 3000);
    EXPECT_GT(pulledIn, 100);  // the walls did stand in the way, and the camera came in front of them
}

TEST(PlayerCamera, SitsBehindTheFigureInTheOpen) {
    testkit::TestWorld w;
    GameObject& figure = GameObject::Create("Figure");
    figure.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // facing +x
    GameObject& eye = GameObject::Create("MainCamera");
    eye.AddComponent<Camera>();
    auto& camera = eye.AddComponent<PlayerCamera>();
    camera.target = figure.transform();
    camera.pitch = 0.0f;
    w.Frames(5);
    const Vector3 p = eye.transform().position();
    EXPECT_NEAR(p.x, -camera.distance, 1e-3f);
    EXPECT_NEAR(p.y, camera.pivotHeight, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    EXPECT_GT(glm::dot(eye.transform().forward(), Vector3(1.0f, 0.0f, 0.0f)), 0.99f);
}

}  // namespace
}  // namespace cabbie::openworld
