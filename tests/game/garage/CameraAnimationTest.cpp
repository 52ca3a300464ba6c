// The garage camera's glides: to the car on display, to the close-ups, and back.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "game/garage/CameraAnimation.h"
#include "game/garage/CameraRot.h"
#include "game/menu/MainMenuManager.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

class CameraAnimationTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    MainMenuManager* menu = &GameObject::Create("Menu").AddComponent<MainMenuManager>();
    CameraAnimation* camera = nullptr;

    void SetUp() override {
        GameObject& eye = GameObject::Create("Eye");
        eye.transform().setPosition({0.0f, 0.0f, 0.0f});
        camera = &eye.AddComponent<CameraAnimation>();
        camera->menuScript = *menu;
        for (int car = 0; car < 10; ++car)
            camera->cameraTarget.push_back({Vector3(10.0f * static_cast<float>(car + 1), 2.0f, 0.0f), math::Euler(0.0f, 9.0f * car, 0.0f)});
        camera->cameraPaint = {Vector3(0.0f, 5.0f, 5.0f), math::Identity()};
        camera->cameraRim = {Vector3(-3.0f, 1.0f, 0.0f), math::Identity()};
    }
    Vector3 at() { return camera->transform().position(); }
    // Seconds until the camera stands on `where`, at `fps` frames a second.
    double TimeToReach(Vector3 where, double fps) {
        double t = 0.0;
        while (glm::length(at() - where) > 1e-4f && t < 20.0) {
            world.Frame(1.0 / fps);
            t += 1.0 / fps;
        }
        return t;
    }
};

TEST_F(CameraAnimationTest, GlidesToTheCarWithinItsSecondsAtAnyFrameRate) {
    menu->carCounter = 2;
    const double slow = TimeToReach({30.0f, 2.0f, 0.0f}, 20.0);
    EXPECT_LE(slow, CameraAnimation::kBrowseSeconds + 0.1);
    menu->carCounter = 5;
    const double fast = TimeToReach({60.0f, 2.0f, 0.0f}, 144.0);
    EXPECT_LE(fast, CameraAnimation::kBrowseSeconds + 0.1);
    EXPECT_NEAR(slow, fast, 0.11);  // the glide starts a frame late: two frames at 20 fps, no more
    world.Frames(20, 1.0 / 144.0);  // the rest of the glide's seconds
    EXPECT_FALSE(camera->gliding());
    EXPECT_EQ(at(), Vector3(60.0f, 2.0f, 0.0f));
}

TEST_F(CameraAnimationTest, ASecondStepHeadsForTheNewestCar) {
    menu->carCounter = 1;
    world.Frames(10);
    menu->carCounter = 7;
    EXPECT_LE(TimeToReach({80.0f, 2.0f, 0.0f}, 60.0), CameraAnimation::kBrowseSeconds + 0.1);
}

TEST_F(CameraAnimationTest, ThePaintViewIsReachedAtOnce) {
    world.Frame();
    camera->MoveCameraToCustomization();
    EXPECT_LT(glm::length(at() - Vector3(0.0f, 5.0f, 5.0f)), 1e-5f);
    EXPECT_FALSE(camera->gliding());
}

TEST_F(CameraAnimationTest, SnappingBackStopsTheRunningGlide) {
    menu->carCounter = 3;
    world.Frames(30);
    camera->CustomizationCamera(2);
    world.Frames(5);
    ASSERT_TRUE(camera->gliding());
    camera->CustomizationCameraBack();
    EXPECT_FALSE(camera->gliding());
    world.Frames(30);
    EXPECT_LT(glm::length(at() - Vector3(40.0f, 2.0f, 0.0f)), 1e-5f);
}

TEST_F(CameraAnimationTest, AGlideOfNoLengthLandsAtOnce) {
    world.Frame();
    camera->cameraRim = {Vector3(1.0f, 2.0f, 3.0f), math::Identity()};
    camera->MoveCameraToCustomization();  // the paint view has no length
    ASSERT_FALSE(camera->gliding());
    EXPECT_TRUE(std::isfinite(at().x));
}

class CameraCoversAndOrbit : public CameraAnimationTest {
protected:
    CameraRot* orbit = nullptr;
    std::vector<GameObject*> covers;

    void SetUp() override {
        CameraAnimationTest::SetUp();
        orbit = &camera->gameObject().AddComponent<CameraRot>();
        orbit->setEnabled(false);
        // The paint view looks at the pivot from 5 m.
        GameObject& pivot = GameObject::Create("Pivot");
        pivot.transform().setPosition({0.0f, 5.0f, 10.0f});
        orbit->targetObject = pivot.transform();
        orbit->currentDistance = 5.0f;
        camera->cameraRot = *orbit;
        for (int car = 0; car < 10; ++car) {
            covers.push_back(&GameObject::Create("Cover" + std::to_string(car)));
            covers.back()->SetActive(false);
            camera->carCover.emplace_back(*covers.back());
        }
        covers[4]->SetActive(true);  // car 4 is locked: the lock display covers it
    }
};

TEST_F(CameraCoversAndOrbit, BrowsingCoversEveryOtherCarAndLeavesTheShownCarsCoverToTheLocks) {
    menu->carCounter = 4;
    world.Frame();
    for (int car = 0; car < 10; ++car) EXPECT_TRUE(covers[static_cast<std::size_t>(car)]->activeSelf()) << car;
    covers[2]->SetActive(false);  // car 2 is owned: the lock display uncovered it
    menu->carCounter = 2;
    world.Frame();
    EXPECT_FALSE(covers[2]->activeSelf());
    EXPECT_TRUE(covers[4]->activeSelf());
}

TEST_F(CameraCoversAndOrbit, TheOrbitRunsInThePaintViewOnlyAndStaysOffAfterLeavingThePlateView) {
    world.Frames(400);  // the opening glide is over
    camera->CustomizationCamera(0);
    EXPECT_TRUE(orbit->enabled());
    // Switched on where the camera landed: the orbit starts from the paint view.
    EXPECT_LT(glm::length(at() - Vector3(0.0f, 5.0f, 5.0f)), 1e-3f);
    camera->CustomizationCamera(1);
    EXPECT_FALSE(orbit->enabled());
    world.Frames(5);
    camera->CustomizationCameraBack();
    EXPECT_FALSE(orbit->enabled());
    EXPECT_FALSE(camera->gliding());
    world.Frames(30);
    EXPECT_FALSE(orbit->enabled());
    EXPECT_LT(glm::length(at() - Vector3(10.0f, 2.0f, 0.0f)), 1e-5f);
}

}  // namespace
}  // namespace cabbie
