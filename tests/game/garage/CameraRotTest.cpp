// The garage's orbit camera: a drag turns it by how far the finger went and an idle camera
// starts circling, the same at any frame rate; it keeps its distance and its pitch limits.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/garage/CameraRot.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

class CameraRotTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    GameObject& pivot = GameObject::Create("Pivot");
    CameraRot* orbit = nullptr;
    Camera* camera = nullptr;

    CameraRot& Make() {
        GameObject& eye = GameObject::Create("Eye");
        eye.transform().setPosition({0.0f, 3.0f, 9.0f});
        eye.transform().LookAt(Vector3(0.0f, 1.0f, 0.0f));
        pivot.transform().setPosition({0.0f, 1.0f, 0.0f});
        camera = &eye.AddComponent<Camera>();
        camera->fieldOfView = 30.0f;
        orbit = &eye.AddComponent<CameraRot>();
        orbit->setEnabled(false);
        orbit->targetObject = pivot.transform();
        orbit->currentDistance = glm::length(Vector3(0.0f, 2.0f, 9.0f));
        orbit->yMinLimit = 4.0f;
        orbit->yMaxLimit = 50.0f;
        orbit->RotationSpeed = 0.2f;
        orbit->setEnabled(true);
        return *orbit;
    }
    Vector3 at() const { return orbit->transform().position(); }
    // Drags `pixels` spread over `seconds` at `fps`, then lets go and lets the camera settle
    // for half a second (shorter than the idle wait, so it does not circle yet).
    void DragAt(Vector2 pixels, double seconds, double fps) {
        const int frames = static_cast<int>(seconds * fps);
        orbit->Click1();
        for (int i = 0; i < frames; ++i) {
            orbit->Drag(pixels / static_cast<float>(frames));
            world.Frame(1.0 / fps);
        }
        orbit->click2();
        world.Frames(static_cast<int>(0.5 * fps), 1.0 / fps);
    }
};

TEST_F(CameraRotTest, StartsWhereTheCameraLooksAndKeepsItsDistance) {
    const Vector3 before(0.0f, 3.0f, 9.0f);
    Make();
    EXPECT_LT(glm::length(at() - before), 1e-3f);
    DragAt({300.0f, 0.0f}, 0.5, 60.0);
    EXPECT_GT(glm::length(at() - before), 1.0f);
    EXPECT_NEAR(glm::length(at() - pivot.transform().position()), orbit->currentDistance, 1e-3f);
}

TEST_F(CameraRotTest, ADragTurnsTheSameAtAnyFrameRate) {
    Make();
    const float start = orbit->xDeg;
    EXPECT_NEAR(start, 180.0f, 1e-3f);  // the camera looks down -z
    DragAt({250.0f, 0.0f}, 0.5, 24.0);
    const float yawSlow = orbit->xDeg - start;
    const Vector3 slow = at();
    orbit->setEnabled(false);
    orbit->transform().setPosition({0.0f, 3.0f, 9.0f});
    orbit->transform().LookAt(Vector3(0.0f, 1.0f, 0.0f));
    orbit->setEnabled(true);
    DragAt({250.0f, 0.0f}, 0.5, 144.0);
    // 250 px at 0.04 input a pixel and a speed of 200 steps of 0.02: 40 degrees.
    EXPECT_NEAR(yawSlow, 40.0f, 1e-3f);
    EXPECT_NEAR(orbit->xDeg - start, yawSlow, 1e-3f);
    EXPECT_LT(glm::length(at() - slow), 0.05f);
}

TEST_F(CameraRotTest, AnIdleCameraCirclesAfterItsWaitAndGathersPaceAlikeAtAnyFrameRate) {
    auto yawAfter = [&](double seconds, double fps) {
        Make();
        const float start = orbit->xDeg;
        world.Frames(static_cast<int>(seconds * fps), 1.0 / fps);
        return orbit->xDeg - start;
    };
    EXPECT_EQ(yawAfter(0.9, 60.0), 0.0f);  // still waiting
    const float slow = yawAfter(6.0, 30.0);
    const float fast = yawAfter(6.0, 144.0);
    EXPECT_GT(slow, 0.0f);
    EXPECT_NEAR(fast, slow, 0.05f * slow);
    // Faster in its sixth second than in its second.
    const float early = yawAfter(2.0, 60.0), late = yawAfter(6.0, 60.0) - yawAfter(5.0, 60.0);
    EXPECT_GT(late, early);
}

TEST_F(CameraRotTest, PitchStaysWithinItsLimitsAndTheFieldOfViewComesBack) {
    Make();
    DragAt({0.0f, -5000.0f}, 0.5, 60.0);
    EXPECT_FLOAT_EQ(orbit->yDeg, orbit->yMaxLimit);
    DragAt({0.0f, 5000.0f}, 0.5, 60.0);
    EXPECT_FLOAT_EQ(orbit->yDeg, orbit->yMinLimit);
    EXPECT_GE(at().y, pivot.transform().position().y);  // never under the floor
    EXPECT_NE(camera->fieldOfView, 30.0f);
    orbit->setEnabled(false);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
}

}  // namespace
}  // namespace cabbie
